// A test plug-in of the trim form: a frame with one form. The form keeps
// "MultiPick" (check box 22003) in the section of the command's profile name.
#include <string>

#include "command/command_plugin.h"
#include "mfc/resource.h"
#include "probe_hooks.h"

namespace {

// Sets up a command function whose frame holds one recording form, and carries one flag from the
// settings to a check box and back. ReadSettings fills m_nMultiPick, OnInitDialog copies it to the
// box, and WriteSettings asks the box itself. The member therefore does not follow later clicks.
constexpr UINT kTrimForm = 23000;
using probe::kMultiPick;

std::vector<mfc::DialogItem> FormItems() {
  std::vector<mfc::DialogItem> items = probe::CommonControls();
  items.push_back(mfc::AutoCheckBox(kMultiPick, "追加ﾋﾟｯｸ", 4, 16, 48, 10, BS_NOTIFY));
  items.push_back(mfc::EditText(22000, 60, 16, 50, 12, ES_AUTOHSCROLL));
  return items;
}

const mfc::ResourceScript kResources({
    {kTrimForm, "", 0, 0, 200, 32, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9, FormItems()},
});

class CTrimProbeForm : public probe::TProbeHooks<CBaseForm> {
 public:
  explicit CTrimProbeForm(CWnd* frame) : TProbeHooks(kTrimForm, frame) {}
  BOOL OnInitDialog() override {
    TProbeHooks::OnInitDialog();
    // Needs the flag from ReadSettings; before that the member is 0 and the box would start
    // cleared.
    CheckDlgButton(kMultiPick, m_nMultiPick);
    return TRUE;
  }

 protected:
  void ReadSettings() override {
    // Any stored number but 0 becomes 1. A stored 2 passed on unchanged would mean
    // BST_INDETERMINATE to CheckDlgButton, not checked.
    m_nMultiPick = CConditionIni::ProfileSection(GetCmdData()).GetInt("MultiPick", 0) != 0 ? 1 : 0;
  }
  void WriteSettings() override {
    // The comparison stores exactly 1 or 0. The dialog window must still exist at this point,
    // since the state is read from it.
    CConditionIni::ProfileSection(GetCmdData()).WriteInt("MultiPick", IsDlgButtonChecked(kMultiPick) == BST_CHECKED);
  }

 private:
  UINT m_nMultiPick = 0;
};

class CTrimProbeFrame : public CConditionFrame {
 public:
  CTrimProbeFrame(CKCadGcsr* cursor, CWnd* parent) : CConditionFrame(cursor, parent) {}

 protected:
  CKCadForm* NewForm() override { return new CTrimProbeForm(this); }
};

class CTrimGcsrFunc : public CPlugInGcsrFunc {
 public:
  explicit CTrimGcsrFunc(KCmdData* cmd) : CPlugInGcsrFunc(cmd, forwarding::kTrim) {}
  int CreateMainFrame() override { return CreateMainFrameOf<CTrimProbeFrame>(); }
};

constexpr command::HelpEntry kHelp[] = {{0, "SkeletonTrimProbe.dll", 0, "ﾄﾘﾐﾝｸﾞ試験-ﾒｲﾝﾍﾙﾌﾟ"}};

}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CTrimGcsrFunc>,
};
