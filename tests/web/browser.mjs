// Debian's chromium through puppeteer-core, as a phone: 390 × 844 CSS pixels at pixel ratio 3, touch.
import puppeteer from "puppeteer-core";

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

export async function launch(profileDir) {
  return puppeteer.launch({
    executablePath: process.env.BRINDALIA_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: profileDir,
    args: ["--no-sandbox", "--autoplay-policy=no-user-gesture-required", "--enable-unsafe-swiftshader",
           "--use-angle=swiftshader", "--lang=en-US"],
  });
}

// browser: a browser or one of its contexts (a fresh context is a first visit).
export async function open(browser, url, log) {
  const page = await browser.newPage();
  const agent = await (browser.browser ? browser.browser() : browser).userAgent();
  await page.emulate({viewport: phone, userAgent: agent.replace("Headless", "") + " Mobile"});
  page.on("console", (m) => log.push(m.text()));
  page.on("pageerror", (e) => log.push("pageerror: " + e.message));
  await page.goto(url, {waitUntil: "load"});
  return page;
}

// Waits until the game has shown its first frame.
export async function firstFrame(page, timeout = 30000) {
  await page.waitForFunction(() => window.brindaliaFirstFrameAt !== undefined, {timeout});
}

// The game's canvas is 720 × 1280 units, y up, scaled to fit the viewport and centred (the letterbox).
export function toPage(x, y, viewport = phone) {
  const s = Math.min(viewport.width / 720, viewport.height / 1280);
  return {x: (viewport.width - 720 * s) / 2 + x * s, y: (viewport.height - 1280 * s) / 2 + (1280 - y) * s};
}

// A tap of a finger at a canvas point.
export async function tap(page, x, y) {
  const p = toPage(x, y);
  await page.touchscreen.tap(p.x, p.y);
  await sleep(150);
}

// A shake as the phone reports it: a jolt of the acceleration, then rest again.
export async function shake(page) {
  await page.evaluate(async () => {
    const g = 9.80665;
    const send = (x, y, z) => window.dispatchEvent(new DeviceMotionEvent("devicemotion", {
      accelerationIncludingGravity: {x, y, z}, acceleration: {x: 0, y: 0, z: 0}, interval: 16}));
    for (let i = 0; i < 6; ++i) {
      send(i % 2 ? 3.2 * g : -3.2 * g, 0.8 * g, g);
      await new Promise((r) => setTimeout(r, 40));
    }
    send(0, 0, g);
  });
}
