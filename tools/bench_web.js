// The web build's figures: the size of telura.wasm (and gzip-compressed),
// the time from opening the page to the main menu, and the CPU the page's
// renderer process uses while the main menu waits for a key (from /proc,
// over 10 seconds). Run by tools/bench_web.sh.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');
const { execFileSync } = require('node:child_process');
const { chromium } = require(path.join(__dirname, '../tests/web/node_modules/playwright-core'));

const site = path.resolve(process.argv[2]);
const seconds = Number(process.argv[3] || 10);
const ticks = Number(execFileSync('getconf', ['CLK_TCK']).toString());

// CPU ticks so far of each process whose command line says `type`.
function cpuOf(type) {
  const found = {};
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const command = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (!/chrom/.test(command) || !command.includes(`--type=${type}`)) continue;
      const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      found[pid] = Number(fields[11]) + Number(fields[12]);
    } catch (e) { /* gone meanwhile */ }
  }
  return found;
}

(async () => {
  const wasm = fs.readFileSync(path.join(site, 'telura.wasm'));
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://x').pathname.replace(/^\/+/, '') || 'index.html';
    const file = path.join(site, path.normalize(name));
    if (!file.startsWith(site) || !fs.existsSync(file)) { response.writeHead(404); response.end(); return; }
    const type = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' }[path.extname(file)];
    response.writeHead(200, { 'Content-Type': type || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const browser = await chromium.launch({
    executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(), headless: true,
    args: ['--disable-background-networking', '--disable-component-update', '--no-first-run', '--mute-audio'],
  });
  const page = await browser.newPage({ viewport: { width: 1280, height: 960 } });
  const start = Date.now();
  // The main menu is the text screen after the start screen's graphics: a
  // canvas of 640 x 400 after one of 640 x 480 at scale 1.
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html?TELURA_SCALE=1`);
  const canvasHeight = (h) => page.waitForFunction((h) => document.getElementById('canvas').height === h, h,
                                                   { timeout: 120000, polling: 20 });
  await canvasHeight(480);
  const toStart = (Date.now() - start) / 1000;
  await canvasHeight(400);
  const toMenu = (Date.now() - start) / 1000;
  await page.waitForTimeout(2000);                 // the menu drawn and waiting
  const before = cpuOf('renderer');
  await page.waitForTimeout(seconds * 1000);
  const after = cpuOf('renderer');
  let used = 0;
  for (const pid of Object.keys(after)) used += after[pid] - (before[pid] || 0);
  await browser.close();
  server.close();
  console.log(`telura.wasm: ${(wasm.length / 1048576).toFixed(2)} MiB, gzip -9 ${(zlib.gzipSync(wasm, { level: 9 }).length / 1048576).toFixed(2)} MiB`);
  console.log(`to the start screen: ${toStart.toFixed(2)} s; to the main menu: ${toMenu.toFixed(2)} s (6.5 s of it the start-up screen's and the catalogue's own pauses)`);
  console.log(`idle main menu: ${(100 * used / ticks / seconds).toFixed(2)} % of a core in the renderer over ${seconds} s`);
})();
