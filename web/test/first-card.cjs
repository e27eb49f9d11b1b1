// Times the way from navigation to the game's first drawn screen, on a first visit (nothing
// cached) and on a return visit (the offline worker's cache). Prints JSON.
// Usage: node first-card.cjs URL RUNS
'use strict';

const { launchPhone, waitForFirstScreen } = require('./page.cjs');

async function visit(url) {
  const { browser, page } = await launchPhone();
  try {
    await page.goto(url, { waitUntil: 'load' });
    const first = (await waitForFirstScreen(page)).firstFrameMs;
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload({ waitUntil: 'load' });
    return { first, again: (await waitForFirstScreen(page)).firstFrameMs };
  } finally {
    await browser.close();
  }
}

async function main() {
  const [url, runs] = [process.argv[2], Number(process.argv[3] || 3)];
  const times = [];
  for (let i = 0; i < runs; i++) times.push(await visit(url));
  const median = (xs) => xs.sort((a, b) => a - b)[Math.floor(xs.length / 2)];
  console.log(JSON.stringify({
    firstVisitMs: Math.round(median(times.map((t) => t.first))),
    returnVisitMs: Math.round(median(times.map((t) => t.again))),
  }));
}

main().catch((e) => {
  console.error(e.stack || e);
  process.exit(1);
});
