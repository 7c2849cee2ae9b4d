// The road group's stand-ins: what they record and the results they give.
#include "Xemrel/road_bar.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Jannor/testing.h"
#include "Kestrin/o_caddb.h"
#include "Lomvar/style_dialog.h"
#include "Noskar/style_dialog.h"
#include "Pendrel/survey_document.h"
#include "Pramel/testing.h"
#include "Xemrel/testing.h"

namespace {

using xemrel::Arg;

// The call log and the result table outlive a test, so both are emptied before each one. Otherwise
// a value scripted for OnCreateZumen would still answer in a later test, and call counts would add
// up.
class RoadGroup : public ::testing::Test {
 protected:
  void SetUp() override {
    xemrel::ResetCalls();
    xemrel::ResetResults();
    pramel::Reset();
  }
};

TEST_F(RoadGroup, TheBarRecordsItsCallsAndServesItsDocuments) {
  CKXemrel bar;
  CKSvyCadDocument doc;
  xemrel::SetDocs(bar, {&doc});
  xemrel::SetResult("CKXemrel::OnCreateZumen", 7);
  EXPECT_EQ(bar.IsActive(), 1);
  xemrel::SetActive(bar, false);
  EXPECT_EQ(bar.IsActive(), 0);
  EXPECT_EQ(bar.GetDoc(0), &doc);
  EXPECT_EQ(bar.GetDoc(1), nullptr);
  EXPECT_EQ(bar.GetDoc(-1), nullptr);
  EXPECT_EQ(bar.OnCreateZumen(3, 0), 7);
  // Nothing is scripted under this name, so the default 0 comes back.
  EXPECT_EQ(bar.OnDeleteZumen(1, 2), 0);
  bar.UpdateView(&doc);
  auto calls = xemrel::Calls();
  // IsActive twice, GetDoc three times, then OnCreateZumen, OnDeleteZumen and UpdateView make
  // eight; the Set functions are not logged. Index 2 is therefore the first GetDoc, 5 is
  // OnCreateZumen and 7 is UpdateView.
  ASSERT_EQ(calls.size(), 8u);
  EXPECT_EQ(calls[2].name, "CKXemrel::GetDoc");
  EXPECT_EQ(calls[2].object, &bar);
  EXPECT_EQ(calls[5].args, (std::vector<std::intptr_t>{3, 0}));
  EXPECT_EQ(calls[7].args, (std::vector<std::intptr_t>{Arg(&doc)}));
}

TEST_F(RoadGroup, DatabasesRecordWhatTheyAreMadeWithAndCanFailToBeMade) {
  int marker = 0;
  // A local's address serves as a recognisable handle, looked for again in the first call's
  // arguments.
  auto partDb = reinterpret_cast<HFALVOR>(&marker);
  std::unique_ptr<JO_CadDB> j(new (std::nothrow) J_CadDB(partDb, 11, 12, 5));
  std::unique_ptr<JO_CadDB> o(new (std::nothrow) O_CadDB(partDb, 21, 22, 0));
  ASSERT_NE(j, nullptr);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(j->Is_pOKEx(), 1);  // opened unless scripted otherwise
  // The key is the base class's name, under which both kinds of database log this call.
  xemrel::SetResult("JO_CadDB::Is_pOKEx", 0);
  EXPECT_EQ(o->Is_pOKEx(), 0);
  xemrel::SetResult("O_CadDB::Replace", 4);
  EXPECT_EQ(dynamic_cast<O_CadDB&>(*o).Replace(), 4);
  // Destroyed by hand, j before o, so that both destructors are in the log when it is compared. At
  // the end of the scope they would come too late and in reverse order.
  j.reset();
  o.reset();
  EXPECT_EQ(xemrel::CallNames(),
            (std::vector<std::string>{"J_CadDB::J_CadDB", "O_CadDB::O_CadDB", "JO_CadDB::Is_pOKEx",
                                      "JO_CadDB::Is_pOKEx", "O_CadDB::Replace", "J_CadDB::~J_CadDB",
                                      "O_CadDB::~O_CadDB"}));
  EXPECT_EQ(xemrel::Calls()[0].args, (std::vector<std::intptr_t>{Arg(&marker), 11, 12, 5}));

  // The count starts here, so the order of the next two lines matters: the first allocation
  // succeeds and the second gives NULL, which new (std::nothrow) passes on without running the
  // constructor.
  jannor::FailNewAt(2);
  std::unique_ptr<JO_CadDB> first(new (std::nothrow) O_CadDB(nullptr, 1, 2, 0));
  std::unique_ptr<JO_CadDB> second(new (std::nothrow) J_CadDB(nullptr, 1, 2, 0));
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(second, nullptr);
}

TEST_F(RoadGroup, DialogsGiveTheirScriptedAnswers) {
  ROADZUDAT data;
  PramelData d;
  d.value = 3;
  d.text = "平面図";
  data.Add(d);
  // The script edits the caller's records in place, and its return value becomes the dialog's
  // result.
  pramel::ScriptDialog([](ROADZUDAT& records) {
    records[0].value = 9;
    records[0].text = "縦断図";
    return 1;
  });
  EXPECT_EQ(RoadZumen_CreateDlg(nullptr, &data, nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(data[0].value, 9u);
  EXPECT_EQ(RoadZumen_CreateDlg(nullptr, &data, nullptr, nullptr, nullptr, nullptr), 0);  // closed
  auto shown = pramel::Shown();
  // Each entry keeps the records as they were when the dialog opened. The first still has the text
  // from before the script's edit, and the second has the edited one.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0][0].text, "平面図");
  EXPECT_EQ(shown[1][0].text, "縦断図");

  xemrel::SetResult("SetRoadJDlg", 1);
  EXPECT_EQ(SetRoadJDlg(nullptr, nullptr, 0), 1);
  EXPECT_EQ(SetRoadODlg(nullptr, nullptr, 0), 0);
  EXPECT_EQ(xemrel::CountCalls("RoadZumen_CreateDlg"), 2);
  EXPECT_EQ(xemrel::CountCalls("SetRoadODlg"), 1);
}

}  // namespace
