#pragma once

#include "core/elements/direction.h"
#include "core/platform/color.h"

#include <functional>

namespace vexo {

class Painter;

/// One line of pixels, without its last.
struct Stripe {
    int from;
    int to;
    Color color;
};

/// Rows that follow one another, or with swapped axes columns.
struct StripeRun {
    Axes axes;
    int first;  ///< the y of stripe 0
    int step;   ///< 1 or -1
    int count;
};
constexpr Axes kRows{false};
constexpr Axes kColumns{true};

/// Asks only for the stripes that can be seen, so a huge figure costs no more than one that fills the view.
void PaintStripes(Painter& painter, const StripeRun& run, const std::function<Stripe(int index)>& stripeAt);

}  // namespace vexo
