/*
 * Turns failures into text for the user. A caught system error becomes a FileError, and each of
 * the two report functions sets a FileError in the words of its own program. Both draw on one
 * table that chooses the wording by fault, so a new fault needs a look there. The results are
 * strings with their line ends in place; writing them is left to the caller.
 */
#include "text/endings.h"

#include <string_view>

#include "text/fields.h"

namespace tivor {
namespace {

struct Wording {
  const char* operation;  // in the standard program's report
  const char* kind;       // in the large program's report
};

Wording wording_of(Fault fault) {
  switch (fault) {
    case Fault::not_found:
      return {"OPEN", "File not found"};
    case Fault::report_is_input:
    case Fault::report_exists:
    case Fault::cannot_open:
    case Fault::bad_name:
      return {"OPEN", "Operation"};
    case Fault::end_of_file:
      return {"READ", "End of file"};
    case Fault::cannot_read:
      return {"READ", "Operation"};
    case Fault::cannot_write:
      return {"WRITE", "Operation"};
    // Left for this case are the faults of a value that was read but cannot be used: 6100 to 6104,
    // and 6502.
    default:
      return {"READ", "Data format"};
  }
}

std::string four_hexadecimal_digits(int value) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  std::string text;
  // Takes four bits at a time, highest first, so 32 gives 0020.
  for (int shift = 12; shift >= 0; shift -= 4) text += digits[(value >> shift) & 0xF];
  return text;
}

}  // namespace

FileError file_error(Fault fault, const std::string& file, const std::system_error& cause) {
  return {fault, file, cause.code().message(), cause.code().value()};
}

std::string standard_failure_report(const FileError& error) {
  return "\r\nrun-time error F" + std::to_string(static_cast<int>(error.fault)) + ": " +
         wording_of(error.fault).operation + "(" + error.file + ")\r\n- " + error.description +
         "\r\n";
}

std::string large_failure_report(const FileError& error) {
  std::string text = std::string{"\r\n? Error: "} + wording_of(error.fault).kind +
                     " error in file " + error.file + "\r\n  Error Code" +
                     integer_field(static_cast<int>(error.fault), 5);
  // Zero means that no system error lay behind the fault, as when a number is malformed.
  if (error.status != 0) text += ", Status  " + four_hexadecimal_digits(error.status);
  return text + "\r\n";
}

}  // namespace tivor
