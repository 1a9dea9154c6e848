// Checks the written tables as the program reads them: sizes, order and keys, the towns that
// must be there, and the automatic time shift of a fixed sample of towns and hours against the
// C library (GNU date with TZ set to the town's zone).
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {DbfReader, MAX_RECORDS, fieldNumber} from './dbf.mjs';
import {readTzif, zoneTransitions} from './tzif.mjs';

const SAMPLE_SIZE = 2400;
const FIRST_YEAR = 1900;
const LAST_YEAR = 2037;
const LATE_SAMPLE_SIZE = 400;

function mulberry32(seed) {
    return () => {
        seed = (seed + 0x6d2b79f5) | 0;
        let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

const roundHalfEven = (x) => {
    const r = Math.round(x);
    return Math.abs(x % 1) === 0.5 && r % 2 !== 0 ? r - 1 : r;
};

// The automatic time shift as the program computes it. With `areaWhenListed` the chart's area
// takes part in the lookup of every country whose rules list that area (not only of the
// area-dependent ones), and a rule of another country or area counts as no rule.
export function autoTimeShift(time1, time2, chart, areaDependent, areaWhenListed = false) {
    const date = String(chart.year).padStart(4, '0') + String(chart.month).padStart(2, '0') +
        String(chart.day).padStart(2, '0') + String(chart.hour).padStart(3, ' ');
    let certain = true;
    const w1 = time1.lengths[0];
    const w2 = time1.lengths[1];
    const codeText = String(chart.code).padStart(w1, ' ');
    let area = areaDependent(chart.code) ? chart.area : 0;
    if (areaWhenListed) {
        area = chart.area !== 0 && time1.findKey(codeText + String(chart.area).padStart(w2, ' ')).found
            ? chart.area : 0;
    }
    const probe1 = (String(chart.code).padStart(w1, ' ') + String(area).padStart(w2, ' ') + date).substring(0, 28);
    let p = time1.findKey(probe1).position;
    if (p > 0) p -= 1;
    let correction = Math.fround(fieldNumber(time1.field(p, 5)));
    let zone = Math.trunc(fieldNumber(time1.field(p, 6)));
    if (areaWhenListed && (fieldNumber(time1.field(p, 1)) !== chart.code || fieldNumber(time1.field(p, 2)) !== area)) {
        correction = 0;
        zone = 0;
    }
    let shift = 255;
    if (zone > 0) {
        const probe2 = (String(zone).padStart(time2.lengths[0], ' ') + date).substring(0, 28);
        let q = time2.findKey(probe2).position;
        if (q > 0) q -= 1;
        shift = fieldNumber(time2.field(q, 4));
    }
    let code = null;
    if (shift >= -16 && shift <= 16) {
        shift += correction;
    } else {
        const r = roundHalfEven(shift);
        code = r;
        if (r === 255) {
            shift = Math.trunc(chart.longitude / 15);
            certain = false;
        } else if (r === 254) {
            const lon = chart.longitude;
            const degrees = Math.trunc(lon) + (lon - Math.trunc(lon)) * 10 / 6;
            const h = degrees / 15;
            shift = Math.trunc(h) + (h - Math.trunc(h)) * 6 / 10;
        }
        if (Math.abs(roundHalfEven(shift / 100)) === 1) {
            shift = shift >= 0 ? shift - 100 : shift + 100;
            certain = false;
        }
    }
    if (areaDependent(chart.code)) certain = false;
    return {shift, certain, code};
}

// h.mm value to minutes.
const toMinutes = (v) => {
    const sign = v < 0 ? -1 : 1;
    const a = Math.abs(v);
    return sign * (Math.trunc(a) * 60 + Math.round((a - Math.trunc(a)) * 100));
};

function offsetFinder(zoneinfoDir, zone) {
    const z = readTzif(path.join(zoneinfoDir, zone));
    const list = zoneTransitions(z, 2100);
    return (t) => {
        let lo = 0;
        let hi = list.length - 1;
        let found = -1;
        while (lo <= hi) {
            const mid = (lo + hi) >> 1;
            if (list[mid].t <= t) { found = mid; lo = mid + 1; } else { hi = mid - 1; }
        }
        return found < 0 ? z.initial.utoff : list[found].utoff;
    };
}

// UT offsets (seconds) that give the local wall-clock time L (seconds on the local scale).
function validOffsets(offsetAt, L) {
    const candidates = new Set();
    for (let h = -30; h <= 30; h += 1) candidates.add(offsetAt(L + h * 3600));
    return [...candidates].filter((o) => offsetAt(L - o) === o);
}

function sortedCheck(name, table, keyLength, failures) {
    let previous = null;
    for (let i = 0; i < table.recordCount; i++) {
        const key = table.key(table.record(i)).substring(0, keyLength);
        if (previous !== null && !(previous < key)) {
            failures.push(`${name}: record ${i} key "${key}" not after "${previous}"`);
            return;
        }
        previous = key;
    }
}

export function checkTables({outDir, zoneinfoDir, sampleFile, places, areaDependent}) {
    const failures = [];
    const city = new DbfReader(path.join(outDir, 'city.dbf'));
    const country = new DbfReader(path.join(outDir, 'countrye.dbf'));
    const time1 = new DbfReader(path.join(outDir, 'time1.dbf'));
    const time2 = new DbfReader(path.join(outDir, 'time2.dbf'));
    for (const [name, t] of [['city', city], ['countrye', country], ['time1', time1], ['time2', time2]]) {
        if (t.recordCount <= 0 || t.recordCount > MAX_RECORDS) failures.push(`${name}: ${t.recordCount} records`);
    }
    sortedCheck('city', city, city.recordLength - 1, failures);
    sortedCheck('time1', time1, time1.lengths[0] + time1.lengths[1] + 11, failures);
    sortedCheck('time2', time2, time2.lengths[0] + 11, failures);
    // Country keys are the last three characters of the code field.
    country.key = (text) => text.toUpperCase().substring(0, country.lengths[0]).slice(-3);
    sortedCheck('countrye', country, 3, failures);
    const countryName = (code) => {
        if (code === 0) return '';
        const probe = String(code).padStart(3, ' ').slice(-3);
        const {found, position} = country.findKey(probe);
        return found ? country.field(position, 2).trimEnd() : '';
    };

    // Towns: each found by its name and carrying its own codes; every code has a country name.
    const findTown = (name, code) => {
        const {found, position} = city.findKey(name.padEnd(city.lengths[0], ' '));
        if (!found) return null;
        let i = position;
        while (i > 0 && city.field(i - 1, 1).trimEnd() === name) i--;
        for (; i < city.recordCount && city.field(i, 1).trimEnd() === name; i++) {
            if (fieldNumber(city.field(i, 2)) === code) return i;
        }
        return null;
    };
    for (const [name, code] of [['SEATTLE', 1], ['LONDON', 44], ['ZURICH', 41], ['SAO PAULO', 55]]) {
        if (findTown(name, code) === null) failures.push(`city: ${name} (${code}) not found`);
    }
    for (const code of new Set(places.map((p) => p.code))) {
        if (!countryName(code)) failures.push(`countrye: no name for code ${code}`);
    }

    const random = mulberry32(20260101);
    const finders = new Map();
    const finder = (zone) => {
        if (!finders.has(zone)) finders.set(zone, offsetFinder(zoneinfoDir, zone));
        return finders.get(zone);
    };
    // Towns by a fixed random choice, every second hour next to a change of shift.
    const draw = (count, firstYear, lastYear, late) => {
        const drawn = [];
        while (drawn.length < count) {
            const p = places[Math.floor(random() * places.length)];
            let L;
            if (drawn.length % 2 === 0) {
                L = Date.UTC(firstYear, 0, 1) / 1000 +
                    Math.floor(random() * ((lastYear - firstYear + 1) * 365.2425 * 24)) * 3600;
            } else {
                const z = readTzif(path.join(zoneinfoDir, p.zone));
                const list = zoneTransitions(z, lastYear).filter(
                    (x) => x.t >= Date.UTC(firstYear, 0, 1) / 1000 && x.t < Date.UTC(lastYear, 11, 31) / 1000);
                if (list.length === 0) continue;
                const x = list[Math.floor(random() * list.length)];
                L = Math.floor((x.t + x.utoff) / 3600) * 3600 + (Math.floor(random() * 5) - 2) * 3600;
            }
            const d = new Date(L * 1000);
            if (d.getUTCFullYear() < firstYear || d.getUTCFullYear() > lastYear) continue;
            drawn.push({place: p, L, year: d.getUTCFullYear(), month: d.getUTCMonth() + 1,
                        day: d.getUTCDate(), hour: d.getUTCHours(), late});
        }
        return drawn;
    };
    // The fixed sample of the program's tests, then hours after 2037, where the shifts come
    // from the zones' rules rather than their listed transitions.
    const sample = [...draw(SAMPLE_SIZE, FIRST_YEAR, LAST_YEAR, false),
                    ...draw(LATE_SAMPLE_SIZE, LAST_YEAR + 1, 2099, true)];

    // The C library's offsets, one run of date per zone: for the town's own zone and for the
    // zone whose history the tables hold for it (the same unless zones were merged).
    const byZone = new Map();
    const ask = (zone, s) => {
        if (!byZone.has(zone)) byZone.set(zone, []);
        byZone.get(zone).push(s);
    };
    for (const s of sample) {
        ask(s.place.zone, s);
        if (s.place.tableZone !== s.place.zone) ask(s.place.tableZone, s);
    }
    const pad2 = (n) => String(n).padStart(2, '0');
    const stamp = (s) => `${s.year}-${pad2(s.month)}-${pad2(s.day)} ${pad2(s.hour)}:00:00`;
    for (const [zone, list] of byZone) {
        // date reports the hours a change of clocks skips as invalid and goes on.
        const run = spawnSync('date', ['-f', '-', '+%Y-%m-%d %H:%M:%S %::z %Z'], {
            input: list.map(stamp).join('\n') + '\n',
            env: {TZ: zone, LC_ALL: 'C', PATH: process.env.PATH},
            stdio: ['pipe', 'pipe', 'ignore'],
        });
        if (run.error) throw run.error;
        const out = run.stdout.toString();
        const libc = new Map();
        for (const line of out.trim().split('\n')) {
            const [d, t, z, abbr] = line.split(' ');
            const m = /^([+-])(\d\d):(\d\d):(\d\d)$/.exec(z ?? '');
            if (!m) continue;
            const seconds = (m[1] === '-' ? -1 : 1) * (Number(m[2]) * 3600 + Number(m[3]) * 60 + Number(m[4]));
            libc.set(`${d} ${t}`, {seconds, abbr});
        }
        for (const s of list) {
            const answer = libc.get(stamp(s)) ?? null;
            if (zone === s.place.zone) s.libcOwn = answer;
            if (zone === s.place.tableZone) s.libc = answer;
        }
    }

    const results = {};
    for (const [name, listed, late] of [['areaOfAreaCountriesOnly', false, false], ['areaWhenListed', true, false],
                                        ['areaWhenListed, 2038-2099', true, true]]) {
        const variant = name;
        const kinds = {};
        const count = (kind) => { kinds[kind] = (kinds[kind] ?? 0) + 1; };
        let compared = 0;
        let agreed = 0;
        for (const s of sample.filter((x) => x.late === late)) {
            const p = s.place;
            const row = findTown(p.name, p.code);
            if (row === null) { failures.push(`city: ${p.name} (${p.code}) not found`); continue; }
            const chart = {code: fieldNumber(city.field(row, 2)), area: fieldNumber(city.field(row, 3)),
                           longitude: fieldNumber(city.field(row, 5)), year: s.year, month: s.month,
                           day: s.day, hour: s.hour};
            const ours = autoTimeShift(time1, time2, chart, areaDependent, listed);
            const offsetAt = finder(p.tableZone);
            const atStart = validOffsets(offsetAt, s.L);
            const atEnd = validOffsets(offsetAt, s.L + 3599);
            let kind;
            if (atStart.length !== 1 || atEnd.length !== 1) {
                kind = 'ambiguous or skipped hour';
            } else if (atStart[0] !== atEnd[0]) {
                kind = 'shift changes inside the hour';
            } else if (s.libc === null) {
                kind = 'C library gave no answer';
            } else if (s.libc.abbr === 'LMT' || ours.code === 254) {
                kind = 'local mean time';
            } else {
                const libcMinutes = Math.sign(s.libc.seconds) * roundHalfEven(Math.abs(s.libc.seconds) / 60);
                const same = toMinutes(ours.shift) === -libcMinutes;
                if (!ours.certain && !areaDependent(chart.code)) {
                    kind = same ? 'uncertain (code spans zones), right value'
                                : 'uncertain (code spans zones), other zone or estimate';
                } else {
                    compared++;
                    if (same) {
                        agreed++;
                        kind = 'agrees';
                        if (s.libcOwn === null || s.libcOwn.seconds !== s.libc.seconds) {
                            kind = 'agrees with the merged zone, not the town\'s own (before 1970)';
                        }
                    } else {
                        kind = 'DISAGREES';
                        failures.push(`${variant}: ${p.name} (${p.tableZone}) ${stamp(s)}: ${ours.shift} vs C library ${s.libc.seconds / 3600} h`);
                    }
                }
            }
            count(kind);
        }
        results[variant] = {compared, agreed, kinds};
    }
    const lines = sample.filter((s) => !s.late).map((s) => [s.place.name, s.place.code, s.place.zone, s.place.tableZone,
                                     `${s.year}-${pad2(s.month)}-${pad2(s.day)}`, s.hour].join('\t'));
    if (sampleFile) {
        fs.mkdirSync(path.dirname(sampleFile), {recursive: true});
        fs.writeFileSync(sampleFile, '# town\tcode\tzone\tzone of its history in the tables\tdate\thour ' +
                         '(written by tools/data/generate.mjs)\n' +
                         lines.join('\n') + '\n');
    }
    return {sample: SAMPLE_SIZE, ...results, failures};
}
