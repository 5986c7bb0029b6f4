// In the tests a bar stands for a line end, both in a building and in a report.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "memory_system.h"
#include "text/writer.h"

namespace tivor {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using namespace std::string_literals;

inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

inline std::string from_bars(const std::string& text) {
  return replaced(text, "|", "\n");
}

inline std::string to_bars(const std::string& text) {
  return replaced(text, "\r\n", "|");
}

inline std::string repeated(int count, const std::string& text) {
  std::string result;
  for (int n = 0; n < count; ++n) result += text;
  return result;
}

inline std::string contents_of(const std::filesystem::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream{path, std::ios::binary}.rdbuf();
  return bytes.str();
}

// A report for code that is tested on its own.
class Paper {
 public:
  explicit Paper(Medium medium = Medium::disk)
      : writer_{system_.standard(StandardStream::output), "paper", medium} {}

  Writer& writer() { return writer_; }

  std::string text() {
    writer_.close();
    return to_bars(system_.screen);
  }

 private:
  MemorySystem system_;
  Writer writer_;
};

}  // namespace tivor
