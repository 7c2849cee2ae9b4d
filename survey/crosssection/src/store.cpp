/*
 * Creates, tracks and destroys stores, and supplies the values a fresh one starts with.
 * CreateStore enters each store in a registry, LiveStore checks a caller's handle against it, and
 * DestroyStore removes the entry before freeing the store. The Init methods clear working data for
 * a new section, while the file and its index are released by CloseFile, which the destructor also
 * calls.
 */
#include "store.h"

#include <cstring>
#include <new>
#include <unordered_set>

namespace brennic {

namespace {

OdnRndRule Rule(short digits, int mode) {
  OdnRndRule r{};
  r.digits = digits;
  r.mode = mode;
  return r;
}

// Built on first use, so it exists whenever the first store is created.
std::unordered_set<OdnStore*>& Registry() {
  static std::unordered_set<OdnStore*> live;
  return live;
}

}  // namespace

OdnJkn DefaultJkn() {
  OdnJkn j{};
  j.reserved72 = 1;
  j.headerNo = 3;
  j.code1 = 1;
  j.code2 = 1;
  j.temperature = 20.0;
  j.pressure = 760.0;
  j.option = 1;
  j.rndDistance = Rule(3, 5);
  j.rndHeight = Rule(3, 5);
  j.rndKl = Rule(3, 5);
  j.rndAngle = Rule(5, 0);
  j.rndStake = Rule(3, 5);
  j.rndReading = Rule(3, 5);
  j.rndReading2 = Rule(3, 5);
  j.vAngleKind = 2;
  j.insertCentre = 1;
  j.accuracyClass = kInitialAccuracyClass;
  return j;
}

OdnPartInfo DefaultPartInfo() {
  OdnPartInfo p{};
  p.distance = ODN_UNSET;
  p.origin = ODN_UNSET;
  p.pitch = ODN_UNSET;
  p.stationClass = 1;
  return p;
}

OdnChkInfo DefaultChkInfo() {
  OdnChkInfo c{};
  c.distance = ODN_UNSET;
  c.kl = ODN_UNSET;
  return c;
}

OdnCalcSeidoRec UnsetSeido() {
  OdnCalcSeidoRec s;
  s.distance = s.kl = s.chkDistance = s.chkKl = ODN_UNSET;
  s.diffDistance = s.diffKl = s.tolDistance = s.tolKl = ODN_UNSET;
  return s;
}

OdnStore* CreateStore() {
  auto* store = new (std::nothrow) OdnStore;
  if (store == nullptr) return nullptr;
  try {
    // A store that can't be registered is freed again, since LiveStore would never accept its
    // handle.
    Registry().insert(store);
  } catch (...) {
    delete store;
    return nullptr;
  }
  return store;
}

OdnStore* LiveStore(OdnHandle handle) {
  if (handle == nullptr) return nullptr;
  auto& live = Registry();
  // Only the pointer value is looked up, so a handle to a destroyed store is rejected without
  // being dereferenced.
  return live.count(handle) ? handle : nullptr;
}

void DestroyStore(OdnStore* store) {
  Registry().erase(store);
  delete store;
}

}  // namespace brennic

OdnStore::OdnStore()
    : check{brennic::DefaultChkInfo(), brennic::DefaultChkInfo()},
      ksnInfo{},
      part(brennic::DefaultPartInfo()),
      jkn(brennic::DefaultJkn()),
      seido{brennic::UnsetSeido(), brennic::UnsetSeido()} {
  ksnInfo.value1 = ODN_UNSET;
}

OdnStore::~OdnStore() { CloseFile(); }

void OdnStore::InitSyubo() {
  rows.clear();
  points.clear();
  for (auto& c : check) {  // reserved bytes stay as the caller left them
    std::memset(c.name, 0, sizeof c.name);
    c.distance = ODN_UNSET;
    c.kl = ODN_UNSET;
  }
}

void OdnStore::InitKsn() {
  std::memset(ksnInfo.name, 0, sizeof ksnInfo.name);
  // value2 and value3 keep their contents.
  ksnInfo.value1 = ODN_UNSET;
  ksn.clear();
  for (auto& list : subKsn) list.clear();
  for (auto& list : lyrKsn) list.clear();
}

void OdnStore::CloseFile() {
  if (file.file != nullptr) {
    std::fclose(file.file);
    // Clearing the pointer lets CloseFile run again, as it does from the destructor, without
    // closing twice.
    file.file = nullptr;
  }
  k57Index.reset();
}
