// The trim command: its help context and command function.
#include "trim_form.h"

namespace {
constexpr command::HelpEntry kHelp[] = {{0, "Lathren.dll", 0, "ﾄﾘﾐﾝｸﾞｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ"}};
}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CTrimGcsrFunc>,
};
