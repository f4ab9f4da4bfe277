// Drives headless Chromium over the DevTools protocol: opens a page, waits for a condition, shoots.
// Usage: node --experimental-websocket drive.mjs URL OUT.png [wait-ms]
import { spawn } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [url, out, waitArg] = process.argv.slice(2);
const waitMs = Number(waitArg ?? 4000);
const profile = mkdtempSync(join(tmpdir(), 'mindbend-chromium-'));
const browser = spawn('chromium', ['--headless=new', '--no-sandbox', '--disable-gpu', '--use-gl=swiftshader',
  '--enable-unsafe-swiftshader', `--user-data-dir=${profile}`, '--window-size=405,720',
  '--remote-debugging-port=0', 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });
const wsUrl = await new Promise((resolve, reject) => {
  let text = '';
  browser.stderr.on('data', (d) => {
    text += d;
    const m = text.match(/DevTools listening on (ws:\S+)/);
    if (m) resolve(m[1]);
  });
  browser.on('exit', () => reject(new Error('chromium ended: ' + text)));
});
const http = wsUrl.replace('ws://', 'http://').replace(/\/devtools.*/, '');
const targets = await (await fetch(http + '/json/list')).json();
const page = targets.find((t) => t.type === 'page');
const ws = new WebSocket(page.webSocketDebuggerUrl);
await new Promise((r) => ws.addEventListener('open', r));
let nextId = 1;
const pending = new Map();
const logs = [];
ws.addEventListener('message', (e) => {
  const msg = JSON.parse(e.data);
  if (msg.id && pending.has(msg.id)) { pending.get(msg.id)(msg); pending.delete(msg.id); }
  if (msg.method === 'Runtime.consoleAPICalled') logs.push(msg.params.args.map((a) => a.value).join(' '));
});
const send = (method, params = {}) => new Promise((resolve) => {
  const id = nextId++;
  pending.set(id, resolve);
  ws.send(JSON.stringify({ id, method, params }));
});
await send('Runtime.enable');
await send('Network.enable');
await send('Emulation.setDeviceMetricsOverride', { width: 405, height: 720, deviceScaleFactor: 1, mobile: true });
const started = Date.now();
await send('Page.navigate', { url });
await new Promise((r) => setTimeout(r, waitMs));
const shot = await send('Page.captureScreenshot', { format: 'png' });
writeFileSync(out, Buffer.from(shot.result.data, 'base64'));
const t = await send('Runtime.evaluate', { expression: process.env.PROBE || 'window.mindbendStarted', returnByValue: true });
console.log(JSON.stringify({ startedMs: t.result.result.value, wallMs: Date.now() - started, logs: logs.slice(-20) }));
ws.close();
browser.kill();
