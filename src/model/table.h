#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace tivor {

// An array of one or two dimensions that counts from 1, starts as zeros, and checks its bounds
// unless NDEBUG is defined.
template <typename T, int Rows, int Columns = 1>
class Table {
 public:
  T& operator()(int row) requires(Columns == 1) { return (*this)(row, 1); }
  const T& operator()(int row) const requires(Columns == 1) { return (*this)(row, 1); }

  T& operator()(int row, int column) { return cells_[offset(row, Rows)][offset(column, Columns)]; }
  const T& operator()(int row, int column) const {
    return cells_[offset(row, Rows)][offset(column, Columns)];
  }

 private:
  static std::ptrdiff_t offset(std::ptrdiff_t index, [[maybe_unused]] int extent) {
    assert(index >= 1 && index <= extent);
    return index - 1;
  }

  std::array<std::array<T, Columns>, Rows> cells_{};
};

}  // namespace tivor
