// The arrow command: its help context, sheet and command function.
#include "arrow_page.h"
#include "command/plugin_entry.h"
#include "general/general_sheet.h"

namespace {

using CArrowSheet = CGeneralSheetOf<CArrowPage>;
using CArrowGcsrFunc = CGeneralGcsrFunc<CArrowSheet, forwarding::kStairs>;

constexpr command::HelpEntry kHelp[] = {{0, "Belvos.dll", 0, "矢印コマンド-ﾒｲﾝﾍﾙﾌﾟ"}};

}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CArrowGcsrFunc>,
};
