// What the model holds after a building has been read.
#include "input/input.h"

#include "buildings.h"

namespace tivor {
namespace {

using testing::ElementsAre;

Model read_building(const std::string& building) {
  MemorySystem system = machine_with(building, "in|out|80");
  Channels channels{system};
  Model model = CLEAR();
  INDATA(model, channels);
  return model;
}

// A point's openings, each as far point (or "out" and the profile), colon, area.
std::string openings_of(const Model& model, int i) {
  std::string text;
  for (int k = 1; k <= model.NCON(i); ++k) {
    text += " " + plain(model.JC(i, k)) + ":" + plain(model.AC(i, k));
  }
  for (int k = 1; k <= model.NNOC(i); ++k) {
    text += " out" + plain(model.JO(i, k)) + ":" + plain(model.AO(i, k));
  }
  return text.erase(0, 1);
}

std::vector<std::string> network_of(const std::string& building) {
  const Model model = read_building(building);
  return list_of(model.NTOT, [&](int i) { return openings_of(model, i); });
}

TEST(Input, TemperatureProfiles) {
  const std::pair<std::string, std::vector<float>> cases[] = {
      {"1 7 21.", {21, 21, 21, 21, 21}},
      {"2 2 20. 4 24.", {18, 20, 22, 24, 26}},
      {"3 1 20. 3 24. 5 24.", {20, 22, 24, 24, 24}},
      {"3 3 20. 1 24. 5 30.", {24, 25.5, 27, 28.5, 30}},  // out of order
      {"3 1 20. 9 28. 9 0.", {20, 21, 22, 23, 24}},       // the upright segment is never used
      {"2 -2147483648 0. 2147483647 40.", {20, 20, 20, 20, 20}},
  };
  for (const auto& [points, celsius] : cases) {
    const Model model = read_building(replaced(rooms(5), "1 1 20.", points) + "0");
    EXPECT_EQ(list_of(5, [&](int f) { return model.TPROF(1, f) - 273; }), celsius) << points;
  }
}

// 10 m/s at 20 °C is a velocity pressure of 60.2 Pa, and still air loses 11.8 Pa a metre.
TEST(Input, WindGivesPascalsInBothUnitSystems) {
  const std::pair<std::string, float> cases[] = {
      {"T|20. 1 0|2 1|0. 12.|1|1 1 20.|2 1|36. 10. .25 .8 -.5|", 0.02F},
      {"T|68. 2 0|2 1|0. 39.37|1|1 1 68.|2 1|22.37 32.81 .25 .8 -.5|", 0.3F},  // 293.3 K
  };
  for (const auto& [conditions, tolerance] : cases) {
    const Model model = read_building(conditions + "1|1 1 0|0");
    EXPECT_NEAR(model.PGZ, 101050.32, tolerance);
    EXPECT_NEAR(model.PO(1, 1), 274.68, tolerance);
    EXPECT_NEAR(model.PO(2, 1), 185.75, tolerance);
    EXPECT_NEAR(model.PO(2, 2), 100, tolerance);
  }
}

TEST(Input, LastReferencePressureCountsForAllProfiles) {
  EXPECT_EQ(read_building(head(1) + "2 0|90000. 0.|101325. 0.|1|1 1 0|0").PGZ, 101325);
}

// 125 / 248.8 × 248.8, rounded twice, misses 125 by one unit in the last place.
TEST(Input, EnglishSummaryMovesAProfileButNotTheOpeningsOnIt) {
  const Model model =
      read_building("T|68. 2 0|1 0|0.|1|1 1 68.|1 0|101325. 125.|1|1 1 1|" + leaky_room + "0");
  EXPECT_EQ(model.PO(1, 1), 124.999992F);
  EXPECT_EQ(model.PEXT(1, 1), 125);
}

TEST(Input, TypicalFloorsAreShiftedCopiesWithNothingAboveTheTop) {
  EXPECT_THAT(
      network_of(site(4) + "4|2 4 2|1 1 0 0. 1|2 1 5|1 1 6|0 0 1 0. 1|1 1 7|0"),
      ElementsAre("2:5 3:6", "1:5 out1:7", "4:5 5:6 1:6", "3:5 out1:7", "6:5 3:6", "5:5 out1:7"));
}

TEST(Input, EveryOpeningIsMirroredUnlessGivenFromBothEnds) {
  const std::string two_rooms = site(1) + "1|1 1 2|";
  EXPECT_THAT(network_of(two_rooms + "3 0 0 0. 1|2 1 5  1 1 6  2 1 7|0 0 0 0. 1|0"),
              ElementsAre("2:5 1:6 2:7", "1:5 1:7"));
  EXPECT_THAT(network_of(two_rooms + "2 0 0 0. 1|2 1 5  2 1 6|1 0 0 0. 1|1 1 7|0"),
              ElementsAre("2:5 2:6", "1:7"));
}

TEST(Input, NullValueKeepsTheLastCountButNotTheLastFlow) {
  const Model model = read_building(site(1) + "1|1 1 2|0 0 1 50. 1|1 1 5|,,,,1|1 1 /|0");
  EXPECT_EQ(openings_of(model, 2), "out1:0");
  EXPECT_EQ(model.FF(2), 0);
}

TEST(Input, ShaftExceptions) {
  const std::string shaft = head(1) + "3 1|0. 10. .2 0 0 0|1|1 1 2|" + repeated(2, leaky_room) +
                            "1|S|1. 1 1 1|2 0. 1 1 5|1 1 6  2 1 7|";
  const std::pair<std::string, std::string> cases[] = {
      {"0", "1:5 out1:6 out2:7"},
      {"1|2 1|1 1 0", "1:5 out1:0 out2:7"},            // an area of 0 replaces an outside opening
      {"1|2 1|1 0 8", "1:5 out2:7"},                   // a coefficient of 0 removes it
      {"1|2 1|3 0 8", "1:5 out1:6 out2:7 out3:8"},     // but adds one that is not there
      {"1|3 1|1 0 8", "1:8 out1:6 out2:7"},            // a coefficient of 0 replaces a connection
      {"2|3 1|2 1 8|3 1|1 1 0", "2:8 out1:6 out2:7"},  // an area of 0 removes it
      {"1|3 1|2 0 8", "1:5 out1:6 out2:7"},            // only the notice
      {"2|3 1|1 1 0|3 1|2 0 8", "2:8 out1:6 out2:7"},  // unless the point has no connection
      {"2|2 1|2 1 8|3,,|,,9", "1:9 out1:6 out2:8"},    // J and C are still the typical floor's
  };
  for (const auto& [exceptions, expected] : cases) {
    EXPECT_EQ(network_of(shaft + exceptions).at(2), expected) << exceptions;
  }
}

TEST(Input, ShaftHasItsFlowOnFloorsUpToNflsAndItsDoorWhereTheRoomIs) {
  const Model model =
      read_building(site(3) + "2|1 1 0|2 2 1|" + leaky_room + "1|S|1. 1 3 1|1 40. 1 1 5|1 1 6|0");
  EXPECT_THAT(list_of(3, [&](int f) { return openings_of(model, 1 + f); }),
              ElementsAre("out1:6", "1:5 out1:6", "out1:6"));
  EXPECT_THAT(list_of(3, [&](int f) { return model.FF(1 + f); }), ElementsAre(40, 40, 0));
}

}  // namespace
}  // namespace tivor
