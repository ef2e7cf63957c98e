/*
 * Builds the names of derived files by cutting pieces out of a master's name at fixed character
 * positions. A DerivedFile is first looked up in Info for its code, master and tail; the general
 * DerivedFileName then joins drive, code and tail. Every cut goes through MasterFileName, so short
 * names behave as blank-padded ones.
 */
#include "costing/file_names.h"

namespace costing {

namespace {

// Characters first-last (1-based) of the name as the 12-character field
// holds it.
std::string Chars(std::string_view name, int first, int last) {
  // Padding to 12 first keeps substr within the string even for an empty name.
  std::string field = MasterFileName(name);
  return field.substr(first - 1, last - first + 1);
}

struct DerivedFileInfo {
  const char* code;
  int master;
  DerivedTail tail;
};

// The one table behind both DerivedFileMaster and DerivedFileName; a new DerivedFile needs its
// case here.
DerivedFileInfo Info(DerivedFile file) {
  switch (file) {
    case DerivedFile::kLcc:
      return {"LCC", 3, DerivedTail::kChars6To12};
    case DerivedFile::kVpl:
      return {"VPL", 3, DerivedTail::kChars6To12};
    case DerivedFile::kLci:
      return {"LCI", 1, DerivedTail::kChars6To12};
    case DerivedFile::kTit:
      return {"TIT", 1, DerivedTail::kChars6To9Qtx};
    case DerivedFile::kTsa:
      return {"TSA", 1, DerivedTail::kChars6To9Qtx};
    case DerivedFile::kPlc:
      return {"PLC", 3, DerivedTail::kChars6To9Qtx};
    case DerivedFile::kXx2:
      return {"XX2", 3, DerivedTail::kChars6To9Qtx};
    case DerivedFile::kAna:
      return {"ANA", 1, DerivedTail::kChars6To8DotQtx};
    case DerivedFile::kExi:
      return {"EXI", 3, DerivedTail::kChars6To9Alm};
    case DerivedFile::kUpc:
      return {"UPC", 3, DerivedTail::kChars6To9QtxDriveC};
  }
  return {"", 1, DerivedTail::kChars6To12};
}

}  // namespace

std::string MasterFileName(std::string_view stored) {
  std::string name(stored.substr(0, 12));
  name.resize(12, ' ');
  return name;
}

std::string DerivedFileName(std::string_view master_name, std::string_view code, DerivedTail tail) {
  std::string drive =
      tail == DerivedTail::kChars6To9QtxDriveC ? std::string("C:") : Chars(master_name, 1, 2);
  std::string name = drive + std::string(code);
  switch (tail) {
    case DerivedTail::kChars6To12:
      return name + Chars(master_name, 6, 12);
    case DerivedTail::kChars6To9Qtx:
    case DerivedTail::kChars6To9QtxDriveC:
      // Character 9 is the master's own point, so "QTX" is added without one: "ABC." becomes
      // "ABC.QTX".
      return name + Chars(master_name, 6, 9) + "QTX";
    case DerivedTail::kChars6To8DotQtx:
      // This cut stops before the point, so the point is supplied here.
      return name + Chars(master_name, 6, 8) + ".QTX";
    case DerivedTail::kChars6To9Alm:
      return name + Chars(master_name, 6, 9) + "ALM";
    case DerivedTail::kChars6To8DotDwk:
      return name + Chars(master_name, 6, 8) + ".DWK";
  }
  return name;
}

int DerivedFileMaster(DerivedFile file) { return Info(file).master; }

std::string DerivedFileName(std::string_view master_name, DerivedFile file) {
  DerivedFileInfo info = Info(file);
  return DerivedFileName(master_name, info.code, info.tail);
}

}  // namespace costing
