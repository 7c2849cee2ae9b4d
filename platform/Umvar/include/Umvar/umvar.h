// The host's report forms by form kind.
//
// The forms of kind K are the files "*.frm" (Xandel/form.h) in the folder
// "<form folder>/<K>" (the host's form folder, umvar::SetFormFolder in
// Umvar/testing.h), in the order of their names. The user chooses the forms
// to print with FormSelectDlg; a print-out brackets its documents with
// FormGlobalStartNotCmp and FormGlobalEndNotCmp (the host counts them).
#pragma once

#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

// The user's form selection for kind `kind`: nonzero when the user
// confirmed it, 0 when the user cancelled.
PLATFORM_API int FormSelectDlg(int kind, int flag);
// The number of forms of the kind (0 without a folder for it).
PLATFORM_API int GetFormCnt(int kind, int flag);
// The path of form `index` of the kind: TRUE and `name`, or FALSE (and an
// empty `name`) for an index outside 0..GetFormCnt - 1.
PLATFORM_API BOOL GetFormFileName(int kind, int index, CString& name, int flag);
// The print-out's bracket.
PLATFORM_API void FormGlobalStartNotCmp();
PLATFORM_API void FormGlobalEndNotCmp();
