// dBASE III tables: the writer used for the shipped tables and a reader that behaves like the
// program's own (record count from the low 16 bits, fields by position, prefix binary search),
// so that the generator can check its output the way the program will read it.
import fs from 'node:fs';

const HEADER_SIZE = 32;
const DESCRIPTOR_SIZE = 32;
const TERMINATOR = 0x0d;
const END_OF_FILE = 0x1a;
export const MAX_RECORDS = 32767;

// fields: [{name, type: 'C' | 'N', length, decimals}]; records: arrays of field texts, each
// already exactly the field's length.
export function writeDbf(file, fields, records, date = new Date(Date.UTC(2025, 0, 1))) {
    if (records.length > MAX_RECORDS) {
        throw new Error(`${file}: ${records.length} records, more than ${MAX_RECORDS}`);
    }
    const recordLength = 1 + fields.reduce((sum, f) => sum + f.length, 0);
    if (recordLength > 255) throw new Error(`${file}: record length ${recordLength} above 255`);
    const headerLength = HEADER_SIZE + DESCRIPTOR_SIZE * fields.length + 1;
    const buf = Buffer.alloc(headerLength + recordLength * records.length + 1, 0);
    buf[0] = 0x03;  // dBASE III without memo
    buf[1] = date.getUTCFullYear() - 1900;
    buf[2] = date.getUTCMonth() + 1;
    buf[3] = date.getUTCDate();
    buf.writeUInt32LE(records.length, 4);
    buf.writeUInt16LE(headerLength, 8);
    buf.writeUInt16LE(recordLength, 10);
    let offset = HEADER_SIZE;
    let displacement = 1;
    for (const f of fields) {
        if (f.name.length > 10) throw new Error(`field name ${f.name} longer than 10`);
        buf.write(f.name, offset, 'latin1');
        buf.write(f.type, offset + 11, 'latin1');
        buf.writeUInt32LE(displacement, offset + 12);
        buf[offset + 16] = f.length;
        buf[offset + 17] = f.decimals ?? 0;
        displacement += f.length;
        offset += DESCRIPTOR_SIZE;
    }
    buf[offset] = TERMINATOR;
    offset = headerLength;
    for (const r of records) {
        if (r.length !== fields.length) throw new Error(`${file}: record with ${r.length} fields`);
        buf[offset] = 0x20;  // not deleted
        let at = offset + 1;
        r.forEach((text, i) => {
            if (text.length !== fields[i].length || !/^[\x20-\x7e]*$/.test(text)) {
                throw new Error(`${file}: field ${fields[i].name} text "${text}" does not fit`);
            }
            buf.write(text, at, 'latin1');
            at += text.length;
        });
        offset += recordLength;
    }
    buf[offset] = END_OF_FILE;
    fs.writeFileSync(file, buf);
    return buf.length;
}

export class DbfReader {
    constructor(file) {
        this.buf = fs.readFileSync(file);
        this.recordCount = this.buf.readInt16LE(4);
        this.headerLength = this.buf.readUInt16LE(8);
        this.recordLength = Math.min(this.buf.readUInt16LE(10), 255);
        this.fieldCount = Math.min(Math.trunc((this.headerLength - 32) / 32), 10);
        this.lengths = [];
        for (let n = 0; n < this.fieldCount; n++) this.lengths.push(this.buf[32 + 32 * n + 16]);
    }
    record(i) {
        if (i >= this.recordCount) return '';
        const at = this.headerLength + i * this.recordLength;
        return this.buf.toString('latin1', at + 1, at + this.recordLength);
    }
    field(i, n) {
        const text = this.record(i);
        let start = 0;
        for (let k = 1; k < n; k++) start += this.lengths[k - 1];
        return text.substr(start, this.lengths[n - 1]);
    }
    key(text) { return text.toUpperCase(); }
    // Prefix comparison of a probe with a record key: -1, 0 or 1.
    static compare(probe, key) {
        if (probe.length > 0 && probe.length < key.length) key = key.substring(0, probe.length);
        if (probe === key) return 0;
        return probe < key ? -1 : 1;
    }
    findKey(probe) {
        let lo = 0;
        let hi = this.recordCount - 1;
        let mid = Math.trunc((lo + hi) / 2);
        let c = -1;
        if (this.recordCount > 0) {
            do {
                c = DbfReader.compare(probe, this.key(this.record(mid)));
                if (c > 0) lo = mid + 1;
                if (c < 0) hi = mid - 1;
                mid = Math.trunc((lo + hi) / 2);
            } while (c !== 0 && hi > lo);
        }
        let position = mid;
        c = DbfReader.compare(probe, this.key(this.record(mid)));
        if (c === 1) position += 1;
        return {found: c === 0, position};
    }
}

// The number rule of the program: leading blanks skipped, then a complete number or 0.
export function fieldNumber(text) {
    const t = text.replace(/^ +/, '');
    return /^[+-]?(\d+\.?\d*|\.\d+)$/.test(t) ? Number(t) : 0;
}

export function rightAligned(value, width) {
    const text = String(value);
    if (text.length > width) throw new Error(`"${text}" wider than ${width}`);
    return text.padStart(width, ' ');
}

export function leftAligned(text, width) {
    if (text.length > width) throw new Error(`"${text}" wider than ${width}`);
    return text.padEnd(width, ' ');
}
