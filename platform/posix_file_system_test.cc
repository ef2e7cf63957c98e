/*
 * Runs PosixFileSystem on real files in a temporary directory and compares what it returns with
 * the bytes the host has on disk, which shows both when a put is still held and when it has
 * arrived. The fixture's file system has no journal. Tests about sharing start a child that builds
 * a file system of its own, and the two sides take turns through Signal and Await, so each step on
 * one side is finished before the other side looks. Changing that order would turn these checks
 * into races.
 */
#include "platform/posix_file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "gtest/gtest.h"
#include "platform/posix_storage.h"
#include "platform/runtime_error.h"
#include "platform/temp_dir.h"
#include "platform/test_child.h"
#include "platform/test_error.h"

namespace platform {
namespace {

std::string Record(char c, size_t n) { return std::string(n, c); }

// A working directory "work" (C:) and a drive F: "fdrive".
class PosixFileSystemTest : public testing::Test {
 protected:
  // The member files_ is built before this body runs, so DosNames is given both paths while the
  // directories do not exist yet. They only have to be there by the first lookup of a name.
  PosixFileSystemTest() {
    dir_.MakeDirectory("work");
    dir_.MakeDirectory("fdrive");
  }
  // Each call gives a file system with its own registry of open files, though PosixStorage still
  // keeps one list of opens for the whole process.
  std::unique_ptr<PosixFileSystem> NewFileSystem() const {
    return std::make_unique<PosixFileSystem>(DosNames({{'F', dir_ / "fdrive"}}, dir_ / "work"));
  }
  std::vector<std::string> Lines(const std::string& name) {
    auto reader = files_->OpenText(name);
    std::vector<std::string> lines;
    std::string line;
    while (reader->ReadLine(&line)) lines.push_back(line);
    return lines;
  }

  // Must stay declared before files_, whose initializer already uses its path.
  TempDir dir_;
  std::unique_ptr<PosixFileSystem> files_ = NewFileSystem();
};

TEST_F(PosixFileSystemTest, OpenCreatesTheFileUnderItsDosName) {
  auto file = files_->OpenRandom("F:NEWFILE.DAT", 4);
  EXPECT_TRUE(dir_.Exists("fdrive/NEWFILE.DAT"));
  EXPECT_EQ(file->name(), "F:NEWFILE.DAT");
  // Lower case and trailing blanks lead to the same host file that the open created.
  EXPECT_EQ(files_->HostPath("f:newfile.dat  "), dir_ / "fdrive/NEWFILE.DAT");
}

TEST_F(PosixFileSystemTest, OpenFindsAnExistingFileOfAnyCase) {
  dir_.Write("work/Order1.que", "ABCDEFGH");
  auto file = files_->OpenRandom("C:ORDER1.QUE", 4);
  // Record 2 of length 4 covers bytes 4 to 7. Getting them shows that the existing file was
  // opened, not a new empty one.
  EXPECT_EQ(file->Get(2), "EFGH");
  EXPECT_FALSE(dir_.Exists("work/ORDER1.QUE"));
}

// Puts are held back while nothing else shares the file; each flush point
// brings them to the file.
TEST_F(PosixFileSystemTest, HeldPutsReachTheFileAtEveryFlushPoint) {
  struct Case {
    const char* point;
    std::function<void(PosixFileSystem&, RandomFile&)> act;
  };
  // Each entry gets a file with two held puts and performs one action that must bring them to
  // disk.
  const Case cases[] = {
      {"close", [](PosixFileSystem&, RandomFile& file) { file.Close(); }},
      {"all files closed", [](PosixFileSystem& files, RandomFile&) { files.CloseAll(); }},
      {"flush (child, replacement, sort kit)",
       [](PosixFileSystem& files, RandomFile&) { files.Flush(); }},
      {"key wait", [](PosixFileSystem& files, RandomFile&) { files.FlushQuietly(false); }},
      {"lock", [](PosixFileSystem&, RandomFile& file) { file.Lock(1); }},
      {"a text file read by name",
       [](PosixFileSystem& files, RandomFile&) { files.OpenText("OTHER.TXT"); }},
      {"another open of the file",
       [](PosixFileSystem& files, RandomFile&) { files.OpenRandom("OUT.DAT", 4); }},
      {"the run's own end", [](PosixFileSystem& files, RandomFile&) { files.CompleteRun(); }},
      {"the hold time, at a poll",
       [](PosixFileSystem& files, RandomFile&) {
         // The 10 ms on top keep the coarse clock from still reading a moment before the deadline.
         std::this_thread::sleep_for(
             std::chrono::nanoseconds(PosixStorage::kHoldNanoseconds + 10'000'000));
         files.FlushQuietly(true);
       }},
      {"the hold time, at a get of another file",
       [](PosixFileSystem& files, RandomFile&) {
         // This open flushes only other opens of the same file, so the puts to OUT.DAT stay held
         // until the get below.
         auto other = files.OpenRandom("OTHER.DAT", 4);
         std::this_thread::sleep_for(
             std::chrono::nanoseconds(PosixStorage::kHoldNanoseconds + 10'000'000));
         // The get starts with a Tick on OTHER.DAT, which sees that next_due has passed and
         // flushes the due puts of the other opens too.
         other->Get(1);
       }},
  };
  dir_.Write("work/OTHER.TXT", "text\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    // Each case must start from an empty file, or the check for held puts would read the bytes of
    // the case before.
    std::remove((dir_ / "work/OUT.DAT").c_str());
    auto files = NewFileSystem();
    auto file = files->OpenRandom("OUT.DAT", 4);
    // Record 2 goes first, so the file grows to 8 bytes with a gap at 0 to 3. The get then reads
    // that gap through the cache, and the put of record 1 fills it while record 2 is still held.
    file->Put(2, "wxyz");
    file->Get(1);
    file->Put(1, "abcd");
    EXPECT_EQ(dir_.Read("work/OUT.DAT"), "");  // held: nothing shares the file
    c.act(*files, *file);
    EXPECT_EQ(dir_.Read("work/OUT.DAT"), "abcdwxyz");
    // Two of the cases close the file, and a get would then raise an error.
    if (file->is_open()) EXPECT_EQ(file->Get(1), "abcd");
  }
}

TEST_F(PosixFileSystemTest, NameErrorsOfEveryOperation) {
  struct Case {
    const char* name;
    int code;
  } cases[] = {
      {"   ", kBadFileName}, {"D:X.DAT", kDeviceUnavailable}, {"\\NOPE\\X.DAT", kPathNotFound}};
  // The names stand for a blank name, a drive the fixture does not map and a missing directory.
  // Exists answers false where the other operations raise.
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf([&] { files_->OpenRandom(c.name, 4); }), c.code) << c.name;
    EXPECT_EQ(ErrorOf([&] { files_->OpenText(c.name); }), c.code) << c.name;
    EXPECT_EQ(ErrorOf([&] { files_->Delete(c.name); }), c.code) << c.name;
    EXPECT_EQ(ErrorOf([&] { files_->HostPath(c.name); }), c.code) << c.name;
    EXPECT_FALSE(files_->Exists(c.name)) << c.name;
  }
}

TEST_F(PosixFileSystemTest, ErrorsCarryTheCallersPlace) {
  // Taken on a line of its own and passed on, so the line in the error can only match if the
  // argument is carried through; the default would give the line of the call.
  std::source_location here = std::source_location::current();
  try {
    files_->OpenRandom("", 4, here);
    FAIL();
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.line(), static_cast<int>(here.line()));
  }
}

// 70 is tried again for as long as it lasts; a file the host refuses must
// end the run instead (75). Root opens every file, so the opens are made by
// a child that gives up root first.
TEST_F(PosixFileSystemTest, AFileTheHostRefusesIsAnAccessErrorNotALock) {
  std::string path = dir_.Write("work/LOCKED.DAT", "x");
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  // The child may run under another user id, which needs search permission on both directories.
  // Without it the open would fail on the path and not on the file's own mode.
  ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod((dir_ / "work").c_str(), 0755), 0);
  TestChild child([this](TestChild&) {
    // The group has to change first, because a process that has given up root may no longer change
    // it.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return false;
    return ErrorOf([&] { files_->OpenRandom("LOCKED.DAT", 4); }) == kPathFileAccess &&
           ErrorOf([&] { files_->OpenText("LOCKED.DAT"); }) == kPathFileAccess;
  });
  EXPECT_EQ(child.Join(), 0) << "a refused open was not error 75 (or root could not be given up)";
}

TEST_F(PosixFileSystemTest, ADirectoryIsNoFile) {
  dir_.MakeDirectory("work/Folder");
  // Opening a directory for writing fails on the host with an error other than a missing path, so
  // it ends up as 75.
  EXPECT_EQ(ErrorOf([&] { files_->OpenRandom("FOLDER", 4); }), kPathFileAccess);
  EXPECT_EQ(ErrorOf([&] { files_->OpenText("FOLDER"); }), kPathFileAccess);
  EXPECT_FALSE(files_->Exists("FOLDER"));
}

TEST_F(PosixFileSystemTest, TextLinesComeWithoutTheirLineEnds) {
  // Mixes the three line ends. The CR LF directly after another gives an empty line, and the last
  // line counts although nothing ends it.
  dir_.Write("work/Ventas.csv", "1,\"A,B\",3\r\nplain\n\r\nx\ry\r\nlast");
  EXPECT_EQ(Lines("VENTAS.CSV"),
            (std::vector<std::string>{"1,\"A,B\",3", "plain", "", "x", "y", "last"}));
}

TEST_F(PosixFileSystemTest, TextEndsAtCtrlZ) {
  dir_.Write("work/ASC-B", std::string("one\r\ntwo\r\n\x1A") + "three\r\n");
  EXPECT_EQ(Lines("ASC-B"), (std::vector<std::string>{"one", "two"}));
  // An empty file has no lines at all, not one empty line.
  dir_.Write("work/EMPTY.TXT", "");
  EXPECT_TRUE(Lines("EMPTY.TXT").empty());
}

TEST_F(PosixFileSystemTest, TextLinesSpanTheReadChunks) {
  // A CR LF split between two reads of 64 KiB ends one line only.
  std::string first(65535, 'a');
  // The CR is byte 65535, the last of the first 64 KiB, and the LF is byte 65536, the first of the
  // next. Taking them as two line ends would put an empty line before "next".
  std::string text = first + "\r\nnext\r\n";
  for (int i = 0; i < 20000; ++i) text += "line " + std::to_string(i) + "\n";
  dir_.Write("work/BIG.TXT", text);
  std::vector<std::string> lines = Lines("BIG.TXT");
  // The long line, "next" and 20000 numbered lines, so number i is found at index i + 2.
  ASSERT_EQ(lines.size(), 20002u);
  EXPECT_EQ(lines[0], first);
  EXPECT_EQ(lines[1], "next");
  EXPECT_EQ(lines[2], "line 0");
  EXPECT_EQ(lines[20001], "line 19999");
}

TEST_F(PosixFileSystemTest, OpenTextOfAMissingFileIsFileNotFound) {
  EXPECT_EQ(ErrorOf([&] { files_->OpenText("NONE.CSV"); }), kFileNotFound);
  // Unlike OpenRandom, a failed OpenText must not leave a new file behind.
  EXPECT_FALSE(dir_.Exists("work/NONE.CSV"));
}

TEST_F(PosixFileSystemTest, DeleteRemovesTheFileOfAnyCase) {
  dir_.Write("work/Indice.qtx", "x");
  EXPECT_TRUE(files_->Exists("INDICE.QTX"));
  files_->Delete("INDICE.QTX");
  EXPECT_FALSE(dir_.Exists("work/Indice.qtx"));
  EXPECT_FALSE(files_->Exists("INDICE.QTX"));
  EXPECT_EQ(ErrorOf([&] { files_->Delete("INDICE.QTX"); }), kFileNotFound);
}

TEST_F(PosixFileSystemTest, ReadsThroughTheCacheMatchTheFile) {
  // Records of 100 bytes cross the cache's 64 KiB blocks, and 3 MiB of
  // them is more than the cache holds.
  constexpr int kLength = 100, kRecords = 30000;
  std::string bytes;
  // The pattern repeats only after 251 bytes, which does not divide evenly into records or blocks,
  // so data from a neighbouring record or the wrong block shows up as a difference.
  for (int i = 0; i < kRecords * kLength; ++i) bytes.push_back(static_cast<char>((i * 7) % 251));
  dir_.Write("work/BIG.DAT", bytes);
  auto file = files_->OpenRandom("BIG.DAT", kLength);
  ASSERT_EQ(file->RecordCount(), kRecords);
  // Record 656 covers bytes 65500 to 65599 and so crosses the block border at 65536; 655 and 657
  // lie on either side of it. The jumps between distant records make the cache load blocks out of
  // order.
  for (int n : {1, 656, 655, 657, 30000, 12345, 1, 29999, 15000, 2}) {
    ASSERT_EQ(file->Get(n), bytes.substr((n - 1) * kLength, kLength)) << n;
  }
  for (int n = 1; n <= kRecords; ++n) {
    ASSERT_EQ(file->Get(n), bytes.substr((n - 1) * kLength, kLength)) << n;
  }
  // Going backwards after a full forward pass asks again for blocks that the cache had to give up.
  for (int n = kRecords; n >= 1; n -= 7) {
    ASSERT_EQ(file->Get(n), bytes.substr((n - 1) * kLength, kLength)) << n;
  }
  EXPECT_EQ(file->Get(kRecords + 1), std::string(kLength, '\0'));
  EXPECT_TRUE(file->eof());
}

TEST_F(PosixFileSystemTest, WritesPastTheEndKeepTheCacheRight) {
  auto file = files_->OpenRandom("GROW.DAT", 100);
  file->Put(1, Record('a', 100));
  EXPECT_EQ(file->Get(2), std::string(100, '\0'));
  EXPECT_TRUE(file->eof());
  // Record 2000 starts at byte 199900, in the fourth block of 64 KiB. Records 2 to 1999 now lie
  // inside the file, so they read as zeros without setting eof, where record 2 had set it before.
  file->Put(2000, Record('z', 100));  // far past the end, in another block
  EXPECT_EQ(file->Get(2), std::string(100, '\0'));
  EXPECT_FALSE(file->eof());
  EXPECT_EQ(file->Get(1999), std::string(100, '\0'));
  EXPECT_FALSE(file->eof());
  EXPECT_EQ(file->Get(2000), Record('z', 100));
  EXPECT_EQ(file->RecordCount(), 2000);
  files_->Flush();
  // 2000 records of 100 bytes: the flush gives the file its full length although the gap was never
  // put.
  EXPECT_EQ(dir_.Read("work/GROW.DAT").size(), 200000u);
  EXPECT_EQ(file->Get(2), std::string(100, '\0'));  // the file's own gap
}

// Another process opens the file through its own file system, locks
// record 2 and holds it until told to let go.
TEST_F(PosixFileSystemTest, ALockHeldByAnotherProcessRefusesThatRecord) {
  TestChild child([this](TestChild& self) {
    auto files = NewFileSystem();
    auto file = files->OpenRandom("SHARED.DAT", 4);
    file->Lock(2);
    self.Signal();
    if (!self.Await()) return false;
    file->Unlock(2);
    self.Signal();
    // Keeps the file open until the parent is done, so the parent's last steps run against a file
    // that is still shared but no longer locked.
    return self.Await();
  });
  ASSERT_TRUE(child.Await());
  auto file = files_->OpenRandom("SHARED.DAT", 4);
  file->Put(1, "1111");
  // The child's presence marker makes this open treat the file as shared, so gets and puts ask the
  // host about the record's range and do not rely on the cache.
  EXPECT_EQ(ErrorOf([&] { file->Get(2); }), kPermissionDenied);
  EXPECT_EQ(ErrorOf([&] { file->Put(2, "2222"); }), kPermissionDenied);
  EXPECT_EQ(ErrorOf([&] { file->Lock(2); }), kPermissionDenied);
  EXPECT_EQ(file->Get(1), "1111");
  // Locks cover single records, so record 1 can be locked while the child holds record 2.
  file->Lock(1);
  file->Unlock(1);

  child.Signal();
  ASSERT_TRUE(child.Await());  // released
  file->Put(2, "2222");
  EXPECT_EQ(file->Get(2), "2222");
  file->Lock(2);
  file->Unlock(2);
  child.Signal();
  EXPECT_EQ(child.Join(), 0);
}

// The other program's puts reach the file at its key waits (it holds them
// back while nothing else shares the file).
TEST_F(PosixFileSystemTest, AWriteOfAnotherProcessIsSeenWhileTheFileIsShared) {
  TestChild child([this](TestChild& self) {
    auto files = NewFileSystem();
    auto file = files->OpenRandom("COUNTER.DAT", 4);
    file->Put(1, "0001");
    // Puts the record on disk before the signal; otherwise the parent could open a file that is
    // still empty.
    files->FlushQuietly(false);
    self.Signal();
    if (!self.Await()) return false;
    file->Put(1, "0002");
    file->Put(2, "more");
    files->FlushQuietly(false);
    self.Signal();
    return self.Await();
  });
  ASSERT_TRUE(child.Await());
  auto file = files_->OpenRandom("COUNTER.DAT", 4);
  EXPECT_EQ(file->Get(1), "0001");
  // For a shared file the size is asked from the host each time, which is how the count can go
  // from 1 to 2 below without a new open.
  EXPECT_EQ(file->RecordCount(), 1);
  child.Signal();
  ASSERT_TRUE(child.Await());
  EXPECT_EQ(file->Get(1), "0002");
  EXPECT_EQ(file->RecordCount(), 2);
  EXPECT_EQ(file->Get(2), "more");
  child.Signal();
  EXPECT_EQ(child.Join(), 0);
}

TEST_F(PosixFileSystemTest, AnOpenAfterOursIsSeenAtTheNextProbe) {
  auto file = files_->OpenRandom("COUNTER.DAT", 4);
  file->Put(1, "0001");
  EXPECT_EQ(file->Get(1), "0001");  // cached: nobody else has the file
  // A put still held here would be flushed by the later probe and would overwrite the child's
  // "0002" with "0001".
  files_->FlushQuietly(false);      // a key wait: the put is on disk
  TestChild child([this](TestChild& self) {
    auto files = NewFileSystem();
    auto file = files->OpenRandom("COUNTER.DAT", 4);
    file->Put(1, "0002");
    self.Signal();
    return self.Await();
  });
  ASSERT_TRUE(child.Await());
  // A get within the probe interval may still answer from the cache. Waiting a little longer than
  // that makes the next get probe, find the other open and drop the cached blocks.
  std::this_thread::sleep_for(std::chrono::nanoseconds(PosixStorage::kShareProbeNanoseconds) +
                              std::chrono::milliseconds(20));
  EXPECT_EQ(file->Get(1), "0002");
  child.Signal();
  EXPECT_EQ(child.Join(), 0);
}

TEST_F(PosixFileSystemTest, AGetUnderOurLockReadsTheDisk) {
  auto file = files_->OpenRandom("COUNTER.DAT", 4);
  file->Put(1, "0001");
  EXPECT_EQ(file->Get(1), "0001");  // cached
  // Another open that came after ours: ours has not probed since.
  auto other = files_->OpenRandom("COUNTER.DAT", 4);
  other->Put(1, "0002");
  other.reset();
  // Taking the lock clears the cache and probes again, so the get returns what the other open
  // wrote.
  file->Lock(1);
  EXPECT_EQ(file->Get(1), "0002");
  // A program that writes without locks is seen by no probe; under the
  // lock the record is still read from the disk.
  {
    // Opening for both input and output keeps the existing contents, and the inner scope closes
    // the stream so that its bytes are in the file before the get.
    std::fstream raw(dir_ / "work/COUNTER.DAT", std::ios::in | std::ios::out | std::ios::binary);
    raw << "0003";
  }
  EXPECT_EQ(file->Get(1), "0003");
  file->Unlock(1);
}

TEST_F(PosixFileSystemTest, CloseAllReleasesLocksForOtherProcesses) {
  auto file = files_->OpenRandom("SHARED.DAT", 4);
  file->Put(1, "1111");
  file->Lock(1);
  files_->CloseAll();
  TestChild child([this](TestChild& self) {
    auto files = NewFileSystem();
    auto file = files->OpenRandom("SHARED.DAT", 4);
    // A lock left behind by the parent would make this get raise an error, and the child would
    // then not report success.
    return file->Get(1) == "1111";
  });
  EXPECT_EQ(child.Join(), 0);
  // The RandomFile object outlives CloseAll, but using it raises an error instead of reopening the
  // file.
  EXPECT_EQ(ErrorOf([&] { file->Get(1); }), kBadFileNumber);
}

}  // namespace
}  // namespace platform
