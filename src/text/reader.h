#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/system.h"
#include "text/endings.h"
#include "text/writer.h"

namespace tivor {

// The characters of a text file or of the keyboard, in constant memory however long a line is.
// Either line end, LF or CR LF, comes out as '\n'.
class Reader {
 public:
  static constexpr int end_of_file = -1;

  // `prompts`, if given, has its line ended before each record is read.
  Reader(std::unique_ptr<Stream> stream, std::string name, Writer* prompts = nullptr);

  // Reads one line into the field, cut short or padded with blanks.
  void read_text(std::span<char> field);

  void begin_record();
  int peek();
  int take();
  bool at_end_of_line();
  void skip_line();

  // Ends the run, naming the file and the current line.
  [[noreturn]] void fail(Fault fault, const std::string& description) const;
  void fail_at_end_of_file();

  // Sets the name that a file error gives.
  void rename(const std::string& name) { name_ = name; }

  bool is_at(const std::string& path) const { return stream_->is_at(path); }

 private:
  int decode();
  int peek_byte();
  int take_byte();

  std::unique_ptr<Stream> stream_;
  std::string name_;
  Writer* prompts_;
  std::array<char, 4096> buffer_{};
  std::span<char> unread_;  // of the buffer
  bool exhausted_ = false;
  std::int64_t held_ctrl_z_ = 0;  // passed in search of the end of the file, and still to hand out
  std::optional<int> peeked_;
  std::int64_t line_ = 1;
};

}  // namespace tivor
