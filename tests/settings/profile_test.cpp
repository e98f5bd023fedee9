#include "settings/profile.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "support/file_size_limit.hpp"
#include "support/hostile_files.hpp"
#include "support/temp_folder.hpp"

namespace azelo {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(ReadProfileString, FindsValuesAndFallsBackToTheDefault) {
  TempFolder folder;
  const std::string path = folder / "test.ini";
  WriteBytes(path,
             "; longdeg=1 is a comment\r\n"
             "[other]\r\n"
             "longdeg=2\r\n"
             "[AzElo]\r\n"
             "  LongDeg  =  106 \r\n"
             "longdeg=3\r\n"
             "timzon= -7\r\n"
             "empty=\r\n"
             "long=12345678\r\n"
             "plain\r\n"
             "[azelo]\r\n"
             "latdeg=4\n"
             "[third]\n"
             "latns=S");
  struct Case {
    const char* name;
    std::string section, key, defaultText;
    std::size_t bufferSize;
    std::string text;
  };
  const Case kCases[] = {
      {"section and key match without case, first key wins, blanks dropped", "azelo", "Longdeg",
       "?", 5, "106"},
      {"the value's leading blank is dropped", "azelo", "TIMZON", "?", 5, "-7"},
      {"an empty value is found, not defaulted", "azelo", "empty", "?", 5, ""},
      {"a long value is cut to the buffer", "azelo", "long", "?", 5, "1234"},
      {"a key of another section is not found", "other", "timzon", "?", 5, "?"},
      {"only the first section of a name counts", "azelo", "latdeg", "?", 5, "?"},
      {"a missing section gives the default", "nothere", "longdeg", "dflt", 5, "dflt"},
      {"the default is cut to the buffer too", "azelo", "nokey", "default", 4, "def"},
      {"a last line without a line end", "third", "latns", "?", 5, "S"},
      {"a line without '=' is no key", "azelo", "plain", "?", 5, "?"},
      {"a buffer of 0 holds nothing", "azelo", "longdeg", "?", 0, ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string text = "junk";
    EXPECT_EQ(ReadProfileString(c.section, c.key, c.defaultText, text, c.bufferSize, path),
              c.text.size());
    EXPECT_EQ(text, c.text);
  }
}

TEST(ReadProfileString, AMissingOrUnreadableFileGivesTheDefault) {
  TempFolder folder;
  std::string text;
  EXPECT_EQ(ReadProfileString("azelo", "longdeg", "?", text, 5, folder / "none.ini"), 1u);
  EXPECT_EQ(text, "?");
  // A folder cannot be read as a file.
  EXPECT_EQ(ReadProfileString("azelo", "longdeg", "?", text, 5, folder / ""), 1u);
  EXPECT_EQ(text, "?");
}

TEST(WriteProfileStrings, CreatesTheFileAndItsFolder) {
  TempFolder folder;
  const std::string path = folder / "a/b/test.ini";
  const std::vector<ProfileEntry> entries = {{"longdeg", "106"}, {"timzon", " -7"}};
  std::string error;
  ASSERT_TRUE(WriteProfileStrings("azelo", entries, path, &error)) << error;
  EXPECT_EQ(ReadBytes(path), "[azelo]\nlongdeg=106\ntimzon= -7\n");
}

TEST(WriteProfileStrings, ChangesOnlyTheKeysItSets) {
  struct Case {
    const char* name;
    std::string before, after;
  };
  const Case kCases[] = {
      {"existing keys replaced in place, missing ones added after the section's last line, "
       "every other line kept byte for byte",
       "; my observer\r\n[Other]\r\nlongdeg=1\r\n\r\n[AZELO]\r\nLongDeg = 7\r\nmine=keep me  "
       "\r\n;note\r\n\r\n[tail]\r\nx=y\r\n",
       "; my observer\r\n[Other]\r\nlongdeg=1\r\n\r\n[AZELO]\r\nLongDeg =106\r\nmine=keep me  "
       "\r\n;note\r\ntimzon= -7\r\n\r\n[tail]\r\nx=y\r\n"},
      {"a missing section is added at the end, after a line end for a last line without one",
       "[other]\nk=v", "[other]\nk=v\n[azelo]\nlongdeg=106\ntimzon= -7\n"},
      {"a section header without a line end", "[azelo]", "[azelo]\nlongdeg=106\ntimzon= -7\n"},
      {"an empty file", "", "[azelo]\nlongdeg=106\ntimzon= -7\n"},
      {"a UTF-8 byte order mark is kept and its section found, not added a second time",
       "\xEF\xBB\xBF[azelo]\r\nlongdeg=7\r\n",
       "\xEF\xBB\xBF[azelo]\r\nlongdeg=106\r\ntimzon= -7\r\n"},
  };
  const std::vector<ProfileEntry> entries = {{"longdeg", "106"}, {"timzon", " -7"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string path = folder / "test.ini";
    WriteBytes(path, c.before);
    std::string error;
    ASSERT_TRUE(WriteProfileStrings("azelo", entries, path, &error)) << error;
    EXPECT_EQ(ReadBytes(path), c.after);
  }
}

TEST(WriteProfileStrings, RefusesWithoutTouchingTheFile) {
  const std::string before = "[azelo]\r\nlongdeg=7\r\n";
  struct Case {
    const char* name;
    std::string section, key, value, target;
  };
  const Case kCases[] = {
      {"a value with a line break would become two lines", "azelo", "longew", "W\nlatns=S",
       "test.ini"},
      {"a key holding '='", "azelo", "a=b", "1", "test.ini"},
      {"an empty section name", "", "longdeg", "1", "test.ini"},
      {"the target is a folder", "azelo", "longdeg", "1", "folder"},
      {"the folder cannot be made: its parent is a file", "azelo", "longdeg", "1",
       "test.ini/x.ini"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    WriteBytes(folder / "test.ini", before);
    fs::create_directory(folder / "folder");
    // Every entry goes in one replace: a refused last entry keeps the first one out too.
    const std::vector<ProfileEntry> entries = {{"longdeg", "106"}, {c.key, c.value}};
    std::string error;
    EXPECT_FALSE(WriteProfileStrings(c.section, entries, folder / c.target, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadBytes(folder / "test.ini"), before);
    EXPECT_TRUE(fs::is_directory(folder / "folder"));
  }
}

TEST(WriteProfileStrings, AWriteThatFailsPartWayKeepsTheOldFile) {
  TempFolder folder;
  const std::string path = folder / "test.ini";
  WriteBytes(path, "[azelo]\nlongdeg=7\n");
  const std::string longValue(4096, '1');
  const std::vector<ProfileEntry> entries = {{"longdeg", longValue}};
  std::string error;
  {
    testing::FileSizeLimit limit(8);
    EXPECT_FALSE(WriteProfileStrings("azelo", entries, path, &error));
  }
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadBytes(path), "[azelo]\nlongdeg=7\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(ProfileLines, ReaderAndWriterEndLinesAlike) {
  // A lone CR ends a line for both: the writer finds the section the reader finds,
  // adds no second one, and the reader then finds every key written.
  struct Case {
    const char* name;
    std::string before;
    std::size_t headers;  // "[azelo" header lines after the save
  };
  const Case kCases[] = {
      {"a section header ended by a lone CR, nothing after it", "[azelo\r", 1},
      {"a header without its bracket, then CR LF", "[azelo\r\nlongdeg=1\r\n", 1},
      {"old Mac line ends throughout", "[azelo]\rlongdeg=1\rlatns=S\r[next]\rx=1\r", 1},
      {"mixed line ends", "[other]\nk=v\r[azelo]\r\nlongdeg=1\rtimzon=3\n", 1},
      {"a key line ended by a lone CR before the header", "x=1\r[azelo]", 1},
      {"LF CR is two line ends", "[azelo]\n\rlongdeg=1\n\r", 1},
  };
  const std::vector<ProfileEntry> entries = {{"longdeg", "106"}, {"latns", "N"}, {"timzon", " -7"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string path = folder / "AZELO.INI";
    WriteBytes(path, c.before);
    std::string error;
    ASSERT_TRUE(WriteProfileStrings("azelo", entries, path, &error)) << error;
    const Profile written = Profile::Load(path);
    std::size_t headers = 0;
    for (const ProfileLine& line : written.lines()) {
      if (line.content.starts_with("[azelo")) ++headers;
      EXPECT_EQ(line.content.find_first_of("\r\n"), std::string::npos);
    }
    EXPECT_EQ(headers, c.headers);
    for (const ProfileEntry& entry : entries) {
      std::string text;
      written.getString("azelo", entry.key, "?", text, 5);
      EXPECT_EQ(text, std::string(entry.value).substr(entry.value.front() == ' ' ? 1 : 0));
      EXPECT_EQ(written.storedValue("azelo", entry.key), std::string(entry.value));
    }
  }
}

TEST(ProfileLines, SplitKeepsEveryByte) {
  const std::string kTexts[] = {"", "a", "a\r", "a\r\n", "\r\r\n\n", "x\ry\nz\r\nw"};
  for (const std::string& text : kTexts) {
    SCOPED_TRACE(text);
    std::string joined;
    for (const ProfileLine& line : SplitProfileLines(text)) joined += line.content + line.end;
    EXPECT_EQ(joined, text);
  }
  EXPECT_EQ(SplitProfileLines("a\rb").size(), 2u);
  EXPECT_EQ(SplitProfileLines("a\r\nb").size(), 2u);
  EXPECT_EQ(SplitProfileLines("a\n\rb").size(), 3u);
}

TEST(WriteProfileStrings, RefusesATargetThatIsNoRegularFile) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
  };
  const Case kCases[] = {
      {"a FIFO", [](const std::string& p) { testing::MakeFifo(p); }},
      {"a link to /dev/zero", [](const std::string& p) { testing::MakeZeroLink(p); }},
      {"a file over 1 MiB", [](const std::string& p) { testing::MakeSparseFile(p, 2 << 20); }},
      {"a link to itself", [](const std::string& p) { fs::create_symlink("AZELO.INI", p); }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string path = folder / "AZELO.INI";
    c.make(path);
    const fs::file_type type = fs::symlink_status(path).type();
    const std::vector<ProfileEntry> entries = {{"longdeg", "106"}};
    std::string error;
    EXPECT_FALSE(WriteProfileStrings("azelo", entries, path, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
    EXPECT_EQ(fs::symlink_status(path).type(), type);
  }
}

}  // namespace
}  // namespace azelo
