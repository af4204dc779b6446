// Keeps the game working without a connection: the page and its code are cached when this worker
// installs, every file of the pack once it has been fetched. All but the page and this worker are
// named by their content, so a cached file never goes stale; a new release is a new worker (its
// lists differ), installed beside the old one, which serves the open game until the game's next
// start takes the new one (the page asks for it then).
"use strict";
/*PELLOWIN-CONFIG*/
const CACHE = "pellowin-" + SITE.build;
const PAGE = "./";
const wanted = new Set(SITE.shell.concat(SITE.pack).map((url) => new URL(url, self.registration.scope).href));

// A file of this release from any cache it already sits in (its name says it is the same), else the network.
async function keep(cache, url) {
  const found = await caches.match(url);
  if (found) return cache.put(url, found);
  // Named by its content: what the browser's cache holds of it is right.
  const response = await fetch(url);
  if (!response.ok) throw new Error(url + ": HTTP " + response.status);
  return cache.put(url, response);
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // The page of exactly this release: it names this release's files.
    const page = await fetch(PAGE, {cache: "no-cache"});
    const text = await page.clone().text();
    if (!page.ok || !text.includes(SITE.build)) throw new Error("the page on the server is of another release");
    await cache.put(PAGE, page);
    await Promise.all(SITE.shell.map((url) => keep(cache, url)));
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    for (const name of await caches.keys()) {
      if (name === CACHE || !name.startsWith("pellowin-")) continue;
      // What the new release still names moves over; the rest goes.
      const old = await caches.open(name);
      for (const request of await old.keys())
        if (wanted.has(request.url) && !(await cache.match(request))) await cache.put(request, await old.match(request));
      await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  if (request.mode === "navigate") {
    // The game's page whatever its query (?mute=1), from the cache first: it opens offline.
    event.respondWith((async () => (await caches.match(PAGE, {cacheName: CACHE})) || fetch(request))());
    return;
  }
  if (!wanted.has(url.href)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const found = await cache.match(request);
    if (found) return found;
    const response = await fetch(request);
    if (response.ok) await cache.put(request, response.clone());
    return response;
  })());
});
