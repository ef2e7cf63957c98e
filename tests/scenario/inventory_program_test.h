// The fixture of the scenario tests of one inventory program: an
// InventorySite (or a site built on it), a headless run of the program on
// it (without keys unless told), and the check of the program's end
// message and title.
#ifndef TESTS_SCENARIO_INVENTORY_PROGRAM_TEST_H_
#define TESTS_SCENARIO_INVENTORY_PROGRAM_TEST_H_

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/scenario/inventory_site.h"
#include "tests/support/program_runner.h"

namespace test_support {

// SiteType is InventorySite or a site built on it.
template <class SiteType>
class InventoryProgramTestOn : public ::testing::Test {
 protected:
  // title is the screen's title at row 3, column 3.
  InventoryProgramTestOn(std::string program, std::string title, const ParameterValues& p = {})
      : s_(p), program_(std::move(program)), title_(std::move(title)) {}

  // A run the runner itself had trouble with fails the test.
  RunResult Run(const std::string& keys = "") {
    RunResult r = RunProgram(program_, s_.site, keys);
    EXPECT_TRUE(r.problems.empty()) << r.problems.front();
    return r;
  }
  void ExpectEndMessage(const RunResult& r) {
    EXPECT_EQ(r.exit_status, 0) << r.Describe();
    ASSERT_TRUE(r.has_screen) << r.Describe();
    EXPECT_EQ(r.screen.At(23, 2, 30), "EL PROCESO TERMINO, GRACIAS...");
    EXPECT_EQ(r.screen.At(3, 3, static_cast<int>(title_.size())), title_);
  }

  SiteType s_;

 private:
  std::string program_;
  std::string title_;
};

using InventoryProgramTest = InventoryProgramTestOn<InventorySite>;

}  // namespace test_support

#endif  // TESTS_SCENARIO_INVENTORY_PROGRAM_TEST_H_
