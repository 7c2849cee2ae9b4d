/*
 * Rounds survey values by conditions that each object copies for itself, zeroed at construction
 * and replaced only when GetCalJkn succeeds. The host's side is a set of globals shared by all
 * objects, so a later SetCalJkn reaches an object only through its next GetCalJkn.
 */
#include "Pelgrin/pelgrin.h"
#include "Pelgrin/testing.h"

#include <cstring>

#include "Tenvrik/tenvrik.h"

namespace {

std::optional<ShboCalJkn> g_hostJkn;
std::optional<ShboCalJkn> g_lastPreset;
int g_failCode = 0;

}  // namespace

TXYDA_Nt::TXYDA_Nt() { std::memset(&m_jkn, 0, sizeof m_jkn); }
TXYDA_Nt::~TXYDA_Nt() = default;

double TXYDA_Nt::RndDms(double angle, int* decimals) const {
  if (decimals != nullptr) *decimals = m_jkn.hAngDecimals;
  return Svy_MarRtn_Ang(angle, m_jkn.hAngDecimals, m_jkn.hAngRound);
}

double TXYDA_Nt::RndDst(double distance, int* decimals) const {
  if (decimals != nullptr) *decimals = m_jkn.dstDecimals;
  return Svy_MarRtn(distance, m_jkn.dstDecimals, m_jkn.dstRound);
}

ShbJ_Nt::ShbJ_Nt() = default;
ShbJ_Nt::~ShbJ_Nt() = default;

int ShbJ_Nt::GetCalJkn(ShboCalJkn& jkn) {
  // Stored ahead of the failure test, so LastPreset also shows what a failed call received.
  g_lastPreset = jkn;
  if (g_failCode < 0) {
    int code = g_failCode;
    g_failCode = 0;
    return code;
  }
  if (g_hostJkn) jkn = *g_hostJkn;
  m_jkn = jkn;
  return 0;
}

double ShbJ_Nt::RndIhFs(double height) const { return Svy_MarRtn(height, m_jkn.hgtDecimals, m_jkn.hgtRound); }

namespace pelgrin {

void SetCalJkn(const ShboCalJkn& jkn) { g_hostJkn = jkn; }

void ResetCalJkn() {
  g_hostJkn.reset();
  g_lastPreset.reset();
  g_failCode = 0;
}

// GetCalJkn fails only on codes below zero, so 0 or 5 is stored as -1.
void FailGetCalJkn(int code) { g_failCode = code < 0 ? code : -1; }

std::optional<ShboCalJkn> LastPreset() { return g_lastPreset; }

}  // namespace pelgrin
