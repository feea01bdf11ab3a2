// The offline copy heals: after a first visit the page reloads offline
// with no failed request (the manifest's icons are in the copy); a cached
// file whose bytes are wrong (a garbage program, a script that throws, an
// empty page, a picture cut short) is dropped and fetched again on the next
// load; a start-up that fails with the copy in charge drops the copy and
// loads once from the network; offline, damage is said plainly. A new
// version fills a checked copy of its own while an open tab keeps playing
// the old one.
//
//   node offline_copy_test.mjs --site build/web/test-site --out DIR --questions quizzes/ID/questions.json --quiz BUILD/generated/quiz_identity.json
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { openSitePage, tap, testOptions } from './chromium.mjs';

const options = testOptions();
// The quiz's names: its program's files, its offline copies' names, its storage keys.
const program = options.identity.installName;
const cachePrefix = program + '-';
const storagePrefix = options.identity.webStoragePrefix;
const wait = { timeout: 60_000, polling: 50 };
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

let site, context, page;
const problems = [];

before(async () => {
  site = await openSitePage(options, phone, problems);
  ({ context, page } = site);
});

after(async () => {
  await site?.close();
});

const onServer = (file) => readFileSync(path.join(options.site, file === '/' ? 'index.html' : file.slice(1)));
const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

async function titleShown(on = page) {
  await on.waitForFunction(() => window.trivia?.ready() && JSON.parse(window.trivia.state()).screen === 'start', null, wait);
  await on.waitForSelector('#loading.done', { state: 'attached', ...wait });
}

// Runs in the page: the game's one offline copy.
const copy = `(async () => {
  const names = (await caches.keys()).filter((name) => name.startsWith(${JSON.stringify(cachePrefix)}));
  if (names.length !== 1) throw new Error('copies: ' + names.join(', '));
  return caches.open(names[0]);
})()`;

async function keptPaths() {
  return page.evaluate(async (copy) => {
    const cache = await eval(copy);
    return (await cache.keys()).map((request) => new URL(request.url).pathname);
  }, copy);
}

// Runs in the page: the SHA-256 of what the copy holds for a path, or null.
const kept = (file) => `(async () => {
  const hit = await (await ${copy}).match(${JSON.stringify(file)});
  if (!hit) return null;
  const digest = await crypto.subtle.digest('SHA-256', await hit.arrayBuffer());
  return [...new Uint8Array(digest)].map((byte) => byte.toString(16).padStart(2, '0')).join('');
})()`;

async function keptHash(file) {
  return page.evaluate(kept(file));
}

// The worker answers the page first and keeps the fresh bytes after, so the
// copy may heal a moment after the title shows: wait until it holds them
// (a copy that never heals fails the assertion that follows).
async function healed(file, expected) {
  await page.waitForFunction(`${kept(file)}.then((hash) => hash === ${JSON.stringify(expected)})`, null,
    { timeout: 15_000, polling: 50 }).catch(() => {});
}

async function damage(file, body, type) {
  await page.evaluate(async ({ copy, file, body, type }) => {
    const cache = await eval(copy);
    await cache.put(file, new Response(body, { headers: { 'Content-Type': type } }));
  }, { copy, file, body, type });
}

test('the offline copy is whole, checked and heals', async (t) => {
  await t.test('a first visit keeps a copy that reloads offline with no failed request', async () => {
    await page.goto(site.server.url);
    await titleShown();
    await page.waitForFunction(() => engineWeb.loader.offline !== 'pending', null, wait);
    assert.equal(await page.evaluate(() => engineWeb.loader.offline), 'kept');
    const manifest = JSON.parse(onServer('/manifest.webmanifest'));
    const kept = await keptPaths();
    for (const icon of manifest.icons) assert.ok(kept.includes('/' + icon.src), `${icon.src} kept`);
    const failedRequests = [];
    const noteFailure = (request) => failedRequests.push(request.url());
    page.on('requestfailed', noteFailure);
    await context.setOffline(true);
    try {
      await page.reload();
      await titleShown();
      await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
    } finally {
      await context.setOffline(false);
      page.off('requestfailed', noteFailure);
    }
    assert.deepEqual(failedRequests, []);
  });

  await t.test('a damaged file in the copy is fetched again on the next load', async () => {
    const picture = (await keptPaths()).find((p) => /^\/assets\/images\/env1.*\.webp$/.test(p));
    assert.ok(picture, 'the background picture is kept');
    const cases = [
      { file: `/${program}.wasm`, body: 'not a program', type: 'application/wasm' },
      { file: `/${program}.js`, body: 'throw new Error("damaged");', type: 'text/javascript' },
      { file: '/page.js', body: 'throw new Error("damaged");', type: 'text/javascript' },
      { file: '/', body: '', type: 'text/html' },
      { file: picture, body: onServer(picture).subarray(0, 200).toString('latin1'), type: 'image/webp' },
    ];
    for (const { file, body, type } of cases) {
      await damage(file, body, type);
      assert.notEqual(await keptHash(file), sha256(onServer(file)), `${file} damaged`);
      await page.reload();
      await titleShown();
      await healed(file, sha256(onServer(file)));
      assert.equal(await keptHash(file), sha256(onServer(file)), `${file} healed`);
    }
  });

  await t.test('offline, a damaged copy says so plainly', async () => {
    await damage(`/${program}.wasm`, 'not a program', 'application/wasm');
    await context.setOffline(true);
    const before = problems.length;
    try {
      await page.reload();
      await page.waitForSelector('#loading.failed', wait);
      assert.match(await page.textContent('#loading-message'),
        /^The copy of the game saved on this device could not be used, and there is no connection\./);
    } finally {
      await context.setOffline(false);
    }
    const said = problems.splice(before);
    assert.ok(said.every((line) => /could not load|Failed to fetch|net::ERR_/.test(line)), said.join('\n'));
    await page.reload();
    await titleShown();
  });

  await t.test('a start-up that fails with the copy in charge loads once from the network', async () => {
    const trial = await context.newPage();
    const seen = [];
    trial.on('console', (message) => message.type() === 'error' && seen.push(message.text()));
    // The program fails to start on this tab's first load only.
    await trial.addInitScript(() => {
      if (sessionStorage.getItem('broken once')) return;
      sessionStorage.setItem('broken once', '1');
      WebAssembly.instantiate = () => Promise.reject(new Error('broken for this load'));
    });
    const loads = [];
    trial.on('load', () => loads.push(trial.url()));
    await trial.goto(site.server.url);
    await titleShown(trial);
    assert.equal(loads.length, 2, 'one load more, from the network');
    assert.ok(seen.some((line) => /could not load: .*broken for this load/.test(line)), seen.join('\n'));
    assert.equal(await trial.evaluate((key) => sessionStorage.getItem(key), storagePrefix + 'fresh-start'), null);
    await trial.close();
  });

  await t.test('one that fails every time stops after that one try and says so', async () => {
    const trial = await context.newPage();
    await trial.addInitScript(() => {
      WebAssembly.instantiate = () => Promise.reject(new Error('broken for good'));
    });
    const loads = [];
    trial.on('load', () => loads.push(trial.url()));
    await trial.goto(site.server.url);
    await trial.waitForSelector('#loading.failed', wait);
    assert.equal(await trial.textContent('#loading-message'), 'The game could not load. Tap to try again.');
    assert.equal(loads.length, 2);
    await trial.close();
  });

  assert.deepEqual(problems, []);
});

// A new version of the site in `folder`, as a build would lay it out: the
// page's script changed, and with it the file list's version and the
// worker's version and hashes. Compressed copies of those files go.
async function newVersion(folder) {
  const at = (name) => path.join(folder, name);
  for (const name of ['page.js', 'files.json', 'sw.js'])
    for (const suffix of ['.br', '.gz']) await rm(at(name + suffix), { force: true });
  const old = JSON.parse(await readFile(at('files.json'), 'utf8'));
  const version = 'next' + old.version.slice(4);
  await writeFile(at('page.js'), (await readFile(at('page.js'), 'utf8')) + '\n// the next version\n');
  await writeFile(at('files.json'), JSON.stringify({ ...old, version }, null, 1) + '\n');
  let worker = (await readFile(at('sw.js'), 'utf8')).replace(`'${old.version}'`, `'${version}'`);
  for (const name of ['page.js', 'files.json'])
    worker = worker.replace(/"[^"]+": "[0-9a-f]{64}"/g, (entry) =>
      entry.startsWith(`"${name}"`) ? `"${name}": "${sha256(readFileSync(at(name)))}"` : entry);
  await writeFile(at('sw.js'), worker);
  return version;
}

test('a new version fills a checked copy of its own while the open tab plays on', async () => {
  const folder = path.join(await mkdtemp(path.join(tmpdir(), 'offline-copy-')), 'site');
  await cp(options.site, folder, { recursive: true });
  const seen = [];
  const other = await openSitePage({ ...options, site: folder }, phone, seen);
  try {
    const { page: tab } = other;
    await tab.goto(other.server.url);
    await titleShown(tab);
    await tab.waitForFunction(() => engineWeb.loader.offline === 'kept', null, wait);
    const version = await newVersion(folder);
    // The new version installs, and waits.
    await tab.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      const worker = registration.installing || registration.waiting;
      if (!worker) throw new Error('no new version found');
      while (worker.state === 'installing') await new Promise((resolve) => worker.addEventListener('statechange', resolve, { once: true }));
      if (worker.state !== 'installed') throw new Error(`the new version is ${worker.state}`);
    });
    // The open tab plays on, on the version it started.
    await tap(tab, 'start', wait);
    await tab.waitForFunction(() => JSON.parse(window.trivia.state()).screen === 'ques1', null, wait);
    const names = await tab.evaluate(async (prefix) => (await caches.keys()).filter((name) => name.startsWith(prefix)).sort(),
                                     cachePrefix);
    assert.equal(names.length, 2, names.join(', '));
    assert.ok(names.includes(cachePrefix + version));
    // The new copy holds the new version's program and this phone's files,
    // each one checked on the way in.
    const held = await tab.evaluate(async (names) => {
      const paths = async (name) => (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname).sort();
      const page = await (await (await caches.open(names.next)).match('page.js')).text();
      return { old: await paths(names.old), next: await paths(names.next), page };
    }, { old: names.find((name) => !name.endsWith(version)), next: cachePrefix + version });
    assert.deepEqual(held.next, held.old);
    assert.match(held.page, /\/\/ the next version\n$/);
  } finally {
    await other.close();
    await rm(path.dirname(folder), { recursive: true, force: true });
  }
  assert.deepEqual(seen, []);
});
