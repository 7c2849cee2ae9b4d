// The command plug-in skeleton: the source every command plug-in is built
// from. A plug-in gets, compiled into it, the library entry with the
// extension-module start-up, the exports SCREENEDIT, ___KORVAHELP_NUM and
// ___KORVAHELP_CONTEXT with the help-context table, the cursor creation, the
// command function, the page and form bases, the condition sheet and frame,
// the condition INI access, the prompt texts and the shared geometry helpers.
//
// A plug-in supplies:
//  1. Its description, one constant command::PluginDescription (plugin_entry.h):
//     the help-context table, the command-function factory and whether
//     SCREENEDIT records the sub-command number.
//  2. Its command function: a CPlugInGcsrFunc constructed with the command
//     data and its forwarding table (gcsr_func.h; the tables of the
//     command-function forms are in namespace forwarding), overriding
//     CreateMainFrame:
//
//       class CCombineGcsrFunc : public CPlugInGcsrFunc {
//        public:
//         explicit CCombineGcsrFunc(KCmdData* cmd) : CPlugInGcsrFunc(cmd, forwarding::kCombine) {}
//         int CreateMainFrame() override { return CreateMainFrameOf<CCombineSheet>(); }
//       };
//
//  3. Its main frame: a CConditionSheet whose constructor reads the sheet's
//     settings and adds the pages (AddNewPage), or a CConditionFrame whose
//     NewForm makes the one form (condition_sheet.h); its pages on CBasePage
//     or CNotifyPage, or its form on CBaseForm (base_page.h), each with
//     GetModeButtonId and the hooks it needs; the active page is looked up
//     as its table says (PageLookup).
//  4. Its dialog templates and texts: one static mfc::ResourceScript.
//
// and is built with the CMake helper of cmake/Suite.cmake
//
//   suite_command_plugin(Dastrel SOURCES src/plugin.cpp src/sheet.cpp ...)
//
// which makes lib<Name>.so with the skeleton's objects and exactly its three
// exports (commands/common/exports.txt), checked by a test.
//
// Ownership: SCREENEDIT hands the cursor, which owns the command function, to
// the host; CreateMainFrame's main frame is the host's, which destroys it
// before the cursor; a sheet owns its pages, a frame its form.
#pragma once

#include "command/base_page.h"
#include "command/condition_sheet.h"
#include "command/func_hooks.h"
#include "command/gcsr_func.h"
#include "command/plugin_entry.h"
#include "command/prompt_text.h"
#include "command/shared_geometry.h"
