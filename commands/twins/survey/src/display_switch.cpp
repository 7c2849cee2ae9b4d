/*
 * Changes the display switch in the top block of the survey conditions and returns its old value.
 * `sw` refers to the block itself, so the old value is copied first; the page blocks must follow
 * before the document is refreshed.
 */
#include "surveypoint/display_switch.h"

#include "Pendrel/document.h"
#include "Sandrik/subdata.h"

unsigned char SetSurveyDisplay(KCmdData* cmd, int onlyIfOff, unsigned char value, bool* read) {
  if (read != nullptr) *read = false;
  CKDocument* document = cmd != nullptr ? cmd->m_pDocument : nullptr;
  if (document == nullptr) return 1;
  CObject* sub = document->GetSubData();
  if (sub == nullptr || !sub->IsKindOf(RUNTIME_CLASS(CKSandrikSubData))) return 1;
  SvyPzDocJkn& jkn = static_cast<CKSandrikSubData*>(sub)->PzDocJkn();
  BYTE& sw = jkn.GetSvyTopBlk().dispSw;
  if (read != nullptr) *read = true;
  unsigned char before = sw;
  if ((onlyIfOff != 0 && before != 0) || before == value) return before;
  sw = value;
  jkn.SetAllBlkSw();
  document->SetModifiedFlag(TRUE);
  document->RefreshSubData();
  return before;
}
