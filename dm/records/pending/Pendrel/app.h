// TEMPORARY development stand-in until platform/Pendrel provides CmdMessage.
#pragma once
#include <string>
#include <vector>
#include "win/export.h"
PLATFORM_API void CmdMessage(int, const char* text);
PLATFORM_API std::vector<std::string>& PendingCmdMessages();
