// The spot-elevation command: its help context, sheet and command function.
#include "command/plugin_entry.h"
#include "general/general_sheet.h"
#include "spot_page.h"

namespace {

using CSpotElevationSheet = CGeneralSheetOf<CSpotElevationPage>;
using CSpotElevationGcsrFunc = CGeneralGcsrFunc<CSpotElevationSheet, forwarding::kStairs>;

constexpr command::HelpEntry kHelp[] = {{0, "Zobren.dll", 0, "標高記入コマンド-ﾒｲﾝﾍﾙﾌﾟ"}};

}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CSpotElevationGcsrFunc>,
};
