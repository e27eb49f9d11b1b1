// Times a first visit from navigation to the game's first drawn screen (the menu) and to its
// first card (a new game, past the offer letter and the calendar page, each tapped as soon as
// it can be), and a return visit to its first screen (the offline worker's cache). Prints JSON.
// Usage: node first-card.cjs URL RUNS
'use strict';

const { launchPhone, waitForFirstScreen, playToFirstCard } = require('./page.cjs');

async function visit(url) {
  const { browser, page } = await launchPhone();
  try {
    await page.goto(url, { waitUntil: 'load' });
    const screen = await waitForFirstScreen(page);
    const card = await playToFirstCard(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload({ waitUntil: 'load' });
    return { screen, card, again: await waitForFirstScreen(page) };
  } finally {
    await browser.close();
  }
}

async function main() {
  const [url, runs] = [process.argv[2], Number(process.argv[3] || 3)];
  const times = [];
  for (let i = 0; i < runs; i++) times.push(await visit(url));
  const median = (key) => {
    const sorted = times.map((t) => t[key]).sort((a, b) => a - b);
    return Math.round(sorted[Math.floor(sorted.length / 2)]);
  };
  console.log(JSON.stringify({ firstScreenMs: median('screen'), firstCardMs: median('card'), returnScreenMs: median('again') }));
}

main().catch((e) => {
  console.error(e.stack || e);
  process.exit(1);
});
