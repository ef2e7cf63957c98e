/*
 * Opens the statistics files and writes free waiter and PLU slots, zero day totals and the initial
 * parameters over their contents. The four files are opened before the first record is written.
 */
#include "stats/sfiqtx.h"

#include "stats/statistics_records.h"
#include "stats/statistics_run.h"

namespace stats {

void RunSfiqtx(common::Library& lib) {
  // The colour scheme is loaded and applied nowhere.
  auto colours = OpenRecords<ColourSchemeRecord>(lib, kColourFileName);
  lib.state.ColourScheme = colours.Get(1).ColourScheme;
  colours.Close();

  lib.SetUpScreen("VENTAS POR MESERO", common::Library::T("Creación de archivos"));

  auto waiters = OpenRecords<WaiterSalesRecord>(lib, kWaiterFileName);
  auto day_totals = OpenRecords<DayTotalsRecord>(lib, kDayTotalsFileName);
  auto parameters = OpenRecords<StatisticsParameterRecord>(
      lib, kParameterFileName, StatisticsParameterRecord::kCreatedLength);
  auto plus = OpenRecords<PluSalesRecord>(lib, kPluFileName);

  WriteFreeWaiterSlots(waiters);
  WriteZeroDayTotals(day_totals);
  WriteFreePluSlots(plus);
  // The old record is passed in so that its byte 74, which has no initial value, is kept.
  parameters.Put(1, InitialStatisticsParameters(parameters->Get(1)));

  lib.ColourWhiteOnRed();
  lib.Locate(23, 2);
  lib.Print("FIN DE PROCESO...");
  lib.SetBrightText();
  lib.env().files().CloseAll();
}

}  // namespace stats
