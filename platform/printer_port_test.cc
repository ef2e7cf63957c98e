/*
 * Drives a PrinterPort through its public calls and checks the exact bytes that reach an in-memory
 * sink and the column the port reports afterwards. The fixture hands the port a function that
 * makes a sink whenever a job opens, and keeps a pointer to it so that tests can read the output
 * or inject failures. Columns start at 1, so the position is where the next counted byte lands.
 */
#include <memory>
#include <string>

#include "gtest/gtest.h"
#include "platform/printer.h"
#include "platform/runtime_error.h"

namespace platform {
namespace {

class PrinterPortTest : public testing::Test {
 protected:
  PrinterPortTest()
      : port_([this] {
          auto sink = std::make_unique<FakePrinterSink>();
          sink_ = sink.get();
          ++opens_;
          return sink;
        }) {}
  // Shows the latest job only, since each open replaces sink_; before the first open it is empty.
  std::string Printed() const { return sink_ ? sink_->bytes : ""; }

  FakePrinterSink* sink_ = nullptr;
  int opens_ = 0;
  // Declared last, so that sink_ and opens_, which its callback writes, are initialized before it.
  PrinterPort port_;
};

TEST_F(PrinterPortTest, MasterSelectMovesThePositionByItsCountedBytes) {
  // ESC is not counted, "!" is, and the mode value only when it is 32 or
  // more (8 is a backspace).
  struct Case {
    int mode;
    int position;
  };
  for (const Case& c :
       {Case{4, 2}, Case{0, 2}, Case{20, 2}, Case{40, 3}, Case{42, 3}, Case{72, 3}, Case{8, 1}}) {
    // Back to column 1, so that no case depends on the one before.
    port_.NewLine();
    port_.SelectMode(c.mode);
    EXPECT_EQ(port_.position(), c.position) << "ESC ! " << c.mode;
  }
}

TEST_F(PrinterPortTest, TabRightAfterModeFourAddsNothing) {
  port_.SelectMode(4);
  port_.Tab(2);
  EXPECT_EQ(Printed(), "\x1b!\x04");
  // From column 2 to 5 takes three blanks.
  port_.Tab(5);
  EXPECT_EQ(Printed(), "\x1b!\x04   ");
  EXPECT_EQ(port_.position(), 5);
}

TEST_F(PrinterPortTest, TabPastThePositionStartsANewLineFirst) {
  port_.Print("ABCDEFGHIJ");
  port_.Tab(4);
  EXPECT_EQ(Printed(), "ABCDEFGHIJ\r\n   ");
  EXPECT_EQ(port_.position(), 4);
}

TEST_F(PrinterPortTest, LineBreaksAfterThe150thCountedByte) {
  port_.SetWidth(150);
  port_.SelectMode(15);  // "!" is counted, then 149 more make 150
  port_.Print(std::string(149, 'x'));
  // A full line does not break by itself; the break waits for the next counted byte.
  EXPECT_EQ(port_.position(), 151);
  EXPECT_EQ(Printed().find("\r\n"), std::string::npos);
  port_.Print(
      "\x1b"
      "E");  // ESC is not counted; "E" is the 151st
  EXPECT_EQ(Printed(), "\x1b!\x0f" + std::string(149, 'x') + "\x1b\r\nE");
  EXPECT_EQ(port_.position(), 2);
}

TEST_F(PrinterPortTest, TabBlanksAreCountedAndBreakTheLineAtTheWidth) {
  port_.SetWidth(150);
  port_.Print(std::string(139, 'x'));  // the next byte lands at 140
  // 160 - 140 = 20 blanks, split 11 and 9 by the break, which leaves column 10 and not 160.
  port_.Tab(160);
  // 11 blanks fill the line to its 150th byte, the rest start the next one.
  EXPECT_EQ(Printed(), std::string(139, 'x') + std::string(11, ' ') + "\r\n" + std::string(9, ' '));
  EXPECT_EQ(port_.position(), 10);
}

TEST_F(PrinterPortTest, BackspaceMovesBackAndCarriageReturnResets) {
  port_.Print("abc\b");
  EXPECT_EQ(port_.position(), 3);
  port_.Print("de\r");
  EXPECT_EQ(port_.position(), 1);
}

TEST_F(PrinterPortTest, NothingPrintedOpensNothingAndCloseEndsTheJob) {
  port_.Flush();
  port_.Print("");
  port_.Tab(1);
  port_.Close();
  EXPECT_EQ(opens_, 0);
  port_.Print("a");
  port_.Close();
  port_.Print("b");
  EXPECT_EQ(opens_, 2);
  EXPECT_EQ(Printed(), "b");
}

// Retries a failed statement as the common handler does with printer errors.
class RetryingHandler : public ErrorHandler {
 public:
  void Handle(const RunTimeError& error) override { codes.push_back(error.code()); }
  std::vector<int> codes;
};

TEST_F(PrinterPortTest, AFailureRetriedThroughTheHandlerDeliversTheBytesOnce) {
  RetryingHandler handler;
  SetErrorHandler(&handler);
  port_.Print("head");
  // sink_ is null until something is printed, so "head" has to come first.
  sink_->fail_with = kOutOfPaper;
  sink_->failures_left = 1;
  port_.Print("line");
  // "headline" ends at column 9, so three blanks follow.
  port_.Tab(12);
  SetErrorHandler(nullptr);
  EXPECT_EQ(handler.codes, (std::vector<int>{kOutOfPaper}));
  EXPECT_EQ(Printed(), "headline   ");
  EXPECT_EQ(port_.position(), 12);
}

TEST_F(PrinterPortTest, AFailureWithoutHandlerEscapesAndKeepsThePosition) {
  port_.Print("ab");
  sink_->fail_with = kPrinterTimeout;
  sink_->failures_left = 1;
  try {
    port_.Print("cd");
    FAIL() << "no error raised";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.code(), kPrinterTimeout);
  }
  // Still the column after "ab": the failed "cd" does not count.
  EXPECT_EQ(port_.position(), 3);
}

}  // namespace
}  // namespace platform
