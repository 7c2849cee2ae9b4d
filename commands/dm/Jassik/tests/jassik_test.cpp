// The DM contour-auto command as the host runs it on a survey document: the
// built plug-in loaded in the headless host and driven as its user.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Gelvar/testing.h"
#include "Harmel/testing.h"
#include "Sandrik/subdata.h"
#include "Sandrik/testing.h"
#include "Yelmor/testing.h"
#include "Zarvin/partdoc.h"
#include "host/drawing_matchers.h"
#include "host/drawing_view_dm.h"
#include "host/session.h"
#include "win/profile.h"

namespace {

using ::testing::ElementsAre;
constexpr char kPro[] = "DM谷尾根指示";
// The input page's controls.
constexpr int kXEdit = 20020, kYEdit = 20031, kZEdit = 20032, kPointNo = 20029;

std::string Num(double v) {
  std::ostringstream out;
  out.precision(12);
  out << v;
  return out.str();
}

class Jassik : public ::testing::Test {
 protected:
  void SetUp() override {
    harmel::ResetCalls();
    harmel::FailCreateAt(0);
    harmel::FailNewAt(0);
    sandrik::FailUPMtrxAt(0);
    yelmor::FailGetRecAt(0);
    gelvar::SetKubunData(1, 2, 3);
  }

  // A survey document: survey point 1 at page (10, 20) with elevation
  // 12.345 (flags 0x10), point 2 at (30, 20) whose elevation is not to be
  // used (0x30); the display switch `display`.
  void OpenSurveyDocument(BYTE display) {
    auto doc = std::make_unique<CKPartDocument>();
    auto sub = std::make_unique<CKSandrikSubData>();
    survey = sub.get();
    survey->SetPage(0, MTRX());
    survey->AddPoint(0, 1, PT(10, 20));
    survey->AddPoint(0, 2, PT(30, 20));
    survey->PzDocJkn().GetSvyTopBlk().dispSw = display;
    doc->SetSubData(std::move(sub));
    ULONG db = yelmor::NewDatabase();
    SvyZaRec rec;
    rec.no = 1;
    rec.flags = 0x10;
    rec.z = 12.345;
    yelmor::PutRec(db, rec);
    rec.no = 2;
    rec.flags = 0x30;
    rec.z = 99;
    yelmor::PutRec(db, rec);
    doc->SetSvySysDB(std::make_unique<KorvaSvySysDB>(db));
    ASSERT_TRUE(s.OpenDocument(std::move(doc)));
  }
  void Write(const char* section, const char* key, const char* value) {
    ASSERT_TRUE(WritePrivateProfileStringA(section, key, value, s.ConditionIni().c_str()));
  }
  BYTE Display() { return survey->PzDocJkn().GetSvyTopBlk().dispSw; }
  int Refreshes() { return static_cast<int>(s.EventsStartingWith("CKDocument::RefreshSubData").size()); }

  void Load() {
    ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Jassik")));
    s.SetCommand(kPro);
  }
  void TypeValue(int id, double v) {
    ASSERT_TRUE(s.Type(id, Num(v)));
    s.PressEnter();
  }
  void TypePoint(const PT& p) {
    TypeValue(kXEdit, p.x);
    TypeValue(kYEdit, p.y);
    TypeValue(kZEdit, p.z);
  }
  void EmptyEnter() {
    ASSERT_TRUE(s.Type(kXEdit, ""));
    s.PressEnter();
  }

  host::Session s;
  CKSandrikSubData* survey = nullptr;
};

TEST_F(Jassik, TheHelpEntryAndTheExportsAreTheSkeletons) {
  Load();
  EXPECT_EQ(s.HelpNum(), 1);
  TKorvaHelpContext help = s.HelpContext(0);
  EXPECT_EQ(std::string(help.GetHelpLibrary()), "Jassik.dll");
  EXPECT_EQ(std::string(help.GetTitle()), "DM-谷尾根指示作画ﾒｲﾝﾍﾙﾌﾟ");
  EXPECT_EQ(help.GetIndex(), 0);
  EXPECT_EQ(help.GetContextId(), 0);
}

TEST_F(Jassik, TheRoadOfOneRequestOnASurveyDocument) {
  OpenSurveyDocument(0);
  Write("ContaPitchJkn", "PitchSw1", "1");
  Write("ContaPitchJkn", "Pitch1", "5");
  Write("ContaPitchJkn", "PitchSw2", "0");
  Load();
  ASSERT_EQ(s.Start(), 1);
  EXPECT_EQ(s.HelpManager().GetCount(), 1);
  // The survey points show while the command runs.
  EXPECT_EQ(Display(), 2);
  EXPECT_EQ(survey->PzDocJkn().GetPageBlk(0).dispSw, 2);
  EXPECT_TRUE(s.Document().IsModified());
  EXPECT_EQ(Refreshes(), 1);
  s.Document().SetModifiedFlag(FALSE);

  // Line 1: its first point picked on the survey point, which gives its
  // elevation; line 2's first point picked 0.05 from the point whose
  // elevation is not to be used (0.0, then typed over).
  ASSERT_TRUE(s.Click(kXEdit));
  s.PickPoint(PT(10.05, 20));
  EXPECT_EQ(s.ActiveCtrl(), kZEdit);
  EXPECT_EQ(s.Control(kZEdit).text, "12.3450");
  s.PressEnter();
  EXPECT_EQ(s.Control(kPointNo).text, "2");
  TypePoint(PT(10, 30, 22.345));
  EmptyEnter();
  ASSERT_TRUE(s.Click(kXEdit));
  s.PickPoint(PT(30.05, 20));
  EXPECT_EQ(s.Control(kZEdit).text, "0.0000");
  TypeValue(kZEdit, 12.345);
  TypePoint(PT(30, 30, 22.345));
  EmptyEnter();
  // A pick 0.2 away from every survey point keeps the typed elevation.
  TypeValue(kZEdit, 12.345);
  ASSERT_TRUE(s.Click(kXEdit));
  s.PickPoint(PT(50.2, 20));
  EXPECT_EQ(s.Control(kZEdit).text, "12.3450");
  s.PressEnter();
  TypePoint(PT(50, 30, 22.345));

  // Register: one undo step titled with the profile name, the question, OK.
  pendrel::ResetRecords();
  s.ScriptAnswer(IDOK);
  ASSERT_TRUE(s.Click(IDOK));
  ASSERT_EQ(s.MessageBoxes().size(), 1u);
  EXPECT_EQ(s.MessageBoxes()[0].text, "データを確定してよろしいですか？");
  EXPECT_EQ(s.MessageBoxes()[0].type, static_cast<UINT>(MB_OKCANCEL | MB_ICONQUESTION));
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_EQ(s.UndoSteps()[0].title, kPro);
  EXPECT_EQ(s.CmdData()->DocUpdateCount(), 1);
  std::vector<std::string> order;
  for (const std::string& e : s.Events()) {
    for (const char* p : {"UndoBlock", "DMDrawing::CreateSpl", "~DMDrawing", "AfterUndoBlock", "SetUndoTitle",
                          "DocUpdate"}) {
      if (e.rfind(p, 0) == 0) order.push_back(e.substr(0, e.find(' ')));
    }
  }
  EXPECT_THAT(order, ElementsAre("UndoBlock", "DMDrawing::CreateSpl", "DMDrawing::CreateSpl", "~DMDrawing",
                                 "UndoBlock", "AfterUndoBlock", "SetUndoTitle", "DocUpdate"));
  // Contours at 15 and 20 (the levels of pitch 5 between 12.345 and
  // 22.345), with entry 1's code; the three lines drawn too.
  host::DrawingView view = host::ViewDrawing(s.Drawing(), {host::DmRecordReader()});
  std::vector<double> levels;
  int lines = 0;
  for (const host::ElementView& e : view.Elements()) {
    if (e.contour) {
      levels.push_back(e.contour->value);
      EXPECT_THAT(e, host::HasRecord(host::kDmRecord, {{"classCode", 7101}, {"accuracy", 1}}));
    } else {
      EXPECT_THAT(e, host::HasFlags(0x80000000u));
      ++lines;
    }
  }
  EXPECT_THAT(levels, ElementsAre(15, 20));
  EXPECT_EQ(lines, 3);

  // End: the display switch back as it was, the keys written.
  s.End();
  EXPECT_FALSE(s.Running());
  EXPECT_EQ(Display(), 0);
  EXPECT_TRUE(s.Document().IsModified());
  EXPECT_EQ(Refreshes(), 1);  // since the records were reset: the change at the end
  EXPECT_EQ(s.IniValue(kPro, "flgPutLn").value_or(""), "1");
  EXPECT_EQ(s.IniValue(kPro, "flgInputZ").value_or(""), "1");
  for (const char* key : {"Jkn_GCode1", "Jkn_GCode4", "Jkn_ContSw", "Jkn_SplitSw", "Jkn_SplitPrm"}) {
    EXPECT_TRUE(s.IniValue("DmContaJkn", key).has_value()) << key;
  }
  EXPECT_EQ(s.IniValue("DmContaJkn", "Jkn_GCode2").value_or(""), "7101");
}

TEST_F(Jassik, ASwitchThatIsOnStaysAsItIs) {
  OpenSurveyDocument(3);
  Load();
  ASSERT_EQ(s.Start(), 1);
  EXPECT_EQ(Display(), 3);
  survey->PzDocJkn().GetSvyTopBlk().dispSw = 3;
  s.End();
  EXPECT_EQ(Display(), 3);
  EXPECT_FALSE(s.Document().IsModified());
  EXPECT_EQ(Refreshes(), 0);
}

TEST_F(Jassik, WithoutSurveyDataNothingIsWrittenBackAlsoWhenDataAppears) {
  Load();
  ASSERT_EQ(s.Start(), 1);
  // Survey data with a switch of 0 appears while the command runs.
  auto sub = std::make_unique<CKSandrikSubData>();
  survey = sub.get();
  s.Document().SetSubData(std::move(sub));
  s.End();
  EXPECT_EQ(Display(), 0);
  EXPECT_EQ(Refreshes(), 0);
  // No survey data: a picked point finds no elevation.
  ASSERT_EQ(s.Start(), 1);
  ASSERT_TRUE(s.Click(kXEdit));
  TypeValue(kZEdit, 4);
  ASSERT_TRUE(s.Click(kXEdit));
  s.PickPoint(PT(10, 20));
  EXPECT_EQ(s.Control(kZEdit).text, "4.0000");
}

TEST_F(Jassik, AScreenEditThatFailsPutsTheSwitchBack) {
  OpenSurveyDocument(0);
  Load();
  s.RefuseCursorMode();
  EXPECT_EQ(s.ScreenEdit(), 0);
  EXPECT_EQ(s.HelpManager().GetCount(), 0);
  EXPECT_EQ(Display(), 0);
  EXPECT_EQ(Refreshes(), 2);  // on, then off again
}

}  // namespace
