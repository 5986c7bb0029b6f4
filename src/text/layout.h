// The record notation. A layout is a list of items, separated by commas:
//
//   nX       n blanks
//   "text"   that text
//   Iw       an integer in w columns
//   Fw.d     a real in w columns, with d decimals
//   Aw       a text in w columns; a bare A takes as many as the text needs
//   /        the end of a record
//   (...)    a group
//
// A count before a field or a group repeats it. A number field of width 0 takes its value and shows
// nothing. When a list of values outlasts its layout, a new record goes on from the last outermost
// group; when the values run out first, the record ends before the next field.
#pragma once

#include <array>
#include <concepts>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include "text/fields.h"

namespace tivor {

struct LayoutItem {
  enum Kind { blanks, literal, end_of_record, integer, real, text, end_of_layout };

  Kind kind = end_of_layout;
  int width = 0;
  int decimals = 0;
  std::string_view characters{};  // of a literal

  constexpr bool takes_value() const { return kind == integer || kind == real || kind == text; }
};

// Layouts are checked while the program is compiled, where a throw is a compile error.
constexpr void require_of_layout(bool condition, const char* mistake) {
  if (!condition) throw std::logic_error{mistake};
}

// Hands out the items of a layout from left to right, with counts and groups expanded.
class LayoutCursor {
 public:
  constexpr explicit LayoutCursor(std::string_view layout) : rest_{layout}, restart_{layout} {}

  constexpr LayoutItem next() {
    while (copies_left_ == 0) parse();
    --copies_left_;
    return item_;
  }

  // Goes back to the last outermost group, or to the beginning when there is none.
  constexpr void restart() { rest_ = restart_; }

 private:
  struct Group {
    std::string_view body{};
    int turns_left = 0;
  };

  constexpr void parse() {
    while (accept(',') || accept(' ')) continue;
    const std::string_view start = rest_;
    const int count = number(1);
    if (accept('(')) {
      if (depth_ == 0) restart_ = start;
      groups_.at(depth_++) = {rest_, count};
    } else if (accept(')')) {
      close_group();
    } else if (accept('X')) {
      item_ = {LayoutItem::blanks, count};
      copies_left_ = 1;
    } else {
      item_ = parse_item();
      copies_left_ = count;
    }
  }

  constexpr void close_group() {
    require_of_layout(depth_ > 0, "no group to close");
    Group& group = groups_.at(depth_ - 1);
    if (--group.turns_left > 0) {
      rest_ = group.body;
    } else {
      --depth_;
    }
  }

  constexpr LayoutItem parse_item() {
    if (accept('"')) return parse_literal();
    if (accept('/')) return {LayoutItem::end_of_record};
    if (accept('A')) return {LayoutItem::text, number(0)};
    if (accept('I')) return {LayoutItem::integer, required_number()};
    if (accept('F')) {
      const int width = required_number();
      require_of_layout(accept('.'), "a real field needs its decimals");
      return {LayoutItem::real, width, required_number()};
    }
    require_of_layout(rest_.empty(), "unknown item");
    require_of_layout(depth_ == 0, "unclosed group");
    return {LayoutItem::end_of_layout};
  }

  constexpr LayoutItem parse_literal() {
    const std::size_t length = rest_.find('"');
    require_of_layout(length != std::string_view::npos, "unclosed literal");
    const std::string_view characters = rest_.substr(0, length);
    rest_.remove_prefix(length + 1);
    return {.kind = LayoutItem::literal, .characters = characters};
  }

  constexpr bool accept(char wanted) {
    if (!rest_.starts_with(wanted)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  constexpr bool at_digit() const { return !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; }

  constexpr int required_number() {
    require_of_layout(at_digit(), "a number is missing");
    int value = 0;
    for (; at_digit(); rest_.remove_prefix(1)) value = 10 * value + (rest_[0] - '0');
    return value;
  }

  constexpr int number(int when_absent) { return at_digit() ? required_number() : when_absent; }

  std::string_view rest_;
  std::string_view restart_;
  std::array<Group, 2> groups_{};
  std::size_t depth_ = 0;
  LayoutItem item_;
  int copies_left_ = 0;
};

// Besides numbers, a layout takes texts, pairs, and lists of numbers or pairs.
template <typename T>
concept TextValue = std::same_as<typename T::value_type, char>;
template <typename T>
concept ListValue = std::ranges::range<T> && !TextValue<T>;
template <typename T>
concept PairValue = std::same_as<T, std::pair<typename T::first_type, typename T::second_type>>;

// A layout that is known to be well formed and to fit values of these types.
template <typename... Values>
class Layout {
 public:
  consteval Layout(const char* notation) : notation_{notation} {
    LayoutCursor fields = cursor();
    (check<Values>(fields), ...);
    const bool fields_remain = next_field(fields) != LayoutItem::end_of_layout;
    require_of_layout(!fields_remain || (ListValue<Values> || ...), "more fields than values");
  }

  constexpr LayoutCursor cursor() const { return LayoutCursor{notation_}; }

 private:
  static constexpr LayoutItem::Kind next_field(LayoutCursor& fields) {
    LayoutItem item = fields.next();
    while (!item.takes_value() && item.kind != LayoutItem::end_of_layout) item = fields.next();
    return item.kind;
  }

  template <typename T>
  static constexpr void check(LayoutCursor& fields) {
    if constexpr (ListValue<T>) {
      check_list<std::ranges::range_value_t<T>>(fields);
    } else if constexpr (PairValue<T>) {
      check<typename T::first_type>(fields);
      check<typename T::second_type>(fields);
    } else {
      const auto kind = TextValue<T>           ? LayoutItem::text
                        : std::same_as<T, int> ? LayoutItem::integer
                                               : LayoutItem::real;
      require_of_layout(next_field(fields) == kind, "a value has no field of its type");
    }
  }

  // A list may be of any length, so it must fit all remaining fields, and those after a restart.
  template <typename Element>
  static constexpr void check_list(LayoutCursor& fields) {
    for (int pass = 0; pass < 2; ++pass) {
      do {
        check<Element>(fields);
      } while (has_field(fields));
      next_field(fields);
      fields.restart();
    }
  }

  static constexpr bool has_field(LayoutCursor fields) {
    return next_field(fields) != LayoutItem::end_of_layout;
  }

  std::string_view notation_;
};

// For a parameter list in which the values, not the layout, settle the types.
template <typename... Values>
using LayoutFor = std::type_identity_t<Layout<Values...>>;

}  // namespace tivor
