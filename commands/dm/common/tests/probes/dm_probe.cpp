// A test plug-in of the DM skeleton. The sub-command number chooses the
// command it plays: 0 the stairs (two numbered entries), 1 the contour
// elevation label (one entry under plain keys, the label page base), 2 the
// wall/fence/hedge (a type number). Its pages record in the host's trace:
//   "probe ElmPicked <control id> <element> <elevation edit flags>"
//   "probe CodeListChanged"
#include <string>

#include "command/command_plugin.h"
#include "dm_probe_ids.h"
#include "dmcommand/dm_elevlabel_page.h"
#include "dmcommand/dm_sheet.h"
#include "Pendrel/testing.h"
#include "mfc/resource.h"

namespace {

using namespace dmprobe;

const mfc::ResourceScript kResources({
    {kStairsPage, "", 0, 0, 200, 60, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9,
     {
         mfc::EditText(kStairsFocus, 4, 4, 50, 12, ES_AUTOHSCROLL),
         mfc::PushButton(kStairsCodeButton, "分類コード指定", 4, 20, 70, 13),
     }},
    {kLabelPage, "", 0, 0, 200, 60, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9,
     {
         mfc::EditText(kElevation, 4, 4, 50, 12, ES_AUTOHSCROLL),
         mfc::EditText(kContourPick, 4, 20, 50, 12, ES_AUTOHSCROLL),
         mfc::EditText(kLabelPick, 60, 20, 50, 12, ES_AUTOHSCROLL),
         mfc::PushButton(kLabelCodeButton, "分類コード指定", 4, 36, 70, 13),
     }},
});

// Missing command data or a missing definition counts as sub-command 0, so the plug-in then plays
// the stairs.
int SubCommand(KCmdData* cmd) { return cmd != nullptr && cmd->m_pCmdDef != nullptr ? cmd->m_pCmdDef->m_nSubCmdNo : 0; }

// Both entries share the code 3001 and differ in the second number, 34 against 99. A first run
// without stored settings therefore writes 3001/34 under the keys numbered 1 and 3001/99 under
// those numbered 2.
constexpr DmCodeDefault kStairsCodes[] = {{"階段形状（縁部）", 3001, 34, 0}, {"階段形状（階段線）", 3001, 99, 0}};
constexpr DmCodeDefault kLabelCodes[] = {{"標高文字", 7101, 0, 3}};

DmPageSetup StairsPageSetup() {
  DmPageSetup setup;
  setup.codeListButton = kStairsCodeButton;
  setup.codeListMenu = 33302;
  setup.kubunMenu = 33304;
  setup.focusAfterCodeList = kStairsFocus;
  return setup;
}

// Menu id 33302 opens the 精度区分・地域分類 dialog here, while on the stairs page the same id opens the
// code list. A test must know which page is up before it sends the id.
DmPageSetup LabelPageSetup() {
  DmPageSetup setup;
  setup.modeButton = 0;
  setup.codeListButton = kLabelCodeButton;
  setup.codeListMenu = 33301;
  setup.kubunMenu = 33302;
  setup.focusAfterCodeList = kContourPick;
  setup.redrawOnDestroy = false;
  return setup;
}

// Plays both the stairs and the wall; what differs, the setup and the type number, comes in from
// the sheet.
class CStairsProbePage : public CDmBasePage {
 public:
  CStairsProbePage(CDmConditionSheet* sheet, const DmPageSetup& setup)
      : CDmBasePage(kStairsPage, sheet, sheet->CodeList(), sheet->CodeListFlag(), setup, sheet->TypeNum()) {}
  BOOL OnInitDialog() override {
    CDmBasePage::OnInitDialog();
    AddKCadEdit(kStairsFocus);
    return TRUE;
  }

 protected:
  void OnCodeListChanged() override { pendrel::Record("probe CodeListChanged"); }
};

class CLabelProbePage : public CDmElevLabelBasePage {
 public:
  explicit CLabelProbePage(CDmConditionSheet* sheet)
      : CDmElevLabelBasePage(kLabelPage, sheet, sheet->CodeList(), sheet->CodeListFlag(), LabelPageSetup()) {}
  // The base sets up its own controls first; the two pick fields are added after it, with the pick
  // flag on.
  BOOL OnInitDialog() override {
    CDmElevLabelBasePage::OnInitDialog();
    AddKCadEdit(kContourPick)->SetFlags(KCADEDIT_PICK, 1);
    AddKCadEdit(kLabelPick)->SetFlags(KCADEDIT_PICK, 1);
    return TRUE;
  }
  // The flags are read at the moment of the call, which shows whether the pick arrived inside the
  // host's own handling (64 in the tests) or outside it (260). Without an elevation edit 0 is
  // recorded.
  void OnBormel_ElmPicked(BORMEL_ELMPICK& r) override {
    DWORD flags = GetElevationEdit() != nullptr ? GetElevationEdit()->GetFlags() : 0;
    pendrel::Record("probe ElmPicked " + std::to_string(r.nCtrlID) + " " + std::to_string(r.nElmNo) + " " +
                    std::to_string(flags));
  }
};

class CProbeSheet : public CDmConditionSheet {
 public:
  // The base class needs the codes, the key style and the type number before this object is built,
  // so static helpers take the sub-command from the cursor. GetCmdData() is used only in the body,
  // once the base exists. The wall passes 2 as its type number, the others -1.
  CProbeSheet(CKCadGcsr* cursor, CWnd* parent)
      : CDmConditionSheet(cursor, parent, Codes(cursor), Keys(cursor), SubCommand(Cmd(cursor)) == 2 ? 2 : -1) {
    if (SubCommand(GetCmdData()) == 1) {
      AddNewPage<CLabelProbePage>(this);
    } else {
      DmPageSetup setup = StairsPageSetup();
      // The wall has its own menu id for this dialog; the rest of the setup is the stairs'.
      if (SubCommand(GetCmdData()) == 2) setup.kubunMenu = 33303;
      AddNewPage<CStairsProbePage>(this, setup);
    }
  }

 private:
  static KCmdData* Cmd(CKCadGcsr* cursor) { return cursor != nullptr ? cursor->GetCmdData() : nullptr; }
  // The returned span points into constant arrays of this file, so it stays valid after the call.
  static std::span<const DmCodeDefault> Codes(CKCadGcsr* cursor) {
    if (SubCommand(Cmd(cursor)) == 1) return kLabelCodes;
    return kStairsCodes;
  }
  static DmCodeKeys Keys(CKCadGcsr* cursor) {
    return SubCommand(Cmd(cursor)) == 1 ? DmCodeKeys::Plain : DmCodeKeys::Numbered;
  }
};

// Any number other than 1 and 2 falls back to the stairs table, in step with the fallback in Codes
// and Keys.
const ForwardingTable& TableFor(KCmdData* cmd) {
  switch (SubCommand(cmd)) {
    case 1: return forwarding::kElevLabel;
    case 2: return forwarding::kEnclosure;
    default: return forwarding::kStairs;
  }
}

class CProbeGcsrFunc : public CPlugInGcsrFunc {
 public:
  // The table is chosen from the argument, since the base that would hold the command data is not
  // built yet.
  explicit CProbeGcsrFunc(KCmdData* cmd) : CPlugInGcsrFunc(cmd, TableFor(cmd)) {}
  int CreateMainFrame() override { return CreateMainFrameOf<CProbeSheet>(); }
};

constexpr command::HelpEntry kHelp[] = {{0, "DmSkeletonProbe.dll", 0, "DM試験ｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ"}};

}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CProbeGcsrFunc>,
};
