/*
 * Appends command messages to one shared list that callers may read or clear.
 */
#include "Pendrel/app.h"
std::vector<std::string>& PendingCmdMessages() { static std::vector<std::string> lines; return lines; }
void CmdMessage(int, const char* text) { PendingCmdMessages().push_back(text); }
