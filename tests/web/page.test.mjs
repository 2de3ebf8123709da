// The page in a headless browser, loaded from a local server (and once as a
// file): its frames and defaults, clicks by label and the downloaded bytes,
// the Japanese page, the keyboard, 200 % zoom and the absence of requests.
//   node page.test.mjs <page folder> chromium|firefox
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import {
  driverOrSkip, pageInBrowser, openPage, firstPage, loadPage, clickByLabel, clickButton,
  downloadedBytes, statusText,
} from './browser.mjs';
import { pagePath } from './page_files.mjs';

const [webDir, browserName = 'chromium'] = process.argv.slice(2);
const puppeteer = driverOrSkip(browserName);
// Firefox has no folder chooser for pages: it offers Download only.
const hasPicker = browserName === 'chromium';

// Frames in page order with the option checked at load.
const kEnglishDefaults = [
  ['Video Resolution', '4 K'], ['Loop Recording', '5MIN'], ['Photo Frame Size', '12M(4000x3000)'],
  ['Audio Volume', 'ON'], ['Power Auto Off', '1MIN'], ['LED Flash', 'ON'], ['Flicker', '50Hz'],
  ['Update Date/Time', 'YES'],
];
const kJapaneseDefaults = [
  ['ビデオ解像度', '3.2 K'], ['繰返録画', '5MIN'], ['写真解像度', '12M(4000x3000)'], ['音声', 'ON'],
  ['自動パワーオフ', '1MIN'], ['ステータスランプ', 'ON'], ['周波数', '50Hz'], ['タイムスタンプ更新', 'YES'],
];
const kFixedClock = '20000101000000\n';

// [legend, option label, checked] for every option, in page order.
function drawnOptions(page) {
  return page.$$eval('fieldset', (sets) => sets.flatMap((set) =>
    [...set.querySelectorAll('label')].map((label) => [
      set.querySelector('legend').textContent, label.textContent.trim(),
      label.querySelector('input').checked])));
}

async function checkedByFrame(page) {
  return (await drawnOptions(page)).filter(([, , checked]) => checked).map(([f, o]) => [f, o]);
}

function pressDownload(page) {
  return () => clickButton(page, 'Download KVXconfig.bin');
}

// The clock line a browser in Tokyo (UTC+9, no summer time) writes at instant ms.
function tokyoClockLine(ms) {
  const t = new Date(ms + 9 * 3600 * 1000);
  const two = (n) => String(n).padStart(2, '0');
  return `${t.getUTCFullYear()}${two(t.getUTCMonth() + 1)}${two(t.getUTCDate())}` +
         `${two(t.getUTCHours())}${two(t.getUTCMinutes())}${two(t.getUTCSeconds())}\n`;
}

describe('English-text page', () => {
  const session = pageInBrowser(webDir, puppeteer, browserName, { timeZone: 'Asia/Tokyo' });

  test('shows the eight frames with the defaults checked, with no error on the console', async () => {
    const problems = [];
    const page = await firstPage(session.browser);
    const onConsole = (message) => { if (message.type() !== 'log') problems.push(message.text().slice(0, 200)); };
    const onError = (error) => problems.push(String(error));
    page.on('console', onConsole).on('pageerror', onError);
    try {
      await openPage(session.browser, session.url);
    } finally {
      page.off('console', onConsole).off('pageerror', onError);
    }
    assert.deepEqual(problems, []);
    assert.deepEqual(await checkedByFrame(page), kEnglishDefaults);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  });

  const clickCases = [
    { clicks: [['Update Date/Time', 'NO']], bytes: `${kFixedClock}0\n4\n0\n0\n1\n0\n0\n` },
    { clicks: [['Video Resolution', '1080P30'], ['LED Flash', 'OFF'], ['Power Auto Off', '3MIN'],
               ['Update Date/Time', 'NO']],
      bytes: `${kFixedClock}3\n4\n0\n0\n2\n0\n1\n` },
    { clicks: [['Video Resolution', '720P'], ['Loop Recording', '10MIN'],
               ['Photo Frame Size', '1M(1280x960)'], ['Audio Volume', 'OFF'],
               ['Power Auto Off', '5MIN'], ['Flicker', '60Hz'], ['Update Date/Time', 'NO']],
      bytes: `${kFixedClock}4\n5\n5\n1\n3\n1\n0\n` },
    // A later click in the same frame wins; other frames keep theirs.
    { clicks: [['Loop Recording', 'OFF'], ['Loop Recording', '2MIN'], ['Update Date/Time', 'NO'],
               ['Power Auto Off', 'NO']],
      bytes: `${kFixedClock}0\n2\n0\n0\n0\n0\n0\n` },
  ];
  for (const c of clickCases) {
    test(`clicks ${c.clicks.map((click) => click.join(': ')).join(', ')} download their bytes`, async () => {
      const page = await openPage(session.browser, session.url);
      for (const [frame, option] of c.clicks) await clickByLabel(page, frame, option);
      assert.equal(await downloadedBytes(session, pressDownload(page)), c.bytes);
    });
  }

  test('YES writes the browser\'s local time of the download', async () => {
    const page = await openPage(session.browser, session.url);
    await clickByLabel(page, 'Video Resolution', '2.7 K');
    const from = Math.floor(Date.now() / 1000) * 1000;
    const bytes = await downloadedBytes(session, pressDownload(page));
    const clockLines = [];
    for (let ms = from; ms <= Date.now(); ms += 1000) clockLines.push(tokyoClockLine(ms));
    assert.ok(clockLines.includes(bytes.slice(0, 15)), `${bytes.slice(0, 15)} not in ${clockLines}`);
    assert.equal(bytes.slice(15), '1\n4\n0\n0\n1\n0\n0\n');
  });

  test('Tab reaches every frame and both buttons; arrows and Enter finish the job', async () => {
    const page = await openPage(session.browser, session.url);
    const reached = [];
    for (let presses = 0; presses < 30 && !reached.includes('Download KVXconfig.bin'); ++presses) {
      await page.keyboard.press('Tab');
      const where = await page.evaluate(() => {
        const focused = document.activeElement;
        return focused.closest('fieldset')?.querySelector('legend').textContent ?? focused.textContent;
      });
      if (!reached.includes(where)) reached.push(where);
      if (where === 'Update Date/Time') await page.keyboard.press('ArrowRight');  // to NO
    }
    assert.deepEqual(reached, [
      'Open KVXconfig.bin…', ...kEnglishDefaults.map(([frame]) => frame),
      ...(hasPicker ? ['Create config file'] : []), 'Download KVXconfig.bin']);
    // Headless Firefox driven over WebDriver BiDi has no focused window: the
    // key events reach the page, but the browser presses no button for
    // Enter. There the focused button is clicked instead.
    const pressFocused = async () => {
      const focused = await page.evaluateHandle(() => document.activeElement);
      await focused.click();
      await focused.dispose();
    };
    const bytes = await downloadedBytes(session, hasPicker ? () => page.keyboard.press('Enter') : pressFocused);
    assert.equal(bytes, `${kFixedClock}0\n4\n0\n0\n1\n0\n0\n`);
  });

  const closeCases = [
    ['Esc', (page) => page.keyboard.press('Escape')],
    ['Cancel', (page) => clickButton(page, 'Cancel')],
  ];
  for (const [name, answer] of hasPicker ? closeCases : []) {
    test(`Create asks once with Yes focused; ${name} closes it and nothing happens`, async () => {
      const page = await openPage(session.browser, session.url);
      await clickButton(page, 'Create config file');
      await page.waitForSelector('dialog[aria-labelledby="confirm-caption"][open]', { timeout: 5000 });
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Yes');
      await answer(page);
      await page.waitForSelector('dialog[aria-labelledby="confirm-caption"]:not([open])', { timeout: 5000 });
      assert.equal(await statusText(page), '');
    });
  }

  test('without a directory picker only Download is offered', async () => {
    const page = await session.browser.newPage();
    try {
      await page.evaluateOnNewDocument(() => { delete window.showDirectoryPicker; });
      await loadPage(page, session.url);
      assert.equal(await page.$eval('#create', (button) => button.checkVisibility()), false);
      await clickByLabel(page, 'Update Date/Time', 'NO');
      assert.equal(await downloadedBytes(session, pressDownload(page)),
                   `${kFixedClock}0\n4\n0\n0\n1\n0\n0\n`);
    } finally {
      await page.close();
    }
  });

  test('at 200 % zoom (half the width) nothing needs sideways scrolling', async () => {
    const page = await openPage(session.browser, session.url);
    await page.setViewport({ width: 640, height: 400 });
    try {
      const overflow = await page.evaluate(() => ({
        scroll: document.documentElement.scrollWidth - document.documentElement.clientWidth,
        beyond: [...document.querySelectorAll('label, legend, button, p')]
            .filter((element) => element.getBoundingClientRect().right > innerWidth)
            .map((element) => element.textContent),
      }));
      assert.deepEqual(overflow, { scroll: 0, beyond: [] });
    } finally {
      await page.setViewport(null);
    }
  });

  test('asks the server for the page and nothing else, whatever the user does', async () => {
    session.requests.length = 0;
    const page = await openPage(session.browser, session.url);
    await clickByLabel(page, 'Flicker', '60Hz');
    await downloadedBytes(session, pressDownload(page));
    if (hasPicker) {
      await clickButton(page, 'Create config file');
      await page.keyboard.press('Escape');
    }
    assert.deepEqual(session.requests, ['/index.html']);
  });

  test('works opened as a file', async () => {
    const page = await openPage(session.browser, pathToFileURL(pagePath(webDir)).href);
    assert.deepEqual(await checkedByFrame(page), kEnglishDefaults);
    await clickByLabel(page, 'Update Date/Time', 'NO');
    await clickByLabel(page, 'Photo Frame Size', '8M(3264x2448)');
    assert.equal(await downloadedBytes(session, pressDownload(page)),
                 `${kFixedClock}0\n4\n1\n0\n1\n0\n0\n`);
  });
});

describe('Japanese browser', () => {
  const session = pageInBrowser(webDir, puppeteer, browserName, { lang: 'ja' });

  test('shows the Japanese page: its labels, its options, its defaults', async () => {
    const page = await openPage(session.browser, session.url);
    assert.deepEqual(await checkedByFrame(page), kJapaneseDefaults);
    const options = await drawnOptions(page);
    const inFrame = (frame) => options.filter(([f]) => f === frame).map(([, o]) => o);
    assert.deepEqual(inFrame('ビデオ解像度'), ['3.2 K', '2.7 K', '1080P60', '1080P30']);
    assert.deepEqual(inFrame('自動パワーオフ'), ['NO', '1MIN', '5MIN']);
    assert.equal(options.length, 27);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'ja');
  });

  test('its 5MIN under 自動パワーオフ stores 2', async () => {
    const page = await openPage(session.browser, session.url);
    await clickByLabel(page, '自動パワーオフ', '5MIN');
    await clickByLabel(page, 'タイムスタンプ更新', 'NO');
    assert.equal(await downloadedBytes(session, pressDownload(page)),
                 `${kFixedClock}0\n4\n0\n0\n2\n0\n0\n`);
  });
});
