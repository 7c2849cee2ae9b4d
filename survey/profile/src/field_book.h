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

// The bytes of text a name keeps: bench marks, section ends, point names and
// remarks, as the run summaries (JdnSyuboInf) and the readers hold them.
constexpr std::size_t kNameBytes = 16;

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

// A bench mark or section end name as the stores keep it: trimmed, cut at a
// character to kNameBytes and trimmed again, so that it fits every record
// field a name is copied into.
std::string StoredName(std::string_view name);

// Bench marks, by stored name. Adding changes nothing when it throws.
bool FindBenchMark(std::string_view name, double& height);
bool AddBenchMark(std::string_view name, double height);  // false when present
void ClearBenchMarks();

// Sections, with stored names: false when 99 exist (nothing changes).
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

// Merges all sections into one; false when there are none. Changes nothing
// when it throws.
bool MergeSections();

// Undoes what a change of several steps appended to the stores when it
// throws before Keep: bench marks, sections and observation lists added
// since it was made go again, the next section id and the current list are
// put back. Never throws.
class Appended {
 public:
  Appended();
  ~Appended();
  Appended(const Appended&) = delete;
  Appended& operator=(const Appended&) = delete;
  void Keep() { keep_ = true; }

 private:
  std::size_t benchMarks_;
  std::size_t sections_;
  std::size_t lists_;
  int nextSectionId_;
  int current_;
  bool keep_ = false;
};

}  // namespace colvane
