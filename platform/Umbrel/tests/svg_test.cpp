/*
 * Fills one drawing with elements of different kinds, writes page 0 as SVG into a string and
 * searches that string for the expected tags, ids and text. A hidden element must not appear, and
 * a page that does not exist is refused.
 */
#include <gtest/gtest.h>

#include "drawing.h"

TEST(UmbrelSvg, EveryKindIsDrawn) {
  Drawing d;
  ULONG group = d.Group();
  d.Line(PT(0, 0), PT(10, 0), group);
  d.Polyline({PT(0, 5), PT(5, 5), PT(5, 10)}, 1);
  d.Arc(PT(10, 0), PT(0, 10), PT(-10, 0));
  d.Circle(PT(20, 20), 2);
  DELM_STR text(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  UMBRELSTR s;
  s.org = PT(3, 4);
  s.text = "標高<1>";
  s.flags = 1;
  text.SetGStr(0, s);
  ULONG textNo = d.Put(text);
  DELM_PT mark(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  mark.SetPt(0, PT(7, 7));
  d.Put(mark);
  DELM_SPL spl(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  std::vector<PT> pts{PT(0, 0), PT(5, 5), PT(10, 0)};
  spl.SetSpline(Spline(POLY(pts.data(), 3), 1));
  d.Put(spl);
  ULONG hidden = d.Line(PT(0, 0), PT(1, 1));
  auto h = d.Open(hidden);
  h->GetRec()->flags |= UMBRELELM_HIDE;
  // The flag was set only on the open object's record; Flush stores it so that the writer sees it.
  h->Flush();

  std::string svg;
  ASSERT_EQ(UmbrelWriteSvg(&d.u, 0, &svg), 1);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("<g id=\"e" + std::to_string(group) + "\">"), std::string::npos);
  EXPECT_NE(svg.find("<polyline"), std::string::npos);
  EXPECT_NE(svg.find("<polygon"), std::string::npos);
  EXPECT_NE(svg.find("<circle"), std::string::npos);
  // The origin (3, 4) is written with y = -4, because y grows downwards in SVG.
  EXPECT_NE(svg.find("id=\"e" + std::to_string(textNo) + "\" x=\"3\" y=\"-4\""), std::string::npos);
  EXPECT_NE(svg.find("\xe6\xa8\x99\xe9\xab\x98&lt;1&gt;"), std::string::npos);  // UTF-8, escaped
  EXPECT_NE(svg.find("text-anchor=\"middle\""), std::string::npos);
  // The closing quote is part of the search, so that e7 would not match e70.
  EXPECT_EQ(svg.find("id=\"e" + std::to_string(hidden) + "\""), std::string::npos);
  EXPECT_EQ(UmbrelWriteSvg(&d.u, 1, &svg), 0);
}
