// Keeps the whole game for offline play. Each build is a worker of its own with its own cache:
// the files of one version are fetched together, in the background, before it can take over, and
// a start of the page is served wholly by one version, so old and new files never mix. Each file
// is checked with the server (not taken unchecked from the browser's cache), which costs nothing
// more when the page has just fetched it.
const version = '@VERSION@';
const cacheName = 'kivo-' + version;
const files = [@FILES@];
// The cache of the newer version this one has handed over to: from then on every file comes from it.
let successor = null;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) =>
    cache.addAll(files.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('kivo-') && n !== cacheName).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// Asked by the version before this one, at a start of the page: this one takes over at once and
// names its cache, from which that start is served.
self.addEventListener('message', (event) => {
  if (event.data !== 'kivo-take-over' || !event.ports[0]) return;
  event.ports[0].postMessage(cacheName);
  event.waitUntil(self.skipWaiting());
});

// A start of the page with a newer version ready (installed and waiting) is the newer version's.
function handOver() {
  const next = self.registration.waiting;
  if (successor || !next) return Promise.resolve(successor);
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    const timer = setTimeout(() => resolve(null), 3000);
    channel.port1.onmessage = (e) => { clearTimeout(timer); successor = e.data; resolve(successor); };
    next.postMessage('kivo-take-over', [channel.port2]);
  });
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  const source = request.mode === 'navigate' ? handOver() : Promise.resolve(successor);
  event.respondWith(source.then((name) => caches.open(name || cacheName)).then((cache) =>
    cache.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request))));
});
