// The one levelling field book of the process and its stores: bench marks,
// conditions, survey information, sections, observation lists, rows, run
// summaries and results. Every export works on this state; one thread at a
// time uses it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Colvane/colvane.h"

namespace colvane {

constexpr int kMaxSections = 99;

struct BenchMark {
  std::string name;
  double height;
};

struct Section {
  int id;
  int kind;  // 0 two bench marks, 1 closed loop, 2 open
  std::string start;
  std::string end;
};

struct ObsList {
  int sectionId;
  int direction;  // 1 outward, 0 return
  int resurvey;   // 0 the valid run, 1 superseded
  std::vector<JdnSokDat> records;
};

struct FieldBook {
  FieldBook();

  std::vector<BenchMark> benchMarks;
  std::unordered_map<std::string, std::size_t> benchMarkIndex;
  JdnCalJkn conditions;
  JdnSokInf info;
  std::vector<Section> sections;
  int nextSectionId = 1;
  std::vector<ObsList> lists;
  int current = -1;  // index into lists, -1 when no list is current

  std::vector<JdnSyubo> outwardRows;
  std::vector<JdnSyubo> returnRows;
  JdnSyuboInf outwardInf;
  JdnSyuboInf returnInf;
  std::vector<JdnSeika> results;

  int groundMode = 0;         // as the client set it
  bool groundChecked = true;  // the last reduction found ground readings
  char closure = 'O';
  int resultGround = 1;
  JdnCalJkn reducedConditions;  // the working conditions of the last reduction

  // Ground-height mode as the rows were built: the client's mode, unless the
  // last reduction found no ground readings to use it on.
  bool GroundActive() const { return groundMode != 0 && groundChecked; }
};

FieldBook& Book();

// Text up to its first NUL with trailing white space removed.
std::string TrimName(std::string_view name);

// Bench marks, by trimmed name.
bool FindBenchMark(std::string_view name, double& height);
bool AddBenchMark(std::string_view name, double height);  // false when present
void ClearBenchMarks();

// Sections: false when 99 exist (nothing changes).
bool AddSection(int kind, std::string_view start, std::string_view end, int& id);
const Section* FindSection(int id);
void ClearSections();

// Observation lists: the index of the first list with this key, or -1.
int FindList(int sectionId, int direction, int resurvey);
// Selects the list with this key, appending an empty one when missing.
int OpenList(int sectionId, int direction, int resurvey);
void ClearLists();
// The records of the list with this key; empty when there is none.
const std::vector<JdnSokDat>& ListRecords(int sectionId, int direction, int resurvey);
// The current list, or NULL.
ObsList* CurrentList();

// A record with its name and remark cut at a character to fit their fields.
JdnSokDat StoredRecord(const JdnSokDat& in);
JdnSeika StoredResult(const JdnSeika& in);

// Write the defaults into the fields of a record; reserved bytes are left.
void FillDefaults(JdnCalJkn& out);
void FillDefaults(JdnSokInf& out);
void FillDefaults(int mode, JdnSokDat& out);
void FillDefaults(JdnSeika& out);
// The same on a zeroed record.
template <typename T>
T Defaults() {
  T out{};
  FillDefaults(out);
  return out;
}
inline JdnSokDat NewRecord(int mode) {
  JdnSokDat out{};
  FillDefaults(mode, out);
  return out;
}

// Store queries of the J-record reader and writer.
bool HasBothDirections(int sectionId);
bool HasResurveyList(int sectionId, int direction);
void MarkResurvey(int sectionId, int direction);

// Merges all sections into one; false when there are none.
bool MergeSections();

}  // namespace colvane
