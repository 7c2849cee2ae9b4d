// Sequences of profile calls on one file: writes and deletes of names that
// are valid or not (CP932 trail bytes 0x5D and 0x5C, case, blanks), reads
// and lists into buffers of every size. A model of what the file must hold
// checks every result, and each buffer is exactly the size the call is given,
// so that a write past it is caught.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "win/cp932.h"
#include "win/profile.h"

namespace {

// A test string with what the profile calls should make of it. The model works with `stored`, the
// calls get `text`.
struct Name {
  const char* text;
  bool valid;          // may be written
  const char* stored;  // trimmed: as a read or a list gives it, and as it is looked up
};

// "S" and "s" name the same section. "A]B" would end its header early, and the lone lead byte \x83
// would take the closing bracket as its trail byte, so neither may be written.
const Name kSections[] = {
    {"S", true, "S"},          {"s", true, "s"},        {"ゾーン", true, "ゾーン"}, {"江戸", true, "江戸"},
    {" T ", true, "T"},        {"従来", true, "従来"},  {"A]B", false, "A]B"},       {"\x83", false, "\x83"},
    {"", true, ""},            {"表示", true, "表示"},
};
// The refused keys would read back as something else: a section header, a comment, or a key cut at
// the first '='.
const Name kKeys[] = {
    {"k", true, "k"}, {"K", true, "K"},     {"キー", true, "キー"}, {" k2 ", true, "k2"}, {"ソ", true, "ソ"},
    {"[x", false, "[x"}, {";c", false, ";c"}, {"a=b", false, "a=b"},     {"", true, ""},       {"表", true, "表"},
};
// A read drops surrounding blanks and one pair of quotes, so "q" in quotes comes back bare.
const Name kValues[] = {
    {"1", true, "1"},       {"", true, ""},           {"値", true, "値"},     {"ゾーン", true, "ゾーン"},
    {"a b", true, "a b"},   {"x=y", true, "x=y"},     {"\x83", true, "\x83"}, {"\"q\"", true, "q"},
    {"  pad  ", true, "pad"}, {"-12", true, "-12"},
};
template <class T, std::size_t N>
constexpr std::size_t Count(const T (&)[N]) {
  return N;
}

// Compares names without regard to case, character by character in CP932.
bool Same(std::string_view a, std::string_view b) { return cp932::CompareNoCase(a, b) == 0; }

struct Entry {
  std::string key;
  std::string value;
};
struct Section {
  std::string name;
  std::vector<Entry> entries;
};

// What the file holds, in file order.
class Model {
 public:
  // Returns the first match or null. The pointer goes into the vector, so it holds only until a
  // section is added or erased.
  Section* Find(std::string_view name) {
    for (auto& s : sections_)
      if (Same(s.name, name)) return &s;
    return nullptr;
  }
  Entry* Find(Section* s, std::string_view key) {
    if (s == nullptr) return nullptr;
    for (auto& e : s->entries)
      if (Same(e.key, key)) return &e;
    return nullptr;
  }
  // Adds the section and the key at the end if they are new. An existing name keeps its place and
  // spelling: writing "K" after "k" changes the value and leaves "k" in the list.
  void Write(const Name& section, const Name& key, const Name& value) {
    Section* s = Find(section.stored);
    if (s == nullptr) {
      sections_.push_back({section.stored, {}});
      // Taken after push_back, which may move the sections.
      s = &sections_.back();
    }
    if (Entry* e = Find(s, key.stored)) {
      e->value = value.stored;
    } else {
      s->entries.push_back({key.stored, value.stored});
    }
  }
  // Removes one key; its section stays in the list even when it has no keys left.
  void DeleteKey(const Name& section, const Name& key) {
    Section* s = Find(section.stored);
    if (s == nullptr) return;
    for (auto it = s->entries.begin(); it != s->entries.end(); ++it) {
      if (Same(it->key, key.stored)) {
        s->entries.erase(it);
        return;
      }
    }
  }
  void DeleteSection(const Name& section) {
    for (auto it = sections_.begin(); it != sections_.end(); ++it) {
      if (Same(it->name, section.stored)) {
        sections_.erase(it);
        return;
      }
    }
  }
  // Ends each name with a NUL but leaves out the list's closing NUL, which CheckList looks for
  // separately.
  std::string SectionList() const {
    std::string out;
    for (const auto& s : sections_) out += s.name + '\0';
    return out;
  }
  std::string KeyList(Section* s) const {
    std::string out;
    if (s != nullptr)
      for (const auto& e : s->entries) out += e.key + '\0';
    return out;
  }

 private:
  std::vector<Section> sections_;
};

void Check(bool ok) {
  // Traps instead of using assert, so a mismatch stops the run even when NDEBUG is defined.
  if (!ok) __builtin_trap();
}

// A value copied into `size` bytes: cut at a character to size - 1 bytes.
void CheckValue(const char* buffer, DWORD size, DWORD result, std::string_view want) {
  if (size == 0) return Check(result == 0);
  std::size_t n = cp932::CutLength(want, size - 1);
  Check(std::memcmp(buffer, want.data(), n) == 0 && buffer[n] == '\0');
  // A cut value reports size - 1 even if fewer bytes were kept. For the 6 bytes of ゾーン in a buffer
  // of 4, three bytes fit, the cut falls back to 2, and the result is still 3.
  Check(result == (n < want.size() ? size - 1 : n));
}

// A list of names, each with its NUL, and one NUL more.
void CheckList(const char* buffer, DWORD size, DWORD result, const std::string& want) {
  if (size == 0) return Check(result == 0);
  if (want.size() + 1 <= size) {
    Check(result == want.size() && std::memcmp(buffer, want.data(), want.size()) == 0 && buffer[want.size()] == '\0');
    // An empty list is two NULs where there is room for both.
    if (want.empty() && size > 1) Check(buffer[1] == '\0');
  } else if (size == 1) {
    Check(result == 0 && buffer[0] == '\0');
  } else {
    // A cut list ends in two NULs and reports size - 2: a buffer of 4 gives 2, with bytes 2 and 3
    // zero.
    Check(result == size - 2 && buffer[size - 2] == '\0' && buffer[size - 1] == '\0');
  }
}

}  // namespace

// Turns the input into at most 64 steps of five bytes: operation, section, key, value and buffer
// size. Each write or delete is applied to the file and to the model, and each read is compared
// with the model.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The process id keeps parallel runs from sharing a file.
  static const std::string path = (std::filesystem::temp_directory_path() /
                                   ("win_profile_calls_fuzz_" + std::to_string(::getpid()) + ".ini"))
                                      .string();
  // The model starts empty, so the file must not exist either.
  std::remove(path.c_str());
  const char* file = path.c_str();
  Model model;
  std::size_t at = 0;
  // Gives 0 once the input is used up, so the last step may be incomplete.
  auto next = [&]() -> unsigned { return at < size ? data[at++] : 0u; };
  for (int step = 0; step < 64 && at < size; ++step) {
    const unsigned op = next() % 6;
    const Name& section = kSections[next() % Count(kSections)];
    const Name& key = kKeys[next() % Count(kKeys)];
    const Name& value = kValues[next() % Count(kValues)];
    const DWORD bufferSize = next() % 40;
    // Size 0 is passed on as it is, but the array still gets one byte.
    auto buffer = std::make_unique<char[]>(bufferSize > 0 ? bufferSize : 1);
    switch (op) {
      case 0: {
        const bool valid = section.valid && key.valid && value.valid;
        // The call must succeed exactly when all three strings are valid; a refused write leaves
        // the model alone.
        Check((WritePrivateProfileStringA(section.text, key.text, value.text, file) != FALSE) == valid);
        if (valid) model.Write(section, key, value);
        break;
      }
      case 1:
        // Deleting succeeds whether or not the key exists, and even for names that could not be
        // written.
        Check(WritePrivateProfileStringA(section.text, key.text, nullptr, file) != FALSE);
        model.DeleteKey(section, key);
        break;
      case 2:
        Check(WritePrivateProfileStringA(section.text, nullptr, nullptr, file) != FALSE);
        model.DeleteSection(section);
        break;
      case 3: {
        DWORD n = GetPrivateProfileStringA(section.text, key.text, "dflt  ", buffer.get(), bufferSize, file);
        const Entry* e = model.Find(model.Find(section.stored), key.stored);
        // The default loses its trailing blanks, so "dflt  " is expected as "dflt".
        CheckValue(buffer.get(), bufferSize, n, e != nullptr ? std::string_view(e->value) : "dflt");
        UINT number = GetPrivateProfileIntA(section.text, key.text, 7, file);
        // Only the default of 7 is checked, for an absent or empty value; for other values the
        // call is merely run.
        if (e == nullptr || e->value.empty()) Check(number == 7u);
        break;
      }
      case 4: {
        DWORD n = GetPrivateProfileStringA(nullptr, nullptr, "", buffer.get(), bufferSize, file);
        CheckList(buffer.get(), bufferSize, n, model.SectionList());
        break;
      }
      default: {
        DWORD n = GetPrivateProfileStringA(section.text, nullptr, "", buffer.get(), bufferSize, file);
        // An unknown section gives a null pointer, for which KeyList returns an empty list.
        CheckList(buffer.get(), bufferSize, n, model.KeyList(model.Find(section.stored)));
        break;
      }
    }
  }
  std::remove(path.c_str());
  return 0;
}
