// Record layouts as tables of fields. A record type lists its fields once,
// at the 1-based byte positions of its layout, in a static member template
//
//   template <class Fields, class Self>
//   static void Layout(Fields& f, Self& r) {
//     f.Text(1, 7, r.IngredientCode);
//     f.Byte(8, r.RecordStatusByte);
//     f.Real8(58, r.PurchaseCost);
//   }
//
// and that one table drives both directions: FieldDecoder fills the fields
// from the bytes, FieldEncoder writes them into the bytes. Besides Layout a
// record type has kLength and either a `raw` string, the record as read,
// from which encoding starts so that the bytes no field names go back as
// they were, or (for records written whole) kFill, the byte a fresh record
// is filled with (zero bytes when it has neither).
#ifndef PLATFORM_RECORD_LAYOUT_H_
#define PLATFORM_RECORD_LAYOUT_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/coding.h"

namespace platform {

// Reads the fields of a table out of bytes that hold the whole record.
class FieldDecoder {
 public:
  // base: the bytes before position 1 of the record (for a record nested in
  // a longer one).
  explicit FieldDecoder(std::string_view bytes, int base = 0) : bytes_(bytes), base_(base) {}

  // Text of width bytes as stored.
  void Text(int position, int width, std::string& value) const {
    value.assign(bytes_.substr(base_ + position - 1, width));
  }
  // A text field whose bytes are kept exactly also when written.
  void RawText(int position, int width, std::string& value) const { Text(position, width, value); }
  void Int16(int position, int16_t& value) const { value = GetInt16(bytes_, base_ + position); }
  void Real4(int position, float& value) const { value = GetFloat(bytes_, base_ + position); }
  void Real8(int position, double& value) const { value = GetDouble(bytes_, base_ + position); }
  void Byte(int position, uint8_t& value) const { value = GetByte(bytes_, base_ + position); }
  void Char(int position, char& value) const { value = bytes_[base_ + position - 1]; }
  // One digit byte as its value (any other byte is 0).
  void Digit(int position, int& value) const { value = DigitValue(bytes_[base_ + position - 1]); }
  // A record of its own layout starting at position.
  template <class R>
  void Record(int position, R& value) const {
    FieldDecoder nested(bytes_, base_ + position - 1);
    R::Layout(nested, value);
  }

  // Bytes that are only written: fixed values, and the second copy of a
  // field the record holds twice. Reading takes nothing from them.
  void FixedByte(int, uint8_t) const {}
  void FixedInt16(int, int16_t) const {}
  void FixedReal8(int, double) const {}
  void Real8Copy(int, double) const {}

 private:
  std::string_view bytes_;
  int base_;
};

// What an encoder is told of each field it writes: nothing, for a whole
// record.
struct NoFieldNotes {
  void operator()(int, int) const {}
};

// Writes the fields of a table into a record's bytes, telling notes the
// 1-based position and width of every field it writes (for writing those
// fields alone).
template <class Notes = NoFieldNotes>
class BasicFieldEncoder {
 public:
  explicit BasicFieldEncoder(std::string* bytes, int base = 0, Notes notes = {})
      : bytes_(bytes), base_(base), notes_(notes) {}

  // Left-justified, blank-padded or cut.
  void Text(int position, int width, std::string_view value) const {
    PutText(bytes_, base_ + position, width, value);
    Wrote(position, width);
  }
  // The bytes as they are, cut or padded with zero bytes.
  void RawText(int position, int width, std::string_view value) const {
    PutRawText(bytes_, base_ + position, width, value);
    Wrote(position, width);
  }
  void Int16(int position, int16_t value) const {
    PutInt16(bytes_, base_ + position, value);
    Wrote(position, 2);
  }
  void Real4(int position, float value) const {
    PutFloat(bytes_, base_ + position, value);
    Wrote(position, 4);
  }
  void Real8(int position, double value) const {
    PutDouble(bytes_, base_ + position, value);
    Wrote(position, 8);
  }
  void Byte(int position, uint8_t value) const {
    PutByte(bytes_, base_ + position, value);
    Wrote(position, 1);
  }
  void Char(int position, char value) const { Byte(position, static_cast<uint8_t>(value)); }
  void Digit(int position, int value) const {
    Byte(position, static_cast<uint8_t>(DigitByte(value)));
  }
  template <class R>
  void Record(int position, const R& value) const {
    BasicFieldEncoder nested(bytes_, base_ + position - 1, notes_);
    R::Layout(nested, value);
  }

  void FixedByte(int position, uint8_t value) const { Byte(position, value); }
  void FixedInt16(int position, int16_t value) const { Int16(position, value); }
  void FixedReal8(int position, double value) const { Real8(position, value); }
  void Real8Copy(int position, double value) const { Real8(position, value); }

 private:
  void Wrote(int position, int width) const { notes_(base_ + position, width); }

  std::string* bytes_;
  int base_;
  [[no_unique_address]] Notes notes_;
};
using FieldEncoder = BasicFieldEncoder<>;

// Decodes bytes (cut or padded with zero bytes to length, as the file layer
// pads a short record) into *record, whose other members stay as set.
template <class R>
void DecodeRecordInto(std::string_view bytes, int length, R* record) {
  if constexpr (requires { record->raw; }) {
    record->raw = SizedRecord(bytes, length);
    FieldDecoder fields(record->raw);
    R::Layout(fields, *record);
  } else if (bytes.size() >= static_cast<size_t>(length)) {
    FieldDecoder fields(bytes.substr(0, length));
    R::Layout(fields, *record);
  } else {
    std::string sized = SizedRecord(bytes, length);
    FieldDecoder fields(sized);
    R::Layout(fields, *record);
  }
}

template <class R>
R DecodeRecord(std::string_view bytes, int length = R::kLength) {
  R record;
  DecodeRecordInto(bytes, length, &record);
  return record;
}

// The bytes of a record: its kept bytes (or a fresh fill) with every field
// of the table written over them.
template <class R>
std::string EncodeRecord(const R& record, int length = R::kLength) {
  std::string bytes;
  if constexpr (requires { record.raw; }) {
    bytes = SizedRecord(record.raw, length);
  } else if constexpr (requires { R::kFill; }) {
    bytes.assign(static_cast<size_t>(length), R::kFill);
  } else {
    bytes.assign(static_cast<size_t>(length), '\0');
  }
  FieldEncoder fields(&bytes);
  R::Layout(fields, record);
  return bytes;
}

}  // namespace platform

#endif  // PLATFORM_RECORD_LAYOUT_H_
