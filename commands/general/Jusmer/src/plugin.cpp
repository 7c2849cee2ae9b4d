// The slope-symbol command: its help context and command function.
#include "nr_sheet.h"

namespace {
constexpr command::HelpEntry kHelp[] = {{0, "Jusmer.dll", 0, "法面ｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ"}};
}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CNrGcsrFunc>,
};
