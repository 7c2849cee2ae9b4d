/*
 * Defines the road-part interface's defaulted constructor and virtual destructor out of line.
 */
#include "Olbrin/olbrin.h"

COlbrin::COlbrin() = default;
COlbrin::~COlbrin() = default;
