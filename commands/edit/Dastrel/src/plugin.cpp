// The element-combine command: its help context and command function.
#include "area_ln_page.h"

namespace {
constexpr command::HelpEntry kHelp[] = {{0, "Dastrel.dll", 0, "要素結合ｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ"}};
}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CCombineGcsrFunc>,
};
