// Serves the web site from a folder, on 127.0.0.1 only.
// - A file with a pre-compressed copy beside it (".br", ".gz") goes out
//   compressed when the browser accepts that encoding.
// - Files whose names carry a content hash ("env1.0123456789.webp") never
//   change: browsers may keep them for a year without asking again. Every
//   other file is revalidated on each visit (ETag, 304 Not Modified).
//
//   node site_server.mjs FOLDER [--port PORT]     (default port 8080)
import { createServer } from 'node:http';
import { open, stat } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.webp': 'image/webp',
  '.svg': 'image/svg+xml',
  '.mp3': 'audio/mpeg',
  '.ttf': 'font/ttf',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
};
const encodings = [
  { name: 'br', suffix: '.br' },
  { name: 'gzip', suffix: '.gz' },
];
const hashedName = /\.[0-9a-f]{10}\.[a-z0-9]+$/;
const forever = 'public, max-age=31536000, immutable';

async function fileAt(file) {
  try {
    const info = await stat(file);
    return info.isFile() ? info : null;
  } catch {
    return null;
  }
}

// The file a request path names inside root, or null when it names none.
async function resolve(root, pathname) {
  let relative;
  try {
    relative = decodeURIComponent(pathname);
  } catch {
    return null;
  }
  if (relative.includes('\0')) return null;
  let file = path.resolve(root, '.' + relative);
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  if (relative.endsWith('/')) file = path.join(file, 'index.html');
  return (await fileAt(file)) ? file : null;
}

function accepted(header) {
  return new Set(String(header || '').split(',').map((part) => part.split(';')[0].trim().toLowerCase()));
}

// onResponse({ path, status, bytes, encoding }) hears of every response, for counting.
export async function serveSite(folder, { port = 0, onResponse = () => {} } = {}) {
  const root = path.resolve(folder);
  const server = createServer((request, response) => {
    answer(request, response).catch(() => {
      if (!response.headersSent) response.writeHead(500, { 'Content-Type': 'text/plain' });
      response.end();
    });
  });
  const answer = async (request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const finish = (status, headers, body, encoding = null) => {
      response.writeHead(status, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
      onResponse({ path: url.pathname, status, bytes: body ? body.length : 0, encoding });
    };
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      finish(405, { Allow: 'GET, HEAD', 'Content-Type': 'text/plain' }, Buffer.from('method not allowed'));
      return;
    }
    const file = await resolve(root, url.pathname);
    if (!file) {
      finish(404, { 'Content-Type': 'text/plain' }, Buffer.from('not found'));
      return;
    }
    const wanted = accepted(request.headers['accept-encoding']);
    let chosen = { file, encoding: null };
    for (const encoding of encodings) {
      if (wanted.has(encoding.name) && (await fileAt(file + encoding.suffix))) {
        chosen = { file: file + encoding.suffix, encoding: encoding.name };
        break;
      }
    }
    const info = await fileAt(chosen.file);
    const tag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}${chosen.encoding ? '-' + chosen.encoding : ''}"`;
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': hashedName.test(file) ? forever : 'no-cache',
      ETag: tag,
      'X-Content-Type-Options': 'nosniff',
    };
    if (await fileAt(file + '.br') || await fileAt(file + '.gz')) headers.Vary = 'Accept-Encoding';
    if (chosen.encoding) headers['Content-Encoding'] = chosen.encoding;
    if (request.headers['if-none-match'] === tag) {
      finish(304, headers, null, chosen.encoding);
      return;
    }
    const handle = await open(chosen.file);
    try {
      const body = await handle.readFile();
      headers['Content-Length'] = body.length;
      finish(200, headers, body, chosen.encoding);
    } finally {
      await handle.close();
    }
  };
  await new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', done);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((done) => {
      server.close(done);
      server.closeAllConnections();
    }),
  };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const { values, positionals } = parseArgs({ options: { port: { type: 'string', default: '8080' } }, allowPositionals: true });
  if (positionals.length !== 1 || !/^\d+$/.test(values.port)) {
    console.error('usage: node site_server.mjs FOLDER [--port PORT]');
    process.exit(2);
  }
  const site = await serveSite(positionals[0], { port: Number(values.port) });
  console.log(`Serving the game on ${site.url} (Ctrl-C stops)`);
}
