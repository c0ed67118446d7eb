// TELURA's web build in headless Chromium, held against the Linux build:
// for the same clock, observer and keys the page's canvas (TELURA_SCALE=1)
// shows the Linux build's headless dump pixel for pixel. Also the mouse,
// setups kept over a reload, printing as a download and the shell key.
//
//   node web_test.js SITE TELURA TEXT_DUMP_PICTURE
// SITE: build-web/site; TELURA: the Linux build's program; TEXT_DUMP_PICTURE:
// its tool that draws a text dump as the window shows it.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

const [SITE, TELURA, TEXT_PICTURE] = process.argv.slice(2).map((p) => path.resolve(p));
const CLOCK = '2024-08-12 22:30:00';
const WORK = fs.mkdtempSync(path.join(os.tmpdir(), 'telura-web-'));
const SETUP_FOLDER = '/home/web_user/.config/telura';
let server, origin, browser, failed = false;

function chromiumPath() {
  for (const dir of (process.env.PATH || '').split(':')) {
    const candidate = path.join(dir, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium on PATH (Debian: apt-get install chromium)');
}

before(async () => {
  server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(SITE, path.normalize(name));
    if (!file.startsWith(SITE) || !fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png' };
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
  // The machine may have no outside network: nothing is fetched but the page.
  browser = await chromium.launch({
    executablePath: chromiumPath(), headless: true,
    args: ['--disable-background-networking', '--disable-component-update', '--disable-default-apps',
           '--disable-sync', '--no-first-run', '--disable-gpu', '--mute-audio'],
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  if (!failed) fs.rmSync(WORK, { recursive: true, force: true });
});

// The Linux build headless: `script` with the same settings the page gets;
// the folder of its dumps.
function linuxRun(name, script, settings) {
  const folder = path.join(WORK, name);
  fs.mkdirSync(path.join(folder, 'screens'), { recursive: true });
  fs.writeFileSync(path.join(folder, 'script'), script);
  const env = {};
  for (const [k, v] of Object.entries(process.env))
    if (!k.startsWith('TELURA') && k !== 'DISPLAY' && k !== 'WAYLAND_DISPLAY') env[k] = v;
  Object.assign(env, {
    TELURA_VIDEO: 'headless', TELURA_INPUT: path.join(folder, 'script'), TELURA_SCREENS: path.join(folder, 'screens'),
    XDG_CONFIG_HOME: path.join(folder, 'config'), HOME: folder, CUPS_SERVER: path.join(folder, 'no-print-system'),
    TELURA_PRINTER: 'none', PAPERSIZE: 'a4', TZ: 'UTC',
  }, settings);
  const r = childProcess.spawnSync(TELURA, [], { env, cwd: folder, timeout: 120000 });
  assert.ok(r.status === 0 || r.status === 3, `linux run ${name}: status ${r.status}\n${r.stderr}`);
  return folder;
}

// A dump as the window shows it at scale 1: the PNG itself in graphics, the
// text cells drawn in text mode (`edit` may change the text first).
function dumpPicture(folder, name, edit) {
  const base = path.join(folder, 'screens', name);
  if (fs.existsSync(base + '.png')) return fs.readFileSync(base + '.png');
  if (edit) fs.writeFileSync(base + '.txt', edit(fs.readFileSync(base + '.txt', 'utf8')));
  const out = base + '-picture.png';
  childProcess.execFileSync(TEXT_PICTURE, [base, out]);
  return fs.readFileSync(out);
}

async function openPage(settings) {
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  page.messages = [];
  page.on('console', (m) => page.messages.push(m.text()));
  page.on('pageerror', (e) => page.messages.push('page error: ' + e.message));
  await page.goto(origin + '/index.html?' + new URLSearchParams({ TELURA_SCALE: '1', ...settings }));
  await page.waitForFunction(() => typeof FS !== 'undefined' && window.Module && Module.calledRun, null,
                             { timeout: 60000 });
  return page;
}

// Differences between the canvas and the PNG `picture` (outside `masks`,
// rectangles [x0, y0, x1, y1) of the canvas that may differ).
function canvasDifference(page, picture, masks) {
  return page.evaluate(async ({ data, masks }) => {
    const canvas = document.getElementById('canvas');
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    if (canvas.width !== image.width || canvas.height !== image.height)
      return { size: `${canvas.width}x${canvas.height}, not ${image.width}x${image.height}`, pixels: -1 };
    const scratch = document.createElement('canvas');
    scratch.width = image.width;
    scratch.height = image.height;
    const drawn = scratch.getContext('2d');
    drawn.drawImage(image, 0, 0);
    const want = drawn.getImageData(0, 0, image.width, image.height).data;
    const shown = canvas.getContext('2d').getImageData(0, 0, image.width, image.height).data;
    let pixels = 0;
    for (let y = 0; y < image.height; ++y)
      for (let x = 0; x < image.width; ++x) {
        if (masks.some(([x0, y0, x1, y1]) => x >= x0 && x < x1 && y >= y0 && y < y1)) continue;
        const i = 4 * (y * image.width + x);
        if (shown[i] !== want[i] || shown[i + 1] !== want[i + 1] || shown[i + 2] !== want[i + 2]) ++pixels;
      }
    return { size: '', pixels };
  }, { data: picture.toString('base64'), masks });
}

// Waits until the canvas shows `picture` (the program gets there at its own
// pace, and text blinks); fails with what still differs after `seconds`.
async function expectCanvas(page, picture, what, masks = [], seconds = 30, meanwhile = null) {
  const end = Date.now() + seconds * 1000;
  let last;
  for (;;) {
    if (meanwhile) await meanwhile();
    last = await canvasDifference(page, picture, masks);
    if (last.pixels === 0) return;
    if (Date.now() > end) break;
    await page.waitForTimeout(100);
  }
  const shot = path.join(WORK, what.replace(/\W+/g, '-') + '.png');
  fs.writeFileSync(shot, Buffer.from((await page.evaluate(() =>
    document.getElementById('canvas').toDataURL('image/png'))).split(',')[1], 'base64'));
  failed = true;
  assert.fail(`${what}: the canvas ${last.size || 'differs in ' + last.pixels + ' pixels'} (kept in ${shot})`);
}

async function press(page, keys) {
  for (const key of keys) await page.keyboard.press(key);
}

// Browser key names of the input script's key names.
const BROWSER_KEY = { esc: 'Escape', enter: 'Enter', pgdn: 'PageDown', right: 'ArrowRight', left: 'ArrowLeft',
                      tab: 'Tab', up: 'ArrowUp', down: 'ArrowDown' };
const browserKeys = (keys) => keys.map((k) => BROWSER_KEY[k] || k);

// The tour of the screens: the keys of each step, how the script waits after
// them, and the screen then dumped and held against the canvas.
const TO_JUPITER = [...Array(16).fill('pgdn'), ...Array(24).fill('right')];
const TOUR = [
  { keys: [], then: 'wait', dump: 'menu' },
  { keys: ['1'], then: 'frames 2', dump: 'horizon' },
  { keys: ['esc'], then: 'wait', dump: 'menu-again' },
  { keys: ['3'], then: 'frames 2', dump: 'sky-map' },
  { keys: ['p'], then: 'wait', dump: 'pick' },
  { keys: [...TO_JUPITER, 's'], then: 'wait', dump: 'pick-panel' },
  { keys: ['x'], then: 'wait', dump: 'panel-closed' },
  { keys: ['esc'], then: 'frames 1', dump: 'pick-left' },
  { keys: ['esc'], then: 'wait', dump: 'menu-from-map' },
  { keys: ['4'], then: 'wait', dump: 'orbit-form' },
  { keys: ['esc'], then: 'frames 2', dump: 'solar-orbits' },
  { keys: ['esc'], then: 'wait', dump: 'menu-from-orbits' },
  { keys: ['9'], then: 'wait', dump: 'positions-table' },
];

for (const ephemeris of ['classical', 'precise']) {
  test(`the screens of the ${ephemeris} ephemeris are the Linux build's, pixel for pixel`, async () => {
    const settings = { TELURA_CLOCK: CLOCK, TELURA_EPHEMERIS: ephemeris, TELURA_MOUSE: 'off' };
    const script = TOUR.map((s) => (s.keys.length ? `key ${s.keys.join(' ')}\n` : '') + `${s.then}\ndump ${s.dump}\n`);
    const linux = linuxRun('tour-' + ephemeris, script.join(''), settings);
    const page = await openPage(settings);
    for (const step of TOUR) {
      await press(page, browserKeys(step.keys));
      await expectCanvas(page, dumpPicture(linux, step.dump), `${ephemeris} ${step.dump}`);
      // A running display shows its picture from the first frame on; the
      // script's keys come after its frames.
      if (step.then.startsWith('frames')) await page.waitForTimeout(500);
    }
    await page.context().close();
  });
}

test('the address sets the environment: a canvas of the mode\'s own size, unknown names on the console', async () => {
  const page = await openPage({ TELURA_CLOCK: CLOCK, TELURA_MOUSE: 'off', TELURA_SCALE: '2', TELURA_COLOUR: 'x' });
  await page.waitForFunction(() => document.getElementById('canvas').width === 1280, null, { timeout: 30000 });
  assert.strictEqual(await page.evaluate(() => document.getElementById('canvas').height), 960);
  assert.ok(page.messages.some((m) => /TELURA_COLOUR in the page's address is not a setting of TELURA/.test(m)),
            page.messages.join('\n'));
  assert.strictEqual(await page.title(), 'TELURA');
  await page.context().close();
});

test('a right click, a chord and a left click act on the main menu as in the Linux build', async () => {
  // Text cells are 8 x 16 canvas pixels and 8 x 8 driver units; the pointer's
  // cell is shown inverted in the window (a dump has no pointer), and over
  // graphics the arrow stands near it.
  const x = 100, y = 136;                            // in the cell of "1 - Horizon"
  const cell = [[96, 128, 104, 144]];
  const settings = { TELURA_CLOCK: CLOCK };
  const linux = linuxRun('mouse', `wait\nat ${x} ${y / 2}\ndump menu\nclick R\nwait\ndump tab\nchord LR\nwait\n` +
                         'dump opened\nkey esc\nwait\ndump back\nkey esc\nwait\ndump menu-again\nclick L\nframes 2\n' +
                         'dump horizon\n', settings);
  const page = await openPage(settings);
  await page.waitForFunction(() => document.getElementById('canvas').height === 400, null, { timeout: 30000 });
  const box = await page.locator('#canvas').boundingBox();
  const px = box.x + x, py = box.y + y;          // the canvas stands in the middle of the page
  // Moved until the menu has the pointer there (the menu puts it in the
  // middle as it starts).
  let nudge = 0;
  await expectCanvas(page, dumpPicture(linux, 'menu'), 'mouse: menu', cell, 30,
                     () => page.mouse.move(px + (nudge++ % 2), py));
  await page.mouse.click(px, py, { button: 'right' });
  await expectCanvas(page, dumpPicture(linux, 'tab'), 'mouse: right click', cell);
  await page.mouse.down({ button: 'left' });
  await page.mouse.down({ button: 'right' });
  await page.mouse.up({ button: 'left' });
  await page.mouse.up({ button: 'right' });
  await expectCanvas(page, dumpPicture(linux, 'opened'), 'mouse: chord', cell);
  await press(page, ['Escape']);
  await expectCanvas(page, dumpPicture(linux, 'back'), 'mouse: back', cell);
  await press(page, ['Escape']);
  await expectCanvas(page, dumpPicture(linux, 'menu-again'), 'mouse: no highlight', cell);
  await page.mouse.click(px, py);
  await expectCanvas(page, dumpPicture(linux, 'horizon'), 'mouse: left click', [[60, 40, 160, 220]]);
  await page.context().close();
});

test('pick mode locks the pointer on a click; relative motion moves the arrow; Esc and leaving the tab release it', async () => {
  // The Linux build's pointer is captured as pick mode starts; the page's
  // lock waits for the user's click, which then picks as it would there.
  // Motion while the pointer is released leaves the arrow where it is; a
  // click locks it again and is the user's, not the program's.
  const settings = { TELURA_CLOCK: CLOCK };
  const linux = linuxRun('pointer-lock', 'key 3\nframes 2\ndump sky-map\nkey p\nwait\ndump pick\nclick L\nwait\n' +
                         'dump panel\nkey x\nwait\ndump closed\nmove 40 24\nwait\ndump moved\nmove -64 16\nwait\n' +
                         'dump moved-again\nkey esc\nframes 1\ndump left\n', settings);
  const page = await openPage(settings);
  const box = await page.locator('#canvas').boundingBox();
  let x = box.x + 300, y = box.y + 200;
  const moveBy = async (dx, dy) => page.mouse.move(x += dx, y += dy);
  const locked = () => page.evaluate(() => document.pointerLockElement === document.getElementById('canvas'));
  const lockIs = (want) => page.waitForFunction((want) =>
    (document.pointerLockElement === document.getElementById('canvas')) === want, want, { timeout: 10000 });
  await page.mouse.move(x, y);                       // on the canvas, as a hand takes the mouse
  await press(page, ['3']);
  await expectCanvas(page, dumpPicture(linux, 'sky-map'), 'lock: sky map');
  await page.waitForTimeout(500);
  await press(page, ['p']);
  await expectCanvas(page, dumpPicture(linux, 'pick'), 'lock: pick mode');
  assert.strictEqual(await locked(), false, 'the pointer is locked before any click');
  await page.mouse.click(x, y, { delay: 100 });
  await lockIs(true);
  await expectCanvas(page, dumpPicture(linux, 'panel'), 'lock: the click picks');
  assert.ok(await locked(), 'the lock holds once the click is taken');
  await press(page, ['x']);
  await expectCanvas(page, dumpPicture(linux, 'closed'), 'lock: panel closed');
  await moveBy(40, 24);
  await expectCanvas(page, dumpPicture(linux, 'moved'), 'lock: relative motion');
  assert.ok(await locked(), 'the lock holds while the arrow moves');
  // Esc gives the pointer back and stays out of the program (pick mode goes on).
  await press(page, ['Escape']);
  await lockIs(false);
  await moveBy(50, -30);                             // released: the arrow stays
  await page.mouse.click(x, y, { delay: 100 });      // locks again, picks nothing
  await lockIs(true);
  await moveBy(-64, 16);
  await expectCanvas(page, dumpPicture(linux, 'moved-again'), 'lock: motion after Esc and a click');
  // Another tab in front releases it too.
  const other = await page.context().newPage();
  await other.bringToFront();
  await lockIs(false);
  await page.bringToFront();
  await other.close();
  await moveBy(20, 20);
  // An Esc with nothing locked is the program's: it leaves pick mode.
  await press(page, ['Escape']);
  await expectCanvas(page, dumpPicture(linux, 'left'), 'lock: pick mode left');
  assert.strictEqual(await locked(), false);
  await page.context().close();
});

// The rows of a text dump that hold `pattern`, as canvas rectangles.
function rowsHolding(folder, name, pattern) {
  const lines = fs.readFileSync(path.join(folder, 'screens', name + '.txt'), 'utf8').split('\n');
  return lines.flatMap((line, row) => (pattern.test(line) ? [[0, 16 * row, 640, 16 * row + 16]] : []));
}

test('a setup saved in the page survives a reload, as the Linux build writes it', async () => {
  const settings = { TELURA_CLOCK: CLOCK, TELURA_MOUSE: 'off' };
  // Menu Save (from no highlight), the name, the comment.
  const linux = linuxRun('save', 'wait\ndump menu\nkey left left enter\ntype mysky\nkey enter\ntype roof\n' +
                         'key enter\nwait\ndump saved\n', settings);
  const saved = fs.readFileSync(path.join(linux, 'config', 'telura', 'mysky.mnu'));
  const page = await openPage(settings);
  await expectCanvas(page, dumpPicture(linux, 'menu'), 'save: menu');
  await press(page, ['ArrowLeft', 'ArrowLeft', 'Enter']);
  await page.keyboard.type('mysky');
  await press(page, ['Enter']);
  await page.keyboard.type('roof');
  await press(page, ['Enter']);
  // The same screen but for the folder named.
  await expectCanvas(page, dumpPicture(linux, 'saved'), 'save: saved', rowsHolding(linux, 'saved', /config|telura\//));
  await page.reload();
  await page.waitForFunction(() => typeof FS !== 'undefined' && Module.calledRun, null, { timeout: 60000 });
  const kept = await page.evaluate((folder) => {
    if (!FS.analyzePath(folder).exists) return 'no folder ' + folder + ' ' + JSON.stringify([location.href, performance.now(), FS.analyzePath('/home/web_user').exists, FS.analyzePath('/usr/share/telura/starfile').exists]);
    const names = FS.readdir(folder);
    return names.includes('mysky.mnu') ? Array.from(FS.readFile(folder + '/mysky.mnu')) : names;
  }, SETUP_FOLDER);
  assert.deepStrictEqual(Buffer.from(kept), saved);
  await page.context().close();
});

// The picture of a text dump with the text `from` replaced by `to` in the
// colours `from` had, the cells it leaves in those after it: the Linux
// build's screen with the web build's words.
function dumpPictureSaying(folder, name, from, to) {
  const base = path.join(folder, 'screens', name);
  const text = fs.readFileSync(base + '.txt', 'utf8').split('\n').map((line) => Array.from(line));
  const attr = fs.readFileSync(base + '.attr', 'utf8').split('\n');
  const row = text.findIndex((line) => line.join('').includes(from));
  assert.ok(row >= 0, `${name}: no "${from}"`);
  const col = Array.from(text[row].join('').split(from)[0]).length;
  const colour = attr[row].substr(2 * col, 2), after = attr[row].substr(2 * (col + from.length), 2);
  const cells = attr[row].match(/../g);
  for (let i = 0; i < Math.max(from.length, to.length); ++i) {
    text[row][col + i] = i < to.length ? to[i] : ' ';
    cells[col + i] = i < to.length ? colour : after;
  }
  attr[row] = cells.join('');
  const edited = base + '-web';
  fs.writeFileSync(edited + '.txt', text.map((line) => line.join('')).join('\n'));
  fs.writeFileSync(edited + '.attr', attr.join('\n'));
  childProcess.execFileSync(TEXT_PICTURE, [edited, edited + '.png']);
  return fs.readFileSync(edited + '.png');
}

// The browser's storage refusing the copy, as a full storage does (the
// transaction aborted at its first write) and as a window that keeps nothing
// does (the database cannot be opened).
const REFUSALS = [
  { name: 'full', reason: 'No space left on device', browser: /QuotaExceededError/, refuse: () => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      const request = put.apply(this, args);
      Object.defineProperty(this.transaction, 'error',
                            { value: new DOMException('The quota has been exceeded.', 'QuotaExceededError') });
      this.transaction.abort();
      return request;
    };
  } },
  { name: 'private', reason: 'Permission denied', browser: /SecurityError/, refuse: () => {
    IDBFactory.prototype.open = () => { throw new DOMException('The page may not keep data.', 'SecurityError'); };
  } },
];

for (const refusal of REFUSALS) {
  test(`a save the browser refuses (${refusal.name}) says why on the line below, and the program goes on`, async () => {
    const settings = { TELURA_CLOCK: CLOCK, TELURA_MOUSE: 'off', TELURA_PRINTER: 'sky.pdf', TELURA_PAPER: 'a4' };
    // The Linux build refused the same save after the comment (the name is
    // a folder there): its screen with the browser's reason.
    const name = 'refused-' + refusal.name;
    fs.mkdirSync(path.join(WORK, name, 'config', 'telura', 'mysky.mnu'), { recursive: true });
    const linux = linuxRun(name, 'wait\ndump menu\nkey left left enter\ntype mysky\nkey enter\ntype roof\n' +
                           'key enter\nwait\ndump refused\nkey x\nwait\ndump menu-again\n' +
                           'key 1\nframes 1\ndump horizon\n', settings);
    const refused = dumpPictureSaying(linux, 'refused', 'Is a directory', refusal.reason);
    // The folder's name differs: from its opening quote on, the row may.
    const rows = fs.readFileSync(path.join(linux, 'screens', 'refused.txt'), 'utf8').split('\n');
    const pathRow = rows.findIndex((r) => r.includes('Error opening \''));
    const cells = Array.from(rows[pathRow]);
    const folderName = [[8 * cells.indexOf('\''), 16 * pathRow, 8 * cells.lastIndexOf('│'), 16 * pathRow + 16]];
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
    await context.addInitScript(refusal.refuse);
    const page = await context.newPage();
    page.messages = [];
    page.on('console', (m) => page.messages.push(m.text()));
    await page.goto(origin + '/index.html?' + new URLSearchParams({ TELURA_SCALE: '1', ...settings }));
    await expectCanvas(page, dumpPicture(linux, 'menu'), `${name}: menu`);
    await press(page, ['ArrowLeft', 'ArrowLeft', 'Enter']);
    await page.keyboard.type('mysky');
    await press(page, ['Enter']);
    await page.keyboard.type('roof');
    await press(page, ['Enter']);
    await expectCanvas(page, refused, `${name}: refused`, folderName);
    // The folder shows what the browser keeps: no new file; the console has
    // the browser's own words.
    assert.strictEqual(await page.evaluate((file) => FS.analyzePath(file).exists, SETUP_FOLDER + '/mysky.mnu'), false);
    assert.ok(page.messages.some((m) => /mysky\.mnu: the browser did not keep it: /.test(m) && refusal.browser.test(m)),
              page.messages.join('\n'));
    await press(page, ['x']);
    await expectCanvas(page, dumpPicture(linux, 'menu-again'), `${name}: back in the menu`);
    // A printed page is no setup file: it still goes to the browser.
    // A key typed before the display has drawn its frame is dropped by it:
    // the print key waits for the picture.
    await press(page, ['1']);
    await expectCanvas(page, dumpPicture(linux, 'horizon'), `${name}: horizon`);
    const download = page.waitForEvent('download', { timeout: 60000 });
    await press(page, ['l']);
    assert.strictEqual((await download).suggestedFilename(), 'sky.pdf');
    await context.close();
  });
}

test('printing hands the page to the browser as a download of the Linux build\'s PDF', async () => {
  const settings = { TELURA_CLOCK: CLOCK, TELURA_MOUSE: 'off', TELURA_PRINTER: 'sky.pdf', TELURA_PAPER: 'a4' };
  const linux = linuxRun('print', 'wait\ndump menu\nkey 1\nframes 1\ndump horizon\nkey l\nframes 2\n', settings);
  const page = await openPage(settings);
  await expectCanvas(page, dumpPicture(linux, 'menu'), 'print: menu');
  await press(page, ['1']);
  await expectCanvas(page, dumpPicture(linux, 'horizon'), 'print: horizon');
  const download = page.waitForEvent('download', { timeout: 60000 });
  await press(page, ['l']);
  const file = await download;
  assert.strictEqual(file.suggestedFilename(), 'sky.pdf');
  const got = path.join(WORK, 'downloaded.pdf');
  await file.saveAs(got);
  assert.strictEqual(fs.readFileSync(got).subarray(0, 5).toString(), '%PDF-');
  // The same page: both drawn by poppler at a low resolution.
  const picture = (pdf) => childProcess.execFileSync('pdftoppm', ['-r', '20', '-gray', pdf]);
  assert.ok(picture(got).equals(picture(path.join(linux, 'sky.pdf'))), 'the downloaded page differs from the Linux one');
  await page.context().close();
});

test('the shell key says in one line that a browser has no command shell; the end of the run is told on the page', async () => {
  const settings = { TELURA_CLOCK: CLOCK, TELURA_MOUSE: 'off' };
  // The Linux build started from no terminal says why it cannot run the
  // shell; the page gives the browser's reason in its place.
  const linux = linuxRun('shell', 'wait\ndump menu\nkey ^\nwait\ndump refused\n', settings);
  const page = await openPage(settings);
  await expectCanvas(page, dumpPicture(linux, 'menu'), 'shell: menu');
  await press(page, ['^']);
  const refused = dumpPicture(linux, 'refused', (text) => {
    const rows = text.split('\n');
    const said = rows.findIndex((r) => r.startsWith('The command shell cannot run:'));
    const prompt = rows.findIndex((r) => r.startsWith('Press any key'));
    assert.ok(said > 0 && prompt > said, text);
    const blank = ' '.repeat(80);
    const web = [...rows.slice(0, said), 'The command shell cannot run: there is no command shell in a web browser',
                 '', rows[prompt]];
    while (web.length < 25) web.push('');
    return web.map((r) => (r + blank).slice(0, 80)).join('\n') + '\n';
  });
  await expectCanvas(page, refused, 'shell: message');
  // Back in the menu, Esc and Y end the run: the page says so.
  await press(page, ['x']);
  await expectCanvas(page, dumpPicture(linux, 'menu'), 'shell: back in the menu');
  await press(page, ['Escape']);
  await page.waitForTimeout(500);
  await press(page, ['y']);
  await page.waitForFunction(() => /TELURA has ended/.test(document.getElementById('note').textContent), null,
                             { timeout: 10000 });
  await page.context().close();
});
