// The hand-over to the DM file tool, shared by the interactive and the
// unattended run, and the default files beside the program.
#pragma once

#include <vector>

#include "mfc/string.h"
#include "mfc/wnd.h"

// Writes the sources in order to a temporary list file and has the DM tool
// make the index `destination` over it in coordinate system `kei`, with the
// tool INI and log file given. True only when the tool returned 0. A failure
// shows its message box on `owner` (NULL: none), except a list line that
// cannot be written, which ends silently. The list file is removed on every
// path.
bool CreateIndexFile(const std::vector<CString>& sources, const CString& destination, int kei,
                     const CString& toolIni, const CString& logFile, CWnd* owner);

// The drive and folder of `path`, with the separator that ends the folder
// ("" for a bare file name).
CString FolderOf(const CString& path);

// The file `name` ("dm_tool.ini", "dm_log.txt", "tavik.ini") in the running
// program's folder, its name's case kept; empty when the program's path
// cannot be read.
CString DefaultFile(const char* name);

// Tests: the program path DefaultFile takes its folder from instead of the
// running program's (NULL: the running program's again).
void SetProgramPath(const char* path);
