// Reads a compiled zone file (TZif, versions 2 and later) and lists the zone's offsets from the
// first transition to a given year, extending the explicit transitions with the POSIX rule in
// the file's footer.
import fs from 'node:fs';

function counts(buf, at) {
    return {
        isutcnt: buf.readUInt32BE(at + 20),
        isstdcnt: buf.readUInt32BE(at + 24),
        leapcnt: buf.readUInt32BE(at + 28),
        timecnt: buf.readUInt32BE(at + 32),
        typecnt: buf.readUInt32BE(at + 36),
        charcnt: buf.readUInt32BE(at + 40),
    };
}

function blockSize(c, timeSize) {
    return c.timecnt * timeSize + c.timecnt + c.typecnt * 6 + c.charcnt +
        c.leapcnt * (timeSize + 4) + c.isstdcnt + c.isutcnt;
}

// Returns {initial: {utoff, abbr}, transitions: [{t, utoff, abbr}], footer}.
export function readTzif(file) {
    const buf = fs.readFileSync(file);
    if (buf.toString('latin1', 0, 4) !== 'TZif') throw new Error(`${file}: not a TZif file`);
    if (buf[4] < 0x32) throw new Error(`${file}: version 1 TZif has no 64-bit data`);
    const c1 = counts(buf, 0);
    const at = 44 + blockSize(c1, 4);
    const c = counts(buf, at);
    let p = at + 44;
    const times = [];
    for (let i = 0; i < c.timecnt; i++, p += 8) times.push(Number(buf.readBigInt64BE(p)));
    const indices = [];
    for (let i = 0; i < c.timecnt; i++, p++) indices.push(buf[p]);
    const types = [];
    for (let i = 0; i < c.typecnt; i++, p += 6) {
        types.push({utoff: buf.readInt32BE(p), isdst: buf[p + 4], abbrind: buf[p + 5]});
    }
    const chars = buf.toString('latin1', p, p + c.charcnt);
    p += c.charcnt + c.leapcnt * 12 + c.isstdcnt + c.isutcnt;
    for (const t of types) t.abbr = chars.substring(t.abbrind, chars.indexOf('\0', t.abbrind));
    const footerEnd = buf.indexOf(0x0a, p + 1);
    const footer = buf.toString('latin1', p + 1, footerEnd);
    const transitions = times.map((t, i) => ({t, utoff: types[indices[i]].utoff,
                                              abbr: types[indices[i]].abbr,
                                              isdst: types[indices[i]].isdst}));
    return {initial: {utoff: types[0].utoff, abbr: types[0].abbr, isdst: types[0].isdst},
            transitions, footer};
}

// --- POSIX TZ strings such as "CET-1CEST,M3.5.0,M10.5.0/3" ---

function parseName(s, i) {
    if (s[i] === '<') {
        const end = s.indexOf('>', i);
        return [s.substring(i + 1, end), end + 1];
    }
    let j = i;
    while (j < s.length && /[A-Za-z]/.test(s[j])) j++;
    return [s.substring(i, j), j];
}

// hh[:mm[:ss]] with an optional sign, in seconds.
function parseTime(s, i) {
    const m = /^([+-]?)(\d{1,3})(?::(\d{1,2}))?(?::(\d{1,2}))?/.exec(s.substring(i));
    if (!m) throw new Error(`bad time in TZ string "${s}"`);
    const seconds = Number(m[2]) * 3600 + Number(m[3] ?? 0) * 60 + Number(m[4] ?? 0);
    return [m[1] === '-' ? -seconds : seconds, i + m[0].length];
}

function parseRule(s, i) {
    let rule;
    let m;
    const rest = s.substring(i);
    if ((m = /^M(\d+)\.(\d)\.(\d)/.exec(rest))) {
        rule = {kind: 'M', month: Number(m[1]), week: Number(m[2]), day: Number(m[3])};
    } else if ((m = /^J(\d+)/.exec(rest))) {
        rule = {kind: 'J', n: Number(m[1])};
    } else if ((m = /^(\d+)/.exec(rest))) {
        rule = {kind: 'N', n: Number(m[1])};
    } else {
        throw new Error(`bad rule in TZ string "${s}"`);
    }
    i += m[0].length;
    rule.time = 7200;
    if (s[i] === '/') [rule.time, i] = parseTime(s, i + 1);
    return [rule, i];
}

export function parsePosixTz(s) {
    let i = 0;
    let stdName;
    let offset;
    [stdName, i] = parseName(s, i);
    [offset, i] = parseTime(s, i);
    const tz = {std: {utoff: -offset, abbr: stdName, isdst: 0}};
    if (i >= s.length) return tz;
    let dstName;
    [dstName, i] = parseName(s, i);
    let dstOffset = offset - 3600;
    if (i < s.length && s[i] !== ',') [dstOffset, i] = parseTime(s, i);
    tz.dst = {utoff: -dstOffset, abbr: dstName, isdst: 1};
    if (s[i] !== ',') throw new Error(`TZ string "${s}" without rules`);
    [tz.start, i] = parseRule(s, i + 1);
    if (s[i] !== ',') throw new Error(`TZ string "${s}" without end rule`);
    [tz.end, i] = parseRule(s, i + 1);
    return tz;
}

const DAY = 86400;

function isLeap(y) { return (y % 4 === 0 && y % 100 !== 0) || y % 400 === 0; }

// Seconds from the epoch to midnight UT of the rule's day in year y.
function ruleDay(rule, y) {
    const jan1 = Date.UTC(y, 0, 1) / 1000;
    if (rule.kind === 'J') {
        let day = rule.n - 1;
        if (isLeap(y) && rule.n >= 60) day += 1;
        return jan1 + day * DAY;
    }
    if (rule.kind === 'N') return jan1 + rule.n * DAY;
    const first = Date.UTC(y, rule.month - 1, 1) / 1000;
    const firstWeekday = new Date(first * 1000).getUTCDay();
    let dayOfMonth = 1 + ((rule.day - firstWeekday + 7) % 7) + (rule.week - 1) * 7;
    const monthLength = new Date(Date.UTC(y, rule.month, 0)).getUTCDate();
    while (dayOfMonth > monthLength) dayOfMonth -= 7;
    return first + (dayOfMonth - 1) * DAY;
}

// Transitions of the POSIX rule in year y, in time order.
export function posixTransitions(tz, y) {
    if (!tz.dst) return [];
    const start = ruleDay(tz.start, y) + tz.start.time - tz.std.utoff;
    const end = ruleDay(tz.end, y) + tz.end.time - tz.dst.utoff;
    const list = [{t: start, utoff: tz.dst.utoff, abbr: tz.dst.abbr, isdst: 1},
                  {t: end, utoff: tz.std.utoff, abbr: tz.std.abbr, isdst: 0}];
    return list.sort((a, b) => a.t - b.t);
}

// Every change of offset from the zone's start to the end of lastYear (UT), the footer's rule
// continuing after the last explicit transition.
export function zoneTransitions(zone, lastYear) {
    const limit = Date.UTC(lastYear + 1, 0, 1) / 1000 + DAY;
    const list = zone.transitions.filter((x) => x.t < limit);
    if (zone.footer) {
        const tz = parsePosixTz(zone.footer);
        const lastT = list.length ? list[list.length - 1].t : -Infinity;
        const firstYear = list.length ? new Date(lastT * 1000).getUTCFullYear() : 1970;
        for (let y = firstYear; y <= lastYear + 1; y++) {
            for (const x of posixTransitions(tz, y)) {
                if (x.t > lastT && x.t < limit) list.push(x);
            }
        }
    }
    return list;
}
