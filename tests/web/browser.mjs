// The browsers of the web tests, Debian's own: chromium (driven over the
// DevTools protocol) and firefox-esr (over WebDriver BiDi), each started by
// puppeteer-core with a fresh profile and no browser download, and the page
// served from 127.0.0.1 by a server that lists what was asked of it.
import { createServer } from 'node:http';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { after, before } from 'node:test';
import path from 'node:path';

export const kSkipStatus = 77;  // ctest's SKIP_RETURN_CODE for these tests
export const kWindowSize = [1024, 900];  // on a display

// Each browser by the name the tests take on their command line.
const kBrowsers = {
  chromium: {
    product: 'chrome',
    executable: process.env.CAMTUNE_CHROMIUM || '/usr/bin/chromium',
    package: 'chromium',
    partialSuffix: '.crdownload',
  },
  firefox: {
    product: 'firefox',
    executable: process.env.CAMTUNE_FIREFOX || '/usr/bin/firefox-esr',
    package: 'firefox-esr',
    partialSuffix: '.part',
  },
};

// A check that cannot run here skips and says why. Under CI (CI=true) it
// fails instead: a run that passed while testing less than it claims would
// hide a lost check.
export function skip(reason) {
  if (process.env.CI === 'true') {
    console.log(`FAIL: ${reason}; under CI every browser test must run`);
    process.exit(1);
  }
  console.log(`SKIP: ${reason}`);
  process.exit(kSkipStatus);
}

// puppeteer-core and the named browser, or a skip that says what is missing.
export function driverOrSkip(browserName = 'chromium') {
  const browser = kBrowsers[browserName];
  if (!browser) throw new Error(`no browser "${browserName}": ${Object.keys(kBrowsers).join(' or ')}`);
  if (!existsSync(browser.executable)) {
    skip(`no browser at ${browser.executable} (scripts/install-deps installs ${browser.package})`);
  }
  try {
    return createRequire(import.meta.url)('puppeteer-core');
  } catch {
    return skip('puppeteer-core is missing: scripts/install-deps runs npm ci in tests/web');
  }
}

export function scratchDir(tag) {
  return mkdtempSync(path.join(tmpdir(), `camtune-${tag}-`));
}

// Rejects with message once ms have passed without promise settling.
export function within(ms, promise, message) {
  let timer;
  const limit = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${message} (after ${ms} ms)`)), ms);
  });
  return Promise.race([promise, limit]).finally(() => clearTimeout(timer));
}

// Asks ready() every 50 ms until it answers something truthy, which it
// returns; fails with message after ms.
export async function pollUntil(ms, message, ready) {
  for (const deadline = Date.now() + ms; Date.now() < deadline;) {
    const answer = await ready();
    if (answer) return answer;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`${message} (after ${ms} ms)`);
}

// Ends the process group that child (started detached) leads: asked first,
// killed when it has not ended (exited settles) within 10 s.
export async function endGroup(child, exited, name) {
  try {
    process.kill(-child.pid, 'SIGTERM');
  } catch {
    return;  // the group is gone already
  }
  await within(10000, exited, `${name} did not end`).catch(() => process.kill(-child.pid, 'SIGKILL'));
}

// Serves the files of dir; requests lists every path asked for.
export async function startServer(dir) {
  const requests = [];
  const server = createServer((request, response) => {
    requests.push(request.url);
    const name = path.basename(new URL(request.url, 'http://x').pathname) || 'index.html';
    const file = path.join(dir, name);
    if (!existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/index.html`,
    requests,
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();  // the browser keeps its connection alive
    }),
  };
}

// What a profile of each browser needs: downloads saved into downloads without
// asking, and the page's language.
function firefoxPrefs(downloads, lang) {
  return {
    'intl.accept_languages': lang,
    'browser.download.dir': downloads,
    'browser.download.folderList': 2,
    'browser.download.useDownloadDir': true,
    'browser.download.always_ask_before_handling_new_types': false,
    'browser.download.start_downloads_in_tmp_dir': false,
    'browser.helperApps.neverAsk.saveToDisk': 'application/octet-stream',
    'browser.download.panel.shown': true,
  };
}

function chromiumArgs(display, lang) {
  return [
    // On a display: a window of known place and size, as the picker test
    // reads the screen.
    ...(display ? ['--window-position=0,0', `--window-size=${kWindowSize.join(',')}`] : ['--headless']),
    '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--lang=${lang}`, `--accept-lang=${lang}`,
  ];
}

// Starts the named browser (headless unless options.display names an X
// display). lang and timeZone set its language and clock zone. The answer's
// downloads is the folder its downloads go to.
export async function launchBrowser(puppeteer, browserName,
                                    { lang = 'en-US', timeZone = 'UTC', display } = {}) {
  const kind = kBrowsers[browserName];
  const profile = scratchDir(`${browserName}-profile`);
  const downloads = scratchDir(`${browserName}-downloads`);
  const env = { ...process.env, TZ: timeZone };
  if (display) {
    env.DISPLAY = display;
    // The system's dialogs (the folder chooser) in English, whose keys the
    // picker test types.
    env.LC_ALL = 'C.UTF-8';
    delete env.LANGUAGE;
  }
  const removeFolders = () => {
    for (const dir of [profile, downloads]) rmSync(dir, { recursive: true, force: true, maxRetries: 5 });
  };
  try {
    // puppeteer starts the browser in a process group of its own and ends
    // the group when it closes, so no helper outlives the test.
    const browser = await puppeteer.launch({
      browser: kind.product,
      executablePath: kind.executable,
      userDataDir: profile,
      env,
      defaultViewport: null,  // the window's own size
      timeout: 30000,
      dumpio: Boolean(process.env.CAMTUNE_BROWSER_LOG),
      ...(kind.product === 'chrome'
        ? { headless: false, args: chromiumArgs(display, lang) }
        : { headless: !display, extraPrefsFirefox: firefoxPrefs(downloads, lang) }),
    });
    if (kind.product === 'chrome') {
      const cdp = await browser.target().createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    }
    return {
      browser,
      name: browserName,
      downloads,
      partialSuffix: kind.partialSuffix,
      async close() {
        await browser.close().catch(() => {});
        removeFolders();
      },
    };
  } catch (error) {
    removeFolders();
    throw error;
  }
}

// For the enclosing describe(): a local server for webDir and the named
// browser, up before its tests and ended after them. options are
// launchBrowser's, or a function answering them when the browser starts.
// The answer's browser, url, requests and downloads are the live pair's.
export function pageInBrowser(webDir, puppeteer, browserName, options = {}) {
  let server;
  let running;
  before(async () => {
    server = await startServer(webDir);
    running = await launchBrowser(puppeteer, browserName,
                                  typeof options === 'function' ? options() : options);
  });
  after(async () => {
    await running?.close();
    await server?.close();
  });
  return {
    name: browserName,
    get running() { return running; },
    get browser() { return running.browser; },
    get url() { return server.url; },
    get requests() { return server.requests; },
  };
}

// Loads url into page and waits until the page is usable.
export async function loadPage(page, url) {
  await page.goto(url);
  await page.waitForSelector('body[data-ready="yes"]', { timeout: 15000 });
}

// The browser's first tab.
export async function firstPage(browser) {
  return (await browser.pages())[0] ?? browser.newPage();
}

// Opens url in the browser's first tab and waits until the page is usable.
export async function openPage(browser, url) {
  const page = await firstPage(browser);
  await loadPage(page, url);
  return page;
}

// The element find answers in the page, clicked as a user clicks it (the
// mouse at its middle); what names it is for the error.
async function clickFound(page, what, find, ...args) {
  const handle = await page.evaluateHandle(find, ...args);
  const element = handle.asElement();
  if (!element) throw new Error(`the page shows no ${what}`);
  try {
    await element.click();
  } finally {
    await handle.dispose();
  }
}

// Clicks an option by its label, in the frame whose legend is frame.
export function clickByLabel(page, frame, option) {
  return clickFound(page, `option "${option}" under "${frame}"`, (legend, caption) => {
    const set = [...document.querySelectorAll('fieldset')]
        .find((fieldset) => fieldset.querySelector('legend')?.textContent === legend);
    const label = [...(set?.querySelectorAll('label') ?? [])]
        .find((candidate) => candidate.textContent.trim() === caption);
    return label?.control ?? null;
  }, frame, option);
}

// Clicks the shown button whose text is name.
export function clickButton(page, name) {
  return clickFound(page, `button "${name}"`, (caption) => [...document.querySelectorAll('button')]
      .find((button) => button.textContent.trim() === caption && button.checkVisibility()) ?? null, name);
}

// The status line's text.
export function statusText(page) {
  return page.$eval('#status', (status) => status.textContent);
}

// Runs press (which makes the page download KVXconfig.bin) and answers the
// bytes saved, once the browser has finished the file.
export async function downloadedBytes(session, press) {
  const { downloads, partialSuffix } = session.running;
  for (const name of readdirSync(downloads)) rmSync(path.join(downloads, name), { recursive: true });
  await press();
  const file = path.join(downloads, 'KVXconfig.bin');
  await pollUntil(15000, 'the download did not finish', () => {
    const names = readdirSync(downloads);
    return names.includes('KVXconfig.bin') && !names.some((name) => name.endsWith(partialSuffix));
  });
  return readFileSync(file, 'latin1');
}
