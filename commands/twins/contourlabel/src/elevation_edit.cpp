/*
 * Sets up the page's elevation field and, when that field is active during a board update, gives
 * it other edit flags for the length of the host's handler. Afterwards an element pick found on
 * the board is handed to the page, unless the contour or position field is active.
 */
#include "contourlabel/elevation_edit.h"

#include "command/board_pick.h"
#include "contourlabel/ids.h"

namespace {

constexpr DWORD kElevationFlags = 260;
constexpr DWORD kBoardFlags = 64;
constexpr int kElevationDecimals = 4;

void SetFlags(CKCadEdit* edit, DWORD flags) {
  edit->SetFlags(flags, 1);
  edit->SetRealDecimal(kElevationDecimals);
}

}  // namespace

CKCadEdit* SetUpElevationEdit(CKCadForm& page) {
  CKCadEdit* edit = page.AddKCadEdit(contourlabel::kElevation);
  if (edit != nullptr) SetFlags(edit, kElevationFlags);
  return edit;
}

LRESULT ElevationBoardUpdate(CKCadForm& page, CKCadEdit* elevation, WPARAM document, LPARAM value) {
  bool switched = elevation != nullptr && page.GetActiveCtrlID() == contourlabel::kElevation;
  if (switched) SetFlags(elevation, kBoardFlags);
  LRESULT result = page.CKCadForm::OnKmsgDocBoardUpdate(document, value);
  // Put back before the null test below, so that no return leaves the board flags on.
  if (switched) SetFlags(elevation, kElevationFlags);
  auto* doc = reinterpret_cast<CKDocument*>(document);
  if (doc == nullptr) return 0;
  int active = page.GetActiveCtrlID();
  if (active == contourlabel::kContour || active == contourlabel::kPosition) return result;
  BORMEL_ELMPICK record;
  if (ReadBoardElmPick(doc, page.GetDlgCtrlID(), &record)) page.OnBormel_ElmPicked(record);
  return result;
}
