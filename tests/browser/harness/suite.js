// One test file's browser and site: started once before its tests, each test
// on a page of its own that must end with no error reported by the page.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import { BrowserSession, browserUnderTest } from './browsers.js';
import { PageDriver } from './page.js';
import { SiteServer } from './server.js';

const here = path.dirname(fileURLToPath(import.meta.url));

// The built site, from HEX2ASCII_SITE, else the web preset's build tree.
export function siteRoot() {
  return process.env.HEX2ASCII_SITE ?? path.resolve(here, '../../../build/web/site');
}

export const browserName = browserUnderTest();

const shared = { session: null, server: null };

before(async () => {
  shared.server = new SiteServer(siteRoot());
  await shared.server.start();
  shared.session = await BrowserSession.launch(browserName);
});

after(async () => {
  await shared.session?.close();
  await shared.server?.stop();
});

export function sharedSession() {
  return shared.session;
}

export function sharedServer() {
  return shared.server;
}

// A test on a fresh page of the shared site. skip and todo may name a reason
// per browser: { skip: { firefox: 'why' } }.
export function pageTest(name, options, body) {
  if (body === undefined) [options, body] = [{}, options];
  const perBrowser = (value) => (value && typeof value === 'object' ? value[browserName] : value);
  test(name, { skip: perBrowser(options.skip), todo: perBrowser(options.todo) }, async () => {
    const ui = await PageDriver.open(shared.session, shared.server.origin, options);
    try {
      await body(ui);
      await ui.settle();
      assert.deepEqual(ui.errors, [], 'the page reported errors');
    } finally {
      await ui.close();
    }
  });
}
