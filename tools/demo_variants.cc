/*
 * Adds the input of the variant programs to a demo site that has already been written. The
 * configuration record leads to the parameter and concept files, and the parameter record supplies
 * both the report options to switch on and the code structure that bounds the concept scan. Sale
 * lines get their locations in place, so record numbers stay valid for the exclusion list made
 * afterwards. SellableConcepts then picks the concepts from which WriteExport makes the rows of
 * the CSV file. Files are read whole, changed in memory and written back whole.
 */
#include "tools/demo_variants.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "costing/day_records.h"
#include "costing/file_names.h"
#include "costing/item_codes.h"
#include "costing/master_records.h"
#include "costing/sales_records.h"
#include "platform/coding.h"
#include "tools/demo_site.h"
#include "variants/csv_closing_records.h"
#include "variants/exclusion_list.h"

namespace tools {

namespace {

// Returns the bytes unchanged, and an empty string for an empty file; a file that cannot be opened
// throws.
std::string ReadHostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The old content is discarded on opening, so callers pass the complete file even when one record
// changed.
void WriteHostFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    throw std::runtime_error("cannot write " + path);
  }
}

// The host name of a master in the site: its stored name without the drive
// and the trailing blanks.
std::string MasterHostName(const std::string& stored) {
  // Trailing blanks are cut before the length is tested, so "C:ABC  " gives "ABC" and a name of
  // just a drive is left alone.
  std::string name(platform::TrimRight(stored));
  if (name.size() > 2 && name[1] == ':') name.erase(0, 2);
  return name;
}

// Records count from 1. A start beyond the end makes substr throw std::out_of_range, so the loops
// that call this bound n by the file size. The cast comes before the product so that it is not
// computed in int.
std::string Record(const std::string& file, int n, int length) {
  return file.substr(static_cast<size_t>(n - 1) * length, length);
}

// The sale lines take locations by record number: every twelfth a blank,
// every twelfth from the sixth a "0" (both post to location 1), the rest 1-9.
void WriteLocations(const std::string& path) {
  std::string file = ReadHostFile(path);
  const int length = costing::SaleRecord::kLength;
  // Record 1 is the file header, hence the start at 2.
  for (int n = 2; n <= static_cast<int>(file.size()) / length; ++n) {
    costing::SaleRecord record = costing::SaleRecord::Decode(Record(file, n, length));
    if (record.RecordType() != '1') continue;
    // The turn depends on the record number, not on a count of sale lines: record 12 gets a blank,
    // 18 a "0", 13 a "5" and 17 a "9".
    char location = n % 12 == 0 ? ' ' : n % 12 == 6 ? '0' : static_cast<char>('1' + n % 9);
    record.SetLocationNumber(location);
    // The encoded record must be exactly length bytes, or the records after it would shift.
    file.replace(static_cast<size_t>(n - 1) * length, length, record.Encode());
  }
  WriteHostFile(path, file);
}

// Three sale lines from record 30 on are kept out by LCPQTXX.
void WriteExclusionList(const std::string& directory) {
  std::string sales = ReadHostFile(directory + "/" + costing::kSalesFileName);
  const int length = costing::SaleRecord::kLength;
  variants::ExcludedSalesRecord list;
  int k = 0;
  for (int n = 30; k < 3 && n <= static_cast<int>(sales.size()) / length; ++n) {
    // The test reads the ninth byte of the raw record without decoding it, so it depends on the
    // layout of the sale record.
    if (Record(sales, n, length)[8] != '1') continue;
    char number[16];
    // Numbers are right-aligned in five characters, so record 30 is listed as "   30". With fewer
    // than three sale lines found, the remaining entries keep their initial value.
    std::snprintf(number, sizeof number, "%5d", n);
    list.ExcludedRecord[k++] = number;
  }
  WriteHostFile(directory + "/" + variants::kExclusionListFileName, list.Encode());
}

struct SoldConcept {
  std::string code;
  char sales_class;
  double price;  // with taxes
  std::string description;
};

// The concepts that the point of sale sells: those with a PLU in their
// accumulator record (the alternate recipes have none).
std::vector<SoldConcept> SellableConcepts(const std::string& path,
                                          const std::string& accumulator_path, int64_t count) {
  std::string file = ReadHostFile(path);
  std::string accumulators = ReadHostFile(accumulator_path);
  std::vector<SoldConcept> concepts;
  const int length = costing::ConceptRecord::kLength;
  const int accumulator_length = costing::ConceptCentreSalesRecord::kLength;
  // The scan ends at the record count of the code structure or at the last whole record of the
  // shorter file, whichever comes first. The same n addresses a concept and its accumulator.
  for (int64_t n = 1; n <= count && n * length <= static_cast<int64_t>(file.size()) &&
                      n * accumulator_length <= static_cast<int64_t>(accumulators.size());
       ++n) {
    costing::ConceptRecord record = costing::ConceptRecord::Decode(Record(file, n, length));
    char sales_class = record.SalesClass();
    // The deleted test comes first so that the code of a deleted record is never cut; substr(3)
    // throws on a code shorter than three characters.
    if (record.IsDeleted() || record.ConceptCode.substr(3) == "0001") continue;
    costing::ConceptCentreSalesRecord accumulator =
        costing::ConceptCentreSalesRecord::Decode(Record(accumulators, n, accumulator_length));
    if (platform::TrimRight(accumulator.ConceptPlu).empty()) continue;
    if (sales_class != 'A' && sales_class != 'B') continue;
    std::string description(platform::TrimRight(record.ConceptDescription.substr(0, 30)));
    // The stored price is net, and the factor adds 15 percent: 100.00 becomes 115.00.
    concepts.push_back({record.ConceptCode, sales_class, record.NetUnitPrice * 1.15, description});
  }
  return concepts;
}

// Line 1 the header, line 2 on the data of the demo day; a description
// with a comma goes in quotes.
void WriteExport(const std::string& directory, const std::vector<SoldConcept>& concepts,
                 int lines) {
  std::string date = std::string("20") + kDemoSalesDateYymmdd;
  std::string text = "TICKET,CODIGO,DESCRIPCION,GRUPO,LINEA,TIPO,CANTIDAD,IMPORTE,CENTRO,FECHA\r\n";
  char line[256];
  // Without concepts the loop does not run, which avoids a remainder by zero and leaves a file
  // with just the header.
  for (int i = 0; i < lines && !concepts.empty(); ++i) {
    // Steps of seven mix the concepts: with ten of them the rows take 0, 7, 4, 1, 8 and so on.
    const SoldConcept& c = concepts[(i * 7) % concepts.size()];
    int quantity = 1 + i % 3;
    // Every tenth row has centre 0; the others have 1 to 3.
    int centre = i % 10 == 9 ? 0 : 1 + i % 3;
    std::string description = i % 4 == 0 ? "\"" + c.description + ", PORCION\"" : c.description;
    // Four rows share a ticket number. Row i = 4 opens ticket 1001 with quantity 2, centre 2 and a
    // quoted description, and a price of 115.00 gives the amount 230.00.
    std::snprintf(line, sizeof line, "%d,%s,%s,%s,%s,%c,%d,%.2f,%d,%s\r\n", 1000 + i / 4,
                  c.code.c_str(), description.c_str(), c.code.substr(1, 2).c_str(), "01",
                  c.sales_class, quantity, c.price * quantity, centre, date.c_str());
    text += line;
  }
  WriteHostFile(directory + "/" + variants::kCsvExportFileName, text);
}

}  // namespace

void WriteDemoVariants(const std::string& directory, int csv_lines) {
  std::string config_bytes = ReadHostFile(directory + "/CORVAN.DWK");
  costing::ConfigurationRecord config = costing::ConfigurationRecord::Decode(config_bytes);

  // Option characters 3 and 4: the location analysis and listing.
  std::string parameter_path = directory + "/" + MasterHostName(config.MasterName5);
  std::string parameter_file = ReadHostFile(parameter_path);
  costing::ParameterRecord parameters = costing::ParameterRecord::Decode(
      Record(parameter_file, 1, costing::ParameterRecord::kLength));
  // The resize guarantees that positions 2 and 3 exist before they are set, padding a shorter text
  // with blanks.
  parameters.ReportOptions.resize(10, ' ');
  parameters.ReportOptions[2] = '1';
  parameters.ReportOptions[3] = '1';
  // Just the first record is replaced; anything after it in the parameter file is kept.
  parameter_file.replace(0, costing::ParameterRecord::kLength, parameters.Encode());
  WriteHostFile(parameter_path, parameter_file);

  WriteLocations(directory + "/" + costing::kSalesFileName);
  WriteExclusionList(directory);

  // ConceptRecordCount takes the plain array of values, so the structure is copied out of the
  // parameter record.
  costing::CodeStructureValues structure{};
  for (size_t i = 0; i < structure.size(); ++i) structure[i] = parameters.CodeStructure[i];
  WriteExport(directory,
              SellableConcepts(directory + "/" + MasterHostName(config.MasterName3),
                               directory + "/" +
                                   MasterHostName(costing::DerivedFileName(
                                       config.MasterName3, costing::DerivedFile::kLcc)),
                               costing::ConceptRecordCount(structure)),
              csv_lines);
  WriteHostFile(directory + "/" + variants::kPrintSwitchFileName,
                variants::PrintSwitchRecord{'1'}.Encode());
}

}  // namespace tools
