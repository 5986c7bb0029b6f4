// What the program needs from the machine. Tests and the fuzzer supply a system that lives in
// memory. Every failure is thrown as a std::system_error.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace tivor {

// An open file or device, unbuffered.
class Stream {
 public:
  virtual ~Stream() = default;

  // Returns the number of bytes read; 0 means the end of the file.
  virtual std::size_t read(std::span<char> buffer) = 0;
  virtual void write(std::string_view bytes) = 0;
  virtual void close() = 0;
  // Whether the path leads to this very file, under whatever name or link.
  virtual bool is_at(const std::string& path) const = 0;
};

enum class StandardStream { input, output, error };

enum class Port { printer, serial };

enum class Access {
  read,
  create,   // fails when the file exists
  replace,  // empties the file when it exists
  append,   // fails when the file does not exist
};

class System {
 public:
  virtual ~System() = default;

  virtual std::unique_ptr<Stream> standard(StandardStream which) = 0;
  virtual std::unique_ptr<Stream> open(const std::string& path, Access access) = 0;
  virtual std::string path_of(Port port) const = 0;
};

}  // namespace tivor
