// Headless Chromium as a phone (360x640 CSS pixels, device pixel ratio 2, touch only), and the
// game's screen as the page's tests see it: the shown widgets, what covers what, taps by touch.
// Shared by the play test and the start-up bench.
'use strict';

const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const FIRST_SCREEN_MS = 60000;
const STEP_MS = 10000;
// The buttons that answer a card (a fortune card has the one random draw).
const CARD_ANSWERS = ['btnYes', 'btnNo', 'btnRandom'];

// The phones the page is measured on: the tests' own, and a sharper one of a common size
// (1080x2400 device pixels).
const PHONES = {
  dpr2: { width: 360, height: 640, deviceScaleFactor: 2 },
  dpr3: { width: 360, height: 800, deviceScaleFactor: 3 },
};

async function launchPhone(phone = PHONES.dpr2) {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu-sandbox'],
  });
  const page = await browser.newPage();
  page.on('console', (m) => { if (m.type() === 'error') console.log(`page: ${m.text()}`); });
  await page.emulate({
    viewport: { ...phone, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36',
  });
  return { browser, page };
}

// Waits for the game's first drawn screen; its time is counted from the navigation's start.
async function waitForFirstScreen(page) {
  await page.waitForFunction(() => window.rookieDesigner &&
    (window.rookieDesigner.firstFrameAt !== null || window.rookieDesigner.failed !== null), { timeout: FIRST_SCREEN_MS });
  const state = await page.evaluate(() => window.rookieDesigner);
  if (state.failed) throw new Error(`the page failed to load: ${state.failed}`);
  // The loading screen fades out over the first screen; screenshots wait until it is gone.
  await page.waitForFunction(() => !document.getElementById('loading'), { timeout: 2000 }).catch(() => {});
  return state.firstFrameAt;
}

// The game's widget tree as shown (rectangles in canvas pixels); the game answers only a page
// under test.
async function shownWidgets(page) {
  return page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._rd_shown_widgets())));
}

// Asks `probe` every 50 ms until it answers something; fails with `what` after `timeout` ms.
async function poll(probe, what, timeout = STEP_MS) {
  const started = Date.now();
  for (;;) {
    const answer = await probe();
    if (answer) return answer;
    if (Date.now() - started > timeout) throw new Error(what);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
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
// Labels cover nothing, nor does a bare full-screen layer.
function uncovered(tree) {
  const all = flatten(tree);
  const inside = (r, x, y) => x >= r[0] && y >= r[1] && x < r[0] + r[2] && y < r[1] + r[3];
  const covers = (o) => o.visible && o.type !== 'Label' &&
    !(o.rect[2] >= tree.rect[2] && o.rect[3] >= tree.rect[3] && !o.children);
  return all.filter((w) => {
    if (!w.visible || w === tree) return false;
    const x = w.rect[0] + w.rect[2] / 2;
    const y = w.rect[1] + w.rect[3] / 2;
    return !all.slice(w.subtreeEnd).some((o) => covers(o) && inside(o.rect, x, y));
  });
}

// What the player reads: the visible texts, in tree order.
function screenText(tree) {
  return flatten(tree).filter((w) => w.visible && w.plainText).map((w) => w.plainText).join(' | ');
}

// The uncovered buttons a player can tap now.
function tappable(tree) {
  return uncovered(tree).filter((w) => w.interactable);
}

// A touch on a widget's centre; its rectangle is in canvas pixels, the touch in CSS pixels of
// the page, where the canvas need not start at the corner.
// A panel ignores taps for its first 0.2 s (the game's double-tap guard); a player's hand does
// not come back sooner either, so every tap waits that out.
const APPEAR_GUARD_MS = 300;

// The shown widgets once nothing moves: a card rises in and the heads-up numbers count for a
// moment, and a hand aims at where a button comes to rest. A screen that never rests (a clock
// hand sweeping) is read as it stands after two seconds.
async function settledWidgets(page) {
  let before = JSON.stringify(await shownWidgets(page));
  for (let round = 0; round < 40; round++) {
    await new Promise((resolve) => setTimeout(resolve, 50));
    const now = JSON.stringify(await shownWidgets(page));
    if (now === before) break;
    before = now;
  }
  return JSON.parse(before);
}

// A button that went or was covered meanwhile is not tapped: a touch where it was would land
// on whatever came there (the day summary's 下一天 where a result's 知道了 was), and the
// caller looks again. Answers whether it tapped.
async function tap(page, widget) {
  await new Promise((resolve) => setTimeout(resolve, APPEAR_GUARD_MS));
  const resting = tappable(await settledWidgets(page)).find((w) => w.name === widget.name);
  if (!resting) return false;
  const [x, y, w, h] = resting.rect;
  const box = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, scale: c.width / r.width };
  });
  await page.touchscreen.tap(box.left + (x + w / 2) / box.scale, box.top + (y + h / 2) / box.scale);
  return true;
}

// Waits until one of the named buttons can be tapped and returns it.
async function waitForButton(page, names, timeout = STEP_MS) {
  const wanted = [].concat(names);
  return poll(async () => tappable(await shownWidgets(page)).find((w) => wanted.includes(w.name)),
    `no button ${wanted.join(' or ')} to tap`, timeout);
}

async function tapButton(page, names) {
  const started = Date.now();
  for (;;) {
    const button = await waitForButton(page, names);
    if (await tap(page, button)) return button;
    if (Date.now() - started > STEP_MS) throw new Error(`${button.name} never held still to be tapped`);
  }
}

// The card the player answers, once its answers can be tapped: its title and text.
async function shownCard(page) {
  await waitForButton(page, CARD_ANSWERS);
  const all = flatten(await shownWidgets(page));
  const text = (name) => (all.find((w) => w.name === name && w.visible) || {}).plainText;
  return { title: text('eventTitleText'), text: text('eventDescText') };
}

// From the main menu into the first day: a new game, past the offer letter and the calendar
// page, to the first card. Returns the time the card could be answered, from the navigation.
async function playToFirstCard(page) {
  await tapButton(page, 'btnStartGame');
  await tapButton(page, 'btnSkipCG');
  await tapButton(page, 'btnCalendarClose');
  await waitForButton(page, CARD_ANSWERS);
  return page.evaluate(() => performance.now());
}

// Runs `body(page, check)` on a phone; `check(ok, what)` prints each check. Exits with 1 when a
// check failed or the body threw (then leaving a screenshot `stuck` of where it stopped in `shots`).
async function runOnPhone(shots, stuck, body) {
  fs.mkdirSync(shots, { recursive: true });
  const { browser, page } = await launchPhone();
  let failures = 0;
  const check = (ok, what) => {
    console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
    if (!ok) failures++;
    return ok;
  };
  try {
    await body(page, check);
  } catch (e) {
    await page.screenshot({ path: path.join(shots, stuck) }).catch(() => {});
    console.log(`FAILED: ${e.stack || e}`);
    failures++;
  } finally {
    await browser.close();
  }
  process.exit(failures ? 1 : 0);
}

module.exports = {
  runOnPhone, CARD_ANSWERS, PHONES, launchPhone, waitForFirstScreen, shownWidgets, settledWidgets, poll, flatten, uncovered, screenText, tappable, tap,
  waitForButton, tapButton, shownCard, playToFirstCard,
};
