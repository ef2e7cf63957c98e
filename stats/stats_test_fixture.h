// A library on fake services with the statistics files in memory, for the
// unit tests of this folder.
#ifndef STATS_STATS_TEST_FIXTURE_H_
#define STATS_STATS_TEST_FIXTURE_H_

#include <string>
#include <string_view>

#include "common/library_test_fixture.h"
#include "stats/statistics_run.h"
#include "tests/support/site_builder.h"

namespace stats {

struct StatsFixture : common::LibraryFixture {
  StatsFixture() {
    run.StatisticsDrivePrefix = "C:";
    run.parameters.SuperCategoryClasses = "BBBAABBB";
    run.SalesMonth = 3;
  }

  // Record n (from 1) of a fake file, written at its offset.
  void PutRecord(std::string_view name, int n, const std::string& bytes) {
    test_support::PutRecordIn(&fake.files->Contents(name), n, static_cast<int>(bytes.size()),
                              bytes);
  }
  std::string Record(std::string_view name, int n, int length) {
    return test_support::RecordIn(fake.files->Contents(name), n, length);
  }

  StatisticsRun run;
};

}  // namespace stats

#endif  // STATS_STATS_TEST_FIXTURE_H_
