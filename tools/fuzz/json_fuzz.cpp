/*
 * Builds a fuzzer that aborts when JSON text fails its round trip.
 */
#include "fuzz/fuzz_entry.h"
#include "fuzz/json_check.h"

TALLYGRID_FUZZ_CHECK(tallygrid::fuzz::CheckJson)
