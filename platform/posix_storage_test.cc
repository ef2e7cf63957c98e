/*
 * Runs PosixStorage on real files in a temporary directory and checks what one open sees of
 * another's locks. Two opens in this process stand for two programs, and one test starts a child
 * that locks through fcntl directly. Refusals are compared as error numbers from ErrorOf, and
 * later reads show what the file kept. The order of calls matters, because shared() reports the
 * last probe and not the present state.
 */
#include "platform/posix_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "gtest/gtest.h"
#include "platform/runtime_error.h"
#include "platform/temp_dir.h"
#include "platform/test_child.h"
#include "platform/test_error.h"

namespace platform {
namespace {

// Read returns the count it delivered and the string is cut to it, so a read across the file's end
// comes back short: 10 bytes asked of a 6-byte file give 6.
std::string ReadAt(PosixStorage& storage, int64_t offset, size_t n) {
  std::string bytes(n, '?');
  bytes.resize(storage.Read(offset, bytes.data(), n));
  return bytes;
}

class PosixStorageTest : public testing::Test {
 protected:
  TempDir dir_;
  std::string path_ = dir_ / "FILE.DAT";
};

TEST_F(PosixStorageTest, OpensCreatingTheFile) {
  auto storage = PosixStorage::Open(path_);
  EXPECT_TRUE(dir_.Exists("FILE.DAT"));
  EXPECT_EQ(storage->Size(), 0);
  storage->Write(3, "abc", 3);
  EXPECT_EQ(storage->Size(), 6);
  // The length 6 is needed because the literal starts with NUL bytes, which would otherwise end it
  // at once.
  EXPECT_EQ(ReadAt(*storage, 0, 10), std::string("\0\0\0abc", 6));
}

TEST_F(PosixStorageTest, OpenInAMissingDirectoryIsPathNotFound) {
  EXPECT_EQ(ErrorOf([&] { PosixStorage::Open(dir_ / "gone/FILE.DAT"); }), kPathNotFound);
}

TEST_F(PosixStorageTest, AnotherOpenMakesTheFileShared) {
  auto first = PosixStorage::Open(path_);
  EXPECT_FALSE(first->shared());
  auto second = PosixStorage::Open(path_);
  EXPECT_TRUE(second->shared());  // the first one's presence is seen at once
  first->Lock(0, 4);              // a lock probes again
  EXPECT_TRUE(first->shared());
  second->Close();
  // The close alone does not change the first open's finding; shared() turns false only after an
  // operation that probes.
  first->Unlock(0, 4);
  EXPECT_FALSE(first->shared());
}

TEST_F(PosixStorageTest, OurOwnLocksDoNotMakeTheFileShared) {
  auto storage = PosixStorage::Open(path_);
  storage->Lock(0, 4);
  storage->Lock(8, 4);
  EXPECT_FALSE(storage->shared());
  // Bytes 4-7 lie between the two locks, so this put covers locked and unlocked ranges at once.
  storage->Write(0, "abcdefghijkl", 12);
  EXPECT_EQ(ReadAt(*storage, 0, 12), "abcdefghijkl");
}

TEST_F(PosixStorageTest, UnlockingPartOfALockKeepsTheRest) {
  auto holder = PosixStorage::Open(path_);
  auto user = PosixStorage::Open(path_);
  user->Write(0, "abcdefghijkl", 12);
  holder->Lock(0, 4);
  holder->Lock(4, 8);  // merged with the first: bytes 0-11
  // Cuts the middle out of the merged range: 0-3 and 8-11 stay locked, 4-7 are free.
  holder->Unlock(4, 4);
  EXPECT_EQ(ErrorOf([&] { ReadAt(*user, 0, 4); }), kPermissionDenied);
  EXPECT_EQ(ReadAt(*user, 4, 4), "efgh");
  EXPECT_EQ(ErrorOf([&] { ReadAt(*user, 8, 4); }), kPermissionDenied);
  // Of bytes 6-9 only 8 and 9 are locked, yet the whole put is refused: the last read finds 6 and
  // 7 unchanged.
  EXPECT_EQ(ErrorOf([&] { user->Write(6, "xxxx", 4); }), kPermissionDenied);
  holder->Unlock(0, 12);
  EXPECT_EQ(ReadAt(*user, 0, 12), "abcdefghijkl");
}

// The put comes right after the other open locked the range, before any
// probe of ours could have seen that open: it must still be refused, and
// the record on disk must stay as it was.
TEST_F(PosixStorageTest, APutIntoARangeLockedByALaterOpenIsRefusedAtOnce) {
  auto writer = PosixStorage::Open(path_);
  writer->Write(0, "abcdefgh", 8);
  EXPECT_EQ(ReadAt(*writer, 0, 8), "abcdefgh");
  auto holder = PosixStorage::Open(path_);
  holder->Lock(4, 4);
  EXPECT_EQ(ErrorOf([&] { writer->Write(4, "XXXX", 4); }), kPermissionDenied);
  EXPECT_EQ(ErrorOf([&] { writer->Write(2, "XXXX", 4); }), kPermissionDenied);
  writer->Write(0, "ABCD", 4);  // outside the lock
  EXPECT_EQ(ReadAt(*holder, 0, 8), "ABCDefgh");
  holder->Unlock(4, 4);
  writer->Write(4, "EFGH", 4);
  EXPECT_EQ(ReadAt(*holder, 0, 8), "ABCDEFGH");
}

// A program that takes classic record locks, not through this layer.
TEST_F(PosixStorageTest, AClassicLockOfAnotherProgramIsSeen) {
  dir_.Write("FILE.DAT", "abcdefghijkl");
  TestChild child([this](TestChild& self) {
    int fd = ::open(path_.c_str(), O_RDWR);
    struct flock range = {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = 4;
    range.l_len = 4;
    if (fd < 0 || ::fcntl(fd, F_SETLK, &range) != 0) return false;
    // Signalled only once the lock is held; the child then waits, so that the lock lasts through
    // the parent's checks.
    self.Signal();
    return self.Await();
  });
  ASSERT_TRUE(child.Await());
  auto storage = PosixStorage::Open(path_);
  EXPECT_TRUE(storage->shared());
  EXPECT_EQ(ReadAt(*storage, 0, 4), "abcd");
  EXPECT_EQ(ErrorOf([&] { ReadAt(*storage, 4, 4); }), kPermissionDenied);
  EXPECT_EQ(ErrorOf([&] { storage->Write(7, "x", 1); }), kPermissionDenied);
  EXPECT_EQ(ErrorOf([&] { storage->Lock(4, 4); }), kPermissionDenied);
  child.Signal();
  // The child never unlocks: its lock goes when the process ends, so the read below must come
  // after Join.
  EXPECT_EQ(child.Join(), 0);
  EXPECT_EQ(ReadAt(*storage, 4, 4), "efgh");
}

TEST_F(PosixStorageTest, AClosedStorageRefusesEverything) {
  auto storage = PosixStorage::Open(path_);
  storage->Close();
  storage->Close();
  char byte;
  EXPECT_EQ(ErrorOf([&] { storage->Read(0, &byte, 1); }), kBadFileNumber);
  EXPECT_EQ(ErrorOf([&] { storage->Write(0, "x", 1); }), kBadFileNumber);
  EXPECT_EQ(ErrorOf([&] { storage->Lock(0, 1); }), kBadFileNumber);
  EXPECT_EQ(ErrorOf([&] { storage->Size(); }), kBadFileNumber);
}

}  // namespace
}  // namespace platform
