/*
 * Reads the values of a free-format record one by one. Each read_value has advance supply a copy
 * of the current token, which fetches a new token once the copies run out, and then picks the
 * integer or the real reading to suit its variable. The token and the comma flag carry over
 * between calls.
 */
#include "text/free_format.h"

#include <cmath>
#include <utility>

namespace tivor {

FreeRecord::FreeRecord(Reader& reader) : reader_{reader} {
  // A fresh token has a count of 1 and would pass for a null value; zero makes the first advance
  // fetch one.
  token_.count = 0;
  reader_.begin_record();
}

void FreeRecord::read_value(int& variable) {
  if (!advance()) return;
  if (!token_.integer) fail(Fault::malformed_integer, "is not a whole number");
  if (!std::in_range<int>(*token_.integer)) {
    fail(Fault::integer_out_of_range, "is beyond the range of a whole number");
  }
  variable = static_cast<int>(*token_.integer);
}

void FreeRecord::read_value(float& variable) {
  if (!advance()) return;
  if (!token_.real) fail(Fault::malformed_real, "is not a number");
  if (std::isinf(*token_.real)) fail(Fault::real_out_of_range, "is beyond the range of a real");
  variable = *token_.real;
}

// Moves on to the next value, and tells whether it is more than a null value.
bool FreeRecord::advance() {
  if (token_.count == 0) token_ = next_token();
  if (token_.count < 1) fail(Fault::bad_repeat_count, "has a repeat count below 1");
  --token_.count;
  return !token_.is_null;
}

Token FreeRecord::next_token() {
  skip_blanks();
  // In "1,,2" the first comma only ends the 1, and the second, met with the flag cleared, is a
  // null value.
  if (std::exchange(comma_separates_, false) && reader_.peek() == ',') {
    reader_.take();
    skip_blanks();
  }
  if (reader_.peek() == '/') return {};  // left unread, it cuts off every later value too
  if (reader_.peek() == ',') {
    reader_.take();
    return {};
  }
  comma_separates_ = true;
  return read_token(reader_);
}

void FreeRecord::skip_blanks() {
  while (is_blank(reader_.peek())) reader_.take();
  // Line ends count as blanks, so only the end of the file can stop the search for a value.
  reader_.fail_at_end_of_file();
}

void FreeRecord::fail(Fault fault, const std::string& complaint) const {
  reader_.fail(fault, '"' + token_.text + "\" " + complaint);
}

}  // namespace tivor
