/*
 * Carries one building from input to report and turns the way the run ends into an exit status.
 * Reading, solving and reporting share one model, and a stop by message or a file error cuts that
 * path short wherever it arises.
 */
#include "driver.h"

#include "input/input.h"
#include "model/model.h"
#include "report/report.h"
#include "solver/solver.h"
#include "text/channels.h"
#include "text/endings.h"

namespace tivor {
namespace {

enum ExitStatus { solved = 0, file_or_number_error = 1, stopped_by_message = 2, not_converged = 3 };

ExitStatus analyse_building(Channels& channels) {
  Model model = CLEAR();
  INDATA(model, channels);
  Writer& report = channels.report();
  // The report is written whether or not this is true; the result is kept for the exit status.
  const bool converged = solve(model, report);
  if (model.IWIDTH == 132) {
    RPT132(model, report);
  } else {
    RPT80(model, report);
  }
  report.write(R"("1")");  // ejects the last page
  return converged ? solved : not_converged;
}

void report_failure(Channels& channels, const FileError& error) {
  if (large_program) {
    channels.end_with_failure(large_failure_report(error), StandardStream::output);
  } else {
    channels.end_with_failure(standard_failure_report(error), StandardStream::error);
  }
}

}  // namespace

int DRIVER(System& system) {
  Channels channels{system};
  ExitStatus status = solved;
  try {
    try {
      status = analyse_building(channels);
    } catch (const FatalStop&) {
      status = stopped_by_message;
    }
    // Runs after a FatalStop too, and inside the outer try, so that a FileError from here still
    // becomes status 1.
    channels.end();
  } catch (const FileError& error) {
    report_failure(channels, error);
    status = file_or_number_error;
  }
  return status;
}

}  // namespace tivor
