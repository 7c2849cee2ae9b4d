// The DM stairs command: its help context and command function.
#include "stairs_sheet.h"

namespace {
constexpr command::HelpEntry kHelp[] = {{0, "Istrel.dll", 0, "(DM)階段コマンド-ﾒｲﾝﾍﾙﾌﾟ"}};
}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CStairsGcsrFunc>,
};
