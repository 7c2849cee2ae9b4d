// The class library's message box: MessageBoxA (win/messagebox.h, recorded and
// answered by script) without owner, captioned with the application's name:
// the application object's m_pszAppName, or without one the program's file
// name without folder and extension.
#pragma once

#include "win/export.h"
#include "win/messagebox.h"
#include "win/types.h"

// `helpId` is accepted for the class library's signature.
PLATFORM_API int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT helpId = 0);
