// KDXQTX cut short and run again ends as one complete posting: alone, the
// files equal those of one clean run byte for byte; with a second station
// posting into the shared inventory files between the cut and the rerun,
// they hold exactly the documents, cards and totals of the two postings.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/scenario/cut_points.h"
#include "tests/scenario/inventory_site.h"
#include "tests/support/program_runner.h"
#include "tests/support/site_builder.h"

namespace test_support {
namespace {

constexpr int kHeader = 228, kLines = 760, kControl = 535, kMonthly = 338, kCard = 46,
              kStock = 2941, kLogRecord = 64;
constexpr char kSecondCards[] = "CDXXYZ.DAT";

bool IsZeros(const std::string& bytes) {
  return bytes.find_first_not_of('\0') == std::string::npos;
}

// Station 1 in one directory, which also holds the inventory files 3-9
// that both stations share (station 2 reaches them as drive F:); each
// station has its own ingredients, titles, day use and cards (named from
// its InventoryName1) and its own settings file.
class TwoStations {
 public:
  TwoStations() {
    one.Title(1, "COCINA");
    one.Title(2, "BAR");
    one.Control(0, 0, 12.75, 0);
    one.Monthly("260301");
    // Warehouse 1: 22 lines of codes "C..." (in the document, no stock)
    // and 3 ingredients: documents of 24 and 1 lines; warehouse 2: 2.
    for (int r = 1; r <= 27; ++r) {
      char code[8];
      if (r <= 22) {
        snprintf(code, sizeof code, "C01%04d", r);
      } else {
        snprintf(code, sizeof code, "1%02d%04d", (r - 1) / 20 + 1, (r - 1) % 20 + 1);
      }
      one.Ingredient(r, code, "INSUMO", 0, 1, 2);
      one.Use(r, {{r <= 25 ? 1 : 2, double(r)}});
    }

    // Station 2: the same cost system, its inventory names 2-9 on F:.
    for (const char* name : {"CORVAN.DWK", kParameterMaster, kSettings}) {
      two.WriteText(name, one.site.ReadFile(name));
    }
    RecordBuilder names(108, ' ');
    names.Text(1, 12, "C:IN1XYZ.DAT");
    for (int n = 2; n <= 9; ++n) names.Text(12 * n - 11, 12, "F:" + InventoryFile(n));
    two.WriteRecord("CORVAN.ALM", 1, names.Bytes());
    two.WriteText("INSXYZ.DWK", one.site.ReadFile(kInventoryIngredients));
    two.WriteText("TITXYZ.QTX", one.site.ReadFile(kInventoryTitles));
    // Its day: ingredients 23-27 in warehouse 2.
    for (int r = 23; r <= 27; ++r) {
      two.WriteRecord("LCIXYZ.DWK", r, RecordBuilder(936).Double(DayUsePosition(2), 10.0 * r));
    }
  }

  RunResult RunOne(const std::vector<EnvSetting>& env = {}, const std::string& bin = "") {
    RunOptions options;
    options.bin_dir = bin.empty() ? VELOR_BIN_DIR : bin;
    options.env = env;
    return RunProgramWith("KDXQTX", one.site, "", options);
  }
  RunResult RunTwo() { return RunProgram("KDXQTX", two, "", {{"VELOR_DRIVE_F", one.site.path()}}); }

  InventorySite one;
  Site two;
};

void ExpectEnded(const RunResult& r) {
  EXPECT_EQ(r.exit_status, 0) << r.Describe();
  EXPECT_EQ(r.screen.At(23, 2, 30), "EL PROCESO TERMINO, GRACIAS...") << r.Describe();
}

// The postings in the shared files, independent of the order in which the
// two stations' documents were numbered.
struct PostingState {
  std::string control, monthly, stock, settings_one, settings_two;
  // Header and lines of each document.
  std::multiset<std::string> documents;
  // Each card with the header and lines of its document in place of the
  // document's number.
  std::multiset<std::string> cards;
  std::vector<std::string> problems;
  std::vector<std::string> logs_in_use;

  bool operator==(const PostingState&) const = default;
};

// What differs between two states, for failure messages.
std::string Differences(const PostingState& a, const PostingState& b) {
  std::string out;
  auto differs = [&](const char* what, bool same) {
    if (!same) out += std::string(what) + " differ; ";
  };
  differs("control records", a.control == b.control);
  differs("monthly records", a.monthly == b.monthly);
  differs("stock files", a.stock == b.stock);
  differs("settings of station 1", a.settings_one == b.settings_one);
  differs("settings of station 2", a.settings_two == b.settings_two);
  differs("documents", a.documents == b.documents);
  differs("cards", a.cards == b.cards);
  out += "documents " + std::to_string(a.documents.size()) + " and " +
         std::to_string(b.documents.size()) + ", cards " + std::to_string(a.cards.size()) +
         " and " + std::to_string(b.cards.size());
  return out;
}

PostingState StateOf(const TwoStations& s) {
  const Site& one = s.one.site;
  PostingState state;
  state.control = one.ReadRecord(InventoryFile(kControlFile), 1, kControl);
  state.monthly = one.ReadRecord(InventoryFile(kMonthlyFile), 1, kMonthly);
  state.stock = one.ReadFile(InventoryFile(kStockFile));
  state.settings_one = one.ReadFile(kSettings);
  state.settings_two = s.two.ReadFile(kSettings);
  int documents = Int16At(state.control, 1);
  std::map<int, std::string> document;
  for (int d = 1; d <= documents; ++d) {
    std::string bytes = one.ReadRecord(InventoryFile(kDocumentFile), d, kHeader) +
                        one.ReadRecord(InventoryFile(kDocumentLinesFile), d, kLines);
    if (IsZeros(bytes.substr(0, kHeader)))
      state.problems.push_back("no document " + std::to_string(d));
    document[d] = bytes;
    state.documents.insert(bytes);
  }
  if (s.one.Count(InventoryFile(kDocumentFile), kHeader) > documents) {
    state.problems.push_back("documents past the last number");
  }
  // Every card number up to LastCardNumber is in exactly one station's
  // card file.
  int64_t last_card = static_cast<int64_t>(FloatAt(state.control, 511));
  for (int64_t n = 1; n <= last_card; ++n) {
    int found = 0;
    for (const Site* site : {&one, &s.two}) {
      const char* name = site == &one ? kStockCards : kSecondCards;
      if (!site->Exists(name) || site->RecordCount(name, kCard) < n) continue;
      std::string card = site->ReadRecord(name, static_cast<int>(n), kCard);
      if (IsZeros(card)) continue;
      ++found;
      int d = Int16At(card, 15);
      card.replace(14, 2, "##");
      state.cards.insert(card + document[d]);
    }
    if (found != 1)
      state.problems.push_back("card " + std::to_string(n) + " in " + std::to_string(found) +
                               " files");
  }
  for (const Site* site : {&one, &s.two}) {
    const char* name = site == &one ? kStockCards : kSecondCards;
    if (site->Exists(name) && site->RecordCount(name, kCard) > last_card) {
      state.problems.push_back(std::string("cards past the last number in ") + name);
    }
  }
  for (int slot = 1; slot <= 9; ++slot) {
    std::string name = "KDXLOG" + std::to_string(slot) + ".QTX";
    if (one.Exists(name) && one.ReadRecord(name, 1, kLogRecord)[0] != 'F') {
      state.logs_in_use.push_back(name);
    }
  }
  return state;
}

// The files of station 1, the posting log's slots aside (a freed slot keeps
// the entries of its last run).
std::map<std::string, std::string> FilesWithoutLogs(const Site& site) {
  std::map<std::string, std::string> files = FilesUnder(site.path());
  for (auto it = files.begin(); it != files.end();) {
    it = it->first.rfind("KDXLOG", 0) == 0 ? files.erase(it) : std::next(it);
  }
  return files;
}

class KdxqtxCutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TwoStations clean;
    ExpectEnded(clean.RunOne());
    once_ = FilesWithoutLogs(clean.one.site);
    ExpectEnded(clean.RunTwo());
    twice_ = StateOf(clean);
    ASSERT_EQ(twice_.problems, std::vector<std::string>{});
    ASSERT_EQ(Int16At(twice_.control, 1), 4);  // 3 documents of station 1, 1 of station 2
    ASSERT_EQ(FloatAt(twice_.control, 511), 10.0f);
  }

  // A cut run of station 1, then (when asked) a complete run of station 2,
  // then station 1 again.
  void CutAndRunAgain(const std::vector<EnvSetting>& env, const std::string& bin, bool second) {
    TwoStations s;
    RunResult cut = s.RunOne(env, bin);
    EXPECT_NE(cut.exit_status, 0) << cut.Describe();
    if (second) ExpectEnded(s.RunTwo());
    RunResult rerun = s.RunOne();
    ExpectEnded(rerun);
    if (second) {
      PostingState state = StateOf(s);
      EXPECT_EQ(state.problems, std::vector<std::string>{});
      EXPECT_EQ(state.logs_in_use, std::vector<std::string>{});
      EXPECT_TRUE(state == twice_) << Differences(state, twice_) << "\n" << rerun.stderr_text;
    } else {
      EXPECT_EQ(FileDifferences(once_, FilesWithoutLogs(s.one.site)), std::vector<std::string>{})
          << rerun.stderr_text;
      EXPECT_EQ(StateOf(s).logs_in_use, std::vector<std::string>{});
    }
  }

  std::map<std::string, std::string> once_;
  PostingState twice_;
};

// Every write of the posting (the log's, the journal's and the shared
// records') as the point of a kill.
TEST_F(KdxqtxCutTest, KilledAtAnyWriteAndRunAgainPostsOnce) {
  TwoStations traced;
  Site scratch;
  const std::string trace = scratch.path() + "/trace";
  ExpectEnded(traced.RunOne(CutPointEnv({.trace = trace})));
  const size_t writes = ReadTrace(trace).size();
  ASSERT_GT(writes, 30u);
  for (size_t n = 1; n <= writes; ++n) {
    SCOPED_TRACE("killed before write " + std::to_string(n) + " of " + std::to_string(writes) +
                 " (" + ReadTrace(trace)[n - 1] + ")");
    CutAndRunAgain(CutPointEnv({.write = static_cast<long>(n)}), "", false);
  }
}

TEST_F(KdxqtxCutTest, KilledWithAnotherStationPostingBeforeTheRerun) {
  TwoStations traced;
  Site scratch;
  const std::string trace = scratch.path() + "/trace";
  ExpectEnded(traced.RunOne(CutPointEnv({.trace = trace})));
  const size_t writes = ReadTrace(trace).size();
  for (size_t n = 1; n <= writes; ++n) {
    SCOPED_TRACE("killed before write " + std::to_string(n) + " of " + std::to_string(writes) +
                 " (" + ReadTrace(trace)[n - 1] + ")");
    CutAndRunAgain(CutPointEnv({.write = static_cast<long>(n)}), "", true);
  }
}

// A full disk (a file size limit of so many blocks of 512 bytes) meets the
// log, the document lines, the headers or the cards.
TEST_F(KdxqtxCutTest, AFullDiskThenAnotherStationThenTheRerun) {
  for (int blocks : {1, 2, 3, 4, 6}) {
    SCOPED_TRACE(std::to_string(blocks) + " blocks");
    LimitedBin limited("KDXQTX", blocks);
    CutAndRunAgain({}, limited.path(), true);
    CutAndRunAgain({}, limited.path(), false);
  }
}

// A posting cut short and run again for another day: the document the cut
// run had begun is completed, the rest of its day is not posted, and the
// new day is posted whole.
TEST_F(KdxqtxCutTest, ARerunForAnotherDayCompletesTheBegunDocumentOnly) {
  TwoStations s;
  // Killed at its second card: in the first document.
  RunResult cut = s.RunOne(CutPointEnv({.write = 2, .file = "cdxabc"}));
  EXPECT_EQ(cut.signal, 9) << cut.Describe();
  ParameterValues p;
  p.last_sales_date = "260315";
  s.one.Parameters(p);
  RunResult rerun = s.RunOne();
  ExpectEnded(rerun);
  EXPECT_NE(rerun.stderr_text.find("a posting of day 260314 cut short on this station was not "
                                   "finished"),
            std::string::npos)
      << rerun.stderr_text;
  PostingState state = StateOf(s);
  EXPECT_EQ(state.problems, std::vector<std::string>{});
  EXPECT_EQ(state.logs_in_use, std::vector<std::string>{});
  std::map<std::string, int> documents_of_day, cards_of_day;
  for (const std::string& d : state.documents) ++documents_of_day[d.substr(7, 6)];
  for (const std::string& c : state.cards) ++cards_of_day[c.substr(8, 6)];
  EXPECT_EQ(documents_of_day, (std::map<std::string, int>{{"260314", 1}, {"260315", 3}}));
  EXPECT_EQ(cards_of_day, (std::map<std::string, int>{{"260314", 2}, {"260315", 5}}));
}

// Two complete runs still post twice.
TEST_F(KdxqtxCutTest, TwoCompleteRunsPostTwice) {
  TwoStations s;
  ExpectEnded(s.RunOne());
  ExpectEnded(s.RunOne());
  PostingState state = StateOf(s);
  EXPECT_EQ(state.problems, std::vector<std::string>{});
  EXPECT_EQ(Int16At(state.control, 1), 6);
  EXPECT_EQ(FloatAt(state.control, 511), 10.0f);
  EXPECT_EQ(state.documents.size(), 6u);
}

}  // namespace
}  // namespace test_support
