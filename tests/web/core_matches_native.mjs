// The WebAssembly core in the shipped page gives the same config bytes as the
// native core for every combination of the eight settings on both page
// variants, with a pinned clock on the YES combinations and the fixed clock
// line on the NO ones.
//   node core_matches_native.mjs <page folder> <native core_text_filter>
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { loadCore, framesOf } from './page_files.mjs';

const [webDir, nativeFilter] = process.argv.slice(2);

// Every combination: one option per frame.
function combinations(frames) {
  return frames.reduce((rows, options) => rows.flatMap((row) => options.map((o) => [...row, o])), [[]]);
}

function wasmTexts(core, rows, clock) {
  return rows.map((row) => {
    core._camtune_assign_defaults();
    for (const control of row) assert.equal(core._camtune_choose(control), 1, `option ${control}`);
    return core.UTF8ToString(core._camtune_config_text(...clock));
  });
}

function nativeTexts(rows, clock) {
  const run = spawnSync(nativeFilter, clock.map(String), {
    input: rows.map((row) => row.join(' ')).join('\n') + '\n',
    maxBuffer: 64 << 20,
  });
  assert.equal(run.status, 0, `native filter failed: ${run.stderr}`);
  // Each text is eight lines; cut the stream after every eighth line feed.
  const lines = run.stdout.toString('latin1').split(/(?<=\n)/);
  const texts = [];
  for (let i = 0; i < lines.length; i += 8) texts.push(lines.slice(i, i + 8).join(''));
  return texts;
}

const core = await loadCore(webDir);

const variants = [
  // name, japanese, combinations: 5·6·6·2·4·2·2·2 and 4·6·6·2·3·2·2·2
  { name: 'English-text page', japanese: 0, count: 11520 },
  { name: 'Japanese page', japanese: 1, count: 6912 },
];
const clocks = [
  [2026, 12, 14, 7, 20, 17],
  [2031, 1, 2, 0, 5, 9],
];

// Every combination at one clock; the known texts below take the other.
for (const variant of variants) {
  const clock = clocks[0];
  test(`${variant.name}, clock ${clock.join('-')}`, () => {
    const rows = combinations(framesOf(core, variant.japanese));
    assert.equal(rows.length, variant.count);
    const fromWasm = wasmTexts(core, rows, clock);
    const fromNative = nativeTexts(rows, clock);
    assert.equal(fromNative.length, rows.length);
    const first = fromWasm.findIndex((text, i) => text !== fromNative[i]);
    assert.equal(first, -1, first < 0 ? '' :
        `clicks ${rows[first].join(' ')}: wasm ${JSON.stringify(fromWasm[first])}, ` +
        `native ${JSON.stringify(fromNative[first])}`);
  });
}

// A few texts spelled out, so the two cores cannot agree on a wrong one.
const knownTexts = [
  { clicks: [1002], clock: clocks[0], text: '20000101000000\n0\n4\n0\n0\n1\n0\n0\n' },
  { clicks: [], clock: clocks[1], text: '20310102000509\n0\n4\n0\n0\n1\n0\n0\n' },
  { clicks: [1035, 1040], clock: clocks[0], text: '20261214072017\n3\n4\n0\n0\n1\n0\n1\n' },
  { clicks: [1058, 1032, 1030, 1021], clock: clocks[0], text: '20261214072017\n4\n5\n0\n0\n3\n1\n0\n' },
];
for (const known of knownTexts) {
  test(`clicks [${known.clicks.join(' ')}] give ${JSON.stringify(known.text)}`, () => {
    assert.deepEqual(wasmTexts(core, [known.clicks], known.clock), [known.text]);
    assert.deepEqual(nativeTexts([known.clicks], known.clock), [known.text]);
  });
}
