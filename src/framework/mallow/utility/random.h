#pragma once

#include <cstdint>
#include <span>

// Random numbers. They come from the engine's source until they are given a seed.
namespace tallygrid::mallow::Utility::Random {

// Starts a sequence of their own, which neither disturbs the engine's numbers nor is disturbed by them.
void SetSeed(int seed);

// From the lower bound, or 0, up to but not including the upper bound, or the largest int. Equal bounds give
// that bound; an upper bound below the lower one throws `std::out_of_range`.
int GetRandom();
int GetRandom(int maxValue);
int GetRandom(int minValue, int maxValue);

// From 0 up to but not including 1.
double GetRandomDouble();

void GetRandomBytes(std::span<std::uint8_t> buffer);

}  // namespace tallygrid::mallow::Utility::Random
