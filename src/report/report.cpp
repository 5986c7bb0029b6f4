/*
 * Prints the results of a solved network as pages of text. Two entry points choose a form by page
 * width and by the units of the input file, and one walk over the model serves them all: first the
 * compartments, then the shafts. Pressure differences and the choice of corrected coefficient are
 * worked out here from the final pressures, while the flows and net flows are read as the solver's
 * last passes left them. So the solution has to be finished before either report is written.
 * Values stay in SI until the moment they are printed.
 */
#include "report/report.h"

#include "report/forms.h"

namespace tivor {
namespace {

constexpr int lines_per_page = 50;  // of compartments, not counting the header

// An opening as seen from one point, in SI.
struct Figures {
  double difference;      // of pressure, positive when it pushes air in, Pa
  float own_coefficient;  // for air that leaves, L/s/√Pa
  float far_coefficient;  // for air that enters, L/s/√Pa
  float area;             // m²
  float flow;             // L/s
};

// The second argument is the size of one output unit in SI, hence the division. Rounding to single
// precision comes after it.
float in_unit(double value, double unit) {
  return static_cast<float>(value / unit);
}

class ResultWalk {
 public:
  ResultWalk(const Model& model, Writer& report, const Form& form)
      : model_{model}, report_{report}, form_{form} {}

  void write() {
    write_compartments();
    for (int s = 1; s <= model_.NS; ++s) write_shaft(s);
  }

 private:
  void write_compartments() {
    report_.write(form_.page.building_header, model_.TITLE);
    int NLINES = 0;  // lines on the current page
    for (int i = 1; i <= model_.NCOMP; ++i) {
      // An estimate made before printing, so that a compartment is not split between pages. With 3
      // connections and 1 outside opening it is 6; on a page already at 46 that makes 52, over 50,
      // so a new header comes first and the count restarts at 6.
      const int lines = model_.NCON(i) + model_.NNOC(i) + 2;
      NLINES += lines;
      if (NLINES > lines_per_page) {
        report_.write(form_.page.building_header, model_.TITLE);
        NLINES = lines;
      }
      write_compartment(i);
    }
    write_units_notice();
  }

  void write_compartment(int i) {
    report_.put(form_.compartment, model_.IFLR(i), number_on_floor(model_, i), pressure(i),
                model_.IT(i), flow(model_.FF(i)));
    write_openings(i, form_.page.compartment_indent);
    report_.write(form_.page.compartment_net, flow(model_.FNET(i)));
  }

  void write_shaft(int s) {
    // A "1" in the first column is the Fortran carriage control for a new page.
    report_.write(R"("1", 20X, A72)", model_.TITLE);
    report_.write(R"(/, /, /, /, 20X, A20, /, /, 20X, "TEMPERATURE PROFILE ", I3, /,)"
                  R"(20X, "SHAFT FLOW COEFFICIENT ", F10.0, /)",
                  model_.SNAME(s), model_.ITS(s),
                  in_unit(model_.CS(s), form_.units.shaft_coefficient));
    report_.write(form_.page.shaft_headings);
    // Shaft points share the numbering of the compartments, from ISH1 to ISH2 inclusive, so the
    // same arrays and write_openings serve both.
    for (int i = model_.ISH1(s); i <= model_.ISH2(s); ++i) {
      report_.put(form_.shaft_point, model_.IFLR(i), pressure(i), flow(model_.FF(i)));
      write_openings(i, form_.page.shaft_indent);
    }
    report_.write(form_.page.shaft_net, flow(model_.FS(s)));
    write_units_notice();
  }

  void write_units_notice() {
    report_.put(form_.notice_lead);
    report_.write(R"("THE FOLLOWING UNITS ARE USED FOR OUTPUT", /)");
    report_.write(form_.units.legend);
  }

  // Ends the point's own line, with its first connection if it has one.
  void write_openings(int i, Layout<> indent) {
    // Without a connection nothing else would end this line, and the first outside opening would
    // run on behind the point's own figures.
    if (model_.NCON(i) == 0) report_.end_record();
    for (int k = 1; k <= model_.NCON(i); ++k) {
      report_.put(k == 1 ? form_.page.gap : indent);
      write_connection(i, k);
    }
    for (int k = 1; k <= model_.NNOC(i); ++k) {
      // No stack term is added, just as FLOWN passes 0 for an outside opening.
      const double DPO = model_.PEXT(i, k) - model_.P(i);  // pressure difference, Pa
      report_.put(indent);
      write_opening(form_.to_outside,
                    {DPO, model_.COI(i, k), model_.COO(i, k), model_.AO(i, k), model_.FO(i, k)},
                    model_.JO(i, k));
    }
  }

  void write_connection(int i, int k) {
    const int j = model_.JC(i, k);
    // Pressure difference, Pa.
    const double DPC = stack_term_of(model_, i, k) + model_.P(j) - model_.P(i);
    const Figures figures{DPC, model_.CCI(i, k), model_.CCJ(i, k), model_.AC(i, k),
                          model_.FC(i, k)};
    // Only a compartment names the shaft at the far end. Seen from a shaft point, or between
    // compartments, the far end is given by floor and number.
    if (i <= model_.NCOMP && j > model_.NCOMP) {
      write_opening(form_.to_shaft, figures, model_.SNAME(shaft_of(model_, j)));
    } else {
      write_opening(form_.to_compartment, figures, model_.IFLR(j), number_on_floor(model_, j));
    }
  }

  // The identity wrapper keeps the layout out of type deduction, so FarEnd follows from the
  // trailing arguments alone: a shaft name, a floor and a number, or an outside direction. The
  // layout must then fit those types.
  template <typename... FarEnd>
  void write_opening(std::type_identity_t<OpeningLayout<FarEnd...>> layout, const Figures& figures,
                     const FarEnd&... far_end) {
    // The sign picks the coefficient: at -5 air leaves, so the point's own air counts. At exactly
    // 0 the far one is shown, though the flow is 0 either way.
    const float difference = in_unit(figures.difference, form_.units.pressure);
    // Corrected coefficient for the air of the upstream side, L/s/√Pa.
    const float KEFF = difference >= 0 ? figures.far_coefficient : figures.own_coefficient;
    // Unlike the other factors, per_coefficient is output units per SI unit, so it multiplies.
    report_.write(layout, far_end..., difference,
                  static_cast<float>(KEFF * form_.units.per_coefficient),
                  in_unit(figures.area, form_.units.area), flow(figures.flow));
  }

  // Only a pressure that needs no conversion is shown from its double precision.
  Real pressure(int i) const {
    // Two separate returns, because a conditional expression would widen the float to double and
    // hide which precision the value has.
    if (in_english_units(model_)) return in_unit(model_.P(i), form_.units.pressure);
    return model_.P(i);
  }

  float flow(float litres_per_second) const { return in_unit(litres_per_second, form_.units.flow); }

  // References only: the model, writer and form must outlive the walk, which both callers ensure
  // by using it as a temporary.
  const Model& model_;
  Writer& report_;
  const Form& form_;
};

}  // namespace

void RPT132(const Model& model, Writer& report) {
  ResultWalk{model, report, in_english_units(model) ? wide_english : wide_si}.write();
}

// The walk passes the same values as for the wide report, so leaving some out is up to the narrow
// forms.
void RPT80(const Model& model, Writer& report) {
  ResultWalk{model, report, in_english_units(model) ? narrow_english : narrow_si}.write();
}

}  // namespace tivor
