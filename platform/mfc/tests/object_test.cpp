/*
 * Checks that the run-time class information of objects made in the circles library and in this
 * program joins into one chain up to CObject.
 */
#include "mfc/object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "circles.h"

namespace {

// Derives straight from CObject, so it shares just the root with the shapes and serves as the
// unrelated class in both directions.
class CLocal : public CObject {
  DECLARE_DYNAMIC(CLocal)
};
IMPLEMENT_DYNAMIC(CLocal, CObject)

TEST(Object, RunTimeClassesChainAcrossLibraries) {
  std::unique_ptr<CObject> circle(MakeCircle());  // made in the circles library
  CLocal local;
  struct Case {
    const CObject* object;
    CRuntimeClass* cls;
    bool kind;
  } cases[] = {
      {circle.get(), RUNTIME_CLASS(CCircle), true}, {circle.get(), RUNTIME_CLASS(CShape), true},
      {circle.get(), RUNTIME_CLASS(CObject), true}, {circle.get(), RUNTIME_CLASS(CLocal), false},
      {&local, RUNTIME_CLASS(CShape), false},       {&local, RUNTIME_CLASS(CObject), true},
      {circle.get(), nullptr, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.object->IsKindOf(c.cls) != 0, c.kind) << (c.cls != nullptr ? c.cls->m_lpszClassName : "NULL");
  }
  CRuntimeClass* cls = circle->GetRuntimeClass();
  EXPECT_EQ(std::string(cls->m_lpszClassName), "CCircle");
  EXPECT_EQ(cls->m_nObjectSize, static_cast<int>(sizeof(CCircle)));
  // Compares addresses, not names, so it holds only while both sides use the same CRuntimeClass
  // object for CShape.
  EXPECT_EQ(cls->m_pBaseClass, RUNTIME_CLASS(CShape));
  EXPECT_EQ(RUNTIME_CLASS(CShape)->m_pBaseClass, RUNTIME_CLASS(CObject));
  EXPECT_EQ(RUNTIME_CLASS(CObject)->m_pBaseClass, nullptr);
}

}  // namespace
