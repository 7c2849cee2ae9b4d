// The host's edits: typed values with their own text form, pick lists of
// elements and pieces, and pairs of coordinate edits.
//
// An edit holds a value of the kind its flags give (SetFlags): 0x80 a text,
// 0x20 an integer, 0x02 an angle, 0x40 a real, 0x04 a length (the first that
// is set, in this order); 0x10 makes it a pick field; other bits are kept and
// not read. Without a value kind it holds a real.
//
// Typing changes only the edit's text. The typed text becomes the value when
// in-place editing is fixed (BeginInPlace, then FixInPlace with the key that
// confirmed it): the form is asked (OnBormel_EditChanging) and, when it
// accepts, the value is taken, shown in its text form and the form is told
// (OnBormel_EditChanged). A text that is no number of the edit's kind is not
// taken (a beep; the text stays). An empty text makes the value empty. When
// the edit loses the active state with a text typed and not fixed, the text
// goes back to the value's.
//
// Text forms: lengths and reals with the edit's decimals (SetRealDecimal; 3
// until set), integers in decimal, angles in degrees with the decimals, an
// empty value as "". Units: lengths are in the edit's own unit (mm) whatever
// the unit argument; an angle is shown and typed in degrees, and the unit
// argument of GetAngle/SetAngle says what the caller's value is: 0 radians
// (as PT::Turn takes it with its flag false), 1 degrees.
#pragma once

#include <vector>

#include "Umbrel/records.h"
#include "Wendor/core.h"
#include "mfc/string.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

class CKGcsr;
class CKDocument;
class CKCadForm;
class CKCadXYSuite;

constexpr DWORD KCADEDIT_ANGLE = 0x02;
constexpr DWORD KCADEDIT_LENGTH = 0x04;
constexpr DWORD KCADEDIT_PICK = 0x10;
constexpr DWORD KCADEDIT_INT = 0x20;
constexpr DWORD KCADEDIT_REAL = 0x40;
constexpr DWORD KCADEDIT_TEXT = 0x80;

// The no-value marker of an empty numeric edit.
inline constexpr double KCADEDIT_EMPTY = 1e100;

class PLATFORM_API CKCadInPlaceEdit : public CEdit {
  DECLARE_DYNAMIC(CKCadInPlaceEdit)
 public:
  // Starts in-place editing of the text shown; TRUE when the edit has a live,
  // enabled window.
  virtual BOOL BeginInPlace();
  // Ends it: the text is taken as described at the top of this file, the
  // change confirmed with `key` (VK_RETURN, VK_TAB, 0) and `flags`
  // (BORMEL_KEYF_SHIFT). TRUE when a value was taken.
  virtual BOOL FixInPlace(WORD key, DWORD flags);
  BOOL IsInPlace() const { return m_bInPlace; }

 protected:
  BOOL m_bInPlace = FALSE;
};

class PLATFORM_API CKCadEdit : public CKCadInPlaceEdit {
  DECLARE_DYNAMIC(CKCadEdit)
 public:
  CKCadEdit();
  ~CKCadEdit() override;

  // Typed values. A getter writes the value and returns nonzero when the edit
  // holds one of its kind; an empty numeric edit writes 1e100 and returns 0.
  // A setter shows the value; 1e100 (an empty text for SetStr) empties it.
  int GetLength(double* value, int unit = 0) const;
  void SetLength(double value, int unit = 0);
  int GetReal(double* value) const;
  void SetReal(double value);
  int GetAngle(double* value, int unit = 0) const;
  void SetAngle(double value, int unit = 0);
  int GetInt(int* value) const;
  void SetInt(int value);
  int GetStr(CString* value) const;
  void SetStr(const char* value);
  // No number held.
  BOOL IsDblEmtpy() const;

  void SetFlags(DWORD flags, int redraw);
  DWORD GetFlags() const { return m_dwFlags; }
  void SetRealDecimal(int decimals);
  int GetRealDecimal() const { return m_nDecimal; }
  // The cursor mode while this edit is the active control: the mode (the
  // pages pass 0x8001), the host's select mode bits and a value. Setting it
  // makes the edit pick.
  void SetGcsrModeVal(WORD mode, DWORD selectMode, int value);
  bool HasGcsrMode() const { return m_bGcsrMode; }
  WORD GetGcsrMode() const { return m_nGcsrMode; }
  DWORD GetGcsrSelectMode() const { return m_dwGcsrSelectMode; }
  int GetGcsrModeValue() const { return m_nGcsrValue; }

  // Sets the cursor up while the edit is active: a picking edit puts the
  // cursor into its mode (SetMode with its mode and 1000, and for a
  // CKCadGcsr SetSelectModeEx with its select mode); any other edit puts it
  // back to point input (SetMode(0, 1000)).
  virtual void OnPickModeSetup(CKGcsr* cursor);
  // Takes the pick that the document's board holds into the owning form: the
  // first entry of kind 80 as OnBormel_ElmPicked, else the first of kind 81 as
  // OnBormel_ElmPiecePicked. The pick list is not changed. 1 when a pick was
  // passed on, 0 when the board holds none (or a read fails).
  virtual int OnPickBoardUpdate(CKDocument* doc);

  // The pick lists. Element numbers are kept once each, in order; pieces in
  // the order picked. Changes are drawn as highlights (pendrel records).
  // IsSelectElm (and so SelectElm) answers without a scan of the list.
  BOOL SelectElm(ULONG elmNo);
  BOOL UnSelectElm(ULONG elmNo);
  BOOL IsSelectElm(ULONG elmNo) const;
  int GetSelectElmCnt() const { return static_cast<int>(m_elms.size()); }
  // The first selected element's number; 0xFFFFFFFF when none.
  ULONG GetSelectElmNoTop() const;
  ULONG GetSelectElmNo(int index) const;
  BOOL SelectPiece(const UMBRELSELECT_PIECE& piece);
  // Removes piece `index`; FALSE when there is none.
  BOOL UnSelectPiece(int index);
  BOOL GetSelectPiece(int index, UMBRELSELECT_PIECE& out) const;
  int GetSelectPieceCnt() const { return static_cast<int>(m_pieces.size()); }
  void SelectClear();
  // Whether list changes are drawn as highlights (1 at first).
  void SetSelectDrawFlag(int draw) { m_bDrawSelect = draw != 0; }

  // The form that holds the edit, or NULL.
  CKCadForm* GetForm() const;
  // The coordinate pair the edit belongs to, or NULL.
  CKCadXYSuite* GetXYSuite() const { return m_pSuite; }

  // The layer's part.
  BOOL FixInPlace(WORD key, DWORD flags) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Drops a typed text that was not fixed (the value's text comes back).
  void CancelTyping();
  BOOL HasTyped() const { return m_bTyped; }
  void SetXYSuite(CKCadXYSuite* suite) { m_pSuite = suite; }
  // The value as a number (1e100 when empty); ints converted.
  double NumberValue() const;
  // Takes a number as the value (1e100 empties it) without notifications.
  void SetNumberValue(double value);

 private:
  enum class ValueKind { Text, Int, Angle, Real, Length };
  ValueKind Kind() const;
  int NumberChangeKind() const;  // the change kind of this edit's number
  void Show();
  bool Parse(const CString& text, double* number) const;

  DWORD m_dwFlags = 0;
  int m_nDecimal = 3;
  double m_dValue = KCADEDIT_EMPTY;  // numbers; angles in radians
  CString m_strValue;                // texts
  BOOL m_bTyped = FALSE;
  bool m_bShowing = false;
  bool m_bGcsrMode = false;
  WORD m_nGcsrMode = 0;
  DWORD m_dwGcsrSelectMode = 0;
  int m_nGcsrValue = 0;
  bool m_bDrawSelect = true;
  std::vector<ULONG> m_elms;
  // The numbers of m_elms as an open hash set, so that IsSelectElm needs
  // no scan: 0xFFFFFFFF marks a free slot (that number itself is kept in
  // m_bNoneSelected); at most half the slots are used.
  std::vector<ULONG> m_elmSlots;
  std::size_t m_nElmSlotsUsed = 0;
  bool m_bNoneSelected = false;
  bool FindElmSlot(ULONG elmNo, std::size_t* slot) const;
  bool InsertElmNo(ULONG elmNo);  // false when it is there already
  void EraseElmNo(ULONG elmNo);
  std::vector<UMBRELSELECT_PIECE> m_pieces;
  CKCadXYSuite* m_pSuite = nullptr;
};

// A pair of coordinate edits (X and Y) with their labels. Input mode 1 lets
// the cursor enter the pair's point: a point picked while one of its edits
// is active fills both (a change of kind 3). The form owns the pair.
class PLATFORM_API CKCadXYSuite {
 public:
  CKCadXYSuite(int flags, CKCadEdit* xEdit, CKCadEdit* yEdit, int xLabel, int yLabel);
  ~CKCadXYSuite();
  CKCadXYSuite(const CKCadXYSuite&) = delete;
  CKCadXYSuite& operator=(const CKCadXYSuite&) = delete;

  // Writes X and Y (1e100 for an empty coordinate; z untouched); nonzero when
  // both hold a value. `flag` is accepted for the host's signature.
  int GetXY(PT& pt, int flag) const;
  // Shows the point (1e100 empties a coordinate).
  void SetXY(const PT& pt, int flag);
  void Reset();
  int GetInpMode() const { return m_nInpMode; }
  void SetInpMode(int mode) { m_nInpMode = mode; }
  int GetInpModeMask() const { return m_nInpModeMask; }
  void SetInpModeMask(int mask) { m_nInpModeMask = mask; }
  int GetFlags() const { return m_nFlags; }
  CKCadEdit* GetXEdit() const { return m_pX; }
  CKCadEdit* GetYEdit() const { return m_pY; }
  int GetXCtrlID() const;
  int GetYCtrlID() const;
  int GetXLabelID() const { return m_nXLabel; }
  int GetYLabelID() const { return m_nYLabel; }
  BOOL HasCtrl(int ctrlId) const;

 private:
  int m_nFlags;
  CKCadEdit* m_pX;
  CKCadEdit* m_pY;
  int m_nXLabel;
  int m_nYLabel;
  int m_nInpMode = 1;
  int m_nInpModeMask = 1;
};
