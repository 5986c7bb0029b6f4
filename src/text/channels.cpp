/*
 * Connects the names given for input and report to files, devices or the standard streams, and
 * closes the run. The input must be opened before the report, because the report is checked
 * against it by name and by path. An input or report on the console gets no file object of its
 * own, and that absence is what later marks the keyboard or screen as being in use.
 */
#include "text/channels.h"

#include "text/endings.h"

namespace tivor {
namespace {

// An ordinary file is none.
enum class Device { none, console, error, printer, serial };

std::string upper_case(std::string text) {
  // Changes ASCII letters only, whatever the locale.
  for (char& letter : text) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return text;
}

std::string base_of(const std::string& name) {
  // Cuts at the last dot, so "prn.txt" becomes "PRN" and still means the printer. Without a dot
  // rfind gives npos and the whole name is kept.
  return upper_case(name.substr(0, name.rfind('.')));
}

Device device_of(const std::string& name) {
  const std::string base = base_of(name);
  if (base == "CON" || base == "USER") return Device::console;
  if (base == "ERR") return Device::error;
  if (base == "PRN" || base == "LPT1") return Device::printer;
  if (base == "LINE") return Device::serial;
  return Device::none;
}

// The form in which two names are compared.
std::string canonical(const std::string& name) {
  // The extension counts for files but not for devices: "a.txt" and "a.dat" differ, "PRN" and
  // "prn.x" are the same.
  return device_of(name) == Device::none ? upper_case(name) : base_of(name);
}

std::string path_of(const System& system, const std::string& name) {
  const Device device = device_of(name);
  if (device == Device::printer) return system.path_of(Port::printer);
  if (device == Device::serial) return system.path_of(Port::serial);
  return name;
}

// The operating system would stop at a NUL, and open a file that was never named.
void check_name(const std::string& name) {
  if (name.find('\0') != std::string::npos) {
    throw FileError{Fault::bad_name, name, "the name holds a NUL character"};
  }
}

FileError report_is_input(const std::string& name) {
  return {Fault::report_is_input, name, "the report would be written over the input file"};
}

Fault fault_of_opening(std::error_code reason, Access access) {
  const bool is_absent =
      reason == std::errc::no_such_file_or_directory || reason == std::errc::not_a_directory;
  // Absence is a fault of its own only when reading. For a report it means a missing directory,
  // and becomes cannot_open.
  if (access == Access::read && is_absent) return Fault::not_found;
  return reason == std::errc::file_exists ? Fault::report_exists : Fault::cannot_open;
}

template <typename Action>
void ignoring_file_errors(Action action) {
  try {
    action();
  } catch (const FileError&) {
    // The run is already ending on an earlier one.
  }
}

}  // namespace

// Both start as "CON", since the names are not known until the dialogue has ended.
Channels::Channels(System& system)
    : system_{system},
      screen_{system.standard(StandardStream::output), "CON", Medium::device},
      keyboard_{system.standard(StandardStream::input), "CON", &screen_} {}

void Channels::open_input(const std::string& name) {
  check_name(name);
  input_name_ = name;
  const Device device = device_of(name);
  if (device == Device::error) {
    throw FileError{Fault::cannot_open, name, "this device cannot be read from"};
  }
  // For the console input_file_ stays empty.
  if (device != Device::console) input_file_.emplace(open(name, Access::read), name);
}

void Channels::open_report(const std::string& name, Existing existing) {
  check_name(name);
  if (canonical(name) == canonical(input_name_)) throw report_is_input(name);
  report_name_ = name;
  const Device device = device_of(name);
  if (device == Device::none) {
    // With create, a file that is already there makes the opening fail, which fault_of_opening
    // reports as report_exists.
    const Access access = existing == Existing::replace ? Access::replace : Access::create;
    report_file_.emplace(open(name, access), name, Medium::disk);
  } else if (device == Device::error) {
    report_file_.emplace(system_.standard(StandardStream::error), name, Medium::device);
  } else if (device != Device::console) {
    // A printer or serial line is opened for appending, as there is no earlier content to replace.
    report_file_.emplace(open(name, Access::append), name, Medium::device);
  }
}

void Channels::end_dialogue() {
  if (!input_file_) keyboard_.rename(input_name_);
  if (!report_file_) screen_.rename(report_name_);
}

void Channels::end() {
  // Closed first, so that an error in closing the report prevents the message of a normal end.
  if (report_file_) report_file_->close();
  screen_.end_line("Stop - Program terminated.\r\n");
}

void Channels::end_with_failure(std::string_view failure_report, StandardStream destination) {
  // Each step is guarded separately: a report that cannot be closed must not keep the failure text
  // from being written.
  if (report_file_) ignoring_file_errors([&] { report_file_->close(); });
  ignoring_file_errors([&] { screen_.end_line(); });
  Writer failure{system_.standard(destination), "", Medium::device};
  ignoring_file_errors([&] { failure.end_line(failure_report); });
}

std::unique_ptr<Stream> Channels::open(const std::string& name, Access access) {
  const std::string path = path_of(system_, name);
  try {
    // Compares paths, which finds the input file under a different spelling that canonical would
    // let through. It has to come before the opening, which could already empty the file.
    if (access != Access::read && input().is_at(path)) throw report_is_input(name);
    return system_.open(path, access);
  } catch (const std::system_error& cause) {
    throw file_error(fault_of_opening(cause.code(), access), name, cause);
  }
}

}  // namespace tivor
