// The host's DM command library: the entry of a DM command's code list, the
// dialogs that edit a code list in place, the code-list picture button, and
// the stored code list and switches of the contour commands.
//
// The code-list dialog "分類コード指定" lists the entries (name, code and
// figure division); choosing one shows its code and figure division in two
// edits, and a typed number of 0 to 65535 becomes the entry's (any other text
// leaves the entry as it was). The switches are check boxes, the 16-bit
// numbers edits (OK refuses, with a message box, a text that is not such a
// number). OK writes the entries' codes and figure divisions and the switches
// back to the caller's variables; Cancel writes nothing. The names and kinds
// of the entries are never changed. Each dialog returns 1 when OK changed
// something, 0 otherwise (also for a NULL argument: no dialog then). Nothing
// waits for a person: the host answers with a script (mfc::ScriptModal,
// host::Session::ScriptDialog), for instance ivrel::AnswerCodeList
// (Ivrel/testing.h).
#pragma once

#include <vector>

#include "Rastel/button.h"
#include "Wendor/curve.h"
#include "mfc/collections.h"
#include "mfc/string.h"
#include "win/export.h"
#include "win/messagebox.h"
#include "win/types.h"

// One entry of a code list.
struct PLATFORM_API DMGCMD_DEFCODE {
  CString name;        // the label the dialog shows
  WORD classCode = 0;  // classification code
  WORD figureDiv = 0;  // figure division
  WORD kind = 0;       // 0 line, 3 text
};
using DmCodeList = CArray<DMGCMD_DEFCODE, DMGCMD_DEFCODE&>;

// The code list and the command's code-list switch (check box "分類コードの
// 図形属性で作図する").
PLATFORM_API int OpenDmCodeListDlg(CWnd* parent, DmCodeList* list, int* flag);
// The same with a type number (edit "タイプ数："), as the wall/fence/hedge
// command keeps it.
PLATFORM_API int OpenDmCodeListDlg2(CWnd* parent, DmCodeList* list, int* flag, unsigned short* typeNum);
// The contour commands' form: two switches (check boxes "等高線設定",
// "折線に分割する") and the splitting value (edit "分割数：").
PLATFORM_API int OpenDmCodeListDlg3(CWnd* parent, DmCodeList* list, int* contSw, int* splitSw,
                                    unsigned short* splitPrm);

// The contour commands' code list and switches, kept in the condition INI
// (Bormel_GetJknIniFileName) under the section "DmContaJkn": keys
// "Jkn_GCode<i>" and "Jkn_GKbn<i>" for entry i counted from 1 (cut to 16 bits
// when read, written zero-extended), "Jkn_ContSw", "Jkn_SplitSw",
// "Jkn_SplitPrm". Read fills all four, with the defaults for what is not
// stored: the entries "標高文字" (7101, text), "計曲線" (7101), "主曲線" (7102),
// "補助曲線" (7103), "特殊補助曲線" (7104), figure division 0; switches 1 and 0;
// splitting value 10. Entries 1 to 4 are the contours of pitch classes 1 to
// 4. Both return 1, or 0 (nothing read or written) for a NULL argument.
PLATFORM_API int DmContaJknRead(DmCodeList* list, int* contSw, int* splitSw, unsigned short* splitPrm);
PLATFORM_API int DmContaJknWrite(DmCodeList* list, int contSw, int splitSw, unsigned short splitPrm);
// Sets the spline up to be split in proportion to its pieces' chords,
// `splitPrm` steps for a piece of average length (Spline::CurveSplitAuto),
// so that Spline::GetCurve gives the polyline. 1, or 0 for NULL.
PLATFORM_API int DmSplCurveSplitAuto(Spline* spline, unsigned short splitPrm);

// The code-list picture button: its items are the entries of a code list.
class PLATFORM_API CDADmCodeButton : public CDAButton {
  DECLARE_DYNAMIC(CDADmCodeButton)
 public:
  // Shows the first `count` entries of `list` (all of them when the list is
  // shorter; none for NULL): item i is entry i, named by it, data number i.
  // Pictures are cx x cy pixels in `columns` columns. The selected index
  // stays when it is still an item, else the first item is selected (none
  // without items).
  void Init(const DmCodeList* list, int count, int cx, int cy, int columns);
  SIZE GetPictureSize() const { return m_size; }
  int GetColumns() const { return m_nColumns; }

 private:
  SIZE m_size{0, 0};
  int m_nColumns = 0;
};

namespace ivrel {

// The dialogs' templates and controls.
inline constexpr UINT IDD_CODELIST = 100;   // OpenDmCodeListDlg
inline constexpr UINT IDD_CODELIST2 = 101;  // OpenDmCodeListDlg2
inline constexpr UINT IDD_CODELIST3 = 102;  // OpenDmCodeListDlg3
inline constexpr int IDC_ENTRIES = 1001;    // list box of the entries
inline constexpr int IDC_CODE = 1002;
inline constexpr int IDC_FIGUREDIV = 1003;
inline constexpr int IDC_FLAG = 1004;  // the switch of Dlg and Dlg2
inline constexpr int IDC_TYPENUM = 1005;
inline constexpr int IDC_CONTSW = 1006;
inline constexpr int IDC_SPLITSW = 1007;
inline constexpr int IDC_SPLITPRM = 1008;

}  // namespace ivrel
