// Plays the browser build as a phone would: headless Chromium in phone emulation (360x640 CSS
// pixels, device pixel ratio 2, touch only). Taps through a few screens, reloads the page, and
// checks that the game goes on where it was and that the screenshots show drawn text.
// Usage: node play.cjs URL SCREENSHOT_DIR   (CHROMIUM names the browser, /usr/bin/chromium else)
'use strict';

const fs = require('fs');
const path = require('path');
const { launchPhone, waitForFirstScreen } = require('./page.cjs');

const [url, shots] = process.argv.slice(2);
const PHONE = { width: 360, height: 640 };
let failures = 0;
let passes = 0;

function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (ok) passes++; else failures++;
  return ok;
}

async function shownWidgets(page) {
  return page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._rd_shown_widgets())));
}

// The tree in drawing order; each widget learns where its subtree ends.
function flatten(w, out = []) {
  if (!w) return out;
  out.push(w);
  for (const c of w.children || []) flatten(c, out);
  w.subtreeEnd = out.length;
  return out;
}

// Shown widgets whose centre nothing drawn later covers (a panel over the screen behind it).
function uncovered(tree) {
  const all = flatten(tree);
  const inside = (r, x, y) => x >= r[0] && y >= r[1] && x < r[0] + r[2] && y < r[1] + r[3];
  return all.filter((w, i) => {
    if (!w.visible) return false;
    const x = w.rect[0] + w.rect[2] / 2;
    const y = w.rect[1] + w.rect[3] / 2;
    return !all.slice(w.subtreeEnd).some((o) => o.visible && o.type !== 'Label' && inside(o.rect, x, y) &&
      !(o.rect[2] >= tree.rect[2] && o.rect[3] >= tree.rect[3] && !o.children));
  }).filter((w, i, list) => list.indexOf(w) === i && all.indexOf(w) >= 0 && w !== tree);
}

// What the player reads: the visible texts, in tree order.
function screenText(tree) {
  return flatten(tree).filter((w) => w.visible && w.plainText).map((w) => w.plainText).join(' | ');
}

// A touch on a widget's centre; its rectangle is in canvas pixels, the touch in CSS pixels.
async function tap(page, widget) {
  const [x, y, w, h] = widget.rect;
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  await page.touchscreen.tap((x + w / 2) / ratio, (y + h / 2) / ratio);
}

// The share of pixels inside each text's rectangle that differ clearly from its background:
// a label whose glyphs were drawn has some, an empty or boxed-out one has none or all.
async function inkedTexts(page, file, tree) {
  const shot = await page.screenshot({ encoding: 'base64' });
  fs.writeFileSync(file, Buffer.from(shot, 'base64'));
  const labels = uncovered(tree).filter((w) => w.type === 'Label' && w.plainText && w.rect[2] > 4 && w.rect[3] > 4);
  return page.evaluate(async (png, rects) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + png;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height);
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    return rects.map(([x, y, w, h]) => {
      const d = g.getImageData(x, y, Math.min(w, img.width - x), Math.min(h, img.height - y)).data;
      // The background is the rectangle's commonest colour.
      const counts = new Map();
      for (let i = 0; i < d.length; i += 4) {
        const key = (d[i] << 16) | (d[i + 1] << 8) | d[i + 2];
        counts.set(key, (counts.get(key) || 0) + 1);
      }
      const common = [...counts.entries()].reduce((a, b) => (b[1] > a[1] ? b : a))[0];
      const bg = [common >> 16, (common >> 8) & 255, common & 255];
      let inked = 0;
      for (let i = 0; i < d.length; i += 4) {
        if (Math.abs(d[i] - bg[0]) + Math.abs(d[i + 1] - bg[1]) + Math.abs(d[i + 2] - bg[2]) > 120) inked++;
      }
      return inked / (d.length / 4);
    });
  }, shot, labels.map((l) => l.rect)).then((shares) => labels.map((l, i) => ({ text: l.plainText, share: shares[i] })));
}

async function expectDrawnText(page, name, tree) {
  const texts = await inkedTexts(page, path.join(shots, `${name}.png`), tree);
  check(texts.length > 0, `${name}: the screen shows text (${texts.length} labels)`);
  const blank = texts.filter((t) => t.share < 0.01 || t.share > 0.9);
  check(blank.length === 0, `${name}: every label has drawn glyphs` +
    (blank.length ? ` (not: ${blank.map((t) => t.text).join(', ')})` : ''));
}

// Whether IndexedDB holds the store file as the game has it in memory (IDBFS keeps one record
// per path in the FILE_DATA store of a database named after the mount point).
async function storedInIndexedDb(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const file = '/profile/prefs.sqlite3';
    const open = indexedDB.open('/profile');
    open.onerror = () => resolve(false);
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(file);
      get.onerror = () => resolve(false);
      get.onsuccess = () => {
        const stored = get.result && get.result.contents;
        const memory = FS.readFile(file);
        resolve(!!stored && stored.length === memory.length && stored.every((b, i) => b === memory[i]));
      };
    };
  }));
}

// Taps a few buttons, each the first one not tapped yet (the choices of the card shown); each
// tap must change what the screen says.
async function playByTouch(page, name, taps) {
  let played = 0;
  const tapped = new Set();
  for (let i = 0; i < taps; i++) {
    const tree = await shownWidgets(page);
    const buttons = uncovered(tree).filter((w) => w.interactable);
    const button = buttons.find((w) => !tapped.has(w.name)) || buttons[0];
    if (button) tapped.add(button.name);
    if (!button) break;
    const before = screenText(tree);
    await tap(page, button);
    const changed = await page.waitForFunction((b) => {
      const t = JSON.parse(Module.UTF8ToString(Module._rd_shown_widgets()));
      const all = [];
      const walk = (w) => { all.push(w); (w.children || []).forEach(walk); };
      walk(t);
      return all.filter((w) => w.visible && w.plainText).map((w) => w.plainText).join(' | ') !== b;
    }, { timeout: 5000 }, before).then(() => true, () => false);
    if (!check(changed, `${name}: tapping "${button.plainText || button.name}" changes the screen`)) break;
    played++;
  }
  return played;
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const { browser, page } = await launchPhone();
  try {

    // The gallery has buttons of every kind: touch must reach them through the canvas.
    await page.goto(`${url}?scene=scenes/gallery.json`, { waitUntil: 'load' });
    await waitForFirstScreen(page);
    await expectDrawnText(page, 'gallery', await shownWidgets(page));
    check(await playByTouch(page, 'gallery', 2) > 0, 'gallery: touch reaches its buttons');

    // The game itself: first screen, a few cards by touch, then a reload goes on from the save.
    await page.goto(url, { waitUntil: 'load' });
    const first = await waitForFirstScreen(page);
    console.log(`first screen after ${Math.round(first.firstFrameMs)} ms from navigation`);
    await expectDrawnText(page, 'game-start', await shownWidgets(page));
    const played = await playByTouch(page, 'game', 3);
    console.log(`played ${played} screens by touch`);
    const before = screenText(await shownWidgets(page));
    const canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    check(canvas[0] === PHONE.width * 2 && canvas[1] === PHONE.height * 2,
      `the canvas has the phone's device pixels (${canvas.join('x')})`);
    // The store reaches IndexedDB only through the profile sync; give it its moment.
    await page.waitForFunction(() => Module.syncProfileIdle(), { timeout: 5000 });
    if (played > 0) {
      check(await storedInIndexedDb(page), 'the played cards reached IndexedDB (the store file is there, as in memory)');
    } else {
      console.log('the start screen has no card yet: the reload check covers the start screen only');
    }
    await page.reload({ waitUntil: 'load' });
    await waitForFirstScreen(page);
    const afterTree = await shownWidgets(page);
    check(screenText(afterTree) === before, `after a reload the game shows the same screen ("${before.slice(0, 60)}")`);
    await expectDrawnText(page, 'game-reloaded', afterTree);
    const scroll = await page.evaluate(() => [document.documentElement.scrollHeight, window.innerHeight]);
    check(scroll[0] <= scroll[1], 'the page does not scroll');
  } finally {
    await browser.close();
  }
  console.log(`${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
}

main().catch((e) => {
  console.log(`FAILED: ${e.stack || e}`);
  console.log(`${passes} passed, ${failures + 1} failed`);
  process.exit(1);
});
