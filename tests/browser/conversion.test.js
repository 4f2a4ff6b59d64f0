// Codes typed into the field and converted with a click, as on the desktop.
import assert from 'node:assert/strict';
import { fieldCells } from './harness/page.js';
import { pageTest } from './harness/suite.js';

const conversions = [
  { name: 'lower- and upper-case letters', typed: '4a4B', cells: ['4a', '4B'], output: 'JK' },
  { name: 'the first and last row of the table', typed: '7e20', cells: ['7e', '20'], output: '~ ' },
  { name: 'a code outside the table', typed: '7f41', cells: ['7f', '41'], output: '■A' },
  { name: 'letters that are no code', typed: 'zz', cells: ['zz'], output: '■' },
  { name: 'half-width katakana', typed: 'ｱｲ', cells: ['ｱｲ'], output: '■' },
  {
    name: 'all thirteen cells',
    typed: '48656c6c6f2c20576f726c6421',
    cells: ['48', '65', '6c', '6c', '6f', '2c', '20', '57', '6f', '72', '6c', '64', '21'],
    output: 'Hello, World!',
  },
];

for (const c of conversions) {
  pageTest(`a click converts ${c.name} and keeps the cells`, async (ui) => {
    await ui.type(c.typed);
    await ui.waitForCells(fieldCells(c.cells));
    await ui.convertExpecting(c.output);
    assert.deepEqual(await ui.fieldCells(), fieldCells(c.cells));
    assert.equal(await ui.beeps(), 0);
  });
}

pageTest('the first keystroke replaces the whole selected text', async (ui) => {
  await ui.type('4');
  await ui.waitForCells(fieldCells(['4 ']));
});

pageTest('empty cells give an empty output and no message', async (ui) => {
  await ui.type('4a');
  await ui.convertExpecting('J');
  await ui.clickControl('MaskEdit1');
  await ui.press('Home');
  await ui.press('End', ['Shift']);
  await ui.press('Delete');
  await ui.waitForCells(fieldCells([]));
  await ui.convertExpecting('');
  await ui.settle();
  assert.equal(await ui.dialogOpen(), false);
});

pageTest('a second click gives the same output', async (ui) => {
  await ui.type('4a4B');
  await ui.convertExpecting('JK');
  await ui.convertExpecting('JK');
});

pageTest('the output cannot be edited', async (ui) => {
  await ui.type('4a');
  await ui.convertExpecting('J');
  await ui.clickControl('Edit1');
  await ui.type('zz');
  await ui.press('Backspace');
  await ui.press('Delete');
  await ui.press('KeyX', ['Control']);
  await ui.paste('41');
  await ui.settle();
  assert.equal(await ui.value('Edit1'), 'J');
});
