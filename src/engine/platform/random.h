#pragma once

#include <cstdint>
#include <string>

// The engine's random numbers. One seed gives the same numbers on every platform; without a seed they differ
// from run to run. They are not fit for secrets.
namespace tallygrid::random {

void Seed(std::uint64_t seed);

// From `min` up to but not including `max`; `min` when there is no such number.
int Range(int min, int max);

// Between `min` and `max`.
float Range(float min, float max);

// 32 lower-case hexadecimal digits, without hyphens.
std::string Guid();

}  // namespace tallygrid::random
