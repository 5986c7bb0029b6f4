#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system.h"
#include "text/reader.h"
#include "text/writer.h"

namespace tivor {

// What to do when the report's name is that of an existing disk file.
enum class Existing { refuse, replace };

// The console, the input file and the report, from the start of a run to its end. A name whose base
// is CON, USER, ERR, PRN, LPT1 or LINE reaches a device; any other is a disk file.
class Channels {
 public:
  explicit Channels(System& system);
  Channels(const Channels&) = delete;
  Channels& operator=(const Channels&) = delete;

  void open_input(const std::string& name);
  // Needs the input open, so that it can refuse to write over it.
  void open_report(const std::string& name, Existing existing);
  // From here on the console serves only as the input or the report, under the name given for it.
  void end_dialogue();

  Writer& screen() { return screen_; }
  Reader& keyboard() { return keyboard_; }
  Reader& input() { return input_file_ ? *input_file_ : keyboard_; }
  Writer& report() { return report_file_ ? *report_file_ : screen_; }

  // The end of a run without a file error, though closing the report may yet give one.
  void end();
  // The end after a file error. What can still be written is; further errors are dropped.
  void end_with_failure(std::string_view failure_report, StandardStream destination);

 private:
  std::unique_ptr<Stream> open(const std::string& name, Access access);

  System& system_;
  Writer screen_;
  Reader keyboard_;
  std::string input_name_;
  std::string report_name_;
  std::optional<Reader> input_file_;   // none when the input is the keyboard
  std::optional<Writer> report_file_;  // none when the report is the screen
};

}  // namespace tivor
