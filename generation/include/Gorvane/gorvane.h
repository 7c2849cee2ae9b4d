// The generation library: hatching (make_hat.h), cliff marks (gake.h) and
// slope symbols (slope.h) for host programs that hold a graphic cursor.
// Every generating run writes one new group into the drawing's current
// division, in the division's coordinates, with the attributes of its
// generation kind; previews draw the same figures on a device context.
#pragma once

#include "Gorvane/gake.h"
#include "Gorvane/make_hat.h"
#include "Gorvane/slope.h"
