// The DM contour-auto command: its help context and command function.
#include "command/command_plugin.h"
#include "survey_func.h"

namespace {
constexpr command::HelpEntry kHelp[] = {{0, "Jassik.dll", 0, "DM-谷尾根指示作画ﾒｲﾝﾍﾙﾌﾟ"}};
}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CSurveyTanioreGcsrFunc>,
};
