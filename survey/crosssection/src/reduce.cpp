/*
 * Turns the field rows of a cross-section survey into profile points and the rows of the
 * calculation book. Reducer::Run indexes the known points and lists the set-up rows; TrySetup then
 * takes one set-up through its back sight, its reference point and the observations up to the next
 * set-up. Each point goes through AppendPoint, which makes it findable by name and wakes the
 * set-ups waiting for that name. The store carries input and results, while the states run beside
 * its main list and are handed on to the sort. CalcSyubo is the whole calculation, from cleared
 * results to the centre point.
 */
#include "reduce.h"

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "numeric.h"
#include "profile.h"
#include "survey/text.h"

namespace brennic {

namespace {

using survey::FieldText;
using survey::SetField;

// Marks the measured and computed values as unset, so that a value the row type does not supply
// can be told from a real 0.
OdnCalcSyuboRec EmptyBookRow() {
  OdnCalcSyuboRec r{};
  r.offset = r.backReading = r.instrumentLevel = r.foreReading = r.heightDiff = ODN_UNSET;
  r.distance = r.height = r.stakeHeight = ODN_UNSET;
  r.hAngle = r.vAngle = r.slopeDistance = ODN_UNSET;
  return r;
}

bool IsObservation(int type) { return type == 2 || type == 5 || type == 7 || type == 8; }

// Level set-ups (1 and 6) pair with the level back sights 11 and 12, the others with the angle and
// distance back sights 13 and 14. A row that does not fit is no failure: TrySetup then works
// without a back sight.
bool BackSightFits(int backType, int setupType) {
  if (setupType == 1 || setupType == 6) return backType == 11 || backType == 12;
  return backType == 13 || backType == 14;
}

// Pole rows (8) go with every set-up type; types 5 and 7 need the instrument data of their own
// set-ups. TrySetup passes over an observation refused here, and the chain of pole rows goes on
// from the point before it.
bool Reduces(int setupType, int obsType) {
  switch (setupType) {
    case 1:
      return obsType == 2 || obsType == 8;
    case 3:
    case 4:
      return obsType == 2 || obsType == 5 || obsType == 8;
    case 6:
      return obsType == 7 || obsType == 8;
  }
  return false;
}

// Resolves the work list in passes. A set-up that fails waits for the one
// name whose arrival in the profile could let it succeed, and is tried again
// only then: in the current pass when it comes later in the work list, else
// in the next one. That is the order plain repeated passes give, without
// retrying set-ups that cannot have changed.
class Reducer {
 public:
  explicit Reducer(OdnStore& store) : s_(store), j_(store.jkn) {}

  std::vector<PointState> Run();

 private:
  // Distance, height, KL and stake of the set-up's point. TrySetup fills in what the back sight
  // yields, and FindReference completes or replaces it.
  struct Reference {
    double dp = 0, hp = 0, kp = 0, sp = 0;
  };
  struct BackSight {
    int mode = 0;  // 0 none, 1 from a bench mark, 2 from a turning point
    // Level of the instrument's line of sight, from which the set-up's own point is levelled.
    double ih = 0;
    double dp = 0;  // mode 2: distance of the set-up's point
    // Held here until the reference is found too, so a failed attempt leaves no row in the
    // calculation book.
    OdnCalcSyuboRec book;
  };
  // Not resolved: `waitFor` names the profile point that could change that
  // (none when nothing can).
  struct Attempt {
    bool resolved;
    std::optional<std::string> waitFor;
  };
  struct Bench {
    double h, k, s;
  };
  // The distance comes from the reference point, the height and KL from the turning point itself.
  struct Turning {
    double dr, h, k;
  };

  double R(double x, const OdnRndRule& rule) const { return Round(x, rule); }
  double A(double dms) const { return RoundAngle(dms, j_.rndAngle); }
  double LevelStake(int kind, double value, double reading) const;

  bool FindBenchMark(const std::string& name, Bench& out) const;
  bool FindTurningPoint(const std::string& name, const std::string& refName, Turning& out,
                        std::optional<std::string>& waitFor) const;
  bool FindReference(const std::string& name, int mode, Reference& ref);
  bool EvaluateBackSight(const OdnSyubo& row, BackSight& out, std::optional<std::string>& waitFor) const;
  Attempt TrySetup(std::size_t position);
  void AppendPoint(const OdnKsn& point, const PointState& state);
  void Wake(const std::string& name);

  OdnStore& s_;
  const OdnJkn j_;
  // Entry i belongs to s_.ksn[i]; AppendPoint alone adds to either, which keeps the two in step.
  std::vector<PointState> states_;
  std::unordered_map<std::string, int> knownByName_;    // first known point of a kind other than 1
  std::unordered_map<std::string, int> benchByName_;    // first known point of kind 1
  std::unordered_map<std::string, int> profileByName_;  // first profile point appended
  std::unordered_map<std::string, int> turningByName_;  // first profile point of line 3
  // Work positions by the name they wait for. A failed attempt registers under one name at most,
  // so a position is never queued twice.
  std::unordered_map<std::string, std::vector<std::size_t>> waiting_;
  // Ordered sets, so the first element is the earliest set-up in the work list.
  std::set<std::size_t> thisPass_, nextPass_;
  std::size_t cursor_ = 0;
};

double Reducer::LevelStake(int kind, double value, double reading) const {
  double s = value;
  if (kind == 3) s = R(value, j_.rndReading2) - reading;
  return R(s, j_.rndStake);
}

bool Reducer::FindBenchMark(const std::string& name, Bench& out) const {
  auto it = benchByName_.find(name);
  if (it == benchByName_.end()) return false;
  const OdnPtInfo& p = s_.points[it->second];
  out = {R(p.height, j_.rndHeight), R(p.kl, j_.rndKl), R(std::fabs(p.kl - p.height), j_.rndStake)};
  return true;
}

bool Reducer::FindTurningPoint(const std::string& name, const std::string& refName, Turning& out,
                               std::optional<std::string>& waitFor) const {
  auto ref = profileByName_.find(refName);
  if (ref == profileByName_.end()) {
    waitFor = refName;
    return false;
  }
  auto tp = turningByName_.find(name);
  if (tp == turningByName_.end()) {
    waitFor = name;
    return false;
  }
  out = {s_.ksn[ref->second].distance, s_.ksn[tp->second].height, states_[tp->second].kl};
  return true;
}

// Settles the set-up's point by mode. With a turning point (2) the values in ref stand as they
// came. Otherwise a known point supplies the distance, and a name found only in the profile
// supplies all values without a second entry. False means the name is in neither place, and
// nothing has been changed.
bool Reducer::FindReference(const std::string& name, int mode, Reference& ref) {
  ref.sp = 0;
  if (mode != 2) {
    auto known = knownByName_.find(name);
    if (known == knownByName_.end()) {
      auto seen = profileByName_.find(name);
      if (seen == profileByName_.end()) return false;
      ref.dp = s_.ksn[seen->second].distance;
      ref.hp = s_.ksn[seen->second].height;
      ref.kp = states_[seen->second].kl;
      return true;
    }
    OdnPtInfo& p = s_.points[known->second];
    ref.dp = R(p.distance, j_.rndDistance);
    // Levels carried over from a bench mark are written back to the known point, so a later set-up
    // on it without a back sight starts from them and not from the given height.
    if (mode == 1) {
      p.calcHeight = R(ref.hp, j_.rndHeight);
      p.calcKl = R(ref.kp, j_.rndKl);
      ref.hp = p.calcHeight;
      ref.kp = p.calcKl;
    } else if (p.calcHeight != ODN_UNSET) {
      ref.hp = R(p.calcHeight, j_.rndHeight);
      ref.kp = R(p.calcKl, j_.rndKl);
    } else {
      ref.hp = R(p.height, j_.rndHeight);
      ref.kp = R(p.kl, j_.rndKl);
      ref.sp = R(std::fabs(p.kl - p.height), j_.rndStake);
    }
  }
  OdnKsn point{};
  SetField(point.name, name);
  point.distance = ref.dp;
  point.height = ref.hp;
  point.kl = ref.kp;
  // The point is appended even when its name is already there, since the followers of this set-up
  // need an anchor beside them; SortProfile removes the repeat afterwards.
  int state = profileByName_.count(name) ? PointState::kRepeatedReference : PointState::kReference;
  AppendPoint(point, {state, 1, 2, 0, ref.kp});
  return true;
}

// Works out the instrument level from the row before the set-up. It writes only to out and
// waitFor, so it can be repeated at will while a turning point is still to come.
bool Reducer::EvaluateBackSight(const OdnSyubo& row, BackSight& out, std::optional<std::string>& waitFor) const {
  out.book = EmptyBookRow();
  OdnCalcSyuboRec& book = out.book;
  book.type = row.type;
  switch (row.type) {
    case 11:
    case 13: {
      std::string name(FieldText(row.bmBack.name));
      Bench bm;
      if (!FindBenchMark(name, bm)) return false;  // known points do not change: nothing to wait for
      double b;
      if (row.type == 11) {
        b = R(row.bmBack.reading, j_.rndReading);
        out.ih = R(bm.k + b, j_.rndKl);
      } else {
        const OdnBmStationBackRow& r = row.bmStationBack;
        Polar p = ReducePolar(j_, r.vAngle, r.slopeDistance);
        b = R(r.targetHeight, j_.rndReading);
        // The target stands b above the mark and p.v above the instrument: KL 10.000, target
        // height 1.500 and rise 0.300 give a level of 11.200.
        out.ih = R(bm.k + b - p.v, j_.rndKl);
        book.heightDiff = p.v;
        book.vAngle = A(r.vAngle);
        book.slopeDistance = R(r.slopeDistance, j_.rndDistance);
      }
      SetField(book.name, name);
      book.backReading = b;
      book.instrumentLevel = out.ih;
      book.height = bm.h;
      book.stakeHeight = bm.s;
      out.mode = 1;
      return true;
    }
    case 12:
    case 14: {
      const bool level = row.type == 12;
      std::string name(FieldText(level ? row.turnBack.name : row.turnStationBack.name));
      std::string refName(FieldText(level ? row.turnBack.refName : row.turnStationBack.refName));
      Turning tp;
      if (!FindTurningPoint(name, refName, tp, waitFor)) return false;
      double b;
      if (level) {
        b = R(row.turnBack.reading, j_.rndReading);
        out.ih = R(tp.k + b, j_.rndKl);
      } else {
        const OdnTurnStationBackRow& r = row.turnStationBack;
        Polar p = ReducePolar(j_, r.vAngle, r.slopeDistance);
        b = R(r.targetHeight, j_.rndReading);
        out.ih = R(tp.k + b - p.v, j_.rndKl);
        book.heightDiff = p.v;
        book.hAngle = A(r.hAngle);
        book.vAngle = A(r.vAngle);
        book.slopeDistance = R(r.slopeDistance, j_.rndDistance);
      }
      int refSide = level ? row.turnBack.refSide : row.turnStationBack.refSide;
      double o = R(level ? row.turnBack.offset : row.turnStationBack.offset, j_.rndDistance);
      // The sign is the reverse of an observation's, because the sight runs back to the reference:
      // with the reference at 5.00 and 2.00 away on side 2, the set-up's point lies at 3.00.
      if (refSide == 2) o = -o;
      out.dp = R(tp.dr + o, j_.rndDistance);
      SetField(book.name, name);
      book.offset = o;
      book.backReading = b;
      book.instrumentLevel = out.ih;
      book.height = tp.h;
      book.stakeHeight = 0;
      out.mode = 2;
      return true;
    }
  }
  // TrySetup lets only types 11 to 14 through, and each of them returns above.
  return false;
}

// Everything that can fail comes before the first change to the store, so a set-up can be tried
// again without leaving half its rows behind. Keep new failure exits above the first push to calc.
Reducer::Attempt Reducer::TrySetup(std::size_t position) {
  const WorkEntry entry = s_.work[position];
  const OdnSyubo row = s_.rows[entry.row];
  BackSight back;
  if (entry.row > 0 && BackSightFits(s_.rows[entry.row - 1].type, entry.type)) {
    std::optional<std::string> waitFor;
    if (!EvaluateBackSight(s_.rows[entry.row - 1], back, waitFor)) return {false, waitFor};
  }
  const int mode = back.mode;
  const double ih = back.ih;

  // The set-up row as a fore sight on its point (used after a back sight).
  Reference ref;
  double e = ODN_UNSET, i = ODN_UNSET, t = ODN_UNSET, d = ODN_UNSET;
  Polar sight{};
  std::string name;
  // Kp and Hp from the level the point's KL lies at and the point's stake.
  auto foreSight = [&](double klLevel, double stake) {
    ref.kp = R(klLevel, j_.rndKl);
    ref.hp = R(klLevel - stake, j_.rndHeight);
  };
  // Without a back sight ih is 0 and the levels worked out here mean nothing; FindReference
  // replaces them in mode 0.
  switch (entry.type) {
    case 1: {
      const OdnLevelSetupRow& r = row.levelSetup;
      name = FieldText(r.name);
      e = R(r.reading, j_.rndReading);
      foreSight(ih - e, LevelStake(r.stakeKind, r.stakeValue, e));
      break;
    }
    case 6: {
      const OdnOffsetSetupRow& r = row.offsetSetup;
      name = FieldText(r.name);
      e = R(r.reading, j_.rndReading);
      d = R(r.distance, j_.rndDistance);
      foreSight(ih - e, LevelStake(r.stakeKind, r.stakeValue, e));
      break;
    }
    case 3: {
      const OdnStationSetupRow& r = row.stationSetup;
      name = FieldText(r.name);
      i = R(r.instrumentHeight, j_.rndReading);
      foreSight(ih - i, R(r.stakeValue, j_.rndStake));
      break;
    }
    case 4: {
      const OdnFreeStationRow& r = row.freeStation;
      name = FieldText(r.name);
      sight = ReducePolar(j_, r.vAngle, r.slopeDistance);
      t = R(r.targetHeight, j_.rndReading);
      foreSight(sight.v + ih - t, R(r.stakeValue, j_.rndStake));
      break;
    }
  }
  if (mode == 2) ref.dp = back.dp;
  if (!FindReference(name, mode, ref)) return {false, name};

  // The back sight goes into the book ahead of its set-up, as in the field rows.
  if (mode != 0) s_.calc.push_back(back.book);
  OdnCalcSyuboRec book = EmptyBookRow();
  SetField(book.name, name);
  book.type = entry.type;
  book.distance = ref.dp;
  book.height = ref.hp;
  book.stakeHeight = ref.sp;
  switch (entry.type) {
    case 1:
    case 6:
      book.backReading = e;
      // With no back sight the level is derived the other way round, from the point's KL plus the
      // reading taken on it.
      book.instrumentLevel = mode == 0 ? R(ref.kp + e, j_.rndKl) : ih;
      if (entry.type == 6) book.offset = row.offsetSetup.side == 1 ? -d : d;
      break;
    case 3:
      book.instrumentLevel = mode == 0 ? R(ref.kp + i, j_.rndKl) : ih;
      book.heightDiff = i;
      book.line = 1;
      break;
    case 4:
      book.backReading = t;
      // Inverse of the fore sight above: target height 1.500, KL 10.000 and rise 0.200 give
      // 11.300, and 0.200 + 11.300 - 1.500 leads back to 10.000.
      book.instrumentLevel = mode == 0 ? R(t + ref.kp - sight.v, j_.rndKl) : ih;
      book.heightDiff = sight.v;
      book.hAngle = A(row.freeStation.hAngle);
      book.vAngle = A(row.freeStation.vAngle);
      book.slopeDistance = R(row.freeStation.slopeDistance, j_.rndDistance);
      break;
  }
  s_.calc.push_back(book);

  // Observations of the range. E and F follow the last point so that pole
  // rows chain from it.
  const double level = book.instrumentLevel;
  double stationAt = ref.dp;  // type 6: the instrument's own position
  // Side 1 counts as negative, so a point d away on side 1 puts the instrument at dp + d. With dp
  // 0 and d 3.00 it stands at 3.00, and a point 5.00 away on side 2 then lies at 8.00.
  if (entry.type == 6) stationAt = row.offsetSetup.side == 1 ? ref.dp + d : ref.dp - d;
  // For a free station this is the level of the target on the set-up's point, since ReduceTwoPoint
  // gives rises from that target and not from the instrument.
  const double sightLevel = entry.type == 4 ? R(ref.kp + t, j_.rndKl) : level;
  double lastDistance = entry.type == 6 ? stationAt : ref.dp;
  double lastKl = ref.kp;
  // The range may take in the back sight of the next set-up; IsObservation skips it.
  std::size_t end = position + 1 < s_.work.size() ? s_.work[position + 1].row : s_.rows.size();
  for (std::size_t r = entry.row + 1; r < end; ++r) {
    const OdnSyubo& o = s_.rows[r];
    if (!IsObservation(o.type) || !Reduces(entry.type, o.type)) continue;
    const OdnLevelObsRow& head = o.levelObs;  // line, side, keepOrder and name sit alike in every observation
    OdnCalcSyuboRec obs = EmptyBookRow();
    double k = 0, distance = 0, kl = 0, height = 0;
    std::string_view memo, memo2;
    switch (o.type) {
      case 2:
      case 7: {
        // Same fields at other places: type 7 has the reading first and
        // measures from the instrument.
        const bool fromInstrument = o.type == 7;
        const OdnLevelObsRow& v = o.levelObs;
        k = R(fromInstrument ? o.offsetObs.distance : v.distance, j_.rndDistance);
        double eo = R(fromInstrument ? o.offsetObs.reading : v.reading, j_.rndReading);
        double s = LevelStake(v.stakeKind, v.stakeValue, eo);
        double base = entry.type == 4 ? sightLevel : level;
        distance = (fromInstrument ? stationAt : ref.dp) + (head.side != 2 ? -k : k);
        kl = R(base - eo, j_.rndKl);
        // With stake kind 3, eo + s is the second reading, so the height is the sight level less
        // that reading.
        height = R(base - eo - s, j_.rndHeight);
        obs.foreReading = eo;
        obs.stakeHeight = std::fabs(s);
        memo = FieldText(v.memo);
        memo2 = FieldText(v.memo2);
        break;
      }
      case 5: {
        const OdnStationObsRow& v = o.stationObs;
        double to = R(v.targetHeight, j_.rndReading);
        double s = R(v.stakeValue, j_.rndStake);
        Polar own = ReducePolar(j_, v.vAngle, v.slopeDistance);
        double rise;
        // Type 3 stands on the reference point, so the sight itself gives the offset. Type 4
        // stands elsewhere and needs the difference between two sights.
        if (entry.type == 3) {
          k = own.h;
          rise = level + own.v;
        } else {
          const OdnFreeStationRow& st = row.freeStation;
          Polar two = ReduceTwoPoint(j_, st.hAngle, st.vAngle, st.slopeDistance, v.hAngle, v.vAngle, v.slopeDistance);
          k = two.h;
          rise = sightLevel + two.v;
        }
        distance = ref.dp + (head.side != 2 ? -k : k);
        kl = R(rise - to, j_.rndKl);
        height = R(rise - to - s, j_.rndHeight);
        obs.foreReading = to;
        // The book shows the rise of the sight as measured, also for type 4, where the point's
        // level comes from the two-point rise.
        obs.heightDiff = own.v;
        obs.stakeHeight = std::fabs(s);
        obs.hAngle = A(v.hAngle);
        obs.vAngle = A(v.vAngle);
        obs.slopeDistance = R(v.slopeDistance, j_.rndDistance);
        memo = FieldText(v.memo);
        memo2 = FieldText(v.memo2);
        break;
      }
      case 8: {
        const OdnPoleObsRow& v = o.poleObs;
        k = R(v.distance, j_.rndDistance);
        double dh = R(v.heightDiff, j_.rndReading);
        distance = lastDistance + (head.side != 2 ? -k : k);
        // Chains from the KL of the last point, not its height, so a stake there does not carry
        // on. From 4.00 with KL 10.00, a pole row of 1.50 on side 2 with difference -0.50 gives
        // 5.50 and 9.50.
        kl = R(lastKl + dh, j_.rndKl);
        height = R(lastKl + dh, j_.rndHeight);
        obs.heightDiff = dh;
        memo = FieldText(v.memo);
        memo2 = FieldText(v.memo2);
        break;
      }
    }
    lastDistance = distance;
    lastKl = kl;
    std::string_view obsName = FieldText(head.name);

    OdnKsn point{};
    SetField(point.name, obsName);
    point.distance = distance;
    point.height = height;
    point.kl = kl;
    SetField(point.memo, memo);
    SetField(point.memo2, memo2);
    point.side = head.side;
    int state = head.keepOrder == 2 ? PointState::kKeepsPlace : PointState::kPlaced;

    SetField(obs.name, obsName);
    obs.side = head.side;
    obs.line = head.line;
    obs.type = o.type;
    SetField(obs.memo, memo);
    SetField(obs.memo2, memo2);
    obs.offset = std::fabs(k);
    obs.distance = distance;
    obs.height = height;
    s_.calc.push_back(obs);
    // Comes last because it may wake other set-ups, which read the point's distance and levels
    // from the profile.
    AppendPoint(point, {state, head.line, head.side, 1, kl});
  }
  return {true, {}};
}

// Only the first point of a name enters the maps, since emplace leaves an existing entry alone;
// later lookups keep giving that first point.
void Reducer::AppendPoint(const OdnKsn& point, const PointState& state) {
  s_.ksn.push_back(point);
  states_.push_back(state);
  std::string name(FieldText(point.name));
  int index = static_cast<int>(s_.ksn.size() - 1);
  profileByName_.emplace(name, index);
  if (state.line == 3) turningByName_.emplace(name, index);
  Wake(name);
}

void Reducer::Wake(const std::string& name) {
  auto it = waiting_.find(name);
  if (it == waiting_.end()) return;
  // With the cursor at 5, a waiting position 7 still runs in this pass and position 2 in the next.
  for (std::size_t position : it->second) (position > cursor_ ? thisPass_ : nextPass_).insert(position);
  // The list goes as a whole; a set-up that fails again registers anew, perhaps under another
  // name.
  waiting_.erase(it);
}

std::vector<PointState> Reducer::Run() {
  for (std::size_t i = 0; i < s_.points.size(); ++i) {
    const OdnPtInfo& p = s_.points[i];
    // Bench marks are kept apart, so a name may stand for both a bench mark and a point on the
    // section. Of duplicates within one map the first counts.
    auto& map = p.kind == 1 ? benchByName_ : knownByName_;
    map.emplace(std::string(FieldText(p.name)), static_cast<int>(i));
  }
  for (std::size_t r = 0; r < s_.rows.size(); ++r) {
    int type = s_.rows[r].type;
    if (type == 1 || type == 3 || type == 4 || type == 6) s_.work.push_back({static_cast<int>(r), type});
  }
  for (std::size_t i = 0; i < s_.work.size(); ++i) thisPass_.insert(i);
  // Ends because a set-up is queued again only when a point is appended, which takes a set-up that
  // succeeds, and each succeeds once. Those still waiting at the end add no points and no book
  // rows.
  while (!thisPass_.empty()) {
    while (!thisPass_.empty()) {
      cursor_ = *thisPass_.begin();
      thisPass_.erase(thisPass_.begin());
      Attempt attempt = TrySetup(cursor_);
      if (!attempt.resolved && attempt.waitFor) waiting_[*attempt.waitFor].push_back(cursor_);
    }
    // thisPass_ is empty here, so the swap also leaves nextPass_ empty for the coming pass.
    std::swap(thisPass_, nextPass_);
  }
  // A member is not moved on return by itself; the explicit move avoids a copy, and the Reducer is
  // not used again.
  return std::move(states_);
}

}  // namespace

// Splits a sloping sight into horizontal distance and rise. Kind 2 measures the angle from the
// zenith, others from the horizontal: slope 10 at zenith angle 60 degrees, or at 30 degrees above
// the horizontal, gives 8.660 and 5.000 before the final rounding.
Polar ReducePolar(const OdnJkn& jkn, double vAngle, double slopeDistance) {
  double z = RoundAngle(vAngle, 2, jkn.rndAngle.mode);
  double d = Round(slopeDistance, 3, jkn.rndDistance.mode);
  double a = DmsToRadians(z);
  double h, v;
  if (jkn.vAngleKind == 2) {
    h = std::sin(a) * d;
    v = std::cos(a) * d;
  } else {
    h = std::cos(a) * d;
    v = std::sin(a) * d;
  }
  return {Round(h, jkn.rndDistance), Round(v, jkn.rndReading)};
}

// Both sights start from one station. The plane distance between the two targets comes from their
// coordinates: horizontal lengths 3 and 4 at a right angle give 5. The second value is positive
// when the second target is higher. Rounding waits until the end, so the parts add no error of
// their own.
Polar ReduceTwoPoint(const OdnJkn& jkn, double hAngle1, double vAngle1, double slope1, double hAngle2,
                     double vAngle2, double slope2) {
  auto radians = [&](double dms) { return DmsToRadians(RoundAngle(dms, 2, jkn.rndAngle.mode)); };
  double d1 = Round(slope1, 3, jkn.rndDistance.mode), d2 = Round(slope2, 3, jkn.rndDistance.mode);
  double a1 = radians(hAngle1), z1 = radians(vAngle1), a2 = radians(hAngle2), z2 = radians(vAngle2);
  bool zenith = jkn.vAngleKind == 2;
  double h1 = (zenith ? std::sin(z1) : std::cos(z1)) * d1, v1 = (zenith ? std::cos(z1) : std::sin(z1)) * d1;
  double h2 = (zenith ? std::sin(z2) : std::cos(z2)) * d2, v2 = (zenith ? std::cos(z2) : std::sin(z2)) * d2;
  double dx = std::cos(a1) * h1 - std::cos(a2) * h2;
  double dy = std::sin(a1) * h1 - std::sin(a2) * h2;
  return {Round(std::sqrt(dx * dx + dy * dy), jkn.rndDistance), Round(v2 - v1, jkn.rndReading)};
}

// Run appends to calc and work, so both are cleared for a repeated calculation. The pairing of
// states with the main list also relies on that list starting empty.
std::vector<PointState> Reduce(OdnStore& store) {
  store.InitKsn();
  store.calc.clear();
  store.work.clear();
  store.seido = {UnsetSeido(), UnsetSeido()};
  return Reducer(store).Run();
}

// The check runs before the sort, while the main list still holds the points of all lines;
// afterwards those of the sub and layer lists could no longer be found by name.
void CalcSyubo(OdnStore& store) {
  std::vector<PointState> states = Reduce(store);
  CheckAccuracy(store);
  SortProfile(store, states);
  if (store.jkn.insertCentre == 1) InsertCentre(store);
}

}  // namespace brennic
