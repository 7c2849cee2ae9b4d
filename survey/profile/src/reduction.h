// The reduction of the field book to rows and run summaries: the run builders
// over the sections, turning points merged, run summaries, closure (method
// 'O', or 'H' which halves the difference of the two runs), distribution of
// the closure correction and the signs of segment distances.
//
// A reduction reads the observation lists without creating any and leaves the
// current list as it was. Every reduction first frees all rows.
#pragma once

#include <cstddef>

#include "Colvane/colvane.h"

namespace colvane {

// The whole field book: all sections as one outward run in section order and
// one return run in reverse order. -1 when there are no sections.
int ReduceAll(bool distribute);

// One observation list (a return list with the outward run of its section).
// -1 when there are no lists, -2 when none has this key.
int ReduceList(bool distribute, int sectionId, int direction, int resurvey);

// Row `index` of the outward or return rows as a client reads it: in
// ground-height mode ground rows carry the ground height of their point and
// stake values too small to matter read as unset. False on a bad index.
bool ReadRow(bool outward, int index, JdnSyubo& out);

// Distributes the misclosure of a run over its rows. The start row is held
// fixed. By setups (distributeKind 1): the k-th setup after the start gets
// k/n of the misclosure, n the number of steps (setups after the start, and
// the last row when it is no setup); by distance: the share of the distance
// covered, nothing when the run has no length. The last row gets the whole
// misclosure; other rows take the value of the setup before them. Corrections
// are in units of the last height digit.
void Distribute(JdnSyubo* rows, std::size_t count, JdnSyuboInf& inf, const JdnCalJkn& jkn, bool ground,
                char method);

}  // namespace colvane
