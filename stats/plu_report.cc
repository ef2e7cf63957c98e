/*
 * Prints one pass of the PLU report from rankings that are already loaded. Each position joins
 * three PLUs, one per period, which need not be the same; the rankings supply code and units, and
 * the slot table supplies name, sales and days. PrintPluPass first walks the positions, which
 * fills the totals, and only then prints those totals. With the report switched off the walk still
 * takes place, but no rows or totals are printed.
 */
#include "stats/plu_report.h"

#include "common/basic_text.h"
#include "common/number_format.h"
#include "common/report_line.h"
#include "platform/coding.h"
#include "stats/statistics_report.h"

namespace stats {

namespace {

using common::FormatPicture;
using common::Library;
using common::ReportLine;

constexpr char kFoodClass = 'A';
constexpr char kBeverageClass = 'B';

// The columns of one group of a row.
struct PluGroup {
  RankingPeriod period;
  int plu_column;
  int name_column;
  int units_column;
  const char* units_picture;
  int amount_column;
  int days_column;  // 0: no days
  const char* days_picture;
};

constexpr PluGroup kPluGroups[] = {
    {kDayPeriod, 7, 13, 31, "####", 35, 0, ""},
    {kMonthPeriod, 46, 52, 70, "#####", 75, 86, "##"},
    {kYearPeriod, 89, 95, 113, "######", 119, 130, "###"},
};

// What a group takes from the PLU's slot for its period.
struct PluFigures {
  std::string name;
  double amount = 0;
  int days = 0;
};

PluFigures LookUpPlu(Library& lib, const StatisticsRun& run, const PluSlots& plus,
                     const std::string& plu, RankingPeriod period) {
  // A PLU without a slot yields no name and an amount of 0, which AddPosition takes as a sign to
  // leave the group blank. Progress then shows 100%, as after a search through the whole table.
  int slot = plus.Find(plu);
  ShowProgress(
      lib, FormatPicture("   ###.##%", {(slot != 0 ? slot : plus.size()) * 100.0 / plus.size()}));
  PluFigures figures;
  if (slot == 0) return figures;
  const PluSalesRecord& record = plus[slot];
  figures.name = record.PluName;
  switch (period) {
    case kDayPeriod:
      figures.amount = record.PluDaySales;
      break;
    case kMonthPeriod:
      figures.amount = record.PluMonthSales[run.SalesMonth - 1];
      figures.days = record.PluMonthDays[run.SalesMonth - 1];
      break;
    case kYearPeriod:
      for (int m = 0; m < kMonths; ++m) {
        figures.amount += record.PluMonthSales[m];
        figures.days += record.PluMonthDays[m];
      }
      break;
  }
  return figures;
}

// The class letter of position i: from the PLU of the first ranking (day,
// month, year) with a value there; 0 when all three values are 0.
char PositionClass(const StatisticsRun& run, const Rankings& rankings, int i) {
  for (RankingPeriod period : {kDayPeriod, kMonthPeriod, kYearPeriod}) {
    const Ranking& ranking = rankings.Of(period);
    // The day's ranking can run out of values before the others do, since a PLU that sold nothing
    // today may still have units in the month or the year.
    if (ranking.Value(i) == 0) continue;
    // For 41234 the character is "4", and '4' - '1' = 3 picks the fourth class letter.
    char first = ranking.Key(i).empty() ? ' ' : ranking.Key(i)[0];
    // Only PLUs of super-categories 1-8 are ranked.
    return first >= '1' && first <= '8' ? run.parameters.SuperCategoryClasses[first - '1'] : ' ';
  }
  return 0;
}

// Serves one pass: the row count and the totals build up in PrintPositions and are then read by
// PrintTotals, so the object must not be reused for another pass.
class PluPassPrinter {
 public:
  PluPassPrinter(Library& lib, common::ReportPages& pages, const StatisticsRun& run,
                 const PluSlots& plus, const Rankings& rankings, RankingPass pass)
      : lib_(lib),
        pages_(pages),
        run_(run),
        plus_(plus),
        rankings_(rankings),
        pass_(pass),
        printer_(lib.env().printer()),
        printing_(run.parameters.PrintPluReport == "1"),
        row_limit_(static_cast<int>(platform::Val(run.parameters.RowsPerCategory))) {}

  // Returns whether a row of the pass lay within the row limit.
  bool PrintPositions() {
    // A blank is neither class, so the first food or beverage position counts as a change and
    // opens the section.
    char current_class = ' ';
    for (int i = 1; i <= kRankingPositions; ++i) {
      ShowProgress(lib_, FormatPicture("           ###.##%", {i * 100.0 / kRankingPositions}));
      char position_class = PositionClass(run_, rankings_, i);
      if (position_class == 0) break;
      // Skips before current_class is touched, so a foreign class between two rows does not open
      // the section again.
      if (position_class != kFoodClass && position_class != kBeverageClass) continue;
      if (position_class != current_class) {
        current_class = position_class;
        char own_class = pass_ == kPassA ? kFoodClass : kBeverageClass;
        // Relies on the ranking putting the pass's own class ahead of the other; the first
        // position of the other class marks the end of the section.
        if (position_class != own_class) break;
        OpenSection();
      }
      // With a limit of 45 and 50 positions, numbers 46 to 50 are not printed but still pass
      // through AddPosition for the totals.
      ++section_rows_;
      bool within_limit = section_rows_ <= row_limit_;
      if (within_limit) section_printed_ = true;
      AddPosition(i, within_limit && printing_);
    }
    return section_printed_;
  }

  void PrintTotals() {
    ReportLine(printer_)
        .Mode(20)
        .At(13, "TOTALES:")
        .Figure(30, "#####", units_.day)
        .Figure(35, kTotalAmountPicture, amounts_.day)
        .Figure(68, "#######", units_.month)
        .Figure(75, kTotalAmountPicture, amounts_.month)
        .Figure(111, "########", units_.year)
        .Figure(119, kTotalAmountPicture, amounts_.year)
        .End();
    ReportLine(printer_).Mode(4).Text(" ").End();
    // The two lines above were printed without CountLine, so the page count is made up here.
    pages_.AddLines(2);
  }

 private:
  static constexpr char kTotalAmountPicture[] = "##,###,###";

  void OpenSection() {
    if (pass_ == kPassB && run_.parameters.BeveragesOnNewPage == "1") {
      // The next counted line starts a page.
      lib_.state.LineCount = common::kReportLinesPerPage + 1;
    }
    if (!printing_) return;
    // Counted before printing, since counting is what starts a new page when the old one is full.
    pages_.CountLine();
    printer_.NewLine();
    pages_.CountLine();
    ReportLine(printer_).Mode(8).At(7, pass_ == kPassA ? "ALIMENTOS" : "BEBIDAS  ").End();
  }

  // Looks up the position's three PLUs, prints its row when asked and adds
  // it to the totals.
  void AddPosition(int i, bool print_row) {
    ReportLine line(printer_);
    if (print_row) {
      pages_.CountLine();
      line.Mode(4).Figure(3, "###", section_rows_);
    }
    double year_amount = 0;
    for (const PluGroup& group : kPluGroups) {
      const Ranking& ranking = rankings_.Of(group.period);
      PluFigures figures = LookUpPlu(lib_, run_, plus_, ranking.Key(i), group.period);
      units_.Of(group.period) += ranking.Value(i);
      // Totals are added before the print test, so neither the row limit nor a zero amount keeps
      // units out of them.
      amounts_.Of(group.period) += figures.amount;
      if (group.period == kYearPeriod) year_amount = figures.amount;
      if (!print_row || figures.amount == 0) continue;
      // Above 9,999,999 the amount prints without commas in the same ten columns: 12,345,678
      // becomes 12345678 with two blanks before it.
      line.At(group.plu_column, ranking.Key(i))
          .At(group.name_column, common::Mid(figures.name, 1, 18))
          .Figure(group.units_column, group.units_picture, ranking.Value(i))
          .Figure(group.amount_column,
                  figures.amount > 9999999 ? "##########" : kTotalAmountPicture, figures.amount);
      if (group.days_column != 0) line.Figure(group.days_column, group.days_picture, figures.days);
    }
    if (!print_row) return;
    if (year_amount == 0) line.Text(" ");
    line.End();
  }

  Library& lib_;
  common::ReportPages& pages_;
  const StatisticsRun& run_;
  const PluSlots& plus_;
  const Rankings& rankings_;
  RankingPass pass_;
  platform::PrinterPort& printer_;
  bool printing_;
  int row_limit_;
  int section_rows_ = 0;
  bool section_printed_ = false;
  PeriodTotals units_;
  PeriodTotals amounts_;
};

}  // namespace

void PrintPluPass(Library& lib, common::ReportPages& pages, const StatisticsRun& run,
                  const PluSlots& plus, const Rankings& rankings, RankingPass pass,
                  DayTotalsFile& day_totals) {
  lib.ShowPrinting();
  PluPassPrinter printer(lib, pages, run, plus, rankings, pass);
  bool section_printed = printer.PrintPositions();
  // Without a printed row, for instance when the class has no units or the limit is 0, there are
  // no totals either.
  if (!section_printed || run.parameters.PrintPluReport != "1") {
    lib.NotifyPrintFinished();
    return;
  }
  printer.PrintTotals();
  PrintDaysWithSalesLine(lib, pages, RecordedSalesDays(day_totals, run.SalesSlot));
}

}  // namespace stats
