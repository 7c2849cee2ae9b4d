/*
 * Fills a colour button and a pen width button from code, with no window behind them, and reads
 * the items back by index and by data number.
 */
#include "Rastel/attr_buttons.h"

#include <gtest/gtest.h>

namespace {

TEST(CDAColorButton, ColoursUnderTheirDataNumbers) {
  CDAColorButton b;
  EXPECT_EQ(b.GetImageType(), 0);
  b.SetImageType(2);
  EXPECT_EQ(b.GetImageType(), 2);
  // Adding answers the new item's index, 0 then 1; the data number is the caller's and may leave
  // gaps, as 3 does here.
  EXPECT_EQ(b.AddColor(0, RGB(255, 0, 0), 0), 0);
  EXPECT_EQ(b.AddColor(3, RGB(0, 128, 255), 0), 1);
  EXPECT_EQ(b.GetIndexNo(1), 3);
  EXPECT_EQ(b.GetColor(1), RGB(0, 128, 255));
  EXPECT_EQ(b.GetColor(2), 0xFFFFFFFFu);
  EXPECT_EQ(b.GetItemName(1), "0,128,255");
  EXPECT_NE(b.SetSelDataNo(3), 0);
  EXPECT_EQ(b.SetSelDataNo(1), 0);  // no such data number: the selection stays
  EXPECT_EQ(b.GetSelDataNo(), 3);
  b.RemoveAllColors();
  EXPECT_EQ(b.GetItemCount(), 0);
  EXPECT_EQ(b.GetSelDataNo(), -1);
}

TEST(CDAPenWidthButton, WidthsUnderTheirDataNumbers) {
  CDAPenWidthButton b;
  EXPECT_EQ(b.AppendPenThkInfo(1, 0.13, 1, "細線"), 0);
  EXPECT_EQ(b.AppendPenThkInfo(4, 0.5, 4, "太線"), 1);
  EXPECT_EQ(b.GetPenThk(1), 0.5);
  EXPECT_EQ(b.GetPenThkValue(1), 4u);
  // Index 2 names no item; no real width is negative.
  EXPECT_EQ(b.GetPenThk(2), -1.0);
  EXPECT_EQ(b.GetItemName(0), "細線");
  EXPECT_NE(b.SetSelDataNo(4), 0);
  EXPECT_EQ(b._GetSelIndex(), 1);
  b.ClearPenThkInfo();
  EXPECT_EQ(b.GetSelDataNo(), -1);
}

}  // namespace
