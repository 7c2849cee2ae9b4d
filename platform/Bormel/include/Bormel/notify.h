// The records of the form notifications (CKCadForm's OnBormel_* virtuals).
#pragma once

#include "Umbrel/records.h"
#include "Wendor/core.h"
#include "win/export.h"
#include "win/types.h"

class CWnd;
class CKCadEdit;

// A control gains (OnBormel_CtrlSetActive) or loses (OnBormel_CtrlKillActive)
// the active state. nOtherCtrlID names the control on the other side of the
// move (the one losing it, or the one gaining it), 0 when there is none.
struct PLATFORM_API BORMEL_CTRLACTIVE {
  int nCtrlID = 0;
  CWnd* pCtrl = nullptr;
  int nOtherCtrlID = 0;
};

// Change kinds of an edit.
constexpr int BORMEL_EC_X = 1;      // the X value of a coordinate pair
constexpr int BORMEL_EC_Y = 2;      // the Y value of a coordinate pair
constexpr int BORMEL_EC_XY = 3;     // a whole point (a picked point) of a pair
constexpr int BORMEL_EC_TEXT = 4;   // the text of a text edit
// The number of a numeric edit, by the edit's value kind:
constexpr int BORMEL_EC_LENGTH = 5;  // a length edit
constexpr int BORMEL_EC_INT = 10;    // an integer edit
constexpr int BORMEL_EC_REAL = 11;   // a real edit
constexpr int BORMEL_EC_ANGLE = 12;  // an angle edit (radians)

// Flags of the change: how the user confirmed it.
constexpr UINT BORMEL_ECF_FIX = 0x1;   // with Enter (or a pick)
constexpr UINT BORMEL_ECF_NEXT = 0x2;  // Enter or Tab: on to the next control
constexpr UINT BORMEL_ECF_PREV = 0x4;  // Shift+Tab: back to the previous control
constexpr UINT BORMEL_ECF_STAY = 0x8;  // neither: the focus stays

// An edit's value changes: first OnBormel_EditChanging (nonzero accepts; a
// refused change leaves the edit's value as it was and its text as typed),
// then, when accepted, OnBormel_EditChanged.
struct PLATFORM_API BORMEL_EDITCHANGE {
  int nCtrlID = 0;
  int nChangeKind = 0;            // BORMEL_EC_*
  const char* pszText = nullptr;  // the typed text; NULL when nothing was typed
  // The new number (kinds 5, 10, 11, 12; kinds 1 and 2 the new coordinate); 1e100 for an
  // empty field. Angles in radians.
  double dValue = 1e100;
  // Kinds 1 to 3: the pair's point with the change applied; 1e100 for an
  // empty coordinate.
  PT pt{1e100, 1e100};
  UINT nFlags = 0;
  CKCadEdit* pEdit = nullptr;

  BOOL ShouldFixData() const { return (nFlags & BORMEL_ECF_FIX) != 0; }
  BOOL ShouldGotoNextCtrl() const { return (nFlags & BORMEL_ECF_NEXT) != 0; }
  BOOL ShouldGotoPrevCtrl() const { return (nFlags & BORMEL_ECF_PREV) != 0; }
  BOOL ShouldStayThisCtrl() const { return (nFlags & BORMEL_ECF_STAY) != 0; }
};

// A point picked with the cursor (page coordinates) while nCtrlID is active.
struct PLATFORM_API BORMEL_PTPICK {
  int nCtrlID = 0;
  PT pt;
};

// An element picked: the control that picked it, the key, the board index
// (or the picked piece's index), the pick point and the element number.
struct PLATFORM_API BORMEL_ELMPICK {
  int nCtrlID = 0;
  int nKey = 0;
  int nIndex = 0;
  PT pt;
  ULONG nElmNo = 0xFFFFFFFFu;
};

// A piece of an element picked.
struct PLATFORM_API BORMEL_ELMPIECEPICK {
  int nCtrlID = 0;
  int nKey = 0;
  int nIndex = 0;
  UMBRELSELECT_PIECE piece;
};

// Shift was held with the key.
constexpr DWORD BORMEL_KEYF_SHIFT = 0x1;

// Enter or Tab leaves a control (OnBormel_NextFocus), or Tab finds no next
// control (OnBormel_NullTabKey).
struct PLATFORM_API BORMEL_NEXTFOCUS {
  int nCtrlID = 0;
  WORD nKey = 0;     // VK_RETURN or VK_TAB
  DWORD nFlags = 0;  // BORMEL_KEYF_SHIFT
};

// An arrow key in a control.
struct PLATFORM_API BORMEL_ARROWKEY {
  int nCtrlID = 0;
  WORD nKey = 0;  // VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN
  DWORD nFlags = 0;
};

// The frame message with which the host tells the client form that the
// document's pick board changed (wParam: the document).
constexpr UINT KMSG_DOCBOARDUPDATE = 0x8024;

// The frame message with which the host tells the client form that the user
// pressed Enter in the view (no arguments); the form decides what it
// confirms.
constexpr UINT KMSG_VIEWRETURNKEY = 0x80D3;
