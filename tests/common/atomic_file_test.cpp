#include "common/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/as_other_user.hpp"
#include "support/file_size_limit.hpp"
#include "support/temp_folder.hpp"

namespace azelo {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

class AtomicFileTest : public ::testing::Test {
 protected:
  testing::TempFolder folder_;
  fs::path dir_ = folder_.path();
};

TEST_F(AtomicFileTest, ReplacesTheWholeFileAndLeavesNoTemporary) {
  const fs::path target = dir_ / "out.txt";
  ASSERT_TRUE(WriteFileAtomically(target.string(), "old contents\r\n"));
  ASSERT_TRUE(WriteFileAtomically(target.string(), std::string("new\0bytes", 9)));
  EXPECT_EQ(ReadBytes(target), std::string("new\0bytes", 9));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// A folder in the target's place makes the final rename fail for every user, root
// included: nothing is replaced and the temporary file goes.
TEST_F(AtomicFileTest, AFailedRenameKeepsTheTargetAndLeavesNoTemporary) {
  const fs::path target = dir_ / "out.txt";
  fs::create_directory(target);
  WriteBytes(target / "kept.txt", "kept");
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(target.string(), "lost", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadBytes(target / "kept.txt"), "kept");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, AWriteThatFailsPartWayKeepsTheOldFileAndGivesTheReason) {
  const fs::path target = dir_ / "out.txt";
  ASSERT_TRUE(WriteFileAtomically(target.string(), "kept"));
  std::string error;
  {
    testing::FileSizeLimit limit(8);
    EXPECT_FALSE(WriteFileAtomically(target.string(), std::string(4096, 'x'), &error));
  }
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadBytes(target), "kept");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, MissingFolderIsAFailure) {
  std::string error;
  EXPECT_FALSE(WriteFileAtomically((dir_ / "no" / "such" / "x.txt").string(), "x", &error));
  EXPECT_FALSE(error.empty());
}

// The names in the folder, sorted.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(AtomicFileTest, ALinkIsFollowedAndStaysALink) {
  fs::create_directory(dir_ / "real");
  const fs::path real = dir_ / "real/data.txt";
  ASSERT_TRUE(WriteFileAtomically(real.string(), "old"));
  struct Case {
    const char* name;
    fs::path link;
    fs::path pointsTo;  // as stored in the link
  };
  const Case kCases[] = {
      {"absolute link", dir_ / "abs.txt", real},
      {"relative link", dir_ / "rel.txt", "real/data.txt"},
      {"link to a link", dir_ / "chain.txt", "abs.txt"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    fs::create_symlink(c.pointsTo, c.link);
    const std::string bytes = std::string("through ") + c.name;
    ASSERT_TRUE(WriteFileAtomically(c.link.string(), bytes));
    EXPECT_TRUE(fs::is_symlink(c.link));
    EXPECT_EQ(fs::read_symlink(c.link), c.pointsTo);
    EXPECT_EQ(ReadBytes(real), bytes);
    // The temporary file went beside the real file and is gone.
    EXPECT_EQ(Names(dir_ / "real"), std::vector<std::string>{"data.txt"});
  }
  // A link to a file not there yet creates that file.
  fs::create_symlink("real/new.txt", dir_ / "dangling.txt");
  ASSERT_TRUE(WriteFileAtomically((dir_ / "dangling.txt").string(), "new"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.txt"));
  EXPECT_EQ(ReadBytes(dir_ / "real/new.txt"), "new");
}

TEST_F(AtomicFileTest, AFileTheUserMayNotWriteIsRefusedAndKept) {
  // The folder is open to all, so renaming over the file would succeed: only the
  // file's own rights refuse the save.
  fs::permissions(dir_, fs::perms::all);
  const fs::path readOnly = dir_ / "read-only.txt";
  const fs::path othersFile = dir_ / "others.txt";
  ASSERT_TRUE(WriteFileAtomically(readOnly.string(), "protected"));
  ASSERT_TRUE(WriteFileAtomically(othersFile.string(), "not yours"));
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(othersFile, fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::group_read | fs::perms::others_read);
  const bool root = ::geteuid() == 0;
  const testing::OtherUserResult result = testing::RunAsOrdinaryUser([&]() -> std::string {
    struct Case {
      fs::path path;
      const char* kept;
    };
    // The second file belongs to the test's own user: only "nobody" is refused it.
    const std::vector<Case> cases =
        root ? std::vector<Case>{{readOnly, "protected"}, {othersFile, "not yours"}}
             : std::vector<Case>{{readOnly, "protected"}};
    for (const Case& c : cases) {
      std::string error;
      if (WriteFileAtomically(c.path.string(), "replaced", &error)) {
        return c.path.string() + " was replaced";
      }
      if (error != "Permission denied") return "reason: " + error;
      if (ReadBytes(c.path) != c.kept) return c.path.string() + " changed";
    }
    return {};
  });
  if (!result.ran) GTEST_SKIP() << "cannot drop root's rights to test a read-only file";
  EXPECT_EQ(result.failure, "");
  EXPECT_EQ(fs::status(readOnly).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"others.txt", "read-only.txt"}));
}

ino_t InodeOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0);
  return st.st_ino;
}

// Both ways of making the temporary file: unnamed until the final rename (where
// the file system allows it) and named from the start.
struct TemporaryWay {
  const char* name;
  bool unnamed;
};
constexpr TemporaryWay kTemporaryWays[] = {{"unnamed temporary", true}, {"named temporary", false}};

class UnnamedTemporaries {
 public:
  explicit UnnamedTemporaries(bool allowed) { SetUnnamedTemporariesForTesting(allowed); }
  ~UnnamedTemporaries() { SetUnnamedTemporariesForTesting(true); }
};

TEST_F(AtomicFileTest, ASaveKilledBeforeItsRenameLeavesTheOldFileAndTheNextSaveTidiesUp) {
  for (const TemporaryWay& way : kTemporaryWays) {
    SCOPED_TRACE(way.name);
    const UnnamedTemporaries setting(way.unnamed);
    const testing::TempFolder folder;
    const fs::path dir = folder.path();
    const fs::path target = dir / "AZELO.INI";
    ASSERT_TRUE(WriteFileAtomically(target.string(), "first"));
    std::string leftover;
    SetSaveInterruptionForTesting([&](const std::string& temporary) {
      leftover = temporary;
      return true;
    });
    EXPECT_FALSE(WriteFileAtomically(target.string(), "second"));
    SetSaveInterruptionForTesting({});
    EXPECT_EQ(ReadBytes(target), "first");
    ASSERT_TRUE(fs::exists(leftover));
    EXPECT_EQ(ReadBytes(leftover), "second");

    // The user's files stay, whatever their names look like: the temporary names of
    // older versions, a name of this writer's pattern that is not the file's own
    // (a copy of a leftover keeps the name but not the inode), another file's.
    const std::string copied = fs::path(leftover).filename().string() + ".copy";
    fs::copy_file(leftover, dir / copied);
    const std::vector<std::string> kept = {"AZELO.INI.tmp-backup",
                                           "AZELO.INI.tmp-Zz09aB",
                                           "AZELO.INI.azelo-1-abcdefgh",
                                           "AZELO.INI.azelo-0-abcdefgh",
                                           "AZELO.INI.azelo-zz-abcdefgh",
                                           "other.azelo-1-abcdefgh",
                                           copied};
    for (const std::string& name : kept) {
      if (name != copied) testing::WriteBytes(dir / name, "the user's " + name);
    }
    // A copy under the leftover's own name is not the leftover either.
    const fs::path copyAsLeftover = dir / "copy-of-leftover";
    fs::copy_file(leftover, copyAsLeftover);
    // The leftover of an earlier version, named "<target>.azelo-<its inode>-<random>",
    // goes too.
    const fs::path older = dir / "older-leftover";
    testing::WriteBytes(older, "older");
    char olderName[64];
    std::snprintf(olderName, sizeof olderName, "AZELO.INI.azelo-%llx-k2m9q0zz",
                  static_cast<unsigned long long>(InodeOf(older)));
    fs::rename(older, dir / olderName);
    ASSERT_TRUE(WriteFileAtomically(target.string(), "third"));
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_FALSE(fs::exists(dir / olderName));
    fs::rename(copyAsLeftover, leftover);
    ASSERT_TRUE(WriteFileAtomically(target.string(), "fourth"));
    EXPECT_EQ(ReadBytes(leftover), "second");

    EXPECT_EQ(ReadBytes(target), "fourth");
    std::vector<std::string> expected = kept;
    expected.push_back("AZELO.INI");
    expected.push_back(fs::path(leftover).filename().string());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(dir), expected);
    for (const std::string& name : kept) {
      if (name != copied) {
        EXPECT_EQ(ReadBytes(dir / name), "the user's " + name);
      }
    }
  }
}

// Two processes save the same file at once, over and over: every save succeeds,
// the file is always one of the two texts whole, and nothing else is left or
// touched.
TEST_F(AtomicFileTest, TwoProcessesSavingOneFileBothSucceed) {
  constexpr int kSavesEach = 300;
  for (const TemporaryWay& way : kTemporaryWays) {
    SCOPED_TRACE(way.name);
    const UnnamedTemporaries setting(way.unnamed);
    const testing::TempFolder folder;
    const fs::path target = folder.path() / "t.txt";
    const fs::path backup = folder.path() / "t.txt.tmp-backup";
    testing::WriteBytes(backup, "keep\n");
    const std::string texts[2] = {std::string(3000, 'a'), std::string(5000, 'b')};
    ASSERT_TRUE(WriteFileAtomically(target.string(), texts[0]));

    pid_t children[2];
    for (int k = 0; k < 2; ++k) {
      children[k] = ::fork();
      ASSERT_GE(children[k], 0);
      if (children[k] == 0) {
        int failures = 0;
        for (int i = 0; i < kSavesEach; ++i) {
          if (!WriteFileAtomically(target.string(), texts[k])) ++failures;
          const std::string seen = ReadBytes(target);
          if (seen != texts[0] && seen != texts[1]) ++failures;
        }
        ::_exit(failures == 0 ? 0 : 1);
      }
    }
    for (pid_t child : children) {
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed or tore";
    }
    const std::string last = ReadBytes(target);
    EXPECT_TRUE(last == texts[0] || last == texts[1]);
    EXPECT_EQ(ReadBytes(backup), "keep\n");
    EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"t.txt", "t.txt.tmp-backup"}));
  }
}

// What is not a regular file is never replaced by one: the save is refused with the
// reason and the entry stays as it was, also through a link.
TEST_F(AtomicFileTest, ATargetThatIsNoRegularFileIsRefusedAndKept) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  const bool device = ::mknod((dir_ / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = (dir_ / "socket").string();
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  fs::create_symlink("fifo", dir_ / "link-to-fifo");
  fs::create_symlink("loop.txt", dir_ / "loop.txt");
  fs::create_symlink("b.txt", dir_ / "a.txt");
  fs::create_symlink("a.txt", dir_ / "b.txt");

  struct Case {
    const char* name;
    const char* reason;
  };
  std::vector<Case> cases = {
      {"fifo", "not a regular file"},
      {"socket", "not a regular file"},
      {"link-to-fifo", "not a regular file"},
      {"loop.txt", "Too many levels of symbolic links"},
      {"a.txt", "Too many levels of symbolic links"},
  };
  if (device) cases.push_back({"null", "not a regular file"});
  struct Entry {
    fs::file_type type;
    ino_t inode;
  };
  auto entryOf = [](const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0);
    return Entry{fs::symlink_status(p).type(), st.st_ino};
  };
  const std::vector<std::string> before = Names(dir_);
  for (const TemporaryWay& way : kTemporaryWays) {
    const UnnamedTemporaries setting(way.unnamed);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(way.name) + ": " + c.name);
      const fs::path path = dir_ / c.name;
      const Entry old = entryOf(path);
      std::string error;
      EXPECT_FALSE(WriteFileAtomically(path.string(), "replaced", &error));
      EXPECT_EQ(error, c.reason);
      const Entry now = entryOf(path);
      EXPECT_EQ(now.type, old.type);
      EXPECT_EQ(now.inode, old.inode);
      EXPECT_EQ(Names(dir_), before);
    }
  }
  EXPECT_EQ(fs::read_symlink(dir_ / "loop.txt"), "loop.txt");
  ::close(sock);
}

// Every legal name saves: the temporary's name does not grow with the target's, so
// names up to the file system's 255 bytes (UTF-8 ones count in bytes) are written
// new and replaced.
TEST_F(AtomicFileTest, ANameOfUpTo255BytesSavesAndIsReplaced) {
  std::string cjk;
  for (int k = 0; k < 85; ++k) cjk += "\u65e5";  // 3 bytes each: 255 bytes
  const std::string kNames[] = {
      std::string(246, 'w') + ".txt",  // 250 bytes
      std::string(251, 'w') + ".csv",  // 255 bytes
      cjk,                             // 255 bytes of UTF-8
      cjk.substr(0, 78 * 3) + ".txt",  // 78 characters: where such names failed
  };
  for (const TemporaryWay& way : kTemporaryWays) {
    const UnnamedTemporaries setting(way.unnamed);
    for (const std::string& name : kNames) {
      SCOPED_TRACE(std::string(way.name) + ", " + std::to_string(name.size()) + " bytes");
      const testing::TempFolder folder;
      const fs::path target = folder.path() / name;
      std::string error;
      ASSERT_TRUE(WriteFileAtomically(target.string(), "first", &error)) << error;
      ASSERT_TRUE(WriteFileAtomically(target.string(), "second", &error)) << error;
      EXPECT_EQ(ReadBytes(target), "second");
      EXPECT_EQ(Names(folder.path()), std::vector<std::string>{name});
    }
  }
}

struct Ownership {
  uid_t owner;
  gid_t group;
  mode_t mode;
  bool operator==(const Ownership&) const = default;
};

Ownership OwnershipOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0);
  return {st.st_uid, st.st_gid, st.st_mode & 07777};
}

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

// A save keeps the owner, group and mode of the file it replaces: root saving over
// another user's file (a settings file under "sudo -E", a group-shared worksheet)
// leaves it that user's.
TEST_F(AtomicFileTest, ASaveKeepsTheOwnerGroupAndModeOfTheFileItReplaces) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file another user's ownership";
  const Ownership kLooks[] = {
      {kNobody, kNoGroup, 0640},
      {kNobody, 0, 0664},          // a group of the saver's, another owner
      {0, kNoGroup, 0660},         // the saver's own file in a shared group
      {kNobody, kNoGroup, 02770},  // set-group-ID survives the change of owner
  };
  for (const TemporaryWay& way : kTemporaryWays) {
    const UnnamedTemporaries setting(way.unnamed);
    for (const Ownership& look : kLooks) {
      SCOPED_TRACE(std::string(way.name) + ", " + std::to_string(look.owner) + ":" +
                   std::to_string(look.group));
      const testing::TempFolder folder;
      const fs::path target = folder.path() / "AZELO.INI";
      ASSERT_TRUE(WriteFileAtomically(target.string(), "the user's"));
      ASSERT_EQ(::chown(target.c_str(), look.owner, look.group), 0);
      ASSERT_EQ(::chmod(target.c_str(), look.mode), 0);
      ASSERT_TRUE(WriteFileAtomically(target.string(), "saved by root"));
      EXPECT_EQ(ReadBytes(target), "saved by root");
      EXPECT_EQ(OwnershipOf(target), look);
    }
  }
}

// Where the saver may not keep the file's owner or group (an ordinary user saving
// over another user's file that it may write, or over its own file of a group it
// is not in), the save is refused with the reason and the file stays as it was.
TEST_F(AtomicFileTest, ASaveThatWouldTakeTheFileFromItsOwnerIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make files of two owners";
  fs::permissions(dir_, fs::perms::all);
  struct Case {
    const char* name;
    uid_t owner;
    gid_t group;
    const char* reason;
  };
  const Case kCases[] = {
      {"root's.txt", 0, 0, "the file belongs to another user, and saving would make it yours"},
      {"other-group.txt", kNobody, 0,
       "the file belongs to a group you are not in, and saving would change its group"},
  };
  for (const Case& c : kCases) {
    const fs::path path = dir_ / c.name;
    ASSERT_TRUE(WriteFileAtomically(path.string(), "kept"));
    ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);  // anyone may write it
  }
  const std::vector<std::string> before = Names(dir_);
  const testing::OtherUserResult result = testing::RunAsOrdinaryUser([&]() -> std::string {
    for (const TemporaryWay& way : kTemporaryWays) {
      const UnnamedTemporaries setting(way.unnamed);
      for (const Case& c : kCases) {
        std::string error;
        if (WriteFileAtomically((dir_ / c.name).string(), "taken", &error)) {
          return std::string(way.name) + ": " + c.name + " was replaced";
        }
        if (error != c.reason) return std::string(way.name) + ": reason: " + error;
      }
    }
    return {};
  });
  ASSERT_TRUE(result.ran) << "cannot drop root's rights";
  EXPECT_EQ(result.failure, "");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadBytes(dir_ / c.name), "kept");
    EXPECT_EQ(OwnershipOf(dir_ / c.name), (Ownership{c.owner, c.group, 0666}));
  }
  EXPECT_EQ(Names(dir_), before);  // no temporary left
}

}  // namespace
}  // namespace azelo
