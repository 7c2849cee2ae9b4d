// Making a label: its DM element, its elevation and the gap under it; and the
// text style of the code database.
#include <memory>
#include <new>

#include "Farnel/dmcoderec.h"
#include "command/shared_geometry.h"
#include "contourlabel/gap.h"
#include "dmcommand/dm_create.h"
#include "label_page.h"
#include "pallow_ids.h"

// Returns 0 before any run starts when the elevation is unusable or there is no code list;
// otherwise the result is whatever DmCreateSingle reports.
int CDmElevLabelPage::CreateElevationLabel(UMBRELELM* contour, const PT& pick) {
  ContourLabelInput in = m_part.Input();
  if (!IsLabelElevation(in.elevation) || GetCodeList() == nullptr) return 0;
  KCmdData* cmd = GetCmdData();
  CKDocument* document = GetDocument();
  bool gap = m_part.GapOn();
  // Set on entry to the block, so the title and document update below depend on the run having
  // started, not on the returned value.
  bool ran = false;
  int result = DmCreateSingle(cmd, document, GetCodeListFlag(), [&](DmRun& run) {
    ran = true;
    // The nothrow form yields null instead of throwing, and the unique_ptr frees the label on
    // every exit from the block.
    std::unique_ptr<DELM_STR> label(new (std::nothrow) DELM_STR(run.drawing, UMBREL_NONE, UMBREL_NONE, nullptr));
    if (label == nullptr || LayOutLabel(*label, contour, in, pick, run.toDivision) == 0) return;
    CDMElementRec record;
    DmFillRecord(record, *GetCodeList(), pallow::kLabelEntry, 3);
    std::unique_ptr<UMBRELELM> made = run.DrawCreated(run.dm->CreateElm(&record, label.get(), 3));
    if (made == nullptr) return;
    SetLabelElevation(run.drawing, made.get(), in.elevation);
    // Comes last, so a refused label leaves the contour uncut; the outline comes from label, which
    // still exists beside the created element.
    if (gap) CutGapShown(document, run.drawing, contour, label.get(), GetDivisionMtrx(run.division->GetRec(), 0), 0);
  });
  if (ran) {
    document->SetUndoTitle(cmd->GetProName());
    cmd->DocUpdate();
  }
  return result;
}

void CDmElevLabelPage::ApplyCodeRecordStyle() {
  CString path;
  GetDMCodeRecFileName(path);
  std::unique_ptr<CDMCodeRec> database(new (std::nothrow) CDMCodeRec);
  if (database == nullptr || database->ReadFile(path) == 0 || GetCodeList() == nullptr) return;
  DMGCMD_DEFCODE entry = GetCodeList()->GetAt(pallow::kLabelEntry);
  const CDMCodeRec* record = database->SerchRecord(entry.classCode, entry.figureDiv, 3);
  if (record == nullptr) return;
  double height = 0.0;
  // Height and font are fetched separately: a record with only one of them changes that control
  // and leaves the other as it was.
  if (record->GetTextHeight(&height) != 0 && m_part.HeightEdit() != nullptr) m_part.HeightEdit()->SetReal(height);
  WORD font = 0;
  if (record->GetFontNo(&font) != 0 && m_part.FontBox().m_hWnd != nullptr) m_part.FontBox().SetData(font);
}
