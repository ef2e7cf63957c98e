#include "variants/cmxqtx.h"

#include <string>
#include <vector>

#include "common/basic_text.h"
#include "common/number_format.h"
#include "costing/day_records.h"
#include "costing/file_names.h"
#include "costing/item_codes.h"
#include "costing/program_start.h"
#include "costing/recipe_costing.h"
#include "platform/coding.h"
#include "platform/runtime_error.h"
#include "variants/csv_closing_records.h"

namespace variants {

namespace {

// The texts of the box: rows 11 and 12 from column 29.
enum class BoxColour { kWhite, kRed, kBlue };

// Texts for the box are made 17 characters wide where they must cover the whole line, because
// nothing clears the old text first.
void ShowInBox(common::Library& lib, int row, int col, BoxColour colour, std::string_view text) {
  switch (colour) {
    case BoxColour::kWhite:
      lib.ColourWhiteOnGrey();
      break;
    case BoxColour::kRed:
      lib.ColourRedOnGrey();
      break;
    case BoxColour::kBlue:
      lib.ColourBlueOnGrey();
      break;
  }
  lib.Locate(row, col);
  lib.Print(text);
}

// One whole key: a character, or byte 0 and the scan code.
void WaitForKey(common::Library& lib) {
  platform::Console& console = lib.env().console();
  // Left unread, the scan code would answer the next wait at once.
  if (console.WaitByte() == 0) console.WaitByte();
}

// The export is closed apart from the rest and may not be open yet. The pointer is not reset, so a
// second call closes the same reader again.
void CloseAllFiles(CsvClosing& run) {
  if (run.export_file) run.export_file->Close();
  run.lib.env().files().CloseAll();
}

// Opens and closes the file by itself, so it also works after CloseAllFiles has closed the file
// set.
void MarkLastRun(common::Library& lib, char result) {
  auto file = costing::OpenRecords<LastRunResultRecord>(lib.env().files(), kLastRunResultFileName);
  file.Put(1, LastRunResultRecord{result});
  file->Close();
}

// A run that closes no day: the two lines of the box, a key, "STACIE2.QTX"
// "0", every file closed.
struct BoxText {
  int row;
  int col;
  BoxColour colour;
  std::string text;
};

// The result is written only after the key, so until then "STACIE2.QTX" still holds the result of
// the run before.
void EndUnclosed(CsvClosing& run, const std::vector<BoxText>& texts) {
  common::Library& lib = run.lib;
  lib.Beep();
  for (const BoxText& t : texts) ShowInBox(lib, t.row, t.col, t.colour, t.text);
  lib.Locate(14, 29);
  WaitForKey(lib);
  CloseAllFiles(run);
  MarkLastRunFailed(lib);
  CloseAllFiles(run);
}

// The number is right-aligned in its # places: 6 in " Registros ##### " gives " Registros     6 ",
// which fills the 17 columns.
std::string Picture(const char* picture, double value) {
  return common::FormatPicture(picture, {value});
}

void ShowPostedCount(CsvClosing& run) {
  ShowInBox(run.lib, 11, 29, BoxColour::kWhite, Picture(" Registros ##### ", run.CsvPostedCount));
}

// A data line that is not posted: its message on row 18, a key, one error.
void RefuseDataLine(CsvClosing& run, std::string_view message) {
  run.lib.Locate(18, 2);
  run.lib.Print(message);
  WaitForKey(run.lib);
  ++run.CsvErrorCount;
}

// The day blocks of the accumulator by consumption centre set to zero; the
// month blocks stay.
void ClearCentreDayBlocks(CsvClosing& run) {
  int64_t total = costing::ConceptRecordCount(run.lib.state.CodeStructure);
  for (int64_t n = 1; n <= total; ++n) {
    // Record 50 of 200 shows 25.0%. With no records the loop body is never reached, so there is no
    // division by zero. The final 100.0% stays on row 11 until the first line is posted.
    ShowInBox(run.lib, 11, 29, BoxColour::kWhite, Picture("Iniciando  ###.#%", 100.0 * n / total));
    costing::ConceptCentreSalesRecord record = run.set.lcc.Get(n);
    record.Totals.DayTotals.fill(0);
    run.set.lcc.Put(n, record);
  }
}

}  // namespace

// A refused day returns at once because TakeDateLine has already written the result and closed the
// files. The history record is written before FinishCsvClosing, which may start the report on it.
void RunCmxqtx(common::Library& lib) {
  CsvClosing run(lib);
  StartCsvClosing(run);           // 1, 3
  DrawCorbexBox(run);             // 2
  switch (ImportCsvSales(run)) {  // 4-7
    case CsvImport::kRefused:
      return;
    case CsvImport::kNoData:
      return EndWithoutData(run);
    case CsvImport::kDone:
      break;
  }
  WriteCsvAnalysisRecord(run);  // 8.1
  FinishCsvClosing(run);        // 8.2-8.5
}

// Has to run first: it opens run.set and loads the CodeStructure that the concept lookup and the
// clearing of the day blocks depend on.
void StartCsvClosing(CsvClosing& run) {
  costing::ProgramStartOptions options;
  options.files = costing::Dcpqtx3FileOptions();
  options.read_rule_style = false;
  costing::StartCostProgram(run.lib, options, &run.set);
}

void DrawCorbexBox(CsvClosing& run) {
  common::Library& lib = run.lib;
  common::ModuleState& state = lib.state;
  lib.ClearScreen();
  // The inside is rows 11 to 12 and columns 29 to 45; the frame takes rows 10 and 13 and columns
  // 28 and 46.
  state.BoxTop = 10;
  state.BoxLeft = 28;
  state.BoxHeight = 2;
  state.BoxWidth = 17;
  lib.DrawSunkenBox();
  ShowInBox(lib, 11, 29, BoxColour::kWhite, "Interfase CORBEX ");
  ShowInBox(lib, 12, 29, BoxColour::kBlue, std::string(17, ' '));
}

CsvImport ImportCsvSales(CsvClosing& run) {
  run.CsvLineCount = run.CsvPostedCount = run.CsvErrorCount = 0;
  run.food = run.beverage = CsvClassTotals{};
  // A missing export ends in the program's error handler as error 53, before "STACIE2.QTX" is
  // touched.
  run.export_file = platform::Attempt(std::source_location::current(), [&] {
    return run.lib.env().files().OpenText(kCsvExportFileName);
  });
  std::string text;
  while (run.export_file->ReadLine(&text)) {
    CsvSaleLine line = ParseCsvSaleLine(text);
    // Tested before counting, so the ending line is not in CsvLineCount; lines after it are not
    // read, even if they hold data.
    if (line.first_field.empty()) break;
    ++run.CsvLineCount;
    if (run.CsvLineCount == 1) continue;  // the header
    if (run.CsvLineCount == 2 && !TakeDateLine(run, line)) return CsvImport::kRefused;
    HandleCsvDataLine(run, line);
  }
  // The header is counted, so 2 means that at least one data line was read, whether posted or
  // refused.
  return run.CsvLineCount >= 2 ? CsvImport::kDone : CsvImport::kNoData;
}

bool TakeDateLine(CsvClosing& run, const CsvSaleLine& line) {
  using common::Mid;
  const std::string& date = line.date;
  // Mid counts from 1: "20260315" gives "260315".
  run.SalesDate = Mid(date, 3, 2) + Mid(date, 5, 2) + Mid(date, 7, 2);
  double day = platform::Val(Mid(date, 7, 2));
  double month = platform::Val(Mid(date, 5, 2));
  double year = platform::Val(Mid(date, 3, 2));
  // The day is not held against the length of its month.
  if (month < 1 || month > 12 || day < 1 || day > 31) {
    EndUnclosed(run, {{11, 29, BoxColour::kWhite, " Fecha invalida  "},
                      {12, 29, BoxColour::kRed, "    " + date + "     "}});
    return false;
  }
  if (year == 0) {
    // "STACIE.QTX" has no record for the year "00": nothing can be closed.
    // The run ends without a message, but tells whoever started it that no
    // day was closed.
    CloseAllFiles(run);
    MarkLastRunFailed(run.lib);
    CloseAllFiles(run);
    return false;
  }
  run.Day = static_cast<int>(day);
  run.Month = static_cast<int>(month);
  run.Year = static_cast<int>(year);
  // Each month has 31 slots: 15 March is (3 - 1) x 31 + 15 = 77. An accepted 31 February gets 62,
  // just before 1 March at 63.
  run.DaySlot = costing::DailyAnalysisRecord::DaySlot(run.Month, run.Day);

  platform::FileSystem& files = run.lib.env().files();
  auto closed_days = costing::OpenRecords<ClosedDaysRecord>(files, kClosedDaysFileName);
  ClosedDaysRecord days = closed_days.Get(run.Year);
  // Only '1' refuses the day; one left at '0' by a run with errors can be run again.
  if (days.DayStatus(run.DaySlot) == '1') {
    EndUnclosed(run, {{11, 29, BoxColour::kWhite, "Ya hizo el cierre"},
                      {12, 29, BoxColour::kWhite, "del dia "},
                      {12, 37, BoxColour::kRed, date + " "}});
    return false;
  }
  closed_days.Close();

  // The first lasting change for the day, so a check that can refuse it belongs above this line.
  costing::StoreLastSalesDate(run.set, run.SalesDate);
  auto analysis_day = costing::OpenRecords<AnalysisDayRecord>(files, kAnalysisDayFileName);
  // This file takes the date with all eight characters, unlike the six of SalesDate.
  analysis_day.Put(1, AnalysisDayRecord{date});
  analysis_day.Close();
  ClearCentreDayBlocks(run);
  return true;
}

void HandleCsvDataLine(CsvClosing& run, const CsvSaleLine& line) {
  if (!line.complete) {
    // Padded so that it covers a concept message of a seven-character code.
    std::string message =
        "LINEA INCOMPLETA:" +
        common::PlainNumberText(run.CsvLineCount, common::NumberPrecision::kSingle);
    // "NO EXISTE LA RECETA:" has 20 characters and the code 7, together 27. Row 18 is not cleared
    // between messages.
    message.resize(std::max<size_t>(message.size(), 27), ' ');
    RefuseDataLine(run, message);
    return;
  }
  costing::ConceptRecord concept_record;
  int64_t record_number = 0;
  if (!FindCsvConcept(run, line.concept_code, &concept_record, &record_number)) {
    RefuseDataLine(run, "NO EXISTE LA RECETA:" + line.concept_code);
    return;
  }
  PostCsvCentreQuantity(run, record_number, line.centre, line.quantity);
  ++run.CsvPostedCount;
  double unit_cost = CostCsvConcept(run, concept_record);
  // Only a capital "A" is food; "a", a blank or other text counts as beverage.
  CsvClassTotals& totals = line.sales_class == "A" ? run.food : run.beverage;
  ++totals.lines;
  totals.units += line.quantity;
  totals.sales += line.amount;
  // 3 units at a unit cost of 2.4679 add 7.4037.
  totals.cost += line.quantity * unit_cost;
  ShowPostedCount(run);
}

// The outputs count only when the result is true; for a group title they are already filled when
// it returns false.
bool FindCsvConcept(CsvClosing& run, std::string_view code, costing::ConceptRecord* record,
                    int64_t* record_number) {
  if (!costing::ValidateConceptCode(run.lib, code)) return false;
  if (!costing::FindConcept(run.lib.state, run.set.concepts, code, record, record_number)) {
    return false;
  }
  // Characters 4 to 7 are the item: 6010001 is a title, 6010002 a concept that can be sold.
  return common::Mid(code, 4, 4) != "0001";
}

void PostCsvCentreQuantity(CsvClosing& run, int64_t record_number, int centre, double quantity) {
  // The accumulator record has the same number as the concept's. It is read afresh for each line,
  // so repeated lines of one concept add up: 40 units in the month and 2 more give 42.
  costing::ConceptCentreSalesRecord record = run.set.lcc.Get(record_number);
  record.Totals.Day(centre) += quantity;
  record.Totals.Month(centre, run.Month) += quantity;
  run.set.lcc.Put(record_number, record);
}

double CostCsvConcept(CsvClosing& run, const costing::ConceptRecord& concept_record) {
  costing::RecipeCosting costing(run.lib.state, costing::RecipeFilesOf(run.set));
  // Rounding comes before the multiplication by quantity: 2.46789 counts as 2.4679.
  costing.round_ingredient_unit_costs = true;
  costing.apply_percentages = false;
  return costing.ConceptCost(concept_record);
}

void WriteCsvAnalysisRecord(CsvClosing& run) {
  auto history = costing::OpenRecords<costing::DailyAnalysisRecord>(
      run.lib.env().files(), run.set.DerivedName(costing::DerivedFile::kAna));
  // Read first so that the fields not set below keep their values. Those set are replaced, not
  // added to, so another run for the day starts them afresh.
  costing::DailyAnalysisRecord record = history.Get(run.DaySlot);
  // Lines, not different concepts: two lines of 6010002 count as 2.
  record.FoodConceptCount = static_cast<float>(run.food.lines);
  record.FoodUnits = static_cast<float>(run.food.units);
  record.FoodSales = run.food.sales;
  record.FoodCost = run.food.cost;
  record.FoodAdjustmentSales = record.FoodAdjustmentCost = 0;
  record.BeverageConceptCount = static_cast<float>(run.beverage.lines);
  record.BeverageUnits = static_cast<float>(run.beverage.units);
  record.BeverageSales = run.beverage.sales;
  record.BeverageCost = run.beverage.cost;
  record.BeverageAdjustmentSales = record.BeverageAdjustmentCost = 0;
  record.OtherSales = record.NotCostedSales = record.SalesTax = 0;
  history.Put(run.DaySlot, record);
  history.Close();
}

void FinishCsvClosing(CsvClosing& run) {
  common::Library& lib = run.lib;
  platform::FileSystem& files = lib.env().files();
  auto print_switch = costing::OpenRecords<PrintSwitchRecord>(files, kPrintSwitchFileName);
  // Read before CloseAllFiles closes the switch file. Anything but '1', as from an empty file,
  // means no report.
  char print_analysis = print_switch.Get(1).PrintAnalysis;
  lib.Beep();
  CloseAllFiles(run);

  auto closed_days = costing::OpenRecords<ClosedDaysRecord>(files, kClosedDaysFileName);
  ClosedDaysRecord days = closed_days.Get(run.Year);
  // Line 2 is always posted or in error, so a run without errors posted.
  if (run.CsvErrorCount == 0 && run.CsvPostedCount > 0) {
    // Runs before the status is set, so the report finds the day not yet marked '1'.
    if (print_analysis == '1') lib.RunChildProgram(kDayAnalysisProgram);
    days.SetDayStatus(run.DaySlot, '1');
    closed_days.Put(run.Year, days);
    closed_days.Close();
    ShowInBox(lib, 12, 29, BoxColour::kRed, " Fin de proceso  ");
    MarkLastRunSucceeded(lib);
    CloseAllFiles(run);
    return;
  }
  // Needed when no line was posted, as row 11 would still show the clearing progress.
  ShowPostedCount(run);
  ShowInBox(lib, 12, 29, BoxColour::kRed, Picture(" Errores   ##### ", run.CsvErrorCount));
  MarkLastRunFailed(lib);
  // '0' lets TakeDateLine accept the day again; the accumulator and history keep what this run
  // wrote.
  days.SetDayStatus(run.DaySlot, '0');
  closed_days.Put(run.Year, days);
  closed_days.Close();
  lib.Locate(14, 29);
  WaitForKey(lib);
  CloseAllFiles(run);
}

// Relies on ImportCsvSales having set the posted count to 0.
void EndWithoutData(CsvClosing& run) {
  // The box's own count line says that no record was read, the name of the
  // export under it (as a refused date stands under its message).
  EndUnclosed(run, {{11, 29, BoxColour::kWhite, Picture(" Registros ##### ", run.CsvPostedCount)},
                    {12, 29, BoxColour::kRed, std::string("   ") + kCsvExportFileName + "    "}});
}

void MarkLastRunFailed(common::Library& lib) { MarkLastRun(lib, '0'); }

void MarkLastRunSucceeded(common::Library& lib) { MarkLastRun(lib, '1'); }

}  // namespace variants
