/*
 * Builds a fuzzer that aborts when an override fails its round trip.
 */
#include "fuzz/fuzz_entry.h"
#include "fuzz/override_check.h"

TALLYGRID_FUZZ_CHECK(tallygrid::fuzz::CheckOverride)
