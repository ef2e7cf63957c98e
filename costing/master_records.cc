/*
 * Turns the master files' fixed-length records into structs and back, and gives numbered access to
 * fields that come in series. The conversions all go through DecodeRecord and EncodeRecord, so
 * field positions are not decided here.
 */
#include "costing/master_records.h"

#include "platform/record_layout.h"

namespace costing {

using platform::DecodeRecord;
using platform::EncodeRecord;

// Any k other than 1 to 5 gives the sixth name, with no error. The reference is valid only as long
// as the record itself.
const std::string& ConfigurationRecord::MasterName(int k) const {
  switch (k) {
    case 1:
      return MasterName1;
    case 2:
      return MasterName2;
    case 3:
      return MasterName3;
    case 4:
      return MasterName4;
    case 5:
      return MasterName5;
    default:
      return MasterName6;
  }
}

// Name k lands at index k - 1, which MasterFileSet::MasterName relies on.
std::array<std::string, 6> ConfigurationRecord::MasterNames() const {
  return {MasterName1, MasterName2, MasterName3, MasterName4, MasterName5, MasterName6};
}

ConfigurationRecord ConfigurationRecord::Decode(std::string_view bytes) {
  return DecodeRecord<ConfigurationRecord>(bytes);
}
std::string ConfigurationRecord::Encode() const { return EncodeRecord(*this); }

// k counts from 1; a number outside the list reads as a blank, the same as an option left blank.
char ParameterRecord::ReportOption(int k) const {
  if (k < 1 || k > static_cast<int>(ReportOptions.size())) return ' ';
  return ReportOptions[k - 1];
}

ParameterRecord ParameterRecord::Decode(std::string_view bytes) {
  return DecodeRecord<ParameterRecord>(bytes);
}
// StoreLastSalesDate writes the whole record back, so the bytes outside the named fields have to
// survive Decode followed by Encode.
std::string ParameterRecord::Encode() const { return EncodeRecord(*this); }

IngredientRecord IngredientRecord::Decode(std::string_view bytes) {
  return DecodeRecord<IngredientRecord>(bytes);
}
std::string IngredientRecord::Encode() const { return EncodeRecord(*this); }

RecipeComponent RecipeComponent::Decode(std::string_view bytes) {
  return DecodeRecord<RecipeComponent>(bytes);
}
std::string RecipeComponent::Encode() const { return EncodeRecord(*this); }

RecipeRecord RecipeRecord::Decode(std::string_view bytes) {
  return DecodeRecord<RecipeRecord>(bytes);
}
std::string RecipeRecord::Encode() const { return EncodeRecord(*this); }

// Any k other than 1 or 2 gives the third list.
const ConceptRecord::RecipeList& ConceptRecord::RecipeListAt(int k) const {
  return k == 1 ? RecipeList1 : k == 2 ? RecipeList2 : RecipeList3;
}

// There is no Encode beside it: this view holds only part of a concept record and is written field
// by field with PutFields.
ConceptSaleFields ConceptSaleFields::Decode(std::string_view bytes) {
  return DecodeRecord<ConceptSaleFields>(bytes);
}

ConceptRecord ConceptRecord::Decode(std::string_view bytes) {
  return DecodeRecord<ConceptRecord>(bytes);
}
std::string ConceptRecord::Encode() const { return EncodeRecord(*this); }

}  // namespace costing
