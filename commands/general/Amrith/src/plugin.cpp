// The wall/fence/hedge command: its help context, sheet and command function.
#include "command/plugin_entry.h"
#include "enclosure_page.h"
#include "general/general_sheet.h"

namespace {

using CEnclosureSheet = CGeneralSheetOf<CEnclosurePage>;
using CEnclosureGcsrFunc = CGeneralGcsrFunc<CEnclosureSheet, forwarding::kEnclosure>;

constexpr command::HelpEntry kHelp[] = {{0, "Amrith.dll", 0, "構囲-塀柵垣コマンド-ﾒｲﾝﾍﾙﾌﾟ"}};

}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CEnclosureGcsrFunc>,
};
