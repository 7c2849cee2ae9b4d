// A survey point's elevation from the survey point database of the
// application's active part document (KorGetApp, CKPartDocument, its
// KorvaSvySysDB and the database handle it holds; Yelmor).
#pragma once

#include "win/types.h"

// The elevation of point `pointNo` when its record is read and its flags say
// it has one (flags & 0x30 == 0x10); 0.0 otherwise: no part document, no
// survey database or handle, a record that cannot be read, a point without
// an elevation.
double GetSurveyPointElevation(ULONG pointNo);
