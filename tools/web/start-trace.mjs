// What a start of the page waits for before its first complete frame: a first visit, then a
// second (warm) one traced, in headless Chromium on the phone page. Prints the page's requests
// (from the page's resource timing), the spans of the page's main thread from the browser's trace
// (script, wasm compile, IndexedDB, frames) and, from a sampled CPU profile, where the main
// thread's time went between the program's start and the first frame.
// A build linked with --profiling-funcs gives the game's own function names.
//     node --experimental-websocket tools/web/start-trace.mjs [SITE] [cold|warm] [TRACE.json]
import fs from 'node:fs';
import { launch, sleep } from './browser.mjs';
import { serve } from './serve.mjs';

const site = process.argv[2] || 'build/web/site';
const which = process.argv[3] || 'warm';
const traceFile = process.argv[4] || '';
const categories = ['toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8.execute', 'v8.wasm',
  'blink', 'loading', 'IndexedDB', 'blink.user_timing', 'ServiceWorker'];
const menuShown = `typeof Module !== 'undefined' && Module.kivoFrames > 0 && (!Module._kivo_web_scene ||
  UTF8ToString(Module._kivo_web_scene()) === 'MainMenu')`;

const { server, url } = await serve(site);
const browser = await launch();
try {
  const page = await browser.newPage();
  await page.size(390, 844, 3);
  if (which === 'warm') {
    await page.send('Page.navigate', { url });
    await page.waitFor(menuShown, 90, 'the first visit');
    await page.waitFor('navigator.serviceWorker.controller !== null', 60, 'the service worker');
    await sleep(2500);
  }
  const chunks = [];
  let done;
  const complete = new Promise((r) => { done = r; });
  browser.on((msg) => {
    if (msg.method === 'Tracing.dataCollected') chunks.push(...msg.params.value);
    if (msg.method === 'Tracing.tracingComplete') done();
  });
  await page.send('Profiler.enable');
  await page.send('Profiler.setSamplingInterval', { interval: 100 });
  await browser.send('Tracing.start', { traceConfig: { includedCategories: categories }, transferMode: 'ReportEvents' });
  await page.send('Profiler.start');
  await page.send('Page.navigate', { url });
  await sleep(100);
  await page.waitFor(menuShown, 90, 'the traced start');
  await sleep(300);
  const { profile } = await page.send('Profiler.stop');
  await browser.send('Tracing.end');
  await complete;
  if (traceFile) fs.writeFileSync(traceFile, JSON.stringify({ traceEvents: chunks, cpuProfile: profile }));

  const timing = await page.eval(`({
    first: Module.kivoFirstFrameAt,
    marks: performance.getEntriesByType('mark').map((m) => [m.name, m.startTime]),
    resources: performance.getEntriesByType('resource').map((r) => [r.name.replace(location.origin + '/', ''),
      r.startTime, r.responseStart, r.responseEnd, r.transferSize, r.deliveryType || '']),
    nav: (() => { const n = performance.getEntriesByType('navigation')[0];
      return { start: n.startTime, responseStart: n.responseStart, responseEnd: n.responseEnd, dcl: n.domContentLoadedEventStart,
               worker: n.workerStart }; })(),
    origin: performance.timeOrigin })`);
  const f = (x) => (x === undefined || x === null ? '-' : x.toFixed(0));
  console.log(`${which} start: first complete frame at ${f(timing.first)} ms after navigation`);
  console.log(`  document: worker ${f(timing.nav.worker)}, response ${f(timing.nav.responseStart)}-${f(timing.nav.responseEnd)}, ` +
    `DOMContentLoaded ${f(timing.nav.dcl)}`);
  for (const [n, s, rs, re, size] of timing.resources)
    console.log(`  ${n.padEnd(24)} asked ${f(s)}, first byte ${f(rs)}, in ${f(re)}  (${size} B on the wire)`);
  for (const [n, t] of timing.marks) console.log(`  mark ${n} ${f(t)}`);

  // The trace on the page's time axis: trace microseconds of the navigation's start are the
  // renderer's timeOrigin, found through the first frame's mark below.
  const main = (() => {
    const frames = chunks.filter((e) => e.ph === 'X' && e.name === 'FireAnimationFrame');
    return frames.length ? `${frames[0].pid}:${frames[0].tid}` : '';
  })();
  const nav = chunks.find((e) => e.name === 'navigationStart' && `${e.pid}:${e.tid}` === main) ||
              chunks.find((e) => e.name === 'navigationStart' && e.args?.data?.isLoadingMainFrame);
  const t0 = nav ? nav.ts : chunks[0].ts;
  const on = (e) => ((e.ts - t0) / 1000);
  const spanNames = new Set(['EvaluateScript', 'v8.compile', 'FunctionCall', 'FireAnimationFrame', 'TimerFire',
    'v8.wasm.streamFromResponseCallback', 'v8.wasm.compiledModule', 'v8.wasm.cachedModule', 'v8.wasm.moduleCacheHit',
    'wasm.SyncCompile', 'wasm.AsyncCompile', 'v8.wasm.startStreaming', 'wasm.FinishedCompile', 'wasm.CompileLazy',
    'ParseHTML', 'IndexedDB', 'ResourceSendRequest', 'ResourceFinish', 'Decode Image', 'v8.wasm.deserializeModule',
    'wasm.Deserialize', 'wasm.StreamingFinishedValidation', 'wasm.GenerateCode', 'EventDispatch']);
  const rows = chunks.filter((e) => `${e.pid}:${e.tid}` === main && (e.ph === 'X' || e.ph === 'I' || e.ph === 'i' || e.ph === 'n') &&
    (spanNames.has(e.name) || /wasm|IndexedDB|IDB/i.test(e.name)) && on(e) >= -50 && on(e) < (timing.first || 1e9) + 50);
  console.log('page main thread (ms after navigation start, duration):');
  for (const e of rows.sort((a, b) => a.ts - b.ts)) {
    const d = e.dur ? (e.dur / 1000).toFixed(1) : '';
    if (e.ph === 'X' && e.dur < 500 && !/wasm/i.test(e.name)) continue;
    const detail = e.args?.data?.url?.split('/').pop() || e.args?.data?.functionName || e.args?.data?.type || '';
    console.log(`  ${on(e).toFixed(1).padStart(7)} ${d.padStart(6)}  ${e.name} ${detail}`);
  }
  const busy = chunks.filter((e) => `${e.pid}:${e.tid}` === main && e.ph === 'X' && e.name === 'ThreadControllerImpl::RunTask' &&
    on(e) >= 0 && on(e) < (timing.first || 0));
  console.log(`  main thread busy ${busy.reduce((a, e) => a + e.dur / 1000, 0).toFixed(0)} ms of the first ${f(timing.first)} ms`);
  const others = new Map();
  for (const e of chunks)
    if (e.ph === 'X' && /wasm/i.test(e.name) && `${e.pid}:${e.tid}` !== main && on(e) >= 0 && on(e) < (timing.first || 0))
      others.set(e.name, (others.get(e.name) || 0) + e.dur / 1000);
  if (others.size) console.log('  wasm work on other threads:', [...others].map(([n, ms]) => `${n} ${ms.toFixed(1)}`).join(', '));

  // The CPU profile: self time by function, in windows of the start.
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
  const name = (id) => byId.get(id).callFrame.functionName || '(anonymous)';
  let at = profile.startTime;
  const samples = profile.samples.map((id, i) => { at += profile.timeDeltas[i]; return { id, t: (at - t0) / 1000, ms: (profile.timeDeltas[i + 1] || 0) / 1000 }; });
  const top = (list, inclusive, count) => {
    const by = new Map();
    for (const s of list) {
      const seen = new Set();
      for (let id = s.id; id !== undefined; id = inclusive ? parent.get(id) : undefined) {
        const n = name(id);
        if (n === '(root)' || n === '(program)' || n === '(idle)' || seen.has(n)) continue;
        seen.add(n);
        by.set(n, (by.get(n) || 0) + s.ms);
      }
    }
    return [...by].sort((a, b) => b[1] - a[1]).slice(0, count).map(([n, ms]) => `    ${ms.toFixed(1).padStart(6)} ms  ${n.slice(0, 120)}`).join('\n');
  };
  const before = samples.filter((s) => s.t >= 0 && s.t < (timing.first || 0));
  console.log(`CPU profile up to the first frame (${before.length} samples), most self time:`);
  console.log(top(before, false, 20));
  console.log('most time inside (inclusive):');
  console.log(top(before, true, 30));
} finally {
  await browser.close();
  server.close();
}
