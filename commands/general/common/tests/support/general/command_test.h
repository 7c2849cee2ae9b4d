// What the tests of the general drawing commands share: a headless host
// running one command plug-in under one profile name, its condition INI
// section, typed values, and the drawing's generated groups.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Zentrel/testing.h"
#include "host/drawing_matchers.h"
#include "host/session.h"
#include "win/profile.h"

namespace general_test {

// A number as the user types it.
inline std::string Num(double v) {
  std::ostringstream out;
  out.precision(12);
  out << v;
  return out.str();
}

class CommandTest : public ::testing::Test {
 protected:
  CommandTest(const char* plugin, const char* proName) : plugin_(plugin), pro_(proName) {}
  void SetUp() override {
    zentrel::ResetCalls();
    zentrel::ResetRows();
  }

  // A key of the command's section, written before the run.
  void Ini(const char* key, const char* value) {
    ASSERT_TRUE(WritePrivateProfileStringA(pro_.c_str(), key, value, s.ConditionIni().c_str()));
  }
  std::string IniOf(const char* key) { return s.IniValue(pro_.c_str(), key).value_or("(none)"); }
  void Start() {
    ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath(plugin_))) << s.Failure();
    s.SetCommand(pro_.c_str());
    ASSERT_EQ(s.Start(), 1);
  }
  // `text` typed into the edit and confirmed with Enter.
  void Enter(int id, const std::string& text) {
    ASSERT_TRUE(s.Type(id, text));
    s.PressEnter();
  }
  void Enter(int id, double v) { Enter(id, Num(v)); }

  host::DrawingView View(const std::vector<host::ElementReader>& readers = {}) {
    return host::ViewDrawing(s.Drawing(), readers);
  }
  // The members of the current division's last element when it is a group:
  // what the last run made.
  std::vector<host::ElementView> LastGroup(const std::vector<host::ElementReader>& readers = {}) {
    host::DrawingView v = View(readers);
    if (v.Elements().empty() || v.Elements().back().kind != DELMCODE_SUB) return {};
    return v.Elements().back().children;
  }
  ULONG CurDivision() { return UMBRELROOT(s.Drawing()).GetCurDivisionNo(); }
  // The current division's matrix (division to page coordinates).
  void MoveDivision(const MTRX& m) {
    UMBRELDIVISION division(s.Drawing(), CurDivision(), UMBREL_NONE, nullptr);
    division.GetRec()->mtrx = m;
    division.GetRec()->flag |= UMBRELDIV_MTRX;
    ASSERT_EQ(division.Flush(), 1);
  }
  std::vector<BYTE> Bytes() {
    std::vector<BYTE> b;
    s.Drawing()->Serialize(&b);
    return b;
  }

  host::Session s;

 private:
  std::string plugin_;
  std::string pro_;
};

// The element has the attributes of generation kind `kind`.
MATCHER_P(HasKindAttributes, kind, "has the attributes of generation kind " + ::testing::PrintToString(kind)) {
  zentrel::KindAttr row;
  if (!zentrel::Row(static_cast<unsigned short>(kind), &row)) return false;
  return arg.layer == row.layer && arg.color == row.color && arg.lineWidth == row.lineWidth &&
         arg.lineStyle == row.lineStyle;
}

}  // namespace general_test
