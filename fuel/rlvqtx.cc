#include "fuel/rlvqtx.h"

#include <algorithm>
#include <string>

#include "common/number_format.h"
#include "costing/master_file_set.h"
#include "fuel/retail_export_file.h"
#include "fuel/retail_export_records.h"

namespace fuel {

namespace {

// The header line and 22 article lines fill a screen.
constexpr int kLinesBeforeWait = 23;

// clang-format off
constexpr const char* kMissingFileBox[] = {
    "╒══════════════════════╕",
    "│                      │",
    "│ No existe el archivo │",
    "│                      │",
    "╘══════════════════════╛",
};
// clang-format on

void ShowMissingFile(common::Library& lib) {
  for (int i = 0; i < 4; ++i) lib.PrintLine();
  for (const char* line : kMissingFileBox) {
    lib.Print(std::string(39, ' '));  // TAB(40) from a fresh line
    lib.PrintLine(common::Library::T(line));
  }
}

// Waits for one whole key (an extended key is its two codes).
void WaitForAnyKey(common::Library& lib) {
  if (lib.env().console().WaitByte() == 0) lib.env().console().WaitByte();
}

void ListExport(common::Library& lib) {
  auto file = costing::OpenRecords<RetailExportRecord>(lib.env().files(), kRetailExportFileName);
  RetailExportHeader header = RetailExportHeader::Decode(file->Get(1));
  // An export that an invalid sales date left empty has no header: it
  // holds no article, so it lists 0 of them and no date.
  if (file->eof()) header = {"0", std::string(6, ' ')};
  int count = static_cast<int>(header.RecordCountValue());
  double articles = std::max(count - 1, 0);
  lib.PrintLine(common::FormatPicture("#### REGISTROS DEL DIA ", {articles}) + header.SalesDate);
  int line_counter = 1;
  for (int r = 2; r <= count; ++r) {
    RetailExportRecord article = file.Get(r);
    lib.PrintLine(article.Department + " * " + article.ArticleCode + " * " +
                  common::FormatPicture("CAN:######.##  PRE:#####.##",
                                        {article.Quantity, article.UnitPrice}));
    if (++line_counter == kLinesBeforeWait) {
      WaitForAnyKey(lib);
      line_counter = 1;
    }
  }
}

}  // namespace

void RunRlvqtx(common::Library& lib) {
  lib.ClearScreen();  // 1
  if (RetailExportFileExists(lib)) {
    ListExport(lib);  // 3-4
  } else {
    ShowMissingFile(lib);  // 2
  }
  lib.PrintLine();  // 5
  lib.PrintLine("EL PROCESO TERMINO, GRACIAS...");
  lib.env().files().CloseAll();
}

}  // namespace fuel
