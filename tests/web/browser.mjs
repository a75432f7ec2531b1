// Debian's chromium through puppeteer-core, as a phone: 390 × 844 CSS pixels at pixel ratio 3, touch.
import puppeteer from "puppeteer-core";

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

export async function open(browser, url, log) {
  const page = await browser.newPage();
  await page.emulate({viewport: phone, userAgent: (await browser.userAgent()).replace("Headless", "") + " Mobile"});
  page.on("console", (m) => log.push(m.text()));
  page.on("pageerror", (e) => log.push("pageerror: " + e.message));
  await page.goto(url, {waitUntil: "load"});
  return page;
}

// Waits until the game has shown its first frame.
export async function firstFrame(page, timeout = 30000) {
  await page.waitForFunction(() => window.brindaliaFirstFrameAt !== undefined, {timeout});
}
