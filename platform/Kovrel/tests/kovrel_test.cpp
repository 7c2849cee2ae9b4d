/*
 * Checks that folders set through the test controls reach Kovrel objects trimmed, and can be
 * forgotten. The table outlives the test, so it is reset at both ends.
 */
#include "Kovrel/kovrel.h"

#include <gtest/gtest.h>

#include "Kovrel/testing.h"

namespace {

TEST(Kovrel, TheHostsFoldersWithoutATrailingSeparator) {
  kovrel::ResetKorvaPaths();
  kovrel::SetKorvaPath(KORVAPATH_PARTSROOT, "C:\\Korva\\Parts\\");
  kovrel::SetKorvaPath(KORVAPATH_SYSTEM, "/opt/korva/sys//");
  // In CP932 the bytes 95 5C form one character; dropping 5C would leave half of it.
  kovrel::SetKorvaPath(7, "C:\\\x95\x5C");  // the last '\' is a character's trail byte
  Kovrel k;
  EXPECT_STREQ(k.GetKorvaPath(KORVAPATH_PARTSROOT), "C:\\Korva\\Parts");
  EXPECT_STREQ(k.GetKorvaPath(KORVAPATH_SYSTEM), "/opt/korva/sys");
  EXPECT_STREQ(k.GetKorvaPath(7), "C:\\\x95\x5C");
  EXPECT_STREQ(k.GetKorvaPath(8), "");
  kovrel::SetKorvaPath(KORVAPATH_SYSTEM, nullptr);
  EXPECT_STREQ(Kovrel().GetKorvaPath(KORVAPATH_SYSTEM), "");
  kovrel::ResetKorvaPaths();
  // `k` was made before the reset, so this fails if an object keeps its own copy.
  EXPECT_STREQ(k.GetKorvaPath(KORVAPATH_PARTSROOT), "");
  kovrel::SetKorvaPath(KORVAPATH_BINDER, "D:\\Binder\\");
  EXPECT_STREQ(k.GetBinderPath(), "D:\\Binder");
  kovrel::ResetKorvaPaths();
}

}  // namespace
