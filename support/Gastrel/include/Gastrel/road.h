// The road-drawing facade: the host's road programs drive longitudinal and
// cross-section road drawings through these functions without knowing which
// drawing database is in use.
//
// The main frame's road tool bar (Get_PRoadBar) holds the mode, the road's
// two handles and the current drawing database. A non-zero mode is
// longitudinal (a J_CadDB), 0 cross-section (an O_CadDB), except that
// Get_JCADDB asks for exactly 1. A call forwarded to the database goes to
// the class its mode names, and only when the database is of that class; a
// database of the other class, like a missing bar or database, gives the
// function's neutral result (0, NULL or nothing) and calls nothing. The
// facade keeps no state of its own and shows no message.
#pragma once

#include "Jannor/caddb.h"
#include "Kestrin/o_caddb.h"
#include "Marnel/division.h"
#include "Pendrel/survey_document.h"
#include "Umbrel/attr.h"
#include "Xemrel/road_bar.h"
#include "mfc/collections.h"
#include "mfc/string.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

extern "C" {

// The road bar of the host's main frame; NULL without frame or bar.
SUITE_EXPORT CKXemrel* Get_PRoadBar();

// The bar's own calls (only while it is active, for Lay_RemakeDIB):
// which -1 redraws every road drawing's document in turn (until GetDoc gives
// NULL), -2 all at once (UpdateView(NULL)), any other the one of that number.
SUITE_EXPORT void Lay_RemakeDIB(int which);
SUITE_EXPORT LONG Lay_CreateZumen(int n);
SUITE_EXPORT LONG Lay_DeleteZumen(int a, int b);
SUITE_EXPORT int Lay_GetZumenName(int n, CString* name1, CString* name2, CString* name3);
SUITE_EXPORT CKSvyCadDocument* Lay_GetDoc(int n);

// The bar's database when its mode is exactly 1 (J) or 0 (O) and it is of
// that class; with `create` non-zero, no database held and both road
// handles set, one is made first (MakeJODB(0)). NULL otherwise.
SUITE_EXPORT J_CadDB* Get_JCADDB(int create);
SUITE_EXPORT O_CadDB* Get_OCADDB(int create);
// Makes the database of the bar's mode for the current part system's part
// database, the road handles and `value`, and gives it to the bar: 1 when it
// opened (Is_pOKEx); 0, nothing left made, without a part system or part
// database, bar, road handles or memory, when it does not open, or when the
// bar holds a database already (that one stays).
SUITE_EXPORT int MakeJODB(int value);

// Forwarded to the database (SetJPaper or SetOPaper, and so on).
SUITE_EXPORT int SetJOPaper();
SUITE_EXPORT int CreateAllZumen(CKSvyCadDocument* doc);  // either class
SUITE_EXPORT int CreateZumen(int n, CKSvyCadDocument* doc);
SUITE_EXPORT void DeleteJOPaper(int n);
SUITE_EXPORT void AllDeleteJOPaper();
SUITE_EXPORT void ChangeJOPaper(int n, CKSvyCadDocument* doc);
// Deletes the bar's database; the bar then holds none.
SUITE_EXPORT void DeleteJOHandle();
SUITE_EXPORT int SetZumenInfo(int n, CString* info1, CString* info2, CString* info3);
// The drawing-name dialog over the bar on one record per value (the value
// and the name at the same index): 1 and every record written back (the
// value's low byte, the name) when the user confirmed; 0, both arrays
// unchanged, when not, without bar, for NULL arrays or fewer names than
// values.
SUITE_EXPORT int GetSaveName(CByteArray* values, CStringArray* names);
SUITE_EXPORT void SetSakuzu();
SUITE_EXPORT int HaichiCancel();  // longitudinal only
SUITE_EXPORT void GetDegi(int* a, ULONG* b, WORD* c, WORD* d);
SUITE_EXPORT void Finish(int how);
SUITE_EXPORT int SetDefDivision(SvyDefDivision* division);
// With a database: the drawing-style dialog of the mode over `parent`; 1
// when it gives non-zero.
SUITE_EXPORT int SetRoadZskDlg(CWnd* parent);
SUITE_EXPORT int SetPlay();
SUITE_EXPORT int Replace();  // cross-section only
// The page is cut to 16 bits.
SUITE_EXPORT int CreateDoc_From_Page(CKSvyCadDocument* doc, int page, CKSvyCadDocument* target);
SUITE_EXPORT int GetZumenUmbrelAttr(UmbrelAttr* attr);

// A new database of that class for `doc` and its part database, the
// caller's (delete it with DeleteJHandle_Zumen or DeleteOHandle_Zumen); NULL
// for a NULL document or without memory. The bar is not asked.
SUITE_EXPORT J_CadDB* Get_JCADDB_Zumen(CKSvyCadDocument* doc);
SUITE_EXPORT O_CadDB* Get_OCADDB_Zumen(CKSvyCadDocument* doc);
// One function under both names: deletes `db` (NULL: nothing).
SUITE_EXPORT void DeleteJHandle_Zumen(JO_CadDB* db);
SUITE_EXPORT void DeleteOHandle_Zumen(JO_CadDB* db);

}  // extern "C"
