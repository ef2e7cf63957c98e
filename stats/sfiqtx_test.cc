// SFIQTX run headless: the statistics files created, over a new site and
// over files in use, byte by byte; its screen; a failure without handler.
#include <gtest/gtest.h>

#include <string>

#include "stats/statistics_program_test.h"

namespace stats {
namespace {

using statistics_site::DoubleAt;
using statistics_site::TextAt;
using test_support::RunResult;

class SfiqtxTest : public StatisticsProgramTest {};

TEST_F(SfiqtxTest, CreatesTheFilesOfANewSite) {
  test_support::Site fresh;
  RunResult result = test_support::RunProgram("SFIQTX", fresh, "");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(fresh.ReadFile("VTAXME.QUE").size(), 750u * 256);
  EXPECT_EQ(fresh.ReadFile("VTATOT.QUE").size(), 372u * 256);
  EXPECT_EQ(fresh.ReadFile("VTAPLU.QUE").size(), 3000u * 270);
  // The parameter record is created with 74 bytes, byte 74 unset.
  EXPECT_EQ(fresh.ReadFile("PRMPLU.QUE"),
            "110045"
            "1BBBAABBB"
            "C" +
                std::string(35, ' ') + "CORVAVELOR01Ene9910.00" + std::string(1, '\0'));
  EXPECT_EQ(fresh.ReadFile("COLORS.DWK"), "");
  EXPECT_FALSE(result.printed);
}

TEST_F(SfiqtxTest, OverFilesInUseEverythingStartsAgain) {
  UseParameters({.print_waiter_report = "0",
                 .rows_per_category = "0010",
                 .classes = "AAAAAAAA",
                 .drive = "D",
                 .name = "LA PLAZA",
                 .last_processed = "06Mar26",
                 .tax = "16.00",
                 .gross_up = "1"});
  std::string parameters = site.ReadFile("PRMPLU.QUE");
  PutWaiter(3, {.number = "0042", .name = "ANA", .day = 10});
  site.WriteRecord("VTAXME.QUE", 751, std::string(256, 'q'));  // beyond the slots
  PutPlu(3000, {.plu = "41111", .day_sales = 9});
  std::string totals = test_support::RecordBuilder(256, 't').Double(1, 300).Double(9, 20).Bytes();
  site.WriteRecord("VTATOT.QUE", 68, totals);
  site.WriteText("COLORS.DWK", "071401150714011507140115" + std::string(16, ' '));

  RunResult result = Run("SFIQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(Waiter(3), statistics_site::FreeWaiterBytes());
  EXPECT_EQ(site.ReadRecord("VTAXME.QUE", 751, 256), std::string(256, 'q'));
  EXPECT_EQ(Plu(3000), statistics_site::FreePluBytes());
  // The day totals are zero; their unused bytes stay.
  std::string day = DayTotals(68);
  EXPECT_EQ(DoubleAt(day, 1), 0);
  EXPECT_EQ(DoubleAt(day, 9), 0);
  EXPECT_EQ(day.substr(16), totals.substr(16));
  // Bytes 1-73 take the initial values; the name is blank again.
  std::string written = site.ReadFile("PRMPLU.QUE");
  EXPECT_EQ(written.substr(0, 73),
            "110045"
            "1BBBAABBB"
            "C" +
                std::string(35, ' ') + "CORVAVELOR01Ene9910.00");
  EXPECT_EQ(written.substr(73), parameters.substr(73));

  // The screen: the frame, the title, the subtitle and the end message.
  const test_support::Screen& screen = result.screen;
  EXPECT_EQ(screen.At(2, 32, 17), "VENTAS POR MESERO");
  EXPECT_EQ(screen.At(3, 3, 20), "Creación de archivos");
  EXPECT_EQ(screen.At(2, 3, 2), "--");  // no header date is loaded
  EXPECT_EQ(screen.At(1, 1, 1), "┌");
  EXPECT_EQ(screen.At(10, 2, 3), "░░░");
  EXPECT_EQ(screen.At(23, 2, 17), "FIN DE PROCESO...");
  EXPECT_EQ(screen.Foreground(23, 2), 15);
  EXPECT_EQ(screen.Background(23, 2), 4);
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
}

TEST_F(SfiqtxTest, AFailureEndsWithTheRunTimeMessage) {
  std::remove(site.PathOf("VTATOT.QUE").c_str());
  site.MakeDirectory("VTATOT.QUE");
  RunResult result = Run("SFIQTX");
  EXPECT_EQ(result.exit_status, 2) << result.Describe();
  EXPECT_NE(result.stderr_text.find("SFIQTX: error 75 (path/file access error)"), std::string::npos)
      << result.stderr_text;
}

}  // namespace
}  // namespace stats
