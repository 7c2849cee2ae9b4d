/*
 * Turns the observation lists of the field book into reduced rows and a summary for the outward
 * and the return run. ReduceAll takes the sections forwards for the outward run and backwards for
 * the return; ReduceList handles one list. Both clear the old result, have the builder produce the
 * rows, compute the closure and then go through Finish, which merges, summarises, distributes and
 * signs in that order. The result stays in the shared Book(), from which ReadRow hands out single
 * rows as adjusted copies.
 */
#include "reduction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "builder.h"
#include "field_book.h"
#include "numeric.h"
#include "survey/text.h"

namespace colvane {

namespace {

// One levelling record with a stake that is set, not zero and not marked as a difference is
// enough; a stake of 0 counts as no reading.
bool HasGroundReadings(const std::vector<JdnSokDat>& records) {
  for (const JdnSokDat& r : records)
    if (r.mode == 0 && r.u.lv.stakeIsDiff == 0 && IsSet(r.u.lv.stake) && std::fabs(r.u.lv.stake) > 1e-7)
      return true;
  return false;
}

JdnSyuboInf EmptySummary() {
  // The braces zero the sums, counts and names, so Summarize can add to them at once; only the two
  // heights and the distance need the unset marker.
  JdnSyuboInf inf{};
  inf.endHeight = kUnset;
  inf.startHeight = kUnset;
  inf.totalDistance = kUnset;
  return inf;
}

// Runs before the callers' early returns, so a failed reduction leaves no rows or totals of the
// previous one behind.
void StartReduction(FieldBook& b) {
  b.outwardRows.clear();
  b.returnRows.clear();
  b.outwardInf = EmptySummary();
  b.returnInf = EmptySummary();
}

// Rows that count for the summary and the distribution: in ground-height mode
// a ground row at the end is set aside.
std::size_t WorkingCount(const std::vector<JdnSyubo>& rows, bool ground) {
  std::size_t n = rows.size();
  if (ground && n > 0 && rows[n - 1].kind == -1) --n;
  return n;
}

bool SameName(const JdnSyubo& a, const JdnSyubo& b) { return survey::FieldText(a.name) == survey::FieldText(b.name); }

// The summary's name and height of a bench mark found in the store. The
// summary is packed: its height is returned, never bound by reference.
double SetBenchMark(char (&field)[17], double height, const std::string& name) {
  double h;
  // On an empty or unknown name the field stays blank and the old height is kept. The blank name
  // matters later: Distribute, Finish and ReduceAll read it as "not tied to a bench mark".
  if (name.empty() || !FindBenchMark(name, h)) return height;
  survey::SetField(field, name);
  return h;
}

void Closure(JdnSyuboInf& inf, bool hasRows, double endSlot, const JdnCalJkn& jkn) {
  if (!IsSet(inf.startHeight) || !IsSet(inf.endHeight) || !hasRows) return;
  const JdnRule& r2 = jkn.heightRule;
  inf.givenDiff = Round(r2, Round(r2, inf.endHeight) - Round(r2, inf.startHeight));
  inf.givenDiff2 = inf.givenDiff;
  // The sign is that of the correction: a given end of 12.000 and a reached height of 11.996 give
  // +0.004, which Distribute adds to the rows.
  if (IsSet(endSlot)) inf.misclosure = Round(r2, Round(r2, inf.endHeight) - endSlot);
}

// A turning point sighted as a point and then set up on becomes one row.
void MergeTurningPoints(std::vector<JdnSyubo>& rows, bool ground) {
  if (rows.size() < 2) return;
  std::vector<bool> removed(rows.size(), false);
  std::size_t s = rows.size() - 1;
  // Walks from the last row to the first, so a merge only marks a row that has already been
  // passed, and the indexes stay valid until the rows are compacted below.
  while (s >= 1) {
    std::size_t next = s - 1;
    const JdnSyubo& setup = rows[s];
    if (setup.isSetup != 0 && !(ground && setup.kind == -1)) {
      std::size_t p = s - 1;
      // In ground mode a ground row may stand between the sighted point and its setup; it is
      // stepped over and kept, and so follows the merged row.
      if (ground && rows[p].kind == -1 && p >= 1) --p;
      JdnSyubo& point = rows[p];
      if (point.isSetup == 0 && SameName(point, setup)) {
        // The earlier row survives: it keeps its fore sight and takes the back sight and
        // instrument height of the setup. Distance and remark are filled in only where it has
        // none.
        if (!IsSet(point.segDistance) && IsSet(setup.segDistance)) point.segDistance = setup.segDistance;
        point.isSetup = 1;
        point.backReading = setup.backReading;
        point.backVertical = setup.backVertical;
        point.instrumentHeight = setup.instrumentHeight;
        if (point.remark[0] == '\0') std::memcpy(point.remark, setup.remark, sizeof point.remark);
        point.mainPoint = (point.mainPoint != 0 || setup.mainPoint != 0) ? 1 : point.mainPoint;
        removed[s] = true;
        if (p == 0) break;
        // Both rows of the pair are done with, so the walk goes on before the point.
        next = p - 1;
      }
    }
    if (next < 1) break;
    s = next;
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (!removed[i]) rows[kept++] = rows[i];
  rows.resize(kept);
}

void Summarize(const std::vector<JdnSyubo>& rows, JdnSyuboInf& inf, const JdnCalJkn& jkn, bool ground) {
  const std::size_t n = WorkingCount(rows, ground);
  if (n == 0) return;
  auto r5 = [&](double v) { return Round(jkn.readingRule, v); };
  const JdnSyubo& first = rows[0];
  // The first row gives only a back sight and counts as the first setup, which is why the loop
  // below starts at 1.
  if (IsSet(first.backReading)) inf.sumBack = r5(first.backReading);
  if (IsSet(first.backVertical)) inf.sumBackVertical = r5(first.backVertical);
  inf.setupCount = 1;
  double low = kUnset, high = kUnset, total = kUnset;
  auto widen = [&](double cum) {
    if (!IsSet(cum)) return;
    if (!IsSet(low) || cum < low) low = cum;
    if (!IsSet(high) || cum > high) high = cum;
  };
  widen(first.cumDistance);
  auto addFore = [&](double fore, double vertical) {
    if (IsSet(fore)) inf.sumFore = r5(inf.sumFore + fore);
    if (IsSet(vertical)) inf.sumForeVertical = r5(inf.sumForeVertical + vertical);
  };
  std::unordered_map<std::string, std::size_t> latest;  // name -> nearest earlier row from index 1
  for (std::size_t i = 1; i < n; ++i) {
    const JdnSyubo& row = rows[i];
    const bool last = i + 1 == n;
    std::string name(survey::FieldText(row.name));
    if (row.isSetup != 0) {
      if (IsSet(row.backReading)) inf.sumBack = r5(inf.sumBack + row.backReading);
      if (IsSet(row.backVertical)) inf.sumBackVertical = r5(inf.sumBackVertical + row.backVertical);
      ++inf.setupCount;
      // A setup without a fore sight of its own borrows that of the nearest earlier row of the
      // same name; without it the back sight would enter the sum with no matching fore sight.
      if (IsSet(row.foreReading) || IsSet(row.foreVertical)) {
        addFore(row.foreReading, row.foreVertical);
      } else if (auto it = latest.find(name); it != latest.end()) {
        addFore(rows[it->second].foreReading, rows[it->second].foreVertical);
      }
    } else if (last) {
      addFore(row.foreReading, row.foreVertical);
    }
    // Only the first segment found and that of the last row are added to the span: a span of 100
    // with segments of 5 and 3 gives 108.
    if (IsSet(row.segDistance)) {
      if (!IsSet(total))
        total = std::fabs(row.segDistance);
      else if (last)
        total += std::fabs(row.segDistance);
    }
    widen(row.cumDistance);
    // Stored after the lookup, so that a setup finds an earlier row and not itself.
    latest[std::move(name)] = i;
  }
  // Back minus fore, each less its vertical part: a back sum of 1.500 and a fore sum of 0.500
  // without verticals give a rise of 1.000.
  inf.observedDiff = r5((inf.sumBack - inf.sumBackVertical) - (inf.sumFore - inf.sumForeVertical));
  if (IsSet(low)) inf.totalDistance = Round(jkn.distanceRule, (high - low) + (IsSet(total) ? total : 0.0));
}

// A count of correction units, half up, within 64 bits.
std::int64_t CorrectionCount(double units) {
  const double v = Round(JdnRule{0, {0, 0}, 1}, units);
  // NaN fails to equal itself and counts as no correction; converting it to an integer would be
  // undefined.
  if (!(v == v)) return 0;
  // Just below 2^63, so a value that passes both tests fits the cast.
  constexpr double kLimit = 9.2e18;
  if (v >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (v <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

int Saturate(std::int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

std::int64_t AddCounts(std::int64_t a, std::int64_t b) {
  std::int64_t sum;
  // A sum overflows only when both operands have the same sign, so the sign of b tells which limit
  // to use.
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<std::int64_t>::max()
                                                       : std::numeric_limits<std::int64_t>::min();
  return sum;
}

void SignDistances(std::vector<JdnSyubo>& rows, bool outward) {
  if (rows.empty()) return;
  double reference = rows[0].cumDistance;
  for (JdnSyubo& row : rows) {
    if (!IsSet(row.cumDistance)) continue;
    // The reference moves with each set distance: outward distances of 0, 50 and 40 make the third
    // row's segment negative, because it runs back from 50. On the return run the test is
    // reversed.
    const bool against = outward ? row.cumDistance < reference : row.cumDistance > reference;
    if (IsSet(reference) && against && IsSet(row.segDistance) && row.segDistance > 0)
      row.segDistance = -row.segDistance;
    reference = row.cumDistance;
  }
}

void ShiftReturn(FieldBook& b, double a, const JdnCalJkn& jkn) {
  JdnSyuboInf& inf = b.returnInf;
  inf.startHeight = Sum(inf.startHeight, a);
  for (JdnSyubo& row : b.returnRows) {
    if (!IsSet(row.height)) continue;
    // Height, ground height and instrument height move together, so the readings still fit the
    // rows after the shift.
    row.height += a;
    if (IsSet(row.groundHeight))
      row.groundHeight = Round(jkn.groundRule, IsSet(row.stakeDiff) ? row.height - row.stakeDiff : row.height);
    if (row.isSetup != 0 && IsSet(row.instrumentHeight)) row.instrumentHeight += a;
  }
  if (b.closure == 'O') {
    inf.misclosure = 0.0;
    // The end stays put while the start rises by a, so the given difference shrinks by a.
    inf.givenDiff = Diff(inf.givenDiff, a);
    inf.givenDiff2 = inf.givenDiff;
  }
}

void HalveClosure(FieldBook& b, const JdnCalJkn& jkn) {
  JdnSyuboInf& out = b.outwardInf;
  JdnSyuboInf& ret = b.returnInf;
  const JdnRule& r2 = jkn.heightRule;
  // The return difference has the opposite sign, so subtracting it averages the two: 1.004 out and
  // -1.000 back give 1.002, and each run gets a misclosure of -0.002.
  const double half = Round(r2, (out.observedDiff - ret.observedDiff) * 0.5);
  out.misclosure = Round(r2, half - out.observedDiff);
  out.endHeight = Sum(out.endHeight, out.misclosure);
  ret.misclosure = Round(r2, -half - ret.observedDiff);
  out.givenDiff = Round(r2, Diff(Round(r2, out.endHeight), Round(r2, out.startHeight)));
  out.givenDiff2 = out.givenDiff;
  ret.givenDiff = IsSet(out.givenDiff) ? -out.givenDiff : kUnset;
  ret.givenDiff2 = ret.givenDiff;
}

void Finish(FieldBook& b, const JdnCalJkn& jkn, bool ground, bool distribute, bool halve) {
  // The order matters: sums need the merged rows, halving needs the observed differences from the
  // sums, and distribution needs the misclosure that halving may replace.
  MergeTurningPoints(b.outwardRows, ground);
  MergeTurningPoints(b.returnRows, ground);
  Summarize(b.outwardRows, b.outwardInf, jkn, ground);
  Summarize(b.returnRows, b.returnInf, jkn, ground);
  const JdnSyuboInf& ret = b.returnInf;
  if (halve && !b.returnRows.empty() && b.closure == 'H' && ret.startName[0] == '\0' && IsSet(ret.startHeight) &&
      IsSet(ret.endHeight))
    HalveClosure(b, jkn);
  if (distribute) {
    Distribute(b.outwardRows.data(), b.outwardRows.size(), b.outwardInf, jkn, ground, b.closure);
    Distribute(b.returnRows.data(), b.returnRows.size(), b.returnInf, jkn, ground, b.closure);
  }
  SignDistances(b.outwardRows, true);
  SignDistances(b.returnRows, false);
}

}  // namespace

void Distribute(JdnSyubo* rows, std::size_t count, JdnSyuboInf& inf, const JdnCalJkn& jkn, bool ground,
                char method) {
  if (count == 0) return;
  const bool hasStart = inf.startName[0] != '\0';
  const bool hasEnd = inf.endName[0] != '\0';
  // Method 'O' needs a bench mark at both ends; the other methods make do with one.
  if (method == 'O' ? !(hasStart && hasEnd) : !(hasStart || hasEnd)) return;
  const std::size_t n = (ground && rows[count - 1].kind == -1) ? count - 1 : count;
  if (n < 2) return;
  const bool bySetups = jkn.distributeKind == 1;
  double steps = 0, length = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // The start row is no step and the last row is one even without a setup, so steps is at least
    // 1 here and the division below cannot be by zero.
    if (bySetups && i > 0 && (rows[i].isSetup != 0 || i + 1 == n)) steps += 1;
    if (!bySetups && IsSet(rows[i].segDistance) && IsSet(rows[i].cumDistance)) length += std::fabs(rows[i].segDistance);
  }
  // With no usable length there is nothing to share by, and the division below would fail.
  if (!bySetups && length <= 1e-7) return;
  const int digits = std::min<int>(jkn.heightRule.digits, 9);
  const double unit = digits > 0 ? std::pow(10.0, digits) : 1.0;
  const double misclosure = inf.misclosure;
  auto r2 = [&](double v) { return Round(jkn.heightRule, v); };
  double k = 0, covered = 0, share = 0, before = 0;
  std::int64_t total = 0;
  for (std::size_t i = 0; i < n; ++i) {
    JdnSyubo& row = rows[i];
    const bool last = i + 1 == n;
    if (!bySetups && IsSet(row.segDistance) && IsSet(row.cumDistance)) covered += std::fabs(row.segDistance);
    if (i > 0 && (row.isSetup != 0 || last)) {
      k += 1;
      // The last row takes the misclosure itself, so errors in the proportions cannot leave a
      // remainder.
      if (last)
        share = misclosure;
      else
        share = bySetups ? k * misclosure / steps : covered * misclosure / length;
      // The running share is rounded, not each part, so the parts add up: 0.002 over three steps
      // at three digits by method 1 gives 0.001, 0.001, 0.002, which are corrections of 1, 0 and 1
      // units.
      share = r2(share);
      const std::int64_t units = CorrectionCount((share - before) * unit);
      row.correction = Saturate(units);
      total = AddCounts(total, units);
      before = share;
    }
    if (!IsSet(row.height)) continue;
    // Points between setups keep the share of the last setup, since they were sighted from the
    // same instrument position.
    row.height = r2(row.height + share);
    row.groundHeight =
        Round(jkn.groundRule, IsSet(row.stakeDiff) ? row.height - row.stakeDiff : row.height);
    if (row.isSetup != 0) {
      // The instrument height is rebuilt from the corrected height: 10.000 with a back reading of
      // 1.500 gives 11.500.
      double ih = row.height;
      if (IsSet(row.backReading)) ih += row.backReading;
      if (IsSet(row.backVertical)) ih -= row.backVertical;
      row.instrumentHeight = r2(ih);
    }
  }
  inf.correctionTotal = Saturate(AddCounts(inf.correctionTotal, total));
}

int ReduceAll(bool distribute) {
  FieldBook& b = Book();
  // With ground mode on, one list outside the resurveys that has ground readings is enough to set
  // the flag; it must be settled before GroundActive is asked below.
  if (b.groundMode != 0) {
    b.groundChecked = false;
    for (const ObsList& l : b.lists)
      if (l.resurvey == 0 && HasGroundReadings(l.records)) b.groundChecked = true;
  } else {
    b.groundChecked = true;
  }
  StartReduction(b);
  if (b.sections.empty()) return -1;
  const JdnCalJkn jkn = b.conditions;
  b.reducedConditions = jkn;
  const bool ground = b.GroundActive();
  const std::vector<Section>& sections = b.sections;
  std::vector<double> slots(sections.size(), kUnset);
  NameValues known;
  const RunInputs in{jkn, ground, known};

  JdnSyuboInf& out = b.outwardInf;
  out.startHeight = SetBenchMark(out.startName, out.startHeight, sections.front().start);
  out.endHeight = SetBenchMark(out.endName, out.endHeight, sections.back().end);
  for (std::size_t i = 0; i < sections.size(); ++i)
    BuildOutward(in, ListRecords(sections[i].id, 1, 0), b.outwardRows, slots[i]);
  // Without a known end bench mark, the height the outward run reached stands as its end.
  if (!IsSet(out.endHeight)) out.endHeight = slots.back();
  Closure(out, !b.outwardRows.empty(), slots.back(), jkn);

  known.Clear();
  JdnSyuboInf& ret = b.returnInf;
  // Must read the slot before the return loop below overwrites it. A bench mark that is named but
  // not in the store leaves the start height unset; the outward height is not used instead.
  if (!sections.back().end.empty())
    ret.startHeight = SetBenchMark(ret.startName, ret.startHeight, sections.back().end);
  else if (IsSet(slots.back()))
    ret.startHeight = slots.back();
  ret.endHeight = SetBenchMark(ret.endName, ret.endHeight, sections.front().start);
  // The return run meets the sections last to first, so afterwards slots.front() holds the height
  // it arrived at.
  for (std::size_t i = sections.size(); i-- > 0;) {
    NameValues stakes;
    if (!ground) stakes = OutwardStakes(ListRecords(sections[i].id, 1, 0));
    BuildReturn(in, ListRecords(sections[i].id, 0, 0), ground ? nullptr : &stakes, b.outwardRows, b.returnRows,
                slots[i]);
  }
  Closure(ret, !b.returnRows.empty(), slots.front(), jkn);

  Finish(b, jkn, ground, distribute, true);

  // A return run without a start bench mark hangs on the outward result. Under 'O' it is moved by
  // its misclosure to meet its end; otherwise it is moved to start at the final outward end
  // height, which halving may have changed.
  if (!b.returnRows.empty() && ret.startName[0] == '\0') {
    if (b.closure == 'O') {
      if (std::fabs(ret.misclosure) > 1e-7) ShiftReturn(b, ret.misclosure, jkn);
    } else if (IsSet(ret.startHeight) && IsSet(ret.endHeight)) {
      const double m = Diff(Round(jkn.heightRule, out.endHeight), Round(jkn.heightRule, ret.startHeight));
      if (IsSet(m) && std::fabs(m) > 1e-7) ShiftReturn(b, m, jkn);
    }
  }
  return 0;
}

int ReduceList(bool distribute, int sectionId, int direction, int resurvey) {
  FieldBook& b = Book();
  b.groundChecked = b.groundMode == 0 || HasGroundReadings(ListRecords(sectionId, direction, resurvey));
  StartReduction(b);
  if (b.lists.empty()) return -1;
  // Checked after the clearing, so an unknown list gives -2 and an empty result.
  if (FindList(sectionId, direction, resurvey) < 0) return -2;
  const JdnCalJkn jkn = b.conditions;
  b.reducedConditions = jkn;
  const bool ground = b.GroundActive();
  NameValues known;
  const RunInputs in{jkn, ground, known};
  double slot = kUnset;
  const Section* section = FindSection(sectionId);
  const std::string start = section != nullptr ? section->start : std::string();
  const std::string end = section != nullptr ? section->end : std::string();

  if (direction != 0) {
    JdnSyuboInf& out = b.outwardInf;
    out.startHeight = SetBenchMark(out.startName, out.startHeight, start);
    out.endHeight = SetBenchMark(out.endName, out.endHeight, end);
    BuildOutward(in, ListRecords(sectionId, direction, resurvey), b.outwardRows, slot);
    Closure(out, true, slot, jkn);
  } else {
    int outwardList = FindList(sectionId, 1, 0);
    // The loop counts up but j runs down, so the latest outward list wins, whatever its resurvey
    // number.
    for (std::size_t i = 0; outwardList < 0 && i < b.lists.size(); ++i) {
      // no valid outward run: the last outward list of the section
      const std::size_t j = b.lists.size() - 1 - i;
      if (b.lists[j].sectionId == sectionId && b.lists[j].direction == 1) outwardList = static_cast<int>(j);
    }
    static const std::vector<JdnSokDat> kNone;
    const std::vector<JdnSokDat>& outward = outwardList >= 0 ? b.lists[outwardList].records : kNone;
    // A return list is reduced against its outward run, so that run is built first to supply rows,
    // stakes and a starting height.
    BuildOutward(in, outward, b.outwardRows, slot);
    NameValues stakes;
    if (!ground) stakes = OutwardStakes(outward);
    JdnSyuboInf& ret = b.returnInf;
    ret.startHeight = SetBenchMark(ret.startName, ret.startHeight, end);
    ret.endHeight = SetBenchMark(ret.endName, ret.endHeight, start);
    if (IsSet(slot)) ret.startHeight = slot;
    known.Clear();
    BuildReturn(in, ListRecords(sectionId, direction, resurvey), ground ? nullptr : &stakes, b.outwardRows,
                b.returnRows, slot);
    Closure(ret, !b.returnRows.empty(), slot, jkn);
    // The outward rows were only an aid for BuildReturn; once cleared, Finish skips them and its
    // outward summary stays empty.
    b.outwardRows.clear();
  }
  Finish(b, jkn, ground, distribute, false);
  return 0;
}

bool ReadRow(bool outward, int index, JdnSyubo& out) {
  const FieldBook& b = Book();
  const std::vector<JdnSyubo>& rows = outward ? b.outwardRows : b.returnRows;
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return false;
  // The changes below are made to the caller's copy, so the stored rows keep their full values.
  out = rows[index];
  if (!b.GroundActive()) return true;
  const std::size_t i = static_cast<std::size_t>(index);
  if (out.kind == -1) {
    // A ground row shows the ground height of the point before it, and that point's own stake and
    // ground height are blanked below: a point at 10.000 with a stake difference of 1.200 is
    // followed by a row at 8.800.
    if (i > 0) out.height = rows[i - 1].groundHeight;
  } else if (i + 1 < rows.size() && rows[i + 1].kind == -1) {
    out.stakeDiff = kUnset;
    out.groundHeight = kUnset;
  }
  if (IsSet(out.stakeDiff)) {
    // A stake difference of practically zero means the ground is at the point itself, so no
    // separate ground height is shown.
    if (std::fabs(out.stakeDiff) < 1e-7) {
      out.stakeDiff = kUnset;
      out.groundHeight = kUnset;
    }
  } else {
    out.groundHeight = kUnset;
  }
  return true;
}

}  // namespace colvane
