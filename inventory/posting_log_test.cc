/*
 * Checks how SettleStep decides whether the last step of a posting cut short had reached its
 * record. The fixture holds one run and one document in a fake file system. Each test writes the
 * shared record as a station might find it, describes the step as the log kept it, settles it and
 * compares the outcome, in places also the sure flag and the bytes left behind.
 */
#include "inventory/posting_log.h"

#include <string>

#include "gtest/gtest.h"
#include "inventory/inventory_posting.h"
#include "inventory/inventory_test_util.h"

namespace inventory {
namespace {

using testing::DoubleAt;
using testing::FloatAt;
using testing::Int16At;
using testing::RecordBuilder;

// The shared inventory files in the fake file system, one document of two
// lines (the second changes stock record 7) of warehouse 2, and the step
// in doubt of a log cut short.
class SettleStepTest : public ::testing::Test {
 protected:
  // Record lengths in bytes, used both to build records and to read them back.
  static constexpr int kControl = 535, kMonthly = 338, kStock = 2941, kCard = 46, kHeader = 228;

  SettleStepTest() {
    RecordBuilder names(108, ' ');
    // Nine names of 12 characters fill the 108 bytes exactly: n = 1 starts at position 1, n = 9 at
    // 97.
    for (int n = 1; n <= 9; ++n)
      names.Text(12 * n - 11, 12, "C:IN" + std::to_string(n) + "ABC.DAT");
    f_.Put("CORVAN.ALM", 1, names.Bytes());
    run_.LastSalesDate = "260314";
    run_.SalesMonth = 3;
    run_.ControlValue = 5;
    document_.Warehouse = 2;
    document_.Lines[0] = {{"C010001", 4, 2}, 0};
    document_.Lines[1] = {{"1010007", 3, 10}, 7};
  }

  void Control(int last_document, float last_card) {
    f_.Put("IN4ABC.DAT", 1,
           RecordBuilder(kControl, 'k').Int16(1, last_document).Int16(3, 9).Float(511, last_card));
  }
  void MonthTotal(double value, std::string_view date) {
    f_.Put("IN5ABC.DAT", 1, RecordBuilder(kMonthly).Double(222 + 16, value).RawText(318, date));
  }
  void Outflow(double value, std::string_view date) {
    f_.Put("IN6ABC.DAT", 7,
           RecordBuilder(kStock).Double(1873 + 104 + 16, value).RawText(2870, date));
  }
  // This document's card of line 2 (document 4), as the step writes it.
  std::string OurCard() {
    return RecordBuilder(kCard, ' ')
        .Byte(1, 0)
        .Text(2, 7, "1010007")
        .Text(9, 6, "260314")
        .Int16(15, 4)
        .RawText(17, "VF")
        .Double(19, 3)
        .Double(27, 10)
        .Double(35, 30)
        .RawText(43, "2*")
        .Int16(45, 1);
  }

  // Opens the files anew and closes them before returning, so each call reads the records just put
  // and the checks after it see what SettleStep wrote. The document number is 4 throughout; the
  // control record and headers built below must agree with it.
  char Settle(const PostingLogRecord& step, bool own_station, bool* sure) {
    files_ = OpenInventoryFiles(*f_.fake.files);
    char outcome = SettleStep(files_, run_, document_, 4, step, own_station, sure);
    f_.fake.files->CloseAll();
    return outcome;
  }

  testing::FakeRun f_;
  InventoryFiles files_;
  LoggedRun run_;
  LoggedDocument document_;
};

TEST_F(SettleStepTest, ATotalTellsWhetherItWasAdded) {
  // The month total: 100 before, the document's 38 added.
  PostingLogRecord month;
  month.Kind = 'M';
  month.OldValue = 100;
  month.OldDate = "260301";
  // The outflow of line 2: 5 before, 3 added.
  PostingLogRecord stock;
  stock.Kind = 'S';
  stock.Line = 2;
  stock.OldValue = 5;
  // Later than the run's 260314, so adding the outflow leaves the date alone and only the value
  // tells: 5 is not written, 5 + 3 = 8 is written.
  stock.OldDate = "260401";  // a later date stays
  struct Case {
    const char* what;
    double value;
    const char* date;
    char outcome;
    bool sure;
  };
  // Written means that value and date both moved: 100 + 38 = 138 with 260314. Any mix or third
  // value counts as written but not sure, so that nothing is added twice.
  const Case month_cases[] = {
      {"as before", 100, "260301", 'X', true},
      {"added", 138, "260314", 'Y', true},
      {"changed since by another station", 150, "260320", 'Y', false},
      {"the value added, the date not", 138, "260301", 'Y', false},
  };
  for (const Case& c : month_cases) {
    SCOPED_TRACE(c.what);
    MonthTotal(c.value, c.date);
    // Starts as the opposite of what is expected, so the check fails if SettleStep leaves the flag
    // unset.
    bool sure = !c.sure;
    EXPECT_EQ(Settle(month, true, &sure), c.outcome);
    EXPECT_EQ(sure, c.sure);
    EXPECT_EQ(DoubleAt(f_.Get("IN5ABC.DAT", 1, kMonthly), 238), c.value);  // left as found
  }
  const Case stock_cases[] = {
      {"as before", 5, "260401", 'X', true},
      {"added", 8, "260401", 'Y', true},
      {"changed since", 9, "260401", 'Y', false},
  };
  for (const Case& c : stock_cases) {
    SCOPED_TRACE(c.what);
    Outflow(c.value, c.date);
    bool sure = !c.sure;
    // Settled as another station would: the outflow lies in a shared record, so the log's own
    // station is not needed to tell.
    EXPECT_EQ(Settle(stock, false, &sure), c.outcome);
    EXPECT_EQ(sure, c.sure);
  }
}

TEST_F(SettleStepTest, ADocumentNumberIsThisStepsUnlessAnotherHeaderIsThere) {
  PostingLogRecord number;
  number.Kind = 'N';
  // The counter read 3 before the step, so the number in doubt is 4 and its header would be record
  // 4.
  number.LastDocumentBefore = 3;
  bool sure;
  Control(3, 0);
  EXPECT_EQ(Settle(number, false, &sure), 'X');  // the counter never moved
  Control(4, 0);
  EXPECT_EQ(Settle(number, false, &sure), 'Y');  // moved, no header written yet
  f_.Put("IN3ABC.DAT", 4, RecordBuilder(kHeader, ' ').Text(2, 6, "VD0314").Bytes());
  EXPECT_EQ(Settle(number, false, &sure), 'X');  // another station's header at 4
  // This document's header (total 4 x 2 + 3 x 10).
  RecordBuilder ours(kHeader, ' ');
  // Takes the place of the other station's header at record 4; the counter stays at 4, so the
  // header alone turns the outcome from 'X' to 'Y'.
  ours.Byte(1, 0).RawText(2, "VD0314260314").Int16(14, 1).Int16(22, 1).RawText(46, "1");
  ours.Double(47, 38).Fill(55, 72, 0).Double(127, 38).Double(135, 5).RawText(221, "F   2*");
  ours.Int16(227, 1);
  f_.Put("IN3ABC.DAT", 4, ours.Bytes());
  EXPECT_EQ(Settle(number, false, &sure), 'Y');
}

TEST_F(SettleStepTest, ACardsNumberIsKeptForItsStationWhichChecksTheCard) {
  PostingLogRecord card;
  card.Kind = 'C';
  card.Line = 2;
  card.CardNumber = 12;
  card.LastCardBefore = 11;
  struct Case {
    const char* what;
    bool own_station;
    char outcome_before;  // the step's outcome as the log holds it
    float last_card;      // LastCardNumber found
    bool card_there;      // this line's card at 12
    char outcome;
    float last_card_after;
    bool card_after;
  };
  // LastCardNumber 11 means that the number was not stored, 12 that it was, by this step or by
  // another station, and 13 that others went past it. Only the log's own station looks for the
  // card itself; another station can at most move 11 to 12 and answer 'R'.
  const Case cases[] = {
      {"another station keeps the number", false, '?', 11, false, 'R', 12, false},
      {"another station keeps the number of a card written", false, '?', 11, true, 'R', 12, true},
      {"another station cannot tell", false, '?', 12, false, '?', 12, false},
      {"its own: card and number written", true, '?', 12, true, 'Y', 12, true},
      {"its own: the card written, the number not", true, '?', 11, true, 'Y', 12, true},
      {"its own: neither, the number still free", true, '?', 11, false, 'Y', 12, true},
      {"its own: the number taken by another", true, '?', 13, false, 'X', 13, false},
      {"its own: the number kept for it", true, 'R', 12, false, 'Y', 12, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, card 12 of an earlier case would still be there and card_there = false would
    // not hold.
    f_.fake.files->Contents("CDXABC.DAT").clear();
    Control(4, c.last_card);
    if (c.card_there) f_.Put("CDXABC.DAT", 12, OurCard());
    card.Outcome = c.outcome_before;
    bool sure;
    EXPECT_EQ(Settle(card, c.own_station, &sure), c.outcome);
    EXPECT_EQ(FloatAt(f_.Get("IN4ABC.DAT", 1, kControl), 511), c.last_card_after);
    // Compares the whole card, so one that SettleStep writes itself must match OurCard byte for
    // byte.
    EXPECT_EQ(f_.Get("CDXABC.DAT", 12, kCard) == OurCard(), c.card_after);
  }
}

}  // namespace
}  // namespace inventory
