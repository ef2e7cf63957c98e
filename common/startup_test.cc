/*
 * Runs the start-up and end routines against the fixture's screen and files, then checks cells,
 * colours and open files. BuildHeaderDate has to run before SetUpScreen, because the header drawn
 * there shows the date parts it leaves in the state.
 */
#include <gtest/gtest.h>

#include "common/library_test_fixture.h"
#include "platform/runtime_error.h"

namespace common {
namespace {

TEST(SetUpScreenTest, StandardScreen) {
  LibraryFixture f;
  f.lib.BuildHeaderDate();
  f.lib.state.CompanyName = "DEMO";
  f.lib.SetUpScreen("INTERFASE VELOR", "Ventas-->Costos");
  EXPECT_EQ(f.Text(1, 1, 3), "┌──");
  EXPECT_EQ(f.Text(22, 80, 1), "┘");
  EXPECT_EQ(f.Text(4, 1, 2), "├─");
  EXPECT_EQ(f.Text(2, 3, 11), "07-Mar-2026");
  EXPECT_EQ(f.Text(2, 33, 15), "INTERFASE VELOR");
  EXPECT_EQ(f.Text(3, 3, 15), "Ventas-->Costos");
  EXPECT_EQ(f.Text(3, 38, 4), "DEMO");
  // The shading starts at column 2 and is 78 wide, so it ends at column 79 and leaves the frame's
  // sides in columns 1 and 80 standing.
  for (int row = 5; row <= 21; ++row) {
    std::string shade;
    for (int i = 0; i < 78; ++i) shade += "░";
    EXPECT_EQ(f.Text(row, 2, 78), shade) << row;
    EXPECT_EQ(f.At(row, 2).fg, 7);
    EXPECT_EQ(f.At(row, 79).bg, 0);
    EXPECT_EQ(f.Text(row, 1, 1), "│");
  }
  EXPECT_EQ(f.lib.state.ShadeTop, 5);
  EXPECT_EQ(f.lib.state.ShadeBottom, 21);
  EXPECT_EQ(f.lib.state.ShadeLeft, 2);
  EXPECT_EQ(f.lib.state.ShadeWidth, 78);
  EXPECT_EQ(f.Text(23), Blanks(80));
  EXPECT_EQ(f.screen().fg(), 7);
  EXPECT_EQ(f.screen().bg(), 0);
}

TEST(ShowEndMessageTest, WhiteOnRedAtRow23AndFilesClosed) {
  LibraryFixture f;
  auto file = f.fake.env->files().OpenRandom("DATOS.DAT", 10);
  f.lib.Locate(23, 1);
  f.lib.ColourBlueOnBlue();
  f.lib.Print(std::string(80, 'X'));
  f.lib.ShowEndMessage();
  // The 78 blanks cover columns 2 to 79, so the X in columns 1 and 80 survives. The message has 30
  // characters and fills columns 2 to 31, which leaves 48 blanks after it.
  EXPECT_EQ(f.Text(23), "XEL PROCESO TERMINO, GRACIAS..." + Blanks(48) + "X");
  EXPECT_EQ(f.At(23, 2).fg, 15);
  EXPECT_EQ(f.At(23, 2).bg, 4);
  EXPECT_EQ(f.At(23, 31).bg, 4);
  EXPECT_EQ(f.At(23, 32).bg, 0);
  EXPECT_EQ(f.At(23, 79).fg, 7);
  EXPECT_EQ(f.screen().fg(), 15);
  EXPECT_EQ(f.screen().bg(), 0);
  EXPECT_FALSE(file->is_open());
}

TEST(EndProgramTest, ClosesFilesAndEndsWithStatusZero) {
  LibraryFixture f;
  auto file = f.fake.env->files().OpenRandom("DATOS.DAT", 10);
  try {
    f.lib.EndProgram();
  } catch (const platform::ProgramExit& exit) {
    EXPECT_EQ(exit.status, 0);
  }
  EXPECT_FALSE(file->is_open());
}

}  // namespace
}  // namespace common
