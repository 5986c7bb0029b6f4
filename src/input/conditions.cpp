#include <cmath>
#include <utility>

#include "input/refusal.h"
#include "input/stages.h"
#include "input/wind.h"
#include "model/units.h"
#include "text/free_format.h"

namespace tivor {
namespace {

class ConditionsReader : Input {
 public:
  explicit ConditionsReader(const Input& input) : Input{input} {}

  void read() {
    file.read_text(model.TITLE);
    report.write(R"("1", /, /, /, 10X, A72, /, /, /)", model.TITLE);
    read_settings();
    read_heights();
    read_temperatures();
    read_outside_pressures();
  }

 private:
  void read_settings() {
    read_record(file, model.TOUT, model.IUNIT, model.IOUT);
    report.write(R"(5X, "TOUT =", F6.0, ", IUNIT =", I3, ", IOUT =", I3)", model.TOUT, model.IUNIT,
                 model.IOUT);
    if (model.IUNIT != 1 && model.IUNIT != 2) {
      refuse(*this, R"(10X, "INPUT ERROR IN UNIT TYPE DESIGNATION ")");
    }
    if (to_kelvin(model, model.TOUT) <= 0) {
      refuse_value(*this, "TOUT", model.TOUT, "MUST BE ABOVE ABSOLUTE ZERO (0 K)");
    }
  }

  void read_heights() {
    read_record(file, model.NH, NN);
    report.write(R"(5X, "NH =", I3, ", NN =", I3)", model.NH, NN);
    require_count(*this, "NH", model.NH, 1, MFL, "MFL");
    if (NN == 1) {
      read_even_heights();
    } else {
      read_listed_heights();
    }
  }

  void read_even_heights() {
    float DH = 0;  // from one floor level to the next, m or ft
    read_record(file, model.H(1), DH);
    report.write(R"(5X, "H(1) =", F8.2, ", DH =", F8.2)", model.H(1), DH);
    for (int f = 2; f <= model.NH; ++f) {
      model.H(f) = static_cast<float>(double{model.H(f - 1)} + DH);
      if (!std::isfinite(model.H(f))) {
        refuse_value(*this, "DH", DH, "MUST GIVE A FINITE HEIGHT ON FLOOR " + plain(f));
      }
    }
  }

  void read_listed_heights() {
    FreeRecord record{file};
    for (int f = 1; f <= model.NH; ++f) record.read(model.H(f));
    record.end();
    report.write(R"(5X, "HEIGHTS", /, (10F8.2))",
                 list_of(model.NH, [&](int f) { return model.H(f); }));
  }

  void read_temperatures() {
    read_record(file, model.NTP);
    report.write(R"(6X, "NTP =", I3)", model.NTP);
    if (model.NTP > MTP) refuse_dimension(*this, "MTP");
    for (int k = 1; k <= model.NTP; ++k) {
      read_profile_points();
      interpolate_profile(k);
    }
  }

  void read_profile_points() {
    FreeRecord record{file};
    record.read(NP);
    const int pairs = NP <= MFL ? NP : 0;  // too many have no place to go, so only NP is echoed
    for (int j = 1; j <= pairs; ++j) record.read(IFP(j), TFP(j));
    record.end();
    report.write(R"(5X, "TEMPERATURE PROFILE ", /, I5, (10(I4, F7.1)))", NP,
                 list_of(pairs, [&](int j) { return std::pair(IFP(j), TFP(j)); }));
    require_count(*this, "NP", NP, 1, MFL, "MFL");
  }

  // A segment stays in use until the floor of its upper point is reached exactly, which also gives
  // a meaning to points that are out of order.
  void interpolate_profile(int k) {
    int upper = 2;
    for (int f = 1; f <= model.NH; ++f) {
      model.TPROF(k, f) = NP == 1 ? TFP(1) : on_segment(upper - 1, upper, f);
      if (upper < NP && IFP(upper) == f) ++upper;
    }
  }

  float on_segment(int lower, int upper, int floor) const {
    if (IFP(upper) == IFP(lower)) {
      refuse_value(*this, "FLOOR IFP OF POINT " + plain(upper), IFP(upper),
                   "MUST DIFFER FROM THAT OF POINT " + plain(lower));
    }
    const double base = IFP(lower);
    const double change = double{TFP(upper)} - TFP(lower);
    return static_cast<float>(TFP(lower) + (floor - base) * change / (IFP(upper) - base));
  }

  void read_outside_pressures() {
    read_record(file, model.NPO, NN);
    report.write(R"(5X, "NPO =", I3, ", NN =", I3)", model.NPO, NN);
    require_count(*this, "NPO", model.NPO, 1, MPO, "MPO");
    if (NN == 1) {
      read_wind(*this);
    } else {
      for (int k = 1; k <= model.NPO; ++k) read_pressure_profile(k);
    }
  }

  void read_pressure_profile(int k) {
    FreeRecord record{file};
    record.read(model.PGZ);
    for (int f = 1; f <= model.NH; ++f) record.read(model.PO(f, k));
    record.end();
    report.write(R"(5X, "PGZ =", F12.1, /, "PRESSURE PROFILE ", /, (10F12.1))", model.PGZ,
                 list_of(model.NH, [&](int f) { return model.PO(f, k); }));
  }

  // These outlive their record, because a null value keeps the last one read.
  int NN = 0;             // 1 when the heights, or the pressures, are to be computed
  int NP = 0;             // number of points of a temperature profile
  Table<int, MFL> IFP;    // floor of a point of the profile
  Table<float, MFL> TFP;  // temperature of a point of the profile, °C or °F
};

}  // namespace

void read_conditions(const Input& input) {
  ConditionsReader{input}.read();
}

}  // namespace tivor
