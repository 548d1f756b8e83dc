// Development-time check of the named national holidays of our country lists against
// two references, the date-holidays package and Debian's python3-holidays. See README.md;
// nothing here runs in the program or in CI.
//
//   node tools/holidays/check.mjs --dump DUMP_EVENTS --modules DIR [--python /usr/bin/python3]
//        [--reference both|date-holidays|python3-holidays] [--from 1990] [--to 2035] [--codes 0,1,...]
//
// DIR is the scratch folder where date-holidays is installed (npm install date-holidays).

import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(`--${name}`);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const dumpPath = option('dump');
const modulesDir = option('modules');
const first = Number(option('from', '1990'));
const last = Number(option('to', '2035'));
const pythonPath = option('python', '/usr/bin/python3');
const referenceOption = option('reference', 'both');
if (!dumpPath || !modulesDir || !(first <= last)) {
  console.error('usage: check.mjs --dump DUMP_EVENTS --modules DIR [--from Y] [--to Y] [--codes 0,1,...]');
  process.exit(2);
}
// The package lives outside the repository, so resolve it from the scratch folder.
const Holidays = createRequire(path.join(path.resolve(modulesDir), 'package.json'))('date-holidays');

// ---- dates ---------------------------------------------------------------------------

const DAY = 86400000;
const toTime = (iso) => Date.UTC(+iso.slice(0, 4), +iso.slice(5, 7) - 1, +iso.slice(8, 10));
const fromTime = (t) => new Date(t).toISOString().slice(0, 10);
const ymd = (y, m, d) => fromTime(Date.UTC(y, m - 1, d));

// Gregorian Easter Sunday (anonymous computus), for the rows without a reference.
function easter(y) {
  const a = y % 19, b = Math.floor(y / 100), c = y % 100, d = Math.floor(b / 4), e = b % 4;
  const f = Math.floor((b + 8) / 25), g = Math.floor((b - f + 1) / 3);
  const h = (19 * a + b - d - g + 15) % 30, i = Math.floor(c / 4), k = c % 4;
  const l = (32 + 2 * e + 2 * i - h - k) % 7, m = Math.floor((a + 11 * h + 22 * l) / 451);
  const month = Math.floor((h + l - 7 * m + 114) / 31), day = ((h + l - 7 * m + 114) % 31) + 1;
  return ymd(y, month, day);
}
const fixed = (m, d) => (y) => [ymd(y, m, d)];
const easterPlus = (n) => (y) => [fromTime(toTime(easter(y)) + n * DAY)];
// The n-th given weekday (0 = Sunday) of a month.
const nthWeekday = (n, weekday, m) => (y) => {
  const start = new Date(Date.UTC(y, m - 1, 1)).getUTCDay();
  return [ymd(y, m, 1 + ((weekday - start + 7) % 7) + 7 * (n - 1))];
};

// ---- what to compare -----------------------------------------------------------------
// Each row names one of our texts and where its real days come from:
//   real: date-holidays names (apostrophes as ASCII), in the country/state `ref`;
//   mainOnly: compare with the holiday's own day only (our list has a separate text for
//     the observed day); observedOnly: compare with the substitute days only;
//   weekday: only real days on that weekday (0 = Sunday); substitutesSince: substitute
//     days of earlier years are the reference's mistake and left out;
//   expect: for a day date-holidays does not carry, a function of the year giving the
//     days (a well-known fixed or Easter-based date), so hidden or moved days still show.

const GB = (state) => ({ country: 'GB', state });
const IE = { country: 'IE' }, US = { country: 'US' }, AU = { country: 'AU' }, NZ = { country: 'NZ' };
const CA = { country: 'CA' }, ON = { country: 'CA', state: 'ON' }, BC = { country: 'CA', state: 'BC' };
const NSW = { country: 'AU', state: 'NSW' };
// python3-holidays classes (and provinces) for the same places.
const PY = (cls, prov) => ({ lib: 'py', cls, prov });

// A holiday's own day and its substitute or observed day, as two rows: the table names
// the second "<name> (substitute)" in the United Kingdom, "<name> (observed)" elsewhere.
function withSubstitute(ours, suffix, row, substituteRow = {}) {
  return [
    { ...row, ours, mainOnly: true },
    { ...row, ours: ours + suffix, observedOnly: true, ...substituteRow },
  ];
}

function british(ref, { easterMonday = true, shrove = true, augustFirstMonday = false } = {}) {
  const S = ' (substitute)';
  return [
    ...withSubstitute("New Year's Day", S, { ref, real: ["New Year's Day"], py: ["New Year's Day"] }),
    { ours: 'Good Friday', ref, real: ['Good Friday'], py: ['Good Friday'] },
    ...(easterMonday ? [{ ours: 'Easter Monday', ref, real: ['Easter Monday'], py: ['Easter Monday'] }] : []),
    ...(shrove ? [{ ours: 'Shrove Tuesday', expect: easterPlus(-47) }] : []),
    { ours: "Mother's Day", ref, real: ["Mother's Day"] },
    { ours: "Father's Day", ref, real: ["Father's Day"] },
    { ours: 'May Day Bank Holiday', ref, real: ['Early May bank holiday', 'Early May bank holiday (VE day)'], py: ['May Day'] },
    { ours: 'Spring Bank Holiday', ref, real: ['Spring bank holiday'], py: ['Spring Bank Holiday'] },
    {
      ours: 'August Bank Holiday', ref, real: ['Summer bank holiday'],
      py: [augustFirstMonday ? 'Summer Bank Holiday' : 'Late Summer Bank Holiday'],
    },
    ...withSubstitute('Christmas Day', S, { ref, real: ['Christmas Day'], py: ['Christmas Day'] }),
    ...withSubstitute('Boxing Day', S, { ref, real: ['Boxing Day'], py: ['Boxing Day'] }),
  ];
}

// Christmas Day and Boxing Day (St. Stephen's Day) with their observed days.
function christmas(ref, boxing = 'Boxing Day', realBoxing = ['Boxing Day']) {
  return [
    ...withSubstitute('Christmas Day', ' (observed)', { ref, real: ['Christmas Day'], py: ['Christmas Day'] }),
    ...withSubstitute(boxing, ' (observed)', { ref, real: realBoxing, py: ['Boxing Day'] }),
  ];
}
const O = ' (observed)';

const LISTS = [
  { code: 0, title: 'England (GB-ENG)', py: PY('England'), rows: [...british(GB('ENG')), { ours: "St. George's Day", expect: fixed(4, 23) }] },
  { code: 1, title: 'Wales (GB-WLS)', py: PY('Wales'), rows: [...british(GB('WLS')), { ours: "St. David's Day", expect: fixed(3, 1) }] },
  {
    code: 2,
    title: 'Scotland (GB-SCT)',
    py: PY('Scotland'),
    rows: [
      ...british(GB('SCT'), { easterMonday: false, augustFirstMonday: true }),
      ...withSubstitute('New Year Bank Holiday', ' (substitute)', { ref: GB('SCT'), real: ['January 2nd'], py: ['New Year Holiday'] }),
      // The Monday substitute exists from 2007 (St Andrew's Day Bank Holiday (Scotland) Act 2007).
      ...withSubstitute("St. Andrew's Day", ' (substitute)',
                        { ref: GB('SCT'), real: ["St Andrew's Day"], py: ["St. Andrew's Day"], substitutesSince: 2007 }),
    ],
  },
  {
    code: 3,
    title: 'N. Ireland (GB-NIR)',
    py: PY('NorthernIreland'),
    rows: [
      ...british(GB('NIR'), { shrove: false }),
      ...withSubstitute("St. Patrick's Day", ' (substitute)', { ref: GB('NIR'), real: ["St Patrick's Day"], py: ["St. Patrick's Day"] }),
      ...withSubstitute("Orangemen's Day (Battle of the Boyne)", ' (substitute)',
                        { ref: GB('NIR'), real: ["Battle of the Boyne (Orangemen's Day)"], py: ['Battle of the Boyne'] }),
    ],
  },
  {
    code: 4,
    title: 'Eire (IE)',
    py: PY('Ireland'),
    rows: [
      ...withSubstitute("New Year's Day", O, { ref: IE, real: ["New Year's Day"], py: ["New Year's Day"] }),
      { ours: "St. Brigid's Day", ref: IE, real: ["St. Brigid's Day"] },
      ...withSubstitute("St. Patrick's Day", O, { ref: IE, real: ["St. Patrick's Day"], py: ["St. Patrick's Day"] }),
      { ours: 'Day of Remembrance and Recognition', ref: IE, real: ['Day of Remembrance and Recognition'] },
      { ours: 'Shrove Tuesday', expect: easterPlus(-47) },
      { ours: 'Good Friday', ref: IE, real: ['Good Friday'] },
      { ours: 'Easter Monday', ref: IE, real: ['Easter Monday'], py: ['Easter Monday'] },
      { ours: "Mother's Day", ref: IE, real: ["Mother's Day"] },
      { ours: "Father's Day", ref: IE, real: ["Father's Day"] },
      { ours: 'May Day', ref: IE, real: ['First Monday in May'], py: ['May Day'] },
      { ours: 'June Bank Holiday', ref: IE, real: ['First Monday in June'], py: ['June Bank Holiday'] },
      { ours: 'August Bank Holiday', ref: IE, real: ['First Monday in August'], py: ['Summer Bank Holiday'] },
      { ours: 'October Bank Holiday', ref: IE, real: ['Last Monday in October'], py: ['October Bank Holiday'] },
      ...christmas(IE, "St. Stephen's Day", ["St. Stephen's Day"]),
    ],
  },
  {
    code: 5,
    title: 'U.S.A. (US)',
    py: PY('US'),
    rows: [
      ...withSubstitute("New Year's Day", O, { ref: US, real: ["New Year's Day"], py: ["New Year's Day"] }),
      { ours: 'Martin Luther King Day', ref: US, real: ['Martin Luther King Jr. Day'], py: ['Martin Luther King, Jr. Day'] },
      { ours: "Lincoln's Birthday", expect: fixed(2, 12) },
      { ours: "Washington's Birthday", ref: US, real: ["Washington's Birthday"], py: ["Washington's Birthday"] },
      { ours: "Mother's Day", ref: US, real: ["Mother's Day"] },
      { ours: 'Memorial Day', ref: US, real: ['Memorial Day'], py: ['Memorial Day'] },
      { ours: "Father's Day", ref: US, real: ["Father's Day"] },
      { ours: 'Juneteenth National Independence Day', ref: US, real: ['Juneteenth'], mainOnly: true },
      { ours: 'Juneteenth National Independence Day (observed)', ref: US, real: ['Juneteenth'], observedOnly: true },
      { ours: 'Independence Day', ref: US, real: ['Independence Day'], mainOnly: true, py: ['Independence Day'] },
      { ours: 'Independence Day (observed)', ref: US, real: ['Independence Day'], observedOnly: true, py: ['Independence Day'] },
      { ours: 'Labor Day', ref: US, real: ['Labour Day'], py: ['Labor Day'] },
      { ours: 'Columbus Day', ref: US, real: ['Columbus Day'], py: ['Columbus Day'] },
      ...withSubstitute("Veterans' Day", O, { ref: US, real: ['Veterans Day'], py: ['Veterans Day'] }),
      { ours: 'Thanksgiving Day', ref: US, real: ['Thanksgiving Day'], py: ['Thanksgiving'] },
      ...withSubstitute('Christmas Day', O, { ref: US, real: ['Christmas Day'], py: ['Christmas Day'] }),
    ],
  },
  {
    code: 7,
    title: 'Canada (CA; ON for the provincial days, BC for Remembrance Day)',
    py: PY('CA'),
    rows: [
      { ours: "New Year's Day", ref: CA, real: ["New Year's Day"], mainOnly: true, py: ["New Year's Day"] },
      { ours: "New Year's Day (observed)", ref: ON, real: ["New Year's Day"], observedOnly: true, py: ["New Year's Day"] },
      { ours: 'Commonwealth Day', expect: nthWeekday(2, 1, 3) },
      { ours: 'Good Friday', ref: CA, real: ['Good Friday'], py: ['Good Friday'] },
      { ours: 'Easter Monday', ref: ON, real: ['Easter Monday'] },
      { ours: 'Victoria Day', ref: ON, real: ['Victoria Day'], py: ['Victoria Day'] },
      ...withSubstitute('Canada Day', O, { ref: CA, real: ['Canada Day'], py: ['Canada Day'] }),
      { ours: 'Labour Day', ref: CA, real: ['Labour Day'], py: ['Labour Day'] },
      { ours: 'National Day for Truth and Reconciliation', ref: CA, real: ['National Day for Truth and Reconciliation'] },
      { ours: 'Thanksgiving Day', ref: ON, real: ['Thanksgiving'], py: ['Thanksgiving'] },
      ...withSubstitute('Remembrance Day', O, { ref: BC, real: ['Remembrance Day'], py: ['Remembrance Day'], pyRef: PY('CA', 'BC') }),
      ...christmas(ON),
    ],
  },
  {
    code: 9,
    title: 'Australia (AU; NSW for the sovereign\'s birthday)',
    py: PY('AU', 'NSW'),
    rows: [
      ...withSubstitute("New Year's Day", O, { ref: AU, real: ["New Year's Day"], py: ["New Year's Day"] }),
      ...withSubstitute('Australia Day', O, { ref: AU, real: ['Australia Day'], py: ['Australia Day'] }),
      { ours: 'Good Friday', ref: AU, real: ['Good Friday'], py: ['Good Friday'] },
      { ours: 'Easter Saturday', ref: AU, real: ['Easter Saturday'], py: ['Easter Saturday'] },
      { ours: 'Easter Monday', ref: AU, real: ['Easter Monday'], py: ['Easter Monday'] },
      ...withSubstitute('Anzac Day', O, { ref: AU, real: ['Anzac Day'], py: ['Anzac Day'] }),
      { ours: 'Labour Day', ref: NSW, real: ['Labour Day'], py: ['Labour Day'] },
      { ours: "Queen's Birthday", ref: NSW, real: ["Queen's Birthday"], py: ["Queen's Birthday"] },
      { ours: "King's Birthday", ref: NSW, real: ["King's Birthday"] },
      ...christmas(AU),
    ],
  },
  {
    code: 10,
    title: 'New Zealand (NZ)',
    py: PY('NZ'),
    rows: [
      ...withSubstitute("New Year's Day", O, { ref: NZ, real: ["New Year's Day"], py: ["New Year's Day"] }),
      ...withSubstitute("Day after New Year's Day", O, { ref: NZ, real: ["Day after New Year's Day"], py: ["Day after New Year's Day"] }),
      // Both days are moved off weekends only from 2014 (Holidays Amendment Act 2013);
      // the references move them in every year.
      ...withSubstitute('Waitangi Day', O, { ref: NZ, real: ['Waitangi Day'], substitutesSince: 2014, py: ['Waitangi Day'] }),
      { ours: 'Good Friday', ref: NZ, real: ['Good Friday'], py: ['Good Friday'] },
      { ours: 'Easter Monday', ref: NZ, real: ['Easter Monday'], py: ['Easter Monday'] },
      ...withSubstitute('Anzac Day', O, { ref: NZ, real: ['ANZAC Day'], substitutesSince: 2014, py: ['Anzac Day'] }),
      { ours: "Queen's Birthday", ref: NZ, real: ["Queen's Birthday"], py: ["Queen's Birthday"] },
      { ours: "King's Birthday", ref: NZ, real: ["King's Birthday"] },
      { ours: 'Matariki', ref: NZ, real: ['Matariki'] },
      { ours: 'Labour Day', ref: NZ, real: ['Labour Day'], py: ['Labour Day'] },
      ...christmas(NZ),
    ],
  },
];

// ---- our days ------------------------------------------------------------------------

const codesOption = option('codes');
const lists = codesOption ? LISTS.filter((l) => codesOption.split(',').map(Number).includes(l.code)) : LISTS;
const dump = execFileSync(path.resolve(dumpPath), [String(first), String(last), ...lists.map((l) => String(l.code))], {
  encoding: 'utf8',
  maxBuffer: 64 << 20,
});
const ours = new Map();  // code -> name -> [date]
const shown = new Map(); // code -> date -> the day's names, in the day's order
for (const line of dump.split('\n')) {
  if (!line) continue;
  const [date, code, name] = line.split('\t');
  if (!ours.has(code)) ours.set(code, new Map()), shown.set(code, new Map());
  const byName = ours.get(code);
  if (!byName.has(name)) byName.set(name, []);
  byName.get(name).push(date);
  const onDay = shown.get(code);
  onDay.set(date, [...(onDay.get(date) ?? []), name]);
}

// ---- the reference's days ------------------------------------------------------------

const ascii = (s) => s.replace(/[\u2018\u2019]/g, "'");
const SUB = ' (substitute day)';
const referenceCache = new Map();
const PY_SUB = ' (Observed)';
const pythonScript = path.join(path.dirname(new URL(import.meta.url).pathname), 'python_holidays.py');
function pythonDays(ref) {
  const out = execFileSync(pythonPath, [pythonScript, ref.cls, ref.prov ?? '-', String(first - 1), String(last + 1)], {
    encoding: 'utf8',
    maxBuffer: 64 << 20,
  });
  return out.split('\n').filter(Boolean).map((line) => {
    const [date, raw] = line.split('\t');
    const name = ascii(raw);
    const substitute = name.endsWith(PY_SUB);
    return { date, base: substitute ? name.slice(0, -PY_SUB.length) : name, substitute };
  });
}
function referenceDays(ref) {
  const key = ref.lib === 'py' ? `py-${ref.cls}-${ref.prov ?? ''}` : `${ref.country}-${ref.state ?? ''}`;
  if (ref.lib === 'py' && !referenceCache.has(key)) referenceCache.set(key, pythonDays(ref));
  if (!referenceCache.has(key)) {
    const hd = ref.state ? new Holidays(ref.country, ref.state) : new Holidays(ref.country);
    const all = [];
    // A year either side, for substitute days across the new year.
    for (let y = first - 1; y <= last + 1; ++y)
      for (const h of hd.getHolidays(y, 'en')) {
        const name = ascii(h.name);
        const substitute = Boolean(h.substitute) || name.endsWith(SUB);
        all.push({ date: h.date.slice(0, 10), base: substitute ? name.replace(SUB, '') : name, substitute });
      }
    referenceCache.set(key, all);
  }
  return referenceCache.get(key);
}

// Per year: the holiday's own days and, attached to the nearest of them, the substitutes.
function realByYear(row) {
  const years = new Map();
  const at = (y) => years.get(y) ?? (years.set(y, { main: [], sub: [] }), years.get(y));
  if (row.expect) {
    for (let y = first; y <= last; ++y) at(y).main.push(...row.expect(y));
    return years;
  }
  const wanted = new Set(row.real);
  const days = referenceDays(row.ref)
    .filter((h) => wanted.has(h.base) || (h.substitute && wanted.has(h.base + SUB)))
    .filter((h) => !h.substitute || !row.substitutesSince || +h.date.slice(0, 4) >= row.substitutesSince)
    .sort((a, b) => toTime(a.date) - toTime(b.date));
  // Some rules give the observed day as a second entry of the same name, not a substitute.
  for (let i = 1; i < days.length; ++i) {
    const prior = days.slice(0, i).reverse().find((d) => d.base === days[i].base && !d.substitute);
    if (!days[i].substitute && prior && toTime(days[i].date) - toTime(prior.date) <= 3 * DAY)
      days[i] = { ...days[i], substitute: true };
  }
  const mains = days.filter((h) => !h.substitute);
  for (const h of mains) at(+h.date.slice(0, 4)).main.push(h.date);
  for (const h of days.filter((d) => d.substitute)) {
    // A substitute wanted by its own name counts as a day of the holiday.
    if (!wanted.has(h.base)) {
      at(+h.date.slice(0, 4)).main.push(h.date);
      continue;
    }
    let best = null;
    for (const m of mains.filter((x) => x.base === h.base))
      if (!best || Math.abs(toTime(m.date) - toTime(h.date)) < Math.abs(toTime(best.date) - toTime(h.date))) best = m;
    at(best ? +best.date.slice(0, 4) : +h.date.slice(0, 4)).sub.push(h.date);
  }
  for (const [y] of years) if (y < first || y > last) years.delete(y);
  return years;
}

// ---- compare -------------------------------------------------------------------------

const KINDS = {
  differs: 'our day differs',
  missing: 'not on our calendar',
  extra: 'ours only (no such holiday that year in the reference)',
  observed: 'observed day left out (we keep the holiday\'s own day)',
};
const short = (d) => d.slice(5);
// The rows as each reference sees them: the second takes the rows with python3-holidays
// names (the expected-date rows are checked once, with the first).
const REFERENCES = [
  { name: 'date-holidays', rows: (list) => list.rows },
  {
    name: 'python3-holidays',
    rows: (list) => list.rows.filter((r) => r.py).map((r) => ({ ...r, ref: r.pyRef ?? list.py, real: r.py })),
  },
].filter((r) => referenceOption === 'both' || referenceOption === r.name);
let differences = 0;
for (const reference of REFERENCES) {
console.log(`#### reference: ${reference.name}`);
for (const list of lists) {
  const code = String(list.code);
  const byText = ours.get(code) ?? new Map();
  const onDay = shown.get(code) ?? new Map();
  const lines = [];
  for (const row of reference.rows(list)) {
    const real = realByYear(row);
    const onWeekday = (d) => row.weekday === undefined || new Date(toTime(d)).getUTCDay() === row.weekday;
    const ok = (y) => {
      const r = real.get(y);
      if (!r) return [];
      if (row.observedOnly) return r.sub.filter(onWeekday);
      if (row.mainOnly) return r.main;
      return [...r.main, ...r.sub];
    };
    // Our days by the year of the holiday they stand for.
    const mine = new Map();
    for (const date of byText.get(row.ours) ?? []) {
      let y = +date.slice(0, 4);
      for (const yy of [y - 1, y + 1]) if (ok(yy).includes(date)) y = yy;
      if (!mine.has(y)) mine.set(y, []);
      mine.get(y).push(date);
    }
    const found = { differs: [], missing: [], extra: [], observed: [] };
    for (let y = first; y <= last; ++y) {
      const want = ok(y), have = mine.get(y) ?? [];
      const r = real.get(y) ?? { main: [], sub: [] };
      const realText = `real ${want.map(short).join('/')}` + (!row.observedOnly && !row.mainOnly && r.sub.length ? ` (own day ${r.main.map(short).join('/')})` : '');
      if (!want.length && !have.length) continue;
      if (!want.length) found.extra.push(`${y} ours ${have.map(short).join('/')}`);
      else if (!have.length)
        found.missing.push(`${y} ${realText}` + want.filter((d) => onDay.has(d)).map((d) => ` [${short(d)} holds "${onDay.get(d).join('", "')}"]`).join(''));
      else if (have.some((d) => !want.includes(d))) found.differs.push(`${y} ours ${have.map(short).join('/')}, ${realText}`);
      else if (!row.observedOnly && !row.mainOnly && r.sub.length && !have.some((d) => r.sub.includes(d)))
        found.observed.push(`${y} ours ${have.map(short).join('/')}, substitute ${r.sub.map(short).join('/')}`);
    }
    const region = row.ref?.state ?? row.ref?.prov;
    const label = row.expect ? `${row.ours} [expected date]` : `${row.ours} [${row.real.join(' | ')}${region ? ', ' + region : ''}]`;
    for (const kind of Object.keys(KINDS)) {
      if (!found[kind].length) continue;
      ++differences;
      lines.push(`  ${label}: ${KINDS[kind]}, ${found[kind].length} year(s)`);
      for (const item of found[kind]) lines.push(`      ${item}`);
    }
  }
  console.log(`== ${list.code} ${list.title}`);
  console.log(lines.length ? lines.join('\n') : '  no differences');
}
}
console.log(`\n${differences} difference group(s), years ${first}-${last}.`);
