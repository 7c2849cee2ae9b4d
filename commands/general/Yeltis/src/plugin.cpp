// The catch-basin command: its help context, sheet and command function.
#include "basin_page.h"
#include "command/plugin_entry.h"
#include "general/general_sheet.h"

namespace {

using CBasinSheet = CGeneralSheetOf<CBasinPage>;
using CBasinGcsrFunc = CGeneralGcsrFunc<CBasinSheet, forwarding::kStairs>;

constexpr command::HelpEntry kHelp[] = {{0, "Yeltis.dll", 0, "枡コマンド-ﾒｲﾝﾍﾙﾌﾟ"}};

}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CBasinGcsrFunc>,
};
