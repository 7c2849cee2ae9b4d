// The cross-section drawing command: its help context, sheet and command
// function.
#include "command/plugin_entry.h"
#include "general/general_sheet.h"
#include "section_page.h"

namespace {

using CCrossSectionSheet = CGeneralSheetOf<CCrossSectionPage>;
using CCrossSectionGcsrFunc = CGeneralGcsrFunc<CCrossSectionSheet, forwarding::kStairs>;

constexpr command::HelpEntry kHelp[] = {{0, "Quenra.dll", 0, "横断作図コマンド-ﾒｲﾝﾍﾙﾌﾟ"}};

}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CCrossSectionGcsrFunc>,
};
