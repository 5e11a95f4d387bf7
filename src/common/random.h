#pragma once

#include <cstdint>

#include "common/clock.h"

namespace kelvane {

// The splitmix64 generator: small, fast and the same on every platform.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed = 0) : m_state(seed) {}
  void seed(std::uint64_t seed) { m_state = seed; }
  std::uint64_t nextBits();

 private:
  std::uint64_t m_state;
};

// The top 53 bits as a double in [0, 1): every value is exact and 1 is never
// reached, which the full 64 bits times 2^-64 could round up to.
double unitFromBits(std::uint64_t bits);

// The program's random numbers.
class Random {
 public:
  virtual ~Random() = default;

  // The next number in [0, 1).
  virtual double next() = 0;

  // Where the program asks for a fresh sequence.
  virtual void randomize() = 0;

  // floor(next() * n): an integer in 0..n-1; 0 when n <= 0.
  int nextBelow(int n);
};

// A reproducible sequence for tests and benchmarks. randomize() does not
// reseed: the sequence simply goes on, so a run that asks for a fresh
// sequence still draws the same numbers on every machine.
class FixedSeedRandom final : public Random {
 public:
  explicit FixedSeedRandom(std::uint64_t seed);
  double next() override;
  void randomize() override;

 private:
  SplitMix64 m_generator;
};

// The program's generator: seeded from the wall clock when made and again on
// every randomize(). The clock must outlive it.
class ClockSeededRandom final : public Random {
 public:
  explicit ClockSeededRandom(const Clock& clock);
  double next() override;
  void randomize() override;

 private:
  const Clock& m_clock;
  SplitMix64 m_generator;
};

}  // namespace kelvane
