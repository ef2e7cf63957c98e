// The day sales file "ORDER1.QUE" of the point-of-sale system: 128-byte
// records, record 1 the file header, from record 2 on byte 9 the record
// type ("0" ticket, "1" sale line, "2" and "3" other lines).
//
// A day holds up to a few hundred thousand records and every one is looked
// at, so SaleRecord is a flat copy of the 128 bytes (no allocation) with
// accessors that read a field where it lies: texts come back as views into
// the record, numeric fields through platform::Val. The fields' positions
// stand once, as the Field constants (fields of the different record
// types overlap); VoidMark "V" or "v" marks a voided line.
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

  // A field of the record: its 1-based position and its width.
  struct Field {
    int position;
    int width;
  };
  static constexpr Field kRecordTime{5, 4};  // HHMM
  static constexpr Field kRecordType{9, 1};
  static constexpr Field kTicketDate{10, 6};  // MMDDYY
  static constexpr Field kTerminalNumber{17, 2};
  static constexpr Field kUnitCount{29, 1};
  static constexpr Field kVoidMark{30, 1};
  static constexpr Field kPluCode{31, 5};
  static constexpr Field kLineDescription{37, 8};
  static constexpr Field kDispenserPosition{37, 3};
  static constexpr Field kFileHeaderDate{41, 6};  // record 1
  static constexpr Field kLinkBaseAmount{46, 8};
  static constexpr Field kFuelLitres{46, 7};
  static constexpr Field kRetailQuantity{47, 6};
  static constexpr Field kUpcCode{49, 12};
  static constexpr Field kTicketTaxTotal{54, 8};
  static constexpr Field kUnitPrice{60, 5};
  static constexpr Field kDecimalQuantity{61, 8};
  static constexpr Field kLineAmount{70, 8};
  static constexpr Field kLineMark{80, 1};
  static constexpr Field kWaiterNumber{91, 4};
  static constexpr Field kLocationNumber{111, 1};
  static constexpr Field kNextLink{112, 5};
  static constexpr Field kFirstLink{117, 5};
  static constexpr Field kSkipMark{122, 1};

  SaleRecord() { bytes_.fill('\0'); }
  // A record of 128 blanks, to put fields into.
  static SaleRecord Blank() {
    SaleRecord record;
    record.bytes_.fill(' ');
    return record;
  }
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
  std::string_view Text(Field field) const { return Text(field.position, field.width); }
  double Value(int position, int width) const { return platform::Val(Text(position, width)); }
  double Value(Field field) const { return Value(field.position, field.width); }
  // text left-justified in the field, blank-padded or cut.
  SaleRecord& Set(Field field, std::string_view text) {
    SetText(field.position, field.width, text);
    return *this;
  }

  // Texts as stored.
  std::string_view RecordTime() const { return Text(kRecordTime); }
  char RecordType() const { return Byte(kRecordType.position); }
  std::string_view TicketDate() const { return Text(kTicketDate); }
  std::string_view TerminalNumber() const { return Text(kTerminalNumber); }
  std::string_view UnitCount() const { return Text(kUnitCount); }
  char VoidMark() const { return Byte(kVoidMark.position); }
  std::string_view PluCode() const { return Text(kPluCode); }
  std::string_view LineDescription() const { return Text(kLineDescription); }
  std::string_view DispenserPosition() const { return Text(kDispenserPosition); }
  std::string_view FileHeaderDate() const { return Text(kFileHeaderDate); }
  std::string_view LinkBaseAmount() const { return Text(kLinkBaseAmount); }
  std::string_view FuelLitres() const { return Text(kFuelLitres); }
  std::string_view RetailQuantity() const { return Text(kRetailQuantity); }
  std::string_view UpcCode() const { return Text(kUpcCode); }
  std::string_view TicketTaxTotal() const { return Text(kTicketTaxTotal); }
  std::string_view UnitPrice() const { return Text(kUnitPrice); }
  std::string_view DecimalQuantity() const { return Text(kDecimalQuantity); }
  std::string_view LineAmount() const { return Text(kLineAmount); }
  char LineMark() const { return Byte(kLineMark.position); }
  std::string_view WaiterNumber() const { return Text(kWaiterNumber); }
  char LocationNumber() const { return Byte(kLocationNumber.position); }
  std::string_view NextLink() const { return Text(kNextLink); }
  std::string_view FirstLink() const { return Text(kFirstLink); }
  char SkipMark() const { return Byte(kSkipMark.position); }

  // Numeric fields by their value (a field that does not start as a number
  // is 0).
  double RecordHourValue() const { return Value(kRecordTime.position, 2); }  // HH of RecordTime
  double TerminalNumberValue() const { return Value(kTerminalNumber); }
  double UnitCountValue() const { return Value(kUnitCount); }
  double DispenserPositionValue() const { return Value(kDispenserPosition); }
  double LinkBaseAmountValue() const { return Value(kLinkBaseAmount); }
  double FuelLitresValue() const { return Value(kFuelLitres); }
  double RetailQuantityValue() const { return Value(kRetailQuantity); }
  double TicketTaxTotalValue() const { return Value(kTicketTaxTotal); }
  double UnitPriceValue() const { return Value(kUnitPrice); }
  double DecimalQuantityValue() const { return Value(kDecimalQuantity); }
  double LineAmountValue() const { return Value(kLineAmount); }
  double WaiterNumberValue() const { return Value(kWaiterNumber); }
  double LocationNumberValue() const { return Value(kLocationNumber); }
  double NextLinkValue() const { return Value(kNextLink); }
  double FirstLinkValue() const { return Value(kFirstLink); }

  // "V" or "v" in VoidMark.
  bool IsVoided() const { return VoidMark() == 'V' || VoidMark() == 'v'; }
  // Byte 66 is the point of a DecimalQuantity written with decimals.
  bool DecimalQuantityHasPoint() const { return Byte(66) == '.'; }

  // The only fields a program of the suite writes (the terminal and
  // location rewrite).
  void SetTerminalNumber(std::string_view text) { Set(kTerminalNumber, text); }
  void SetLocationNumber(char digit) { bytes_[kLocationNumber.position - 1] = digit; }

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
