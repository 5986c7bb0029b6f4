// Which buildings are refused, with what message, and which are not.
#include "buildings.h"

namespace tivor {
namespace {

// A bar stands for a line end, so these are the ten line ends that a refusal leaves before the
// dump of the building data.
const std::string gap = repeated(10, "|");
const std::string indent = repeated(10, " ");

// The name fills three places, so a name of two letters must be given with a leading blank, as in
// " MC".
std::string limit(const std::string& name) {
  return "INPUT EXCEEDS DIMENSION PARAMETER  ," + name;
}

struct Refused {
  std::string building;
  std::string message;  // its end
};

// The message must run right up to PROGRAM STOPPED and the heading of the dump. A case may
// therefore leave out the start of a long message, but not a trailing blank.
void expect_refused(std::initializer_list<Refused> cases) {
  for (const auto& [building, message] : cases) {
    SCOPED_TRACE(building);
    const Outcome outcome = run_building(building);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(outcome.report, HasSubstr(message + "|" + indent + "PROGRAM STOPPED |" + gap +
                                          indent + "BUILDING  DATA |"));
    EXPECT_THAT(outcome.screen, EndsWith(stop_line));
  }
}

// The less obvious cases turn on arithmetic. With DH = 2E38 floor 2 still fits single precision,
// but floor 3 would lie at 4E38. A height of 0 to the power -.2 is infinite, and 3 / -10 to the
// power .2 is not a number. In English units -459.5 is about -273.06 °C, just below 0 K.
TEST(Refusal, Conditions) {
  // Stops before the number of profiles, so that a case can go on with that count and the first
  // profile.
  const std::string heights = "T|20. 1 0|3 1|0. 3.|";
  expect_refused({
      {"T|-300. 3 0", "IOUT =  0|" + gap + indent + "INPUT ERROR IN UNIT TYPE DESIGNATION "},
      {"T|-273. 1 0", "INPUT ERROR: TOUT = -273, MUST BE ABOVE ABSOLUTE ZERO (0 K)"},
      {"T|-459.5 2 0", "TOUT = -459.5, MUST BE ABOVE ABSOLUTE ZERO (0 K)"},
      {"T|20. 1 0|0 1", "NH = 0, MUST BE 1 TO " + plain(MFL)},
      {head(MFL + 1), limit("MFL")},
      {"T|20. 1 0|3 1|0. 2E38", "DH = 2E+38, MUST GIVE A FINITE HEIGHT ON FLOOR 3"},
      {heights + "5", limit("MTP")},
      {heights + "1|0", "NP = 0, MUST BE 1 TO " + plain(MFL)},
      {heights + "1|" + plain(MFL + 1) + " 999*1", limit("MFL")},
      {heights + "1|3 1 20. 2 20. 2 25.", "IFP OF POINT 3 = 2, MUST DIFFER FROM THAT OF POINT 2"},
      {head(1) + "0 1", "NPO = 0, MUST BE 1 TO 4"},
      {head(1) + "5 1", limit("MPO")},
      {head(1) + "1 1|10. 0. .2 .5", "HW = 0, MUST NOT BE 0"},
      {head(2) + "1 1|10. 10. -.2 .5",
       "H(1) = 0, MUST GIVE A FINITE PRESSURE WITH VW, HW, XW AND CW"},
      {head(2) + "1 1|10. -10. .2 .5",
       "H(2) = 3, MUST GIVE A FINITE PRESSURE WITH VW, HW, XW AND CW"},
  });
}

// Several compartments break more than one rule, which fixes the order of the checks: NZ + NA
// against MC, NNO against MPO, the profile, and then the ranges of NZ, NA and NNO. The extreme
// counts would overflow an int if they were simply added.
TEST(Refusal, FloorsAndCompartments) {
  const std::string room = site(1) + "1|1 1 1|";
  // One opening to compartment 2 on the floor above. It can be judged only when the number of
  // compartments up there is known.
  const std::string climbing_room = "0 1 0 0. 1|2 .65 .02|";
  const std::string plain_room = "0 0 0 0. 1|";
  // Ranges of floors must follow each other without gap or overlap: after 1 to 1 the next starts
  // at 2, after 1 to 2 at 3. In the case with four floors, floors 1 and 2 share their data, so J =
  // 2 is right from floor 1 but wrong from floor 2, as floor 3 has one compartment. In the last
  // case nine openings from compartment 1 already fill the places of compartment 2, and its own is
  // the tenth.
  expect_refused({
      {site(2) + "3", "INPUT ERROR NO. OF FLOORS EXCEEDS NH "},
      {site(2) + "0", "NFLS = 0, MUST BE 1 TO 2"},
      {site(2) + "2|9 8 -1", "INPUT ERROR IF1 .GT. IF2 "},
      {site(2) + "2|0 2 1", "IF1 = 0, MUST BE 1 TO 2"},
      {site(2) + "2|1 3 1", "IF2 = 3, MUST BE 1 TO 2"},
      {site(3) + "3|1 1 0|3 3 0", "IF1 = 3, MUST BE 2"},
      {site(3) + "3|1 2 0|2 3 0", "IF1 = 2, MUST BE 3"},
      {site(2) + "2|1 2 -1", "NOC = -1, MUST BE 0 OR MORE"},
      {room + "5 5 5 0. 0", limit(" MC")},
      {room + "2147483647 1 0 0. 1", limit(" MC")},
      {room + "-1 0 5 0. 0", limit("MPO")},
      {room + "-1 0 0 0. 2",
       "COMPARTMENT   1|" + indent + "TEMPERATURE PROFILE    2  DOES NOT EXIST "},
      {room + "-2147483648 -1 0 0. 1", "NZ = -2147483648, MUST BE 0 TO 9"},
      {room + "1 -1 0 0. 1", "NA = -1, MUST BE 0 TO 9"},
      {room + "0 0 -1 0. 1", "NNO = -1, MUST BE 0 TO 4"},
      {room + "1 0 0 0. 1|2 1 1", "SAME-FLOOR J = 2, MUST BE 1"},
      {room + "0 0 1 0. 1|2 1 1", "OUTSIDE J = 2, MUST BE 1"},
      {room + climbing_room, "FLOOR-ABOVE J = 2, NEEDS A COMPARTMENT ON FLOOR 2"},
      {site(4) + "4|1 2 2|" + climbing_room + plain_room + "3 3 1|" + plain_room + "4 4 1|" +
           plain_room,
       "INPUT ERROR: FLOOR 2 COMPARTMENT 1, FLOOR-ABOVE J = 2, MUST BE 1"},
      {site(3) + "3|1 3 1|0 1 0 0. 1|2147483647 1 1", "FLOOR-ABOVE J = 2147483647, MUST BE 1"},
      {site(1) + "1|1 1 " + plain(MB + 1) + "|" + repeated(MB, plain_room), limit(" MB")},
      {site(1) + "1|1 1 2|9 0 0 0. 1|" + repeated(9, "2 1 1 ") + "|1 0 0 0. 1|2 1 1|0",
       limit(" MC")},
  });
}

TEST(Refusal, Shafts) {
  const std::string shaft = rooms(3) + "1|S|";
  const std::string floors = shaft + "100. 2 3 1|";
  // One exception is announced here; a case adds its kind, its floor and then its values. Kind 2
  // concerns an outside opening and kind 3 a door.
  const std::string exception = floors + "0 0. 1 1 1|1|";
  const std::string connection_error = gap + "     SHAFT CONNECTION ERROR ";
  // Ten more doors on floor 2, besides the shaft's own door to 1, are more than the nine that MC
  // allows.
  std::string ten_doors = "10|";
  for (int J = 2; J <= 11; ++J) ten_doors += "3 2|" + plain(J) + " 1 1|";
  expect_refused({
      {rooms(1) + "13", limit(" MS")},
      {shaft + "0. -2147483648 2147483647 0", limit(" MM")},
      {shaft + "100. 0 3 1", "NFS1 = 0, MUST BE 1 TO 3"},
      {shaft + "100. 2 1 1", "NFS2 = 1, MUST BE 2 TO 3"},
      {shaft + "100. 2 4 1", "NFS2 = 4, MUST BE 2 TO 3"},
      {shaft + "100. 1 3 2", "ITS = 2, MUST BE 1"},
      {shaft + "0. 1 2 1", "CS = 0, MUST NOT BE 0 IN A SHAFT OF TWO OR MORE FLOORS"},
      {floors + "5 0. 1 1 1", limit("MPO")},
      {floors + "-1 0. 1 1 1", "NNO = -1, MUST BE 0 TO 4"},
      {floors + "1 0. 1 1 1|0 1 1", "OUTSIDE J = 0, MUST BE 1"},
      {floors + "0 0. 0 1 1|0", connection_error},
      {floors + "0 0. -2147483648 1 1|0", connection_error},
      {exception + "3 2|2147483647 1 1", connection_error},
      {exception + "0 9", "INPUT ERROR IN EXCEPTIONS TO SHAFT DATA "},
      {exception + "1 1", "IFF = 1, MUST BE 2 TO 3"},
      {shaft + "100. 1 2 1|0 0. 1 1 1|1|1 3", "IFF = 3, MUST BE 1 TO 2"},
      {exception + "2 2|2 0 1", "OUTSIDE J = 2, MUST BE 1"},
      {floors + "0 0. 1 1 1|" + ten_doors, limit(" MC")},
      {head(1) + "2 1|0 1 0 0 0|1|1 1 0|1|S|1. 1 1 1|4 0. 1 1 1|12*1|1|2 1|2 1 1", limit("MPO")},
  });
}

// The shaft reaches floor 3, beyond the last point of the profile, so its temperature is
// extrapolated: 0 and -150 °C on floors 1 and 2 give -300 °C, or -27 K, on floor 3. With 3E38 on
// floor 2 the same step overflows, and stars are printed.
TEST(Refusal, AirThatCannotBeWeighed) {
  const std::string shaft = "1|1 1 1|" + leaky_room + "1|S|100. 1 3 1|0 0. 1 1 1|0";
  const auto with_profile = [&](const std::string& points) {
    return replaced(site(3), "1 1 20.", points) + shaft;
  };
  const std::string allowed = ", MUST BE FINITE AND ABOVE 0 (PROFILE 1)";
  expect_refused({
      {with_profile("1 1 -273."), "FLOOR 1 COMPARTMENT 1, TEMPERATURE IN K = 0" + allowed},
      {with_profile("2 1 0. 2 -150."), "SHAFT 1 FLOOR 3, TEMPERATURE IN K = -27" + allowed},
      {with_profile("2 1 0. 2 3E38"), "SHAFT 1 FLOOR 3, TEMPERATURE IN K = ****" + allowed},
      {replaced(site(3), "0. 3.", "0. 1E38") + shaft,
       "H(2) IN M = 1E+38, MUST GIVE A FINITE STACK TERM FROM FLOOR 1"},
  });
}

// All floors, compartments and shafts that the program allows, with `points` points in all.
std::string largest_building(int points) {
  std::string building = rooms(MFL) + plain(MS) + "|";
  int left = points - MB;
  for (int later_shafts = MS - 1; later_shafts >= 0; --later_shafts) {
    // Takes as many floors as it can but keeps one point for each later shaft. If 12 points were
    // left for three shafts and MFL were 10, they would get 10, 1 and 1.
    const int floors = std::min(MFL, left - later_shafts);
    building += "S|1E5 1 " + plain(floors) + " 1|0 0. 9 1 1|0|";
    left -= floors;
  }
  return building;
}

TEST(Refusal, ComesOnePointBeyondTheLimits) {
  EXPECT_EQ(run_building(largest_building(MM)).status, 0);
  expect_refused({{largest_building(MM + 1), limit(" MM")}});
}

TEST(Refusal, SparesCountsAtTheirLimits) {
  // One point for each floor, the longest profile without a repeated floor.
  std::string longest_profile = plain(MFL);
  for (int f = 1; f <= MFL; ++f) longest_profile += " " + plain(f) + " 20.";
  const std::string cases[] = {
      replaced(rooms(1), "1|1 1 20.|", plain(MTP) + "|" + repeated(MTP, "1 1 20.|")) + "0",
      replaced(rooms(1), "1 1 20.", longest_profile) + "0",
      site(2) + "2|1 1 2|5 4 0 0. 1|" + repeated(5, "2 .65 .02 ") + "|" +
          repeated(4, "1 .65 .02 ") + "|" + leaky_room + "2 2 1|" + leaky_room +
          "0",  // NZ + NA = MC
  };
  for (const std::string& building : cases) EXPECT_EQ(run_building(building).status, 0) << building;
}

// The first building is refused in its second compartment, for profile 0, so the dump stops at the
// headings. In the second, with two compartments to a floor, the last row is compartment MB on
// floor MB / 2.
TEST(Refusal, DumpListsTheCompartmentsOnlyWhenTheyAreWhole) {
  EXPECT_THAT(run_building(site(1) + "1|1 1 2|" + leaky_room + "0 0 0 0. 0").report,
              EndsWith("COEFFICIENT      AREA  |"));
  EXPECT_THAT(
      run_building(site(MFL) + plain(MFL) + "|1 " + plain(MFL) + " 2|" + repeated(2, "0 0 0 0. 1|"))
          .report,
      EndsWith(plain(MB) + indent + plain(MB / 2) + indent + " 1" + indent + "  .0|"));
}

// Negative coefficients and areas are accepted, and a count of -1 shafts or exceptions works like
// 0. The profile that falls to -400 does no harm, because nothing in that building stands above
// floor 1.
TEST(Refusal, SparesWhatIsOddButHasAMeaning) {
  const std::string one_floor_shaft = "S|0. 1 1 1|0 0. 1 .65 .02|";
  const std::string cases[] = {
      site(1) + "1|1 1 1|0 0 3 0. 1|1 .65 .1  1 -.65 .02  1 .65 -.02|0",
      replaced(site(3), "1 1 20.", "2 1 20. 2 -400.") + "1|1 1 1|" + leaky_room + "0",
      head(1) + "1 1|10. 10. 0. .5|1|1 1 1|" + leaky_room + "0",  // 0 to the power 0
      rooms(1) + "-1",
      rooms(1) + "1|" + one_floor_shaft + "-1",
      rooms(1) + "2|" + one_floor_shaft + "1|3 1|3 .65 .02|" + one_floor_shaft +
          "0",                                             // shaft to shaft
      rooms(1) + "1|S|0. 1 1 1|0 0. -5 1 1|1|3 1|-5 1 0",  // a bad door, taken away again
  };
  for (const std::string& building : cases) EXPECT_EQ(run_building(building).status, 0) << building;
}

// Under the sanitizers this also looks for overflows and stores out of range.
TEST(Refusal, NoSpoiledValueGetsPastTheFourEndings) {
  std::istringstream words{
      "T | 50. 2 0 | 2 1 | 0. 9. | 1 | 2 1 68. 2 70. | 1 1 | 9. 30. .2 .5 | 2 | 1 2 1 |"
      " 1 1 1 0. 1 | 1 .6 .1 | 1 .6 .1 | 1 .6 .2 | 1 | S | 9000. 1 2 1 | 1 9. 1 .6 .1 | 1 .6 .1 |"
      " 3 | 1 2 | 50. | 2 1 | 1 .6 .2 | 3 2 | 1 .6 .2 |"};
  // The bars are tokens too, so joining the tokens with blanks keeps the line structure.
  const std::vector<std::string> tokens{std::istream_iterator<std::string>{words}, {}};
  for (const std::string& spoiled : tokens) {
    if (spoiled == "|") continue;
    // The empty value drops the token, so that the values after it move up one place.
    for (const std::string value : {"0", "-1", "5", "2147483647", "-2147483648", "3E38", "/", ""}) {
      std::string building;
      // Comparing addresses spoils one place only, even where the same text occurs again. Both
      // loops must therefore go over the same vector by reference.
      for (const std::string& token : tokens)
        building += (&token == &spoiled ? value : token) + " ";
      const Outcome outcome = run_building(building);
      // Statuses 0 and 3 must come with a complete report, the others without one. Status 1 alone
      // ends without the stop line.
      const bool has_results = outcome.status == 0 || outcome.status == 3;
      EXPECT_EQ(has_results, outcome.report.ends_with("SQUARED|1|")) << building;
      EXPECT_EQ(outcome.status != 1, outcome.screen.ends_with(stop_line)) << building;
    }
  }
}

}  // namespace
}  // namespace tivor
