#include "platform/operator_messages.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/printer.h"

namespace platform {
namespace {

// Catches the lines written; puts the shared state back afterwards.
class OperatorMessagesTest : public testing::Test {
 protected:
  OperatorMessagesTest() {
    SetOperatorMessageWriter([this](const std::string& line) { written.push_back(line); });
    SetProgramName("/opt/velor/bin/QINQTX");
  }
  ~OperatorMessagesTest() override {
    HoldOperatorMessages(false);
    ReleaseOperatorMessages();
    SetOperatorMessageWriter(nullptr);
  }
  std::vector<std::string> written;
};

TEST_F(OperatorMessagesTest, ALineIsWrittenAtOnceAfterTheProgramsName) {
  EXPECT_EQ(ProgramName(), "QINQTX");
  TellOperator("waiting for file C:X.DAT");
  EXPECT_EQ(written, std::vector<std::string>{"QINQTX: waiting for file C:X.DAT"});
}

// While the terminal shows the screen, lines wait for it to be handed back;
// a line that only repeats the one before it is kept once.
TEST_F(OperatorMessagesTest, HeldLinesComeWhenReleasedInTheirOrder) {
  HoldOperatorMessages(true);
  TellOperator("error 25 (device fault): printer LPT1 (/x)");
  TellOperator("error 25 (device fault): printer LPT1 (/x)");
  TellOperator("error 24 (device timeout): printer LPT1 (/x)");
  TellOperator("error 25 (device fault): printer LPT1 (/x)");
  EXPECT_TRUE(written.empty());
  ReleaseOperatorMessages();
  EXPECT_EQ(written, (std::vector<std::string>{
                         "QINQTX: error 25 (device fault): printer LPT1 (/x)",
                         "QINQTX: error 24 (device timeout): printer LPT1 (/x)",
                         "QINQTX: error 25 (device fault): printer LPT1 (/x)",
                     }));
  written.clear();
  ReleaseOperatorMessages();
  EXPECT_TRUE(written.empty());
  TellOperator("after");
  EXPECT_TRUE(written.empty()) << "still held while the terminal is taken";
  HoldOperatorMessages(false);
  ReleaseOperatorMessages();
  EXPECT_EQ(written, std::vector<std::string>{"QINQTX: after"});
}

// A printer command that fails is known only when the job is closed, at
// the end of the run, while the terminal may still show the screen.
TEST_F(OperatorMessagesTest, APrinterCommandThatFailsIsToldThroughTheMessages) {
  HoldOperatorMessages(true);
  std::unique_ptr<PrinterSink> sink = OpenPrinterDestination("|cat >/dev/null; exit 4");
  sink->Write("page");
  sink->Close();
  EXPECT_TRUE(written.empty());
  ReleaseOperatorMessages();
  EXPECT_EQ(written, std::vector<std::string>{"QINQTX: printer command \"cat >/dev/null; exit 4\" "
                                              "failed (status 4); the job may be lost"});
}

}  // namespace
}  // namespace platform
