// Debian's Chromium, headless, driven over the DevTools protocol: a fresh profile each launch.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

async function socketClass() {
  if (typeof WebSocket === 'function') return WebSocket;
  const ws = await import('/usr/share/nodejs/ws/index.js');  // Debian's node-ws, for an older node
  return ws.default || ws.WebSocket;
}

export async function launch({ width = 390, height = 844 } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kivo-web-chromium-'));
  const args = ['--headless', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-default-browser-check',
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    `--user-data-dir=${profile}`, '--remote-debugging-port=0', `--window-size=${width},${height}`, 'about:blank'];
  if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
  // A process group of its own: Debian's chromium is a script, and the browser under it must end too.
  const child = spawn(process.env.CHROMIUM || 'chromium', args, { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  let errText = '';
  const wsUrl = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('chromium did not start:\n' + errText)), 30000);
    child.stderr.on('data', (d) => {
      errText += d;
      const m = /DevTools listening on (ws:\/\/\S+)/.exec(errText);
      if (m) { clearTimeout(timer); resolve(m[1]); }
    });
    child.on('exit', (code) => reject(new Error(`chromium ended (${code}):\n${errText}`)));
  });
  const Socket = await socketClass();
  const browser = new Cdp(new Socket(wsUrl));
  await browser.opened;
  browser.pid = child.pid;  // and the process group of all it starts
  browser.close = async () => {
    try { await browser.send('Browser.close'); } catch (e) { /* already gone */ }
    await new Promise((r) => { if (child.exitCode !== null) r(); else { child.on('exit', r); setTimeout(r, 5000); } });
    try { process.kill(-child.pid, 'SIGKILL'); } catch (e) { /* all gone */ }
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// One DevTools connection; sessions of pages are reached by sessionId.
export class Cdp {
  constructor(socket) {
    this.socket = socket;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.opened = new Promise((resolve, reject) => {
      socket.addEventListener('open', () => resolve());
      socket.addEventListener('error', (e) => reject(new Error('DevTools socket: ' + (e.message || e.type))));
    });
    // A browser that goes away (a crash, a kill) fails what waits on it rather than hanging the run.
    this.gone = null;
    socket.addEventListener('close', () => {
      this.gone = new Error('the browser went away (its DevTools connection closed)');
      for (const { reject, method } of this.pending.values()) reject(new Error(`${method}: ${this.gone.message}`));
      this.pending.clear();
    });
    socket.addEventListener('message', (event) => {
      const msg = JSON.parse(typeof event.data === 'string' ? event.data : event.data.toString());
      if (msg.id && this.pending.has(msg.id)) {
        const { resolve, reject, method } = this.pending.get(msg.id);
        this.pending.delete(msg.id);
        if (msg.error) reject(new Error(`${method}: ${msg.error.message}`));
        else resolve(msg.result);
      } else if (msg.method) {
        for (const l of this.listeners) l(msg);
      }
    });
  }
  send(method, params = {}, sessionId) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      if (this.gone) { reject(new Error(`${method}: ${this.gone.message}`)); return; }
      this.pending.set(id, { resolve, reject, method });
      this.socket.send(JSON.stringify(message));
    });
  }
  on(fn) { this.listeners.push(fn); }

  // A new tab, its session and a log of what its page printed.
  async newPage() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, targetId, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Network.enable');
    await page.send('Log.enable');
    return page;
  }
}

export class Page {
  constructor(cdp, targetId, sessionId) {
    this.cdp = cdp;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.console = [];
    // Every error and warning the page gave: its own, uncaught exceptions, and the browser's
    // (interventions, deprecations, refused requests).
    this.problems = [];
    this.events = [];
    cdp.on((msg) => {
      if (msg.sessionId !== sessionId) return;
      let line = null, problem = false;
      if (msg.method === 'Runtime.consoleAPICalled') {
        line = `[${msg.params.type}] ` + msg.params.args.map((a) => a.value ?? a.description ?? '').join(' ');
        problem = ['error', 'warning', 'assert'].includes(msg.params.type);
      } else if (msg.method === 'Runtime.exceptionThrown') {
        line = '[exception] ' + (msg.params.exceptionDetails.exception?.description || msg.params.exceptionDetails.text);
        problem = true;
      } else if (msg.method === 'Log.entryAdded') {
        const e = msg.params.entry;
        line = `[${e.source} ${e.level}] ${e.text}${e.url ? ` (${e.url})` : ''}`;
        problem = e.level === 'error' || e.level === 'warning';
      }
      if (line !== null) this.console.push(line);
      if (problem) this.problems.push(line);
      this.events.push(msg);
    });
  }
  send(method, params) { return this.cdp.send(method, params, this.sessionId); }
  async eval(expression) {
    const r = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error(`page: ${expression}: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
    return r.result.value;
  }
  async waitFor(expression, seconds = 60, what = expression) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const value = await this.eval(expression).catch(() => undefined);
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await sleep(50);
    }
  }
  async size(width, height, scale = 1) {
    await this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: true,
      screenWidth: width, screenHeight: height });
    await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  }
  async screenshot(file) {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    const fs = await import('node:fs');
    fs.writeFileSync(file, Buffer.from(data, 'base64'));
  }
  touch(type, points) {
    return this.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y, id]) => ({ x, y, id })) });
  }
  close() { return this.cdp.send('Target.closeTarget', { targetId: this.targetId }); }
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
