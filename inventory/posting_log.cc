/*
 * Keeps a log of an inventory posting run, so that a run cut short can be finished without adding
 * an amount twice. A slot file holds a run record, then documents with their lines and steps; a
 * lock on the run record marks a run that lives. TakePostingLog goes through the slots, settles
 * cut logs and returns one to continue or a fresh one. BeginDocument must come before
 * PostDocument, which logs the old values as a step in doubt ahead of a change. After a cut,
 * SettleStep compares the files with those old values, and PostDocument runs again with the
 * progress read from the steps.
 */
#include "inventory/posting_log.h"

#include <bit>
#include <cstdio>
#include <source_location>

#include "common/library.h"
#include "common/rounding.h"
#include "costing/file_names.h"
#include "costing/master_file_set.h"
#include "inventory/inventory_posting.h"
#include "inventory/shared_records.h"
#include "platform/operator_messages.h"
#include "platform/runtime_error.h"
#include "platform/station.h"

namespace inventory {

namespace {

// Record 1 of a slot serves both as the head of the run and as the record whose lock shows that
// the run lives. Entries start at record 2.
constexpr int64_t kRunRecord = 1;

std::string Hex16(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// 64-bit FNV-1a: xor first, then multiply. StationKey stores the result in run records, so another
// hash would make a station fail to recognise its own cut logs. The cast to uint8_t keeps a
// negative char from being sign-extended into the upper bits.
uint64_t Fnv(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (char c : bytes) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// Runs in a slot are numbered on from the one before, so that entries of
// an earlier run never pass for this one's.
std::string NextRunId(const std::string& previous) {
  // "000000000000000f" gives "0000000000000010". A blank or malformed id, as in a new slot, counts
  // as 0 and gives "0000000000000001".
  uint64_t id = 0;
  if (previous.size() == 16 &&
      previous.find_first_not_of("0123456789abcdef") == std::string::npos) {
    id = std::stoull(previous, nullptr, 16);
  }
  return Hex16(id + 1);
}

// Compares bit patterns, not values: a NaN equals itself, while 0.0 and -0.0 differ. This tells
// whether a field holds exactly what a step would have stored.
bool SameBits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// The date field as the record keeps it (6 bytes).
std::string DateField(const std::string& date) {
  // A longer date is cut and a shorter one padded with NULs, so a date read from a record and one
  // still in memory compare equal.
  std::string field = date.substr(0, 6);
  field.resize(6, '\0');
  return field;
}

// Built from the logged run and document alone, so that a rerun gives the same bytes. SettleStep
// relies on this when it compares an encoded header with the one in the file. The id takes four
// characters from index 2 of the date: "240315" gives "VD0315".
OutflowDocumentRecord HeaderOf(const LoggedRun& run, const LoggedDocument& document) {
  OutflowDocumentRecord header;
  header.DocumentId = "VD" + run.LastSalesDate.substr(2, 4);
  header.LastSalesDate = run.LastSalesDate;
  header.DocumentTotal = document.Total();
  header.ControlValue = run.ControlValue;
  header.WarehouseNumber = document.Warehouse;
  return header;
}

OutflowDocumentLinesRecord LinesOf(const LoggedDocument& document) {
  OutflowDocumentLinesRecord lines;
  for (size_t k = 0; k < lines.Lines.size(); ++k) lines.Lines[k] = document.Lines[k].Line;
  return lines;
}

// The line counts from 1. SettleStep recognises a written card by comparing its encoded bytes with
// this result, so nothing that differs between two calls, such as a clock time, may enter here.
StockCardRecord CardOf(const LoggedRun& run, const LoggedDocument& document, int line,
                       int16_t number) {
  const OutflowDocumentLine& l = document.Lines[line - 1].Line;
  StockCardRecord card;
  card.IngredientCode = l.IngredientCode;
  card.LastSalesDate = run.LastSalesDate;
  card.DocumentNumber = number;
  card.Quantity = l.Quantity;
  card.Cost = l.Cost;
  card.Amount = l.Quantity * l.Cost;
  card.WarehouseNumber = document.Warehouse;
  return card;
}

// True for a record of NULs and also for one of no bytes at all.
bool IsEmptyRecord(const std::string& bytes) {
  return bytes.find_first_not_of('\0') == std::string::npos;
}

PostingLogRecord Step(char kind, int line = 0) {
  PostingLogRecord step;
  step.Kind = kind;
  step.Line = static_cast<int16_t>(line);
  return step;
}

// A field as a step left it: the new value, the old one, or neither.
enum class Found { kNew, kOld, kOther };

Found Compare(double value, const std::string& date, double new_value, const std::string& new_date,
              double old_value, const std::string& old_date) {
  // The new state is tested first. Where a step changes nothing, such as adding 0 under the same
  // date, old and new are equal and the step counts as written, which is harmless.
  if (SameBits(value, new_value) && date == new_date) return Found::kNew;
  if (SameBits(value, old_value) && date == old_date) return Found::kOld;
  return Found::kOther;
}

}  // namespace

double LoggedDocument::Total() const {
  double total = 0;
  // The sum runs in line order. Floating-point addition depends on order, and SettleStep compares
  // the month total bit for bit, so a recomputed total has to be added up the same way.
  for (const LoggedLine& line : Lines) total += line.Line.Cost * line.Line.Quantity;
  return total;
}

// --- The log file -----------------------------------------------------------

PostingLog PostingLog::Start(platform::RecordFile<PostingLogRecord> file, std::string name,
                             LoggedRun run) {
  PostingLog log;
  log.file_ = std::move(file);
  log.name_ = std::move(name);
  log.run_ = std::move(run);
  // The id comes from the head still in the slot, so this must be read before the new head
  // overwrites it.
  log.run_.RunId = NextRunId(log.file_.Get(kRunRecord).RunId);
  PostingLogRecord head;
  head.Kind = 'R';
  head.RunId = log.run_.RunId;
  head.Outcome = 'Y';
  head.Station = log.run_.Station;
  head.LastSalesDate = log.run_.LastSalesDate;
  head.SalesMonth = static_cast<int16_t>(log.run_.SalesMonth);
  head.ControlValue = log.run_.ControlValue;
  log.file_.Put(kRunRecord, head);
  // With the new id on disk, entries left further on by an earlier run count as stale, and need
  // not be erased.
  log.file_->Sync();
  return log;
}

PostingLog PostingLog::Load(platform::RecordFile<PostingLogRecord> file, std::string name) {
  PostingLog log;
  log.file_ = std::move(file);
  log.name_ = std::move(name);
  PostingLogRecord head = log.file_.Get(kRunRecord);
  log.run_ = {head.RunId, head.Station, head.LastSalesDate, head.SalesMonth, head.ControlValue};
  // The entries of this run, up to the first that is missing or stale; a
  // document whose lines are not all there was never begun.
  int64_t n = kRunRecord + 1;
  for (;;) {
    PostingLogRecord entry = log.file_.Get(n);
    if (log.file_->eof() || entry.RunId != log.run_.RunId) break;
    if (entry.Kind == 'D') {
      LoggedDocument document;
      document.Warehouse = entry.Warehouse;
      // Kept in the record as a double, which is exact for whole numbers up to 2^53.
      document.WalkIndex = static_cast<int64_t>(entry.WalkIndex);
      bool whole = entry.LineCount >= 0 && entry.LineCount <= OutflowDocumentLinesRecord::kLines;
      for (int k = 1; whole && k <= entry.LineCount; ++k) {
        PostingLogRecord line = log.file_.Get(n + k);
        if (log.file_->eof() || line.RunId != log.run_.RunId || line.Kind != 'L' || line.Line < 1 ||
            line.Line > OutflowDocumentLinesRecord::kLines) {
          whole = false;
          break;
        }
        LoggedLine& logged = document.Lines[line.Line - 1];
        logged.Line = {line.IngredientCode, line.Quantity, line.Cost};
        logged.StockRecord = static_cast<int64_t>(line.StockRecord);
      }
      if (!whole) break;
      log.documents_.push_back(document);
      // Steps are kept for the last document alone. An earlier one was finished before the next
      // was begun, so there is nothing left to settle in it.
      log.steps_.clear();
      n += 1 + entry.LineCount;
      continue;
    }
    if (entry.Kind == 'N' || entry.Kind == 'M' || entry.Kind == 'S' || entry.Kind == 'C') {
      // A step belongs to the document before it; without one the log is taken to end here.
      if (log.documents_.empty()) break;
      log.steps_.emplace_back(n, entry);
    }
    ++n;
  }
  // The next entry overwrites the first one that was missing, stale or part of an incomplete
  // document.
  log.next_record_ = n;
  return log;
}

// Works out from the steps what the last document already has. Outcomes 'X' and 'R' do not count,
// so PostDocument does those parts again unless they are settled first. With LastDocumentBefore
// 41, a written 'N' step gives number 42.
DocumentProgress PostingLog::LastProgress() const {
  DocumentProgress progress;
  for (size_t i = 0; i < steps_.size(); ++i) {
    const PostingLogRecord& step = steps_[i].second;
    // An entry that another follows was written: the next one is made only
    // after its change.
    bool written = step.Outcome == 'Y' || (step.Outcome == '?' && i + 1 < steps_.size());
    if (!written) continue;
    int k = step.Line - 1;
    switch (step.Kind) {
      case 'N':
        progress.Number = static_cast<int16_t>(step.LastDocumentBefore + 1);
        break;
      case 'M':
        progress.MonthlyAdded = true;
        break;
      case 'S':
        if (k >= 0 && k < OutflowDocumentLinesRecord::kLines) progress.StockAdded[k] = true;
        break;
      case 'C':
        if (k >= 0 && k < OutflowDocumentLinesRecord::kLines) progress.CardWritten[k] = true;
        break;
      default:
        break;
    }
  }
  return progress;
}

// The last step is the one that can be in doubt, since a following entry proves the one before it.
// 'R' means that another station kept a card number for this log; the log's own station still has
// to write that card. The pointer leads into steps_ and holds until steps_ changes.
const PostingLogRecord* PostingLog::StepInDoubt(bool own_station) const {
  if (steps_.empty()) return nullptr;
  char outcome = steps_.back().second.Outcome;
  if (outcome == '?' || (own_station && outcome == 'R')) return &steps_.back().second;
  return nullptr;
}

// Needs at least one step. The entry is rewritten in its own record, so a later Load sees the
// outcome and does not have to judge it against files that have since moved on.
void PostingLog::Settle(char outcome) {
  auto& [n, step] = steps_.back();
  if (step.Outcome == outcome) return;
  step.Outcome = outcome;
  file_.Put(n, step);
  file_->Sync();
}

// Forces the changed data files to disk before the log moves past the steps that could still
// repair them.
void PostingLog::SyncChanged() {
  for (platform::RandomFile* file : changed_) file->Sync();
  changed_.clear();
}

void PostingLog::Append(PostingLogRecord entry) {
  entry.RunId = run_.RunId;
  file_.Put(next_record_++, entry);
}

void PostingLog::BeginDocument(const LoggedDocument& document) {
  if (!attached()) return;
  // The earlier document's changes must reach the disk first: once the new 'D' entry stands, Load
  // drops the earlier steps.
  SyncChanged();
  PostingLogRecord begun;
  begun.Kind = 'D';
  begun.Warehouse = static_cast<int16_t>(document.Warehouse);
  begun.WalkIndex = static_cast<double>(document.WalkIndex);
  std::vector<PostingLogRecord> lines;
  for (int k = 1; k <= OutflowDocumentLinesRecord::kLines; ++k) {
    const LoggedLine& logged = document.Lines[k - 1];
    if (logged.Line.IsEmpty()) continue;
    PostingLogRecord line = Step('L', k);
    line.IngredientCode = logged.Line.IngredientCode;
    line.Quantity = logged.Line.Quantity;
    line.Cost = logged.Line.Cost;
    line.StockRecord = static_cast<double>(logged.StockRecord);
    lines.push_back(line);
  }
  begun.LineCount = static_cast<int16_t>(lines.size());
  Append(begun);
  for (const PostingLogRecord& line : lines) Append(line);
  // The whole document is on disk before its first step, so a cut after this point leaves enough
  // to finish it from the log alone.
  file_->Sync();
  documents_.push_back(document);
  steps_.clear();
}

// Called from within a change, with the values from before it. The entry starts as '?', and the
// next entry or Settle decides it.
void PostingLog::Record(PostingLogRecord step) {
  if (!attached()) return;
  int64_t n = next_record_;
  step.Outcome = '?';
  Append(step);
  // Append took a copy, so the run id has to be set here too; Settle later writes this copy back.
  step.RunId = run_.RunId;
  steps_.emplace_back(n, step);
}

// Notes a file for the next SyncChanged, once however often it changes. The pointer is not owned,
// so the file object must outlive that sync.
void PostingLog::Changed(platform::RandomFile& file) {
  if (!attached()) return;
  for (platform::RandomFile* known : changed_) {
    if (known == &file) return;
  }
  changed_.push_back(&file);
}

void PostingLog::Free() {
  if (!attached()) return;
  // Data first, then the 'F' head: after that the slot can be taken by a new run and the steps are
  // no longer consulted. The head keeps the run id so that the next run can number on from it.
  SyncChanged();
  PostingLogRecord free;
  free.Kind = 'F';
  free.RunId = run_.RunId;
  file_.Put(kRunRecord, free);
  file_->Sync();
}

void PostingLog::Close() {
  if (file_) file_.Close();
  file_ = {};
}

// Puts the log beside the file that InventoryName(4) leads to, so stations sharing that folder see
// the same slots. "D:\DATA\A.DAT" with slot 2 gives "D:\DATA\KDXLOG2.QTX"; a name without a folder
// gives just "KDXLOG2.QTX".
std::string PostingLogName(const InventoryConfigurationRecord& configuration, int slot) {
  std::string control = costing::MasterFileName(configuration.InventoryName(4));
  size_t end = control.find_last_of(":\\");
  std::string place = end == std::string::npos ? "" : control.substr(0, end + 1);
  return place + "KDXLOG" + std::to_string(slot) + ".QTX";
}

// The newline keeps the two parts apart: "ab" with "c" and "a" with "bc" hash different text.
std::string StationKey(platform::FileSystem& files) {
  return Hex16(Fnv(platform::StationName() + '\n' + files.HostPath("CORVAN.ALM")));
}

// --- The steps ----------------------------------------------------------------

int16_t PostDocument(InventoryFiles& files, PostingLog& log, const LoggedRun& run,
                     const LoggedDocument& document, DocumentProgress progress) {
  int16_t number = progress.Number;
  // 0 means that no number was taken yet. On a resumed document the logged number is used again,
  // so its header, lines and cards stay under one number.
  if (number == 0) {
    number = TakeDocumentNumber(files.Control, [&](const InventoryControlRecord& before) {
      PostingLogRecord step = Step('N');
      step.LastDocumentBefore = before.LastDocumentNumber;
      step.HighestDocumentBefore = before.HighestDocumentNumber;
      log.Record(step);
    });
    log.Changed(*files.Control);
  }
  if (!progress.MonthlyAdded) {
    // The header and the lines are records of this document only: written
    // again they come out the same.
    files.Documents.Put(number, HeaderOf(run, document));
    files.DocumentLines.Put(number, LinesOf(document));
    // In the files before the month total counts them as written (a full
    // disk is met here, not later).
    files.Documents->Flush();
    files.DocumentLines->Flush();
    log.Changed(*files.Documents);
    log.Changed(*files.DocumentLines);
    AddMonthlyOutflow(files.Monthly, run.SalesMonth, document.Total(), run.LastSalesDate,
                      [&](const MonthlyOutflowRecord& before) {
                        // The old total and date let SettleStep work out both possible states of
                        // the record. FiniteOrZero is applied there as well, so a total that is
                        // not finite reads as 0 on both sides.
                        PostingLogRecord step = Step('M');
                        step.OldValue =
                            common::FiniteOrZero(before.MonthOutflowTotals[run.SalesMonth - 1]);
                        step.OldDate = before.LatestOutflowDate;
                        log.Record(step);
                      });
    log.Changed(*files.Monthly);
  }
  for (int k = 1; k <= OutflowDocumentLinesRecord::kLines; ++k) {
    const LoggedLine& logged = document.Lines[k - 1];
    // A line without a stock record gets neither a stock change nor a card. TakeCutLog skips the
    // same lines when it judges completeness, so the two conditions must stay alike.
    if (logged.Line.IsEmpty() || logged.StockRecord < 1) continue;
    if (!progress.StockAdded[k - 1]) {
      AddStockOutflow(files.Stock, logged.StockRecord, document.Warehouse, run.SalesMonth,
                      logged.Line.Quantity, run.LastSalesDate,
                      [&](const IngredientStockRecord& before) {
                        PostingLogRecord step = Step('S', k);
                        step.OldValue = common::FiniteOrZero(
                            before.OutflowQuantity[document.Warehouse - 1][run.SalesMonth - 1]);
                        step.OldDate = before.LastOutflowDate;
                        log.Record(step);
                      });
      log.Changed(*files.Stock);
    }
    if (!progress.CardWritten[k - 1]) {
      AppendStockCard(files.Control, files.Cards, CardOf(run, document, k, number),
                      [&](const InventoryControlRecord& before, int64_t card_number) {
                        PostingLogRecord step = Step('C', k);
                        step.CardNumber = static_cast<double>(card_number);
                        step.LastCardBefore = before.LastCardNumber;
                        log.Record(step);
                      });
      log.Changed(*files.Cards);
      log.Changed(*files.Control);
    }
  }
  return number;
}

// Returns 'Y' for written, 'X' for not written, 'R' for a card number kept but its card still to
// be written, and '?' when the log's own station has to decide. The number matters for 'C' steps
// alone. *sure turns false when a month or stock field matches neither state.
char SettleStep(InventoryFiles& files, const LoggedRun& run, const LoggedDocument& document,
                int16_t number, const PostingLogRecord& step, bool own_station, bool* sure) {
  *sure = true;
  auto outcome = [&](Found found) {
    // A value that is neither old nor new counts as written, so that the amount is not added a
    // second time.
    if (found == Found::kOther) *sure = false;
    return found == Found::kOld ? 'X' : 'Y';
  };
  switch (step.Kind) {
    case 'N':
      return WithRecordLocked(*files.Control, kControlRecord, [&] {
        InventoryControlRecord control = files.Control.Get(kControlRecord);
        // With 41 logged and 41 still in the counter, the number was not taken. With 42 or more
        // there, record 42 shows whose it is.
        if (control.LastDocumentNumber == step.LastDocumentBefore) return 'X';
        // The counter moved: by this step, or (the step never written) by
        // another station that took the number and wrote its own header
        // there. A header of this document, or none yet, is this step's.
        const std::string& header = files.Documents->Get(step.LastDocumentBefore + 1);
        bool ours = files.Documents->eof() || IsEmptyRecord(header) ||
                    header == HeaderOf(run, document).Encode();
        return ours ? 'Y' : 'X';
      });
    case 'M':
      return WithRecordLocked(*files.Monthly, kMonthlyRecord, [&] {
        MonthlyOutflowRecord now = files.Monthly.Get(kMonthlyRecord);
        // Rebuilds the old record and applies the same change to it. With an old total of 100 and
        // a document of 25.5, finding 125.5 means written and 100 not written; 140 leaves it
        // unsure. The dates must match too.
        MonthlyOutflowRecord before = now;
        before.MonthOutflowTotals[run.SalesMonth - 1] = step.OldValue;
        before.LatestOutflowDate = step.OldDate;
        MonthlyOutflowRecord after =
            WithMonthlyOutflow(before, run.SalesMonth, document.Total(), run.LastSalesDate);
        int m = run.SalesMonth - 1;
        return outcome(Compare(common::FiniteOrZero(now.MonthOutflowTotals[m]),
                               DateField(now.LatestOutflowDate), after.MonthOutflowTotals[m],
                               DateField(after.LatestOutflowDate), step.OldValue,
                               DateField(step.OldDate)));
      });
    case 'S': {
      const LoggedLine& logged = document.Lines[step.Line - 1];
      // Same method as for the month total, for one warehouse and month of the ingredient. The
      // lock keeps the record still between reading and judging.
      return WithRecordLocked(*files.Stock, logged.StockRecord, [&] {
        IngredientStockRecord now = files.Stock.Get(logged.StockRecord);
        IngredientStockRecord before = now;
        int w = document.Warehouse - 1, m = run.SalesMonth - 1;
        before.OutflowQuantity[w][m] = step.OldValue;
        before.LastOutflowDate = step.OldDate;
        IngredientStockRecord after = WithStockOutflow(before, document.Warehouse, run.SalesMonth,
                                                       logged.Line.Quantity, run.LastSalesDate);
        return outcome(Compare(common::FiniteOrZero(now.OutflowQuantity[w][m]),
                               DateField(now.LastOutflowDate), after.OutflowQuantity[w][m],
                               DateField(after.LastOutflowDate), step.OldValue,
                               DateField(step.OldDate)));
      });
    }
    case 'C':
      return WithRecordLocked(*files.Control, kControlRecord, [&] {
        InventoryControlRecord control = files.Control.Get(kControlRecord);
        // The card is written before its number is stored; as long as the
        // number is not stored nobody else has taken it.
        bool stored = !SameBits(control.LastCardNumber, step.LastCardBefore);
        // Takes the number on behalf of the cut step: with LastCardBefore 70 the counter becomes
        // 71, so another station goes on from there and leaves 71 to this card.
        if (!stored && step.Outcome == '?') {
          control.LastCardNumber = step.LastCardBefore + 1.0f;
          files.Control.Put(kControlRecord, control);
        }
        // The card file may be this station's own: another station only
        // keeps the number for it.
        if (!own_station) return stored ? '?' : 'R';
        auto card_number = static_cast<int64_t>(step.CardNumber);
        return WithRecordLocked(*files.Cards, card_number, [&] {
          StockCardRecord card = CardOf(run, document, step.Line, number);
          const std::string& there = files.Cards->Get(card_number);
          // Identical bytes at the logged number prove that the card was written before the cut.
          if (!files.Cards->eof() && there == card.Encode()) return 'Y';
          // Not there: a number another station stored was kept for it
          // (write the card now); a number stored by the counter's own
          // course means another station took it.
          if (stored && step.Outcome != 'R') return 'X';
          // Reached when the number was still untaken or had been kept for this card, so the write
          // cannot replace another document's card.
          files.Cards.Put(card_number, card);
          return 'Y';
        });
      });
    default:
      return 'Y';
  }
}

// --- Taking the logs at the start -------------------------------------------

namespace {

platform::RecordFile<PostingLogRecord> OpenLogSlot(platform::FileSystem& fs,
                                                   const std::string& name) {
  const std::source_location where = std::source_location::current();
  return platform::RecordFile<PostingLogRecord>(platform::Attempt(
      where, [&] { return fs.OpenRandomShared(name, PostingLogRecord::kLength, where); }));
}

// Settles the step in doubt of a log cut short. On the log's own station,
// then writes what its last document still lacks.
void TakeCutLog(InventoryFiles& files, PostingLog& log, bool own_station) {
  // A run cut before its first whole document changed no inventory file through a step.
  if (log.documents().empty()) return;
  const LoggedDocument& document = log.documents().back();
  if (const PostingLogRecord* step = log.StepInDoubt(own_station)) {
    bool sure = true;
    // A card comes after its document's number, which is written then.
    int16_t number = log.LastProgress().Number;
    char outcome = SettleStep(files, log.run(), document, number, *step, own_station, &sure);
    if (!sure) {
      platform::TellOperator(
          "a posting cut short: another station changed a record after the cut, so whether its "
          "last step was written cannot be told; it counts as written (" +
          log.name() + ")");
    }
    log.Settle(outcome);
  }
  // Another station settles the doubt while the values are still comparable, but leaves the rest,
  // and the 'R' head, to the log's own station.
  if (!own_station) return;
  // Read again after Settle, since the settled outcome may have added a part or shown one to be
  // lacking.
  DocumentProgress progress = log.LastProgress();
  bool complete = progress.Number != 0 && progress.MonthlyAdded;
  for (int k = 0; complete && k < OutflowDocumentLinesRecord::kLines; ++k) {
    const LoggedLine& line = document.Lines[k];
    if (line.Line.IsEmpty() || line.StockRecord < 1) continue;
    complete = progress.StockAdded[k] && progress.CardWritten[k];
  }
  if (complete) return;
  // Goes on in the same log, so a further cut during this completion can be settled in the same
  // way.
  int16_t number = PostDocument(files, log, log.run(), document, progress);
  platform::TellOperator("completed outflow document " + std::to_string(number) +
                         " of a posting of day " + log.run().LastSalesDate + " cut short (" +
                         log.name() + ")");
}

}  // namespace

PostingLog TakePostingLog(common::Library& library, InventoryFiles& files, PostingRun& run) {
  platform::FileSystem& fs = library.env().files();
  const std::string station = StationKey(fs);
  PostingLog mine;
  platform::RecordFile<PostingLogRecord> free;
  std::string free_name;
  int missing_slot = 0;
  for (int slot = 1; slot <= kPostingLogSlots; ++slot) {
    std::string name = PostingLogName(files.configuration, slot);
    if (!fs.Exists(name)) {
      if (missing_slot == 0) missing_slot = slot;
      continue;
    }
    auto file = OpenLogSlot(fs, name);
    if (!file->TryLock(kRunRecord)) {  // a run that lives
      file.Close();
      continue;
    }
    PostingLogRecord head = file.Get(kRunRecord);
    if (file->eof() || head.Kind != 'R') {
      // The first free slot stays open and locked, which keeps others from taking it while the
      // remaining slots are searched.
      if (free) {
        file.Close();
      } else {
        free = std::move(file);
        free_name = name;
      }
      continue;
    }
    PostingLog cut = PostingLog::Load(std::move(file), name);
    bool own_station = cut.run().Station == station;
    TakeCutLog(files, cut, own_station);
    if (!mine.attached() && own_station) {
      // A log of the same day is taken over with its lock. Once one is held, further logs of this
      // station are settled and closed but keep their 'R' head for a later start.
      if (cut.run().LastSalesDate == run.LastSalesDate) {
        mine = std::move(cut);
        continue;
      }
      platform::TellOperator("a posting of day " + cut.run().LastSalesDate +
                             " cut short on this station was not finished: its last document "
                             "is complete, the ingredients after it were not posted (" +
                             name + ")");
      cut.Free();
    }
    cut.Close();
  }

  if (mine.attached()) {
    if (free) free.Close();
    // The resumed run keeps the control value of its start, so that later headers carry the same
    // one as those already written.
    run.ControlValue = mine.run().ControlValue;
    if (!mine.documents().empty()) {
      const LoggedDocument& last = mine.documents().back();
      run.DocumentWritten = true;
      run.FirstWarehouse = last.Warehouse;
      // TakeCutLog has completed the last document, so posting resumes just after it: a WalkIndex
      // of 17 gives 18. Without any document the run's starting point stays as it was.
      run.FirstIngredient = last.WalkIndex + 1;
    }
    platform::TellOperator("going on with the posting of day " + run.LastSalesDate +
                           " cut short, after its " + std::to_string(mine.documents().size()) +
                           " complete documents (" + mine.name() + ")");
    return mine;
  }

  if (!free) {
    // Every slot is held by a living run: wait (through the handler's
    // retry) until one is free.
    if (missing_slot == 0) {
      std::string first = PostingLogName(files.configuration, 1);
      platform::Attempt(std::source_location::current(), [&] {
        for (int slot = 1; slot <= kPostingLogSlots; ++slot) {
          std::string name = PostingLogName(files.configuration, slot);
          auto file = OpenLogSlot(fs, name);
          if (file->TryLock(kRunRecord)) {
            PostingLogRecord head = file.Get(kRunRecord);
            // An unlocked slot whose head is still 'R' is passed over, because its entries are
            // needed to finish that run.
            if (file->eof() || head.Kind != 'R') {
              free = std::move(file);
              free_name = name;
              return;
            }
          }
          file.Close();
        }
        throw platform::RunTimeError(platform::kPermissionDenied, "Permission denied")
            .Involving("file", first, fs.HostPath(first));
      });
    } else {
      free_name = PostingLogName(files.configuration, missing_slot);
      free = OpenLogSlot(fs, free_name);
      // The lock is taken before Start writes the head, so that other stations see the slot as
      // held by a living run.
      free->Lock(kRunRecord);
    }
  }
  LoggedRun fresh;
  fresh.Station = station;
  fresh.LastSalesDate = run.LastSalesDate;
  fresh.SalesMonth = run.SalesMonth;
  fresh.ControlValue = run.ControlValue;
  return PostingLog::Start(std::move(free), free_name, fresh);
}

}  // namespace inventory
