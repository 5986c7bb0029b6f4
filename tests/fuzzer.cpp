// Runs the whole program, in memory, on whatever bytes the fuzzer offers as a building.
#include <cstdint>
#include <cstdlib>

#include "driver.h"
#include "memory_system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string building(data, data + size);
  tivor::MemorySystem system;
  system.files["in"] = building;
  // The length picks the medium and the width, so that any building is a seed as it stands.
  const bool on_disk = size % 2 == 0;
  system.keyboard =
      std::string{"in\n"} + (on_disk ? "out\n" : "CON\n") + (size % 4 < 2 ? "80" : "132");

  const int status = tivor::DRIVER(system);

  const bool report_is_whole =
      on_disk ? system.files["out"].ends_with("SQUARED\r\n1\r\n")
              : system.screen.ends_with("SQUARED\r\n\f\b \r\r\nStop - Program terminated.\r\n");
  const bool has_results = status == 0 || status == 3;
  if (has_results != report_is_whole || system.files["in"] != building) std::abort();
  return 0;
}
