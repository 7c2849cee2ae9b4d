// The main dialog: its controls, the list of source files and its
// operations, the owner-drawn items, the window placement and the dialog
// INI. The job's part is in main_dialog_job.cpp.
#include "Tavik/main_dialog.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "Tavik/pipeline.h"
#include "mfc/file.h"
#include "mfc/filedialog.h"
#include "mfc/gdi.h"
#include "mfc/placement.h"
#include "mfc/resource.h"
#include "number.h"
#include "win/files.h"
#include "win/messagebox.h"
#include "win/profile.h"

namespace {

constexpr char kDlgSection[] = "TavikDlg";
// Pairs of shown text and pattern, divided by "|"; CFileDialog needs the closing "||" to find the
// end.
constexpr char kSrcFilter[] = "拡張DM Files (*.dm)|*.dm|All Files (*.*)|*.*||";
constexpr char kMakeFilter[] = "拡張DMインデックス Files (*.dmi)|*.dmi|All Files (*.*)|*.*||";
constexpr int kCellInset = 2;

// IDC_KEI_SPIN has to stay directly behind IDC_KEI: with UDS_AUTOBUDDY the spin control takes the
// control before it as its buddy and, by UDS_SETBUDDYINT, writes its position there.
const mfc::ResourceScript kResources({
    {IDD_TAVIK_DIALOG, "拡張DMインデックスファイル作成ツール", 0, 0, 320, 204,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_MODALFRAME | DS_SETFONT,
     "ＭＳ Ｐゴシック", 9,
     {
         mfc::GroupBox(IDC_SRC_GROUP, "対象拡張DMリスト(&L)", 7, 4, 246, 160),
         mfc::Control(IDC_SRC_LIST, "", WC_LISTVIEW,
                      LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 14, 16, 232, 132),
         mfc::LText(IDC_SRC_NOTE, "※ 図郭リストの表示順に「インデックスレコード(b)」を構成します", 14, 150, 232, 10),
         mfc::GroupBox(IDC_OP_GROUP, "リスト操作", 259, 4, 54, 104),
         mfc::PushButton(IDC_SRC_CLEAR, "リストクリア(&I)...", 264, 16, 44, 14),
         mfc::PushButton(IDC_SRC_DELETE, "削除(&D)", 264, 34, 44, 14),
         mfc::PushButton(IDC_SRC_UP, "上へ(&U)", 264, 52, 44, 14),
         mfc::PushButton(IDC_SRC_DOWN, "下へ(&S)", 264, 70, 44, 14),
         mfc::PushButton(IDC_SRC_ADD, "追加(&A)", 264, 88, 44, 14),
         mfc::LText(IDC_KEI_LABEL, "座標系", 259, 118, 24, 10),
         mfc::EditText(IDC_KEI, 284, 116, 20, 12, ES_AUTOHSCROLL | ES_NUMBER),
         mfc::Control(IDC_KEI_SPIN, "", UPDOWN_CLASS,
                      UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 304, 116, 9,
                      12),
         mfc::GroupBox(IDC_MAKE_GROUP, "作成先(&M)", 7, 168, 246, 30),
         mfc::EditText(IDC_MAKE, 14, 180, 186, 12, ES_AUTOHSCROLL),
         mfc::PushButton(IDC_MAKE_BROWSE, "参照(&B)", 204, 179, 42, 14),
         mfc::PushButton(IDC_SETTINGS, "設定(&E)", 259, 142, 54, 14),
         mfc::DefPushButton(IDOK, "作成開始(&O)", 259, 164, 54, 14),
         mfc::PushButton(IDCANCEL, "終了(&C)", 259, 184, 54, 14),
     },
     WS_EX_APPWINDOW},
});

bool FolderExists(const CString& folder) { return !folder.IsEmpty() && win::DirectoryExists(folder.View()); }

int ReadDlgInt(const CString& ini, const char* key, int fallback) {
  return static_cast<int>(GetPrivateProfileIntA(kDlgSection, key, fallback, ini));
}

CString ReadDlgText(const CString& ini, const char* key) {
  // A longer value is cut to MAX_PATH - 1 bytes, and a missing key gives an empty text.
  char buffer[MAX_PATH];
  GetPrivateProfileStringA(kDlgSection, key, "", buffer, sizeof buffer, ini);
  return CString(buffer);
}

void WriteDlgInt(const CString& ini, const char* key, int value) {
  WritePrivateProfileStringA(kDlgSection, key, std::to_string(value).c_str(), ini);
}

// The open-file dialog of "追加": its file buffer grows with the selection
// (the dialog box tells the sizes), so that any choice fits.
class CAddFileDialog : public CFileDialog {
 public:
  explicit CAddFileDialog(CWnd* parent)
      : CFileDialog(TRUE, "*.DM", nullptr,
                    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ALLOWMULTISELECT | OFN_ENABLESIZING, kSrcFilter,
                    parent),
        m_buffer(2048, '\0') {
    // The dialog box writes the chosen names straight into the vector's storage, so this pointer
    // and the size must be kept in step with it.
    m_ofn.lpstrFile = m_buffer.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_buffer.size());
  }

 protected:
  void OnFileNameChange() override {
    // The real dialog box is the parent of this object's window, and only it answers the CDM_
    // messages.
    CWnd* box = GetParent();
    if (box == nullptr) return;
    // With no buffer given, each message returns the length it needs with its terminator: one for
    // the folder, one for the names. The extra byte is for the second NUL that ends a list of
    // several files.
    std::size_t need = static_cast<std::size_t>(box->SendMessage(CDM_GETFOLDERPATH, 0, 0)) +
                       static_cast<std::size_t>(box->SendMessage(CDM_GETSPEC, 0, 0)) + 1;
    if (need <= m_buffer.size()) return;
    try {
      m_buffer.resize(need, '\0');
    } catch (...) {
      return;  // the dialog then reports the buffer too small
    }
    // Growing may have moved the storage, so the old pointer must not stay in the record.
    m_ofn.lpstrFile = m_buffer.data();
    m_ofn.nMaxFile = static_cast<DWORD>(std::min<std::size_t>(m_buffer.size(), 0xFFFFFFFFu));
  }

 private:
  std::vector<char> m_buffer;
};

}  // namespace

BEGIN_MESSAGE_MAP(CTavikDlg, CDialog)
  ON_BN_CLICKED(IDC_SRC_CLEAR, OnClear)
  ON_BN_CLICKED(IDC_SRC_DELETE, OnDelete)
  ON_BN_CLICKED(IDC_SRC_UP, OnUp)
  ON_BN_CLICKED(IDC_SRC_DOWN, OnDown)
  ON_BN_CLICKED(IDC_SRC_ADD, OnAdd)
  ON_BN_CLICKED(IDC_MAKE_BROWSE, OnBrowse)
  ON_BN_CLICKED(IDC_SETTINGS, OnSettings)
  ON_EN_KILLFOCUS(IDC_KEI, OnKillFocusKei)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_SRC_LIST, OnItemChanged)
  ON_NOTIFY(LVN_KEYDOWN, IDC_SRC_LIST, OnListKeyDown)
  ON_NOTIFY(NM_DBLCLK, IDC_SRC_LIST, OnListDoubleClick)
  ON_NOTIFY(LVN_COLUMNCLICK, IDC_SRC_LIST, OnNothing)
  ON_NOTIFY(UDN_DELTAPOS, IDC_KEI_SPIN, OnNothing)
  ON_WM_KEYDOWN()
  ON_WM_DRAWITEM()
  ON_WM_PAINT()
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CTavikDlg::CTavikDlg(const char* jobIni, CWnd* parent) : CDialog(IDD_TAVIK_DIALOG, parent), m_strJobIni(jobIni) {}

// A window still open goes while the members it uses are alive, so that
// its records are freed and its INI written.
CTavikDlg::~CTavikDlg() {
  if (m_hWnd != nullptr && ::IsWindow(m_hWnd)) DestroyWindow();
}

void CTavikDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // The members are bound to their windows in the first exchange, which CDialog::OnInitDialog
  // starts; before that they must not be used.
  DDX_Control(dx, IDC_KEI_SPIN, m_spin);
  DDX_Control(dx, IDC_SRC_LIST, m_list);
  DDX_Control(dx, IDC_MAKE, m_edit);
}

BOOL CTavikDlg::OnInitDialog() {
  // The order of the steps below matters. The base call binds the controls, the list gets its
  // columns before a job can fill it, and the layout is attached at the template's size before
  // RestorePlacement changes it. The resulting WM_SIZE then moves the controls through the layout.
  CDialog::OnInitDialog();
  ModifyStyleEx(WS_EX_APPWINDOW, 0);
  m_list.SetBkColor(kListBack);
  m_list.SetTextBkColor(kListBack);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
  m_list.InsertColumn(0, "ファイル", LVCFMT_LEFT, 135);
  m_list.InsertColumn(1, "サイズ", LVCFMT_RIGHT, 90, 2);
  m_list.InsertColumn(2, "更新日時", LVCFMT_LEFT, 90, 3);
  SetColumnWidths();
  RemoveAllItems();
  UpdateButtons();
  int kei = ReadDlgInt(DialogIni(), "Kei", 1);
  m_spin.SetRange(1, 19);
  // The spin control also puts the number into its edit field, so this sets both. A stored 0 or 25
  // becomes 1.
  m_spin.SetPos(kei >= 1 && kei <= 19 ? kei : 1);
  // Leaves one byte of a MAX_PATH buffer for the terminator.
  m_edit.m_nMaxLength = MAX_PATH - 1;
  if (!m_strJobIni.IsEmpty()) ReadJob();

  // Without a section and an INI the layout saves nothing itself; OnDestroy writes this dialog's
  // place.
  m_pLayout = std::make_unique<CDialogLayout>(nullptr, nullptr);
  // 0 sets no maximum, so the dialog can grow freely and has a grip.
  m_pLayout->SetMaxTrackSize(0, 0);
  m_pLayout->Attach(this);
  // The list and its frame take up the growth in both directions. The destination field and its
  // frame move down and widen, the note only moves down, and the rest keeps its distance from the
  // lower right corner. A new control needs a line here, or it stays where the template put it.
  const struct {
    int id;
    UINT flags;
  } layout[] = {
      {IDC_SRC_LIST, CDialogLayout::kStretchX | CDialogLayout::kStretchY},
      {IDC_SRC_GROUP, CDialogLayout::kStretchX | CDialogLayout::kStretchY},
      {IDC_MAKE, CDialogLayout::kMoveY | CDialogLayout::kStretchX},
      {IDC_MAKE_GROUP, CDialogLayout::kMoveY | CDialogLayout::kStretchX},
      {IDC_SRC_NOTE, CDialogLayout::kMoveY},
      {IDC_OP_GROUP, CDialogLayout::kMoveX | CDialogLayout::kMoveY},
      {IDC_KEI, CDialogLayout::kMoveX | CDialogLayout::kMoveY},
      {IDC_KEI_SPIN, CDialogLayout::kMoveX | CDialogLayout::kMoveY},
      {IDC_KEI_LABEL, CDialogLayout::kMoveX | CDialogLayout::kMoveY},
      {IDC_SRC_CLEAR, CDialogLayout::kMoveX | CDialogLayout::kMoveY},
      {IDC_SRC_DELETE, CDialogLayout::kMoveX | CDialogLayout::kMoveY},
      {IDC_SRC_UP, CDialogLayout::kMoveX | CDialogLayout::kMoveY},
      {IDC_SRC_DOWN, CDialogLayout::kMoveX | CDialogLayout::kMoveY},
      {IDC_SRC_ADD, CDialogLayout::kMoveX | CDialogLayout::kMoveY},
      {IDC_MAKE_BROWSE, CDialogLayout::kMoveX | CDialogLayout::kMoveY},
      {IDC_SETTINGS, CDialogLayout::kMoveX | CDialogLayout::kMoveY},
      {IDOK, CDialogLayout::kMoveX | CDialogLayout::kMoveY},
      {IDCANCEL, CDialogLayout::kMoveX | CDialogLayout::kMoveY},
  };
  for (const auto& c : layout) m_pLayout->AddControl(GetDlgItem(c.id), c.flags, 1, 1);
  RestorePlacement();
  // Needed a second time because the restored size may have changed the list's width, and OnSize
  // does not adjust the columns.
  SetColumnWidths();
  return TRUE;
}

// Columns 1 and 2 fit "100000000" and "2006/12/05 17:34:28"; column 0
// takes the rest of the list's width, less its borders and a scroll bar.
void CTavikDlg::SetColumnWidths() {
  CDC* dc = m_list.GetDC();
  if (dc == nullptr) return;
  CFont* font = GetFont();
  // A device context starts with the system font; the texts have to be measured in the dialog's
  // font to fit.
  CFont* old = font != nullptr ? dc->SelectObject(font) : nullptr;
  int size = static_cast<int>(dc->GetTextExtent("100000000").cx) + 4;
  int time = static_cast<int>(dc->GetTextExtent("2006/12/05 17:34:28").cx) + 4;
  if (old != nullptr) dc->SelectObject(old);
  m_list.ReleaseDC(dc);
  m_list.SetColumnWidth(1, size);
  m_list.SetColumnWidth(2, time);
  CRect rect;
  m_list.GetClientRect(&rect);
  // For a client width of 400, columns of 60 and 110, a border of 1 and a scroll bar of 17, column
  // 0 gets 400 - 60 - 110 - 4 - 17 = 209.
  m_list.SetColumnWidth(0, rect.Width() - size - time - 4 * GetSystemMetrics(SM_CXBORDER) -
                               GetSystemMetrics(SM_CXVSCROLL));
}

void CTavikDlg::RestorePlacement() {
  CRect current;
  GetWindowRect(&current);
  const CString& ini = DialogIni();
  // The present sides are the fallback, so a first run without saved values keeps the window where
  // it is, as far as it fits the work area.
  int savedLeft = ReadDlgInt(ini, "Left", current.left);
  int savedTop = ReadDlgInt(ini, "Top", current.top);
  int savedRight = ReadDlgInt(ini, "Right", current.right);
  int savedBottom = ReadDlgInt(ini, "Bottom", current.bottom);
  RECT area{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  // Keeps a margin of 5 pixels to each side of the work area, which leaves out the task bar.
  CRect work(area.left + 5, area.top + 5, area.right - 5, area.bottom - 5);
  int w = current.Width();
  int h = current.Height();
  // With a work area of 5 to 1019 and a width of 500, a saved left of 900 becomes 519 and one of
  // -50 becomes 5. The lower bound is applied last, so a window wider than the area still shows
  // its left edge.
  int left = std::max(std::min(savedLeft, static_cast<int>(work.right) - w), static_cast<int>(work.left));
  int top = std::max(std::min(savedTop, static_cast<int>(work.bottom) - h), static_cast<int>(work.top));
  // The test uses the present width and not the saved one. In the example above a saved right side
  // of 1400 becomes 1019, which gives a width of 500.
  int right = savedRight > work.right || left + w > work.right ? static_cast<int>(work.right) : savedRight;
  // Unlike the right side, a saved bottom above the work area is refused too; the window then
  // reaches down to the area's lower edge.
  bool bottomFits = savedBottom >= work.top && savedBottom <= work.bottom && top + h <= work.bottom;
  int bottom = bottomFits ? savedBottom : static_cast<int>(work.bottom);
  MoveWindow(left, top, right - left, bottom - top);
}

// The list.

CTavikDlg::Entry* CTavikDlg::EntryAt(int item) const {
  // NULL for an item that has been inserted but not yet given its entry, so callers check the
  // result where that can happen.
  return reinterpret_cast<Entry*>(m_list.GetItemData(item));  // NOLINT: the item's data is its entry
}

std::vector<int> CTavikDlg::SelectedItems() const {
  std::vector<int> items;
  // Starting from -1 includes item 0. The search runs forward, so the result is in ascending
  // order, which OnDelete relies on.
  for (int i = m_list.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = m_list.GetNextItem(i, LVNI_SELECTED)) {
    items.push_back(i);
  }
  return items;
}

CTavikDlg::Entry* CTavikDlg::MakeEntry(const CString& path, const CString& title) {
  CFileStatus status;
  // The list takes only files whose status can be read at this moment; size and time are a
  // snapshot and are not refreshed later.
  if (path.IsEmpty() || !CFile::GetStatus(path, status)) return nullptr;
  auto* entry = new (std::nothrow) Entry;
  if (entry == nullptr) return nullptr;
  try {
    // The full name from the status is stored, not the text passed in, so that FindEntry compares
    // names of the same form.
    entry->path = status.m_szFullName;
    entry->title = title;
    entry->size.Format("%llu", static_cast<unsigned long long>(status.m_size));
    const CTime& t = status.m_mtime;
    // The hour is padded with a blank and not a zero: "2006/12/05  9:04:28". The length stays the
    // same as in the sample text that SetColumnWidths measures.
    entry->time.Format("%4d/%02d/%02d %2d:%02d:%02d", t.GetYear(), t.GetMonth(), t.GetDay(), t.GetHour(),
                       t.GetMinute(), t.GetSecond());
  } catch (...) {
    // Building the texts can run out of memory; the entry belongs to nobody yet and has to be
    // freed here.
    delete entry;
    return nullptr;
  }
  return entry;
}

int CTavikDlg::FindEntry(const CString& fullPath, int except) const {
  for (int i = 0; i < m_list.GetItemCount(); ++i) {
    const Entry* e = EntryAt(i);
    // `except` lets a replacement match the item it is about to replace; -1 matches no item and so
    // leaves none out.
    if (i != except && e != nullptr && e->path == fullPath) return i;
  }
  return -1;
}

int CTavikDlg::InsertEntry(Entry* entry, int index) {
  int at = m_list.InsertItem(index, entry->path);
  if (at < 0) {
    // Ownership passes to this method with the call: the entry ends up in the item's data or is
    // freed here, so the caller must not free it after a failure.
    delete entry;
    return -1;
  }
  // The position returned is used and not the one asked for, as the control decides where the item
  // lands.
  m_list.SetItemData(at, reinterpret_cast<DWORD_PTR>(entry));
  m_list.EnsureVisible(at, FALSE);
  return at;
}

bool CTavikDlg::AddEntry(const CString& path, const CString& title, int index) {
  Entry* entry = MakeEntry(path, title);
  if (entry == nullptr) return false;
  // Compares the entry's full name and not `path`, which may be written differently. A file
  // already listed is refused and the first one keeps its place.
  if (FindEntry(entry->path, -1) >= 0) {
    delete entry;
    return false;
  }
  return InsertEntry(entry, index) >= 0;
}

void CTavikDlg::RemoveItem(int item) {
  delete EntryAt(item);
  // Cleared before the item goes, so that a notification or a redraw during the deletion finds
  // NULL and not a freed entry.
  m_list.SetItemData(item, 0);
  m_list.DeleteItem(item);
}

void CTavikDlg::RemoveAllItems() {
  for (int i = 0; i < m_list.GetItemCount(); ++i) {
    delete EntryAt(i);
    // The control does not free what the item data points to, so each entry is freed here before
    // the items are dropped in one call.
    m_list.SetItemData(i, 0);
  }
  m_list.DeleteAllItems();
}

void CTavikDlg::SelectOnly(int item) {
  // Item -1 addresses all items, so the old selection is taken away in one call. Each change of
  // state comes back as LVN_ITEMCHANGED and refreshes the buttons.
  m_list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  m_list.SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_list.EnsureVisible(item, FALSE);
}

void CTavikDlg::UpdateButtons() {
  int count = m_list.GetItemCount();
  UINT selected = m_list.GetSelectedCount();
  // With a fixed list the clear and delete buttons keep the state they have, while the two move
  // buttons still follow the selection.
  if (!m_bListFixed) {
    GetDlgItem(IDC_SRC_CLEAR)->EnableWindow(count > 0);
    GetDlgItem(IDC_SRC_DELETE)->EnableWindow(selected > 0);
  }
  int first = m_list.GetNextItem(-1, LVNI_SELECTED);
  // Moving works on a single item only. With five items and the last one, number 4, selected, "up"
  // is enabled and "down" is not, since 4 < 4 fails.
  GetDlgItem(IDC_SRC_UP)->EnableWindow(selected == 1 && first > 0);
  GetDlgItem(IDC_SRC_DOWN)->EnableWindow(selected == 1 && first < count - 1);
}

void CTavikDlg::OnClear() {
  if (m_bListFixed) return;
  if (m_list.GetItemCount() > 0 &&
      MessageBoxA(m_hWnd, "対象拡張DMリストをクリアします。\nよろしいですか？", "リストクリア",
                  MB_YESNO | MB_ICONQUESTION) == IDYES) {
    RemoveAllItems();
  }
  UpdateButtons();
}

void CTavikDlg::OnDelete() {
  // The Delete key gets here without the button, so the state of the button is not enough to
  // protect a fixed list.
  if (m_bListFixed) return;
  std::vector<int> selected = SelectedItems();
  if (selected.empty()) return;
  if (selected.size() > 1) {
    CString question;
    question.Format("現在選択されている %lu 件の項目を削除します。\nよろしいですか？",
                    static_cast<unsigned long>(selected.size()));
    if (MessageBoxA(m_hWnd, question, "複数削除", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  }
  // Goes from the highest number down, because each removal renumbers the items behind it. For 2
  // and 5, removing 2 first would turn the old item 6 into the new 5 and delete the wrong one.
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) RemoveItem(*it);
  int count = m_list.GetItemCount();
  if (count > 0) {
    // Selects the item that moved up into the first gap, or the last one. With 3 and 4 deleted out
    // of five, min(3, 2) selects item 2.
    int next = std::min(selected.front(), count - 1);
    m_list.SetItemState(next, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(next, FALSE);
  }
  UpdateButtons();
}

void CTavikDlg::MoveSelected(int step) {
  int item = m_list.GetNextItem(-1, LVNI_SELECTED);
  int other = item + step;
  // `item` needs its own test: with nothing selected it is -1, and a step of 1 would make `other`
  // a valid 0.
  if (item < 0 || other < 0 || other >= m_list.GetItemCount()) return;
  // The items stay and only their entries change places. The texts held by the control have to
  // follow, and both rows are redrawn since size, time and title come from the entry.
  DWORD_PTR a = m_list.GetItemData(item);
  DWORD_PTR b = m_list.GetItemData(other);
  m_list.SetItemData(item, b);
  m_list.SetItemData(other, a);
  m_list.SetItemText(item, 0, EntryAt(item)->path);
  m_list.SetItemText(other, 0, EntryAt(other)->path);
  m_list.Update(item);
  m_list.Update(other);
  // The selection goes along with the moved entry, so the same button can be pressed again to move
  // it further.
  SelectOnly(other);
}

void CTavikDlg::OnUp() { MoveSelected(-1); }
void CTavikDlg::OnDown() { MoveSelected(1); }

void CTavikDlg::OnAdd() {
  if (m_bListFixed) return;
  CAddFileDialog dialog(this);
  dialog.m_ofn.lpstrTitle = "対象拡張DMファイル選択";
  CString initialDir = ReadDlgText(DialogIni(), "SrcInitDir");
  // The record keeps only a pointer, so `initialDir` has to live until DoModal has returned.
  if (FolderExists(initialDir)) dialog.m_ofn.lpstrInitialDir = initialDir;
  if (dialog.DoModal() != IDOK) return;
  CString first;
  for (POSITION p = dialog.GetStartPosition(); p != nullptr;) {
    CString path = dialog.GetNextPathName(p);
    // The first chosen file decides the folder to remember, even when AddEntry refuses it.
    if (first.IsEmpty()) first = path;
    // The count is read anew for each file, so the files are appended in the order the dialog
    // returns them. One that is refused is passed over without a message.
    AddEntry(path, "", m_list.GetItemCount());
  }
  if (!first.IsEmpty()) WritePrivateProfileStringA(kDlgSection, "SrcInitDir", FolderOf(first), DialogIni());
  UpdateButtons();
}

// The chosen file replaces the item only when its status can be read and
// no other item lists it: the item is never lost to a refused choice.
void CTavikDlg::ChangeSelected() {
  if (m_bListFixed) return;
  int item = m_list.GetNextItem(-1, LVNI_SELECTED);
  const Entry* current = item >= 0 ? EntryAt(item) : nullptr;
  if (current == nullptr) return;
  // A file that no longer exists is not offered as the initial name.
  CString initial = win::FileExists(current->path.View()) ? current->path : CString();
  CFileDialog dialog(TRUE, "*.DM", initial, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING, kSrcFilter,
                     this);
  dialog.m_ofn.lpstrTitle = "対象拡張DMファイル変更";
  if (dialog.DoModal() != IDOK) return;
  CString path = dialog.GetPathName();
  Entry* entry = MakeEntry(path, "");
  if (entry == nullptr) return;
  // The item's own file does not count as a duplicate, so choosing it again is accepted and
  // refreshes size and time.
  if (FindEntry(entry->path, item) >= 0) {
    delete entry;
    return;
  }
  // Frees the entry `current` points to; it must not be used from here on.
  RemoveItem(item);
  // Inserted at the old number, so the order of the list is kept. The new item starts unselected
  // and gets the selection back below.
  int at = InsertEntry(entry, item);
  if (at >= 0) {
    m_list.SetItemState(at, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(at, FALSE);
  }
  UpdateButtons();
}

void CTavikDlg::OnBrowse() {
  if (m_bTitleMode) return;
  CString current = m_edit.GetText();
  bool inFolder = FolderExists(FolderOf(current));
  // A name in an existing folder opens the dialog there. Otherwise the dialog starts without a
  // name, in the folder remembered from the last choice if that still exists.
  CFileDialog dialog(FALSE, "*.DMI", inFolder ? current.GetString() : nullptr,
                     OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING, kMakeFilter, this);
  dialog.m_ofn.lpstrTitle = "作成先及び名称を指定";
  CString initialDir = ReadDlgText(DialogIni(), "MakeInitDir");
  if (!inFolder && FolderExists(initialDir)) dialog.m_ofn.lpstrInitialDir = initialDir;
  if (dialog.DoModal() != IDOK) return;
  CString path = dialog.GetPathName();
  m_edit.SetText(path);
  WritePrivateProfileStringA(kDlgSection, "MakeInitDir", FolderOf(path), DialogIni());
}

void CTavikDlg::OnKillFocusKei() {
  CString text;
  GetDlgItemText(IDC_KEI, text);
  int kei = TextToInt(text);
  // ES_NUMBER keeps letters out but not numbers out of range, so "25" is put back to "1" when the
  // field is left. It is not checked while typing, where "1" may be the start of "12".
  if (kei < 1 || kei > 19) SetDlgItemText(IDC_KEI, "1");
}

void CTavikDlg::OnItemChanged(NMHDR*, LRESULT* result) {
  UpdateButtons();
  *result = 0;
}

void CTavikDlg::OnListKeyDown(NMHDR* header, LRESULT* result) {
  // While the list has the focus, the key arrives as this notification and not through OnKeyDown.
  if (reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey == VK_DELETE) OnDelete();  // NOLINT: LVN_KEYDOWN's record
  *result = 0;
}

void CTavikDlg::OnListDoubleClick(NMHDR*, LRESULT* result) {
  ChangeSelected();
  *result = 0;
}

// For the spin control's UDN_DELTAPOS the result 0 matters: any other value would stop the change
// of position.
void CTavikDlg::OnNothing(NMHDR*, LRESULT* result) { *result = 0; }

void CTavikDlg::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  // Reached when the dialog itself has the focus; a focused control gets the key message instead.
  if (key == VK_DELETE) {
    OnDelete();
    return;
  }
  CDialog::OnKeyDown(key, repeat, flags);
}

// Drawing.

void CTavikDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
  if (id == IDC_SRC_LIST && item != nullptr) {
    DrawListItem(*item);
  } else {
    CDialog::OnDrawItem(id, item);
  }
}

void CTavikDlg::DrawListItem(const DRAWITEMSTRUCT& item) {
  // With LVS_OWNERDRAWFIXED the control asks once for a whole row, so all three columns, the
  // selection and the focus frame have to be drawn here.
  CDC* dc = CDC::FromHandle(item.hDC);
  const Entry* entry = reinterpret_cast<const Entry*>(item.itemData);  // NOLINT: the item's data is its entry
  // An item without its entry, as during an insertion or a removal, is left undrawn.
  if (dc == nullptr || entry == nullptr) return;
  bool selected = (item.itemState & ODS_SELECTED) != 0;
  COLORREF text = selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : RGB(0, 0, 0);
  COLORREF back = selected ? GetSysColor(COLOR_HIGHLIGHT) : kListBack;
  dc->FillSolidRect(&item.rcItem, back);
  COLORREF oldText = dc->SetTextColor(text);
  COLORREF oldBack = dc->SetBkColor(back);
  // The cells refer to the entry's texts without copying them. A path too long for its column is
  // shortened in the middle and keeps its file name; a title is simply clipped.
  const struct {
    const CString& text;
    UINT format;
  } cells[] = {
      {m_bTitles ? entry->title : entry->path, m_bTitles ? 0u : DT_PATH_ELLIPSIS},
      {entry->size, DT_RIGHT},
      {entry->time, 0u},
  };
  int left = item.rcItem.left;
  int total = 0;
  for (int column = 0; column < 3; ++column) {
    int width = m_list.GetColumnWidth(column);
    // A column of width 135 starting at 0 gets its text between 2 and 133. The next one starts at
    // 135, so the inset does not add up.
    CRect cell(left + kCellInset, item.rcItem.top, left + width - kCellInset, item.rcItem.bottom);
    dc->DrawText(cells[column].text, &cell, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | cells[column].format);
    left += width;
    total += width;
  }
  if ((item.itemState & ODS_FOCUS) != 0) {
    // The frame ends with the last column and not with the row's rectangle.
    CRect focus(item.rcItem.left, item.rcItem.top, item.rcItem.left + total, item.rcItem.bottom);
    dc->DrawFocusRect(&focus);
  }
  // The device context belongs to the control, so its colours are put back.
  dc->SetTextColor(oldText);
  dc->SetBkColor(oldBack);
}

// A minimised dialog paints nothing, not even the grip.
void CTavikDlg::OnPaint() {
  if (IsIconic()) return;
  CDialog::OnPaint();
  // Drawn after the base class has handled the painting, so that the grip is not painted over.
  if (m_pLayout) m_pLayout->DrawGrip();
}

void CTavikDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  // WM_SIZE also arrives while the window is being made, before OnInitDialog has created the
  // layout.
  if (m_pLayout) m_pLayout->OnSize();
}

void CTavikDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
  CDialog::OnGetMinMaxInfo(info);
  POINT minSize{};
  POINT maxSize{};
  if (info == nullptr || !m_pLayout || !m_pLayout->GetTrackSizes(minSize, maxSize)) return;
  // The size at Attach is the smallest allowed, so the controls are never laid out tighter than in
  // the template. A maximum of 0 leaves the system's own limit in place.
  info->ptMinTrackSize = minSize;
  if (maxSize.x != 0) info->ptMaxTrackSize.x = maxSize.x;
  if (maxSize.y != 0) info->ptMaxTrackSize.y = maxSize.y;
}

void CTavikDlg::OnDestroy() {
  CString text;
  // WM_DESTROY reaches the dialog before its child windows go, so the field and the list can still
  // be used here.
  GetDlgItemText(IDC_KEI, text);
  int kei = TextToInt(text);
  const CString& ini = DialogIni();
  // A number out of range is not written; the INI then keeps the last good one.
  if (kei >= 1 && kei <= 19) WriteDlgInt(ini, "Kei", kei);
  CRect rect;
  GetWindowRect(&rect);
  WriteDlgInt(ini, "Left", rect.left);
  WriteDlgInt(ini, "Top", rect.top);
  WriteDlgInt(ini, "Right", rect.right);
  WriteDlgInt(ini, "Bottom", rect.bottom);
  // Has to run while the list still exists, as the item data holds the only pointers to the
  // entries.
  RemoveAllItems();
  // The layout lets go of the dialog before the base class finishes the destruction; the handlers
  // that use it test for NULL.
  m_pLayout.reset();
  CDialog::OnDestroy();
}

// Files.

const CString& CTavikDlg::ToolIni() {
  // A name already set is kept, and the default is worked out at first use. If that comes back
  // empty, the next call tries again.
  if (m_strToolIni.IsEmpty()) m_strToolIni = DefaultFile("dm_tool.ini");
  return m_strToolIni;
}

const CString& CTavikDlg::LogFile() {
  if (m_strLogFile.IsEmpty()) m_strLogFile = DefaultFile("dm_log.txt");
  return m_strLogFile;
}

const CString& CTavikDlg::DialogIni() {
  // The place, the number and the last folders all go through this name, so they end up in the
  // same file.
  if (m_strDlgIni.IsEmpty()) m_strDlgIni = DefaultFile("tavik.ini");
  return m_strDlgIni;
}
