// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker of the served site (sw.js; the build puts kBuild and kFiles before
// this): it keeps every file of the site, so that after the first visit the page opens
// and counts offline, reload included. Every address is taken relative to the worker's
// own, so the site works in any folder of any host. The cache's name holds the site's
// folder and the build, so a new build replaces its own old cache and nothing else.
const kScope = new URL('./', self.location.href).href;
const kCacheName = `quarvex ${kScope} ${kBuild}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCacheName);
    // Straight from the server: a copy the browser kept may be of an older build.
    await cache.addAll(kFiles.map((name) => new Request(new URL(name, kScope), {cache: 'reload'})));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(`quarvex ${kScope} `) && name !== kCacheName) await caches.delete(name);
    }
    // The page of the first visit works offline too, without a reload.
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(kScope)) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCacheName);
    // A page of the site is its index, whatever the fragment or query; the folder's own
    // address is its index too (kept once, for hosts that do not serve a folder's index).
    const url = new URL(request.url);
    url.hash = '';
    if (request.mode === 'navigate') url.search = '';
    const kept = await cache.match(url.href === kScope ? kScope + 'index.html' : url.href);
    return kept || fetch(request);
  })());
});
