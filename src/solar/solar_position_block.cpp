#include "solar/solar_position_block.hpp"

#include <cmath>

#include "solar/solar_position.hpp"

namespace azelo {

#if defined(AZELO_HAVE_LIBMVEC)
// solar_position_avx2.cpp, compiled for AVX2: count a multiple of 4.
void ComputeAlmanacSunsAvx2(const double* n, const double* u, std::size_t count,
                            double longitudeDeg, double latitudeDeg, AlmanacSun* out);
#endif

AlmanacSun ComputeAlmanacSun(double n, double u, double longitudeDeg, double latitudeDeg) {
  const SunCoordinatesResult coordinates = SunCoordinates(n);
  const SolarPosition position = ComputeSolarPosition(coordinates, n, u, longitudeDeg, latitudeDeg);
  AlmanacSun sun;
  sun.azimuthDeg = position.Azimuth;
  sun.elevationDeg = position.Elevation;
  sun.declinationDeg = coordinates.declinationDeg;
  // The mean sun's right ascension is the mean longitude: 4 minutes of time a degree.
  const double leadDeg = coordinates.meanLongitudeDeg - coordinates.rightAscensionDeg;
  sun.equationOfTimeMin = 4 * (leadDeg - 360 * std::round(leadDeg / 360));
  return sun;
}

bool AlmanacSunsVectorised() {
#if defined(AZELO_HAVE_LIBMVEC)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
#else
  return false;
#endif
}

void ComputeAlmanacSuns(const double* n, const double* u, std::size_t count, double longitudeDeg,
                        double latitudeDeg, AlmanacSun* out) {
  std::size_t done = 0;
#if defined(AZELO_HAVE_LIBMVEC)
  if (AlmanacSunsVectorised()) {
    done = count - count % 4;
    ComputeAlmanacSunsAvx2(n, u, done, longitudeDeg, latitudeDeg, out);
  }
#endif
  for (std::size_t i = done; i < count; ++i) {
    out[i] = ComputeAlmanacSun(n[i], u[i], longitudeDeg, latitudeDeg);
  }
}

}  // namespace azelo
