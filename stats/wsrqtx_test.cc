// WSRQTX and WSRQTX2 run headless on statistics sites: the day's waiter
// sales, the day control, the rankings, the report and the day totals,
// checked in the files at their byte positions and in the decoded report.
#include <gtest/gtest.h>

#include <string>

#include "stats/statistics_program_test.h"

namespace stats {
namespace {

using statistics_site::DoubleAt;
using statistics_site::Int16At;
using statistics_site::SaleLine;
using statistics_site::TextAt;
using statistics_site::WaiterMonthDays;
using statistics_site::WaiterMonthSales;
using test_support::FindLine;
using test_support::Line;
using test_support::RunResult;

// Runs the two programs on a scratch site. A test puts parameters, waiter slots and a day's sale
// lines there, calls Run, then reads the files back and searches the decoded pages. Expected
// values are worked by hand, so changing an input amount means working the sums out again.
class WsrqtxTest : public StatisticsProgramTest {
 protected:
  // The amount is text, right-aligned in eight characters. The default PLU counts as an ordinary
  // sale; the tests pass "94001" for a courtesy and "91234" for a line that adds to neither sales
  // nor courtesies.
  SaleLine Sale(const char* waiter, const char* amount, const char* plu = "12345") {
    SaleLine line;
    line.waiter = waiter;
    line.amount = amount;
    line.plu = plu;
    return line;
  }
  // The pointer leads into the pages of the result, so it holds only while that result lives. It
  // is null when no line has the text, so check it before using it where the line may be missing.
  const Line* Printed(std::string_view text, const RunResult& result) {
    return FindLine(result.pages, text);
  }
  // The rows of a one-page report: the lines between the heading and the
  // gross sales.
  int Rows(const RunResult& result) {
    // Eight heading lines, at indexes 0 to 7, come before the first row. With two waiters the
    // gross sales stand at index 10, and 10 - 8 gives 2. A report without that line gives -1,
    // which cannot be taken for an empty ranking.
    int page = 0, line = 0;
    if (FindLine(result.pages, "VENTAS BRUTAS", &page, &line) == nullptr) return -1;
    return line - 8;
  }
};

TEST_F(WsrqtxTest, PrintsTheDayOfTheWaitersAndRecordsIt) {
  UseParameters({.name = "LA PLAZA"});
  // Waiter 0001 worked five days in January; 0002 is new today.
  statistics_site::WaiterSlot ana{.number = "0001"};
  // January's 200 and five days make the year differ from the month: 200 + 150 is 350 in sales,
  // and 5 + 1 is 6 days.
  ana.months[0] = 200;
  ana.days[0] = 5;
  PutWaiter(1, ana);
  site.WriteText("POS-B", statistics_site::PosBytes("19", "0001", "ANA LOPEZ", "AL", 3) +
                              statistics_site::PosBytes("19", "0002", "BETO RUIZ", "BR", 12));
  // Waiter 0001 sells 100 + 50 = 150 and waiter 0002 sells 80, so the gross is 230. The 20 on PLU
  // 94001 is a courtesy: it stays out of waiter 0002's sales and is taken off later, leaving 210
  // net.
  UseDay({Sale("0001", "  100.00"), Sale("0002", "   80.00"), Sale("0001", "   50.00"),
          Sale("0002", "   20.00", "94001")});

  RunResult result = Run("WSRQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);

  // The slots: day and month sales of March, a day worked, the names.
  std::string first = Waiter(1), second = Waiter(2);
  // Positions count from 1, and byte 40 starts the day's sales. For Ana the day and the month
  // agree because her slot held nothing for March before.
  EXPECT_EQ(DoubleAt(first, 40), 150);
  EXPECT_EQ(WaiterMonthSales(first, 3), 150);
  EXPECT_EQ(WaiterMonthDays(first, 3), 1);
  EXPECT_EQ(TextAt(first, 6, 24), "ANA LOPEZ" + std::string(15, ' '));
  EXPECT_EQ(TextAt(first, 30, 8), "AL      ");
  EXPECT_EQ(Int16At(first, 38), 3);
  // Byte 1 tells whether a slot is in use: 0 once a waiter holds it, 255 while it is free. The
  // cast is needed because a plain char may be signed and 255 would then compare as -1.
  EXPECT_EQ(static_cast<uint8_t>(second[0]), 0);
  EXPECT_EQ(TextAt(second, 2, 4), "0002");
  EXPECT_EQ(DoubleAt(second, 40), 80);
  // The day totals of March 6 (slot 68), the last processed date, the
  // closing date, and the PLU statistics started.
  EXPECT_EQ(DoubleAt(DayTotals(68), 1), 230);
  // Each day has a record at (month - 1) * 31 + day, so March 6 is 2 * 31 + 6 = 68. The gross is
  // the double at byte 1 and the courtesies are the double at byte 9.
  EXPECT_EQ(DoubleAt(DayTotals(68), 9), 20);
  EXPECT_EQ(TextAt(site.ReadFile("PRMPLU.QUE"), 62, 7), "06Mar26");
  // The closing date is written year first, while the sale file gives its date as month, day,
  // year.
  EXPECT_EQ(site.ReadFile("CIERRE2.DWK"), "260306");
  EXPECT_TRUE(Ran("PLRQTX"));
  EXPECT_EQ(result.screen.At(23, 2, 30), "EL PROCESO TERMINO, GRACIAS...");
  // The progress figures leave white on red, so the screen cleared for the
  // rankings is red.
  EXPECT_EQ(result.screen.Background(10, 40), 4);

  // An ASSERT, since the lines below index into the first page and must not run without it.
  ASSERT_EQ(result.pages.size(), 1u);
  const std::vector<Line>& lines = result.pages[0].lines;
  ASSERT_EQ(lines.size(), 66u);  // the page filled to its end
  std::string rule;
  // The box character takes several bytes in UTF-8, so the rule is built by appending a string and
  // not by repeating one char.
  for (int i = 0; i < 77; ++i) rule += "═";
  EXPECT_EQ(lines[0].paper, rule);
  EXPECT_EQ(lines[1].At(2, 16), "FECHA: 07-Mar-26");
  EXPECT_EQ(lines[1].At(69, 9), "HOJA:   1");
  EXPECT_EQ(lines[2].At(14, 17), "VENTAS POR MESERO");
  EXPECT_EQ(lines[2].mode, 40);
  EXPECT_NE(lines[3].paper.find("LA PLAZA"), std::string::npos);
  EXPECT_EQ(lines[4].At(2, 15), "INTERFASE VELOR");
  EXPECT_EQ(lines[4].At(58, 20), "VENTAS DEL 06-Mar-26");
  EXPECT_EQ(lines[5].paper,
            "╒═══╤════╤═╤══════════════════════╤═════════╤════╤═╤══════════════════════╤═════════╤"
            "══╤════╤═╤══════════════════════╤═════════╤═══╕");
  EXPECT_EQ(lines[6].paper,
            "│POS│NUME│C│  NOMBRE DEL MESERO   │$ VTA/DIA│NUME│C│  NOMBRE DEL MESERO   │$ VTA/MES│"
            "DT│NUME│C│  NOMBRE DEL MESERO   │$ VTA/AÑO│ DT│");
  EXPECT_EQ(lines[7].paper,
            "└───┼────┴─┴──────────────────────┴─────────┼────┴─┴──────────────────────┴─────────┴"
            "──┼────┴─┴──────────────────────┴─────────┴───┘");

  // Row 1: Ana, first in every period.
  const Line& row1 = lines[8];
  EXPECT_EQ(row1.mode, 4);
  EXPECT_EQ(row1.At(3, 3), "  1");
  EXPECT_EQ(row1.At(7, 4), "0001");
  EXPECT_EQ(row1.At(12, 1), "3");
  EXPECT_EQ(row1.At(14, 22), "ANA LOPEZ             ");
  EXPECT_EQ(row1.At(36, 10), "    150.00");
  EXPECT_EQ(row1.At(47, 4), "0001");
  EXPECT_EQ(row1.At(76, 10), "    150.00");
  EXPECT_EQ(row1.At(87, 2), " 1");
  EXPECT_EQ(row1.At(90, 4), "0001");
  EXPECT_EQ(row1.At(119, 10), "    350.00");
  EXPECT_EQ(row1.At(130, 3), "  6");
  // Row 2: Beto, whose C value 12 prints as 0.
  EXPECT_EQ(lines[9].At(3, 11), "  2 0002 0 ");
  EXPECT_EQ(lines[9].At(14, 9), "BETO RUIZ");
  EXPECT_EQ(lines[9].At(36, 10), "     80.00");

  EXPECT_EQ(lines[10].At(14, 14), "VENTAS BRUTAS:");
  EXPECT_EQ(lines[10].At(35, 11), "     230.00");
  EXPECT_EQ(lines[10].At(75, 11), "     230.00");
  // The year's gross adds Ana's January: 200 + 150 + 80 = 430. Less the 20 of courtesies that is
  // the 410 net below.
  EXPECT_EQ(lines[10].At(118, 11), "     430.00");
  EXPECT_EQ(lines[11].At(13, 14), "(-)CORTESIAS :");
  EXPECT_EQ(lines[11].At(34, 11), "      20.00");
  EXPECT_EQ(lines[11].At(117, 11), "      20.00");
  EXPECT_EQ(lines[12].At(13, 14), "VENTAS NETAS :");
  EXPECT_EQ(lines[12].At(34, 11), "     210.00");
  EXPECT_EQ(lines[12].At(117, 11), "     410.00");
  // Ana's five days of January are only in her waiter slot. The footer still expects one day,
  // starting at March 6.
  EXPECT_EQ(lines[14].At(13, 63),
            "Información desde el  6-Mar-26.    1 Dias de venta registrados.");
  for (size_t i = 15; i < lines.size(); ++i) EXPECT_EQ(lines[i].paper, "") << i;
}

TEST_F(WsrqtxTest, TheYearStartsAfreshOnJanuaryFirstAndSecond) {
  // The clock alone decides here; the sales date is December 31 in every case.
  struct Case {
    const char* now;
    bool reinitialised;
  } cases[] = {{"2026-01-01 08:00", true},
               {"2026-01-02 23:59", true},
               {"2026-01-03 08:00", false},
               {"2026-02-01 08:00", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    statistics_site::WriteStatisticsFiles(site);
    PutWaiter(1, {.number = "0099", .name = "DEL AÑO PASADO", .day = 5});
    // Record 300 is October 21 (9 * 31 + 21), a day this run does not touch, so its totals change
    // only if the whole year is cleared.
    site.WriteRecord("VTATOT.QUE", 300, statistics_site::DayTotalsBytes(900, 15));
    UseDay({Sale("0001", "   40.00")}, "123125");

    RunResult result = Run("WSRQTX", "", c.now);
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    if (c.reinitialised) {
      EXPECT_EQ(TextAt(Waiter(1), 2, 4), "0001");  // the old waiter's slot was freed
      EXPECT_EQ(DoubleAt(DayTotals(300), 1), 0);
      EXPECT_EQ(DoubleAt(DayTotals(300), 9), 0);
    } else {
      // Without the clearing the old waiter keeps slot 1, and the new one takes the next free
      // slot.
      EXPECT_EQ(TextAt(Waiter(1), 2, 4), "0099");
      EXPECT_EQ(TextAt(Waiter(2), 2, 4), "0001");
      EXPECT_EQ(DoubleAt(DayTotals(300), 1), 900);
    }
    // December 31 is 11 * 31 + 31 = 372, the last day record. It holds 40 in all four cases, so
    // the clearing has to come before the day is booked.
    EXPECT_EQ(DoubleAt(DayTotals(372), 1), 40);  // December 31
  }
}

TEST_F(WsrqtxTest, ASecondRunOnJanuaryFirstClearsTheYearAgain) {
  // The first run leaves a gross of 40 in record 372. Only the clearing at the start of the second
  // run keeps that from counting as a day already done.
  UseDay({Sale("0001", "   40.00")}, "123125");
  for (int run = 1; run <= 2; ++run) {
    RunResult result = Run("WSRQTX", "", "2026-01-01 08:00");
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
  }
  // Not refused as done, and not added twice.
  EXPECT_FALSE(Ran("PSMEN2"));
  // 40 and not 80: the second run books the day into an emptied year.
  EXPECT_EQ(WaiterMonthSales(Waiter(1), 12), 40);
  EXPECT_EQ(WaiterMonthDays(Waiter(1), 12), 1);
}

TEST_F(WsrqtxTest, ADayAlreadyDoneWritesTheClosingDateAndHandsOver) {
  // The stored gross of 500 stands for an earlier run of March 6, the day that UseDay writes by
  // default.
  site.WriteRecord("VTATOT.QUE", 68, statistics_site::DayTotalsBytes(500, 0));
  site.WriteText("CIERRE2.DWK", "251231");
  PutWaiter(1, {.number = "0001", .day = 40});
  UseDay({Sale("0001", "  100.00")});

  RunResult result = Run("WSRQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(site.ReadFile("CIERRE2.DWK"), "260306");
  EXPECT_TRUE(Ran("PSMEN2"));
  EXPECT_FALSE(Ran("PLRQTX"));
  EXPECT_FALSE(result.printed);
  EXPECT_EQ(DoubleAt(Waiter(1), 40), 0);  // the day reset came first
  EXPECT_EQ(WaiterMonthSales(Waiter(1), 3), 0);
  // Still 500, so the 100 in the sale file was not added on top.
  EXPECT_EQ(DoubleAt(DayTotals(68), 1), 500);
}

TEST_F(WsrqtxTest, TheDateComesFromTheWindowOfRecords50To500) {
  struct Case {
    const char* what;
    int ticket_record;     // 0: none
    int date_record;       // a record of another type holding date bytes
    const char* ticket;    // bytes 9-15 of the ticket
    const char* expected;  // sales date as printed
    int slot;
  } cases[] = {
      {"a ticket of the window", 50, 0, "0030526", "05-Mar-26", 67},
      {"the last record read", 0, 500, "0030526", "04-Mar-26", 66},
      {"the header", 0, 0, "0030526", "06-Mar-26", 68},
      // A day "0:" passes the text check but names no day.
      {"the header after a ticket of no day", 50, 0, "0030:26", "06-Mar-26", 68},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    statistics_site::WriteStatisticsFiles(site);
    // Emptied first, so that no record from a case of 510 lines is left at 50 or 500 when the
    // one-line header case runs.
    site.WriteText("ORDER1.QUE", "");
    // Sale lines start at record 3, so 510 of them reach past record 500, the end of the window.
    // One line keeps the file shorter than the window.
    std::vector<SaleLine> lines(c.ticket_record == 0 && c.date_record == 0 ? 1 : 510,
                                Sale("0001", "   10.00"));
    // Only the first line is a sale of type '1'. The type '2' lines fill the window without adding
    // to the totals, so every case expects a gross of 10.
    for (SaleLine& line : lines) line.type = '2';
    lines[0].type = '1';
    UseDay(lines);
    // The ticket at record 2 lies before the window.
    site.WriteRecord("ORDER1.QUE", 2,
                     test_support::RecordBuilder(128, ' ').Text(9, 7, "0030126").Bytes());
    // The ticket bytes are a type digit and then the date: "0030526" is type '0' and March 5,
    // 2026. In "0030:26" the day is "0:", which as text lies between "01" and "31" because ':'
    // follows '9'.
    if (c.ticket_record != 0) {
      site.WriteRecord("ORDER1.QUE", c.ticket_record,
                       test_support::RecordBuilder(128, ' ').Text(9, 7, c.ticket).Bytes());
    }
    if (c.date_record != 0) {
      // Type '2' is not a ticket, yet the date in record 500 is used: with no ticket in the
      // window, the last record read supplies it.
      site.WriteRecord("ORDER1.QUE", c.date_record,
                       test_support::RecordBuilder(128, ' ').Text(9, 7, "2030426").Bytes());
    }
    RunResult result = Run("WSRQTX");
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    ASSERT_NE(FindLine(result.pages, "VENTAS DEL "), nullptr) << printout;
    EXPECT_EQ(FindLine(result.pages, "VENTAS DEL ")->At(69, 9), c.expected);
    EXPECT_EQ(DoubleAt(DayTotals(c.slot), 1), 10);
  }
}

TEST_F(WsrqtxTest, AnInvalidDatePrintsItsLineAndEnds) {
  // "0:" passes the text check of a day but names none.
  for (const char* date : {"133126", "030026", "030:26"}) {
    SCOPED_TRACE(date);
    // The site is not rebuilt between dates, so the 40 is put back each time; otherwise a later
    // pass would find the zero left by the one before.
    PutWaiter(1, {.number = "0001", .day = 40});
    UseDay({Sale("0001", "  100.00")}, date);
    RunResult result = Run("WSRQTX");
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    ASSERT_EQ(result.pages.size(), 1u);
    ASSERT_EQ(result.pages[0].lines.size(), 1u);
    const Line& line = result.pages[0].lines[0];
    EXPECT_EQ(line.paper,
              ">>> LA FECHA " + std::string(date) + " DEL ARCHIVO ORDER1.QUE ES INCORRECTA");
    EXPECT_EQ(line.mode, 4);
    EXPECT_FALSE(site.Exists("CIERRE2.DWK"));
    EXPECT_FALSE(Ran("PLRQTX"));
    EXPECT_EQ(DoubleAt(Waiter(1), 40), 0);  // only the day reset happened
    EXPECT_EQ(WaiterMonthSales(Waiter(1), 3), 0);
  }
}

TEST_F(WsrqtxTest, CourtesiesAreNeverGrossedUpAndZeroAmountsCountForNothing) {
  // With gross-up on and a tax of 10.00, an ordinary sale of 100 is booked as 110, while the
  // courtesy of 50 stays 50 and does not become 55. The net is 110 - 50 = 60.
  UseParameters({.tax = "10.00", .gross_up = "1"});
  SaleLine voided = Sale("0003", "   60.00");
  voided.void_mark = 'v';
  UseDay({Sale("0001", "  100.00"), Sale("0001", "   50.00", "94001"),
          Sale("0001", "   30.00", "91234"), Sale("0002", "    0.00"),
          Sale("0002", "    0.00", "94001"), voided});

  RunResult result = Run("WSRQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);
  EXPECT_DOUBLE_EQ(DoubleAt(Waiter(1), 40), 110);
  // No slot for the waiter of the zero lines nor for the voided line.
  EXPECT_EQ(static_cast<uint8_t>(Waiter(2)[0]), 255);
  // Compared with a tolerance, since 10 percent has no exact binary form.
  EXPECT_DOUBLE_EQ(DoubleAt(DayTotals(68), 1), 110);
  EXPECT_EQ(DoubleAt(DayTotals(68), 9), 50);
  ASSERT_NE(Printed("(-)CORTESIAS", result), nullptr);
  EXPECT_EQ(Printed("(-)CORTESIAS", result)->At(34, 11), "      50.00");
  EXPECT_EQ(Printed("VENTAS NETAS", result)->At(34, 11), "      60.00");
}

TEST_F(WsrqtxTest, ANegativeDayRanksAsZeroYetCountsADayWorked) {
  // Waiter 0001 ends at 20 - 50 = -30. The slot keeps the -30, but the ranking takes it as 0, so
  // the gross is 100 and not 70.
  UseDay({Sale("0001", "   20.00"), Sale("0001", "  -50.00"), Sale("0002", "  100.00")});
  RunResult result = Run("WSRQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);
  EXPECT_EQ(DoubleAt(Waiter(1), 40), -30);
  EXPECT_EQ(WaiterMonthDays(Waiter(1), 3), 1);
  // One row only: the negative waiter's values are all 0.
  EXPECT_NE(Printed("  1 0002", result), nullptr);
  EXPECT_EQ(Rows(result), 1);
  EXPECT_EQ(Printed("VENTAS BRUTAS", result)->At(35, 11), "     100.00");
  EXPECT_EQ(DoubleAt(DayTotals(68), 1), 100);
}

TEST_F(WsrqtxTest, ARecordTypeThatIsNoDigitEndsTheData) {
  SaleLine other = Sale("0001", "  900.00");
  other.type = '2';
  SaleLine end = Sale("0001", "  900.00");
  end.type = 'X';
  // The type '2' line is passed over and reading goes on, but 'X' stops it: 10 + 5 = 15, with
  // neither the 900s nor the last 100.
  UseDay(
      {Sale("0001", "   10.00"), other, Sale("0001", "    5.00"), end, Sale("0001", "  100.00")});
  RunResult result = Run("WSRQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(DoubleAt(Waiter(1), 40), 15);
}

TEST_F(WsrqtxTest, PrintedDaysAreCappedWhileTheStoredCountsGoOn) {
  statistics_site::WaiterSlot long_serving{.number = "0001"};
  // January to March. This run makes March 31 + 1 = 32, printed as 31, and the year 200 + 165 + 32
  // = 397, printed as 365.
  long_serving.days = {200, 165, 31};
  PutWaiter(1, long_serving);
  UseDay({Sale("0001", "   10.00")});
  RunResult result = Run("WSRQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(WaiterMonthDays(Waiter(1), 3), 32);
  const Line* row = Printed("  1 0001", result);
  ASSERT_NE(row, nullptr) << printout;
  EXPECT_EQ(row->At(87, 2), "31");
  EXPECT_EQ(row->At(130, 3), "365");
}

TEST_F(WsrqtxTest, NoFreeWaiterSlotEndsAfterAKey) {
  // Fills all 750 slots with waiters 1000 to 1749, so waiter 0001 has no slot of his own and none
  // is free.
  for (int slot = 1; slot <= 750; ++slot) PutWaiter(slot, {.number = Number(999 + slot)});
  // The first line finds waiter 1000 in slot 1 and is added. The second finds no room and ends the
  // run, so the last 30 is never booked.
  UseDay({Sale("1000", "   10.00"), Sale("0001", "   20.00"), Sale("1000", "   30.00")});
  // The "x" is the key the program waits for after its message.
  RunResult result = Run("WSRQTX", "x");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_TRUE(result.screen.Contains("NO HAY ESPACIO...")) << result.screen.Dump();
  ASSERT_FALSE(result.screen_log.empty());
  EXPECT_EQ(result.screen_log[0].header, "== wait 1");
  // The line before the full slots stays; nothing after it was added.
  EXPECT_EQ(DoubleAt(Waiter(1), 40), 10);
  EXPECT_EQ(WaiterMonthSales(Waiter(1), 3), 10);
  EXPECT_FALSE(result.printed);
  EXPECT_FALSE(site.Exists("CIERRE2.DWK"));
  EXPECT_FALSE(Ran("PLRQTX"));
}

TEST_F(WsrqtxTest, WithoutTheWaiterReportTheDayIsStillRecorded) {
  // Switches off only the printout; the day totals, the last processed date and the start of the
  // PLU statistics must not depend on it.
  UseParameters({.print_waiter_report = "0"});
  UseDay({Sale("0001", "   75.00")});
  RunResult result = Run("WSRQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_FALSE(result.printed);
  EXPECT_EQ(DoubleAt(DayTotals(68), 1), 75);
  EXPECT_EQ(TextAt(site.ReadFile("PRMPLU.QUE"), 62, 7), "06Mar26");
  EXPECT_TRUE(Ran("PLRQTX"));
}

TEST_F(WsrqtxTest, ADayWithoutRankedSalesRecordsOnlyItsClosingDate) {
  // A courtesy alone leaves nothing to rank, so even its 20 is not recorded in the day totals and
  // the last processed date stays as the site had it.
  UseDay({Sale("0001", "   20.00", "94001")});
  RunResult result = Run("WSRQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_FALSE(result.printed);
  EXPECT_EQ(DoubleAt(DayTotals(68), 1), 0);
  EXPECT_EQ(DoubleAt(DayTotals(68), 9), 0);
  EXPECT_EQ(TextAt(site.ReadFile("PRMPLU.QUE"), 62, 7), "01Ene99");
  EXPECT_EQ(site.ReadFile("CIERRE2.DWK"), "260306");
  EXPECT_TRUE(Ran("PLRQTX"));
}

TEST_F(WsrqtxTest, TheTwoBuildsReadTheWaiterFromTheirOwnBytes) {
  for (auto [program, waiter] : {std::pair{"WSRQTX", "0091"}, std::pair{"WSRQTX2", "0095"}}) {
    SCOPED_TRACE(program);
    statistics_site::WriteStatisticsFiles(site);
    SaleLine line = Sale("0091", "   10.00");
    std::string bytes = statistics_site::SaleLineBytes(line);
    // Offset 94 counts from 0 and so is byte 95. The line now names waiter 0091 in bytes 91-94 and
    // 0095 in bytes 95-98, and the slot shows which bytes the program read.
    bytes.replace(94, 4, "0095");
    UseDay({});
    // Written after UseDay, which sets up the sale file; record 3 is the place of the first sale
    // line.
    site.WriteRecord("ORDER1.QUE", 3, bytes);
    RunResult result = Run(program);
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    EXPECT_EQ(TextAt(Waiter(1), 2, 4), waiter);
  }
}

TEST_F(WsrqtxTest, AnotherStatisticsDriveHoldsTheWorkFilesAndTheMasterFile) {
  std::string drive = site.MakeDirectory("drive_d");
  UseParameters({.drive = "D"});
  // The same waiter has a different name in each master file, so the name in the slot tells which
  // file was read.
  site.WriteText("drive_d/POS-B", statistics_site::PosBytes("19", "0001", "DE LA UNIDAD D", "", 1));
  site.WriteText("POS-B", statistics_site::PosBytes("19", "0001", "DEL DIRECTORIO", "", 1));
  site.WriteText("100VXM.QUE", "not the work file");
  UseDay({Sale("0001", "   10.00")});
  // The environment variable maps drive letter D to the directory made above.
  RunResult result = Run("WSRQTX", "", "2026-03-07 21:45", {{"VELOR_DRIVE_D", drive}});
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(TextAt(Waiter(1), 6, 14), "DE LA UNIDAD D");
  EXPECT_EQ(site.ReadFile("drive_d/CIERRE2.DWK"), "260306");
  EXPECT_FALSE(site.Exists("CIERRE2.DWK"));
  // The work file has to appear on the drive, while the one of the same name in the site directory
  // keeps its text.
  EXPECT_EQ(site.ReadFile("drive_d/100VXM.QUE").size(), 14u);
  EXPECT_EQ(site.ReadFile("100VXM.QUE"), "not the work file");
}

}  // namespace
}  // namespace stats
