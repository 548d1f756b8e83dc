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

// ---- Eclipses ---------------------------------------------------------------------------
// Every lunar and solar eclipse of 1900-2100 and of sample spans before and after, from the
// reference's own searches: global circumstances, and local ones at five places (the
// Moon's altitude at each lunar contact; each solar eclipse the reference finds seen there).
// Instants are JD(UT) with the reference's ΔT beside them, so that a test can set both on
// the same ΔT; altitudes are apparent (topocentric, standard refraction), degrees.

const eclipsePlaces = [
  ['Reykjavik', 64.15, -21.94], ['New York', 40.71, -74.01], ['Cairo', 30.04, 31.24],
  ['Singapore', 1.29, 103.85], ['Buenos Aires', -34.60, -58.38],
];
const eclipseSpans = [[1583, 1600], [1700, 1710], [1850, 1860], [1900, 2100], [2101, 2110], [2140, 2153]];

function jd6(time) {
  return (time.ut + 2451545).toFixed(6);
}

function deltaT(time) {
  return ((time.tt - time.ut) * 86400).toFixed(2);
}

function inSpans(time) {
  const y = time.date.getUTCFullYear();
  return eclipseSpans.some(([a, b]) => y >= a && y <= b);
}

function moonAltitude(time, observer) {
  const e = A.Equator(A.Body.Moon, time, observer, true, true);
  return A.Horizon(time, observer, e.ra, e.dec, 'normal').altitude.toFixed(3);
}

function eclipsesTable() {
  const lines = [source,
                 '# P index name latitude longitude-east',
                 '# Y first-year last-year (a span the table holds whole, 1 January to 1 January)',
                 '# L greatest-JD(UT) delta-T(s) kind(penumbral/partial/total) P1 U1 U2 U3 U4 P4 (JD(UT), - none)',
                 '# LA place-index greatest-JD(UT) moon-altitude at P1 U1 U2 greatest U3 U4 P4 (- none)',
                 '# S greatest-JD(UT) delta-T(s) kind(partial/annular/total) the-axis\'s-distance-from-the-Earth\'s-centre(km)',
                 '# SL place-index local-greatest-JD(UT) delta-T(s) kind obscuration C1 C2 greatest C3 C4 (JD(UT), - none)',
                 '#    then the Sun\'s altitude at C1 C2 greatest C3 C4'];
  eclipsePlaces.forEach(([name, lat, lon], i) => lines.push(['P', i, name, lat, lon].join('\t')));
  eclipseSpans.forEach(([first, last]) => lines.push(['Y', first, last].join('\t')));
  const observers = eclipsePlaces.map(([, lat, lon]) => new A.Observer(lat, lon, 0));
  for (const [first, last] of eclipseSpans) {
    const start = A.MakeTime(new Date(Date.UTC(first, 0, 1)));
    const end = new Date(Date.UTC(last + 1, 0, 1));
    for (let e = A.SearchLunarEclipse(start); e.peak.date < end; e = A.NextLunarEclipse(e.peak)) {
      // A semi-duration of 0 is a phase the eclipse does not reach.
      const at = (minutes, sign) => (minutes > 0 ? e.peak.AddDays(sign * minutes / 1440) : null);
      const contacts = [at(e.sd_penum, -1), at(e.sd_partial, -1), at(e.sd_total, -1), e.peak, at(e.sd_total, 1),
                        at(e.sd_partial, 1), at(e.sd_penum, 1)];
      const written = contacts.filter((_, i) => i !== 3).map((t) => (t ? jd6(t) : '-'));
      lines.push(['L', jd6(e.peak), deltaT(e.peak), e.kind, ...written].join('\t'));
      observers.forEach((o, i) =>
        lines.push(['LA', i, jd6(e.peak), ...contacts.map((t) => (t ? moonAltitude(t, o) : '-'))].join('\t')));
    }
    for (let e = A.SearchGlobalSolarEclipse(start); e.peak.date < end; e = A.NextGlobalSolarEclipse(e.peak))
      lines.push(['S', jd6(e.peak), deltaT(e.peak), e.kind, e.distance.toFixed(1)].join('\t'));
    observers.forEach((o, i) => {
      for (let e = A.SearchLocalSolarEclipse(start, o); e.peak.time.date < end;
        e = A.NextLocalSolarEclipse(e.peak.time, o)) {
        const events = [e.partial_begin, e.total_begin, e.peak, e.total_end, e.partial_end];
        lines.push(['SL', i, jd6(e.peak.time), deltaT(e.peak.time), e.kind, e.obscuration.toFixed(4),
                    ...events.map((v) => (v ? jd6(v.time) : '-')),
                    ...events.map((v) => (v ? v.altitude.toFixed(3) : '-'))].join('\t'));
      }
    });
  }
  fs.writeFileSync(path.join(out, 'reference_eclipses.tsv'), lines.join('\n') + '\n');
}

riseSetTable();
seasonsTable();
quartersTable();
positionsTable();
eclipsesTable();
