// The revise-line command as the host runs it: the built plug-in loaded in
// the headless host and driven as its user. What the tests share: starting
// the command, drawing the elements to revise, picking and typing, and the
// drawing read through the drawing view with the special lines' parameters
// and the arrow ends as records.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <new>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "host/drawing_matchers.h"
#include "host/session.h"
#include "mossel_ids.h"
#include "win/profile.h"

namespace mossel_test {

using namespace mossel;

inline constexpr char kSection[] = "Mossel";
// The profile names of the three command ids the modes switch to.
inline constexpr const char* kCommandNames[3] = {"線修正-目標線", "線修正-延長距離", "線修正-全体長"};
inline constexpr const char* kUndoTitles[3] = {"線分指示", "延長距離", "全体長"};

inline std::string Num(double v) {
  std::ostringstream out;
  out.precision(17);
  out << v;
  return out.str();
}

inline std::string Text(const CString& s) { return std::string(static_cast<const char*>(s)); }

// The point at angle `a` (radians) on the circle (c, r).
inline PT OnCircle(const PT& c, double r, double a) { return PT(c.x + r * std::cos(a), c.y + r * std::sin(a)); }

// An ARC3 on the circle (c, r) running from angle a0 to a1 (counter-
// clockwise when a1 > a0, clockwise when a1 < a0).
inline ARC3 ArcOf(const PT& c, double r, double a0, double a1) {
  return ARC3(OnCircle(c, r, a0), OnCircle(c, r, (a0 + a1) / 2), OnCircle(c, r, a1));
}

// The special lines' parameters and the arrow ends, as records of the view.
inline void ReadKindRecords(UMBREL*, UMBRELELM& elm, host::ElementView& view) {
  if (auto* spcln = dynamic_cast<DELM_SPCLN*>(&elm)) {
    UMBRELSPCLN_PARAM p;
    if (spcln->GetParam(&p)) {
      view.records.push_back({"spcln",
                              0,
                              {{"form", static_cast<double>(p.form)},
                               {"startSide", static_cast<double>(p.startSide)},
                               {"endSide", static_cast<double>(p.endValue & 0xFF)},
                               {"endHigh", static_cast<double>(p.endValue >> 8)}}});
    }
  }
  if (auto* arrow = dynamic_cast<DELM_ARROWPLN*>(&elm)) {
    UMBRELARROWEND s, e;
    if (arrow->GetArrowEnd(0, &s) && arrow->GetArrowEnd(1, &e)) {
      view.records.push_back({"ends",
                              0,
                              {{"startX", s.offset.x},
                               {"startY", s.offset.y},
                               {"startZ", s.offset.z},
                               {"endX", e.offset.x},
                               {"endY", e.offset.y}}});
    }
    UMBRELARROW a;
    if (arrow->GetArrow(&a)) {
      view.records.push_back({"arrow", 0, {{"kind", static_cast<double>(a.kind)}, {"head", static_cast<double>(a.head)}}});
    }
  }
}

class MosselTest : public ::testing::Test {
 protected:
  // Loads the plug-in and runs the command as sub-command `subCommand`.
  void Start(int subCommand = 0) {
    ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Mossel")));
    s.SetCommand("線修正", subCommand);
    for (int id = 1; id <= 3; ++id) s.SetCommandName(id, kCommandNames[id - 1]);
    ASSERT_EQ(s.Start(), 1);
    ASSERT_NE(s.ClientForm(), nullptr);
  }
  // A new session in place of the present one (the present one ends first:
  // one session at a time), for cases that each want an empty drawing.
  void Fresh() {
    s.~Session();
    new (&s) host::Session();
  }
  void Ini(const char* key, const char* value) {
    ASSERT_TRUE(WritePrivateProfileStringA(kSection, key, value, s.ConditionIni().c_str()));
  }
  std::string IniOf(const char* key) { return s.IniValue(kSection, key).value_or("(none)"); }

  // The mode the page shows: the one whose value row is visible; -1 when
  // none or several are.
  int ShownMode() {
    int shown = -1;
    const int values[3] = {kTargetEdit, kDeltaEdit, kWholeEdit};
    for (int m = 0; m < 3; ++m) {
      if (!s.Control(values[m]).visible) continue;
      if (shown != -1) return -1;
      shown = m;
    }
    return shown;
  }
  // The mode button pressed until the page is in `mode`.
  void Mode(int mode) {
    for (int i = 0; i < 3 && ShownMode() != mode; ++i) ASSERT_TRUE(s.Click(kModeButton));
    ASSERT_EQ(ShownMode(), mode);
  }

  // A piece of the element picked at `at` (its nearest piece, or `index`).
  void Pick(ULONG no, const PT& at, int index = -1) { ASSERT_TRUE(s.PickPiece(no, at, index)) << no; }
  // A value typed and fixed with Enter.
  void TypeValue(int id, double v) {
    ASSERT_TRUE(s.Type(id, Num(v))) << id;
    s.PressEnter();
  }
  void MultiPick() {
    ASSERT_TRUE(s.Click(kMultiPick));
    ASSERT_EQ(s.Control(kMultiPick).check, 1);
  }
  // A piece handed to the page as the host's pick board would, without the
  // pick filter.
  void DeliverPiece(const UMBRELSELECT_PIECE& piece) {
    s.Document().ClearBoard();
    s.Document().AddBoard(std::make_unique<KDocBoard_UmbrelElmPiece>(piece, 1, 0));
    ::SendMessageA(s.ClientForm()->m_hWnd, KMSG_DOCBOARDUPDATE, reinterpret_cast<WPARAM>(&s.Document()), 0);
    s.Document().ClearBoard();
  }
  CKCadEdit* MainEdit() { return s.ClientForm()->GetKCadEdit(kMainEdit); }
  int PiecesHeld() { return MainEdit()->GetSelectPieceCnt(); }

  ULONG AddSpcln(const std::vector<PT>& points, WORD form, BYTE startSide = 0, WORD endValue = 0) {
    DELM_SPCLN elm(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
    UMBRELSPCLN_PARAM p;
    p.form = form;
    p.startSide = startSide;
    p.endValue = endValue;
    elm.SetParam(p);
    elm.SetPoly(0, POLY(points.data(), static_cast<int>(points.size())));
    elm.ElmMode(form & 0xFF);
    return AddToDivision(elm);
  }
  ULONG AddArrowLine(const LN& line, const PT& startOffset, const PT& endOffset) {
    DELM_ARROWPLN elm(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr, DELMCODE_ARROWLN);
    elm.SetLn(0, line);
    return AddArrowEnds(elm, startOffset, endOffset);
  }
  ULONG AddArrowArc(const ARC3& arc, const PT& startOffset, const PT& endOffset) {
    DELM_ARROWPLN elm(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr, DELMCODE_ARROWARC);
    elm.SetArc(0, arc);
    return AddArrowEnds(elm, startOffset, endOffset);
  }
  ULONG AddArrowEnds(DELM_ARROWPLN& elm, const PT& startOffset, const PT& endOffset) {
    UMBRELARROWEND a, b;
    a.offset = startOffset;
    b.offset = endOffset;
    elm.SetArrowEnd(0, a);
    elm.SetArrowEnd(1, b);
    return AddToDivision(elm);
  }
  ULONG AddArrowPolyline(const std::vector<PT>& points, const UMBRELARROW& arrow) {
    DELM_ARROWPLN elm(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
    elm.SetPoly(0, POLY(points.data(), static_cast<int>(points.size())));
    elm.SetArrow(arrow);
    return AddToDivision(elm);
  }
  ULONG AddToDivision(UMBRELELM& elm) {
    UMBRELROOT root(s.Drawing());
    UMBRELDIVISION division(s.Drawing(), root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
    return division.Append(&elm, -1);
  }

  host::DrawingView View() { return host::ViewDrawing(s.Drawing(), {ReadKindRecords}); }
  host::ElementView Element(ULONG no) { return host::ElementOf(View(), no); }
  std::vector<BYTE> Bytes() {
    std::vector<BYTE> b;
    s.Drawing()->Serialize(&b);
    return b;
  }
  // The last undo step is the run's, titled by `mode`, and undoing it gives
  // back `before`.
  void ExpectOneStepUndone(int mode, const std::vector<BYTE>& before, std::size_t steps = 1) {
    ASSERT_EQ(s.UndoSteps().size(), steps);
    EXPECT_EQ(s.UndoSteps().back().title, kUndoTitles[mode]);
    ASSERT_EQ(s.Undo(), 1);
    EXPECT_EQ(Bytes(), before);
  }

  host::Session s;
};

}  // namespace mossel_test
