/*
 * Checks the fixtures themselves, first against bytes written out by hand, then against files on
 * the real file system. The RecordBuilder tests fix byte order, code page, padding and the limits
 * of a record; the Site tests write files, read them back and look at the directory from outside
 * through std::filesystem. Each Site test makes its own Site, so they share no files.
 */
#include "tests/support/site_builder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace test_support {
namespace {

using namespace std::string_literals;

TEST(RecordBuilderTest, GoldenBytes) {
  RecordBuilder rec(32);
  rec.Text(1, 5, "AB")
      .Int16(6, -2)
      .Float(8, 1.0f)
      .Double(12, -2.5)
      .Byte(20, 0xFF)
      .Int32(21, -2)
      .Int16(25, 0x1234)
      .Fill(28, 3, '*');
  // The s suffix keeps the zero bytes; a plain literal would end at the first one when turned into
  // a string.
  EXPECT_EQ(rec.Bytes(),
            "AB   "s                             // 1-5
            "\xfe\xff"s                          // 6-7: -2
            "\x00\x00\x80\x3f"s                  // 8-11: 1.0f
            "\x00\x00\x00\x00\x00\x00\x04\xc0"s  // 12-19: -2.5
            "\xff"s                              // 20
            "\xfe\xff\xff\xff"s                  // 21-24: -2
            "\x34\x12"s                          // 25-26
            "\x00"s                              // 27: untouched
            "***"s                               // 28-30
            "\x00\x00"s);                        // 31-32
  EXPECT_EQ(rec.length(), 32);
}

TEST(RecordBuilderTest, TextIsCodePage437CutOrPadded) {
  EXPECT_EQ(RecordBuilder(6).Text(1, 6, "Año").Bytes(), "A\xa4o   "s);
  EXPECT_EQ(RecordBuilder(3).Text(1, 3, "ABCDE").Bytes(), "ABC");
  // Empty text still blanks its two bytes, and the fill on either side stays.
  EXPECT_EQ(RecordBuilder(4, 'z').Text(2, 2, "").Bytes(), "z  z");
  EXPECT_EQ(RecordBuilder(3).RawText(1, 3, "\xa4").Bytes(), "\xa4  "s);
}

TEST(RecordBuilderTest, FieldsOutsideTheRecordThrow) {
  RecordBuilder rec(8);
  EXPECT_THROW(rec.Text(0, 1, "A"), std::out_of_range);
  // Needs bytes 6 to 9 of 8; Int16 at 8 and Double at 2 likewise run one byte past the end.
  EXPECT_THROW(rec.Text(6, 4, "A"), std::out_of_range);
  EXPECT_THROW(rec.Int16(8, 1), std::out_of_range);
  EXPECT_THROW(rec.Double(2, 1.0), std::out_of_range);
  EXPECT_THROW(rec.Byte(9, 1), std::out_of_range);
  EXPECT_THROW(rec.Int16(1, 32768), std::out_of_range);
  EXPECT_THROW(rec.Int16(1, -32769), std::out_of_range);
  // Both fields end exactly on byte 8, the last one allowed.
  EXPECT_NO_THROW(rec.Double(1, 1.0).Int16(7, -32768));
  EXPECT_EQ(rec.Bytes().size(), 8u);
}

TEST(SiteTest, WritesAndReadsRecords) {
  Site site;
  // Written before records 1 and 2 exist, so six zero bytes must fill the gap.
  site.WriteRecord("DATA.QTX", 3, "ccc");
  EXPECT_EQ(site.ReadFile("DATA.QTX"), "\0\0\0\0\0\0ccc"s);
  // An earlier record must be replaced without cutting off the file behind it.
  site.WriteRecord("DATA.QTX", 1, "aaa");
  site.WriteRecord("DATA.QTX", 4, "ddd");
  EXPECT_EQ(site.ReadFile("DATA.QTX"), "aaa\0\0\0cccddd"s);
  EXPECT_EQ(site.ReadRecord("DATA.QTX", 3, 3), "ccc");
  EXPECT_EQ(site.ReadRecord("DATA.QTX", 2, 3), "\0\0\0"s);
  // Record 5 would start at offset 12, just where the file ends.
  EXPECT_EQ(site.ReadRecord("DATA.QTX", 5, 3), "");
  EXPECT_EQ(site.ReadRecord("DATA.QTX", 3, 5), "dd");  // bytes 11-15: the file ends first
  EXPECT_EQ(site.RecordCount("DATA.QTX", 3), 4);
  EXPECT_EQ(site.RecordCount("DATA.QTX", 5), 2);
  EXPECT_THROW(site.ReadRecord("NONE.QTX", 1, 3), std::runtime_error);
}

TEST(SiteTest, TextFilesNamesAndDirectories) {
  Site site;
  EXPECT_FALSE(site.Exists("VENTAS.CSV"));
  site.WriteText("VENTAS.CSV", "1,2\r\n");
  site.WriteText("VENTAS.CSV", "3\r\n");  // replaces the file
  EXPECT_TRUE(site.Exists("VENTAS.CSV"));
  EXPECT_FALSE(site.Exists("ventas.csv"));  // host names, as given
  EXPECT_EQ(site.ReadFile("VENTAS.CSV"), "3\r\n");
  // Nothing has made CORPOS yet, so WriteRecord must do it.
  site.WriteRecord("CORPOS/DATA", 1, "x");
  EXPECT_TRUE(std::filesystem::is_regular_file(site.path() + "/CORPOS/DATA"));
  EXPECT_EQ(site.PathOf("CORPOS/DATA"), site.path() + "/CORPOS/DATA");
  std::string drive = site.MakeDirectory("drive_d/SUB");
  EXPECT_TRUE(std::filesystem::is_directory(drive));
}

TEST(SiteTest, TemporaryDirectoryGoesAway) {
  std::string path;
  {
    Site site;
    path = site.path();
    const char* tmp = std::getenv("TMPDIR");
    std::string root = tmp && *tmp ? tmp : "/tmp";
    // rfind from 0 matches only at the start, so this tests the prefix.
    EXPECT_EQ(path.rfind(root + "/", 0), 0u) << path;
    EXPECT_TRUE(std::filesystem::is_directory(path));
    // A file in a subdirectory makes the removal prove that it is recursive.
    site.WriteRecord("A/B", 1, "x");
  }
  if (std::getenv("VELOR_KEEP_SITE") != nullptr) GTEST_SKIP() << "VELOR_KEEP_SITE keeps sites";
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(SiteTest, SitesAreDistinct) {
  Site a, b;
  EXPECT_NE(a.path(), b.path());
  a.WriteText("F", "a");
  EXPECT_FALSE(b.Exists("F"));
}

}  // namespace
}  // namespace test_support
