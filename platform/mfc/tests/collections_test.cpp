/*
 * Checks the array and list templates through their public calls. The array tests cover growth,
 * insertion, removal, copying and indexes out of range; the list test covers positions, searching
 * and calls on an empty list. Each test builds its own containers, so none depends on another
 * having run.
 */
#include "mfc/collections.h"

#include <gtest/gtest.h>

namespace {

struct PT {
  double x, y, z;
};

TEST(CArray, GrowsInsertsAndRemovesAsTheClassLibraryDoes) {
  CArray<PT, PT&> line;
  PT a{1, 2, 0}, b{3, 4, 0};
  EXPECT_EQ(line.Add(a), 0);
  EXPECT_EQ(line.Add(b), 1);
  line.InsertAt(1, a, 2);
  EXPECT_EQ(line.GetSize(), 4);
  EXPECT_EQ(line[3].x, 3);
  line.RemoveAt(1, 99);  // clamped to the end
  EXPECT_EQ(line.GetSize(), 1);
  line.InsertAt(3, b);  // beyond the end: grows first
  EXPECT_EQ(line.GetSize(), 4);
  // Only index 0 was left, so inserting at 3 filled indexes 1 and 2 with zeroed elements.
  EXPECT_EQ(line[2].x, 0);
  EXPECT_EQ(line[3].y, 4);
  // The array grows from 4 to 6 elements while the argument refers into it, so the value must
  // outlive any move of the storage.
  line.SetAtGrow(5, line[0]);  // from an element of the same array
  EXPECT_EQ(line.GetUpperBound(), 5);
  EXPECT_EQ(line[5].y, 2);
  EXPECT_EQ(line.GetData()[5].x, 1);

  CArray<PT, PT&> copy;
  copy.Copy(line);
  // Append returns the index of the first element added, here the old size.
  EXPECT_EQ(copy.Append(line), 6);
  EXPECT_EQ(copy.GetSize(), 12);
  // The source grows as it is read, so its length must be fixed at the start.
  copy.Append(copy);
  EXPECT_EQ(copy.GetSize(), 24);
  line.SetSize(-1);
  EXPECT_TRUE(line.IsEmpty());
  EXPECT_EQ(line.GetData(), nullptr);
}

TEST(CArray, OutOfRangeReadsAValueInitialisedElementAndDropsWrites) {
  CDWordArray nos;
  nos.Add(7);
  for (INT_PTR i : {INT_PTR(-1), INT_PTR(1), INT_PTR(1000000)}) {
    EXPECT_EQ(nos.GetAt(i), 0u) << i;
    nos[i] = 99;
    nos.SetAt(i, 98);
    // Still 0 and not 99 or 98: a dropped write must not show up in a later read out of range.
    EXPECT_EQ(nos[i], 0u) << i;
    nos.RemoveAt(i);
  }
  EXPECT_EQ(nos.GetSize(), 1);
  EXPECT_EQ(nos[0], 7u);

  CStringArray names;
  names.Add("基準点測量");
  EXPECT_STREQ(names[1], "");
  EXPECT_STREQ(names.GetAt(0), "基準点測量");
  CPtrArray lines;
  EXPECT_EQ(lines.GetAt(0), nullptr);
}

TEST(CList, PositionsWalkBothWaysAndSurviveOtherRemovals) {
  CList<int, int> list;
  POSITION p2 = list.AddTail(2);
  list.AddHead(1);
  POSITION p4 = list.AddTail(4);
  list.InsertBefore(p4, 3);
  list.InsertAfter(p4, 5);
  std::vector<int> forward, backward;
  for (POSITION p = list.GetHeadPosition(); p != nullptr;) forward.push_back(list.GetNext(p));
  for (POSITION p = list.GetTailPosition(); p != nullptr;) backward.push_back(list.GetPrev(p));
  EXPECT_EQ(forward, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(backward, (std::vector<int>{5, 4, 3, 2, 1}));

  list.RemoveAt(list.Find(3));
  EXPECT_EQ(list.GetAt(p2), 2);
  EXPECT_EQ(list.GetAt(p4), 4);
  // The search starts after the given position, which is why looking for 2 from p2 itself finds
  // nothing.
  EXPECT_EQ(list.Find(4, p2), p4);
  EXPECT_EQ(list.Find(2, p2), nullptr);
  // The list is now 1, 2, 4, 5, so index 4 is one past the end.
  EXPECT_EQ(list.FindIndex(1), p2);
  EXPECT_EQ(list.FindIndex(4), nullptr);
  EXPECT_EQ(list.RemoveHead(), 1);
  EXPECT_EQ(list.RemoveTail(), 5);
  EXPECT_EQ(list.GetCount(), 2);

  list.AddTail(&list);  // appending itself doubles it once
  EXPECT_EQ(list.GetCount(), 4);
  list.RemoveAll();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.RemoveHead(), 0);
  EXPECT_EQ(list.GetHead(), 0);
  POSITION none = nullptr;
  EXPECT_EQ(list.GetNext(none), 0);
  list.SetAt(nullptr, 9);
  list.RemoveAt(nullptr);
  EXPECT_TRUE(list.IsEmpty());
}

}  // namespace
