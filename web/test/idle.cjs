// What the page costs while the game waits for a tap: a new game to its first card, left to
// settle and for the sound device to close after the taps' sounds, then over SECONDS the main thread's busy time (Chromium's own count) and the
// animation frames the game asked for. Prints JSON.
// Usage: node idle.cjs URL SECONDS
'use strict';

const { launchPhone, waitForFirstScreen, playToFirstCard, settledWidgets } = require('./page.cjs');

// The game closes its sound device 3 s after the last sound ends.
const SOUND_CLOSED_MS = 4000;

async function main() {
  const [url, seconds] = [process.argv[2], Number(process.argv[3] || 5)];
  const { browser, page } = await launchPhone();
  try {
    // Every frame the page asks for, counted from the start.
    await page.evaluateOnNewDocument(() => {
      window.framesAsked = 0;
      const ask = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (f) => { window.framesAsked++; return ask(f); };
    });
    await page.goto(url, { waitUntil: 'load' });
    await waitForFirstScreen(page);
    await playToFirstCard(page);
    await settledWidgets(page);
    await new Promise((resolve) => setTimeout(resolve, SOUND_CLOSED_MS));
    const cdp = await page.target().createCDPSession();
    await cdp.send('Performance.enable');
    const busy = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
    const [busyBefore, framesBefore] = [await busy(), await page.evaluate(() => window.framesAsked)];
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    const [busyAfter, framesAfter] = [await busy(), await page.evaluate(() => window.framesAsked)];
    console.log(JSON.stringify({
      idleCpuPercent: Number((100 * (busyAfter - busyBefore) / seconds).toFixed(2)),
      framesPerSecond: Number(((framesAfter - framesBefore) / seconds).toFixed(1)),
    }));
  } finally {
    await browser.close();
  }
}

main().catch((e) => {
  console.error(e.stack || e);
  process.exit(1);
});
