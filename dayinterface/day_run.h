// The state that the steps of one day-interface run share: the run values
// and totals that the program's module variables held (every step reads and
// leaves its results here), and the values of the sale line in hand, which
// the intake returns and the checks and the posting take.
#ifndef DAYINTERFACE_DAY_RUN_H_
#define DAYINTERFACE_DAY_RUN_H_

#include <array>
#include <cstdint>
#include <string>

#include "costing/sales_records.h"

namespace dayinterface {

// Per-centre arrays hold centres 1-9 at index 0-8 and the total at index 9;
// a day accumulated by location holds its locations there.
inline constexpr int kCentres = 9;
inline constexpr int kTotalSlot = 9;

struct DayRun {
  // Run values.
  int OtherTypeLimit = 0;
  double SecondTaxPercent = 0;
  bool ErrorsPrinted = false;
  bool ClosedDayChecked = false;
  std::string SalesDateText;  // MMDDYY as found in the day sales file
  std::string SalesDate;      // YYMMDD
  int SalesMonth = 0;
  std::string SalesDateDay;
  std::string SalesDateMonthName;
  std::string SalesDateYear;
  double NotCostedTotal = 0;
  double AdjustmentTotal = 0;
  double OtherSalesTotal = 0;
  // The amounts of the lines taken in up to the routing checks, after
  // their share of the ticket's adjustments (the UPC posting's sales).
  double UpcSalesTotal = 0;
  std::array<double, 10> FoodSalesByCentre{};
  std::array<double, 10> BeverageSalesByCentre{};
  // Sum of the tickets' tax totals (builds that read them).
  double DayTicketTax = 0;
  // The 20 characters of the ignored-terminals record.
  std::string IgnoredTerminals;
  // The FileHeaderDate of the day sales file, shown by the date message.
  std::string FileHeaderDate;
  // The alternate-recipe build's selector ("INDICE2.QUE") by numeric value:
  // switch 1 = the sale lines of location AlternateLocation take the
  // alternate concept.
  int AlternateSwitch = 0;
  int AlternateLocation = 0;
  // Record numbers of the day sales file that the reading passes over
  // without reading them (0 and 1 exclude nothing).
  std::array<int, 10> ExcludedRecords{};
};

// The sale line in hand, from its intake to its posting.
struct LineInHand {
  costing::SaleRecord record;
  int record_number = 0;
  double LineTerminal = 0;
  double LineQuantity = 0;
  double LineGrossAmount = 0;
  double LineNetAmount = 0;
  int LinkCount = 0;
  double AdjustmentBase = 0;
  double AdjustmentSum = 0;
  double AdjustmentShare = 0;
  double AdjustmentValue = 0;
  std::string LineAdjustmentPlu;
  std::string LineAdjustmentName;
  int RoutingRecordNumber = 0;
  int LineCentre = 0;
  int LineLocation = 0;  // 1-9, for a day accumulated by location
  int LineConceptRecord = 0;
  // The record number of the line's ingredient (the UPC posting).
  int64_t LineIngredientRecord = 0;
};

// The figures that the report of sales by consumption centre gathers and
// the sales analysis prints; reset where the report begins.
struct CdcReportState {
  std::array<float, kCentres> CentreQuantities{};  // day units of the concept
  float ConceptUnits = 0;
  int ConceptsPrinted = 0;
  int FoodConcepts = 0;
  int BeverageConcepts = 0;
  float UnitsPrinted = 0;
  double CostOfSales = 0;
  std::array<int, 10> ConceptsByCentre{};
  std::array<float, 10> FoodConceptsByCentre{};
  std::array<float, 10> BeverageConceptsByCentre{};
  std::array<float, 10> FoodUnitsByCentre{};
  std::array<float, 10> BeverageUnitsByCentre{};
  std::array<double, 10> FoodCostByCentre{};
  std::array<double, 10> BeverageCostByCentre{};
  double AdjustmentCostFoodTotal = 0;
  double AdjustmentCostBeverageTotal = 0;
  std::string CurrentGroup;
  std::string PendingTitle;
  bool PendingTitleFlag = false;
  char ClassSelection = ' ';
  bool AnyConceptPrinted = false;
  // The unit cost of the concept being handled.
  double RecipeCost = 0;
  // The ideal-cost columns of the concept being printed: its NetUnitPrice
  // to two decimals, its cost as a percentage of it, its ideal percentage.
  double ReportSalePrice = 0;
  double CostPercent = 0;
  double IdealPercent = 0;
};

}  // namespace dayinterface

#endif  // DAYINTERFACE_DAY_RUN_H_
