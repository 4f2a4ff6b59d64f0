// Saves pictures of the page's main window for the documentation: empty, with a
// result, and with the message dialog, at device pixel ratios 1 and 2, in Chromium.
//   node tests/browser/save-screenshots.js [SITE [FOLDER]]
// SITE defaults to build/web/site, FOLDER to docs/screenshots/web.
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { BrowserSession } from './harness/browsers.js';
import { PageDriver } from './harness/page.js';
import { capture, windowRect } from './harness/screenshots.js';
import { SiteServer } from './harness/server.js';

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = path.resolve(process.argv[2] ?? path.join(repository, 'build/web/site'));
const folder = path.resolve(process.argv[3] ?? path.join(repository, 'docs/screenshots/web'));

// Each picture: what is done first, and what is pictured.
const pictures = [
  { name: 'main-empty', act: async () => {}, selector: '#Form1' },
  {
    name: 'main-result',
    act: async (ui) => {
      await ui.type('48656c6c6f2c20576f726c6421');
      await ui.convertExpecting('Hello, World!');
    },
    selector: '#Form1',
  },
  {
    name: 'message-dialog',
    act: async (ui) => {
      await ui.type('4');
      await ui.clickControl('Button1');
      await ui.waitForDialog();
    },
    selector: 'dialog[open]',
  },
];

const server = new SiteServer(site);
const origin = await server.start();
const session = await BrowserSession.launch('chromium');
try {
  await mkdir(folder, { recursive: true });
  for (const deviceScaleFactor of [1, 2]) {
    for (const picture of pictures) {
      const ui = await PageDriver.open(session, origin, { viewport: { width: 800, height: 600, deviceScaleFactor } });
      try {
        await picture.act(ui);
        await ui.settle();
        const file = path.join(folder, `${picture.name}-${deviceScaleFactor}x.png`);
        await writeFile(file, await capture(ui, await windowRect(ui, picture.selector)));
        console.log(path.relative(process.cwd(), file));
      } finally {
        await ui.close();
      }
    }
  }
} finally {
  await session.close();
  await server.stop();
}
