// What build/web ships: the page alone, small, and unable to fetch anything.
//   node page_folder.test.mjs <page folder>
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { pagePath } from './page_files.mjs';

const webDir = process.argv[2];
const kMaxBytes = 150 * 1024;

test('the folder holds the page and nothing else', () => {
  assert.deepEqual(readdirSync(webDir), ['index.html']);
});

test(`the page is at most ${kMaxBytes} bytes`, () => {
  const bytes = statSync(pagePath(webDir)).size;
  assert.ok(bytes <= kMaxBytes, `${bytes} bytes`);
  assert.ok(bytes > 0);
});

test('its policy forbids every request and it names no other file', () => {
  const html = readFileSync(pagePath(webDir), 'utf8');
  const policy = /<meta http-equiv="Content-Security-Policy"\s+content="([^"]*)"/.exec(html);
  assert.ok(policy, 'no Content-Security-Policy');
  assert.match(policy[1], /(^|;)\s*default-src 'none'/);
  assert.doesNotMatch(policy[1], /https?:|\*/);
  const connect = /connect-src([^;]*)/.exec(policy[1]);
  if (connect) assert.equal(connect[1].trim(), 'data:');
  const references = [...html.matchAll(/\b(?:src|href)="([^"]*)"/g)].map((m) => m[1]);
  assert.deepEqual(references.filter((ref) => !ref.startsWith('data:')), []);
});
