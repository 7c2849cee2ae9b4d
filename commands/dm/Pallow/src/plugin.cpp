// The DM contour elevation label command: its help context and command
// function.
#include "label_sheet.h"

namespace {
constexpr command::HelpEntry kHelp[] = {{0, "Pallow.dll", 0, "(DM)標高記入ｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ"}};
}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CDmElevLabelGcsrFunc>,
};
