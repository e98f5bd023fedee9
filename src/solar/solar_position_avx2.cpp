// The four-row path of ComputeAlmanacSuns, compiled for AVX2 (without FMA, and
// with contraction off, so that every addition and product rounds as in the scalar
// formula). It is the scalar formula of solar_position.cpp step by step; only the
// sin, cos and atan calls go to the C library's vector maths (libmvec), whose
// results may differ from the scalar calls in the last bits.
#include <immintrin.h>

#include <cmath>
#include <cstddef>

#include "solar/solar_position.hpp"
#include "solar/solar_position_block.hpp"

// libmvec's AVX2 variants (the vector function ABI's names).
extern "C" {
__m256d _ZGVdN4v_sin(__m256d);
__m256d _ZGVdN4v_cos(__m256d);
__m256d _ZGVdN4v_atan(__m256d);
}

namespace azelo {
namespace {

using V = __m256d;

inline V Set(double x) { return _mm256_set1_pd(x); }
inline V Add(V a, V b) { return _mm256_add_pd(a, b); }
inline V Sub(V a, V b) { return _mm256_sub_pd(a, b); }
inline V Mul(V a, V b) { return _mm256_mul_pd(a, b); }
inline V Div(V a, V b) { return _mm256_div_pd(a, b); }
inline V Lt(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_LT_OQ); }
inline V Ge(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_GE_OQ); }
inline V Eq(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_EQ_OQ); }
inline V Gt(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_GT_OQ); }
// mask ? a : b
inline V Pick(V mask, V a, V b) { return _mm256_blendv_pd(b, a, mask); }
inline V Abs(V a) { return _mm256_andnot_pd(Set(-0.0), a); }

// ReduceDegrees of solar_position.cpp: [0, 360), the same operations.
inline V Reduce(V angleDeg) {
  const V turns = _mm256_round_pd(Div(angleDeg, Set(360)), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
  const V reduced = Sub(angleDeg, Mul(turns, Set(360)));
  return Add(reduced, _mm256_and_pd(Lt(reduced, Set(0)), Set(360)));
}

// VectorAngle of solar_position.cpp around its atan call: the quotient (0 where x
// is 0, where VectorAngle makes no call) and the branches.
inline V VectorAngleQuotient(V x, V y) { return Pick(Eq(x, Set(0)), Set(0), Div(y, x)); }
inline V VectorAngleOf(V x, V y, V angle) {
  const V yUp = Ge(y, Set(0));
  const V onAxis = Pick(yUp, Set(kPi / 2), Set(3 * kPi / 2));
  const V turned =
      Pick(Lt(x, Set(0)), Add(angle, Set(kPi)), Pick(yUp, angle, Add(angle, Set(2 * kPi))));
  return Pick(Eq(x, Set(0)), onAxis, turned);
}

// ArcSine's quotient x / sqrt(1 - x^2); NaN for |x| > 1 (such rows are uncertain).
inline V ArcSineQuotient(V x) { return Div(x, _mm256_sqrt_pd(Sub(Set(1), Mul(x, x)))); }

inline V Near(V x, double at, double margin) { return Lt(Abs(Sub(x, Set(at))), Set(margin)); }
inline V Or(V a, V b) { return _mm256_or_pd(a, b); }

// Within this of the azimuth's or the right ascension's branch points a row is
// recomputed: the two paths may land on different sides, and a branch taken
// differently moves the result by up to 3e-7 deg.
constexpr double kBranchMargin = 1e-5;
// Beyond this |sin elevation| (elevation 89.19 deg) the azimuth loses digits.
constexpr double kSteepSine = 0.9999;
// 1 - kDegreesToRadians / kEclipticDegreesToRadians.
constexpr double kDeclinationShrink = 1 - kDegreesToRadians / kEclipticDegreesToRadians;

}  // namespace

void ComputeAlmanacSunsAvx2(const double* n, const double* u, std::size_t count,
                            double longitudeDeg, double latitudeDeg, AlmanacSun* out) {
  const V k = Set(kDegreesToRadians);
  const V ke = Set(kEclipticDegreesToRadians);
  // The same numbers HorizonCoordinates keeps for the latitude.
  const V sinPhi = Set(std::sin(latitudeDeg * kDegreesToRadians));
  const V cosPhi = Set(std::cos(latitudeDeg * kDegreesToRadians));
  for (std::size_t b = 0; b < count; b += 4) {
    const V nb = _mm256_loadu_pd(n + b);
    const V ub = _mm256_loadu_pd(u + b);
    // SunCoordinates.
    const V L = Reduce(Add(Set(280.46), Mul(Set(0.9856474), nb)));
    const V g = Reduce(Add(Set(357.528), Mul(Set(0.9856003), nb)));
    const V s1 = _ZGVdN4v_sin(Mul(g, k));
    const V s2 = _ZGVdN4v_sin(Mul(Mul(Set(2), g), k));
    const V lam = Reduce(Add(Add(L, Mul(Set(1.915), s1)), Mul(Set(0.02), s2)));
    const V cl = _ZGVdN4v_cos(Mul(lam, ke));
    const V sl = _ZGVdN4v_sin(Mul(lam, ke));
    // EclipticToEquatorial with latitude 0: x = cos lambda, y = 0.9175 sin lambda,
    // z = 0.3978 sin lambda.
    const V y = Mul(Set(kCosObliquity), sl);
    const V z = Mul(Set(kSinObliquity), sl);
    const V raAngle = _ZGVdN4v_atan(VectorAngleQuotient(cl, y));
    const V decAngle = _ZGVdN4v_atan(ArcSineQuotient(z));
    const V ra = Div(VectorAngleOf(cl, y, raAngle), ke);
    const V dec = Div(decAngle, ke);
    // LocalSiderealAngle and the hour angle.
    const V centuries = Div(nb, Set(36525));
    const V sidereal = Reduce(Add(
        Add(Add(Set(100.46), Mul(Set(36000.77), centuries)), Set(longitudeDeg)), Mul(Set(15), ub)));
    const V hourAngle = Mul(Sub(sidereal, ra), k);
    // sin and cos of dec x k, where dec x k = asin(z) (1 - e) with e = 1 - k / ke
    // (3e-11, the two constants' difference): to first order in e, whose square
    // (1e-21) lies far below the rounding. No calls.
    const V c0 = _mm256_sqrt_pd(Sub(Set(1), Mul(z, z)));
    const V shrink = Mul(decAngle, Set(kDeclinationShrink));
    const V sd = Sub(z, Mul(shrink, c0));
    const V cd = Add(c0, Mul(shrink, z));
    const V cH = _ZGVdN4v_cos(hourAngle);
    const V sH = _ZGVdN4v_sin(hourAngle);
    // HorizonCoordinates.
    const V sinE = Add(Mul(sinPhi, sd), Mul(Mul(cosPhi, cd), cH));
    const V elAngle = _ZGVdN4v_atan(ArcSineQuotient(sinE));
    const V yy = Mul(cd, sH);
    const V xx = Sub(Mul(Mul(cd, cH), sinPhi), Mul(sd, cosPhi));
    const V southAngle = _ZGVdN4v_atan(VectorAngleQuotient(xx, yy));
    const V south = Div(VectorAngleOf(xx, yy, southAngle), k);
    const V azimuth = Pick(Gt(south, Set(180)), Sub(south, Set(180)), Add(south, Set(180)));
    const V elevation = Div(elAngle, k);
    // The equation of time: |lead / 360| never comes near a half, so rounding to
    // the nearest integer is std::round's.
    const V lead = Sub(L, ra);
    const V wraps =
        _mm256_round_pd(Div(lead, Set(360)), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    const V equationOfTime = Mul(Set(4), Sub(lead, Mul(Set(360), wraps)));
    V uncertain =
        _mm256_xor_pd(Lt(Abs(sinE), Set(kSteepSine)), _mm256_castsi256_pd(_mm256_set1_epi64x(-1)));
    uncertain =
        Or(uncertain, Or(Near(azimuth, 0, kBranchMargin), Near(azimuth, 180, kBranchMargin)));
    uncertain = Or(uncertain, Or(Near(azimuth, 360, kBranchMargin), Near(ra, 0, kBranchMargin)));
    uncertain = Or(uncertain, Or(Near(ra, 360, kBranchMargin), Near(lam, 0, kBranchMargin)));
    uncertain = Or(uncertain, Near(lam, 360, kBranchMargin));
    uncertain = Or(uncertain, Or(Near(elevation, 0, kAlmanacBlockNearZero),
                                 Near(dec, 0, kAlmanacBlockNearZero)));
    uncertain = Or(uncertain, Near(equationOfTime, 0, kAlmanacBlockNearZero));
    alignas(32) double az[4], el[4], de[4], eot[4];
    _mm256_store_pd(az, azimuth);
    _mm256_store_pd(el, elevation);
    _mm256_store_pd(de, dec);
    _mm256_store_pd(eot, equationOfTime);
    const int flags = _mm256_movemask_pd(uncertain);
    for (int j = 0; j < 4; ++j) {
      AlmanacSun& sun = out[b + static_cast<std::size_t>(j)];
      sun.azimuthDeg = az[j];
      sun.elevationDeg = el[j];
      sun.declinationDeg = de[j];
      sun.equationOfTimeMin = eot[j];
      sun.exact = false;
      sun.uncertain = (flags >> j) & 1;
    }
  }
}

}  // namespace azelo
