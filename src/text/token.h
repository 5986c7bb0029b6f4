#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "text/reader.h"

namespace tivor {

// What stands between two separators of a free-format record: `value`, `count*value` or `count*`.
// One token may serve variables of both types, so it is read both ways. The default is a null
// value, which leaves its variable as it is.
struct Token {
  std::int64_t count = 1;
  bool is_null = true;
  std::optional<std::int64_t> integer;  // capped far beyond 32 bits
  std::optional<float> real;            // infinite beyond single precision
  std::string text;                     // its beginning, fit to show in a message
};

// Reads the token that begins at the reader's position, in constant memory.
Token read_token(Reader& reader);

bool is_blank(int character);

}  // namespace tivor
