// The change journal: before-images while open, the step it closes into,
// and putting a step back.
#include <algorithm>
#include <cstring>

#include "store.h"

namespace umbrel {

namespace {

// Compares bytes, so a difference in padding or between 0.0 and -0.0 also counts as a change; that
// costs a needless reindexing but misses none.
bool SameDivisionRecord(const Slot& a, const Slot& b) {
  if (!a.more || !b.more) return !a.more && !b.more;
  return std::memcmp(&a.more->div, &b.more->div, sizeof a.more->div) == 0;
}

// Counts capacities, since that is the memory held. The body struct itself is left out because
// JournalBytes has it in the size of its slot images.
std::size_t BodyBytes(const ElmBody& b) {
  std::size_t n = b.pts.HeapBytes();
  if (b.x) n += sizeof(ElmExtra) + b.x->seg.capacity() + b.x->str.text.capacity();
  return n;
}

template <class Set>
std::size_t SetBytes(const Set& set) {
  // Buckets and one node a value, as the standard library keeps them.
  return set.bucket_count() * sizeof(void*) + set.size() * (sizeof(typename Set::value_type) + 2 * sizeof(void*));
}

}  // namespace

// A resumed step must find the store exactly as it closed: same drawing, stamp and counts. It
// keeps its first openStamp and bases, so that it still goes back to its first opening. The store
// gets the pointer last, so a throw leaves no journal attached.
bool BeginJournal(UmbrelStore& s, Journal& j, bool resume) {
  if (s.journal) return false;
  if (resume) {
    if (j.used || j.drawing != s.serial || j.closeStamp != s.stamp || j.slotEnd != s.slots.size() ||
        j.blockEnd != s.blocks.size()) {
      return false;
    }
  } else {
    j.drawing = s.serial;
    j.openStamp = s.stamp;
    j.slotBase = s.slots.size();
    j.blockBase = s.blocks.size();
  }
  // The attribute record is copied whole at opening because Attr() hands out a pointer to it and
  // writes through that pointer are not seen here.
  if (!j.attr) {
    MayFail(s);
    j.attr = std::make_unique<UmbrelAttr>(s.attr);
  }
  s.journal = &j;
  return true;
}

void EndJournal(UmbrelStore& s, Journal& j) noexcept {
  // What is as it was is no change.
  auto same = [&](const std::pair<ULONG, Slot>& image) {
    // The number leaves slotSeen together with its image, so that the set and the list still agree
    // when the step is resumed.
    if (!SameSlot(image.second, s.slots[image.first])) return false;
    j.slotSeen.erase(image.first);
    return true;
  };
  j.slots.erase(std::remove_if(j.slots.begin(), j.slots.end(), same), j.slots.end());
  auto sameBlock = [&](const std::pair<ULONG, std::vector<BYTE>>& image) {
    if (image.second != s.blocks[image.first].data) return false;
    j.blockSeen.erase(image.first);
    return true;
  };
  j.blocks.erase(std::remove_if(j.blocks.begin(), j.blocks.end(), sameBlock), j.blocks.end());
  if (j.hasRoot && std::memcmp(&j.root, &s.root, sizeof j.root) == 0) j.hasRoot = false;
  if (j.attr && std::memcmp(j.attr.get(), &s.attr, sizeof s.attr) == 0) j.attr.reset();
  j.slotEnd = s.slots.size();
  j.blockEnd = s.blocks.size();
  // The state is the one the journal opened on.
  if (JournalEmpty(j)) s.stamp = j.openStamp;
  // Taken after the possible reset. If the stamp went from 7 to 9 but nothing stayed changed, the
  // store is at 7 again and an earlier step closed at 7 can still be put back.
  j.closeStamp = s.stamp;
  s.journal = nullptr;
}

// The counts matter too: an appended slot has no before-image but still is a change.
bool JournalEmpty(const Journal& j) {
  return j.slots.empty() && j.blocks.empty() && !j.hasRoot && !j.attr && j.slotEnd == j.slotBase &&
         j.blockEnd == j.blockBase;
}

// Works only on the state the step closed in, so steps go back newest first: with steps 3 to 5 and
// 5 to 8, restoring the second sets the stamp to 5, which the first one needs. A refusal leaves
// the store's contents alone.
bool RestoreJournal(UmbrelStore& s, Journal& j) {
  if (s.journal || j.used || j.drawing != s.serial || j.closeStamp != s.stamp || j.slotEnd != s.slots.size() ||
      j.blockEnd != s.blocks.size() || j.slotBase > j.slotEnd || j.blockBase > j.blockEnd) {
    return false;
  }
  // Whatever needs memory first: room in the index queue for every element
  // that comes back, and for all elements below a division whose matrix
  // record comes back changed.
  std::vector<ULONG> moved;
  try {
    std::size_t need = 0;
    for (const auto& [no, image] : j.slots) {
      // Slots from slotBase on are dropped below, so an image of one would be swapped in past the
      // end.
      if (no >= j.slotBase) return false;
      if (image.kind == UMBRELOBJ_ELEMENT) ++need;
      if (image.kind == UMBRELOBJ_DIVISION && !SameDivisionRecord(image, s.slots[no])) {
        moved.push_back(no);
        ForTree(s, no, [&](ULONG n) {
          need += s.slots[n].kind == UMBRELOBJ_ELEMENT ? 1 : 0;
          return true;
        });
      }
    }
    for (const auto& image : j.blocks) {
      if (image.first >= j.blockBase) return false;
    }
    // An element with its own image below a changed division may be counted twice; need is an
    // upper bound.
    s.queue.reserve(s.queue.size() + need);
  } catch (...) {
    return false;
  }
  // Nothing below throws: the queue has its room.
  while (s.slots.size() > j.slotBase) {
    // Last to first, as only the end can be dropped; a page takes its grid along.
    auto no = static_cast<ULONG>(s.slots.size() - 1);
    if (s.slots[no].kind == UMBRELOBJ_PAGE) s.grids.erase(no);
    DropLastSlot(s);
  }
  s.blocks.erase(s.blocks.begin() + static_cast<std::ptrdiff_t>(j.blockBase), s.blocks.end());
  for (auto it = j.slots.rbegin(); it != j.slots.rend(); ++it) {
    std::swap(s.slots.Raw(it->first), it->second);
    // After the swap it->second is the outgoing slot, so this tests the kind before and after.
    if (s.slots[it->first].kind == UMBRELOBJ_ELEMENT || it->second.kind == UMBRELOBJ_ELEMENT) Reindex(s, it->first);
  }
  // Runs after the swaps, so that the walk follows the restored links and live flags.
  for (ULONG div : moved) {
    ForTree(s, div, [&](ULONG n) {
      if (!s.slots[n].live) return false;
      if (s.slots[n].kind == UMBRELOBJ_ELEMENT && !IsGroup(s.slots[n])) Reindex(s, n);
      return true;
    });
  }
  for (auto& [b, data] : j.blocks) s.blocks[b].data.swap(data);
  if (j.hasRoot) s.root = j.root;
  if (j.attr) std::memcpy(static_cast<void*>(&s.attr), j.attr.get(), sizeof s.attr);
  s.stamp = j.openStamp;
  // The outgoing contents are discarded, so the step cannot be applied again or resumed; equal
  // bases and ends make it count as empty.
  j.used = true;
  j.slots.clear();
  j.slotSeen.clear();
  j.blocks.clear();
  j.blockSeen.clear();
  j.hasRoot = false;
  j.attr.reset();
  j.slotEnd = j.slotBase;
  j.blockEnd = j.blockBase;
  return true;
}

std::size_t JournalBytes(const Journal& j) {
  std::size_t n = sizeof(Journal) + j.slots.capacity() * sizeof(j.slots[0]) + SetBytes(j.slotSeen) +
                  j.blocks.capacity() * sizeof(j.blocks[0]) + SetBytes(j.blockSeen);
  for (const auto& [no, image] : j.slots) {
    n += BodyBytes(image.elm);
    if (image.more) n += sizeof(SlotMore) + image.more->ext.capacity() * sizeof(ULONG);
  }
  for (const auto& [b, data] : j.blocks) n += data.capacity();
  if (j.attr) n += sizeof(UmbrelAttr);
  return n;
}

}  // namespace umbrel
