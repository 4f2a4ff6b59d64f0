// The main window at device pixel ratios 1 and 2: the design's size in CSS
// pixels at both, and at 2 a picture of twice the pixels drawn at that ratio,
// with edges as sharp as at 1, not a smaller picture scaled up.
import assert from 'node:assert/strict';
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import { PageDriver } from './harness/page.js';
import { capture, clientHeight, clientWidth, detailedSquares, edgeCount, pictureOf, sharpestStep, windowRect } from './harness/screenshots.js';
import { browserName, sharedServer, sharedSession } from './harness/suite.js';

// Where the pictures are kept for a person to look at, if anywhere.
const keptIn = process.env.HEX2ASCII_SCREENSHOT_DIR;

async function windowAt(deviceScaleFactor) {
  const ui = await PageDriver.open(sharedSession(), sharedServer().origin, { viewport: { width: 800, height: 600, deviceScaleFactor } });
  try {
    assert.equal(await ui.page.evaluate(() => window.devicePixelRatio), deviceScaleFactor);
    const client = await ui.boxOf('#Form1 .vcl-client');
    assert.deepEqual([client.width, client.height], [clientWidth, clientHeight], `the client area at ratio ${deviceScaleFactor}`);
    await ui.type('48656c6c6f2c20576f726c6421');
    await ui.convertExpecting('Hello, World!');
    const rect = await windowRect(ui);
    const png = await capture(ui, rect);
    if (keptIn !== undefined) {
      await mkdir(keptIn, { recursive: true });
      await writeFile(path.join(keptIn, `${browserName}-window-${deviceScaleFactor}x.png`), png);
    }
    await ui.settle();
    assert.deepEqual(ui.errors, [], 'the page reported errors');
    return { rect, picture: pictureOf(png) };
  } finally {
    await ui.close();
  }
}

test('the window is drawn at the design size and sharp at device pixel ratios 1 and 2', async () => {
  const one = await windowAt(1);
  const two = await windowAt(2);
  assert.deepEqual(two.rect, one.rect, 'the window in CSS pixels');
  assert.deepEqual([one.picture.width, one.picture.height], [one.rect.width, one.rect.height]);
  assert.deepEqual([two.picture.width, two.picture.height], [2 * one.rect.width, 2 * one.rect.height]);

  const stepAtOne = sharpestStep(one.picture);
  const stepAtTwo = sharpestStep(two.picture);
  assert.ok(stepAtOne > 128, `the window has hard edges at ratio 1 (the sharpest step is ${stepAtOne})`);
  assert.ok(stepAtTwo >= 0.8 * stepAtOne, `edges at ratio 2 as sharp as at 1: steps ${stepAtTwo} and ${stepAtOne}`);
  const squares = detailedSquares(two.picture);
  const edges = edgeCount(one.picture);
  assert.ok(squares >= edges / 4, `finer detail at ratio 2: ${squares} detailed squares for ${edges} edges at 1`);
});
