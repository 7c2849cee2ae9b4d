// A test plug-in with a help-context table of two entries of its own.
#include "command/command_plugin.h"

namespace {

constexpr command::HelpEntry kHelp[] = {
    {0, "SkeletonHelpProbe.dll", 0, "ﾍﾙﾌﾟ試験-ﾒｲﾝﾍﾙﾌﾟ"},
    {1, "SkeletonHelpProbe.dll", 1, "ﾍﾙﾌﾟ試験-ｻﾌﾞﾍﾙﾌﾟ"},
};

class CHelpProbeFunc : public CPlugInGcsrFunc {
 public:
  explicit CHelpProbeFunc(KCmdData* cmd) : CPlugInGcsrFunc(cmd, forwarding::kStairs) {}
};

}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CHelpProbeFunc>,
};
