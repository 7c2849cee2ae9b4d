// A test plug-in of the revise-line form: a sheet with one page, found by a
// type test. SCREENEDIT records the sub-command number; the page opens in the
// mode SubCmdStartMode gives for its saved "MendMode".
#include <string>

#include "command/command_plugin.h"
#include "Pendrel/testing.h"
#include "mfc/resource.h"
#include "probe_hooks.h"

namespace {

// Supplies a plug-in whose command function opens a sheet with one recording page. The page adds
// only a mode number to the inherited hooks: ReadSettings fills m_nMode and WriteSettings stores
// it again. A write with no read before it would therefore store the member's initial 0.
constexpr UINT kRevisePage = 27000;
constexpr int kModeButton = 27003;
constexpr char kSection[] = "SkeletonReviseProbe";

std::vector<mfc::DialogItem> PageItems() {
  std::vector<mfc::DialogItem> items = probe::CommonControls();
  // The edit has the same number as the page's template, 27000. One is a control id and the other
  // a dialog id, so they do not clash.
  items.push_back(mfc::EditText(27000, 4, 16, 50, 12, ES_AUTOHSCROLL));
  items.push_back(mfc::PushButton(kModeButton, "Button1", 4, 32, 40, 14));
  return items;
}

const mfc::ResourceScript kResources({
    {kRevisePage, "", 0, 0, 200, 50, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9, PageItems()},
});

class CRevisePage : public probe::TProbeHooks<CBasePage> {
 public:
  explicit CRevisePage(CKCadSheet* sheet) : TProbeHooks(kRevisePage, sheet) {}
  int GetModeButtonId() override { return kModeButton; }

 protected:
  void ReadSettings() override {
    int saved = static_cast<int>(CConditionIni(GetCmdData(), kSection).GetInt("MendMode", 0));
    // The saved number is only the input of SubCmdStartMode. Its result is what the trace shows
    // and what WriteSettings stores, so a start mode that differs from the saved one replaces it.
    m_nMode = SubCmdStartMode(saved);
    pendrel::Record("page mode " + std::to_string(m_nMode));
  }
  void WriteSettings() override {
    CConditionIni(GetCmdData(), kSection).WriteInt("MendMode", static_cast<unsigned int>(m_nMode));
  }

 private:
  int m_nMode = 0;
};

class CReviseSheet : public CConditionSheet {
 public:
  CReviseSheet(CKCadGcsr* cursor, CWnd* parent) : CConditionSheet(cursor, parent) { AddNewPage<CRevisePage>(this); }
};

class CReviseGcsrFunc : public CPlugInGcsrFunc {
 public:
  explicit CReviseGcsrFunc(KCmdData* cmd) : CPlugInGcsrFunc(cmd, forwarding::kRevise) {}
  int CreateMainFrame() override { return CreateMainFrameOf<CReviseSheet>(); }
};

constexpr command::HelpEntry kHelp[] = {{0, "SkeletonReviseProbe.dll", 0, "線修正試験-ﾒｲﾝﾍﾙﾌﾟ"}};

}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CReviseGcsrFunc>,
    .recordSubCmdNo = true,
};
