// The page's bytes over the wire: each file it loaded, as it lies in the site,
// compressed as a static server's files are compressed ahead (brotli -q 11, gzip -9).
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

// The files that the size target counts: the module, the script that starts
// it, the page and its style, and the font.
const counted = [/^hex2ascii\.(js|wasm)$/, /^boot\.js$/, /^index\.html$/, /^page\.css$/, /\.woff2$/];

export const targetBytes = 250_000;

// The size of what a compressor makes of the bytes, by the command itself.
function compressedSize(command, bytes) {
  return execFileSync(command[0], command.slice(1), { input: bytes, maxBuffer: 64 << 20 }).length;
}

// paths: the site-relative path of every file loaded, once for each request.
export function measureFiles(root, paths) {
  const requests = new Map();
  for (const path of paths) {
    requests.set(path, (requests.get(path) ?? 0) + 1);
  }
  return [...requests].sort(([a], [b]) => a.localeCompare(b)).map(([path, count]) => {
    const bytes = readFileSync(join(root, path));
    return {
      path,
      requests: count,
      raw: bytes.length,
      brotli: compressedSize(['brotli', '-q', '11', '-c'], bytes),
      gzip: compressedSize(['gzip', '-9', '-n', '-c'], bytes),
      counted: counted.some((pattern) => pattern.test(path)),
    };
  });
}

function sum(rows, key) {
  return rows.reduce((total, row) => total + row[key], 0);
}

function line(name, requests, raw, brotli, gzip) {
  return `${name.padEnd(40)} ${String(requests).padStart(8)} ${String(raw).padStart(10)} ` +
    `${String(brotli).padStart(10)} ${String(gzip).padStart(10)}`;
}

export function printByteTable(rows) {
  const countedRows = rows.filter((row) => row.counted);
  console.log(line('file', 'requests', 'bytes', 'brotli', 'gzip'));
  for (const row of rows) {
    console.log(line(`${row.path}${row.counted ? ' *' : ''}`, row.requests, row.raw, row.brotli, row.gzip));
  }
  const total = (name, part) => line(name, sum(part, 'requests'), sum(part, 'raw'), sum(part, 'brotli'), sum(part, 'gzip'));
  const once = (part) => part.map((row) => ({ ...row, requests: 1 }));
  console.log(total('files * (each once)', once(countedRows)));
  console.log(total('all files (each once)', once(rows)));
  const everyRequest = rows.map((row) => ({
    requests: row.requests,
    raw: row.raw * row.requests,
    brotli: row.brotli * row.requests,
    gzip: row.gzip * row.requests,
  }));
  console.log(total('every request of the load', everyRequest));
  const brotli = sum(countedRows, 'brotli');
  console.log(`\n(* the module, its start script, the page, its style and the font: ${brotli} bytes brotli, ` +
    `${(brotli / targetBytes).toFixed(2)} of the target of at most ${targetBytes} bytes, each file counted once; ` +
    'a file asked for again, by the service worker as it fills its cache, is counted again only in the last line)');
}
