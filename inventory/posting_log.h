// The inventory posting's own log, so that a posting cut short (a full
// disk, a kill, a power cut) and run again ends as one complete posting
// even when other stations post into the shared records meanwhile, whose
// old bytes therefore cannot simply be put back.
//
// Before a document is written the log keeps it whole (its warehouse, where
// the walk over the ingredients stands, its lines and the stock record each
// line changes). Before each change of a shared record, under that record's
// lock, it keeps what the record held (the counter, the month total or
// outflow, the last card number): an entry is written before the change it
// announces, so when the program is killed or ends through its handler at
// most the last step of a log is in doubt, and the record itself tells
// whether it was written (its field holds the old value or the new one).
//
// What reached the files before a document is begun is made durable then,
// with the log (an fsync per document, not per record): after a power cut
// every document but the last is whole on the disk; of the last, a step
// whose record reached the disk while its entry did not (the host writing
// its pages back in another order) may be posted again.
//
// Logs live beside the control file, in slots "KDXLOG1.QTX" to
// "KDXLOG9.QTX", so that every station sees them; a run holds the lock of
// record 1 of its slot while it lives. Every start of the posting first
// takes each log that no run holds and settles its step in doubt, before
// it changes any shared record itself: so the record still tells. The
// log's own station (its own card file, its own day use) then also
// completes the document begun and, for the same day, goes on after it
// instead of starting over. A log stays until its run has ended in full
// (its slot is then freed).
#ifndef INVENTORY_POSTING_LOG_H_
#define INVENTORY_POSTING_LOG_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "inventory/inventory_records.h"
#include "platform/file_system.h"
#include "platform/record_file.h"
#include "platform/record_layout.h"

namespace common {
class Library;
}

namespace inventory {

struct InventoryFiles;
struct PostingRun;

inline constexpr int kPostingLogSlots = 9;

// One record of a log. Kind: 'R' the run (record 1), 'F' a free slot
// (record 1), 'D' a document begun with its line entries 'L' after it, and
// the steps 'N' (a document number taken), 'M' (the month total), 'S' (a
// line's stock outflow), 'C' (a line's card). Outcome of a step: '?' until
// the next entry shows that it was written, 'Y' or 'X' when a later start
// settled it (written or not).
struct PostingLogRecord {
  static constexpr int kLength = 64;
  static constexpr char kFill = ' ';

  char Kind = ' ';
  std::string RunId;  // 16 characters; entries of another run are stale
  char Outcome = '?';
  // 'R'
  std::string Station;  // 16 characters
  std::string LastSalesDate;
  int16_t SalesMonth = 0;
  double ControlValue = 0;
  // 'D': the warehouse, the last ingredient record in the document, and
  // how many 'L' entries follow.
  int16_t Warehouse = 0;
  double WalkIndex = 0;
  int16_t LineCount = 0;
  // 'L', 'S', 'C': the line (1-24).
  int16_t Line = 0;
  // 'L'
  std::string IngredientCode;
  double Quantity = 0;
  double Cost = 0;
  double StockRecord = 0;  // 0: the line changes no stock
  // 'N': the counters as read before the number was taken.
  int16_t LastDocumentBefore = 0;
  int16_t HighestDocumentBefore = 0;
  // 'M', 'S': the field (a value that is no number as 0) and the date as
  // read before the change.
  double OldValue = 0;
  std::string OldDate;
  // 'C': the card's number and LastCardNumber as read before.
  double CardNumber = 0;
  float LastCardBefore = 0;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Char(1, r.Kind);
    f.Text(2, 16, r.RunId);
    f.Char(18, r.Outcome);
    switch (r.Kind) {
      case 'R':
        f.Text(19, 16, r.Station);
        f.Text(35, 6, r.LastSalesDate);
        f.Int16(41, r.SalesMonth);
        f.Real8(43, r.ControlValue);
        break;
      case 'D':
        f.Int16(19, r.Warehouse);
        f.Real8(21, r.WalkIndex);
        f.Int16(29, r.LineCount);
        break;
      case 'L':
        f.Int16(19, r.Line);
        f.Text(21, 7, r.IngredientCode);
        f.Real8(28, r.Quantity);
        f.Real8(36, r.Cost);
        f.Real8(44, r.StockRecord);
        break;
      case 'N':
        f.Int16(19, r.LastDocumentBefore);
        f.Int16(21, r.HighestDocumentBefore);
        break;
      case 'M':
      case 'S':
        f.Int16(19, r.Line);
        f.Real8(21, r.OldValue);
        f.RawText(29, 6, r.OldDate);
        break;
      case 'C':
        f.Int16(19, r.Line);
        f.Real8(21, r.CardNumber);
        f.Real4(29, r.LastCardBefore);
        break;
      default:
        break;
    }
  }

  static PostingLogRecord Decode(std::string_view bytes) {
    return platform::DecodeRecord<PostingLogRecord>(bytes);
  }
  std::string Encode() const { return platform::EncodeRecord(*this); }
};

// A line of a document as the log keeps it, with the stock record it
// changes (0: none; such a line stays in the document and its total only).
struct LoggedLine {
  OutflowDocumentLine Line;
  int64_t StockRecord = 0;
};

// A document before any of it is written.
struct LoggedDocument {
  int Warehouse = 0;
  int64_t WalkIndex = 0;  // the last ingredient record the walk took into it
  std::array<LoggedLine, OutflowDocumentLinesRecord::kLines> Lines;

  // The sum of cost x quantity over the lines (empty lines add 0).
  double Total() const;
};

// How far a begun document got.
struct DocumentProgress {
  int16_t Number = 0;  // 0: no number taken yet
  bool MonthlyAdded = false;
  std::array<bool, OutflowDocumentLinesRecord::kLines> StockAdded{};
  std::array<bool, OutflowDocumentLinesRecord::kLines> CardWritten{};
};

// The run a log belongs to.
struct LoggedRun {
  std::string RunId;
  std::string Station;
  std::string LastSalesDate;
  int SalesMonth = 0;
  double ControlValue = 0;
};

class PostingLog {
 public:
  // A log that keeps nothing (the posting's steps without recovery).
  PostingLog() = default;
  PostingLog(PostingLog&&) = default;
  PostingLog& operator=(PostingLog&&) = default;

  bool attached() const { return static_cast<bool>(file_); }
  const LoggedRun& run() const { return run_; }
  const std::string& name() const { return name_; }

  // A fresh log in an open slot whose lock this run holds: record 1 names
  // the run.
  static PostingLog Start(platform::RecordFile<PostingLogRecord> file, std::string name,
                          LoggedRun run);
  // The log of a run cut short, from its slot (locked by this run).
  static PostingLog Load(platform::RecordFile<PostingLogRecord> file, std::string name);

  // The documents the log holds, in order, and how far the last one got
  // (every earlier one is complete). The last step in doubt must be settled
  // first (Settle).
  const std::vector<LoggedDocument>& documents() const { return documents_; }
  DocumentProgress LastProgress() const;
  // The last step entry when it is in doubt ('?'; for the log's own
  // station also 'R'), or null.
  const PostingLogRecord* StepInDoubt(bool own_station) const;
  // Keeps the outcome of that step (SettleStep).
  void Settle(char outcome);

  // A document about to be written: the files changed for the documents
  // before it are made durable first, then the log.
  void BeginDocument(const LoggedDocument& document);
  // A step, just before its change.
  void Record(PostingLogRecord step);
  // A file that a step changed, to be made durable with the next document.
  void Changed(platform::RandomFile& file);
  // The run ended in full: the slot is free for the next run.
  void Free();
  // Closes the slot, releasing its lock.
  void Close();

 private:
  void Append(PostingLogRecord entry);
  void SyncChanged();

  platform::RecordFile<PostingLogRecord> file_;
  std::string name_;
  LoggedRun run_;
  int64_t next_record_ = 2;
  std::vector<LoggedDocument> documents_;
  // The step entries after the last document's lines, with their records.
  std::vector<std::pair<int64_t, PostingLogRecord>> steps_;
  std::vector<platform::RandomFile*> changed_;
};

// The DOS name of a slot (1-9): beside InventoryName4, the control file.
std::string PostingLogName(const InventoryConfigurationRecord& configuration, int slot);

// What tells this station's logs from the others': its host name and the
// host path of its "CORVAN.ALM", as 16 characters.
std::string StationKey(platform::FileSystem& files);

// Writes what a begun document still lacks, each step announced in the log:
// its number, its header and lines, the month total, then the stock outflow
// and the card of each line that changes stock. Returns its number.
int16_t PostDocument(InventoryFiles& files, PostingLog& log, const LoggedRun& run,
                     const LoggedDocument& document, DocumentProgress progress);

// Settles the step in doubt of a log, read under the lock of its record,
// and returns its outcome: 'Y' written, 'X' not written, 'R' a card whose
// number another station stored for it (the card file may be the log's
// station's own: that station checks the card), '?' when only that station
// can tell. A card written without its number gets the number; on the log's
// own station, a card whose number is kept for it is written. *sure is
// false when another station has changed the field since, so that neither
// the old value nor the new one is there: the step then counts as written.
// number: the document's, once its number step is written.
char SettleStep(InventoryFiles& files, const LoggedRun& run, const LoggedDocument& document,
                int16_t number, const PostingLogRecord& step, bool own_station, bool* sure);

// Before the posting: every log beside the control file that no run holds
// is settled; this station's own also get their begun document completed.
// This station's log of the same day is returned to go on with (run's ControlValue, DocumentWritten
// and the place where the walk goes on are taken from it); otherwise a fresh
// log in a free slot. A slot only ever waits (through the error handler's
// retry) when all nine are held by living runs.
PostingLog TakePostingLog(common::Library& library, InventoryFiles& files, PostingRun& run);

}  // namespace inventory

#endif  // INVENTORY_POSTING_LOG_H_
