/*
 * Drives a new TextScreen in each test and reads it back through its cells, row text and cursor,
 * with positions counted from 1. Colours act only on what is written, scrolled in or cleared after
 * they are set, so the order of the calls is part of what is tested.
 */
#include "platform/text_screen.h"

#include <string>

#include "gtest/gtest.h"

namespace platform {
namespace {

TEST(TextScreenTest, StartsBlankInSevenOnZeroWithCursorHome) {
  TextScreen screen;
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.col(), 1);
  for (int row : {1, 13, 25}) {
    for (int col : {1, 40, 80}) EXPECT_EQ(screen.At(row, col), (Cell{' ', 7, 0}));
  }
}

TEST(TextScreenTest, WritingPastColumn80GoesOnAtColumn1OfNextRow) {
  TextScreen screen;
  screen.Locate(3, 78);
  // A, B and C fill columns 78 to 80; D wraps first, and E leaves the cursor in column 3.
  screen.Write("ABCDE");
  EXPECT_EQ(screen.Text(3, 78, 3), "ABC");
  EXPECT_EQ(screen.Text(4, 1, 2), "DE");
  EXPECT_EQ(screen.row(), 4);
  EXPECT_EQ(screen.col(), 3);
}

TEST(TextScreenTest, FillingColumn80KeepsTheCursorThereUntilTheNextByte) {
  TextScreen screen;
  screen.Locate(5, 80);
  screen.Write("X");
  EXPECT_EQ(screen.row(), 5);
  EXPECT_EQ(screen.col(), 80);
  // A line end right after it moves one row, not two.
  screen.NewLine();
  EXPECT_EQ(screen.row(), 6);
  EXPECT_EQ(screen.col(), 1);
}

TEST(TextScreenTest, LeavingRow25ScrollsEveryRowUp) {
  TextScreen screen;
  for (int row = 1; row <= 25; ++row) {
    screen.Locate(row, 1);
    screen.Write("row " + std::to_string(row));
  }
  screen.SetColour(14, 4);
  screen.Locate(25, 1);
  // The text replaces "row 25" in place, then the line end scrolls once and carries it to row 24.
  screen.WriteLine("row 25!");
  EXPECT_EQ(screen.Text(1, 1, 5), "row 2");
  EXPECT_EQ(screen.Text(24, 1, 7), "row 25!");
  // The new bottom row is blank in the current colours.
  EXPECT_EQ(screen.Text(25), std::string(80, ' '));
  EXPECT_EQ(screen.At(25, 1), (Cell{' ', 14, 4}));
  EXPECT_EQ(screen.row(), 25);
  EXPECT_EQ(screen.col(), 1);

  // Wrapping out of the last cell scrolls too.
  screen.Locate(25, 80);
  // The "a" fills the last cell without scrolling; the "b" scrolls first, so "a" moves up to row
  // 24 and "b" starts row 25.
  screen.Write("ab");
  EXPECT_EQ(screen.Text(24, 80, 1), "a");
  EXPECT_EQ(screen.Text(25, 1, 1), "b");
  EXPECT_EQ(screen.Text(1, 1, 5), "row 3");
}

TEST(TextScreenTest, BellWritesNothingAndLeavesTheCursor) {
  TextScreen screen;
  screen.Locate(2, 5);
  screen.Write("a\ab");
  // The third column read is still blank: the bell took no cell, so "b" follows "a" directly.
  EXPECT_EQ(screen.Text(2, 5, 3), "ab ");
  EXPECT_EQ(screen.col(), 7);
  EXPECT_EQ(screen.bells(), 1);
}

TEST(TextScreenTest, EachCellKeepsTheColoursItWasWrittenIn) {
  TextScreen screen;
  // 31 and 15 are the highest values that the colour masks let through unchanged.
  screen.SetColour(31, 15);  // blinking white on bright white
  screen.Write("A");
  screen.SetForeground(2);
  screen.Write("B");
  screen.SetBackground(1);
  screen.Write("C");
  EXPECT_EQ(screen.At(1, 1), (Cell{'A', 31, 15}));
  EXPECT_EQ(screen.At(1, 2), (Cell{'B', 2, 15}));
  EXPECT_EQ(screen.At(1, 3), (Cell{'C', 2, 1}));
  // Setting colours repaints nothing, so the cell after the last write keeps the blank it started
  // with.
  EXPECT_EQ(screen.At(1, 4), (Cell{' ', 7, 0}));
}

TEST(TextScreenTest, ClearUsesTheCurrentColoursAndHomesTheCursor) {
  TextScreen screen;
  screen.Locate(10, 10);
  screen.Write("text");
  screen.SetColour(15, 1);
  screen.Clear();
  EXPECT_EQ(screen.At(10, 10), (Cell{' ', 15, 1}));
  EXPECT_EQ(screen.At(25, 80), (Cell{' ', 15, 1}));
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.col(), 1);
}

TEST(TextScreenTest, LocateClampsToTheScreen) {
  TextScreen screen;
  screen.Locate(0, 99);
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.col(), 80);
  // Each coordinate is clamped by itself: 30 becomes 25 and -4 becomes 1.
  screen.Locate(30, -4);
  EXPECT_EQ(screen.row(), 25);
  EXPECT_EQ(screen.col(), 1);
}

TEST(TextScreenTest, GenerationGrowsWithChanges) {
  TextScreen screen;
  uint64_t before = screen.generation();
  screen.Write("x");
  // Only growth is promised, not a step of one: a write that wraps also counts its line end.
  EXPECT_GT(screen.generation(), before);
}

}  // namespace
}  // namespace platform
