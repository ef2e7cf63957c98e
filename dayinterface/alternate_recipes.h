// The alternate recipes of DCPQTX2: a selector record names one location
// whose sale lines are costed through a second recipe, and the XX2 file
// gives each concept the code of its alternate concept (a type-6 concept
// that carries the other recipe). The code goes into the 21-byte PLU index;
// a sale line of the selected location is then checked, posted and costed
// under that alternate concept.
#ifndef DAYINTERFACE_ALTERNATE_RECIPES_H_
#define DAYINTERFACE_ALTERNATE_RECIPES_H_

#include <string>

#include "costing/day_records.h"
#include "costing/sales_records.h"
#include "dayinterface/day_session.h"

namespace dayinterface {

inline constexpr char kNoAlternateRecipe[] = "  * PLU NO TIENE RECETA 2";

// Record 1 of "INDICE2.QUE" read and the file closed again: AlternateSwitch
// and AlternateLocation by their numeric values (a missing file, a blank or
// a non-digit reads as 0, so the switch is off).
void ReadRecipeSelector(DaySession& day);

// Opens the XX2 file of the set (record length 7) into
// day.files.alternate_recipes.
void OpenAlternateRecipes(DaySession& day);

// The alternate-concept check of a sale line whose PLU was found, with
// LineConceptRecord set from the index record. With the switch on and the
// line's LocationNumber (a blank as 0) equal to AlternateLocation, the
// index record's AlternateCode must pass ValidateConceptCode (a rejected
// code sounds the bell) and name a concept that is not deleted;
// LineConceptRecord then becomes that concept's record number. Returns the
// error message kNoAlternateRecipe for a code that fails, else empty text.
std::string CheckAlternateConcept(DaySession& day, LineInHand& line,
                                  const costing::PluConceptIndexRecord& index_record);

}  // namespace dayinterface

#endif  // DAYINTERFACE_ALTERNATE_RECIPES_H_
