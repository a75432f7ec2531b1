// The web build's first frame beside a bare SDL program's, in the same browser run, and the sizes that a
// first visit transfers (gzip).   node firstframe.mjs BUILD_WEB BARE_FOLDER [RUNS]
import {mkdtempSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {firstFrame, launch, open} from "../../tests/web/browser.mjs";
import {serve} from "../../tests/web/serve.mjs";

const [game, bare, runs = "5"] = process.argv.slice(2);
const profile = mkdtempSync(join(tmpdir(), "brindalia-bench-"));
const browser = await launch(profile);
const servers = {game: await serve(game), bare: await serve(bare)};
const times = {game: [], bare: []}, sent = {};
for (let i = 0; i < Number(runs); ++i) {
  for (const [name, page] of [["bare", "bare.html"], ["game", ""]]) {
    const context = await browser.createBrowserContext();  // a first visit each time: nothing cached
    const tab = await open(context, `http://127.0.0.1:${servers[name].address().port}/${page}`, []);
    await firstFrame(tab);
    times[name].push(await tab.evaluate(() => window.brindaliaFirstFrameAt));
    sent[name] = await tab.evaluate(() => performance.getEntriesByType("navigation").concat(performance.getEntriesByType("resource"))
      .reduce((n, e) => n + e.transferSize, 0));
    await context.close();
  }
}
const median = (a) => a.slice().sort((x, y) => x - y)[Math.floor(a.length / 2)];
for (const name of ["bare", "game"])
  console.log(`${name}: first frame ${median(times[name]).toFixed(0)} ms after navigation (median of ${runs}; ` +
              `${times[name].map((t) => t.toFixed(0)).join(", ")}), first visit ${(sent[name] / 1e6).toFixed(2)} MB`);
console.log(`ratio ${(median(times.game) / median(times.bare)).toFixed(2)}`);
await browser.close();
for (const s of Object.values(servers)) s.close();
rmSync(profile, {recursive: true, force: true});
