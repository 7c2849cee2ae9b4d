// The numeric kit: zero test, rounding by the modes of a rounding rule,
// packed angles (d.mmss) and the decimal text parser. Every value the library
// computes goes through Round under one rule of the conditions.
#pragma once

#include <string_view>

#include "Brennic/brennic.h"

namespace brennic {

// |x| <= 1e-9.
bool IsZero(double x);

// x rounded to `digits` places (clamped to 0 to 15) by `mode`: modes 0 to 9
// add m/10 + 0.00001 (9: 0.99999) to the scaled magnitude and truncate, so 5
// is half up, 0 truncation and 9 rounding up, each with a tolerance of 0.00001
// of the last place; any other mode is 5. A value that is not finite, or
// whose scaled magnitude is 2^53 or more, is returned as it is.
double RoundDigits(double x, int digits, int mode);

// As RoundDigits, but 0.0 stays 0.0 and mode 10 rounds half to even (a
// negative value under mode 10 rounds as mode 5: -2.5 gives -3).
double Round(double x, int digits, int mode);
double RoundHalfEven(double x, int digits);

// Round with the digits and mode of a rule of the conditions.
inline double Round(double x, const OdnRndRule& rule) { return Round(x, rule.digits, rule.mode); }

// Packed angle d.mmss to seconds and back.
double DmsToSeconds(double dms);
double SecondsToDms(double seconds);

// A packed angle rounded to a unit: 0 degrees, 1 minutes, 3 hundredths of a
// second, any other value whole seconds. An angle that is not finite, or one
// of 2^53 seconds or more (no second of it can be told apart), is returned as
// it is, as Round returns what it cannot scale.
double RoundAngle(double dms, int unit, int mode);
inline double RoundAngle(double dms, const OdnRndRule& rule) { return RoundAngle(dms, rule.digits, rule.mode); }

// A packed angle in radians. Seconds digits of 60 or more carry into the
// minutes (and "99" loses its fraction), so 12.3499999... reads as 12°35'.
double DmsToRadians(double dms);

// The number in a decimal text: leading bytes 1 to 32 skipped, an optional
// "-", junk before the first digit 1-9 or "." passed over, then digits with
// a decimal point (the last one counts); no exponent. At most 18 digits are
// significant; further digits before the decimal point keep their scale,
// further fraction digits are dropped. No digit gives 0.0. Looks at no more
// than 256 bytes.
double TextToNumber(std::string_view text);

}  // namespace brennic
