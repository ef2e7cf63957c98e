// The frame of the scenario tests of the statistics programs: a site with
// the statistics files as the creation leaves them, stand-ins for the
// point-of-sale programs that the runs start, and reads of the files.
#ifndef STATS_STATISTICS_PROGRAM_TEST_H_
#define STATS_STATISTICS_PROGRAM_TEST_H_

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/print_decoder.h"
#include "tests/support/program_runner.h"
#include "tests/support/site_builder.h"
#include "tests/support/statistics_site.h"

namespace stats {

class StatisticsProgramTest : public ::testing::Test {
 protected:
  StatisticsProgramTest() {
    statistics_site::WriteStatisticsFiles(site);
    // Stand-ins that leave a mark: the PLU statistics and the menu of the
    // point-of-sale side.
    WriteScript("CORPOS/PLRQTX", "echo ran >> PLRQTX.RAN\n");
    WriteScript("CORPOS/PSMEN2", "echo ran >> PSMEN2.RAN\n");
  }

  void UseParameters(const statistics_site::Parameters& parameters) {
    site.WriteText(statistics_site::kParameters, statistics_site::ParameterBytes(parameters));
  }
  void UseDay(const std::vector<statistics_site::SaleLine>& lines, const char* mmddyy = "030626") {
    statistics_site::WriteDay(site, mmddyy, lines);
  }
  // An executable shell script in the site.
  void WriteScript(const std::string& name, const std::string& body) {
    site.WriteText(name, "#!/bin/sh\n" + body);
    ::chmod(site.PathOf(name).c_str(), 0755);
  }

  test_support::RunResult Run(const std::string& program, const std::string& keys = "",
                              const std::string& now = "2026-03-07 21:45",
                              std::vector<test_support::EnvSetting> env = {}) {
    env.push_back({"VELOR_NOW", now});
    test_support::RunResult result = test_support::RunProgram(program, site, keys, env);
    printout = test_support::RenderAsText(result.pages);
    return result;
  }

  std::string Waiter(int slot) const {
    return site.ReadRecord(statistics_site::kWaiters, slot, statistics_site::kWaiterLength);
  }
  std::string Plu(int slot) const {
    return site.ReadRecord(statistics_site::kPlus, slot, statistics_site::kPluLength);
  }
  std::string DayTotals(int slot) const {
    return site.ReadRecord(statistics_site::kDayTotals, slot, statistics_site::kDayTotalsLength);
  }
  void PutWaiter(int slot, const statistics_site::WaiterSlot& waiter) const {
    site.WriteRecord(statistics_site::kWaiters, slot, statistics_site::WaiterBytes(waiter));
  }
  void PutPlu(int slot, const statistics_site::PluSlot& plu) const {
    site.WriteRecord(statistics_site::kPlus, slot, statistics_site::PluBytes(plu));
  }
  bool Ran(const char* program) const { return site.Exists(std::string(program) + ".RAN"); }

  static std::string Number(int n, const char* format = "%04d") {
    char text[16];
    std::snprintf(text, sizeof text, format, n);
    return text;
  }

  test_support::Site site;
  std::string printout;  // the last run's print-out as text, for failure messages
};

}  // namespace stats

#endif  // STATS_STATISTICS_PROGRAM_TEST_H_
