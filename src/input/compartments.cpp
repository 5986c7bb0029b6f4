#include <cstdint>
#include <vector>

#include "input/openings.h"
#include "input/refusal.h"
#include "input/stages.h"
#include "text/free_format.h"

namespace tivor {
namespace {

// A compartment as the file describes it, which is the same on every floor of its group.
struct Description {
  float FF = 0;  // fixed flow into it, L/s or cfm
  int IT = 0;    // temperature profile
  std::vector<Opening> same_floor;
  std::vector<Opening> floor_above;
  std::vector<Opening> outside;
};

class CompartmentReader : Input {
 public:
  explicit CompartmentReader(const Input& input) : Input{input} {}

  void read() {
    read_floor_count();
    while (IF2 != model.NFLS) {
      read_group();
      for (int floor = IF1; floor <= IF2; ++floor) fill_floor(floor);
    }
    model.NCOMP = points_;
    for (int point = 1; point <= model.NCOMP; ++point) check_floor_above(point);
  }

 private:
  void read_floor_count() {
    read_record(file, model.NFLS);
    report.write(R"(/, 5X, "NFLS =", I3)", model.NFLS);
    if (model.NFLS > model.NH) refuse(*this, R"(10X, "INPUT ERROR NO. OF FLOORS EXCEEDS NH ")");
    require_range(*this, "NFLS", model.NFLS, 1, model.NH);
  }

  void read_group() {
    const int next_floor = IF2 + 1;
    read_record(file, IF1, IF2, NOC);
    report.write(R"(5X, "IF1 =", I3, ", IF2 =", I3, ", NOC =", I3)", IF1, IF2, NOC);
    if (IF1 > IF2) refuse(*this, R"(10X, "INPUT ERROR IF1 .GT. IF2 ")");
    // The first group may leave empty floors below it; each later one follows the one before.
    require_range(*this, "IF1", IF1, next_floor, next_floor == 1 ? model.NFLS : next_floor);
    require_range(*this, "IF2", IF2, IF1, model.NFLS);
    if (NOC < 0) refuse_value(*this, "NOC", NOC, "MUST BE 0 OR MORE");
  }

  void fill_floor(int floor) {
    model.NOCF(floor) = NOC;
    model.NCUM(floor + 1) = static_cast<float>(double{model.NCUM(floor)} + NOC);
    for (int n = 1; n <= NOC; ++n) {
      const int point = next_point();
      descriptions_(point) = floor == IF1 ? read_description(point) : typical_copy(n, floor);
      store(point, floor);
    }
  }

  int next_point() {
    if (points_ == MB) {
      model.NCOMP = points_;  // so that the dump lists them
      refuse_dimension(*this, "MB");
    }
    return ++points_;
  }

  Description read_description(int point) {
    Description room;
    read_record(file, NZ, NA, NNO, room.FF, room.IT);
    report.write(R"(5X, "NZ =", I3, " NA = ", I3, ", NNO =", I3, ", FF =", F8.1, ",  IT =", I3)",
                 NZ, NA, NNO, room.FF, room.IT);
    check_counts_and_profile(point, room.IT);

    room.same_floor = read_list(same_floor_heading, NZ);
    for (const Opening& opening : room.same_floor) {
      require_range(*this, "SAME-FLOOR J", opening.J, 1, NOC);
    }
    room.floor_above = read_list(floor_above_heading, NA);
    room.outside = read_list(outside_heading, NNO);
    for (const Opening& opening : room.outside) require_pressure_profile(*this, opening);
    return room;
  }

  void check_counts_and_profile(int point, int IT) const {
    if (std::int64_t{NZ} + NA > MC) refuse_dimension(*this, "MC");
    if (NNO > MPO) refuse_dimension(*this, "MPO");
    if (IT < 1 || IT > model.NTP) {
      refuse(*this,
             R"(10X, "COMPARTMENT", I4, /, 10X, "TEMPERATURE PROFILE ", I4, "  DOES NOT EXIST ")",
             point, IT);
    }
    require_range(*this, "NZ", NZ, 0, MC);
    require_range(*this, "NA", NA, 0, MC);
    require_range(*this, "NNO", NNO, 0, MPO);
  }

  std::vector<Opening> read_list(Layout<> heading, int count) {
    std::vector<Opening> openings = read_openings(file, count);
    if (count > 0) report.write(heading);
    for (const Opening& opening : openings) echo_opening(report, opening);
    return openings;
  }

  Description typical_copy(int n, int floor) const {
    Description room = descriptions_(point_on_floor(model, IF1, n));
    if (floor == model.NFLS) room.floor_above.clear();
    return room;
  }

  void store(int point, int floor) {
    const Description& room = descriptions_(point);
    model.IFLR(point) = floor;
    model.FF(point) = room.FF;
    model.IT(point) = room.IT;
    connect(point, floor, room.same_floor);
    connect(point, floor + 1, room.floor_above);
    for (const Opening& opening : room.outside) add_outside_connection(*this, point, opening);
  }

  void connect(int point, int far_floor, const std::vector<Opening>& openings) {
    for (const auto& [J, C, A] : openings) {
      add_connection(*this, point, point_on_floor(model, far_floor, J), C, A);
    }
  }

  // This waits for the last group, because the floor above may belong to a later one.
  void check_floor_above(int point) const {
    const int floor = model.IFLR(point);
    const int rooms_above = floor < model.NFLS ? model.NOCF(floor + 1) : 0;
    for (const Opening& opening : descriptions_(point).floor_above) {
      const std::string field = place_of(model, point) + ", FLOOR-ABOVE J";
      if (rooms_above == 0) {
        refuse_value(*this, field, opening.J, "NEEDS A COMPARTMENT ON FLOOR " + plain(floor + 1));
      }
      require_range(*this, field, opening.J, 1, rooms_above);
    }
  }

  int points_ = 0;                       // numbered so far; NCOMP stays 0 until all are whole
  Table<Description, MB> descriptions_;  // by point

  // These outlive their record, because a null value keeps the last one read.
  int IF1 = 0;  // lowest floor of a group of like floors
  int IF2 = 0;  // highest floor of the group
  int NOC = 0;  // number of compartments on each of its floors
  int NZ = 0;   // number of a compartment's connections on its own floor
  int NA = 0;   // number of its connections to the floor above
  int NNO = 0;  // number of its outside connections
};

}  // namespace

void read_compartments(const Input& input) {
  CompartmentReader{input}.read();
}

}  // namespace tivor
