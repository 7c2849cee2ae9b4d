/*
 * Pairs the outward rows of the last reduction with their return rows and turns each pair into one
 * averaged result. BuildResults walks the outward rows forward while a cursor moves backward
 * through the return rows, because the return run covers the points in the opposite order.
 * ReturnIndex finds the partner at or before the cursor by name and distance, and Average folds
 * that row into a result already filled from the outward row. The row vectors must stay unchanged
 * while the index is in use, since it keeps a reference and positions.
 */
#include "results.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "field_book.h"
#include "numeric.h"
#include "survey/text.h"

namespace colvane {

namespace {

constexpr double kSameDistance = 1e-7;

// Return rows by name and distance, so that each result finds its match
// without walking the rows: distances that match fall into the same or a
// neighbouring bucket of width kSameDistance.
class ReturnIndex {
 public:
  // Positions go in ascending, so each bucket's list is sorted, which the binary search in Match
  // relies on. Rows with a NaN or infinite distance are left out and can never match.
  explicit ReturnIndex(const std::vector<JdnSyubo>& rows) : rows_(rows) {
    buckets_.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const double d = rows[i].cumDistance;
      if (!std::isfinite(d)) continue;
      buckets_[Key{std::string(survey::FieldText(rows[i].name)), Bucket(d)}].push_back(i);
    }
  }

  // The last row at or before `cursor` with this name and a distance within
  // kSameDistance, or -1.
  std::int64_t Match(std::string_view name, double distance, std::int64_t cursor) const {
    if (cursor < 0 || !std::isfinite(distance)) return -1;
    std::int64_t best = -1;
    const double b = Bucket(distance);
    // Two distances closer than the tolerance can lie on either side of a bucket edge: 1.9e-7
    // falls in bucket 1 and 2.1e-7 in bucket 2.
    for (double bucket : {b - 1, b, b + 1}) {
      auto it = buckets_.find(Key{std::string(name), bucket});
      if (it == buckets_.end()) continue;
      const std::vector<std::size_t>& rows = it->second;
      // Skips the positions after the cursor: with positions 2, 5, 9 and cursor 6 the walk back
      // starts at 5.
      auto end = std::upper_bound(rows.begin(), rows.end(), static_cast<std::size_t>(cursor));
      while (end != rows.begin()) {
        const std::size_t i = *--end;
        // Positions only fall from here, so this bucket cannot beat the match already found in
        // another.
        if (static_cast<std::int64_t>(i) <= best) break;
        // Neighbouring buckets also hold rows almost two widths away, so the exact distance still
        // decides.
        if (std::fabs(rows_[i].cumDistance - distance) < kSameDistance) {
          best = static_cast<std::int64_t>(i);
          break;
        }
      }
    }
    return best;
  }

 private:
  struct Key {
    std::string name;
    double bucket;
    bool operator==(const Key& o) const { return bucket == o.bucket && name == o.name; }
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::string>()(k.name) * 31 + std::hash<double>()(k.bucket);
    }
  };
  static double Bucket(double d) { return std::floor(d / kSameDistance); }

  const std::vector<JdnSyubo>& rows_;
  std::unordered_map<Key, std::vector<std::size_t>, KeyHash> buckets_;
};

// x taken as unset when too small to matter.
double Significant(double x) { return IsSet(x) && std::fabs(x) >= 1e-7 ? x : kUnset; }

void Average(JdnSeika& res, const JdnSyubo& o, const JdnSyubo& r, const JdnCalJkn& jkn, bool ground, int flag) {
  auto r1 = [&](double v) { return Round(jkn.stakeRule, v); };
  auto r2 = [&](double v) { return Round(jkn.heightRule, v); };
  auto r3 = [&](double v) { return Round(jkn.groundRule, v); };
  if (res.remark[0] == '\0' && r.remark[0] != '\0') survey::SetField(res.remark, survey::FieldText(r.remark));
  if (!IsSet(res.height))
    res.height = r.height;
  else if (IsSet(r.height))
    res.height = r2((res.height + r.height) / 2);

  if (!ground) {
    if (!IsSet(res.groundHeight))
      res.groundHeight = r.groundHeight;
    else if (IsSet(r.groundHeight))
      res.groundHeight = r3((res.groundHeight + r.groundHeight) / 2);
    // With flag 0 the mean just formed is replaced by a value derived from the averaged height,
    // which must therefore be computed first.
    if (flag == 0) {
      const bool stake = IsSet(r.stakeDiff) && std::fabs(r.stakeDiff) > 1e-7;
      res.groundHeight = r3(stake ? Diff(res.height, r1(r.stakeDiff)) : res.height);
    }
    return;
  }
  const double x = Significant(o.stakeDiff);
  const double v = Significant(r.stakeDiff);
  // Ground heights are averaged when both runs or neither have a stake value. When just one has
  // it, the ground height is derived again from the averaged height and that value.
  if (flag != 0) {
    if (!IsSet(res.groundHeight))
      res.groundHeight = r.groundHeight;
    else if (!IsSet(r.groundHeight))
      return;
    else if (IsSet(x) == IsSet(v))
      res.groundHeight = r3((res.groundHeight + r.groundHeight) / 2);
    else
      res.groundHeight = r3(Diff(res.height, r1(IsSet(x) ? x : v)));
    return;
  }
  // Stake values are averaged before use: 1.20 and 1.22 give 1.21, taken with the averaged height.
  if (IsSet(x) && IsSet(v))
    res.groundHeight = r3(Diff(res.height, r1((x + v) / 2)));
  else if (!IsSet(x) && !IsSet(v))
    res.groundHeight = r3(res.height);
  else
    res.groundHeight = IsSet(x) ? o.groundHeight : r.groundHeight;
}

}  // namespace

void BuildResults() {
  FieldBook& b = Book();
  b.results.clear();
  const JdnCalJkn& jkn = b.reducedConditions;
  const bool ground = b.GroundActive();
  const ReturnIndex index(b.returnRows);
  std::int64_t cursor = static_cast<std::int64_t>(b.returnRows.size()) - 1;
  for (const JdnSyubo& o : b.outwardRows) {
    if (o.kind != JDN_KIND_ROUTE && o.kind != JDN_KIND_PLUS && o.kind != JDN_KIND_HEIGHT_DIFF) continue;
    JdnSeika res = Defaults<JdnSeika>();
    std::memcpy(res.name, o.name, sizeof res.name);
    res.cumDistance = o.cumDistance;
    res.groundHeight = o.groundHeight;
    res.height = o.height;
    std::memcpy(res.remark, o.remark, sizeof res.remark);
    res.mainPoint = o.mainPoint;
    if (o.kind == JDN_KIND_PLUS)
      res.isPlus = 1;
    else if (o.kind == JDN_KIND_HEIGHT_DIFF)
      res.isPlus = o.mainPoint == 0 ? 1 : 0;
    const std::int64_t match = index.Match(survey::FieldText(res.name), res.cumDistance, cursor);
    if (match >= 0) {
      Average(res, o, b.returnRows[match], jkn, ground, b.resultGround);
      // Moving below the match uses a return row at most once and pairs repeated names in mirrored
      // order. After a match at row 0 the cursor is -1 and nothing more matches.
      cursor = match - 1;
    }
    b.results.push_back(res);
  }
}

}  // namespace colvane
