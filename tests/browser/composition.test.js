// Typing through an input method: what is committed goes through the typing
// rules, half-width katakana into the cells, full-width characters refused.
import assert from 'node:assert/strict';
import { fieldCells } from './harness/page.js';
import { pageTest } from './harness/suite.js';

const chromiumOnly = { firefox: 'only the DevTools protocol of Chromium composes text' };

// Composes text one character at a time, as an input method shows it, then commits it.
async function compose(ui, text) {
  const devTools = await ui.page.createCDPSession();
  try {
    for (let length = 1; length <= text.length; length += 1) {
      const shown = text.slice(0, length);
      await devTools.send('Input.imeSetComposition', { text: shown, selectionStart: length, selectionEnd: length });
    }
    await devTools.send('Input.insertText', { text });
  } finally {
    await devTools.detach();
  }
}

pageTest('committed half-width katakana go into the cells', { skip: chromiumOnly }, async (ui) => {
  await compose(ui, 'ｶﾅ');
  await ui.waitForCells(fieldCells(['ｶﾅ']));
  await ui.type('41');
  await ui.waitForCells(fieldCells(['ｶﾅ', '41']));
  assert.equal(await ui.beeps(), 0);
});

pageTest('committed full-width characters are refused with a beep each', { skip: chromiumOnly }, async (ui) => {
  await compose(ui, 'かな');
  await ui.waitForBeeps(2);
  await ui.type('41'); // into the first cell: the whole text was still selected
  await ui.waitForCells(fieldCells(['41']));
  assert.equal(await ui.beeps(), 2);
});

// A composition that is given up commits nothing.
pageTest('a cancelled composition leaves the cells as they were', { skip: chromiumOnly }, async (ui) => {
  await ui.type('4a');
  const devTools = await ui.page.createCDPSession();
  try {
    await devTools.send('Input.imeSetComposition', { text: 'ｶ', selectionStart: 1, selectionEnd: 1 });
    await devTools.send('Input.imeSetComposition', { text: '', selectionStart: 0, selectionEnd: 0 });
  } finally {
    await devTools.detach();
  }
  await ui.type('7e');
  await ui.waitForCells(fieldCells(['4a', '7e']));
  assert.equal(await ui.beeps(), 0);
});
