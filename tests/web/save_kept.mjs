// The page in headless Chromium: level 1 played by its solve script ends at the level-complete panel,
// and after a reload the coins and preferences are still there (IndexedDB) and the game goes on from
// them. Also measures the plain page load: bytes transferred and the time to the first drawn frame.
// Usage: node --experimental-websocket save_kept.mjs BASE_URL [SHOTS_DIR]
//   (the site must hold 1.solve beside the page; scripts/test web arranges that)
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser } from './browser.mjs';

const [base, shots] = process.argv.slice(2);
const readSave = `(() => {
  const read = (p) => FS.analyzePath(p).exists ? JSON.parse(FS.readFile(p, { encoding: 'utf8' })) : null;
  const save = read('/save/SaveData.json'), prefs = read('/save/preferences.json');
  return { coins: save?.totalCoins, stars: save?.gameLvl_Data?.[0]?.lvlStars,
           sessions: prefs?.SessionCount?.int };
})()`;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const browser = await openBrowser();
const shoot = async (name) => {
  if (!shots) return;
  mkdirSync(shots, { recursive: true });
  writeFileSync(join(shots, name), await browser.screenshot());
};
const failures = [];
const check = (ok, what) => {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
};

try {
  const level = new URLSearchParams([['file', '1.solve'], ['arg', '--level'], ['arg', '1'],
    ['arg', '--fixed-dt'], ['arg', '0.02'], ['arg', '--script'], ['arg', '/site/1.solve'],
    ['arg', '--screenshot'], ['arg', '/tmp/level1_complete.png']]);
  await browser.navigate(`${base}/?${level}`);
  await browser.waitFor('window.mindbendFirstFrame', 60000, 'the level to show');
  await sleep(500);
  await shoot('level1.png');
  await browser.waitFor('window.mindbendRunEnded !== undefined', 90000, 'the solve script to end');
  const status = await browser.evaluate('window.mindbendStatus');
  check(status === 0, `level 1's solve script ends at the level-complete panel (run status ${status})`);
  // The page's canvas closes with the run; the game's own picture of its last frame stays in its files.
  if (shots) {
    const png = await browser.evaluate("btoa(String.fromCharCode(...FS.readFile('/tmp/level1_complete.png')))");
    writeFileSync(join(shots, 'level1_complete.png'), Buffer.from(png, 'base64'));
  }
  await browser.waitFor('window.mindbendStored > window.mindbendRunEnded', 15000, 'the saves to be stored');
  const played = await browser.evaluate(readSave);
  check(played.stars > 0 && played.coins > 0,
    `the level's stars and coins are saved (stars ${played.stars}, coins ${played.coins})`);

  // A reload: a plain visit to the page, as a player would come back.
  await browser.navigate(`${base}/`);
  const firstFrame = await browser.waitFor('window.mindbendFirstFrame', 30000, 'the first frame');
  await browser.waitFor(`(${readSave}).sessions > ${played.sessions}`, 15000, 'the game to count the new session');
  const kept = await browser.evaluate(readSave);
  check(kept.coins === played.coins, `coins kept across the reload (${played.coins} -> ${kept.coins})`);
  check(kept.stars === played.stars, `stars kept across the reload (${played.stars} -> ${kept.stars})`);
  check(kept.sessions === played.sessions + 1,
    `preferences kept: the session count goes on (${played.sessions} -> ${kept.sessions})`);
  await shoot('splash.png');
  await sleep(8000);  // the splash fills its bar and opens the menu
  await shoot('menu.png');
  const bytes = browser.transferred();
  console.log(JSON.stringify({ firstLoadBytes: bytes, firstFrameMs: Math.round(firstFrame) }));
  check(bytes < 8e6, `the page's load transfers under 8 MB (${(bytes / 1e6).toFixed(2)} MB)`);
} catch (e) {
  failures.push(e.message);
  console.log('FAIL ' + e.message);
} finally {
  if (failures.length) console.log('page console:\n  ' + browser.logs.slice(-30).join('\n  '));
  await browser.close();
}
process.exit(failures.length ? 1 : 0);
