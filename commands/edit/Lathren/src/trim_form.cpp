// The trim form as the user sees it: the two pick fields, the multi-pick
// switch, "戻る", the prompts and the pick filter.
#include "trim_form.h"

#include "lathren_ids.h"

using namespace lathren;

namespace {

// Runs a two-stage pick: pieces picked while the cutting field is active are held there, and a
// pick in the part field goes to TrimPickedPart, which uses them. The active control decides how
// picks, prompts and the menu behave. ResetPicks is the common way back to the first stage: it
// empties the list, disables the part field and restores the document's m_bPickFree, which the
// first stage sets to 0.
constexpr char kSection[] = "Lathren";
constexpr char kCuttingItem[] = "切取線";
constexpr char kPartItem[] = "切取部";

}  // namespace

IMPLEMENT_DYNAMIC(CTrimForm, CBaseForm)

BEGIN_MESSAGE_MAP(CTrimForm, CBaseForm)
  ON_BN_CLICKED(kMultiPick, OnMultiPick)
END_MESSAGE_MAP()

CTrimForm::CTrimForm(CWnd* frame) : CBaseForm(kTrimForm, frame) {
  // Saved before a pick can overwrite it; ResetPicks and the destructor write it back, so closing
  // halfway leaves the document as found.
  if (CKDocument* doc = GetDocument()) m_nSavedPickFree = doc->m_bPickFree;
  AddCtxHelp(kMultiPick, MakeCheckHint("複数の要素をピック"));
  AddCtxHelp(kCuttingEdit, MakePickPrompt(kCuttingItem));
  AddCtxHelp(kPartEdit, MakePickPrompt(kPartItem));
}

CTrimForm::~CTrimForm() {
  if (CKDocument* doc = GetDocument()) doc->m_bPickFree = m_nSavedPickFree;
}

BOOL CTrimForm::OnInitDialog() {
  CBaseForm::OnInitDialog();
  m_pCuttingEdit = AddKCadEdit(kCuttingEdit);
  m_pPartEdit = AddKCadEdit(kPartEdit);
  if (m_pCuttingEdit != nullptr) m_pCuttingEdit->SetFlags(0x10, 1);
  if (m_pPartEdit != nullptr) m_pPartEdit->SetFlags(0xC0000010, 1);
  for (CKCadEdit* edit : {m_pCuttingEdit, m_pPartEdit}) {
    if (edit != nullptr) edit->SetGcsrModeVal(0x8001, 0x8000C980, 0);
  }
  CheckDlgButton(kMultiPick, m_nMultiPick == 1 ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

void CTrimForm::ReadSettings() {
  // Any nonzero stored value becomes 1, because the other methods compare with 1; a stored 5 would
  // otherwise act as off.
  m_nMultiPick = CConditionIni(GetCmdData(), kSection).GetInt("MultiPick", 0) != 0 ? 1 : 0;
}

void CTrimForm::WriteSettings() {
  CConditionIni(GetCmdData(), kSection).WriteInt("MultiPick", static_cast<unsigned int>(m_nMultiPick));
}

void CTrimForm::OnMultiPick() {
  // The flag is flipped without reading the box, so the two agree only while OnInitDialog sets the
  // box from the flag and each click arrives here.
  m_nMultiPick = m_nMultiPick == 1 ? 0 : 1;
  if (m_nMultiPick == 0) {
    ResetPicks();
  } else {
    SetActiveCtrl(kCuttingEdit);
  }
}

void CTrimForm::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) {
  // Once m_nTrimDone is set, returning to the cutting field starts afresh; before that the held
  // pieces stay, so more can be added.
  if (record.nCtrlID == kCuttingEdit && m_nTrimDone != 0) ResetPicks();
  CBaseForm::OnBormel_CtrlSetActive(record);
}

void CTrimForm::OnBormel_ElmPiecePicked(BORMEL_ELMPIECEPICK& record) {
  switch (GetActiveCtrlID()) {
    case kCuttingEdit: {
      if (m_pCuttingEdit == nullptr) return;
      // In single mode a new pick replaces the held piece and moves on to the part field; in multi
      // mode pieces pile up until OnBormel_NextFocus moves on.
      if (m_nMultiPick != 1) m_pCuttingEdit->SelectClear();
      m_pCuttingEdit->SelectPiece(record.piece);
      if (CWnd* part = GetDlgItem(kPartEdit)) part->EnableWindow(TRUE);
      if (CKDocument* doc = GetDocument()) doc->m_bPickFree = 0;
      if (m_nMultiPick != 1) SetActiveCtrl(kPartEdit);
      return;
    }
    case kPartEdit: TrimPickedPart(record.piece); return;
    default: return;
  }
}

int CTrimForm::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) {
  switch (record.nCtrlID) {
    case kCuttingEdit:
      // With nothing held, moving on ends the command; from the part field it drops the held
      // pieces first, so leaving from there takes two steps.
      if (CuttingPieceCount() == 0) {
        if (KCmdData* cmd = GetCmdData()) cmd->DoExit();
      } else {
        SetActiveCtrl(kPartEdit);
      }
      return 1;
    case kPartEdit: ResetPicks(); return 1;
    default: return CBaseForm::OnBormel_NextFocus(record);
  }
}

void CTrimForm::ResetPicks() {
  // Cleared before the cutting field is activated below, so that OnBormel_CtrlSetActive does not
  // call back into this method.
  m_nTrimDone = 0;
  if (m_pCuttingEdit != nullptr) m_pCuttingEdit->SelectClear();
  if (CWnd* part = GetDlgItem(kPartEdit)) part->EnableWindow(FALSE);
  if (CKDocument* doc = GetDocument()) doc->m_bPickFree = m_nSavedPickFree;
  if (GetActiveCtrlID() != kCuttingEdit) SetActiveCtrl(kCuttingEdit);
}

void CTrimForm::DropLastCuttingPiece() {
  int n = CuttingPieceCount();
  // Indices start at 0, so with three pieces held number 2 goes. A positive count also proves the
  // field pointer is not NULL. Dropping the only piece resets the form, since the part field needs
  // a cutting piece.
  if (n > 0 && m_pCuttingEdit->UnSelectPiece(n - 1) && CuttingPieceCount() == 0) ResetPicks();
}

int CTrimForm::CuttingPieceCount() const { return m_pCuttingEdit != nullptr ? m_pCuttingEdit->GetSelectPieceCnt() : 0; }

int CTrimForm::OnFuncAppendCustomMenu(const KGcsrData&, CMenu* menu) {
  if (menu != nullptr && GetActiveCtrlID() == kCuttingEdit) menu->AppendMenu(0, kBackCmd, "戻る");
  return 1;
}

int CTrimForm::OnFuncUpdateUI(const KGcsrData&, CCmdUI* ui) {
  if (ui == nullptr || ui->m_nID != kBackCmd) return 0;
  ui->Enable(CuttingPieceCount() > 0);
  return 1;
}

int CTrimForm::OnFuncExtCmd(const KGcsrData&, KCmdData*, unsigned int id) {
  if (id != kBackCmd) return 0;
  DropLastCuttingPiece();
  return 1;
}

CString CTrimForm::GetPromptText(const KGcsrData&, CKDocView*) {
  switch (GetActiveCtrlID()) {
    case kCuttingEdit: return MakePickPrompt(kCuttingItem);
    case kPartEdit: return MakePickPrompt(kPartItem);
    default: return CString();
  }
}

int CTrimForm::OnFuncIsSelectable(UMBRELOBJ* obj) {
  if (obj == nullptr || (obj->Flag() & UMBRELOBJ_ELEMENT) == 0) return 0;
  auto* elm = static_cast<UMBRELELM*>(obj);
  switch (elm->Code() & 0xFF) {
    case DELMCODE_SUB:
    case DELMCODE_SPCLN:
    case DELMCODE_LN:
    case DELMCODE_ARC: return 1;
    // Fill matters only for the closed mode 1: a filled polygon is refused, while an open polyline
    // passes whatever its fill style.
    case DELMCODE_PLN: return elm->ElmMode() != 1 || elm->FillStyle() == 0 ? 1 : 0;
    case DELMCODE_CRL: return elm->FillStyle() == 0 ? 1 : 0;
    default: return 0;
  }
}

CTrimFrame::CTrimFrame(CKCadGcsr* cursor, CWnd* parent) : CConditionFrame(cursor, parent) {}

CTrimFrame::~CTrimFrame() = default;

// NULL when there is no client form or it is of another class, so callers must test the result.
CTrimForm* CTrimFrame::GetForm() const { return dynamic_cast<CTrimForm*>(GetClientForm()); }

CKCadForm* CTrimFrame::NewForm() { return new CTrimForm(this); }

CTrimGcsrFunc::CTrimGcsrFunc(KCmdData* cmd) : CPlugInGcsrFunc(cmd, forwarding::kTrim) {}

int CTrimGcsrFunc::CreateMainFrame() { return CreateMainFrameOf<CTrimFrame>(); }
