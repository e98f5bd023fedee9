#!/usr/bin/env python3
"""Writes zone_cases.csv: the local and universal times of the rows that
`azelo table --tz ZONE --date DATE --days N --start H --stop H --step M` must
print, computed from the system's zone database with Python's zoneinfo, which
knows nothing of Azelo. Run it again after a tzdata update:
    python3 tests/cli/data/make_zone_cases.py > tests/cli/data/zone_cases.csv

The rows are instants: from the instant of local --start to that of local
--stop on each day, every --step minutes of real time; as many as the window's
count rule gives for the real time between them (rounded half to even, at least
3); a local time that the clocks skip moves forward past the gap (the offset
before the change, zoneinfo's fold=0), one that they show twice means its earlier
instant (fold=0); with several days an instant already listed is not repeated.
"""
from datetime import date, datetime, timedelta, timezone
from zoneinfo import ZoneInfo

CASES = [
    # zone, first date, days, start, stop, step
    ("Europe/Berlin", "2026-03-29", 1, 0, 4, 30),
    ("Europe/Berlin", "2026-10-25", 1, 0, 4, 30),
    ("America/New_York", "2026-03-08", 1, 0, 5, 30),
    ("America/New_York", "2026-11-01", 1, 0, 3, 20),
    ("Pacific/Auckland", "2026-09-27", 1, 1, 4, 30),
    ("Pacific/Auckland", "2026-04-05", 1, 1, 4, 30),
    ("Pacific/Fiji", "2020-12-20", 1, 1, 4, 30),
    ("Pacific/Fiji", "2021-01-17", 1, 1, 4, 30),
    ("Australia/Lord_Howe", "2026-10-04", 1, 1, 3, 15),
    ("Australia/Lord_Howe", "2026-04-05", 1, 1, 3, 15),
    ("Pacific/Chatham", "2026-09-27", 1, 2, 5, 30),
    ("Pacific/Chatham", "2026-04-05", 1, 2, 5, 30),
    ("Pacific/Kiritimati", "2026-06-21", 1, 6, 9, 60),
    ("Pacific/Tongatapu", "2026-06-21", 1, 6, 9, 60),
    ("US/Eastern", "2026-11-01", 1, 0, 3, 30),
    ("Europe/Amsterdam", "1925-06-21", 1, 6, 8, 60),
    ("Europe/Berlin", "2026-10-24", 2, 0, 24, 60),
]


def round_half_even(x):
    return round(x)


def utc_of_local(zone, local):
    return local.replace(tzinfo=zone, fold=0).astimezone(timezone.utc)


def iso_offset(delta):
    seconds = int(delta.total_seconds())
    sign = "-" if seconds < 0 else "+"
    seconds = abs(seconds)
    text = f"{sign}{seconds // 3600:02d}:{seconds // 60 % 60:02d}"
    if seconds % 60:
        text += f":{seconds % 60:02d}"
    return text


# One "case" line with the request, then a "row" line per row.
for name, first, days, start, stop, step in CASES:
    print(f"case,{name},{first},{days},{start},{stop},{step}")
    zone = ZoneInfo(name)
    after = None
    for d in range(days):
        day = date.fromisoformat(first) + timedelta(days=d)
        midnight = datetime(day.year, day.month, day.day)
        begin = utc_of_local(zone, midnight + timedelta(hours=start))
        end = utc_of_local(zone, midnight + timedelta(hours=stop))
        rows = max(3, round_half_even((end - begin).total_seconds() / 60 / step + 1))
        for i in range(rows):
            instant = begin + timedelta(minutes=step * i)
            if after is not None and instant <= after:
                continue
            local = instant.astimezone(zone)
            label = local.strftime("%Y-%m-%dT%H:%M:%S") + iso_offset(local.utcoffset())
            print(f"row,{label},{instant.strftime('%Y-%m-%dT%H:%M:%SZ')}")
            last = instant
        after = last
