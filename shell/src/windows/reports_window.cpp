// Sorvanta Reports: the three year reports of the displayed year (and the rise/set table
// of the displayed month) to the DATA folder or the printer. The generators come from the
// program's assembly (they build on the shell's own lists).

#include "platform/files.h"
#include "shell/reports_dialog.h"
#include "shell/window_context.h"
#include "shell/window_table.h"

namespace shell {

void OpenReports(WindowContext& context) {
  const ReportsMaker makeReports = context.YearReports();
  const ReportFileBytes fileBytes = context.ReportBytes();
  if (!makeReports || !fileBytes) return;
  RunReports(context, makeReports, fileBytes, platform::FreeBytes);
}

}  // namespace shell
