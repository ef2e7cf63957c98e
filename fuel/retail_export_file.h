// The opening of "RETAIL.QTX" for reading with which the retail programs
// start, and the file-not-found case of their error handler
// (HandleRetailExportError): error 53 while it opens sends the run on as
// its program says. Its other cases are the data-message handler's.
#ifndef FUEL_RETAIL_EXPORT_FILE_H_
#define FUEL_RETAIL_EXPORT_FILE_H_

#include "common/library.h"

namespace fuel {

// Opens "RETAIL.QTX" for reading and closes it again: true when it opened,
// false when the handler met error 53 (no such file). Locks and other
// errors go to the program's handler as anywhere else.
bool RetailExportFileExists(common::Library& lib);

}  // namespace fuel

#endif  // FUEL_RETAIL_EXPORT_FILE_H_
