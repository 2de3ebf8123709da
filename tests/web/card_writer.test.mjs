// The page's card writer against a folder that behaves like Chromium's: a new
// target exists (empty) as soon as its handle is made, and a writable goes to
// a swap file that replaces the target on close(). Whatever step fails, the
// folder ends as it was before, or says what is left.
//   node card_writer.test.mjs <page folder>
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadCardWriter } from './page_files.mjs';

const writer = loadCardWriter(process.argv[2]);
const kName = 'KVXconfig.bin';
const kSwap = `${kName}.crswap`;
const kNew = new TextEncoder().encode('20000101000000\n0\n4\n0\n0\n1\n0\n0\n');
const kOld = new TextEncoder().encode('old file\n');
const kFolder = Symbol('a folder');

// entries: name -> bytes, or kFolder. faults: step -> DOMException name.
function fakeFolder(entries, faults) {
  const fail = (step) => {
    if (faults[step]) throw new DOMException(`${step} failed`, faults[step]);
  };
  const fileHandle = (name) => ({
    async createWritable() {
      fail('createWritable');
      entries.set(kSwap, new Uint8Array());
      return {
        async write(bytes) {
          fail('write');
          entries.set(kSwap, Uint8Array.from(bytes));
        },
        async close() {
          fail('close');
          entries.set(name, entries.get(kSwap));
          entries.delete(kSwap);
        },
        async abort() {
          entries.delete(kSwap);
        },
      };
    },
  });
  return {
    async getFileHandle(name, options = {}) {
      if (entries.get(name) === kFolder) throw new DOMException('a folder', 'TypeMismatchError');
      if (!entries.has(name)) {
        if (!options.create) throw new DOMException('no such file', 'NotFoundError');
        fail('create');
        entries.set(name, new Uint8Array());
      }
      return fileHandle(name);
    },
    async removeEntry(name) {
      fail('removeEntry');
      entries.delete(name);
    },
  };
}

const cases = [
  { name: 'a new file', before: {}, faults: {}, cleanup: null, after: { [kName]: kNew } },
  { name: 'an old file replaced', before: { [kName]: kOld }, faults: {}, cleanup: null, after: { [kName]: kNew } },
  { name: 'the card full while writing a new file', before: {}, faults: { write: 'QuotaExceededError' },
    cleanup: 'removed', after: {} },
  { name: 'no writable for a new file', before: {}, faults: { createWritable: 'NotAllowedError' },
    cleanup: 'removed', after: {} },
  { name: 'closing a new file fails', before: {}, faults: { close: 'NotReadableError' },
    cleanup: 'removed', after: {} },
  { name: 'the card full while replacing an old file', before: { [kName]: kOld },
    faults: { write: 'QuotaExceededError' }, cleanup: 'kept', after: { [kName]: kOld } },
  { name: 'the new file cannot be removed either', before: {},
    faults: { write: 'QuotaExceededError', removeEntry: 'NotFoundError' },
    cleanup: 'left', after: { [kName]: new Uint8Array() } },
  { name: 'the file cannot be created', before: {}, faults: { create: 'NoModificationAllowedError' },
    cleanup: 'none', after: {} },
  { name: 'a folder of that name', before: { [kName]: kFolder }, faults: {},
    cleanup: 'none', after: { [kName]: kFolder } },
];

for (const c of cases) {
  test(c.name, async () => {
    const entries = new Map(Object.entries(c.before));
    const result = await writer.write(fakeFolder(entries, c.faults), kName, kNew);
    assert.equal(result.written, c.cleanup === null);
    if (c.cleanup !== null) {
      assert.equal(result.cleanup, c.cleanup);
      assert.ok(result.error instanceof Error, 'the failure carries its error');
    }
    assert.deepEqual(Object.fromEntries(entries), c.after);
  });
}
