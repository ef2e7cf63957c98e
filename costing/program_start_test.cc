#include "costing/program_start.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "costing/test_site.h"
#include "platform/cp437.h"
#include "platform/env.h"
#include "platform/runtime_error.h"

namespace costing {
namespace {

using namespace costing::testing;

// A cost-system site whose parameter record holds a last sales date.
struct StartSite {
  StartSite() : lib(*fake.env, common::Edition::kA) {
    PutRecord(*fake.files, "CORVAN.DWK", 72, 1, ConfigurationBytes());
    SetLastSalesDate("260307");
  }
  void SetLastSalesDate(const std::string& date) {
    Bytes parameters = ParameterBytes();
    parameters.RawText(1, 35, "LA FONDA").RawText(278, 6, date);
    PutRecord(*fake.files, kParameterMaster, 512, 1, parameters);
  }
  std::string Row(int row) { return platform::Cp437ToUtf8(lib.screen().Text(row)); }

  platform::FakeEnv fake;
  common::Library lib;
};

TEST(ProgramStartTest, TheProgramsOwnStepsComeBeforeAndAfterTheSetOpens) {
  StartSite t;
  platform::FakeEnv& fake = t.fake;
  common::Library& lib = t.lib;
  std::vector<size_t> opened_at_steps;
  ProgramStartOptions options;
  options.files.lcc = true;
  options.read_rule_style = false;
  options.screen_subtitle = "Prueba";
  options.before_file_set = [&] { opened_at_steps.push_back(fake.files->opened.size()); };
  options.with_file_set = [&] {
    opened_at_steps.push_back(fake.files->opened.size());
    EXPECT_EQ(lib.state.CompanyName, "") << "the parameter record is read after";
  };
  MasterFileSet set;
  ProgramStart start = StartCostProgram(lib, options, &set);
  EXPECT_EQ(start.outcome, ProgramStart::kStarted);
  EXPECT_EQ(opened_at_steps, (std::vector<size_t>{0, 8}));
  EXPECT_EQ(fake.files->opened.size(), 8u) << "no CORCRT.GRL without the rule style";
  EXPECT_TRUE(set.lcc);
  EXPECT_EQ(lib.state.CompanyName, "LA FONDA");
  EXPECT_EQ(lib.env().printer().width(), 150);
  EXPECT_NE(t.Row(3).find("Prueba"), std::string::npos) << t.Row(3);
}

TEST(ProgramStartTest, AValidLastSalesDateGivesItsMonth) {
  StartSite t;
  ProgramStartOptions options;
  options.last_sales_date = LastSalesDateCheck::kEndMessage;
  MasterFileSet set;
  ProgramStart start = StartCostProgram(t.lib, options, &set);
  EXPECT_EQ(start.outcome, ProgramStart::kStarted);
  EXPECT_EQ(start.LastSalesDate, "260307");
  EXPECT_EQ(start.SalesMonth, 3);
  EXPECT_EQ(t.fake.printed(), "");
}

TEST(ProgramStartTest, AnInvalidLastSalesDateEndsTheRunEitherWay) {
  for (const char* date : {"261307", "2603xx", "260001", "      "}) {
    for (LastSalesDateCheck check :
         {LastSalesDateCheck::kEndMessage, LastSalesDateCheck::kStatusRowMessage}) {
      StartSite t;
      t.SetLastSalesDate(date);
      ProgramStartOptions options;
      options.last_sales_date = check;
      MasterFileSet set;
      std::string message = std::string("LA ULTIMA FECHA ") + date + ", DE VENTA ES INCORRECTA";
      if (check == LastSalesDateCheck::kEndMessage) {
        ProgramStart start = StartCostProgram(t.lib, options, &set);
        EXPECT_EQ(start.outcome, ProgramStart::kEnded) << date;
        EXPECT_EQ(t.Row(23).substr(1, 30), "EL PROCESO TERMINO, GRACIAS...") << date;
      } else {
        EXPECT_THROW(StartCostProgram(t.lib, options, &set), platform::ProgramExit) << date;
        EXPECT_EQ(t.Row(23).substr(1, message.size()), message) << date;
      }
      EXPECT_EQ(t.fake.printed(), "*** " + message + "\r\n") << date;
    }
  }
}

}  // namespace
}  // namespace costing
