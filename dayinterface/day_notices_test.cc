/*
 * Checks on a fake screen that a notice replaces an older, longer row and leaves bright text
 * behind.
 */
#include "dayinterface/day_notices.h"

#include <gtest/gtest.h>

#include "platform/env.h"

namespace dayinterface {
namespace {

TEST(ShowStepNoticeTest, ClearsAllSeventyEightColumnsInEveryEdition) {
  for (common::Edition edition : {common::Edition::kA, common::Edition::kMixed}) {
    platform::FakeEnv fake;
    common::Library lib(*fake.env, edition);
    lib.Locate(23, 2);
    lib.Print(std::string(78, 'x'));
    ShowStepNotice(lib, "Creando indice PLU-CONCEPTO, favor de esperar...");
    const platform::TextScreen& screen = lib.screen();
    // The notice has 48 characters and ends at column 49, so columns 50 to 79 show the clearing
    // alone.
    EXPECT_EQ(screen.Text(23, 50, 30), std::string(30, ' '));
    EXPECT_EQ(screen.Text(23, 2, 6), "Creand");
    // Yellow 14 plus 16 for blinking.
    EXPECT_EQ(screen.At(23, 2).fg, 30);
    EXPECT_EQ(screen.At(23, 2).bg, 4);
    EXPECT_EQ(screen.fg(), 15);  // bright text after it
  }
}

}  // namespace
}  // namespace dayinterface
