// The generated constant tables of the mathematics subsystem
// (tools/gen-math-tables.c writes mathlib/*_data.cpp; make regen runs it
// through tools/gen-math, and tests/generated.sh checks them).
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

// 1/c, and log(c) (or log2(c)) as a head on a coarse grid plus a tail.
struct LogEntry {
    double invc, logc, logctail;
};
struct LogfEntry {
    double invc, logc;
};

extern const uint64_t exp_table[2 * 128];
extern const uint64_t expf_table[32];
extern const LogEntry log_table[128];
extern const double log_poly[4];
extern const double log_poly_near1[10];
extern const LogEntry log2_table[64];
extern const double log2_poly[6];
extern const double log2_poly_near1[11];
extern const LogEntry pow_log_table[128];
extern const double pow_log_poly[6];
extern const LogfEntry logf_table[16];
extern const double erf_poly[11];
extern const double erfc_pieces[10][22];
extern const double erfc_tail[13];
extern const double lgamma2_slope[2];
extern const double lgamma2_poly[29];
extern const double half_log_2pi[2];
extern const double log_pi;
extern const double stirling[9];

} // namespace vela
