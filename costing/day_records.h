// The records of the files that the day interfaces keep beside the cost
// system: closing status, PLU index, terminal routing and ignored terminals,
// the day-and-month accumulators, the adjustment table, the day history and
// the alternate-recipe files. Positions are 1-based bytes; "int" is a 2-byte
// signed little-endian integer, "real4"/"real8" IEEE 754. Types with bytes
// that no program names keep the record as read in `raw`; Encode()
// overwrites only the named fields.
#ifndef COSTING_DAY_RECORDS_H_
#define COSTING_DAY_RECORDS_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace costing {

// "CIERRE.DWK" (and "CIERRER.DWK"), record 1.
//   1-6 ClosedSalesDate (YYMMDD)   7-12 ClosedRunDate (YYMMDD)
//  13-17 ClosedRunTime (HH:MM)
struct ClosingStatusRecord {
  static constexpr int kLength = 17;
  std::string ClosedSalesDate;
  std::string ClosedRunDate;
  std::string ClosedRunTime;

  static ClosingStatusRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The PLC file, one record per concept with a PLU, sorted on IndexPlu.
// 14-byte form:  1-5 IndexPlu  6-12 IndexConceptCode  13-14 IndexConceptRecord int
// 21-byte form of the alternate-recipe build:
//                1-5 IndexPlu  6-12 IndexConceptCode  13-19 AlternateCode
//                20-21 IndexConceptRecord int
// The form is chosen by record_length.
struct PluConceptIndexRecord {
  static constexpr int kLength = 14;
  static constexpr int kAlternateLength = 21;
  int record_length = kLength;
  std::string IndexPlu;
  std::string IndexConceptCode;
  std::string AlternateCode;  // 21-byte form only
  int16_t IndexConceptRecord = 0;

  static PluConceptIndexRecord Decode(std::string_view bytes, int record_length = kLength);
  std::string Encode() const;
};

// The TSA file; record (terminal - 1) x 8 + super-category.
//   1-2 RoutingDefined int (0 = no routing)   3 RoutingSuperCategory digit
//   4   RoutingCentre digit (the CentreNumber / WarehouseNumber)
struct TerminalRoutingRecord {
  static constexpr int kLength = 4;
  int16_t RoutingDefined = 0;
  char RoutingSuperCategory = ' ';
  char RoutingCentre = ' ';

  static TerminalRoutingRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// "TERMPOS.QUE", record 1: bytes 2i - 1 to 2i hold IgnoredTerminal i
// (i = 1-10, at index i - 1); two blanks = free slot.
struct IgnoredTerminalsRecord {
  static constexpr int kLength = 20;
  static constexpr int kSlots = 10;
  std::array<std::string, kSlots> IgnoredTerminal;

  // Whether a slot holds the terminal, compared by numeric value (so "05"
  // and "5 " both stand for 5).
  bool Lists(double terminal) const;

  static IgnoredTerminalsRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The day-and-month block shared by the accumulators by consumption centre,
// by location and by warehouse; index n (1-9) is the centre, location or
// warehouse, m (1-12) the month.
//   1-72   DayTotals, 9 real8: n at (n - 1) x 8 + 1
//  73-936  MonthTotals, 9 x 12 real8: (n, m) at 72 + (n - 1) x 96 + (m - 1) x 8 + 1
struct CentreDayMonthTotals {
  static constexpr int kLength = 936;
  std::array<double, 9> DayTotals{};
  std::array<std::array<double, 12>, 9> MonthTotals{};

  double& Day(int n) { return DayTotals[n - 1]; }
  double Day(int n) const { return DayTotals[n - 1]; }
  double& Month(int n, int m) { return MonthTotals[n - 1][m - 1]; }
  double Month(int n, int m) const { return MonthTotals[n - 1][m - 1]; }

  // The block at a 1-based position of a longer record.
  static CentreDayMonthTotals DecodeAt(std::string_view bytes, int position);
  void EncodeAt(std::string* bytes, int position) const;

  static CentreDayMonthTotals Decode(std::string_view bytes) { return DecodeAt(bytes, 1); }
  std::string Encode() const;
};

// The VPL file (indexed by LocationNumber) and the LCI file (indexed by
// WarehouseNumber) are the bare block.
using ConceptLocationSalesRecord = CentreDayMonthTotals;
using IngredientWarehouseUseRecord = CentreDayMonthTotals;

// The LCC file, one record per concept record number.
//   1-5    ConceptPlu (blank = sold under no PLU)
//   6-941  Totals: the CentreDayMonthTotals block by consumption centre
//          (DayTotals at 6-77, MonthTotals at 78-941)
struct ConceptCentreSalesRecord {
  static constexpr int kLength = 941;
  static constexpr int kTotalsPosition = 6;
  std::string ConceptPlu;
  CentreDayMonthTotals Totals;

  static ConceptCentreSalesRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// "AJUSTEAB.QUE", records 1-15.
//   1-5  AdjustmentPlu (5 blanks = free)   6-20 AdjustmentName
//  21-28 AdjustmentSalesFood real8         29-36 AdjustmentSalesBeverage real8
//  37-44 AdjustmentCostFood real8          45-52 AdjustmentCostBeverage real8
struct AdjustmentPluRecord {
  static constexpr int kLength = 52;
  static constexpr int kRecords = 15;
  std::string AdjustmentPlu;
  std::string AdjustmentName;
  double AdjustmentSalesFood = 0;
  double AdjustmentSalesBeverage = 0;
  double AdjustmentCostFood = 0;
  double AdjustmentCostBeverage = 0;

  static AdjustmentPluRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The ANA file, record (month - 1) x 31 + day.
//   1-4  FoodConceptCount real4      5-8  FoodUnits real4
//   9-16 FoodSales real8            17-24 FoodCost real8
//  25-32 FoodAdjustmentSales real8  33-40 FoodAdjustmentCost real8
//  41-44 BeverageConceptCount real4 45-48 BeverageUnits real4
//  49-56 BeverageSales real8        57-64 BeverageCost real8
//  65-72 BeverageAdjustmentSales    73-80 BeverageAdjustmentCost real8
//  81-88 OtherSales real8           89-96 NotCostedSales real8
//  97-104 SalesTax real8            105-128 not written (kept in raw)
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

  static DailyAnalysisRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// "INDICE2.QUE", record 1.
//   1 AlternateSwitch (numeric value 1 = on)   2 AlternateLocation
struct RecipeSelectorRecord {
  static constexpr int kLength = 2;
  char AlternateSwitch = ' ';
  char AlternateLocation = ' ';

  // The characters by numeric value; a blank or non-digit is 0.
  int SwitchValue() const;
  int LocationValue() const;

  static RecipeSelectorRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The XX2 file, one record per concept record number.
//   1-7 AlternateCode: the ItemCode of the alternate concept, as stored
struct AlternateRecipeRecord {
  static constexpr int kLength = 7;
  std::string AlternateCode;

  static AlternateRecipeRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

}  // namespace costing

#endif  // COSTING_DAY_RECORDS_H_
