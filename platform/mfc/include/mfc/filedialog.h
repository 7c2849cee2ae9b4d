// The common file dialogs (open and save) and their class library object.
// Nothing is shown: DoModal records its arguments and plays the next
// scripted answer (mfc/testing.h): OK with chosen paths, Cancel, or a dialog
// that cannot be made. Unscripted, the user cancels.
//
// With a choice, as the explorer-style dialog does: the dialog's window is
// made (a child of the dialog box, whose window answers CDM_GETSPEC,
// CDM_GETFOLDERPATH and CDM_GETFILEPATH), the object hears the selection
// (OnFileNameChange), then the choice is written to m_ofn.lpstrFile: one
// path as it is, NUL-terminated; with OFN_ALLOWMULTISELECT the folder and
// each file name after it, each NUL-terminated, and one NUL more (a single
// file: its path and two NULs). A choice that does not fit nMaxFile bytes
// gives IDCANCEL with CommDlgExtendedError FNERR_BUFFERTOOSMALL and the size
// it needs in the buffer's first two bytes (when it has two); a dialog that
// cannot be made gives IDCANCEL with CDERR_INITIALIZATION.
#pragma once

#include "mfc/collections.h"
#include "mfc/string.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD OFN_ENABLESIZING = 0x00800000;

constexpr DWORD CDERR_INITIALIZATION = 0x0002;
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

// Messages to the dialog box during the dialog: wParam the buffer's size,
// lParam the buffer (NULL: none); the result is the size the text needs,
// NUL included, and the text is copied when it fits. CDM_GETSPEC gives the
// file names as the name field shows them (one name as it is, several each
// in double quotes, separated by blanks).
constexpr UINT CDM_FIRST = WM_USER + 100;
constexpr UINT CDM_GETSPEC = CDM_FIRST + 0;
constexpr UINT CDM_GETFILEPATH = CDM_FIRST + 1;
constexpr UINT CDM_GETFOLDERPATH = CDM_FIRST + 2;

struct OPENFILENAMEA {
  DWORD lStructSize;
  HWND hwndOwner;
  HINSTANCE hInstance;
  LPCSTR lpstrFilter;  // pairs of NUL-terminated texts, ended by one more NUL
  LPSTR lpstrCustomFilter;
  DWORD nMaxCustFilter;
  DWORD nFilterIndex;
  LPSTR lpstrFile;
  DWORD nMaxFile;
  LPSTR lpstrFileTitle;
  DWORD nMaxFileTitle;
  LPCSTR lpstrInitialDir;
  LPCSTR lpstrTitle;
  DWORD Flags;
  WORD nFileOffset;
  WORD nFileExtension;
  LPCSTR lpstrDefExt;
  LPARAM lCustData;
  void* lpfnHook;
  LPCSTR lpTemplateName;
};
using OPENFILENAME = OPENFILENAMEA;

extern "C" {
// The error of the last file dialog of this process: 0 for a Cancel by the
// user or an OK.
PLATFORM_API DWORD CommDlgExtendedError();
}

class PLATFORM_API CFileDialog : public CDialog {
  DECLARE_DYNAMIC(CFileDialog)
 public:
  // `filter`: pairs "text|pattern|" ending with "||". The flags get
  // OFN_EXPLORER | OFN_ENABLEHOOK; m_ofn.lpstrFile is the object's own
  // buffer of _MAX_PATH bytes holding `fileName`; the caller may give another.
  explicit CFileDialog(BOOL openFileDialog, LPCSTR defExt = nullptr, LPCSTR fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr,
                       CWnd* parent = nullptr);
  ~CFileDialog() override;

  INT_PTR DoModal() override;

  // The chosen path (the first one); its file name, extension and title.
  CString GetPathName() const;
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;
  // The chosen paths one by one (multiple selection).
  POSITION GetStartPosition() const;
  CString GetNextPathName(POSITION& position) const;
  // While the dialog runs: the folder of the selection.
  CString GetFolderPath() const;

  OPENFILENAME m_ofn;

 protected:
  // The selection changed (CDN_SELCHANGE); the base does nothing.
  virtual void OnFileNameChange();

  BOOL m_bOpenFileDialog;
  CString m_strFilter;  // the filter given, '|' turned into NULs
  char m_szFileName[MAX_PATH];
  char m_szFileTitle[64];

 public:
  // The layer's part: the dialog's selection changed.
  void NotifySelectionChange() { OnFileNameChange(); }
  // The filter as given to the constructor.
  const CString& FilterText() const { return m_strFilterText; }

 private:
  CString m_strFilterText;
};
