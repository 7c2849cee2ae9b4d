/*
 * Turns constant column descriptions into the layout of part type 2378. The descriptions are
 * copied at library load into FieldType tables that own their titles, and BuildPartDef hands those
 * tables to a new FalvorDef, one record type after another. The caller gets a definition with its
 * three types or none at all: a refused type or an exception deletes the half-built object and
 * gives NULL.
 */
#include "definition.h"

#include <cstring>
#include <iterator>

#include "Hovrin/hovrin.h"

namespace {

// A column as constant data. Build copies the first four members in this order into a FieldType
// and clones the title, because pszTitle is a writable pointer that Free later deletes.
struct Column {
  ULONG code;
  double value1;
  double value2;
  ULONG value;
  const char* title;
};

constexpr Column kRefColumns[] = {
    {0x023603E9, 4294967294.0, 1.0, 10, "参照路線"},
    {0x10050000, 0.0, 0.0, 0, "作業名"},
};
// One entry for the terrain and one for each of the 13 texts of ROAD02378_ODNSDK_F, 14 in all.
// BuildPartDef repeats that 14 as a literal, so both have to change together.
constexpr Column kFormColumns[] = {
    {0x01C4039C, 2.0, 0.0, 0, "区分"},         {0x011F0D0D, 0.0, 0.0, 0, "作業名"},
    {0x111F0D0D, 0.0, 0.0, 0, "路線名"},       {0x211F0D0D, 0.0, 0.0, 0, "地区"},
    {0x311F0D0D, 0.0, 0.0, 0, "期間[自]"},     {0x411F0D0D, 0.0, 0.0, 0, "期間[至]"},
    {0x511F0D0D, 0.0, 0.0, 0, "計画機関"},     {0x611F0D0D, 0.0, 0.0, 0, "作業機関"},
    {0x711F0D0D, 0.0, 0.0, 0, "作業量"},       {0x811F0D0D, 0.0, 0.0, 0, "主任技術者"},
    {0x911F0D0D, 0.0, 0.0, 0, "点検者"},       {0xA11F0D0D, 0.0, 0.0, 0, "その他"},
    {0xB11F0D0D, 0.0, 0.0, 0, "誤りの有無"},   {0xC11F0D0D, 0.0, 0.0, 0, "異常の有無"},
};
constexpr Column kAddrColumns[] = {
    {0x00E60000, 4294967294.0, 1.0, 10, "横断成果パート"},
};

// The three column tables: built while the library loads, each title in
// storage of its own, and freed when it unloads. A title that cannot be
// copied stays NULL (a column without a heading).
class ColumnTables {
 public:
  ColumnTables() {
    Build(kRefColumns, ref_);
    Build(kFormColumns, form_);
    Build(kAddrColumns, addr_);
  }
  ~ColumnTables() {
    Free(ref_);
    Free(form_);
    Free(addr_);
  }
  ColumnTables(const ColumnTables&) = delete;
  ColumnTables& operator=(const ColumnTables&) = delete;

  const FieldType* Ref() const { return ref_; }
  const FieldType* Form() const { return form_; }
  const FieldType* Addr() const { return addr_; }

 private:
  template <std::size_t N>
  static void Build(const Column (&from)[N], FieldType (&to)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
      to[i] = FieldType{from[i].code, from[i].value1, from[i].value2, from[i].value, nullptr};
      std::size_t size = std::strlen(from[i].title) + 1;
      try {
        to[i].pszTitle = new char[size];
        std::memcpy(to[i].pszTitle, from[i].title, size);
      } catch (...) {
        to[i].pszTitle = nullptr;
      }
    }
  }
  template <std::size_t N>
  static void Free(FieldType (&table)[N]) {
    for (FieldType& f : table) {
      delete[] f.pszTitle;
      f.pszTitle = nullptr;
    }
  }

  FieldType ref_[std::size(kRefColumns)];
  FieldType form_[std::size(kFormColumns)];
  FieldType addr_[std::size(kAddrColumns)];
};

const ColumnTables g_tables;

}  // namespace

FalvorDef* BuildPartDef() {
  FalvorDef* def = nullptr;
  try {
    def = new FalvorDef(HOVRIN_PARTTYPE, 1, 0, 1);
    const FalvorStruct types[] = {
        {PART_FIXED, "横断精度管理表(固定参照)", 1, 2, g_tables.Ref()},
        {PART_FIXED, "横断精度管理表(書式)", 1, 14, g_tables.Form()},
        {PART_REPEATED, "横断精度管理表(横断成果)", HOVRIN_MAX_ADDR, 1, g_tables.Addr()},
    };
    // The order gives the record type numbers 0, 1 and 2 that HovrinData's accessors pass; a
    // swapped entry would pair their records with the wrong columns.
    for (const FalvorStruct& t : types) {
      if (!def->AddType(t)) {
        delete def;
        return nullptr;
      }
    }
    return def;
  } catch (...) {
    // Still NULL when the allocation itself threw, and deleting NULL does nothing.
    delete def;
    return nullptr;
  }
}
