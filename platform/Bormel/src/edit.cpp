/*
 * Implements the dialog edits that hold a number or a text, the selection lists they carry, and
 * the pairing of two edits into a point. Show redraws the window text from the stored value; typed
 * text becomes that value only in FixInPlace, once it has been parsed and the form has accepted
 * it. Numbers of every kind share m_dValue, with angles in radians and KCADEDIT_EMPTY for an empty
 * field. Selected element numbers live in m_elms for their order and in a hash table for quick
 * duplicate checks, and the two must change together.
 */
#include "Bormel/edit.h"

#include <cstdint>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "Bormel/cadgcsr.h"
#include "Bormel/form.h"
#include "Pendrel/document.h"
#include "Pendrel/testing.h"
#include "Wendor/number.h"

namespace {

// Radians per degree: 90 typed into an angle edit is stored as about 1.5708.
constexpr double kDegree = 3.14159265358979323846 / 180.0;

bool IsEmpty(double v) { return v == KCADEDIT_EMPTY; }


}  // namespace

IMPLEMENT_DYNAMIC(CKCadInPlaceEdit, CEdit)
IMPLEMENT_DYNAMIC(CKCadEdit, CKCadInPlaceEdit)

BOOL CKCadInPlaceEdit::BeginInPlace() {
  if (m_hWnd == nullptr || !::IsWindow(m_hWnd) || !IsWindowEnabled()) return FALSE;
  m_bInPlace = TRUE;
  return TRUE;
}

BOOL CKCadInPlaceEdit::FixInPlace(WORD, DWORD) {
  BOOL began = m_bInPlace;
  m_bInPlace = FALSE;
  return began;
}

CKCadEdit::CKCadEdit() = default;
CKCadEdit::~CKCadEdit() = default;

// The first flag in this order wins, so TEXT with INT is a text edit; with none of them set the
// edit is real.
CKCadEdit::ValueKind CKCadEdit::Kind() const {
  if ((m_dwFlags & KCADEDIT_TEXT) != 0) return ValueKind::Text;
  if ((m_dwFlags & KCADEDIT_INT) != 0) return ValueKind::Int;
  if ((m_dwFlags & KCADEDIT_ANGLE) != 0) return ValueKind::Angle;
  if ((m_dwFlags & KCADEDIT_REAL) != 0) return ValueKind::Real;
  if ((m_dwFlags & KCADEDIT_LENGTH) != 0) return ValueKind::Length;
  return ValueKind::Real;
}

int CKCadEdit::NumberChangeKind() const {
  switch (Kind()) {
    case ValueKind::Int: return BORMEL_EC_INT;
    case ValueKind::Angle: return BORMEL_EC_ANGLE;
    case ValueKind::Length: return BORMEL_EC_LENGTH;
    default: return BORMEL_EC_REAL;
  }
}

void CKCadEdit::Show() {
  // Text typed but not confirmed is dropped here, since the window is about to show the stored
  // value.
  m_bTyped = FALSE;
  if (m_hWnd == nullptr) return;
  CString text;
  ValueKind kind = Kind();
  if (kind == ValueKind::Text) {
    text = m_strValue;
  } else if (!IsEmpty(m_dValue)) {
    if (kind == ValueKind::Int) {
      text.Format("%d", static_cast<int>(std::lround(m_dValue)));
    } else {
      double shown = kind == ValueKind::Angle ? m_dValue / kDegree : m_dValue;
      char buffer[DTOA_MAX];
      _DtoA(&shown, buffer, static_cast<short>(m_nDecimal));
      text = buffer;
    }
  }
  m_bShowing = true;
  SetWindowText(text);
  m_bShowing = false;
}

// Turns typed text into the stored unit. Blank text is valid and gives KCADEDIT_EMPTY; on false
// the number is left untouched.
bool CKCadEdit::Parse(const CString& typed, double* number) const {
  CString text = typed;
  text.Trim();
  if (text.IsEmpty()) {
    *number = KCADEDIT_EMPTY;
    return true;
  }
  char* end = nullptr;
  // strtoll and strtod set errno on failure but do not reset it, so an old error would refuse good
  // input.
  errno = 0;
  if (Kind() == ValueKind::Int) {
    long long v = std::strtoll(text, &end, 10);
    // The whole text must be used up: "12.5" stops at the point and is refused. Reading into long
    // long lets a value such as 3000000000 be compared with the int range.
    if (errno != 0 || end == nullptr || *end != '\0' || v < INT_MIN || v > INT_MAX) return false;
    *number = static_cast<double>(v);
    return true;
  }
  double v = std::strtod(text, &end);
  if (errno != 0 || end == nullptr || *end != '\0' || !std::isfinite(v)) return false;
  *number = Kind() == ValueKind::Angle ? v * kDegree : v;
  return true;
}

double CKCadEdit::NumberValue() const { return m_dValue; }

// The number setters end here. NaN and infinity become empty, and an integer edit rounds and then
// clamps: 2.5 gives 3, 3e9 gives 2147483647.
void CKCadEdit::SetNumberValue(double value) {
  m_dValue = std::isfinite(value) ? value : KCADEDIT_EMPTY;
  if (Kind() == ValueKind::Int && !IsEmpty(m_dValue)) {
    m_dValue = std::clamp(std::round(m_dValue), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
  }
  Show();
}

int CKCadEdit::GetLength(double* value, int) const {
  if (value == nullptr) return 0;
  *value = m_dValue;
  return IsEmpty(m_dValue) ? 0 : 1;
}
void CKCadEdit::SetLength(double value, int) { SetNumberValue(value); }
int CKCadEdit::GetReal(double* value) const { return GetLength(value, 0); }
void CKCadEdit::SetReal(double value) { SetNumberValue(value); }

int CKCadEdit::GetAngle(double* value, int unit) const {
  if (value == nullptr) return 0;
  if (IsEmpty(m_dValue)) {
    *value = KCADEDIT_EMPTY;
    return 0;
  }
  *value = unit == 1 ? m_dValue / kDegree : m_dValue;
  return 1;
}

void CKCadEdit::SetAngle(double value, int unit) {
  // The empty marker must not be scaled, or it would no longer compare equal to KCADEDIT_EMPTY.
  SetNumberValue(IsEmpty(value) || unit != 1 ? value : value * kDegree);
}

// Unlike GetLength, which writes KCADEDIT_EMPTY, this leaves the caller's variable alone when the
// field is empty.
int CKCadEdit::GetInt(int* value) const {
  if (value == nullptr || IsEmpty(m_dValue)) return 0;
  *value = static_cast<int>(std::lround(m_dValue));
  return 1;
}
void CKCadEdit::SetInt(int value) { SetNumberValue(value); }

int CKCadEdit::GetStr(CString* value) const {
  if (value == nullptr) return 0;
  if (Kind() == ValueKind::Text) {
    *value = m_strValue;
    return m_strValue.IsEmpty() ? 0 : 1;
  }
  value->Empty();
  // A number edit hands out its formatted text; while something is typed and not yet confirmed it
  // answers as if empty.
  if (m_hWnd != nullptr && !m_bTyped) GetWindowText(*value);
  return value->IsEmpty() ? 0 : 1;
}

void CKCadEdit::SetStr(const char* value) {
  m_strValue = value;
  Show();
}

BOOL CKCadEdit::IsDblEmtpy() const { return Kind() == ValueKind::Text ? m_strValue.IsEmpty() : IsEmpty(m_dValue); }

void CKCadEdit::SetFlags(DWORD flags, int) {
  m_dwFlags = flags;
  // The new flags may change the kind, so the same value has to be formatted again.
  Show();
}

void CKCadEdit::SetRealDecimal(int decimals) {
  m_nDecimal = std::clamp(decimals, 0, 15);
  Show();
}

void CKCadEdit::SetGcsrModeVal(WORD mode, DWORD selectMode, int value) {
  m_bGcsrMode = true;
  m_nGcsrMode = mode;
  m_dwGcsrSelectMode = selectMode;
  m_nGcsrValue = value;
}

// Sets the cursor for this edit when it becomes active. An edit that does not pick gets the point
// mode; a mode given by SetGcsrModeVal goes before the plain pick mode with its select mode
// 0x8000.
void CKCadEdit::OnPickModeSetup(CKGcsr* cursor) {
  if (cursor == nullptr) return;
  bool picks = m_bGcsrMode || (m_dwFlags & KCADEDIT_PICK) != 0;
  if (!picks) {
    cursor->SetMode(KGCSR_MODE_POINT, 1000);
    return;
  }
  cursor->SetMode(m_bGcsrMode ? m_nGcsrMode : KGCSR_MODE_PICK, 1000);
  if (cursor->IsKindOf(RUNTIME_CLASS(CKCadGcsr))) {
    static_cast<CKCadGcsr*>(cursor)->SetSelectModeEx(m_bGcsrMode ? m_dwGcsrSelectMode : 0x8000);
  }
}

// Passes the first entry of the pick board to the form, elements before pieces. An entry with a
// field that cannot be read sends nothing and returns 0.
int CKCadEdit::OnPickBoardUpdate(CKDocument* doc) {
  CKCadForm* form = GetForm();
  if (doc == nullptr || form == nullptr) return 0;
  if (doc->GetBoardCnt(KDOCBOARD_UMBRELELM) > 0) {
    auto* entry = dynamic_cast<KDocBoard_UmbrelElm*>(doc->GetBoard(KDOCBOARD_UMBRELELM, 0));
    BORMEL_ELMPICK record;
    record.nCtrlID = GetDlgCtrlID();
    if (entry == nullptr || !entry->GetPt(record.pt) || !entry->GetElmNo(record.nElmNo) ||
        !entry->GetKey(record.nKey) || !entry->GetBoardIndex(record.nIndex)) {
      return 0;
    }
    form->SendElmPicked(record);
    return 1;
  }
  if (doc->GetBoardCnt(KDOCBOARD_UMBRELELMPIECE) > 0) {
    auto* entry = dynamic_cast<KDocBoard_UmbrelElmPiece*>(doc->GetBoard(KDOCBOARD_UMBRELELMPIECE, 0));
    BORMEL_ELMPIECEPICK record;
    record.nCtrlID = GetDlgCtrlID();
    if (entry == nullptr || !entry->GetData(record.piece) || !entry->GetKey(record.nKey) ||
        !entry->GetBoardIndex(record.nIndex)) {
      return 0;
    }
    form->SendElmPiecePicked(record);
    return 1;
  }
  return 0;
}

namespace {

// Highlights (mode 1) or takes back (mode 0) one element or piece of a list.
void DrawSelection(CKCadEdit* edit, ULONG elmNo, const UMBRELSELECT_PIECE* piece, unsigned short mode) {
  CKCadForm* form = edit->GetForm();
  CKDocument* doc = form != nullptr ? form->GetDocument() : nullptr;
  if (doc == nullptr) return;
  KUmbrelSelectFunc highlight(doc, 0, nullptr);
  if (piece != nullptr) {
    highlight.DrawPiece(0, *piece, mode);
    return;
  }
  std::unique_ptr<UMBRELELM> elm(CreateElmObj(doc->GetUMBREL(), elmNo));
  if (elm != nullptr) highlight.DrawObj(elm.get(), mode);
}

}  // namespace

namespace {

// Marks an unused slot, so this number itself cannot be stored in the table; m_bNoneSelected
// stands for it instead.
constexpr ULONG kFreeSlot = 0xFFFFFFFFu;

// The table size is a power of two, so mask keeps the low bits of the mixed number: with 16 slots,
// element 1 has home 9 and element 2 has home 2.
std::size_t HomeSlot(ULONG elmNo, std::size_t mask) {
  return static_cast<std::size_t>((static_cast<std::uint64_t>(elmNo) * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
}

}  // namespace

bool CKCadEdit::FindElmSlot(ULONG elmNo, std::size_t* slot) const {
  if (m_elmSlots.empty()) return false;
  std::size_t mask = m_elmSlots.size() - 1;
  // The search ends at a free slot at the latest, and InsertElmNo keeps at least half of the table
  // free, so there is one to find.
  for (std::size_t i = HomeSlot(elmNo, mask);; i = (i + 1) & mask) {
    if (m_elmSlots[i] == kFreeSlot) return false;
    if (m_elmSlots[i] == elmNo) {
      *slot = i;
      return true;
    }
  }
}

bool CKCadEdit::InsertElmNo(ULONG elmNo) {
  if (elmNo == kFreeSlot) {
    if (m_bNoneSelected) return false;
    m_bNoneSelected = true;
    return true;
  }
  std::size_t slot = 0;
  if (FindElmSlot(elmNo, &slot)) return false;
  // Grows before the table would be more than half full: 16 slots take 8 numbers, the ninth makes
  // it 32.
  if ((m_nElmSlotsUsed + 1) * 2 > m_elmSlots.size()) {
    std::vector<ULONG> grown(m_elmSlots.empty() ? 16 : m_elmSlots.size() * 2, kFreeSlot);
    std::size_t mask = grown.size() - 1;
    // A home depends on the mask, so the numbers are placed anew. The old table is untouched until
    // the swap, which keeps it valid if the allocation throws.
    for (ULONG no : m_elmSlots) {
      if (no == kFreeSlot) continue;
      std::size_t i = HomeSlot(no, mask);
      while (grown[i] != kFreeSlot) i = (i + 1) & mask;
      grown[i] = no;
    }
    m_elmSlots.swap(grown);
  }
  std::size_t mask = m_elmSlots.size() - 1;
  std::size_t i = HomeSlot(elmNo, mask);
  while (m_elmSlots[i] != kFreeSlot) i = (i + 1) & mask;
  m_elmSlots[i] = elmNo;
  ++m_nElmSlotsUsed;
  return true;
}

void CKCadEdit::EraseElmNo(ULONG elmNo) {
  if (elmNo == kFreeSlot) {
    m_bNoneSelected = false;
    return;
  }
  std::size_t hole = 0;
  if (!FindElmSlot(elmNo, &hole)) return;
  // Moves the numbers after the hole back where their probe passes it.
  std::size_t mask = m_elmSlots.size() - 1;
  for (std::size_t j = (hole + 1) & mask; m_elmSlots[j] != kFreeSlot; j = (j + 1) & mask) {
    std::size_t home = HomeSlot(m_elmSlots[j], mask);
    // Compares the distances from j back to the number's home and to the hole. With the hole at 3,
    // a number at 5 with home 2 moves (3 >= 2), one with home 4 stays (1 < 2). Simply freeing the
    // slot would end later searches too early.
    if (((j - home) & mask) >= ((j - hole) & mask)) {
      m_elmSlots[hole] = m_elmSlots[j];
      hole = j;
    }
  }
  m_elmSlots[hole] = kFreeSlot;
  --m_nElmSlotsUsed;
}

BOOL CKCadEdit::SelectElm(ULONG elmNo) {
  if (!InsertElmNo(elmNo)) return FALSE;
  try {
    m_elms.push_back(elmNo);
  } catch (...) {
    // Undoes the table entry when the list cannot grow, so both still hold the same numbers.
    EraseElmNo(elmNo);
    throw;
  }
  if (m_bDrawSelect) DrawSelection(this, elmNo, nullptr, 1);
  return TRUE;
}

BOOL CKCadEdit::UnSelectElm(ULONG elmNo) {
  auto it = std::find(m_elms.begin(), m_elms.end(), elmNo);
  if (it == m_elms.end()) return FALSE;
  m_elms.erase(it);
  EraseElmNo(elmNo);
  if (m_bDrawSelect) DrawSelection(this, elmNo, nullptr, 0);
  return TRUE;
}

BOOL CKCadEdit::IsSelectElm(ULONG elmNo) const {
  std::size_t slot = 0;
  return (elmNo == kFreeSlot ? m_bNoneSelected : FindElmSlot(elmNo, &slot)) ? TRUE : FALSE;
}

ULONG CKCadEdit::GetSelectElmNoTop() const { return m_elms.empty() ? UMBREL_NONE : m_elms.front(); }

ULONG CKCadEdit::GetSelectElmNo(int index) const {
  return index >= 0 && index < GetSelectElmCnt() ? m_elms[static_cast<std::size_t>(index)] : UMBREL_NONE;
}

BOOL CKCadEdit::SelectPiece(const UMBRELSELECT_PIECE& piece) {
  m_pieces.push_back(piece);
  if (m_bDrawSelect) DrawSelection(this, piece.elmNo, &piece, 1);
  return TRUE;
}

BOOL CKCadEdit::UnSelectPiece(int index) {
  if (index < 0 || index >= GetSelectPieceCnt()) return FALSE;
  // Copied first, because the erase removes the entry that the drawing below needs.
  UMBRELSELECT_PIECE piece = m_pieces[static_cast<std::size_t>(index)];
  m_pieces.erase(m_pieces.begin() + index);
  if (m_bDrawSelect) DrawSelection(this, piece.elmNo, &piece, 0);
  return TRUE;
}

BOOL CKCadEdit::GetSelectPiece(int index, UMBRELSELECT_PIECE& out) const {
  if (index < 0 || index >= GetSelectPieceCnt()) return FALSE;
  out = m_pieces[static_cast<std::size_t>(index)];
  return TRUE;
}

void CKCadEdit::SelectClear() {
  // The lists are moved out and the members emptied before anything is drawn, so a call back into
  // the edit during drawing sees an empty selection.
  std::vector<ULONG> elms = std::move(m_elms);
  std::vector<UMBRELSELECT_PIECE> pieces = std::move(m_pieces);
  m_elms.clear();
  m_elmSlots.clear();
  m_nElmSlotsUsed = 0;
  m_bNoneSelected = false;
  m_pieces.clear();
  if (!m_bDrawSelect) return;
  for (ULONG no : elms) DrawSelection(this, no, nullptr, 0);
  for (const auto& p : pieces) DrawSelection(this, p.elmNo, &p, 0);
}

CKCadForm* CKCadEdit::GetForm() const {
  CWnd* parent = m_hWnd != nullptr ? GetParent() : nullptr;
  return parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CKCadForm)) ? static_cast<CKCadForm*>(parent) : nullptr;
}

LRESULT CKCadEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CHAR) m_bTyped = TRUE;
  return CKCadInPlaceEdit::WindowProc(message, wParam, lParam);
}

// Puts the stored value back over unconfirmed typing; the form calls it when the control loses the
// active state.
void CKCadEdit::CancelTyping() {
  if (m_bTyped) Show();
  m_bInPlace = FALSE;
}

// Confirms the edit. TRUE means the value was stored; after bad input or a refusal the typed text
// is still there to correct.
BOOL CKCadEdit::FixInPlace(WORD key, DWORD flags) {
  m_bInPlace = FALSE;
  bool pickOnly = (m_dwFlags & KCADEDIT_PICK) != 0 &&
                  (m_dwFlags & (KCADEDIT_TEXT | KCADEDIT_INT | KCADEDIT_ANGLE | KCADEDIT_REAL | KCADEDIT_LENGTH)) == 0;
  if (m_hWnd == nullptr || pickOnly) {
    CancelTyping();
    return FALSE;
  }
  BORMEL_EDITCHANGE record;
  record.nCtrlID = GetDlgCtrlID();
  record.pEdit = this;
  CString typed;
  if (m_bTyped) {
    GetWindowText(typed);
    // Points into the local typed, so a handler that wants the text later must copy it.
    record.pszText = typed;
  }
  bool shift = (flags & BORMEL_KEYF_SHIFT) != 0;
  bool next = key == VK_RETURN || (key == VK_TAB && !shift);
  bool prev = key == VK_TAB && shift;
  // Enter gives FIX and NEXT (0x3), Tab NEXT (0x2), Shift+Tab PREV (0x4), another key STAY (0x8).
  record.nFlags = (key == VK_RETURN ? BORMEL_ECF_FIX : 0) | (next ? BORMEL_ECF_NEXT : 0) | (prev ? BORMEL_ECF_PREV : 0) |
                  (!next && !prev ? BORMEL_ECF_STAY : 0);
  double number = m_dValue;
  CString text = m_strValue;
  if (Kind() == ValueKind::Text) {
    record.nChangeKind = BORMEL_EC_TEXT;
    if (m_bTyped) text = typed;
  } else if (m_bTyped && !Parse(typed, &number)) {
    MessageBeep(MB_ICONEXCLAMATION);
    return FALSE;
  }
  if (Kind() != ValueKind::Text) {
    record.dValue = number;
    if (m_pSuite != nullptr) {
      bool isX = m_pSuite->GetXEdit() == this;
      record.nChangeKind = isX ? BORMEL_EC_X : BORMEL_EC_Y;
      // The other coordinate comes from the pair: with (10, 20) stored, 15 typed into X reports
      // the point (15, 20).
      m_pSuite->GetXY(record.pt, 0);
      (isX ? record.pt.x : record.pt.y) = number;
    } else {
      record.nChangeKind = NumberChangeKind();
    }
  }
  CKCadForm* form = GetForm();
  HWND self = m_hWnd;
  if (form != nullptr && !form->SendEditChanging(record)) return FALSE;
  // The form's handler may have closed the dialog; the handle saved beforehand tells without
  // touching this object.
  if (!::IsWindow(self)) return FALSE;
  if (Kind() == ValueKind::Text) {
    m_strValue = text;
    Show();
  } else {
    SetNumberValue(number);
  }
  // Comes after the value is stored, since the default handler moves on to another control, and
  // losing the active state throws away typed text.
  if (form != nullptr) form->SendEditChanged(record);
  return TRUE;
}

CKCadXYSuite::CKCadXYSuite(int flags, CKCadEdit* xEdit, CKCadEdit* yEdit, int xLabel, int yLabel)
    : m_nFlags(flags), m_pX(xEdit), m_pY(yEdit), m_nXLabel(xLabel), m_nYLabel(yLabel) {
  // The edits point back at the pair and must outlive it, as its destructor writes to both.
  m_pX->SetXYSuite(this);
  m_pY->SetXYSuite(this);
}

CKCadXYSuite::~CKCadXYSuite() {
  m_pX->SetXYSuite(nullptr);
  m_pY->SetXYSuite(nullptr);
}

// Fills both coordinates even when one is empty; 1 is returned only when neither is.
int CKCadXYSuite::GetXY(PT& pt, int) const {
  pt.x = m_pX->NumberValue();
  pt.y = m_pY->NumberValue();
  return pt.x != KCADEDIT_EMPTY && pt.y != KCADEDIT_EMPTY ? 1 : 0;
}

void CKCadXYSuite::SetXY(const PT& pt, int) {
  m_pX->SetNumberValue(pt.x);
  m_pY->SetNumberValue(pt.y);
}

void CKCadXYSuite::Reset() {
  m_pX->SetNumberValue(KCADEDIT_EMPTY);
  m_pY->SetNumberValue(KCADEDIT_EMPTY);
}

int CKCadXYSuite::GetXCtrlID() const { return m_pX->GetDlgCtrlID(); }
int CKCadXYSuite::GetYCtrlID() const { return m_pY->GetDlgCtrlID(); }
BOOL CKCadXYSuite::HasCtrl(int ctrlId) const { return ctrlId != 0 && (ctrlId == GetXCtrlID() || ctrlId == GetYCtrlID()); }
