// The results: one per outward row of a route point, plus point or height
// difference, averaged with the matching return row where there is one.
#pragma once

namespace colvane {

// Frees the results and builds them from the rows of the last reduction.
void BuildResults();

}  // namespace colvane
