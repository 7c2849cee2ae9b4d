// The host's survey-point database of a field book: each point under its
// 32-bit point number, with its number text and its name as reports show
// them.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

class PLATFORM_API CYelmor {
 public:
  CYelmor();
  ~CYelmor();
  CYelmor(const CYelmor&) = delete;
  CYelmor& operator=(const CYelmor&) = delete;

  // The point as reports name it: kind 1 its number text, 2 its name, 3
  // both ("<number> <name>", the number alone when it has no name). TRUE
  // and `name`; FALSE and an empty `name` for a point the database lacks or
  // another kind.
  BOOL GetReportNoName(int kind, LONG pointNo, CString& name) const;

 private:
  friend struct YelmorAccess;
  std::map<LONG, std::pair<std::string, std::string>> m_points;
};
