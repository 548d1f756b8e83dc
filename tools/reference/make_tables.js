#!/usr/bin/env node
// Writes the reference tables under tests/data from an independent ephemeris
// (the npm package astronomy-engine, pinned in package-lock.json). A development tool
// only: run `npm ci` here, then `node make_tables.js`; the tables are committed.
//
// Times are minutes from local midnight of the row's date at the place's fixed clock
// offset (hours east of Greenwich, no daylight saving), one decimal; "-" = no event.
// Sun rows: the transit of the date, the rise before it (since the lower culmination
// before) and the set after it (until the lower culmination after), so a rise can be
// negative (the evening before) and a set 1440 or more (the next morning); "-" for the
// one that does not happen, as on the first or last day of a polar day or night.
// Moon rows: the first of each event that happens within the date, else "-".
// Both then give the altitude at the transit (topocentric, unrefracted, degrees); Sun rows
// the rate of the altitude at the rise and the set (arcminutes a minute) and the altitudes
// at the lower culminations before and after; Moon rows every rise and every set within
// the date (comma-separated), then their rates.
// T rows: the Sun's civil, nautical and astronomical dawn and dusk of the same day as
// the Sun row (the -6, -12 and -18 degree crossings of the centre, unrefracted), their
// rates, and the altitudes at the lower culminations before and after.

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
// The polar edges, north and south, both sides of the date line: rise/set rows only.
const polarPlaces = [
  ['Longyearbyen', 78.22, 15.65, 1], ['Alert', 82.50, -62.35, -5], ['McMurdo', -77.85, 166.67, 12],
  ['Utqiagvik', 71.29, -156.79, -9],
];
const riseSetPlaces = places.concat(polarPlaces);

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

// The altitude of the body's centre seen from the place, without refraction.
function altitudeOf(body, time, observer) {
  const e = A.Equator(body, time, observer, true, true);
  return A.Horizon(time, observer, e.ra, e.dec, undefined).altitude;
}
function topocentricAltitude(body, time, observer) {
  return altitudeOf(body, time, observer).toFixed(3);
}

// How fast the altitude changes at an event, arcminutes a minute ("-" without the event):
// where it is slow the body grazes the altitude and a small error in its place moves the
// time by minutes.
function rate(body, time, observer) {
  if (time === null) return '-';
  const delta = altitudeOf(body, time.AddDays(1 / 1440), observer) - altitudeOf(body, time.AddDays(-1 / 1440), observer);
  return Math.abs(30 * delta).toFixed(3);
}

// The Sun's day around the transit of the date: from the lower culmination before it to
// the one after it.
function sunDay(observer, start) {
  const transit = A.SearchHourAngle(A.Body.Sun, observer, 0, start, +1).time;
  const before = A.SearchHourAngle(A.Body.Sun, observer, 12, transit, -1).time;
  const after = A.SearchHourAngle(A.Body.Sun, observer, 12, transit, +1).time;
  // Crossings of an altitude upward in the morning half and downward in the evening half;
  // null for rise and set (the refracted upper limb), else the centre's altitude.
  const crossings = (altitude) => {
    const up = altitude === null ? A.SearchRiseSet(A.Body.Sun, observer, +1, before, transit.ut - before.ut)
                                 : A.SearchAltitude(A.Body.Sun, observer, +1, before, transit.ut - before.ut, altitude);
    const down = altitude === null ? A.SearchRiseSet(A.Body.Sun, observer, -1, transit, after.ut - transit.ut)
                                   : A.SearchAltitude(A.Body.Sun, observer, -1, transit, after.ut - transit.ut, altitude);
    return [up, down];
  };
  const lower = [before, after].map((t) => topocentricAltitude(A.Body.Sun, t, observer));
  return {transit, crossings, lower};
}

// Every rise (direction +1) or set (-1) of the Moon within the date.
function moonCrossings(observer, start, direction) {
  const found = [];
  let from = start;
  for (;;) {
    const t = A.SearchRiseSet(A.Body.Moon, observer, direction, from, start.ut + 1 - from.ut);
    if (t === null || t.ut >= start.ut + 1) break;
    found.push(t);
    from = t.AddDays(1 / 1440);
  }
  return found;
}

function rows(index, dates) {
  const [, lat, lon, tz] = riseSetPlaces[index];
  const observer = new A.Observer(lat, lon, 0);
  const lines = [];
  for (const d of dates) {
    const start = A.MakeTime(new Date(d.getTime() - tz * 3600000));
    const s = start.ut;
    const sun = sunDay(observer, start);
    const [rise, set] = sun.crossings(null);
    lines.push(['D', index, ymd(d), 'S', minutes(rise, s), minutes(within(sun.transit, s), s), minutes(set, s),
                topocentricAltitude(A.Body.Sun, sun.transit, observer), rate(A.Body.Sun, rise, observer),
                rate(A.Body.Sun, set, observer), ...sun.lower].join('\t'));
    const twilight = [-6, -12, -18].flatMap((altitude) => sun.crossings(altitude));
    lines.push(['T', index, ymd(d), ...twilight.map((t) => minutes(t, s)),
                ...twilight.map((t) => rate(A.Body.Sun, t, observer)), ...sun.lower].join('\t'));
    const rises = moonCrossings(observer, start, +1), sets = moonCrossings(observer, start, -1);
    const mTransit = within(A.SearchHourAngle(A.Body.Moon, observer, 0, start, +1).time, s);
    const list = (events) => (events.length === 0 ? '-' : events.map((t) => minutes(t, s)).join(','));
    const rates = (events) => (events.length === 0 ? '-' : events.map((t) => rate(A.Body.Moon, t, observer)).join(','));
    lines.push(['D', index, ymd(d), 'M', minutes(rises[0] || null, s), minutes(mTransit, s),
                minutes(sets[0] || null, s), mTransit === null ? '-' : topocentricAltitude(A.Body.Moon, mTransit, observer),
                list(rises), list(sets), rates(rises), rates(sets)].join('\t'));
  }
  return lines;
}

// Every day of two years at the polar edges, and of the twilights that end past midnight:
// the places the rest of the table samples only every 13th day, or not at all.
function polarRows(index) {
  const lines = [];
  for (const [name, years] of [['Tromso', [2026, 2027]], ['Longyearbyen', [1650, 2026]], ['Alert', [2027, 2150]],
                               ['McMurdo', [1700, 2026]], ['Utqiagvik', [2027]], ['Ushuaia', [2026]],
                               ['Anchorage', [2027]]])
    for (const year of years) lines.push(...rows(index(name), days([year, 0, 1], [year, 11, 31], 1)));
  return lines;
}

function riseSetTable() {
  const lines = [source, '# P index name latitude longitude-east clock-offset',
                 '# D index yyyymmdd body(S/M) rise transit set (minutes from local midnight) transit-altitude',
                 '#   S: rise-rate set-rate lower-altitude-before lower-altitude-after; M: rises sets rise-rates set-rates',
                 '# T index yyyymmdd civil-dawn civil-dusk nautical-dawn nautical-dusk astronomical-dawn astronomical-dusk',
                 '#   the six rates, lower-altitude-before lower-altitude-after'];
  riseSetPlaces.forEach(([name, lat, lon, tz], i) => lines.push(['P', i, name, lat, lon, tz].join('\t')));
  const index = (name) => riseSetPlaces.findIndex((p) => p[0] === name);
  // Every 13th day of four years, each place on different days.
  for (let i = 0; i <= index('Tromso'); ++i)
    for (const year of [1910, 1985, 2024, 2090])
      lines.push(...rows(i, days([year, 0, 1 + (i % 13)], [year, 11, 31], 13)));
  lines.push(...rows(index('Urumqi'), days([2025, 0, 1], [2025, 11, 31], 1)));
  for (const name of ['Reykjavik', 'Torshavn', 'Fairbanks', 'Murmansk'])
    for (const year of [1990, 2024]) lines.push(...rows(index(name), days([year, 4, 1], [year, 7, 31], 1)));
  lines.push(...rows(index('Pangnirtung'), days([2024, 4, 1], [2024, 7, 31], 1)));
  lines.push(...rows(index('Quito'), days([1985, 0, 20], [1985, 1, 28], 1)));
  lines.push(...polarRows(index));
  fs.writeFileSync(path.join(out, 'reference_rise_set.tsv'), lines.join('\n') + '\n');
}

function jdUt(time) {
  return (time.ut + 2451545).toFixed(5);
}

function seasonsTable() {
  const lines = [source, '# year kind(0 March, 1 June, 2 September, 3 December) JD(UT)'];
  for (let year = 1900; year <= 2100; ++year) {
    const s = A.Seasons(year);
    [s.mar_equinox, s.jun_solstice, s.sep_equinox, s.dec_solstice].forEach((t, k) =>
      lines.push([year, k, jdUt(t)].join('\t')));
  }
  fs.writeFileSync(path.join(out, 'reference_seasons.tsv'), lines.join('\n') + '\n');
}

function quartersTable() {
  // The four quarters of every seventh lunation, 1900-2100.
  const lines = [source, '# JD(UT) kind(0 new, 1 first quarter, 2 full, 3 last quarter)'];
  let q = A.SearchMoonQuarter(new Date(Date.UTC(1900, 0, 1)));
  let lunation = 0;
  while (q.time.date.getUTCFullYear() <= 2100) {
    if (lunation % 7 === 0) lines.push([jdUt(q.time), q.quarter].join('\t'));
    if (q.quarter === 3) ++lunation;
    q = A.NextMoonQuarter(q);
  }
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
