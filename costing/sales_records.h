// The day sales file "ORDER1.QUE" of the point-of-sale system: 128-byte
// records, record 1 the file header, from record 2 on byte 9 the record
// type ("0" ticket, "1" sale line, "2" and "3" other lines).
//
// A day holds up to a few hundred thousand records and every one is looked
// at, so SaleRecord is a flat copy of the 128 bytes (no allocation) with
// accessors that read a field where it lies: texts come back as views into
// the record, numeric fields through platform::Val.
//
//   5-8    RecordTime (HHMM)        9       RecordType
//  10-15   TicketDate (MMDDYY)      17-18   TerminalNumber
//  29      UnitCount                30      VoidMark ("V"/"v" = voided)
//  31-35   PluCode                  37-44   LineDescription
//  37-39   DispenserPosition        41-46   FileHeaderDate (record 1)
//  46-53   LinkBaseAmount           46-52   FuelLitres
//  47-52   RetailQuantity           49-60   UpcCode
//  54-61   TicketTaxTotal           60-64   UnitPrice
//  61-68   DecimalQuantity          70-77   LineAmount
//  80      LineMark                 91-94   WaiterNumber
// 111      LocationNumber          112-116  NextLink
// 117-121  FirstLink               122      SkipMark
#ifndef COSTING_SALES_RECORDS_H_
#define COSTING_SALES_RECORDS_H_

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/coding.h"

namespace costing {

inline constexpr char kSalesFileName[] = "ORDER1.QUE";

class SaleRecord {
 public:
  static constexpr int kLength = 128;

  SaleRecord() { bytes_.fill('\0'); }
  // The bytes cut or padded with zero bytes to 128.
  static SaleRecord Decode(std::string_view bytes) {
    SaleRecord record;
    std::memcpy(record.bytes_.data(), bytes.data(),
                bytes.size() < kLength ? bytes.size() : kLength);
    return record;
  }
  std::string Encode() const { return std::string(bytes_.data(), kLength); }
  // The 128 bytes, for reading a record straight into them.
  char* data() { return bytes_.data(); }

  // The byte at a 1-based position.
  char Byte(int position) const { return bytes_[position - 1]; }
  // width bytes from a 1-based position.
  std::string_view Text(int position, int width) const {
    return std::string_view(bytes_.data() + position - 1, width);
  }
  double Value(int position, int width) const { return platform::Val(Text(position, width)); }

  // Texts as stored.
  std::string_view RecordTime() const { return Text(5, 4); }
  char RecordType() const { return Byte(9); }
  std::string_view TicketDate() const { return Text(10, 6); }
  std::string_view TerminalNumber() const { return Text(17, 2); }
  std::string_view UnitCount() const { return Text(29, 1); }
  char VoidMark() const { return Byte(30); }
  std::string_view PluCode() const { return Text(31, 5); }
  std::string_view LineDescription() const { return Text(37, 8); }
  std::string_view DispenserPosition() const { return Text(37, 3); }
  std::string_view FileHeaderDate() const { return Text(41, 6); }
  std::string_view LinkBaseAmount() const { return Text(46, 8); }
  std::string_view FuelLitres() const { return Text(46, 7); }
  std::string_view RetailQuantity() const { return Text(47, 6); }
  std::string_view UpcCode() const { return Text(49, 12); }
  std::string_view TicketTaxTotal() const { return Text(54, 8); }
  std::string_view UnitPrice() const { return Text(60, 5); }
  std::string_view DecimalQuantity() const { return Text(61, 8); }
  std::string_view LineAmount() const { return Text(70, 8); }
  char LineMark() const { return Byte(80); }
  std::string_view WaiterNumber() const { return Text(91, 4); }
  char LocationNumber() const { return Byte(111); }
  std::string_view NextLink() const { return Text(112, 5); }
  std::string_view FirstLink() const { return Text(117, 5); }
  char SkipMark() const { return Byte(122); }

  // Numeric fields by their value (a field that does not start as a number
  // is 0).
  double RecordHourValue() const { return Value(5, 2); }  // bytes 5-6 of RecordTime
  double TerminalNumberValue() const { return Value(17, 2); }
  double UnitCountValue() const { return Value(29, 1); }
  double DispenserPositionValue() const { return Value(37, 3); }
  double LinkBaseAmountValue() const { return Value(46, 8); }
  double FuelLitresValue() const { return Value(46, 7); }
  double RetailQuantityValue() const { return Value(47, 6); }
  double TicketTaxTotalValue() const { return Value(54, 8); }
  double UnitPriceValue() const { return Value(60, 5); }
  double DecimalQuantityValue() const { return Value(61, 8); }
  double LineAmountValue() const { return Value(70, 8); }
  double WaiterNumberValue() const { return Value(91, 4); }
  double LocationNumberValue() const { return Value(111, 1); }
  double NextLinkValue() const { return Value(112, 5); }
  double FirstLinkValue() const { return Value(117, 5); }

  // "V" or "v" in VoidMark.
  bool IsVoided() const { return VoidMark() == 'V' || VoidMark() == 'v'; }
  // Byte 66 is the point of a DecimalQuantity written with decimals.
  bool DecimalQuantityHasPoint() const { return Byte(66) == '.'; }

  // The only fields a program of the suite writes (the terminal and
  // location rewrite).
  void SetTerminalNumber(std::string_view text) { SetText(17, 2, text); }
  void SetLocationNumber(char digit) { bytes_[110] = digit; }

 private:
  void SetText(int position, int width, std::string_view text) {
    for (int i = 0; i < width; ++i) {
      bytes_[position - 1 + i] = i < static_cast<int>(text.size()) ? text[i] : ' ';
    }
  }

  std::array<char, kLength> bytes_;
};

}  // namespace costing

#endif  // COSTING_SALES_RECORDS_H_
