// The browser benchmark: the page's first paint against a static page with the
// same controls and no module, alternating in one browser, in Chromium and
// Firefox; then the bytes of every file the page loads, compressed.
//
// usage: node bench.mjs SITE [runs [browser...]] (browsers: chromium firefox)
import { cpSync, mkdtempSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadOnce, printLoad, printPaintTable, runAlternating } from './first-paint.mjs';
import { BrowserSession } from '../../tests/browser/harness/browsers.js';
import { SiteServer } from '../../tests/browser/harness/server.js';
import { measureFiles, printByteTable } from './wire-bytes.mjs';

const defaultRuns = 15;
const targetRatio = 1.5;
const here = dirname(fileURLToPath(import.meta.url));

// The reference is served as the site is, from a folder of its own that holds
// the site's own font under the name its style asks for.
function stageReference(site) {
  const folder = mkdtempSync(join(tmpdir(), 'hex2ascii-reference-'));
  cpSync(join(here, 'reference'), folder, { recursive: true });
  const fonts = readdirSync(join(site, 'fonts')).filter((name) => name.endsWith('.woff2'));
  if (fonts.length !== 1) {
    throw new Error(`${site}/fonts holds ${fonts.length} woff2 fonts, not one`);
  }
  cpSync(join(site, 'fonts', fonts[0]), join(folder, 'fonts', 'reference.woff2'));
  return folder;
}

// The page is shown once the class library has laid out its main form.
async function programShown(page) {
  await page.waitForFunction(() => document.documentElement.dataset.vclState === 'running', { timeout: 30_000 });
}

async function staticPageShown() {}

// A cold load of the page until its service worker holds the site, so that
// the server has seen every file the page and its worker fetch.
async function filesLoaded(browser, program, server, site) {
  server.requests.length = 0;
  await loadOnce(browser, {
    ...program,
    async ready(page) {
      await programShown(page);
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    },
  });
  return server.requests.filter((request) => request.method === 'GET')
    .map((request) => decodeURIComponent(request.path).replace(/^\//, '').replace(/(^|\/)$/, '$1index.html'))
    .filter((path) => isFile(join(site, path)));
}

function isFile(path) {
  try {
    return statSync(path).isFile();
  } catch {
    return false;
  }
}

async function benchBrowser(name, subjects, runs) {
  const session = await BrowserSession.launch(name);
  try {
    const description = `${await session.browser.version()} headless, a fresh browser context (cold cache) each run`;
    printLoad('before');
    if (!(await runAlternating(session.browser, subjects, runs))) {
      console.log(`${name}: the browser reports no first contentful paint; not measured\n`);
      return false;
    }
    printLoad('after');
    printPaintTable(subjects, runs, description, targetRatio);
    console.log('');
    return true;
  } finally {
    await session.close();
  }
}

// Each folder served as the tests serve the site, on an origin of its own.
async function serve(folder) {
  const server = new SiteServer(folder);
  await server.start();
  return server;
}

async function main() {
  const [site, runsText, ...browserNames] = process.argv.slice(2);
  if (!site) {
    throw new Error('usage: node bench.mjs SITE [runs [browser...]]');
  }
  const runs = Math.max(1, Number.parseInt(runsText ?? defaultRuns, 10) || defaultRuns);
  const browsers = browserNames.length ? browserNames : ['chromium', 'firefox'];
  const referenceFolder = stageReference(site);
  const siteServer = await serve(site);
  const referenceServer = await serve(referenceFolder);
  try {
    const program = { name: 'hex2ascii', url: `${siteServer.origin}/`, ready: programShown };
    const reference = { name: 'reference', url: `${referenceServer.origin}/`, ready: staticPageShown };
    const measured = [];
    for (const name of browsers) {
      console.log(`== first paint, ${name}`);
      measured.push(await benchBrowser(name, [program, reference], runs));
    }
    if (!measured[0]) {
      throw new Error(`${browsers[0]} gave no paint timing`);
    }
    console.log(`== bytes over the wire (${browsers[0]}, a cold load until the service worker is ready)`);
    const session = await BrowserSession.launch(browsers[0]);
    try {
      printByteTable(measureFiles(site, await filesLoaded(session.browser, program, siteServer, site)));
    } finally {
      await session.close();
    }
  } finally {
    await siteServer.stop();
    await referenceServer.stop();
    rmSync(referenceFolder, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(`bench_page: ${error.stack ?? error}`);
  process.exitCode = 1;
});
