// The settings dialog (template 121): the planning organisation name, the
// work-regulation year and the work-regulation name that the DM tool writes
// into the index. On OK the caller's record gets the names cut to 30 bytes
// (never splitting a character) and the year, or the current year for one
// outside 1900..2100; on cancel the record stays as it was passed in.
#pragma once

#include <cstddef>

#include "mfc/wnd.h"
#include "win/types.h"

#pragma pack(push, 1)
struct TavikSettingRecord {
  char OrgName[31];  // NUL-terminated
  WORD BookYear;
  char BookName[31];  // NUL-terminated
};
#pragma pack(pop)
static_assert(sizeof(TavikSettingRecord) == 64);
static_assert(offsetof(TavikSettingRecord, BookYear) == 31 && offsetof(TavikSettingRecord, BookName) == 33);

// Ids of template 121.
constexpr int IDC_SET_ORGNAME = 1100;
constexpr int IDC_SET_YEAR = 1101;
constexpr int IDC_SET_YEAR_SPIN = 1102;
constexpr int IDC_SET_BOOKNAME = 1103;

// The current year: the local year when the program started, or now for a
// dialog that runs without the program.
int TavikCurrentYear();
// The program's start and end (CTavikApp).
void FixCurrentYear();
void ReleaseCurrentYear();

class CTavikSettingDlg : public CDialog {
 public:
  // `record` may be NULL: the fields start empty and nothing is stored.
  CTavikSettingDlg(TavikSettingRecord* record, CWnd* parent);
  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  afx_msg void OnKillFocusOrgName();
  afx_msg void OnKillFocusYear();
  afx_msg void OnKillFocusBookName();
  DECLARE_MESSAGE_MAP()

 private:
  CSpinButtonCtrl m_spin;
  TavikSettingRecord* m_pRecord;
};
