#pragma once

namespace vexo {

/// The number that the "%g" text of `value` reads back as, or 0 when `value` is not finite.
double RoundToSixDigits(double value);

}  // namespace vexo
