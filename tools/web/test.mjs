// The browser test: the built site (tools/web/build.sh) in headless Chromium, played by touch
// events (a laptop's window by a mouse's clicks). It waits for the first frame, plays the whole road of a drink (the screenshot
// tour's script, tools/shots/tour.txt) with a pinch and a twist of a sticker on the way, keeps a
// picture of each station at phone, tablet and landscape sizes, double taps on the way and a pinch
// beside the game's column of a landscape page, then checks that sound waits for the first touch,
// that a hidden page costs nothing and comes back whole, that the saved game and the gallery's
// drink outlive a reload, that the browser's back button goes back in the game and leaves only
// from its main menu, that a second tab is refused, that the game starts offline, that a new
// version is taken at the next start and, by a page left open, at its next return to the main
// menu; then it plays the road again on a tablet, and starts pages in landscape (a phone held
// sideways asks to be turned, a tablet's and a laptop's play at once); last, a page started with
// German as the browser's language speaks German. Nothing the test does may bring an error or a
// warning to the console.
//     node --experimental-websocket tools/web/test.mjs [SITE] [SHOTS]
import fs from 'node:fs';
import path from 'node:path';
import { launch, sleep } from './browser.mjs';
import { serve } from './serve.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const site = process.argv[2] || 'build/web/site';
const shots = process.argv[3] || 'build/web/shots';
// Landscape is a tablet held sideways: the game's column with room beside it. A phone held
// sideways is asked to turn upright (startedSideways).
const sizes = { phone: [390, 844, 2], tablet: [768, 1024, 2], landscape: [1024, 768, 2], phoneSideways: [844, 390, 2] };
// Shots taken at every size: one picture of each station on the road.
const stations = new Set(['01-main-menu', '04-cup-lid-station', '08-flavor-station', '13-cleaning', '16-decorate',
  '20-drink-station', '22-chilling-ready', '25-scores-new-entry']);
const sceneAt = {
  '01-main-menu': 'MainMenu', '02-info-popup': 'MainMenu', '04-cup-lid-station': 'CupLidSelect',
  '08-flavor-station': 'FlavorFill', '13-cleaning': 'CleaningMinigame', '16-decorate': 'Decorate',
  '20-drink-station': 'Drink', '22-chilling-ready': 'ChillingMinigame', '25-scores-new-entry': 'ChillingScores',
  '27-chilling-again': 'ChillingMinigame', '28-main-menu-again': 'MainMenu', '03b-gallery-empty': 'Gallery',
  '29-gallery': 'Gallery', '30-gallery-drink': 'Gallery', '31-drink-again': 'Drink',
};
// Pinch and twist act on the newest sticker.
const sticker = 'Canvas/KivoParent/KivoRoot/DecalRoot/DecalStar';

let passed = 0, failed = 0;
function check(ok, what) {
  if (ok) { passed++; console.log(`ok - ${what}`); } else { failed++; console.log(`FAILED - ${what}`); }
  return ok;
}

// The game's own answers, through the page's test hooks.
const scene = (page) => page.eval('UTF8ToString(Module._kivo_web_scene())');
async function where(page, element) {
  const text = await page.eval(`UTF8ToString(Module.ccall('kivo_web_point', 'number', ['string'], [${JSON.stringify(element)}]))`);
  if (!text) throw new Error(`no element at "${element}" in ${await scene(page)}`);
  return JSON.parse(text);
}
const text = (page, element) =>
  page.eval(`UTF8ToString(Module.ccall('kivo_web_text', 'number', ['string'], [${JSON.stringify(element)}]))`);
const saved = async (page) => JSON.parse((await page.eval('UTF8ToString(Module._kivo_web_saved())')) || '{}');

async function start(page, url, what = 'the first frame') {
  await page.send('Page.navigate', { url });
  await page.waitFor('typeof Module !== "undefined" && Module.kivoFrames > 1', 90, what);
}

async function restart(page, what) {
  await page.send('Page.reload', {});
  await sleep(200);
  await page.waitFor('typeof Module !== "undefined" && Module.kivoFrames > 1', 90, what);
}

// One finger (id 0) or two (1 and 2), moved in steps a frame or so apart.
class Fingers {
  constructor(page) { this.page = page; this.at = null; }
  async down(x, y) { this.at = [x, y]; await this.page.touch('touchStart', [[x, y, 0]]); await sleep(34); }
  async moveTo(x, y, steps = 6) {
    const [x0, y0] = this.at;
    for (let i = 1; i <= steps; i++) {
      this.at = [x0 + (x - x0) * i / steps, y0 + (y - y0) * i / steps];
      await this.page.touch('touchMove', [[...this.at, 0]]);
      await sleep(17);
    }
  }
  async up() { await this.page.touch('touchEnd', []); this.at = null; await sleep(34); }
  async two(center, d0, d1, turn0, turn1, steps = 12) {
    const points = (d, deg) => {
      const a = deg * Math.PI / 180, dx = Math.cos(a) * d / 2, dy = -Math.sin(a) * d / 2;  // counter-clockwise on screen
      return [[center.x - dx, center.y - dy, 1], [center.x + dx, center.y + dy, 2]];
    };
    await this.page.touch('touchStart', points(d0, turn0));
    await sleep(34);
    for (let i = 1; i <= steps; i++) {
      await this.page.touch('touchMove', points(d0 + (d1 - d0) * i / steps, turn0 + (turn1 - turn0) * i / steps));
      await sleep(17);
    }
    await this.page.touch('touchEnd', []);
    await sleep(100);
  }
}

async function typeText(page, text) {
  for (const ch of text) {
    await page.send('Input.dispatchKeyEvent', { type: 'keyDown', key: ch, text: ch, unmodifiedText: ch });
    await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key: ch });
    await sleep(20);
  }
}

async function pinchAndTwist(page, fingers) {
  const before = await where(page, sticker);
  await fingers.two(before, 50, 110, 0, 0);
  const pinched = await where(page, sticker);
  check(pinched.scale > before.scale * 1.4, `a pinch scales a sticker (${before.scale.toFixed(2)} to ${pinched.scale.toFixed(2)})`);
  await fingers.two(pinched, 90, 90, 0, 40);
  const twisted = await where(page, sticker);
  const turned = ((twisted.turn - pinched.turn) % 360 + 540) % 360 - 180;
  check(Math.abs(turned) > 20, `a twist turns a sticker (by ${turned.toFixed(1)} degrees)`);
}

// Beside the game's column of a landscape page, on either side, two fingers still pinch the sticker.
async function pinchBesideTheColumn(page, fingers) {
  await page.size(...sizes.landscape);
  await sleep(400);
  const [width, height] = sizes.landscape;
  // In on the left, out on the right (the sticker is already large).
  for (const [x, d0, d1] of [[Math.round(width * 0.1), 120, 60], [Math.round(width * 0.9), 60, 120]]) {
    const before = await where(page, sticker);
    await fingers.two({ x, y: height / 2 }, d0, d1, 0, 0);
    const after = await where(page, sticker);
    const ratio = after.scale / before.scale;
    check(d1 < d0 ? ratio < 0.77 : ratio > 1.3, `a pinch at x=${x} of a ${width}x${height} page, beside the game, scales the sticker (${before.scale.toFixed(2)} to ${after.scale.toFixed(2)})`);
  }
  await page.size(...sizes.phone);
  await sleep(400);
}

// An impatient double tap on a control that leads on (the gap between the two taps in ms): the
// game goes one scene on, and the second tap does nothing there.
const doubleTaps = { '19-stickers-placed': [250, 'Drink'], '27-chilling-again': [600, 'Drink'] };
async function doubleTap(page, fingers, element, gap, expected) {
  const p = await where(page, element);
  await fingers.down(p.x, p.y);
  await fingers.up();
  await sleep(gap - 68);
  await fingers.down(p.x, p.y);
  await fingers.up();
  await sleep(900);
  const now = await scene(page);
  check(now === expected, `a double tap ${gap} ms apart on ${element} goes one scene on, to ${expected}${now === expected ? '' : ` (saw ${now})`}`);
}

// The browser's own back (a phone's back button), as the browser takes it.
async function browserBack(page) {
  const history = await page.send('Page.getNavigationHistory', {});
  if (history.currentIndex < 1) return false;
  await page.send('Page.navigateToHistoryEntry', { entryId: history.entries[history.currentIndex - 1].id });
  await sleep(700);
  return true;
}
const inTheGame = (page) => page.eval('typeof Module !== "undefined" && Module.kivoFrames > 0').catch(() => false);

async function backButton(page, url) {
  const fingers = new Fingers(page);
  const tap = async (element, after = 900) => { const p = await where(page, element); await fingers.down(p.x, p.y); await fingers.up(); await sleep(after); };
  await sleep(1000);  // Play answers once the menu has been seen a moment
  await tap('Canvas/Play/PlayButton', 1200);
  await tap('Canvas/SafeArea/TopBar/CupToggle');
  await tap('Canvas/SafeArea/TopBar/CupList/Viewport/Content/OceanCup');
  await tap('Canvas/SafeArea/TopBar/LidToggle');
  await tap('Canvas/SafeArea/TopBar/LidList/Viewport/Content/CherryLid');
  await tap('Canvas/SafeArea/BottomBar/NextButton', 1200);
  check(await scene(page) === 'FlavorFill', 'a drink begun, at the flavour station');
  await browserBack(page);
  check(await inTheGame(page) && await scene(page) === 'CupLidSelect', `the browser's back goes back in the game, mid-drink (${await scene(page).catch(() => 'left')})`);
  await sleep(300);
  await browserBack(page);
  check(await inTheGame(page) && await scene(page) === 'MainMenu', `and again, to the main menu (${await scene(page).catch(() => 'left')})`);
  await sleep(300);
  const stepped = await browserBack(page);
  check(stepped && !(await inTheGame(page)), "from the main menu the browser's back leaves the page");
  await start(page, url, 'the game again');
}

async function shoot(page, name, size) {
  fs.mkdirSync(path.join(shots, size), { recursive: true });
  await page.screenshot(path.join(shots, size, name + '.png'));
}

// On the phone every station is also shown at the other sizes, turned mid-game; at another size
// the road keeps that size.
// The grown-ups' question: a number in words, tapped as digits.
async function answerGate(page, fingers) {
  const gate = 'Canvas/ParentalGatePopup/Panel';
  await page.waitFor(`UTF8ToString(Module.ccall('kivo_web_text', 'number', ['string'], ['${gate}/Question']))`,
    10, 'the grown-ups\' question');
  const words = await text(page, `${gate}/Question`);
  const small = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten', 'eleven',
    'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen'];
  const tens = ['', '', 'twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety'];
  const number = words.split('-').reduce((n, w) => n + (tens.includes(w) && w ? 10 * tens.indexOf(w) : small.indexOf(w)), 0);
  for (const digit of String(number)) {
    const key = await where(page, `${gate}/Keys/Key${digit}`);
    await fingers.down(key.x, key.y);
    await fingers.up();
    await sleep(250);
  }
  await sleep(1000);  // the gate goes, the prompt comes
}

async function playRoad(page, size = 'phone') {
  const fingers = new Fingers(page);
  const lines = fs.readFileSync(path.join(here, '../shots/tour.txt'), 'utf8').split('\n');
  const seen = {};
  let lastShot = '';
  for (const raw of lines) {
    const line = raw.trim();
    if (!line || line.startsWith('#')) continue;
    const [verb] = line.split(' ', 1);
    const rest = line.slice(verb.length + 1);
    if (verb === 'wait') await sleep(parseFloat(rest) * 1000);
    else if (verb === 'tap' && doubleTaps[lastShot]) {
      await doubleTap(page, fingers, rest, ...doubleTaps[lastShot]);
      lastShot = '';
    } else if (verb === 'tap') { const p = await where(page, rest); await fingers.down(p.x, p.y); await fingers.up(); }
    else if (verb === 'press') { const p = await where(page, rest); await fingers.down(p.x, p.y); }
    else if (verb === 'release') await fingers.up();
    else if (verb === 'move') {
      const [dx, dy] = rest.split(' ').map(Number);
      const { unit } = await where(page, '');
      await fingers.moveTo(fingers.at[0] + dx * unit, fingers.at[1] - dy * unit);
    } else if (verb === 'drag') {
      const parts = rest.split(' ');
      const y = Number(parts.pop()), x = Number(parts.pop());
      const p = await where(page, parts.join(' '));
      await fingers.down(p.x, p.y);
      await fingers.moveTo(p.left + x * p.unit, p.bottom - y * p.unit, 10);
      await fingers.up();
    } else if (verb === 'type') {
      // As on a phone: the keyboard's own key ends the typing.
      await typeText(page, rest);
      await page.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13 });
      await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13 });
    }
    else if (verb === 'back') {
      await page.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 });
      await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 });
    } else if (verb === 'shot') {
      if (rest === '19-stickers-placed') {
        await pinchAndTwist(page, fingers);
        if (size === 'phone') await pinchBesideTheColumn(page, fingers);
      }
      lastShot = rest;
      seen[rest] = await scene(page);
      await shoot(page, rest, size === 'phone' ? 'phone' : `${size}-road`);
      if (rest === '31-drink-again') {
        // Drinking again is the third completed drink (the tour then puts the prompt off). The
        // prompt is for grown-ups: its gate comes first, answered as a grown-up answers it.
        await answerGate(page, fingers);
        const later = await where(page, 'Canvas/MessageDialog/Panel/Choice2').catch(() => null);
        check(!!later, `drinking again from the gallery counts: the third drink asks for a rating (${size})`);
      }
      if (size === 'phone' && stations.has(rest)) {
        for (const size of ['tablet', 'landscape']) {
          await page.size(...sizes[size]);
          await sleep(400);
          await shoot(page, rest, size);
        }
        await page.size(...sizes.phone);
        await sleep(400);
      }
    } else throw new Error(`tour.txt: cannot play "${line}"`);
  }
  for (const [shot, expected] of Object.entries(sceneAt))
    check(seen[shot] === expected, `${size}: ${shot} shows ${expected}${seen[shot] === expected ? '' : ` (saw ${seen[shot]})`}`);
}

// Counts what the page asks the browser to call later: timers and display frames.
const countCallbacks = `window.kivoCallbacks = 0;
  for (const name of ['setTimeout', 'setInterval', 'requestAnimationFrame']) {
    const original = window[name];
    window[name] = function () { window.kivoCallbacks++; return original.apply(this, arguments); };
  }`;

// Hides the page as a phone does when another app comes up: the browser's window goes down (a
// full screen first goes back to a window, as the browser asks).
async function setHidden(page, browser, hidden) {
  const { windowId, bounds } = await browser.send('Browser.getWindowForTarget', { targetId: page.targetId });
  if (hidden && bounds.windowState === 'fullscreen')
    await browser.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'normal' } });
  await browser.send('Browser.setWindowBounds', { windowId, bounds: { windowState: hidden ? 'minimized' : 'normal' } });
  await page.waitFor(hidden ? 'document.hidden' : '!document.hidden', 10, hidden ? 'the page hidden' : 'the page shown');
}

async function hideAndShow(page, browser) {
  const before = await scene(page);
  await setHidden(page, browser, true);
  await sleep(300);  // the last frame, with the loss of focus, and what it left to do
  const hidden = await page.eval('({ frames: Module.kivoFrames, callbacks: kivoCallbacks, blocks: Module.kivoSoundBlocks })');
  await sleep(1500);
  const later = await page.eval(`({ frames: Module.kivoFrames, callbacks: kivoCallbacks, blocks: Module.kivoSoundBlocks,
    sound: Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none',
    events: FS.readFile('/kivo/analytics.jsonl', { encoding: 'utf8' }).trim().split('\\n').map((l) => JSON.parse(l).event) })`);
  check(later.frames === hidden.frames && later.callbacks === hidden.callbacks,
    `a hidden page draws no frame and sets no timer (${later.frames - hidden.frames} frames, ${later.callbacks - hidden.callbacks} callbacks in 1.5 s)`);
  check(later.sound === 'suspended' && later.blocks === hidden.blocks,
    `a hidden page's sound is paused (${later.sound}, ${later.blocks - hidden.blocks} blocks mixed)`);
  check(later.events[later.events.length - 1] === 'SessionEnded', `hiding the page ends the session (${later.events.slice(-2)})`);
  await setHidden(page, browser, false);
  await sleep(500);
  const back = await page.eval(`({ frames: Module.kivoFrames,
    sound: Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none' })`);
  check(back.frames > later.frames + 5 && back.sound === 'running' && await scene(page) === before,
    `a page shown again draws, sounds and stays where it was (${back.frames - later.frames} frames, ${back.sound}, ${await scene(page)})`);
}

function checkConsole(pages, what) {
  const problems = pages.flatMap((p) => p.problems);
  check(problems.length === 0, `the console has no error or warning ${what}${problems.length ? ':\n  ' + problems.slice(0, 20).join('\n  ') : ''}`);
}

// A site of its own (its own address, so its own worker and storage) that the test publishes new
// versions of while the game runs.
async function checkUpdates(browser, pages) {
  const folder = fs.mkdtempSync('/tmp/kivo-web-update-');
  fs.cpSync(site, folder, { recursive: true });
  const publish = (n) => {
    const index = path.join(folder, 'index.html'), worker = path.join(folder, 'sw.js');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace(/(<meta name="kivo-test-version"[^>]*>)?<\/head>/,
      `<meta name="kivo-test-version" content="${n}"></head>`));
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const version = '([0-9a-f]+)[^']*'/, `const version = '$1-${n}'`));
  };
  const { server, url } = await serve(folder);
  const page = await browser.newPage();
  pages.push(page);
  let navigations = 0;
  browser.on((msg) => { if (msg.sessionId === page.sessionId && msg.method === 'Page.frameNavigated' && !msg.params.frame.parentId) navigations++; });
  const running = () => page.eval(`(document.querySelector('meta[name="kivo-test-version"]') || { content: '1' }).content`);
  const waiting = () => page.waitFor('navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting))', 60, 'the new version waiting');
  try {
    await page.size(...sizes.phone);
    await start(page, url, 'the first version');
    await page.waitFor('navigator.serviceWorker.controller !== null', 30, 'the service worker');
    publish(2);
    await restart(page, 'the start after a new version');
    await waiting();
    const before = navigations;
    await sleep(1500);
    check(await running(page) === '1' && navigations === before,
      `the start that finds a new version plays the one it began with and does not start again (version ${await running(page)})`);
    await restart(page, 'the next start');
    const at = navigations;
    await sleep(1500);
    check(await running(page) === '2' && navigations === at, `the next start plays the new version at once (version ${await running(page)})`);

    // A page left open: it learns of the new version when it shows again, keeps it through a
    // station and takes it at the main menu.
    publish(3);
    await setHidden(page, browser, true);
    await setHidden(page, browser, false);
    await waiting();
    const open = navigations;
    const fingers = new Fingers(page);
    const play = await where(page, 'Canvas/Play/PlayButton');
    await fingers.down(play.x, play.y);
    await fingers.up();
    await page.waitFor(`UTF8ToString(Module._kivo_web_scene()) === 'CupLidSelect'`, 10, 'the cup and lid station');
    await sleep(1500);
    check(navigations === open && await running(page) === '2', 'a page left open keeps its version through a station');
    await page.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 });
    await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 });
    const taken = await page.waitFor(`(document.querySelector('meta[name="kivo-test-version"]') || {}).content === '3' &&
      typeof Module !== 'undefined' && Module.kivoFrames > 1`, 30, 'the new version at the main menu').then(() => true, () => false);
    check(taken && await scene(page) === 'MainMenu', `a page left open takes the new version at its return to the main menu (version ${await running(page)})`);
  } finally {
    await page.close();
    server.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// Pages started in landscape, each on an address of its own (a fresh saved game): a phone held
// sideways shows only the picture asking to turn it, which takes the taps, and turned upright it
// plays at once; a tablet held sideways and a laptop's window, clicked with a mouse,
// play from their start.
async function startedSideways(browser, pages) {
  const starts = [
    { what: 'a phone held sideways', size: sizes.phoneSideways, turnsTo: sizes.phone },
    { what: 'a tablet held sideways', size: sizes.landscape },
    { what: "a laptop's window", size: [1280, 720, 1], mouse: true },
  ];
  for (const s of starts) {
    const { server, url } = await serve(site);
    const page = await browser.newPage();
    pages.push(page);
    try {
      const [width, height, scale] = s.size;
      if (s.mouse) {
        await page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: false });
      } else {
        await page.size(...s.size);
      }
      await start(page, url, `the first frame on ${s.what}`);
      await sleep(1000);  // the first tap once the menu has been seen a moment
      const press = async () => {
        const p = await where(page, 'Canvas/Play/PlayButton');
        if (s.mouse) {
          for (const type of ['mousePressed', 'mouseReleased'])
            await page.send('Input.dispatchMouseEvent', { type, x: p.x, y: p.y, button: 'left', clickCount: 1 });
        } else {
          const fingers = new Fingers(page);
          await fingers.down(p.x, p.y);
          await fingers.up();
        }
        await sleep(1200);
        return scene(page);
      };
      await shoot(page, '00-started', `started-${width}x${height}`);
      if (s.turnsTo) {
        const seen = await press();
        check(seen === 'MainMenu', `${s.what}: a tap on Play reaches only the picture asking to turn it (${seen})`);
        await page.size(...s.turnsTo);
        await sleep(600);
      }
      const seen = await press();
      check(seen === 'CupLidSelect', `${s.what}${s.turnsTo ? ', turned upright,' : ''} plays from its start: Play leads on (${seen})`);
    } finally {
      await page.close();
      server.close();
    }
  }
}

// The whole road once more at another shape, on an address of its own (a fresh saved game).
async function playRoadAt(browser, pages, size) {
  const { server, url } = await serve(site);
  const page = await browser.newPage();
  pages.push(page);
  try {
    await page.size(...sizes[size]);
    await start(page, url);
    await sleep(1000);  // the first tap once the menu has been seen a moment, as a child's
    await playRoad(page, size);
  } finally {
    await page.close();
    server.close();
  }
}

const { server, url } = await serve(site);
const browser = await launch();
const pages = [];
let page;
try {
  page = await browser.newPage();
  pages.push(page);
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: countCallbacks });
  await page.size(...sizes.phone);
  await start(page, url);
  check(await scene(page) === 'MainMenu', 'the page draws the main menu');
  check(await page.eval('!(Module.SDL2 && Module.SDL2.audioContext)'), 'the page makes no sound output before the first touch');
  await playRoad(page);
  const sound = await page.eval('Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"');
  const sounds = await page.eval(`FS.readdir('/assets/Audio').filter((f) => f.endsWith('.wav')).length`);
  const blocks = await page.eval('Module.kivoSoundBlocks');
  check(sound === 'running' && sounds > 0 && blocks > 0,
    `sound plays once the page has been touched (${sound}, ${sounds} sounds fetched after the first frame, ${blocks} blocks mixed for the worklet)`);
  await hideAndShow(page, browser);
  const before = await saved(page);
  check(before.CompletedDrinkCount === 3,
    `three entries into the drink station are counted, one of them drinking again (${before.CompletedDrinkCount})`);

  await page.send('Page.reload', {});
  await sleep(200);
  await page.waitFor('typeof Module !== "undefined" && Module.kivoFrames > 1', 90, 'the reloaded game');
  const after = await saved(page);
  const names = JSON.parse(after.ChillingNames || '[]');
  check(after.CompletedDrinkCount === 3 && names.includes('Mia'),
    `the drink count and the named score outlive a reload (${after.CompletedDrinkCount}, ${after.ChillingNames})`);
  // The drink made before the reload stands in the gallery, once, and opens big.
  {
    const fingers = new Fingers(page);
    const tap = async (element) => { const p = await where(page, element); await fingers.down(p.x, p.y); await fingers.up(); };
    await tap('Canvas/GalleryButton');
    await sleep(800);
    const tiles = await page.eval(`UTF8ToString(Module.ccall('kivo_web_point', 'number', ['string'], ['Canvas/SafeArea/Grid/Content/Drink1']))`);
    check(await scene(page) === 'Gallery' && !tiles, 'the gallery after a reload holds the one drink made');
    await tap('Canvas/SafeArea/Grid/Content/Drink0');
    await sleep(600);
    check(!!(await where(page, 'Canvas/Viewer/KivoParent/KivoRoot').catch(() => null)), 'the kept drink opens big after a reload');
    await shoot(page, '34-gallery-after-reload', 'phone');
    await tap('Canvas/SafeArea/TopBar/BackButton');
    await sleep(300);
    await tap('Canvas/SafeArea/TopBar/BackButton');
    await sleep(600);
  }

  await backButton(page, url);

  const second = await browser.newPage();
  pages.push(second);
  await second.send('Page.navigate', { url });
  const refused = await second.waitFor('typeof Module !== "undefined" && Module.kivoRefused', 60, 'a refusal').catch(() => false);
  const note = await second.eval('document.getElementById("note").hidden ? "" : document.getElementById("note").textContent');
  check(refused && note.length > 0 && !(await second.eval('Module.kivoFrames > 0')), `a second tab is refused ("${note}")`);
  await second.close();

  await page.waitFor('navigator.serviceWorker.controller !== null', 30, 'the service worker');
  await page.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await page.send('Page.reload', {});
  await sleep(200);
  const offline = await page.waitFor('typeof Module !== "undefined" && Module.kivoFrames > 1', 60, 'the offline start')
    .then(() => true, () => false);
  check(offline, 'the game starts with no network');
  await page.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });

  await checkUpdates(browser, pages);
  checkConsole(pages, 'on the phone, at every station at every shape, hidden and shown, reloaded and updated');
  for (const size of ['tablet']) {
    const from = pages.length;
    await playRoadAt(browser, pages, size);
    checkConsole(pages.slice(from), `over the whole road on a ${size}`);
  }
  {
    const from = pages.length;
    await startedSideways(browser, pages);
    checkConsole(pages.slice(from), 'on pages started in landscape');
  }

  // The person's own language: a page started with German as the browser's language shows the
  // game's dialogs in German, and so does the page's own message to a second tab.
  await page.close();
  pages.splice(0, pages.length);
  const german = await browser.newPage();
  pages.push(german);
  const agent = await german.eval('navigator.userAgent');
  await german.send('Emulation.setUserAgentOverride', { userAgent: agent, acceptLanguage: 'de-DE,de' });
  await german.size(...sizes.phone);
  await start(german, url, 'the German page');
  await sleep(600);  // a tap sooner after a scene is shown is taken as meant for the one before
  const fingers = new Fingers(german);
  const tap = async (element) => { const p = await where(german, element); await fingers.down(p.x, p.y); await fingers.up(); };
  await sleep(1000);
  await tap('Canvas/Play/PlayButton');
  await german.waitFor('UTF8ToString(Module._kivo_web_scene()) === "CupLidSelect"', 20, 'the cup and lid station');
  await sleep(700);
  await tap('Canvas/SafeArea/TopBar/PaintButton');
  await german.waitFor(`UTF8ToString(Module.ccall('kivo_web_text', 'number', ['string'], ['Canvas/MessageDialog/Panel/Title']))`,
    10, 'the dialog').catch(() => '');
  const title = await text(german, 'Canvas/MessageDialog/Panel/Title');
  const message = await text(german, 'Canvas/MessageDialog/Panel/Message');
  check(title === 'Hoppla' && message === 'Wähle zuerst einen Becher und einen Deckel!',
    `a German browser gets German dialogs ("${title}: ${message}")`);
  const germanSecond = await browser.newPage();
  pages.push(germanSecond);
  await germanSecond.send('Emulation.setUserAgentOverride', { userAgent: agent, acceptLanguage: 'de-DE,de' });
  await germanSecond.send('Page.navigate', { url });
  const germanNote = await germanSecond.waitFor(
    '!document.getElementById("note").hidden && document.getElementById("note").textContent.startsWith("KIVO ist")',
    30, 'the German refusal').then(() => germanSecond.eval('document.getElementById("note").textContent'), () => '');
  check(germanNote.length > 0, `a second German tab is refused in German ("${germanNote}")`);
  checkConsole(pages, 'in German');
} catch (e) {
  failed++;
  console.log(`FAILED - ${e.message}`);
}
if (failed) for (const p of pages) console.log(`--- what the page printed:\n${p.console.join('\n')}`);
await browser.close();
server.close();
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
