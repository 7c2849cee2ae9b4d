#include "contourlabel/elevation_edit.h"

#include "Pendrel/document.h"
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
  if (switched) SetFlags(elevation, kElevationFlags);
  auto* doc = reinterpret_cast<CKDocument*>(document);
  if (doc == nullptr) return 0;
  int active = page.GetActiveCtrlID();
  if (doc->GetBoardCnt(KDOCBOARD_UMBRELELM) < 1 || active == contourlabel::kContour ||
      active == contourlabel::kPosition) {
    return result;
  }
  KDocBoardData* entry = doc->GetBoard(KDOCBOARD_UMBRELELM, 0);
  if (entry == nullptr || !entry->IsKindOf(RUNTIME_CLASS(KDocBoard_UmbrelElm))) return result;
  auto* pick = static_cast<KDocBoard_UmbrelElm*>(entry);
  BORMEL_ELMPICK record;
  if (pick->GetPt(record.pt) == 0 || pick->GetElmNo(record.nElmNo) == 0) return result;
  record.nCtrlID = page.GetDlgCtrlID();
  page.OnBormel_ElmPicked(record);
  return result;
}
