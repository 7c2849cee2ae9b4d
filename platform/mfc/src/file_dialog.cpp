// The common file dialogs (mfc/filedialog.h): scripted answers, records and
// the result in the caller's buffer.
#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "mfc/filedialog.h"
#include "mfc/placement.h"
#include "mfc/testing.h"
#include "win/cp932.h"
#include "window_model.h"

namespace mfc::detail {
namespace {

// The scripted outcome of one DoModal. The default kind is Cancel, so a dialog with no answer
// queued is cancelled.
struct Answer {
  enum Kind { Ok, Cancel, Fail } kind = Cancel;
  std::vector<std::string> paths;
};

struct FileDialogs {
  std::deque<Answer> answers;
  std::vector<mfc::FileDialogRecord> records;
  DWORD error = 0;
};

FileDialogs& F() {
  static auto* dialogs = new FileDialogs;
  return *dialogs;
}

std::string Text(LPCSTR text) { return text != nullptr ? std::string(text) : std::string(); }

// Position of the last separator of `path` that is a character of its own.
std::size_t LastSeparator(std::string_view path) {
  std::size_t found = std::string_view::npos;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // In CP932 the second byte of a two-byte character can equal a backslash, as in 表 (0x95 0x5C).
    // Cutting there would split the character.
    if ((path[i] == '\\' || path[i] == '/') && !cp932::IsTrailByteAt(path, i)) found = i;
  }
  return found;
}

// The folder of a path as the dialog reports it: no separator at its end
// unless it is the root.
std::string FolderOf(std::string_view path) {
  std::size_t sep = LastSeparator(path);
  if (sep == std::string_view::npos) return std::string();
  // For "C:\d\a.txt" sep is 4 and the result is "C:\d". For "C:\a.txt" sep is 2 after a colon, so
  // the separator is kept: "C:\" is the root, while "C:" is not.
  std::size_t keep = sep;
  if (keep == 0 || (keep == 2 && path[1] == ':')) ++keep;
  return std::string(path.substr(0, keep));
}

std::string NameOf(std::string_view path) {
  std::size_t sep = LastSeparator(path);
  return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  char last = folder.back();
  if ((last == '\\' || last == '/') && !cp932::IsTrailByteAt(folder, folder.size() - 1)) return folder + name;
  // Follows the separator style of the folder: a slash if it contains one, otherwise a backslash.
  return folder + (folder.find('/') != std::string::npos ? '/' : '\\') + name;
}

// The dialog box: answers the CDM_ messages from the selection.
class FileBox : public CWnd {
 public:
  std::string typedNames;  // what the file-name box holds
  std::string folder;
  std::string file;

  // Returns the size needed including the terminator, whether or not it copied. A text of 4 bytes
  // returns 5 and is copied only if wParam is at least 5, so a caller can ask with 0 first and
  // allocate afterwards.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    const std::string* text = message == CDM_GETSPEC         ? &typedNames
                              : message == CDM_GETFOLDERPATH ? &folder
                              : message == CDM_GETFILEPATH   ? &file
                                                             : nullptr;
    if (text == nullptr) return CWnd::WindowProc(message, wParam, lParam);
    auto* buffer = reinterpret_cast<char*>(lParam);
    if (buffer != nullptr && wParam > text->size()) std::memcpy(buffer, text->c_str(), text->size() + 1);
    return static_cast<LRESULT>(text->size() + 1);
  }
};

}  // namespace

void ResetFileDialogs() {
  F().answers.clear();
  F().records.clear();
  F().error = 0;
}

}  // namespace mfc::detail

extern "C" DWORD CommDlgExtendedError() { return mfc::detail::F().error; }

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL openFileDialog, LPCSTR defExt, LPCSTR fileName, DWORD flags, LPCSTR filter,
                         CWnd* parent)
    : CDialog(0, parent), m_ofn{}, m_bOpenFileDialog(openFileDialog), m_szFileName{}, m_szFileTitle{} {
  m_ofn.lStructSize = sizeof m_ofn;
  // The structure points into this object's own buffers. A caller may replace lpstrFile and
  // nMaxFile before DoModal, so later code goes through m_ofn and not through the members.
  m_ofn.lpstrFile = m_szFileName;
  m_ofn.nMaxFile = sizeof m_szFileName;
  m_ofn.lpstrFileTitle = m_szFileTitle;
  m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
  m_ofn.Flags = flags | OFN_ENABLEHOOK | OFN_EXPLORER;
  // Only the pointer is kept and DoModal reads it, so the caller's string must live until then.
  m_ofn.lpstrDefExt = defExt;
  if (fileName != nullptr) {
    // One byte less than the buffer, which the initializer list has zeroed, so the terminator
    // remains.
    std::size_t n = cp932::CutLength(fileName, sizeof m_szFileName - 1);
    std::memcpy(m_szFileName, fileName, n);
  }
  if (filter != nullptr) {
    m_strFilterText = filter;
    m_strFilter = filter;
    // lpstrFilter expects strings separated by null characters. m_strFilterText keeps the form
    // with bars for the record, and m_strFilter must stay unchanged while m_ofn points into it.
    m_strFilter.Replace('|', '\0');
    m_ofn.lpstrFilter = m_strFilter;
  }
}

CFileDialog::~CFileDialog() = default;

void CFileDialog::OnFileNameChange() {}

// Takes the next scripted answer instead of showing a dialog to a user. The inputs are recorded
// first, as the result overwrites the same buffer. An accepted answer creates windows for
// OnFileNameChange to query, then writes the selection to lpstrFile. Every call adds one record,
// including cancelled and failed ones.
INT_PTR CFileDialog::DoModal() {
  using mfc::detail::F;
  mfc::FileDialogRecord record;
  record.open = m_bOpenFileDialog != 0;
  CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd->GetTopLevelParent() : nullptr;
  record.owner = owner != nullptr ? owner->m_hWnd : m_ofn.hwndOwner;
  record.defExt = mfc::detail::Text(m_ofn.lpstrDefExt);
  if (m_ofn.lpstrFile != nullptr && m_ofn.nMaxFile > 0) {
    // strnlen stops at nMaxFile, since the caller's buffer may have no terminator.
    record.fileName = std::string(m_ofn.lpstrFile, strnlen(m_ofn.lpstrFile, m_ofn.nMaxFile));
  }
  record.filter = std::string(m_strFilterText.View());
  record.title = mfc::detail::Text(m_ofn.lpstrTitle);
  record.initialDir = mfc::detail::Text(m_ofn.lpstrInitialDir);
  record.flags = m_ofn.Flags;
  record.maxFile = m_ofn.nMaxFile;

  mfc::detail::Answer answer;
  if (!F().answers.empty()) {
    answer = std::move(F().answers.front());
    F().answers.pop_front();
  }
  bool multi = (m_ofn.Flags & OFN_ALLOWMULTISELECT) != 0;
  if (!multi && answer.paths.size() > 1) answer.paths.resize(1);
  F().error = 0;
  int result = IDCANCEL;
  if (answer.kind == mfc::detail::Answer::Fail) {
    // Fail and Cancel both return IDCANCEL; CommDlgExtendedError tells them apart.
    F().error = CDERR_INITIALIZATION;
  } else if (answer.kind == mfc::detail::Answer::Ok && !answer.paths.empty() && m_hWnd == nullptr) {
    HWND ownerHandle = record.owner;
    // The owner is found from its handle again at each use, because OnFileNameChange runs in
    // between and might destroy the object.
    if (CWnd* o = CWnd::FromHandle(ownerHandle)) o->BeginModalState();
    const std::string& first = answer.paths.front();
    std::vector<std::string> names;
    // The folder comes from the first path only, so the paths of a multiple selection must share
    // one folder.
    std::string folder = mfc::detail::FolderOf(first);
    for (const std::string& p : answer.paths) names.push_back(mfc::detail::NameOf(p));

    mfc::detail::FileBox box;
    box.folder = folder;
    box.file = first;
    if (names.size() == 1) {
      box.typedNames = names.front();
    } else {
      for (const std::string& n : names) box.typedNames += (box.typedNames.empty() ? "\"" : " \"") + n + "\"";
    }
    std::string caption = record.title.empty() ? (record.open ? "開く" : "名前を付けて保存") : record.title;
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | ((m_ofn.Flags & OFN_ENABLESIZING) != 0 ? WS_THICKFRAME : 0);
    CWnd* ownerObject = CWnd::FromHandle(ownerHandle);
    // This object becomes a child of the box, so GetParent() inside OnFileNameChange reaches the
    // window that answers the CDM_ messages.
    if (box.CreateEx(0, WC_DIALOG, caption.c_str(), style, CRect(0, 0, 600, 400), ownerObject, 0) &&
        CreateEx(0, WC_DIALOG, "", WS_CHILD, CRect(0, 0, 600, 400), &box, 0)) {
      OnFileNameChange();
    }

    // One file is its full path; with multiple selection allowed, a second null ends the list.
    // Several files are the folder followed by the names: "C:\d", "a.txt" and "b.txt" take 5 + 6 +
    // 6 bytes plus the final null, 18 in all.
    std::string bytes;
    if (!multi) {
      bytes = first + '\0';
    } else if (names.size() == 1) {
      bytes = first + '\0' + '\0';
    } else {
      bytes = folder + '\0';
      for (const std::string& n : names) bytes += n + '\0';
      bytes += '\0';
    }
    if (m_ofn.lpstrFile == nullptr || bytes.size() > m_ofn.nMaxFile) {
      F().error = FNERR_BUFFERTOOSMALL;
      if (m_ofn.lpstrFile != nullptr && m_ofn.nMaxFile >= 2) {
        // On a buffer that is too small, its first two bytes receive the required size, capped at
        // 0xFFFF, and the result stays IDCANCEL.
        auto need = static_cast<WORD>(std::min<std::size_t>(bytes.size(), 0xFFFF));
        std::memcpy(m_ofn.lpstrFile, &need, sizeof need);
      }
    } else {
      std::memcpy(m_ofn.lpstrFile, bytes.data(), bytes.size());
      // Both forms give the start of the first name. For "C:\d\a.txt" it is 10 - 5 = 5, and in the
      // list form 4 + 1 = 5. The extension follows at 5 + 1 + 1 = 7.
      std::size_t offset = names.size() == 1 ? first.size() - names.front().size() : folder.size() + 1;
      m_ofn.nFileOffset = static_cast<WORD>(std::min<std::size_t>(offset, 0xFFFF));
      std::size_t dot = names.front().rfind('.');
      m_ofn.nFileExtension =
          dot == std::string::npos ? 0 : static_cast<WORD>(std::min<std::size_t>(offset + dot + 1, 0xFFFF));
      if (m_ofn.lpstrFileTitle != nullptr && m_ofn.nMaxFileTitle > 0) {
        std::size_t n = cp932::CutLength(names.front(), m_ofn.nMaxFileTitle - 1);
        std::memcpy(m_ofn.lpstrFileTitle, names.front().data(), n);
        m_ofn.lpstrFileTitle[n] = '\0';
      }
      result = IDOK;
    }
    if (m_hWnd != nullptr) DestroyWindow();
    box.DestroyWindow();
    if (CWnd* o = CWnd::FromHandle(ownerHandle)) o->EndModalState();
  }
  record.result = result;
  record.error = F().error;
  F().records.push_back(record);
  return result;
}

CString CFileDialog::GetPathName() const {
  POSITION p = GetStartPosition();
  return p != nullptr ? GetNextPathName(p) : CString();
}

CString CFileDialog::GetFileName() const { return CString(mfc::detail::NameOf(GetPathName().View())); }

CString CFileDialog::GetFileExt() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  // For "a.tar.gz" this gives "gz", and GetFileTitle gives "a.tar".
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot < 0 ? name : name.Left(dot);
}

// A position is a pointer into the lpstrFile buffer, so it becomes meaningless once that buffer is
// replaced or rewritten.
POSITION CFileDialog::GetStartPosition() const {
  if (m_ofn.lpstrFile == nullptr || m_ofn.nMaxFile == 0 || m_ofn.lpstrFile[0] == '\0') return nullptr;
  return reinterpret_cast<POSITION>(m_ofn.lpstrFile);
}

// With "C:\d", "a.txt", "b.txt" in the buffer, the start position skips the folder and returns
// "C:\d\a.txt"; the next call returns "C:\d\b.txt" and sets position to null at the empty string
// that ends the list. A position outside the buffer gives an empty string.
CString CFileDialog::GetNextPathName(POSITION& position) const {
  const char* begin = m_ofn.lpstrFile;
  const char* end = begin != nullptr ? begin + m_ofn.nMaxFile : nullptr;
  auto* at = reinterpret_cast<const char*>(position);
  if (begin == nullptr || at < begin || at >= end) {
    position = nullptr;
    return CString();
  }
  auto textAt = [end](const char* p) { return std::string_view(p, strnlen(p, static_cast<std::size_t>(end - p))); };
  std::string_view first = textAt(begin);
  if (at == begin) {
    const char* after = begin + first.size() + 1;
    // Nothing after the first string means it is a full path. Without multiple selection the bytes
    // after it are not part of the result and are not looked at.
    if ((m_ofn.Flags & OFN_ALLOWMULTISELECT) == 0 || after >= end || *after == '\0') {
      position = nullptr;
      return CString(first);
    }
    at = after;
  }
  std::string_view name = textAt(at);
  const char* next = at + name.size() + 1;
  position = next < end && *next != '\0' ? reinterpret_cast<POSITION>(const_cast<char*>(next)) : nullptr;
  return CString(mfc::detail::Join(std::string(first), std::string(name)));
}

CString CFileDialog::GetFolderPath() const {
  CWnd* box = GetParent();
  if (m_hWnd == nullptr || box == nullptr) return CString();
  // The first call passes no buffer and gets the size, terminator included; the second fills it.
  // This needs the windows DoModal creates, so it returns an empty string outside
  // OnFileNameChange.
  int n = static_cast<int>(box->SendMessage(CDM_GETFOLDERPATH, 0, 0));
  CString folder;
  box->SendMessage(CDM_GETFOLDERPATH, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(folder.GetBuffer(n)));
  folder.ReleaseBuffer();
  return folder;
}

namespace mfc {

// Queues the answer for one DoModal. An empty list of paths ends as a cancel without an error.
void ScriptFileDialog(std::vector<std::string> paths) {
  detail::F().answers.push_back({detail::Answer::Ok, std::move(paths)});
}
void ScriptFileDialogCancel() { detail::F().answers.push_back({detail::Answer::Cancel, {}}); }
void FailNextFileDialog() { detail::F().answers.push_back({detail::Answer::Fail, {}}); }
std::vector<FileDialogRecord> FileDialogRecords() { return detail::F().records; }

}  // namespace mfc
