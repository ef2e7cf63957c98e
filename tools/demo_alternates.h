// The demo site's alternate recipes, for DCPQTX2: a group of concepts that
// carry location 2's own recipes, the XX2 file that names them for the
// concepts of the first group, and "INDICE2.QUE" switching them on for
// location 2.
#ifndef TOOLS_DEMO_ALTERNATES_H_
#define TOOLS_DEMO_ALTERNATES_H_

#include <string>

namespace tools {

// The location whose sale lines DCPQTX2 costs through the alternate recipes.
inline constexpr int kDemoAlternateLocation = 2;

// Adds to the site in directory, whose parameter record, concepts and
// their accumulator records are written:
// - one more concept group, "RECETAS DEL LOCAL 2": for each concept of the
//   first group a copy under its own code, with a quarter more of every
//   component of its recipe and a blank PLU (no sale line names it);
// - the XX2 file: that copy's code for each concept of the first group, the
//   concept's own code for every other concept (its lines of location 2 are
//   costed as elsewhere), up to the last concept of the day's groups, which
//   lies beyond the end of the file (its lines of location 2 go to the error
//   list);
// - "INDICE2.QUE": alternate recipes on, for location 2.
void AddAlternateRecipes(const std::string& directory);

}  // namespace tools

#endif  // TOOLS_DEMO_ALTERNATES_H_
