// The shipped page and the pieces of it the tests take out: the WebAssembly
// core's script and the card writer's script, loaded into Node.
import { readFileSync, writeFileSync, mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import vm from 'node:vm';

export function pagePath(webDir) {
  return path.join(webDir, 'index.html');
}

// The text of <script id="...">, as the page ships it.
export function inlineScript(webDir, id) {
  const html = readFileSync(pagePath(webDir), 'utf8');
  const start = html.indexOf(`<script id="${id}">`);
  if (start < 0) throw new Error(`the page has no script "${id}"`);
  const from = html.indexOf('>', start) + 1;
  return html.slice(from, html.indexOf('</script>', from));
}

// The page's core module, instantiated under Node.
export async function loadCore(webDir) {
  const dir = mkdtempSync(path.join(tmpdir(), 'camtune-core-'));
  try {
    const file = path.join(dir, 'core.cjs');
    writeFileSync(file, inlineScript(webDir, 'camtune-core'));
    const factory = createRequire(import.meta.url)(file);
    return await factory();
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The page's card writer, run in a context of its own.
export function loadCardWriter(webDir) {
  const context = vm.createContext({});
  vm.runInContext(`${inlineScript(webDir, 'card-writer')}\nthis.writer = CamtuneCardWriter;`, context);
  return context.writer;
}

// Each frame's option controls on one page variant, as the page draws them.
export function framesOf(core, japanese) {
  const frames = [];
  for (let f = 0; f < core._camtune_frame_count(); ++f) frames.push([]);
  for (let o = 0; o < core._camtune_option_count(); ++o) {
    if (!core.UTF8ToString(core._camtune_option_label(o, japanese))) continue;
    frames[core._camtune_option_frame(o)].push(core._camtune_option_control(o));
  }
  return frames;
}
