// The page once loaded works without its server: the service worker serves it
// from its cache. And a run asks nothing of anywhere but the page's own origin.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fieldCells, PageDriver } from './harness/page.js';
import { SiteServer } from './harness/server.js';
import { browserName, pageTest, sharedServer, sharedSession, siteRoot } from './harness/suite.js';

test('after the service worker is active, the page loads and converts with its server gone', async () => {
  const server = new SiteServer(siteRoot());
  const ui = await PageDriver.open(sharedSession(), await server.start());
  try {
    await ui.waitFor('the service worker to be active', async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration?.active?.state === 'activated';
    });
    const served = server.requests.length;
    await server.stop();
    if (browserName === 'chromium') await ui.page.setOfflineMode(true);
    await ui.load({ reload: true });
    await ui.type('4a4B');
    await ui.convertExpecting('JK');
    assert.equal(server.requests.length, served, 'no request reached the stopped server');
    await ui.settle();
    assert.deepEqual(ui.errors, [], 'the page reported errors');
  } finally {
    await ui.close();
    await server.stop();
  }
});

pageTest('a run of typing, converting, the message and a paste asks only its own origin', async (ui) => {
  await ui.type('4a4B');
  await ui.convertExpecting('JK');
  await ui.clickControl('MaskEdit1');
  await ui.press('Home');
  await ui.paste('0x48 0x49');
  await ui.type('4');
  await ui.waitForCells(fieldCells(['48', '49', '4 ']));
  await ui.clickControl('Button1');
  await ui.waitForDialog();
  await ui.press('Enter');
  await ui.waitUntilDialogClosed();
  await ui.settle();
  assert.deepEqual(ui.offOriginRequests(), []);
  const asked = new Set(ui.requests.map((url) => new URL(url).pathname));
  for (const file of ['/', '/hex2ascii.js', '/hex2ascii.wasm']) assert.ok(asked.has(file), `the page asked for ${file}: ${[...asked]}`);
  const hosts = new Set(sharedServer().requests.map((request) => request.host));
  assert.deepEqual([...hosts], [new URL(ui.origin).host]);
});
