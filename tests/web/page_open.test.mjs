// Opening a config file in the page, through "Open KVXconfig.bin…" and by
// dropping it on the page: a good file sets every frame and the status line
// says what it held; a bad one (or a folder) is named as "camtune-cli show"
// names it and changes nothing; a value the variant lacks leaves its frame.
// The download afterwards is compared with camtune-cli's bytes for the same
// settings.
//   node page_open.test.mjs <page folder> chromium|firefox <camtune-cli>
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import {
  driverOrSkip, pageInBrowser, openPage, clickByLabel, clickButton, downloadedBytes, scratchDir,
  statusText,
} from './browser.mjs';

const [webDir, browserName, cli] = process.argv.slice(2);
const puppeteer = driverOrSkip(browserName);

const kFixedClock = '20000101000000\n';
const kTokyoHours = 9;  // the browser's zone in these tests: UTC+9, no summer time

// The file camtune-cli writes for these options, to standard output.
function cliBytes(options) {
  const run = spawnSync(cli, ['write', ...options, '--stdout'], { encoding: 'latin1' });
  assert.equal(run.status, 0, `camtune-cli write ${options.join(' ')}: ${run.stderr}`);
  return run.stdout;
}

// What camtune-cli show says is wrong with file.
function showProblem(file) {
  const run = spawnSync(cli, ['show', file], { encoding: 'utf8' });
  assert.equal(run.status, 1, `camtune-cli show took ${file}`);
  const problem = /is not a valid config file: (.*)\n$/.exec(run.stderr);
  assert.ok(problem, run.stderr);
  return problem[1];
}

// [legend, checked option] for every frame the page shows.
function checkedByFrame(page) {
  return page.$$eval('fieldset', (sets) => sets.map((set) => [
    set.querySelector('legend').textContent,
    set.querySelector('input:checked').closest('label').textContent.trim()]));
}

// The status line once it says something, and whether it reports a failure.
async function statusOnceSaid(page) {
  await page.waitForFunction(() => document.getElementById('status').textContent !== '', { timeout: 15000 });
  return { text: await statusText(page), failed: await page.$eval('#status', (s) => s.classList.contains('failed')) };
}

// Opens file through the button and the system's file chooser.
async function openThroughButton(page, file) {
  const [chooser] = await Promise.all([
    page.waitForFileChooser({ timeout: 10000 }),
    clickButton(page, 'Open KVXconfig.bin…'),
  ]);
  await chooser.accept([file]);
}

// Drops file (or a folder) onto the middle of the page. Chromium takes the
// drag from the driver as from the system, files and all; Firefox's driver
// has no file drags, so there the file is taken from disk through a file
// input of the test's own and handed to the page in a drop event.
async function dropOnPage(page, file) {
  if (browserName === 'chromium') {
    const point = { x: 300, y: 300 };
    const data = { items: [], files: [file], dragOperationsMask: 1 };
    await page.mouse.dragEnter(point, data);
    await page.mouse.dragOver(point, data);
    await page.mouse.drop(point, data);
    return;
  }
  const input = await page.evaluateHandle(() => {
    const element = document.createElement('input');
    element.type = 'file';
    element.hidden = true;
    document.body.append(element);
    return element;
  });
  await input.uploadFile(file);
  await input.evaluate((element) => {
    const transfer = new DataTransfer();
    transfer.items.add(element.files[0]);
    element.remove();
    const target = document.querySelector('fieldset');
    for (const type of ['dragenter', 'dragover', 'drop']) {
      target.dispatchEvent(new DragEvent(type, { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }
  });
  await input.dispose();
}

const kWays = [['through Open KVXconfig.bin…', openThroughButton], ['dropped on the page', dropOnPage]];

let folder;
before(() => { folder = scratchDir('open'); });
after(() => rmSync(folder, { recursive: true, force: true }));

function fixture(name, bytes) {
  const file = path.join(folder, name);
  writeFileSync(file, bytes, 'latin1');
  return file;
}

// The clock line a browser in Tokyo writes at instant ms.
function tokyoClockLine(ms) {
  const t = new Date(ms + kTokyoHours * 3600 * 1000);
  const two = (n) => String(n).padStart(2, '0');
  return `${t.getUTCFullYear()}${two(t.getUTCMonth() + 1)}${two(t.getUTCDate())}` +
         `${two(t.getUTCHours())}${two(t.getUTCMinutes())}${two(t.getUTCSeconds())}\n`;
}

// Downloads and checks the bytes against camtune-cli's for options: the
// value lines exactly, the clock line as the fixed line or (clockSet) the
// moment of the download.
async function assertDownloadMatchesCli(session, page, options, clockSet) {
  const from = Math.floor(Date.now() / 1000) * 1000;
  const bytes = await downloadedBytes(session, () => clickButton(page, 'Download KVXconfig.bin'));
  const expected = cliBytes(options);
  assert.equal(bytes.slice(15), expected.slice(15));
  if (!clockSet) {
    assert.equal(bytes, expected);
    return;
  }
  const moments = [];
  for (let ms = from; ms <= Date.now(); ms += 1000) moments.push(tokyoClockLine(ms));
  assert.ok(moments.includes(bytes.slice(0, 15)), `${bytes.slice(0, 15)} not in ${moments}`);
}

describe('English-text page', () => {
  const session = pageInBrowser(webDir, puppeteer, browserName, { timeZone: 'Asia/Tokyo' });

  // Good files: what every frame shows after, what the status line says,
  // then changes made by hand and the options that make camtune-cli write
  // the same.
  const goodFiles = [
    { name: 'KVXconfig.bin', bytes: '20261214072017\n1\n5\n2\n1\n3\n1\n1\n',
      frames: [['Video Resolution', '2.7 K'], ['Loop Recording', '10MIN'], ['Photo Frame Size', '5M(2560x1920)'],
               ['Audio Volume', 'OFF'], ['Power Auto Off', '5MIN'], ['LED Flash', 'OFF'], ['Flicker', '60Hz'],
               ['Update Date/Time', 'YES']],
      status: /^Opened “KVXconfig\.bin”\. It holds: Video Resolution 2\.7 K; Loop Recording 10MIN; .*Flicker 60Hz; Update Date\/Time YES\. It sets the camera's clock to 2026-12-14 07:20:17\.$/,
      changes: [['Loop Recording', '1MIN']],
      cli: ['--loop', '1MIN'],
      clockSet: true },
    // Another name is fine when the content is a config file, and the page says so.
    { name: 'golden.bin', bytes: `${kFixedClock}4\n0\n3\n0\n0\n0\n0\n`,
      frames: [['Video Resolution', '720P'], ['Loop Recording', 'OFF'], ['Photo Frame Size', '3M(2048x1536)'],
               ['Audio Volume', 'ON'], ['Power Auto Off', 'NO'], ['LED Flash', 'ON'], ['Flicker', '50Hz'],
               ['Update Date/Time', 'NO']],
      status: /^“golden\.bin” is not named KVXconfig\.bin, but it holds a config file: .*Update Date\/Time NO\. It leaves the camera's clock as it is\.$/,
      changes: [['Flicker', '60Hz']],
      cli: ['--flicker', '60Hz'],
      clockSet: false },
  ];
  for (const [way, open] of kWays) {
    for (const good of goodFiles) {
      test(`${good.name} ${way}: every frame takes its value, and Download writes them with the changes`, async () => {
        const page = await openPage(session.browser, session.url);
        const file = fixture(good.name, good.bytes);
        await open(page, file);
        const status = await statusOnceSaid(page);
        assert.match(status.text, good.status);
        assert.equal(status.failed, false);
        assert.deepEqual(await checkedByFrame(page), good.frames);
        for (const [frame, option] of good.changes) await clickByLabel(page, frame, option);
        // The same file and the same changes, given to camtune-cli: the clock
        // line follows the file there as in the page.
        await assertDownloadMatchesCli(session, page, ['--from', file, ...good.cli], good.clockSet);
      });
    }
  }

  // Bad input: the status line names the problem in show's words, and every
  // frame keeps the choice made before (Loop Recording 2MIN, Flicker 60Hz).
  // Each case pins the start of those words.
  const kHuge = 5 << 20;
  const badInputs = [
    { what: 'an empty file', name: 'KVXconfig.bin', bytes: '',
      problem: 'line 1 (clock): missing, the file is empty' },
    { what: 'a text of another shape', name: 'KVXconfig.bin', bytes: 'camera settings\n',
      problem: 'line 1 (clock): expected 14 digits (year to second), found "camera settings"' },
    { what: 'a file cut short', name: 'KVXconfig.bin', bytes: `${kFixedClock}0\n4\n`,
      problem: 'line 4 (Photo Frame Size): missing, a config file has 8 lines' },
    { what: 'a value the table does not have', name: 'KVXconfig.bin', bytes: `${kFixedClock}0\n9\n0\n0\n1\n0\n0\n`,
      problem: 'line 3 (Loop Recording): expected one digit of 0, 1, 2, 3, 4, 5, found "9"' },
    { what: 'CRLF line ends', name: 'KVXconfig.bin', bytes: '20000101000000\r\n0\r\n4\r\n0\r\n0\r\n1\r\n0\r\n0\r\n',
      problem: 'line 1 (clock): carriage return found; lines end with a line feed alone' },
    { what: 'a huge file that starts like a config file', name: 'KVXconfig.bin',
      bytes: `${kFixedClock}0\n4\n0\n0\n1\n0\n0\n`.padEnd(kHuge, 'x'),
      problem: 'line 9: unexpected text after the last line: "xxxxxxxxxxxxxxxxxxxx..."' },
    { what: 'a huge file of another kind, under another name', name: 'clip.mp4', bytes: '\0'.repeat(kHuge),
      problem: 'line 1 (clock): no line feed at its end' },
  ];
  const kChosen = [['Loop Recording', '2MIN'], ['Flicker', '60Hz']];
  const kChosenCli = ['--loop', '2MIN', '--flicker', '60Hz'];
  for (const [way, open] of kWays) {
    for (const bad of badInputs) {
      test(`${bad.what} ${way}: the line at fault is named and nothing changes`, async () => {
        const page = await openPage(session.browser, session.url);
        for (const [frame, option] of kChosen) await clickByLabel(page, frame, option);
        const before = await checkedByFrame(page);
        const file = fixture(bad.name, bad.bytes);
        const problem = showProblem(file);
        assert.ok(problem.startsWith(bad.problem), problem);
        await open(page, file);
        const status = await statusOnceSaid(page);
        assert.equal(status.text, `“${bad.name}” is not a valid config file: ${problem}. Nothing was changed.`);
        assert.equal(status.failed, true);
        assert.deepEqual(await checkedByFrame(page), before);
        await assertDownloadMatchesCli(session, page, [...kChosenCli, '--set-clock', 'YES'], true);
      });
    }
  }

  // Only a drop can bring a folder, and only Chromium's driver drops one as
  // the system does; Firefox's has no drags from outside the page.
  if (browserName === 'chromium') test('a folder dropped on the page is refused by name and nothing changes', async () => {
    const page = await openPage(session.browser, session.url);
    for (const [frame, option] of kChosen) await clickByLabel(page, frame, option);
    const before = await checkedByFrame(page);
    const card = path.join(folder, 'CARD');
    mkdirSync(card, { recursive: true });
    await dropOnPage(page, card);
    const status = await statusOnceSaid(page);
    assert.equal(status.text, '“CARD” is a folder, not a file: open the KVXconfig.bin in it. Nothing was changed.');
    assert.equal(status.failed, true);
    assert.deepEqual(await checkedByFrame(page), before);
  });

  test('the status line announces what Download did, in the page\'s English', async () => {
    const page = await openPage(session.browser, session.url);
    await clickByLabel(page, 'Update Date/Time', 'NO');
    await downloadedBytes(session, () => clickButton(page, 'Download KVXconfig.bin'));
    const status = await statusOnceSaid(page);
    assert.match(status.text, /^KVXconfig\.bin went to the browser's downloads; it leaves the camera's clock as it is\./);
    assert.deepEqual(await page.$eval('#status', (s) => [s.getAttribute('role'), s.closest('[lang]').lang]),
                     ['status', 'en']);
  });

  test('a click on Download before the core is ready waits for it and gives the right bytes', async () => {
    const page = await session.browser.newPage();
    try {
      // The core starts only when the test lets it: the page is drawn and
      // wired, and its core's factory answers a promise the test settles.
      await page.evaluateOnNewDocument(() => {
        let factory;
        Object.defineProperty(window, 'CamtuneCore', {
          configurable: true,
          get() { return () => new Promise((resolve) => { window.releaseCore = () => resolve(factory()); }); },
          set(value) { factory = value; },
        });
      });
      await page.goto(session.url);
      await page.waitForSelector('body[data-ready="yes"]', { timeout: 15000 });
      await clickByLabel(page, 'Update Date/Time', 'NO');
      await clickByLabel(page, 'Audio Volume', 'OFF');
      const bytes = downloadedBytes(session, async () => {
        await clickButton(page, 'Download KVXconfig.bin');
        assert.equal(await page.evaluate(() => document.body.dataset.core), 'starting', 'the core was ready already');
        await page.waitForFunction(() => typeof window.releaseCore === 'function', { timeout: 15000 });
        await page.evaluate(() => window.releaseCore());
      });
      assert.equal(await bytes, cliBytes(['--audio', 'OFF', '--set-clock', 'NO']));
    } finally {
      await page.close();
    }
  });
});

describe('Japanese browser', () => {
  const session = pageInBrowser(webDir, puppeteer, browserName, { lang: 'ja', timeZone: 'Asia/Tokyo' });

  // Japanese texts in the English status line carry their own language.
  function japanesePieces(page) {
    return page.$$eval('#status [lang]', (spans) => spans.map((span) => [span.lang, span.textContent]));
  }

  test('a good file sets every frame and the status line marks its Japanese names', async () => {
    const page = await openPage(session.browser, session.url);
    await openThroughButton(page, fixture('KVXconfig.bin', '20261214072017\n2\n1\n4\n1\n2\n1\n0\n'));
    const status = await statusOnceSaid(page);
    assert.match(status.text, /^Opened “KVXconfig\.bin”\. It holds: ビデオ解像度 1080P60; 繰返録画 1MIN; .*自動パワーオフ 5MIN; .*It sets the camera's clock to 2026-12-14 07:20:17\.$/);
    assert.deepEqual(await checkedByFrame(page), [
      ['ビデオ解像度', '1080P60'], ['繰返録画', '1MIN'], ['写真解像度', '2M(1920x1080)'], ['音声', 'OFF'],
      ['自動パワーオフ', '5MIN'], ['ステータスランプ', 'ON'], ['周波数', '60Hz'], ['タイムスタンプ更新', 'YES']]);
    const pieces = await japanesePieces(page);
    assert.ok(pieces.some(([lang, text]) => lang === 'ja' && text === 'ビデオ解像度'), JSON.stringify(pieces));
    assert.equal(await page.$eval('#status', (s) => s.closest('main').lang), 'en');
    await assertDownloadMatchesCli(session, page,
        ['--video', '1080P60', '--loop', '1MIN', '--photo', '2M', '--audio', 'OFF', '--auto-off', '3MIN',
         '--flicker', '60Hz', '--set-clock', 'YES'], true);
  });

  test('values this page lacks (720P, the fourth Power Auto Off) are named, and those frames keep theirs', async () => {
    const page = await openPage(session.browser, session.url);
    await clickByLabel(page, 'ビデオ解像度', '2.7 K');
    await openThroughButton(page, fixture('KVXconfig.bin', `${kFixedClock}4\n3\n0\n0\n3\n0\n0\n`));
    const status = await statusOnceSaid(page);
    assert.match(status.text, / The file's Video Resolution is 720P \(as the English-text page names it\), which this page does not offer: ビデオ解像度 keeps 2\.7 K\./);
    assert.match(status.text, / The file's Power Auto Off is 5MIN \(as the English-text page names it\), which this page does not offer: 自動パワーオフ keeps 1MIN\./);
    assert.deepEqual(await checkedByFrame(page), [
      ['ビデオ解像度', '2.7 K'], ['繰返録画', '3MIN'], ['写真解像度', '12M(4000x3000)'], ['音声', 'ON'],
      ['自動パワーオフ', '1MIN'], ['ステータスランプ', 'ON'], ['周波数', '50Hz'], ['タイムスタンプ更新', 'NO']]);
    await assertDownloadMatchesCli(session, page, ['--video', '2.7K', '--loop', '3MIN', '--set-clock', 'NO'], false);
  });
});
