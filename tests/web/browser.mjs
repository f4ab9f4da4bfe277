// Headless Chromium over the DevTools protocol: one page at a phone's size, its
// console lines, its network transfers, and waits on expressions evaluated in it.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// Node's own WebSocket where it has one, else Debian's ws module (found through NODE_PATH).
const Socket = globalThis.WebSocket ?? createRequire(import.meta.url)('ws');

export async function openBrowser({ width = 405, height = 720 } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'mindbend-chromium-'));
  const flags = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    `--window-size=${width},${height}`, '--remote-debugging-port=0', '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const proc = spawn('chromium', [...flags, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });
  const wsUrl = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error('chromium did not start: ' + text)), 30000);
    proc.stderr.on('data', (d) => {
      text += d;
      const m = text.match(/DevTools listening on (ws:\S+)/);
      if (m) { clearTimeout(timer); resolve(m[1]); }
    });
    proc.on('exit', () => { clearTimeout(timer); reject(new Error('chromium ended: ' + text)); });
  });
  const base = wsUrl.replace('ws://', 'http://').replace(/\/devtools.*/, '');
  const targets = await (await fetch(base + '/json/list')).json();
  const ws = new Socket(targets.find((t) => t.type === 'page').webSocketDebuggerUrl);
  await new Promise((resolve, reject) => {
    ws.addEventListener('open', resolve);
    ws.addEventListener('error', reject);
  });

  let nextId = 1;
  const pending = new Map();
  const logs = [];
  const transfers = new Map();  // request id -> encoded bytes, for the page load under way
  ws.addEventListener('message', (e) => {
    const msg = JSON.parse(e.data);
    if (msg.id && pending.has(msg.id)) {
      pending.get(msg.id)(msg);
      pending.delete(msg.id);
    }
    if (msg.method === 'Runtime.consoleAPICalled')
      logs.push(msg.params.args.map((a) => a.value ?? a.description).join(' '));
    if (msg.method === 'Runtime.exceptionThrown')
      logs.push('uncaught: ' + (msg.params.exceptionDetails.exception?.description ?? msg.params.exceptionDetails.text));
    if (msg.method === 'Network.loadingFinished') transfers.set(msg.params.requestId, msg.params.encodedDataLength);
  });
  const send = (method, params = {}) => new Promise((resolve, reject) => {
    const id = nextId++;
    pending.set(id, (msg) => (msg.error ? reject(new Error(`${method}: ${msg.error.message}`)) : resolve(msg.result)));
    ws.send(JSON.stringify({ id, method, params }));
  });
  await send('Runtime.enable');
  await send('Network.enable');
  await send('Network.setCacheDisabled', { cacheDisabled: true });
  await send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: true });

  const evaluate = async (expression) => {
    const r = await send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description ?? r.exceptionDetails.text}`);
    return r.result.value;
  };
  return {
    logs,
    send,
    evaluate,
    // Opens the URL (a new load, as a reload would); transferred() then counts this load's bytes.
    async navigate(url) {
      transfers.clear();
      await send('Page.navigate', { url });
    },
    transferred: () => [...transfers.values()].reduce((a, b) => a + b, 0),
    // Waits until the expression is truthy; returns its value or throws after timeoutMs.
    async waitFor(expression, timeoutMs, what) {
      const end = Date.now() + timeoutMs;
      for (;;) {
        let value;
        try {
          value = await evaluate(expression);
        } catch (e) {
          value = undefined;  // the page is between loads
        }
        if (value) return value;
        if (Date.now() > end) throw new Error(`timed out after ${timeoutMs} ms waiting for ${what ?? expression}`);
        await sleep(50);
      }
    },
    async screenshot() {
      const shot = await send('Page.captureScreenshot', { format: 'png' });
      return Buffer.from(shot.data, 'base64');
    },
    close() {
      ws.close();
      proc.kill();
      return new Promise((resolve) => {
        const done = () => {
          // Chromium's helpers may still be writing into the profile for a moment.
          try {
            rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
          } catch (e) {
            console.warn(`browser profile ${profile} left behind: ${e.message}`);
          }
          resolve();
        };
        if (proc.exitCode !== null) done();
        else proc.on('exit', done);
      });
    },
  };
}
