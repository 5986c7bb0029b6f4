// Small buildings, and whole runs of them in memory.
#pragma once

#include "driver.h"
#include "model/limits.h"
#include "support.h"

namespace tivor {

// The records up to the pressure profiles: floors 3 m apart, 20 °C inside and out.
inline std::string head(int floors) {
  return "T|20. 1 0|" + std::to_string(floors) + " 1|0. 3.|1|1 1 20.|";
}

// The records up to the floors: as above, with an outside pressure of 0 on every floor.
inline std::string site(int floors) {
  return head(floors) + "1 0|101325. " + std::to_string(floors) + "*0.|";
}

// One pressure profile, from wind data without wind.
inline const std::string calm = "1 1|0. 10. .2 0.|";

inline const std::string leaky_room = "0 0 1 0. 1|1 .65 .02|";

// The records up to the shafts: one such room on every floor.
inline std::string rooms(int floors) {
  const std::string top = std::to_string(floors);
  return site(floors) + top + "|1 " + top + " 1|" + leaky_room;
}

// A fan blows through a large door into a room with a small leak, which is slow to converge.
inline std::string tight_rooms(const std::string& fan, const std::string& door,
                               const std::string& leak) {
  return site(1) + "1|1 1 2|1 0 0 " + fan + " 1|2 .65 " + door + "|0 0 1 0. 1|1 .65 " + leak + "|0";
}

struct Outcome {
  int status;
  std::string report;
  std::string screen;
};

inline MemorySystem machine_with(const std::string& building, const std::string& answers) {
  MemorySystem system;
  system.files["in"] = from_bars(building);
  system.keyboard = from_bars(answers);
  return system;
}

inline Outcome run_building(const std::string& building, int width = 132) {
  MemorySystem system = machine_with(building, "in|out|" + std::to_string(width));
  const int status = DRIVER(system);
  return {status, to_bars(system.files["out"]), to_bars(system.screen)};
}

inline const std::string stop_line = "Stop - Program terminated.|";

}  // namespace tivor
