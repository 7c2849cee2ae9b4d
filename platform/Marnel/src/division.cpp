/*
 * Starts at scale 1000 with the flag clear, other members default-initialised.
 */
#include "Marnel/division.h"

SvyDefDivision::SvyDefDivision() : scale(1000.0), flag(0) {}
