// The revise-line command: its help context and command function. SCREENEDIT
// records the invoking menu command's sub-command number, which picks the
// mode the page opens in.
#include "revis_sheet.h"

namespace {
constexpr command::HelpEntry kHelp[] = {{0, "Mossel.dll", 0, "線修正ｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ"}};
}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CRevisGcsrFunc>,
    .recordSubCmdNo = true,
};
