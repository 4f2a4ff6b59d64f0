// The keyboard: refused characters, Enter in the field, Enter and Space on the
// button, and the order that Tab goes through the controls in.
import assert from 'node:assert/strict';
import { fieldCells } from './harness/page.js';
import { pageTest } from './harness/suite.js';

for (const [name, character] of [['a space', ' '], ['a minus', '-'], ['an underscore', '_']]) {
  pageTest(`${name} beeps once and changes nothing`, async (ui) => {
    await ui.type('4');
    await ui.waitForCells(fieldCells(['4 ']));
    await ui.type(character);
    await ui.waitForBeeps(1);
    await ui.type('a'); // lands in the position that the refused character did not take
    await ui.waitForCells(fieldCells(['4a']));
    assert.equal(await ui.beeps(), 1);
  });
}

pageTest('Enter in the field does not convert', async (ui) => {
  await ui.type('4a');
  await ui.press('Enter');
  await ui.press('Tab');
  await ui.waitForFocus('Button1');
  await ui.settle();
  assert.equal(await ui.value('Edit1'), '');
  assert.equal(await ui.dialogOpen(), false);
});

for (const key of ['Enter', 'Space']) {
  pageTest(`${key} on the focused button converts`, async (ui) => {
    await ui.type('4a');
    await ui.press('Tab');
    await ui.waitForFocus('Button1');
    await ui.press(key);
    await ui.waitForValue('Edit1', 'J');
  });
}

// Each control told apart by what only it does: the button converts on Space,
// the output holds the result, the field takes the typed codes.
pageTest('Tab goes through exactly the three visible controls, and Shift+Tab back', async (ui) => {
  assert.equal(await ui.focusedId(), 'MaskEdit1');
  await ui.type('4a');
  await ui.press('Tab');
  await ui.waitForFocus('Button1');
  await ui.press('Space');
  await ui.press('Tab');
  await ui.waitForFocus('Edit1');
  await ui.waitForValue('Edit1', 'J');
  await ui.press('Tab');
  await ui.waitForFocus('MaskEdit1');
  await ui.type('7e'); // all of the field is selected again, so this replaces 4a
  await ui.waitForCells(fieldCells(['7e']));
  await ui.press('Tab', ['Shift']);
  await ui.waitForFocus('Edit1');
  await ui.press('Tab', ['Shift']);
  await ui.waitForFocus('Button1');
  await ui.press('Tab', ['Shift']);
  await ui.waitForFocus('MaskEdit1');
});

// As on the desktop, where the panel under the controls takes no focus.
pageTest('a click beside the controls leaves the keyboard in the field', async (ui) => {
  await ui.type('4a');
  const client = await ui.boxOf('#Form1 .vcl-client');
  await ui.clickAt(client.x + client.width - 8, client.y + 72); // right of Button1, above Edit1
  await ui.type('4B');
  await ui.waitForCells(fieldCells(['4a', '4B']));
  assert.equal(await ui.focusedId(), 'MaskEdit1');
});

// The program takes every key while its window has the keyboard: one that no
// control uses does nothing, and starts none of the browser's own commands
// (Firefox's quick find opens on '/' and takes the keyboard from the page).
pageTest('a key that the button does not use stays with the page', async (ui) => {
  await ui.type('4a');
  await ui.press('Tab');
  await ui.waitForFocus('Button1');
  await ui.type("/'");
  await ui.press('Space');
  await ui.waitForValue('Edit1', 'J');
  assert.equal(await ui.page.evaluate(() => document.hasFocus()), true);
});

// Text that comes with no key, as from an on-screen keyboard or dictation
// (Firefox's sends only input, no cancelable beforeinput): the typing rules all the same.
pageTest('characters sent without a key go through the typing rules', async (ui) => {
  await ui.page.keyboard.sendCharacter('4');
  await ui.waitForCells(fieldCells(['4 ']));
  await ui.page.keyboard.sendCharacter('-');
  await ui.waitForBeeps(1);
  await ui.page.keyboard.sendCharacter('a');
  await ui.waitForCells(fieldCells(['4a']));
  assert.equal(await ui.beeps(), 1);
});
