// The slope-symbol command as the host runs it: the built plug-in loaded in
// the headless host and driven as its user.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Rastel/testing.h"
#include "Umbrel/testing.h"
#include "Zentrel/testing.h"
#include "host/drawing_matchers.h"
#include "host/session.h"
#include "jusmer_ids.h"
#include "win/profile.h"

namespace jusmer_test {

using namespace jusmer;

inline std::string Num(double v) {
  std::ostringstream out;
  out.precision(12);
  out << v;
  return out.str();
}

// A segment drawn on the view (LineTo from the pen's place) with the pen it
// was drawn with.
struct Segment {
  int x1, y1, x2, y2;
  bool operator==(const Segment&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Segment& s) {
  return out << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
}

class JusmerHost : public ::testing::Test {
 protected:
  // Page to view: x' = x, y' = 500 - y.
  JusmerHost() {
    s.SetViewMatrix(MTRX(1, 0, 0, -1, 0, 500));
    zentrel::ResetCalls();
  }

  void Start(const char* proName = "NrCmd") {
    ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Jusmer")));
    s.SetCommand(proName);
    ASSERT_EQ(s.Start(), 1);
  }
  void StartRows() {
    Start();
    ASSERT_TRUE(s.Click(kModeButton));
    ASSERT_EQ(s.ClientForm()->GetTemplateId(), kRowPage);
  }
  void Ini(const char* key, const char* value) {
    ASSERT_TRUE(WritePrivateProfileStringA(kSection, key, value, s.ConditionIni().c_str()));
  }
  std::string IniOf(const char* key) { return s.IniValue(kSection, key).value_or("(none)"); }

  void TypeValue(int id, const std::string& v) {
    ASSERT_TRUE(s.Type(id, v)) << id;
    s.PressEnter();
  }
  // Point k (0-based) typed: X, Enter, Y, Enter.
  void TypePoint(int k, const PT& p) {
    TypeValue(PointX(k), Num(p.x));
    TypeValue(PointY(k), Num(p.y));
  }
  void PickType(int type) {
    rastel::ScriptPick(type);
    ASSERT_TRUE(s.Click(kType));
  }
  std::string Text(int id) { return s.Control(id).text; }

  // The segments drawn since the records were last reset with the rubber
  // pens of the pages (R2_XORPEN) or with any other.
  std::vector<Segment> Drawn(bool xor_) {
    std::vector<Segment> out;
    for (const mfc::DcCall& c : s.DcCalls()) {
      if (c.op != "LineTo" || (c.rop == R2_XORPEN) != xor_) continue;
      out.push_back({c.from.x, c.from.y, c.points[0].x, c.points[0].y});
    }
    return out;
  }
  std::vector<COLORREF> XorPens() {
    std::vector<COLORREF> out;
    for (const mfc::DcCall& c : s.DcCalls()) {
      if (c.op == "LineTo" && c.rop == R2_XORPEN) out.push_back(c.pen.color);
    }
    return out;
  }
  void ResetDrawn() {
    mfc::ResetDcCalls();
    pendrel::ResetRecords();
  }

  // The groups of the current division: one a symbol or row made.
  std::vector<host::ElementView> Groups() {
    std::vector<host::ElementView> out;
    const host::DrawingView view = host::ViewDrawing(s.Drawing());
    for (const host::ElementView& e : view.Elements()) {
      if (e.kind == DELMCODE_SUB) out.push_back(e);
    }
    return out;
  }
  std::vector<std::string> UndoEvents() {
    std::vector<std::string> out;
    for (const std::string& e : s.Events()) {
      if (e.rfind("UndoBlock", 0) == 0 || e == "AfterUndoBlock" || e.rfind("SetUndoTitle", 0) == 0 ||
          e == "DocUpdate") {
        out.push_back(e);
      }
    }
    return out;
  }
  // A background that is neither black nor white, so that the XOR colour
  // rule shows.
  void TintBackground() { s.Drawing()->Attr()->bkColor = RGB(16, 32, 64); }
  COLORREF MonitorPen() { return (s.Cursor()->GetData().monitorColor ^ RGB(16, 32, 64)) & 0xFFFFFF; }
  COLORREF MarkPen() { return (s.Cursor()->GetData().markColor ^ RGB(16, 32, 64)) & 0xFFFFFF; }

  host::Session s;
};

inline void ExpectLines(const std::vector<host::ElementView>& got, const std::vector<LN>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_THAT(got[i], host::PointsNear({want[i].sp, want[i].ep})) << "line " << i;
  }
}

inline LN L(double x1, double y1, double x2, double y2) { return LN(PT(x1, y1), PT(x2, y2)); }

}  // namespace jusmer_test
