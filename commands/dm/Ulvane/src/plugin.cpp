// The DM catch-basin command: its help context and command function.
#include "basin_sheet.h"

namespace {
constexpr command::HelpEntry kHelp[] = {{0, "Ulvane.dll", 0, "(DM)枡コマンド-ﾒｲﾝﾍﾙﾌﾟ"}};
}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CDmBasinGcsrFunc>,
};
