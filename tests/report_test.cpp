// What the approved reports do not show.
#include "report/report.h"

#include "buildings.h"

namespace tivor {
namespace {

// A room with a door to a shaft, a vent, and an opening to itself. The figures are round in English
// units: 248.8 Pa, 4.719 L/s and 0.0929 m² are 1 in H2O, 10 cfm and 1 ft².
Model solved_model(int IUNIT) {
  Model model = CLEAR();
  model.IUNIT = IUNIT;
  model.NCOMP = model.NS = model.IT(1) = model.IFLR(1) = model.IFLR(2) = 1;
  model.ISH1(1) = model.ISH2(1) = 2;
  model.SNAME(1).fill('S');
  model.P(1) = 248.8;
  model.FF(1) = 4.719F;
  model.FNET(1) = -47.19F;
  model.NCON(1) = 2;
  model.NNOC(1) = model.JO(1, 1) = model.JC(1, 2) = 1;
  model.JC(1, 1) = 2;
  model.AC(1, 1) = model.AC(1, 2) = model.AO(1, 1) = 0.0929F;
  model.FC(1, 1) = model.FO(1, 1) = -47.19F;
  model.CCI(1, 1) = model.CCI(1, 2) = model.COI(1, 1) = 1;
  model.CCJ(1, 1) = model.CCJ(1, 2) = model.COO(1, 1) = 2;
  return model;
}

TEST(Report, WideEnglishFormShowsTheUpstreamCoefficient) {
  Paper paper;
  RPT132(solved_model(2), paper.writer());
  const std::string indent = repeated(53, " ");
  EXPECT_THAT(
      paper.text(),
      HasSubstr("|      1         1        1.000       1         10.   "
                "SSSSSSSSSSSSSSSSSSSS        -1.000            33.     1.000     -100.0|" +
                indent + "FLOOR  1 COMPARTMENT  1       .000            67.     1.000         .0|" +
                indent + "OUTSIDE DIRECTION  1        -1.000            33.     1.000     -100.0|" +
                repeated(117, " ") + "-100.0 NET|"));
  EXPECT_THAT(paper.text(), HasSubstr("|      1      .000         0.|"));
}

TEST(Report, NarrowFormHasNoRoomForALargeNetFlow) {
  Paper paper;
  RPT80(solved_model(1), paper.writer());
  EXPECT_THAT(paper.text(), HasSubstr("|" + repeated(72, " ") + "NET****|"));
}

// A room with one opening counts three lines, and one with two counts four.
TEST(Report, StartsANewPageAtLine51) {
  const auto pages = [](int small_rooms, int large_rooms) {
    const std::string report =
        run_building(site(1) + "1|1 1 " + plain(small_rooms + large_rooms) + "|" +
                     repeated(small_rooms, leaky_room) +
                     repeated(large_rooms, "0 0 2 0. 1|1 .65 .02  1 .65 .02|") + "0")
            .report;
    return report.find("ADJUSTED") == report.rfind("ADJUSTED") ? 1 : 2;
  };
  EXPECT_EQ(pages(14, 2), 1);
  EXPECT_EQ(pages(13, 3), 2);
}

}  // namespace
}  // namespace tivor
