// The programs of the table folder, each the run order of one executable:
// the table editors, the reset of the adjustment table, the terminal and
// location rewrite of the day sales file and its date checks.
#ifndef TABLES_TABLE_PROGRAMS_H_
#define TABLES_TABLE_PROGRAMS_H_

#include "common/library.h"

namespace tables {

void RunAdeqtx(common::Library& lib);   // the adjustment PLU table
void RunAdrqtx(common::Library& lib);   // the reset of the adjustment PLU table
void RunIgtqtx(common::Library& lib);   // the terminals to ignore
void RunSceqtx(common::Library& lib);   // food or beverage per super-category
void RunHpeqtx(common::Library& lib);   // the hour, terminal and location substitution
void RunRtlqtx(common::Library& lib);   // applies the substitution to "ORDER1.QUE"
void RunSdcqtx(common::Library& lib);   // the date of "ORDER1.QUE"
void RunSdcqtxx(common::Library& lib);  // the date of a restored copy "ORDERn.QUE"

}  // namespace tables

#endif  // TABLES_TABLE_PROGRAMS_H_
