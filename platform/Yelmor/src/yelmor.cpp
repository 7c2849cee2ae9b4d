#include "Yelmor/yelmor.h"
#include "Yelmor/testing.h"

CYelmor::CYelmor() = default;
CYelmor::~CYelmor() = default;

BOOL CYelmor::GetReportNoName(int kind, LONG pointNo, CString& name) const {
  name = "";
  auto it = m_points.find(pointNo);
  if (it == m_points.end()) return FALSE;
  const auto& [number, text] = it->second;
  switch (kind) {
    case 1:
      name = number.c_str();
      return TRUE;
    case 2:
      name = text.c_str();
      return TRUE;
    case 3:
      name = text.empty() ? number.c_str() : (number + " " + text).c_str();
      return TRUE;
    default:
      return FALSE;
  }
}

struct YelmorAccess {
  static void Set(CYelmor& db, LONG no, const char* number, const char* name) {
    db.m_points[no] = {number != nullptr ? number : "", name != nullptr ? name : ""};
  }
};

namespace yelmor {
void SetPoint(CYelmor& db, LONG pointNo, const char* number, const char* name) {
  YelmorAccess::Set(db, pointNo, number, name);
}
}  // namespace yelmor
