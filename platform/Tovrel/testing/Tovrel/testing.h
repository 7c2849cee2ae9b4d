// Test controls of the Tovrel stand-in: the documents closed, failure on
// demand, the output folder. Only the headless host, tests, benchmarks,
// fuzzers and demos include this header (target Tovrel_testing); a
// deliverable never does.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "win/export.h"
#include "win/types.h"

namespace tovrel {

// A table row: its table, its page and its fields (CP932 texts).
struct Row {
  int table = 0;
  int page = 0;
  std::map<int, std::string> fields;
};

// A document as CloseDoc left it.
struct Document {
  int kind = 0;
  std::string form;  // the form file as given
  std::string text1, text2;
  int device = 0;
  ULONG flags = 0;
  int option = 0;
  int pages = 0;
  std::map<int, std::string> fields;                      // of the document
  std::map<int, std::map<int, std::string>> pageFields;   // page -> field -> text
  std::vector<Row> rows;                                  // in order
  std::vector<std::string> files;                         // written: the text file, then the pages
};

// The documents closed since the last reset, in order.
PLATFORM_API std::vector<Document> Documents();
// The CreateDoc after `count` more succeed gives -1 once.
PLATFORM_API void FailCreateDocAfter(int count);
// Where CloseDoc writes (a native folder that exists); empty: nowhere.
PLATFORM_API void SetOutputFolder(const std::string& folder);
// Forgets the documents and the failure, and numbers the written files from
// 1 again.
PLATFORM_API void Reset();

}  // namespace tovrel
