#include "settings/settings_file.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include "settings/uv_conditions.hpp"
#include "support/as_other_user.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_folder.hpp"

namespace azelo {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScriptedPrompter;
using testing::Shown;
using testing::TempFolder;
using testing::WriteBytes;

const Message kBadData{"Bad or missing data in AZELO.INI - all data ignored!",
                       "* AZELO.INI PROBLEM ENCOUNTERED ! *", Buttons::Ok, Icon::Exclamation};

// The texts ReadSettingsFile fills, in key order, then the two seconds texts.
struct Texts {
  std::string longdeg, longmin, latdeg, latmin, atmodel, longew, latns, timzon, longsec, latsec;
  bool operator==(const Texts&) const = default;
};

Texts TextsOf(const Settings& s) {
  return {s.LongitudeDegreesText, s.LongitudeMinutesText, s.LatitudeDegreesText,
          s.LatitudeMinutesText,  s.AtmosphereText,       s.LongitudeHemisphere,
          s.LatitudeHemisphere,   s.TimeZoneText,         s.LongitudeSecondsText,
          s.LatitudeSecondsText};
}

std::ostream& operator<<(std::ostream& out, const Texts& t) {
  return out << t.longdeg << '|' << t.longmin << '|' << t.latdeg << '|' << t.latmin << '|'
             << t.atmodel << '|' << t.longew << '|' << t.latns << '|' << t.timzon << '|'
             << t.longsec << '|' << t.latsec;
}

// Settings whose texts differ from anything a file gives, to see what was touched.
Settings Untouched() {
  Settings s;
  s.LongitudeDegreesText = s.LongitudeMinutesText = s.LatitudeDegreesText = s.LatitudeMinutesText =
      s.AtmosphereText = s.LongitudeHemisphere = s.LatitudeHemisphere = s.TimeZoneText =
          s.LongitudeSecondsText = s.LatitudeSecondsText = "untouched";
  return s;
}

TEST(ReadSettingsFile, AcceptsOrRefusesTheFile) {
  const std::string kGood =
      "[azelo]\r\nlongdeg=106\r\nlongmin=47\r\nlatdeg=32\r\nlatmin=19\r\natmodel=2\r\n"
      "longew=W\r\nlatns=N\r\ntimzon= -7\r\n";
  auto with = [&](std::string_view line, std::string_view replacement) {
    std::string text = kGood;
    text.replace(text.find(line), line.size(), replacement);
    return text;
  };
  struct Case {
    const char* name;
    std::optional<std::string> file;  // nothing: no file
    bool read, message;
    Texts texts;  // when read
  };
  const Texts kDefault{"106", "47", "32", "19", "2", "W", "N", "-7", "00", "00"};
  auto texts = [&](auto change) {
    Texts t = kDefault;
    change(t);
    return t;
  };
  const Case kCases[] = {
      {"a complete file", kGood, true, false, kDefault},
      {"no file", std::nullopt, false, false, {}},
      {"only the section header", "[azelo]\r\n", false, false, {}},
      {"the keys in another section", with("[azelo]", "[other]"), false, false, {}},
      {"no longdeg key", with("longdeg=106\r\n", ""), false, false, {}},
      {"a longdeg value starting with '?'", with("longdeg=106", "longdeg=?12"), false, false, {}},
      {"an empty longdeg", with("longdeg=106", "longdeg="), false, true, {}},
      {"a five-digit longdeg is seen as four digits",
       with("longdeg=106", "longdeg=10600"),
       false,
       true,
       {}},
      {"an empty latdeg", with("latdeg=32", "latdeg="), false, true, {}},
      {"a missing latdeg", with("latdeg=32\r\n", ""), false, true, {}},
      {"latdeg starting with '?'", with("latdeg=32", "latdeg=?"), false, true, {}},
      {"three latitude minutes are accepted", with("latmin=19", "latmin=123"), true, false,
       texts([](Texts& t) { t.latmin = "123"; })},
      {"three longitude minutes are refused", with("longmin=47", "longmin=123"), false, true, {}},
      {"four latitude minutes are refused", with("latmin=19", "latmin=1234"), false, true, {}},
      {"only the first letter of longew is kept", with("longew=W", "longew=west"), true, false,
       texts([](Texts& t) { t.longew = "w"; })},
      {"an empty latns", with("latns=N", "latns="), false, true, {}},
      {"no timzon key: not set", with("timzon= -7\r\n", ""), true, false,
       texts([](Texts& t) { t.timzon = "-25"; })},
      {"an empty timzon: not set", with("timzon= -7", "timzon="), true, false,
       texts([](Texts& t) { t.timzon = "-25"; })},
      {"timzon is seen as four characters", with("timzon= -7", "timzon=-10.5"), true, false,
       texts([](Texts& t) { t.timzon = "-10."; })},
      {"atmodel 9 is no model", with("atmodel=2", "atmodel=9"), false, true, {}},
      {"atmodel 0 is no model", with("atmodel=2", "atmodel=0"), false, true, {}},
      {"atmodel that is no integer", with("atmodel=2", "atmodel=2.5"), false, true, {}},
      {"atmodel 5 is the last model", with("atmodel=2", "atmodel=005"), true, false,
       texts([](Texts& t) { t.atmodel = "005"; })},
      {"a UTF-8 byte order mark before the section, as Windows editors save",
       "\xEF\xBB\xBF" + kGood, true, false, kDefault},
      {"keys in any case, lines ending in LF only",
       "[AZELO]\nLONGDEG=7\nLongMin=5\nLATDEG=3\nLatMin=4\nAtModel=4\nLONGEW=E\nLATNS=S\nTIMZON="
       "1\n",
       true, false, Texts{"7", "5", "3", "4", "4", "E", "S", "1", "00", "00"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string path = folder / "AZELO.INI";
    if (c.file) WriteBytes(path, *c.file);
    Settings s = Untouched();
    ScriptedPrompter prompter;
    EXPECT_EQ(ReadSettingsFile(path, s, prompter), c.read);
    EXPECT_EQ(TextsOf(s), c.read ? c.texts : TextsOf(Untouched()));
    EXPECT_EQ(prompter.shown(), c.message ? Shown{kBadData} : Shown{});
  }
}

TEST(WriteSettingsFile, WritesTheEightKeysAsHeld) {
  TempFolder folder;
  const std::string path = folder / "azelo/AZELO.INI";
  Settings s;
  s.LongitudeDegreesText = "  7";
  s.LongitudeMinutesText = " 5";
  s.TimeZoneText = " -7";
  s.AtmosphereText = "4";
  s.LatitudeHemisphere = "S";
  ASSERT_TRUE(WriteSettingsFile(path, s));
  EXPECT_EQ(ReadBytes(path),
            "[azelo]\nlongdeg=  7\nlongmin= 5\nlatdeg=32\nlatmin=19\natmodel=4\n"
            "longew=W\nlatns=S\ntimzon= -7\n");

  // Read back, the texts name the same position.
  Settings back = Untouched();
  ScriptedPrompter prompter;
  ASSERT_TRUE(ReadSettingsFile(path, back, prompter));
  ApplySettingsText(back);
  EXPECT_EQ(back.LongitudeDegreesText, "  7");
  EXPECT_EQ(back.LongitudeMinutesText, " 5");
  EXPECT_EQ(back.TimeZoneText, " -7");
  EXPECT_EQ(back.LatitudeHemisphere, "S");
  EXPECT_EQ(back.AtmosphereModel, 4);
}

TEST(WriteSettingsFile, ReplacesTheOldValuesAndKeepsTheRest) {
  TempFolder folder;
  const std::string path = folder / "AZELO.INI";
  WriteBytes(path, "[azelo]\r\nLongdeg=7\r\nLatdeg=3\r\nextra=1\r\n\r\n[printer]\r\nport=lpt1\r\n");
  Settings s;
  ASSERT_TRUE(WriteSettingsFile(path, s));
  EXPECT_EQ(ReadBytes(path),
            "[azelo]\r\nLongdeg=106\r\nLatdeg=32\r\nextra=1\r\nlongmin=47\r\nlatmin=19\r\n"
            "atmodel=2\r\nlongew=W\r\nlatns=N\r\ntimzon=-7\r\n\r\n[printer]\r\nport=lpt1\r\n");
}

TEST(WriteSettingsFile, AFailedWriteLeavesTheOldFileWhole) {
  TempFolder folder;
  const std::string path = folder / "AZELO.INI";
  const std::string before = "[azelo]\nlongdeg=7\nlatns=N\n";
  WriteBytes(path, before);
  Settings s;
  s.LatitudeHemisphere = "\n";  // cannot be stored as one line
  EXPECT_FALSE(WriteSettingsFile(path, s));
  EXPECT_EQ(ReadBytes(path), before);

  // A folder that cannot be made.
  EXPECT_FALSE(WriteSettingsFile(folder / "AZELO.INI/AZELO.INI", Settings{}));
  EXPECT_EQ(ReadBytes(path), before);
}

class EnvironmentGuard {
 public:
  explicit EnvironmentGuard(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) saved_ = value;
  }
  ~EnvironmentGuard() {
    if (saved_) {
      ::setenv(name_, saved_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  void set(const char* value) {
    if (value) {
      ::setenv(name_, value, 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

// Two positions that differ in every key written.
Settings Position(bool first) {
  Settings s;
  s.LongitudeDegreesText = first ? "106" : "  7";
  s.LongitudeMinutesText = first ? "47" : " 5";
  s.LatitudeDegreesText = first ? "32" : "51";
  s.LatitudeMinutesText = first ? "19" : " 3";
  s.AtmosphereText = first ? "2" : "4";
  s.LongitudeHemisphere = first ? "W" : "E";
  s.LatitudeHemisphere = first ? "N" : "S";
  s.TimeZoneText = first ? " -7" : "  1";
  return s;
}

TEST(SettingsFileSaves, AStartSeesOneSaveWhileAnotherProcessSaves) {
  TempFolder folder;
  const std::string path = folder / "AZELO.INI";
  ASSERT_TRUE(WriteSettingsFile(path, Position(true)));
  std::atomic<bool> done = false;
  std::thread saver([&] {
    for (int i = 0; i < 300 && !done; ++i) {
      if (!WriteSettingsFile(path, Position(i % 2 == 1))) break;
    }
    done = true;
  });
  // What a start reads of each save: the reader drops the leading blanks.
  const Texts first{"106", "47", "32", "19", "2", "W", "N", "-7", "00", "00"};
  const Texts second{"7", "5", "51", "3", "4", "E", "S", "1", "00", "00"};
  int reads = 0, mixed = 0;
  while (!done && reads < 5000) {
    Settings s = Untouched();
    ScriptedPrompter prompter;
    ASSERT_TRUE(ReadSettingsFile(path, s, prompter));
    ++reads;
    if (TextsOf(s) != first && TextsOf(s) != second) ++mixed;
  }
  done = true;
  saver.join();
  EXPECT_GT(reads, 0);
  EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
}

// Several programs (or windows) save positions to one settings folder at once:
// each save succeeds, though another's lands right after it, and the file always
// reads as one save whole.
TEST(SettingsFileSaves, SavesFromSeveralProcessesAtOnceAllSucceed) {
  constexpr int kProcesses = 6;
  constexpr int kSavesEach = 60;
  TempFolder folder;
  const std::string path = folder / "azelo/AZELO.INI";
  ASSERT_TRUE(WriteSettingsFile(path, Position(true)));
  std::vector<pid_t> children;
  for (int k = 0; k < kProcesses; ++k) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int failures = 0;
      for (int i = 0; i < kSavesEach; ++i) {
        std::string error;
        if (!WriteSettingsFile(path, Position((i + k) % 2 == 0), &error)) {
          std::fprintf(stderr, "process %d, save %d: %s\n", k, i, error.c_str());
          ++failures;
        }
      }
      ::_exit(failures == 0 ? 0 : 1);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save reported a failure";
  }
  Settings s = Untouched();
  ScriptedPrompter prompter;
  ASSERT_TRUE(ReadSettingsFile(path, s, prompter));
  EXPECT_TRUE(TextsOf(s).longdeg == "106" || TextsOf(s).longdeg == "7");
  EXPECT_EQ(
      std::distance(fs::directory_iterator(folder.path() / "azelo"), fs::directory_iterator()), 1);
}

TEST(SettingsFileSaves, ALinkedSettingsFileIsUpdatedThroughItsLink) {
  TempFolder folder;
  fs::create_directory(folder.path() / "dotfiles");
  const std::string real = folder / "dotfiles/AZELO.INI";
  const std::string link = folder / "AZELO.INI";
  WriteBytes(real, "; mine\r\n[azelo]\r\nlongdeg=1\r\n");
  fs::create_symlink("dotfiles/AZELO.INI", link);
  ASSERT_TRUE(WriteSettingsFile(link, Position(false)));
  EXPECT_TRUE(fs::is_symlink(link));
  Settings s = Untouched();
  ScriptedPrompter prompter;
  ASSERT_TRUE(ReadSettingsFile(real, s, prompter));
  EXPECT_EQ(s.LongitudeDegreesText, "7");
  EXPECT_TRUE(ReadBytes(real).starts_with("; mine\r\n[azelo]\r\nlongdeg=  7\r\n"));
}

TEST(SettingsFileSaves, AReadOnlySettingsFileIsRefusedWithTheReason) {
  TempFolder folder;
  fs::permissions(folder.path(), fs::perms::all);
  const std::string path = folder / "AZELO.INI";
  const std::string before = "[azelo]\nlongdeg=1\n";
  WriteBytes(path, before);
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const testing::OtherUserResult result = testing::RunAsOrdinaryUser([&]() -> std::string {
    std::string error;
    if (WriteSettingsFile(path, Position(true), &error)) return "the file was replaced";
    return error == "Permission denied" ? "" : "reason: " + error;
  });
  if (!result.ran) GTEST_SKIP() << "cannot drop root's rights to test a read-only file";
  EXPECT_EQ(result.failure, "");
  EXPECT_EQ(ReadBytes(path), before);
}

TEST(DefaultSettingsFilePath, FollowsTheConfigFolder) {
  struct Case {
    const char* config;  // nullptr: unset
    const char* path;
  };
  const Case kCases[] = {
      {"/cfg", "/cfg/azelo/AZELO.INI"},
      {nullptr, "/home/someone/.config/azelo/AZELO.INI"},
      {"", "/home/someone/.config/azelo/AZELO.INI"},
      {"relative/cfg", "/home/someone/.config/azelo/AZELO.INI"},
  };
  EnvironmentGuard home("HOME");
  EnvironmentGuard config("XDG_CONFIG_HOME");
  home.set("/home/someone");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.config ? c.config : "(unset)");
    config.set(c.config);
    EXPECT_EQ(DefaultSettingsFilePath(), c.path);
  }
}

class CurrentFolderGuard {
 public:
  explicit CurrentFolderGuard(const fs::path& folder) : saved_(fs::current_path()) {
    fs::current_path(folder);
  }
  ~CurrentFolderGuard() { fs::current_path(saved_); }

 private:
  fs::path saved_;
};

TEST(ResolveDataFilePath, PrefersTheCurrentFolder) {
  TempFolder folder;
  const fs::path work = fs::canonical(folder.path());
  CurrentFolderGuard here(work);

  EXPECT_EQ(ResolveDataFilePath("/usr/share/azelo"), "/usr/share/azelo/AZELO.DTA");

  fs::create_directory(work / "AZELO.DTA");
  EXPECT_EQ(ResolveDataFilePath("/usr/share/azelo"), "/usr/share/azelo/AZELO.DTA");
  fs::remove(work / "AZELO.DTA");

  WriteBytes("AZELO.DTA", "damaged");  // damage is no reason to look elsewhere
  EXPECT_EQ(ResolveDataFilePath("/usr/share/azelo"), (work / "AZELO.DTA").string());
}

}  // namespace
}  // namespace azelo

namespace azelo {
namespace {

// The UV Index dialog's keys: read each on its own, beside the position or without
// it; a file from before them, or with one out of range, keeps that value's default
// and says nothing; the save writes them beside the other keys and leaves those.
TEST(UvSettingsFile, ReadsEachKeyOnItsOwnAndKeepsTheRest) {
  const std::string position =
      "[azelo]\nlongdeg=106\nlongmin=47\nlatdeg=32\nlatmin=19\natmodel=2\nlongew=W\nlatns=N\n"
      "timzon= -7\n";
  struct Case {
    std::string file;
    bool positionRead;
    UvConditions expected;
  };
  const Case kCases[] = {
      {position, true, {0, 0.03, 0.1}},  // a file from before the keys
      {position + "uvalt=3600\nuvalb=0.6\nuvaer=0.05\n", true, {3600, 0.6, 0.05}},
      {position + "uvalt=9000\nuvalb=0.8\nuvaer=abc\n", true, {0, 0.8, 0.1}},
      {position + "uvalt=\nuvalb=1\nuvaer=0.3\n", true, {0, 0.03, 0.3}},
      {"[azelo]\nuvalt=1200\nuvalb=0.15\n", false, {1200, 0.15, 0.1}},  // no position yet
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.file);
    TempFolder folder;
    WriteBytes(folder / "AZELO.INI", c.file);
    Settings settings;
    ScriptedPrompter prompter;
    EXPECT_EQ(ReadSettingsFile(folder / "AZELO.INI", settings, prompter), c.positionRead);
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_EQ(UvConditionsOf(settings), c.expected);
  }
  // The position is read as before: bad position data still ignores the whole file.
  TempFolder folder;
  WriteBytes(folder / "AZELO.INI", "[azelo]\nlongdeg=1234\nuvalt=3600\n");
  Settings settings;
  ScriptedPrompter prompter({Answer::Ok});
  EXPECT_FALSE(ReadSettingsFile(folder / "AZELO.INI", settings, prompter));
  EXPECT_EQ(prompter.shown(), Shown{kBadData});
  EXPECT_EQ(settings.UvAltitude, 0);
}

TEST(UvSettingsFile, WritesItsThreeKeysBesideTheOthers) {
  TempFolder folder;
  const std::string path = folder / "AZELO.INI";
  WriteBytes(path, "[azelo]\nlongdeg=106\nlongmin=47\nuvalt=10\n");
  Settings settings;
  StoreUvConditions(settings, {3600.4, 0.6, 0.25});
  EXPECT_EQ(settings.UvAltitudeText, "3600");  // whole metres: the file keeps 4 characters
  EXPECT_EQ(settings.UvAltitude, 3600);
  std::string error;
  ASSERT_TRUE(WriteUvSettingsFile(path, settings, &error)) << error;
  EXPECT_EQ(ReadBytes(path),
            "[azelo]\nlongdeg=106\nlongmin=47\nuvalt=3600\nuvalb=0.6\nuvaer=0.25\n");
  // An observer save afterwards keeps them, and a start reads them back.
  ASSERT_TRUE(WriteSettingsFile(path, Settings{}, &error)) << error;
  Settings back;
  ScriptedPrompter prompter;
  EXPECT_TRUE(ReadSettingsFile(path, back, prompter));
  EXPECT_EQ(UvConditionsOf(back), (UvConditions{3600, 0.6, 0.25}));
}

}  // namespace
}  // namespace azelo
