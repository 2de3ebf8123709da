// A virtual X display of the test's own (Xvfb) and a user's hands on it:
// windows found and focused, keys typed (xdotool, through the XTEST
// extension, so they arrive as real key presses do) and the colour of a screen
// point read back (ImageMagick's import).
import { execFileSync, spawn } from 'node:child_process';
import { endGroup, within } from './browser.mjs';

const kTools = [['Xvfb', 'xvfb'], ['xdotool', 'xdotool'], ['import', 'imagemagick']];

// The first tool this machine lacks, with the package that has it, or null.
export function missingTool() {
  for (const [tool, pkg] of kTools) {
    try {
      execFileSync('sh', ['-c', `command -v ${tool}`], { stdio: 'ignore' });
    } catch {
      return `${tool} (package ${pkg})`;
    }
  }
  return null;
}

// Starts Xvfb on a free display number (it writes the number to fd 3) and
// answers that display, its size and how to end it.
export async function startDisplay({ width = 1280, height = 1024 } = {}) {
  const child = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp'],
                      { stdio: ['ignore', 'ignore', 'ignore', 'pipe'], detached: true });
  const exited = new Promise((resolve) => child.once('exit', resolve));
  const number = new Promise((resolve, reject) => {
    let text = '';
    child.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(text.trim());
    });
    exited.then(() => reject(new Error('Xvfb ended before it was up')));
  });
  const close = () => endGroup(child, exited, 'Xvfb');
  try {
    const display = `:${await within(15000, number, 'Xvfb did not say its display')}`;
    return { display, width, height, close };
  } catch (error) {
    await close();
    throw error;
  }
}

// Commands for one display.
export function onDisplay(display) {
  const env = { ...process.env, DISPLAY: display };
  const run = (tool, args) => execFileSync(tool, args, { env, stdio: ['ignore', 'pipe', 'pipe'] }).toString();
  const xdotool = (...args) => run('xdotool', args);
  return {
    // Ids of the visible windows whose name matches pattern (a regular
    // expression, as xdotool takes it); none is not an error.
    visibleWindows(pattern = '.') {
      try {
        return xdotool('search', '--onlyvisible', '--name', pattern).split('\n').filter(Boolean);
      } catch {
        return [];
      }
    },
    windowName: (id) => xdotool('getwindowname', id).trim(),
    // Gives the window the keyboard and returns once the server says it has it.
    focus: (id) => xdotool('windowfocus', '--sync', id),
    // Keys go to the window with the keyboard, one after the other.
    key: (...keys) => xdotool('key', '--clearmodifiers', ...keys),
    type: (text) => xdotool('type', '--clearmodifiers', text),
    // [red, green, blue] (0..255) of the screen at x, y.
    colourAt(x, y) {
      const text = run('import', ['-window', 'root', '-crop', `1x1+${x}+${y}`, '-depth', '8', 'txt:-']);
      const match = /\((\d+),(\d+),(\d+)/.exec(text.split('\n')[1] ?? '');
      if (!match) throw new Error(`no colour in: ${text}`);
      return match.slice(1, 4).map(Number);
    },
  };
}

// Asks ready() every 100 ms until it answers something truthy, which it
// returns; fails with message after ms.
export async function pollUntil(ms, message, ready) {
  for (const deadline = Date.now() + ms; Date.now() < deadline;) {
    const answer = await ready();
    if (answer) return answer;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`${message} (after ${ms} ms)`);
}
