// Where the page's frame time goes while stations are entered: the browser's own trace (through
// DevTools) and a sampled CPU profile of the page. By default the main menu's Play leads into the
// first station, the back key back to the menu, and Play again; with --road the whole road of a
// drink is played by touch (tools/shots/tour.txt) and every tap that changes the scene is traced
// on its own, from just before it to 1.5 s after. Prints the frames over a budget with what their
// time went to on the page's main thread and in the GPU process, then the functions that took most
// time. A build linked with --profiling-funcs gives the game's own function names.
//     node --experimental-websocket tools/web/trace.mjs [SITE] [PORT] [TRACE.json] [--road]
import fs from 'node:fs';
import { launch, sleep } from './browser.mjs';
import { serve } from './serve.mjs';
import { monitorScript, playRoad } from './idle.mjs';

const args = process.argv.slice(2).filter((a) => !a.startsWith('--'));
const road = process.argv.includes('--road');
const site = args[0] || 'build/web/site';
const port = Number(args[1] || 0);
const traceFile = args[2] || '';
const budgetMs = 17;
const categories = ['toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8.execute', 'blink',
  'gpu', 'viz', 'cc', 'benchmark', 'disabled-by-default-devtools.timeline.frame'];
// The taps of the road that may lead to another scene.
const leaves = /(Next|Play|Gallery|Back|Previous|Chilling|Start|Restart|DrinkAgain)Button$|\/Choice2$|\/Drink0$/;

const { server, url } = await serve(site, port);
const browser = await launch();
try {
  const page = await browser.newPage();
  await page.size(390, 844, 3);
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: monitorScript });
  await page.send('Page.navigate', { url });
  await page.waitFor('typeof Module !== "undefined" && Module.kivoFrames > 1', 90, 'the first frame');
  await page.waitFor('UTF8ToString(Module._kivo_web_scene()) === "MainMenu"', 90, 'the menu');
  await sleep(3000);
  await page.eval('kivoMonitor.logging = true');
  const scene = async () => page.eval('UTF8ToString(Module._kivo_web_scene())');

  let chunks = [];
  let done = () => {};
  browser.on((msg) => {
    if (msg.method === 'Tracing.dataCollected') chunks.push(...msg.params.value);
    if (msg.method === 'Tracing.tracingComplete') done();
  });
  await page.send('Profiler.enable');
  await page.send('Profiler.setSamplingInterval', { interval: 200 });
  const start = async () => {
    chunks = [];
    await page.eval('kivoMonitor.log = []');
    await browser.send('Tracing.start', { traceConfig: { includedCategories: categories }, transferMode: 'ReportEvents' });
    await page.send('Profiler.start');
  };
  const stop = async () => {
    const complete = new Promise((r) => { done = r; });
    const { profile } = await page.send('Profiler.stop');
    await browser.send('Tracing.end');
    await complete;
    const frames = JSON.parse(await page.eval('JSON.stringify(kivoMonitor.log)'));
    return { events: chunks, profile, frames };
  };

  if (road) {
    const entries = [];
    await playRoad(page, async (verb, rest, step) => {
      if (!(verb === 'back' || (verb === 'tap' && leaves.test(rest)))) return step();
      const before = await scene();
      await start();
      await step();
      await sleep(1500);
      const recorded = await stop();
      const after = await scene();
      if (after !== before) entries.push({ label: `${before} -> ${after}`, ...recorded });
    });
    for (const e of entries) report(e.label, e, false);
    const worst = entries.map((e) => [e.label, Math.max(0, ...e.frames.filter((f) => f[1] !== e.label.split(' -> ')[0]).map((f) => f[0]))]);
    console.log('longest frame after each scene change (ms):');
    for (const [label, ms] of worst) console.log(`  ${label}: ${ms.toFixed(1)}`);
  } else {
    const tap = async (element) => {
      const p = JSON.parse(await page.eval(`UTF8ToString(Module.ccall('kivo_web_point', 'number', ['string'], [${JSON.stringify(element)}]))`));
      await page.touch('touchStart', [[p.x, p.y, 0]]);
      await sleep(34);
      await page.touch('touchEnd', []);
    };
    await start();
    await tap('Canvas/Play/PlayButton');
    await sleep(2500);
    // Back to the menu, and into the station again.
    await page.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 });
    await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 });
    await sleep(2500);
    await tap('Canvas/Play/PlayButton');
    await sleep(2500);
    const recorded = await stop();
    if (traceFile) fs.writeFileSync(traceFile, JSON.stringify({ traceEvents: recorded.events }));
    report('Play, back, Play', recorded, true);
  }
} finally {
  await browser.close();
  server.close();
}

function report(label, { events, profile }, whole) {
  console.log(`== ${label}`);
  // Threads by name; the page's main thread is the renderer's CrRendererMain that ran the frames.
  const names = new Map();
  for (const e of events) if (e.ph === 'M' && e.name === 'thread_name') names.set(`${e.pid}:${e.tid}`, e.args.name);
  const frames = events.filter((e) => e.ph === 'X' && e.name === 'FireAnimationFrame');
  const main = frames.length ? `${frames[0].pid}:${frames[0].tid}` : '';
  const gpu = [...names].filter(([, n]) => n === 'CrGpuMain').map(([k]) => k);
  const tasks = (thread) => events.filter((e) => e.ph === 'X' && `${e.pid}:${e.tid}` === thread && e.name === 'ThreadControllerImpl::RunTask');
  // What the events inside a span took, by name (nested ones counted within their parents too).
  const inside = (thread, t0, t1) => {
    const by = new Map();
    for (const e of events)
      if (e.ph === 'X' && `${e.pid}:${e.tid}` === thread && e.ts >= t0 && e.ts + (e.dur || 0) <= t1 && e.name !== 'ThreadControllerImpl::RunTask')
        by.set(e.name, (by.get(e.name) || 0) + (e.dur || 0) / 1000);
    return [...by].sort((a, b) => b[1] - a[1]).slice(0, 6).map(([n, ms]) => `${n} ${ms.toFixed(1)}`).join(', ');
  };
  const long = tasks(main).filter((e) => e.dur / 1000 > budgetMs).sort((a, b) => a.ts - b.ts);
  console.log(`page main thread: ${frames.length} animation frames; tasks over ${budgetMs} ms:`);
  for (const t of long) console.log(`  ${(t.dur / 1000).toFixed(1)} ms: ${inside(main, t.ts, t.ts + t.dur)}`);
  for (const g of gpu) {
    const busy = tasks(g).reduce((a, e) => a + e.dur / 1000, 0);
    const timed = events.filter((e) => e.ph === 'X');  // metadata events carry no time
    const span = timed.length ? (timed.reduce((a, e) => Math.max(a, e.ts + (e.dur || 0)), -Infinity) -
      timed.reduce((a, e) => Math.min(a, e.ts), Infinity)) / 1000 : 0;
    const longGpu = tasks(g).filter((e) => e.dur / 1000 > budgetMs);
    console.log(`GPU process main thread: busy ${busy.toFixed(0)} ms of ${span.toFixed(0)} ms; ${longGpu.length} tasks over ${budgetMs} ms` +
      (longGpu.length ? ` (longest ${Math.max(...longGpu.map((e) => e.dur / 1000)).toFixed(1)} ms: ${inside(g, longGpu[0].ts, longGpu[0].ts + longGpu[0].dur)})` : ''));
  }

  // From the CPU profile: each sample's stack, and what the long frames' samples were inside.
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
  const name = (id) => byId.get(id).callFrame.functionName || '(anonymous)';
  let at = profile.startTime;
  const samples = profile.samples.map((id, i) => { at += profile.timeDeltas[i]; return { id, ts: at, ms: (profile.timeDeltas[i + 1] || 0) / 1000 }; });
  const top = (list, inclusive) => {
    const by = new Map();
    for (const s of list) {
      const seen = new Set();
      for (let id = s.id; id !== undefined; id = inclusive ? parent.get(id) : undefined) {
        const n = name(id);
        if (n === '(root)' || seen.has(n)) continue;
        seen.add(n);
        by.set(n, (by.get(n) || 0) + s.ms);
      }
    }
    return [...by].sort((a, b) => b[1] - a[1]);
  };
  const inLong = samples.filter((s) => long.some((t) => s.ts >= t.ts && s.ts <= t.ts + t.dur));
  const game = (n) => /^(engine|kivo|ui|stations|scenes)::|^IMG_|^nsvg|^stbi|^SDL_|^gl[A-Z]|^_?emscripten/.test(n) || /^[A-Z][A-Za-z]+::/.test(n);
  console.log(`in the long tasks, ${inLong.reduce((a, s) => a + s.ms, 0).toFixed(0)} ms sampled; the game's functions with most time under them:`);
  for (const [n, ms] of top(inLong, true).filter(([n]) => game(n)).slice(0, 24)) console.log(`  ${ms.toFixed(1)} ms  ${n.slice(0, 140)}`);
  console.log('most self time there:');
  for (const [n, ms] of top(inLong, false).slice(0, 12)) console.log(`  ${ms.toFixed(1)} ms  ${n.slice(0, 140)}`);
  if (!whole) return;
  console.log('most self time over the whole trace:');
  for (const [n, ms] of top(samples, false).slice(0, 12)) console.log(`  ${ms.toFixed(1)} ms  ${n.slice(0, 140)}`);
}
