// The DM wall/fence/hedge command: its help context and command function.
#include "enclosure_sheet.h"

namespace {
constexpr command::HelpEntry kHelp[] = {{0, "Obrel.dll", 0, "(DM)構囲-塀柵垣コマンド-ﾒｲﾝﾍﾙﾌﾟ"}};
}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CDmEnclosureGcsrFunc>,
};
