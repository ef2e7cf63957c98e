/*
 * Ranks waiters by sales and PLUs by units for the day, the month and the year to date. For each
 * period the slots in use are written to a work file, a sort kit orders that file by name, and the
 * first positions are read back into the arrays of Rankings. RankPeriod does this for both kinds;
 * RankingKind and two callbacks hold what differs. One work file serves all periods of a kind, so
 * they must run one after another, and a ranking must be cleared before it is loaded again.
 */
#include "stats/rankings.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "common/number_format.h"
#include "common/progress.h"
#include "platform/runtime_error.h"

namespace stats {

namespace {

using common::Library;

// What the waiter and the PLU rankings do differently.
struct RankingKind {
  const char* work_file;
  const char* accumulation_notice;  // shown again after each sort
  // The PLU progress figures carry the pass and the period.
  bool progress_with_pass;
  // PLUs load all 750 positions (those past the sorted file stay cleared);
  // waiters load the records the build wrote.
  bool load_every_position;
};

constexpr RankingKind kWaiterRanking = {"100VXM.QUE", kWaiterAccumulationNotice, false, false};
constexpr RankingKind kPluRanking = {"100VXP.QUE", kPluAccumulationNotice, true, true};

constexpr char kSortingNotice[] = "Ordenando, favor de esperar...                   ";
constexpr char kSortFailed[] =
    "*** ERROR AL ORDENAR ARCHIVO INDICE ...VERFIFIQUE QUE HAYA ESPACIO SUFICIENTE";

// The work file of one ranking, rebuilt empty.
template <class R>
class WorkFile {
 public:
  // The file of the previous period must go first. Records are written from 1 up without
  // shortening the file, so a smaller build would leave old records behind its end and the sort
  // would mix them in.
  WorkFile(Library& lib, const StatisticsRun& run, const RankingKind& kind)
      : lib_(lib), kind_(kind), name_(run.OnStatisticsDrive(kind.work_file)) {
    Open();
    file_->Close();
    // Deleted where it is opened and sorted: on the statistics drive.
    platform::Attempt(std::source_location::current(), [&] { lib_.env().files().Delete(name_); });
    Open();
  }

  void Add(const R& record) { file_.Put(++written_, record); }
  int written() const { return written_; }
  platform::RecordFile<R>& file() { return file_; }

  // Sorts the file in place; a failed sort ends the program.
  void Sort(const std::string& specification) {
    ShowNoticeInPlace(lib_, kSortingNotice);
    // The kit is given the file by name, so the file is closed here and opened again before it is
    // read.
    file_.Close();
    platform::SortResult result = lib_.env().sort_kit().Sort(specification);
    // The count is unsigned to the kit's callers and used for nothing else.
    [[maybe_unused]] int count = result.count < 0 ? result.count + 65536 : result.count;
    if (result.status != platform::kSortDone) {
      lib_.PrintLine();
      lib_.Print(kSortFailed +
                 common::PlainNumber(result.status, common::NumberPrecision::kSingle));
      lib_.PrintLine();
      lib_.EndProgram();
    }
    Open();
    ShowNoticeInPlace(lib_, kind_.accumulation_notice);
  }

 private:
  void Open() { file_ = OpenRecords<R>(lib_, name_); }

  Library& lib_;
  const RankingKind& kind_;
  std::string name_;
  platform::RecordFile<R> file_;
  int written_ = 0;
};

// The picture must match the kind: it needs three number fields with the pass and two without it,
// as the values are filled in by order.
std::string PassAndPeriodProgress(const char* picture, const RankingKind& kind, RankingPass pass,
                                  RankingPeriod period, double percent) {
  if (kind.progress_with_pass) {
    return common::FormatPicture(picture, {double(pass), double(period), percent});
  }
  return common::FormatPicture(picture, {double(period), percent});
}

// Build, sort and load of one period. make_entry gives the work record of
// a slot, or nothing for a slot that stands in no ranking; read_entry the
// key and value of a sorted record.
template <class R, class Slots, class MakeEntry, class ReadEntry>
void RankPeriod(Library& lib, const StatisticsRun& run, const RankingKind& kind, RankingPass pass,
                RankingPeriod period, const Slots& slots, const std::string& specification,
                MakeEntry make_entry, ReadEntry read_entry, Ranking& ranking) {
  WorkFile<R> work(lib, run, kind);
  const char* build_picture = kind.progress_with_pass ? "Indice # # ###.##%" : "Indice   # ###.##%";
  common::RecordWalk walk(lib, {kProgressColumn,
                                [&](int64_t slot) {
                                  return PassAndPeriodProgress(
                                      build_picture, kind, pass, period,
                                      common::PercentOf(slot, slots.size()));
                                },
                                common::ProgressColour::kWhiteOnRed});
  for (int slot = 1; slot <= slots.size(); ++slot) {
    const auto& record = slots[slot];
    // A cancel ends the build; the records written so far are ranked.
    if (walk.Cancelled(slot)) break;
    // An empty result skips the slot, so the work file has no gaps, and its positions do not
    // correspond to slot numbers.
    std::optional<R> entry = make_entry(record);
    if (entry) work.Add(*entry);
  }

  work.Sort(specification);

  // With 52 PLUs written, the loop still runs to 750 and records 53 onwards meet the end of the
  // file; with 30 waiters it stops at 30.
  int positions =
      kind.load_every_position ? kRankingPositions : std::min(work.written(), kRankingPositions);
  for (int i = 1; i <= positions; ++i) {
    double percent = i * 100.0 / kRankingPositions;
    ShowProgress(lib, kind.progress_with_pass
                          ? PassAndPeriodProgress("Vector # # ###.##%", kind, pass, period, percent)
                          : common::FormatPicture("Vector     ###.##%", {percent}));
    // The read must come before the eof test, since it is the read that runs past the end.
    R entry = work.file().Get(i);
    // Nothing is stored here, so an array that was not cleared would keep codes from the earlier
    // pass. The PLU run depends on RunPlrqtx clearing the rankings between its passes.
    if (work.file()->eof()) continue;  // past the sorted file: stays cleared
    read_entry(entry, &ranking.keys[i - 1], &ranking.values[i - 1]);
  }
  work.file().Close();
}

constexpr char kWaiterSortTail[] = R"(\0\14\N\N\0\1\08\D\D\0\Y\D\13\2\I\E\0\0)";
// The two PLU tails must bring food ahead of beverages in pass A and beverages ahead of food in
// pass B, because the report stops at the first position of the other class.
constexpr char kPluSortTailA[] = R"(\0\16\N\N\0\1\1\A\A\2\08\D\D\0\Y\D\15\2\I\E\0\0)";
constexpr char kPluSortTailB[] = R"(\0\16\N\N\0\1\1\D\A\2\08\D\D\0\Y\D\15\2\I\E\0\0)";

// A value that is no number is out of range too.
bool OutOfRange(double value) { return !(value >= 0 && value <= kRankValueCeiling); }

}  // namespace

void Ranking::Clear() {
  keys.fill(std::string());
  values.fill(0);
}

Ranking& Rankings::Of(RankingPeriod period) {
  return period == kDayPeriod ? day : period == kMonthPeriod ? month : year;
}

const Ranking& Rankings::Of(RankingPeriod period) const {
  return period == kDayPeriod ? day : period == kMonthPeriod ? month : year;
}

void Rankings::Clear() {
  day.Clear();
  month.Clear();
  year.Clear();
}

// Out-of-range values count as 0, and for the year they are dropped month by month before the sum
// is tested as well. With sales_month 3 and months of 100, -5 and 20 the year value is 120; later
// months are not looked at.
double RankValue(RankingPeriod period, double day_value, const MonthValues& months,
                 int sales_month) {
  double value = 0;
  switch (period) {
    case kDayPeriod:
      value = day_value;
      break;
    case kMonthPeriod:
      value = months[sales_month - 1];
      break;
    case kYearPeriod:
      for (int m = 1; m <= sales_month; ++m) {
        if (!OutOfRange(months[m - 1])) value += months[m - 1];
      }
      break;
  }
  return OutOfRange(value) ? 0 : value;
}

// The file is named twice, as input and as output, for a sort in place.
std::string WaiterRankingSortSpecification(const std::string& work_file) {
  return R"(2\1\0\0\)" + work_file + "\\" + work_file + kWaiterSortTail;
}

std::string PluRankingSortSpecification(const std::string& work_file, RankingPass pass) {
  return R"(2\1\0\0\)" + work_file + "\\" + work_file +
         (pass == kPassA ? kPluSortTailA : kPluSortTailB);
}

void RankWaiters(Library& lib, const StatisticsRun& run, const WaiterSlots& waiters,
                 Rankings& rankings) {
  // The day comes last, so the work file is left holding the day's ranking.
  for (RankingPeriod period : {kYearPeriod, kMonthPeriod, kDayPeriod}) {
    auto make_entry = [&](const WaiterSalesRecord& slot) -> std::optional<WaiterRankingRecord> {
      if (slot.SlotStatus == kFreeSlot) return std::nullopt;
      WaiterRankingRecord entry;
      entry.RankValue =
          RankValue(period, slot.WaiterDaySales, slot.WaiterMonthSales, run.SalesMonth);
      entry.WaiterNumber = slot.WaiterNumber;
      return entry;
    };
    auto read_entry = [](const WaiterRankingRecord& entry, std::string* key, double* value) {
      *key = entry.WaiterNumber;
      *value = entry.RankValue;
    };
    // The pass has no effect for waiters: their progress figures leave it out.
    RankPeriod<WaiterRankingRecord>(
        lib, run, kWaiterRanking, kPassA, period, waiters,
        WaiterRankingSortSpecification(run.OnStatisticsDrive(kWaiterRanking.work_file)), make_entry,
        read_entry, rankings.Of(period));
  }
}

void RankPlus(Library& lib, const StatisticsRun& run, const PluSlots& plus, RankingPass pass,
              Rankings& rankings) {
  const std::string& classes = run.parameters.SuperCategoryClasses;
  for (RankingPeriod period : {kYearPeriod, kMonthPeriod, kDayPeriod}) {
    auto make_entry = [&](const PluSalesRecord& slot) -> std::optional<PluRankingRecord> {
      if (slot.SlotStatus == kFreeSlot) return std::nullopt;
      char first = slot.PluCode[0];
      // This test also guards the lookup below: "4" gives classes[3], while "0" or "9" would index
      // outside the eight letters.
      if (first < '1' || first > '8') return std::nullopt;
      PluRankingRecord entry;
      entry.ClassLetter = classes[first - '1'];
      // Units decide the rank, so a PLU whose sales net to 0 can still lead.
      entry.RankValue = RankValue(period, slot.PluDayUnits, slot.PluMonthUnits, run.SalesMonth);
      entry.PluCode = slot.PluCode;
      return entry;
    };
    auto read_entry = [](const PluRankingRecord& entry, std::string* key, double* value) {
      *key = entry.PluCode;
      *value = entry.RankValue;
    };
    RankPeriod<PluRankingRecord>(
        lib, run, kPluRanking, pass, period, plus,
        PluRankingSortSpecification(run.OnStatisticsDrive(kPluRanking.work_file), pass), make_entry,
        read_entry, rankings.Of(period));
  }
}

}  // namespace stats
