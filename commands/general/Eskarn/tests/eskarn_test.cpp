// The survey contour-auto command as the host runs it on a survey document:
// the built plug-in loaded in the headless host, its command function made
// by SCREENEDIT, points picked in the host's valley/ridge frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Orvent/taniore.h"
#include "Orvent/testing.h"
#include "Sandrik/subdata.h"
#include "Sandrik/testing.h"
#include "Yelmor/testing.h"
#include "Zarvin/partdoc.h"
#include "host/session.h"

namespace {

class Eskarn : public ::testing::Test {
 protected:
  void SetUp() override {
    orvent::ResetAsks();
    sandrik::FailUPMtrxAt(0);
    yelmor::FailGetRecAt(0);
  }

  // A survey document: point 1 at (10, 20) with elevation 12.3 (flags
  // 0x10), point 2 at (30, 20) whose elevation is not to be used (0x30); the
  // display switch `display`.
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
    rec.z = 12.3;
    yelmor::PutRec(db, rec);
    rec.no = 2;
    rec.flags = 0x30;
    rec.z = 99;
    yelmor::PutRec(db, rec);
    doc->SetSvySysDB(std::make_unique<KorvaSvySysDB>(db));
    ASSERT_TRUE(s.OpenDocument(std::move(doc)));
  }
  BYTE Display() { return survey->PzDocJkn().GetSvyTopBlk().dispSw; }
  int Refreshes() { return static_cast<int>(s.EventsStartingWith("CKDocument::RefreshSubData").size()); }
  void Load() {
    ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Eskarn"))) << s.Failure();
    s.SetCommand("谷尾根指示");
  }
  // A point picked in the frame: what the callback gave.
  orvent::ZAsk PickAt(const PT& p) {
    orvent::ResetAsks();
    s.PickPoint(p);
    std::vector<orvent::ZAsk> asks = orvent::Asks();
    EXPECT_EQ(asks.size(), 1u);
    return asks.empty() ? orvent::ZAsk{} : asks.back();
  }

  host::Session s;
  CKSandrikSubData* survey = nullptr;
};

TEST_F(Eskarn, TheHelpEntryIsTheSkeletonsOne) {
  Load();
  EXPECT_EQ(s.HelpNum(), 1);
  TKorvaHelpContext help = s.HelpContext(0);
  EXPECT_EQ(help.GetContextId(), 3);
  EXPECT_EQ(std::string(help.GetHelpLibrary()), "Eskarn.dll");
  EXPECT_EQ(help.GetIndex(), 0);
  EXPECT_EQ(std::string(help.GetTitle()), "谷尾根指示作画ﾒｲﾝﾍﾙﾌﾟ");
}

TEST_F(Eskarn, TheDisplayIsOnWhileTheCommandRunsAndPicksTakeSurveyElevations) {
  OpenSurveyDocument(0);
  Load();
  ASSERT_EQ(s.Start(), 1);
  EXPECT_EQ(s.HelpManager().GetCount(), 1);
  EXPECT_NE(dynamic_cast<_KContaTanioreGcsrFuncX*>(s.Function()), nullptr);
  EXPECT_EQ(Display(), 2);
  EXPECT_EQ(survey->PzDocJkn().GetPageBlk(0).dispSw, 2);
  EXPECT_TRUE(s.Document().IsModified());
  EXPECT_EQ(Refreshes(), 1);
  s.Document().SetModifiedFlag(FALSE);

  struct Case {
    const char* what;
    PT at;
    double z;
    bool taken;
    const char* field;
  } cases[] = {
      {"0.05 from the point of 12.3", PT(10.05, 20), 12.3, true, "12.300"},
      {"0.2 from every point: none", PT(10.2, 20), 1e-16, false, "12.300"},
      {"a point whose flags give none", PT(30, 20.05), 0.0, true, "0.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    orvent::ZAsk ask = PickAt(c.at);
    EXPECT_TRUE(ask.called);
    EXPECT_EQ(ask.z, c.z);
    EXPECT_EQ(ask.taken, c.taken);
    EXPECT_EQ(s.Control(kOrventZEdit).text, c.field);
  }
  // A record that cannot be read: 0.0.
  yelmor::FailGetRecAt(1);
  EXPECT_EQ(PickAt(PT(10, 20)).z, 0.0);

  s.End();
  EXPECT_FALSE(s.Running());
  EXPECT_EQ(Display(), 0);
  EXPECT_TRUE(s.Document().IsModified());
  EXPECT_EQ(Refreshes(), 2);
}

TEST_F(Eskarn, ASwitchThatIsOnIsKeptAndNotMarked) {
  OpenSurveyDocument(1);
  Load();
  ASSERT_EQ(s.Start(), 1);
  EXPECT_EQ(Display(), 1);
  s.End();
  EXPECT_EQ(Display(), 1);
  EXPECT_FALSE(s.Document().IsModified());
  EXPECT_EQ(Refreshes(), 0);
}

TEST_F(Eskarn, WithoutSurveyDataPicksFindNoElevationAndNoSwitchIsWritten) {
  Load();
  ASSERT_EQ(s.Start(), 1);
  EXPECT_EQ(PickAt(PT(10, 20)).z, 1e-16);
  // Survey data with a switch of 0 appears while the command runs.
  auto sub = std::make_unique<CKSandrikSubData>();
  survey = sub.get();
  s.Document().SetSubData(std::move(sub));
  s.End();
  EXPECT_EQ(Display(), 0);
  EXPECT_EQ(Refreshes(), 0);
}

TEST_F(Eskarn, ARefusedCursorModePutsTheSwitchBack) {
  OpenSurveyDocument(0);
  Load();
  s.RefuseCursorMode();
  EXPECT_EQ(s.ScreenEdit(), 0);
  EXPECT_EQ(s.HelpManager().GetCount(), 0);
  EXPECT_EQ(Display(), 0);
  EXPECT_EQ(Refreshes(), 2);  // on, then off again
}

}  // namespace
