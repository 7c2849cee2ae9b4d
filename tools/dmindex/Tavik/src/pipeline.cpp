/*
 * Makes the index in two steps: the source paths go into a list file through DM_FLIST, then
 * DM_TOOL builds the index from that file. The helpers below find the folder of a path and files
 * beside the program.
 */
#include "Tavik/pipeline.h"

#include <memory>
#include <new>
#include <string>

#include "Sorvik/dm_tool.h"
#include "mfc/file.h"
#include "win/crt.h"
#include "win/messagebox.h"
#include "win/module.h"

namespace {

std::string g_programPath;
bool g_pathSet = false;

void Fail(HWND owner, const char* text, const char* caption) { MessageBoxA(owner, text, caption, MB_OK | MB_ICONERROR); }

// Removes the list file when it goes.
struct ListFileRemover {
  CString path;
  ~ListFileRemover() {
    if (!path.IsEmpty()) CFile::Remove(path);
  }
};

}  // namespace

bool CreateIndexFile(const std::vector<CString>& sources, const CString& destination, int kei,
                     const CString& toolIni, const CString& logFile, CWnd* owner) {
  HWND ownerHandle = owner != nullptr ? owner->GetSafeHwnd() : nullptr;
  std::unique_ptr<DM_FLIST> list(new (std::nothrow) DM_FLIST);
  if (list == nullptr) {
    Fail(ownerHandle, "インデックスファイルの作成に失敗しました (-1)", "作成失敗");
    return false;
  }
  if (list->LstWriteOpen("", 0) > 0) {
    Fail(ownerHandle, "テンポラリへファイルを作成できませんでした", "作成不可");
    return false;
  }
  // Declared after the list and before the tool, so it goes between them: the file is removed on
  // each return below, once the tool is destroyed.
  ListFileRemover remover{list->GetFilePath()};
  for (const CString& source : sources) {
    if (list->LstWrite(source) < 0) {
      // Closed first, so that the remover deletes a file no longer open for writing.
      list->LstClose();
      return false;
    }
  }
  CString listFile = list->GetFilePath();
  list->LstClose();
  std::unique_ptr<DM_TOOL> tool(new (std::nothrow) DM_TOOL(toolIni, logFile, ownerHandle));
  if (tool == nullptr) {
    Fail(ownerHandle, "インデックスファイルの作成に失敗しました (-2)", "作成失敗");
    return false;
  }
  int r = tool->DM_Index(listFile, destination, kei, 1);
  // A negative result also makes the function return false, but without a box from here.
  if (r > 0) {
    CString text;
    text.Format("インデックスファイルの作成に失敗しました (%d)", r);
    Fail(ownerHandle, text, "作成失敗");
  }
  return r == 0;
}

CString FolderOf(const CString& path) {
  char drive[_MAX_DRIVE];
  char dir[_MAX_DIR];
  char folder[_MAX_PATH];
  // The folder keeps its trailing backslash, on which DefaultFile relies: "C:\jobs\a.txt" gives
  // "C:\jobs\", and a bare "a.txt" gives an empty text.
  _splitpath(path, drive, dir, nullptr, nullptr);
  _makepath(folder, drive, dir, nullptr, nullptr);
  return CString(folder);
}

CString DefaultFile(const char* name) {
  char path[MAX_PATH];
  if (g_pathSet) {
    if (g_programPath.size() >= sizeof path) return CString();
    g_programPath.copy(path, g_programPath.size());
    path[g_programPath.size()] = '\0';
  } else {
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    // A count equal to the buffer size means the path was truncated.
    if (n == 0 || n >= sizeof path) return CString();
  }
  return FolderOf(CString(path)) + name;
}

void SetProgramPath(const char* path) {
  // Null returns DefaultFile to the module's own path.
  g_pathSet = path != nullptr;
  g_programPath = path != nullptr ? path : "";
}
