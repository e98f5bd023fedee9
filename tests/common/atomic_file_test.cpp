#include "common/atomic_file.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_folder.hpp"

namespace azelo {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;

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

TEST_F(AtomicFileTest, FailureLeavesTheOldFileAndGivesTheReason) {
  const fs::path target = dir_ / "out.txt";
  ASSERT_TRUE(WriteFileAtomically(target.string(), "kept"));
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores directory permissions";
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(target.string(), "lost", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadBytes(target), "kept");
}

TEST_F(AtomicFileTest, MissingFolderIsAFailure) {
  std::string error;
  EXPECT_FALSE(WriteFileAtomically((dir_ / "no" / "such" / "x.txt").string(), "x", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace azelo
