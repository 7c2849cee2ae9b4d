// A test plug-in that carries one row of the help-context tables of the
// command plug-ins (HELP_ROW, 0 to 8, set by the build).
#include "command/command_plugin.h"

namespace {

constexpr command::HelpEntry kRows[][1] = {
    {{0, "Dastrel.dll", 0, "要素結合ｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ"}},
    {{0, "Lathren.dll", 0, "ﾄﾘﾐﾝｸﾞｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ"}},
    {{0, "Mossel.dll", 0, "線修正ｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ"}},
    {{0, "Istrel.dll", 0, "(DM)階段コマンド-ﾒｲﾝﾍﾙﾌﾟ"}},
    {{0, "Nerith.dll", 0, "(DM)横断作図コマンド-ﾒｲﾝﾍﾙﾌﾟ"}},
    {{0, "Obrel.dll", 0, "(DM)構囲-塀柵垣コマンド-ﾒｲﾝﾍﾙﾌﾟ"}},
    {{0, "Pallow.dll", 0, "(DM)標高記入ｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ"}},
    {{0, "Ulvane.dll", 0, "(DM)枡コマンド-ﾒｲﾝﾍﾙﾌﾟ"}},
    {{0, "Jassik.dll", 0, "DM-谷尾根指示作画ﾒｲﾝﾍﾙﾌﾟ"}},
};

class CHelpProbeFunc : public CPlugInGcsrFunc {
 public:
  explicit CHelpProbeFunc(KCmdData* cmd) : CPlugInGcsrFunc(cmd, forwarding::kStairs) {}
};

}  // namespace

constinit const command::PluginSpec command::kPluginSpec = {
    .help = kRows[HELP_ROW],
    .newFunction = &command::NewFunction<CHelpProbeFunc>,
};
