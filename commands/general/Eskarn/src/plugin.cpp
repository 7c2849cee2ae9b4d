// The survey contour-auto command: its help context and command function.
#include "command/plugin_entry.h"
#include "survey_func.h"

namespace {
constexpr command::HelpEntry kHelp[] = {{3, "Eskarn.dll", 0, "谷尾根指示作画ﾒｲﾝﾍﾙﾌﾟ"}};
}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &NewSurveyTanioreFunc,
};
