// Random keys, clicks and pastes against the page from a printed seed: after
// each batch the page answers, the message dialog is the only box that shows,
// the field's text is always one the mask allows and the output a valid one.
import assert from 'node:assert/strict';
import { pageTest } from './harness/suite.js';

// HEX2ASCII_RANDOM_SEED and HEX2ASCII_RANDOM_EVENTS replay or lengthen a run.
const seed = Number(process.env.HEX2ASCII_RANDOM_SEED ?? 20261216);
const eventCount = Number(process.env.HEX2ASCII_RANDOM_EVENTS ?? 5000);
const eventsPerSettle = 10;
const eventsPerCheck = 100;

const applicationTitle = 'hex2ascii';
const missingCharacterMessage = 'どこか一文字不足';
const mark = '■';
const longestOutputBytes = 26; // thirteen cells, each at most two bytes in code page 932
const otherCharacters = [...'Ａ変換■あ＿：　\t\n'];
const firstHalfWidthKatakana = 0xff61;
const lastHalfWidthKatakana = 0xff9f;

// mulberry32: small, seeded, the same sequence in every run of one seed.
function randomSource(start) {
  let state = start >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    below: (n) => Math.floor(next() * n),
    inRange(first, last) {
      return first + this.below(last - first + 1);
    },
    oneOf(items) {
      return items[this.below(items.length)];
    },
  };
}

// What a cell position may hold: empty, an ASCII letter or digit, a half-width katakana.
function cellCharacterAllowed(c) {
  const code = c.codePointAt(0);
  return c === ' ' || c === '_' || /^[0-9A-Za-z]$/.test(c) || (code >= 0xff66 && code <= lastHalfWidthKatakana);
}

// Empty when the field's text is one the mask allows.
function fieldFault(text) {
  const characters = [...text];
  if (characters.length !== 38) return `${characters.length} characters`;
  const separator = characters[2];
  for (let i = 0; i < 38; i += 1) {
    const c = characters[i];
    if (i % 3 === 2 ? c !== separator || !/^[:.]$/.test(c) : !cellCharacterAllowed(c)) return `'${c}' at ${i}`;
  }
  return '';
}

// Empty when the output holds printable ASCII and the mark alone, 26 bytes at most.
function outputFault(text) {
  let bytes = 0;
  for (const c of text) {
    if (c === mark) bytes += 2;
    else if (/^[\x20-\x7e]$/.test(c)) bytes += 1;
    else return `the character U+${c.codePointAt(0).toString(16)}`;
  }
  return bytes <= longestOutputBytes ? '' : `${bytes} bytes in code page 932`;
}

class RandomUser {
  constructor(ui, random) {
    this.ui = ui;
    this.random = random;
    this.actions = [
      [20, () => this.typeAscii()],
      [30, () => this.typeCodeCharacter()],
      [6, () => this.typeKatakana()],
      [20, () => this.pressNamedKey()],
      [5, () => this.pressShiftedKey()],
      [3, async () => (await ui.press('KeyC', ['Control']), 'press Ctrl+C')],
      [2, async () => (await ui.press('KeyX', ['Control']), 'press Ctrl+X')],
      [3, () => this.paste()],
      [11, () => this.click()],
    ];
    this.totalWeight = this.actions.reduce((sum, [weight]) => sum + weight, 0);
  }

  async actOnce() {
    let pick = this.random.below(this.totalWeight);
    for (const [weight, act] of this.actions) {
      if (pick < weight) return act();
      pick -= weight;
    }
    throw new Error('no action picked');
  }

  async typeAscii() {
    const c = String.fromCharCode(this.random.inRange(0x20, 0x7e));
    await this.ui.type(c);
    return `type ${JSON.stringify(c)}`;
  }

  // Hex digits and the separator, so that many cells hold codes and clicks convert.
  async typeCodeCharacter() {
    const c = this.random.oneOf([...'0123456789abcdefAF:']);
    await this.ui.type(c);
    return `type ${JSON.stringify(c)}`;
  }

  // The whole range, marks that cells refuse among them.
  async typeKatakana() {
    const c = String.fromCodePoint(this.random.inRange(firstHalfWidthKatakana, lastHalfWidthKatakana));
    await this.ui.type(c);
    return `type ${JSON.stringify(c)}`;
  }

  async pressNamedKey() {
    const keys = ['Tab', 'Enter', 'Space', 'Backspace', 'Delete', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End', 'Escape'];
    const key = this.random.oneOf(keys);
    await this.ui.press(key);
    return `press ${key}`;
  }

  async pressShiftedKey() {
    const key = this.random.oneOf(['Tab', 'ArrowLeft', 'ArrowRight', 'Home', 'End']);
    await this.ui.press(key, ['Shift']);
    return `press Shift+${key}`;
  }

  async paste() {
    let text = '';
    const length = this.random.inRange(0, 45);
    for (let i = 0; i < length; i += 1) {
      switch (this.random.below(4)) {
        case 0: text += String.fromCharCode(this.random.inRange(0x20, 0x7e)); break;
        case 1: text += this.random.oneOf([...'4a7e:']); break;
        case 2: text += String.fromCodePoint(this.random.inRange(firstHalfWidthKatakana, lastHalfWidthKatakana)); break;
        default: text += this.random.oneOf(otherCharacters); break;
      }
    }
    await this.ui.paste(text);
    return `paste ${JSON.stringify(text)}`;
  }

  // Anywhere in the main window's client area, mostly with the first button.
  async click() {
    const client = (this.clientBox ??= await this.ui.boxOf('#Form1 .vcl-client'));
    const x = client.x + this.random.below(Math.floor(client.width));
    const y = client.y + this.random.below(Math.floor(client.height));
    const button = this.random.oneOf(['left', 'left', 'left', 'left', 'middle', 'right']);
    await this.ui.clickAt(x, y, button);
    return `${button} click at ${Math.round(x - client.x)}, ${Math.round(y - client.y)}`;
  }
}

class RandomRun {
  constructor(ui) {
    this.ui = ui;
    this.dialogsClosed = 0;
  }

  // Lets the page catch up, then closes the message dialog if it shows (with
  // its button, Enter and Escape in turn) and checks that the keyboard is in
  // one of the page's controls.
  async settle(when) {
    const { ui } = this;
    await ui.settle();
    if (await ui.dialogOpen()) {
      const dialog = await ui.waitForDialog();
      assert.equal(dialog.caption, applicationTitle, `a dialog's caption ${when}`);
      assert.ok(dialog.text.includes(missingCharacterMessage), `a box other than the message dialog ${when}: ${dialog.text}`);
      switch (this.dialogsClosed % 3) {
        case 0: await ui.click('dialog[open] button'); break;
        case 1: await ui.press('Enter'); break;
        default: await ui.press('Escape'); break;
      }
      this.dialogsClosed += 1;
      await ui.waitUntilDialogClosed();
      await ui.settle();
    }
    const focused = await ui.focusedId();
    assert.ok(['MaskEdit1', 'Button1', 'Edit1'].includes(focused), `the keyboard is in '${focused}', no control ${when}`);
    assert.equal(await ui.page.evaluate(() => document.hasFocus()), true, `the page has lost the keyboard ${when}`);
  }

  async checkHealth(when) {
    const { ui } = this;
    const state = await ui.page.evaluate(() => document.documentElement.dataset.vclState);
    assert.equal(state, 'running', `the page's state ${when}`);
    const field = await ui.value('MaskEdit1');
    assert.equal(fieldFault(field), '', `MaskEdit1 holds '${field}' ${when}`);
    const output = await ui.value('Edit1');
    assert.equal(outputFault(output), '', `Edit1 holds '${output}' ${when}`);
    assert.deepEqual(ui.errors, [], `errors ${when}`);
  }
}

pageTest('the page survives random keys, clicks and pastes', async (ui) => {
  console.log(`random input: seed ${seed}, ${eventCount} events (HEX2ASCII_RANDOM_SEED replays)`);
  const user = new RandomUser(ui, randomSource(seed));
  const run = new RandomRun(ui);
  const recent = [];
  for (let sent = 1; sent <= eventCount; sent += 1) {
    const when = `after event ${sent} of seed ${seed}`;
    try {
      recent.push(await user.actOnce());
      if (recent.length > eventsPerSettle) recent.shift();
      if (sent % eventsPerSettle === 0 || sent === eventCount) await run.settle(when);
      if (sent % eventsPerCheck === 0) await run.checkHealth(when);
    } catch (error) {
      error.message += `\n  ${when}, the last events: ${recent.join('; ')}`;
      throw error;
    }
  }
  console.log(`random input: ${run.dialogsClosed} message dialogs closed`);
  assert.ok(run.dialogsClosed > 0, 'the run brought up the message dialog');
});
