// The page's idle cost and frame rate, for tools/web/bench.mjs: the game's main menu left alone
// beside the bare page and the textured-quad page (tools/web/quad.cpp: one full-screen textured
// quad every frame, the fair anchor), interleaved, on a phone of pixel ratio 3. Over a fixed
// span it reads the CPU time of the browser's renderer and GPU processes from /proc, and counts
// from the page's side the animation frames and those in which anything was drawn into WebGL
// (with preserveDrawingBuffer off, the frames the browser presents anew). Then it plays the
// road of a drink by touch (tools/shots/tour.txt) and gives each scene's frame rate and its
// longest frame, and the longest while a station is entered (its first second).
import fs from 'node:fs';
import path from 'node:path';
import { launch, sleep } from './browser.mjs';
import { serve } from './serve.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const settleMs = 3000;
const hz = 100;  // USER_HZ: /proc's ticks a second on Linux

// Set up in the page before anything of it runs.
export const monitorScript = `(() => {
  const m = { frames: 0, drawn: 0, dirty: false, last: 0, log: [] };
  window.kivoMonitor = m;
  for (const c of [self.WebGLRenderingContext, self.WebGL2RenderingContext]) {
    if (!c) continue;
    for (const name of ['clear', 'drawArrays', 'drawElements']) {
      const f = c.prototype[name];
      c.prototype[name] = function (...a) { m.dirty = true; return f.apply(this, a); };
    }
  }
  const tick = (t) => {
    m.frames++;
    if (m.dirty) m.drawn++;
    m.dirty = false;
    if (m.logging && m.last) {
      const scene = typeof Module !== 'undefined' && Module._kivo_web_scene ? UTF8ToString(Module._kivo_web_scene()) : '';
      m.log.push([t - m.last, scene, m.drawn]);
    }
    m.last = t;
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
})()`;

// CPU ticks so far of the renderer and GPU processes of a browser (its process group).
function processTicks(group) {
  let total = 0;
  for (const pid of fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      if (Number(fields[2]) !== group) continue;  // pgrp
      const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (!/--type=(renderer|gpu-process)/.test(cmd)) continue;
      total += Number(fields[11]) + Number(fields[12]);  // utime + stime
    } catch (e) { /* ended meanwhile */ }
  }
  return total;
}

async function openPage(url, width, height, scale) {
  const browser = await launch();
  const page = await browser.newPage();
  await page.size(width, height, scale);
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: monitorScript });
  await page.send('Page.navigate', { url });
  await page.waitFor('typeof Module !== "undefined" && Module.kivoFrames > 1', 90, 'the first frame');
  await page.waitFor('!Module._kivo_web_scene || UTF8ToString(Module._kivo_web_scene()) === "MainMenu"', 90, 'the menu');
  return { browser, page };
}

async function idleRun(url, seconds, shape) {
  const { browser, page } = await openPage(url, ...shape);
  try {
    await sleep(settleMs);
    const counts = 'JSON.stringify([kivoMonitor.frames, kivoMonitor.drawn])';
    const t0 = processTicks(browser.pid);
    const [f0, d0] = JSON.parse(await page.eval(counts));
    await sleep(seconds * 1000);
    const t1 = processTicks(browser.pid);
    const [f1, d1] = JSON.parse(await page.eval(counts));
    return { cpu: ((t1 - t0) * 100) / hz / seconds, fps: (f1 - f0) / seconds, presented: (d1 - d0) / seconds };
  } finally {
    await browser.close();
  }
}

// The road by touch, as the browser test plays it, without its pictures. Each step runs inside
// around(verb, rest, step) when given (tools/web/trace.mjs traces the taps that change scenes).
export async function playRoad(page, around = (verb, rest, step) => step()) {
  const where = async (element) => {
    const text = await page.eval(`UTF8ToString(Module.ccall('kivo_web_point', 'number', ['string'], [${JSON.stringify(element)}]))`);
    if (!text) throw new Error(`no element at "${element}"`);
    return JSON.parse(text);
  };
  let at = null;
  const down = async (x, y) => { at = [x, y]; await page.touch('touchStart', [[x, y, 0]]); await sleep(34); };
  const up = async () => { await page.touch('touchEnd', []); at = null; await sleep(34); };
  const moveTo = async (x, y, steps) => {
    const [x0, y0] = at;
    for (let i = 1; i <= steps; i++) {
      at = [x0 + (x - x0) * i / steps, y0 + (y - y0) * i / steps];
      await page.touch('touchMove', [[...at, 0]]);
      await sleep(17);
    }
  };
  const key = async (k, code) => {
    await page.send('Input.dispatchKeyEvent', { type: 'keyDown', key: k, code: k, windowsVirtualKeyCode: code });
    await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key: k, code: k, windowsVirtualKeyCode: code });
  };
  for (const raw of fs.readFileSync(path.join(here, '../shots/tour.txt'), 'utf8').split('\n')) {
    const line = raw.trim();
    if (!line || line.startsWith('#')) continue;
    const [verb] = line.split(' ', 1);
    const rest = line.slice(verb.length + 1);
    await around(verb, rest, () => step(verb, rest));
  }
  async function step(verb, rest) {
    if (verb === 'wait') await sleep(parseFloat(rest) * 1000);
    // A prompt that does not come (one behind the grown-ups' question) is passed by: this times
    // frames, the browser test checks the road.
    else if (verb === 'tap') { const p = await where(rest).catch(() => null); if (p) { await down(p.x, p.y); await up(); } }
    else if (verb === 'press') { const p = await where(rest); await down(p.x, p.y); }
    else if (verb === 'release') await up();
    else if (verb === 'move') {
      const [dx, dy] = rest.split(' ').map(Number);
      const { unit } = await where('');
      await moveTo(at[0] + dx * unit, at[1] - dy * unit, 6);
    } else if (verb === 'drag') {
      const parts = rest.split(' ');
      const y = Number(parts.pop()), x = Number(parts.pop());
      const p = await where(parts.join(' '));
      await down(p.x, p.y);
      await moveTo(p.left + x * p.unit, p.bottom - y * p.unit, 10);
      await up();
    } else if (verb === 'type') {
      for (const ch of rest) {
        await page.send('Input.dispatchKeyEvent', { type: 'keyDown', key: ch, text: ch, unmodifiedText: ch });
        await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key: ch });
        await sleep(20);
      }
      await key('Enter', 13);
    } else if (verb === 'back') await key('Escape', 27);
    else if (verb === 'shot') await sleep(300);  // a still moment where the tour takes a picture
  }
}

// Per scene: frames a second and the longest frame; and the longest in each first second there.
async function roadRun(url, shape) {
  const { browser, page } = await openPage(url, ...shape);
  try {
    await sleep(1000);
    await page.eval('kivoMonitor.logging = true');
    await playRoad(page);
    const log = JSON.parse(await page.eval('JSON.stringify(kivoMonitor.log)'));
    const scenes = {};
    let entering = 0, previous = '', drawnBefore = log.length ? log[0][2] : 0;
    for (const [ms, scene, drawn] of log) {
      const s = (scenes[scene] ||= { time: 0, frames: 0, drawn: 0, longest: 0, entryLongest: 0 });
      s.drawn += drawn - drawnBefore;
      drawnBefore = drawn;
      if (scene !== previous) entering = 0;
      previous = scene;
      s.time += ms;
      s.frames++;
      s.longest = Math.max(s.longest, ms);
      if (entering < 1000) s.entryLongest = Math.max(s.entryLongest, ms);
      entering += ms;
    }
    return scenes;
  } finally {
    await browser.close();
  }
}

const stats = (values) => {
  const s = [...values].sort((a, b) => a - b);
  return { median: s[Math.floor(s.length / 2)], min: s[0], max: s[s.length - 1] };
};
const spread = (values, digits = 1) => {
  const st = stats(values);
  return `${st.median.toFixed(digits)} (${st.min.toFixed(digits)}-${st.max.toFixed(digits)})`;
};

// folders: { bare, quad, game } sites, served on ports from `port` on (0: any). Prints its figures.
export async function idleBench(folders, { runs = 5, seconds = 10, shape = [390, 844, 3], port = 0 } = {}) {
  const names = ['bare', 'quad', 'game'];
  const served = {};
  for (const [k, n] of names.entries()) served[n] = await serve(folders[n], port ? port + k : 0);
  const sites = Object.fromEntries(names.map((n) => [n, served[n].url]));
  try {
    await measure(sites, runs, seconds, shape, names);
  } finally {
    for (const s of Object.values(served)) s.server.close();
  }
}

async function measure(sites, runs, seconds, shape, names) {
  const rows = Object.fromEntries(names.map((n) => [n, []]));
  for (let i = 0; i < runs; i++) for (const n of names) rows[n].push(await idleRun(sites[n], seconds, shape));
  console.log(`idle main menu, ${runs} interleaved runs of ${seconds} s, ${shape[0]} x ${shape[1]} at ${shape[2]}x, median (min-max)`);
  for (const n of names) {
    const r = rows[n];
    console.log(`  ${n}: renderer+GPU CPU ${spread(r.map((x) => x.cpu))} %, ${spread(r.map((x) => x.fps))} frames/s, ` +
      `${spread(r.map((x) => x.presented))} drawn/s`);
  }
  const ratio = rows.game.map((g, i) => g.cpu / rows.quad[i].cpu);
  console.log(`  game / quad page CPU: ${spread(ratio, 2)}x; game / bare page: ${spread(rows.game.map((g, i) => g.cpu / rows.bare[i].cpu), 2)}x`);
  await roadRuns({ game: sites.game }, runs, shape);
}

// The road played `runs` times on each site ({ name: url }), interleaved; per scene, the median
// (min-max) over the runs of its frame rate, its longest frame and its longest while entered.
async function roadRuns(sites, runs, shape) {
  const results = Object.fromEntries(Object.keys(sites).map((n) => [n, []]));
  for (let i = 0; i < runs; i++) for (const [n, url] of Object.entries(sites)) results[n].push(await roadRun(url, shape));
  for (const [n, all] of Object.entries(results)) {
    console.log(`the road by touch (${n}), ${runs} runs, per scene: frames/s, drawn/s, longest frame, ` +
      'longest in its first second (ms), median (min-max)');
    const scenes = [...new Set(all.flatMap((r) => Object.keys(r)))];
    for (const scene of scenes) {
      const seen = all.map((r) => r[scene]).filter(Boolean);
      console.log(`  ${scene || '(before the game)'}: ${spread(seen.map((s) => s.frames * 1000 / s.time))} frames/s, ` +
        `${spread(seen.map((s) => s.drawn * 1000 / s.time))} drawn/s, ` +
        `${spread(seen.map((s) => s.longest), 0)} ms, entering ${spread(seen.map((s) => s.entryLongest), 0)} ms`);
    }
  }
}

// Only the road, on several builds of the game ({ name: folder }), interleaved: a change's before
// and after.
export async function roadBench(folders, { runs = 5, shape = [390, 844, 3], port = 0 } = {}) {
  const served = {};
  for (const [k, n] of Object.keys(folders).entries()) served[n] = await serve(folders[n], port ? port + k : 0);
  try {
    await roadRuns(Object.fromEntries(Object.entries(served).map(([n, s]) => [n, s.url])), runs, shape);
  } finally {
    for (const s of Object.values(served)) s.server.close();
  }
}
