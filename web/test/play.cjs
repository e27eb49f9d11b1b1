// Plays the browser build as a phone would: headless Chromium in phone emulation (360x640 CSS
// pixels, device pixel ratio 2, touch only). Starts a new game from the menu, answers cards by
// touch until a save point has reached IndexedDB, reloads the page, continues, and checks that
// the game goes on at the same card and that the screenshots show drawn text. Then plays on
// past the evening's settlement to a card at home and to the day summary, and reloads at each:
// the continue finds the same card at home (not the office), then the same summary (not the menu).
// The first visit's download is counted from the server's log of responses (RD_WEB_SERVE_LOG,
// set by tools/web-page.sh): each file once, however the offline worker keeps it.
// Usage: node play.cjs URL SCREENSHOT_DIR   (CHROMIUM names the browser, /usr/bin/chromium else)
'use strict';

const fs = require('fs');
const path = require('path');
const {
  CARD_ANSWERS, launchPhone, waitForFirstScreen, shownWidgets, settledWidgets, poll, flatten, uncovered, screenText, tappable, tap,
  waitForButton, tapButton, shownCard, playToFirstCard,
} = require('./page.cjs');

const [url, shots] = process.argv.slice(2);
const PHONE = { width: 360, height: 640 };
// The heads-up buttons open panels of their own; answering cards never needs them.
const HEADS_UP = ['btnHudMenu', 'btnSave', 'btnResign', 'btnHudSettings', 'btnCalendar'];
// The close buttons of a plain and of a special event's result.
const RESULT_CLOSERS = ['btnCloseResult', 'btnCloseSpecialResult'];
const MAX_PANELS_AFTER_ANSWER = 10;
const MAX_CARDS = 12;
// Enough for a whole first day, its evening and its summary included.
const MAX_TAPS_TO_REACH = 400;
const SEED = 20260803;
let failures = 0;
let passes = 0;

function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (ok) passes++; else failures++;
  return ok;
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
    const g = c.getContext('2d', { willReadFrequently: true });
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

async function expectDrawnText(page, name) {
  const texts = await inkedTexts(page, path.join(shots, `${name}.png`), await shownWidgets(page));
  check(texts.length > 0, `${name}: the screen shows text (${texts.length} labels)`);
  const blank = texts.filter((t) => t.share < 0.01 || t.share > 0.9);
  check(blank.length === 0, `${name}: every label has drawn glyphs` +
    (blank.length ? ` (not: ${blank.map((t) => t.text).join(', ')})` : ''));
}

// Taps a button and waits for what the screen says to change; answers whether it did.
async function tapAndWait(page, button) {
  const before = screenText(await settledWidgets(page));
  if (!(await tap(page, button))) return false;
  return poll(async () => screenText(await shownWidgets(page)) !== before, 'unchanged', 5000).catch(() => false);
}

async function tapAndSeeChange(page, button, what) {
  return check(await tapAndWait(page, button), `${what}: tapping "${button.plainText || button.name}" changes the screen`);
}

// Taps a few buttons of the gallery, each one not tapped yet.
async function playGallery(page, taps) {
  const tapped = new Set();
  let played = 0;
  for (let i = 0; i < taps; i++) {
    const buttons = tappable(await shownWidgets(page));
    const button = buttons.find((w) => !tapped.has(w.name));
    if (!button) break;
    tapped.add(button.name);
    if (!(await tapAndSeeChange(page, button, 'gallery'))) break;
    played++;
  }
  return played;
}

// Answers cards (yes, then no, in turn) and closes whatever follows an answer (its result, an
// automatic event's result, a colleague's introduction, a prompt) until a card can be answered
// again. The answer is the save point, written once its result is closed, and it records the
// card that comes up then; a card that comes only after a further panel (an automatic event,
// an introduction) was not saved. So it goes on until, after at least `count` answers, a card
// has come straight after its answer's result, and returns that card.
async function answerCards(page, count) {
  for (let answered = 0; answered < MAX_CARDS; answered++) {
    const card = await shownCard(page);
    const answers = tappable(await shownWidgets(page)).filter((w) => CARD_ANSWERS.includes(w.name));
    const answer = answers.find((w) => w.name === (answered % 2 ? 'btnNo' : 'btnYes')) || answers[0];
    if (!(await tapAndSeeChange(page, answer, `card "${card.title}"`))) throw new Error('the card took no answer');
    // The clock moves at once, the result comes after the card's own motion: until it covers
    // the card, the card's buttons are not the next card's.
    await poll(async () => !tappable(await shownWidgets(page)).some((w) => CARD_ANSWERS.includes(w.name)),
      'the card stayed', 5000).catch(() => {});
    const closed = [];
    for (;;) {
      const buttons = tappable(await shownWidgets(page)).filter((w) => !HEADS_UP.includes(w.name));
      if (buttons.some((w) => CARD_ANSWERS.includes(w.name))) break;
      if (closed.length === MAX_PANELS_AFTER_ANSWER) throw new Error(`no next card after "${card.title}"`);
      if (buttons.length === 0) {
        await new Promise((resolve) => setTimeout(resolve, 50));
        continue;
      }
      if (buttons[0].name === 'btnCloseResult' && answered === 0) await expectDrawnText(page, 'result');
      await tapAndSeeChange(page, buttons[0], `after "${card.title}"`);
      closed.push(buttons[0].name);
    }
    const saved = closed.length === 1 && RESULT_CLOSERS.includes(closed[0]);
    if (answered + 1 >= count && saved) return { card: await shownCard(page), answered: answered + 1 };
  }
  throw new Error(`no card came straight after its answer in ${MAX_CARDS} cards`);
}

// Whether IndexedDB holds the store file as the game has it in memory (IDBFS keeps one record
// per path in the FILE_DATA store of a database named after the mount point).
async function storedInIndexedDb(page) {
  await page.waitForFunction(() => Module.syncProfileIdle(), { timeout: 5000 });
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

// The texts of the named widgets, joined.
async function textsShown(page, names) {
  const all = flatten(await shownWidgets(page));
  return names.map((name) => (all.find((w) => w.name === name && w.visible) || {}).plainText).join(' ');
}

// The day and the time on the heads-up bar.
async function clockShown(page) {
  return textsShown(page, ['dateText', 'timeText']);
}

// Plays on by touch, yes to every card and the first button of anything else, until `reached`
// says so of the shown widgets.
async function playUntil(page, reached, what) {
  for (let taps = 0; taps < MAX_TAPS_TO_REACH; taps++) {
    const tree = await shownWidgets(page);
    if (reached(tree)) return;
    const buttons = tappable(tree).filter((w) => !HEADS_UP.includes(w.name));
    if (buttons.length === 0) {
      await new Promise((resolve) => setTimeout(resolve, 50));
      continue;
    }
    // A panel still fading out may take the tap for nothing: the next round looks again.
    await tapAndWait(page, buttons.find((w) => w.name === 'btnYes' || w.name === 'btnRandom') || buttons[0]);
  }
  throw new Error(`${what}: not reached in ${MAX_TAPS_TO_REACH} taps`);
}

const canTap = (tree, name) => tappable(tree).some((w) => w.name === name);

// The responses the server has sent so far: [path without its query, bytes].
function transfers() {
  const log = fs.readFileSync(process.env.RD_WEB_SERVE_LOG, 'utf8');
  return log.split('\n').filter(Boolean).map((line) => {
    const [at, bytes] = line.split(' ');
    return [at.split('?')[0], Number(bytes)];
  });
}

// A first visit downloads each file once: the page's, then whatever the offline worker keeps
// beyond them once it is in place. Returns how many responses the server had sent by then.
async function checkFirstVisitTransfer(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  const sent = transfers();
  const times = new Map();
  for (const [file] of sent) times.set(file, (times.get(file) || 0) + 1);
  const bytes = sent.reduce((sum, [, n]) => sum + n, 0);
  console.log(`first visit: ${bytes} bytes in ${sent.length} responses (${times.size} files)`);
  const twice = [...times].filter(([, n]) => n > 1).map(([file, n]) => `${file} ${n} times`);
  check(twice.length === 0, `the first visit fetches no file twice (${twice.join(', ') || 'none'})`);
  return sent.length;
}

// Waits for the store to reach IndexedDB, reloads the page and continues from the menu.
async function reloadAndContinue(page, when) {
  check(await storedInIndexedDb(page), `${when}: the save point reached IndexedDB (the store file is there, as in memory)`);
  await page.reload({ waitUntil: 'load' });
  await waitForFirstScreen(page);
  check(!!(await waitForButton(page, 'btnContinue').catch(() => null)), `${when}: after a reload the menu offers 继续游戏`);
  await tapButton(page, 'btnContinue');
  // The continue may open the save slots first: the automatic save is the one to load.
  const next = await waitForButton(page, ['slotAutoBtn', ...CARD_ANSWERS, 'btnNextDay']);
  if (next.name === 'slotAutoBtn') await tap(page, next);
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const { browser, page } = await launchPhone();
  // A page that makes sound before a touch is refused it, and the browser says so in the console.
  const audioComplaints = [];
  page.on('console', (m) => { if (/AudioContext|autoplay/i.test(m.text())) audioComplaints.push(m.text()); });
  // A script error thrown out of a frame stops the page's frame loop for good.
  const pageErrors = [];
  page.on('pageerror', (e) => pageErrors.push(e.message));
  // A clean load says nothing above the console's verbose level (the sound, opened by a touch,
  // comes later).
  const warnings = [];
  page.on('console', (m) => { if (['warn', 'warning', 'error'].includes(m.type())) warnings.push(m.text()); });
  const checkQuietLoad = (what) => {
    check(warnings.length === 0, `${what}: the console shows no warning (${warnings.join('; ') || 'none'})`);
    warnings.length = 0;
  };
  try {
    // The gallery has buttons of every kind: touch must reach them through the canvas.
    await page.goto(`${url}?scene=scenes/gallery.json`, { waitUntil: 'load' });
    await waitForFirstScreen(page);
    const firstVisitResponses = await checkFirstVisitTransfer(page);
    checkQuietLoad('the first visit');
    await expectDrawnText(page, 'gallery');
    check(await playGallery(page, 2) > 0, 'gallery: touch reaches its buttons');

    // The game: the menu, a new game to its first card, a few cards answered by touch.
    // One seed, so a failure here plays the same way again.
    warnings.length = 0;
    await page.goto(`${url}?seed=${SEED}`, { waitUntil: 'load' });
    const firstScreenMs = await waitForFirstScreen(page);
    checkQuietLoad('the next visit');
    const again = transfers().slice(firstVisitResponses).map(([file]) => file).filter((file) => file !== '/sw.js');
    check(again.length === 0, `the next visit comes from the offline worker (downloaded: ${again.join(', ') || 'nothing'})`);
    await expectDrawnText(page, 'menu');
    const firstCardMs = await playToFirstCard(page);
    console.log(`first screen after ${Math.round(firstScreenMs)} ms, first card after ${Math.round(firstCardMs)} ms from navigation`);
    await expectDrawnText(page, 'card');
    const canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    check(canvas[0] === PHONE.width * 2 && canvas[1] === PHONE.height * 2,
      `the canvas has the phone's device pixels (${canvas.join('x')})`);
    const scroll = await page.evaluate(() => [document.documentElement.scrollHeight, window.innerHeight]);
    check(scroll[0] <= scroll[1], 'the page does not scroll');

    const { card, answered } = await answerCards(page, 2);
    const clock = await clockShown(page);
    console.log(`answered ${answered} cards by touch; now "${card.title}" at ${clock}`);
    check(audioComplaints.length === 0,
      `the sound starts only after a touch: no autoplay complaint (${audioComplaints.join('; ') || 'none'})`);
    const audio = await page.evaluate(() => {
      const sdl = window.Module && window.Module.SDL2;
      return sdl && sdl.audioContext ? sdl.audioContext.state : 'never opened';
    });
    check(audio === 'running', `the touches made sound: the page's audio is ${audio}`);
    check(pageErrors.length === 0, `no script error stopped a frame (${pageErrors.join('; ') || 'none'})`);

    // The largest text size, chosen from the heads-up strip's menu, is kept across the reload below.
    await tapButton(page, 'btnHudMenu');
    await tapButton(page, 'btnHudSettings');
    await tapButton(page, 'btnTextSize130');
    await tapButton(page, 'btnSettingsClose');
    check(await storedInIndexedDb(page), 'the save point reached IndexedDB (the store file is there, as in memory)');

    await page.reload({ waitUntil: 'load' });
    await waitForFirstScreen(page);
    check(!!(await waitForButton(page, 'btnContinue').catch(() => null)), 'after a reload the menu offers 继续游戏');
    const title = flatten(await shownWidgets(page)).find((w) => w.name === 'mainMenuTitle');
    const titleSize = title && title.font ? title.font.size : 0;
    check(Math.abs(titleSize - 48 * 1.3) < 0.01, `after a reload the text is still at 130 % (the menu title at ${titleSize})`);
    await tapButton(page, 'btnContinue');
    // The continue may open the save slots first: the automatic save is the one to load.
    const next = await waitForButton(page, ['slotAutoBtn', ...CARD_ANSWERS]);
    if (next.name === 'slotAutoBtn') await tap(page, next);
    const continued = await shownCard(page);
    check(continued.title === card.title && continued.text === card.text,
      `the continued game shows the same card ("${continued.title}", before: "${card.title}")`);
    const clockAfter = await clockShown(page);
    check(clockAfter === clock, `and the same day and time (${clockAfter}, before: ${clock})`);
    await expectDrawnText(page, 'continued');

    // The evening: past the settlement to a card at home, saved as it came up.
    await playUntil(page, (tree) => canTap(tree, 'btnOffWorkConfirm'), 'to the settlement');
    await tapAndSeeChange(page, await waitForButton(page, 'btnOffWorkConfirm'), 'the settlement');
    await playUntil(page, (tree) => tappable(tree).some((w) => CARD_ANSWERS.includes(w.name)) &&
      flatten(tree).some((w) => w.name === 'siteText' && w.visible && w.plainText === '在家'), 'to the evening at home');
    const home = (await answerCards(page, 1)).card;
    const homeAt = await textsShown(page, ['dateText', 'timeText', 'siteText']);
    console.log(`in the evening: "${home.title}" at ${homeAt}`);
    await reloadAndContinue(page, 'the evening');
    const homeAfter = await shownCard(page);
    check(homeAfter.title === home.title && homeAfter.text === home.text,
      `after the settlement the continue shows the same card ("${homeAfter.title}", before: "${home.title}")`);
    const homeAtAfter = await textsShown(page, ['dateText', 'timeText', 'siteText']);
    check(homeAtAfter === homeAt, `at the same day, time and place (${homeAtAfter}, before: ${homeAt})`);

    // The day summary: a continue shows it again, not the menu.
    await playUntil(page, (tree) => canTap(tree, 'btnNextDay'), 'to the day summary');
    const summary = await textsShown(page, ['daySummaryText', 'daySummaryYesNoText', 'dateText']);
    await reloadAndContinue(page, 'the day summary');
    check(!!(await waitForButton(page, 'btnNextDay').catch(() => null)), 'the continue shows the day summary again');
    const summaryAfter = await textsShown(page, ['daySummaryText', 'daySummaryYesNoText', 'dateText']);
    check(summaryAfter === summary, `the same summary ("${summaryAfter}", before: "${summary}")`);
    // Rows scrolled out of the summary's list are clipped, so its labels are not all inked.
    await page.screenshot({ path: path.join(shots, 'day-summary-continued.png') });
  } catch (e) {
    // What the screen held when the play got stuck, for whoever reads the log.
    await page.screenshot({ path: path.join(shots, 'stuck.png') }).catch(() => {});
    const open = await shownWidgets(page).then((t) => tappable(t).map((w) => w.name).join(', '), () => '?');
    throw new Error(`${e.message}; tappable then: ${open} (stuck.png)`);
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
