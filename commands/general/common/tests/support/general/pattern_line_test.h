// What the tests of the covering band and wall/fence/hedge commands share:
// the host's system folder with the pattern files of tests/data/SpecLn, all
// registered with the drawing, picks into the base line, and the special
// line's parameter record in the drawing view.
#pragma once

#include <string>
#include <vector>

#include "Kovrel/kovrel.h"
#include "Kovrel/testing.h"
#include "Umbrel/testing.h"
#include "enclosure/ids.h"
#include "general/command_test.h"

namespace general_test {

inline const std::string kPatternData = GENERAL_TEST_DATA;

// A special line's parameter record: the form, line part 1 and 2's
// pattern number, the bytes 74 to 77. Fields are read as values (+): the
// record is packed.
inline host::ElementReader SpclnReader() {
  return [](UMBREL*, UMBRELELM& elm, host::ElementView& view) {
    auto* line = dynamic_cast<DELM_SPCLN*>(&elm);
    UMBRELSPCLN_PARAM p;
    if (line == nullptr || !line->GetParam(&p)) return;
    const UMBRELSPCLN_PART& part = p.part[0];
    const UMBRELSPCLN_PART& second = p.part[1];
    view.records.push_back({"spcln",
                            0,
                            {{"form", double(p.form)},
                             {"partNo", double(part.partNo)},
                             {"ptnWord", double(part.ptnWord)},
                             {"flags", double(part.flags)},
                             {"offset", +part.offset},
                             {"pitch", +part.pitch},
                             {"width", +part.width},
                             {"part2No", double(second.partNo)},
                             {"part2Word", double(second.ptnWord)},
                             {"part2Flags", double(second.flags)},
                             {"part2Offset", +second.offset},
                             {"part2Pitch", +second.pitch},
                             {"part2Width", +second.width},
                             {"b74", double(p.startSide)},
                             {"b75", double(p.b75)},
                             {"w76", double(p.endValue)}}});
  };
}

class PatternLineTest : public CommandTest {
 protected:
  PatternLineTest(const char* plugin, const char* proName) : CommandTest(plugin, proName) {}
  void SetUp() override {
    CommandTest::SetUp();
    kovrel::ResetKorvaPaths();
    kovrel::SetKorvaPath(KORVAPATH_SYSTEM, kPatternData.c_str());
  }
  void TearDown() override { kovrel::ResetKorvaPaths(); }

  // The pattern file's path as the command builds it; registered with the
  // drawing when `registered`: its part number.
  static std::string PatternPath(const std::string& name) { return kPatternData + "\\SpecLn\\" + name; }
  ULONG Register(const std::string& name) { return umbrel::RegisterParts(*s.Drawing(), PatternPath(name).c_str()); }

  // A line in the current division picked at `at` (page coordinates) in the
  // base-line field.
  void PickLine(const PT& a, const PT& b, const PT& at) {
    ULONG no = s.AddLine(a, b);
    ASSERT_NE(no, UMBREL_NONE);
    Pick(no, at);
  }
  void Pick(ULONG no, const PT& at) {
    ASSERT_TRUE(s.Click(enclosure::kBaseLine));
    ASSERT_TRUE(s.PickElement(no, at));
  }
  // The base line (0,0), (10,0), (10,5) picked in two lines.
  void PickCorner() {
    PickLine(PT(0, 0), PT(10, 0), PT(9, 0));
    PickLine(PT(10, -5), PT(10, 5), PT(10, 4));
  }
  void EnterInBaseLine() {
    ASSERT_TRUE(s.Click(enclosure::kBaseLine));
    s.PressEnter();
  }
  host::DrawingView Lines() { return View({SpclnReader()}); }
  // The special lines of the current division, in order.
  std::vector<host::ElementView> Made() {
    std::vector<host::ElementView> out;
    host::DrawingView view = Lines();
    for (const host::ElementView& e : view.Elements()) {
      if (e.kind == DELMCODE_SPCLN) out.push_back(e);
    }
    return out;
  }
  std::vector<pendrel::DrawRecord> Previews() {
    std::vector<pendrel::DrawRecord> out;
    for (const pendrel::DrawRecord& d : s.Draws()) {
      if (d.kind == "DrawViewData") out.push_back(d);
    }
    return out;
  }
  bool MenuEnabled(UINT id) {
    for (const mfc::MenuItem& item : s.ContextMenu()) {
      if (item.id == id) return item.Enabled();
    }
    return false;
  }
};

}  // namespace general_test
