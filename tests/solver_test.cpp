/*
 * Checks the calculation, first in single steps and then in whole buildings. The small tests call
 * the flow law, the pressure search, the linear solver, the first estimate and the coefficients
 * directly, with figures that can be worked out by hand. The Solution tests run a building text
 * and judge it by status and report: 0 for a solution, 3 for results that did not converge, 2 for
 * a failure without results. They compare printed text to the blank, so a change of layout breaks
 * them as well as a change of arithmetic.
 */
#include <limits>

#include "buildings.h"
#include "solver/coefficients.h"
#include "solver/first_estimate.h"
#include "solver/flows.h"
#include "solver/linear_solver.h"
#include "solver/pressure_search.h"
#include "text/endings.h"

namespace tivor {
namespace {

using testing::ElementsAre;

// The first case works out as 6 + 4 - 1 = 9, whose root 3 times the coefficient 2 gives 6. In the
// second the difference is -4, and the flow keeps its sign. A coefficient of exactly 0.001 still
// lets air through, a smaller one does not.
TEST(FlowLaw, FollowsTheRootOfTheDifferenceAboveTheLeastCoefficient) {
  EXPECT_EQ(FLOWC(1, 6, 4, 2), 6);
  EXPECT_EQ(FLOWC(4, 0, 0, 2), -4);
  EXPECT_EQ(FLOWC(0, 1, 0, 0.001F), 0.001F);
  EXPECT_EQ(FLOWC(0, 1, 0, 0.0009F), 0);
}

// The steps of 1, 5 and 25 are all measured from the starting pressure 100, and go down because
// the flow there is negative. Between 95 with flow -11 and 75 with flow 9, the straight line
// crosses zero at 84.
TEST(PressureSearch, StepsOutFivefoldAndThenInterpolates) {
  std::vector<double> trials;
  double pressure = 100;
  EXPECT_TRUE(search_pressure(pressure, -16, [&](double trial) {
    trials.push_back(trial);
    return static_cast<float>(84 - trial);
  }));
  EXPECT_THAT(trials, ElementsAre(99, 95, 75, 84));
  EXPECT_EQ(pressure, 84);
}

TEST(PressureSearch, AcceptsTrial101ButNoLaterOneAndNoInfiniteStart) {
  const auto succeeds = [](float start, int first_hit) {
    double pressure = 0;
    int trial = 0;
    // The flow becomes zero at trial number first_hit. For the infinite start that would be the
    // first trial, so only the start itself can cause the failure.
    return search_pressure(pressure, start,
                           [&](double) { return ++trial < first_hit ? -1.0F : 0.0F; });
  };
  EXPECT_TRUE(succeeds(1, 101));
  EXPECT_FALSE(succeeds(1, 102));
  EXPECT_FALSE(succeeds(std::numeric_limits<float>::infinity(), 1));
}

// Adding the second row to the first gives 2, 1, 7 and a usable pivot without changing the
// solution. Doubling a row does not change it either: 2E-36 grows to 1.6E-35 and is accepted,
// while 1E-36 gets no further than 8E-36 and stops the run.
TEST(LinearSolver, MendsSmallPivots) {
  using Rows = std::array<std::array<double, 3>, 2>;
  const auto solution = [](const Rows& rows) {
    EQSYS system;
    system.NEQ = 2;
    for (int i = 0; i < 2; ++i) {
      // The third column is the right-hand side; the system counts from 1, the array from 0.
      for (int j = 0; j < 3; ++j) system.AMAT(i + 1, j + 1) = rows[i][j];
    }
    LINSOL(system, Paper{}.writer());
    return std::pair{system.XSOL(1), system.XSOL(2)};
  };
  EXPECT_EQ(solution({{{0, 1, 3}, {2, 0, 4}}}), std::pair(2.0, 3.0));          // by adding a row
  EXPECT_EQ(solution({{{1, 0, 2}, {0, 2E-36, 4E-36}}}), std::pair(2.0, 2.0));  // by three doublings
  EXPECT_THROW(solution({{{1, 0, 2}, {0, 1E-36, 2E-36}}}), FatalStop);
}

// The iterations would hide a poor estimate. Here 8 L/s pass 1 + 3 and then 2 L/s/Pa.
TEST(FirstEstimate, AddsUpOpeningsBetweenTheSameRooms) {
  Model model = CLEAR();
  model.NH = model.NPO = 1;
  model.NCOMP = 2;
  for (const int i : {1, 2}) {
    model.NCON(i) = 2;
    // 3 - i is the other room, so both openings are listed from both sides. If the second replaced
    // the first instead of adding to it, P(1) would be 4 + 8 / 3 and not 6.
    model.JC(i, 1) = model.JC(i, 2) = 3 - i;
    model.CCI(i, 1) = 1;
    model.CCI(i, 2) = 3;
  }
  model.FF(1) = 8;
  model.NNOC(2) = 1;
  model.COI(2, 1) = 2;
  INITP(model, Paper{}.writer());
  EXPECT_EQ(model.P(1), 6);
  EXPECT_EQ(model.P(2), 4);
}

TEST(Solution, IsRepeatedWhenAnAreaWasRescaled) {
  const std::string notice = "              1     ITERATIONS |";
  const std::string closed_room = "0 0 1 0. 1|1 .65 ";
  const std::pair<std::string, int> cases[] = {
      {closed_room + ".29|0", 1},
      {closed_room + ".3|0", 2},
      {"0 0 2 0. 1|1 .65 .02  1 .65 2.|0", 1},  // an outside slot beyond NPO does not count
      {leaky_room + "1|S|1. 1 1 1|1 0. 1 .65 .02|1 .65 2.|1|2 1|1 0 0", 2},  // a removed one does
  };
  for (const auto& [room, solutions] : cases) {
    // The .0 before the notices and the 1 after them fix their number, so one solution too many
    // fails as well.
    EXPECT_THAT(run_building(site(1) + "1|1 1 1|" + room).report,
                HasSubstr(".0|" + repeated(solutions, notice) + "1"))
        << room;
  }
}

TEST(Solution, ThatDoesNotConvergeIsSaidToAndStillReported) {
  // An area of .29 is not rescaled, so there is a single solution and its failure decides the
  // status.
  const Outcome outcome = run_building(tight_rooms("10.", ".29", ".0001"));
  const std::string ones = "     " + repeated(35, "1") + "|";
  EXPECT_EQ(outcome.status, 3);
  EXPECT_THAT(outcome.report,
              HasSubstr(".0||||||" + ones + "|     FAILURE OF MAIN PROGRAM TO CONVERGE||" + ones +
                        "||           5001     ITERATIONS |1"));
  EXPECT_THAT(outcome.report, EndsWith("SQUARED|1|"));
  EXPECT_THAT(outcome.screen, EndsWith("(80 OR 132)|" + stop_line));
}

TEST(Solution, OnTheTrueAreasDecidesTheStatus) {
  const Outcome first_cut_off = run_building(tight_rooms("10.", ".3", ".005"));
  EXPECT_THAT(first_cut_off.report, HasSubstr("5001     ITERATIONS | "));
  EXPECT_EQ(first_cut_off.status, 0);

  const Outcome second_cut_off = run_building(tight_rooms("5.", "2.", ".005"));
  // The failure message of the second solution is printed right after the notice of the first. A
  // 5001 before those blank lines would mean that the first had been cut off too.
  EXPECT_THAT(second_cut_off.report, Not(HasSubstr("5001     ITERATIONS |||")));
  EXPECT_EQ(second_cut_off.status, 3);
}

TEST(Solution, ThatFailsEndsTheRunWithStatus2) {
  const auto singular = [](const std::string& code) {
    return "||||||          PROGRAM FAILURE   " + code + "||||||";
  };
  const auto excessive = [](const std::string& pass) {
    const std::string stars = "          " + repeated(20, "*") + "|";
    return "|||" + stars + "||          EXCESSIVE ITERATIONS  |          IN " + pass + "|||" +
           stars + "||||||";
  };
  // Rounding leaves a pivot to each cluster of three rooms.
  const std::string cluster = "1 0 0 200. 1|2 .65 .02|1 0 0 -100. 1|3 .65 .05|";
  const std::string three_rooms = head(1) + calm + "1|1 1 3|" + cluster;
  const std::string four_rooms = replaced(three_rooms, "1 1 3|", "1 1 4|");
  // The place of the closed room decides the code: 0 when it comes first, 4 when it comes last.
  const std::pair<std::string, std::string> cases[] = {
      {site(1) + "1|1 1 0|0", singular("0")},
      {site(1) + "1|1 1 2|0 0 0 0. 1|" + leaky_room + "0", singular("0")},
      {site(1) + "1|1 1 2|" + leaky_room + "0 0 0 0. 1|0", singular("4")},
      {three_rooms + "0 0 0 -100.1 1|0", singular("4")},
      {three_rooms + "0 0 1 -100.1 1|1 .65 0.|0", singular("4")},  // a window of no area
      {three_rooms + "0 0 0 -100.1 1|1|S|1. 1 1 1|0 0. 3 0. .02|0", singular("4")},  // or a door
      // The fourth room lists a door to the cluster, but the cluster's own entry for it is closed.
      {four_rooms + "1 0 0 -100.1 1|4 0. .02|1 0 1 0. 1|3 .65 .02|1 .65 .02|0", singular("4")},
      {site(1) + "1|1 1 1|0 0 1 10. 1|1 .65 1E-7|0", excessive("BLDGP")},  // a fan in a sealed room
      {site(1) + "1|1 1 1|0 0 1 0. 1|1 3E38 .2|0", excessive("BLDGP")},    // not a number
      {rooms(1) + "1|S|1. 1 1 1|0 10. 9 0 0|0", excessive("SHAFTP")},
  };
  for (const auto& [building, message] : cases) {
    const Outcome outcome = run_building(building);
    EXPECT_EQ(outcome.status, 2) << building;
    // Unlike a refusal, a failed solution ends the report with its message, and no dump follows.
    EXPECT_THAT(outcome.report, EndsWith(".0|" + message)) << building;
    EXPECT_THAT(outcome.screen, EndsWith(stop_line));
  }
}

TEST(Solution, NeedsOnlyAWayThroughOtherRoomsOrToAClosedShaft) {
  const std::string corridor = "1|1 1 3|1 0 0 10. 1|2 .65 .02|1 0 0 0. 1|3 .65 .02|";
  // In the second ending the shaft has no opening to the outside, but its fan draws off the 10
  // that the first room is supplied with.
  for (const std::string& end : {leaky_room + "0", "0 0 0 0. 1|1|S|1. 1 1 1|0 -10. 3 .65 .02|0"s}) {
    EXPECT_EQ(run_building(site(1) + corridor + end).status, 0) << end;
  }
}

TEST(Coefficients, StopAtAPointInNoShaft) {
  Model model = CLEAR();
  // One point is announced, but the cleared model has no shaft that it could belong to.
  model.NTOT = 1;
  Paper paper;
  EXPECT_THROW(CORR(model, paper.writer()), FatalStop);
  EXPECT_EQ(paper.text(), "|||          PROGRAM STOPPED IN SUBROUTINE CORR  |||");
}

}  // namespace
}  // namespace tivor
