#include "output/save_flow.hpp"

#include <gtest/gtest.h>
#include <optional>

#include <deque>
#include <filesystem>

#include "common/atomic_file.hpp"
#include "output/save_worksheet.hpp"
#include "support/file_size_limit.hpp"
#include "support/hostile_files.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_folder.hpp"
#include "worksheet/run_table.hpp"

namespace azelo {
namespace {

using testing::ScriptedPrompter;
using testing::Shown;
using testing::WriteBytes;

// Answers the file dialog from a script: a file name in the test's directory, or
// nullopt for Cancel. Counts how often the dialog was shown.
class ScriptedChooser : public FileChooser {
 public:
  ScriptedChooser(std::string dir, std::deque<std::optional<std::string>> names)
      : dir_(std::move(dir)), names_(std::move(names)) {}
  std::optional<std::string> chooseSaveFile() override {
    ++calls;
    if (names_.empty()) {
      ADD_FAILURE() << "file dialog shown once too often";
      return std::nullopt;
    }
    std::optional<std::string> name = names_.front();
    names_.pop_front();
    if (!name) return std::nullopt;
    return dir_ + "/" + *name;
  }
  int calls = 0;

 private:
  std::string dir_;
  std::deque<std::optional<std::string>> names_;
};

const Message kSaveQuestion{"Do you want to save?", "Data have changed!", Buttons::YesNoCancel,
                            Icon::Question};

class SaveFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    AddHeader(state_);
    state_.DataChanged = true;
    WriteBytes(path("old.txt"), "old contents");
  }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  std::string contents(const std::string& name) const { return testing::ReadBytes(path(name)); }
  bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }
  Message overwriteQuestion(const std::string& name) const {
    return {"Destroy file: " + path(name) + " ?", "* File Already Exists! *", Buttons::YesNoCancel,
            Icon::Question};
  }
  // The entries of the directory, to see that nothing half-written stays behind.
  std::size_t entryCount() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir_),
                                                  std::filesystem::directory_iterator{}));
  }

  testing::TempFolder folder_;
  const std::string dir_ = folder_.path().string();
  WorksheetState state_;
};

TEST_F(SaveFlow, ConfirmOverwriteAsksOnlyForAnExistingFile) {
  ScriptedPrompter window({Answer::No});
  Answer last = Answer::Yes;
  EXPECT_TRUE(ConfirmOverwrite(path("new.txt"), window, last));
  EXPECT_TRUE(window.shown().empty());
  EXPECT_FALSE(ConfirmOverwrite(path("old.txt"), window, last));
  EXPECT_EQ(last, Answer::No);
  EXPECT_EQ(window.shown(), Shown{overwriteQuestion("old.txt")});
}

TEST_F(SaveFlow, SaveAs) {
  const std::string saved = WorksheetFileText(state_.lines);
  struct Case {
    const char* name;
    std::deque<std::optional<std::string>> choices;
    std::deque<Answer> answers;
    int dialogs;
    bool dataChangedAfter;
    std::string oldContents;  // of old.txt afterwards
    bool newWritten;          // new.txt holds the worksheet
  };
  const Case kCases[] = {
      {"a new file is written without a question", {"new.txt"}, {}, 1, false, "old contents", true},
      {"overwrite Yes replaces the file", {"old.txt"}, {Answer::Yes}, 1, false, saved, false},
      {"overwrite No shows the dialog again",
       {"old.txt", "new.txt"},
       {Answer::No},
       2,
       false,
       "old contents",
       true},
      {"overwrite Cancel ends", {"old.txt"}, {Answer::Cancel}, 1, true, "old contents", false},
      {"cancelling the dialog writes nothing", {std::nullopt}, {}, 1, true, "old contents", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    WriteBytes(path("old.txt"), "old contents");
    std::filesystem::remove(path("new.txt"));
    state_.DataChanged = true;
    ScriptedChooser chooser(dir_, c.choices);
    ScriptedPrompter window(c.answers);
    SaveWorksheetAs(state_, chooser, window);
    EXPECT_EQ(chooser.calls, c.dialogs);
    EXPECT_EQ(state_.DataChanged, c.dataChangedAfter);
    EXPECT_EQ(contents("old.txt"), c.oldContents);
    EXPECT_EQ(exists("new.txt"), c.newWritten);
    if (c.newWritten) {
      EXPECT_EQ(contents("new.txt"), saved);
    }
    for (const Message& m : window.shown()) EXPECT_EQ(m, overwriteQuestion("old.txt"));
  }
}

TEST_F(SaveFlow, CloseQuery) {
  struct Case {
    const char* name;
    bool dataChanged;
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> choices;
    bool mayClose;
    int questions, dialogs;
    bool dataChangedAfter;
    bool newWritten;
  };
  const Case kCases[] = {
      {"nothing unsaved: no question", false, {}, {}, true, 0, 0, false, false},
      {"No closes without saving", true, {Answer::No}, {}, true, 1, 0, true, false},
      {"Cancel keeps the window", true, {Answer::Cancel}, {}, false, 1, 0, true, false},
      {"Yes, then cancelling the dialog keeps the window",
       true,
       {Answer::Yes},
       {std::nullopt},
       false,
       1,
       1,
       true,
       false},
      {"Yes and a new file saves and closes",
       true,
       {Answer::Yes},
       {"new.txt"},
       true,
       1,
       1,
       false,
       true},
      {"overwrite No brings the dialog back",
       true,
       {Answer::Yes, Answer::No},
       {"old.txt", "new.txt"},
       true,
       2,
       2,
       false,
       true},
      {"overwrite Cancel brings the dialog back too",
       true,
       {Answer::Yes, Answer::Cancel},
       {"old.txt", std::nullopt},
       false,
       2,
       2,
       true,
       false},
      {"a failed save keeps the window",
       true,
       {Answer::Yes},
       {"missing/new.txt"},
       false,
       2,
       1,
       true,
       false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path("new.txt"));
    state_.DataChanged = c.dataChanged;
    ScriptedChooser chooser(dir_, c.choices);
    ScriptedPrompter window(c.answers);
    EXPECT_EQ(QueryClose(state_, chooser, window), c.mayClose);
    ASSERT_EQ(static_cast<int>(window.shown().size()), c.questions);
    if (c.questions > 0) {
      EXPECT_EQ(window.shown()[0], kSaveQuestion);
    }
    EXPECT_EQ(chooser.calls, c.dialogs);
    EXPECT_EQ(state_.DataChanged, c.dataChangedAfter);
    EXPECT_EQ(exists("new.txt"), c.newWritten);
    EXPECT_EQ(contents("old.txt"), "old contents");
  }
}

TEST_F(SaveFlow, UnwritableTargetIsReportedAndLosesNothing) {
  WriteBytes(path("plain-file"), "x");
  struct Case {
    const char* name;
    std::string target;
    bool asksToOverwrite;
    bool writeFailsPartWay;  // as on a full disk, for every user
  };
  const Case kCases[] = {
      {"folder missing", "missing/table.txt", false, false},
      {"parent is a file", "plain-file/table.txt", false, false},
      {"the write fails part way", "old.txt", true, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::size_t entriesBefore = entryCount();
    state_.DataChanged = true;
    ScriptedChooser chooser(dir_, {c.target});
    ScriptedPrompter window;  // Yes to the overwrite question
    {
      std::optional<testing::FileSizeLimit> limit;
      if (c.writeFailsPartWay) limit.emplace(16);
      SaveWorksheetAs(state_, chooser, window);
    }

    ASSERT_FALSE(window.shown().empty());
    const Message& report = window.shown().back();
    EXPECT_EQ(report.caption, "* OOPS ! *");
    EXPECT_EQ(report.icon, Icon::Exclamation);
    EXPECT_EQ(report.buttons, Buttons::Ok);
    const std::string prefix = "Could not save the worksheet to " + path(c.target) + ":\n";
    EXPECT_EQ(report.text.substr(0, prefix.size()), prefix);
    EXPECT_GT(report.text.size(), prefix.size());  // the system's reason
    EXPECT_EQ(window.shown().size(), c.asksToOverwrite ? 2u : 1u);
    EXPECT_TRUE(state_.DataChanged);
    EXPECT_EQ(entryCount(), entriesBefore);
    if (c.asksToOverwrite) {
      EXPECT_EQ(contents(c.target), "old contents");
    }
  }
}

// A name of the longest length a directory entry may have is saved and replaced
// like any other: the temporary file's name does not grow with it.
TEST_F(SaveFlow, AFileOfTheLongestNameIsReplaced) {
  const std::string longName(255, 'w');
  WriteBytes(path(longName), "old contents");
  state_.DataChanged = true;
  ScriptedChooser chooser(dir_, {longName});
  ScriptedPrompter window;  // Yes to the overwrite question
  SaveWorksheetAs(state_, chooser, window);
  ASSERT_EQ(window.shown().size(), 1u);
  EXPECT_EQ(window.shown()[0], overwriteQuestion(longName));
  EXPECT_FALSE(state_.DataChanged);
  EXPECT_EQ(contents(longName), WorksheetFileText(state_.lines));
}

// Save As onto a FIFO or a link loop, answered Yes to the overwrite question: the
// save is refused with the reason and the entry stays what it was.
TEST_F(SaveFlow, ANonRegularTargetIsRefusedAfterTheQuestionAndKept) {
  namespace fs = std::filesystem;
  testing::MakeFifo(path("fifo"));
  fs::create_symlink("loop.txt", path("loop.txt"));
  struct Case {
    const char* name;
    const char* reason;
    fs::file_type type;
  };
  const Case kCases[] = {
      {"fifo", "not a regular file", fs::file_type::fifo},
      {"loop.txt", "Too many levels of symbolic links", fs::file_type::symlink},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::size_t entriesBefore = entryCount();
    ScriptedChooser chooser(dir_, {c.name});
    ScriptedPrompter window;  // Yes to the overwrite question
    SaveWorksheetAs(state_, chooser, window);
    ASSERT_EQ(window.shown().size(), 2u);
    EXPECT_EQ(window.shown()[0], overwriteQuestion(c.name));
    EXPECT_EQ(window.shown()[1].text,
              "Could not save the worksheet to " + path(c.name) + ":\n" + c.reason);
    EXPECT_TRUE(state_.DataChanged);
    EXPECT_EQ(fs::symlink_status(path(c.name)).type(), c.type);
    EXPECT_EQ(entryCount(), entriesBefore);
  }
  EXPECT_EQ(fs::read_symlink(path("loop.txt")), "loop.txt");
}

TEST(ResolveTypedPath, TheNameOrTheFilterGivesTheType) {
  const std::vector<FileType> images = {
      {"PNG image", "png"}, {"SVG image", "svg"}, {"PDF document", "pdf"}};
  struct Case {
    std::string typed;
    std::optional<std::size_t> filter;
    std::string path;
    std::size_t type;
  };
  const Case kCases[] = {
      {"/t/a.png", 2, "/t/a.png", 0},             // the name's extension wins over the filter
      {"/t/a.SVG", std::nullopt, "/t/a.SVG", 1},  // in any case
      {"/t/a", 2, "/t/a.pdf", 2},                 // no extension: the filter's
      {"/t/a", std::nullopt, "/t/a.png", 0},      // no filter known: the first type
      {"/t/a.jpg", 1, "/t/a.jpg.svg", 1},         // another extension: the filter's is added
      {"/t/v1.2/a", 0, "/t/v1.2/a.png", 0},       // a dot in a folder name is no extension
      {"/t/a.", 0, "/t/a..png", 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    const TypedPath got = ResolveTypedPath({c.typed, c.filter}, images);
    EXPECT_EQ(got.path, c.path);
    EXPECT_EQ(got.type, c.type);
  }
  EXPECT_EQ(ResolveTypedPath({"/t/run", std::nullopt}, {{"CSV file", "csv"}}).path, "/t/run.csv");
  EXPECT_EQ(ResolveTypedPath({"/t/run.CSV", 0}, {{"CSV file", "csv"}}).path, "/t/run.CSV");
}

// A typed save follows Save As: the question is asked for the name with its added
// extension, No brings the dialog back, Cancel ends, a failure names what failed.
TEST_F(SaveFlow, TypedSaveAsSharesTheOverwriteAndFailurePaths) {
  const SaveRequest request{"Export CSV", {{"CSV file", "csv"}}};
  const auto writer = [](const std::string& p, std::size_t type, std::string* error) {
    EXPECT_EQ(type, 0u);
    return WriteFileAtomically(p, "a,b\r\n", error);
  };
  struct Case {
    const char* name;
    std::deque<std::optional<std::string>> choices;
    std::deque<Answer> answers;
    bool written;
    std::string oldContents, newContents;
    Shown shown;
  };
  WriteBytes(path("old.csv"), "old contents");
  const Message askOld{"Destroy file: " + path("old.csv") + " ?", "* File Already Exists! *",
                       Buttons::YesNoCancel, Icon::Question};
  const Case kCases[] = {
      {"a new name gets its extension", {"new"}, {}, true, "old contents", "a,b\r\n", {}},
      {"the question names the extended file",
       {"old"},
       {Answer::Yes},
       true,
       "a,b\r\n",
       "",
       {askOld}},
      {"No shows the dialog again",
       {"old", "new"},
       {Answer::No},
       true,
       "old contents",
       "a,b\r\n",
       {askOld}},
      {"Cancel ends", {"old"}, {Answer::Cancel}, false, "old contents", "", {askOld}},
      {"cancelling the dialog writes nothing", {std::nullopt}, {}, false, "old contents", "", {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    WriteBytes(path("old.csv"), "old contents");
    std::filesystem::remove(path("new.csv"));
    ScriptedChooser chooser(dir_, c.choices);  // with no filter chosen
    ScriptedPrompter window(c.answers);
    EXPECT_EQ(SaveTypedFileAs(chooser, window, request, "table", writer), c.written);
    EXPECT_EQ(chooser.calls, static_cast<int>(c.choices.size()));
    EXPECT_EQ(contents("old.csv"), c.oldContents);
    EXPECT_EQ(contents("new.csv"), c.newContents);
    EXPECT_EQ(window.shown(), c.shown);
  }

  ScriptedChooser chooser(dir_, {"missing/new"});
  ScriptedPrompter window;
  const std::size_t entriesBefore = entryCount();
  EXPECT_FALSE(SaveTypedFileAs(chooser, window, request, "table", writer));
  ASSERT_EQ(window.shown().size(), 1u);
  const std::string prefix = "Could not save the table to " + path("missing/new.csv") + ":\n";
  EXPECT_EQ(window.shown()[0].text.substr(0, prefix.size()), prefix);
  EXPECT_GT(window.shown()[0].text.size(), prefix.size());
  EXPECT_EQ(window.shown()[0].caption, "* OOPS ! *");
  EXPECT_EQ(entryCount(), entriesBefore);
}

}  // namespace
}  // namespace azelo
