#include "stats/sfiqtx.h"

#include "stats/statistics_records.h"
#include "stats/statistics_run.h"

namespace stats {

void RunSfiqtx(common::Library& lib) {
  // The colour scheme is loaded and applied nowhere.
  auto colours = OpenStatisticsFile(lib, kColourFileName, ColourSchemeRecord::kLength);
  lib.state.ColourScheme = ColourSchemeRecord::Decode(colours->Get(1)).ColourScheme;
  colours->Close();

  lib.SetUpScreen("VENTAS POR MESERO", common::Library::T("Creación de archivos"));

  auto waiters = OpenStatisticsFile(lib, kWaiterFileName, WaiterSalesRecord::kLength);
  auto day_totals = OpenStatisticsFile(lib, kDayTotalsFileName, DayTotalsRecord::kLength);
  auto parameters =
      OpenStatisticsFile(lib, kParameterFileName, StatisticsParameterRecord::kCreatedLength);
  auto plus = OpenStatisticsFile(lib, kPluFileName, PluSalesRecord::kLength);

  WriteFreeWaiterSlots(*waiters);
  WriteZeroDayTotals(*day_totals);
  WriteFreePluSlots(*plus);
  parameters->Put(1, InitialStatisticsParameters(parameters->Get(1)).Encode());

  lib.ColourWhiteOnRed();
  lib.Locate(23, 2);
  lib.Print("FIN DE PROCESO...");
  lib.SetBrightText();
  lib.env().files().CloseAll();
}

}  // namespace stats
