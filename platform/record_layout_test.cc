/*
 * Checks record encoding against bytes assembled by hand, then reads and writes records through a
 * RecordFile over a FakeFileSystem. Each record struct but Flat gives its fields and 1-based
 * positions in a Layout template, which serves both directions: DecodeRecord fills the struct from
 * bytes and EncodeRecord turns it back into bytes. SampleBytes supplies the reference image of
 * Sample, so a change to Sample's layout has to be made there too.
 */
#include "platform/record_layout.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "gtest/gtest.h"
#include "platform/file_system.h"
#include "platform/record_file.h"
#include "platform/runtime_error.h"

namespace platform {
namespace {

// The bytes of a record put together by hand, at 1-based positions.
std::string At(std::string bytes, int position, const void* value, size_t n) {
  // Positions count from 1 and string indexes from 0, so position 4 with n = 2 replaces indexes 3
  // and 4. Replacing n bytes by n keeps the length, provided the range lies inside the string.
  bytes.replace(position - 1, n, static_cast<const char*>(value), n);
  return bytes;
}

struct Part {
  static constexpr int kLength = 6;
  std::string Code;
  int16_t Count = 0;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 4, r.Code);
    f.Int16(5, r.Count);
  }
  static Part Decode(std::string_view bytes) { return DecodeRecord<Part>(bytes); }
  std::string Encode() const { return EncodeRecord(*this); }
};

// Every kind of field, with bytes 29-30 named by no field.
struct Sample {
  static constexpr int kLength = 40;
  // Holds the bytes the record was decoded from. Encoding lays the fields over them, which is how
  // bytes 29-30 survive a round trip.
  std::string raw;
  std::string Name;
  int16_t Number = 0;
  float Ratio = 0;
  double Amount = 0;
  uint8_t Status = 0;
  char Mark = ' ';
  int Digit = 0;
  Part Inner;
  std::string Kept;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 3, r.Name);
    f.Int16(4, r.Number);
    f.Real4(6, r.Ratio);
    f.Real8(10, r.Amount);
    f.Byte(18, r.Status);
    f.Char(19, r.Mark);
    f.Digit(20, r.Digit);
    f.Record(21, r.Inner);
    f.FixedByte(27, '*');
    f.Real8Copy(31, r.Amount);
    f.RawText(39, 2, r.Kept);
  }
};

// A record written whole on blanks.
struct Fresh {
  static constexpr int kLength = 8;
  static constexpr char kFill = ' ';
  std::string Code;
  int Digit = 0;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(2, 3, r.Code);
    f.Digit(8, r.Digit);
  }
};

std::string SampleBytes() {
  // The filler is neither zero nor blank, so a byte that no field names shows up if encoding
  // resets it.
  std::string b(40, '\x5a');
  int16_t number = -3;
  float ratio = 0.25f;
  double amount = 1234.5;
  int16_t count = 7;
  b.replace(0, 3, "ABC");
  b = At(b, 4, &number, 2);
  b = At(b, 6, &ratio, 4);
  b = At(b, 10, &amount, 8);
  b[17] = '\xff';
  b[18] = 'M';
  b[19] = '7';
  b.replace(20, 4, "PART");
  b = At(b, 25, &count, 2);
  b[26] = '*';
  b = At(b, 31, &amount, 8);
  // The explicit length is needed because the text starts with a zero byte, where a plain C string
  // would end.
  b.replace(38, 2, std::string("\0q", 2));
  return b;
}

TEST(RecordLayoutTest, DecodesEveryKindOfFieldAtItsPosition) {
  Sample r = DecodeRecord<Sample>(SampleBytes());
  EXPECT_EQ(r.Name, "ABC");
  EXPECT_EQ(r.Number, -3);
  EXPECT_EQ(r.Ratio, 0.25f);
  EXPECT_EQ(r.Amount, 1234.5);
  EXPECT_EQ(r.Status, 255);
  EXPECT_EQ(r.Mark, 'M');
  EXPECT_EQ(r.Digit, 7);
  EXPECT_EQ(r.Inner.Code, "PART");
  EXPECT_EQ(r.Inner.Count, 7);
  EXPECT_EQ(r.Kept, std::string("\0q", 2));
}

TEST(RecordLayoutTest, EncodingKeepsTheBytesNoFieldNames) {
  std::string bytes = SampleBytes();
  Sample r = DecodeRecord<Sample>(bytes);
  EXPECT_EQ(EncodeRecord(r), bytes);

  r.Amount = -1;
  r.Digit = 12;  // the last digit only
  r.Name = "Z";
  std::string changed = EncodeRecord(r);
  double amount = -1;
  std::string expected = At(At(bytes, 10, &amount, 8), 31, &amount, 8);
  expected.replace(0, 3, "Z  ");
  expected[19] = '2';
  EXPECT_EQ(changed, expected);
  EXPECT_EQ(changed.substr(28, 2), bytes.substr(28, 2));
}

TEST(RecordLayoutTest, WrittenOnlyFieldsAreNotRead) {
  std::string bytes = SampleBytes();
  double other = 99;
  bytes = At(bytes, 31, &other, 8);  // the copy differs
  bytes[26] = 'x';                   // and so does the fixed byte
  Sample r = DecodeRecord<Sample>(bytes);
  EXPECT_EQ(r.Amount, 1234.5);
  std::string encoded = EncodeRecord(r);
  EXPECT_EQ(encoded[26], '*');
  // Index 30 is position 31, the copy: it is written from Amount again, so 1234.5 replaces the 99
  // put there.
  EXPECT_EQ(encoded.substr(30, 8), SampleBytes().substr(30, 8));
}

TEST(RecordLayoutTest, ShortBytesReadAsZerosAndFreshRecordsTakeTheirFill) {
  Sample empty = DecodeRecord<Sample>("AB");
  EXPECT_EQ(empty.Name, std::string("AB\0", 3));
  EXPECT_EQ(empty.Amount, 0);
  EXPECT_EQ(empty.raw, std::string("AB") + std::string(38, '\0'));

  Fresh fresh;
  fresh.Code = "XY";
  fresh.Digit = 4;
  // Position 1 is fill, "XY" is padded to positions 2-4, positions 5-7 are fill again and the
  // digit lands on position 8.
  EXPECT_EQ(EncodeRecord(fresh), " XY    4");
  EXPECT_EQ(EncodeRecord(Part{"AB", 1}), std::string("AB  \x01\0", 6));
  // A record without kept bytes decodes a longer buffer without copying it.
  Fresh long_one = DecodeRecord<Fresh>(" ABC   9 and more");
  EXPECT_EQ(long_one.Code, "ABC");
  EXPECT_EQ(long_one.Digit, 9);
}

TEST(RecordFileTest, GetAndPutTypedRecords) {
  FakeFileSystem files;
  RecordFile<Part> file(files.OpenRandom("NUM.DAT", 6, std::source_location::current()));
  file.Put(2, Part{"AB", 300});
  // Record 2 starts at byte 7, so the skipped first record reads as six zero bytes. 300 is 0x012c,
  // stored low byte first as 2c 01.
  EXPECT_EQ(files.Contents("NUM.DAT"), std::string(6, '\0') + "AB  " + std::string("\x2c\x01", 2));
  Part second = file.Get(2);
  EXPECT_EQ(second.Code, "AB  ");
  EXPECT_EQ(second.Count, 300);
  EXPECT_FALSE(file->eof());
  EXPECT_EQ(file.buffer(), file->buffer());

  // Two records of 6 bytes make 12, so record 5 lies past the end: the read sets eof and yields
  // zeros instead of throwing.
  Part past = file.Get(5);
  EXPECT_TRUE(file->eof());
  EXPECT_EQ(past.Code, std::string(4, '\0'));
  EXPECT_EQ(past.Count, 0);
}

// A view of Sample with two of its fields, its bytes in raw.
struct SampleAmount {
  static constexpr int kLength = 40;
  std::string raw;
  std::string Name;
  double Amount = 0;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 3, r.Name);
    f.Real8(10, r.Amount);
  }
};

// The same view keeping no bytes of the record.
struct SampleAmountOnly {
  static constexpr int kLength = 40;
  std::string Name;
  double Amount = 0;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    // Self is a template parameter, so the other view's layout fits any struct with a Name and an
    // Amount of the same types.
    SampleAmount::Layout(f, r);
  }
};

// A record that is one flat copy of its bytes.
struct Flat {
  static constexpr int kLength = 4;
  static Flat Decode(std::string_view bytes) {
    Flat flat;
    flat.bytes = SizedRecord(bytes, kLength);
    return flat;
  }
  char* data() { return bytes.data(); }
  std::string bytes = std::string(kLength, '\0');
};

TEST(RecordFileTest, GetIntoDecodesTheViewsFieldsAndLeavesTheBuffer) {
  FakeFileSystem files;
  files.Contents("S.DAT") = std::string(40, 'y') + SampleBytes();
  RecordFile<Sample> file(files.OpenRandom("S.DAT", 40, std::source_location::current()));
  // Fills the file's own buffer with record 1, so that the check of buffer() below can tell
  // whether GetInto touched it.
  file->Get(1);
  SampleAmount view;
  file.GetInto(2, &view);
  EXPECT_EQ(view.raw, SampleBytes());
  EXPECT_EQ(view.Name, "ABC");
  EXPECT_EQ(view.Amount, 1234.5);
  EXPECT_FALSE(file->eof());
  EXPECT_EQ(file.buffer(), std::string(40, 'y'));

  // The view still holds record 2 here, so the zeros checked below show that a read past the end
  // overwrites old values.
  file.GetInto(3, &view);
  EXPECT_TRUE(file->eof());
  EXPECT_EQ(view.raw, std::string(40, '\0'));
  EXPECT_EQ(view.Amount, 0);

  SampleAmountOnly fields;
  file.GetInto(2, &fields);
  EXPECT_EQ(fields.Name, "ABC");
  EXPECT_EQ(fields.Amount, 1234.5);
  EXPECT_FALSE(file->eof());
  file.GetInto(3, &fields);
  EXPECT_TRUE(file->eof());
  EXPECT_EQ(fields.Amount, 0);
}

TEST(RecordFileTest, GetIntoAFlatRecordReadsStraightIntoItsBytes) {
  FakeFileSystem files;
  files.Contents("F.DAT") = "abcdefgh";
  RecordFile<Flat> file(files.OpenRandom("F.DAT", 4, std::source_location::current()));
  Flat flat;
  file.GetInto(2, &flat);
  EXPECT_EQ(flat.bytes, "efgh");
  // A file opened with another length decodes what it reads.
  RecordFile<Flat> other(files.OpenRandom("F.DAT", 3, std::source_location::current()));
  // With 3-byte records, record 2 is "def"; the fourth byte of Flat is filled with zero.
  other.GetInto(2, &flat);
  EXPECT_EQ(flat.bytes, std::string("def\0", 4));
}

TEST(RecordFileTest, ErrorsNameTheCallersStatement) {
  FakeFileSystem files;
  RecordFile<Part> file(files.OpenRandom("NUM.DAT", 6, std::source_location::current()));
  file->Close();
  // Get stands two lines below this one; keep that distance when editing, or the expected line no
  // longer matches the reported one.
  int line = __LINE__ + 2;
  try {
    file.Get(1);
    FAIL() << "no error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.line(), line);
  }
}

TEST(RecordFileTest, EmptyUntilAFileIsOpenedIntoIt) {
  RecordFile<Part> file;
  EXPECT_FALSE(file);
  EXPECT_TRUE(file == nullptr);
  file.Close();  // nothing to close
}

}  // namespace
}  // namespace platform
