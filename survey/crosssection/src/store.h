// OdnStore: everything one handle holds. The export layer checks a handle
// against the registry of live stores before it touches one, so a pointer
// that was never opened or is closed is refused, not followed.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Brennic/brennic.h"

struct OdnStore;

namespace brennic {

// Records in their reset state.
OdnJkn DefaultJkn();
OdnPartInfo DefaultPartInfo();
OdnChkInfo DefaultChkInfo();
OdnCalcSeidoRec UnsetSeido();
// accuracyClass of a handle whose caller never set the conditions: the first
// class.
constexpr int kInitialAccuracyClass = 1;

// One entry of the calculation's work list: a set-up row.
struct WorkEntry {
  int row;
  int type;
};

// The open file and what the readers last took from file headers.
struct FileState {
  std::string path;  // at most 259 bytes
  std::FILE* file = nullptr;
  bool writing = false;  // opened for writing or appending
  int readLineNo = 1;
  std::string readLineName;    // at most 127 bytes
  std::string readHeaderText;  // at most 127 bytes
};

// State of the format readers and writers that lives from one section to the
// next; reset whenever a file is opened.
struct FormatState {
  int oudanSectionCounter = 1;
  int oudanVersion = 0;
  double simaCentreHeight = ODN_UNSET;
  double simaCentreKl = ODN_UNSET;
  double simaCentreDistance = ODN_UNSET;
};

// The second-profile blocks of an open K57 file, found in one pass: for each
// profile number, the points of the first block headed with it.
struct K57Index {
  struct Point {
    double distance, kl, height;
    int pointClass;
  };
  std::vector<Point> points;
  std::unordered_map<int, std::pair<std::size_t, std::size_t>> blocks;  // [begin, end) of points
};

struct Callbacks {
  OdnReadMemo57Proc readMemo57 = nullptr;
  void* readMemo57User = nullptr;
  OdnWriteMemo57Proc writeMemo57 = nullptr;
  void* writeMemo57User = nullptr;
  OdnReadMemoK57Proc readMemoK57 = nullptr;
  void* readMemoK57User = nullptr;
  OdnWriteMemoK57Proc writeMemoK57 = nullptr;
  void* writeMemoK57User = nullptr;
};

using KsnList = std::vector<OdnKsn>;

}  // namespace brennic

struct OdnStore {
  OdnStore();
  virtual ~OdnStore();
  OdnStore(const OdnStore&) = delete;
  OdnStore& operator=(const OdnStore&) = delete;

  std::vector<OdnSyubo> rows;
  std::vector<OdnPtInfo> points;
  std::array<OdnChkInfo, 2> check;
  OdnKsnInfo ksnInfo;
  brennic::KsnList ksn;
  std::array<brennic::KsnList, ODN_LIST_COUNT> subKsn;
  std::array<brennic::KsnList, ODN_LIST_COUNT> lyrKsn;
  OdnPartInfo part;
  brennic::FileState file;
  brennic::FormatState format;
  std::optional<brennic::K57Index> k57Index;  // built at the first K57 read of a file
  OdnJkn jkn;
  std::array<OdnCalcSeidoRec, 2> seido;
  std::vector<brennic::WorkEntry> work;
  std::vector<OdnCalcSyuboRec> calc;
  brennic::Callbacks callbacks;

  // Odn_InitSyubo: no rows, no known points, both checks reset.
  void InitSyubo();
  // Odn_InitKsn: header name and value1 cleared, every profile list empty.
  void InitKsn();
  // Closes the open file, if any.
  void CloseFile();
};

namespace brennic {

// Registry of the stores handed out by Odn_OpnLib and not yet closed.
// Create returns nullptr when allocation fails.
OdnStore* CreateStore();
// The store behind `handle` when it is live, else nullptr.
OdnStore* LiveStore(OdnHandle handle);
void DestroyStore(OdnStore* store);

}  // namespace brennic
