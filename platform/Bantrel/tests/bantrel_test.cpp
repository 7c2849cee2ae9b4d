/*
 * Walks a work from open to close, then checks the refused calls and the planned read failure.
 * Each test starts with a reset because the database state outlives a test. The address of a local
 * int serves as the handle, since it is only a map key.
 */
#include "Bantrel/bantrel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Bantrel/testing.h"

namespace {

SVYPT_REC Point(LONG id) {
  SVYPT_REC r{};
  r.id = id;
  r.kind = SVYPT_KIND_AVERAGE;
  return r;
}

TEST(Bantrel, RecordsOfAWorkInKeyOrderThenTheEndOfData) {
  bantrel::Reset();
  int handle = 0;
  bantrel::AddRecord(&handle, 5, Point(1));
  bantrel::AddRecord(&handle, 5, Point(2));
  // A record in another work shows that the walk stays inside work 5.
  bantrel::AddRecord(&handle, 6, Point(3));
  ASSERT_EQ(d_open(&handle), S_OKAY);
  ASSERT_EQ(d_setsite(5), S_OKAY);
  unsigned char buffer[BANTREL_RECSIZE];
  std::vector<LONG> ids;
  for (int r = d_keyfrst(1, 0); r == S_OKAY; r = d_keynext(1, 0)) {
    ASSERT_EQ(d_recread(buffer, 0), S_OKAY);
    // The id is the first field; memcpy avoids an unaligned read from the byte buffer.
    LONG id;
    std::memcpy(&id, buffer, sizeof id);
    ids.push_back(id);
  }
  EXPECT_EQ(ids, (std::vector<LONG>{1, 2}));
  EXPECT_EQ(d_keynext(1, 0), S_NOTFOUND);
  EXPECT_EQ(d_recread(buffer, 0), S_ERROR);  // no current record after the end
  ASSERT_EQ(d_setsite(7), S_OKAY);
  EXPECT_EQ(d_keyfrst(1, 0), S_NOTFOUND);  // a work without records
  EXPECT_EQ(d_keyfrst(2, 0), S_ERROR);     // no such key
  EXPECT_EQ(d_close(), S_OKAY);
  EXPECT_FALSE(bantrel::IsOpen());
}

TEST(Bantrel, ErrorsWithoutAnOpenDatabaseAndFailedReadsOnDemand) {
  bantrel::Reset();
  unsigned char buffer[BANTREL_RECSIZE];
  EXPECT_EQ(d_open(nullptr), S_ERROR);
  EXPECT_EQ(d_setsite(1), S_ERROR);
  EXPECT_EQ(d_keyfrst(1, 0), S_ERROR);
  EXPECT_EQ(d_recread(buffer, 0), S_ERROR);
  EXPECT_EQ(d_close(), S_ERROR);
  int handle = 0;
  bantrel::AddRecord(&handle, 1, Point(1));
  ASSERT_EQ(d_open(&handle), S_OKAY);
  d_setsite(1);
  ASSERT_EQ(d_keyfrst(1, 0), S_OKAY);
  EXPECT_EQ(d_recread(nullptr, 0), S_ERROR);
  bantrel::FailRecReadAfter(0);
  EXPECT_EQ(d_recread(buffer, 0), S_ERROR);
  // The failed read left the current record in place, so the same one can be read again.
  EXPECT_EQ(d_recread(buffer, 0), S_OKAY);
  d_close();
  // Drops the records filed under the address of a local that is about to go away.
  bantrel::Reset();
}

}  // namespace
