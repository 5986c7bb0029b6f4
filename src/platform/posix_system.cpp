/*
 * Implements Stream and System on POSIX file descriptors. PosixSystem hands out Descriptor
 * objects: borrowed ones for the standard streams, owned ones for the files it opens. Reads,
 * writes, opens and fstat go through checked, which repeats an interrupted call and turns other
 * errors into std::system_error. The constructor changes signal handling for the whole process, so
 * it must run before any write that relies on it.
 */
#include "platform/posix_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>
#include <utility>

namespace tivor {
namespace {

[[noreturn]] void fail(int reason) {
  throw std::system_error(reason, std::generic_category());
}

// Makes a system call, again if a signal interrupts it.
template <typename Call>
auto checked(Call call) {
  while (true) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) fail(errno);
  }
}

class Descriptor final : public Stream {
 public:
  Descriptor(int number, bool owned) : number_{number}, owned_{owned} {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() override {
    // A destructor must not throw, so a failed close goes unreported here; call close() to learn
    // of it.
    if (owned_) ::close(number_);
  }

  std::size_t read(std::span<char> buffer) override {
    return static_cast<std::size_t>(
        checked([&] { return ::read(number_, buffer.data(), buffer.size()); }));
  }

  void write(std::string_view bytes) override {
    // The kernel may take only part of the bytes, say 4096 of 10000, so the loop sends the rest.
    while (!bytes.empty()) {
      const auto written = checked([&] { return ::write(number_, bytes.data(), bytes.size()); });
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  void close() override {
    // Ownership is dropped before the call, so the destructor cannot close the number again after
    // a failure. On a borrowed stream this does nothing.
    if (std::exchange(owned_, false) && ::close(number_) != 0) fail(errno);
  }

  bool is_at(const std::string& path) const override {
    struct stat other {};
    // A path that cannot be examined, such as a missing one, counts as a different file.
    if (::stat(path.c_str(), &other) != 0) return false;
    const struct stat own = status();
    return own.st_dev == other.st_dev && own.st_ino == other.st_ino;
  }

  bool is_folder() const { return S_ISDIR(status().st_mode); }

 private:
  struct stat status() const {
    struct stat result {};
    checked([&] { return ::fstat(number_, &result); });
    return result;
  }

  int number_;
  bool owned_;  // the standard streams are only borrowed
};

int open_flags(Access access) {
  if (access == Access::read) return O_RDONLY;
  if (access == Access::create) return O_WRONLY | O_CREAT | O_EXCL;
  if (access == Access::replace) return O_WRONLY | O_CREAT | O_TRUNC;
  return O_WRONLY | O_APPEND;
}

int descriptor_of(StandardStream which) {
  if (which == StandardStream::input) return STDIN_FILENO;
  return which == StandardStream::output ? STDOUT_FILENO : STDERR_FILENO;
}

}  // namespace

PosixSystem::PosixSystem(std::string printer_path, std::string serial_path)
    : printer_path_{std::move(printer_path)}, serial_path_{std::move(serial_path)} {
  // A closed pipe or a file size limit must fail the write, not kill the run without a word.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

std::unique_ptr<Stream> PosixSystem::standard(StandardStream which) {
  return std::make_unique<Descriptor>(descriptor_of(which), false);
}

std::unique_ptr<Stream> PosixSystem::open(const std::string& path, Access access) {
  // O_NOCTTY keeps a terminal device from becoming the controlling terminal of the process.
  const int flags = open_flags(access) | O_NOCTTY;
  const int number = checked([&] { return ::open(path.c_str(), flags, 0666); });
  // Takes ownership before the folder test, so that its exception closes the descriptor.
  auto file = std::make_unique<Descriptor>(number, true);
  // A folder opens for reading, and would fail only after the report has been created.
  if (file->is_folder()) fail(EISDIR);
  return file;
}

std::string PosixSystem::path_of(Port port) const {
  return port == Port::printer ? printer_path_ : serial_path_;
}

}  // namespace tivor
