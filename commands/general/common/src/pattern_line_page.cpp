/*
 * Runs a dialog page that draws a patterned special line along a base line the user picks. Stored
 * settings fill the controls, and picks gather in m_baseLine. LookUpCoveringPattern turns the
 * chosen kind and the current control values into a parameter block, which both the preview and
 * MakeCoveringLine use, so the two agree. MakeCoveringLine stores the line as one undo step and is
 * reached from the Return key, the menu and OnOK.
 */
#include "general/pattern_line_page.h"

#include <cmath>
#include <memory>

#include "Bormel/functions.h"
#include "command/condition_sheet.h"
#include "command/current_division.h"
#include "command/prompt_text.h"
#include "enclosure/base_line_page.h"
#include "enclosure/handlers.h"
#include "enclosure/ids.h"
#include "enclosure/preview.h"
#include "general/covering_pieces.h"

namespace {

using namespace enclosure;

// The position in this list is the side value: OnInitDialog selects by it and GetLineValues reads
// it back, so the order must agree with kSideRight and kSideLeft.
const char* const kDirectionItems[] = {"１：進行方向右", "２：進行方向左"};
constexpr int kButtonWidth = 54;  // pixels
constexpr int kButtonHeight = 30;
constexpr double kDefaultOffset = 0.0, kDefaultPitch = 8.0, kDefaultWidth = 1.0;
// The pitch a fixed width gives.
constexpr double kPitchPerWidth = 8.0;

void RedrawViews(CKCadForm& page) {
  if (CKDocument* document = page.GetDocument()) document->UpdateAllViews(nullptr, 0, nullptr);
}

}  // namespace

// Only the width label varies between callers. The direction list is left empty here and filled by
// OnInitDialog.
mfc::DialogTemplate PatternLineDialogTemplate(const char* widthLabel) {
  return {kDialog, "", 0, 0, 220, 104, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9,
          {
              mfc::GroupBox(IDC_STATIC, "作図条件", 2, 2, 216, 100),
              mfc::LText(IDC_STATIC, "基準線からの離れ：", 8, 14, 76, 10),
              mfc::EditText(kOffset, 86, 12, 56, 12, ES_AUTOHSCROLL),
              mfc::LText(IDC_STATIC, widthLabel, 8, 30, 76, 10),
              mfc::EditText(kWidth, 86, 28, 56, 12, ES_AUTOHSCROLL),
              mfc::LText(IDC_STATIC, "作図ピッチ：", 8, 46, 76, 10),
              mfc::EditText(kPitch, 86, 44, 56, 12, ES_AUTOHSCROLL),
              mfc::LText(IDC_STATIC, "記入方向：", 8, 62, 76, 10),
              mfc::ComboBox(kDirection, 86, 60, 76, 60, CBS_DROPDOWNLIST | WS_VSCROLL),
              mfc::LText(IDC_STATIC, "基準線を指示：", 8, 78, 76, 10),
              mfc::EditText(kBaseLine, 86, 76, 56, 12, ES_AUTOHSCROLL),
              mfc::PushButton(kPattern, "", 168, 12, 36, 20, BS_BITMAP),
              mfc::PushButton(kDraw, "作図開始", 150, 84, 64, 14),
          }};
}

IMPLEMENT_DYNAMIC(CPatternLinePage, CGeneralPage)

BEGIN_MESSAGE_MAP(CPatternLinePage, CGeneralPage)
  ON_CBN_SELCHANGE(enclosure::kDirection, OnDirectionChanged)
  ON_CONTROL_RANGE(DABN_SELCHANGE, 0, 0xFFFF, OnKindChanged)
END_MESSAGE_MAP()

CPatternLinePage::CPatternLinePage(CKCadSheet* sheet, Zentrel* form, const PatternLineStyle& style)
    : CGeneralPage(kDialog, sheet, form), m_style(style) {
  AddCtxHelp(kOffset, MakeInputPrompt("基準線からの離れ量"));
  AddCtxHelp(kWidth, MakeInputPrompt("作図する幅"));
  AddCtxHelp(kPitch, MakeInputPrompt("作図するピッチ"));
  AddCtxHelp(kDirection, MakePickPrompt("作図線の記入方向"));
  AddCtxHelp(kBaseLine, MakePickPrompt("基準線"));
  AddCtxHelp(kDraw, "指定内容を確定して作図を行います。");
  AddCtxHelp(kPattern, style.kindHelp);
}

CPatternLinePage::~CPatternLinePage() = default;

void CPatternLinePage::DoDataExchange(CDataExchange* dx) {
  CGeneralPage::DoDataExchange(dx);
  DDX_Control(dx, kDirection, m_Direction);
}

BOOL CPatternLinePage::OnInitDialog() {
  // This has to come first, since the steps below copy m_settings and m_nKind into the controls.
  CGeneralPage::OnInitDialog();  // reads the settings
  ResizeDlgItem(*this, kPattern, kButtonWidth, kButtonHeight);
  struct Edit {
    CKCadEdit** edit;
    int id;
    double value;
  };
  for (const Edit& e : {Edit{&m_pOffset, kOffset, m_settings.offset}, Edit{&m_pWidth, kWidth, m_settings.width},
                        Edit{&m_pPitch, kPitch, m_settings.pitch}}) {
    // An edit that cannot be added leaves its pointer null, which PitchFromWidth tests for before
    // use.
    if ((*e.edit = AddKCadEdit(e.id)) == nullptr) continue;
    (*e.edit)->SetFlags(KCADEDIT_LENGTH, 1);
    (*e.edit)->SetLength(e.value, 0);
  }
  if ((m_pBaseLine = AddKCadEdit(kBaseLine)) != nullptr) {
    m_pBaseLine->SetFlags(KCADEDIT_PICK, 1);
    m_pBaseLine->SetGcsrModeVal(0x8001, 0x8000, 0);
  }
  // The side items belong to the template; the page puts them in.
  if (m_Direction.m_hWnd != nullptr && m_Direction.GetCount() == 0) {
    for (const char* item : kDirectionItems) m_Direction.AddString(item);
  }
  if (m_Direction.m_hWnd != nullptr) m_Direction.SetCurSel(m_settings.side);
  if (CWnd* draw = GetDlgItem(kDraw)) draw->EnableWindow(FALSE);
  KindButton().SubclassDlgItem(kPattern, this);
  SetKind(m_nKind);
  return TRUE;
}

void CPatternLinePage::ReadSettings() {
  CConditionIni ini = CConditionIni::ProfileSection(GetCmdData());
  // Into the controls' ranges, else the default.
  m_settings.offset = ini.GetDouble("Ofset", kDefaultOffset);
  if (!InOffsetRange(m_settings.offset)) m_settings.offset = kDefaultOffset;
  m_settings.pitch = ini.GetDouble("Pitch", kDefaultPitch);
  if (!InSizeRange(m_settings.pitch)) m_settings.pitch = kDefaultPitch;
  m_settings.width = ini.GetDouble("Width", kDefaultWidth);
  if (!InSizeRange(m_settings.width)) m_settings.width = kDefaultWidth;
  unsigned side = ini.GetInt("Angle", 0);
  // Anything stored other than the left side reads as right.
  m_settings.side = side == static_cast<unsigned>(kSideLeft) ? kSideLeft : kSideRight;
  unsigned kind = ini.GetInt("Kind", 0);
  // The comparison is unsigned, so a negative number, wrapped to a large one, also falls back to
  // 0. With three kinds, 2 is kept and 3 becomes 0.
  m_nKind = kind < static_cast<unsigned>(m_style.kinds) ? static_cast<int>(kind) : 0;
}

// Saves what the controls hold now, not m_settings, which keeps the values read at the start. The
// key names, "Ofset" included, must match those in ReadSettings, or stored values are no longer
// found.
void CPatternLinePage::WriteSettings() {
  CConditionIni ini = CConditionIni::ProfileSection(GetCmdData());
  EnclosureLineValues values = GetLineValues();
  ini.WriteDouble("Ofset", values.offset);
  ini.WriteDouble("Pitch", values.pitch);
  ini.WriteDouble("Width", values.width);
  ini.WriteInt("Angle", static_cast<unsigned>(values.side));
  ini.WriteInt("Kind", static_cast<unsigned>(GetKind()));
}

EnclosureLineValues CPatternLinePage::GetLineValues() const {
  EnclosureLineValues values;
  values.offset = LengthOr(m_pOffset, kDefaultOffset);
  values.pitch = LengthOr(m_pPitch, kDefaultPitch);
  values.width = LengthOr(m_pWidth, kDefaultWidth);
  // With no window or no selection the index is -1, which counts as the right side.
  int side = m_Direction.m_hWnd != nullptr ? m_Direction.GetCurSel() : -1;
  values.side = side == kSideLeft ? kSideLeft : kSideRight;
  return values;
}

// A width of 2.5 gives a pitch of 20. The default width of 1 gives 8, the same as the default
// pitch.
void CPatternLinePage::PitchFromWidth() {
  if (m_pPitch != nullptr) m_pPitch->SetLength(LengthOr(m_pWidth, kDefaultWidth) * kPitchPerWidth, 0);
}

void CPatternLinePage::ResetBaseLine() { EnclosureResetBaseLine(*this, m_baseLine); }

// The result is ignored: with fewer than two points nothing is drawn, and OK goes on as usual.
void CPatternLinePage::OnOK() {
  MakeCoveringLine();
  CKCadForm::OnOK();
}

void CPatternLinePage::OnDirectionChanged() { EnclosureDirectionChange(*this); }

// A new kind overwrites a pitch typed by hand with the one derived from the width. The redraw is
// needed because the preview depends on the kind.
void CPatternLinePage::OnKindChanged(UINT) {
  PitchFromWidth();
  RedrawViews(*this);
  SetActiveCtrl(kBaseLine);
}

void CPatternLinePage::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) { EnclosureCtrlSetActive(*this, record); }

int CPatternLinePage::OnBormel_EditChanging(BORMEL_EDITCHANGE& record) { return EnclosureEditChanging(record); }

void CPatternLinePage::OnBormel_EditChanged(BORMEL_EDITCHANGE& record) {
  switch (record.nCtrlID) {
    case kOffset:
      if (record.ShouldGotoNextCtrl()) SetActiveCtrl(kWidth);
      break;
    case kWidth:
      // Runs on each change of the width, whether or not the focus moves on, so a pitch has to be
      // entered after the width to last.
      PitchFromWidth();
      if (record.ShouldGotoNextCtrl()) {
        SetActiveCtrl(kPitch);
      } else if (record.ShouldGotoPrevCtrl()) {
        SetActiveCtrl(kOffset);
      }
      break;
    case kPitch:
      if (record.ShouldGotoNextCtrl()) {
        SetActiveCtrl(kBaseLine);
      } else if (record.ShouldGotoPrevCtrl()) {
        SetActiveCtrl(kWidth);
      }
      break;
    case kBaseLine:
      // The style decides whether the user can step back from the base line to the pitch.
      if (m_style.backFromBaseLine && record.ShouldGotoPrevCtrl()) SetActiveCtrl(kPitch);
      break;
    default:
      break;
  }
}

void CPatternLinePage::OnBormel_ElmPicked(BORMEL_ELMPICK& record) {
  // The preview follows the base line, so the views are redrawn once a pick has been joined to it.
  if (EnclosureTakePick(*this, m_baseLine, record) == EnclosurePick::Joined) RedrawViews(*this);
}

// On the base line, Return with no points ends the command. With one point MakeCoveringLine
// refuses and the reset drops that point; with two or more the line is drawn and the page is ready
// for the next one. Other keys there are answered with 1 and do nothing.
int CPatternLinePage::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) {
  if (record.nCtrlID != kBaseLine) return FixEditOnNextFocus(*this, record);
  if (record.nKey == VK_RETURN) {
    if (m_baseLine.GetCount() == 0) {
      if (KCmdData* cmd = GetCmdData()) cmd->DoExit();
    } else {
      MakeCoveringLine();
      ResetBaseLine();
    }
  }
  return 1;
}

int CPatternLinePage::OnBormel_ArrowKey(BORMEL_ARROWKEY& record) { return EnclosureArrowKey(*this, record); }

int CPatternLinePage::OnFuncAppendCustomMenu(const KGcsrData&, CMenu* menu) {
  if (menu == nullptr) return 1;
  menu->AppendMenu(MF_STRING, kMenuDraw, "確定");
  menu->AppendMenu(MF_STRING, kMenuUndo, "戻る");
  return 1;
}

int CPatternLinePage::OnFuncAppendUndoMenu(const KGcsrData&, CMenu*) { return 1; }

int CPatternLinePage::OnFuncUpdateUI(const KGcsrData&, CCmdUI* ui) { return EnclosureUpdateUI(m_baseLine, ui); }

int CPatternLinePage::OnFuncExtCmd(const KGcsrData&, KCmdData*, unsigned int id) {
  switch (id) {
    case kMenuUndo:
      EnclosureUndoPoint(*this, m_baseLine);
      return 1;
    case kMenuDraw:
      // Without points the command counts as not handled. A single point passes this test, but
      // draws nothing and is then cleared.
      if (m_baseLine.GetCount() < 1) return 0;
      MakeCoveringLine();
      ResetBaseLine();
      return 1;
    default:
      return 0;
  }
}

int CPatternLinePage::OnFuncIsSelectable(UMBRELOBJ* obj) { return EnclosureIsSelectable(*this, obj); }

void CPatternLinePage::DoMarkingStay(const KGcsrData&, CKDocView* view, CDC*, int flag) {
  DrawCoveringPreview(view, flag);
}

// Returns 0, with no line to draw or preview, when the kind is out of range, the pattern is not
// found or no usable pitch results. The values are read from the controls on each call, so edits
// take effect at once.
int CPatternLinePage::LookUpCoveringPattern(UMBREL* drawing, UMBRELSPCLN_PARAM* block) {
  int kind = GetKind();
  if (block == nullptr || kind < 0 || kind >= m_style.kinds) return 0;
  CString path = SystemPatternPath(m_style.files[kind]);
  EnclosurePattern pattern;
  if (LookUpPatternByPath(drawing, path, &pattern) == 0) return 0;
  EnclosureLineValues values = GetLineValues();
  if (m_style.pitchFromPattern && (kind == 1 || kind == 2)) {
    // Keeps the proportions of the pattern image for these kinds: an area 4 wide and 1 high drawn
    // at width 2 gets a pitch of 4 * 2 / 1 = 8. Only the local copy changes; the pitch control
    // keeps its value.
    double height = pattern.area.y2 - pattern.area.y1;
    double pitch = (pattern.area.x2 - pattern.area.x1) * values.width / height;
    // An area without height divides by zero, giving infinity or NaN, and is refused here along
    // with a pitch of zero or less.
    if (!std::isfinite(pitch) || pitch <= 0.0) return 0;
    values.pitch = pitch;
  }
  return FillLinePart(pattern, values, block);
}

// Everything that can be refused beforehand, from the point count to the making of the line, is
// settled before the undo block opens, so those failures leave the document untouched. Returns 1
// once the line is stored, whether or not Realize succeeds.
int CPatternLinePage::MakeCoveringLine() {
  if (m_baseLine.GetCount() < 2) return 0;
  KCmdData* cmd = GetCmdData();
  CKDocument* document = GetDocument();
  UMBREL* drawing = cmd != nullptr ? cmd->GetUMBREL() : nullptr;
  if (drawing == nullptr || document == nullptr) return 0;
  POLY base = m_baseLine.ToPoly();
  UMBRELSPCLN_PARAM block;
  if (LookUpCoveringPattern(drawing, &block) == 0) return 0;
  std::unique_ptr<CurrentDivision> current;
  // A throw while the division is being opened becomes a plain refusal; no undo block is open yet.
  try {
    current = std::make_unique<CurrentDivision>(drawing);
  } catch (...) {
    return 0;
  }
  if (!current->IsOpen()) return 0;
  MTRX toDivision = current->ToDivision();
  std::unique_ptr<DELM_SPCLN> line = MakeSpecialLine(drawing, block, base, toDivision);
  if (line == nullptr) return 0;

  document->UndoBlock(0);
  if (Zentrel* form = GetZentrel()) form->SetElmAttr(line.get(), m_style.genKind);
  ULONG no = current->Division()->Append(line.get(), -1);
  if (no == UMBREL_NONE) {
    // The block was opened just before the append, so it has to be closed on this path too.
    document->UndoBlock(1);
    document->AfterUndoBlock();
    return 0;
  }
  // Only with no offset does the pattern run along the base line itself, where its edge would
  // double that line. The comparison is exact: an offset of 0.001 keeps all the pieces.
  if (line->Realize() != 0 && block.part[0].offset == 0.0) {
    POLY stored = base;
    // The pieces are stored in division coordinates while the picked base line is in page
    // coordinates, so it is converted before the two are compared.
    stored *= toDivision;
    RemovePiecesOnBaseLine(drawing, no, stored);
  }
  document->SetUndoTitle(cmd->GetProName());
  // The request follows the removal, so it is made for the line as it finally stands.
  KCmdDraw_SingleElm request(current->Division(), line.get(), 0, 0, 0);
  cmd->DrawData(request, Bormel_GetNowPageNo(), 0x100, 1, 1);
  cmd->DocUpdate();
  document->UndoBlock(1);
  document->AfterUndoBlock();
  return 1;
}

// Each refusal is silent: with fewer than two points, no drawing, no usable pattern or no open
// division, the preview is simply absent. No undo block is opened, as nothing is appended to the
// division.
void CPatternLinePage::DrawCoveringPreview(CKDocView* view, int flag) {
  if (m_baseLine.GetCount() < 2) return;
  KCmdData* cmd = GetCmdData();
  UMBREL* drawing = cmd != nullptr ? cmd->GetUMBREL() : nullptr;
  UMBRELSPCLN_PARAM block;
  if (drawing == nullptr || LookUpCoveringPattern(drawing, &block) == 0) return;
  CurrentDivision current(drawing);
  if (!current.IsOpen()) return;
  DrawSpecialLinePreview(cmd, view, flag, current.Division(), block, m_baseLine.ToPoly());
}
