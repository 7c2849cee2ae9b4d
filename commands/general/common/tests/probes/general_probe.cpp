// A test plug-in of the general skeleton: one page (dialog 18001, one edit
// 18024) that overrides none of the command function's hooks.
#include "general/general_page.h"
#include "general/general_sheet.h"
#include "command/command_plugin.h"
#include "mfc/resource.h"

namespace {

const mfc::ResourceScript kResources({
    {18001, "", 0, 0, 120, 30, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9,
     {
         mfc::EditText(18024, 4, 4, 50, 12, ES_AUTOHSCROLL),
     }},
});

class CProbePage : public CGeneralPage {
 public:
  CProbePage(CKCadSheet* sheet, Zentrel* form) : CGeneralPage(18001, sheet, form) {}
};

using CProbeSheet = CGeneralSheetOf<CProbePage>;
using CProbeGcsrFunc = CGeneralGcsrFunc<CProbeSheet, forwarding::kStairs>;

constexpr command::HelpEntry kHelp[] = {{0, "GeneralSkeletonProbe.dll", 0, "probe"}};

}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CProbeGcsrFunc>,
};
