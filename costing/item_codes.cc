/*
 * Turns item codes into record numbers, reads the records and checks codes typed by people. Code
 * parts are taken by position and valued as numbers; PairAndBase picks the pair of CodeStructure
 * and the start of the block, and ItemRecordNumber does the arithmetic. The Find functions pass
 * that number to FindRecord, while the Validate functions end in CheckRange or Reject. Both groups
 * report through ResultFlag in the shared module state, so a caller must use the flag before the
 * next read or check overwrites it.
 */
#include "costing/item_codes.h"

#include "common/library.h"
#include "platform/coding.h"

namespace costing {

namespace {

// Characters first..first + width - 1 of the code, blanks past its end.
std::string_view CodePart(std::string_view code, int first, int width) {
  // substr throws when the start lies beyond the end of the view, so a short code returns early
  // with an empty part.
  if (code.size() < static_cast<size_t>(first)) return {};
  return code.substr(first - 1, width);
}

double GroupValue(std::string_view code) { return platform::Val(CodePart(code, 2, 2)); }
double ItemValue(std::string_view code) { return platform::Val(CodePart(code, 4, 4)); }
// An empty code counts as type blank, which sends it to the third ingredient pair.
char TypeChar(std::string_view code) { return code.empty() ? ' ' : code[0]; }

// Index of the groups number of a pair (1-6) in CodeStructure.
int PairIndex(int pair) { return (pair - 1) * 2; }

// The pair and the base record number of a code in a file.
void PairAndBase(std::string_view code, ItemFile file, const CodeStructureValues& cs, int* pair,
                 int64_t* base) {
  *base = 0;
  switch (file) {
    case ItemFile::kIngredient: {
      // Widened before multiplying, so large values in the structure cannot overflow an int. With
      // 10 groups of 100 and 20 groups of 50, type 2 starts after record 1000 and type 3 after
      // record 2000.
      int64_t block1 = static_cast<int64_t>(cs[0]) * cs[1];
      int64_t block2 = static_cast<int64_t>(cs[2]) * cs[3];
      char t = TypeChar(code);
      if (t == '1') {
        *pair = 1;
      } else if (t == '2') {
        *pair = 2;
        *base = block1;
      } else {
        *pair = 3;
        *base = block1 + block2;
      }
      return;
    }
    // From here on each kind has its own file, so the base stays 0.
    case ItemFile::kSubRecipe:
      *pair = 4;
      return;
    case ItemFile::kConcept:
      *pair = 5;
      return;
    case ItemFile::kComposite:
      *pair = 6;
      return;
  }
}

// Reads record n of a file unless n is below 1; sets ResultFlag from the
// status byte.
template <class Record>
bool FindRecord(common::ModuleState& state, platform::RecordFile<Record>& file, int64_t n,
                Record* record) {
  // Item 0000 of group 01 gives number 0 in a file whose base is 0. There is no such record, so
  // nothing is read.
  if (n < 1) {
    state.ResultFlag = 1;
    return false;
  }
  *record = file.Get(n);
  // The record has already been copied out at this point, so a deleted one is still delivered to
  // the caller although the result is false.
  state.ResultFlag = record->IsDeleted() ? 1 : 0;
  return state.ResultFlag == 0;
}

// Returns false in either case, so a check can reject and leave in one statement.
bool Reject(common::Library& lib, RejectBell bell) {
  if (bell == RejectBell::kDirect) {
    RejectCodeDirectBeep(lib);
  } else {
    RejectCode(lib);
  }
  return false;
}

// Range check of a pair: group 1..groups, item 1..items.
bool CheckRange(common::Library& lib, int pair, double group, double item, RejectBell bell) {
  // A pair with 0 groups or 0 items rejects every code, since no number is both at least 1 and at
  // most 0.
  const CodeStructureValues& cs = lib.state.CodeStructure;
  int groups = cs[PairIndex(pair)];
  int items = cs[PairIndex(pair) + 1];
  if (group < 1 || group > groups) return Reject(lib, bell);
  if (item < 1 || item > items) return Reject(lib, bell);
  AcceptCode(lib);
  return true;
}

// The checks of the single-type codes.
bool ValidateTypedCode(common::Library& lib, std::string_view code, int type, int pair,
                       RejectBell bell) {
  // The length is checked before the code is cut up: an empty code or one with extra characters is
  // rejected here.
  if (code.size() != 7) return Reject(lib, bell);
  double t = platform::Val(code.substr(0, 1));
  if (t != type) return Reject(lib, bell);
  return CheckRange(lib, pair, GroupValue(code), ItemValue(code), bell);
}

}  // namespace

// With 10 groups of 100 and 20 groups of 50 for types 1 and 2, code "2030007" gives 3 x 50 - 50 +
// 7 + 1000 = 1107. The group and item are not held to their ranges: with 100 items per group, item
// 0101 of group 01 gets the same number as item 0001 of group 02.
int64_t ItemRecordNumber(std::string_view code, ItemFile file, const CodeStructureValues& cs) {
  int pair = 3;
  int64_t base;
  PairAndBase(code, file, cs, &pair, &base);
  int64_t items = cs[PairIndex(pair) + 1];
  auto group = static_cast<int64_t>(GroupValue(code));
  auto item = static_cast<int64_t>(ItemValue(code));
  return group * items - items + item + base;
}

int64_t ItemRecordNumber(std::string_view code, const CodeStructureValues& cs) {
  // Type 5 is the composite and type 6 the concept, the reverse of their order in CodeStructure.
  switch (TypeChar(code)) {
    case '4':
      return ItemRecordNumber(code, ItemFile::kSubRecipe, cs);
    case '5':
      return ItemRecordNumber(code, ItemFile::kComposite, cs);
    case '6':
      return ItemRecordNumber(code, ItemFile::kConcept, cs);
    default:
      return ItemRecordNumber(code, ItemFile::kIngredient, cs);
  }
}

std::string DisplayItemCode(std::string_view code) {
  // Cut or padded to 7 characters so the three parts always exist: "1020003" shows as "1-02-0003",
  // and a short code shows blanks in the missing places.
  std::string padded(code.substr(0, 7));
  padded.resize(7, ' ');
  return padded.substr(0, 1) + "-" + padded.substr(1, 2) + "-" + padded.substr(3, 4);
}

bool FindIngredient(common::ModuleState& state, platform::RecordFile<IngredientRecord>& file,
                    std::string_view code, IngredientRecord* record) {
  return FindRecord(state, file, ItemRecordNumber(code, ItemFile::kIngredient, state.CodeStructure),
                    record);
}

// The file decides the pair, not the code's first character: "4010001" and "6010001" lead to the
// same record number here.
bool FindSubRecipe(common::ModuleState& state, platform::RecordFile<RecipeRecord>& file,
                   std::string_view code, RecipeRecord* record) {
  return FindRecord(state, file, ItemRecordNumber(code, ItemFile::kSubRecipe, state.CodeStructure),
                    record);
}

bool FindConcept(common::ModuleState& state, platform::RecordFile<ConceptRecord>& file,
                 std::string_view code, ConceptRecord* record, int64_t* record_number) {
  int64_t n = ItemRecordNumber(code, ItemFile::kConcept, state.CodeStructure);
  // Stored before the read, so the caller gets the number even when the concept is deleted or the
  // number is below 1.
  if (record_number != nullptr) *record_number = n;
  return FindRecord(state, file, n, record);
}

bool FindCompositeRecipe(common::ModuleState& state, platform::RecordFile<RecipeRecord>& file,
                         std::string_view code, RecipeRecord* record) {
  return FindRecord(state, file, ItemRecordNumber(code, ItemFile::kComposite, state.CodeStructure),
                    record);
}

bool ValidateIngredientCode(common::Library& lib, std::string_view code, RejectBell bell) {
  if (code.size() != 7) return Reject(lib, bell);
  double t = platform::Val(code.substr(0, 1));
  double group = GroupValue(code);
  double item = ItemValue(code);
  // The type selects the pair whose limits apply, so the same group and item can be valid for type
  // 1 and rejected for type 2.
  if (t == 1) return CheckCodeRangeType1(lib, group, item, bell);
  if (t == 2) return CheckCodeRangeType2(lib, group, item, bell);
  if (t == 3) return CheckCodeRangeType3(lib, group, item, bell);
  return Reject(lib, bell);
}

bool CheckCodeRangeType1(common::Library& lib, double group, double item, RejectBell bell) {
  return CheckRange(lib, 1, group, item, bell);
}
bool CheckCodeRangeType2(common::Library& lib, double group, double item, RejectBell bell) {
  return CheckRange(lib, 2, group, item, bell);
}
bool CheckCodeRangeType3(common::Library& lib, double group, double item, RejectBell bell) {
  return CheckRange(lib, 3, group, item, bell);
}

bool ValidateSubRecipeCode(common::Library& lib, std::string_view code) {
  return ValidateTypedCode(lib, code, 4, 4, RejectBell::kBeep);
}
bool ValidateConceptCode(common::Library& lib, std::string_view code) {
  // Type 6 is checked against pair 5, and type 5 below against pair 6. Swapping them would apply
  // the wrong limits.
  return ValidateTypedCode(lib, code, 6, 5, RejectBell::kBeep);
}
bool ValidateCompositeCode(common::Library& lib, std::string_view code) {
  return ValidateTypedCode(lib, code, 5, 6, RejectBell::kBeep);
}
bool ValidateSubRecipeCodeDirectBeep(common::Library& lib, std::string_view code) {
  return ValidateTypedCode(lib, code, 4, 4, RejectBell::kDirect);
}
bool ValidateConceptCodeDirectBeep(common::Library& lib, std::string_view code) {
  return ValidateTypedCode(lib, code, 6, 5, RejectBell::kDirect);
}
bool ValidateCompositeCodeDirectBeep(common::Library& lib, std::string_view code) {
  return ValidateTypedCode(lib, code, 5, 6, RejectBell::kDirect);
}

void AcceptCode(common::Library& lib) { lib.state.ResultFlag = 0; }

void RejectCode(common::Library& lib) {
  lib.state.ResultFlag = 1;
  lib.Beep();
}

void RejectCodeDirectBeep(common::Library& lib) {
  lib.state.ResultFlag = 1;
  lib.screen().Write(std::string_view("\a", 1));
}

int64_t IngredientRecordCount(const CodeStructureValues& cs) {
  // The highest ingredient number equals this sum: with blocks of 1000 and 1000 and 30 groups of
  // 10 for type 3, the last item is record 2300. A negative sum becomes 0, so a walk from 1 visits
  // nothing.
  int64_t count = int64_t{cs[0]} * cs[1] + int64_t{cs[2]} * cs[3] + int64_t{cs[4]} * cs[5];
  return count > 0 ? count : 0;
}

int64_t ConceptRecordCount(const CodeStructureValues& cs) {
  // Entries 8 and 9 are the fifth pair, the concepts.
  int64_t count = int64_t{cs[8]} * cs[9];
  return count > 0 ? count : 0;
}

std::string CodeStructureDamage(const CodeStructureValues& cs) {
  // The item type of each (groups, items) pair.
  static constexpr char kTypes[6] = {'1', '2', '3', '4', '6', '5'};
  // Stops at the first damaged pair, so the message names one item type even if several are wrong.
  // A structure with 100 groups fails, while 0 groups passes as an unused type.
  for (int pair = 0; pair < 6; ++pair) {
    int groups = cs[2 * pair];
    int items = cs[2 * pair + 1];
    if (groups >= 0 && groups <= 99 && items >= 0 && items <= 9999) continue;
    return "damaged code structure: " + std::to_string(groups) + " groups of " +
           std::to_string(items) + " items for item type " + kTypes[pair] +
           " (an item code has room for 0 to 99 groups of 0 to 9999 items)";
  }
  return "";
}

}  // namespace costing
