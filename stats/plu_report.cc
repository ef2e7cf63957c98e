#include "stats/plu_report.h"

#include "common/basic_text.h"
#include "common/number_format.h"
#include "platform/coding.h"

namespace stats {

namespace {

using common::FormatPicture;
using common::Library;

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
  int slot = plus.Find(plu);
  ShowProgress(lib, FormatPicture("   ###.##%", {(slot != 0 ? slot : plus.size()) * 100.0 /
                                                  plus.size()}));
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

std::string AmountText(double amount) {
  return FormatPicture(amount > 9999999 ? "##########" : "##,###,###", {amount});
}

// The class letter of position i: from the PLU of the first ranking (day,
// month, year) with a value there; 0 when all three values are 0.
char PositionClass(const StatisticsRun& run, const Rankings& rankings, int i) {
  for (RankingPeriod period : {kDayPeriod, kMonthPeriod, kYearPeriod}) {
    const Ranking& ranking = rankings.Of(period);
    if (ranking.Value(i) == 0) continue;
    char first = ranking.Key(i).empty() ? ' ' : ranking.Key(i)[0];
    // Only PLUs of super-categories 1-8 are ranked.
    return first >= '1' && first <= '8' ? run.parameters.SuperCategoryClasses[first - '1'] : ' ';
  }
  return 0;
}

class PluPassPrinter {
 public:
  PluPassPrinter(Library& lib, const StatisticsRun& run, const PluSlots& plus,
                 const Rankings& rankings, RankingPass pass)
      : lib_(lib),
        run_(run),
        plus_(plus),
        rankings_(rankings),
        pass_(pass),
        printer_(lib.env().printer()),
        printing_(run.parameters.PrintPluReport == "1"),
        row_limit_(static_cast<int>(platform::Val(run.parameters.RowsPerCategory))) {}

  // Returns whether a row of the pass lay within the row limit.
  bool PrintPositions() {
    char current_class = ' ';
    for (int i = 1; i <= kRankingPositions; ++i) {
      ShowProgress(lib_, FormatPicture("           ###.##%", {i * 100.0 / kRankingPositions}));
      char position_class = PositionClass(run_, rankings_, i);
      if (position_class == 0) break;
      if (position_class != kFoodClass && position_class != kBeverageClass) continue;
      if (position_class != current_class) {
        current_class = position_class;
        char own_class = pass_ == kPassA ? kFoodClass : kBeverageClass;
        if (position_class != own_class) break;
        OpenSection();
      }
      ++section_rows_;
      bool within_limit = section_rows_ <= row_limit_;
      if (within_limit) section_printed_ = true;
      AddPosition(i, within_limit && printing_);
    }
    return section_printed_;
  }

  void PrintTotals() {
    printer_.SelectMode(20);
    printer_.PrintAt(13, "TOTALES:");
    printer_.PrintAt(30, FormatPicture("#####", {units_.day}));
    printer_.PrintAt(35, AmountPicture(amounts_.day));
    printer_.PrintAt(68, FormatPicture("#######", {units_.month}));
    printer_.PrintAt(75, AmountPicture(amounts_.month));
    printer_.PrintAt(111, FormatPicture("########", {units_.year}));
    printer_.PrintAt(119, AmountPicture(amounts_.year));
    printer_.NewLine();
    printer_.SelectMode(4);
    printer_.Print(" ");
    printer_.NewLine();
    lib_.state.LineCount += 2;
  }

 private:
  static std::string AmountPicture(double amount) { return FormatPicture("##,###,###", {amount}); }

  void OpenSection() {
    const char* title = pass_ == kPassA ? "ALIMENTOS" : "BEBIDAS  ";
    if (pass_ == kPassB && run_.parameters.BeveragesOnNewPage == "1") lib_.state.LineCount = 51;
    if (!printing_) return;
    lib_.CountReportLine();
    printer_.NewLine();
    lib_.CountReportLine();
    printer_.SelectMode(8);
    printer_.PrintAt(7, title);
    printer_.NewLine();
  }

  // Looks up the position's three PLUs, prints its row when asked and adds
  // it to the totals.
  void AddPosition(int i, bool print_row) {
    if (print_row) {
      lib_.CountReportLine();
      printer_.SelectMode(4);
      printer_.PrintAt(3, FormatPicture("###", {double(section_rows_)}));
    }
    double year_amount = 0;
    for (const PluGroup& group : kPluGroups) {
      const Ranking& ranking = rankings_.Of(group.period);
      PluFigures figures = LookUpPlu(lib_, run_, plus_, ranking.Key(i), group.period);
      units_.Of(group.period) += ranking.Value(i);
      amounts_.Of(group.period) += figures.amount;
      if (group.period == kYearPeriod) year_amount = figures.amount;
      if (!print_row || figures.amount == 0) continue;
      printer_.PrintAt(group.plu_column, ranking.Key(i));
      printer_.PrintAt(group.name_column, common::Mid(figures.name, 1, 18));
      printer_.PrintAt(group.units_column, FormatPicture(group.units_picture, {ranking.Value(i)}));
      printer_.PrintAt(group.amount_column, AmountText(figures.amount));
      if (group.days_column != 0) {
        printer_.PrintAt(group.days_column, FormatPicture(group.days_picture, {double(figures.days)}));
      }
    }
    if (!print_row) return;
    if (year_amount == 0) printer_.Print(" ");
    printer_.NewLine();
  }

  Library& lib_;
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

void PrintPluPass(Library& lib, const StatisticsRun& run, const PluSlots& plus,
                  const Rankings& rankings, RankingPass pass, DayTotalsFile& day_totals) {
  lib.ShowPrinting();
  PluPassPrinter printer(lib, run, plus, rankings, pass);
  bool section_printed = printer.PrintPositions();
  if (!section_printed || run.parameters.PrintPluReport != "1") {
    lib.NotifyPrintFinished();
    return;
  }
  printer.PrintTotals();
  PrintDaysWithSalesLine(lib, RecordedSalesDays(day_totals, run.SalesSlot));
}

}  // namespace stats
