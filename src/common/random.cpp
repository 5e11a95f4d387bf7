/*
 * Random numbers from splitmix64, where nextBits advances a 64-bit state by a fixed step and mixes
 * it. FixedSeedRandom is seeded once from its argument, and ClockSeededRandom from the clock's
 * fields when it is made and again on every randomize().
 */
#include "common/random.h"

#include <cmath>
#include <initializer_list>

namespace kelvane {

std::uint64_t SplitMix64::nextBits() {
  m_state += 0x9E3779B97F4A7C15u;
  std::uint64_t z = m_state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

// Shifting right by 11 keeps 53 bits, so the largest result is (2^53 - 1) * 2^-53, just below 1.
double unitFromBits(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

int Random::nextBelow(int n) {
  if (n <= 0) return 0;
  // next() stays below 1, so the floor is at most n - 1: next() = 0.999 with n = 6 gives 5.
  return static_cast<int>(std::floor(next() * n));
}

FixedSeedRandom::FixedSeedRandom(std::uint64_t seed) : m_generator(seed) {}

double FixedSeedRandom::next() { return unitFromBits(m_generator.nextBits()); }

void FixedSeedRandom::randomize() {}

namespace {

// Folds every field into the seed so that two reseeds a moment apart differ;
// each step goes through the generator's own mixing.
std::uint64_t seedFrom(const LocalDateTime& time) {
  std::uint64_t seed = 0;
  for (const int field :
       {time.year, time.month, time.day, time.hour, time.minute, time.second, time.nanosecond}) {
    seed =
        SplitMix64(seed ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(field))).nextBits();
  }
  return seed;
}

}  // namespace

ClockSeededRandom::ClockSeededRandom(const Clock& clock)
    : m_clock(clock), m_generator(seedFrom(clock.now())) {}

double ClockSeededRandom::next() { return unitFromBits(m_generator.nextBits()); }

void ClockSeededRandom::randomize() { m_generator.seed(seedFrom(m_clock.now())); }

}  // namespace kelvane
