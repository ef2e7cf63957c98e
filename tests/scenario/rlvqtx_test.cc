// RLVQTX run headless: the screens it writes line by line, and its waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/fuel_site.h"
#include "tests/support/program_runner.h"

namespace {

using fuel_site::Article;
using test_support::RunResult;

// Builds n articles with codes 10001, 10002 and so on, padded to twelve characters, each with its
// own number as quantity and a price of 1.50. The distinct quantity and code let a test tell one
// row from another.
std::vector<Article> Articles(int n) {
  std::vector<Article> articles;
  for (int i = 1; i <= n; ++i) {
    articles.push_back({"01    ", std::to_string(10000 + i) + "       ", double(i), 1.5});
  }
  return articles;
}

// The row expected for article i of Articles(). The padding keeps the quantity nine characters
// wide: five blanks before "1.00", four before "10.00". It holds for i up to 99.
std::string ArticleRow(int i) {
  return "01     * " + std::to_string(10000 + i) + "        * CAN:" + (i < 10 ? "     " : "    ") +
         std::to_string(i) + ".00  PRE:    1.50";
}

TEST(RlvqtxTest, ListsTwentyTwoArticlesAScreenWithAKeyBetween) {
  test_support::Site site;
  // The count in the export includes the header record, so 46 stands for 45 articles, and the
  // program shows 45. With 22 to a screen, 45 gives two full screens and one article over, hence
  // two keys.
  fuel_site::WriteRetailExport(site, "46", "260315", Articles(45));
  RunResult result = test_support::RunProgram("RLVQTX", site, "xy");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  // Keeps the screens on which the program waited for a key, leaving out the one logged at the
  // end. The pointers refer into result.screen_log, so result must stay alive and unchanged while
  // they are used.
  std::vector<const test_support::Screen*> waits;
  for (const auto& screen : result.screen_log) {
    if (!screen.is_end()) waits.push_back(&screen);
  }
  ASSERT_EQ(waits.size(), 2u);
  // The first wait: the header line and articles 1 to 22 from the top.
  const test_support::Screen& first = *waits[0];
  EXPECT_EQ(first.Row(1).substr(0, 29), "  45 REGISTROS DEL DIA 260315");
  EXPECT_EQ(first.Row(2).substr(0, ArticleRow(1).size()), ArticleRow(1));
  EXPECT_EQ(first.Row(23).substr(0, ArticleRow(22).size()), ArticleRow(22));
  EXPECT_FALSE(first.Contains(ArticleRow(23)));
  // The second after the 44th, the screen scrolled.
  EXPECT_TRUE(waits[1]->Contains(ArticleRow(44)));
  // Article 45 is written only after the second key, so it shows on the final screen alone.
  EXPECT_FALSE(waits[1]->Contains(ArticleRow(45)));
  EXPECT_TRUE(result.screen.Contains(ArticleRow(45)));
  int end_row = result.screen.FindRow("EL PROCESO TERMINO, GRACIAS...");
  ASSERT_GT(end_row, 1);
  // One blank row separates the last article from the end message.
  EXPECT_EQ(result.screen.Row(end_row - 1), std::string(80, ' '));
  EXPECT_EQ(result.screen.Row(end_row - 2).substr(0, ArticleRow(45).size()), ArticleRow(45));
}

TEST(RlvqtxTest, WaitsForAKeyAfterTheTwentySecondArticle) {
  test_support::Site site;
  // The wait comes after the 22nd article even when no other follows.
  fuel_site::WriteRetailExport(site, "23", "260315", Articles(22));
  // One key is all it takes; without it the key script runs out.
  EXPECT_EQ(test_support::RunProgram("RLVQTX", site, "").exit_status, 3);
  EXPECT_EQ(test_support::RunProgram("RLVQTX", site, " ").exit_status, 0);
  // Overwrites the export on the same site: with 21 articles the run ends without a key.
  fuel_site::WriteRetailExport(site, "22", "260315", Articles(21));
  EXPECT_EQ(test_support::RunProgram("RLVQTX", site, "").exit_status, 0);
}

TEST(RlvqtxTest, QuantityAndPriceThroughTheirPicture) {
  test_support::Site site;
  fuel_site::WriteRetailExport(site, "2", "260315", {{"01    ", "750100000123", 12.5, 8.75}});
  RunResult result = test_support::RunProgram("RLVQTX", site, "");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(result.screen.Row(1).substr(0, 29), "   1 REGISTROS DEL DIA 260315");
  EXPECT_EQ(result.screen.Row(2).substr(0, 51),
            "01     * 750100000123 * CAN:    12.50  PRE:    8.75");
}

TEST(RlvqtxTest, AnExportWithoutArticlesListsNone) {
  struct Case {
    const char* name;
    bool with_header;
  } cases[] = {{"header with count 1", true}, {"empty file left by an invalid date", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::Site site;
    if (c.with_header) {
      fuel_site::WriteRetailExport(site, "1", "260315", {});
    } else {
      // The file exists but holds no header, so the count shown is 0 and the date stays blank.
      site.WriteText(fuel_site::kRetail, "");
    }
    RunResult result = test_support::RunProgram("RLVQTX", site, "");
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    EXPECT_EQ(result.screen.Row(1).substr(0, 23), "   0 REGISTROS DEL DIA ");
    EXPECT_EQ(result.screen.Row(1).substr(23, 6), c.with_header ? "260315" : "      ");
    EXPECT_EQ(result.screen.Row(2), std::string(80, ' '));
    EXPECT_EQ(result.screen.Row(3).substr(0, 30), "EL PROCESO TERMINO, GRACIAS...");
  }
}

TEST(RlvqtxTest, AMissingFileShowsTheBox) {
  test_support::Site site;
  RunResult result = test_support::RunProgram("RLVQTX", site, "");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  // The run must not create the file it failed to find.
  EXPECT_FALSE(site.Exists(fuel_site::kRetail));
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(result.screen.Row(row), std::string(80, ' '));
  // The box takes rows 5 to 9 from column 40, 24 columns wide; the end message then starts at
  // column 1, two rows below it.
  EXPECT_EQ(result.screen.At(5, 40, 24), "╒══════════════════════╕");
  EXPECT_EQ(result.screen.At(7, 40, 24), "│ No existe el archivo │");
  EXPECT_EQ(result.screen.At(9, 40, 24), "╘══════════════════════╛");
  EXPECT_EQ(result.screen.Row(10), std::string(80, ' '));
  EXPECT_EQ(result.screen.At(11, 1, 30), "EL PROCESO TERMINO, GRACIAS...");
  EXPECT_FALSE(result.printed);
}

}  // namespace
