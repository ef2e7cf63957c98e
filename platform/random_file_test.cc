// Random files on both file systems, the host's and the one in memory:
// what a program sees must not depend on which one it runs on.
#include "platform/random_file.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "gtest/gtest.h"
#include "platform/file_system.h"
#include "platform/posix_file_system.h"
#include "platform/runtime_error.h"
#include "platform/temp_dir.h"
#include "platform/test_error.h"

namespace platform {
namespace {

std::string Zeros(size_t n) { return std::string(n, '\0'); }

struct Backend {
  const char* name;
  std::function<std::unique_ptr<FileSystem>(const TempDir&)> make;
  // Puts bytes into a file of the working directory behind the file system.
  std::function<void(FileSystem&, const TempDir&, const std::string&, const std::string&)> put;
};

void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

const Backend kBackends[] = {
    {"Posix",
     [](const TempDir& dir) { return std::make_unique<PosixFileSystem>(DosNames({}, dir.path())); },
     [](FileSystem&, const TempDir& dir, const std::string& name, const std::string& bytes) {
       dir.Write(name, bytes);
     }},
    {"Fake", [](const TempDir&) { return std::make_unique<FakeFileSystem>(); },
     [](FileSystem& files, const TempDir&, const std::string& name, const std::string& bytes) {
       static_cast<FakeFileSystem&>(files).Contents(name) = bytes;
     }},
};

class RandomFileTest : public testing::TestWithParam<Backend> {
 protected:
  void Put(const std::string& name, const std::string& bytes) {
    GetParam().put(*files_, dir_, name, bytes);
  }

  TempDir dir_;
  std::unique_ptr<FileSystem> files_ = GetParam().make(dir_);
};

INSTANTIATE_TEST_SUITE_P(Backends, RandomFileTest, testing::ValuesIn(kBackends),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(RandomFileTest, OpenCreatesAMissingFileEmpty) {
  EXPECT_FALSE(files_->Exists("NEW.DAT"));
  auto file = files_->OpenRandom("NEW.DAT", 8);
  EXPECT_TRUE(files_->Exists("NEW.DAT"));
  EXPECT_EQ(file->RecordCount(), 0);
  EXPECT_EQ(file->Get(1), Zeros(8));
  EXPECT_TRUE(file->eof());
}

TEST_P(RandomFileTest, PutAndGetRoundTrip) {
  auto file = files_->OpenRandom("DATA.DAT", 8);
  file->Put(1, "AAAAAAAA");
  file->Put(3, "CCC");           // padded with zero bytes
  file->Put(4, "DDDDDDDDDDDD");  // cut to the record length
  EXPECT_EQ(file->Get(3), "CCC" + Zeros(5));
  EXPECT_FALSE(file->eof());
  EXPECT_EQ(file->Get(2), Zeros(8));  // the gap reads as zeros, inside the file
  EXPECT_FALSE(file->eof());
  EXPECT_EQ(file->Get(4), "DDDDDDDD");
  EXPECT_EQ(file->Get(1), "AAAAAAAA");
  EXPECT_EQ(file->buffer(), "AAAAAAAA");
  EXPECT_EQ(file->RecordCount(), 4);

  file->Put(1, "aaaaaaaa");  // rewriting leaves the others
  file->Close();
  auto again = files_->OpenRandom("DATA.DAT", 8);
  EXPECT_EQ(again->RecordCount(), 4);
  EXPECT_EQ(again->Get(1), "aaaaaaaa");
  EXPECT_EQ(again->Get(3), "CCC" + Zeros(5));
}

TEST_P(RandomFileTest, PastTheEndAndAShortLastRecordSetEof) {
  Put("SHORT.DAT", "ABCDEFGHIJ");
  auto file = files_->OpenRandom("SHORT.DAT", 8);
  EXPECT_EQ(file->RecordCount(), 1);
  EXPECT_EQ(file->Get(1), "ABCDEFGH");
  EXPECT_FALSE(file->eof());
  EXPECT_EQ(file->Get(2), "IJ" + Zeros(6));
  EXPECT_TRUE(file->eof());
  EXPECT_EQ(file->Get(3), Zeros(8));
  EXPECT_TRUE(file->eof());
  EXPECT_EQ(file->Get(1), "ABCDEFGH");
  EXPECT_FALSE(file->eof());
}

// A read into a place of the caller's reads what Get reads, sets the end
// condition the same way and leaves the file's buffer alone.
TEST_P(RandomFileTest, GetIntoReadsAsGetDoesWithoutTheBuffer) {
  Put("SHORT.DAT", "ABCDEFGHIJ");
  auto file = files_->OpenRandom("SHORT.DAT", 8);
  EXPECT_EQ(file->Get(1), "ABCDEFGH");
  struct Case {
    int64_t n;
    std::string bytes;
    bool eof;
  } cases[] = {{1, "ABCDEFGH", false}, {2, "IJ" + Zeros(6), true}, {3, Zeros(8), true}};
  for (const Case& c : cases) {
    std::string into(8, '?');
    file->GetInto(c.n, into.data());
    EXPECT_EQ(into, c.bytes) << c.n;
    EXPECT_EQ(file->eof(), c.eof) << c.n;
    EXPECT_EQ(file->buffer(), "ABCDEFGH") << c.n;
  }
  std::string into(8, '?');
  EXPECT_EQ(ErrorOf([&] { file->GetInto(0, into.data()); }), kBadRecordNumber);
}

// A view of a record reads what Get reads, where the storage keeps it or
// through the buffer.
TEST_P(RandomFileTest, AViewReadsAsGetDoes) {
  Put("SHORT.DAT", "ABCDEFGHIJ");
  auto file = files_->OpenRandom("SHORT.DAT", 8);
  file->Put(3, "held");
  EXPECT_EQ(file->View(1), "ABCDEFGH");
  EXPECT_FALSE(file->eof());
  EXPECT_EQ(file->View(2), "IJ" + Zeros(6));
  EXPECT_FALSE(file->eof());  // the held put lies past it
  EXPECT_EQ(file->View(3), "held" + Zeros(4));
  EXPECT_EQ(file->View(4), Zeros(8));
  EXPECT_TRUE(file->eof());
  EXPECT_EQ(ErrorOf([&] { file->View(0); }), kBadRecordNumber);
}

// A record changed where it lies in the buffer goes back as it is.
TEST_P(RandomFileTest, APutFromTheBufferWritesItsChangedField) {
  Put("DATA.DAT", "AAAAAAAABBBBBBBB");
  auto file = files_->OpenRandom("DATA.DAT", 8);
  file->Get(2);
  file->mutable_buffer()->replace(2, 3, "xyz");
  file->Put(2, file->buffer());
  file->Close();
  auto again = files_->OpenRandom("DATA.DAT", 8);
  EXPECT_EQ(again->Get(1), "AAAAAAAA");
  EXPECT_EQ(again->Get(2), "BBxyzBBB");
}

TEST_P(RandomFileTest, RecordNumbersStartAtOne) {
  auto file = files_->OpenRandom("DATA.DAT", 8);
  EXPECT_EQ(ErrorOf([&] { file->Get(0); }), kBadRecordNumber);
  EXPECT_EQ(ErrorOf([&] { file->Put(-1, "X"); }), kBadRecordNumber);
  EXPECT_EQ(ErrorOf([&] { file->Lock(-5); }), kBadRecordNumber);
  EXPECT_EQ(ErrorOf([&] { file->Unlock(0); }), kBadRecordNumber);
}

// Each statement's error carries its own line, RecordCount's too.
TEST_P(RandomFileTest, ErrorsCarryTheStatementsLine) {
  auto file = files_->OpenRandom("DATA.DAT", 8);
  file->Close();
  int line = __LINE__ + 1;
  try { file->RecordCount(); } catch (const RunTimeError& error) { EXPECT_EQ(error.line(), line); }
  line = __LINE__ + 1;
  try { file->Lock(0); } catch (const RunTimeError& error) { EXPECT_EQ(error.line(), line); }
  EXPECT_EQ(ErrorOf([&] { file->RecordCount(); }), kBadFileNumber);
}

TEST_P(RandomFileTest, ALockThroughAnotherOpenRefusesThatRecordOnly) {
  auto holder = files_->OpenRandom("SHARED.DAT", 4);
  auto user = files_->OpenRandom("SHARED.DAT", 4);
  user->Put(1, "1111");
  user->Put(2, "2222");
  user->Put(3, "3333");
  holder->Lock(2);
  EXPECT_EQ(holder->Get(2), "2222");  // the holder itself is free

  EXPECT_EQ(ErrorOf([&] { user->Get(2); }), kPermissionDenied);
  EXPECT_EQ(ErrorOf([&] { user->Put(2, "xxxx"); }), kPermissionDenied);
  EXPECT_EQ(ErrorOf([&] { user->Lock(2); }), kPermissionDenied);
  EXPECT_EQ(user->Get(1), "1111");
  EXPECT_EQ(user->Get(3), "3333");
  user->Put(1, "one.");
  user->Lock(1);
  user->Unlock(1);

  holder->Put(2, "two.");
  holder->Unlock(2);
  EXPECT_EQ(user->Get(2), "two.");
  user->Lock(2);
  EXPECT_EQ(ErrorOf([&] { holder->Get(2); }), kPermissionDenied);
  user->Unlock(2);
  EXPECT_EQ(holder->Get(1), "one.");
  EXPECT_EQ(holder->Get(2), "two.");
}

// A lock held through another open is told, not raised: nothing reaches the
// error handler.
TEST_P(RandomFileTest, ATryLockTellsALockHeldElsewhere) {
  auto holder = files_->OpenRandom("SHARED.DAT", 4);
  auto user = files_->OpenRandom("SHARED.DAT", 4);
  EXPECT_TRUE(holder->TryLock(1));
  EXPECT_FALSE(user->TryLock(1));
  EXPECT_TRUE(user->TryLock(2));
  holder->Unlock(1);
  EXPECT_TRUE(user->TryLock(1));
  EXPECT_EQ(ErrorOf([&] { user->TryLock(0); }), kBadRecordNumber);
}

TEST_P(RandomFileTest, ClosingAFileReleasesItsLocks) {
  auto holder = files_->OpenRandom("SHARED.DAT", 4);
  auto user = files_->OpenRandom("SHARED.DAT", 4);
  user->Put(1, "1111");
  holder->Lock(1);
  ASSERT_EQ(ErrorOf([&] { user->Get(1); }), kPermissionDenied);
  holder->Close();
  EXPECT_EQ(user->Get(1), "1111");
}

TEST_P(RandomFileTest, CloseAllClosesEveryFile) {
  auto first = files_->OpenRandom("ONE.DAT", 4);
  auto second = files_->OpenRandom("TWO.DAT", 4);
  first->Put(1, "abcd");
  second->Lock(1);
  files_->CloseAll();
  EXPECT_FALSE(first->is_open());
  EXPECT_FALSE(second->is_open());
  EXPECT_EQ(ErrorOf([&] { first->Get(1); }), kBadFileNumber);
  EXPECT_EQ(ErrorOf([&] { second->Put(1, "x"); }), kBadFileNumber);
  EXPECT_EQ(ErrorOf([&] { second->Lock(1); }), kBadFileNumber);

  auto reopened = files_->OpenRandom("ONE.DAT", 4);
  EXPECT_EQ(reopened->Get(1), "abcd");
  auto other = files_->OpenRandom("TWO.DAT", 4);
  other->Lock(1);  // the closed file's lock is gone
}

TEST_P(RandomFileTest, AFileDestroyedLeavesTheRegistry) {
  auto kept = files_->OpenRandom("ONE.DAT", 4);
  files_->OpenRandom("TWO.DAT", 4).reset();
  files_->CloseAll();  // must not touch the destroyed file
  EXPECT_FALSE(kept->is_open());
}

TEST(FakeFileSystemTest, ALockOfAnotherComputerRefusesItsRange) {
  FakeFileSystem files;
  auto file = files.OpenRandom("C:SHARED.DAT", 4, std::source_location::current());
  file->Put(1, "1111");
  file->Put(2, "2222");
  files.LockForeign("SHARED.DAT", 4, 4);
  EXPECT_EQ(ErrorOf([&] { file->Get(2); }), kPermissionDenied);
  EXPECT_EQ(ErrorOf([&] { file->Put(2, "x"); }), kPermissionDenied);
  EXPECT_EQ(ErrorOf([&] { file->Lock(2); }), kPermissionDenied);
  EXPECT_EQ(file->Get(1), "1111");
  files.UnlockForeign("SHARED.DAT", 4, 4);
  EXPECT_EQ(file->Get(2), "2222");
}

}  // namespace
}  // namespace platform
