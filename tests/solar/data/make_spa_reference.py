#!/usr/bin/python3
"""Writes spa_erfa_reference.csv: the sun's topocentric geometric elevation and
azimuth at random instants and places, from the IAU's SOFA routines (Debian's
python3-erfa), for tests/solar/spa_test.cpp.

How each row is computed:
  * The instant is given as whole seconds of universal time since 1970 (taken as
    UT1) and Delta T = TT - UT1 in seconds; the test hands the same Delta T to the
    program, so both sides use one time scale.
  * erfa.epv00 gives the Earth's heliocentric and barycentric position and velocity
    (TDB is taken as TT). The sun's geocentric position is iterated for light
    time (the sun's barycentric position at t - tau), then aberration for the
    Earth's barycentric velocity is applied (erfa.ab).
  * erfa.c2t06a (IAU 2006/2000A precession-nutation, Earth rotation angle, no
    polar motion) turns the GCRS vector into the terrestrial frame; the observer
    is placed on the WGS84 ellipsoid at its height (erfa.gd2gc).
  * Elevation and azimuth (North through East) of the topocentric vector in the
    observer's local horizon frame; no refraction.

Run:  /usr/bin/python3 tests/solar/data/make_spa_reference.py > tests/solar/data/spa_erfa_reference.csv
"""
import math
import random

import erfa
import numpy as np

C_AU_PER_DAY = 173.1446326846693  # speed of light, AU per day


def sun_topocentric(unix_seconds, delta_t, lat_deg, lon_deg, height_m):
    jd_ut = 2440587.5 + unix_seconds / 86400.0
    ut1a, ut1b = 2440587.5, unix_seconds / 86400.0
    tta, ttb = 2440587.5, (unix_seconds + delta_t) / 86400.0
    pvh, pvb = erfa.epv00(tta, ttb)
    earth_helio = np.array(pvh[0])
    earth_bary = np.array(pvb[0])
    earth_vel = np.array(pvb[1])
    sun_bary = earth_bary - earth_helio
    # Light time: the sun's velocity about the barycentre is about 0.01 km/s, so
    # its position at t - tau is its position at t less that motion; the sun's
    # barycentric velocity is the Earth's barycentric minus heliocentric velocity.
    sun_vel = earth_vel - np.array(pvh[1])
    p = sun_bary - earth_bary
    for _ in range(3):
        tau = np.linalg.norm(p) / C_AU_PER_DAY
        p = (sun_bary - sun_vel * tau) - earth_bary
    dist = np.linalg.norm(p)
    v = earth_vel / C_AU_PER_DAY
    bm1 = math.sqrt(1 - float(np.dot(v, v)))
    apparent = erfa.ab(p / dist, v, dist, bm1) * dist
    rc2t = erfa.c2t06a(tta, ttb, ut1a, ut1b, 0.0, 0.0)
    au_m = 149597870700.0
    sun_itrs = rc2t @ apparent * au_m
    obs = np.array(erfa.gd2gc(1, math.radians(lon_deg), math.radians(lat_deg), height_m))
    t = sun_itrs - obs
    phi, lam = math.radians(lat_deg), math.radians(lon_deg)
    up = np.array([math.cos(phi) * math.cos(lam), math.cos(phi) * math.sin(lam), math.sin(phi)])
    east = np.array([-math.sin(lam), math.cos(lam), 0.0])
    north = np.array([-math.sin(phi) * math.cos(lam), -math.sin(phi) * math.sin(lam), math.cos(phi)])
    n = np.linalg.norm(t)
    elevation = math.degrees(math.asin(float(np.dot(t, up)) / n))
    azimuth = math.degrees(math.atan2(float(np.dot(t, east)), float(np.dot(t, north)))) % 360.0
    return elevation, azimuth


def delta_t_guess(year):
    # Any plausible value serves: the test passes the same Delta T to the program.
    t = year - 2000
    return 64 + 0.3 * t + 0.0056 * t * t


def main():
    rng = random.Random(20031017)
    start = -2177452800  # 1901-01-01
    stop = 4102444800    # 2100-01-01
    print("unix_seconds,delta_t_s,latitude_deg,longitude_deg,height_m,elevation_deg,azimuth_deg")
    for _ in range(3000):
        s = rng.randrange(start, stop)
        year = 1970 + s / 31557600.0
        dt = round(delta_t_guess(year), 2)
        lat = round(rng.uniform(-89.5, 89.5), 4)
        lon = round(rng.uniform(-180, 180), 4)
        h = round(rng.uniform(0, 4000), 1)
        e, a = sun_topocentric(s, dt, lat, lon, h)
        print(f"{s},{dt},{lat},{lon},{h},{e:.7f},{a:.7f}")


main()
