// The test server itself: the site's files with the types browsers insist on,
// nothing from outside the site's folder, and every request recorded.
import assert from 'node:assert/strict';
import { mkdtemp, mkdir, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { request } from 'node:http';
import { after, before, test } from 'node:test';
import { SiteServer } from './server.js';

let folder;
let server;

before(async () => {
  folder = await mkdtemp(path.join(os.tmpdir(), 'hex2ascii-server-'));
  await mkdir(path.join(folder, 'site/fonts'), { recursive: true });
  await writeFile(path.join(folder, 'outside.txt'), 'outside');
  for (const file of ['index.html', 'hex2ascii.wasm', 'manifest.webmanifest', 'fonts/face.woff2']) {
    await writeFile(path.join(folder, 'site', file), file);
  }
  server = new SiteServer(path.join(folder, 'site'));
  await server.start();
});

after(async () => {
  await server.stop();
  await rm(folder, { recursive: true, force: true });
});

const served = [
  ['/', 200, 'text/html; charset=utf-8', 'index.html'],
  ['/hex2ascii.wasm', 200, 'application/wasm', 'hex2ascii.wasm'],
  ['/manifest.webmanifest', 200, 'application/manifest+json', 'manifest.webmanifest'],
  ['/fonts/face.woff2?v=1', 200, 'font/woff2', 'fonts/face.woff2'],
  ['/missing.js', 404, 'text/plain; charset=utf-8', 'not found\n'],
  ['/../outside.txt', 404, 'text/plain; charset=utf-8', 'not found\n'],
  ['/%2e%2e/outside.txt', 404, 'text/plain; charset=utf-8', 'not found\n'],
  ['/fonts', 404, 'text/plain; charset=utf-8', 'not found\n'],
];

// The path goes out as it is written, dot segments and all, as no browser sends it.
function get(rawPath) {
  return new Promise((resolve, reject) => {
    const { port } = new URL(server.origin);
    request({ host: '127.0.0.1', port, path: rawPath }, (response) => {
      let body = '';
      response.setEncoding('utf8');
      response.on('data', (chunk) => (body += chunk));
      response.on('end', () => resolve({ status: response.statusCode, type: response.headers['content-type'], body }));
    })
      .on('error', reject)
      .end();
  });
}

for (const [requested, status, type, body] of served) {
  test(`${requested} answers ${status} as ${type}`, async () => {
    assert.deepEqual(await get(requested), { status, type, body });
  });
}

test('every request is recorded with its path and host', async () => {
  const before = server.requests.length;
  await get('/hex2ascii.wasm');
  assert.deepEqual(server.requests.slice(before), [{ method: 'GET', path: '/hex2ascii.wasm', host: new URL(server.origin).host }]);
});
