// The fixture of the scenario tests of the day interface's programs: a
// site, a headless run of one of the programs on it, and reads of what the
// run wrote and printed.
#ifndef TESTS_SCENARIO_DAY_PROGRAM_TEST_H_
#define TESTS_SCENARIO_DAY_PROGRAM_TEST_H_

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/scenario/day_site.h"
#include "tests/support/print_decoder.h"
#include "tests/support/program_runner.h"
#include "tests/support/site_builder.h"

namespace day_site {

class DayProgramTest : public ::testing::Test {
 protected:
  // Runs the program and keeps its print-out as text in printout.
  test_support::RunResult RunNamed(const std::string& program, const std::string& keys = "",
                                   std::vector<test_support::EnvSetting> env = {}) {
    test_support::RunResult result = test_support::RunProgram(program, site, keys, std::move(env));
    printout = test_support::RenderAsText(result.pages);
    return result;
  }
  // Sale records of the day sales file from record 3 on.
  void DayRecords(const std::vector<std::string>& records) {
    for (size_t i = 0; i < records.size(); ++i) {
      site.WriteRecord("ORDER1.QUE", static_cast<int>(i) + 3, records[i]);
    }
  }
  std::string Record(const char* name, int n, int length) {
    return site.ReadRecord(name, n, length);
  }
  // The day units of a concept in a centre, from its accumulator record.
  double DayUnits(int concept_record, int centre) {
    return DoubleAt(Record(kAccumulator, concept_record, 941),
                    test_support::CentreDayPosition(centre));
  }
  const test_support::Line* Find(const test_support::RunResult& result, const std::string& text) {
    return test_support::FindLine(result.pages, text);
  }

  test_support::Site site;
  std::string printout;
};

}  // namespace day_site

#endif  // TESTS_SCENARIO_DAY_PROGRAM_TEST_H_
