// A record table of the test's own: a field added to it moves the size, the
// bytes written and the bytes read together, and the writer stays inside the
// block it is given whatever the table asks for.
#include "fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace dmbuf;

namespace {

struct Sample {
  BYTE version;
  WORD code;
  int count;
  char name[5];
};

constexpr auto kSample = Table<Sample>(Version<&Sample::version>(), U16<&Sample::code>("code[%d]"),
                                       Text<&Sample::name>("name[%s]"));
// The same table with `count` added behind `code`.
constexpr auto kGrown = Table<Sample>(Version<&Sample::version>(), U16<&Sample::code>("code[%d]"),
                                      I32<&Sample::count>("count[%d]", 5), Text<&Sample::name>("name[%s]"));
static_assert(kSample.MinSize() == 4 && kGrown.MinSize() == 8);

using Bytes = std::vector<unsigned char>;

template <class Fields>
Bytes Written(const Fields& table, const Sample& rec) {
  char* data = nullptr;
  int size = WriteBlock(table, rec, &data);
  Bytes out;
  if (data != nullptr) out.assign(data, data + size);
  delete[] data;
  return out;
}

template <class Fields>
int ReadInto(const Fields& table, Sample& rec, const Bytes& bytes) {
  std::vector<char> copy(bytes.begin(), bytes.end());
  return ReadBlock(table, rec, copy.data(), static_cast<int>(copy.size()));
}

}  // namespace

TEST(DmFieldTable, AnAddedFieldMovesSizeWriterAndReaderTogether) {
  const Sample rec{7, 0x0102, -2, "ab"};
  EXPECT_EQ(kSample.Size(rec), 1 + 2 + 3);
  EXPECT_EQ(kGrown.Size(rec), 1 + 2 + 4 + 3);
  EXPECT_EQ(Written(kSample, rec), (Bytes{7, 0x02, 0x01, 2, 'a', 'b'}));
  const Bytes grown = Written(kGrown, rec);
  EXPECT_EQ(grown, (Bytes{7, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 2, 'a', 'b'}));

  Sample back{};
  ASSERT_EQ(ReadInto(kGrown, back, grown), 1);
  EXPECT_EQ(back.count, -2);
  EXPECT_STREQ(back.name, "ab");
  EXPECT_EQ(Written(kGrown, back), grown);
  // The grown reader wants the new field's bytes: the old block runs out.
  Sample old{};
  std::strcpy(old.name, "old");
  EXPECT_EQ(ReadInto(kGrown, old, Written(kSample, rec)), 0);
  EXPECT_STREQ(old.name, "old");

  // Copies and defaults take the field as well.
  Sample copy{};
  kSample.Copy(copy, rec, Versions::kLeft);
  EXPECT_EQ(copy.count, 0);
  kGrown.Copy(copy, rec, Versions::kLeft);
  EXPECT_EQ(copy.count, -2);
  EXPECT_EQ(copy.version, 0);
  kGrown.Init(copy);
  EXPECT_EQ(copy.count, 5);
  EXPECT_EQ(copy.version, 100);
}

TEST(DmFieldTable, TheWriterNeverWritesPastTheBlock) {
  const Sample rec{7, 0x0102, -2, "abcd"};
  const int size = kGrown.Size(rec);
  const Bytes whole = Written(kGrown, rec);
  ASSERT_EQ(static_cast<int>(whole.size()), size);
  for (int room = 0; room <= size; ++room) {
    Bytes buffer(static_cast<std::size_t>(size) + 4, 0x55);
    Sink sink(reinterpret_cast<char*>(buffer.data()), room);
    kGrown.Put(sink, rec);
    EXPECT_EQ(sink.Complete(), room == size) << room;
    ASSERT_LE(sink.written(), room);
    // Whole fields from the start, then nothing: no byte behind them is touched.
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + sink.written(), whole.begin())) << room;
    EXPECT_TRUE(std::all_of(buffer.begin() + sink.written(), buffer.end(), [](unsigned char c) { return c == 0x55; }))
        << room;
  }
}
