// Opens a page in headless Chromium, waits, and saves a screenshot; prints the page's start-up times
// (ms since it was opened), the bytes it transferred and its last console lines.
// Usage: node drive.mjs URL OUT.png [wait-ms]   (PROBE=EXPRESSION adds that expression's value;
//   SIZE=WxH sets the window, 405x720 unless told)
import { writeFileSync } from 'node:fs';
import { openBrowser } from './browser.mjs';

const [url, out, waitArg] = process.argv.slice(2);
const [width, height] = (process.env.SIZE ?? '405x720').split('x').map(Number);
const browser = await openBrowser({ width, height });
try {
  await browser.navigate(url);
  await new Promise((r) => setTimeout(r, Number(waitArg ?? 4000)));
  writeFileSync(out, await browser.screenshot());
  const probe = process.env.PROBE ? await browser.evaluate(process.env.PROBE) : undefined;
  const times = await browser.evaluate('({ started: window.mindbendStarted, firstFrame: window.mindbendFirstFrame })');
  console.log(JSON.stringify({ ...times, transferred: browser.transferred(), probe, logs: browser.logs.slice(-20) }));
} finally {
  await browser.close();
}
