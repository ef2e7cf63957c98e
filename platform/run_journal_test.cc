// The run journal: a run cut short (a process that ends without its own
// end, here a forked child that exits or is killed) is put back by the
// next start; a run that ends well keeps its changes.
#include "platform/run_journal.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "gtest/gtest.h"
#include "platform/posix_file_system.h"
#include "platform/runtime_error.h"
#include "platform/temp_dir.h"
#include "platform/test_child.h"

namespace platform {
namespace {

class RunJournalTest : public testing::Test {
 protected:
  RunJournalTest() {
    dir_.Write("ACUM.DAT", "AAAAaaaaBBBBbbbb");
    dir_.Write("GROW.DAT", "gggg");
    dir_.Write("GONE.DAT", "keep me");
  }
  // A run's file system with its journal (named as a run of its own, or a
  // child's with "+").
  std::unique_ptr<PosixFileSystem> Run(const std::string& journal = "1") const {
    return std::make_unique<PosixFileSystem>(
        DosNames({}, dir_.path()),
        std::make_unique<RunJournal>(dir_ / (std::string(kJournalPrefix) + journal)));
  }
  std::vector<std::string> JournalFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      std::string name = entry.path().filename().string();
      if (name.starts_with(kJournalPrefix)) names.push_back(name);
    }
    return names;
  }
  // The changes of the runs below, made durable but never completed.
  static void Change(PosixFileSystem& files) {
    auto acum = files.OpenRandom("ACUM.DAT", 4);
    acum->Put(2, "xxxx");
    acum->Put(3, "yyyy");
    acum->Put(2, "zzzz");
    auto grow = files.OpenRandom("GROW.DAT", 4);
    grow->Put(3, "more");
    auto made = files.OpenRandom("MADE.DAT", 4);
    made->Put(1, "new.");
    files.Delete("GONE.DAT");
    files.Flush();
  }
  void ExpectAsBefore() const {
    EXPECT_EQ(dir_.Read("ACUM.DAT"), "AAAAaaaaBBBBbbbb");
    EXPECT_EQ(dir_.Read("GROW.DAT"), "gggg");
    EXPECT_EQ(dir_.Read("GONE.DAT"), "keep me");
    EXPECT_FALSE(dir_.Exists("MADE.DAT"));
    EXPECT_TRUE(JournalFiles().empty());
  }

  TempDir dir_;
};

TEST_F(RunJournalTest, ARunCutShortIsPutBackAtTheNextStart) {
  TestChild run([&](TestChild&) {
    auto files = Run();
    Change(*files);
    return true;  // ends without its own end, as a kill would
  });
  ASSERT_EQ(run.Join(), 0);
  EXPECT_EQ(dir_.Read("ACUM.DAT"), "AAAAzzzzyyyybbbb");
  EXPECT_TRUE(dir_.Exists("MADE.DAT"));
  EXPECT_FALSE(dir_.Exists("GONE.DAT"));

  std::vector<std::string> messages = RestoreCutRuns(dir_.path());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("put back 2 records in 4 files"), std::string::npos) << messages[0];
  ExpectAsBefore();
  EXPECT_TRUE(RestoreCutRuns(dir_.path()).empty());
}

TEST_F(RunJournalTest, ARunThatEndsWellKeepsItsChanges) {
  TestChild run([&](TestChild&) {
    auto files = Run();
    Change(*files);
    files->CompleteRun();
    return true;
  });
  ASSERT_EQ(run.Join(), 0);
  EXPECT_TRUE(RestoreCutRuns(dir_.path()).empty());
  EXPECT_EQ(dir_.Read("ACUM.DAT"), "AAAAzzzzyyyybbbb");
  EXPECT_EQ(dir_.Read("GROW.DAT"), std::string("gggg\0\0\0\0more", 12));
  EXPECT_EQ(dir_.Read("MADE.DAT"), "new.");
  EXPECT_FALSE(dir_.Exists("GONE.DAT"));
  EXPECT_TRUE(JournalFiles().empty());  // the backup of GONE.DAT too
}

TEST_F(RunJournalTest, TheJournalOfARunStillGoingIsLeftAlone) {
  TestChild run([&](TestChild& self) {
    auto files = Run();
    Change(*files);
    self.Signal();
    return self.Await();
  });
  ASSERT_TRUE(run.Await());
  EXPECT_TRUE(RestoreCutRuns(dir_.path()).empty());
  EXPECT_EQ(dir_.Read("ACUM.DAT"), "AAAAzzzzyyyybbbb");
  run.Signal();
  ASSERT_EQ(run.Join(), 0);
  EXPECT_EQ(RestoreCutRuns(dir_.path()).size(), 1u);
  ExpectAsBefore();
}

// Shared records written under their lock, and files a program keeps out,
// are not put back; the rest of the run is.
TEST_F(RunJournalTest, PutsUnderTheirLockAndFilesKeptOutStayOutOfTheJournal) {
  dir_.Write("SHARED.DAT", "1111222233334444");
  TestChild run([&](TestChild&) {
    auto files = Run();
    auto shared = files->OpenRandom("SHARED.DAT", 4);
    shared->Lock(2);
    shared->Put(2, "two.");
    shared->Unlock(2);
    shared->Put(3, "thr.");
    shared->Lock(5);
    shared->Put(5, "fiv.");  // makes the file longer; its length is kept
    shared->Unlock(5);
    auto kept_out = files->OpenRandom("ACUM.DAT", 4);
    kept_out->KeepOutOfJournal();
    kept_out->Put(1, "mine");
    files->Flush();
    return true;
  });
  ASSERT_EQ(run.Join(), 0);
  EXPECT_EQ(RestoreCutRuns(dir_.path()).size(), 1u);
  EXPECT_EQ(dir_.Read("SHARED.DAT"), "1111two.33334444fiv.");
  EXPECT_EQ(dir_.Read("ACUM.DAT"), "mineaaaaBBBBbbbb");
}

// A child's journal goes into its parent's at the child's own end: when
// the parent is cut short later, the child's changes go with its own.
TEST_F(RunJournalTest, AChildThatEndsWellIsPutBackWithItsParent) {
  TestChild parent([&](TestChild& self) {
    auto files = Run();
    auto acum = files->OpenRandom("ACUM.DAT", 4);
    acum->Put(1, "par.");
    files->Flush();
    std::vector<std::string> environment = files->PrepareChild();
    if (environment.size() != 1 || !environment[0].starts_with(kJournalVariable)) return false;
    std::string journal = environment[0].substr(environment[0].find('=') + 1);
    TestChild child([&](TestChild&) {
      PosixFileSystem child_files(DosNames({}, dir_.path()), std::make_unique<RunJournal>(journal));
      child_files.OpenRandom("GROW.DAT", 4)->Put(1, "kid.");
      // A start while the parent lives touches nothing of the family.
      if (!RestoreCutRuns(dir_.path()).empty()) return false;
      child_files.CompleteRun();
      return true;
    });
    if (child.Join() != 0) return false;
    files->AfterChild();
    acum->Put(2, "late");
    files->Flush();
    self.Signal();
    return self.Await();
  });
  ASSERT_TRUE(parent.Await());
  EXPECT_EQ(dir_.Read("GROW.DAT"), "kid.");
  EXPECT_EQ(dir_.Read("ACUM.DAT"), "par.lateBBBBbbbb");
  EXPECT_TRUE(RestoreCutRuns(dir_.path()).empty());
  parent.Signal();
  ASSERT_EQ(parent.Join(), 0);
  EXPECT_EQ(RestoreCutRuns(dir_.path()).size(), 1u);
  ExpectAsBefore();
}

// A child cut short is put back by its parent as soon as it has ended; the
// parent's own changes stay, and stay in its journal.
TEST_F(RunJournalTest, AChildCutShortIsPutBackByItsParent) {
  TestChild parent([&](TestChild&) {
    auto files = Run();
    auto acum = files->OpenRandom("ACUM.DAT", 4);
    acum->Put(1, "par.");
    files->Flush();
    std::string journal = files->PrepareChild()[0];
    journal = journal.substr(journal.find('=') + 1);
    TestChild child([&](TestChild&) {
      PosixFileSystem child_files(DosNames({}, dir_.path()), std::make_unique<RunJournal>(journal));
      child_files.OpenRandom("GROW.DAT", 4)->Put(1, "kid.");
      child_files.OpenRandom("ACUM.DAT", 4)->Put(1, "KID.");
      child_files.Flush();
      return true;  // cut short
    });
    if (child.Join() != 0 || dir_.Read("GROW.DAT") != "kid.") return false;
    files->AfterChild();
    if (dir_.Read("GROW.DAT") != "gggg") return false;
    // The parent reads what the files hold now, not what it cached.
    return acum->Get(1) == "par.";
  });
  ASSERT_EQ(parent.Join(), 0);
  EXPECT_EQ(dir_.Read("ACUM.DAT"), "par.aaaaBBBBbbbb");
  EXPECT_EQ(RestoreCutRuns(dir_.path()).size(), 1u);  // the parent was cut short too
  ExpectAsBefore();
}

// A power cut in the middle of an append leaves a torn last entry: it and
// anything after it are ignored (nothing it protects was written yet).
TEST_F(RunJournalTest, ATornLastEntryIsIgnored) {
  TestChild run([&](TestChild&) {
    auto files = Run();
    Change(*files);
    return true;
  });
  ASSERT_EQ(run.Join(), 0);
  std::string journal = dir_ / (std::string(kJournalPrefix) + "1");
  std::string bytes = dir_.Read(std::string(kJournalPrefix) + "1");
  dir_.Write(std::string(kJournalPrefix) + "1", bytes + std::string("B\0\0\0\x40\0\0\0torn", 12));
  EXPECT_EQ(RestoreCutRuns(dir_.path()).size(), 1u);
  ExpectAsBefore();
}

// Killed at any moment, a run leaves the files as they were before it
// (once the next start has put it back) or, after its own end, as it left
// them: never part of it.
TEST_F(RunJournalTest, KilledAtAnyMomentARunIsAllOrNothing) {
  constexpr int kLength = 64, kRecords = 3000;
  std::string before;
  for (int i = 0; i < kLength * kRecords; ++i) before.push_back(static_cast<char>('a' + i % 23));
  auto run = [&](int seed) {
    std::mt19937 random(seed);
    auto files = Run();
    auto file = files->OpenRandom("BIG.DAT", kLength);
    auto log = files->OpenRandom("LOG.DAT", 8);
    for (int i = 1; i <= 20000; ++i) {
      int64_t n = 1 + random() % (kRecords + 50);
      if (i % 3 == 0) {
        // A few bytes of the record changed, the rest put back as they are
        // (only the changed bytes are held and journaled), or a part alone.
        std::string record = file->Get(n);
        record[random() % kLength] = static_cast<char>(i);
        record[random() % kLength] = static_cast<char>(i + 1);
        file->Put(n, record);
        const RecordPart part[] = {{static_cast<int>(1 + random() % (kLength - 4)), "part"}};
        file->PutParts(1 + random() % (kRecords + 50), part);
      } else {
        file->Put(n, std::string(kLength, static_cast<char>(i)));
      }
      log->Put(i, "entry...");
      if (i % 2000 == 0) files->FlushQuietly(false);
    }
    files->CompleteRun();
  };
  // The run's result, run to its end.
  dir_.Write("BIG.DAT", before);
  TestChild whole([&](TestChild&) {
    run(5);
    return true;
  });
  ASSERT_EQ(whole.Join(), 0);
  std::string after = dir_.Read("BIG.DAT");
  std::string log_after = dir_.Read("LOG.DAT");
  ASSERT_NE(after, before);

  for (int delay_ms : {0, 2, 5, 10, 20, 40, 80, 160, 400}) {
    SCOPED_TRACE(delay_ms);
    dir_.Write("BIG.DAT", before);
    std::filesystem::remove(dir_ / "LOG.DAT");
    pid_t pid = ::fork();
    if (pid == 0) {
      run(5);
      ::_exit(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    ::kill(pid, SIGKILL);
    int status;
    ::waitpid(pid, &status, 0);
    RestoreCutRuns(dir_.path());
    std::string big = dir_.Read("BIG.DAT");
    if (big == after) {
      EXPECT_EQ(dir_.Read("LOG.DAT"), log_after);
    } else {
      EXPECT_EQ(big, before);
      EXPECT_FALSE(dir_.Exists("LOG.DAT"));
    }
    EXPECT_TRUE(JournalFiles().empty());
  }
}

}  // namespace
}  // namespace platform
