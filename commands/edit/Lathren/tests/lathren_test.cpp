// The trim command as the host runs it: the built plug-in loaded in the
// headless host and driven as its user. Geometry is given in page
// coordinates; the geometry cases also run in a division with a matrix
// (turned, scaled and moved), where the elements are stored in division
// coordinates and the results must land where they were drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "Bormel/testing.h"
#include "Pendrel/testing.h"
#include "Umbrel/testing.h"
#include "host/drawing_view.h"
#include "host/session.h"
#include "mfc/testing.h"
#include "lathren_ids.h"
#include "win/profile.h"

namespace {

using namespace lathren;

// Far below the merging tolerance of 0.0001, so a result that kept 5.00005 where 5 is wanted still
// fails.
constexpr double kTol = 1e-7;
constexpr char kNoCrossing[] = "交点が求まりません。";
constexpr char kNoSubBlock[] = "サブブロック化できません。";

// Angles run counter-clockwise from +x: a radius of 5 at 90 degrees about the origin gives (0, 5).
PT Polar(double r, double degrees, const PT& centre = PT(0, 0)) {
  double a = degrees * std::numbers::pi / 180.0;
  return PT(centre.x + r * std::cos(a), centre.y + r * std::sin(a));
}

// Takes y before x, as atan2 does. Degrees(4, 3) is about 53.13, the angle of the point (3, 4).
double Degrees(double y, double x) { return std::atan2(y, x) * 180.0 / std::numbers::pi; }

// The three points of an arc of the circle (centre, r) running from angle
// `from` to angle `to` (degrees; the middle point halfway).
std::vector<PT> ArcPts(double r, double from, double to, const PT& centre = PT(0, 0)) {
  // The middle angle is the plain mean, so the order of the two angles sets the direction. From 90
  // to 0 passes 45 and runs clockwise; from 143.13 to 396.87 passes 270 and so takes the long way
  // through the bottom.
  return {Polar(r, from, centre), Polar(r, (from + to) / 2, centre), Polar(r, to, centre)};
}

// An element as the test reads it: its kind and points in page coordinates
// (a line its ends, an arc its three points, polylines and patterned lines
// their point lists).
struct Shape {
  int code = 0;
  std::vector<PT> pts;
};

// Points are compared in order, so a line or arc that comes back reversed fails. The size check is
// fatal because the loop indexes both lists; it leaves this helper, not the test that called it.
void ExpectPoints(const std::vector<PT>& got, const std::vector<PT>& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, kTol) << what << " point " << i;
    EXPECT_NEAR(got[i].y, want[i].y, kTol) << what << " point " << i;
  }
}

// The order of the parts counts too: in a split, the part before the removed interval is expected
// first.
void ExpectShapes(const std::vector<Shape>& got, const std::vector<Shape>& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].code, want[i].code) << what << " part " << i;
    ExpectPoints(got[i].pts, want[i].pts, what + " part " + std::to_string(i));
  }
}

// The side values are nonzero and differ, so a cleared byte shows and a swap would as well.
// Clearing the end side turns 0x0906 into 0x0900, and the 9 left in the high byte proves that the
// rest of the word was spared.
UMBRELSPCLN_PARAM PatternParam(WORD form) {
  UMBRELSPCLN_PARAM p;
  p.form = form;
  p.part[0].partNo = 77;
  p.part[0].pitch = 4.5;
  p.part[1].partNo = 78;
  p.startSide = 5;
  p.b75 = 1;
  p.endValue = 0x0906;  // end side 6, high byte 9
  return p;
}

// Holds the host session and the two matrices between page and division coordinates. A test first
// adds its elements, then calls Start, Cut and PickPart, and reads the outcome through Result,
// Held or View. Tests without a division matrix rely on the default-made matrices leaving points
// as they are.
class Lathren : public ::testing::Test {
 protected:
  // Elements stored from now on lie in a division whose matrix is m.
  void UseDivisionMatrix(const MTRX& m) {
    // Call this before adding elements: the matrix applies to the whole division, while the
    // helpers below convert a point at the moment it is stored. An element added earlier would be
    // moved by the new matrix.
    UMBRELDIVISION division(s.Drawing(), CurDivision(), UMBREL_NONE, nullptr);
    division.GetRec()->mtrx = m;
    division.GetRec()->flag |= UMBRELDIV_MTRX;
    ASSERT_EQ(division.Flush(), 1);
    toPage_ = m;
    toDivision_ = ~m;
  }
  PT ToDivision(PT p) const {
    // The point was passed by value, so multiplying in place leaves the caller's point alone.
    p *= toDivision_;
    return p;
  }
  PT ToPage(PT p) const {
    p *= toPage_;
    return p;
  }
  POLY ToDivision(const std::vector<PT>& pts) const {
    POLY poly;
    for (const PT& p : pts) poly.Add(ToDivision(p));
    return poly;
  }

  ULONG CurDivision() {
    UMBRELROOT root(s.Drawing());
    return root.GetCurDivisionNo();
  }
  ULONG AddLine(const PT& a, const PT& b) { return s.AddLine(ToDivision(a), ToDivision(b)); }
  ULONG AddPolyline(const std::vector<PT>& pts, bool closed = false) { return s.AddPolyline(ToDivision(pts), closed); }
  ULONG AddArc(const PT& a, const PT& b, const PT& c) {
    // Converting the three points one by one keeps the order in which the arc runs through them,
    // also when the division is turned.
    return s.AddArc(ARC3(ToDivision(a), ToDivision(b), ToDivision(c)));
  }
  ULONG AddCircle(const PT& c, double r) {
    // A radius is a length, so it takes the scale of the inverse matrix without its shift. In the
    // doubled division a page radius of 5 is stored as 2.5.
    toDivision_.D(&r);
    return s.AddCircle(CRCL(ToDivision(c), r));
  }
  ULONG AddPatterned(WORD form, const std::vector<PT>& pts) {
    UMBRELDIVISION division(s.Drawing(), CurDivision(), UMBREL_NONE, nullptr);
    // Built without a number or a parent; Append puts it into the division and returns the number
    // the tests work with. The form is set in both the parameter record and the element mode, the
    // same pair that WriteSpclnParam keeps equal.
    DELM_SPCLN line(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
    line.SetParam(PatternParam(form));
    line.ElmMode(form);
    line.SetPoly(0, ToDivision(pts));
    return division.Append(&line, -1);
  }
  // A cutting line through `at`, square to the direction `angle` (degrees).
  ULONG AddCutThrough(const PT& at, double angle = 0.0) {
    // At angle 0 the offset is (0, 1), which gives an upright line two units long, centred on the
    // crossing. It therefore reaches just one unit to either side of the trimmed line.
    PT d = Polar(1.0, angle + 90.0);
    return AddLine(PT(at.x - d.x, at.y - d.y), PT(at.x + d.x, at.y + d.y));
  }
  // The created object belongs to the caller, so it is wrapped at once and closed when the pointer
  // goes out of scope.
  std::unique_ptr<UMBRELELM> Open(ULONG no) { return std::unique_ptr<UMBRELELM>(CreateElmObj(s.Drawing(), no)); }
  void SetFill(ULONG no, int style) {
    // The style is set on the opened element, and the flush is checked because a filter test on an
    // unfilled shape would prove nothing.
    auto e = Open(no);
    e->FillStyle(style);
    ASSERT_EQ(e->Flush(), 1);
  }

  void Ini(const char* value) {
    ASSERT_TRUE(WritePrivateProfileStringA("Lathren", "MultiPick", value, s.ConditionIni().c_str()));
  }
  void Start(const char* multiPick = nullptr) {
    // The setting has to be in the INI before the form opens, as that is when it is read. With
    // NULL the file stays as it is, including a value that an earlier run in the same test wrote
    // back.
    if (multiPick != nullptr) Ini(multiPick);
    ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Lathren")));
    s.SetCommand("トリミング");
    ASSERT_EQ(s.Start(), 1);
    ASSERT_NE(s.ClientForm(), nullptr);
    // Puts the focus into the cutting field, which Cut insists on.
    ASSERT_TRUE(s.Click(kCuttingEdit));
  }
  // A cutting piece picked in 22000 (piece `index` of the element).
  void Cut(ULONG no, int index = 0) {
    // Fails early when the focus has moved on, as it does after a pick without MultiPick. The pick
    // point is a fixed (0, 0), since the tests name a cutting piece by its element number and
    // index.
    ASSERT_EQ(s.ActiveCtrl(), kCuttingEdit);
    ASSERT_TRUE(s.PickPiece(no, PT(0, 0), index)) << no;
  }
  // The part picked at `at` (page coordinates) in 22002.
  bool PickPart(ULONG no, const PT& at, int index = -1) {
    // Not a fatal check, because those cannot be used in a function that returns a value. The
    // result says whether the pick was accepted, not whether anything was trimmed: a pick that
    // finds no crossing returns true as well.
    EXPECT_EQ(s.ActiveCtrl(), kPartEdit);
    return s.PickPiece(no, at, index);
  }
  // Cutting pieces picked one after the other without MultiPick: the last
  // stays (the list is replaced); with MultiPick all.
  void CutAll(std::initializer_list<ULONG> cuts) {
    for (ULONG no : cuts) Cut(no);
    if (s.ActiveCtrl() == kCuttingEdit) s.PressEnter();
  }

  CKCadEdit* CuttingEdit() { return s.ClientForm()->GetKCadEdit(kCuttingEdit); }
  std::vector<UMBRELSELECT_PIECE> Held() {
    std::vector<UMBRELSELECT_PIECE> out;
    CKCadEdit* edit = CuttingEdit();
    UMBRELSELECT_PIECE p;
    // Reads upwards until the field has no piece at that index, so the result keeps the list order
    // that several tests compare.
    for (int i = 0; edit != nullptr && edit->GetSelectPiece(i, p); ++i) out.push_back(p);
    return out;
  }
  // Leaves out index and pick point, for tests that care just about which elements are held, as
  // what kind and in which order.
  std::vector<std::pair<ULONG, int>> HeldNumbers() {
    std::vector<std::pair<ULONG, int>> out;
    for (const auto& p : Held()) out.emplace_back(p.elmNo, p.kind);
    return out;
  }

  // The drawing as the drawing view reads it, with each patterned line's
  // parameter record.
  static void ReadPattern(UMBREL*, UMBRELELM& elm, host::ElementView& view) {
    // An element of another kind gets no record, so looking up "pattern" on it finds nothing.
    auto* line = dynamic_cast<DELM_SPCLN*>(&elm);
    UMBRELSPCLN_PARAM p;
    if (line == nullptr || !line->GetParam(&p)) return;
    host::ViewRecord record{"pattern", 0, {}};
    auto add = [&](const char* name, double value) { record.fields.push_back(host::ViewField{name, value, true}); };
    add("form", p.form);
    add("startSide", p.startSide);
    add("b75", p.b75);
    // The word is split into its two bytes: 0x0906 is recorded as end side 6 and high byte 9,
    // which lets a test tell a cleared byte from a cleared word.
    add("endSide", p.endValue & 0xFF);
    add("endHigh", p.endValue >> 8);
    // Takes both part entries as raw bytes, so one string comparison covers every field in them.
    std::string parts(reinterpret_cast<const char*>(&p.part), sizeof p.part);
    record.fields.push_back(host::ViewField{"parts", parts, true});
    view.records.push_back(std::move(record));
  }
  host::DrawingView View() { return host::ViewDrawing(s.Drawing(), {&ReadPattern}); }
  std::vector<ULONG> Children(ULONG no) { return View().ChildNumbers(no); }
  // The view holds division coordinates; converting back here lets one set of expected points
  // serve both the plain and the turned division.
  Shape ShapeOf(const host::ElementView& e) {
    Shape out;
    out.code = e.kind;
    for (const PT& p : e.points) out.pts.push_back(ToPage(p));
    return out;
  }
  // What a trimmed element became: nothing (removed), itself, or the parts
  // of the sub-block it turned into (*sub set).
  std::vector<Shape> Result(ULONG no, bool* sub = nullptr) {
    // The view is kept in a local because e points into it and is read until the end of the
    // function.
    host::DrawingView view = View();
    const host::ElementView* e = view.Find(no);
    if (sub != nullptr) *sub = e != nullptr && e->kind == DELMCODE_SUB;
    // A removed element yields an empty list, with *sub already set to false.
    if (e == nullptr) return {};
    if (e->kind != DELMCODE_SUB) return {ShapeOf(*e)};
    std::vector<Shape> out;
    for (const host::ElementView& c : e->children) out.push_back(ShapeOf(c));
    return out;
  }

  std::vector<BYTE> Bytes() {
    std::vector<BYTE> b;
    // Serialises the whole drawing, so comparing two results also catches changes to elements that
    // the test does not look at.
    s.Drawing()->Serialize(&b);
    return b;
  }
  // The one step a trim made, and the frame's undo putting the drawing back
  // byte for byte.
  void ExpectOneStepUndone(const char* title, const std::vector<BYTE>& before, const std::string& what) {
    // Expects a single step in all, so a test that calls this must not have left any other.
    // Afterwards the drawing and the step list are back at their start, which is what lets the
    // table tests run case after case on one drawing.
    ASSERT_EQ(s.UndoSteps().size(), 1u) << what;
    EXPECT_EQ(s.UndoSteps()[0].title, title) << what;
    EXPECT_FALSE(s.Document().IsUndoBlockOpen()) << what;
    ASSERT_EQ(s.Undo(), 1) << what;
    EXPECT_EQ(Bytes(), before) << what;
    EXPECT_TRUE(s.UndoSteps().empty()) << what;
  }
  // The run's undo events in order.
  std::vector<std::string> UndoEvents() {
    std::vector<std::string> out;
    for (const std::string& e : s.Events()) {
      // The blank in "Undo " matters: without it the prefix would also match "UndoBlock 0" and
      // that event would be listed twice.
      for (const char* p : {"UndoBlock", "AfterUndoBlock", "MarkUndoStep", "Undo "}) {
        if (e.rfind(p, 0) == 0) out.push_back(e);
      }
    }
    return out;
  }
  // Checks a failed trim: the error (or none), the drawing as before, no
  // step, the block closed and no AfterUndoBlock.
  void ExpectNoChange(const std::vector<BYTE>& before, const char* error, const std::string& what) {
    if (error != nullptr) {
      // Compares the complete error list, so messages from an earlier round must be reset before
      // the pick.
      EXPECT_EQ(s.Errors(), (std::vector<std::string>{error})) << what;
    } else {
      EXPECT_TRUE(s.Errors().empty()) << what;
    }
    EXPECT_EQ(Bytes(), before) << what;
    EXPECT_TRUE(s.UndoSteps().empty()) << what;
    EXPECT_FALSE(s.Document().IsUndoBlockOpen()) << what;
    std::vector<std::string> events = UndoEvents();
    // AfterUndoBlock belongs to the successful exit of TrimPickedPart, so its absence shows that
    // the run ended on the other one.
    EXPECT_TRUE(std::find(events.begin(), events.end(), "AfterUndoBlock") == events.end()) << what;
  }

  host::Session s;
  MTRX toPage_;
  MTRX toDivision_;
};

TEST_F(Lathren, TheRoadOfOneTrim) {
  ULONG line = AddLine(PT(0, 0), PT(10, 0));
  ULONG cut = AddLine(PT(6, -1), PT(6, 1));
  std::vector<BYTE> before = Bytes();
  // Set before the command starts, because the form remembers the flag as it finds it. The checks
  // for 1 after the reset and after the end then show that the remembered value came back.
  s.Document().m_bPickFree = 1;

  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Lathren")));
  EXPECT_EQ(s.HelpNum(), 1);
  TKorvaHelpContext help = s.HelpContext(0);
  EXPECT_EQ(std::string(help.GetHelpLibrary()), "Lathren.dll");
  EXPECT_EQ(std::string(help.GetTitle()), "ﾄﾘﾐﾝｸﾞｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ");
  EXPECT_EQ(help.GetIndex(), 0);
  EXPECT_EQ(help.GetContextId(), 0);
  s.SetCommand("トリミング");
  ASSERT_EQ(s.Start(), 1);
  ASSERT_EQ(s.HelpManager().GetCount(), 1);
  EXPECT_EQ(std::string(s.HelpManager().GetTop()->GetTitle()), "ﾄﾘﾐﾝｸﾞｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ");
  ASSERT_NE(s.ClientForm(), nullptr);
  EXPECT_EQ(s.ClientForm()->GetTemplateId(), kTrimForm);
  EXPECT_EQ(s.Control(kMultiPick).text, "追加ﾋﾟｯｸ");
  EXPECT_EQ(s.Control(kMultiPick).check, 0);
  EXPECT_EQ(s.ContextHelp(kMultiPick), "チェックを ON にすると複数の要素をピックできます。");
  EXPECT_EQ(s.ContextHelp(kCuttingEdit), "切取線を指示して下さい。");
  EXPECT_EQ(s.ContextHelp(kPartEdit), "切取部を指示して下さい。");

  // The cutting line in 22000: the part field enabled and active, the pick
  // held.
  ASSERT_TRUE(s.Click(kCuttingEdit));
  EXPECT_EQ(s.Prompt(), "切取線を指示して下さい。");
  EXPECT_FALSE(s.EventsStartingWith("SetSelectModeEx 0x8000C980").empty());
  ASSERT_TRUE(s.PickPiece(cut, PT(6, 0.5)));
  EXPECT_EQ(s.ActiveCtrl(), kPartEdit);
  EXPECT_TRUE(s.Control(kPartEdit).enabled);
  EXPECT_EQ(s.Document().m_bPickFree, 0);
  EXPECT_EQ(s.Prompt(), "切取部を指示して下さい。");

  // The part beyond the crossing: the line ends at it, in one step.
  mfc::ResetRecords();
  // Clears what starting and picking left behind, so the event, draw and cursor checks that follow
  // see the trim alone.
  pendrel::ResetRecords();
  // The crossing at x = 6 makes intervals 0 to 6 and 6 to 10. The pick at x = 8 lies on the
  // second, which goes, and the line keeps its start.
  ASSERT_TRUE(PickPart(line, PT(8, 0)));
  ExpectShapes(Result(line), {{DELMCODE_LN, {PT(0, 0), PT(6, 0)}}}, "shortened");
  EXPECT_EQ(UndoEvents(),
            (std::vector<std::string>{"UndoBlock 0", "MarkUndoStep 線分", "UndoBlock 1", "AfterUndoBlock"}));
  std::vector<std::pair<ULONG, int>> draws;
  for (const pendrel::DrawRecord& d : s.Draws()) {
    // Picks out the element draws and passes over other records such as piece highlights. The line
    // must be drawn twice, with mode 0 first and mode 1 after it.
    if (d.kind == "DrawData") draws.emplace_back(d.elmNo, d.mode);
  }
  EXPECT_EQ(draws, (std::vector<std::pair<ULONG, int>>{{line, 0}, {line, 1}}));
  std::vector<std::string> cursor = mfc::CursorRecords();
  ASSERT_GE(cursor.size(), 2u);
  // The wait cursor is a local of TrimPickedPart, so its two records enclose everything else the
  // run does to the cursor, the reset included.
  EXPECT_EQ(cursor.front(), "wait");
  EXPECT_EQ(cursor.back(), "end wait");
  // Reset: the list cleared, the part field disabled, back in 22000.
  EXPECT_TRUE(Held().empty());
  EXPECT_FALSE(s.Control(kPartEdit).enabled);
  EXPECT_EQ(s.ActiveCtrl(), kCuttingEdit);
  EXPECT_EQ(s.Document().m_bPickFree, 1);
  ExpectOneStepUndone("線分", before, "the road");

  // Enter with nothing held ends the command; MultiPick is written back.
  s.PressEnter();
  EXPECT_FALSE(s.Running());
  EXPECT_EQ(s.IniValue("Lathren", "MultiPick").value_or("(none)"), "0");
  EXPECT_EQ(s.Document().m_bPickFree, 1);
}

TEST_F(Lathren, MultiPickStoredAsAnyNumberOpensCheckedAndIsWrittenAsOne) {
  Start("7");
  EXPECT_EQ(s.Control(kMultiPick).check, BST_CHECKED);
  // Ending the command closes the form's window, which is what writes the setting; the INI would
  // still hold 7 before that.
  s.End();
  EXPECT_EQ(s.IniValue("Lathren", "MultiPick").value_or("(none)"), "1");
}

TEST_F(Lathren, EnterAndTabMoveBetweenTheFields) {
  ULONG cut = AddLine(PT(6, -1), PT(6, 1));
  Start("1");
  Cut(cut);
  EXPECT_EQ(s.ActiveCtrl(), kCuttingEdit);  // with MultiPick the focus stays
  s.PressEnter();
  EXPECT_EQ(s.ActiveCtrl(), kPartEdit);
  EXPECT_TRUE(s.Running());
  s.PressTab();  // leaving 22002 resets
  EXPECT_EQ(s.ActiveCtrl(), kCuttingEdit);
  EXPECT_TRUE(Held().empty());
  EXPECT_FALSE(s.Control(kPartEdit).enabled);
  // The same key now ends the command, because the cutting field is active and holds nothing.
  s.PressTab();
  EXPECT_FALSE(s.Running());
}

TEST_F(Lathren, TheMultiPickSwitch) {
  ULONG a = AddLine(PT(6, -1), PT(6, 1));
  ULONG b = AddLine(PT(7, -1), PT(7, 1));
  // On while a piece is held: back to 22000, the piece kept.
  Start();
  Cut(a);
  EXPECT_EQ(s.ActiveCtrl(), kPartEdit);
  ASSERT_TRUE(s.Click(kMultiPick));
  EXPECT_EQ(s.ActiveCtrl(), kCuttingEdit);
  EXPECT_EQ(HeldNumbers(), (std::vector<std::pair<ULONG, int>>{{a, UMBRELPIECE_LINE}}));
  Cut(b);
  EXPECT_EQ(Held().size(), 2u);
  // Off with pieces held: they are cleared and 22002 disabled.
  ASSERT_TRUE(s.Click(kMultiPick));
  EXPECT_TRUE(Held().empty());
  EXPECT_FALSE(s.Control(kPartEdit).enabled);
  EXPECT_EQ(s.ActiveCtrl(), kCuttingEdit);
  EXPECT_EQ(s.Document().m_bPickFree, 1);
  // Without it each pick replaces the list.
  Cut(a);
  // The pick moved the focus to the part field, and Cut would refuse to go on from there. No trim
  // has been done, so this click alone does not clear the list; the next pick replaces it.
  ASSERT_TRUE(s.Click(kCuttingEdit));
  Cut(b);
  EXPECT_EQ(HeldNumbers(), (std::vector<std::pair<ULONG, int>>{{b, UMBRELPIECE_LINE}}));
}

TEST_F(Lathren, BackDropsTheLastPieceOnlyFromTheCuttingField) {
  ULONG a = AddLine(PT(6, -1), PT(6, 1));
  ULONG b = AddLine(PT(7, -1), PT(7, 1));
  Start("1");
  auto back = [&]() -> std::optional<mfc::MenuItem> {
    // The menu is built afresh on each call, because whether the item is offered or greyed depends
    // on the active field and the pieces held at that moment.
    for (const mfc::MenuItem& item : s.ContextMenu()) {
      EXPECT_NE(item.id, KCMD_ID_ENDCMD);  // the host's own items are left out
      if (item.id == kBackCmd) return item;
    }
    return std::nullopt;
  };
  // Offered in 22000, greyed with nothing held; the host's undo stays.
  std::optional<mfc::MenuItem> item = back();
  ASSERT_TRUE(item.has_value());
  EXPECT_EQ(item->text, "戻る");
  EXPECT_FALSE(item->Enabled());
  std::vector<mfc::MenuItem> menu = s.ContextMenu();
  EXPECT_TRUE(std::any_of(menu.begin(), menu.end(), [](const mfc::MenuItem& i) { return i.id == KCMD_ID_UNDO; }));
  // A greyed item cannot be run, which is why the call is expected to fail.
  EXPECT_FALSE(s.Menu(kBackCmd));

  Cut(a);
  Cut(b);
  item = back();
  ASSERT_TRUE(item.has_value());
  EXPECT_TRUE(item->Enabled());
  // Not offered while 22002 is active.
  s.PressEnter();
  EXPECT_FALSE(back().has_value());
  // Going back to the cutting field keeps both pieces, since nothing was trimmed in between. After
  // a trim the same click would clear them.
  ASSERT_TRUE(s.Click(kCuttingEdit));
  // The last piece goes; with the last one gone the form resets.
  ASSERT_TRUE(s.Menu(kBackCmd));
  EXPECT_EQ(HeldNumbers(), (std::vector<std::pair<ULONG, int>>{{a, UMBRELPIECE_LINE}}));
  // One piece is still held, so the part field stays usable; it is disabled when the second use of
  // the item empties the list.
  EXPECT_TRUE(s.Control(kPartEdit).enabled);
  ASSERT_TRUE(s.Menu(kBackCmd));
  EXPECT_TRUE(Held().empty());
  EXPECT_FALSE(s.Control(kPartEdit).enabled);
  EXPECT_EQ(s.Document().m_bPickFree, 1);
  EXPECT_EQ(s.ActiveCtrl(), kCuttingEdit);
}

TEST_F(Lathren, ThePickFilter) {
  // The shapes lie apart along x, so none crosses another and no pick in the part field can trim
  // anything. That keeps all of them unchanged for the whole test.
  ULONG filledPolygon = AddPolyline({PT(0, 0), PT(4, 0), PT(4, 4)}, true);
  SetFill(filledPolygon, 1);
  ULONG filledCircle = AddCircle(PT(10, 10), 2);
  // Style 2 where the polygon has 1: any nonzero fill is to keep a closed shape from being picked.
  SetFill(filledCircle, 2);
  ULONG filledOpen = AddPolyline({PT(20, 0), PT(24, 0), PT(24, 4)});
  // An open polyline stays pickable although it carries a fill style, so the filter has to look at
  // both fill and closedness.
  SetFill(filledOpen, 1);
  ULONG polygon = AddPolyline({PT(30, 0), PT(34, 0), PT(34, 4)}, true);
  ULONG circle = AddCircle(PT(40, 10), 2);
  ULONG arc = AddArc(PT(55, 0), PT(50, 5), PT(45, 0));
  ULONG patterned = AddPatterned(1, {PT(60, 0), PT(70, 0)});
  ULONG point = s.AddPoint(PT(80, 0));
  ULONG cut = AddLine(PT(90, -1), PT(90, 1));
  Start("1");
  // The cutting field comes first, while the list may still grow. For the second round one more
  // piece is added and Enter moves on to the part field.
  for (int field : {kCuttingEdit, kPartEdit}) {
    SCOPED_TRACE(field);
    if (field == kPartEdit) {
      Cut(cut);
      s.PressEnter();
    }
    EXPECT_FALSE(s.PickPiece(filledPolygon, PT(2, 0), 0));
    EXPECT_FALSE(s.PickPiece(filledCircle, PT(12, 10), 0));
    EXPECT_FALSE(s.PickPiece(point, PT(80, 0), 0));
    for (ULONG no : {filledOpen, polygon, circle, arc, patterned}) {
      EXPECT_TRUE(s.PickPiece(no, PT(0, 0), 0)) << no;
      if (field == kCuttingEdit) {
        EXPECT_EQ(Held().back().elmNo, no);
      } else {
        // The message comes from within the trim, so it proves that the filter let the pick
        // through.
        EXPECT_EQ(s.Errors().back(), kNoCrossing) << no;  // picked, nothing crosses it
      }
    }
  }
}

TEST_F(Lathren, AfterATrimWithMultiPickTheCuttingFieldStartsAgain) {
  ULONG a = AddLine(PT(0, 0), PT(10, 0));
  ULONG b = AddLine(PT(0, 2), PT(10, 2));
  // Runs from y = -1 to y = 3 and so crosses both lines, which lets one held piece serve two
  // trims.
  ULONG cut = AddLine(PT(6, -1), PT(6, 3));
  Start("1");
  Cut(cut);
  s.PressEnter();
  ASSERT_TRUE(PickPart(a, PT(8, 0)));
  // The pieces stay for further parts.
  EXPECT_EQ(s.ActiveCtrl(), kPartEdit);
  EXPECT_EQ(Held().size(), 1u);
  ASSERT_TRUE(PickPart(b, PT(8, 2)));
  ExpectShapes(Result(b), {{DELMCODE_LN, {PT(0, 2), PT(6, 2)}}}, "second part");
  // Every successful pick is a step of its own, even when the cutting pieces are shared.
  EXPECT_EQ(s.UndoSteps().size(), 2u);
  // A click into 22000 clears them before the next pick.
  ASSERT_TRUE(s.Click(kCuttingEdit));
  EXPECT_TRUE(Held().empty());
  EXPECT_FALSE(s.Control(kPartEdit).enabled);
}

// The geometry, in a plain division and in one with a matrix.
class LathrenGeometry : public Lathren, public ::testing::WithParamInterface<bool> {
 protected:
  // Runs before the test body, so whatever the body adds is already stored through the matrix.
  void SetUp() override {
    // Turned a quarter, doubled and moved: exact in binary, so that a tie
    // stays a tie.
    if (GetParam()) UseDivisionMatrix(MTRX(0, 2, -2, 0, 100, 50));
  }
};

INSTANTIATE_TEST_SUITE_P(Division, LathrenGeometry, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "WithMatrix" : "Plain"; });

// How the crossings are prepared and the interval chosen, on a line from
// (0, 0) to (10, 0) unless a case says otherwise.
TEST_P(LathrenGeometry, CrossingsAreMergedAndTheNearestIntervalGoes) {
  struct Case {
    const char* what;
    LN trimmed;
    std::vector<PT> crossings;  // a cutting line square to the trimmed one at each
    PT pick;
    std::vector<std::vector<PT>> parts;  // empty: removed; two: a sub-block
  };
  const PT end(12, 10);
  // The direction of the slanted line, about 39.8 degrees, needed to lay the cutting lines square
  // to it.
  const double slope = Degrees(10, 12);
  // The offsets add up to 0.00011 and so exceed the tolerance of 0.0001, although the straight
  // distance is only about 0.00008. The case fails if coincidence is measured as a straight
  // distance.
  const PT mid(6, 5), next(6.00006, 5.00005);
  // In the tie, (5, 1) is one unit from both intervals, so interval 0 goes and 5 to 10 is left. In
  // the chain, 5.00006 joins 5 but 5.00012 does not; the pick at 5.00009 falls between them, and
  // that tiny interval is cut out, which splits the line.
  const Case cases[] = {
      {"two crossings within the tolerance count once", LN(PT(0, 0), PT(10, 0)), {PT(5, 0), PT(5.00005, 0)},
       PT(7, 0), {{PT(0, 0), PT(5, 0)}}},
      {"0.00006 and 0.00005 apart do not coincide", LN(PT(0, 0), end), {mid, next},
       PT(6.00003, 5.000025), {{PT(0, 0), mid}, {next, end}}},
      {"b merges into a, c stays", LN(PT(0, 0), PT(10, 0)), {PT(5, 0), PT(5.00006, 0), PT(5.00012, 0)},
       PT(5.00009, 0), {{PT(0, 0), PT(5, 0)}, {PT(5.00012, 0), PT(10, 0)}}},
      {"crossings only at the ends remove the line", LN(PT(0, 0), PT(10, 0)), {PT(0, 0), PT(10, 0)}, PT(5, 0), {}},
      {"a tie goes to the lower interval", LN(PT(0, 0), PT(10, 0)), {PT(5, 0)}, PT(5, 1), {{PT(5, 0), PT(10, 0)}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ULONG line = AddLine(k.trimmed.sp, k.trimmed.ep);
    double angle = k.trimmed.ep.y != 0 ? slope : 0.0;
    std::vector<ULONG> cuts;
    for (const PT& at : k.crossings) cuts.push_back(AddCutThrough(at, angle));
    // Taken after this case's elements were added, so the undo is measured against a drawing that
    // contains them. Lines of earlier cases remain in the drawing but are not held, so they cut
    // nothing.
    std::vector<BYTE> before = Bytes();
    Start("1");
    for (ULONG c : cuts) Cut(c);
    s.PressEnter();
    ASSERT_TRUE(PickPart(line, k.pick));
    bool sub = false;
    std::vector<Shape> want;
    for (const auto& pts : k.parts) want.push_back({DELMCODE_LN, pts});
    ExpectShapes(Result(line, &sub), want, k.what);
    // One remaining part stays in the element itself; two need a sub-block.
    EXPECT_EQ(sub, k.parts.size() == 2);
    ExpectOneStepUndone("線分", before, k.what);
    // Closes the form so that the next round starts with an empty list and a freshly read setting.
    s.End();
  }
}

TEST_P(LathrenGeometry, ACircleLeftWithOnePointIsNotTrimmed) {
  ULONG circle = AddCircle(PT(0, 0), 5);
  ULONG touching = AddLine(PT(-10, 5), PT(10, 5));  // touches: one point, twice
  ULONG away = AddLine(PT(-10, 20), PT(10, 20));
  std::vector<BYTE> before = Bytes();
  Start("1");
  Cut(touching);
  Cut(away);
  s.PressEnter();
  // The touch merges into a single point and the second line misses the circle. One point leaves a
  // single interval, the whole circle, so there is nothing to keep and the trim reports no
  // crossing.
  ASSERT_TRUE(PickPart(circle, PT(0, -5)));
  ExpectNoChange(before, kNoCrossing, "one point");
  // A failed trim does not reset the form, so the pieces are there for another try.
  EXPECT_EQ(Held().size(), 2u);
}

TEST_P(LathrenGeometry, LinesArcsAndCircles) {
  // Cutting lines x = 3 and x = -3, y = 3 and x = 0.
  ULONG x3 = AddLine(PT(3, -10), PT(3, 10));
  ULONG xm3 = AddLine(PT(-3, -10), PT(-3, 10));
  ULONG y3 = AddLine(PT(-10, 3), PT(10, 3));
  ULONG x0 = AddLine(PT(0, -10), PT(0, 10));
  ULONG line = AddLine(PT(-5, 0), PT(5, 0));
  // The lines x = 3 and x = -3 meet this arc at (3, 4) and (-3, 4), which is 53.13 and 126.87
  // degrees. The expected parts are built from c34 and 180 - c34.
  ULONG upper = AddArc(PT(5, 0), PT(0, 5), PT(-5, 0));      // counter-clockwise
  ULONG clockwise = AddArc(PT(-5, 0), PT(0, 5), PT(5, 0));  // over the top, clockwise
  ULONG circle = AddCircle(PT(0, 0), 5);
  const double c34 = Degrees(4, 3);  // (3, 4) at 53.13 degrees
  struct Case {
    const char* what;
    ULONG trimmed;
    std::vector<ULONG> cuts;
    PT pick;
    bool sub;
    std::vector<Shape> parts;
    const char* title;
  };
  // A pick at (4.9, 1) sits at about 11.5 degrees, before the first crossing at 53.13, so the
  // start goes. The clockwise arc loses the side from 180 to 90 and is still expected to run from
  // 90 down to 0. The circle meets y = 3 at 36.87 and 143.13 degrees; the top goes, and the rest
  // is one arc, yet it sits in a sub-block.
  const Case cases[] = {
      {"a line between two crossings splits", line, {x3, xm3}, PT(0, 0), true,
       {{DELMCODE_LN, {PT(-5, 0), PT(-3, 0)}}, {DELMCODE_LN, {PT(3, 0), PT(5, 0)}}}, "線分"},
      {"a line beyond the last crossing is shortened", line, {x3, xm3}, PT(4, 0), false,
       {{DELMCODE_LN, {PT(-5, 0), PT(3, 0)}}}, "線分"},
      {"an arc between two crossings splits", upper, {x3, xm3}, PT(0, 5), true,
       {{DELMCODE_ARC, ArcPts(5, 0, c34)}, {DELMCODE_ARC, ArcPts(5, 180 - c34, 180)}}, "円弧"},
      {"an arc loses its start", upper, {x3, xm3}, PT(4.9, 1), false, {{DELMCODE_ARC, ArcPts(5, c34, 180)}}, "円弧"},
      {"an arc loses its end", upper, {x3, xm3}, PT(-4.9, 1), false, {{DELMCODE_ARC, ArcPts(5, 0, 180 - c34)}},
       "円弧"},
      {"a clockwise arc keeps its running order", clockwise, {x0}, PT(-4, 3), false,
       {{DELMCODE_ARC, ArcPts(5, 90, 0)}}, "円弧"},
      // The arc left runs from the crossing ending the removed part round to
      // the one starting it.
      {"a circle cut twice by one line", circle, {y3}, PT(0, 5), true,
       {{DELMCODE_ARC, ArcPts(5, 180 - 36.869897645844021, 360 + 36.869897645844021)}}, "円"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The cases share one set of elements, which works because the undo check at the end of each
    // round restores them.
    std::vector<BYTE> before = Bytes();
    Start("1");
    for (ULONG c : k.cuts) Cut(c);
    s.PressEnter();
    ASSERT_TRUE(PickPart(k.trimmed, k.pick, 0));
    bool sub = false;
    ExpectShapes(Result(k.trimmed, &sub), k.parts, k.what);
    EXPECT_EQ(sub, k.sub);
    ExpectOneStepUndone(k.title, before, k.what);
    s.End();
  }
}

TEST_P(LathrenGeometry, PolylinesAndPolygons) {
  // A staircase whose three segments are each met by one short cutting line: x = 3 on the first, y
  // = 5 on the second and x = 15 on the third.
  const PT v0(0, 0), v1(10, 0), v2(10, 10), v3(20, 10);
  ULONG open = AddPolyline({v0, v1, v2, v3});
  ULONG square = AddPolyline({PT(0, 20), PT(10, 20), PT(10, 30), PT(0, 30)}, true);
  ULONG twoPoint = AddPolyline({PT(30, 0), PT(40, 0)});
  ULONG x3 = AddLine(PT(3, -1), PT(3, 1));
  ULONG y5 = AddLine(PT(9, 5), PT(11, 5));
  ULONG x15 = AddLine(PT(15, 9), PT(15, 11));
  // Reaches across both upright sides of the square, but just the picked segment is intersected,
  // so the crossing at (0, 25) plays no part.
  ULONG y25 = AddLine(PT(-1, 25), PT(11, 25));
  ULONG x5 = AddLine(PT(5, 19), PT(5, 21));
  // These two meet the two-point polyline exactly at its ends. Such crossings are dropped, one
  // interval remains, and removing it removes the element.
  ULONG ends = AddLine(PT(30, -1), PT(30, 1));
  ULONG ends2 = AddLine(PT(40, -1), PT(40, 1));
  struct Case {
    const char* what;
    ULONG trimmed;
    std::vector<ULONG> cuts;
    PT pick;
    int segment;
    bool sub;
    std::vector<std::vector<PT>> parts;
    const char* title;
  };
  // On the polygon, a pick at (10, 22) takes out (10, 20) to (10, 25), and the rest is also
  // divided at the first vertex (0, 20), which gives two parts. When the removed stretch begins at
  // that vertex, as with the pick at (2, 20), one part running all the way round is enough.
  const Case cases[] = {
      {"the first segment near the first vertex", open, {x3}, PT(1, 0), 0, false, {{PT(3, 0), v1, v2, v3}}, "連続線"},
      {"a middle segment", open, {y5}, PT(10, 2), 1, true, {{v0, v1}, {PT(10, 5), v2, v3}}, "連続線"},
      {"the last segment near the last vertex", open, {x15}, PT(18, 10), 2, false, {{v0, v1, v2, PT(15, 10)}},
       "連続線"},
      {"a polygon away from its first vertex", square, {y25}, PT(10, 22), 1, true,
       {{PT(0, 20), PT(10, 20)}, {PT(10, 25), PT(10, 30), PT(0, 30), PT(0, 20)}}, "多角形"},
      {"a polygon next to its first vertex", square, {x5}, PT(2, 20), 0, false,
       {{PT(5, 20), PT(10, 20), PT(10, 30), PT(0, 30), PT(0, 20)}}, "多角形"},
      {"a two-point polyline crossed only at its ends", twoPoint, {ends, ends2}, PT(35, 0), 0, false, {}, "連続線"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::vector<BYTE> before = Bytes();
    Start("1");
    for (ULONG c : k.cuts) Cut(c);
    s.PressEnter();
    // The segment index matters here: the trim works on the picked segment, and the index says
    // which one that is.
    ASSERT_TRUE(PickPart(k.trimmed, k.pick, k.segment));
    bool sub = false;
    std::vector<Shape> want;
    for (const auto& pts : k.parts) want.push_back({DELMCODE_PLN, pts});
    ExpectShapes(Result(k.trimmed, &sub), want, k.what);
    EXPECT_EQ(sub, k.sub);
    host::DrawingView view = View();
    // The removed two-point polyline is not found, and there is no mode to check for it.
    if (const host::ElementView* e = view.Find(k.trimmed)) {
      // Mode 0 is expected of what is left of a polygon too, not just of parts of an open
      // polyline.
      for (const host::ElementView& part : sub ? e->children : std::vector<host::ElementView>{*e}) {
        EXPECT_EQ(part.mode, 0);
      }
    }
    ExpectOneStepUndone(k.title, before, k.what);
    s.End();
  }
}

TEST_P(LathrenGeometry, APolylinesOwnCuttingSegmentsStayOnThePartThatHoldsThem) {
  const PT v0(0, 0), v1(10, 0), v2(10, 10), v3(20, 10), v4(20, 20);
  ULONG poly = AddPolyline({v0, v1, v2, v3, v4});
  ULONG l1 = AddLine(PT(9, 3), PT(11, 3));
  ULONG l2 = AddLine(PT(9, 7), PT(11, 7));
  std::vector<BYTE> before = Bytes();
  Start("1");
  // The polyline's own segments are picked in turn with the foreign lines, so the list checks
  // below can tell pieces that kept their place from pieces that were taken out and added again.
  Cut(poly, 0);
  Cut(l1);
  Cut(poly, 3);
  Cut(l2);
  s.PressEnter();
  // Segment 0 meets segment 1 only at its end; segment 3 not at all.
  ASSERT_TRUE(PickPart(poly, PT(10, 5), 1));
  bool sub = false;
  ExpectShapes(Result(poly, &sub), {{DELMCODE_PLN, {v0, v1, PT(10, 3)}}, {DELMCODE_PLN, {PT(10, 7), v2, v3, v4}}},
               "split");
  ASSERT_TRUE(sub);
  std::vector<ULONG> parts = Children(poly);
  ASSERT_EQ(parts.size(), 2u);
  std::vector<UMBRELSELECT_PIECE> held = Held();
  // Still four pieces: the two foreign lines moved up to the front, and the two segments of the
  // polyline were added again behind them under the numbers of the new parts.
  ASSERT_EQ(held.size(), 4u);
  EXPECT_EQ(held[0].elmNo, l1);
  EXPECT_EQ(held[1].elmNo, l2);
  struct Want {
    ULONG no;
    WORD index;
    LN segment;
  };
  // Segment 3 of the whole becomes segment 2 of its part. The second part starts with the new
  // vertex (10, 7), followed by v2, v3 and v4, so v3 is its vertex 2. Segment 0 keeps its index
  // because the first part starts at the old first vertex.
  const Want want[] = {{parts[0], 0, LN(v0, v1)}, {parts[1], 2, LN(v3, v4)}};
  host::DrawingView view = View();
  for (int i = 0; i < 2; ++i) {
    const UMBRELSELECT_PIECE& p = held[static_cast<std::size_t>(i) + 2];
    EXPECT_EQ(p.elmNo, want[i].no);
    EXPECT_EQ(p.index, want[i].index);
    EXPECT_EQ(p.kind, UMBRELPIECE_LINE);
    // A piece added by the trim comes from no pick, so its point is the no-value mark.
    EXPECT_EQ(p.pt.x, UMBREL_NOVALUE);
    // The piece names the same segment of the part.
    const host::ElementView* e = view.Find(p.elmNo);
    ASSERT_NE(e, nullptr);
    // Guards the two reads below, which need the vertex after the index as well.
    ASSERT_LT(p.index + 1u, e->points.size());
    ExpectPoints({ToPage(e->points[p.index]), ToPage(e->points[p.index + 1u])},
                 {want[i].segment.sp, want[i].segment.ep}, "held segment");
  }
  ExpectOneStepUndone("連続線", before, "own pieces");
}

TEST_P(LathrenGeometry, PatternedLines) {
  ULONG x3 = AddLine(PT(3, -10), PT(3, 10));
  ULONG xm3 = AddLine(PT(-3, -10), PT(-3, 10));
  ULONG y3 = AddLine(PT(-10, 3), PT(10, 3));
  ULONG ym3 = AddLine(PT(-10, -3), PT(10, -3));
  const double c34 = Degrees(4, 3);
  const std::vector<PT> upper{PT(5, 0), PT(0, 5), PT(-5, 0)};
  // An L shape: x = 3 meets the lower segment at (3, -6), while y = 3 and y = -3 meet the upright
  // one at (5, 3) and (5, -3).
  const std::vector<PT> poly{PT(-5, -6), PT(5, -6), PT(5, 6)};
  struct Part {
    WORD form;
    BYTE startSide;
    BYTE endSide;
    std::vector<PT> pts;
  };
  struct Case {
    const char* what;
    WORD form;
    std::vector<PT> pts;
    std::vector<ULONG> cuts;
    WORD kind;  // of the picked piece
    int segment;
    PT pick;
    bool sub;
    std::vector<Part> parts;
    const char* title;
  };
  // Sides start as 5 and 6, and a 0 marks one the trim has to clear. Splitting an arc of form 4
  // gives (5, 0) and (0, 6), as both parts have a new end at the cut. With form 3 the first part
  // keeps (5, 6) and just the second loses its start side; form 1 keeps both sides throughout. A
  // circle leaves one arc, but inside a sub-block, hence true with a single part.
  const Case cases[] = {
      {"a circle of form 6 leaves one arc of form 4", 6, upper, {y3}, UMBRELPIECE_CIRCLE, 0, PT(0, 5), true,
       {{4, 0, 0, ArcPts(5, 180 - 36.869897645844021, 360 + 36.869897645844021)}}, "線パーツ（円）"},
      {"a circle of form 5 leaves one arc of form 3", 5, upper, {y3}, UMBRELPIECE_CIRCLE, 0, PT(0, 5), true,
       {{3, 0, 0, ArcPts(5, 180 - 36.869897645844021, 360 + 36.869897645844021)}}, "線パーツ（円）"},
      {"an arc of form 3 split: only the second part's start", 3, upper, {x3, xm3}, UMBRELPIECE_ARC, 0, PT(0, 5),
       true, {{3, 5, 6, ArcPts(5, 0, c34)}, {3, 0, 6, ArcPts(5, 180 - c34, 180)}}, "線パーツ（円弧）"},
      {"an arc of form 3 shortened keeps its record", 3, upper, {x3, xm3}, UMBRELPIECE_ARC, 0, PT(4.9, 1), false,
       {{3, 5, 6, ArcPts(5, c34, 180)}}, "線パーツ（円弧）"},
      {"an arc of form 4 split", 4, upper, {x3, xm3}, UMBRELPIECE_ARC, 0, PT(0, 5), true,
       {{4, 5, 0, ArcPts(5, 0, c34)}, {4, 0, 6, ArcPts(5, 180 - c34, 180)}}, "線パーツ（円弧）"},
      {"an arc of form 4 loses its start", 4, upper, {x3, xm3}, UMBRELPIECE_ARC, 0, PT(4.9, 1), false,
       {{4, 0, 6, ArcPts(5, c34, 180)}}, "線パーツ（円弧）"},
      {"an arc of form 4 loses its end", 4, upper, {x3, xm3}, UMBRELPIECE_ARC, 0, PT(-4.9, 1), false,
       {{4, 5, 0, ArcPts(5, 0, 180 - c34)}}, "線パーツ（円弧）"},
      {"a polyline of form 1 split keeps its record", 1, poly, {y3, ym3}, UMBRELPIECE_LINE, 1, PT(5, 0), true,
       {{1, 5, 6, {PT(-5, -6), PT(5, -6), PT(5, -3)}}, {1, 5, 6, {PT(5, 3), PT(5, 6)}}}, "線パーツ（連続線）"},
      {"a polyline of form 1 shortened keeps its record", 1, poly, {x3}, UMBRELPIECE_LINE, 0, PT(-4, -6), false,
       {{1, 5, 6, {PT(3, -6), PT(5, -6), PT(5, 6)}}}, "線パーツ（連続線）"},
      {"a polyline of form 2 split", 2, poly, {y3, ym3}, UMBRELPIECE_LINE, 1, PT(5, 0), true,
       {{2, 5, 0, {PT(-5, -6), PT(5, -6), PT(5, -3)}}, {2, 0, 6, {PT(5, 3), PT(5, 6)}}}, "線パーツ（連続線）"},
      {"a polyline of form 2 loses its start", 2, poly, {x3}, UMBRELPIECE_LINE, 0, PT(-4, -6), false,
       {{2, 0, 6, {PT(3, -6), PT(5, -6), PT(5, 6)}}}, "線パーツ（連続線）"},
      {"a polyline of form 2 loses its end", 2, poly, {y3}, UMBRELPIECE_LINE, 1, PT(5, 5), false,
       {{2, 5, 0, {PT(-5, -6), PT(5, -6), PT(5, 3)}}}, "線パーツ（連続線）"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Added anew in every round because the form differs. Lines of earlier rounds lie in the same
    // place, which does no harm since the pick names its element by number.
    ULONG line = AddPatterned(k.form, k.pts);
    std::vector<BYTE> before = Bytes();
    Start("1");
    for (ULONG c : k.cuts) Cut(c);
    s.PressEnter();
    ASSERT_TRUE(PickPart(line, k.pick, k.segment));
    // Stops the round here and prints the message when the trim was refused, before a missing part
    // causes less telling failures.
    ASSERT_TRUE(s.Errors().empty()) << s.Errors().front();
    host::DrawingView view = View();
    const host::ElementView* trimmed = view.Find(line);
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->kind == DELMCODE_SUB, k.sub);
    std::vector<host::ElementView> parts = k.sub ? trimmed->children : std::vector<host::ElementView>{*trimmed};
    ASSERT_EQ(parts.size(), k.parts.size());
    // A fresh copy of the record as it was stored, to compare the fields that a trim must leave as
    // they were.
    const UMBRELSPCLN_PARAM original = PatternParam(k.form);
    const std::string originalParts(reinterpret_cast<const char*>(&original.part), sizeof original.part);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      std::string what = std::string(k.what) + " part " + std::to_string(i);
      const Part& want = k.parts[i];
      EXPECT_EQ(parts[i].kind, DELMCODE_SPCLN) << what;
      // Mode and record hold the form separately, so both are checked; a circle that became an arc
      // has to change them together.
      EXPECT_EQ(parts[i].mode, want.form) << what;
      const host::ViewRecord* got = parts[i].Record("pattern");
      ASSERT_NE(got, nullptr) << what;
      EXPECT_EQ(got->Number("form"), want.form) << what;
      EXPECT_EQ(got->Number("startSide"), want.startSide) << what;
      EXPECT_EQ(got->Number("endSide"), want.endSide) << what;
      // Clearing the end side masks the low byte only, so the 9 above it must survive in all
      // parts.
      EXPECT_EQ(got->Number("endHigh"), original.endValue >> 8) << what;
      EXPECT_EQ(got->Number("b75"), original.b75) << what;
      // Makes sure the field exists before the next line reads through the pointer.
      ASSERT_NE(got->Field("parts"), nullptr);
      EXPECT_EQ(std::get<std::string>(got->Field("parts")->value), originalParts) << what;
      ExpectPoints(ShapeOf(parts[i]).pts, want.pts, what);
    }
    ExpectOneStepUndone(k.title, before, k.what);
    s.End();
  }
}

TEST_P(LathrenGeometry, ClosedPatternedPolylinesAreNotTrimmed) {
  ULONG cut = AddLine(PT(5, -1), PT(5, 1));
  for (WORD form : {WORD{7}, WORD{8}}) {
    SCOPED_TRACE(form);
    ULONG line = AddPatterned(form, {PT(0, 0), PT(10, 0), PT(10, 10), PT(0, 10)});
    std::vector<BYTE> before = Bytes();
    Start();
    Cut(cut);
    // The cutting line does cross this side at (5, 0), so it is the form that stops the trim and
    // not a lack of crossings. That is also why no message is expected.
    ASSERT_TRUE(PickPart(line, PT(8, 0), 0));
    ExpectNoChange(before, nullptr, "closed form");
    s.End();
  }
}

TEST_F(Lathren, NoCrossingChangesNothing) {
  ULONG line = AddLine(PT(0, 0), PT(10, 0));
  ULONG away = AddLine(PT(20, -1), PT(20, 1));
  std::vector<BYTE> before = Bytes();
  Start();
  Cut(away);
  pendrel::ResetRecords();
  ASSERT_TRUE(PickPart(line, PT(5, 0)));
  ExpectNoChange(before, kNoCrossing, "no crossing");
  // The block is opened and closed although nothing happened, and no step was marked in between.
  // There is no undo event either, as the block left no step to take back.
  EXPECT_EQ(UndoEvents(), (std::vector<std::string>{"UndoBlock 0", "UndoBlock 1"}));
  // The pick stays for another part.
  EXPECT_EQ(s.ActiveCtrl(), kPartEdit);
  EXPECT_EQ(Held().size(), 1u);
}

TEST_F(Lathren, ARefusedWriteInASplitLeavesTheDrawingAsItWas) {
  ULONG line = AddLine(PT(-5, 0), PT(5, 0));
  ULONG arc = AddArc(PT(5, 0), PT(0, 5), PT(-5, 0));
  ULONG circle = AddCircle(PT(0, 0), 5);
  // Its lower segment runs from x = -5 to 5, so both cutting lines cross it and a pick in the
  // middle asks for a split, as with the other shapes of this test.
  ULONG poly = AddPolyline({PT(-5, -2), PT(5, -2), PT(5, 2)});
  ULONG patterned = AddPatterned(4, {PT(5, 0), PT(0, 5), PT(-5, 0)});
  ULONG x3 = AddLine(PT(3, -10), PT(3, 10));
  ULONG xm3 = AddLine(PT(-3, -10), PT(-3, 10));
  struct Case {
    ULONG trimmed;
    PT pick;
    int index;
  };
  const Case cases[] = {{line, PT(0, 0), 0}, {arc, PT(0, 5), 0}, {circle, PT(0, 5), 0}, {poly, PT(0, -2), 0},
                        {patterned, PT(0, 5), 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.trimmed);
    std::vector<BYTE> before = Bytes();
    Start("1");
    Cut(x3);
    Cut(xm3);
    s.PressEnter();
    // ExpectNoChange compares the complete lists, and every round produces one message, so the
    // earlier ones have to go first.
    bormel::ResetReportedErrors();
    pendrel::ResetRecords();
    // Makes the first append to the drawing fail, which hits the split while it builds its
    // sub-block. It is switched off again right after the pick so that nothing later is affected.
    umbrel::FailAppendAt(*s.Drawing(), 1);
    ASSERT_TRUE(PickPart(k.trimmed, k.pick, k.index));
    umbrel::FailAppendAt(*s.Drawing(), 0);
    ExpectNoChange(before, kNoSubBlock, "refused append");
    // The upkeep of the list must not run ahead of the writes: a refused trim leaves both cutting
    // pieces held.
    EXPECT_EQ(Held().size(), 2u);
    s.End();
  }
}

TEST_F(Lathren, ATrimmedCuttingPieceIsRedrawnRemovedOrReplacedByItsParts) {
  ULONG line = AddLine(PT(0, 0), PT(10, 0));
  ULONG arc = AddArc(PT(5, 0), PT(0, 5), PT(-5, 0));
  ULONG circle = AddCircle(PT(0, 0), 5);
  ULONG x3 = AddLine(PT(3, -10), PT(3, 10));
  ULONG xm3 = AddLine(PT(-3, -10), PT(-3, 10));
  ULONG x7 = AddLine(PT(7, -1), PT(7, 1));
  // Meets the line exactly at its end, so the crossing is dropped and a pick removes the whole
  // line.
  ULONG x10 = AddLine(PT(10, -1), PT(10, 1));
  ULONG y3 = AddLine(PT(-10, 3), PT(10, 3));
  struct Case {
    const char* what;
    ULONG trimmed;
    std::vector<ULONG> cuts;
    PT pick;
    bool redrawn;       // shortened: it stays first in the list
    int parts;          // split: its parts come after the other pieces
    WORD partKind;
  };
  // The three outcomes differ in where the element ends up in the list: shortened, it keeps its
  // place in front; removed, it is gone; split or turned into an arc, its parts come last with the
  // kind given here.
  const Case cases[] = {
      {"a shortened line stays and is drawn again", line, {x7}, PT(9, 0), true, 0, 0},
      {"a removed line leaves the list", line, {x10}, PT(5, 0), false, 0, 0},
      {"a split line is replaced by its parts", line, {x3, x7}, PT(5, 0), false, 2, UMBRELPIECE_LINE},
      {"a split arc is replaced by its parts", arc, {x3, xm3}, PT(0, 5), false, 2, UMBRELPIECE_ARC},
      {"a circle is replaced by its arc", circle, {y3}, PT(0, 5), false, 1, UMBRELPIECE_ARC},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Start("1");
    // Picked first, so that its position tells a piece that stayed from one that was removed and
    // added again.
    Cut(k.trimmed);
    for (ULONG c : k.cuts) Cut(c);
    s.PressEnter();
    // Picking may draw highlights as well, and one of those could pass for the redraw this test
    // looks for.
    pendrel::ResetRecords();
    ASSERT_TRUE(PickPart(k.trimmed, k.pick, 0));
    ASSERT_EQ(s.UndoSteps().size(), 1u);
    std::vector<std::pair<ULONG, int>> want;
    // The kind is taken from the list itself, so for this entry the comparison checks the element
    // and its place.
    if (k.redrawn) want.emplace_back(k.trimmed, Held().front().kind);
    for (ULONG c : k.cuts) want.emplace_back(c, UMBRELPIECE_LINE);
    std::vector<ULONG> children = Children(k.trimmed);
    // A shortened or removed element has no children, which matches the 0 in its case.
    ASSERT_EQ(children.size(), static_cast<std::size_t>(k.parts));
    for (ULONG c : children) want.emplace_back(c, k.partKind);
    EXPECT_EQ(HeldNumbers(), want);
    bool drawn = false;
    // Mode 1 is what DrawCuttingPiece passes when it highlights a piece again after the element
    // was shortened.
    for (const pendrel::DrawRecord& d : s.Draws()) drawn |= d.kind == "DrawPiece" && d.elmNo == k.trimmed && d.mode == 1;
    EXPECT_EQ(drawn, k.redrawn);
    // Restores the element, since later cases trim the same line again.
    ASSERT_EQ(s.Undo(), 1);
    s.End();
  }
}

TEST_F(Lathren, AStaleHeldPieceAfterTheHostsUndoIsReadWithinBounds) {
  ULONG poly = AddPolyline({PT(0, 0), PT(10, 0)});
  ULONG cut = AddLine(PT(5, -1), PT(5, 1));
  // A step of an earlier command gave the polyline three more segments.
  s.Document().UndoBlock(0);
  {
    // Opened in a scope of its own, so the element is closed before the undo block ends.
    auto e = Open(poly);
    POLY longer;
    for (PT p : {PT(0, 0), PT(10, 0), PT(10, 10), PT(20, 10), PT(20, 20)}) longer.Add(p);
    e->SetPoly(0, longer);
    ASSERT_EQ(e->Flush(), 1);
  }
  s.Document().UndoBlock(1);
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  Start("1");
  // Both segments exist at this moment; the undo further down takes them away while the list goes
  // on naming them.
  Cut(poly, 1);
  Cut(poly, 3);
  Cut(cut);
  // The host's undo, from the right-click menu while the pieces are held:
  // the polyline has one segment again; the held pieces name segments 1
  // (its last vertex) and 3.
  ASSERT_TRUE(s.Menu(KCMD_ID_UNDO));
  ASSERT_TRUE(s.UndoSteps().empty());
  ASSERT_EQ(Held().size(), 3u);
  // As cutting pieces they give no point; as the polyline's own pieces they
  // mark nothing and leave the list.
  ULONG other = AddLine(PT(0, 10), PT(30, 10));
  s.PressEnter();
  ASSERT_TRUE(PickPart(other, PT(25, 10)));
  EXPECT_EQ(s.Errors().back(), kNoCrossing);
  // The crossing at x = 5 divides the one segment left, and the pick at x = 2 removes the first
  // half.
  ASSERT_TRUE(PickPart(poly, PT(2, 0), 0));
  ExpectShapes(Result(poly), {{DELMCODE_PLN, {PT(5, 0), PT(10, 0)}}}, "trimmed");
  // Neither stale index matches a vertex that starts a segment, so both pieces leave the list
  // without being added again.
  EXPECT_EQ(HeldNumbers(), (std::vector<std::pair<ULONG, int>>{{cut, UMBRELPIECE_LINE}}));
  // The pick on the other line changed nothing and left no step, so this one belongs to the
  // polyline.
  EXPECT_EQ(s.UndoSteps().size(), 1u);
}

}  // namespace
