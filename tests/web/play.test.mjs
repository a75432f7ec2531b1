// The web build in a real browser, as a phone (390 × 844 at pixel ratio 3, touch): the first start to the
// menu, the settings, the roster and the own deck typed through the phone's keyboard, a named game of five
// rounds by taps with one spin by shaking, a reload and a killed tab that keep the roster and settings, an
// offline reload from the service worker, and the installability check.
//   node play.test.mjs BUILD_WEB_FOLDER SHOTS_FOLDER
import {execFileSync} from "node:child_process";
import {mkdirSync, mkdtempSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {firstFrame, launch, open, shake, sleep, tap} from "./browser.mjs";
import {serve} from "./serve.mjs";

const [site = "build/web", shots = "build/e2e"] = process.argv.slice(2);
mkdirSync(shots, {recursive: true});

// Canvas points (x right, y up on 720 × 1280), as the window tests name them.
const ENGLISH = [360, 445];
const GEAR = [661, 1218], ROUNDS_MINUS = [363, 963], SETTINGS_DONE = [360, 178];
const ROSTER_ENTRY = [76, 1098], NAME_FIELD = [297, 1072], ROSTER_DONE = [360, 144];
const OWN_ENTRY = [218, 1098], TRUTH_FIELD = [297, 934], DARE_FIELD = [297, 540], OWN_DONE = [360, 130];
const PLAY = [360, 563], CARD = [360, 590], WITH_NAMES = [360, 510], GOT_IT = [360, 286];
const SPIN = [360, 108], DARE = [504, 440], DONE = [208, 345];

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "ok" : "FAILED"}: ${what}`);
  if (!ok) failures++;
}

const log = [];
const profile = mkdtempSync(join(tmpdir(), "brindalia-web-"));
const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/?verbose`;
const browser = await launch(profile);
let page;

async function shot(name) {
  await page.screenshot({path: join(shots, `web-${name}.png`)});
}
const at = (p) => tap(page, p[0], p[1]);
async function type(field, text) {
  await at(field);
  const focused = await page.evaluate(() => document.activeElement && document.activeElement.id);
  check(focused === "brindalia-keyboard", `the phone's keyboard comes up for "${text}"`);
  await page.keyboard.type(text, {delay: 25});
  await sleep(200);  // a thumb's pause before the keyboard's Enter
  await page.keyboard.press("Enter");
  await sleep(300);
}
// The saved game as the browser keeps it, read with the sqlite3 program.
async function stored(sql) {
  const bytes = await page.evaluate(() => Array.from(FS.readFile("/data/preferences.sqlite")));
  const file = join(profile, "copy.sqlite");
  writeFileSync(file, Buffer.from(bytes));
  return execFileSync("sqlite3", [file, sql]).toString().trim();
}
const logged = (text) => log.some((l) => l.includes(text));
// Waits for the game's log line that says the menu takes taps (after the intro).
async function menuReady(since) {
  for (let i = 0; i < 200 && !log.slice(since).some((l) => l.includes("Play takes a tap")); ++i) await sleep(50);
  await sleep(400);
}

try {
  page = await open(browser, url, log);
  await firstFrame(page);
  await menuReady(0);
  await shot("first-start");
  const sent = await page.evaluate(() => performance.getEntriesByType("navigation").concat(performance.getEntriesByType("resource"))
    .reduce((n, e) => n + e.transferSize, 0));
  check(sent > 0 && sent < 3e6, `the first visit transfers ${(sent / 1e6).toFixed(2)} MB with gzip, under 3 MB`);
  await at(ENGLISH);
  await sleep(1200);
  await shot("menu");

  await at(GEAR);
  await sleep(700);
  for (let i = 0; i < 5; ++i) await at(ROUNDS_MINUS);
  await shot("settings");
  await at(SETTINGS_DONE);
  await sleep(600);

  await at(ROSTER_ENTRY);
  await sleep(700);
  for (const name of ["Ana", "Luis", "Eva"]) await type(NAME_FIELD, name);
  await shot("roster");
  await at(ROSTER_DONE);
  await sleep(700);

  await at(OWN_ENTRY);
  await sleep(800);
  await type(TRUTH_FIELD, "Who here sings in the shower?");
  await type(DARE_FIELD, "Dance like a robot for ten seconds");
  await shot("own-deck");
  await at(OWN_DONE);
  await sleep(700);
  check((await stored("select count(*) from prefs where svalue like '%sings in the shower%'")) !== "0",
        "the own deck's truth, typed on the phone's keyboard, is kept");

  await at(PLAY);
  await sleep(2000);
  await at(CARD);
  await sleep(800);
  await at(WITH_NAMES);
  await sleep(4000);  // the game scene opens and shows how to play
  await at(GOT_IT);
  await sleep(1000);
  await shot("game");
  for (let round = 1; round <= 5; ++round) {
    if (round === 2) await shake(page);  // the spin by shaking the phone
    else await at(SPIN);
    await sleep(round === 1 ? 2000 : 5200);
    if (round === 1) {
      await shot("game-spin");
      await sleep(3200);
    }
    await sleep(4000);  // the chosen player is shown, then the choice opens
    if (round === 1) await shot("game-choice");
    await at(DARE);
    await sleep(600);
    if (round === 1) await shot("game-dare");
    await at(DONE);
    await sleep(500);
  }
  await sleep(2000);
  await shot("game-standings");
  check(logged("Termino el juego"), "five rounds played to the standings");

  // A reload: the roster and the settings are there, and no language is asked for again.
  let since = log.length;
  await page.reload({waitUntil: "load"});
  await firstFrame(page);
  await menuReady(since);
  await shot("reloaded");
  check((await stored("select svalue from prefs where key in ('j1','j2','j3') order by key")) === "Ana\nLuis\nEva",
        "the roster survives a reload");
  check((await stored("select ivalue from prefs where key = 'Rondasf'")) === "5", "the rounds setting survives a reload");

  // A write acknowledged by the browser's storage survives the tab being killed right after it.
  await at(ROSTER_ENTRY);
  await sleep(700);
  const synced = await page.evaluate(() => Module.brindaliaSynced || 0);
  await type(NAME_FIELD, "Noa");
  await page.waitForFunction((n) => (Module.brindaliaSynced || 0) > n, {timeout: 5000}, synced);
  const crashed = new Promise((ok) => page.once("error", ok));
  const cdp = await page.createCDPSession();
  cdp.send("Page.crash").catch(() => {});
  await crashed;
  await page.close().catch(() => {});
  since = log.length;
  page = await open(browser, url, log);
  await firstFrame(page);
  await menuReady(since);
  check((await stored("select svalue from prefs where key = 'j4'")) === "Noa", "a name kept when the tab is killed");

  // Offline: the service worker serves the whole build.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload({waitUntil: "load"});  // now under the worker's control
  await firstFrame(page);
  await page.setOfflineMode(true);
  since = log.length;
  const offline = await page.reload({waitUntil: "load"});
  await firstFrame(page);
  await menuReady(since);
  check(offline.fromServiceWorker(), "the offline reload comes from the service worker");
  await shot("offline");
  await page.setOfflineMode(false);

  const errors = (await (await page.createCDPSession()).send("Page.getInstallabilityErrors")).installabilityErrors;
  check(errors.length === 0, `installable (${errors.map((e) => e.errorId).join(", ") || "no errors"})`);
  check(!log.some((l) => l.startsWith("pageerror")), "no errors on the page");
} catch (e) {
  console.log("FAILED: " + e.stack);
  failures++;
  if (page) await shot("failure").catch(() => {});
} finally {
  writeFileSync(join(shots, "web-console.log"), log.join("\n") + "\n");
  await browser.close();
  server.close();
  rmSync(profile, {recursive: true, force: true});
}
console.log(failures ? `${failures} browser checks failed` : "all browser checks passed");
process.exit(failures ? 1 : 0);
