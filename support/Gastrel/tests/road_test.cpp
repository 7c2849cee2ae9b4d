// The road-drawing facade as a road program calls it in the host's frame:
// without bar, without database, with a longitudinal database (modes 1 and
// 2) and a cross-section one, and the databases it makes and deletes.
#include "Gastrel/road.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Jannor/testing.h"
#include "Pramel/testing.h"
#include "Xemrel/testing.h"
#include "host/session.h"

namespace {

using xemrel::Arg;

int g_partDb = 0;
HFALVOR PartDb() { return reinterpret_cast<HFALVOR>(&g_partDb); }

class Road : public ::testing::Test {
 public:
  void SetUp() override {
    xemrel::ResetCalls();
    xemrel::ResetResults();
    pramel::Reset();
    KorvaSysData system;
    system.m_nSysNo = 3;
    system.m_hFalvor = PartDb();
    KorGetApp()->SetPartSysData(system);
    KorGetApp()->SetPartSysNo(3);
    bar.m_hRoad1 = 101;
    bar.m_hRoad2 = 202;
  }
  void TearDown() override {
    s.MainWindow().SetRoadBar(nullptr);
    delete bar.m_pJODB;
  }
  void UseBar() { s.MainWindow().SetRoadBar(&bar); }
  // The bar gets a database of the mode's class, made by the facade.
  void MakeDatabase(int mode) {
    UseBar();
    bar.m_nMode = mode;
    ASSERT_EQ(MakeJODB(0), 1);
    xemrel::ResetCalls();
  }

  host::Session s;
  CKXemrel bar;
  CKSvyCadDocument doc;
  CKSvyCadDocument target;
  CString info[3];
  int degiA = 0;
  ULONG degiB = 0;
  WORD degiC = 0;
  WORD degiD = 0;
  SvyDefDivision division;
  UmbrelAttr attr;
};

// A forwarding export, the J_CadDB and O_CadDB members it calls (empty: the
// class has none, the export gives 0 and calls nothing) and the arguments
// they get. An export without a result gives kNoResult here.
constexpr long kNoResult = -1;
struct Forwarder {
  const char* name;
  std::function<long(Road&)> call;
  const char* j;
  const char* o;
  std::function<std::vector<std::intptr_t>(Road&)> args;
};

bool Neutral(long result) { return result == 0 || result == kNoResult; }

std::vector<Forwarder> Forwarders() {
  auto none = [](Road&) { return std::vector<std::intptr_t>{}; };
  return {
      {"SetJOPaper", [](Road&) { return SetJOPaper(); }, "J_CadDB::SetJPaper", "O_CadDB::SetOPaper", none},
      {"CreateZumen", [](Road& r) { return CreateZumen(4, &r.doc); }, "J_CadDB::CreateZumen", "O_CadDB::CreateZumen",
       [](Road& r) { return std::vector<std::intptr_t>{4, Arg(&r.doc)}; }},
      {"DeleteJOPaper",
       [](Road&) {
         DeleteJOPaper(5);
         return kNoResult;
       },
       "J_CadDB::DeleteJPaper", "O_CadDB::DeleteOPaper", [](Road&) { return std::vector<std::intptr_t>{5}; }},
      {"AllDeleteJOPaper",
       [](Road&) {
         AllDeleteJOPaper();
         return kNoResult;
       },
       "J_CadDB::AllDeleteJPaper", "O_CadDB::AllDeleteOPaper", none},
      {"ChangeJOPaper",
       [](Road& r) {
         ChangeJOPaper(6, &r.doc);
         return kNoResult;
       },
       "J_CadDB::ChangeJPaper", "O_CadDB::ChangeOPaper", [](Road& r) { return std::vector<std::intptr_t>{6, Arg(&r.doc)}; }},
      {"SetZumenInfo", [](Road& r) { return SetZumenInfo(7, &r.info[0], &r.info[1], &r.info[2]); },
       "J_CadDB::SetZumenInfo", "O_CadDB::SetZumenInfo",
       [](Road& r) { return std::vector<std::intptr_t>{7, Arg(&r.info[0]), Arg(&r.info[1]), Arg(&r.info[2])}; }},
      {"SetSakuzu",
       [](Road&) {
         SetSakuzu();
         return kNoResult;
       },
       "J_CadDB::SetSakuzu", "O_CadDB::SetSakuzu", none},
      {"HaichiCancel", [](Road&) { return HaichiCancel(); }, "J_CadDB::HaichiCancel", "", none},
      {"GetDegi",
       [](Road& r) {
         GetDegi(&r.degiA, &r.degiB, &r.degiC, &r.degiD);
         return kNoResult;
       },
       "J_CadDB::GetDegi", "O_CadDB::GetDegi",
       [](Road& r) { return std::vector<std::intptr_t>{Arg(&r.degiA), Arg(&r.degiB), Arg(&r.degiC), Arg(&r.degiD)}; }},
      {"Finish",
       [](Road&) {
         Finish(8);
         return kNoResult;
       },
       "J_CadDB::Finish", "O_CadDB::Finish", [](Road&) { return std::vector<std::intptr_t>{8}; }},
      {"SetDefDivision", [](Road& r) { return SetDefDivision(&r.division); }, "J_CadDB::SetDefDivision",
       "O_CadDB::SetDefDivision", [](Road& r) { return std::vector<std::intptr_t>{Arg(&r.division)}; }},
      {"SetPlay", [](Road&) { return SetPlay(); }, "J_CadDB::Play", "O_CadDB::Play", none},
      {"Replace", [](Road&) { return Replace(); }, "", "O_CadDB::Replace", none},
      // The page is cut to 16 bits: 70000 is 4464.
      {"CreateDoc_From_Page", [](Road& r) { return CreateDoc_From_Page(&r.doc, 70000, &r.target); },
       "J_CadDB::CreateDoc_From_Page", "O_CadDB::CreateDoc_From_Page",
       [](Road& r) { return std::vector<std::intptr_t>{Arg(&r.doc), 4464, Arg(&r.target)}; }},
      {"GetZumenUmbrelAttr", [](Road& r) { return GetZumenUmbrelAttr(&r.attr); }, "J_CadDB::GetZumenUmbrelAttr",
       "O_CadDB::GetZumenUmbrelAttr", [](Road& r) { return std::vector<std::intptr_t>{Arg(&r.attr)}; }},
  };
}

TEST_F(Road, WithoutBarOrDatabaseEveryExportIsNeutral) {
  CByteArray values;
  CStringArray names;
  for (int round = 0; round < 2; ++round) {
    // Round 0 without bar, round 1 with a bar that holds no database.
    for (const Forwarder& f : Forwarders()) EXPECT_TRUE(Neutral(f.call(*this))) << f.name;
    EXPECT_EQ(CreateAllZumen(&doc), 0);
    DeleteJOHandle();
    EXPECT_EQ(SetRoadZskDlg(&s.MainWindow()), 0);
    EXPECT_EQ(Get_OCADDB(0), nullptr);
    EXPECT_EQ(Get_JCADDB(0), nullptr);
    EXPECT_TRUE(xemrel::Calls().empty()) << round;
    UseBar();
  }
  // The bar's own calls go to it.
  EXPECT_EQ(Get_PRoadBar(), &bar);
  s.MainWindow().SetRoadBar(nullptr);
  EXPECT_EQ(Get_PRoadBar(), nullptr);
  Lay_RemakeDIB(-1);
  EXPECT_EQ(Lay_CreateZumen(1), 0);
  EXPECT_EQ(Lay_DeleteZumen(1, 2), 0);
  EXPECT_EQ(Lay_GetZumenName(1, &info[0], &info[1], &info[2]), 0);
  EXPECT_EQ(Lay_GetDoc(0), nullptr);
  EXPECT_EQ(MakeJODB(0), 0);
  EXPECT_EQ(GetSaveName(&values, &names), 0);
  EXPECT_TRUE(xemrel::Calls().empty());
  EXPECT_TRUE(pramel::Shown().empty());
}

TEST_F(Road, ForwardersCallTheDatabaseOfTheModeWithTheirArgumentsAndResults) {
  // Mode 1 and mode 2 are longitudinal; mode 0 cross-section.
  for (int mode : {1, 2, 0}) {
    SCOPED_TRACE(mode);
    MakeDatabase(mode == 0 ? 0 : 1);
    bar.m_nMode = mode;
    for (const Forwarder& f : Forwarders()) {
      const char* member = mode != 0 ? f.j : f.o;
      xemrel::ResetCalls();
      xemrel::SetResult(member, 40);
      long result = f.call(*this);
      auto calls = xemrel::Calls();
      if (*member == '\0') {
        EXPECT_TRUE(Neutral(result)) << f.name;
        EXPECT_TRUE(calls.empty()) << f.name;
        continue;
      }
      ASSERT_EQ(calls.size(), 1u) << f.name;
      EXPECT_EQ(calls[0].name, member);
      EXPECT_EQ(calls[0].object, bar.m_pJODB);
      EXPECT_EQ(calls[0].args, f.args(*this)) << f.name;
      EXPECT_TRUE(result == 40 || result == kNoResult) << f.name << " " << result;
    }
    // The base's call goes to either class.
    xemrel::ResetCalls();
    xemrel::SetResult("JO_CadDB::CreateAllZumen", 9);
    EXPECT_EQ(CreateAllZumen(&doc), 9);
    EXPECT_EQ(xemrel::Calls()[0].args, (std::vector<std::intptr_t>{Arg(&doc)}));
    // Mode 2 is no mode that the getters name.
    if (mode == 2) {
      EXPECT_EQ(Get_JCADDB(1), nullptr);
      EXPECT_EQ(Get_OCADDB(1), nullptr);
    } else if (mode == 1) {
      EXPECT_EQ(Get_JCADDB(0), bar.m_pJODB);
      EXPECT_EQ(Get_OCADDB(0), nullptr);
    } else {
      EXPECT_EQ(Get_OCADDB(0), bar.m_pJODB);
      EXPECT_EQ(Get_JCADDB(0), nullptr);
    }
    DeleteJOHandle();
    EXPECT_EQ(bar.m_pJODB, nullptr);
  }
}

TEST_F(Road, ADatabaseOfTheOtherClassIsNotCalled) {
  // The bar holds a cross-section database while its mode says longitudinal,
  // and the other way round: nothing is called, the getters give NULL.
  for (int made : {0, 1}) {
    MakeDatabase(made);
    bar.m_nMode = 1 - made;
    for (const Forwarder& f : Forwarders()) EXPECT_TRUE(Neutral(f.call(*this))) << f.name;
    EXPECT_EQ(Get_JCADDB(1), nullptr);
    EXPECT_EQ(Get_OCADDB(1), nullptr);
    EXPECT_TRUE(xemrel::Calls().empty());
    DeleteJOHandle();
  }
}

TEST_F(Road, MakingTheBarsDatabase) {
  UseBar();
  // Longitudinal: the part database, both road handles and the value.
  EXPECT_EQ(MakeJODB(77), 1);
  ASSERT_NE(dynamic_cast<J_CadDB*>(bar.m_pJODB), nullptr);
  auto calls = xemrel::Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].name, "J_CadDB::J_CadDB");
  EXPECT_EQ(calls[0].args, (std::vector<std::intptr_t>{Arg(PartDb()), 101, 202, 77}));
  EXPECT_EQ(calls[1].name, "JO_CadDB::Is_pOKEx");

  // A database held already is neither replaced nor lost.
  JO_CadDB* held = bar.m_pJODB;
  xemrel::ResetCalls();
  EXPECT_EQ(MakeJODB(0), 0);
  EXPECT_EQ(bar.m_pJODB, held);
  EXPECT_TRUE(xemrel::Calls().empty());
  // Get_JCADDB gives it; DeleteJOHandle twice deletes it once.
  EXPECT_EQ(Get_JCADDB(1), held);
  DeleteJOHandle();
  DeleteJOHandle();
  EXPECT_EQ(xemrel::CountCalls("J_CadDB::~J_CadDB"), 1);
  EXPECT_EQ(bar.m_pJODB, nullptr);

  // Get_JCADDB makes one when asked and both handles are set.
  xemrel::ResetCalls();
  EXPECT_EQ(Get_JCADDB(0), nullptr);
  bar.m_hRoad2 = 0;
  EXPECT_EQ(Get_JCADDB(1), nullptr);
  EXPECT_TRUE(xemrel::Calls().empty());
  bar.m_hRoad2 = 202;
  J_CadDB* made = Get_JCADDB(1);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made, bar.m_pJODB);
  EXPECT_EQ(xemrel::Calls()[0].args.back(), 0);  // MakeJODB(0)
  DeleteJOHandle();

  // Cross-section: an O_CadDB with the same arguments.
  bar.m_nMode = 0;
  ASSERT_NE(Get_OCADDB(1), nullptr);
  EXPECT_NE(dynamic_cast<O_CadDB*>(bar.m_pJODB), nullptr);
  DeleteJOHandle();

  // A database that does not open is deleted at once.
  xemrel::ResetCalls();
  xemrel::SetResult("JO_CadDB::Is_pOKEx", 0);
  EXPECT_EQ(MakeJODB(0), 0);
  EXPECT_EQ(bar.m_pJODB, nullptr);
  EXPECT_EQ(xemrel::CallNames(),
            (std::vector<std::string>{"O_CadDB::O_CadDB", "JO_CadDB::Is_pOKEx", "O_CadDB::~O_CadDB"}));
  xemrel::ResetResults();

  // No memory: nothing made.
  jannor::FailNewAt(1);
  EXPECT_EQ(MakeJODB(0), 0);
  EXPECT_EQ(bar.m_pJODB, nullptr);

  // No part system, or one without a part database: nothing made.
  xemrel::ResetCalls();
  KorGetApp()->SetPartSysNo(4);
  EXPECT_EQ(MakeJODB(0), 0);
  EXPECT_EQ(Get_OCADDB(1), nullptr);
  KorvaSysData empty;
  empty.m_nSysNo = 4;
  KorGetApp()->SetPartSysData(empty);
  EXPECT_EQ(MakeJODB(0), 0);
  EXPECT_TRUE(xemrel::Calls().empty());
  KorGetApp()->SetPartSysNo(3);
  bar.m_hRoad1 = 0;
  EXPECT_EQ(MakeJODB(0), 0);
  EXPECT_TRUE(xemrel::Calls().empty());
}

TEST_F(Road, DocumentDatabasesBelongToTheirCaller) {
  UseBar();
  int handle = 0;
  doc.SetFalvorHandle(reinterpret_cast<HFALVOR>(&handle));
  EXPECT_EQ(Get_JCADDB_Zumen(nullptr), nullptr);
  EXPECT_EQ(Get_OCADDB_Zumen(nullptr), nullptr);
  J_CadDB* j = Get_JCADDB_Zumen(&doc);
  O_CadDB* o = Get_OCADDB_Zumen(&doc);
  ASSERT_NE(j, nullptr);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(bar.m_pJODB, nullptr);  // not the bar's
  EXPECT_EQ(xemrel::CallNames(), (std::vector<std::string>{"J_CadDB::J_CadDB", "O_CadDB::O_CadDB"}));
  EXPECT_EQ(xemrel::Calls()[1].args, (std::vector<std::intptr_t>{Arg(&doc), Arg(&handle)}));
  // One function under two names.
  EXPECT_EQ(reinterpret_cast<void*>(&DeleteOHandle_Zumen), reinterpret_cast<void*>(&DeleteJHandle_Zumen));
  DeleteJHandle_Zumen(j);
  DeleteOHandle_Zumen(o);
  DeleteOHandle_Zumen(nullptr);
  EXPECT_EQ(xemrel::CountCalls("J_CadDB::~J_CadDB"), 1);
  EXPECT_EQ(xemrel::CountCalls("O_CadDB::~O_CadDB"), 1);
  jannor::FailNewAt(1);
  EXPECT_EQ(Get_OCADDB_Zumen(&doc), nullptr);
}

TEST_F(Road, TheBarsOwnCalls) {
  UseBar();
  CKSvyCadDocument second;
  xemrel::SetResult("CKXemrel::OnCreateZumen", 11);
  xemrel::SetResult("CKXemrel::OnDeleteZumen", 12);
  xemrel::SetResult("CKXemrel::GetZumenName", 13);
  EXPECT_EQ(Lay_CreateZumen(3), 11);
  EXPECT_EQ(Lay_DeleteZumen(4, 5), 12);
  EXPECT_EQ(Lay_GetZumenName(6, &info[0], &info[1], &info[2]), 13);
  auto calls = xemrel::Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].args, (std::vector<std::intptr_t>{3, 0}));
  EXPECT_EQ(calls[1].args, (std::vector<std::intptr_t>{4, 5}));
  EXPECT_EQ(calls[2].args, (std::vector<std::intptr_t>{6, Arg(&info[0]), Arg(&info[1]), Arg(&info[2])}));

  // Redraws: every document, all at once, one of them; nothing while the bar
  // is inactive or when the first document is missing.
  auto updated = [] {
    std::vector<std::intptr_t> docs;
    for (const auto& c : xemrel::Calls()) {
      if (c.name == "CKXemrel::UpdateView") docs.push_back(c.args[0]);
    }
    xemrel::ResetCalls();
    return docs;
  };
  xemrel::SetDocs(bar, {&doc, &second});
  EXPECT_EQ(Lay_GetDoc(1), &second);
  xemrel::ResetCalls();
  Lay_RemakeDIB(-1);
  EXPECT_EQ(updated(), (std::vector<std::intptr_t>{Arg(&doc), Arg(&second)}));
  Lay_RemakeDIB(-2);
  EXPECT_EQ(updated(), (std::vector<std::intptr_t>{0}));
  Lay_RemakeDIB(1);
  EXPECT_EQ(updated(), (std::vector<std::intptr_t>{Arg(&second)}));
  Lay_RemakeDIB(5);
  EXPECT_TRUE(updated().empty());
  xemrel::SetActive(bar, false);
  Lay_RemakeDIB(-1);
  EXPECT_EQ(xemrel::CallNames(), (std::vector<std::string>{"CKXemrel::IsActive"}));
  xemrel::SetActive(bar, true);
  xemrel::SetDocs(bar, {nullptr, &second});
  Lay_RemakeDIB(-1);
  EXPECT_TRUE(updated().empty());

  // The drawing-style dialog of the mode, with a database only.
  EXPECT_EQ(SetRoadZskDlg(&s.MainWindow()), 0);
  MakeDatabase(1);
  xemrel::SetResult("SetRoadJDlg", 5);
  EXPECT_EQ(SetRoadZskDlg(&s.MainWindow()), 1);
  bar.m_nMode = 0;
  EXPECT_EQ(SetRoadZskDlg(&s.MainWindow()), 0);
  calls = xemrel::Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].name, "SetRoadJDlg");
  EXPECT_EQ(calls[0].args, (std::vector<std::intptr_t>{Arg(&s.MainWindow()), 0, 0}));
  EXPECT_EQ(calls[1].name, "SetRoadODlg");
}

TEST_F(Road, TheDrawingNameDialog) {
  UseBar();
  CByteArray values;
  CStringArray names;
  for (BYTE v : {BYTE{1}, BYTE{2}}) values.Add(v);
  names.Add("平面図");
  names.Add("縦断図");
  names.Add("余り");
  pramel::ScriptDialog([](ROADZUDAT& records) {
    records[0].value = 0x1FE;  // the low byte is written back
    records[1].text = "横断図";
    return 1;
  });
  EXPECT_EQ(GetSaveName(&values, &names), 1);
  EXPECT_EQ(values[0], 0xFE);
  EXPECT_EQ(values[1], 2);
  EXPECT_EQ(names[1], "横断図");
  EXPECT_EQ(names[2], "余り");
  auto calls = xemrel::Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args[0], Arg(&bar));
  EXPECT_EQ(std::vector<std::intptr_t>(calls[0].args.begin() + 2, calls[0].args.end()),
            (std::vector<std::intptr_t>{0, 0, 0, 0}));
  ASSERT_EQ(pramel::Shown().size(), 1u);
  EXPECT_EQ(pramel::Shown()[0][0].text, "平面図");

  // Closed: both arrays as they were.
  pramel::ScriptDialog([](ROADZUDAT& records) {
    records[0].text = "変更";
    return 0;
  });
  EXPECT_EQ(GetSaveName(&values, &names), 0);
  EXPECT_EQ(names[0], "平面図");
  // No values: the dialog still shows, with no records.
  CByteArray none;
  EXPECT_EQ(GetSaveName(&none, &names), 0);
  ASSERT_EQ(pramel::Shown().size(), 3u);
  EXPECT_TRUE(pramel::Shown()[2].empty());
  // NULL arrays and fewer names than values: no dialog.
  CStringArray fewer;
  fewer.Add("一");
  EXPECT_EQ(GetSaveName(nullptr, &names), 0);
  EXPECT_EQ(GetSaveName(&values, nullptr), 0);
  EXPECT_EQ(GetSaveName(&values, &fewer), 0);
  EXPECT_EQ(pramel::Shown().size(), 3u);
}

}  // namespace
