// The valley/ridge command of the library with a callback chosen by the
// sub-command number: 0 none; 1 one that never finds an elevation.
#include "Rosket/taniore_func.h"
#include "command/command_plugin.h"

namespace {

void NoElevation(KCmdData*, PT, double* z) { *z = 1e-16; }

class CProbeTanioreGcsrFunc : public KDmTanioreGcsrFuncX {
 public:
  explicit CProbeTanioreGcsrFunc(KCmdData* cmd) : KDmTanioreGcsrFuncX(cmd) {
    if (cmd != nullptr && cmd->m_pCmdDef != nullptr && cmd->m_pCmdDef->m_nSubCmdNo == 1) SetLpfncProc(&NoElevation);
  }
};

constexpr command::HelpEntry kHelp[] = {{0, "RosketProbe.dll", 0, "probe"}};

}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CProbeTanioreGcsrFunc>,
};
