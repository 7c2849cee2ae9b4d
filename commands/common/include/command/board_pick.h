// A pick on the document's board (the host's KMSG_DOCBOARDUPDATE): what a
// page that takes the picked element itself reads from it.
#pragma once

#include "Bormel/notify.h"
#include "Pendrel/document.h"

// The first picked element of the board (kind 80) as an element-pick record
// from control `ctrlId`: its point and number, key and index 0. False (out
// untouched) when the board holds none, the entry is no KDocBoard_UmbrelElm
// or it does not give its point and number, or doc or out is NULL.
bool ReadBoardElmPick(CKDocument* doc, int ctrlId, BORMEL_ELMPICK* out);
