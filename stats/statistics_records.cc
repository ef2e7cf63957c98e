/*
 * Turns the fixed-length byte records of the statistics files into structs and back, and builds
 * the start values of new records. The Decode and Encode members only name their type: the
 * platform templates walk that type's Layout, so byte positions are changed in the header, not
 * here. New slots are built on top of free ones, so both share one blank state.
 */
#include "stats/statistics_records.h"

#include "platform/coding.h"

namespace stats {

using platform::DecodeRecord;
using platform::EncodeRecord;

StatisticsParameterRecord StatisticsParameterRecord::Decode(std::string_view bytes) {
  return DecodeRecord<StatisticsParameterRecord>(bytes);
}
std::string StatisticsParameterRecord::Encode() const { return EncodeRecord(*this); }

// Decodes first so that the bytes as read are kept and Encode() writes them back around the new
// values. GrossUpByTax is left unassigned on purpose of that rule: byte 74 keeps the
// installation's setting.
StatisticsParameterRecord InitialStatisticsParameters(std::string_view bytes_as_read) {
  StatisticsParameterRecord r = StatisticsParameterRecord::Decode(bytes_as_read);
  r.PrintWaiterReport = "1";
  r.PrintPluReport = "1";
  r.RowsPerCategory = "0045";
  r.BeveragesOnNewPage = "1";
  // Position k - 1 holds the letter of super-category k, so 4 and 5 get class A and the other six
  // class B.
  r.SuperCategoryClasses = "BBBAABBB";
  r.StatisticsDrive = "C";
  // Encodes as 35 blanks, which wipes a name already in the record.
  r.EstablishmentName = "";
  r.Text52 = "CORVA";
  r.Text57 = "VELOR";
  r.LastProcessedDate = "01Ene99";
  r.TaxPercent = "10.00";
  return r;
}

WaiterSalesRecord WaiterSalesRecord::Decode(std::string_view bytes) {
  return DecodeRecord<WaiterSalesRecord>(bytes);
}
std::string WaiterSalesRecord::Encode() const { return EncodeRecord(*this); }

// The texts are blanked at their full field widths; the numbers need no step here, as the member
// defaults are already 0.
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

DayTotalsRecord DayTotalsRecord::Decode(std::string_view bytes) {
  return DecodeRecord<DayTotalsRecord>(bytes);
}
std::string DayTotalsRecord::Encode() const { return EncodeRecord(*this); }

PluSalesRecord PluSalesRecord::Decode(std::string_view bytes) {
  return DecodeRecord<PluSalesRecord>(bytes);
}
std::string PluSalesRecord::Encode() const { return EncodeRecord(*this); }

// No filler is needed as in the waiter slot: the last month count ends at byte 270, the record
// length.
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

ClosingDateRecord ClosingDateRecord::Decode(std::string_view bytes) {
  return DecodeRecord<ClosingDateRecord>(bytes);
}
std::string ClosingDateRecord::Encode() const { return EncodeRecord(*this); }

ColourSchemeRecord ColourSchemeRecord::Decode(std::string_view bytes) {
  return DecodeRecord<ColourSchemeRecord>(bytes);
}
std::string ColourSchemeRecord::Encode() const { return EncodeRecord(*this); }

WaiterRankingRecord WaiterRankingRecord::Decode(std::string_view bytes) {
  return DecodeRecord<WaiterRankingRecord>(bytes);
}
std::string WaiterRankingRecord::Encode() const { return EncodeRecord(*this); }

PluRankingRecord PluRankingRecord::Decode(std::string_view bytes) {
  return DecodeRecord<PluRankingRecord>(bytes);
}
std::string PluRankingRecord::Encode() const { return EncodeRecord(*this); }

PosWaiterRecord PosWaiterRecord::Decode(std::string_view bytes) {
  return DecodeRecord<PosWaiterRecord>(bytes);
}

std::string PosWaiterRecord::Encode() const { return EncodeRecord(*this); }

// Position 1 is 1-based and the low byte goes first, so 0x3231 gives the text "12".
std::string PosWaiterRecord::ValueBytes() const {
  std::string bytes(2, '\0');
  platform::PutInt16(&bytes, 1, PosWaiterValue);
  return bytes;
}

// Compares the number, not the text, so a type field without a number in it is simply no waiter.
bool PosWaiterRecord::IsWaiter() const { return platform::Val(PosRecordType) == kWaiterType; }

}  // namespace stats
