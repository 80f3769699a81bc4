// The browser game's size and start-up time beside a bare SDL2 page built the same way
// (tools/web/bare.cpp: it only clears and presents), in one run, in headless Chromium:
//   - the bytes a first visit transfers (gzip, as served; the service worker's checks included);
//   - navigation to the first drawn frame and to the first frame with the main menu complete
//     (on the page every picture is made before the frame that shows it, so that is the frame
//     on which the main menu is the scene), cold (fresh profile) and warm (service worker).
// Then the idle main menu's cost and the frame rate on the road (tools/web/idle.mjs), beside the bare
// page and the textured-quad page (QUAD_SITE), in the same run.
//     node --experimental-websocket tools/web/bench.mjs [GAME_SITE] [BARE_SITE] [RUNS] [QUAD_SITE]
//     (KIVO_WEB_PORT: the first of three ports for the idle part's servers; KIVO_IDLE_SECONDS: its span;
//     KIVO_WEB_BEFORE=GAME_SITE[,BARE_SITE]: another build of the game, such as the one before a
//     change, and of its bare page, whose start is measured in the same runs, interleaved;
//     KIVO_WEB_START_ONLY=1: the start alone, no idle part)
import { launch, sleep } from './browser.mjs';
import { serve } from './serve.mjs';
import { idleBench } from './idle.mjs';

const gameSite = process.argv[2] || 'build/web/site';
const bareSite = process.argv[3] || 'build/web/bare-site';
const runs = Number(process.argv[4] || 5);

// The frame on which the main menu is the scene is noted by the page as it is drawn (a hook put
// in before the page's own script), not when this script next looks: a look every 50 ms would
// add up to that much to the figure.
const menuHook = `window.Module = window.Module || {};
(() => {
  let drawn = null;
  Object.defineProperty(Module, 'kivoFrameDrawn', { configurable: true, set(f) { drawn = f; }, get() {
    return (n) => {
      if (drawn) drawn(n);
      if (!Module.kivoMenuAt && Module._kivo_web_scene && UTF8ToString(Module._kivo_web_scene()) === 'MainMenu')
        Module.kivoMenuAt = performance.now();
    };
  } });
})();`;
const timesExpr = `(() => {
  if (typeof Module === 'undefined' || !(Module.kivoFrames > 0)) return null;
  if (Module._kivo_web_scene && !Module.kivoMenuAt) return null;
  return { first: Module.kivoFirstFrameAt, menu: Module.kivoMenuAt || Module.kivoFirstFrameAt };
})()`;

async function visit(name, served) {
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.size(390, 844, 2);
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: menuHook });
    served.sent.clear();
    await page.send('Page.navigate', { url: served.url });
    const cold = await page.waitFor(timesExpr, 90, `${name}'s first frame`);
    await page.waitFor('navigator.serviceWorker.controller !== null', 60, `${name}'s service worker`);
    // A later visit: the worker has settled and the game has kept what it keeps.
    await sleep(2500);
    const bytes = [...served.sent.values()].reduce((a, b) => a + b, 0);
    await page.send('Page.navigate', { url: served.url });
    await sleep(100);
    const warm = await page.waitFor(timesExpr, 90, `${name}'s warm start`);
    return { bytes, cold, warm, files: Object.fromEntries(served.sent) };
  } finally {
    await browser.close();
  }
}

const stats = (values) => {
  const s = [...values].sort((a, b) => a - b);
  return { median: s[Math.floor(s.length / 2)], min: s[0], max: s[s.length - 1] };
};
const ms = (st) => `${st.median.toFixed(0)} ms (${st.min.toFixed(0)}-${st.max.toFixed(0)})`;

const [beforeSite, beforeBareSite] = (process.env.KIVO_WEB_BEFORE || '').split(',');
const sites = { bare: await serve(bareSite), game: await serve(gameSite) };
if (beforeSite) sites.before = await serve(beforeSite);
if (beforeBareSite) sites.beforeBare = await serve(beforeBareSite);
const results = { bare: [], game: [], before: [], beforeBare: [] };
for (let i = 0; i < runs; i++)
  for (const name of Object.keys(sites)) results[name].push(await visit(name, sites[name]));
for (const s of Object.values(sites)) s.server.close();

const summary = {};
for (const name of ['bare', 'game']) {
  const r = results[name];
  summary[name] = {
    bytes: stats(r.map((x) => x.bytes)).median,
    coldFirst: stats(r.map((x) => x.cold.first)), coldMenu: stats(r.map((x) => x.cold.menu)),
    warmFirst: stats(r.map((x) => x.warm.first)), warmMenu: stats(r.map((x) => x.warm.menu)),
  };
}
const g = summary.game, b = summary.bare;
console.log(`web bench: ${runs} runs each, median (min-max)`);
console.log(`first visit transfer: game ${(g.bytes / 1e6).toFixed(2)} MB, bare ${(b.bytes / 1e6).toFixed(2)} MB (gzip)`);
console.log('  game files:', JSON.stringify(results.game[0].files));
console.log(`cold first frame: game ${ms(g.coldFirst)}, bare ${ms(b.coldFirst)}`);
console.log(`cold menu complete: game ${ms(g.coldMenu)} = ${(g.coldMenu.median / b.coldFirst.median).toFixed(2)}x bare first frame`);
console.log(`warm first frame: game ${ms(g.warmFirst)}, bare ${ms(b.warmFirst)}`);
console.log(`warm menu complete: game ${ms(g.warmMenu)} = ${(g.warmMenu.median / b.warmFirst.median).toFixed(2)}x bare first frame`);
reportStartRatios(results);
if (beforeSite) {
  const before = { game: results.before, bare: beforeBareSite ? results.beforeBare : results.bare };
  const first = (list, what) => ms(stats(list.map((r) => r[what].first)));
  for (const what of ['cold', 'warm'])
    console.log(`${what} first complete frame: before ${ms(stats(results.before.map((r) => r[what].menu)))}, ` +
      `now ${ms(stats(results.game.map((r) => r[what].menu)))}; bare page ${first(results.bare, what)}` +
      (beforeBareSite ? `, bare page before ${first(results.beforeBare, what)}` : ''));
  console.log(`before, against the ${beforeBareSite ? "bare page before" : "same bare page"}:`);
  reportStartRatios(before);
}
if (process.env.KIVO_WEB_START_ONLY === '1') process.exit(0);

// The start against the bare page run by run (each run visits both, one after the other, in
// fresh browsers), so that a busy moment of the machine weighs on both sides of one ratio.
function reportStartRatios({ game, bare }) {
  for (const [what, pick, target] of [['cold', (r) => r.cold, 1.3], ['warm', (r) => r.warm, 1.15]]) {
    const ratios = game.map((g, i) => pick(g).menu / pick(bare[i]).first);
    const st = stats(ratios);
    console.log(`${what} first complete frame / bare first frame, run by run: ${st.median.toFixed(2)}x ` +
      `(${st.min.toFixed(2)}-${st.max.toFixed(2)}), target at most ${target}x`);
  }
}

await idleBench({ bare: bareSite, quad: process.argv[5] || 'build/web/quad-site', game: gameSite },
  { runs, seconds: Number(process.env.KIVO_IDLE_SECONDS || 10), port: Number(process.env.KIVO_WEB_PORT || 0) });
