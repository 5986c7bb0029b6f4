// Printed results against answers worked out by hand. At 20 °C an opening of 0.02 m² with a
// coefficient of 0.65 passes K·√Δp, where K = 0.65 × 0.02 × 22143.7 / √293 = 16.82 L/s/√Pa. The
// tolerances allow for the 0.2 L/s by which every compartment and shaft may be out of balance.
#include <map>

#include "buildings.h"

namespace tivor {
namespace {

// The figures of a wide report, under names such as "room 1.2 pressure", "room 1.2 flow 3" (its
// third opening) and "shaft 4 difference 1" (floor 4 of the last shaft).
std::map<std::string, double> figures_of(const std::string& report) {
  std::map<std::string, double> figures;
  std::istringstream lines{from_bars(report.substr(report.rfind("ITERATIONS")))};
  bool in_shaft = false;
  std::string point;
  int opening = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("SHAFT FLOW COEFFICIENT") != std::string::npos) in_shaft = true;
    if (line.size() > 7 && std::isdigit(line[6]) != 0) {
      point = (in_shaft ? "shaft " : "room ") + line.substr(6, 1);
      if (!in_shaft) point += "." + line.substr(16, 1);
      figures[point + " pressure"] = std::stod(line.substr(in_shaft ? 7 : 17));
      opening = 0;
    }
    if (line.size() == (in_shaft ? 101U : 123U) && std::isdigit(line.back()) != 0) {
      ++opening;
      figures[point + " difference " + plain(opening)] = std::stod(line.substr(line.size() - 47));
      figures[point + " flow " + plain(opening)] = std::stod(line.substr(line.size() - 11));
    }
  }
  return figures;
}

struct Answer {
  const char* figure;
  double value;
  double tolerance;
};

struct Case {
  const char* what;
  std::string building;
  std::vector<Answer> answers;
};

const std::string one_room = "1|1 1 1|" + leaky_room;

// A floor at 600 °C, whose only opening is to the floor above, at 20 °C.
std::string hot_floor(const std::string& fan) {
  return "T|20. 1 0|2 1|0. 3.|2|1 1 20.|1 1 600.|" + calm + "2|1 1 1|0 1 0 " + fan +
         " 2|1 .65 .03|2 2 1|0 0 1 0. 1|1 .65 .1|0";
}

const Case cases[] = {
    {"parallel openings share a fan by area, at (100 / 4K)²",
     site(1) + "1|1 1 1|0 0 2 100. 1|1 .65 .02  1 .65 .06|0",
     {{"room 1.1 pressure", 2.21, 0.05},
      {"room 1.1 flow 1", -25, 0.1},
      {"room 1.1 flow 2", -75, 0.2}}},

    {"openings in series add (100 / K)² and (200 / K)²",
     site(1) + "1|1 1 2|1 0 0 100. 1|2 .65 .02|0 0 1 0. 1|1 .65 .01|0",
     {{"room 1.1 difference 1", -35.36, 0.2},
      {"room 1.2 pressure", 141.43, 1.2},
      {"room 1.2 flow 2", -100, 0.4}}},

    // Over 30 m the outside air, at 253 K, weighs 410.5 Pa and the shaft's 353.7. Equal openings at
    // the ends share the 56.8 Pa as 253 to 293, which puts the neutral plane at 13.9 m.
    {"the neutral plane of a warm shaft",
     "T|-20. 1 0|3 0|0. 13.9 30.|1|1 1 20.|1 0|101325. 0. -190.2 -410.5|" + one_room +
         "1|S|1E6 1 3 1|1 0. 9 0 0|1 .65 .02|1|2 2|1 0 0",
     {{"shaft 1 difference 1", 26.3, 0.15},
      {"shaft 1 flow 1", 92.9, 0.3},
      {"shaft 2 pressure", -190.2, 0.3},
      {"shaft 3 difference 1", -30.5, 0.15}}},

    {"friction takes (100 / 50)² a storey from air that rises through a shaft of no height",
     replaced(site(3), "0. 3.", "0. 0.") + one_room +
         "1|S|50. 1 3 1|0 0. 9 0 0|2|1 1|100.|2 3|1 .65 .02",
     {{"shaft 1 pressure", 43.36, 0.2},
      {"shaft 2 pressure", 39.36, 0.2},
      {"shaft 3 pressure", 35.36, 0.2}}},

    {"a sealed shaft stands at the mean outside pressure at mid-height; 1.5 m of air is 17.7 Pa",
     site(2) + one_room + "1|S|100. 1 2 1|0 0. 9 0 0|0",
     {{"shaft 1 pressure", 17.7, 0.01}, {"shaft 2 pressure", -17.7, 0.01}}},

    // A fan on floor 2 of a shaft, 10 ft above a vent of 1 ft²: K is 78.12. The vent takes 36.49 Pa
    // and friction 2.49 Pa, and the air weighs 36.01 Pa.
    {"a building in SI",
     "T|20. 1 0|2 1|0. 3.048|1|1 1 20.|1 0|101325. 0. -36.|" + one_room +
         "1|S|299.2 1 2 1|0 0. 9 0 0|2|1 2|471.9|2 1|1 .65 .0929",
     {{"shaft 1 pressure", 36.49, 0.1},
      {"shaft 1 flow 1", -471.9, 0.25},
      {"shaft 2 pressure", 2.97, 0.1}}},
    {"the same in English units",
     "T|68. 2 0|2 1|0. 10.|1|1 1 68.|1 0|101325. 0. -36.|" + one_room +
         "1|S|10000. 1 2 1|0 0. 9 0 0|2|1 2|1000.|2 1|1 .65 1.",
     {{"shaft 1 pressure", 36.49 / 248.8, 0.001},
      {"shaft 1 flow 1", -1000, 0.5},
      {"shaft 2 pressure", 2.97 / 248.8, 0.001}}},

    {"an open street door, 100 K, takes (1986 / 100K)² though no room moves in the second solution",
     head(1) + calm + one_room + "1|STAIR|10000. 1 1 1|1 2000. 1 .65 .02|1 .65 2.|0",
     {{"shaft 1 difference 2", -1.4, 0.01}}},

    {"a duct that balances from the start still loses (1000 / 100)² a storey",
     head(3) + "1 0|101325. 35.447 0. -35.447|" + one_room +
         "1|DUCT|100. 1 3 1|0 0. 1 .65 .02|2|1 1|1000.|1 3|-1000.",
     {{"shaft 3 pressure", -235.4, 0.01}}},

    {"all that leaves a room through two openings arrives next door",
     head(1) + calm + "1|1 1 2|2 0 0 100. 1|2 .65 .02 2 .65 .02|" + leaky_room + "0",
     {{"room 1.2 flow 1", 50, 0.2}, {"room 1.2 flow 2", 50, 0.2}, {"room 1.2 flow 3", -100, 0.4}}},

    {"air drawn down into a hot floor is cool, and takes (60 / 1.5K)²",
     hot_floor("-60."),
     {{"room 1.1 difference 1", 5.7, 0.01}, {"room 2.1 flow 1", -60, 0.3}}},
    {"or (80 / 1.5K)², which no pressure would balance if the air were taken for hot",
     hot_floor("-80."),
     {{"room 1.1 difference 1", 10.1, 0.01}}},
    {"air driven up out of it is hot, and takes (60 / 1.5K)² × 873 / 293",
     hot_floor("60."),
     {{"room 1.1 difference 1", -16.86, 0.15}, {"room 2.1 flow 1", 60, 0.3}}},
};

TEST(Physics, AgreesWithAnswersWorkedOutByHand) {
  for (const auto& [what, building, answers] : cases) {
    SCOPED_TRACE(what);
    const Outcome outcome = run_building(building);
    ASSERT_EQ(outcome.status, 0);
    const auto figures = figures_of(outcome.report);
    for (const auto& [figure, value, tolerance] : answers) {
      ASSERT_TRUE(figures.contains(figure)) << figure;
      EXPECT_NEAR(figures.at(figure), value, tolerance) << figure;
    }
  }
}

}  // namespace
}  // namespace tivor
