// Keeps the whole game for offline play. Each build is a worker of its own with its own cache:
// the files of one version are fetched together before it takes over, and a page is only ever
// served by one version, so old and new files never mix. Each file is checked with the server
// (not taken unchecked from the browser's cache), which costs nothing more when the page has
// just fetched it.
const version = '@VERSION@';
const cacheName = 'kivo-' + version;
const files = [@FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) =>
    cache.addAll(files.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('kivo-') && n !== cacheName).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// A page that finds a newer version waiting asks for it before it starts the game.
self.addEventListener('message', (event) => {
  if (event.data === 'kivo-update') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(cacheName).then((cache) =>
    cache.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request))));
});
