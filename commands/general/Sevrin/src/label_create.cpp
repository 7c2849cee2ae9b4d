// Making a label: the text element of generation kind 11, the elevation on
// the contour and the gap under the label.
#include <memory>
#include <new>

#include "Bormel/functions.h"
#include "command/current_division.h"
#include "contourlabel/gap.h"
#include "label_page.h"

namespace {

// Ends the block opened by UndoBlock(0). Once that block is open, each way out of CreateLabel
// comes through here, failures included.
void CloseBlock(CKDocument* document) {
  document->UndoBlock(1);
  document->AfterUndoBlock();
}

}  // namespace

int CElevLabelPage::CreateLabel(UMBRELELM* contour, const PT& pick) {
  ContourLabelInput in = m_part.Input();
  KCmdData* cmd = GetCmdData();
  CKDocument* document = GetDocument();
  // Tested before the undo block is opened, so this return has nothing to close.
  if (!IsLabelElevation(in.elevation) || cmd == nullptr || document == nullptr) return 0;
  bool gap = m_part.GapOn();

  document->UndoBlock(0);
  UMBREL* drawing = cmd->GetUMBREL();
  std::unique_ptr<CurrentDivision> current(drawing != nullptr ? new (std::nothrow) CurrentDivision(drawing)
                                                               : nullptr);
  // Null covers both a missing drawing and a failed allocation, since the nothrow new returns null
  // instead of throwing.
  if (current == nullptr || !current->IsOpen()) {
    CloseBlock(document);
    return 0;
  }
  UMBRELDIVISION* division = current->Division();
  std::unique_ptr<DELM_STR> label(new (std::nothrow) DELM_STR(drawing, UMBREL_NONE, UMBREL_NONE, nullptr));
  // The order matters: the pointer is tested before its status, and the layout runs only on a good
  // element.
  if (label == nullptr || label->GetStatus() != UMBRELST_OK ||
      LayOutLabel(*label, contour, in, pick, current->ToDivision()) == 0) {
    CloseBlock(document);
    return 0;
  }
  if (Zentrel* form = GetZentrel()) form->SetElmAttr(label.get(), kLabelKind);
  // The attributes are set beforehand, so the element is appended with them. `label` still owns
  // the object, which the drawing and the gap use below.
  if (division->Append(label.get(), -1) == UMBREL_NONE) {
    CloseBlock(document);
    return 0;
  }
  KCmdDraw_SingleElm request(division, label.get(), 0, 0, 0);
  cmd->DrawData(request, Bormel_GetNowPageNo(), 0x100, 1, 1);

  // Reached only with the label in the division, so a failure above never touches the contour.
  SetLabelElevation(drawing, contour, in.elevation);
  if (gap) CutGapShown(document, drawing, contour, label.get(), current->ToPage(), kCutMode);

  CloseBlock(document);
  document->SetUndoTitle(cmd->GetProName());
  cmd->DocUpdate();
  return 1;
}
