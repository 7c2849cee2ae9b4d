// SIMA-type records: J records of the field book (with their J59 variant,
// which adds a format version to J00 and a face-right vertical angle to J08)
// and H records of the results. One record per line, the record code first,
// fields separated by commas; every written record ends with a comma.
#pragma once

#include <cstdio>
#include <string_view>

namespace colvane {

// The J59 variant of the reader and of the writer.
struct SimaVariants {
  bool readJ59 = false;
  bool writeJ59 = false;
};
SimaVariants& Variants();

// Reading J records: a read starts with an empty section-number map and no
// list selected; lines before the first J05 or J06 that matches, and lines of
// a section that could not be added (99 sections), are skipped.
void StartJRead();
// One line: 0 for J00 to J08 and J99, -1 for any other code, -5 for a J04
// whose section could not be added.
int ReadJLine(std::string_view line);
// -5 when a J04 of the read could not add its section, else 0.
int EndJRead();

// Appends the whole field book as J records; false when a write fails.
bool WriteJ(std::FILE* file, int number);

// Reading and writing H records. ReadHLine: false for a line that is no H
// record (H00, H01, H99).
bool ReadHLine(std::string_view line);
bool WriteH(std::FILE* file, int number);

}  // namespace colvane
