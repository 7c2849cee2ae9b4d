/*
 * Turns the observation records of one run into field-book rows, carrying the height forward from
 * sight to sight. The first record must fix a starting height; each later one either sets up the
 * instrument again or takes a height from the current instrument height or the last row. Outward
 * runs come first, because a return run looks up its starting point in the outward rows and takes
 * missing stakes from the outward records. Runs also share the slot, which holds the height of the
 * latest row, and the known heights, to which end bench marks are added.
 */
#include "builder.h"

#include "field_book.h"
#include "numeric.h"
#include "survey/text.h"

namespace colvane {

// The first value under a trimmed name stays; a later one is dropped and gives false.
bool NameValues::Add(std::string_view name, double value) {
  return values_.emplace(TrimName(name), value).second;
}

// A missing name sets value to 0.0, not to unset, so callers must go by the result.
bool NameValues::Find(std::string_view name, double& value) const {
  value = 0.0;
  auto it = values_.find(TrimName(name));
  if (it == values_.end()) return false;
  value = it->second;
  return true;
}

// Doubles start unset so that a value never filled in makes sums from it unset too, while texts,
// correction, kind and mainPoint start at zero. A row counts as a setup until the caller clears
// isSetup.
JdnSyubo NewRow() {
  JdnSyubo row{};
  row.isSetup = 1;
  row.cumDistance = kUnset;
  row.segDistance = kUnset;
  row.backReading = kUnset;
  row.backVertical = kUnset;
  row.instrumentHeight = kUnset;
  row.foreReading = kUnset;
  row.foreVertical = kUnset;
  row.height = kUnset;
  row.stakeDiff = kUnset;
  row.groundHeight = kUnset;
  return row;
}

namespace {

// Relies on kinds 11 to 15 being consecutive.
bool IsSighted(int kind) { return kind >= JDN_KIND_ROUTE && kind <= JDN_KIND_END_BM; }

// One record in the terms both modes share, its values rounded.
struct Obs {
  bool levelling;
  int kind;
  std::string name;
  // A view, unlike name, so an Obs must not outlive the record it was read from.
  std::string_view remark;
  int mainPoint;
  double distance;
  double reading;  // staff reading or target height
  double stake;
  bool stakeIsReading;  // the stake is a staff reading on the ground
  double hAngle;
  double vertical;    // total station: the vertical component
  double horizontal;  // total station: the horizontal distance
};

class RunBuilder {
 public:
  RunBuilder(const RunInputs& in, std::vector<JdnSyubo>& rows, double& slot, const NameValues* stakes,
             const std::vector<JdnSyubo>* outwardRows)
      : in_(in), jkn_(in.jkn), rows_(rows), slot_(slot), stakes_(stakes), outwardRows_(outwardRows),
        start_(rows.size()) {}

  // Stops at the first record that cannot be used; rows added before it stay.
  void Run(const std::vector<JdnSokDat>& records) {
    if (records.empty() || !Start(records[0])) return;
    for (std::size_t i = 1; i < records.size(); ++i)
      if (!Step(records[i], i)) return;
  }

 private:
  double R1(double v) const { return Round(jkn_.stakeRule, v); }
  double R2(double v) const { return Round(jkn_.heightRule, v); }
  double R3(double v) const { return Round(jkn_.groundRule, v); }
  double R4(double v) const { return Round(jkn_.distanceRule, v); }
  double R5(double v) const { return Round(jkn_.readingRule, v); }
  bool IsReturn() const { return outwardRows_ != nullptr; }

  // Rounds readings, stakes and distances on entry, so later steps work from rounded values. The
  // horizontal angle, the vertical component and the horizontal distance stay unrounded here and
  // are rounded where they are used.
  Obs Read(const JdnSokDat& rec) const {
    Obs o{};
    o.levelling = rec.mode == 0;
    o.kind = rec.kind;
    o.name = std::string(survey::FieldText(rec.name));
    o.distance = R4(rec.distance);
    o.hAngle = kUnset;
    o.vertical = kUnset;
    o.horizontal = kUnset;
    if (o.levelling) {
      o.remark = survey::FieldText(rec.u.lv.remark);
      o.mainPoint = rec.u.lv.mainPoint;
      o.reading = R5(rec.u.lv.reading);
      o.stake = R1(rec.u.lv.stake);
      o.stakeIsReading = rec.u.lv.stakeIsDiff == 0;
    } else {
      o.remark = survey::FieldText(rec.u.ts.remark);
      o.mainPoint = rec.u.ts.mainPoint;
      o.reading = R5(rec.u.ts.targetHeight);
      o.stake = R1(rec.u.ts.stake);
      o.stakeIsReading = false;
      o.hAngle = rec.u.ts.hAngle;
      const double angle = VerticalAngle(jkn_.angleKind, rec.u.ts.vAngle1, rec.u.ts.vAngle2);
      const SightParts parts = ResolveSight(jkn_.angleKind, R4(rec.u.ts.slopeDistance), angle);
      o.vertical = parts.vertical;
      o.horizontal = parts.horizontal;
    }
    return o;
  }

  // Levelling gives 0.0 and not unset, so one height formula serves both modes.
  double Vertical(const Obs& o) const { return o.levelling ? 0.0 : R5(o.vertical); }

  // The last row of this run, a ground row at the end skipped.
  const JdnSyubo* LastRow() const {
    // Stops at start_, so rows of earlier runs in the same vector are not taken for this one. The
    // pointer holds only until the next Append, which may move the rows.
    for (std::size_t i = rows_.size(); i > start_; --i)
      if (rows_[i - 1].kind != -1) return &rows_[i - 1];
    return nullptr;
  }

  // recent_ keeps indexes because rows_ may reallocate as it grows.
  const JdnSyubo* RecentRow(const std::string& name) const {
    auto it = recent_.find(name);
    return it == recent_.end() ? nullptr : &rows_[it->second];
  }

  // Searches from the end, so the latest outward row of that name wins. Only for a return run,
  // where outwardRows_ is set.
  const JdnSyubo* RecentOutwardRow(const std::string& name) const {
    for (auto it = outwardRows_->rbegin(); it != outwardRows_->rend(); ++it)
      if (survey::FieldText(it->name) == name) return &*it;
    return nullptr;
  }

  // Sets stakeDiff and groundHeight of `row` from the record's stake, or in a
  // return run from the outward stakes; true when a ground row should follow.
  // `roundFirst`: the start row and turning points round stakeDiff before the
  // ground height is taken from it, sighted points after.
  bool StakeAndGround(JdnSyubo& row, const Obs& o, bool roundFirst, bool consultStakes) const {
    double diff;
    bool groundRow = false;
    // The record's own stake comes before one from the outward run.
    if (IsSet(o.stake)) {
      if (o.stakeIsReading) {
        // With 1.620 on the ground and 1.500 at the stake the difference is 0.120, so a height of
        // 10.000 gives a ground height of 9.880.
        diff = Diff(o.stake, o.reading);
        groundRow = in_.groundMode;
      } else {
        diff = o.stake;
      }
    } else if (!(consultStakes && stakes_ != nullptr && !o.name.empty() && stakes_->Find(o.name, diff))) {
      // With no stake found, the ground is taken to be at the point's own height and stakeDiff
      // stays unset.
      row.groundHeight = R3(row.height);
      return false;
    }
    // The order can change the last digit. With both rules at two decimals half up, height 10.00
    // and difference 0.125: rounding first gives 10.00 - 0.13 = 9.87, rounding after gives 9.875,
    // so 9.88.
    if (roundFirst) {
      row.stakeDiff = R1(diff);
      row.groundHeight = R3(Diff(row.height, row.stakeDiff));
    } else {
      row.groundHeight = R3(Diff(row.height, diff));
      row.stakeDiff = R1(diff);
    }
    return groundRow;
  }

  void Append(const JdnSyubo& row, bool groundRow, double groundReading) {
    rows_.push_back(row);
    // Overwrites an earlier entry, so a turning point continues from the latest row of its name.
    recent_[std::string(survey::FieldText(row.name))] = rows_.size() - 1;
    if (groundRow) {
      JdnSyubo ground = NewRow();
      ground.isSetup = 0;
      survey::SetField(ground.name, "GH");
      ground.foreReading = R1(groundReading);
      ground.kind = -1;
      rows_.push_back(ground);
      recent_["GH"] = rows_.size() - 1;
    }
    // Takes the height of the point itself, not of the ground row after it, whose height is unset.
    slot_ = row.height;
  }

  static void CopyTail(JdnSyubo& row, const Obs& o) {
    survey::SetField(row.remark, o.remark);
    row.kind = o.kind;
    row.mainPoint = o.mainPoint;
  }

  // Accepts a start bench mark or, in a return run only, a turning point. The start also needs a
  // reading and, for a total station, a slope distance; otherwise the run gives no rows.
  bool Start(const JdnSokDat& rec) {
    Obs o = Read(rec);
    double height = kUnset;
    double startCum = kUnset;
    if (o.kind == JDN_KIND_START_BM) {
      // Heights that Step stored from end bench marks are tried before FindBenchMark.
      if (!in_.known.Find(o.name, height) && !FindBenchMark(o.name, height)) return false;
    } else if (IsReturn() && o.kind == JDN_KIND_TURNING) {
      if (!IsSet(slot_)) return false;
      if (!o.name.empty()) {
        const JdnSyubo* from = RecentOutwardRow(o.name);
        if (from == nullptr) return false;
        height = from->height;
        startCum = from->cumDistance;
      } else {
        // An unnamed start goes on from the height that the last appended row left in the slot.
        height = slot_;
      }
      // With a known outward distance the return run measures its segments from there; otherwise
      // it starts from 0.0.
      fromOutwardCum_ = IsSet(startCum);
      o.distance = fromOutwardCum_ ? startCum : 0.0;
    } else {
      return false;
    }
    if (!IsSet(o.reading)) return false;
    if (!o.levelling && !IsSet(rec.u.ts.slopeDistance)) return false;
    prev_ = o.distance;

    JdnSyubo row = NewRow();
    survey::SetField(row.name, o.name);
    row.cumDistance = startCum;
    row.backReading = o.reading;
    row.backVertical = Vertical(o);
    row.height = R2(height);
    const bool ground = StakeAndGround(row, o, true, IsReturn());
    // Height plus reading less vertical component: 10.000 + 1.500 - 0 = 11.500 in levelling.
    // StakeAndGround and this line both need row.height set first.
    ih_ = R2(Diff(Sum(row.height, row.backReading), row.backVertical));
    row.instrumentHeight = ih_;
    CopyTail(row, o);
    Append(row, ground, o.stake);
    return true;
  }

  // Fails only for a turning point found neither in this run nor among the bench marks.
  bool Step(const JdnSokDat& rec, std::size_t index) {
    const Obs o = Read(rec);
    JdnSyubo row = NewRow();
    bool ground = false;
    if (IsSighted(o.kind)) {
      row.isSetup = 0;
      survey::SetField(row.name, o.name);
      Distances(row, o, index);
      // Must follow Distances, since it fills in only what the record's own distance left unset.
      if (!o.levelling) SightDistances(row, o);
      if (o.kind != JDN_KIND_HEIGHT_DIFF) {
        row.foreReading = o.reading;
        row.foreVertical = Vertical(o);
        // From an instrument height of 11.500, a fore sight of 1.200 in levelling gives 10.300.
        row.height = R2(Diff(Sum(ih_, row.foreVertical), row.foreReading));
        // Lets later runs start from this bench mark; a height already stored under the name is
        // kept.
        if (o.kind == JDN_KIND_END_BM && IsSet(row.height)) in_.known.Add(o.name, row.height);
      } else {
        // A height difference adds to the last row that is not a ground row, not to the instrument
        // height.
        const JdnSyubo* last = LastRow();
        row.foreVertical = o.reading;
        row.height = R2(Sum(o.reading, last != nullptr ? last->height : kUnset));
      }
      ground = StakeAndGround(row, o, false, IsReturn());
      CopyTail(row, o);
    } else if (o.kind == JDN_KIND_TURNING) {
      survey::SetField(row.name, o.name);
      row.backReading = o.reading;
      row.backVertical = Vertical(o);
      // An unnamed turning point continues from the previous point, a named one from its latest
      // row in this run.
      const JdnSyubo* from = o.name.empty() ? LastRow() : RecentRow(o.name);
      if (from != nullptr) {
        survey::SetField(row.name, survey::FieldText(from->name));
        row.height = from->height;
        // Stake and ground values are copied from that row; a stake in the turning record itself
        // is not used here.
        row.stakeDiff = from->stakeDiff;
        row.groundHeight = from->groundHeight;
        if (IsSet(from->cumDistance)) {
          // Moves the base of the next segment to the turning point, which need not be the last
          // point sighted.
          prev_ = from->cumDistance;
          row.cumDistance = from->cumDistance;
        }
      } else {
        double height;
        if (!FindBenchMark(o.name, height)) return false;
        row.height = R2(height);
        StakeAndGround(row, o, true, false);  // never a ground row here
      }
      row.height = R2(row.height);
      row.groundHeight = R3(row.groundHeight);
      ih_ = R2(Diff(Sum(row.height, row.backReading), row.backVertical));
      row.instrumentHeight = ih_;
      CopyTail(row, o);
    } else {
      // Other kinds, a second start bench mark included, still add a row, but its height is unset
      // and so is the slot after it.
      row.kind = o.kind;
      row.mainPoint = o.mainPoint;
    }
    Append(row, ground, o.stake);
    return true;
  }

  // Segment and cumulative distances of a sighted point.
  void Distances(JdnSyubo& row, const Obs& o, std::size_t index) {
    switch (o.kind) {
      case JDN_KIND_ROUTE:
      case JDN_KIND_PLUS:
      case JDN_KIND_OFF_ROUTE: {
        // Leaves prev_ and started_ alone, so the next point with a distance is measured from the
        // last known one.
        if (!IsSet(o.distance)) return;
        double seg;
        // Before the first segment prev_ holds the start record's distance to the next point,
        // which is the segment itself. With a start distance of 12.0 and cumulative distances 20.0
        // and 45.0, the segments are 12.0 and 25.0.
        if (started_ || (IsReturn() && fromOutwardCum_))
          seg = Magnitude(Diff(o.distance, prev_));
        else
          seg = o.levelling ? Magnitude(prev_) : prev_;
        started_ = true;
        row.segDistance = R4(seg);
        prev_ = o.distance;
        row.cumDistance = prev_;
        return;
      }
      case JDN_KIND_HEIGHT_DIFF: {
        double cum;
        // Right after the start the distance stands alone. Later it is added outward and
        // subtracted on return: from 100.0, a distance of 20.0 gives 120.0 or 80.0.
        if (index == 1)
          cum = o.distance;
        else
          cum = IsReturn() ? Diff(prev_, o.distance) : Sum(o.distance, prev_);
        row.segDistance = R4(Magnitude(o.distance));
        row.cumDistance = R4(cum);
        prev_ = row.cumDistance;
        started_ = true;
        return;
      }
      case JDN_KIND_END_BM:
        // The bench mark gets a segment but no cumulative distance, and prev_ stays at the point
        // before it.
        row.segDistance = R4(Magnitude(o.distance));
        started_ = true;
        return;
      default:
        return;
    }
  }

  // Total station: a segment distance from the last sight that had a
  // horizontal angle and a cumulative distance, by the cosine rule.
  void SightDistances(JdnSyubo& row, const Obs& o) {
    const bool byRule = o.kind == JDN_KIND_PLUS || o.kind == JDN_KIND_OFF_ROUTE || o.kind == JDN_KIND_END_BM;
    if (byRule && !IsSet(row.segDistance) && IsSet(o.hAngle)) {
      row.segDistance = R4(CosineDistance(lastAngle_, lastHorizontal_, o.hAngle, o.horizontal));
      started_ = true;
      // Only a plus point gets a cumulative distance this way; off-route points and end bench
      // marks get the segment alone.
      if (o.kind == JDN_KIND_PLUS && IsSet(row.segDistance) && !IsSet(row.cumDistance) && IsSet(lastCum_)) {
        row.cumDistance = R4(row.segDistance + lastCum_);
        prev_ = row.cumDistance;
      }
    }
    // The three last values change together, so angle, horizontal distance and cumulative distance
    // belong to one sight.
    if (o.kind != JDN_KIND_HEIGHT_DIFF && IsSet(o.hAngle) && IsSet(row.cumDistance)) {
      lastAngle_ = o.hAngle;
      lastHorizontal_ = R4(o.horizontal);
      lastCum_ = row.cumDistance;
    }
  }

  const RunInputs& in_;
  const JdnCalJkn& jkn_;
  std::vector<JdnSyubo>& rows_;
  double& slot_;
  const NameValues* stakes_;
  const std::vector<JdnSyubo>* outwardRows_;  // set for a return run
  const std::size_t start_;                   // the first row of this run
  std::unordered_map<std::string, std::size_t> recent_;  // name -> its latest row

  // Set by Start and by each turning point; the sights between them share it.
  double ih_ = kUnset;
  double prev_ = kUnset;
  bool started_ = false;
  bool fromOutwardCum_ = false;
  double lastAngle_ = kUnset;
  double lastHorizontal_ = kUnset;
  double lastCum_ = kUnset;
};

}  // namespace

void BuildOutward(const RunInputs& in, const std::vector<JdnSokDat>& records, std::vector<JdnSyubo>& rows,
                  double& slot) {
  // The null outward rows mark the run as outward, so no outward stakes are consulted.
  RunBuilder(in, rows, slot, nullptr, nullptr).Run(records);
}

void BuildReturn(const RunInputs& in, const std::vector<JdnSokDat>& records, const NameValues* stakes,
                 const std::vector<JdnSyubo>& outwardRows, std::vector<JdnSyubo>& rows, double& slot) {
  RunBuilder(in, rows, slot, stakes, &outwardRows).Run(records);
}

// Collects stake-to-ground differences by name for the return run; the first set value of a name
// wins. Values stay unrounded here, since StakeAndGround rounds them.
NameValues OutwardStakes(const std::vector<JdnSokDat>& records) {
  NameValues stakes;
  for (const JdnSokDat& r : records) {
    if (r.kind == JDN_KIND_TURNING || r.kind == JDN_KIND_HEIGHT_DIFF) continue;
    std::string_view name = survey::FieldText(r.name);
    if (name.empty()) continue;
    double value;
    if (r.mode == 0)
      value = r.u.lv.stakeIsDiff != 0 ? r.u.lv.stake : Diff(r.u.lv.stake, r.u.lv.reading);
    else
      value = r.u.ts.stake;
    // Skipping unset values leaves the name free for a later record that has a stake.
    if (IsSet(value)) stakes.Add(name, value);
  }
  return stakes;
}

}  // namespace colvane
