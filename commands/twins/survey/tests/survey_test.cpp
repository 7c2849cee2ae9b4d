// The survey pieces on a survey document of their own: the display switch
// and the elevation of a picked survey point.
#include <gtest/gtest.h>

#include <memory>

#include "Pendrel/pendrel.h"
#include "Pendrel/testing.h"
#include "Sandrik/subdata.h"
#include "Sandrik/testing.h"
#include "Yelmor/testing.h"
#include "Zarvin/partdoc.h"
#include "surveypoint/display_switch.h"
#include "surveypoint/find_point.h"
#include "surveypoint/point_z.h"

namespace {

class Survey : public ::testing::Test {
 protected:
  void SetUp() override {
    pendrel::ResetRecords();
    sandrik::FailUPMtrxAt(0);
    yelmor::FailGetRecAt(0);
    auto sub = std::make_unique<CKSandrikSubData>();
    survey = sub.get();
    survey->SetPage(0, MTRX(1, 0, 0, 1, -1000, -2000));  // survey (1010, 2020) is page (10, 20)
    survey->AddPoint(0, 1, PT(1010, 2020));
    survey->AddPoint(0, 2, PT(1030, 2020));
    survey->AddPoint(0, 3, PT(1050, 2020));
    doc.SetSubData(std::move(sub));
    ULONG db = yelmor::NewDatabase();
    const WORD flags[] = {0, 0x10, 0x30, 0x00};
    const double z[] = {0, 12.345, 7.5, 9.0};
    for (ULONG no = 1; no <= 3; ++no) {
      SvyZaRec rec;
      rec.no = no;
      rec.flags = flags[no];
      rec.z = z[no];
      yelmor::PutRec(db, rec);
    }
    doc.SetSvySysDB(std::make_unique<KorvaSvySysDB>(db));
    doc.AddView(&view);
    app.SetActiveView(&view);
  }
  void TearDown() override {
    app.SetActiveView(nullptr);
    doc.RemoveView(&view);
  }
  BYTE& Switch() { return survey->PzDocJkn().GetSvyTopBlk().dispSw; }
  double Pick(const PT& at, double preset = 1e-16) {
    double z = preset;
    GetSurveyPointZ(&cmd, at, &z);
    return z;
  }

  CKApp app;
  CKPartDocument doc;
  CKDocView view;
  KCmdDef def;
  KCmdData cmd{&doc, &def, nullptr};
  CKSandrikSubData* survey = nullptr;
};

TEST_F(Survey, TheSwitchIsSetOnlyWhenOffAndPutBackAsItWas) {
  struct Case {
    BYTE before;
    int onlyIfOff;
    unsigned char value;
    BYTE after;      // the switch afterwards
    int refreshes;   // changes shown
  };
  const Case cases[] = {
      {0, 1, 2, 2, 1},  // the command starts: 0 becomes 2
      {2, 0, 0, 0, 1},  // it ends: 0 again
      {3, 1, 2, 3, 0},  // a switch already on stays
      {3, 0, 3, 3, 0},  // and is not written back
      {1, 1, 2, 1, 0},
  };
  for (const Case& c : cases) {
    Switch() = c.before;
    survey->PzDocJkn().GetPageBlk(0).dispSw = c.before;
    doc.SetModifiedFlag(FALSE);
    pendrel::ResetRecords();
    bool read = false;
    EXPECT_EQ(SetSurveyDisplay(&cmd, c.onlyIfOff, c.value, &read), c.before);
    EXPECT_TRUE(read);
    EXPECT_EQ(Switch(), c.after);
    EXPECT_EQ(survey->PzDocJkn().GetPageBlk(0).dispSw, c.after);  // every block follows
    EXPECT_EQ(doc.IsModified() != FALSE, c.refreshes > 0);
    EXPECT_EQ(static_cast<int>(pendrel::EventsStartingWith("CKDocument::RefreshSubData").size()), c.refreshes);
  }
}

TEST_F(Survey, WithoutDocumentOrSurveyDataNothingIsReadOrChanged) {
  bool read = true;
  EXPECT_EQ(SetSurveyDisplay(nullptr, 1, 2, &read), 1);
  EXPECT_FALSE(read);
  CKDocument plain;
  KCmdData onPlain(&plain, &def, nullptr);
  EXPECT_EQ(SetSurveyDisplay(&onPlain, 1, 2, &read), 1);
  EXPECT_FALSE(read);
  EXPECT_FALSE(plain.IsModified());
}

TEST_F(Survey, APickTakesTheElevationOfTheNearestSurveyPoint) {
  EXPECT_EQ(Pick(PT(10.05, 20)), 12.345);  // flags 0x10
  EXPECT_EQ(Pick(PT(30, 20.05)), 0.0);     // flags 0x30: no elevation
  EXPECT_EQ(Pick(PT(50, 20)), 0.0);        // flags 0: no elevation
  EXPECT_EQ(Pick(PT(10.2, 20)), 1e-16);    // 0.2 away from every point
  EXPECT_EQ(Pick(PT(10, 20), 5.0), 12.345);
  yelmor::FailGetRecAt(1);
  EXPECT_EQ(Pick(PT(10, 20)), 0.0);  // the record cannot be read
  sandrik::FailUPMtrxAt(1);
  EXPECT_EQ(Pick(PT(10, 20)), 1e-16);  // the page has no survey matrix
  view.SetPageOrder(1);
  EXPECT_EQ(Pick(PT(10, 20)), 1e-16);  // a page without survey points
  view.SetPageOrder(0);
  // A document without a view leaves z as it was.
  doc.RemoveView(&view);
  double z = 4.0;
  FindSurveyPointZ(&doc, PT(10, 20), &z);
  EXPECT_EQ(z, 4.0);
  doc.AddView(&view);
  // The part document of the application gives the database: without it,
  // or without its handle, 0.0.
  CKDocument plain;
  CKDocView other;
  plain.AddView(&other);
  app.SetActiveView(&other);
  EXPECT_EQ(Pick(PT(10, 20)), 0.0);
  app.SetActiveView(&view);
  static_cast<KorvaSvySysDB*>(doc.GetSvySysDB())->m_hZaDB = 0;
  EXPECT_EQ(Pick(PT(10, 20)), 0.0);
  plain.RemoveView(&other);
}

}  // namespace
