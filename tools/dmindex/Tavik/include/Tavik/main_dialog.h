// The interactive face of the index program (template 101): a resizable
// dialog with the ordered list of source DM files (their order is the order
// of the index records), the destination, the coordinate system, the
// settings and the buttons to make the index or to end.
//
// The list shows each file's path (or title), size and modification time,
// owner-drawn. A file is listed once: its full path as the file status
// gives it is compared exactly with the listed ones (the file system tells
// case). Adding, deleting, clearing and changing refuse nothing silently
// but files whose status cannot be read and files already listed. The
// dialog INI (section "TavikDlg") keeps the window's rectangle, the last
// coordinate system and the folders last used.
//
// With a job INI the job fills the dialog and sets its modes (the list
// fixed, titles shown, a title for the destination, the coordinate system
// or the settings hidden); "作成開始" checks the input, makes the index, and
// only when it was made writes the job back and ends with IDOK.
#pragma once

#include <memory>
#include <vector>

#include "Tavik/dialog_layout.h"
#include "Tavik/dialogs.h"
#include "Tavik/path_edit.h"
#include "mfc/listctrl.h"
#include "mfc/string.h"
#include "mfc/wnd.h"

// Ids of template 101.
constexpr int IDC_SRC_LIST = 1000;
constexpr int IDC_SRC_CLEAR = 1001;
constexpr int IDC_SRC_DELETE = 1002;
constexpr int IDC_SRC_UP = 1003;
constexpr int IDC_SRC_DOWN = 1004;
constexpr int IDC_SRC_ADD = 1005;
constexpr int IDC_MAKE = 1006;
constexpr int IDC_MAKE_BROWSE = 1007;
constexpr int IDC_KEI = 1008;
constexpr int IDC_KEI_SPIN = 1009;
constexpr int IDC_SRC_GROUP = 1021;
constexpr int IDC_OP_GROUP = 1022;
constexpr int IDC_MAKE_GROUP = 1023;
constexpr int IDC_SRC_NOTE = 1024;
constexpr int IDC_KEI_LABEL = 1025;
constexpr int IDC_SETTINGS = 3;

// The list background (RGB 255, 255, 192).
constexpr COLORREF kListBack = 0xc0ffff;

class CTavikDlg : public CDialog {
 public:
  // `jobIni`: the job INI path or NULL.
  CTavikDlg(const char* jobIni, CWnd* parent);
  ~CTavikDlg() override;

  // One listed file (an item's data; the item owns it). Its size is the
  // full 64-bit size in decimal.
  struct Entry {
    CString path;  // full, as the file status gives it; also the item's text
    CString title;
    CString size;
    CString time;  // "%4d/%02d/%02d %2d:%02d:%02d", local time
  };

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

  afx_msg void OnClear();
  afx_msg void OnDelete();
  afx_msg void OnUp();
  afx_msg void OnDown();
  afx_msg void OnAdd();
  afx_msg void OnBrowse();
  afx_msg void OnSettings();
  afx_msg void OnKillFocusKei();
  afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
  afx_msg void OnListKeyDown(NMHDR* header, LRESULT* result);
  afx_msg void OnListDoubleClick(NMHDR* header, LRESULT* result);
  afx_msg void OnNothing(NMHDR* header, LRESULT* result);
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
  afx_msg void OnPaint();
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

  // The job (main_dialog_job.cpp).
  void ReadJob();
  void WriteJob();

 private:
  // The list.
  Entry* EntryAt(int item) const;
  std::vector<int> SelectedItems() const;
  // The entry of a file whose status can be read, NULL otherwise. Owned by
  // the caller.
  static Entry* MakeEntry(const CString& path, const CString& title);
  // The item that lists `fullPath`, other than `except`; -1 none.
  int FindEntry(const CString& fullPath, int except) const;
  // Inserts at `index` (taking the entry) and makes it visible; -1 when
  // the item cannot be made (the entry is freed).
  int InsertEntry(Entry* entry, int index);
  // Adds a file at `index` unless it is listed or its status cannot be read.
  bool AddEntry(const CString& path, const CString& title, int index);
  void RemoveItem(int item);
  void RemoveAllItems();
  void SelectOnly(int item);
  void UpdateButtons();
  void SetColumnWidths();
  void MoveSelected(int step);
  void ChangeSelected();
  void DrawListItem(const DRAWITEMSTRUCT& item);
  void RestorePlacement();

  // Files; empty paths take their defaults beside the program when used,
  // which are kept.
  const CString& ToolIni();
  const CString& LogFile();
  const CString& DialogIni();
  void ApplyModes();

  CSpinButtonCtrl m_spin;
  CListCtrl m_list;
  CPathEdit m_edit;
  CString m_strFixedFile;  // title mode: the index file
  CString m_strToolIni;
  CString m_strLogFile;
  CString m_strDlgIni;
  CString m_strJobIni;
  bool m_bListFixed = false;
  bool m_bTitles = false;
  bool m_bTitleMode = false;
  std::unique_ptr<CDialogLayout> m_pLayout;  // while the window lives
};
