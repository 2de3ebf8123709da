// The folder-chooser route, as a user takes it: chromium with a window on a
// virtual display, Create config file and Yes clicked in the page, then the
// system's folder chooser and the browser's "edit files" prompt answered with
// key presses on the display. The slow one of the web tests.
//   node page_picker.test.mjs <page folder>
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import {
  clickButton, clickByLabel, driverOrSkip, kWindowSize, openPage, pageInBrowser, scratchDir, skip,
  statusText,
} from './browser.mjs';
import { missingTool, onDisplay, pollUntil, startDisplay } from './display.mjs';

const webDir = process.argv[2];
const puppeteer = driverOrSkip('chromium');
const missing = missingTool();
if (missing) skip(`${missing} is missing (scripts/install-deps installs it)`);

const kFileName = 'KVXconfig.bin';
const kEarlier = 'an earlier, longer file that must survive a refusal\n';
// 2.7 K and NO (the fixed clock line): bytes that do not depend on the moment.
const kWritten = '20000101000000\n1\n4\n0\n0\n1\n0\n0\n';
// A point of the page's white margin, near the window's bottom left corner:
// the browser dims it while its prompt is up.
const kMarginPoint = [6, kWindowSize[1] - 40];

// More than the browser's double-click time (400 to 500 ms as a rule).
const kPromptGuardMs = 1000;

const isLight = (colour) => colour.every((channel) => channel > 230);
const isDimmed = (colour) => colour.every((channel) => channel < 200);

describe('Create config file through the folder chooser', () => {
  let display;
  let screen;
  // Hooks run in the order they are declared: the display is up before the
  // browser starts on it, and ends after the browser.
  before(async () => {
    display = await startDisplay();
    screen = onDisplay(display.display);
  });
  const session = pageInBrowser(webDir, puppeteer, 'chromium', () => ({ display: display.display }));
  after(async () => {
    await display?.close();
  });

  // Opens the page, picks 2.7 K and NO, and answers Create and Yes. The
  // picker's outcome is recorded on the page, as nothing else shows a refusal.
  async function openChooser() {
    const page = await openPage(session.browser, session.url);
    await page.evaluate(() => {
      const pick = window.showDirectoryPicker;
      window.showDirectoryPicker = (...args) => pick(...args).then(
          (folder) => { window.pickerOutcome = 'picked'; return folder; },
          (error) => { window.pickerOutcome = error.name; throw error; });
    });
    for (const [frame, option] of [['Video Resolution', '2.7 K'], ['Update Date/Time', 'NO']]) {
      await clickByLabel(page, frame, option);
    }
    assert.ok(isLight(screen.colourAt(...kMarginPoint)), 'the margin point is not on the page');
    const browserWindows = screen.visibleWindows();
    const [browserWindow] = screen.visibleWindows('^camtune - ');
    assert.ok(browserWindow, 'the browser window is not on the display');
    await clickButton(page, 'Create config file');
    await clickButton(page, 'Yes');
    const chooser = await pollUntil(15000, 'the folder chooser did not open', () =>
      screen.visibleWindows().find((id) => !browserWindows.includes(id)));
    console.log(`folder chooser: "${screen.windowName(chooser)}"`);
    return { page, chooser, browserWindow };
  }

  // Types the folder into the chooser's location field and presses Open.
  async function chooseFolder(chooser, folder) {
    screen.focus(chooser);
    screen.key('ctrl+l');
    screen.type(folder);
    screen.key('alt+o');
    await pollUntil(10000, 'the folder chooser did not close', () =>
      !screen.visibleWindows().includes(chooser));
  }

  // Waits for the browser's prompt over the page, then answers it with keys.
  async function answerPrompt(browserWindow, keys) {
    await pollUntil(10000, 'the browser did not ask to let the page edit files', () =>
      isDimmed(screen.colourAt(...kMarginPoint)));
    const seen = Date.now();
    screen.focus(browserWindow);
    // The browser ignores a button pressed within a double-click time of its
    // prompt showing, lest a click meant for the page answer it. The prompt
    // showed before it was seen: pressing once that time has passed since
    // then is a press a user could make.
    await new Promise((resolve) => setTimeout(resolve, seen + kPromptGuardMs - Date.now()));
    screen.key(...keys);
  }

  function cardWithEarlierFile() {
    const card = scratchDir('card');
    writeFileSync(path.join(card, kFileName), kEarlier);
    return card;
  }

  test('a chosen folder and Allow: the file is replaced there, and the page says to eject', async () => {
    const card = cardWithEarlierFile();
    try {
      const { page, chooser, browserWindow } = await openChooser();
      await chooseFolder(chooser, card);
      // "Don't Allow" has the focus; Tab moves it to "Allow" and Space presses
      // it (Enter would press only the dialog's default button).
      await answerPrompt(browserWindow, ['Tab', 'space']);
      await page.waitForFunction(() => document.getElementById('status').textContent !== '',
                                 { timeout: 10000 });
      assert.match(await statusText(page),
                   new RegExp(`^Wrote ${kFileName} to the folder “${path.basename(card)}”.*eject`));
      assert.equal(readFileSync(path.join(card, kFileName), 'latin1'), kWritten);
      assert.deepEqual(readdirSync(card), [kFileName]);
    } finally {
      rmSync(card, { recursive: true, force: true });
    }
  });

  test('Don\'t Allow: nothing is written and the page says nothing', async () => {
    const card = cardWithEarlierFile();
    try {
      const { page, chooser, browserWindow } = await openChooser();
      await chooseFolder(chooser, card);
      await answerPrompt(browserWindow, ['space']);  // on "Don't Allow", which has the focus
      await page.waitForFunction(() => window.pickerOutcome !== undefined, { timeout: 10000 });
      assert.equal(await page.evaluate(() => window.pickerOutcome), 'AbortError');
      assert.equal(await statusText(page), '');
      assert.equal(readFileSync(path.join(card, kFileName), 'latin1'), kEarlier);
      assert.deepEqual(readdirSync(card), [kFileName]);
    } finally {
      rmSync(card, { recursive: true, force: true });
    }
  });
});
