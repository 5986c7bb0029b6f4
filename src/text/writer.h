#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system.h"
#include "text/layout.h"

namespace tivor {

// The first character of a record is its carriage control. A disk file stores that character; a
// device acts on it.
enum class Medium { disk, device };

// Builds records from layouts and sends them to a disk file, buffered, or straight to a device,
// where someone may be watching.
class Writer {
 public:
  Writer(std::unique_ptr<Stream> stream, std::string name, Medium medium);

  template <typename... Values>
  void write(LayoutFor<Values...> layout, const Values&... values) {
    put(layout, values...);
    end_record();
  }

  // As write, but the next call goes on in the same record.
  template <typename... Values>
  void put(LayoutFor<Values...> layout, const Values&... values) {
    LayoutCursor cursor = layout.cursor();
    (put_value(cursor, values), ...);
    put_up_to_field(cursor);
  }

  void end_record();

  // Ends the line that a device's last record left open, adds the text as it is, and flushes.
  void end_line(std::string_view text = {});

  void close();

  // Sets the name that a file error gives.
  void rename(const std::string& name) { name_ = name; }

 private:
  template <typename T>
  void put_value(LayoutCursor& cursor, const T& value) {
    if constexpr (ListValue<T>) {
      for (const auto& element : value) put_value(cursor, element);
    } else if constexpr (PairValue<T>) {
      put_value(cursor, value.first);
      put_value(cursor, value.second);
    } else if constexpr (TextValue<T>) {
      put_field(next_field(cursor), std::string_view{value.data(), value.size()});
    } else {
      put_field(next_field(cursor), value);
    }
  }

  void put_field(const LayoutItem& field, std::same_as<int> auto value) {
    record_ += integer_field(value, field.width);
  }
  void put_field(const LayoutItem& field, Real value);
  void put_field(const LayoutItem& field, std::string_view value);

  LayoutItem put_up_to_field(LayoutCursor& cursor);
  LayoutItem next_field(LayoutCursor& cursor);
  std::string_view carriage_action(char control) const;
  void flush();

  std::unique_ptr<Stream> stream_;
  std::string name_;
  Medium medium_;
  std::string record_;   // being built
  std::string pending_;  // not yet given to the stream
  bool has_had_record_ = false;
  bool line_is_open_ = false;
};

// The list value(1), ..., value(count), for a layout.
template <typename Function>
auto list_of(int count, Function value) {
  std::vector<decltype(value(1))> list;
  for (int n = 1; n <= count; ++n) list.push_back(value(n));
  return list;
}

}  // namespace tivor
