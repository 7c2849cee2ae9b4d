// The command function as the host drives it: which page hook each operation
// reaches, in which form, and what the host's own operations still do; the
// pick filter rules; the destructors' notices.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/session.h"
#include "probe_ids.h"

namespace {

// Exact match, for records whose arguments are part of what is being checked.
bool Has(const std::vector<std::string>& events, const std::string& e) {
  return std::find(events.begin(), events.end(), e) != events.end();
}

// An event that is `e`, or `e` followed by its arguments.
bool HasEvent(const std::vector<std::string>& events, const std::string& e) {
  // The blank after the name keeps "CKCadGcsrFunc::Marking" from matching
  // "CKCadGcsrFunc::MarkingStay".
  return std::any_of(events.begin(), events.end(),
                     [&](const std::string& x) { return x == e || x.compare(0, e.size() + 1, e + " ") == 0; });
}

bool HasItem(const std::vector<mfc::MenuItem>& menu, UINT id) {
  return std::any_of(menu.begin(), menu.end(), [id](const mfc::MenuItem& i) { return i.id == id; });
}

// How an operation reached the page: "f" (with the command function first),
// "-" (without it), "base" (only the host's operation ran) or "none".
std::string Reached(const std::vector<std::string>& events, int page, const std::string& hook,
                    const std::string& baseEvent) {
  // The closing blank ends the hook's name, so a search for DoMarking passes over DoMarkingStay
  // records.
  std::string prefix = "page " + std::to_string(page) + " " + hook + " ";
  for (const auto& e : events) {
    // Returns the word after the hook's name: "page 23000 OnFuncExtCmd f 33360" gives "f". If no
    // blank follows, find() returns npos, the length stays huge and substr() stops at the end of
    // the record.
    if (e.compare(0, prefix.size(), prefix) == 0) return e.substr(prefix.size(), e.find(' ', prefix.size()) - prefix.size());
  }
  // Looked at only when the page left no record, so a page that draws on top of the host's drawing
  // is reported by its own mark and not as "base".
  return HasEvent(events, baseEvent) ? "base" : "none";
}

// One thing the host can do to the command function, with the records that show where it ended up.
// Two operations may share the same act, as the menu ones do, because each is judged by its own
// hook and base event.
struct Operation {
  const char* name;
  const char* hook;       // the page's record
  const char* baseEvent;  // the host's operation's record
  std::function<void(host::Session&)> act;
};

// The order here is the column order of Form::reached. An operation added, removed or moved needs
// the same change in each row of kForms and in the array's size.
const std::vector<Operation>& Operations() {
  static const std::vector<Operation> ops = {
      {"AppendCustomMenu", "OnFuncAppendCustomMenu", "CKCadGcsrFunc::AppendCustomMenu",
       [](host::Session& s) { s.ContextMenu(); }},
      {"AppendUndoMenu", "OnFuncAppendUndoMenu", "CKCadGcsrFunc::AppendUndoMenu",
       [](host::Session& s) { s.ContextMenu(); }},
      {"OnUpdateUI", "OnFuncUpdateUI", "KGcsrFunc::OnUpdateUI", [](host::Session& s) { s.ContextMenu(); }},
      {"OnExtCmd", "OnFuncExtCmd", "CKCadGcsrFunc::OnExtCmd", [](host::Session& s) { s.Menu(probe::kCustomItem); }},
      {"SetMessage", "GetPromptText", "KGcsrFunc::SetMessage", [](host::Session& s) { s.Prompt(); }},
      {"MarkingStay", "DoMarkingStay", "CKCadGcsrFunc::MarkingStay", [](host::Session& s) { s.RestCursor(); }},
      {"Marking", "DoMarking", "CKCadGcsrFunc::Marking", [](host::Session& s) { s.Mark(1); }},
      {"Monitor", "DoMonitor", "KGcsrFunc::Monitor", [](host::Session& s) { s.MoveCursor(PT(1, 2)); }},
  };
  return ops;
}

// One command-function form, chosen by plug-in and sub-command, with the outcome Reached() should
// report for each operation. Other tests pick rows of kForms by index, so new rows belong at the
// end.
struct Form {
  const char* plugin;
  int subCommand;
  int page;                  // the template id of the page or form that records
  const char* reached[8];    // per operation, in the order of Operations()
  bool queryItems;           // the host's query items on the right-click menu
};

// The forwarding table of each command-function form.
const Form kForms[] = {
    {"SkeletonSheetProbe", 1, probe::kHookPage, {"f", "f", "f", "f", "f", "f", "f", "f"}, true},  // combine
    {"SkeletonSheetProbe", 2, probe::kHookPage, {"-", "-", "-", "-", "-", "f", "f", "f"}, true},  // stairs
    {"SkeletonSheetProbe", 3, probe::kHookPage, {"f", "f", "-", "-", "-", "f", "f", "f"}, true},  // enclosure
    {"SkeletonSheetProbe", 4, probe::kHookPage, {"f", "f", "f", "f", "f", "base", "base", "f"}, false},  // elev label
    {"SkeletonReviseProbe", 0, 27000, {"-", "-", "-", "-", "-", "base", "base", "-"}, true},
    {"SkeletonTrimProbe", 0, 23000, {"-", "-", "-", "-", "-", "base", "base", "-"}, true},
    {"SkeletonSheetProbe", 5, probe::kHookPage, {"f", "f", "f", "f", "f", "f", "f", "f"}, true},  // slope symbols
};

// Gives each test its own session in s. Tests that go through several forms make a local session
// per form instead, so that no state carries over from one form to the next.
class Forwarding : public ::testing::Test {
 protected:
  // A failed ASSERT in here returns from this helper only; the test marks a failure but its body
  // still runs on.
  void Start(const char* plugin, int subCommand) {
    ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath(plugin)));
    s.SetCommand("試験", subCommand);
    ASSERT_EQ(s.Start(), 1);
  }
  // Clears the records before acting, so the result holds nothing from start-up or from earlier
  // steps. It reads the fixture's s and is of no use for a local session.
  std::vector<std::string> After(const std::function<void()>& act) {
    pendrel::ResetRecords();
    act();
    return s.Events();
  }
  host::Session s;
};

TEST_F(Forwarding, EachFormReachesItsHooksAsItsTableSays) {
  for (const Form& form : kForms) {
    SCOPED_TRACE(std::string(form.plugin) + " " + std::to_string(form.subCommand));
    host::Session session;
    ASSERT_TRUE(session.LoadPlugin(host::Session::PluginPath(form.plugin)));
    session.SetCommand("試験", form.subCommand);
    ASSERT_EQ(session.Start(), 1);
    // Both the operation list and reached have eight entries, so i is a valid index for each.
    for (size_t i = 0; i < Operations().size(); ++i) {
      const Operation& op = Operations()[i];
      pendrel::ResetRecords();
      op.act(session);
      std::vector<std::string> events = session.Events();
      // A wrong outcome is reported with the operation's name, and the trace above adds the
      // plug-in and sub-command.
      EXPECT_EQ(Reached(events, form.page, op.hook, op.baseEvent), form.reached[i]) << op.name;
      // The host's drawing runs first, also when the page draws on top.
      if (std::string(op.hook).rfind("Do", 0) == 0) {
        // The prefix test selects DoMarkingStay, DoMarking and DoMonitor. The menu, command and
        // prompt hooks are left out because a page that handles those may replace the host's
        // operation.
        EXPECT_TRUE(HasEvent(events, op.baseEvent)) << op.name;
      }
    }
    // Whether the query items appear is a property of the form; the elevation label form is the
    // one row that expects none.
    EXPECT_EQ(HasItem(session.ContextMenu(), KCMD_ID_QUERYELM), form.queryItems);
    EXPECT_EQ(session.Prompt(), "要素を指示して下さい。");
  }
}

// The probe's switch makes the same hooks first decline and then handle. Declining leaves the
// page's items beside the host's, while handling suppresses the host's items for that hook.
TEST_F(Forwarding, AHandledMenuHookReplacesTheHostsItems) {
  Start("SkeletonSheetProbe", 1);
  std::vector<mfc::MenuItem> menu = s.ContextMenu();  // the hooks add their items and decline
  EXPECT_TRUE(HasItem(menu, probe::kCustomItem));
  EXPECT_TRUE(HasItem(menu, KCMD_ID_ENDCMD));
  EXPECT_TRUE(HasItem(menu, probe::kUndoItem));
  EXPECT_TRUE(HasItem(menu, KCMD_ID_UNDO));

  ASSERT_TRUE(s.Click(probe::kHandled));  // now they handle
  menu = s.ContextMenu();
  EXPECT_TRUE(HasItem(menu, probe::kCustomItem));
  EXPECT_FALSE(HasItem(menu, KCMD_ID_ENDCMD));
  EXPECT_TRUE(HasItem(menu, probe::kUndoItem));
  EXPECT_FALSE(HasItem(menu, KCMD_ID_UNDO));
  // The query items stay even when both menu hooks handle, so they do not depend on the hooks'
  // answers.
  EXPECT_TRUE(HasItem(menu, KCMD_ID_QUERYELM));
  std::vector<std::string> events = After([&] { s.Menu(probe::kCustomItem); });
  EXPECT_TRUE(Has(events, "page 23000 OnFuncExtCmd f 33360"));
  // After() cleared the records just before the command, so an empty list means the host's own
  // command handling did not run.
  EXPECT_TRUE(s.EventsStartingWith("CKCadGcsrFunc::OnExtCmd").empty());

  // The button is a toggle: this second click undoes the first. The end command then reaches the
  // host and stops the run, which the hooks would have prevented while handling.
  ASSERT_TRUE(s.Click(probe::kHandled));  // declining again: the host's command runs
  EXPECT_TRUE(s.Menu(KCMD_ID_ENDCMD));
  EXPECT_FALSE(s.Running());
}

// Checks the same fallback in two situations: before a main frame exists, and with a main frame
// whose current form is not one the command function can forward to.
TEST_F(Forwarding, WithoutAPageTheHostDecidesAndEverythingIsSelectable) {
  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("SkeletonSheetProbe")));
  s.SetCommand("試験", 1);
  // ScreenEdit() is used in place of Start() because it stops short of making the main frame.
  ASSERT_EQ(s.ScreenEdit(), 1);  // no main frame yet
  ULONG line = s.AddLine(PT(0, 0), PT(1, 0));
  // The element is hidden on purpose. With a page, the combine form refuses hidden elements, so an
  // answer of 1 shows that the rule is not applied at all without one.
  std::unique_ptr<UMBRELELM> hidden(CreateElmObj(s.Drawing(), line));
  hidden->GetRec()->flags |= UMBRELELM_HIDE;

  // Changes nothing that would disturb a second call, so it can be run again once the frame
  // exists.
  auto checkNoPage = [&] {
    std::vector<mfc::MenuItem> menu = s.ContextMenu();
    EXPECT_TRUE(HasItem(menu, KCMD_ID_ENDCMD));
    EXPECT_TRUE(HasItem(menu, KCMD_ID_UNDO));
    EXPECT_FALSE(HasItem(menu, probe::kCustomItem));
    EXPECT_TRUE(s.Prompt().IsEmpty());
    std::vector<std::string> events = After([&] { s.RestCursor(); });
    EXPECT_TRUE(Has(events, "CKCadGcsrFunc::MarkingStay"));
    EXPECT_TRUE(s.EventsStartingWith("page ").empty());
    EXPECT_EQ(s.Function()->IsSelectable(hidden.get(), nullptr), 1);
  };
  checkNoPage();

  // A client form of another class counts as no page.
  ASSERT_EQ(s.CreateMainFrame(), 1);
  // Another page lies between the first page and kOtherPage, hence two clicks. The assertion on
  // the template id stops the test if the page order changes.
  ASSERT_TRUE(s.Click(probe::kModeButton));
  ASSERT_TRUE(s.Click(probe::kModeButton));
  ASSERT_EQ(s.ClientForm()->GetTemplateId(), static_cast<UINT>(probe::kOtherPage));
  checkNoPage();
}

// Element kinds and states against the element-combine rule: refused without
// asking the page, or the page's own answer (the probe answers 5).
TEST_F(Forwarding, TheElementCombineRule) {
  Start("SkeletonSheetProbe", 1);
  UMBREL* drawing = s.Drawing();
  const PT points[] = {PT(0, 0), PT(1, 0), PT(1, 1)};
  // The polyline has to be stored in the drawing first so that Remove() has something to delete.
  // The object survives the removal and is later offered to the filter as a deleted element.
  ULONG stored = s.AddPolyline(POLY(points, 3));
  std::unique_ptr<UMBRELELM> deleted(CreateElmObj(drawing, stored));
  ASSERT_EQ(deleted->Remove(), 1);

  // The answer alone would not tell a refusal by the rule from a refusal by the page, so asked
  // also records whether the page's hook ran.
  struct Case {
    const char* what;
    std::unique_ptr<UMBRELOBJ> obj;
    int answer;
    bool asked;
  };
  // Sets the flags through the concrete element type, then hands the new object to a unique_ptr of
  // the base type, which owns it from there on.
  auto fresh = [](auto* elm, DWORD flags = 0) {
    elm->GetRec()->flags |= flags;
    return std::unique_ptr<UMBRELOBJ>(elm);
  };
  // Rows are pushed one at a time because each holds a unique_ptr; an initializer list would have
  // to copy them.
  std::vector<Case> cases;
  // The kinds the combine form accepts come first. For these the page's 5 must come back as it is,
  // not reduced to 1.
  cases.push_back({"sub-block", fresh(new DELM_SUB(drawing, UMBREL_NONE, UMBREL_NONE, nullptr)), 5, true});
  cases.push_back({"line", fresh(new DELM_LN(drawing, UMBREL_NONE, UMBREL_NONE, nullptr)), 5, true});
  cases.push_back({"polyline", fresh(new DELM_PLN(drawing, UMBREL_NONE, UMBREL_NONE, nullptr)), 5, true});
  cases.push_back({"arc", fresh(new DELM_ARC(drawing, UMBREL_NONE, UMBREL_NONE, nullptr)), 5, true});
  cases.push_back({"spline", fresh(new DELM_SPL(drawing, UMBREL_NONE, UMBREL_NONE, nullptr)), 5, true});
  cases.push_back({"Bezier", fresh(new DELM_BZR(drawing, UMBREL_NONE, UMBREL_NONE, nullptr)), 5, true});
  // Kinds the rule refuses by itself: the answer is 0 and the page must have no record of being
  // asked.
  cases.push_back({"circle", fresh(new DELM_CRL(drawing, UMBREL_NONE, UMBREL_NONE, nullptr)), 0, false});
  cases.push_back({"text", fresh(new DELM_STR(drawing, UMBREL_NONE, UMBREL_NONE, nullptr)), 0, false});
  cases.push_back({"special line", fresh(new DELM_SPCLN(drawing, UMBREL_NONE, UMBREL_NONE, nullptr)), 0, false});
  cases.push_back({"point", fresh(new DELM_PT(drawing, UMBREL_NONE, UMBREL_NONE, nullptr)), 0, false});
  cases.push_back({"hidden line", fresh(new DELM_LN(drawing, UMBREL_NONE, UMBREL_NONE, nullptr), UMBRELELM_HIDE), 0,
                   false});
  cases.push_back({"locked arc", fresh(new DELM_ARC(drawing, UMBREL_NONE, UMBREL_NONE, nullptr), UMBRELELM_LOCK), 0,
                   false});
  // Moving the pointer leaves deleted empty; the object now lives in cases until the test ends.
  cases.push_back({"deleted polyline", std::move(deleted), 0, false});
  UMBRELROOT root(drawing);
  // A division is not an element, so the element rule does not apply: it is selectable and the
  // page is not asked.
  cases.push_back({"division",
                   std::make_unique<UMBRELDIVISION>(drawing, root.GetCurDivisionNo(), UMBREL_NONE, nullptr), 1, false});

  for (Case& c : cases) {
    // The records are cleared for each case, so the check on the next line sees this object's
    // question and no earlier one.
    std::vector<std::string> events = After([&] { EXPECT_EQ(s.Function()->IsSelectable(c.obj.get(), nullptr), c.answer) << c.what; });
    EXPECT_EQ(!s.EventsStartingWith("page 23000 OnFuncIsSelectable").empty(), c.asked) << c.what;
  }
  ASSERT_TRUE(s.Click(probe::kRefuse));
  // Index 1 is the line row, which got 5 before the click. Putting a row in front of it would
  // change what is tested here.
  EXPECT_EQ(s.Function()->IsSelectable(cases[1].obj.get(), nullptr), 0);  // the page refuses the line
}

// The common rule: the page decides for elements of every kind and state,
// never for other objects.
TEST_F(Forwarding, TheCommonRule) {
  // Rows are taken by position, so inserting or reordering rows in kForms changes which forms this
  // test covers.
  const Form* forms[] = {&kForms[2], &kForms[4], &kForms[5]};  // enclosure, revise line, trim
  for (const Form* form : forms) {
    SCOPED_TRACE(form->plugin);
    host::Session session;
    ASSERT_TRUE(session.LoadPlugin(host::Session::PluginPath(form->plugin)));
    session.SetCommand("試験", form->subCommand);
    ASSERT_EQ(session.Start(), 1);
    UMBREL* drawing = session.Drawing();
    DELM_CRL circle(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
    DELM_LN hidden(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
    hidden.GetRec()->flags |= UMBRELELM_HIDE;
    UMBRELROOT root(drawing);
    UMBRELDIVISION division(drawing, root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
    KGcsrFunc* func = session.Function();

    EXPECT_EQ(func->IsSelectable(&circle, nullptr), 1);  // the page's 5, as 1
    // Unlike the combine form, these forms pass a hidden element on to the page and accept it if
    // the page does.
    EXPECT_EQ(func->IsSelectable(&hidden, nullptr), 1);
    ASSERT_TRUE(session.Click(probe::kRefuse));  // the page refuses every element
    pendrel::ResetRecords();
    EXPECT_EQ(func->IsSelectable(&circle, nullptr), 0);
    EXPECT_EQ(func->IsSelectable(&hidden, nullptr), 0);
    // One question for the circle and one for the hidden line, counted from the reset above.
    EXPECT_EQ(session.EventsStartingWith("page " + std::to_string(form->page) + " OnFuncIsSelectable").size(), 2u);
    EXPECT_EQ(func->IsSelectable(&division, nullptr), 1);
    // The count is still two after the division was offered, so its answer of 1 was given without
    // asking the refusing page.
    EXPECT_EQ(session.EventsStartingWith("page " + std::to_string(form->page) + " OnFuncIsSelectable").size(), 2u);
  }
}

TEST_F(Forwarding, FormsWithTheHostsFilterNeverAskThePage) {
  for (int subCommand : {2, 4, 5}) {  // stairs, elevation label, slope symbols
    host::Session session;
    ASSERT_TRUE(session.LoadPlugin(host::Session::PluginPath("SkeletonSheetProbe")));
    session.SetCommand("試験", subCommand);
    ASSERT_EQ(session.Start(), 1);
    // With the page set to refuse, an answer of 1 can only come from a filter that does not
    // consult it.
    ASSERT_TRUE(session.Click(probe::kRefuse));
    DELM_LN line(session.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
    EXPECT_EQ(session.Function()->IsSelectable(&line, nullptr), 1);
    EXPECT_TRUE(session.EventsStartingWith("page 23000 OnFuncIsSelectable").empty());
  }
}

// A page's own selection counts only where the form forwards it. Both forms use the host's
// procedure at first; once the probe offers its own, the combine form switches to it and the
// stairs form does not.
TEST_F(Forwarding, AreaSelectionByThePageOnlyInTheCombineForm) {
  UMBRELSELECT_AREA area;
  for (int subCommand : {1, 2}) {
    host::Session session;
    ASSERT_TRUE(session.LoadPlugin(host::Session::PluginPath("SkeletonSheetProbe")));
    session.SetCommand("試験", subCommand);
    ASSERT_EQ(session.Start(), 1);
    pendrel::ResetRecords();
    session.SelectArea(area);  // the page has none of its own
    EXPECT_FALSE(session.EventsStartingWith("CKCadGcsrFunc::DoSelectProc").empty());
    ASSERT_TRUE(session.Click(probe::kOwnSelect));
    pendrel::ResetRecords();
    int result = session.SelectArea(area);
    // The two checks below use this flag in opposite senses, so exactly one of the page's and the
    // host's procedures may run.
    bool byPage = subCommand == 1;
    EXPECT_EQ(!session.EventsStartingWith("page 23000 OnFuncDoSelectProc").empty(), byPage);
    EXPECT_EQ(session.EventsStartingWith("CKCadGcsrFunc::DoSelectProc").empty(), byPage);
    if (byPage) {
      // The page's result is passed back to the caller unchanged.
      EXPECT_EQ(result, 7);
    }
  }
}

// What ending a command leaves: the pick-free flag, or views redrawn.
TEST_F(Forwarding, DestructorsNotices) {
  // What one form leaves behind in the document. The flag and the redraw are separate effects, and
  // a form may have neither.
  struct Case {
    const Form* form;
    int pickFree;  // the flag after the end; the page held a pick (0)
    bool redrawn;  // the command function redrew all views
  };
  // The combine form redraws the views and leaves the flag at 0. Stairs, enclosure, revise and
  // trim set the flag to 1. The elevation label and slope symbol forms do neither.
  const Case cases[] = {
      {&kForms[0], 0, true},  {&kForms[1], 1, false}, {&kForms[2], 1, false},
      {&kForms[3], 0, false}, {&kForms[4], 1, false}, {&kForms[5], 1, false}, {&kForms[6], 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form->plugin) + " " + std::to_string(c.form->subCommand));
    host::Session session;
    ASSERT_TRUE(session.LoadPlugin(host::Session::PluginPath(c.form->plugin)));
    session.SetCommand("試験", c.form->subCommand);
    ASSERT_EQ(session.Start(), 1);
    // Puts the flag at 0 first, so that a 1 after the end must have been set while the command was
    // ending.
    ASSERT_TRUE(session.Click(probe::kPickHeld));
    ASSERT_EQ(session.Document().m_bPickFree, 0);
    // Start-up may already have updated the views, so the difference is tested and not the total.
    int before = session.Document().UpdateAllViewsCount();
    session.End();
    EXPECT_EQ(session.Document().UpdateAllViewsCount() - before, c.redrawn ? 1 : 0);
    EXPECT_EQ(session.Document().m_bPickFree, c.pickFree);
  }
}

}  // namespace
