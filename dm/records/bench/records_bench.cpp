// Writing and reading 10^6 element records, beside copying the same bytes
// with memcpy; and storing element records on the elements of a drawing and
// reading them back.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "Halpric/dm_element_rec.h"
#include "Halpric/dm_ext.h"
#include "Umbrel/umbrel.h"

namespace {

constexpr int kRecords = 1000000;

// Built in place, one after another (the records are not copied).
std::unique_ptr<std::vector<CDMElementRec>> MakeRecords() {
  // The vector constructs all its records at once at their final size, so filling them never moves
  // one.
  auto records = std::make_unique<std::vector<CDMElementRec>>(kRecords);
  for (int i = 0; i < kRecords; ++i) {
    CDMElementRec& rec = (*records)[i];
    // The cast keeps the low 16 bits, so the codes start again at 0 with record 65536.
    rec.classCode = static_cast<WORD>(i);
    rec.figureDiv = static_cast<WORD>(i % 256);
    rec.x = i * 0.5;
    rec.y = -i * 0.25;
    rec.attribute = i % 7 ? 1e-16 : i * 0.1;
    // Odd records get a text and even ones keep what the constructor left, so the blocks are not
    // all made from the same content.
    if (i % 2) std::strcpy(rec.acquired, "0612");
  }
  return records;
}

// All blocks lie end to end in one array. Block i runs from offsets[i] up to offsets[i + 1], so
// sizes of 40 and 44 bytes would give the offsets 0, 40, 84.
struct Blocks {
  std::vector<char> bytes;
  std::vector<int> offsets;  // kRecords + 1
};

Blocks MakeBlocks(std::vector<CDMElementRec>& records) {
  Blocks blocks;
  blocks.offsets.push_back(0);
  for (auto& rec : records) {
    char* data = nullptr;
    // MakeBuff allocates the array and the caller owns it, hence the delete[] once the bytes are
    // copied.
    int size = rec.MakeBuff(&data);
    blocks.bytes.insert(blocks.bytes.end(), data, data + size);
    // Offsets are int, so the whole array must stay below 2^31 bytes, about 2147 bytes a record
    // for 10^6 records.
    blocks.offsets.push_back(static_cast<int>(blocks.bytes.size()));
    delete[] data;
  }
  return blocks;
}

// The allocation inside MakeBuff and the delete[] are both timed, which makes
// BM_MemcpyIntoNewBlocks the matching yardstick.
void BM_WriteElementRecords(benchmark::State& state) {
  auto records = MakeRecords();
  for (auto _ : state) {
    long total = 0;
    for (auto& rec : *records) {
      char* data = nullptr;
      total += rec.MakeBuff(&data);
      benchmark::DoNotOptimize(data);
      delete[] data;
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_ReadElementRecords(benchmark::State& state) {
  auto records = MakeRecords();
  Blocks blocks = MakeBlocks(*records);
  // One record takes every block in turn, so constructing records is not part of the time.
  CDMElementRec rec;
  for (auto _ : state) {
    int ok = 0;
    for (int i = 0; i < kRecords; ++i) {
      ok += rec.GetBuff(blocks.bytes.data() + blocks.offsets[i], blocks.offsets[i + 1] - blocks.offsets[i]);
    }
    benchmark::DoNotOptimize(ok);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

// The same bytes copied block by block from one array to another.
void BM_MemcpySameBytes(benchmark::State& state) {
  auto records = MakeRecords();
  Blocks blocks = MakeBlocks(*records);
  // Allocated before the timed loop, so that the loop measures copying alone.
  std::vector<char> target(blocks.bytes.size());
  for (auto _ : state) {
    for (int i = 0; i < kRecords; ++i) {
      int at = blocks.offsets[i];
      std::memcpy(target.data() + at, blocks.bytes.data() + at,
                  static_cast<std::size_t>(blocks.offsets[i + 1] - at));
    }
    // Makes the compiler treat the copied bytes as used; otherwise it could drop the copies, as
    // nothing reads target.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

// The same, each block into a new allocation that is freed again, as the
// writer hands its blocks on.
void BM_MemcpyIntoNewBlocks(benchmark::State& state) {
  auto records = MakeRecords();
  Blocks blocks = MakeBlocks(*records);
  for (auto _ : state) {
    for (int i = 0; i < kRecords; ++i) {
      int size = blocks.offsets[i + 1] - blocks.offsets[i];
      char* data = new char[static_cast<std::size_t>(size) + 1];
      std::memcpy(data, blocks.bytes.data() + blocks.offsets[i], static_cast<std::size_t>(size));
      benchmark::DoNotOptimize(data);
      delete[] data;
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

// Must not exceed kRecords, because element i takes record i.
constexpr int kElements = 100000;

// A drawing of kElements lines, opened.
struct Lines {
  // Declared before elms so that it is destroyed after them: the element objects are created on
  // this drawing.
  UMBREL u;
  std::vector<std::unique_ptr<UMBRELELM>> elms;

  Lines() {
    // The root comes first, since the division below is made under the root's current division
    // number.
    UMBRELROOT root(&u);
    UMBRELDIVISION div(&u, root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
    for (int i = 0; i < kElements; ++i) {
      DELM_LN ln(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
      ln.SetLn(0, LN(PT(i, 0), PT(i, 1)));
      elms.emplace_back(CreateElmObj(&u, div.Append(&ln, -1)));
    }
  }
};

// The drawing is built once, outside the timing. From the second iteration on, each element
// already carries the record stored by the one before.
void BM_SetDM_ExtElm(benchmark::State& state) {
  auto records = MakeRecords();
  Lines lines;
  for (auto _ : state) {
    ULONG last = 0;
    for (int i = 0; i < kElements; ++i) last = SetDM_ExtElm(&lines.u, lines.elms[i].get(), &(*records)[i]);
    benchmark::DoNotOptimize(last);
  }
  state.SetItemsProcessed(state.iterations() * kElements);
}

void BM_GetDM_ExtElm(benchmark::State& state) {
  auto records = MakeRecords();
  Lines lines;
  // Stored before the timed loop, so that only reading back is measured and each element has a
  // record to find.
  for (int i = 0; i < kElements; ++i) SetDM_ExtElm(&lines.u, lines.elms[i].get(), &(*records)[i]);
  CDMElementRec rec;
  for (auto _ : state) {
    int ok = 0;
    for (int i = 0; i < kElements; ++i) ok += GetDM_ExtElm(&lines.u, lines.elms[i].get(), &rec, 0);
    benchmark::DoNotOptimize(ok);
  }
  state.SetItemsProcessed(state.iterations() * kElements);
}

}  // namespace

BENCHMARK(BM_WriteElementRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadElementRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyIntoNewBlocks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetDM_ExtElm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetDM_ExtElm)->Unit(benchmark::kMillisecond);
