// The exported functions of the field book, without the file formats. No
// exception leaves an export: one that could throw (allocation) returns -5
// and changes nothing.
#include <cstring>
#include <vector>

#include "Colvane/colvane.h"
#include "field_book.h"
#include "numeric.h"
#include "reduction.h"
#include "results.h"
#include "survey/text.h"

using namespace colvane;

namespace {

// Runs f inside the exception barrier and passes its return code through. Whatever type is thrown
// becomes JDN_ERR_MEMORY, so f has to leave the book unchanged, or restore it, before an exception
// gets out.
template <typename F>
int Guarded(F f) {
  try {
    return f();
  } catch (...) {
    return JDN_ERR_MEMORY;
  }
}

// The outputs of a reduction, put back when one fails part way.
struct ReductionOutputs {
  // Copies the vectors, so making this can itself throw. Reduce therefore constructs it inside
  // Guarded, before anything has been changed.
  explicit ReductionOutputs(const FieldBook& b)
      : outwardRows(b.outwardRows),
        returnRows(b.returnRows),
        outwardInf(b.outwardInf),
        returnInf(b.returnInf),
        groundChecked(b.groundChecked),
        reducedConditions(b.reducedConditions) {}
  // Good for one use, since the rows are moved out of the saved copy. Moving the vectors allocates
  // nothing, so this can run inside a catch block without throwing again.
  void RestoreTo(FieldBook& b) {
    b.outwardRows = std::move(outwardRows);
    b.returnRows = std::move(returnRows);
    b.outwardInf = outwardInf;
    b.returnInf = returnInf;
    b.groundChecked = groundChecked;
    b.reducedConditions = reducedConditions;
  }
  std::vector<JdnSyubo> outwardRows, returnRows;
  JdnSyuboInf outwardInf, returnInf;
  bool groundChecked;
  JdnCalJkn reducedConditions;
};

// Snapshots the outputs, runs the reduction and rethrows after restoring, so that Guarded still
// turns the exception into its code. Only a throw restores: an error code that reduce returns
// normally is passed on with whatever the reduction has written.
int Reduce(bool distribute, int (*reduce)(bool, int, int, int), int sectionId, int direction, int resurvey) {
  return Guarded([&] {
    ReductionOutputs saved(Book());
    try {
      return reduce(distribute, sectionId, direction, resurvey);
    } catch (...) {
      saved.RestoreTo(Book());
      throw;
    }
  });
}

template <typename F>
void GuardedVoid(F f) {
  try {
    f();
  } catch (...) {
  }
}

// Tests the sign before the cast, because a negative int would turn into a huge unsigned value.
// With three entries, 0 to 2 pass and 3 fails.
bool InRange(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

// Copies the terminating NUL as well. Names kept through StoredName have at most kNameBytes (16)
// bytes, so the caller's buffer must hold 17.
void CopyName(char* out, const std::string& name) { std::memcpy(out, name.c_str(), name.size() + 1); }

}  // namespace

extern "C" {

SUITE_EXPORT int Jdn_OpnLib(void) { return 0; }
// Both names share one function body, so a change to Jdn_OpnLib changes this export too. The alias
// needs its target defined in this same source file under its unmangled name.
SUITE_EXPORT int Jdn_ClsSokDat(void) __attribute__((alias("Jdn_OpnLib")));

// Empties the stores and rows but keeps the conditions, survey information, run summaries and mode
// switches as they were.
SUITE_EXPORT int Jdn_ClsLib(void) {
  ClearBenchMarks();
  ClearSections();
  ClearLists();
  Book().outwardRows.clear();
  Book().returnRows.clear();
  Book().results.clear();
  return 0;
}

// A name that is already stored gives -1 and keeps its first height.
SUITE_EXPORT int Jdn_AddBM_High(const char* name, const double* height) {
  if (name == nullptr || height == nullptr) return -1;
  return Guarded([&] { return AddBenchMark(name, *height) ? 0 : -1; });
}

// The output is zeroed before the checks, so an unknown mark or a null name leaves 0.0 there. The
// lookup is guarded because normalising the name builds strings.
SUITE_EXPORT int Jdn_GetBM_High(const char* name, double* height) {
  if (height != nullptr) *height = 0.0;
  if (name == nullptr || height == nullptr) return -1;
  return Guarded([&] { return FindBenchMark(name, *height) ? 0 : -1; });
}

SUITE_EXPORT int Jdn_GetBM_Cnt(int* count) {
  if (count == nullptr) return -1;
  *count = static_cast<int>(Book().benchMarks.size());
  return 0;
}

// Marks come in the order they were added, as the index is a position in the store.
SUITE_EXPORT int Jdn_GetBM(int index, char* name, double* height) {
  const auto& marks = Book().benchMarks;
  if (name == nullptr || height == nullptr || !InRange(index, marks.size())) return -1;
  CopyName(name, marks[index].name);
  *height = marks[index].height;
  return 0;
}

SUITE_EXPORT int Jdn_InitBM(void) {
  ClearBenchMarks();
  return 0;
}

SUITE_EXPORT void Jdn_NulCalJkn(JdnCalJkn* out) {
  if (out != nullptr) FillDefaults(*out);
}

// Replaces the whole structure, reserved bytes included. reducedConditions, which belongs to the
// last reduction, is not touched.
SUITE_EXPORT void Jdn_PutCalJkn(const JdnCalJkn* in) {
  if (in != nullptr) std::memcpy(&Book().conditions, in, sizeof(JdnCalJkn));
}

SUITE_EXPORT void Jdn_GetCalJkn(JdnCalJkn* out) {
  if (out != nullptr) std::memcpy(out, &Book().conditions, sizeof(JdnCalJkn));
}

SUITE_EXPORT void Jdn_NulSokInf(JdnSokInf* out) {
  if (out != nullptr) FillDefaults(*out);
}

SUITE_EXPORT void Jdn_PutSokInf(const JdnSokInf* in) {
  if (in != nullptr) std::memcpy(&Book().info, in, sizeof(JdnSokInf));
}

SUITE_EXPORT void Jdn_GetSokInf(JdnSokInf* out) {
  if (out != nullptr) std::memcpy(out, &Book().info, sizeof(JdnSokInf));
}

// A null end name is stored as an empty one, which MergeSections later reads as an open end. The
// id is written only when the section was added; a full store gives -1.
SUITE_EXPORT int Jdn_AddKukan(int kind, const char* startBM, const char* endBM, int* id) {
  if (id == nullptr) return -1;
  return Guarded([&] {
    return AddSection(kind, startBM != nullptr ? startBM : "", endBM != nullptr ? endBM : "", *id) ? 0 : -1;
  });
}

SUITE_EXPORT int Jdn_GetKukanCnt(int* count) {
  if (count == nullptr) return -1;
  *count = static_cast<int>(Book().sections.size());
  return 0;
}

// Takes a position, not a section id: index 0 is the first stored section, and its id comes back
// through the output. Both name buffers need room for 17 bytes.
SUITE_EXPORT int Jdn_GetKukan(int index, int* id, int* kind, char* startBM, char* endBM) {
  const auto& sections = Book().sections;
  if (id == nullptr || kind == nullptr || startBM == nullptr || endBM == nullptr || !InRange(index, sections.size()))
    return -1;
  const Section& s = sections[index];
  *id = s.id;
  *kind = s.kind;
  CopyName(startBM, s.start);
  CopyName(endBM, s.end);
  return 0;
}

SUITE_EXPORT int Jdn_InitKukan(void) {
  ClearSections();
  return 0;
}

SUITE_EXPORT int Jdn_GoseiKukan(void) {
  return Guarded([] { return MergeSections() ? 0 : -1; });
}

SUITE_EXPORT void Jdn_NulSokDat(int mode, JdnSokDat* out) {
  if (out != nullptr) FillDefaults(mode, *out);
}

SUITE_EXPORT int Jdn_OpnSokDat(int sectionId, int direction, int resurvey) {
  return Guarded([&] {
    OpenList(sectionId, direction, resurvey);
    return 0;
  });
}

// Selects an existing list by position. A refused index leaves the earlier selection in place, and
// unlike Jdn_OpnSokDat this never creates a list.
SUITE_EXPORT int Jdn_OpnSokDatIdx(int listIndex) {
  if (!InRange(listIndex, Book().lists.size())) return -1;
  Book().current = listIndex;
  return 0;
}

// Works on the list last selected and gives -1 when there is none. If the vector cannot grow,
// push_back leaves the records as they were.
SUITE_EXPORT int Jdn_AddSokDat(const JdnSokDat* in) {
  ObsList* list = CurrentList();
  if (in == nullptr || list == nullptr) return -1;
  return Guarded([&] {
    list->records.push_back(StoredRecord(*in));
    return 0;
  });
}

SUITE_EXPORT int Jdn_PutSokDat(int index, const JdnSokDat* in) {
  ObsList* list = CurrentList();
  if (in == nullptr || list == nullptr || !InRange(index, list->records.size())) return -1;
  list->records[index] = StoredRecord(*in);
  return 0;
}

// Later records move down by one: after deleting index 1 of four, the former index 2 is found at
// 1.
SUITE_EXPORT int Jdn_DelSokDat(int index) {
  ObsList* list = CurrentList();
  if (list == nullptr || !InRange(index, list->records.size())) return -1;
  list->records.erase(list->records.begin() + index);
  return 0;
}

// Without a current list the count is still written, as 0, but the return is -1. An empty list
// gives 0 for both.
SUITE_EXPORT int Jdn_GetSokDatCnt(int* count) {
  if (count == nullptr) return -1;
  const ObsList* list = CurrentList();
  *count = list != nullptr ? static_cast<int>(list->records.size()) : 0;
  return list != nullptr ? 0 : -1;
}

SUITE_EXPORT int Jdn_GetSokDat(int index, JdnSokDat* out) {
  const ObsList* list = CurrentList();
  if (out == nullptr || list == nullptr || !InRange(index, list->records.size())) return -1;
  std::memcpy(out, &list->records[index], sizeof(JdnSokDat));
  return 0;
}

SUITE_EXPORT int Jdn_InitSokDat(void) {
  ClearLists();
  return 0;
}

SUITE_EXPORT int Jdn_GetSokLstCnt(int* count) {
  if (count == nullptr) return -1;
  *count = static_cast<int>(Book().lists.size());
  return 0;
}

SUITE_EXPORT int Jdn_GetSokLst(int listIndex, int* sectionId, int* direction, int* resurvey) {
  const auto& lists = Book().lists;
  if (sectionId == nullptr || direction == nullptr || resurvey == nullptr || !InRange(listIndex, lists.size()))
    return -1;
  *sectionId = lists[listIndex].sectionId;
  *direction = lists[listIndex].direction;
  *resurvey = lists[listIndex].resurvey;
  return 0;
}

// The lambda captures nothing, so it converts to the plain function pointer that Reduce takes. It
// drops the three key arguments, which makes the zeros mere fillers.
SUITE_EXPORT int Jdn_CalcSyuboAll(int distribute) {
  return Reduce(distribute != 0, [](bool d, int, int, int) { return ReduceAll(d); }, 0, 0, 0);
}

SUITE_EXPORT int Jdn_CalcSyubo(int distribute, int sectionId, int direction, int resurvey) {
  return Reduce(distribute != 0, ReduceList, sectionId, direction, resurvey);
}

SUITE_EXPORT int Jdn_InitSyubo(void) {
  Book().outwardRows.clear();
  Book().returnRows.clear();
  return 0;
}

SUITE_EXPORT int Jdn_GetSyuboCnt(int outward, int* count) {
  if (count == nullptr) return -1;
  *count = static_cast<int>(outward != 0 ? Book().outwardRows.size() : Book().returnRows.size());
  return 0;
}

SUITE_EXPORT int Jdn_GetSyubo(int outward, int index, JdnSyubo* out) {
  if (out == nullptr) return -1;
  // Reads into a local row first, so the caller's buffer stays untouched when ReadRow fails.
  JdnSyubo row;
  if (!ReadRow(outward != 0, index, row)) return -1;
  std::memcpy(out, &row, sizeof row);
  return 0;
}

SUITE_EXPORT int Jdn_GetSyuboInf(int outward, JdnSyuboInf* out) {
  if (out == nullptr) return -1;
  std::memcpy(out, outward != 0 ? &Book().outwardInf : &Book().returnInf, sizeof(JdnSyuboInf));
  return 0;
}

// Stores the mode and sets groundChecked again. If the last reduction had cleared that flag,
// GroundActive would otherwise stay false even with the mode switched on.
SUITE_EXPORT void Jdn_GetGH(int on) {
  Book().groundMode = on;
  Book().groundChecked = true;
}

SUITE_EXPORT void Jdn_Kaihou(int on) { Book().closure = on != 0 ? 'H' : 'O'; }

SUITE_EXPORT int Jdn_CalcSeika(void) {
  return Guarded([] {
    // Keeps a full copy of the results and moves it back on a throw, so a partly built list never
    // replaces the earlier one.
    std::vector<JdnSeika> saved = Book().results;
    try {
      BuildResults();
    } catch (...) {
      Book().results = std::move(saved);
      throw;
    }
    return 0;
  });
}

SUITE_EXPORT int Jdn_GetSeikaCnt(int* count, int* flaggedCount) {
  if (count == nullptr || flaggedCount == nullptr) return -1;
  int flagged = 0;
  // Counts the results with a non-zero isPlus. Both outputs are written after the loop, so a null
  // pointer for either leaves the other unwritten.
  for (const JdnSeika& r : Book().results)
    if (r.isPlus != 0) ++flagged;
  *count = static_cast<int>(Book().results.size());
  *flaggedCount = flagged;
  return 0;
}

SUITE_EXPORT int Jdn_GetSeika(int index, JdnSeika* out) {
  const auto& results = Book().results;
  if (out == nullptr || !InRange(index, results.size())) return -1;
  std::memcpy(out, &results[index], sizeof(JdnSeika));
  return 0;
}

SUITE_EXPORT void Jdn_NulSeika(JdnSeika* out) {
  if (out != nullptr) FillDefaults(*out);
}

SUITE_EXPORT int Jdn_AddSeika(const JdnSeika* in) {
  if (in == nullptr) return -1;
  return Guarded([&] {
    Book().results.push_back(StoredResult(*in));
    return 0;
  });
}

SUITE_EXPORT int Jdn_InitSeika(void) {
  Book().results.clear();
  return 0;
}

SUITE_EXPORT void Jdn_SeikaJiban(int on) { Book().resultGround = on; }

// Computes the distance between two sighted points from their horizontal angles and slope sights.
// The right-hand vertical angles are optional and are passed on as unset when missing.
SUITE_EXPORT int Jdn_CalKyori(const double* hAngle1, const double* vAngle1L, const double* vAngle1R,
                              const double* slope1, const double* hAngle2, const double* vAngle2L,
                              const double* vAngle2R, const double* slope2, double* out) {
  auto value = [](const double* p) { return p != nullptr ? *p : kUnset; };
  const double required[6] = {value(hAngle1), value(vAngle1L), value(slope1),
                              value(hAngle2), value(vAngle2L), value(slope2)};
  // The code names the first missing value by its place in the array: a missing slope1 gives -3
  // and a missing vAngle2L gives -5, which here does not mean a memory failure. A null out is
  // tested later and shares -1 with hAngle1.
  for (int i = 0; i < 6; ++i)
    if (!IsSet(required[i])) return -(i + 1);
  if (out == nullptr) return -1;
  const JdnCalJkn& jkn = Book().conditions;
  // Reduces one sight to its horizontal distance, already rounded by the distance rule. The final
  // distance is thus computed from rounded legs and then rounded once more.
  auto horizontal = [&](double vL, const double* vR, double slope) {
    const double angle = VerticalAngle(jkn.angleKind, vL, value(vR));
    return Round(jkn.distanceRule, ResolveSight(jkn.angleKind, slope, angle).horizontal);
  };
  const double d1 = horizontal(required[1], vAngle1R, required[2]);
  const double d2 = horizontal(required[4], vAngle2R, required[5]);
  *out = Round(jkn.distanceRule, CosineDistance(required[0], d1, required[3], d2));
  return 0;
}

SUITE_EXPORT void Jdn_CalRadDms(double* value) {
  if (value != nullptr) *value = RadToDms(*value);
}

SUITE_EXPORT void Jdn_CalDmsRad(double* value) {
  if (value != nullptr) *value = DmsToRad(*value);
}

}  // extern "C"
