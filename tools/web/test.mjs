// The browser test: the built site (tools/web/build.sh) in headless Chromium, played by touch
// events alone. It waits for the first frame, plays the whole road of a drink (the screenshot
// tour's script, tools/shots/tour.txt) with a pinch and a twist of a sticker on the way, keeps a
// picture of each station at phone, tablet and landscape sizes, double taps on the way and a pinch
// beside the game's column of a landscape page, then checks that the saved game outlives a reload,
// that the browser's back button goes back in the game and leaves only from its main menu, that a
// second tab is refused and that the game starts offline; last, a page started with German as the
// browser's language speaks German.
//     node --experimental-websocket tools/web/test.mjs [SITE] [SHOTS]
import fs from 'node:fs';
import path from 'node:path';
import { launch, sleep } from './browser.mjs';
import { serve } from './serve.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const site = process.argv[2] || 'build/web/site';
const shots = process.argv[3] || 'build/web/shots';
const sizes = { phone: [390, 844, 2], tablet: [768, 1024, 2], landscape: [844, 390, 2] };
// Shots taken at every size: one picture of each station on the road.
const stations = new Set(['01-main-menu', '04-cup-lid-station', '08-flavor-station', '13-cleaning', '16-decorate',
  '20-drink-station', '22-chilling-ready', '25-scores-new-entry']);
const sceneAt = {
  '01-main-menu': 'MainMenu', '02-info-popup': 'MainMenu', '04-cup-lid-station': 'CupLidSelect',
  '08-flavor-station': 'FlavorFill', '13-cleaning': 'CleaningMinigame', '16-decorate': 'Decorate',
  '20-drink-station': 'Drink', '22-chilling-ready': 'ChillingMinigame', '25-scores-new-entry': 'ChillingScores',
  '27-chilling-again': 'ChillingMinigame', '28-main-menu-again': 'MainMenu',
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
  for (const [x, d0, d1] of [[Math.round(width * 0.18), 120, 60], [Math.round(width * 0.78), 60, 120]]) {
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

async function playRoad(page) {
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
        await pinchBesideTheColumn(page, fingers);
      }
      lastShot = rest;
      seen[rest] = await scene(page);
      await shoot(page, rest, 'phone');
      if (stations.has(rest)) {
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
    check(seen[shot] === expected, `${shot} shows ${expected}${seen[shot] === expected ? '' : ` (saw ${seen[shot]})`}`);
}

const { server, url } = await serve(site);
const browser = await launch();
const pages = [];
let page;
try {
  page = await browser.newPage();
  pages.push(page);
  await page.size(...sizes.phone);
  await start(page, url);
  check(await scene(page) === 'MainMenu', 'the page draws the main menu');
  await playRoad(page);
  const before = await saved(page);
  check(before.CompletedDrinkCount === 2, `two entries into the drink station are counted (${before.CompletedDrinkCount})`);

  await page.send('Page.reload', {});
  await sleep(200);
  await page.waitFor('typeof Module !== "undefined" && Module.kivoFrames > 1', 90, 'the reloaded game');
  const after = await saved(page);
  const names = JSON.parse(after.ChillingNames || '[]');
  check(after.CompletedDrinkCount === 2 && names.includes('Mia'),
    `the drink count and the named score outlive a reload (${after.CompletedDrinkCount}, ${after.ChillingNames})`);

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
} catch (e) {
  failed++;
  console.log(`FAILED - ${e.message}`);
}
if (failed) for (const p of pages) console.log(`--- what the page printed:\n${p.console.join('\n')}`);
await browser.close();
server.close();
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
