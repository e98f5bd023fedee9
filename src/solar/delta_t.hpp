#pragma once

// Delta T = TT - UT: how far terrestrial (dynamical) time, the time of the
// ephemerides, runs ahead of universal time, the time of the Earth's rotation.
//
// The sun's place among the stars is computed for terrestrial time and the Earth's
// turn under it for universal time, so every position of the reference algorithm
// (solar/spa.hpp) needs Delta T. Its effect on the sun is small: one second of
// Delta T moves the sun by 0.00001 deg, so a value a few seconds off changes no
// printed digit.
namespace azelo {

// The first and last year of the observed table.
inline constexpr int kDeltaTFirstObservedYear = 1900;
inline constexpr int kDeltaTLastObservedYear = 2025;

// Delta T in seconds at a decimal year (2003.79 is mid-October 2003).
//
// Given:
//   decimalYear  year with its fraction, any value
// Returned:
//   TT - UT in seconds
// Notes:
//   1) From 1900 to 2025: linear interpolation in a table of observed values at
//      the start of the years (every five years to 2015, every year after it):
//      to 2015 the historical values tabulated by Espenak and Meeus (Morrison and
//      Stephenson's before 1955, the IERS's after); from 2016 on 32.184 s +
//      (TAI - UTC) - (UT1 - UTC) from the IERS Earth orientation series (Bulletin
//      B) on 1 January, rounded to 0.01 s.
//   2) Before 1900: the polynomials of Espenak and Meeus for their ranges of years,
//      which follow Morrison and Stephenson (2004) back to -500, and the parabola
//      -20 + 32 u^2 (u in centuries from 1820) before that.
//   3) After 2025: the Espenak and Meeus trend for 2005-2050 (62.92 + 0.32217 t +
//      0.005589 t^2, t = year - 2000), shifted to meet the last observed value and
//      the shift fading linearly to nothing at 2050; then their formula for
//      2050-2150, and the parabola after it. Forecasts decades ahead are uncertain
//      by tens of seconds; the table should gain a line each year.
// Reference:
//   F. Espenak and J. Meeus, Five Millennium Canon of Solar Eclipses: -1999 to
//   +3000, NASA/TP-2006-214141 (2006), section "Polynomial expressions for Delta T".
//   J. Meeus, Astronomical Algorithms, 2nd ed. (1998), table 10.A.
//   IERS Bulletin B and EOP C04 series, UT1 - UTC.
double DeltaTSeconds(double decimalYear);

// The decimal year of a Julian day: 2000.0 + (jd - 2451545.0) / 365.25.
double DecimalYearOfJulianDay(double julianDay);

}  // namespace azelo
