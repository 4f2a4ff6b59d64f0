// The clipboard through the page's copy and paste: the result copied from the
// output, codes pasted into the field in the notations people copy them in.
import assert from 'node:assert/strict';
import { fieldCells } from './harness/page.js';
import { pageTest } from './harness/suite.js';

pageTest('Ctrl+C in the output puts the result on the clipboard', async (ui) => {
  await ui.offerOnClipboard('nothing copied yet');
  await ui.type('48656c6c6f2c20576f726c6421');
  await ui.convertExpecting('Hello, World!');
  await ui.press('Tab');
  await ui.waitForFocus('Edit1'); // all of it selected, as Tab leaves it
  await ui.copy();
  assert.equal(await ui.clipboardText(), 'Hello, World!');
});

pageTest('a paste fills the cells', async (ui) => {
  await ui.paste('48 49 21');
  await ui.waitForCells(fieldCells(['48', '49', '21']));
  await ui.convertExpecting('HI!');
});

// Codes copied from programs and dumps paste as their digits alone, each over
// the cells the one before filled, and their prefixes and separators never beep.
pageTest('pasted codes in the usual notations go in as their digits', async (ui) => {
  const notations = [
    { pasted: '0x48, 0x49, 0x21', output: 'HI!' },
    { pasted: '\\x4a\\x4B\\x3f', output: 'JK?' },
    { pasted: '%41%42%43', output: 'ABC' },
    { pasted: '&#x61;&#x62;&#x63;', output: 'abc' },
    { pasted: '30-31-32', output: '012' },
    { pasted: '7e 7d 7c', output: '~}|' },
  ];
  for (const { pasted, output } of notations) {
    await ui.clickControl('MaskEdit1');
    await ui.press('Home');
    await ui.paste(pasted);
    await ui.convertExpecting(output);
  }
  assert.equal(await ui.beeps(), 0);
});

// What no cell takes is passed over with one beep; the rest goes in.
pageTest('a paste with characters no cell takes beeps once and fills the cells with the rest', async (ui) => {
  await ui.paste('48-49+21');
  await ui.waitForBeeps(1);
  await ui.waitForCells(fieldCells(['48', '49', '21']));
  await ui.settle();
  assert.equal(await ui.beeps(), 1);
});

// A paste into a field with no empty position left: a beep, and nothing changes.
pageTest('a paste with nothing left to fill is refused', async (ui) => {
  await ui.paste('0102030405060708090a0b0c0d');
  await ui.waitForCells(['01', '02', '03', '04', '05', '06', '07', '08', '09', '0a', '0b', '0c', '0d']);
  await ui.paste('e');
  await ui.waitForBeeps(1);
  assert.deepEqual(await ui.fieldCells(), ['01', '02', '03', '04', '05', '06', '07', '08', '09', '0a', '0b', '0c', '0d']);
});
