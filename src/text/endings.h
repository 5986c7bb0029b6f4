// The two ways in which a run ends early. Both are thrown, and caught in the driver alone.
#pragma once

#include <string>
#include <system_error>

namespace tivor {

// The report already holds a message that says why the run cannot go on.
struct FatalStop {};

// The values are the codes that the user sees.
enum class Fault {
  integer_out_of_range = 6100,
  malformed_integer = 6101,
  malformed_real = 6103,
  real_out_of_range = 6104,
  report_is_input = 6413,
  report_exists = 6415,
  not_found = 6416,
  end_of_file = 6501,
  bad_repeat_count = 6502,
  cannot_open = 6601,
  bad_name = 6602,
  cannot_read = 6603,
  cannot_write = 6604,
};

// A file, or a number in it, could not be handled.
struct FileError {
  Fault fault;
  std::string file;         // the name as the user gave it
  std::string description;  // one line
  int status = 0;           // the operating system's error number, if it gave one
};

FileError file_error(Fault fault, const std::string& file, const std::system_error& cause);

// The failure report in the words of each program.
std::string standard_failure_report(const FileError& error);
std::string large_failure_report(const FileError& error);

}  // namespace tivor
