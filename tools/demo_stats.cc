/*
 * Builds the point-of-sale statistics on top of a cost system site that already exists in the
 * directory. ReadPlus pairs concept and accumulator records into one PLU list, which feeds both
 * the name file and the preset PLU slots, so it has to run before either is written. The waiter
 * count in the options ties together the waiter file, the preset waiter slots and the numbers put
 * on the day's sale lines. The statistics files are written whole, replacing what was there, while
 * the sales file is read, patched in place and written back. A file that cannot be read or opened
 * ends the run with an exception.
 */
#include "tools/demo_stats.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "costing/day_records.h"
#include "costing/file_names.h"
#include "costing/master_records.h"
#include "costing/sales_records.h"
#include "platform/coding.h"
#include "stats/statistics_records.h"
#include "stats/statistics_run.h"
#include "stats/wsrqtx.h"

namespace tools {

namespace {

const char* const kWaiterNames[] = {"ANA LOPEZ",  "BETO RUIZ",   "CARLA DIAZ", "DANIEL SOTO",
                                    "ELENA VEGA", "FELIPE CRUZ", "GABY MORA",  "HUGO PAZ"};

// The format must take exactly one int. Results longer than 23 characters are cut, since the
// buffer also holds the terminating null.
std::string Number(const char* format, int n) {
  char text[24];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

// The records of a file of records of type R, encoded one after another.
template <class R>
void WriteRecords(const std::string& path, const std::vector<R>& records, int length = R::kLength) {
  // A length below R::kLength keeps just the front of each encoded record, which is how the
  // parameter file gets its shorter created form.
  std::string bytes;
  for (const R& record : records) bytes += record.Encode().substr(0, length);
  WriteFile(path, bytes);
}

// The host file of a master's name on the current drive.
std::string HostFile(const std::string& directory, std::string_view dos_name) {
  // Blanks go first so that the size test counts real characters: "C:ABC   " becomes "ABC", while
  // a bare "C:" stays as it is.
  std::string name(platform::TrimRight(dos_name));
  if (name.size() > 2 && name[1] == ':') name = name.substr(2);
  return directory + "/" + name;
}

struct DemoPlu {
  std::string code;
  std::string name;
};

// The PLUs of the concepts, with the first 24 characters of their names.
std::vector<DemoPlu> ReadPlus(const std::string& directory) {
  // The configuration gives the name of the concept file, and the name of the accumulator file is
  // derived from that same name.
  std::string configuration = ReadFile(directory + "/" + costing::kConfigurationFileName);
  costing::ConfigurationRecord names = costing::ConfigurationRecord::Decode(configuration);
  std::string concepts = ReadFile(HostFile(directory, names.MasterName3));
  std::string accumulators = ReadFile(
      HostFile(directory, costing::DerivedFileName(names.MasterName3, costing::DerivedFile::kLcc)));
  std::vector<DemoPlu> plus;
  // Record n of one file belongs to record n of the other, so the shorter file sets the limit. The
  // integer divisions drop an incomplete record at the end.
  const size_t count = std::min(concepts.size() / costing::ConceptRecord::kLength,
                                accumulators.size() / costing::ConceptCentreSalesRecord::kLength);
  for (size_t n = 0; n < count; ++n) {
    auto concept_record = costing::ConceptRecord::Decode(std::string_view(concepts).substr(
        n * costing::ConceptRecord::kLength, costing::ConceptRecord::kLength));
    auto accumulator = costing::ConceptCentreSalesRecord::Decode(
        std::string_view(accumulators)
            .substr(n * costing::ConceptCentreSalesRecord::kLength,
                    costing::ConceptCentreSalesRecord::kLength));
    // Skipped records leave no gap, so a position in the result is not a record number.
    if (concept_record.IsDeleted() || platform::TrimRight(accumulator.ConceptPlu).empty()) continue;
    plus.push_back({accumulator.ConceptPlu, concept_record.ConceptDescription.substr(0, 24)});
  }
  return plus;
}

// "ASC-B": one entry of 28 fields per PLU; the code, the name and the list
// value each after one character of their own.
void WritePluNames(const std::string& directory, const std::vector<DemoPlu>& plus) {
  std::string text;
  for (size_t k = 0; k < plus.size(); ++k) {
    std::string name(platform::TrimRight(plus[k].name));
    // The second PLU, with code 11212 and name SOPA, starts 2,"P11212","NSOPA","L00000002" and the
    // loop below adds 24 zeros to reach 28 fields.
    text += Number("%d", static_cast<int>(k + 1)) + ",\"P" + plus[k].code + "\",\"N" + name +
            "\",\"L" + Number("%08d", static_cast<int>(k + 1)) + "\"";
    for (int field = 5; field <= 28; ++field) text += ",0";
    text += "\r\n";
  }
  WriteFile(directory + "/" + stats::kPluNameFileName, text);
}

// "POS-B": the waiters (type 19), each after a record of another kind.
void WriteWaiterMaster(const std::string& directory, int waiters) {
  std::vector<stats::PosWaiterRecord> records;
  for (int w = 1; w <= waiters; ++w) {
    // Waiter w ends up in record 2w, counted from 1, so 12 waiters make 24 records.
    stats::PosWaiterRecord other;
    other.PosRecordType = "05";
    records.push_back(other);
    stats::PosWaiterRecord waiter;
    waiter.PosRecordType = "19";
    waiter.WaiterNumber = Number("%04d", w);
    // The eight names repeat, and the number at the end keeps them distinct: waiter 9 is "ANA
    // LOPEZ 9".
    waiter.PosWaiterName =
        std::string(kWaiterNames[(w - 1) % std::size(kWaiterNames)]) + " " + Number("%d", w);
    waiter.PosWaiterCode = Number("MES%03d", w);
    waiter.PosWaiterValue = static_cast<int16_t>(w % 10);
    records.push_back(waiter);
  }
  WriteRecords(directory + "/" + stats::kPosMasterFileName, records);
}

// The four statistics files as the creation writes them; with slots in use,
// the site's waiters and PLUs hold their slots already.
void WriteStatisticsFiles(const std::string& directory, const DemoStatisticsOptions& options,
                          const std::vector<DemoPlu>& plus) {
  // Both tables are written at full size whatever the options say; slots not claimed below stay
  // free.
  std::vector<stats::WaiterSalesRecord> waiters(stats::kWaiterSlots, stats::FreeWaiterSlot());
  std::vector<stats::PluSalesRecord> plu_slots(stats::kPluSlots, stats::FreePluSlot());
  if (options.slots_in_use) {
    // Waiter w takes slot w - 1. Waiters beyond the table get no slot here, though they are still
    // in the waiter file.
    for (int w = 1; w <= std::min(options.waiters, stats::kWaiterSlots); ++w) {
      waiters[w - 1] = stats::NewWaiterSlot(Number("%04d", w));
    }
    // Slots follow the order of the PLU list, so slot k belongs to entry k + 1 of the name file.
    for (size_t k = 0; k < plus.size() && k < plu_slots.size(); ++k) {
      plu_slots[k] = stats::NewPluSlot(plus[k].code);
    }
  }
  WriteRecords(directory + "/" + stats::kWaiterFileName, waiters);
  WriteRecords(directory + "/" + stats::kPluFileName, plu_slots);
  WriteRecords(directory + "/" + stats::kDayTotalsFileName,
               std::vector<stats::DayTotalsRecord>(stats::kDaySlots));
  WriteRecords(directory + "/" + stats::kParameterFileName,
               std::vector{stats::InitialStatisticsParameters("")},
               stats::StatisticsParameterRecord::kCreatedLength);
  WriteFile(directory + "/" + stats::kColourFileName, "");
}

// The day's tickets go to the waiters in turn: every sale line of a ticket
// carries its waiter's number, where each build of the waiter statistics
// reads it.
void NumberTheWaiters(const std::string& directory, int waiters) {
  const std::string path = directory + "/" + costing::kSalesFileName;
  std::string day = ReadFile(path);
  const size_t length = costing::SaleRecord::kLength;
  int ticket = 0;
  // The first record is passed over because it is the file header, not part of a ticket. The upper
  // bound keeps an incomplete last record out.
  for (size_t offset = length; offset + length <= day.size(); offset += length) {
    costing::SaleRecord record = costing::SaleRecord::Decode(std::string_view(day).substr(offset));
    // Counting at the type 0 record, which opens a ticket, gives all sale lines up to the next one
    // the same waiter.
    if (record.RecordType() == '0') ++ticket;
    if (record.RecordType() != '1') continue;
    std::string bytes = record.Encode();
    // The builds look for the number at positions of their own, so it is put into the encoded
    // bytes once for each build.
    for (const stats::WaiterStatisticsBuild& build : {stats::kWsrqtxBuild, stats::kWsrqtx2Build}) {
      // The remainder requires waiters to be nonzero. With 12 waiters, ticket 1 goes to waiter
      // 0002, ticket 11 to 0012 and ticket 12 to 0001.
      platform::PutText(&bytes, build.waiter_number_position, 4,
                        Number("%04d", 1 + ticket % waiters));
    }
    day.replace(offset, length, bytes);
  }
  WriteFile(path, day);
}

// "\CORPOS\PLRQTX" reaches the PLRQTX built beside this program.
void LinkPluStatistics(const std::string& directory) {
  namespace fs = std::filesystem;
  fs::create_directories(directory + "/CORPOS");
  // Resolving /proc/self/exe, which is specific to Linux, gives an absolute path that does not
  // depend on the working directory.
  fs::path plrqtx = fs::canonical("/proc/self/exe").parent_path() / "PLRQTX";
  fs::path link = fs::path(directory) / "CORPOS" / "PLRQTX";
  // An existing link makes create_symlink fail, so it is removed first to let the demo be written
  // again. This removes the link itself, not the program it points to, and does nothing when there
  // is none.
  fs::remove(link);
  fs::create_symlink(plrqtx, link);
}

}  // namespace

void WriteDemoStatistics(const std::string& directory, const DemoStatisticsOptions& options) {
  std::vector<DemoPlu> plus = ReadPlus(directory);
  WritePluNames(directory, plus);
  WriteWaiterMaster(directory, options.waiters);
  WriteStatisticsFiles(directory, options, plus);
  // This step needs the day sales file to be there already, and it changes that file rather than
  // creating it.
  NumberTheWaiters(directory, options.waiters);
  LinkPluStatistics(directory);
}

}  // namespace tools
