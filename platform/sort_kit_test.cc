/*
 * Tests the file-sorting kit from the outside: a test fills a fake file, or a temporary one on the
 * host, passes Sort a specification of backslash-separated fields, and checks the status, the
 * 16-bit count and the bytes left behind. Small helpers build the records and read back their
 * one-byte tags, so that an expected order is a short string such as "badc". Tables of rows drive
 * the key types, drop clauses, malformed texts and faults. The fault tests use storage that throws
 * on write or close, and install a local error handler that must be taken out again before the
 * test ends.
 */
#include "platform/sort_kit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/posix_file_system.h"
#include "platform/runtime_error.h"
#include "platform/temp_dir.h"

namespace platform {
namespace {

// Little-endian bytes of an integer of n bytes, written out here so that
// the test does not share the kit's decoding.
std::string Le(int64_t value, int n) {
  // Shifting a negative value keeps its sign bits, so the low n bytes are its two's complement
  // form: Le(-300, 2) gives D4 FE, from FED4.
  std::string bytes;
  for (int i = 0; i < n; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return bytes;
}

template <class T>
std::string Raw(T value) {
  std::string bytes(sizeof(T), '\0');
  std::memcpy(bytes.data(), &value, sizeof(T));
  return bytes;
}

// A record of length bytes: a tag in byte 1 and field at position (from 1).
std::string Record(int length, char tag, int position, const std::string& field) {
  std::string record(length, '\0');
  record[0] = tag;
  record.replace(position - 1, field.size(), field);
  return record;
}

// The tags (first bytes) of the records of a file, in file order.
std::string Tags(const std::string& contents, int length) {
  std::string tags;
  // Stops before a partial tail, so leftover bytes shorter than a record do not show in the tags;
  // tests that care compare sizes or whole contents.
  for (size_t i = 0; i + length <= contents.size(); i += length) tags.push_back(contents[i]);
  return tags;
}

// Builds a specification that sorts file in place, since the name stands both as input and as
// output. keys is a run of position\length\order\type groups without a final backslash; the 0 that
// closes the list is added here. clauses is N, or Y followed by the drop clauses and their own
// closing 0.
std::string Spec(const std::string& file, int length, const std::string& keys,
                 const std::string& clauses = "N") {
  return "2\\1\\0\\0\\" + file + "\\" + file + "\\0\\" + std::to_string(length) + "\\N\\N\\0\\" +
         keys + "\\0\\" + clauses;
}

struct KeyTypeCase {
  const char* name;
  char type;
  int length;
  std::vector<std::string> fields;  // record i gets tag 'a' + i
  const char* ascending;            // tags in ascending key order
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type; without it a failure would show the row as raw bytes.
void PrintTo(const KeyTypeCase& c, std::ostream* os) { *os << c.name; }

class SortKitKeyTypeTest : public testing::TestWithParam<KeyTypeCase> {};

TEST_P(SortKitKeyTypeTest, SortsBothOrders) {
  const KeyTypeCase& c = GetParam();
  constexpr int kLength = 12;
  constexpr int kPosition = 3;  // the key sits inside the record, not at its start
  // The descending run expects the exact reverse. That holds only while no two fields of a row
  // compare equal, because tied records keep their input order in both directions.
  for (char order : {'A', 'D'}) {
    FakeFileSystem files;
    std::string& contents = files.Contents("DATA.DAT");
    for (size_t i = 0; i < c.fields.size(); ++i) {
      contents += Record(kLength, static_cast<char>('a' + i), kPosition, c.fields[i]);
    }
    FileSortKit kit(files);
    std::string keys =
        std::to_string(kPosition) + "\\" + std::to_string(c.length) + "\\" + order + "\\" + c.type;
    SortResult result = kit.Sort(Spec("DATA.DAT", kLength, keys));
    ASSERT_EQ(result.status, kSortDone) << c.name << " " << order;
    EXPECT_EQ(result.count, static_cast<int16_t>(c.fields.size()));
    std::string expected = c.ascending;
    if (order == 'D') expected.assign(expected.rbegin(), expected.rend());
    EXPECT_EQ(Tags(files.Contents("DATA.DAT"), kLength), expected) << c.name << " " << order;
  }
}

// The expected letters stand for places in the field list: "badc" puts the second field, ALFA,
// first. The wide rows need all their bytes read: by the low two bytes alone, 65536 would count as
// 0 and go before 1, giving "ebcda" in place of "ebdca".
INSTANTIATE_TEST_SUITE_P(
    AllTypes, SortKitKeyTypeTest,
    testing::Values(
        // Text compares in upper case; unsigned bytes do not.
        KeyTypeCase{"text", 'A', 5, {"beta ", "ALFA ", "gamma", "Delta"}, "badc"},
        KeyTypeCase{"bytes_case", 'H', 5, {"beta ", "ALFA ", "gamma", "Delta"}, "bdac"},
        KeyTypeCase{"bytes_unsigned", 'H', 1, {"\x80", "a", "\x01", "\xff"}, "cbad"},
        // 1 and 256 tell the byte order apart; -300 and 32767 the sign.
        KeyTypeCase{
            "int16",
            'I',
            2,
            {Le(300, 2), Le(-5, 2), Le(1, 2), Le(-300, 2), Le(32767, 2), Le(256, 2), Le(-32768, 2)},
            "gdbcfae"},
        KeyTypeCase{"int32",
                    'I',
                    4,
                    {Le(70000, 4), Le(-1, 4), Le(65536, 4), Le(1, 4), Le(-70000, 4)},
                    "ebdca"},
        KeyTypeCase{"single",
                    'S',
                    4,
                    {Raw(1.5f), Raw(-2.25f), Raw(0.0f), Raw(100.0f), Raw(-0.5f)},
                    "becad"},
        KeyTypeCase{
            "double", 'D', 8, {Raw(1e10), Raw(-3.5), Raw(0.25), Raw(-1e10), Raw(2.0)}, "dbcea"},
        KeyTypeCase{
            "int64",
            'C',
            8,
            {Le(int64_t{1} << 40, 8), Le(-1, 8), Le(5, 8), Le(-(int64_t{1} << 40), 8), Le(256, 8)},
            "dbcea"}),
    [](const testing::TestParamInfo<KeyTypeCase>& info) { return std::string(info.param.name); });

TEST(SortKitTest, LaterKeysBreakTiesAndEqualRecordsKeepTheirOrder) {
  FakeFileSystem files;
  constexpr int kLength = 6;
  // Byte 1 tag, bytes 2-3 text, bytes 4-5 integer, byte 6 free.
  auto record = [](char tag, const char* text, int value) {
    return std::string(1, tag) + text + Le(value, 2) + "x";
  };
  files.Contents("F") = record('a', "BB", 1) + record('b', "aa", 7) + record('c', "BB", 9) +
                        record('d', "AA", 7) + record('e', "bb", 9) + record('f', "AA", 7);
  FileSortKit kit(files);
  SortResult result = kit.Sort(Spec("F", kLength, "2\\2\\A\\A\\4\\2\\D\\I"));
  ASSERT_EQ(result.status, kSortDone);
  EXPECT_EQ(result.count, 6);
  // "aa"/"AA" tie on the text and on 7: b, d, f stay in input order; "BB"
  // and "bb" go by the integer, descending, c and e (9) in input order.
  EXPECT_EQ(Tags(files.Contents("F"), kLength), "bdfcea");
}

TEST(SortKitTest, StableInBothOrders) {
  for (const char* order : {"A", "D"}) {
    FakeFileSystem files;
    constexpr int kLength = 3;
    files.Contents("F") = std::string("a\x02x") + "b\x01x" + "c\x02x" + "d\x01x" + "e\x02x";
    FileSortKit kit(files);
    SortResult result = kit.Sort(Spec("F", kLength, std::string("2\\1\\") + order + "\\H"));
    ASSERT_EQ(result.status, kSortDone);
    // A descending sort made by reversing the ascending result would give "ecadb", with the ties
    // turned round as well.
    EXPECT_EQ(Tags(files.Contents("F"), kLength), order[0] == 'A' ? "bdace" : "acebd");
  }
}

struct ClauseCase {
  const char* clauses;
  const char* kept;  // tags left, in key order
};

void PrintTo(const ClauseCase& c, std::ostream* os) { *os << '"' << c.clauses << '"'; }

class SortKitClauseTest : public testing::TestWithParam<ClauseCase> {};

// Records of 8 bytes: tag, text "A"-"E" at 2, int32 at 3-6, int16 at 7-8.
TEST_P(SortKitClauseTest, DropsMatchingRecords) {
  FakeFileSystem files;
  constexpr int kLength = 8;
  const int values16[] = {0, 5, 0, -3, 9};
  const int values32[] = {100, -100, 70000, 0, 100};
  const char texts[] = "CaEbD";
  // This reference serves to fill the file only. A sort that drops records deletes the file and
  // writes it anew, so the checks below ask for the contents by name again.
  std::string& contents = files.Contents("F");
  for (int i = 0; i < 5; ++i) {
    contents += std::string(1, static_cast<char>('a' + i)) + texts[i] + Le(values32[i], 4) +
                Le(values16[i], 2);
  }
  FileSortKit kit(files);
  // The tag itself is the key, so the records that stay remain in the order a to e and the result
  // shows the effect of the clauses alone.
  SortResult result = kit.Sort(Spec("F", kLength, "1\\1\\A\\H", GetParam().clauses));
  ASSERT_EQ(result.status, kSortDone) << GetParam().clauses;
  std::string kept = GetParam().kept;
  EXPECT_EQ(result.count, static_cast<int16_t>(kept.size()));
  // Catches stale records left after a shrinking sort: with two records kept the file must have 16
  // bytes, not the 40 it started with.
  EXPECT_EQ(files.Contents("F").size(), kept.size() * kLength);
  EXPECT_EQ(Tags(files.Contents("F"), kLength), kept);
}

// A clause reads D, position, length, type, comparison, constant, and a 0 where the next D would
// stand ends the list. In Y\D\7\2\I\E\0\0 the first 0 is thus the constant and the second the end;
// a backslash after it adds no field. Comparisons are strict: with G and 5, record e (9) goes and
// record b (5) stays.
INSTANTIATE_TEST_SUITE_P(
    Clauses, SortKitClauseTest,
    testing::Values(
        ClauseCase{"N", "abcde"},
        // The suite's clause: the last two bytes hold the integer 0.
        ClauseCase{"Y\\D\\7\\2\\I\\E\\0\\0", "bde"}, ClauseCase{"Y\\D\\7\\2\\I\\E\\0\\0\\", "bde"},
        ClauseCase{"Y\\D\\7\\2\\I\\L\\0\\0", "abce"}, ClauseCase{"Y\\D\\7\\2\\I\\G\\5\\0", "abcd"},
        ClauseCase{"Y\\D\\3\\4\\I\\G\\100\\0", "abde"},
        ClauseCase{"Y\\D\\3\\4\\I\\L\\-99\\0", "acde"},
        // Two clauses: a record goes when either matches.
        ClauseCase{"Y\\D\\7\\2\\I\\E\\0\\D\\3\\4\\I\\E\\100\\0", "bd"},
        // Text constants compare in upper case, bytes as they are.
        ClauseCase{"Y\\D\\2\\1\\A\\E\\b\\0", "abce"}, ClauseCase{"Y\\D\\2\\1\\H\\E\\b\\0", "abce"},
        ClauseCase{"Y\\D\\2\\1\\H\\E\\B\\0", "abcde"}, ClauseCase{"Y\\D\\2\\1\\A\\G\\C\\0", "abd"},
        ClauseCase{"Y\\0", "abcde"}));

// This depends on key type H: as bytes "ABCDE" goes before "abcde", while type A would see a tie
// and leave 300 ahead of 301. The clause on bytes 13-14 drops the last record, whose number is 0,
// so seven records go in and six come out.
TEST(SortKitTest, PluIndexTextSortsByPluAsBytes) {
  FakeFileSystem files;
  // PLU (5), concept code (7), concept record number (integer).
  auto index = [](const char* plu, const char* concept_code, int record) {
    return std::string(plu) + concept_code + Le(record, 2);
  };
  const std::string file = "PLC01QTX";
  files.Contents(file) = index("1    ", "0010001", 1) + index("00012", "0010002", 2) +
                         index("abcde", "0020001", 300) + index("ABCDE", "0020002", 301) +
                         index("00012", "0030001", 302) + index("00002", "0030002", 303) +
                         index("00001", "0040001", 0);
  FileSortKit kit(files);
  std::string text = "2\\1\\0\\0\\" + file + "\\" + file +
                     "\\0\\14\\N\\N\\0\\1\\5\\A\\H\\0\\Y\\D\\13\\2\\I\\E\\0\\0";
  SortResult result = kit.Sort(text);
  ASSERT_EQ(result.status, kSortDone);
  EXPECT_EQ(result.count, 6);
  std::string expected = index("00002", "0030002", 303) + index("00012", "0010002", 2) +
                         index("00012", "0030001", 302) + index("1    ", "0010001", 1) +
                         index("ABCDE", "0020002", 301) + index("abcde", "0020001", 300);
  EXPECT_EQ(files.Contents(file), expected);
}

// On host files: the file is found without case, the drive-less name and
// the C: name are the same file, and a dropped record shrinks it.
TEST(SortKitTest, SortsAHostFileInPlace) {
  TempDir dir;
  dir.Write("plc01qtx", std::string("BBBBB0000001") + Le(2, 2) + "AAAAA0000002" + Le(0, 2) +
                            "aaaaa0000003" + Le(3, 2));
  PosixFileSystem files(DosNames({}, dir.path()));
  FileSortKit kit(files);
  // The two names resolve to one host path, and it is that path, not the spelling, that makes the
  // kit treat this as a sort in place.
  SortResult result = kit.Sort(
      "2\\1\\0\\0\\C:PLC01QTX\\PLC01QTX\\0\\14\\N\\N\\0\\1\\5\\A\\H\\0\\Y\\D\\13\\2\\I\\E\\0\\0");
  ASSERT_EQ(result.status, kSortDone);
  EXPECT_EQ(result.count, 2);
  EXPECT_EQ(dir.Read("plc01qtx"),
            std::string("BBBBB0000001") + Le(2, 2) + "aaaaa0000003" + Le(3, 2));
  // Going from three records to two makes the kit delete the file and write a new one, which must
  // take the host's lower-case spelling and not that of the specification.
  EXPECT_FALSE(dir.Exists("PLC01QTX"));

  // The name on drive Q does not resolve, so the run ends at its first step; with this status the
  // count carries a system error code and not a number of records.
  result = kit.Sort("2\\1\\0\\0\\Q:PLC01QTX\\PLC01QTX\\0\\14\\N\\N\\0\\1\\5\\A\\H\\0\\N");
  EXPECT_EQ(result.status, kSortInputNotOpened);
  EXPECT_EQ(result.count, ENODEV);
}

TEST(SortKitTest, EmptyFileSortsToEmpty) {
  FakeFileSystem files;
  // Asking for the contents creates the file with no bytes. That differs from a missing file,
  // which would give kSortInputNotOpened.
  files.Contents("PLC01QTX");
  FileSortKit kit(files);
  SortResult result = kit.Sort(
      "2\\1\\0\\0\\PLC01QTX\\PLC01QTX\\0\\14\\N\\N\\0\\1\\5\\A\\H\\0\\Y\\D\\13\\2\\I\\E\\0\\0");
  EXPECT_EQ(result.status, kSortDone);
  EXPECT_EQ(result.count, 0);
  EXPECT_TRUE(files.Exists("PLC01QTX"));
  EXPECT_EQ(files.Contents("PLC01QTX"), "");
}

TEST(SortKitTest, CountWrapsAt16Bits) {
  FakeFileSystem files;
  constexpr int kRecords = 40000;
  // Big-endian numbers, so that the byte key sorts them by value.
  auto number = [](int i) { return std::string{static_cast<char>(i >> 8), static_cast<char>(i)}; };
  std::string& contents = files.Contents("BIG");
  // The input runs downward, so the sort has to turn it round. From 32768 on the high byte is 80
  // hex or more, which an unsigned comparison alone puts after the lower numbers.
  for (int i = kRecords; i > 0; --i) contents += number(i);
  FileSortKit kit(files);
  SortResult result = kit.Sort(Spec("BIG", 2, "1\\2\\A\\H"));
  ASSERT_EQ(result.status, kSortDone);
  // 40000 does not fit a signed 16-bit value and comes back as -25536; a caller gets the true
  // count by adding 65536.
  EXPECT_EQ(result.count, kRecords - 65536);
  const std::string& sorted = files.Contents("BIG");
  ASSERT_EQ(sorted.size(), 2u * kRecords);
  EXPECT_EQ(sorted.substr(0, 2), number(1));
  EXPECT_EQ(sorted.substr(2 * (kRecords - 1)), number(kRecords));
}

TEST(SortKitTest, PartialLastRecordIsLeftOut) {
  FakeFileSystem files;
  // Seven bytes hold three records of 2 and a lone z. No record is dropped, but the size 7 differs
  // from the 3 * 2 = 6 bytes read, and that makes the kit write the file anew; written over in
  // place, it would keep the z at its end.
  files.Contents("F") = std::string("c1") + "a2" + "b3" + "z";
  FileSortKit kit(files);
  SortResult result = kit.Sort(Spec("F", 2, "1\\1\\A\\H"));
  ASSERT_EQ(result.status, kSortDone);
  EXPECT_EQ(result.count, 3);
  EXPECT_EQ(files.Contents("F"), "a2b3c1");
}

TEST(SortKitTest, SeparateOutputIsWrittenAnew) {
  FakeFileSystem files;
  files.Contents("IN") = "b1a2";
  // Longer than the 4 bytes of the result, so writing over it without deleting it first would
  // leave its tail behind.
  files.Contents("OUT") = "stale bytes of an older, longer file";
  FileSortKit kit(files);
  std::string text = "2\\1\\0\\0\\IN\\OUT\\0\\2\\N\\N\\0\\1\\1\\A\\H\\0\\N";
  SortResult result = kit.Sort(text);
  ASSERT_EQ(result.status, kSortDone);
  EXPECT_EQ(result.count, 2);
  EXPECT_EQ(files.Contents("IN"), "b1a2");
  EXPECT_EQ(files.Contents("OUT"), "a2b1");
}

TEST(SortKitTest, MissingInputIsNotCreated) {
  FakeFileSystem files;
  FileSortKit kit(files);
  SortResult result = kit.Sort(Spec("NOFILE", 14, "1\\5\\A\\H"));
  EXPECT_EQ(result.status, kSortInputNotOpened);
  EXPECT_EQ(result.count, ENOENT);
  // The kit checks that the input exists before it opens it, so a mistyped name must not leave an
  // empty file behind.
  EXPECT_FALSE(files.Exists("NOFILE"));
}

struct BadTextCase {
  const char* text;
  int status;
};

void PrintTo(const BadTextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class SortKitBadTextTest : public testing::TestWithParam<BadTextCase> {};

// The whole text is parsed before the run opens a file, so a mistake at its very end still leaves
// the records alone. A refused text gives a count of 0, not an error code.
TEST_P(SortKitBadTextTest, RefusedBeforeTouchingTheFile) {
  FakeFileSystem files;
  files.Contents("F") = std::string("b1a2");
  FileSortKit kit(files);
  SortResult result = kit.Sort(GetParam().text);
  EXPECT_EQ(result.status, GetParam().status) << GetParam().text;
  EXPECT_EQ(result.count, GetParam().status == kSortDone ? 2 : 0) << GetParam().text;
  // The well-formed texts sort descending, which leaves this file as it is.
  EXPECT_EQ(files.Contents("F"), "b1a2") << GetParam().text;
}

// Several rows sit right at a limit: a memory field of 10239 is refused and 10240 accepted, and
// 8193 is one above the longest record. A key at 2 for 2 bytes would end at byte 3 of a 2-byte
// record. Position -1 is an error, since just 0 closes the key list. A clause of length 0 gets its
// own status only once its constant has been read, so a clause that breaks off early reports the
// missing separator instead.
INSTANTIATE_TEST_SUITE_P(
    Texts, SortKitBadTextTest,
    testing::Values(
        // The well-formed text these vary, for reference: sorts the file.
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\1\\1\\D\\H\\0\\N", kSortDone},
        BadTextCase{"3\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\1\\1\\A\\H\\0\\N", kSortBadValue},
        BadTextCase{"x\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\1\\1\\A\\H\\0\\N", kSortBadValue},
        BadTextCase{"2\\1\\0\\5000\\F\\F\\0\\2\\N\\N\\0\\1\\1\\A\\H\\0\\N", kSortBadValue},
        BadTextCase{"2\\1\\0\\10239\\F\\F\\0\\2\\N\\N\\0\\1\\1\\A\\H\\0\\N", kSortBadValue},
        BadTextCase{"2\\1\\0\\10240\\F\\F\\0\\2\\N\\N\\0\\1\\1\\D\\H\\0\\N", kSortDone},
        BadTextCase{"2\\1\\0\\0\\F\\F\\1\\2\\N\\N\\0\\1\\1\\A\\H\\0\\N", kSortBadValue},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\0\\N\\N\\0\\1\\1\\A\\H\\0\\N", kSortBadValue},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\8193\\N\\N\\0\\1\\1\\A\\H\\0\\N", kSortBadValue},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\Q\\N\\0\\1\\1\\A\\H\\0\\N", kSortBadValue},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\1\\1\\X\\H\\0\\N", kSortBadValue},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\1\\1\\A\\Z\\0\\N", kSortBadValue},
        // Keys outside the record or of a length their type cannot have.
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\2\\2\\A\\H\\0\\N", kSortBadValue},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\3\\1\\A\\H\\0\\N", kSortBadValue},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\1\\0\\A\\H\\0\\N", kSortBadValue},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\-1\\1\\A\\H\\0\\N", kSortBadValue},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\1\\1\\A\\I\\0\\N", kSortBadValue},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\1\\2\\A\\S\\0\\N", kSortBadValue},
        // No key at all.
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\0\\N", kSortBadValue},
        // Clauses: bad action, comparison, place; a clause of length 0.
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\1\\1\\A\\H\\0\\X", kSortBadValue},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\1\\1\\A\\H\\0\\Y\\K\\1\\2\\I\\E\\0\\0",
                    kSortBadValue},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\1\\1\\A\\H\\0\\Y\\D\\1\\2\\I\\Q\\0\\0",
                    kSortBadValue},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\1\\1\\A\\H\\0\\Y\\D\\2\\2\\I\\E\\0\\0",
                    kSortBadValue},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\1\\1\\A\\H\\0\\Y\\D\\1\\2\\I\\E\\x\\0",
                    kSortBadValue},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\1\\1\\A\\H\\0\\Y\\D\\1\\0\\I\\E\\0\\0",
                    kSortZeroLengthClause},
        // The text ends before a field it needs.
        BadTextCase{"", kSortSeparatorMissing}, BadTextCase{"2\\1\\0\\0\\F", kSortSeparatorMissing},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\1\\1\\A\\H", kSortSeparatorMissing},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\1\\1\\A\\H\\", kSortSeparatorMissing},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\1\\1\\A\\H\\0", kSortSeparatorMissing},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\1\\1\\A\\H\\0\\Y\\D\\1\\2\\I\\E\\0",
                    kSortSeparatorMissing},
        BadTextCase{"2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\1\\1\\A\\H\\0\\Y\\D\\1\\2",
                    kSortSeparatorMissing}));

TEST(SortKitTest, FifteenKeysAtMost) {
  for (int keys : {15, 16}) {
    FakeFileSystem files;
    files.Contents("F") = "b1a2";
    std::string text = "2\\1\\0\\0\\F\\F\\0\\2\\N\\N\\0\\";
    // The closing 0 is read before the number of keys is checked, so 15 keys and the 0 pass, while
    // a 16th position is refused.
    for (int i = 0; i < keys; ++i) text += "1\\1\\A\\H\\";
    text += "0\\N";
    FileSortKit kit(files);
    SortResult result = kit.Sort(text);
    if (keys == 15) {
      EXPECT_EQ(result.status, kSortDone);
      EXPECT_EQ(files.Contents("F"), "a2b1");
    } else {
      EXPECT_EQ(result.status, kSortBadValue);
      EXPECT_EQ(files.Contents("F"), "b1a2");
    }
  }
}

// Storage of a fake file that fails its writes or its close with a set
// error, the way a full or vanished disk would.
class FaultyStorage : public RecordStorage {
 public:
  // The bytes stay owned by the fake file system, so this object must not outlive their entry
  // there. An error number of 0 means that the step works.
  FaultyStorage(std::string& bytes, int write_error, int close_error)
      : bytes_(bytes), write_error_(write_error), close_error_(close_error) {}
  int64_t Size() override { return static_cast<int64_t>(bytes_.size()); }
  size_t Read(int64_t offset, char* buffer, size_t n) override {
    // Also keeps the subtraction below from wrapping, since offset is now less than the size.
    if (offset >= Size()) return 0;
    size_t got = std::min<size_t>(n, bytes_.size() - offset);
    std::memcpy(buffer, bytes_.data() + offset, got);
    return got;
  }
  void Write(int64_t offset, const char* bytes, size_t n) override {
    // Thrown before the bytes change, so a failed write leaves the contents as they were.
    if (write_error_ != 0) throw RunTimeError(write_error_, "Write failed");
    if (bytes_.size() < offset + n) bytes_.resize(offset + n, '\0');
    std::memcpy(bytes_.data() + offset, bytes, n);
  }
  void Lock(int64_t, int64_t) override {}
  void Unlock(int64_t, int64_t) override {}
  void Close() override {
    if (close_error_ != 0) throw RunTimeError(close_error_, "Close failed");
  }

 private:
  std::string& bytes_;
  int write_error_;
  int close_error_;
};

// Fake files where the opens of one name (with the record length 2 of the
// tests) get faulty storage.
class FaultyFiles : public FakeFileSystem {
 public:
  std::unique_ptr<RandomFile> OpenRandom(std::string_view dos_name, int record_length,
                                         std::source_location where) override {
    // The length test matters when sorting in place: the kit then also opens the output with
    // record length 1 to learn its size, and that open gets ordinary storage. While faulty_name is
    // unset, no open is faulty.
    if (faulty_name.empty() || dos_name != faulty_name || record_length != 2) {
      return FakeFileSystem::OpenRandom(dos_name, record_length, where);
    }
    return std::make_unique<RandomFile>(
        std::string(dos_name), record_length,
        std::make_unique<FaultyStorage>(Contents(dos_name), write_error, close_error));
  }
  std::string faulty_name;
  int write_error = 0;
  int close_error = 0;
};

// Counts the calls; a handler that was consulted would end the program.
class CountingHandler : public ErrorHandler {
 public:
  void Handle(const RunTimeError&) override {
    ++calls;
    throw ProgramExit{1};
  }
  int calls = 0;
};

struct FaultCase {
  const char* name;
  const char* output;
  // Both errors are the DOS numbers to throw, 0 for none. The count below is the system error code
  // that Sort must return for them.
  int write_error;
  int close_error;
  int status;
  int count;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class SortKitFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(SortKitFaultTest, FailureBecomesStatusWithoutTheHandler) {
  const FaultCase& c = GetParam();
  FaultyFiles files;
  files.Contents("IN") = "b1a2";
  files.faulty_name = c.output;
  files.write_error = c.write_error;
  files.close_error = c.close_error;
  CountingHandler handler;
  SetErrorHandler(&handler);
  FileSortKit kit(files);
  SortResult result =
      kit.Sort(std::string("2\\1\\0\\0\\IN\\") + c.output + "\\0\\2\\N\\N\\0\\1\\1\\A\\H\\0\\N");
  // Has to come before the reset below: the kit takes the handler out while it runs, and this
  // shows that it puts it back after a failed run too.
  EXPECT_EQ(CurrentErrorHandler(), &handler);
  SetErrorHandler(nullptr);
  EXPECT_EQ(result.status, c.status) << c.name;
  EXPECT_EQ(result.count, c.count) << c.name;
  EXPECT_EQ(handler.calls, 0) << c.name;
}

// The step that broke decides the status and the DOS number decides the count: kDiskFull thrown
// during a write gives kSortWriteFailed with ENOSPC. kDeviceIoError has no entry in the kit's
// translation and falls through to EIO. The input_close row fails before an output file is opened.
INSTANTIATE_TEST_SUITE_P(
    Faults, SortKitFaultTest,
    testing::Values(FaultCase{"disk_full", "OUT", kDiskFull, 0, kSortWriteFailed, ENOSPC},
                    FaultCase{"locked", "OUT", kPermissionDenied, 0, kSortWriteFailed, EACCES},
                    FaultCase{"close", "OUT", 0, kDeviceIoError, kSortCloseFailed, EIO},
                    FaultCase{"input_close", "IN", 0, kDeviceIoError, kSortCloseFailed, EIO},
                    FaultCase{"blank_output", "", 0, 0, kSortOutputNotCreated, EINVAL}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(SortKitTest, LockedInputIsAReadErrorWithoutTheHandler) {
  FakeFileSystem files;
  files.Contents("IN") = "b1a2";
  // With this lock the file can still be opened, but reading its records fails, so the error
  // belongs to the read step.
  files.LockForeign("IN", 0, 2);
  CountingHandler handler;
  SetErrorHandler(&handler);
  FileSortKit kit(files);
  SortResult result = kit.Sort("2\\1\\0\\0\\IN\\IN\\0\\2\\N\\N\\0\\1\\1\\A\\H\\0\\N");
  EXPECT_EQ(CurrentErrorHandler(), &handler);
  SetErrorHandler(nullptr);
  EXPECT_EQ(result.status, kSortReadError);
  // A read error is not among the statuses that carry a system code, so the count is 0 and not
  // EACCES.
  EXPECT_EQ(result.count, 0);
  EXPECT_EQ(handler.calls, 0);
  EXPECT_EQ(files.Contents("IN"), "b1a2");
}

}  // namespace
}  // namespace platform
