/*
 * Extends a finished demo site with a second set of recipes. The parameter record supplies the
 * concept groups' layout and is raised by one group; the first group's concepts are then copied
 * into the new group, the XX2 file maps concept record numbers to codes, and a selector record
 * switches the mapping on. Concepts, accumulators and XX2 share one numbering, so a record has the
 * same position in each.
 */
#include "tools/demo_alternates.h"

#include <array>
#include <cstdint>
#include <string>

#include "costing/day_records.h"
#include "costing/file_names.h"
#include "costing/master_records.h"
#include "platform/coding.h"
#include "tools/record_writer.h"

namespace tools {

namespace {

constexpr int kGroupsAt = 8, kItemsAt = 9;  // the concepts' pair in CodeStructure
constexpr int kDescriptionLine = 64;

// Scales every slot of the list in place, so calling it twice on a record would compound: 2
// becomes 2.5, then 3.125.
template <size_t N>
void TakeAQuarterMore(std::array<costing::RecipeComponent, N>* list) {
  for (costing::RecipeComponent& component : *list) component.Quantity *= 1.25f;
}

}  // namespace

void AddAlternateRecipes(const std::string& directory) {
  costing::ConfigurationRecord names = ReadConfiguration(directory);
  FileImage parameter_file(directory, names.MasterName5, costing::ParameterRecord::kLength);
  FileImage concepts(directory, names.MasterName3, costing::ConceptRecord::kLength);
  FileImage accumulators(directory,
                         costing::DerivedFileName(names.MasterName3, costing::DerivedFile::kLcc),
                         costing::ConceptCentreSalesRecord::kLength);
  FileImage alternates(directory,
                       costing::DerivedFileName(names.MasterName3, costing::DerivedFile::kXx2),
                       costing::AlternateRecipeRecord::kLength);

  costing::ParameterRecord parameters = costing::ParameterRecord::Decode(parameter_file.Get(1));
  // Both counts are taken before the structure is changed; the XX2 loop below still needs the old
  // number of groups.
  const int groups = parameters.CodeStructure[kGroupsAt];
  const int items = parameters.CodeStructure[kItemsAt];
  const int group = groups + 1;
  parameters.CodeStructure[kGroupsAt] = static_cast<int16_t>(group);
  parameter_file.Put(1, parameters.Encode());
  // Record numbers start at 1 and run group by group: with 101 items a group, item 3 of group 2 is
  // record 104.
  auto record_number = [&](int g, int item) { return int64_t{g - 1} * items + item; };
  const std::string location = std::to_string(kDemoAlternateLocation);

  // The group: its title, then the copies of the first group's concepts.
  costing::ConceptRecord title = costing::ConceptRecord::Decode("");
  title.ConceptCode = Code('6', group, 1);
  title.RecordStatusByte = ' ';
  title.ConceptDescription = "RECETAS DEL LOCAL " + location;
  concepts.Put(record_number(group, 1), title.Encode());
  accumulators.Put(record_number(group, 1), costing::ConceptCentreSalesRecord().Encode());
  for (int item = 2; item <= items; ++item) {
    costing::ConceptRecord alternate =
        costing::ConceptRecord::Decode(concepts.Get(record_number(1, item)));
    alternate.ConceptCode = Code('6', group, item);
    // Cut or padded to exactly 64 characters so that the added text starts on the second line; a
    // 20-character description gets 44 blanks.
    std::string lines = alternate.ConceptDescription.substr(0, kDescriptionLine);
    lines.resize(kDescriptionLine, ' ');
    lines += "RECETA DEL LOCAL " + location;
    alternate.ConceptDescription = lines;
    TakeAQuarterMore(&alternate.RecipeList1);
    TakeAQuarterMore(&alternate.RecipeList2);
    TakeAQuarterMore(&alternate.RecipeList3);
    concepts.Put(record_number(group, item), alternate.Encode());
    // A new accumulator record instead of a copy: the original's would bring its PLU along, and
    // two concepts would then answer to it.
    accumulators.Put(record_number(group, item), costing::ConceptCentreSalesRecord().Encode());
  }

  // One record per concept record number; the group titles stay blank.
  for (int64_t n = 1; n < record_number(groups, items); ++n) {
    costing::AlternateRecipeRecord alternate;
    // Recovers the item from the record number: with 101 items, record 102 gives 1, the title of
    // group 2.
    const int item = static_cast<int>((n - 1) % items) + 1;
    if (item != 1) {
      alternate.AlternateCode = n <= items
                                    ? Code('6', group, item)
                                    : costing::ConceptRecord::Decode(concepts.Get(n)).ConceptCode;
    }
    alternates.Put(n, alternate.Encode());
  }

  costing::RecipeSelectorRecord selector;
  selector.AlternateSwitch = '1';
  // Takes a single character, so kDemoAlternateLocation has to stay between 1 and 9.
  selector.AlternateLocation = location[0];
  RecordWriter(directory + "/" + costing::kRecipeSelectorFileName,
               costing::RecipeSelectorRecord::kLength)
      .Add(selector);
}

}  // namespace tools
