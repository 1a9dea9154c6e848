// Turns zone files into the records of the time-shift tables: per zone, the shift in force
// from each local wall-clock hour on, and the sharing of identical histories between zones.
import path from 'node:path';
import {readTzif, zoneTransitions} from './tzif.mjs';

export const LAST_YEAR = 2099;
export const START_KEY = '00000000  0';  // sorts before every date a chart can carry
export const LMT_CODE = '254.00';        // local mean time from the locality's longitude
export const ESTIMATE_CODE = '255.00';   // estimate from the longitude

const HOUR = 3600;

function pad(n, width) { return String(n).padStart(width, '0'); }

// Date part (yyyymmdd) and hour part (hour right-aligned in 3) of a local wall-clock time
// given in seconds on the local scale.
export function hourKey(localSeconds) {
    const d = new Date(localSeconds * 1000);
    return pad(d.getUTCFullYear(), 4) + pad(d.getUTCMonth() + 1, 2) + pad(d.getUTCDate(), 2) +
        String(d.getUTCHours()).padStart(3, ' ');
}

function roundHalfEven(x) {
    const r = Math.round(x);
    return Math.abs(x % 1) === 0.5 && r % 2 !== 0 ? r - 1 : r;
}

// A UT offset (seconds east) as a shift in hours.minutes, positive west, to the nearest minute.
export function shiftText(utoff) {
    const minutes = roundHalfEven(Math.abs(utoff) / 60);
    const sign = utoff > 0 && minutes > 0 ? '-' : '';
    return `${sign}${Math.trunc(minutes / 60)}.${pad(minutes % 60, 2)}`;
}

function typeShift(type) {
    if (type.abbr === 'LMT') return LMT_CODE;
    if (type.abbr === '-00') return ESTIMATE_CODE;  // uninhabited: no local time known
    return shiftText(type.utoff);
}

// The records of one zone: [{key, shift, summer, from, to}], the first at START_KEY. A record's
// key is the last local hour that still takes the previous shift: a transition between the
// wall-clock times W1 (old offset) and W2 (new offset) leaves every hour that starts at or after
// max(W1, W2) with the new shift and every earlier hour with the old one, so the hours skipped
// or repeated by the change take the shift in force before it. `from` and `to` give the local
// times skipped or repeated, [min(W1, W2), max(W1, W2)), in minutes from the start of the key
// hour, so that the program can tell them, and a change inside an hour, exactly.
// `summer` is 1 while summer time applies: a period tz marks as daylight saving time with a
// higher offset than the standard time before it, or a standard period that follows such a
// mark with a lower offset (Ireland's winter time is tz's "negative" daylight saving time).
export function zoneRecords(zoneinfoDir, name) {
    const zone = readTzif(path.join(zoneinfoDir, name));
    const records = [{key: START_KEY, shift: typeShift(zone.initial), summer: 0, from: 0, to: 0}];
    let previous = zone.initial.utoff;
    let lastStandard = zone.initial.isdst ? null : zone.initial.utoff;
    let previousNegative = false;
    let previousDst = Boolean(zone.initial.isdst);
    const stats = {partialHours: 0, superseded: 0};
    for (const x of zoneTransitions(zone, LAST_YEAR)) {
        const latest = Math.max(x.t + previous, x.t + x.utoff);
        const earliest = Math.min(x.t + previous, x.t + x.utoff);
        if (latest % HOUR !== 0 || earliest % HOUR !== 0) stats.partialHours++;
        let summer;
        if (x.isdst) {
            previousNegative = lastStandard !== null && x.utoff < lastStandard;
            summer = previousNegative ? 0 : 1;
        } else {
            summer = previousDst && previousNegative && x.utoff > previous ? 1 : 0;
            lastStandard = x.utoff;
        }
        previousDst = Boolean(x.isdst);
        previous = x.utoff;
        const keyStart = Math.ceil(latest / HOUR) * HOUR - HOUR;
        const key = hourKey(keyStart);
        if (Number(key.substring(0, 4)) > LAST_YEAR) break;
        while (records.length > 1 && records[records.length - 1].key >= key) {
            records.pop();
            stats.superseded++;
        }
        const shift = typeShift(x);
        const last = records[records.length - 1];
        if ([shift, last.shift].some((s) => Math.abs(Number(s)) > 16)) summer = 0;
        if (last.shift === shift) {
            // Only the summer-time mark changed (summer time made permanent standard time):
            // a record without a change of clocks.
            if (last.summer !== summer) records.push({key, shift, summer, from: 0, to: 0});
            continue;
        }
        records.push({key, shift, summer, from: Math.round((earliest - keyStart) / 60),
                      to: Math.round((latest - keyStart) / 60)});
    }
    return {records, stats};
}

// The zone's records from 1970 on, as one text: zones with the same text have kept the same
// clocks since 1970 (the tz database's own test for whether a region needs a zone of its own).
export function since1970(records) {
    const from = '19700101  0';
    let i = 0;
    while (i + 1 < records.length && records[i + 1].key <= from) i++;
    return [records[i].shift, ...records.slice(i + 1).map((r) => `${r.key}=${r.shift}`)].join('|');
}

// Shares identical histories. Every zone's record list, read from its end backwards, is a path
// in a tree; a stretch of the tree without branches becomes one time2 zone, and a zone whose
// history joins a shared stretch switches to it through a time1 record at the joining hour.
// Returns the time2 zones [{number, records}] and, per input zone, its time1 rules [{key, zone}].
export function shareHistories(zoneRecordLists) {
    const root = {children: new Map(), parent: null};
    const leaves = new Map();
    for (const [name, records] of zoneRecordLists) {
        let node = root;
        for (let i = records.length - 1; i >= 0; i--) {
            const r = records[i];
            const id = `${r.key}=${r.shift}=${r.summer}=${r.from}=${r.to}`;
            let child = node.children.get(id);
            if (!child) {
                child = {children: new Map(), parent: node, key: r.key, shift: r.shift,
                         summer: r.summer, from: r.from, to: r.to};
                node.children.set(id, child);
            }
            node = child;
        }
        leaves.set(name, node);
    }
    // A node begins a stretch (is its earliest record) unless it has exactly one child.
    const segmentOf = new Map();
    const segments = [];
    const bottomOf = (node) => node.children.size !== 1;
    const rules = new Map();
    for (const name of [...zoneRecordLists.keys()].sort()) {
        const list = [];
        let node = leaves.get(name);
        let first = true;
        while (node !== root) {
            if (bottomOf(node)) {
                let segment = segmentOf.get(node);
                if (!segment) {
                    // The first record keeps the change that starts the stretch: a zone
                    // joining it switches at that change's hour through time1.dbf.
                    const records = [{key: START_KEY, shift: node.shift, summer: node.summer,
                                      from: node.from, to: node.to}];
                    let up = node.parent;
                    let last = node;
                    while (up !== root && !bottomOf(up)) {
                        records.push({key: up.key, shift: up.shift, summer: up.summer,
                                      from: up.from, to: up.to});
                        last = up;
                        up = up.parent;
                    }
                    segment = {number: segments.length + 1, records, top: last};
                    segments.push(segment);
                    segmentOf.set(node, segment);
                }
                list.push({key: first ? START_KEY : node.key, zone: segment.number});
                first = false;
                node = segment.top.parent;
            } else {
                node = node.parent;
            }
        }
        rules.set(name, list);
    }
    return {segments, rules};
}
