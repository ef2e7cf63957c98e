// Item codes of the cost system and the record numbers they address.
//
// An ItemCode is 7 characters: type T (1, 2, 3 ingredients, 4 sub-recipes,
// 5 composite recipes, 6 concepts), group GG and item NNNN; item 0001 of a
// group is the group's title. CodeStructure holds (groups, items per group)
// for the types 1, 2, 3, 4, 6, 5 in that order, and the record number of a
// code is base + (GG - 1) x items + NNNN: the three ingredient types share
// one file in consecutive blocks, the other types have a file each.
//
// The reads and checks leave their result in ResultFlag as the common
// routines do (reads: 1 = not found; checks: 1 = rejected) and also return
// it as a bool.
#ifndef COSTING_ITEM_CODES_H_
#define COSTING_ITEM_CODES_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/module_state.h"
#include "costing/master_records.h"
#include "platform/record_file.h"

namespace common {
class Library;
}

namespace costing {

using CodeStructureValues = std::array<int, 12>;

// The file a code is looked up in; it decides the pair of CodeStructure.
enum class ItemFile {
  kIngredient,  // pair 1, 2 or 3 by the first character ("1", "2", any other)
  kSubRecipe,   // pair 4
  kConcept,     // pair 5
  kComposite,   // pair 6
};

// Record number of a code in a file: (GG x items) - items + NNNN + base,
// GG and NNNN by numeric value (non-digits count as 0). May be 0 or below.
int64_t ItemRecordNumber(std::string_view code, ItemFile file, const CodeStructureValues& cs);
// The same with the file chosen by the type character: "4" sub-recipes,
// "5" composites, "6" concepts, anything else the ingredient file.
int64_t ItemRecordNumber(std::string_view code, const CodeStructureValues& cs);

// How many records of each master the code structure provides; the walks
// over the ingredient and concept files visit exactly these record numbers.
// Ingredients: groups x items of types 1, 2 and 3; concepts: of type 6.
int64_t IngredientRecordCount(const CodeStructureValues& cs);
int64_t ConceptRecordCount(const CodeStructureValues& cs);

// An item code has two digits of group and four of item, so a structure
// with a number of groups outside 0-99 or of items outside 0-9999 is
// damaged (a walk over it would run through millions of records). Empty
// when the structure is sound, else what is wrong, for the operator.
std::string CodeStructureDamage(const CodeStructureValues& cs);

// A code as people read it: T-GG-NNNN.
std::string DisplayItemCode(std::string_view code);

// The reads: compute the record number, read it and decode it into
// *record. A record number below 1 is not found without reading (*record is
// left as it was); a record past the end of the file is found with blank
// fields and zero amounts; a record whose RecordStatusByte is 255 is not
// found. Set state.ResultFlag (1 = not found) and return true when found.
bool FindIngredient(common::ModuleState& state, platform::RecordFile<IngredientRecord>& file,
                    std::string_view code, IngredientRecord* record);
bool FindSubRecipe(common::ModuleState& state, platform::RecordFile<RecipeRecord>& file,
                   std::string_view code, RecipeRecord* record);
// record_number (may be null) receives the number computed.
bool FindConcept(common::ModuleState& state, platform::RecordFile<ConceptRecord>& file,
                 std::string_view code, ConceptRecord* record, int64_t* record_number = nullptr);
bool FindCompositeRecipe(common::ModuleState& state, platform::RecordFile<RecipeRecord>& file,
                         std::string_view code, RecipeRecord* record);

// How a rejected code sounds the bell.
enum class RejectBell {
  kBeep,    // through Library::Beep (moves the cursor to row 2, column 2)
  kDirect,  // the bell byte at the cursor, which stays where it is
};

// The checks: a valid code has exactly 7 characters, the type the check
// wants, a group from 1 to groups(T) and an item from 1 to items(T)
// (numeric values). Each ends in AcceptCode or RejectCode (or
// RejectCodeDirectBeep); they return true when the code is valid.
bool ValidateIngredientCode(common::Library& lib, std::string_view code,
                            RejectBell bell = RejectBell::kBeep);
bool CheckCodeRangeType1(common::Library& lib, double group, double item,
                         RejectBell bell = RejectBell::kBeep);
bool CheckCodeRangeType2(common::Library& lib, double group, double item,
                         RejectBell bell = RejectBell::kBeep);
bool CheckCodeRangeType3(common::Library& lib, double group, double item,
                         RejectBell bell = RejectBell::kBeep);
bool ValidateSubRecipeCode(common::Library& lib, std::string_view code);
bool ValidateConceptCode(common::Library& lib, std::string_view code);
bool ValidateCompositeCode(common::Library& lib, std::string_view code);
bool ValidateSubRecipeCodeDirectBeep(common::Library& lib, std::string_view code);
bool ValidateConceptCodeDirectBeep(common::Library& lib, std::string_view code);
bool ValidateCompositeCodeDirectBeep(common::Library& lib, std::string_view code);

// ResultFlag = 0.
void AcceptCode(common::Library& lib);
// ResultFlag = 1 and Beep.
void RejectCode(common::Library& lib);
// ResultFlag = 1 and the bell at the cursor, without moving it.
void RejectCodeDirectBeep(common::Library& lib);

}  // namespace costing

#endif  // COSTING_ITEM_CODES_H_
