/*
 * Implements System on POSIX descriptors; the constructor only stores the two device paths, and
 * path_of hands them out without opening anything.
 */
#pragma once

#include "platform/system.h"

namespace tivor {

// The real machine.
class PosixSystem final : public System {
 public:
  PosixSystem(std::string printer_path, std::string serial_path);

  std::unique_ptr<Stream> standard(StandardStream which) override;
  std::unique_ptr<Stream> open(const std::string& path, Access access) override;
  std::string path_of(Port port) const override;

 private:
  std::string printer_path_;
  std::string serial_path_;
};

}  // namespace tivor
