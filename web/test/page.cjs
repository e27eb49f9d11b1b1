// Headless Chromium as a phone (360x640 CSS pixels, device pixel ratio 2, touch only), shared
// by the play test and the start-up bench.
'use strict';

const puppeteer = require('puppeteer-core');

const FIRST_SCREEN_MS = 60000;

async function launchPhone() {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu-sandbox'],
  });
  const page = await browser.newPage();
  page.on('console', (m) => { if (m.type() === 'error') console.log(`page: ${m.text()}`); });
  await page.emulate({
    viewport: { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36',
  });
  return { browser, page };
}

// Waits for the game's first drawn screen; its time is counted from the navigation's start.
async function waitForFirstScreen(page) {
  const started = Date.now();
  await page.waitForFunction(() => window.rookieDesigner &&
    (window.rookieDesigner.firstFrameAt !== null || window.rookieDesigner.failed !== null), { timeout: FIRST_SCREEN_MS });
  const state = await page.evaluate(() => window.rookieDesigner);
  // The loading screen fades out over the first screen; screenshots wait until it is gone.
  await page.waitForFunction(() => !document.getElementById('loading'), { timeout: 2000 }).catch(() => {});
  if (state.failed) throw new Error(`the page failed to load: ${state.failed}`);
  return { firstFrameMs: state.firstFrameAt, waitedMs: Date.now() - started };
}

module.exports = { launchPhone, waitForFirstScreen };
