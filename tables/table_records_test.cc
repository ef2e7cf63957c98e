/*
 * Checks the byte layout of the three records by decoding fixed texts and encoding them again,
 * then the trimming in ReadSiteTitle on an in-memory file system.
 */
#include "tables/table_records.h"

#include <gtest/gtest.h>

#include "tests/support/layout_check.h"
#include "tests/support/site_builder.h"

namespace tables {
namespace {

using test_support::LayoutProblems;
using test_support::RecordBuilder;

TEST(TableRecordsTest, FieldsLieInsideTheirRecordsWithoutOverlap) {
  // An empty string means that the check found no problem in the layout.
  EXPECT_EQ(LayoutProblems(SiteTitleRecord()), "");
  EXPECT_EQ(LayoutProblems(SuperCategoryClassRecord()), "");
  EXPECT_EQ(LayoutProblems(TerminalSubstitutionRecord()), "");
}

TEST(TableRecordsTest, SuperCategoryClassesAreOneByteEach) {
  const std::string bytes = "ABA BAAB";
  SuperCategoryClassRecord r = SuperCategoryClassRecord::Decode(bytes);
  EXPECT_EQ(r.SuperCategoryClass[0], "A");
  // The blank in the fourth byte stays a blank: decoding does not replace an unset class with "A".
  EXPECT_EQ(r.SuperCategoryClass[3], " ");
  EXPECT_EQ(r.SuperCategoryClass[7], "B");
  EXPECT_EQ(r.Encode(), bytes);
}

TEST(TableRecordsTest, SubstitutionHoldsTheWindowTerminalAndLocation) {
  const std::string bytes = RecordBuilder(11)
                                .Text(1, 4, "2200")
                                .Text(5, 4, "0600")
                                .Text(9, 2, "7")
                                .Text(11, 1, "3")
                                .Bytes();
  TerminalSubstitutionRecord r = TerminalSubstitutionRecord::Decode(bytes);
  EXPECT_EQ(r.SubstitutionFromTime, "2200");
  EXPECT_EQ(r.SubstitutionToTime, "0600");
  // The terminal field is two bytes wide, so the stored "7" comes back with its padding.
  EXPECT_EQ(r.SubstitutionTerminal, "7 ");
  EXPECT_EQ(r.SubstitutionLocation, "3");
  EXPECT_EQ(r.Encode(), bytes);
  // A record never written reads as zero bytes and is written back so.
  const std::string zeros(11, '\0');
  // Zero bytes must not turn into blanks on the way through, or rewriting an untouched record
  // would change the file.
  EXPECT_EQ(TerminalSubstitutionRecord::Decode(zeros).Encode(), zeros);
  // Short texts are padded with blanks.
  TerminalSubstitutionRecord shorter{"9", "", "5", ""};
  // "9" fills bytes 1 to 4 with three blanks after it, the empty time gives four blanks, "5" takes
  // bytes 9 and 10, and the empty location is the last blank: 11 bytes.
  EXPECT_EQ(shorter.Encode(), "9       5  ");
}

TEST(TableRecordsTest, TheSiteTitleLosesItsTrailingBlanksOnly) {
  struct Case {
    std::string stored;
    std::string title;
  };
  const Case cases[] = {
      {"HOTEL  CENTRAL      ", "HOTEL  CENTRAL"},
      {"  BAR DEL PUERTO    ", "  BAR DEL PUERTO"},
      {std::string(20, ' '), std::string(20, ' ')},
      {"CAFE", "CAFE"},  // a short record reads with zero bytes after it
      {"12345678901234567890", "12345678901234567890"},
  };
  for (const Case& c : cases) {
    platform::FakeFileSystem files;
    files.Contents("TITULO.QUE") = c.stored;
    std::string expected = c.title;
    // Only blanks are trimmed, so the zero bytes that fill up a short record stay: "CAFE" comes
    // back as 4 letters and 16 zero bytes.
    if (c.stored.size() < 20) expected.resize(20, '\0');
    EXPECT_EQ(ReadSiteTitle(files), expected) << c.stored;
  }
  // A missing file is created empty.
  platform::FakeFileSystem files;
  // With no bytes stored, the whole title is 20 zero bytes, not an empty string.
  EXPECT_EQ(ReadSiteTitle(files), std::string(20, '\0'));
  EXPECT_TRUE(files.Exists("TITULO.QUE"));
}

}  // namespace
}  // namespace tables
