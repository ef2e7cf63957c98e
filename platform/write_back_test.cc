// Random files that hold their puts back, checked against a model of the
// file (its bytes as a string): whatever the program or another one does,
// every get reads what the model says, and after each flush point the disk
// holds exactly the model's bytes.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "gtest/gtest.h"
#include "platform/posix_file_system.h"
#include "platform/posix_storage.h"
#include "platform/runtime_error.h"
#include "platform/temp_dir.h"
#include "platform/test_child.h"
#include "platform/test_error.h"

namespace platform {
namespace {

using namespace std::string_literals;

// Records of 941 bytes (the accumulator's) cross the cache's blocks; 8,000
// of them are 7.5 MB, more than the 4 MiB the cache holds.
constexpr int kLength = 941;
constexpr int kRecords = 8000;

// The file as the program must see it.
struct Model {
  std::string bytes;
  void Put(int64_t n, const std::string& record) {
    size_t at = static_cast<size_t>(n - 1) * kLength;
    if (bytes.size() < at + kLength) bytes.resize(at + kLength, '\0');
    bytes.replace(at, kLength, record);
  }
  // The record and whether reading it goes past the end.
  std::pair<std::string, bool> Get(int64_t n) const {
    size_t at = static_cast<size_t>(n - 1) * kLength;
    std::string record(kLength, '\0');
    if (at < bytes.size()) record.replace(0, std::min<size_t>(kLength, bytes.size() - at),
                                          bytes.substr(at, kLength));
    return {record, at + kLength > bytes.size()};
  }
  int64_t count() const { return static_cast<int64_t>(bytes.size()) / kLength; }
};

class WriteBackTest : public testing::Test {
 protected:
  std::unique_ptr<PosixFileSystem> NewFileSystem() const {
    return std::make_unique<PosixFileSystem>(DosNames({}, dir_.path()));
  }
  std::string Record(std::mt19937& random) {
    std::string record(kLength, '\0');
    char c = static_cast<char>('A' + random() % 26);
    for (int i = 0; i < kLength; i += 97) record[i] = c;
    record[0] = static_cast<char>(random());
    record[kLength - 1] = static_cast<char>(random());
    return record;
  }
  // A get of a random record, within and past the end, against the model;
  // every other one through a view of the record where the cache keeps it.
  void CheckGet(RandomFile& file, const Model& model, std::mt19937& random) {
    int64_t n = 1 + static_cast<int64_t>(random() % (kRecords + 100));
    auto [record, past_end] = model.Get(n);
    if (random() % 2 == 0) {
      ASSERT_EQ(file.View(n), record) << "record " << n << " viewed";
    } else {
      ASSERT_EQ(file.Get(n), record) << "record " << n;
    }
    ASSERT_EQ(file.eof(), past_end) << "record " << n;
  }

  TempDir dir_;
  std::string path_ = dir_ / "ACUM.DAT";
};

TEST_F(WriteBackTest, RandomGetsAndPutsOverAFileLargerThanTheCache) {
  std::mt19937 random(12);
  Model model;
  auto files = NewFileSystem();
  auto file = files->OpenRandom("ACUM.DAT", kLength);
  for (int step = 1; step <= 30000; ++step) {
    if (step % 5000 == 0) {
      files->FlushQuietly(false);  // a key wait
      ASSERT_EQ(dir_.Read("ACUM.DAT"), model.bytes) << "step " << step;
    } else if (step % 5000 == 2500) {
      int64_t n = 1 + static_cast<int64_t>(random() % kRecords);
      file->Lock(n);  // a lock writes the batch first
      ASSERT_EQ(dir_.Read("ACUM.DAT"), model.bytes) << "step " << step;
      file->Unlock(n);
    } else if (random() % 100 < 45) {
      int64_t n = 1 + static_cast<int64_t>(random() % kRecords);
      std::string record = Record(random);
      if (random() % 4 == 0) {
        // Two fields of the record alone, the rest as the file has it.
        const int at = static_cast<int>(1 + random() % (kLength - 16));
        const RecordPart parts[] = {{at, std::string_view(record).substr(0, 8)},
                                    {at + 8, std::string_view(record).substr(kLength - 8)}};
        file->PutParts(n, parts);
        std::string changed = model.Get(n).first;
        changed.replace(at - 1, 8, record.substr(0, 8));
        changed.replace(at + 7, 8, record.substr(kLength - 8));
        record = changed;
      } else {
        file->Put(n, record);
      }
      model.Put(n, record);
    } else if (step % 97 == 0) {
      ASSERT_EQ(file->RecordCount(), model.count());
    } else {
      CheckGet(*file, model, random);
    }
  }
  file->Close();
  EXPECT_EQ(dir_.Read("ACUM.DAT"), model.bytes);
}

TEST_F(WriteBackTest, ReadsPastTheEndOfHeldPuts) {
  auto files = NewFileSystem();
  auto file = files->OpenRandom("ACUM.DAT", 4);
  file->Put(1, "aaaa");
  file->Put(10, "jjjj");  // far past the end, held
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "held" : "written");
    EXPECT_EQ(file->RecordCount(), 10);
    EXPECT_EQ(file->Get(5), std::string(4, '\0'));
    EXPECT_FALSE(file->eof());
    EXPECT_EQ(file->Get(10), "jjjj");
    EXPECT_FALSE(file->eof());
    EXPECT_EQ(file->Get(11), std::string(4, '\0'));
    EXPECT_TRUE(file->eof());
    files->Flush();
  }
  EXPECT_EQ(dir_.Read("ACUM.DAT"), "aaaa" + std::string(32, '\0') + "jjjj");
}

// A second open of the file in this process reads what the first held, and
// from then on both see each other's puts at once.
TEST_F(WriteBackTest, ASecondOpenInThisProcess) {
  std::mt19937 random(7);
  Model model;
  auto files = NewFileSystem();
  auto first = files->OpenRandom("ACUM.DAT", kLength);
  for (int i = 0; i < 3000; ++i) {
    int64_t n = 1 + static_cast<int64_t>(random() % kRecords);
    std::string record = Record(random);
    first->Put(n, record);
    model.Put(n, record);
  }
  auto second = files->OpenRandom("ACUM.DAT", kLength);
  for (int step = 0; step < 4000; ++step) {
    RandomFile& writer = step % 2 ? *first : *second;
    RandomFile& reader = step % 3 ? *second : *first;
    if (random() % 2) {
      int64_t n = 1 + static_cast<int64_t>(random() % kRecords);
      std::string record = Record(random);
      writer.Put(n, record);
      model.Put(n, record);
    } else {
      CheckGet(reader, model, random);
    }
  }
  second->Close();
  for (int step = 0; step < 2000; ++step) CheckGet(*first, model, random);
  first->Close();
  EXPECT_EQ(dir_.Read("ACUM.DAT"), model.bytes);
}

// Another program opens the file while ours holds puts: it sees them once
// ours reaches a flush point (here its key wait), and we see its puts once
// our probe has noticed it.
TEST_F(WriteBackTest, AnOpenInAnotherProcess) {
  std::mt19937 random(3);
  Model model;
  auto files = NewFileSystem();
  auto file = files->OpenRandom("ACUM.DAT", kLength);
  for (int i = 0; i < 2000; ++i) {
    int64_t n = 1 + static_cast<int64_t>(random() % kRecords);
    std::string record = Record(random);
    file->Put(n, record);
    model.Put(n, record);
  }
  files->FlushQuietly(false);
  std::string expected = model.bytes;
  std::string theirs(kLength, 'T');
  TestChild child([&](TestChild& self) {
    auto other_files = NewFileSystem();
    auto other = other_files->OpenRandom("ACUM.DAT", kLength);
    bool same = true;
    for (int64_t n = 1; n <= kRecords; ++n) {
      same = same && other->Get(n) == expected.substr((n - 1) * kLength, kLength);
    }
    other->Put(kRecords + 1, theirs);  // the file is shared: written at once
    self.Signal();
    return same && self.Await();
  });
  ASSERT_TRUE(child.Await());
  std::this_thread::sleep_for(std::chrono::nanoseconds(PosixStorage::kShareProbeNanoseconds) +
                              std::chrono::milliseconds(10));
  EXPECT_EQ(file->Get(kRecords + 1), theirs);
  model.Put(kRecords + 1, theirs);
  std::string mine(kLength, 'M');
  file->Put(3, mine);  // shared now: written through
  model.Put(3, mine);
  EXPECT_EQ(dir_.Read("ACUM.DAT"), model.bytes);
  child.Signal();
  EXPECT_EQ(child.Join(), 0);
}

// Another program locks records between those we hold puts for: the
// batch goes out all the same.
TEST_F(WriteBackTest, ALockElsewhereBetweenHeldRangesRefusesNothing) {
  auto files = NewFileSystem();
  auto file = files->OpenRandom("ACUM.DAT", 4);
  file->Put(1, "1111");
  file->Put(3, "3333");
  file->Put(5, "5555");
  TestChild child([&](TestChild& self) {
    auto other_files = NewFileSystem();
    auto other = other_files->OpenRandom("ACUM.DAT", 4);
    other->Lock(2);
    other->Lock(4);
    self.Signal();
    return self.Await();
  });
  ASSERT_TRUE(child.Await());
  files->Flush();
  EXPECT_EQ(dir_.Read("ACUM.DAT"), "1111\0\0\0\0" "3333\0\0\0\0" "5555"s);
  child.Signal();
  EXPECT_EQ(child.Join(), 0);
}

// Another program locks a record we hold a put for: the flush raises 70
// and writes nothing of the batch; tried again once the lock is gone, it
// writes everything.
TEST_F(WriteBackTest, ALockHeldElsewhereAtAFlush) {
  dir_.Write("ACUM.DAT", "1111222233334444");
  auto files = NewFileSystem();
  auto file = files->OpenRandom("ACUM.DAT", 4);
  file->Put(1, "one.");
  file->Put(3, "thr.");
  file->Put(4, "fou.");
  TestChild child([&](TestChild& self) {
    auto other_files = NewFileSystem();
    auto other = other_files->OpenRandom("ACUM.DAT", 4);
    other->Lock(3);
    self.Signal();
    if (!self.Await()) return false;
    other->Unlock(3);
    self.Signal();
    return self.Await();
  });
  ASSERT_TRUE(child.Await());
  EXPECT_EQ(ErrorOf([&] { files->Flush(); }), kPermissionDenied);
  EXPECT_EQ(ErrorOf([&] { file->Close(); }), kPermissionDenied);
  EXPECT_EQ(ErrorOf([&] { files->CloseAll(); }), kPermissionDenied);
  EXPECT_TRUE(file->is_open());
  EXPECT_EQ(dir_.Read("ACUM.DAT"), "1111222233334444");
  child.Signal();
  ASSERT_TRUE(child.Await());
  file->Close();  // the statement tried again
  EXPECT_EQ(dir_.Read("ACUM.DAT"), "one.2222thr.fou.");
  child.Signal();
  EXPECT_EQ(child.Join(), 0);
}

// Tried again through the error handler, as a program does: the handler
// sees 70 until the other program lets go.
TEST_F(WriteBackTest, TheHandlersRetryWritesTheHeldPuts) {
  auto files = NewFileSystem();
  auto file = files->OpenRandom("ACUM.DAT", 4);
  file->Put(1, "1111");
  TestChild child([&](TestChild& self) {
    auto other_files = NewFileSystem();
    auto other = other_files->OpenRandom("ACUM.DAT", 4);
    other->Lock(1);
    self.Signal();
    if (!self.Await()) return false;
    other->Unlock(1);
    self.Signal();
    return self.Await();
  });
  ASSERT_TRUE(child.Await());
  struct RetryingHandler : ErrorHandler {
    TestChild* child;
    int locked = 0;
    void Handle(const RunTimeError& error) override {
      if (error.code() != kPermissionDenied) throw error;
      if (++locked == 2) {
        child->Signal();
        child->Await();
      }
    }
  } handler;
  handler.child = &child;
  SetErrorHandler(&handler);
  file->Close();
  SetErrorHandler(nullptr);
  EXPECT_EQ(handler.locked, 2);
  EXPECT_EQ(dir_.Read("ACUM.DAT"), "1111");
  child.Signal();
  EXPECT_EQ(child.Join(), 0);
}

// A write that stops part way (here at the size limit of the process, as
// on a full disk) leaves the file as it was: neither the records it
// appended nor those it changed inside the file are torn. The run ends
// there (error 61 goes to the handler's end), so the held puts are
// dropped: gets read the file as it is.
TEST_F(WriteBackTest, AFailedWriteLeavesTheFileAsItWas) {
  dir_.Write("ACUM.DAT", std::string(100, 'o'));
  TestChild child([&](TestChild&) {
    ::signal(SIGXFSZ, SIG_IGN);
    for (bool shared : {false, true}) {
      auto files = NewFileSystem();
      auto file = files->OpenRandom("ACUM.DAT", 10);
      std::unique_ptr<RandomFile> other;
      if (shared) other = files->OpenRandom("ACUM.DAT", 10);  // every put written at once
      rlimit limit = {105, RLIM_INFINITY};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
      int error = ErrorOf([&] {
        file->Put(3, std::string(10, 'x'));
        file->Put(11, std::string(10, 'y'));
        files->Flush();
      });
      // Written at once, the first put went through before the second
      // failed; held back, neither did.
      std::string record_3 = std::string(10, shared ? 'x' : 'o');
      std::string before = std::string(20, 'o') + record_3 + std::string(70, 'o');
      if (error != kDiskFull || dir_.Read("ACUM.DAT") != before) return false;
      if (file->Get(3) != record_3 || file->RecordCount() != 10) return false;
      limit.rlim_cur = RLIM_INFINITY;
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
      file->Put(11, std::string(10, 'y'));
      file->Close();
      if (dir_.Read("ACUM.DAT") != before + std::string(10, 'y')) return false;
      dir_.Write("ACUM.DAT", std::string(100, 'o'));
    }
    return true;
  });
  EXPECT_EQ(child.Join(), 0);
}

// Held ranges close together go out in one write with the cached bytes
// between them, but not over what a program that takes no locks wrote
// there since our last look.
TEST_F(WriteBackTest, BytesBetweenHeldRangesAreTheFilesOwn) {
  auto files = NewFileSystem();
  auto file = files->OpenRandom("ACUM.DAT", 4);
  for (int n = 1; n <= 3; ++n) file->Put(n, std::string(4, static_cast<char>('0' + n)));
  files->Flush();
  file->Put(1, "one.");
  file->Put(3, "thr.");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a later time stamp
  {
    std::fstream raw(path_, std::ios::in | std::ios::out | std::ios::binary);
    raw.seekp(4);
    raw << "TWO!";
  }
  files->Flush();
  EXPECT_EQ(dir_.Read("ACUM.DAT"), "one.TWO!thr.");
  EXPECT_EQ(file->Get(2), "TWO!");  // and the cache reads the file again
}

// Our own batches move the file's time; the cache must not take that for
// another program's change and read the file again.
TEST_F(WriteBackTest, OurOwnWritesKeepTheCache) {
  auto storage = PosixStorage::Open(path_);
  std::string block(PosixStorage::kBlockSize, 'b');
  storage->Write(0, block.data(), block.size());
  storage->Flush();
  int64_t reads = storage->disk_reads();
  for (int round = 0; round < 4; ++round) {
    std::string record(100, static_cast<char>('0' + round));
    storage->Write(100 * round, record.data(), record.size());
    storage->Flush();
    std::this_thread::sleep_for(std::chrono::nanoseconds(PosixStorage::kShareProbeNanoseconds) +
                                std::chrono::milliseconds(5));
    char byte;
    storage->Read(100 * round, &byte, 1);  // probes again
    EXPECT_EQ(byte, '0' + round);
  }
  EXPECT_EQ(storage->disk_reads(), reads);
}

// A view is the cached bytes only where a get would read them from the
// cache: a record this open holds locked, one that crosses two blocks and
// one past the end are read, so the view is what the file holds.
TEST_F(WriteBackTest, AViewReadsWhatAGetReads) {
  auto storage = PosixStorage::Open(path_);
  std::string bytes(PosixStorage::kBlockSize + 200, 'a');
  storage->Write(0, bytes.data(), bytes.size());
  storage->Flush();
  const int64_t crossing = PosixStorage::kBlockSize - 50;
  ASSERT_NE(storage->View(100, 100), nullptr);
  EXPECT_EQ(std::string(storage->View(100, 100), 100), std::string(100, 'a'));
  EXPECT_EQ(storage->View(crossing, 100), nullptr);
  EXPECT_EQ(storage->View(PosixStorage::kBlockSize + 150, 100), nullptr);
  // Changed behind the cache's back by a write that takes no lock, then
  // locked: under the lock the bytes come from the disk.
  int fd = ::open(path_.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, "zzzz", 4, 100), 4);
  ::close(fd);
  storage->Lock(100, 100);
  EXPECT_EQ(storage->View(100, 100), nullptr);
  char fresh[4];
  storage->Read(100, fresh, 4);
  EXPECT_EQ(std::string(fresh, 4), "zzzz");
  storage->Unlock(100, 100);
  // A held put is seen in the view at once.
  storage->Write(300, "held", 4);
  ASSERT_NE(storage->View(300, 4), nullptr);
  EXPECT_EQ(std::string(storage->View(300, 4), 4), "held");
}

}  // namespace
}  // namespace platform
