/*
 * Runs the page on which a user chooses an enclosure pattern, gives offset, width, pitch and side,
 * and picks a base line to draw along. The chosen entry leads through the code list to a record in
 * the DM code database, whose image size, scales, offset and side fill the edits. Picks collect in
 * m_baseLine, which the preview, the undo item and DrawEnclosure all work on. Preview and drawing
 * both read the controls through GetLineValues, so they agree. Settings are read while the dialog
 * is initialised and must be in place before the controls are filled.
 */
#include "enclosure_page.h"

#include "command/condition_sheet.h"
#include "command/prompt_text.h"
#include "dmcommand/dm_create.h"
#include "enclosure/preview.h"
#include "obrel_ids.h"
#include "pattern_code.h"

namespace {

using namespace enclosure;

// An item's position is the side number itself: the combo box index is stored, read back and
// compared with the kSide constants without conversion, so the order must not change.
const char* const kDirectionItems[] = {"１：進行方向右", "２：進行方向左", "３：中央"};
constexpr int kButtonWidth = 116;  // pixels
constexpr int kButtonHeight = 41;
constexpr DWORD kPickFlags = KCADEDIT_PICK;
// Without a pattern the four controls are reset to these.
constexpr double kResetOffset = 0.0, kResetWidth = 1.0, kResetPitch = 5.0;

DmPageSetup EnclosurePageSetup() {
  DmPageSetup setup;
  setup.codeListButton = obrel::kCodeListButton;
  setup.codeListMenu = obrel::kCodeListMenu;
  setup.kubunMenu = obrel::kKubunMenu;
  setup.focusAfterCodeList = kBaseLine;
  return setup;
}

// Brings a stored number, a record's side or a combo box index into range; anything outside it
// becomes kSideRight.
int SideOr0(int side) { return side >= kSideRight && side <= kSideCentre ? side : kSideRight; }

}  // namespace

IMPLEMENT_DYNAMIC(CDmEnclosurePage, CDmBasePage)

BEGIN_MESSAGE_MAP(CDmEnclosurePage, CDmBasePage)
  ON_CBN_SELCHANGE(enclosure::kDirection, OnDirectionChanged)
  ON_CONTROL_RANGE(DABN_SELCHANGE, 0, 0xFFFF, OnPatternChanged)
END_MESSAGE_MAP()

CDmEnclosurePage::CDmEnclosurePage(CKCadSheet* sheet, DmCodeList* codeList, int* codeListFlag,
                                   unsigned short* typeNum)
    : CDmBasePage(kDialog, sheet, codeList, codeListFlag, EnclosurePageSetup(), typeNum) {
  AddCtxHelp(kOffset, MakeInputPrompt("基準線からの離れ量"));
  AddCtxHelp(kWidth, MakeInputPrompt("作図する幅"));
  AddCtxHelp(kPitch, MakeInputPrompt("作図するピッチ"));
  AddCtxHelp(kDirection, MakePickPrompt("作図線の記入方向"));
  AddCtxHelp(kBaseLine, MakePickPrompt("基準線"));
  AddCtxHelp(kDraw, "指定内容を確定して作図を行います。");
  AddCtxHelp(kPattern, "構囲の種類を選択して下さい。");
  AddCtxHelp(obrel::kCodeListButton,
             "分類コードを設定します。\n図形属性（レイヤー／色／線幅）及び絵柄については、分類コードの設定内容で作図されます。");
}

CDmEnclosurePage::~CDmEnclosurePage() = default;

void CDmEnclosurePage::DoDataExchange(CDataExchange* dx) {
  CDmBasePage::DoDataExchange(dx);
  DDX_Control(dx, kDirection, m_Direction);
}

// Fills the controls from the stored settings, which only works after the base class call has read
// them. The pattern button comes last because its selection decides whether the value controls are
// enabled.
BOOL CDmEnclosurePage::OnInitDialog() {
  CDmBasePage::OnInitDialog();  // reads the settings
  if (CWnd* button = GetDlgItem(kPattern)) {
    RECT rect{};
    button->GetWindowRect(&rect);
    rect.right = rect.left + kButtonWidth;
    rect.bottom = rect.top + kButtonHeight;
    // The size is set in screen coordinates, but MoveWindow places a child in its parent's client
    // coordinates, hence the conversion first.
    ScreenToClient(&rect);
    button->MoveWindow(&rect);
  }
  struct Edit {
    CKCadEdit** edit;
    int id;
    double value;
  };
  for (const Edit& e : {Edit{&m_pOffset, kOffset, m_settings.offset}, Edit{&m_pPitch, kPitch, m_settings.pitch},
                        Edit{&m_pWidth, kWidth, m_settings.width}}) {
    // An edit that could not be added leaves a null pointer behind; the code that sets or reads
    // these edits allows for that.
    if ((*e.edit = AddKCadEdit(e.id)) == nullptr) continue;
    (*e.edit)->SetFlags(KCADEDIT_LENGTH, 1);
    (*e.edit)->SetLength(e.value, 0);
  }
  if ((m_pBaseLine = AddKCadEdit(kBaseLine)) != nullptr) {
    m_pBaseLine->SetFlags(kPickFlags, 1);
    m_pBaseLine->SetGcsrModeVal(0x8001, 0x8000, 0);
  }
  // The side items belong to the template; the page puts them in.
  if (m_Direction.m_hWnd != nullptr && m_Direction.GetCount() == 0) {
    for (const char* item : kDirectionItems) m_Direction.AddString(item);
  }
  if (m_Direction.m_hWnd != nullptr) m_Direction.SetCurSel(m_settings.side);
  if (CWnd* draw = GetDlgItem(kDraw)) draw->EnableWindow(FALSE);
  m_PatternButton.SubclassDlgItem(kPattern, this);
  InitPatternButton();
  int offered = m_PatternButton.GetItemCount();
  // A stored kind beyond the offered entries falls back to the first: with 5 entries, 4 is kept
  // and 7 selects 0.
  m_PatternButton._SetSelIndex(m_nKind >= 0 && m_nKind < offered ? m_nKind : 0);
  // Passing 0 only enables or disables the controls. Passing 1 here would overwrite the values
  // just loaded from the settings with the pattern's own.
  ApplyPatternDefaults(0);
  return TRUE;
}

void CDmEnclosurePage::InitPatternButton() {
  unsigned short* typeNum = GetTypeNum();
  m_PatternButton.Init(GetCodeList(), PatternButtonCount(typeNum != nullptr ? *typeNum : 0), 110, 35, 3);
}

// Each value is checked by itself, so one bad number does not cost the others. The kind is not
// checked here because the number of entries is known only once the pattern button is set up.
void CDmEnclosurePage::ReadSettings() {
  CConditionIni ini = CConditionIni::ProfileSection(GetCmdData());
  // A value the controls would refuse reads as the default.
  m_settings.offset = ini.GetDouble("Ofset", 0.0);
  if (!InOffsetRange(m_settings.offset)) m_settings.offset = 0.0;
  m_settings.pitch = ini.GetDouble("Pitch", 8.0);
  if (!InSizeRange(m_settings.pitch)) m_settings.pitch = 8.0;
  m_settings.width = ini.GetDouble("Width", 1.0);
  if (!InSizeRange(m_settings.width)) m_settings.width = 1.0;
  m_settings.side = SideOr0(static_cast<int>(ini.GetInt("Angle", 0)));
  m_nKind = static_cast<int>(ini.GetInt("Kind", 0));
}

void CDmEnclosurePage::WriteSettings() {
  CConditionIni ini = CConditionIni::ProfileSection(GetCmdData());
  EnclosureLineValues values = GetLineValues();
  ini.WriteDouble("Ofset", values.offset);
  ini.WriteDouble("Pitch", values.pitch);
  ini.WriteDouble("Width", values.width);
  ini.WriteInt("Angle", static_cast<unsigned>(values.side));
  // With no entry offered the kind read stays.
  int entry = m_PatternButton._GetSelIndex();
  // The selection replaces the kind that was read, so a kind that fell back to 0 in OnInitDialog
  // is also written as 0.
  ini.WriteInt("Kind", static_cast<unsigned>(entry >= 0 ? entry : m_nKind));
}

// Returns -1 unless the selection lies within both the button's items and the code list, which may
// differ in length. A result of 0 or more therefore also tells callers that GetCodeList is not
// null and can be indexed.
int CDmEnclosurePage::GetSelectedEntry() const {
  int entry = m_PatternButton._GetSelIndex();
  const DmCodeList* list = GetCodeList();
  if (list == nullptr || entry < 0 || entry >= m_PatternButton.GetItemCount() || entry >= list->GetSize()) return -1;
  return entry;
}

// The fallbacks 0, 8 and 1 match the defaults in ReadSettings. Without a combo box the side is
// taken as -1, which SideOr0 turns into a valid one.
EnclosureLineValues CDmEnclosurePage::GetLineValues() const {
  EnclosureLineValues values;
  values.offset = LengthOr(m_pOffset, 0.0);
  values.pitch = LengthOr(m_pPitch, 8.0);
  values.width = LengthOr(m_pWidth, 1.0);
  values.side = SideOr0(m_Direction.m_hWnd != nullptr ? m_Direction.GetCurSel() : -1);
  return values;
}

void CDmEnclosurePage::OnOK() {
  DrawEnclosure();
  CKCadForm::OnOK();
}

// The number of entries can change with the list, so the button is set up again before the new
// selection's defaults replace the values in the edits.
void CDmEnclosurePage::OnCodeListChanged() {
  InitPatternButton();
  m_PatternButton.Invalidate();
  ApplyPatternDefaults(1);
}

void CDmEnclosurePage::OnDirectionChanged() { EnclosureDirectionChange(*this); }

// The handler is mapped over the whole control id range, so the id is ignored. Choosing a pattern
// discards values typed for the previous one.
void CDmEnclosurePage::OnPatternChanged(UINT) {
  if (CKDocument* document = GetDocument()) document->UpdateAllViews(nullptr, 0, nullptr);
  ApplyPatternDefaults(1);
  FocusBaseLine();
}

void CDmEnclosurePage::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) { EnclosureCtrlSetActive(*this, record); }

int CDmEnclosurePage::OnBormel_EditChanging(BORMEL_EDITCHANGE& record) { return EnclosureEditChanging(record); }

void CDmEnclosurePage::OnBormel_EditChanged(BORMEL_EDITCHANGE& record) {
  switch (record.nCtrlID) {
    case kOffset:
      if (record.ShouldGotoNextCtrl()) FocusBaseLine();
      break;
    case kWidth: {
      double W = 0, H = 0, offset = 0;
      unsigned short side = 0;
      // Keeps the pattern's proportions when the width changes: for a pattern 10 long and 4 high,
      // a width of 2 gives a pitch of 2 * 10 / 4 = 5. H cannot be zero here, since
      // GetPatternDefaults reports failure in that case. Changing the pitch does not adjust the
      // width in return.
      if (GetPatternDefaults(&W, &H, &offset, &side) != 0 && m_pPitch != nullptr) {
        m_pPitch->SetLength(LengthOr(m_pWidth, 1.0) * W / H, 0);
      }
      FocusBaseLine();
      break;
    }
    case kPitch:
      FocusBaseLine();
      break;
    case kBaseLine:
      if (record.ShouldGotoPrevCtrl()) SetActiveCtrl(kPitch);
      break;
    default:
      break;
  }
}

void CDmEnclosurePage::OnBormel_ElmPicked(BORMEL_ELMPICK& record) {
  if (EnclosureTakePick(*this, m_baseLine, record) == EnclosurePick::Ignored) return;
  if (CKDocument* document = GetDocument()) document->UpdateAllViews(nullptr, 0, nullptr);
}

void CDmEnclosurePage::OnBormel_ElmPiecePicked(BORMEL_ELMPIECEPICK&) {}

// Enter on the base line ends the command when no point has been picked; otherwise it draws and
// starts a new line. A single point draws nothing, as DrawEnclosure needs two, but is still
// cleared.
int CDmEnclosurePage::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) {
  if (record.nCtrlID != kBaseLine) return FixEditOnNextFocus(*this, record);
  if (record.nKey == VK_RETURN) {
    if (m_baseLine.GetCount() == 0) {
      if (KCmdData* cmd = GetCmdData()) cmd->DoExit();
    } else {
      DrawEnclosure();
      ResetBaseLine();
    }
  }
  return 1;
}

int CDmEnclosurePage::OnBormel_ArrowKey(BORMEL_ARROWKEY& record) { return EnclosureArrowKey(*this, record); }

int CDmEnclosurePage::OnFuncAppendCustomMenu(const KGcsrData&, CMenu* menu) {
  if (menu == nullptr) return 1;
  menu->AppendMenu(MF_STRING, kMenuDraw, "確定");
  menu->AppendMenu(MF_STRING, kMenuUndo, "戻る");
  menu->AppendMenu(MF_SEPARATOR, 0, nullptr);
  AppendDmMenuItems(menu);
  return 1;
}

int CDmEnclosurePage::OnFuncUpdateUI(const KGcsrData&, CCmdUI* ui) { return EnclosureUpdateUI(m_baseLine, ui); }

int CDmEnclosurePage::OnFuncExtCmd(const KGcsrData& data, KCmdData* cmd, unsigned int id) {
  switch (id) {
    case kMenuUndo:
      UndoBaseLinePoint();
      return 1;
    case kMenuDraw:
      if (m_baseLine.GetCount() < 1) return 0;
      DrawEnclosure();
      ResetBaseLine();
      return 1;
    default:
      return CDmBasePage::OnFuncExtCmd(data, cmd, id);
  }
}

int CDmEnclosurePage::OnFuncIsSelectable(UMBRELOBJ* obj) { return EnclosureIsSelectable(*this, obj); }

void CDmEnclosurePage::UndoBaseLinePoint() { EnclosureUndoPoint(*this, m_baseLine); }

void CDmEnclosurePage::ResetBaseLine() { EnclosureResetBaseLine(*this, m_baseLine); }

// Returns 0 only when there is no usable entry or no code database, or when the record's own path
// cannot be made. A code absent from the database still succeeds, with the path of the undefined
// pattern.
int CDmEnclosurePage::GetPatternFilePath(CString& out) {
  int entry = GetSelectedEntry();
  if (entry < 0) return 0;
  std::unique_ptr<CDMCodeRec> codes = ReadDmCodeDatabase();
  if (codes == nullptr) return 0;
  const DMGCMD_DEFCODE code = GetCodeList()->GetAt(entry);
  if (const CDMCodeRec* record = codes->SerchRecord(code.classCode, code.figureDiv, 0)) {
    return MakeRecordPatternPath(*record, out);
  }
  out = UndefinedPatternPath();
  return 1;
}

// Gives the pattern's length W and height H as image size times the record's scales. Offset and
// side are written before the image is measured, so on a 0 return the outputs may be partly filled
// and must not be used.
int CDmEnclosurePage::GetPatternDefaults(double* W, double* H, double* offset, unsigned short* side) {
  int entry = GetSelectedEntry();
  if (entry < 0 || W == nullptr || H == nullptr || offset == nullptr || side == nullptr) return 0;
  std::unique_ptr<CDMCodeRec> codes = ReadDmCodeDatabase();
  if (codes == nullptr) return 0;
  const DMGCMD_DEFCODE code = GetCodeList()->GetAt(entry);
  const CDMCodeRec* record = codes->SerchRecord(code.classCode, code.figureDiv, 0);
  if (record == nullptr) return 0;
  *offset = record->GetOffset();
  *side = record->GetSide();
  CString path;
  KCmdData* cmd = GetCmdData();
  if (GetPatternImageSize(cmd != nullptr ? cmd->GetUMBREL() : nullptr, *record, path, W, H) == 0) return 0;
  if (_f_iszero(*W) || _f_iszero(*H)) return 0;
  *W *= record->GetHScale();
  *H *= record->GetVScale();
  // Scaled to nothing: the width-to-pitch rule would divide by zero.
  return _f_iszero(*W) || _f_iszero(*H) ? 0 : 1;
}

// W goes to the pitch and H to the width. Without a usable pattern and with apply set, all four
// values are replaced, giving pitch 5, width 1 and offset 0, which also covers outputs left half
// filled by the failed lookup.
void CDmEnclosurePage::ApplyPatternDefaults(int apply) {
  double W = 0, H = 0, offset = 0;
  unsigned short side = 0;
  bool found = GetPatternDefaults(&W, &H, &offset, &side) != 0;
  if (apply != 0) {
    if (!found) {
      W = kResetPitch;
      H = kResetWidth;
      offset = kResetOffset;
      side = 0;
    }
    if (m_pWidth != nullptr) m_pWidth->SetLength(H, 0);
    if (m_pPitch != nullptr) m_pPitch->SetLength(W, 0);
    if (m_pOffset != nullptr) m_pOffset->SetLength(offset, 0);
    if (m_Direction.m_hWnd != nullptr) m_Direction.SetCurSel(SideOr0(side));
  }
  // Runs whatever apply is: the values can be edited only while the selected entry has a usable
  // pattern.
  for (int id : {kOffset, kWidth, kPitch, kDirection}) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(found ? TRUE : FALSE);
  }
}

// The leading :: is needed to reach the free function, since the plain name would find this member
// instead.
int CDmEnclosurePage::FillLinePart(UMBREL* drawing, UMBRELSPCLN_PARAM* block) {
  CString path;
  if (GetPatternFilePath(path) == 0) return 0;
  return ::FillLinePart(drawing, path, GetLineValues(), block);
}

// Previews the line with the current control values, before anything is created. Fewer than two
// points give no segment to follow, so nothing is marked.
void CDmEnclosurePage::DoMarkingStay(const KGcsrData&, CKDocView* view, CDC*, int flag) {
  if (m_baseLine.GetCount() < 2) return;
  KCmdData* cmd = GetCmdData();
  UMBREL* drawing = cmd != nullptr ? cmd->GetUMBREL() : nullptr;
  UMBRELSPCLN_PARAM block;
  if (FillLinePart(drawing, &block) == 0) return;
  DmCurrentDivision current(drawing);
  if (!current.IsOpen()) return;
  DrawSpecialLinePreview(cmd, view, flag, current.Division(), block, m_baseLine.ToPoly());
}
