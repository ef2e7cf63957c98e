#include "stats/statistics_records.h"

#include "platform/coding.h"

namespace stats {

namespace {

using platform::GetByte;
using platform::GetDouble;
using platform::GetInt16;
using platform::GetText;
using platform::PutByte;
using platform::PutDouble;
using platform::PutInt16;
using platform::PutText;
using platform::SizedRecord;

MonthValues GetMonthValues(std::string_view b, int position) {
  MonthValues values{};
  for (int m = 0; m < kMonths; ++m) values[m] = GetDouble(b, position + 8 * m);
  return values;
}

void PutMonthValues(std::string* b, int position, const MonthValues& values) {
  for (int m = 0; m < kMonths; ++m) PutDouble(b, position + 8 * m, values[m]);
}

MonthCounts GetMonthCounts(std::string_view b, int position) {
  MonthCounts counts{};
  for (int m = 0; m < kMonths; ++m) counts[m] = GetInt16(b, position + 2 * m);
  return counts;
}

void PutMonthCounts(std::string* b, int position, const MonthCounts& counts) {
  for (int m = 0; m < kMonths; ++m) PutInt16(b, position + 2 * m, counts[m]);
}

}  // namespace

// --- StatisticsParameterRecord ----------------------------------------------

StatisticsParameterRecord StatisticsParameterRecord::Decode(std::string_view bytes) {
  StatisticsParameterRecord r;
  r.raw = SizedRecord(bytes, kLength);
  const std::string& b = r.raw;
  r.PrintWaiterReport = GetText(b, 1, 1);
  r.PrintPluReport = GetText(b, 2, 1);
  r.RowsPerCategory = GetText(b, 3, 4);
  r.BeveragesOnNewPage = GetText(b, 7, 1);
  r.SuperCategoryClasses = GetText(b, 8, 8);
  r.StatisticsDrive = GetText(b, 16, 1);
  r.EstablishmentName = GetText(b, 17, 35);
  r.Text52 = GetText(b, 52, 5);
  r.Text57 = GetText(b, 57, 5);
  r.LastProcessedDate = GetText(b, 62, 7);
  r.TaxPercent = GetText(b, 69, 5);
  r.GrossUpByTax = GetText(b, 74, 1);
  return r;
}

std::string StatisticsParameterRecord::Encode() const {
  std::string b = SizedRecord(raw, kLength);
  PutText(&b, 1, 1, PrintWaiterReport);
  PutText(&b, 2, 1, PrintPluReport);
  PutText(&b, 3, 4, RowsPerCategory);
  PutText(&b, 7, 1, BeveragesOnNewPage);
  PutText(&b, 8, 8, SuperCategoryClasses);
  PutText(&b, 16, 1, StatisticsDrive);
  PutText(&b, 17, 35, EstablishmentName);
  PutText(&b, 52, 5, Text52);
  PutText(&b, 57, 5, Text57);
  PutText(&b, 62, 7, LastProcessedDate);
  PutText(&b, 69, 5, TaxPercent);
  // Byte 74 is kept as read when the field is empty (the creation sets
  // bytes 1-73 only).
  if (!GrossUpByTax.empty()) PutText(&b, 74, 1, GrossUpByTax);
  return b;
}

StatisticsParameterRecord InitialStatisticsParameters(std::string_view bytes_as_read) {
  StatisticsParameterRecord r = StatisticsParameterRecord::Decode(bytes_as_read);
  r.PrintWaiterReport = "1";
  r.PrintPluReport = "1";
  r.RowsPerCategory = "0045";
  r.BeveragesOnNewPage = "1";
  r.SuperCategoryClasses = "BBBAABBB";
  r.StatisticsDrive = "C";
  r.EstablishmentName = "";
  r.Text52 = "CORVA";
  r.Text57 = "VELOR";
  r.LastProcessedDate = "01Ene99";
  r.TaxPercent = "10.00";
  r.GrossUpByTax.clear();
  return r;
}

// --- WaiterSalesRecord ---------------------------------------------------------

WaiterSalesRecord WaiterSalesRecord::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kLength);
  WaiterSalesRecord r;
  r.SlotStatus = GetByte(b, 1);
  r.WaiterNumber = GetText(b, 2, 4);
  r.WaiterName = GetText(b, 6, 24);
  r.WaiterCode = GetText(b, 30, 8);
  r.WaiterCValue = GetInt16(b, 38);
  r.WaiterDaySales = GetDouble(b, 40);
  r.WaiterMonthSales = GetMonthValues(b, 48);
  r.WaiterMonthDays = GetMonthCounts(b, 144);
  r.Filler = GetText(b, 168, 89);
  return r;
}

std::string WaiterSalesRecord::Encode() const {
  std::string b(kLength, ' ');
  PutByte(&b, 1, SlotStatus);
  PutText(&b, 2, 4, WaiterNumber);
  PutText(&b, 6, 24, WaiterName);
  PutText(&b, 30, 8, WaiterCode);
  PutInt16(&b, 38, WaiterCValue);
  PutDouble(&b, 40, WaiterDaySales);
  PutMonthValues(&b, 48, WaiterMonthSales);
  PutMonthCounts(&b, 144, WaiterMonthDays);
  platform::PutRawText(&b, 168, 89, Filler);
  return b;
}

WaiterSalesRecord FreeWaiterSlot() {
  WaiterSalesRecord r;
  r.SlotStatus = kFreeSlot;
  r.WaiterNumber = std::string(4, ' ');
  r.WaiterName = std::string(24, ' ');
  r.WaiterCode = std::string(8, ' ');
  r.Filler = std::string(89, ' ');
  return r;
}

WaiterSalesRecord NewWaiterSlot(std::string_view waiter_number) {
  WaiterSalesRecord r = FreeWaiterSlot();
  r.SlotStatus = kSlotInUse;
  r.WaiterNumber = std::string(waiter_number);
  return r;
}

// --- DayTotalsRecord -------------------------------------------------------------

DayTotalsRecord DayTotalsRecord::Decode(std::string_view bytes) {
  DayTotalsRecord r;
  r.raw = SizedRecord(bytes, kLength);
  r.DayGrossSales = GetDouble(r.raw, 1);
  r.DayCourtesies = GetDouble(r.raw, 9);
  return r;
}

std::string DayTotalsRecord::Encode() const {
  std::string b = SizedRecord(raw, kLength);
  PutDouble(&b, 1, DayGrossSales);
  PutDouble(&b, 9, DayCourtesies);
  return b;
}

// --- PluSalesRecord ------------------------------------------------------------------

PluSalesRecord PluSalesRecord::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kLength);
  PluSalesRecord r;
  r.SlotStatus = GetByte(b, 1);
  r.PluCode = GetText(b, 2, 5);
  r.PluName = GetText(b, 7, 24);
  r.PluListValue = GetText(b, 31, 8);
  r.PluDayUnits = GetDouble(b, 39);
  r.PluDaySales = GetDouble(b, 47);
  r.PluMonthUnits = GetMonthValues(b, 55);
  r.PluMonthSales = GetMonthValues(b, 151);
  r.PluMonthDays = GetMonthCounts(b, 247);
  return r;
}

std::string PluSalesRecord::Encode() const {
  std::string b(kLength, ' ');
  PutByte(&b, 1, SlotStatus);
  PutText(&b, 2, 5, PluCode);
  PutText(&b, 7, 24, PluName);
  PutText(&b, 31, 8, PluListValue);
  PutDouble(&b, 39, PluDayUnits);
  PutDouble(&b, 47, PluDaySales);
  PutMonthValues(&b, 55, PluMonthUnits);
  PutMonthValues(&b, 151, PluMonthSales);
  PutMonthCounts(&b, 247, PluMonthDays);
  return b;
}

PluSalesRecord FreePluSlot() {
  PluSalesRecord r;
  r.SlotStatus = kFreeSlot;
  r.PluCode = std::string(5, ' ');
  r.PluName = std::string(24, ' ');
  r.PluListValue = std::string(8, ' ');
  return r;
}

PluSalesRecord NewPluSlot(std::string_view plu) {
  PluSalesRecord r = FreePluSlot();
  r.SlotStatus = kSlotInUse;
  r.PluCode = std::string(plu);
  return r;
}

// --- Small records ---------------------------------------------------------------------

ClosingDateRecord ClosingDateRecord::Decode(std::string_view bytes) {
  return ClosingDateRecord{GetText(SizedRecord(bytes, kLength), 1, 6)};
}

std::string ClosingDateRecord::Encode() const {
  std::string b(kLength, ' ');
  PutText(&b, 1, 6, SalesDate);
  return b;
}

ColourSchemeRecord ColourSchemeRecord::Decode(std::string_view bytes) {
  return ColourSchemeRecord{GetText(SizedRecord(bytes, kLength), 1, 40)};
}

WaiterRankingRecord WaiterRankingRecord::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kLength);
  WaiterRankingRecord r;
  r.RankValue = GetDouble(b, 1);
  r.WaiterNumber = GetText(b, 9, 4);
  r.KeepFlag = GetInt16(b, 13);
  return r;
}

std::string WaiterRankingRecord::Encode() const {
  std::string b(kLength, ' ');
  PutDouble(&b, 1, RankValue);
  PutText(&b, 9, 4, WaiterNumber);
  PutInt16(&b, 13, KeepFlag);
  return b;
}

PluRankingRecord PluRankingRecord::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kLength);
  PluRankingRecord r;
  r.ClassLetter = b[0];
  r.RankValue = GetDouble(b, 2);
  r.PluCode = GetText(b, 10, 5);
  r.KeepFlag = GetInt16(b, 15);
  return r;
}

std::string PluRankingRecord::Encode() const {
  std::string b(kLength, ' ');
  b[0] = ClassLetter;
  PutDouble(&b, 2, RankValue);
  PutText(&b, 10, 5, PluCode);
  PutInt16(&b, 15, KeepFlag);
  return b;
}

PosWaiterRecord PosWaiterRecord::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kLength);
  PosWaiterRecord r;
  r.PosRecordType = GetText(b, 1, 2);
  r.WaiterNumber = GetText(b, 3, 4);
  r.PosWaiterName = GetText(b, 23, 24);
  r.PosWaiterCode = GetText(b, 47, 8);
  r.PosWaiterValue = GetInt16(b, 75);
  r.PosWaiterValueBytes = GetText(b, 75, 2);
  return r;
}

bool PosWaiterRecord::IsWaiter() const { return platform::Val(PosRecordType) == kWaiterType; }

}  // namespace stats
