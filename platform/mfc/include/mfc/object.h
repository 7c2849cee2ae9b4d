// The class library's root class and its run-time class tests.
//
// A class that can be tested declares DECLARE_DYNAMIC(Name) in its body and
// IMPLEMENT_DYNAMIC(Name, Base) in one source file of its library; then
// RUNTIME_CLASS(Name) names its run-time class and obj->IsKindOf(...) tells
// whether an object is of that class or derives from it. The run-time class
// is a constant object that names its base class by address; the dynamic
// loader fills that address in before any constructor runs, so a class may
// derive from a class of another shared library (whose class, exported with
// it, carries the visibility of its library's API macro).
#pragma once

#include "win/export.h"
#include "win/types.h"

class CObject;

struct PLATFORM_API CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  const CRuntimeClass* m_pBaseClass;  // NULL for CObject

  // This class is `base` or derives from it.
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

class PLATFORM_API CObject {
 public:
  virtual ~CObject();
  virtual CRuntimeClass* GetRuntimeClass() const;
  // The object's class is `cls` or derives from it; FALSE for NULL.
  BOOL IsKindOf(const CRuntimeClass* cls) const;

  static const CRuntimeClass classCObject;

 protected:
  CObject() = default;

 private:
  // As in the class library, objects are not copied unless a class says how.
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;
};

#define RUNTIME_CLASS(class_name) (const_cast<CRuntimeClass*>(&class_name::class##class_name))

#define DECLARE_DYNAMIC(class_name)                  \
 public:                                             \
  static const CRuntimeClass class##class_name;      \
  CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                         \
  const CRuntimeClass class_name::class##class_name = {#class_name, sizeof(class_name),      \
                                                        RUNTIME_CLASS(base_class_name)};     \
  CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }
