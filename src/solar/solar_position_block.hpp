#pragma once

#include <cstddef>

// Today's formula (ComputeSolarPosition) for many instants of one observer at once:
// the rows of a table day. Where the processor has AVX2 the rows go four at a time
// through the C library's vector maths (libmvec), whose sin, cos and atan differ
// from the scalar ones in the last bits; each such row says so (exact false), and
// rows near a point where those bits could matter more say so too (uncertain), so
// that the caller recomputes them with the scalar formula.
namespace azelo {

// The most a vector row's azimuth, elevation and declination (degrees) and equation
// of time (minutes) may differ from the scalar formula's, for a row not marked
// uncertain. Measured differences stay below 4e-12; this bound leaves room 25 times
// over. The rows near the zenith and the nadir (where the azimuth is ill-conditioned)
// and near the branch points of the formula (azimuth 0, 180 and 360, right ascension
// 0/360, where the scalar and the vector path may take different branches) are
// marked uncertain, and so are rows whose elevation, declination or equation of time
// lie within kAlmanacBlockNearZero of 0.
inline constexpr double kAlmanacBlockBound = 1e-10;
inline constexpr double kAlmanacBlockNearZero = 1e-7;

// The sun of one instant as the table rows take it.
struct AlmanacSun {
  double azimuthDeg = 0;
  double elevationDeg = 0;
  double declinationDeg = 0;
  double equationOfTimeMin = 0;  // 4 x (mean longitude - right ascension), wrapped
  bool exact = true;             // computed by the scalar formula itself (the same bits)
  bool uncertain = false;        // not exact and near a branch point: recompute it
};

// The sun at count instants (n[i], u[i] as ToJ2000Days gives them) for one
// observer, into out[0..count). Without AVX2 (or without libmvec) every row is the
// scalar formula's, exact.
void ComputeAlmanacSuns(const double* n, const double* u, std::size_t count, double longitudeDeg,
                        double latitudeDeg, AlmanacSun* out);

// The scalar formula's sun of one instant, exact: what ComputeTableRow takes.
AlmanacSun ComputeAlmanacSun(double n, double u, double longitudeDeg, double latitudeDeg);

// True when ComputeAlmanacSuns takes the vector path on this machine.
bool AlmanacSunsVectorised();

}  // namespace azelo
