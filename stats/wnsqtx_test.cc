// WNSQTX run headless: the copy of the waiter names from "POS-B".
#include <gtest/gtest.h>

#include <string>

#include "stats/statistics_program_test.h"

namespace stats {
namespace {

using statistics_site::Int16At;
using statistics_site::PosBytes;
using statistics_site::TextAt;
using test_support::RunResult;

class WnsqtxTest : public StatisticsProgramTest {};

TEST_F(WnsqtxTest, CopiesIntoTheSlotsThatExistAndNoOther) {
  PutWaiter(1, {.number = "0001", .name = "ANTES", .day = 12});
  PutWaiter(2, {.number = "0002", .name = "QUEDA"});
  PutWaiter(3, {.status = 255, .number = "0003"});  // the status is not looked at
  // The records take the different ways through the copy: a match, another record type, a blank
  // name, a number with no slot, a repeated number and a slot of status 255. The last value,
  // 0x3837, is chosen because its two bytes are readable on the screen as 78.
  site.WriteText("POS-B", PosBytes("19", "0001", "ANA", "A-1", 4) +
                              PosBytes("18", "0002", "NO ES MESERO", "", 0) +
                              PosBytes("19", "0002", "", "VACIO", 9) +  // a blank name
                              PosBytes("19", "0004", "SIN LUGAR", "", 0) +
                              PosBytes("19", "0001", "ANA MARIA", "A-2", 5) +
                              PosBytes("19", "0003", "LIBRE", "L", 0x3837));
  // A slot takes 256 bytes, so this is everything from slot 4 on.
  std::string untouched = site.ReadFile("VTAXME.QUE").substr(3 * 256);

  RunResult result = Run("WNSQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  std::string ana = Waiter(1);
  EXPECT_EQ(TextAt(ana, 6, 24), "ANA MARIA" + std::string(15, ' '));  // the last record wins
  EXPECT_EQ(TextAt(ana, 30, 8), "A-2     ");
  EXPECT_EQ(Int16At(ana, 38), 5);
  // The day's sales stay, since the copy changes only the name, the code and the value.
  EXPECT_EQ(statistics_site::DoubleAt(ana, 40), 12);
  EXPECT_EQ(TextAt(Waiter(2), 6, 24), "QUEDA" + std::string(19, ' '));
  // A blank name skips the whole record, so its code VACIO is not copied either.
  EXPECT_EQ(TextAt(Waiter(2), 30, 8), std::string(8, ' '));
  EXPECT_EQ(TextAt(Waiter(3), 6, 5), "LIBRE");
  EXPECT_EQ(static_cast<uint8_t>(Waiter(3)[0]), 255);
  // No slot was opened for 0004.
  EXPECT_EQ(site.ReadFile("VTAXME.QUE").substr(3 * 256), untouched);

  // No frame and no end message: only the line of the last slot written.
  const test_support::Screen& screen = result.screen;
  // Slot 3 was written last, so its line is the one left. The width is 4 + 1 + 24 + 1 + 8 + 1 + 2
  // = 41.
  EXPECT_EQ(screen.At(22, 2, 41), "0003 LIBRE                    L        78");
  for (int row = 1; row <= 25; ++row) {
    if (row == 22) continue;
    EXPECT_EQ(screen.Row(row), std::string(80, ' ')) << row;
  }
  EXPECT_EQ(screen.cursor_row, 23);
  EXPECT_EQ(screen.cursor_col, 1);
  EXPECT_FALSE(result.printed);
}

TEST_F(WnsqtxTest, AFailureEndsWithTheRunTimeMessage) {
  // A directory standing where the file should be makes the open fail, which must reach the user
  // as a message and exit status 2.
  site.MakeDirectory("POS-B");
  RunResult result = Run("WNSQTX");
  EXPECT_EQ(result.exit_status, 2) << result.Describe();
  EXPECT_NE(result.stderr_text.find("WNSQTX: error 75 (path/file access error)"), std::string::npos)
      << result.stderr_text;
}

}  // namespace
}  // namespace stats
