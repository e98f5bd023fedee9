#include "radiance/radiance_eval.hpp"

#include <cstddef>

namespace azelo {
namespace {

constexpr std::size_t kNodeCount = ZenithNodes.size();
static_assert(kNodeCount == kZenithRowCount);

// First of the three rows the quadratic goes through: centred on the first node at
// or above the angle, kept inside the table at both ends.
std::size_t firstRow(double zenithDeg) {
  std::size_t i = 0;
  while (i < kNodeCount && ZenithNodes[i] < zenithDeg) ++i;
  if (i <= 1) return 0;
  if (i >= kNodeCount - 1) return kNodeCount - 3;
  return i - 1;
}

}  // namespace

RadianceValues EvaluateRadiance(double zenithDeg, int atmosphereModel,
                                const RadianceTables& tables) {
  // Written so that a NaN angle also falls out here.
  if (atmosphereModel == 0 || !(zenithDeg >= 0 && zenithDeg <= 90)) return {};

  const std::size_t lo = firstRow(zenithDeg);
  double weights[3];
  for (std::size_t p = 0; p < 3; ++p) {
    double w = 1;
    for (std::size_t q = 0; q < 3; ++q) {
      if (q == p) continue;
      w *= zenithDeg - ZenithNodes[lo + q];
      w /= ZenithNodes[lo + p] - ZenithNodes[lo + q];
    }
    weights[p] = w;
  }

  std::array<double, kBandCount> result{};
  for (int b = 0; b < kBandCount; ++b) {
    double sum = 0;
    for (std::size_t p = 0; p < 3; ++p) {
      sum += weights[p] * tables[lo + p][b];
      if (sum < 0) sum = 0;
    }
    result[b] = sum;
  }
  return {result[0], result[1], result[2]};
}

}  // namespace azelo
