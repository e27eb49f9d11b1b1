// Times a first visit from navigation to the game's first drawn screen (the menu) and to its
// first card (a new game, past the offer letter and the calendar page, each tapped as soon as
// it can be), and a return visit to its first screen (the offline worker's cache), on each
// phone of page.cjs, the phones in turn so that both see the same load of the machine. Prints
// JSON: the medians per phone.
// Usage: node first-card.cjs URL RUNS
'use strict';

const { PHONES, launchPhone, waitForFirstScreen, playToFirstCard } = require('./page.cjs');

async function visit(url, phone) {
  const { browser, page } = await launchPhone(phone);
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
  const times = Object.fromEntries(Object.keys(PHONES).map((name) => [name, []]));
  for (let i = 0; i < runs; i++) {
    for (const [name, phone] of Object.entries(PHONES)) times[name].push(await visit(url, phone));
  }
  const median = (list, key) => {
    const sorted = list.map((t) => t[key]).sort((a, b) => a - b);
    return Math.round(sorted[Math.floor(sorted.length / 2)]);
  };
  console.log(JSON.stringify(Object.fromEntries(Object.entries(times).map(([name, list]) => [name, {
    firstScreenMs: median(list, 'screen'), firstCardMs: median(list, 'card'), returnScreenMs: median(list, 'again'),
  }]))));
}

main().catch((e) => {
  console.error(e.stack || e);
  process.exit(1);
});
