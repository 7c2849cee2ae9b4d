// The DM cross-section drawing command: its help context and command function.
#include "section_sheet.h"

namespace {
constexpr command::HelpEntry kHelp[] = {{0, "Nerith.dll", 0, "(DM)横断作図コマンド-ﾒｲﾝﾍﾙﾌﾟ"}};
}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CDmCrossSectionGcsrFunc>,
};
