// The run builder: turns the observation records of one list, read in order,
// into field-book rows by the instrument-height method. A run starts at a
// known point and alternates instrument setups and sighted points; it ends
// at the first record that lacks what it needs (a start height, a start
// reading, a turning point's height), keeping the rows built so far.
//
// The outward form appends to the outward rows. The return form appends to
// the return rows; it may start where the outward run ended (a turning point
// first) and takes stake-to-ground values that it lacks from the outward
// stakes.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Colvane/colvane.h"

namespace colvane {

// Names (trailing white space trimmed) with values; the first value of a
// name stays.
class NameValues {
 public:
  bool Add(std::string_view name, double value);  // false when present
  bool Find(std::string_view name, double& value) const;  // value 0.0 when absent
  void Clear() { values_.clear(); }

 private:
  std::unordered_map<std::string, double> values_;
};

struct RunInputs {
  const JdnCalJkn& jkn;  // R1 to R5
  bool groundMode;       // ground readings get their own rows
  NameValues& known;     // heights of the end bench marks of runs built so far
};

// A row as it starts: a setup with every value unset.
JdnSyubo NewRow();

// Appends the rows of `records` to `rows`; `slot` receives each row's height.
void BuildOutward(const RunInputs& in, const std::vector<JdnSokDat>& records, std::vector<JdnSyubo>& rows,
                  double& slot);

// The same for a return run. `slot` holds the outward run's end height on
// entry; `stakes` (may be NULL) are the outward stakes of the section.
void BuildReturn(const RunInputs& in, const std::vector<JdnSokDat>& records, const NameValues* stakes,
                 const std::vector<JdnSyubo>& outwardRows, std::vector<JdnSyubo>& rows, double& slot);

// The stake-to-ground values of the outward records of a section by name.
NameValues OutwardStakes(const std::vector<JdnSokDat>& records);

}  // namespace colvane
