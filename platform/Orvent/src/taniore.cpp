/*
 * Carries a picked point to the elevation callback and the answer back to the form's field.
 * CreateMainFrame gives the frame a pointer to the command function, and the frame hands it on to
 * the form it builds in OnInitDialog. A pick on the form calls AskPointZ, whose result decides
 * whether the field is written. Asks are also kept in one process-wide list, which orvent::Asks
 * copies and ResetAsks empties.
 */
#include "Orvent/taniore.h"

#include <new>
#include <vector>

#include "Orvent/testing.h"
#include "Wendor/number.h"
#include "mfc/resource.h"

namespace {

constexpr UINT kDialog = 20000;

const mfc::ResourceScript kResources({
    {kDialog, "", 0, 0, 120, 24, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9,
     {
         mfc::LText(IDC_STATIC, "標高", 4, 6, 20, 10),
         mfc::EditText(kOrventZEdit, 26, 4, 60, 12, ES_AUTOHSCROLL),
     }},
});

std::vector<orvent::ZAsk>& AskRecords() {
  static std::vector<orvent::ZAsk> asks;
  return asks;
}

// The input form: a picked point asks the command function.
class CTanioreForm : public CKCadForm {
 public:
  CTanioreForm(CWnd* frame, _KContaTanioreGcsrFuncX* func)
      : CKCadForm(kResources.Module(), kDialog, frame), m_pFunc(func) {}
  BOOL OnInitDialog() override {
    CKCadForm::OnInitDialog();
    if ((m_pZ = AddKCadEdit(kOrventZEdit)) != nullptr) m_pZ->SetFlags(KCADEDIT_LENGTH, 1);
    return TRUE;
  }
  void OnBormel_PtPicked(BORMEL_PTPICK& record) override {
    double z = 0.0;
    // The ask stands before the test of m_pZ, so the callback runs and the ask is recorded even
    // when the form has no field to show the value.
    if (m_pFunc != nullptr && m_pFunc->AskPointZ(record.pt, &z) && m_pZ != nullptr) m_pZ->SetLength(z, 0);
  }

 private:
  _KContaTanioreGcsrFuncX* m_pFunc;
  CKCadEdit* m_pZ = nullptr;
};

class CTanioreFrame : public CKCadFrame {
 public:
  CTanioreFrame(CKGcsr* cursor, CWnd* parent, _KContaTanioreGcsrFuncX* func)
      : CKCadFrame(cursor, parent), m_pFunc(func) {}
  BOOL OnInitDialog() override {
    CKCadFrame::OnInitDialog();
    CTanioreForm* form = new (std::nothrow) CTanioreForm(this, m_pFunc);
    // A form that could not be created has not been given to the frame yet, so it is deleted here
    // and the frame goes on without one.
    if (form != nullptr && form->Create() == 0) {
      delete form;
      form = nullptr;
    }
    if (form != nullptr) SetClientForm(form);
    return TRUE;
  }

 private:
  _KContaTanioreGcsrFuncX* m_pFunc;
};

}  // namespace

_KContaTanioreGcsrFuncX::_KContaTanioreGcsrFuncX(KCmdData* cmd) : CKCadGcsrFunc(cmd), m_pTanioreCmd(cmd) {}

_KContaTanioreGcsrFuncX::~_KContaTanioreGcsrFuncX() = default;

int _KContaTanioreGcsrFuncX::CreateMainFrame() {
  CTanioreFrame* frame = new (std::nothrow) CTanioreFrame(m_pGcsr, KorGetMainWnd(nullptr), this);
  if (frame == nullptr) return 0;
  m_pMainFrame = frame;
  return frame->Create();
}

bool _KContaTanioreGcsrFuncX::AskPointZ(const PT& point, double* out) {
  double z = 0.0;
  if (m_lpfncProc != nullptr) m_lpfncProc(m_pTanioreCmd, point, &z);
  // An exact comparison: 1e-15 and 0.0 are both taken as elevations.
  bool taken = z != 1e-16;
  // Growing the list can throw; the record is then lost, but the caller still gets its answer.
  try {
    AskRecords().push_back({point, z, taken, m_lpfncProc != nullptr});
  } catch (...) {
  }
  if (taken && out != nullptr) *out = z;
  return taken;
}

namespace orvent {

std::vector<ZAsk> Asks() { return AskRecords(); }
void ResetAsks() { AskRecords().clear(); }

}  // namespace orvent
