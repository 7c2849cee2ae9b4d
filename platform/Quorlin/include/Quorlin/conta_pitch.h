// The host's contour pitch conditions: which of the four pitch classes are
// drawn and at which pitch, kept in the condition INI
// (Bormel_GetJknIniFileName) under the section "ContaPitchJkn":
//
//   key                       value                       default
//   "PitchSw1".."PitchSw4"    class drawn (nonzero) or not  1, 1, 0, 0
//   "Pitch1".."Pitch4"        the class's pitch             10, 2, 1, 0.5
//   "PitchName"               the conditions' name          ""
//
// Class 1 is the coarsest. Read takes the stored values as they are: a
// pitch that is not positive is the caller's to refuse. The dialog
// "作図ピッチ" (OpenQuorlinDlg) is the only writer; it never stores a pitch
// that is not positive. Nothing waits for a person: the host answers the
// dialog with a script (quorlin::AnswerPitch, Quorlin/testing.h).
#pragma once

#include "mfc/string.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

class PLATFORM_API ContaPitchJkn {
 public:
  // The defaults of the table above.
  ContaPitchJkn();
  // Copies and destroys member by member; inline, so that a library that
  // copies the conditions carries these members itself (emitted in every
  // library that includes this header, with default visibility, so that it
  // can export them).
  PLATFORM_API __attribute__((used)) ContaPitchJkn(const ContaPitchJkn& other)
      : m_nSw{other.m_nSw[0], other.m_nSw[1], other.m_nSw[2], other.m_nSw[3]},
        m_dPitch{other.m_dPitch[0], other.m_dPitch[1], other.m_dPitch[2], other.m_dPitch[3]},
        m_strName(other.m_strName) {}
  PLATFORM_API __attribute__((used)) ContaPitchJkn& operator=(const ContaPitchJkn& other) {
    for (int i = 0; i < 4; ++i) {
      m_nSw[i] = other.m_nSw[i];
      m_dPitch[i] = other.m_dPitch[i];
    }
    m_strName = other.m_strName;
    return *this;
  }
  PLATFORM_API __attribute__((used)) ~ContaPitchJkn() {}

  // The stored conditions, the defaults for what is not stored. 1.
  int Read();

  int m_nSw[4];         // class 1..4 drawn
  double m_dPitch[4];   // class 1..4 pitch
  CString m_strName;
};

// The dialog "作図ピッチ" over the stored conditions: a check box and a pitch
// edit per class. OK refuses (a message box, the focus on the edit) a pitch
// that is not a number or not positive; otherwise it stores the four
// switches and pitches. Nonzero when OK stored a change; 0 for Cancel, for
// an OK that changed nothing, or when the dialog could not be made.
PLATFORM_API int OpenQuorlinDlg(CWnd* parent);

namespace quorlin {

// The dialog's template and controls: check box and edit of class k (0..3)
// are IDC_SW1 + k and IDC_PITCH1 + k.
inline constexpr UINT IDD_PITCH = 100;
inline constexpr int IDC_SW1 = 1001;
inline constexpr int IDC_PITCH1 = 1011;

}  // namespace quorlin
