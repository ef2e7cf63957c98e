/*
 * Checks SaleRecord against 128-byte records laid out by hand at 1-based positions. Each test
 * writes raw text, decodes it and compares the fields as text or as numbers. The full sale line
 * comes from one helper, which also serves the round trip through Encode and the rewrite test, so
 * a change to its bytes reaches both.
 */
#include "costing/sales_records.h"

#include <gtest/gtest.h>

#include "costing/test_site.h"

namespace costing {
namespace {

using testing::Bytes;

// A voided sale line. Positions that are not written stay blank, and Encode has to bring those
// blanks back too. Positions count from 1: the time at 5 takes bytes 5-8 and the type follows
// directly at 9.
Bytes SaleLineBytes() {
  Bytes b(128, ' ');
  b.RawText(5, "1432").RawText(9, "1").RawText(17, "04").RawText(29, "3").RawText(30, "v");
  b.RawText(31, "21005").RawText(37, "TACOS AL").RawText(46, "  200.00").RawText(61, "    1.50");
  b.RawText(70, "  115.00").RawText(80, "m").RawText(91, "0012").RawText(111, "3");
  b.RawText(112, "  345").RawText(117, "00017").RawText(122, "f");
  return b;
}

TEST(SaleRecordTest, SaleLineFields) {
  SaleRecord r = SaleRecord::Decode(SaleLineBytes());
  EXPECT_EQ(r.RecordTime(), "1432");
  EXPECT_EQ(r.RecordType(), '1');
  EXPECT_EQ(r.TerminalNumber(), "04");
  EXPECT_EQ(r.TerminalNumberValue(), 4);
  EXPECT_EQ(r.UnitCount(), "3");
  EXPECT_EQ(r.UnitCountValue(), 3);
  EXPECT_EQ(r.VoidMark(), 'v');
  EXPECT_TRUE(r.IsVoided());
  EXPECT_EQ(r.PluCode(), "21005");
  EXPECT_EQ(r.LineDescription(), "TACOS AL");
  // The text getter keeps the leading blanks of the field, while the value getter reads past them:
  // "  200.00" gives 200.
  EXPECT_EQ(r.LinkBaseAmount(), "  200.00");
  EXPECT_EQ(r.LinkBaseAmountValue(), 200);
  EXPECT_EQ(r.DecimalQuantity(), "    1.50");
  EXPECT_EQ(r.DecimalQuantityValue(), 1.5);
  EXPECT_TRUE(r.DecimalQuantityHasPoint());
  EXPECT_EQ(r.LineAmountValue(), 115);
  EXPECT_EQ(r.LineMark(), 'm');
  EXPECT_EQ(r.WaiterNumber(), "0012");
  EXPECT_EQ(r.WaiterNumberValue(), 12);
  EXPECT_EQ(r.LocationNumber(), '3');
  EXPECT_EQ(r.LocationNumberValue(), 3);
  EXPECT_EQ(r.NextLinkValue(), 345);
  EXPECT_EQ(r.FirstLinkValue(), 17);
  EXPECT_EQ(r.SkipMark(), 'f');
  EXPECT_EQ(r.Encode(), SaleLineBytes().str());
}

TEST(SaleRecordTest, TicketHeaderAndOtherViews) {
  Bytes ticket(128, ' ');
  ticket.RawText(9, "0").RawText(10, "030726").RawText(54, "   17.25");
  SaleRecord t = SaleRecord::Decode(ticket);
  EXPECT_EQ(t.RecordType(), '0');
  EXPECT_EQ(t.TicketDate(), "030726");
  EXPECT_EQ(t.TicketTaxTotalValue(), 17.25);

  Bytes header(128, ' ');
  header.RawText(41, "030626");
  EXPECT_EQ(SaleRecord::Decode(header).FileHeaderDate(), "030626");

  // The fuel and retail views overlap other fields, so each gets a record.
  Bytes fuel(128, ' ');
  fuel.RawText(37, "012").RawText(46, "  40.50").RawText(60, "00021");
  SaleRecord f = SaleRecord::Decode(fuel);
  EXPECT_EQ(f.DispenserPosition(), "012");
  EXPECT_EQ(f.FuelLitres(), "  40.50");
  EXPECT_EQ(f.FuelLitresValue(), 40.5);
  EXPECT_EQ(f.UnitPrice(), "00021");
  EXPECT_EQ(f.UnitPriceValue(), 21);

  Bytes upc(128, ' ');
  // The twelve digits fill bytes 49-60 and would collide with the retail quantity at 47-52, hence
  // the separate record below.
  upc.RawText(49, "750100000012");
  EXPECT_EQ(SaleRecord::Decode(upc).UpcCode(), "750100000012");

  Bytes retail(128, ' ');
  retail.RawText(47, "000012");
  EXPECT_EQ(SaleRecord::Decode(retail).RetailQuantity(), "000012");
  EXPECT_EQ(SaleRecord::Decode(retail).RetailQuantityValue(), 12);
}

TEST(SaleRecordTest, NumbersThatDoNotStartAsNumbersAreZero) {
  Bytes b(128, ' ');
  // Text that starts with a letter gives 0 instead of an error. Blanks around the digits are
  // passed over, and a quantity without a point keeps its plain value, 150 and not 1.50.
  b.RawText(70, "ABC").RawText(61, "  150   ");
  SaleRecord r = SaleRecord::Decode(b);
  EXPECT_EQ(r.LineAmountValue(), 0);
  EXPECT_EQ(r.DecimalQuantityValue(), 150);
  EXPECT_FALSE(r.DecimalQuantityHasPoint());
  EXPECT_FALSE(r.IsVoided());
  // A record past the end of the file reads as zero bytes.
  SaleRecord empty = SaleRecord::Decode(std::string(128, '\0'));
  EXPECT_EQ(empty.RecordType(), '\0');
  EXPECT_EQ(empty.FirstLinkValue(), 0);
}

TEST(SaleRecordTest, RewriteChangesOnlyTerminalAndLocation) {
  SaleRecord r = SaleRecord::Decode(SaleLineBytes());
  // The terminal takes two bytes, so a single character is padded on the right: "7" turns "04"
  // into "7 " and no old digit stays behind.
  r.SetTerminalNumber("7");
  r.SetLocationNumber('5');
  Bytes expected = SaleLineBytes();
  expected.RawText(17, "7 ").RawText(111, "5");
  EXPECT_EQ(r.Encode(), expected.str());
}

}  // namespace
}  // namespace costing
