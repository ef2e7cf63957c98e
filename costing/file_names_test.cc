/*
 * Checks derived names against literal results, from the enum of day files and from explicit codes
 * and tails. It also covers the master number of several files and names that are too short.
 */
#include "costing/file_names.h"

#include <gtest/gtest.h>

namespace costing {
namespace {

TEST(DerivedFileNameTest, NamesOfTheDayInterfaces) {
  struct Case {
    const char* master;
    DerivedFile file;
    const char* name;
  };
  // "D:CONXY1.DBF" tells the tails apart: LCC keeps the master's extension DBF, while PLC replaces
  // it with QTX.
  const Case cases[] = {
      {"C:CONABC.DAT", DerivedFile::kLcc, "C:LCCABC.DAT"},
      {"C:CONABC.DAT", DerivedFile::kPlc, "C:PLCABC.QTX"},
      {"C:CONABC.DAT", DerivedFile::kVpl, "C:VPLABC.DAT"},
      {"C:CONABC.DAT", DerivedFile::kXx2, "C:XX2ABC.QTX"},
      {"C:CONABC.DAT", DerivedFile::kExi, "C:EXIABC.ALM"},
      {"C:INGABC.DAT", DerivedFile::kTsa, "C:TSAABC.QTX"},
      {"C:INGABC.DAT", DerivedFile::kAna, "C:ANAABC.QTX"},
      {"C:INGABC.DAT", DerivedFile::kLci, "C:LCIABC.DAT"},
      {"C:INGABC.DAT", DerivedFile::kTit, "C:TITABC.QTX"},
      // The point of the master's name is character 9: kept by the 6-9 tails.
      {"D:CONXY1.DBF", DerivedFile::kPlc, "D:PLCXY1.QTX"},
      {"D:CONXY1.DBF", DerivedFile::kLcc, "D:LCCXY1.DBF"},
      {"D:INGXY1.DBF", DerivedFile::kAna, "D:ANAXY1.QTX"},
      // The UPC index always lies on C:.
      {"D:CONXY1.DBF", DerivedFile::kUpc, "C:UPCXY1.QTX"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DerivedFileName(c.master, c.file), c.name) << c.master;
  }
}

TEST(DerivedFileNameTest, MasterOfEachFile) {
  EXPECT_EQ(DerivedFileMaster(DerivedFile::kLcc), 3);
  EXPECT_EQ(DerivedFileMaster(DerivedFile::kPlc), 3);
  EXPECT_EQ(DerivedFileMaster(DerivedFile::kUpc), 3);
  EXPECT_EQ(DerivedFileMaster(DerivedFile::kTsa), 1);
  EXPECT_EQ(DerivedFileMaster(DerivedFile::kAna), 1);
  EXPECT_EQ(DerivedFileMaster(DerivedFile::kLci), 1);
}

TEST(DerivedFileNameTest, CodeAndTailOfOtherSets) {
  // These codes have no DerivedFile value, so the caller passes code and tail itself.
  EXPECT_EQ(DerivedFileName("C:INVXYZ.DAT", "INS", DerivedTail::kChars6To8DotDwk), "C:INSXYZ.DWK");
  EXPECT_EQ(DerivedFileName("C:INVXYZ.DAT", "CDX", DerivedTail::kChars6To12), "C:CDXXYZ.DAT");
}

TEST(DerivedFileNameTest, ShortNamesCountAsBlankPadded) {
  EXPECT_EQ(MasterFileName("C:CON"), "C:CON       ");
  EXPECT_EQ(MasterFileName(""), std::string(12, ' '));
  EXPECT_EQ(MasterFileName("C:CONABC.DAT"), "C:CONABC.DAT");
  // The master has 7 characters. Characters 6-12 are "AB" and five blanks, which stay in the
  // result.
  EXPECT_EQ(DerivedFileName("C:CONAB", DerivedFile::kLcc), "C:LCCAB     ");
  // Characters 6-9 are "AB" and two blanks; a blank stands where the point would be.
  EXPECT_EQ(DerivedFileName("C:CONAB", DerivedFile::kPlc), "C:PLCAB  QTX");
  // The drive is cut from the padded name too, so it comes out as two blanks.
  EXPECT_EQ(DerivedFileName("", DerivedFile::kAna), "  ANA   .QTX");
  // The fixed drive "C:" replaces the "X", and the tail is four blanks before "QTX".
  EXPECT_EQ(DerivedFileName("X", DerivedFile::kUpc), "C:UPC    QTX");
}

}  // namespace
}  // namespace costing
