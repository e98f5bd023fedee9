#include "common/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace azelo {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("azelo-atomic-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
};

TEST_F(AtomicFileTest, ReplacesTheWholeFileAndLeavesNoTemporary) {
  const fs::path target = dir_ / "out.txt";
  ASSERT_TRUE(WriteFileAtomically(target.string(), "old contents\r\n"));
  ASSERT_TRUE(WriteFileAtomically(target.string(), std::string("new\0bytes", 9)));
  EXPECT_EQ(Read(target), std::string("new\0bytes", 9));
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
  EXPECT_EQ(Read(target), "kept");
}

TEST_F(AtomicFileTest, MissingFolderIsAFailure) {
  std::string error;
  EXPECT_FALSE(WriteFileAtomically((dir_ / "no" / "such" / "x.txt").string(), "x", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace azelo
