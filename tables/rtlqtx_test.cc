// RTLQTX run headless on day sales files: which records of the window are
// rewritten and how, where the rewrite stops, and that a run cut short
// leaves every record as it was or fully rewritten.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tables/table_program_test.h"

namespace tables_test {
namespace {

constexpr char kSales[] = "ORDER1.QUE";
constexpr char kSubstitution[] = "POSPRM.QUE";

// A record of the day file with every byte set, so that a write outside
// bytes 17-18 and 111 shows.
std::string DayRecord(char type, const std::string& time, int n) {
  RecordBuilder r(128, static_cast<char>('A' + n % 26));
  r.Text(5, 4, time).Byte(9, static_cast<uint8_t>(type)).Text(17, 2, "12").Byte(111, '4');
  return r.Bytes();
}

// The record as the rewrite leaves it: terminal and location replaced.
std::string Rewritten(std::string record, const std::string& terminal, char location) {
  record.replace(16, 2, terminal);
  record[110] = location;
  return record;
}

struct DaySite : TableSite {
  void Window(const std::string& from, const std::string& to) {
    site.WriteText(kSubstitution, from + to + "07" + "3");
  }
  // Writes the records from record 2 on, after a header record that has
  // the look of an in-window sale line.
  void Day(const std::vector<std::string>& records) {
    site.WriteRecord(kSales, 1, DayRecord('1', "2300", 0));
    for (size_t i = 0; i < records.size(); ++i) {
      site.WriteRecord(kSales, static_cast<int>(i) + 2, records[i]);
    }
  }
  std::string Record(int n) { return site.ReadRecord(kSales, n, 128); }
};

class RtlqtxTest : public ::testing::Test, public DaySite {};

TEST_F(RtlqtxTest, RewritesTicketsAndSaleLinesInsideTheWindow) {
  struct Case {
    const char* from;
    const char* to;
    std::vector<std::pair<const char*, bool>> times;  // time and whether inside
  };
  const std::vector<Case> cases = {
      {"2200",
       "0600",
       {{"2159", false},
        {"2200", true},
        {"2359", true},
        {"0000", true},
        {"0600", true},
        {"0601", false},
        {"1200", false}}},
      {"1500", "1500", {{"1459", false}, {"1500", true}, {"1501", false}}},
      {"0800",
       "1730",
       {{"0759", false}, {"0800", true}, {"1200", true}, {"1730", true}, {"1731", false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + "-" + c.to);
    DaySite t;
    t.Window(c.from, c.to);
    std::vector<std::string> records;
    std::vector<std::string> expected;
    for (char type : {'1', '0'}) {
      for (const auto& [time, inside] : c.times) {
        std::string record = DayRecord(type, time, static_cast<int>(records.size()));
        records.push_back(record);
        expected.push_back(inside ? Rewritten(record, "07", '3') : record);
      }
    }
    t.Day(records);
    std::string header = t.Record(1);
    RunResult result = t.RunWith("RTLQTX", "");
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    EXPECT_EQ(t.Record(1), header);
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(t.Record(static_cast<int>(i) + 2), expected[i]) << "record " << i + 2;
    }
    EXPECT_EQ(t.site.RecordCount(kSales, 128), static_cast<int64_t>(records.size()) + 1);
    // 77 blanks and the message in the normal colour of the progress.
    EXPECT_EQ(result.screen.At(23, 2, 78), Padded("EL PROCESO TERMINO, GRACIAS...", 78));
    EXPECT_TRUE(Coloured(result.screen, 23, 2, 77, kGrey, kBlack));
  }
}

TEST_F(RtlqtxTest, LeavesOtherLinesAndStopsAtAnUnknownType) {
  Window("2200", "0600");
  std::vector<std::string> records = {DayRecord('2', "2300", 1), DayRecord('3', "2300", 2),
                                      DayRecord('1', "2300", 3), DayRecord('5', "2300", 4),
                                      DayRecord('1', "2300", 5), DayRecord('0', "2300", 6)};
  Day(records);
  RunResult result = RunWith("RTLQTX", "");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  std::vector<std::string> expected = records;
  expected[2] = Rewritten(records[2], "07", '3');
  for (size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(Record(static_cast<int>(i) + 2), expected[i]) << "record " << i + 2;
  }
}

TEST_F(RtlqtxTest, NeverExtendsTheFile) {
  // A short last record is not rewritten, so the file keeps its length; a
  // missing day file is created empty and left so.
  Window("0000", "2359");
  Day({DayRecord('1', "1200", 1)});
  std::string contents = site.ReadFile(kSales) + DayRecord('1', "1200", 2).substr(0, 60);
  site.WriteText(kSales, contents);
  RunResult result = RunWith("RTLQTX", "");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  std::string after = site.ReadFile(kSales);
  ASSERT_EQ(after.size(), contents.size());
  EXPECT_EQ(after.substr(128, 128), Rewritten(DayRecord('1', "1200", 1), "07", '3'));
  EXPECT_EQ(after.substr(256), contents.substr(256));

  std::remove(site.PathOf(kSales).c_str());
  result = RunWith("RTLQTX", "");
  EXPECT_EQ(result.exit_status, 0) << result.Describe();
  ASSERT_TRUE(site.Exists(kSales));
  EXPECT_EQ(site.ReadFile(kSales), "");
}

// Starts RTLQTX headless on the site as a child process. A file size limit
// above 0 stands for a full disk: no file can grow past it, and a write
// past it fails instead of ending the process.
pid_t StartRtlqtx(const test_support::Site& site, rlim_t file_size_limit = 0) {
  pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(site.path().c_str()) != 0) _exit(127);
    if (file_size_limit > 0) {
      struct rlimit limit = {file_size_limit, file_size_limit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ::signal(SIGXFSZ, SIG_IGN);
    }
    std::string program = std::string(VELOR_BIN_DIR) + "/RTLQTX";
    ::setenv("VELOR_KEYS", "", 1);
    ::setenv("VELOR_DRIVE_C", site.path().c_str(), 1);
    ::unsetenv("VELOR_SCREEN");
    ::unsetenv("VELOR_SCREEN_LOG");
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// A day of records that all lie in the window 0000-2359.
struct BigDay {
  explicit BigDay(int records) {
    bytes = DayRecord(' ', "0000", 0);
    for (int n = 2; n <= records + 1; ++n) {
      originals.push_back(DayRecord(n % 2 ? '1' : '0', "1200", n));
      bytes += originals.back();
    }
  }
  // How many records from record 2 on the file holds rewritten; every
  // record after them must be as it was.
  int RewrittenPrefix(const std::string& now) const {
    EXPECT_EQ(now.size(), bytes.size());
    int count = static_cast<int>(originals.size());
    int rewritten = 0;
    while (rewritten < count &&
           now.substr(128 * (rewritten + 1), 128) == Rewritten(originals[rewritten], "07", '3')) {
      ++rewritten;
    }
    for (int i = rewritten; i < count; ++i) {
      if (now.substr(128 * (i + 1), 128) != originals[i]) {
        ADD_FAILURE() << "record " << i + 2 << " is neither as it was nor rewritten";
        break;
      }
    }
    return rewritten;
  }

  std::string bytes;
  std::vector<std::string> originals;
};

TEST_F(RtlqtxTest, AKilledRunLeavesNoRecordHalfWrittenAndIsPutBack) {
  // A kill at any moment leaves each record as it was or rewritten, in
  // record order; the next program's start (SDCQTX, which only reads) puts
  // the cut run back, and a full run then rewrites them all.
  const BigDay day(200000);
  Window("0000", "2359");
  site.WriteText(kSales, day.bytes);
  int cut = 0;
  int cut_after_writes = 0;
  for (int ms : {50, 100, 200, 350, 550}) {
    pid_t pid = StartRtlqtx(site);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    if (::waitpid(pid, nullptr, WNOHANG) == 0) ++cut;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    int rewritten = day.RewrittenPrefix(site.ReadFile(kSales));
    RecordProperty("rewritten_at_" + std::to_string(ms), rewritten);
    if (rewritten == 0 || rewritten == static_cast<int>(day.originals.size())) continue;
    ++cut_after_writes;
    RunResult check = RunWith("SDCQTX", "x");
    EXPECT_EQ(check.exit_status, 0) << check.Describe();
    EXPECT_NE(check.stderr_text.find("changed by a run cut short"), std::string::npos)
        << check.stderr_text;
    ASSERT_EQ(site.ReadFile(kSales), day.bytes) << "at " << ms;
  }
  EXPECT_GT(cut, 0) << "no kill came while the rewrite ran";
  RecordProperty("cut_after_writes", cut_after_writes);
  RunResult result = RunWith("RTLQTX", "");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(day.RewrittenPrefix(site.ReadFile(kSales)), static_cast<int>(day.originals.size()));
}

TEST_F(RtlqtxTest, AFullDiskEndsTheRewriteWithWholeRecordsAndIsPutBack) {
  // No file may grow past 4.7 MB: the run's journal fills up part of the way
  // through the 5 MB day, the error handler ends the run, and the next
  // start puts back what it had rewritten.
  const BigDay day(40000);
  Window("0000", "2359");
  site.WriteText(kSales, day.bytes);
  pid_t pid = StartRtlqtx(site, 4700 << 10);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  int rewritten = day.RewrittenPrefix(site.ReadFile(kSales));
  EXPECT_LT(rewritten, static_cast<int>(day.originals.size()));
  RecordProperty("rewritten_when_full", rewritten);
  RunResult check = RunWith("SDCQTX", "x");
  EXPECT_EQ(check.exit_status, 0) << check.Describe();
  EXPECT_EQ(site.ReadFile(kSales), day.bytes);
}

}  // namespace
}  // namespace tables_test
