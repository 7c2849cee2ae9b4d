// The DM element record in a drawing view (drawing_view.h): a reader that
// reads it as the DM record library does (GetDM_ExtElm) and adds it to the
// element's view as the record "DM", its fields named as the members of
// CDMElementRec, in their order. The printed form shows the type, the
// classification code, the figure division and the three classes always and
// every other field that differs from its default.
//
// A separate target (DrawingViewDm) so that a view of the element model
// alone does not need the DM record library.
#pragma once

#include "host/drawing_view.h"

namespace host {

// The name of the record the reader adds.
inline constexpr char kDmRecord[] = "DM";

ElementReader DmRecordReader();

}  // namespace host
