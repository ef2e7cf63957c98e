#include "costing/day_records.h"

#include <algorithm>

#include "platform/coding.h"

namespace costing {

using platform::GetDouble;
using platform::GetFloat;
using platform::GetInt16;
using platform::GetText;
using platform::PutDouble;
using platform::PutFloat;
using platform::PutInt16;
using platform::PutText;
using platform::SizedRecord;

// --- ClosingStatusRecord -------------------------------------------------------

ClosingStatusRecord ClosingStatusRecord::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kLength);
  ClosingStatusRecord r;
  r.ClosedSalesDate = GetText(b, 1, 6);
  r.ClosedRunDate = GetText(b, 7, 6);
  r.ClosedRunTime = GetText(b, 13, 5);
  return r;
}

std::string ClosingStatusRecord::Encode() const {
  std::string b(kLength, ' ');
  PutText(&b, 1, 6, ClosedSalesDate);
  PutText(&b, 7, 6, ClosedRunDate);
  PutText(&b, 13, 5, ClosedRunTime);
  return b;
}

// --- PluConceptIndexRecord ---------------------------------------------------------

PluConceptIndexRecord PluConceptIndexRecord::Decode(std::string_view bytes, int record_length) {
  std::string b = SizedRecord(bytes, record_length);
  PluConceptIndexRecord r;
  r.record_length = record_length;
  r.IndexPlu = GetText(b, 1, 5);
  r.IndexConceptCode = GetText(b, 6, 7);
  if (record_length >= kAlternateLength) r.AlternateCode = GetText(b, 13, 7);
  r.IndexConceptRecord = GetInt16(b, record_length - 1);
  return r;
}

std::string PluConceptIndexRecord::Encode() const {
  std::string b(record_length, '\0');
  PutText(&b, 1, 5, IndexPlu);
  PutText(&b, 6, 7, IndexConceptCode);
  if (record_length >= kAlternateLength) PutText(&b, 13, 7, AlternateCode);
  PutInt16(&b, record_length - 1, IndexConceptRecord);
  return b;
}

// --- TerminalRoutingRecord -------------------------------------------------------------

TerminalRoutingRecord TerminalRoutingRecord::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kLength);
  TerminalRoutingRecord r;
  r.RoutingDefined = GetInt16(b, 1);
  r.RoutingSuperCategory = b[2];
  r.RoutingCentre = b[3];
  return r;
}

std::string TerminalRoutingRecord::Encode() const {
  std::string b(kLength, '\0');
  PutInt16(&b, 1, RoutingDefined);
  b[2] = RoutingSuperCategory;
  b[3] = RoutingCentre;
  return b;
}

// --- IgnoredTerminalsRecord ---------------------------------------------------------------

bool IgnoredTerminalsRecord::Lists(double terminal) const {
  for (const std::string& slot : IgnoredTerminal) {
    if (platform::Val(slot) == terminal) return true;
  }
  return false;
}

IgnoredTerminalsRecord IgnoredTerminalsRecord::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kLength);
  IgnoredTerminalsRecord r;
  for (int i = 0; i < kSlots; ++i) r.IgnoredTerminal[i] = GetText(b, 2 * i + 1, 2);
  return r;
}

std::string IgnoredTerminalsRecord::Encode() const {
  std::string b(kLength, ' ');
  for (int i = 0; i < kSlots; ++i) PutText(&b, 2 * i + 1, 2, IgnoredTerminal[i]);
  return b;
}

// --- CentreDayMonthTotals -----------------------------------------------------------------

CentreDayMonthTotals CentreDayMonthTotals::DecodeAt(std::string_view bytes, int position) {
  std::string b = SizedRecord(bytes.substr(std::min<size_t>(bytes.size(), position - 1)), kLength);
  CentreDayMonthTotals t;
  for (int n = 0; n < 9; ++n) t.DayTotals[n] = GetDouble(b, n * 8 + 1);
  for (int n = 0; n < 9; ++n) {
    for (int m = 0; m < 12; ++m) t.MonthTotals[n][m] = GetDouble(b, 72 + n * 96 + m * 8 + 1);
  }
  return t;
}

void CentreDayMonthTotals::EncodeAt(std::string* bytes, int position) const {
  int base = position - 1;
  for (int n = 0; n < 9; ++n) PutDouble(bytes, base + n * 8 + 1, DayTotals[n]);
  for (int n = 0; n < 9; ++n) {
    for (int m = 0; m < 12; ++m)
      PutDouble(bytes, base + 72 + n * 96 + m * 8 + 1, MonthTotals[n][m]);
  }
}

std::string CentreDayMonthTotals::Encode() const {
  std::string b(kLength, '\0');
  EncodeAt(&b, 1);
  return b;
}

// --- ConceptCentreSalesRecord -----------------------------------------------------------

ConceptCentreSalesRecord ConceptCentreSalesRecord::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kLength);
  ConceptCentreSalesRecord r;
  r.ConceptPlu = GetText(b, 1, 5);
  r.Totals = CentreDayMonthTotals::DecodeAt(b, kTotalsPosition);
  return r;
}

std::string ConceptCentreSalesRecord::Encode() const {
  std::string b(kLength, '\0');
  PutText(&b, 1, 5, ConceptPlu);
  Totals.EncodeAt(&b, kTotalsPosition);
  return b;
}

// --- AdjustmentPluRecord ------------------------------------------------------------------

AdjustmentPluRecord AdjustmentPluRecord::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kLength);
  AdjustmentPluRecord r;
  r.AdjustmentPlu = GetText(b, 1, 5);
  r.AdjustmentName = GetText(b, 6, 15);
  r.AdjustmentSalesFood = GetDouble(b, 21);
  r.AdjustmentSalesBeverage = GetDouble(b, 29);
  r.AdjustmentCostFood = GetDouble(b, 37);
  r.AdjustmentCostBeverage = GetDouble(b, 45);
  return r;
}

std::string AdjustmentPluRecord::Encode() const {
  std::string b(kLength, '\0');
  PutText(&b, 1, 5, AdjustmentPlu);
  PutText(&b, 6, 15, AdjustmentName);
  PutDouble(&b, 21, AdjustmentSalesFood);
  PutDouble(&b, 29, AdjustmentSalesBeverage);
  PutDouble(&b, 37, AdjustmentCostFood);
  PutDouble(&b, 45, AdjustmentCostBeverage);
  return b;
}

// --- DailyAnalysisRecord -------------------------------------------------------------------

DailyAnalysisRecord DailyAnalysisRecord::Decode(std::string_view bytes) {
  DailyAnalysisRecord r;
  r.raw = SizedRecord(bytes, kLength);
  const std::string& b = r.raw;
  r.FoodConceptCount = GetFloat(b, 1);
  r.FoodUnits = GetFloat(b, 5);
  r.FoodSales = GetDouble(b, 9);
  r.FoodCost = GetDouble(b, 17);
  r.FoodAdjustmentSales = GetDouble(b, 25);
  r.FoodAdjustmentCost = GetDouble(b, 33);
  r.BeverageConceptCount = GetFloat(b, 41);
  r.BeverageUnits = GetFloat(b, 45);
  r.BeverageSales = GetDouble(b, 49);
  r.BeverageCost = GetDouble(b, 57);
  r.BeverageAdjustmentSales = GetDouble(b, 65);
  r.BeverageAdjustmentCost = GetDouble(b, 73);
  r.OtherSales = GetDouble(b, 81);
  r.NotCostedSales = GetDouble(b, 89);
  r.SalesTax = GetDouble(b, 97);
  return r;
}

std::string DailyAnalysisRecord::Encode() const {
  std::string b = SizedRecord(raw, kLength);
  PutFloat(&b, 1, FoodConceptCount);
  PutFloat(&b, 5, FoodUnits);
  PutDouble(&b, 9, FoodSales);
  PutDouble(&b, 17, FoodCost);
  PutDouble(&b, 25, FoodAdjustmentSales);
  PutDouble(&b, 33, FoodAdjustmentCost);
  PutFloat(&b, 41, BeverageConceptCount);
  PutFloat(&b, 45, BeverageUnits);
  PutDouble(&b, 49, BeverageSales);
  PutDouble(&b, 57, BeverageCost);
  PutDouble(&b, 65, BeverageAdjustmentSales);
  PutDouble(&b, 73, BeverageAdjustmentCost);
  PutDouble(&b, 81, OtherSales);
  PutDouble(&b, 89, NotCostedSales);
  PutDouble(&b, 97, SalesTax);
  return b;
}

// --- RecipeSelectorRecord --------------------------------------------------------------------

int RecipeSelectorRecord::SwitchValue() const { return platform::DigitValue(AlternateSwitch); }
int RecipeSelectorRecord::LocationValue() const { return platform::DigitValue(AlternateLocation); }

RecipeSelectorRecord RecipeSelectorRecord::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kLength);
  RecipeSelectorRecord r;
  r.AlternateSwitch = b[0];
  r.AlternateLocation = b[1];
  return r;
}

std::string RecipeSelectorRecord::Encode() const { return {AlternateSwitch, AlternateLocation}; }

// --- AlternateRecipeRecord ---------------------------------------------------------------------

AlternateRecipeRecord AlternateRecipeRecord::Decode(std::string_view bytes) {
  AlternateRecipeRecord r;
  r.AlternateCode = SizedRecord(bytes, kLength);
  return r;
}

std::string AlternateRecipeRecord::Encode() const {
  std::string b(kLength, ' ');
  PutText(&b, 1, 7, AlternateCode);
  return b;
}

}  // namespace costing
