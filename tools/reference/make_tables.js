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

// The Moon as a place on the ground sees it: from the observer (topocentric), of date,
// without refraction. Angles in degrees.
function moonSeen(jd, lat, lon) {
  const time = A.MakeTime(jd - 2451545);
  const observer = new A.Observer(lat, lon, 0);
  const rad = Math.PI / 180;
  const seen = A.Equator(A.Body.Moon, time, observer, true, true);
  const sky = A.Horizon(time, observer, seen.ra, seen.dec, undefined);
  const ofDate = (vector) => A.EquatorFromVector(A.RotateVector(A.Rotation_EQJ_EQD(time), vector));
  const sun = ofDate(A.GeoVector(A.Body.Sun, time, true)), moon = ofDate(A.GeoMoon(time));
  // The bright limb's position angle (from north through east) on a disc at (ra, dec).
  const limb = (ra, dec) => {
    const d = (sun.ra - ra) * 15 * rad;
    return Math.atan2(Math.cos(sun.dec * rad) * Math.sin(d), Math.sin(sun.dec * rad) * Math.cos(dec * rad) -
                      Math.cos(sun.dec * rad) * Math.sin(dec * rad) * Math.cos(d)) / rad;
  };
  const h = (A.SiderealTime(time) + lon / 15 - seen.ra) * 15 * rad;
  const q = Math.atan2(Math.sin(h), Math.tan(lat * rad) * Math.cos(seen.dec * rad) -
                       Math.sin(seen.dec * rad) * Math.cos(h)) / rad;
  const circle = (a) => ((a % 360) + 360) % 360;
  return [sky.altitude.toFixed(4), sky.azimuth.toFixed(4), (A.GeoMoon(time).Length() * A.KM_PER_AU).toFixed(1),
          circle(q).toFixed(3), circle(limb(moon.ra, moon.dec)).toFixed(3),
          circle(limb(seen.ra, seen.dec) - q).toFixed(3)];
}

function moonSeenTable() {
  const lines = [source,
                 '# R JD(UT) latitude longitude-east, then the Moon from there:',
                 '# N name latitude longitude-east clock-offset(hours east, summer hour included) yyyymmdd HH:MM JD(UT), then the same',
                 '#   altitude azimuth distance-km(centre to centre) parallactic-angle bright-limb(geocentric, from north)',
                 '#   bright-limb-from-zenith(as the place sees it)'];
  // The instants the astronomical data and Moon data lines are checked at, on the
  // program's own coordinates of the cities: London just after a moonset and at
  // nightfall, St. John's at noon in summer time, Adelaide before dawn in summer time,
  // and one afternoon's waxing Moon near the meridian of Stockholm and of Cape Town (on
  // standard time), which see it lit on opposite sides.
  const named = [
    ['London', 51.5, -10 / 60, 0, [2027, 1, 1], [11, 44]],
    ['London', 51.5, -10 / 60, 0, [2027, 1, 1], [16, 33]],
    ["St. John's", 47 + 34 / 60, -(52 + 43 / 60), -2.5, [2027, 7, 15], [12, 0]],
    ['Adelaide', -(34 + 55 / 60), 138 + 35 / 60, 10.5, [2027, 1, 1], [3, 30]],
    ['Stockholm', 59 + 20 / 60, 18 + 4 / 60, 1, [2027, 4, 12], [16, 50]],
    ['Cape Town', -(33 + 56 / 60), 18 + 25 / 60, 2, [2027, 4, 12], [17, 50]],
  ];
  for (const [name, lat, lon, offset, [y, m, d], [hh, mm]] of named) {
    const jd = Date.UTC(y, m - 1, d, hh, mm) / 86400000 + 2440587.5 - offset / 24;
    lines.push(['N', name, lat.toFixed(6), lon.toFixed(6), offset, `${y}${String(m).padStart(2, '0')}${String(d).padStart(2, '0')}`,
                `${String(hh).padStart(2, '0')}:${String(mm).padStart(2, '0')}`, jd.toFixed(5),
                ...moonSeen(jd, lat, lon)].join('\t'));
  }
  // A fixed pseudo-random walk over 1900-2100, the places and three near the poles.
  const far = [[-77.85, 166.67], [78.22, 15.65], [82.50, -62.35]];
  let seed = 4242;
  const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
  for (let i = 0; i < 300; ++i) {
    const jd = 2415020.5 + next() * 73414;
    const k = Math.floor(next() * (places.length + far.length));
    const [lat, lon] = k < places.length ? places[k].slice(1, 3) : far[k - places.length];
    lines.push(['R', jd.toFixed(5), lat, lon, ...moonSeen(jd, lat, lon)].join('\t'));
  }
  fs.writeFileSync(path.join(out, 'reference_moon_seen.tsv'), lines.join('\n') + '\n');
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

// Dark hours: each night dated by its evening, from the Sun's transit of that date to the
// next; its astronomical darkness (the centre below -18 degrees, unrefracted), the parts of
// it with the Moon below the horizon (its refracted upper limb, as for rise and set) and
// the Moon's lit fraction at the middle of the darkness (at midnight without darkness).
// London, Sydney, and Tromso with its white nights, every night of two years.
const darkPlaces = [['London', 51.50, -0.12, 0], ['Tromso', 69.65, 18.96, 1], ['Sydney', -33.87, 151.21, 10]];

function darkNight(observer, start) {
  const transit = A.SearchHourAngle(A.Body.Sun, observer, 0, start, +1).time;
  const lower = A.SearchHourAngle(A.Body.Sun, observer, 12, transit, +1).time;
  const next = A.SearchHourAngle(A.Body.Sun, observer, 0, lower, +1).time;
  if (altitudeOf(A.Body.Sun, lower, observer) >= -18) return null;
  // Each crossing searched in its own half of the night: a search started on a crossing
  // may return that crossing.
  const from = altitudeOf(A.Body.Sun, transit, observer) < -18
                   ? transit : A.SearchAltitude(A.Body.Sun, observer, -1, transit, lower.ut - transit.ut, -18);
  const to = altitudeOf(A.Body.Sun, next, observer) < -18
                 ? next : A.SearchAltitude(A.Body.Sun, observer, +1, lower, next.ut - lower.ut, -18);
  if (from === null || to === null) return null;
  // The Moon at dusk: up when its next set comes before its next rise.
  const nextRise = A.SearchRiseSet(A.Body.Moon, observer, +1, from, 3);
  const nextSet = A.SearchRiseSet(A.Body.Moon, observer, -1, from, 3);
  // Neither within three days: the Moon stays up (or down) for days, far from the horizon.
  let up = nextRise === null && nextSet === null ? altitudeOf(A.Body.Moon, from, observer) > 0
                                                 : nextSet !== null && (nextRise === null || nextSet.ut < nextRise.ut);
  const crossings = [];
  for (const [direction, rise] of [[+1, true], [-1, false]]) {
    let t = from;
    for (;;) {
      const c = A.SearchRiseSet(A.Body.Moon, observer, direction, t, to.ut - t.ut);
      if (c === null || c.ut >= to.ut) break;
      crossings.push([c, rise]);
      t = c.AddDays(1 / 1440);
    }
  }
  crossings.sort((a, b) => a[0].ut - b[0].ut);
  const moonless = [];
  let pieceStart = from;
  for (const [c, rise] of crossings) {
    if (rise === up) continue;
    if (rise) moonless.push([pieceStart, c]);
    up = rise;
    pieceStart = c;
  }
  if (!up) moonless.push([pieceStart, to]);
  return {from, to, moonless};
}

function darkHoursTable() {
  const lines = [source, '# P index name latitude longitude-east clock-offset',
                 '# N index yyyymmdd dusk dawn (minutes from local midnight of the evening, "-" both: no darkness)',
                 '#   moonless parts "from-to,from-to" ("-" none), the Moon\'s lit fraction'];
  darkPlaces.forEach(([name, lat, lon, tz], i) => lines.push(['P', i, name, lat, lon, tz].join('\t')));
  darkPlaces.forEach(([, lat, lon, tz], i) => {
    const observer = new A.Observer(lat, lon, 0);
    for (const d of days([2026, 0, 1], [2027, 11, 31], 1)) {
      const start = A.MakeTime(new Date(d.getTime() - tz * 3600000));
      const s = start.ut;
      const night = darkNight(observer, start);
      const middle = night === null ? start.AddDays(1) : night.from.AddDays((night.to.ut - night.from.ut) / 2);
      const fraction = A.Illumination(A.Body.Moon, middle).phase_fraction.toFixed(4);
      if (night === null) {
        lines.push(['N', i, ymd(d), '-', '-', '-', fraction].join('\t'));
        continue;
      }
      const parts = night.moonless.map(([a, b]) => `${minutes(a, s)}-${minutes(b, s)}`).join(',');
      lines.push(['N', i, ymd(d), minutes(night.from, s), minutes(night.to, s), parts || '-', fraction].join('\t'));
    }
  });
  fs.writeFileSync(path.join(out, 'reference_dark_hours.tsv'), lines.join('\n') + '\n');
}

riseSetTable();
seasonsTable();
quartersTable();
positionsTable();
moonSeenTable();
eclipsesTable();
darkHoursTable();
