// What the person who runs a program learns from it on standard error
// (headless runs): a run that ends through the error handler, a program
// that cannot be started, a printer that cannot take the job, a wait for a
// record that another station holds; and the settings and arguments that a
// program refuses before it touches anything.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/temp_dir.h"
#include "tests/scenario/day_program_test.h"
#include "tests/scenario/day_site.h"
#include "tests/support/held_lock.h"
#include "tests/support/program_runner.h"

namespace {

using test_support::HeldLock;
using test_support::RunResult;

std::vector<std::string> StderrLines(const RunResult& result) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < result.stderr_text.size()) {
    size_t end = result.stderr_text.find('\n', start);
    if (end == std::string::npos) end = result.stderr_text.size();
    lines.push_back(result.stderr_text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Every file under the site with its bytes.
std::map<std::string, std::string> Files(const test_support::Site& site) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(site.path())) {
    if (!entry.is_regular_file()) continue;
    std::string name = std::filesystem::relative(entry.path(), site.path()).string();
    files[name] = site.ReadFile(name);
  }
  return files;
}

void WriteNormalDaySite(const test_support::Site& site) {
  day_site::WriteStandardSite(site);
  day_site::WriteNormalDay(site);
}

// A run that does not end normally leaves its journal for the next start
// to put back (and to say so): each such case gets a site of its own.
std::unique_ptr<test_support::Site> NormalDaySite() {
  auto site = std::make_unique<test_support::Site>();
  WriteNormalDaySite(*site);
  return site;
}

class OperatorTest : public day_site::DayProgramTest {
 protected:
  OperatorTest() { WriteNormalDaySite(site); }
};

// The programs of the suite are the executables named in capitals and
// digits alone (the helpers have an underscore in their names).
std::vector<std::string> SuitePrograms() {
  std::vector<std::string> programs;
  for (const auto& entry : std::filesystem::directory_iterator(VELOR_BIN_DIR)) {
    std::string name = entry.path().filename().string();
    if (std::regex_match(name, std::regex("[A-Z][A-Z0-9]*")) &&
        ::access(entry.path().c_str(), X_OK) == 0) {
      programs.push_back(name);
    }
  }
  return programs;
}

TEST_F(OperatorTest, EveryProgramRefusesAnArgumentWithItsUsageAndTouchesNothing) {
  std::vector<std::string> programs = SuitePrograms();
  for (const char* expected : {"DCPQTX3", "RANQTX", "QINQTX", "KDXQTX"}) {
    EXPECT_NE(std::find(programs.begin(), programs.end(), expected), programs.end()) << expected;
  }
  std::map<std::string, std::string> before = Files(site);
  for (const std::string& program : programs) {
    for (std::vector<std::string> arguments :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"x", "y"}}) {
      test_support::RunOptions options;
      options.bin_dir = VELOR_BIN_DIR;
      options.arguments = arguments;
      RunResult result = test_support::RunProgramWith(program, site, "", options);
      EXPECT_EQ(result.exit_status, 2) << program << "\n" << result.Describe();
      std::vector<std::string> lines = StderrLines(result);
      ASSERT_EQ(lines.size(), 1u) << program << "\n" << result.stderr_text;
      EXPECT_TRUE(lines[0].starts_with("usage: " + program + " (no arguments): ")) << lines[0];
      EXPECT_TRUE(std::regex_search(
          lines[0],
          std::regex("; works on the site in the working directory; see /.*README\\.md$")))
          << lines[0];
      EXPECT_FALSE(result.has_screen) << program;
      EXPECT_TRUE(result.screen_log.empty()) << program;
      EXPECT_FALSE(result.printed) << program;
    }
  }
  EXPECT_EQ(Files(site), before);
}

// "garbage" used to run and write "260306rbge0000:00" into CIERRE.DWK.
TEST_F(OperatorTest, ANowSettingOfAnotherShapeEndsBeforeAnythingIsTouched) {
  std::map<std::string, std::string> before = Files(site);
  for (const char* now : {"garbage", "2026-03-07", "07-03-2026 21:45"}) {
    RunResult result = RunNamed("DCPQTX3", "", {{"VELOR_NOW", now}});
    EXPECT_EQ(result.exit_status, 2) << result.Describe();
    EXPECT_EQ(result.stderr_text, std::string("DCPQTX3: VELOR_NOW: \"") + now +
                                      "\" is not a date and time written as YYYY-MM-DD HH:MM\n");
    EXPECT_FALSE(result.printed);
  }
  EXPECT_EQ(Files(site), before);
}

// The screen keeps the handler's own text; standard error gets one line
// with the place that the screen shows as its line number.
TEST_F(OperatorTest, AnEndThroughTheErrorHandlerIsToldInOneLine) {
  std::string config = site.ReadRecord("CORVAN.DWK", 1, 72);
  config.replace(48, 12, "D:PARABC.DAT");
  site.WriteRecord("CORVAN.DWK", 1, config);
  RunResult result = RunNamed("DCPQTX3");
  EXPECT_EQ(result.exit_status, 1) << result.Describe();
  std::smatch told;
  ASSERT_TRUE(std::regex_match(
      result.stderr_text, told,
      std::regex("DCPQTX3: error 68 \\(device unavailable\\): file D:PARABC\\.DAT: drive D: has "
                 "no directory \\(VELOR_DRIVE_D is not set\\); at ([a-z_/]+\\.cc):([0-9]+)\n")))
      << result.stderr_text;
  EXPECT_TRUE(std::filesystem::exists(std::string(VELOR_SOURCE_DIR) + "/" + told[1].str()))
      << told[1];
  ASSERT_TRUE(result.has_screen);
  std::string shown = "ERROR  68  LINEA  " + told[2].str() + " ";
  EXPECT_EQ(result.screen.At(23, 2, static_cast<int>(shown.size())), shown);
  EXPECT_EQ(result.screen.At(24, 1, 20), ".. LLAME A CORVAN...");
}

// The day is closed already, so DCPQTX3 hands over to the point-of-sale
// menu, which cannot be started: error 53 on the screen, and on standard
// error the program it looked for, where, and why it could not start it.
TEST_F(OperatorTest, AProgramThatCannotBeStartedIsToldWithItsPathAndWhy) {
  struct Case {
    const char* what;
    std::function<void(const std::string& menu)> set_up;
    std::string told;  // with SITE for the site's path
  } cases[] = {
      {"no directory", [](const std::string&) {},
       "program \\CORPOS\\PSMENU: the directory SITE/CORPOS does not exist"},
      {"not executable",
       [](const std::string& menu) {
         std::filesystem::create_directories(std::filesystem::path(menu).parent_path());
         std::ofstream(menu) << "#!/bin/sh\n";
       },
       "program \\CORPOS\\PSMENU (SITE/CORPOS/PSMENU): it may not be run"},
      {"a directory", [](const std::string& menu) { std::filesystem::create_directories(menu); },
       "program \\CORPOS\\PSMENU (SITE/CORPOS/PSMENU): it is a directory"},
      {"missing interpreter",
       [](const std::string& menu) {
         std::filesystem::create_directories(std::filesystem::path(menu).parent_path());
         std::ofstream(menu) << "#!/no/such/shell\n";
         ::chmod(menu.c_str(), 0755);
       },
       "program \\CORPOS\\PSMENU (SITE/CORPOS/PSMENU): it needs /no/such/shell, which is "
       "missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<test_support::Site> fresh = NormalDaySite();
    fresh->WriteRecord(day_site::kClosing, 1, "260315260315 08:00");
    c.set_up(fresh->PathOf("CORPOS/PSMENU"));
    RunResult result = test_support::RunProgram("DCPQTX3", *fresh, "");
    EXPECT_EQ(result.exit_status, 1) << result.Describe();
    std::string told = std::regex_replace(c.told, std::regex("SITE"), fresh->path());
    EXPECT_TRUE(result.stderr_text.starts_with("DCPQTX3: error 53 (file not found): " + told +
                                               "; at "))
        << result.stderr_text;
    EXPECT_EQ(StderrLines(result).size(), 1u) << result.stderr_text;
    EXPECT_EQ(result.screen.At(23, 2, 9), "ERROR  53");
  }
}

// A printer destination that cannot be opened: headless, the line comes
// when the fault happens, so a run whose key script ends at "Verifique el
// impresor..." says why.
TEST_F(OperatorTest, APrinterFaultNamesTheDestinationAndWhyWhenItHappens) {
  platform::TempDir directory;
  struct Case {
    std::string destination;
    std::string told;
  } cases[] = {
      {"/no-such-directory/LPT1.PRN",
       "printer LPT1 (/no-such-directory/LPT1.PRN): the directory /no-such-directory does not "
       "exist"},
      {directory.path(), "printer LPT1 (" + directory.path() + "): it is a directory"},
      {"|no-such-printer-command -d epson",
       "printer LPT1 (|no-such-printer-command -d epson): command no-such-printer-command not "
       "found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination);
    RunResult result = test_support::RunProgram("DCPQTX3", *NormalDaySite(), "",
                                                {{"VELOR_PRINTER", c.destination}});
    EXPECT_EQ(result.exit_status, 3) << result.Describe();
    std::vector<std::string> lines = StderrLines(result);
    ASSERT_EQ(lines.size(), 2u) << result.stderr_text;
    EXPECT_TRUE(lines[0].starts_with("DCPQTX3: error 25 (device fault): " + c.told + "; at "))
        << lines[0];
    EXPECT_EQ(lines[1], "DCPQTX3: key script used up");
    EXPECT_TRUE(result.screen.Contains("Verifique el impresor..."));
  }
}

// Another station holds the parameter record: the run waits ("pd..." on
// the screen, which nobody sees headless) and says once on standard error
// what it waits for; when the lock goes it closes the day as always.
TEST_F(OperatorTest, AWaitForARecordHeldElsewhereIsToldOnce) {
  HeldLock held(site.PathOf(day_site::kParameters), 0, 512);
  ASSERT_TRUE(held.Take());
  std::future<RunResult> run = std::async(std::launch::async, [&] { return RunNamed("DCPQTX3"); });
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  held.Release();
  RunResult result = run.get();
  EXPECT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(result.stderr_text, "DCPQTX3: waiting for file C:PARABC.DAT (" +
                                    site.PathOf(day_site::kParameters) +
                                    "), record 1, which another station holds locked; trying "
                                    "again until it is free\n");
  EXPECT_TRUE(result.screen.Contains("EL PROCESO TERMINO, GRACIAS..."));
}

}  // namespace
