// The message that a cell of one character brings up: modal, named by the
// application title, closed with Enter, Escape or its button, the focus back
// on the button that was clicked, and nothing converted.
import assert from 'node:assert/strict';
import { fieldCells } from './harness/page.js';
import { pageTest } from './harness/suite.js';

const applicationTitle = 'hex2ascii';
const missingCharacterMessage = 'どこか一文字不足';

// Each starts at the first position of a field that holds 4a in cell 1.
const oneCharacterCells = [
  { name: 'a separator after the first digit', keys: async (ui) => ui.type('4a4:'), cells: ['4a', '4 '], close: 'Enter' },
  {
    name: 'an arrow key to the second position',
    keys: async (ui) => {
      await ui.type('4a');
      await ui.press('ArrowRight');
      await ui.type('4');
    },
    cells: ['4a', ' 4'],
    close: 'Escape',
  },
  {
    name: 'the first digit of the last cell',
    keys: async (ui) => ui.type('4a'.repeat(12) + '4'),
    cells: [...Array(12).fill('4a'), '4 '],
    close: 'Enter',
  },
];

for (const c of oneCharacterCells) {
  pageTest(`${c.name} shows the message, which ${c.close} closes, and leaves the output empty`, async (ui) => {
    await ui.type('4a');
    await ui.convertExpecting('J');
    await ui.clickControl('MaskEdit1');
    await ui.press('Home');
    await c.keys(ui);
    await ui.waitForCells(fieldCells(c.cells));

    await ui.clickControl('Button1');
    const dialog = await ui.waitForDialog();
    assert.equal(dialog.caption, applicationTitle);
    assert.ok(dialog.text.includes(missingCharacterMessage), `the dialog says ${JSON.stringify(dialog.text)}`);
    assert.equal(dialog.modal, true);
    assert.equal(dialog.focusInside, true, 'the dialog has the focus');
    await ui.press(c.close);
    await ui.waitUntilDialogClosed();

    await ui.waitForFocus('Button1');
    assert.equal(await ui.value('Edit1'), '');
    assert.deepEqual(await ui.fieldCells(), fieldCells(c.cells));
  });
}

pageTest("the dialog's button closes it", async (ui) => {
  await ui.type('4:');
  await ui.clickControl('Button1');
  await ui.waitForDialog();
  await ui.click('dialog[open] button');
  await ui.waitUntilDialogClosed();
  await ui.waitForFocus('Button1');
});

// While the message shows, clicks and keys aimed at the main window change
// nothing there, and the click does not convert a second time.
pageTest('the dialog keeps the main window from input', async (ui) => {
  await ui.type('4:');
  await ui.clickControl('Button1');
  await ui.waitForDialog();
  await ui.clickControl('MaskEdit1');
  await ui.type('7e');
  await ui.clickControl('Button1');
  await ui.settle();
  assert.equal(await ui.page.$$eval('dialog[open]', (dialogs) => dialogs.length), 1);
  await ui.press('Escape');
  await ui.waitUntilDialogClosed();
  assert.deepEqual(await ui.fieldCells(), fieldCells(['4 ']));
});

// The focus back on the button: Enter there shows the message again.
pageTest('the dialog gives the keyboard back to the button', async (ui) => {
  await ui.type('4');
  await ui.clickControl('Button1');
  await ui.waitForDialog();
  await ui.press('Enter');
  await ui.waitUntilDialogClosed();
  await ui.press('Enter');
  await ui.waitForDialog();
  await ui.press('Escape');
  await ui.waitUntilDialogClosed();
  assert.deepEqual(await ui.fieldCells(), fieldCells(['4 ']));
});

// Centred in the page, as on a screen: the middle of the box within a pixel of the viewport's.
pageTest('the dialog is centred in the page', async (ui) => {
  await ui.type('4:');
  await ui.clickControl('Button1');
  await ui.waitForDialog();
  const box = await ui.boxOf('dialog[open]');
  const viewport = ui.page.viewport();
  assert.ok(Math.abs(box.x + box.width / 2 - viewport.width / 2) <= 1, `dialog at ${JSON.stringify(box)}`);
  assert.ok(Math.abs(box.y + box.height / 2 - viewport.height / 2) <= 1, `dialog at ${JSON.stringify(box)}`);
});
