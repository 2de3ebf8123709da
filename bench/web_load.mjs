// Page load to usable for the browser page, against a baseline page with the
// same frames and options written out as plain HTML (no WebAssembly, no
// script beyond marking itself ready). Run by hand after the web build:
//   node bench/web_load.mjs [page folder] [loads per round]
// Prints the medians of both in headless chromium (already up) and the ratio.
// "Usable" is the moment the radios are drawn and every control answers a
// click (a click the core is not yet ready for waits for it): the page
// records performance.now() then, counted from the start of navigation. The
// moment the core itself is ready is printed beside it.
import { writeFileSync, rmSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import {
  driverOrSkip, startServer, launchBrowser, loadPage, scratchDir,
} from '../tests/web/browser.mjs';
import { loadCore, framesOf } from '../tests/web/page_files.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const webDir = process.argv[2] ?? path.join(here, '..', 'build', 'web');
const runs = Number(process.argv[3] ?? 5);  // in each of five rounds

async function writeBaseline(dir) {
  const core = await loadCore(webDir);
  const text = (pointer) => core.UTF8ToString(pointer);
  const fieldsets = framesOf(core, 0).map((controls, frame) => {
    const labels = controls.map((control) => {
      const option = [...Array(core._camtune_option_count()).keys()]
          .find((o) => core._camtune_option_control(o) === control);
      return `<label><input type="radio" name="f${frame}"> ${text(core._camtune_option_label(option, 0))}</label>`;
    });
    return `<fieldset><legend>${text(core._camtune_frame_label(frame, 0))}</legend>${labels.join('')}</fieldset>`;
  });
  writeFileSync(path.join(dir, 'index.html'),
      `<!DOCTYPE html><html><head><meta charset="utf-8"><title>baseline</title></head><body>` +
      `<form>${fieldsets.join('')}</form><script>window.camtuneReadyAt = performance.now();` +
      `document.body.dataset.ready = 'yes';</script></body></html>`);
}

// The moments each load was usable, and the core's (for the page) once ready.
async function timeLoads(browser, url) {
  const page = await browser.newPage();
  const readyAt = [];
  const coreAt = [];
  for (let run = 0; run < runs; ++run) {
    await loadPage(page, url);
    readyAt.push(await page.evaluate(() => window.camtuneReadyAt));
    // A page that starts its core behind the radios says so (data-core).
    if (await page.evaluate(() => document.body.dataset.core !== undefined)) {
      await page.waitForSelector('body[data-core="ready"]', { timeout: 15000 });
      coreAt.push(await page.evaluate(() => window.camtuneCoreReadyAt));
    }
  }
  await page.close();
  return { readyAt, coreAt };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const puppeteer = driverOrSkip('chromium');
const baselineDir = scratchDir('baseline');
await writeBaseline(baselineDir);
const pageServer = await startServer(webDir);
const baselineServer = await startServer(baselineDir);
const chromium = await launchBrowser(puppeteer, 'chromium');
try {
  // Alternate the two so that a busy machine weighs on both alike.
  const page = [];
  const baseline = [];
  const core = [];
  for (let round = 0; round < 5; ++round) {
    baseline.push(...(await timeLoads(chromium.browser, baselineServer.url)).readyAt);
    const loads = await timeLoads(chromium.browser, pageServer.url);
    page.push(...loads.readyAt);
    core.push(...loads.coreAt);
  }
  const [p, b] = [median(page), median(baseline)];
  console.log(`load to usable, median of ${page.length} loads each (ms from navigation start)`);
  console.log(`  page      ${p.toFixed(1)}  (min ${Math.min(...page).toFixed(1)}, max ${Math.max(...page).toFixed(1)})`);
  console.log(`  baseline  ${b.toFixed(1)}  (min ${Math.min(...baseline).toFixed(1)}, max ${Math.max(...baseline).toFixed(1)})`);
  if (core.length > 0) console.log(`  core      ${median(core).toFixed(1)}  (ready in the background)`);
  console.log(`  ratio     ${(p / b).toFixed(2)}`);
} finally {
  await chromium.close();
  await pageServer.close();
  await baselineServer.close();
  rmSync(baselineDir, { recursive: true, force: true });
}
