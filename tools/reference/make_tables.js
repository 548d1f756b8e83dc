#!/usr/bin/env node
// Writes the reference tables under tests/data from an independent ephemeris
// (the npm package astronomy-engine, pinned in package-lock.json). A development tool
// only: run `npm ci` here, then `node make_tables.js`; the tables are committed.
//
// Times are minutes from local midnight of the row's date at the place's fixed clock
// offset (hours east of Greenwich, no daylight saving), one decimal; "-" = no event.
// Sun rows: the transit of the date, the rise before it and the set after it, so a
// rise can be negative (the evening before) and a set 1440 or more (the next morning);
// "-" for both when the Sun does not rise or does not set around that transit.
// Moon rows: each event that happens within the date, else "-".

'use strict';
const fs = require('fs');
const path = require('path');
const A = require('astronomy-engine');

const out = path.join(__dirname, '..', '..', 'tests', 'data');
const source = `# source: astronomy-engine ${JSON.parse(fs.readFileSync(path.join(__dirname, 'node_modules', 'astronomy-engine', 'package.json'))).version}, tools/reference/make_tables.js`;

// name, latitude, longitude east, clock offset (hours east)
const places = [
  ['Ushuaia', -54.80, -68.30, -3], ['Hobart', -42.88, 147.33, 10], ['Cape Town', -33.92, 18.42, 2],
  ['Buenos Aires', -34.60, -58.38, -3], ['Sydney', -33.87, 151.21, 10], ['Santiago', -33.45, -70.67, -4],
  ['Nairobi', -1.29, 36.82, 3], ['Quito', -0.18, -78.47, -5], ['Singapore', 1.29, 103.85, 8],
  ['Honolulu', 21.31, -157.86, -10], ['Mumbai', 19.08, 72.88, 5.5], ['Cairo', 30.04, 31.24, 2],
  ['Los Angeles', 34.05, -118.24, -8], ['Tokyo', 35.68, 139.69, 9], ['New York', 40.71, -74.01, -5],
  ['Madrid', 40.42, -3.70, 1], ['London', 51.50, -0.12, 0], ['Moscow', 55.76, 37.62, 3],
  ['Helsinki', 60.17, 24.94, 2], ['Anchorage', 61.22, -149.90, -9], ['Tromso', 69.65, 18.96, 1],
  // the clock two hours ahead of the Sun, every day of a year
  ['Urumqi', 43.83, 87.62, 8],
  // summer clocks far ahead of the longitude: sets after midnight, the midnight sun's edges
  ['Reykjavik', 64.15, -21.94, 0], ['Torshavn', 62.01, -6.77, 1], ['Fairbanks', 64.84, -147.72, -8],
  ['Murmansk', 68.97, 33.09, 3],
  // a clock behind the Sun near the Arctic circle: rises before the previous midnight
  ['Pangnirtung', 66.15, -65.71, -5],
];

function* days(from, to, step) {
  for (let t = Date.UTC(...from); t <= Date.UTC(...to); t += step * 86400000) yield new Date(t);
}

function ymd(d) {
  return d.toISOString().slice(0, 10).replace(/-/g, '');
}

function minutes(time, startUt) {
  return time === null ? '-' : ((time.ut - startUt) * 1440).toFixed(1);
}

function within(time, startUt) {
  return time !== null && time.ut >= startUt && time.ut < startUt + 1 ? time : null;
}

function rows(index, dates) {
  const [, lat, lon, tz] = places[index];
  const observer = new A.Observer(lat, lon, 0);
  const lines = [];
  for (const d of dates) {
    const start = A.MakeTime(new Date(d.getTime() - tz * 3600000));
    const s = start.ut;
    const transit = A.SearchHourAngle(A.Body.Sun, observer, 0, start, +1).time;
    const rise = A.SearchRiseSet(A.Body.Sun, observer, +1, transit, -0.75);
    const set = A.SearchRiseSet(A.Body.Sun, observer, -1, transit, 0.75);
    const both = rise !== null && set !== null;
    lines.push(['D', index, ymd(d), 'S', both ? minutes(rise, s) : '-', minutes(within(transit, s), s),
                both ? minutes(set, s) : '-'].join('\t'));
    const mRise = within(A.SearchRiseSet(A.Body.Moon, observer, +1, start, 1), s);
    const mTransit = within(A.SearchHourAngle(A.Body.Moon, observer, 0, start, +1).time, s);
    const mSet = within(A.SearchRiseSet(A.Body.Moon, observer, -1, start, 1), s);
    lines.push(['D', index, ymd(d), 'M', minutes(mRise, s), minutes(mTransit, s), minutes(mSet, s)].join('\t'));
  }
  return lines;
}

function riseSetTable() {
  const lines = [source, '# P index name latitude longitude-east clock-offset',
                 '# D index yyyymmdd body(S/M) rise transit set (minutes from local midnight)'];
  places.forEach(([name, lat, lon, tz], i) => lines.push(['P', i, name, lat, lon, tz].join('\t')));
  const index = (name) => places.findIndex((p) => p[0] === name);
  // Every 13th day of four years, each place on different days.
  for (let i = 0; i <= index('Tromso'); ++i)
    for (const year of [1910, 1985, 2024, 2090])
      lines.push(...rows(i, days([year, 0, 1 + (i % 13)], [year, 11, 31], 13)));
  lines.push(...rows(index('Urumqi'), days([2025, 0, 1], [2025, 11, 31], 1)));
  for (const name of ['Reykjavik', 'Torshavn', 'Fairbanks', 'Murmansk'])
    for (const year of [1990, 2024]) lines.push(...rows(index(name), days([year, 4, 1], [year, 7, 31], 1)));
  lines.push(...rows(index('Pangnirtung'), days([2024, 4, 1], [2024, 7, 31], 1)));
  lines.push(...rows(index('Quito'), days([1985, 0, 20], [1985, 1, 28], 1)));
  fs.writeFileSync(path.join(out, 'reference_rise_set.tsv'), lines.join('\n') + '\n');
}

function jdUt(time) {
  return (time.ut + 2451545).toFixed(5);
}

function seasonsTable() {
  const lines = [source, '# year kind(0 March, 1 June, 2 September, 3 December) JD(UT)'];
  // Every year of the calendar's range.
  for (let year = 1583; year <= 2153; ++year) {
    const s = A.Seasons(year);
    [s.mar_equinox, s.jun_solstice, s.sep_equinox, s.dec_solstice].forEach((t, k) =>
      lines.push([year, k, jdUt(t)].join('\t')));
  }
  fs.writeFileSync(path.join(out, 'reference_seasons.tsv'), lines.join('\n') + '\n');
}

// The excess of the Moon's apparent geocentric ecliptic longitude over the Sun's, degrees.
// The package's own quarter search takes the Sun's geometric place, without the 20.5"
// of aberration, which puts every quarter about 40 seconds after the instant an almanac
// gives; the tables hold the almanac's instant.
function apparentElongation(time) {
  const moon = A.Ecliptic(A.GeoVector(A.Body.Moon, time, true)).elon;
  const sun = A.Ecliptic(A.GeoVector(A.Body.Sun, time, true)).elon;
  return ((moon - sun) % 360 + 360) % 360;
}

function apparentQuarter(q) {
  const target = 90 * q.quarter;
  const offset = (time) => ((apparentElongation(time) - target + 540) % 360) - 180;
  return A.Search(offset, q.time.AddDays(-0.1), q.time.AddDays(0.1), {dt_tolerance_seconds: 0.1});
}

function quartersTable() {
  // Every quarter of the calendar's range, 1583-2153.
  const lines = [source, '# JD(UT) kind(0 new, 1 first quarter, 2 full, 3 last quarter); apparent longitudes'];
  for (let q = A.SearchMoonQuarter(new Date(Date.UTC(1583, 0, 1))); q.time.date.getUTCFullYear() <= 2153;
       q = A.NextMoonQuarter(q))
    lines.push([jdUt(apparentQuarter(q)), q.quarter].join('\t'));
  fs.writeFileSync(path.join(out, 'reference_quarters.tsv'), lines.join('\n') + '\n');
}

// Geocentric direction of date, then the observer's horizon without refraction: the
// program's present-position figures are geocentric and unrefracted.
function horizontal(vector, time, observer) {
  const eqd = A.RotateVector(A.Rotation_EQJ_EQD(time), vector);
  const e = A.EquatorFromVector(eqd);
  return A.Horizon(time, observer, e.ra, e.dec, undefined);
}

function positionsTable() {
  const lines = [source,
                 '# JD(UT) latitude longitude-east sun-altitude sun-azimuth moon-altitude moon-azimuth moon-illuminated-fraction'];
  // A fixed pseudo-random walk over 1900-2100 and the places, so the rows are reproducible.
  let seed = 12345;
  const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
  for (let i = 0; i < 600; ++i) {
    const jd = 2415020.5 + next() * 73414;
    const [, lat, lon] = places[Math.floor(next() * places.length)];
    const time = A.MakeTime(jd - 2451545);
    const observer = new A.Observer(lat, lon, 0);
    const sun = horizontal(A.GeoVector(A.Body.Sun, time, true), time, observer);
    const moon = horizontal(A.GeoMoon(time), time, observer);
    const fraction = A.Illumination(A.Body.Moon, time).phase_fraction;
    lines.push([jd.toFixed(5), lat, lon, sun.altitude.toFixed(4), sun.azimuth.toFixed(4),
                moon.altitude.toFixed(4), moon.azimuth.toFixed(4), fraction.toFixed(5)].join('\t'));
  }
  fs.writeFileSync(path.join(out, 'reference_positions.tsv'), lines.join('\n') + '\n');
}

riseSetTable();
seasonsTable();
quartersTable();
positionsTable();
