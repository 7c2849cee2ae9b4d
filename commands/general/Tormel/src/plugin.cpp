// The covering band command: its help context, sheet and command function.
#include "command/plugin_entry.h"
#include "covering_page.h"
#include "general/general_sheet.h"

namespace {

using CCoveringSheet = CGeneralSheetOf<CCoveringPage>;
using CCoveringGcsrFunc = CGeneralGcsrFunc<CCoveringSheet, forwarding::kEnclosure>;

constexpr command::HelpEntry kHelp[] = {{0, "Tormel.dll", 0, "被覆（射影なし）コマンド-ﾒｲﾝﾍﾙﾌﾟ"}};

}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CCoveringGcsrFunc>,
};
