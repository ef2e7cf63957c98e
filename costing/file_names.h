// Names of the master files and of the files kept beside them. A master's
// name is its 12 characters as stored in "CORVAN.DWK": 1-2 the drive, 3-5
// the file's own code, 6-8 the site, 9 the point, 10-12 the extension. A
// derived file takes the master's drive, its own three-letter code and a
// tail cut from the master's name.
#ifndef COSTING_FILE_NAMES_H_
#define COSTING_FILE_NAMES_H_

#include <string>
#include <string_view>

namespace costing {

inline constexpr char kConfigurationFileName[] = "CORVAN.DWK";
inline constexpr char kClosingStatusFileName[] = "CIERRE.DWK";
inline constexpr char kAdjustmentFileName[] = "AJUSTEAB.QUE";
inline constexpr char kIgnoredTerminalsFileName[] = "TERMPOS.QUE";
inline constexpr char kRecipeSelectorFileName[] = "INDICE2.QUE";

// The master's name as a file name: its 12 characters as stored, cut or
// padded with blanks to 12 (the file layer drops the trailing blanks).
std::string MasterFileName(std::string_view stored);

// How a derived name continues after its code.
enum class DerivedTail {
  kChars6To12,          // LCC, VPL, LCI, CDX: characters 6-12
  kChars6To9Qtx,        // TIT, TSA, PLC, XX2: characters 6-9 + "QTX"
  kChars6To8DotQtx,     // ANA: characters 6-8 + ".QTX"
  kChars6To9Alm,        // EXI: characters 6-9 + "ALM"
  kChars6To9QtxDriveC,  // UPC: "C:" as the drive, characters 6-9 + "QTX"
  kChars6To8DotDwk,     // INS, LCI of the inventory set: characters 6-8 + ".DWK"
};

// Drive (characters 1-2 of master_name, or "C:"), code, tail. A name
// shorter than 12 characters counts as padded with blanks.
std::string DerivedFileName(std::string_view master_name, std::string_view code, DerivedTail tail);

// The derived files of the day interfaces, with the master each comes from.
enum class DerivedFile {
  kLcc,  // concept accumulator by consumption centre (master 3)
  kVpl,  // concept accumulator by location (master 3)
  kLci,  // ingredient use by warehouse (master 1)
  kTit,  // titles (master 1)
  kTsa,  // terminal routing (master 1)
  kPlc,  // PLU-to-concept index (master 3)
  kXx2,  // alternate recipes (master 3)
  kAna,  // day history (master 1)
  kExi,  // stock file (master 3)
  kUpc,  // UPC-to-ingredient index (master 3)
};

// Which master (1-6) a derived file is named from.
int DerivedFileMaster(DerivedFile file);
// The name of a derived file formed from its master's name.
std::string DerivedFileName(std::string_view master_name, DerivedFile file);

}  // namespace costing

#endif  // COSTING_FILE_NAMES_H_
