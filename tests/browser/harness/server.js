// A static file server for the built site on 127.0.0.1 at a free port, recording
// every request so that a test can tell what the page asked for.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import path from 'node:path';

const mimeTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
};

export function mimeTypeOf(filePath) {
  return mimeTypes[path.extname(filePath).toLowerCase()] ?? 'application/octet-stream';
}

// The file under root that a request's path names, or null when the path
// leaves root or names nothing servable.
async function fileFor(root, urlPath) {
  let relative;
  try {
    relative = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (relative.endsWith('/')) relative += 'index.html';
  const file = path.resolve(root, '.' + path.posix.normalize(relative));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  try {
    return (await stat(file)).isFile() ? file : null;
  } catch {
    return null;
  }
}

export class SiteServer {
  constructor(root) {
    this.root = path.resolve(root);
    this.requests = [];
    this.server = createServer((request, response) => this.#answer(request, response));
  }

  // Listens on a port the system chooses; resolves to the site's origin.
  async start() {
    await new Promise((resolve, reject) => {
      this.server.once('error', reject);
      this.server.listen(0, '127.0.0.1', resolve);
    });
    return this.origin;
  }

  get origin() {
    return `http://127.0.0.1:${this.server.address().port}`;
  }

  // Ends every connection too, so that a browser finds the site gone at once.
  async stop() {
    if (!this.server.listening) return;
    const closed = new Promise((resolve) => this.server.close(resolve));
    this.server.closeAllConnections();
    await closed;
  }

  async #answer(request, response) {
    const url = new URL(request.url, 'http://placeholder');
    this.requests.push({ method: request.method, path: url.pathname, host: request.headers.host });
    const file = request.method === 'GET' || request.method === 'HEAD' ? await fileFor(this.root, url.pathname) : null;
    if (file === null) {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end('not found\n');
      return;
    }
    const body = await readFile(file);
    response.writeHead(200, { 'Content-Type': mimeTypeOf(file), 'Content-Length': body.length, 'Cache-Control': 'no-cache' });
    response.end(request.method === 'HEAD' ? undefined : body);
  }
}
