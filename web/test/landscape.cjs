// A phone on its side: the page asks for it upright, in text large enough to read, instead of
// squeezing the game into a strip; upright again, the game is back. Leaves a screenshot of each.
// Usage: node landscape.cjs URL SCREENSHOT_DIR
'use strict';

const path = require('path');
const { runOnPhone, waitForFirstScreen } = require('./page.cjs');

const [url, shots] = process.argv.slice(2);
const SIDEWAYS = { width: 780, height: 360, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
const UPRIGHT = { width: 360, height: 780, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const READABLE_PX = 16;

async function request(page) {
  return page.evaluate(() => {
    const turn = document.getElementById('turn');
    const style = getComputedStyle(turn);
    const sizes = [...turn.querySelectorAll('.title, .note')].map((e) => parseFloat(getComputedStyle(e).fontSize));
    return { shown: style.display !== 'none', text: turn.innerText.replace(/\s+/g, ' ').trim(), smallest: Math.min(...sizes) };
  });
}

runOnPhone(shots, 'landscape-stuck.png', async (page, check) => {
  await page.goto(url, { waitUntil: 'load' });
  await waitForFirstScreen(page);
  await page.setViewport(SIDEWAYS);
  const sideways = await request(page);
  await page.screenshot({ path: path.join(shots, 'landscape.png') });
  check(sideways.shown && sideways.text.includes('竖过来'), `on its side the page asks for the phone upright ("${sideways.text}")`);
  check(sideways.smallest >= READABLE_PX, `in text of ${sideways.smallest} px at least`);
  await page.setViewport(UPRIGHT);
  const upright = await request(page);
  await page.screenshot({ path: path.join(shots, 'upright.png') });
  check(!upright.shown, 'upright the request is gone');
});
