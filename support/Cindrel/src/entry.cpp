// The library's resources, help table and C exports (its start-up is
// ExtensionLibraryEntry's).
#include <new>

#include "Cindrel/cindrel.h"
#include "help.h"
#include "mfc/resource.h"

namespace {

// WINDOWEDIT pushes Copy(0) and sets help index 1, so the order of these rows matters.
constexpr command::HelpEntry kHelp[] = {
    {3, "CINDREL.DLL", 0, "成果簿(地籍筆界点)-メインヘルプ"},
    {3, "CINDREL.DLL", 1, "成果簿(地籍筆界点)"},
};
const command::HelpContextTable g_help(kHelp);

// The ids are repeated as constants in window.cpp and must agree with them. The radio buttons need
// neighbouring ids, because CheckRadioButton clears the whole range from 19001 to 19002.
const mfc::ResourceScript kResources({
    {19000, "成果簿(地籍測量筆界点)", 0, 0, 300, 200, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
     "ＭＳ ゴシック", 9, {
         mfc::AutoRadioButton(19001, "筆界点", 7, 7, 50, 10, WS_GROUP),
         mfc::AutoRadioButton(19002, "細部図根点", 60, 7, 60, 10),
         mfc::Control(19003, "Custom1", "NURVEL", WS_TABSTOP | WS_BORDER, 7, 22, 286, 150),
         mfc::DefPushButton(IDOK, "OK", 130, 179, 50, 14),
         mfc::PushButton(IDCANCEL, "ｷｬﾝｾﾙ", 186, 179, 50, 14),
         mfc::PushButton(9, "ﾍﾙﾌﾟ", 243, 179, 50, 14),
     }},
});

}  // namespace

// Lets WINDOWEDIT reach the table, which is local to this source.
const command::HelpContextTable& CindrelHelp() { return g_help; }

extern "C" {

// Catches everything, so no exception crosses the C interface.
SUITE_EXPORT Cindrel* CREATEPARTPRG(CKPartDocument* document) {
  try {
    return new Cindrel(document);
  } catch (...) {
    return nullptr;
  }
}

SUITE_EXPORT int ___KORVAHELP_NUM() { return g_help.Count(); }

SUITE_EXPORT TKorvaHelpContext& ___KORVAHELP_CONTEXT(int index, TKorvaHelpContext& out) {
  return g_help.CopyTo(index, out);
}

}  // extern "C"
