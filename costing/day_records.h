// The records of the files that the day interfaces keep beside the cost
// system: closing status, PLU index, terminal routing and ignored terminals,
// the day-and-month accumulators, the adjustment table, the day history and
// the alternate-recipe files. Each type's Layout is its table of fields at
// their 1-based byte positions (platform/record_layout.h). Types with bytes
// that no program names keep the record as read in `raw`; Encode()
// overwrites only the named fields.
#ifndef COSTING_DAY_RECORDS_H_
#define COSTING_DAY_RECORDS_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/random_file.h"
#include "platform/record_layout.h"

namespace costing {

// "CIERRE.DWK" (and "CIERRER.DWK"), record 1: the sales date and the date
// of the run as YYMMDD, the time of the run as HH:MM.
struct ClosingStatusRecord {
  static constexpr int kLength = 17;
  static constexpr char kFill = ' ';
  std::string ClosedSalesDate;
  std::string ClosedRunDate;
  std::string ClosedRunTime;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 6, r.ClosedSalesDate);
    f.Text(7, 6, r.ClosedRunDate);
    f.Text(13, 5, r.ClosedRunTime);
  }

  static ClosingStatusRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The PLC file, one record per concept with a PLU, sorted on IndexPlu. The
// 21-byte form of the alternate-recipe build holds AlternateCode as well;
// IndexConceptRecord takes the last two bytes of either form, which is
// chosen by record_length.
struct PluConceptIndexRecord {
  static constexpr int kLength = 14;
  static constexpr int kAlternateLength = 21;
  int record_length = kLength;
  std::string IndexPlu;
  std::string IndexConceptCode;
  std::string AlternateCode;  // 21-byte form only
  int16_t IndexConceptRecord = 0;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 5, r.IndexPlu);
    f.Text(6, 7, r.IndexConceptCode);
    if (r.record_length >= kAlternateLength) f.Text(13, 7, r.AlternateCode);
    f.Int16(r.record_length - 1, r.IndexConceptRecord);
  }

  static PluConceptIndexRecord Decode(std::string_view bytes, int record_length = kLength);
  std::string Encode() const;
};

// The TSA file; record (terminal - 1) x 8 + super-category. RoutingDefined
// 0 = no routing; RoutingCentre is the digit of the CentreNumber /
// WarehouseNumber.
struct TerminalRoutingRecord {
  static constexpr int kLength = 4;
  int16_t RoutingDefined = 0;
  char RoutingSuperCategory = ' ';
  char RoutingCentre = ' ';

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Int16(1, r.RoutingDefined);
    f.Char(3, r.RoutingSuperCategory);
    f.Char(4, r.RoutingCentre);
  }

  static TerminalRoutingRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// "TERMPOS.QUE", record 1: IgnoredTerminal i (i = 1-10, at index i - 1);
// two blanks = free slot.
struct IgnoredTerminalsRecord {
  static constexpr int kLength = 20;
  static constexpr char kFill = ' ';
  static constexpr int kSlots = 10;
  std::array<std::string, kSlots> IgnoredTerminal;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    for (int i = 0; i < kSlots; ++i) f.Text(1 + 2 * i, 2, r.IgnoredTerminal[i]);
  }

  // Whether a slot holds the terminal, compared by numeric value (so "05"
  // and "5 " both stand for 5).
  bool Lists(double terminal) const;

  static IgnoredTerminalsRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The day-and-month block shared by the accumulators by consumption centre,
// by location and by warehouse; index n (1-9) is the centre, location or
// warehouse, m (1-12) the month.
struct CentreDayMonthTotals {
  static constexpr int kLength = 936;
  std::array<double, 9> DayTotals{};
  std::array<std::array<double, 12>, 9> MonthTotals{};

  double& Day(int n) { return DayTotals[n - 1]; }
  double Day(int n) const { return DayTotals[n - 1]; }
  double& Month(int n, int m) { return MonthTotals[n - 1][m - 1]; }
  double Month(int n, int m) const { return MonthTotals[n - 1][m - 1]; }

  // The 1-based positions in the block of the day figure of n and of its
  // figure of month m.
  static constexpr int DayPosition(int n) { return 1 + 8 * (n - 1); }
  static constexpr int MonthPosition(int n, int m) { return 73 + 96 * (n - 1) + 8 * (m - 1); }

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    for (int n = 1; n <= 9; ++n) f.Real8(DayPosition(n), r.DayTotals[n - 1]);
    for (int n = 1; n <= 9; ++n) {
      for (int m = 1; m <= 12; ++m) f.Real8(MonthPosition(n, m), r.MonthTotals[n - 1][m - 1]);
    }
  }

  // Adds quantity to the day figure of n and, when month is not 0, to its
  // figure of that month in record `record` of file, which holds the block
  // at block_position: a line posted reads and writes two fields of a long
  // record, where the file keeps it, and copies nothing else.
  static void AddQuantity(platform::RandomFile& file, int64_t record, int block_position, int n,
                          int month, double quantity);
  // The nine day figures of the record set to 0 the same way (written only
  // when one is not 0); the months stay.
  static void ClearDays(platform::RandomFile& file, int64_t record, int block_position);

  static CentreDayMonthTotals Decode(std::string_view bytes);
  std::string Encode() const;
};

// The VPL file (indexed by LocationNumber) and the LCI file (indexed by
// WarehouseNumber) are the bare block.
using ConceptLocationSalesRecord = CentreDayMonthTotals;
using IngredientWarehouseUseRecord = CentreDayMonthTotals;

// The LCC file, one record per concept record number: ConceptPlu (blank =
// sold under no PLU) and the CentreDayMonthTotals block by consumption
// centre.
struct ConceptCentreSalesRecord {
  static constexpr int kLength = 941;
  static constexpr int kTotalsPosition = 6;
  std::string ConceptPlu;
  CentreDayMonthTotals Totals;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 5, r.ConceptPlu);
    f.Record(kTotalsPosition, r.Totals);
  }

  static ConceptCentreSalesRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// "AJUSTEAB.QUE", records 1-15; an AdjustmentPlu of 5 blanks is free.
struct AdjustmentPluRecord {
  static constexpr int kLength = 52;
  static constexpr int kRecords = 15;
  std::string AdjustmentPlu;
  std::string AdjustmentName;
  double AdjustmentSalesFood = 0;
  double AdjustmentSalesBeverage = 0;
  double AdjustmentCostFood = 0;
  double AdjustmentCostBeverage = 0;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 5, r.AdjustmentPlu);
    f.Text(6, 15, r.AdjustmentName);
    f.Real8(21, r.AdjustmentSalesFood);
    f.Real8(29, r.AdjustmentSalesBeverage);
    f.Real8(37, r.AdjustmentCostFood);
    f.Real8(45, r.AdjustmentCostBeverage);
  }

  static AdjustmentPluRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The ANA file, record (month - 1) x 31 + day; bytes 105-128 are not
// written (kept in raw).
struct DailyAnalysisRecord {
  static constexpr int kLength = 128;
  std::string raw;
  float FoodConceptCount = 0;
  float FoodUnits = 0;
  double FoodSales = 0;
  double FoodCost = 0;
  double FoodAdjustmentSales = 0;
  double FoodAdjustmentCost = 0;
  float BeverageConceptCount = 0;
  float BeverageUnits = 0;
  double BeverageSales = 0;
  double BeverageCost = 0;
  double BeverageAdjustmentSales = 0;
  double BeverageAdjustmentCost = 0;
  double OtherSales = 0;
  double NotCostedSales = 0;
  double SalesTax = 0;

  // The record number of a day: (month - 1) x 31 + day.
  static int DaySlot(int month, int day) { return (month - 1) * 31 + day; }

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Real4(1, r.FoodConceptCount);
    f.Real4(5, r.FoodUnits);
    f.Real8(9, r.FoodSales);
    f.Real8(17, r.FoodCost);
    f.Real8(25, r.FoodAdjustmentSales);
    f.Real8(33, r.FoodAdjustmentCost);
    f.Real4(41, r.BeverageConceptCount);
    f.Real4(45, r.BeverageUnits);
    f.Real8(49, r.BeverageSales);
    f.Real8(57, r.BeverageCost);
    f.Real8(65, r.BeverageAdjustmentSales);
    f.Real8(73, r.BeverageAdjustmentCost);
    f.Real8(81, r.OtherSales);
    f.Real8(89, r.NotCostedSales);
    f.Real8(97, r.SalesTax);
  }

  static DailyAnalysisRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// "INDICE2.QUE", record 1: AlternateSwitch (numeric value 1 = on) and
// AlternateLocation.
struct RecipeSelectorRecord {
  static constexpr int kLength = 2;
  char AlternateSwitch = ' ';
  char AlternateLocation = ' ';

  // The characters by numeric value; a blank or non-digit is 0.
  int SwitchValue() const;
  int LocationValue() const;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Char(1, r.AlternateSwitch);
    f.Char(2, r.AlternateLocation);
  }

  static RecipeSelectorRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The XX2 file, one record per concept record number: the ItemCode of the
// alternate concept, as stored.
struct AlternateRecipeRecord {
  static constexpr int kLength = 7;
  static constexpr char kFill = ' ';
  std::string AlternateCode;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 7, r.AlternateCode);
  }

  static AlternateRecipeRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

}  // namespace costing

#endif  // COSTING_DAY_RECORDS_H_
