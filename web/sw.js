// Keeps the game's files so it starts offline once loaded. Each build has its own cache;
// the old ones are dropped when the new worker takes over.
const CACHE = 'rookie-designer-@VERSION@';
// Every file of the build but the page and this worker, each under the build's version; filled
// in by web.sh.
const FILES = [@FILES@];
const PAGE = ['./', 'index.html'];

function keep(cache, name, response) {
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  return cache.put(name, response);
}

// The worker is registered once the game runs, so a first visit has fetched every file the
// page uses by then: they are taken from the browser's own cache, not downloaded again. A
// versioned name there can only hold this build's copy. The page's own name carries no
// version: it comes from there only when no older worker served it.
async function fill() {
  const cache = await caches.open(CACHE);
  await Promise.all(FILES.map(async (file) => keep(cache, file, await fetch(file, { cache: 'force-cache' }))));
  const firstVisit = !self.registration.active;
  const shown = firstVisit ? await self.clients.matchAll({ type: 'window', includeUncontrolled: true }) : [];
  const page = shown.length ? await fetch(shown[0].url, { cache: 'force-cache' }) : await fetch('./');
  await Promise.all(PAGE.map((name) => keep(cache, name, page.clone())));
}

self.addEventListener('install', (event) => {
  event.waitUntil(fill().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(event.request, { ignoreSearch: true })
    .then((hit) => hit || fetch(event.request))));
});
