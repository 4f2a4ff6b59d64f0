// Drives the page as a person does (real keys, clicks at the controls' places,
// the clipboard) and reads back what a person sees, collecting every error the
// page reports and every request it makes.

// How long a wait for the page may take on a loaded machine before it fails.
export const deadlineMs = 30000;

// Counts the beeps: each is one OscillatorNode started once. The count lives in
// a property of its own that nothing on the page enumerates.
function countBeeps() {
  let beeps = 0;
  const start = OscillatorNode.prototype.start;
  OscillatorNode.prototype.start = function (...args) {
    beeps += 1;
    return start.apply(this, args);
  };
  Object.defineProperty(window, '__hex2asciiBeeps', { get: () => beeps, enumerable: false });
}

// The thirteen cells of a field's text, each empty position read as a space
// whether the field shows the blank mark or a space.
export function cellsOf(text) {
  const cells = [];
  for (let i = 0; i < text.length; i += 3) cells.push(text.slice(i, i + 2).replaceAll('_', ' '));
  return cells;
}

// Thirteen cells: the given ones first, the rest empty.
export function fieldCells(leading) {
  return [...leading, ...Array(13 - leading.length).fill('  ')];
}

export class PageDriver {
  // A page in a browser context of its own, loaded from origin and running.
  static async open(session, origin, { viewport = { width: 800, height: 600, deviceScaleFactor: 1 } } = {}) {
    const context = await session.browser.createBrowserContext();
    try {
      const page = await context.newPage();
      const ui = new PageDriver(session, context, page, origin);
      await ui.#prepare(viewport);
      await ui.load();
      return ui;
    } catch (error) {
      await context.close();
      throw error;
    }
  }

  constructor(session, context, page, origin) {
    this.session = session;
    this.context = context;
    this.page = page;
    this.origin = origin;
    this.errors = [];
    this.requests = [];
  }

  async #prepare(viewport) {
    const { page } = this;
    page.setDefaultTimeout(deadlineMs);
    page.on('console', (message) => {
      if (message.type() === 'error') this.errors.push(`console: ${message.text()}`);
    });
    page.on('pageerror', (error) => this.errors.push(`page error: ${error.message ?? error}`));
    page.on('request', (request) => this.requests.push(request.url()));
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument(countBeeps);
    if (!this.session.isFirefox) {
      // The test's side writes and reads the clipboard as another program would.
      await this.context.overridePermissions(this.origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    }
  }

  // Navigates (or reloads) and waits for the main form to be shown and laid out.
  async load({ reload = false } = {}) {
    if (reload) await this.page.reload();
    else await this.page.goto(`${this.origin}/`);
    await this.waitFor('the page to run', () => document.documentElement.dataset.vclState === 'running');
  }

  async close() {
    await this.context.close();
  }

  // What the page shows now, for a failure's message.
  async describe() {
    try {
      return JSON.stringify(
        await this.page.evaluate(() => ({
          state: document.documentElement.dataset.vclState,
          maskEdit1: document.getElementById('MaskEdit1')?.value,
          edit1: document.getElementById('Edit1')?.value,
          focused: document.activeElement?.id || document.activeElement?.tagName,
          dialog: document.querySelector('dialog[open]')?.textContent ?? null,
          beeps: window.__hex2asciiBeeps,
        })),
      ) + (this.errors.length ? ` errors: ${this.errors.join(' | ')}` : '');
    } catch (error) {
      return `(the page cannot be read: ${error.message})`;
    }
  }

  // Waits until condition (run in the page with args) holds; a timeout names
  // what was awaited and what the page showed.
  async waitFor(what, condition, ...args) {
    try {
      await this.page.waitForFunction(condition, { timeout: deadlineMs, polling: 'raf' }, ...args);
    } catch (error) {
      throw new Error(`waited in vain for ${what}: ${error.message}; the page shows ${await this.describe()}`);
    }
  }

  // Lets every event sent so far be handled: the page runs its queue in the
  // tasks that the events start, so a task after them finds it done.
  async settle() {
    await this.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
  }

  async type(text) {
    await this.page.keyboard.type(text);
  }

  // A key by puppeteer's name ('Enter', 'Tab', 'KeyC', 'Space') with modifiers
  // held. Space goes by its character, the one name of it both protocols know.
  async press(key, modifiers = []) {
    for (const modifier of modifiers) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(key === 'Space' ? ' ' : key);
    for (const modifier of [...modifiers].reverse()) await this.page.keyboard.up(modifier);
  }

  // Where the element is on the page, in CSS pixels.
  async boxOf(selector) {
    const element = await this.page.waitForSelector(selector, { visible: true });
    const box = await element.boundingBox();
    await element.dispose();
    if (box === null) throw new Error(`${selector} has no box on the page`);
    return box;
  }

  async clickAt(x, y, button = 'left') {
    await this.page.mouse.click(x, y, { button });
  }

  // A click at the middle of the element.
  async click(selector) {
    const box = await this.boxOf(selector);
    await this.clickAt(box.x + box.width / 2, box.y + box.height / 2);
  }

  async clickControl(id) {
    await this.click(`#${id}`);
  }

  async value(id) {
    return this.page.$eval(`#${id}`, (element) => element.value);
  }

  async fieldCells() {
    return cellsOf(await this.value('MaskEdit1'));
  }

  async focusedId() {
    return this.page.evaluate(() => document.activeElement?.id ?? '');
  }

  // Waits until the field shows exactly these cells.
  async waitForCells(cells) {
    await this.waitFor(
      `MaskEdit1 to show ${JSON.stringify(cells)}`,
      (expected) => {
        const text = document.getElementById('MaskEdit1').value;
        const shown = [];
        for (let i = 0; i < text.length; i += 3) shown.push(text.slice(i, i + 2).replaceAll('_', ' '));
        return JSON.stringify(shown) === expected;
      },
      JSON.stringify(cells),
    );
  }

  async waitForValue(id, expected) {
    await this.waitFor(`${id} to hold ${JSON.stringify(expected)}`, (i, e) => document.getElementById(i).value === e, id, expected);
  }

  async waitForFocus(id) {
    await this.waitFor(`${id} to have the focus`, (i) => document.activeElement?.id === i, id);
  }

  // Clicks Button1 and waits for Edit1 to hold what the conversion should give.
  async convertExpecting(output) {
    await this.clickControl('Button1');
    await this.waitForValue('Edit1', output);
  }

  async beeps() {
    return this.page.evaluate(() => window.__hex2asciiBeeps);
  }

  async waitForBeeps(total) {
    await this.waitFor(`${total} beeps`, (n) => window.__hex2asciiBeeps >= n, total);
  }

  // The open message dialog: its caption, its text and whether it is modal.
  async waitForDialog() {
    await this.waitFor('a dialog to open', () => document.querySelector('dialog.vcl-window[open]') !== null);
    return this.page.evaluate(() => {
      const dialog = document.querySelector('dialog.vcl-window[open]');
      return {
        caption: dialog.querySelector('.vcl-caption')?.textContent ?? null,
        text: dialog.textContent,
        modal: dialog.matches(':modal'),
        focusInside: dialog.contains(document.activeElement),
      };
    });
  }

  async dialogOpen() {
    return this.page.evaluate(() => document.querySelector('dialog[open]') !== null);
  }

  async waitUntilDialogClosed() {
    await this.waitFor('the dialog to close', () => document.querySelector('dialog[open]') === null);
  }

  // Puts text on the clipboard from the test's side, as another program would.
  async offerOnClipboard(text) {
    await this.page.evaluate((t) => navigator.clipboard.writeText(t), text);
  }

  // What the clipboard holds, read from the test's side.
  async clipboardText() {
    return this.page.evaluate(() => navigator.clipboard.readText());
  }

  async copy() {
    await this.press('KeyC', ['Control']);
  }

  async paste(text) {
    await this.offerOnClipboard(text);
    await this.press('KeyV', ['Control']);
  }

  // The requests that went anywhere but the page's own origin.
  offOriginRequests() {
    return this.requests.filter((url) => !url.startsWith(`${this.origin}/`) && !/^(data|blob):/.test(url));
  }
}
