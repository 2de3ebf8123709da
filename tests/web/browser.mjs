// Debian's chromium for the web tests: started with a fresh profile and the
// flags below, driven over the DevTools protocol by playwright-core, and the
// page served from 127.0.0.1 by a server that lists what was asked of it.
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { closeSync, existsSync, mkdtempSync, openSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { after, before } from 'node:test';
import path from 'node:path';

export const kSkipStatus = 77;  // ctest's SKIP_RETURN_CODE for these tests
const kBrowser = process.env.CAMTUNE_CHROMIUM || '/usr/bin/chromium';
const kStartLimitMs = 30000;
export const kWindowSize = [1024, 900];  // on a display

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

// playwright-core, or a skip that says what is missing.
export function playwrightOrSkip() {
  if (!existsSync(kBrowser)) skip(`no browser at ${kBrowser} (scripts/install-deps installs chromium)`);
  try {
    return createRequire(import.meta.url)('playwright-core');
  } catch {
    return skip('playwright-core is missing: scripts/install-deps runs npm ci in tests/web');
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

// The DevTools address chromium writes into its profile once it listens.
async function devToolsEndpoint(profile, exited) {
  const file = path.join(profile, 'DevToolsActivePort');
  let ended = false;
  exited.then(() => { ended = true; });
  for (const deadline = Date.now() + kStartLimitMs; Date.now() < deadline && !ended;) {
    const [port, browserPath] = existsSync(file) ? readFileSync(file, 'utf8').split('\n') : [];
    if (browserPath) return `ws://127.0.0.1:${port}${browserPath}`;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(ended ? 'chromium ended before it was up' : 'chromium did not open its DevTools port');
}

// Starts chromium (headless unless options.display names an X display) and
// connects to it. lang and timeZone set the browser's language and clock zone.
export async function launchBrowser(playwright, { lang = 'en-US', timeZone = 'UTC', display } = {}) {
  const profile = scratchDir('chromium');
  const args = [
    // On a display: a window of known place and size, as the picker test
    // reads the screen.
    ...(display ? ['--window-position=0,0', `--window-size=${kWindowSize.join(',')}`] : ['--headless']),
    '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`, '--remote-debugging-port=0',
    `--lang=${lang}`, `--accept-lang=${lang}`, 'about:blank',
  ];
  const env = { ...process.env, TZ: timeZone };
  if (display) {
    env.DISPLAY = display;
    // The system's dialogs (the folder chooser) in English, whose keys the
    // picker test types.
    env.LC_ALL = 'C.UTF-8';
    delete env.LANGUAGE;
  }
  // A process group of its own, so that its helpers (crash handler, renderers)
  // end with it and none keeps running after the test.
  // CAMTUNE_CHROMIUM_LOG names a file for the browser's own messages.
  const log = process.env.CAMTUNE_CHROMIUM_LOG ? openSync(process.env.CAMTUNE_CHROMIUM_LOG, 'a') : 'ignore';
  const child = spawn(kBrowser, args, { env, stdio: ['ignore', log, log], detached: true });
  if (typeof log === 'number') closeSync(log);
  const exited = new Promise((resolve) => child.once('exit', resolve));
  const stop = () => endGroup(child, exited, 'chromium');
  try {
    const browser = await playwright.chromium.connectOverCDP(await devToolsEndpoint(profile, exited));
    return {
      browser,
      async close() {
        await browser.close().catch(() => {});
        await stop();
        rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
      },
    };
  } catch (error) {
    await stop();
    rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
    throw error;
  }
}

// For the enclosing describe(): a local server for webDir and chromium, up
// before its tests and ended after them. options are launchBrowser's, or a
// function answering them when the browser starts. The answer's browser, url
// and requests are the live pair's.
export function pageInBrowser(webDir, playwright, options = {}) {
  let server;
  let chromium;
  before(async () => {
    server = await startServer(webDir);
    chromium = await launchBrowser(playwright, typeof options === 'function' ? options() : options);
  });
  after(async () => {
    await chromium?.close();
    await server?.close();
  });
  return {
    get browser() { return chromium.browser; },
    get url() { return server.url; },
    get requests() { return server.requests; },
  };
}

// Loads url into page and waits until the page is usable.
export async function loadPage(page, url) {
  await page.goto(url);
  await page.waitForSelector('body[data-ready="yes"]', { timeout: 15000 });
}

// Opens url in the browser's own context and waits until the page is usable.
export async function openPage(browser, url) {
  const page = browser.contexts()[0].pages()[0] ?? await browser.contexts()[0].newPage();
  await loadPage(page, url);
  return page;
}

// Clicks an option by its label, in the frame whose legend is frame.
export async function clickByLabel(page, frame, option) {
  await page.getByRole('group', { name: frame, exact: true })
      .getByLabel(option, { exact: true }).click();
}

// Presses the download button (or runs press) and answers the bytes saved in
// a fresh folder the test chose.
export async function downloadedBytes(browser, press) {
  const folder = scratchDir('download');
  const cdp = await browser.newBrowserCDPSession();
  try {
    await cdp.send('Browser.setDownloadBehavior',
                   { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
    const finished = new Promise((resolve, reject) => {
      cdp.on('Browser.downloadProgress', (event) => {
        if (event.state === 'completed') resolve();
        if (event.state === 'canceled') reject(new Error('the download was cancelled'));
      });
    });
    await press();
    await within(15000, finished, 'the download did not finish');
    return readFileSync(path.join(folder, 'KVXconfig.bin'), 'latin1');
  } finally {
    await cdp.detach().catch(() => {});
    rmSync(folder, { recursive: true, force: true });
  }
}
