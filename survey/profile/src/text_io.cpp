/*
 * Formats set numbers to three or four decimals; the added 1e-7 lifts values held just below a
 * rounding tie.
 */
#include "text_io.h"

#include "numeric.h"
#include "survey/record_fields.h"

namespace colvane {

std::string Number3(double value) { return IsSet(value) ? survey::Format("%.3lf", value + 1e-7) : std::string(); }

std::string Angle4(double value) { return IsSet(value) ? survey::Format("%.4lf", value + 1e-7) : std::string(); }

}  // namespace colvane
