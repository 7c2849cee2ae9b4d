/*
 * Checks that a part document starts without a database object and returns the one handed to it,
 * and that a plain document is not of its kind.
 */
#include "Zarvin/partdoc.h"

#include <gtest/gtest.h>

namespace {

TEST(Zarvin, APartDocumentIsADocumentThatKeepsItsSurveyDatabase) {
  CKPartDocument doc;
  EXPECT_TRUE(doc.IsKindOf(RUNTIME_CLASS(CKDocument)));
  EXPECT_EQ(doc.GetSvySysDB(), nullptr);
  doc.SetSvySysDB(std::make_unique<KorvaSvySysDB>(5));
  ASSERT_TRUE(doc.GetSvySysDB()->IsKindOf(RUNTIME_CLASS(KorvaSvySysDB)));
  EXPECT_EQ(static_cast<KorvaSvySysDB*>(doc.GetSvySysDB())->m_hZaDB, 5u);
  CKDocument plain;
  EXPECT_FALSE(plain.IsKindOf(RUNTIME_CLASS(CKPartDocument)));
}

}  // namespace
