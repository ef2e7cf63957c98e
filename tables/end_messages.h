// The ends of the table programs on row 23.
#ifndef TABLES_END_MESSAGES_H_
#define TABLES_END_MESSAGES_H_

#include "common/library.h"

namespace tables {

// ADEQTX, IGTQTX and SCEQTX: "FIN DE PROCESO..." at column 2 in white on
// red over what row 23 holds (the help line of the first slot stays behind
// it), then normal colour and bright text; all files closed.
void ShowEditorEndMessage(common::Library& lib);

// HPEQTX and RTLQTX: row 23 cleared (cleared_columns blanks from column 2)
// and "EL PROCESO TERMINO, GRACIAS..." at column 2, both in the colour in
// force; all files closed.
void ShowProcessEndMessage(common::Library& lib, int cleared_columns);

}  // namespace tables

#endif  // TABLES_END_MESSAGES_H_
