// What the browser tests share: Debian's Chromium started for a test, the
// page's script errors collected, and a tap on a drawn object.
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

// Nothing may leave this machine: every host name but the test server's fails to resolve.
export function launchChromium(options = {}) {
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  return chromium.launch({
    executablePath,
    ...options,
    args: ['--no-sandbox', '--headless=new', '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
  });
}

// Script errors and console errors on the page go into `problems`.
export function collectProblems(page, problems) {
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
}

// Taps the topmost drawn object of that name at its centre, once no screen
// change is running and, for a button, once it takes touches.
export async function tap(page, name, wait) {
  let found;
  try {
    found = await page.waitForFunction(
      (wanted) => {
        const dump = window.trivia.dump();
        if (!dump || dump.changing) return null;
        const object = dump.objects.filter((o) => o.name === wanted).pop();
        if (!object || object.alpha < 1 || object.enabled === false) return null;
        return window.trivia.pagePoint(object.x, object.y);
      },
      name,
      wait);
  } catch (error) {
    throw new Error(`no "${name}" to tap: ${error.message}`);
  }
  const point = await found.jsonValue();
  await page.touchscreen.tap(point.x, point.y);
}
