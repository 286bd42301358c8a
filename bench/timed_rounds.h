// Timings taken in rounds, and their medians.
#pragma once

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace bk::bench {

// The median of timings taken in rounds (upper median of an even count).
inline double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// The milliseconds of first() and of second() in each round, timed in turn
// round by round, so that other load on the machine weighs on both alike.
template <class First, class Second>
std::pair<std::vector<double>, std::vector<double>> PairedTimes(int rounds, First&& first, Second&& second) {
  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  std::vector<double> a, b;
  for (int round = 0; round < rounds; ++round) {
    const auto start = Clock::now();
    first();
    const auto between = Clock::now();
    second();
    const auto end = Clock::now();
    a.push_back(ms(between - start));
    b.push_back(ms(end - between));
  }
  return {a, b};
}

// The median milliseconds of first() and of second(), timed in turn.
template <class First, class Second>
std::pair<double, double> PairedMedians(int rounds, First&& first, Second&& second) {
  const auto [a, b] = PairedTimes(rounds, first, second);
  return {Median(a), Median(b)};
}

// The fastest milliseconds of first() and of second(), timed in turn: on a
// machine busy with other work, the fastest round is the one least slowed by
// it, so ratios of such times measure the code, not the load.
template <class First, class Second>
std::pair<double, double> PairedFastest(int rounds, First&& first, Second&& second) {
  const auto [a, b] = PairedTimes(rounds, first, second);
  return {*std::min_element(a.begin(), a.end()), *std::min_element(b.begin(), b.end())};
}

}  // namespace bk::bench
