// Plays the page as a screen-reader user would: through Chromium's accessibility tree alone.
// Finds the card's title and text in the polite live region and its choices as buttons, and
// plays ten cards pressing only those buttons (focused, then Enter, as a reader's keyboard
// does); checks that the focus follows each panel that opens and that a key on a button does
// not reach the game as well. The game's own widget list is read only to check what is found.
// Usage: node reader.cjs URL SCREENSHOT_DIR
'use strict';

const path = require('path');
const { runOnPhone, CARD_ANSWERS, waitForFirstScreen, shownWidgets, poll, tappable, shownCard } = require('./page.cjs');

const [url, shots] = process.argv.slice(2);
const SEED = 20260803;
const CARDS = 10;
const MAX_PRESSES = 200;
// A panel ignores presses for its first 0.2 s, as it ignores taps; a reader's hand is slower.
const APPEAR_GUARD_MS = 300;

// The copy as the accessibility tree holds it: the live region's text, the top panel's
// buttons, and which of them has the focus.
async function readCopy(page) {
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const text = (n) => (n.role === 'StaticText' ? n.name : '') + (n.children || []).map(text).join('');
  const find = (n, test) => test(n) ? n : (n.children || []).map((c) => find(c, test)).find(Boolean);
  const status = find(tree, (n) => n.role === 'status');
  const group = find(tree, (n) => n.role === 'group' && n.name === '可以按的');
  const buttons = ((group && group.children) || []).filter((n) => n.role === 'button');
  return {
    said: status ? text(status) : '',
    buttons: buttons.map((b) => b.name),
    focused: buttons.findIndex((b) => b.focused),
  };
}

// Presses the copy's button of that name through the accessibility tree: found by its role
// and name, focused, Enter.
async function press(page, name) {
  await new Promise((resolve) => setTimeout(resolve, APPEAR_GUARD_MS));
  const handle = await page.$(`::-p-aria([name=${JSON.stringify(name)}][role="button"])`);
  if (!handle) throw new Error(`no button "${name}" in the accessibility tree`);
  await handle.focus();
  await page.keyboard.press('Enter');
  await handle.dispose();
}

function squeeze(s) {
  return (s || '').replace(/\s+/g, '');
}

runOnPhone(shots, 'reader-stuck.png', async (page, check) => {
  await page.goto(`${url}?seed=${SEED}`, { waitUntil: 'load' });
  await waitForFirstScreen(page);
  // Counts the keys that reach the window, where the game listens: none should.
  await page.evaluate(() => {
    window.keysAtWindow = 0;
    window.addEventListener('keydown', () => { window.keysAtWindow++; });
  });
  let copy = await poll(async () => { const c = await readCopy(page); return c.buttons.length ? c : null; },
    'the copy shows no buttons on the menu');
  check(copy.buttons.includes('开始新游戏'), `the menu's buttons are there (${copy.buttons.join(', ')})`);
  await press(page, '开始新游戏');

  let cards = 0;
  let followed = 0;
  let panels = 0;
  for (let presses = 0; cards < CARDS; presses++) {
    if (presses === MAX_PRESSES) throw new Error(`only ${cards} cards in ${MAX_PRESSES} presses`);
    const before = copy;
    copy = await poll(async () => {
      const c = await readCopy(page);
      return c.buttons.length && (c.said !== before.said || c.buttons.join() !== before.buttons.join()) ? c : null;
    }, `the copy did not change after pressing (still "${before.said.slice(0, 40)}")`);
    panels++;
    if (copy.focused >= 0) followed++;
    const onCard = tappable(await shownWidgets(page)).some((w) => CARD_ANSWERS.includes(w.name));
    if (!onCard) {
      // The letter's pages, a result, an introduction, the calendar page: its first button.
      await press(page, copy.buttons[0]);
      continue;
    }
    const card = await shownCard(page);
    const answers = tappable(await shownWidgets(page)).filter((w) => CARD_ANSWERS.includes(w.name)).length;
    if (!check(squeeze(copy.said).includes(squeeze(card.title)) && squeeze(copy.said).includes(squeeze(card.text)),
      `card ${cards + 1} "${card.title}": its title and text are in the live region`)) {
      console.log(`  the region says: ${copy.said}`);
    }
    check(copy.buttons.length === answers, `and its ${answers} choices are buttons (${copy.buttons.join(' / ')})`);
    if (cards === 0) await page.screenshot({ path: path.join(shots, 'reader-card.png') });
    await press(page, copy.buttons[cards % copy.buttons.length]);
    cards++;
  }
  check(followed === panels, `the focus came to a button of each panel that opened (${followed} of ${panels})`);
  // A key on the copy's button is the button's: none reached the game as well.
  const keys = await page.evaluate(() => window.keysAtWindow);
  check(keys === 0, `no key pressed on the copy reached the game (${keys} did)`);
  console.log(`played ${cards} cards through the accessibility tree in ${panels} panels`);
});
