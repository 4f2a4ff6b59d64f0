// Roles and names in the browser's accessibility tree, as screen readers get
// them on the desktop: the field named by its label, the button by its caption,
// the output read-only, the message dialog modal and named by the title.
import assert from 'node:assert/strict';
import { pageTest } from './harness/suite.js';

const chromiumOnly = { firefox: "puppeteer reads the accessibility tree through Chromium's DevTools protocol only" };

function nodesOf(node, found = []) {
  if (node === null) return found;
  found.push(node);
  for (const child of node.children ?? []) nodesOf(child, found);
  return found;
}

async function tree(ui) {
  return nodesOf(await ui.page.accessibility.snapshot({ interestingOnly: true }));
}

function only(nodes, role, describe) {
  const matching = nodes.filter((node) => node.role === role);
  assert.equal(matching.length, 1, `one ${role} ${describe}, in ${JSON.stringify(nodes.map(({ role: r, name }) => [r, name]))}`);
  return matching[0];
}

const label = '16進数をASCII文字コードに変換します';
const buttonCaption = '↓　　変　換　　↓';

pageTest('the controls have their roles and names', { skip: chromiumOnly }, async (ui) => {
  const nodes = await tree(ui);
  const textboxes = nodes.filter((node) => node.role === 'textbox');
  assert.deepEqual(
    textboxes.map(({ name, readonly, focused }) => ({ name, readonly: readonly === true, focused: focused === true })),
    [
      { name: label, readonly: false, focused: true },
      { name: '', readonly: true, focused: false },
    ],
  );
  assert.equal(only(nodes, 'button', 'for Button1').name, buttonCaption);
  // The label's text is its own node, and only once: the hidden memos make none.
  assert.equal(nodes.filter((node) => node.role === 'StaticText' && node.name === label).length, 1);
});

pageTest('the message dialog is modal and named by the application title', { skip: chromiumOnly }, async (ui) => {
  await ui.type('4');
  await ui.clickControl('Button1');
  await ui.waitForDialog();
  const nodes = await tree(ui);
  const dialog = only(nodes, 'dialog', 'while the message shows');
  assert.equal(dialog.name, 'hex2ascii');
  assert.equal(dialog.modal, true);
  // A modal dialog leaves the rest of the page out of the tree.
  assert.equal(nodes.some((node) => node.role === 'textbox'), false);
  assert.ok(nodesOf(dialog).some((node) => node.name?.includes('どこか一文字不足')), 'the message is in the dialog');
});
