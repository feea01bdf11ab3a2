// The site server: compressed copies with their encoding, cache headers by
// name, revalidation, and nothing outside the site folder.
//
//   node --test site_server_test.mjs
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, mkdir, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { request } from 'node:http';
import { serveSite } from './site_server.mjs';

let folder, site;
const program = 'console.log("the game");\n'.repeat(20);

before(async () => {
  const parent = await mkdtemp(path.join(tmpdir(), 'site-server-'));
  folder = path.join(parent, 'site');
  await mkdir(path.join(folder, 'assets'), { recursive: true });
  await writeFile(path.join(folder, 'index.html'), '<!doctype html><title>t</title>');
  await writeFile(path.join(folder, 'game.js'), program);
  await writeFile(path.join(folder, 'game.js.br'), brotliCompressSync(program));
  await writeFile(path.join(folder, 'game.js.gz'), gzipSync(program));
  await writeFile(path.join(folder, 'assets', 'env1.0123456789.webp'), 'RIFF....WEBP');
  await writeFile(path.join(parent, 'secret.txt'), 'outside the site');
  site = await serveSite(folder);
});

after(() => site.close());

// A raw request, so that neither the path nor the encodings are rewritten.
function get(pathname, headers = {}) {
  const { port } = new URL(site.url);
  return new Promise((resolve, reject) => {
    const req = request({ host: '127.0.0.1', port, path: pathname, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

test('sends the compressed copy the browser accepts, with its encoding', async () => {
  const cases = [
    { accept: 'gzip, deflate, br', encoding: 'br' },
    { accept: 'gzip', encoding: 'gzip' },
    { accept: 'identity', encoding: undefined },
    { accept: undefined, encoding: undefined },
  ];
  for (const { accept, encoding } of cases) {
    const response = await get('/game.js', accept ? { 'accept-encoding': accept } : {});
    assert.equal(response.status, 200);
    assert.equal(response.headers['content-encoding'], encoding, `Accept-Encoding: ${accept}`);
    assert.equal(response.headers['content-type'], 'text/javascript; charset=utf-8');
    assert.equal(response.headers.vary, 'Accept-Encoding');
    assert.equal(Number(response.headers['content-length']), response.body.length);
  }
  assert.equal((await get('/game.js', { 'accept-encoding': 'br' })).body.length, brotliCompressSync(program).length);
});

test('hashed names are kept for good, others revalidated', async () => {
  const hashed = await get('/assets/env1.0123456789.webp');
  assert.equal(hashed.headers['cache-control'], 'public, max-age=31536000, immutable');
  assert.equal(hashed.headers['content-type'], 'image/webp');
  const page = await get('/');
  assert.equal(page.status, 200);
  assert.equal(page.headers['cache-control'], 'no-cache');
  const again = await get('/', { 'if-none-match': page.headers.etag });
  assert.equal(again.status, 304);
  assert.equal(again.body.length, 0);
  // The compressed copy has a tag of its own: a cache never mixes the two up.
  const plain = await get('/game.js');
  const packed = await get('/game.js', { 'accept-encoding': 'br' });
  assert.notEqual(plain.headers.etag, packed.headers.etag);
});

test('serves nothing outside the site folder and nothing that is missing', async () => {
  for (const pathname of ['/../secret.txt', '/%2e%2e/secret.txt', '/assets/../../secret.txt', '/%00', '/%E0%A4%A', '/nope.js'])
    assert.equal((await get(pathname)).status, 404, pathname);
  const { port } = new URL(site.url);
  const posted = await new Promise((resolve, reject) => {
    const req = request({ host: '127.0.0.1', port, path: '/', method: 'POST' }, (response) => {
      response.resume();
      resolve(response.statusCode);
    });
    req.on('error', reject);
    req.end();
  });
  assert.equal(posted, 405);
  assert.match(site.url, /^http:\/\/127\.0\.0\.1:\d+\/$/, 'bound to the loopback address');
});
