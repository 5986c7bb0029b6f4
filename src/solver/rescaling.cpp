#include "solver/rescaling.h"

#include <algorithm>

namespace tivor {
namespace {

// The range onto which the areas are mapped, m². Its width is not quite the difference of its ends.
constexpr double smallest_rescaled = 0.1F;
constexpr double largest_rescaled = 0.3F;
constexpr double rescaled_width = 0.2F;

// The outside slots are 1 to NPO, not the point's own count. That only moves the start of the
// second solution, but the last digits of a report depend on it.
template <typename Visit>
void for_each_area(Model& model, Visit visit) {
  for (int i = 1; i <= model.NTOT; ++i) {
    for (int k = 1; k <= model.NCON(i); ++k) visit(model.AC(i, k));
    for (int k = 1; k <= model.NPO; ++k) visit(model.AO(i, k));
  }
}

}  // namespace

bool rescale_areas(Model& model) {
  float AMAX = 0;  // largest area, m²
  for_each_area(model, [&](float area) { AMAX = std::max(AMAX, area); });
  if (AMAX < largest_rescaled) return false;

  const auto ASCALE = static_cast<float>(rescaled_width / (AMAX - smallest_rescaled));  // slope
  const auto ASHIFT = static_cast<float>((1.0 - ASCALE) * smallest_rescaled);  // offset, m²
  for_each_area(model, [&](float& area) {
    if (area >= smallest_rescaled) area = static_cast<float>(double{area} * ASCALE + ASHIFT);
  });
  return true;
}

}  // namespace tivor
