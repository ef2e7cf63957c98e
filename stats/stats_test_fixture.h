// A library on fake services with the statistics files in memory, for the
// unit tests of this folder.
#ifndef STATS_STATS_TEST_FIXTURE_H_
#define STATS_STATS_TEST_FIXTURE_H_

#include <string>
#include <string_view>

#include "common/library_test_fixture.h"
#include "stats/statistics_run.h"

namespace stats {

struct StatsFixture : common::LibraryFixture {
  StatsFixture() {
    run.StatisticsDrivePrefix = "C:";
    run.parameters.SuperCategoryClasses = "BBBAABBB";
    run.SalesMonth = 3;
  }

  // Record n (from 1) of a fake file, written at its offset.
  void PutRecord(std::string_view name, int n, const std::string& bytes) {
    std::string& contents = fake.files->Contents(name);
    size_t offset = (n - 1) * bytes.size();
    if (contents.size() < offset + bytes.size()) contents.resize(offset + bytes.size(), '\0');
    contents.replace(offset, bytes.size(), bytes);
  }
  std::string Record(std::string_view name, int n, int length) {
    return fake.files->Contents(name).substr((n - 1) * length, length);
  }

  StatisticsRun run;
};

}  // namespace stats

#endif  // STATS_STATS_TEST_FIXTURE_H_
