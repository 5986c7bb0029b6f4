#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <system_error>

#include "platform/system.h"

namespace tivor {

// A machine that lives in memory, so that a whole run touches no file or device.
class MemorySystem final : public System {
 public:
  std::string keyboard;
  std::string screen;
  std::string errors;
  std::map<std::string, std::string> files;
  bool closing_fails = false;
  std::function<void()> before_reading = [] {};  // of any stream; it may throw a failure

  std::unique_ptr<Stream> standard(StandardStream which) override {
    if (which == StandardStream::input) return std::make_unique<File>(*this, keyboard);
    return std::make_unique<File>(*this, which == StandardStream::output ? screen : errors);
  }

  std::unique_ptr<Stream> open(const std::string& path, Access access) override {
    const bool must_exist = access == Access::read || access == Access::append;
    if (must_exist && !files.contains(path)) fail(std::errc::no_such_file_or_directory);
    if (access == Access::create && files.contains(path)) fail(std::errc::file_exists);
    if (access == Access::replace) files[path].clear();
    return std::make_unique<File>(*this, files[path]);
  }

  std::string path_of(Port port) const override {
    return port == Port::printer ? "printer" : "serial";
  }

 private:
  [[noreturn]] static void fail(std::errc reason) {
    throw std::system_error{std::make_error_code(reason)};
  }

  class File final : public Stream {
   public:
    File(const MemorySystem& system, std::string& bytes) : system_{system}, bytes_{bytes} {}

    // A few bytes at a time, as from a pipe, so that line ends and numbers straddle the reads.
    std::size_t read(std::span<char> buffer) override {
      system_.before_reading();
      const std::size_t count =
          bytes_.copy(buffer.data(), std::min<std::size_t>(buffer.size(), 7), position_);
      position_ += count;
      return count;
    }

    void write(std::string_view bytes) override { bytes_ += bytes; }

    void close() override {
      if (system_.closing_fails) fail(std::errc::io_error);
    }

    bool is_at(const std::string& path) const override {
      return system_.files.contains(path) && &system_.files.at(path) == &bytes_;
    }

   private:
    const MemorySystem& system_;
    std::string& bytes_;
    std::size_t position_ = 0;
  };
};

}  // namespace tivor
