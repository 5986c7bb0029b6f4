#pragma once

#include <string>

#include "text/reader.h"
#include "text/token.h"

namespace tivor {

// One free-format record, which takes as many lines as its values need. A variable that gets a null
// value, or is cut off by a slash, keeps what it held.
class FreeRecord {
 public:
  explicit FreeRecord(Reader& reader);

  template <typename... Variables>
  void read(Variables&... variables) {
    (read_value(variables), ...);
  }

  // Skips what is left of the last line.
  void end() { reader_.skip_line(); }

 private:
  void read_value(int& variable);
  void read_value(float& variable);
  bool advance();
  Token next_token();
  void skip_blanks();
  [[noreturn]] void fail(Fault fault, const std::string& complaint) const;

  Reader& reader_;
  Token token_;                   // its count says how many copies are left
  bool comma_separates_ = false;  // it follows a token, so it is not a null value
};

// Reads a whole record whose length is known beforehand.
template <typename... Variables>
void read_record(Reader& reader, Variables&... variables) {
  FreeRecord record{reader};
  record.read(variables...);
  record.end();
}

}  // namespace tivor
