/*
 * Reads each shaft as a head, a typical floor that is laid over all its floors, and exceptions
 * that then alter single floors. The points continue the numbering of the compartments, one for
 * each floor in rising order. The steps must keep their order, since the typical floor fills
 * points already numbered and the exceptions search the lists it has filled.
 */
#include <cstdint>
#include <vector>

#include "input/openings.h"
#include "input/refusal.h"
#include "input/stages.h"
#include "text/free_format.h"

namespace tivor {
namespace {

// Closes the gap so that slots 1 to NCON stay in use: removing slot 2 of 4 copies 3 to 2 and 4 to
// 3, and leaves a count of 3.
void remove_connection(Model& model, int i, int slot) {
  for (int k = slot; k < model.NCON(i); ++k) {
    set_connection(model, i, k, model.JC(i, k + 1), model.CC(i, k + 1), model.AC(i, k + 1));
  }
  --model.NCON(i);
}

// The slot that falls out of the count is not cleared: its area still counts in the rescaling.
void remove_outside_connection(Model& model, int i, int slot) {
  for (int k = slot; k < model.NNOC(i); ++k) {
    // The outside pressure is not passed along, because it is looked up again from J.
    set_outside_connection(model, i, k,
                           {model.JO(i, k + 1), model.CO(i, k + 1), model.AO(i, k + 1)});
  }
  --model.NNOC(i);
}

class ShaftReader : Input {
 public:
  explicit ShaftReader(const Input& input) : Input{input} {}

  void read() {
    // Held apart from NS until it is known to fit, since the dump after a refusal goes through NS
    // shafts.
    int count = 0;
    read_record(file, count);
    if (count > MS) refuse_dimension(*this, "MS");
    model.NS = count;
    model.NTOT = model.NCOMP;
    for (int s = 1; s <= model.NS; ++s) {
      read_head(s);
      number_points(s);
      read_typical_floor(s);
      read_record(file, NEX);
      // Counts down a copy, so that NEX is still there for a null value in the next shaft's
      // record.
      for (int left = NEX; left > 0; --left) read_exception(s);
    }
  }

 private:
  void read_head(int s) {
    file.read_text(model.SNAME(s));
    report.write("5X, A20", model.SNAME(s));
    read_record(file, model.CS(s), model.NFS1(s), model.NFS2(s), model.ITS(s));
    report.write(R"(5X, "CS =", F9.1, ", NFS1 =", I3, ", NFS2 =", I3, ", ITS =", I3)", model.CS(s),
                 model.NFS1(s), model.NFS2(s), model.ITS(s));
  }

  void number_points(int s) {
    // The floors are not checked yet, so the difference is taken in 64 bits, where no pair of int
    // values can overflow it. Floors 3 to 7 give 7 - 3 + 1 = 5 points.
    const std::int64_t points = std::int64_t{model.NFS2(s)} - model.NFS1(s) + 1;
    if (model.NTOT + points > MM) refuse_dimension(*this, "MM");
    require_range(*this, "NFS1", model.NFS1(s), 1, model.NH);
    require_range(*this, "NFS2", model.NFS2(s), model.NFS1(s), model.NH);
    require_range(*this, "ITS", model.ITS(s), 1, model.NTP);
    if (points > 1 && model.CS(s) == 0) {
      refuse_value(*this, "CS", model.CS(s), "MUST NOT BE 0 IN A SHAFT OF TWO OR MORE FLOORS");
    }
    // Set only after the checks, because the dump takes an ISH1 of 0 to mean a shaft without
    // points. With NTOT at 12, floors 3 to 7 become points 13 to 17.
    model.ISH1(s) = model.NTOT + 1;
    for (int f = model.NFS1(s); f <= model.NFS2(s); ++f) model.IFLR(++model.NTOT) = f;
    model.ISH2(s) = model.NTOT;
  }

  void read_typical_floor(int s) {
    // A null value here keeps what the previous shaft left, and for inside_ that may come from its
    // last exception.
    read_record(file, NNO, FFF, inside_.J, inside_.C, inside_.A);
    report.write(R"(5X, "NNO =", I3, ", FFF =", F8.1, ", J =", I3, ", C =", F10.3, ", A =", F9.4)",
                 NNO, FFF, inside_.J, inside_.C, inside_.A);
    require_count(*this, "NNO", NNO, 0, MPO, "MPO");
    const std::vector<Opening> outside = read_openings(file, NNO);
    for (const Opening& opening : outside) echo_opening(report, opening);
    // A second pass, so that the whole record is echoed before any profile is refused.
    for (const Opening& opening : outside) require_pressure_profile(*this, opening);
    for (int i = model.ISH1(s); i <= model.ISH2(s); ++i) fill_point(i, outside);
  }

  void fill_point(int i, const std::vector<Opening>& outside) {
    for (const Opening& opening : outside) add_outside_connection(*this, i, opening);
    const int floor = model.IFLR(i);
    // Above the last floor with compartments, a point gets its outside openings but neither the
    // fixed flow nor a connection.
    if (floor > model.NFLS) return;
    model.FF(i) = FFF;
    // A J below 1 is left to the derived network, since an exception may yet remove it.
    const auto& [J, C, A] = inside_;
    // A floor with too few compartments gets no connection: a J of 5 passes over a floor that has
    // 4.
    if (J <= model.NOCF(floor)) add_connection(*this, i, point_on_floor(model, floor, J), C, A);
  }

  void read_exception(int s) {
    read_record(file, KE, IFF);
    report.write(R"(5X, "KE =", I3, ", IFF =", I3)", KE, IFF);
    if (KE < 1 || KE > 3) refuse(*this, R"(10X, "INPUT ERROR IN EXCEPTIONS TO SHAFT DATA ")");
    require_range(*this, "IFF", IFF, model.NFS1(s), model.NFS2(s));
    // Points follow the floors one by one: with ISH1 = 13 and NFS1 = 3, floor 5 is point 13 + 5 -
    // 3 = 15.
    const int i = model.ISH1(s) + IFF - model.NFS1(s);
    if (KE == 1) change_fixed_flow(i);
    if (KE == 2) change_outside_connection(i);
    if (KE == 3) change_connection(s, i);
  }

  void change_fixed_flow(int i) {
    read_record(file, model.FF(i));
    report.write(R"(5X, "FF =", F8.1)", model.FF(i));
  }

  void change_outside_connection(int i) {
    read_opening(outside_heading, outside_);
    require_pressure_profile(*this, outside_);
    // The profile number identifies the entry. A known one is replaced, or removed when C is 0; an
    // unknown one is added whatever its C.
    const int slot = find_slot(model.JO, i, model.NNOC(i), outside_.J);
    if (slot == 0) {
      add_outside_connection(*this, i, outside_);
    } else if (outside_.C == 0) {
      remove_outside_connection(model, i, slot);
    } else {
      set_outside_connection(model, i, slot, outside_);
    }
  }

  void change_connection(int s, int i) {
    read_opening(same_floor_heading, inside_);
    const auto& [J, C, A] = inside_;
    // J is not checked here; derive_network later refuses a shaft connection that leaves the
    // network or the floor.
    const int far_point = point_on_floor(model, IFF, J);
    const int slot = find_slot(model.JC, i, model.NCON(i), far_point);
    // An area of 0 removes a connection, whereas for an outside opening it is the coefficient that
    // decides.
    if (slot != 0 && A == 0) {
      remove_connection(model, i, slot);
    } else if (slot != 0) {
      // An unknown far point is added if C is not 0 or the list is empty. Otherwise a message is
      // written and the run goes on.
      set_connection(model, i, slot, far_point, C, A);
    } else if (C != 0 || model.NCON(i) == 0) {
      add_connection(*this, i, far_point, C, A);
    } else {
      report.write(R"(/, /, /, 5X, "ERROR IN SHAFT ", I2, "EXCEPTION KE = ", I2,)"
                   R"(2X, "FLOOR", I3, /, /)",
                   s, KE, IFF);
    }
  }

  void read_opening(Layout<> heading, Opening& opening) {
    read_record(file, opening.J, opening.C, opening.A);
    report.write(heading);
    echo_opening(report, opening);
  }

  // These outlive their record, because a null value keeps the last one read.
  int NNO = 0;       // number of outside connections on every floor of the shaft
  float FFF = 0;     // fixed flow on every floor up to NFLS, L/s or cfm
  Opening inside_;   // to a compartment: the typical one, then that of an exception
  Opening outside_;  // of an exception
  int NEX = 0;       // number of exceptions of the shaft
  int KE = 0;        // kind of an exception: 1 fixed flow, 2 outside, 3 same floor
  int IFF = 0;       // floor of an exception
};

}  // namespace

void read_shafts(const Input& input) {
  ShaftReader{input}.read();
}

}  // namespace tivor
