// What the host sees of a command plug-in from outside: the library entry
// (extension-module start-up and the resource instance), the three exports
// SCREENEDIT, ___KORVAHELP_NUM and ___KORVAHELP_CONTEXT, and the help-context
// table behind the two help exports. The skeleton defines all of them; a
// plug-in only describes itself with one PluginDescription (below).
#pragma once

#include <span>

#include "Bormel/bormel.h"
#include "Pendrel/pendrel.h"
#include "Wrenmel/help.h"
#include "command/help_table.h"
#include "win/types.h"

namespace command {

// A plug-in's description of itself. Every plug-in defines exactly one, with
// constant initialisation (the table is built from it while the library's
// static objects are constructed):
//
//   constexpr command::HelpEntry kHelp[] = {{0, "Dastrel.dll", 0, "要素結合ｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ"}};
//   constinit const command::PluginDescription command::kPluginDescription = {
//       .help = kHelp,
//       .newFunction = &command::NewFunction<CCombineGcsrFunc>,
//   };
struct PluginDescription {
  // The help-context table, entry 0 first; SCREENEDIT pushes entry 0.
  std::span<const HelpEntry> help;
  // Allocates the command function of one run (the caller owns it); may
  // throw. NULL when it cannot be made.
  CKCadGcsrFunc* (*newFunction)(KCmdData* cmd);
  // SCREENEDIT first records the sub-command number of the invoking menu
  // command in g_nSubCmdNo (the revise-line plug-in).
  bool recordSubCmdNo = false;
};

extern const PluginDescription kPluginDescription;

// newFunction for a command-function class constructed with the command data.
template <class Function>
CKCadGcsrFunc* NewFunction(KCmdData* cmd) {
  return new Function(cmd);
}

}  // namespace command

// The instance handle the library got on load: every page and form of the
// plug-in loads its dialog template from it (CBasePage, CBaseForm pass it).
// NULL before the library's entry ran.
extern HINSTANCE g_hResourceInstance;

// The sub-command number of the menu command that started the last run, when
// the plug-in records it (PluginDescription::recordSubCmdNo); 0 otherwise.
extern int g_nSubCmdNo;

// The mode a page opens in whose saved mode setting is `savedMode`: when
// g_nSubCmdNo modulo 100 (taken unsigned) is not 0, g_nSubCmdNo - 1 limited
// to 0..2 (sub-commands 1, 2, 3 open modes 0, 1, 2; 7 opens 2); a multiple
// of 100, 0 included, keeps savedMode.
int SubCmdStartMode(int savedMode);

// Builds the command function and the graphic cursor of one run: the
// function from PluginDescription::newFunction, a CKCadGcsr on the command's
// document that owns it, and SetMode(0, 1000) on the cursor. NULL, with
// nothing left behind, when either cannot be made or the cursor refuses its
// mode (the cursor is deleted, and the function with it). The caller owns
// the cursor.
CKCadGcsr* CreateCmdGcsr(KCmdData* cmd);

// A copy of entry `index` of the help-context table; an empty context for an
// index outside it.
TKorvaHelpContext CopyHelpContext(int index);

extern "C" {
// Starts one run: the cursor (CreateCmdGcsr), then a copy of help entry 0
// pushed on the command's help manager and the cursor's window handle in
// cmd->m_hGcsrWnd; 1. 0, with nothing pushed and m_hGcsrWnd as it was, when
// the cursor cannot be made (or cmd is NULL). The host owns the cursor, and
// through it the command function, from a result of 1.
SUITE_EXPORT int SCREENEDIT(KCmdData* cmd);
// The number of entries of the help-context table.
SUITE_EXPORT int ___KORVAHELP_NUM();
// out = entry `index` and returns out; an index outside the table leaves out
// as it was.
SUITE_EXPORT TKorvaHelpContext& ___KORVAHELP_CONTEXT(int index, TKorvaHelpContext& out);
}
