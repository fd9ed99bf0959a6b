// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's picture of the web page: the built page opened from disk in
// headless Chromium after a count of WORD, with the figures worked out after it. Usage: node screenshot.js SITE_DIR OUTPUT_PNG
'use strict';
const path = require('path');
const {loadPuppeteer, launch, kSkipped} = require('./browser');

const [siteDir, output] = process.argv.slice(2);

(async () => {
  const puppeteer = loadPuppeteer();
  if (!puppeteer) process.exit(kSkipped);
  const browser = await launch(puppeteer, 'en-US');
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.open = () => null;
  });
  await page.setViewport({width: 720, height: 470, deviceScaleFactor: 1});
  await page.goto('file://' + path.resolve(siteDir, 'index.html'));
  await page.waitForSelector('body[data-ready="true"]');
  await page.$eval('#Edit1', (box) => (box.value = 'WORD'));
  await page.click('#SpeedButton1');
  await page.waitForSelector('#MessageBox[open]');
  await page.click('#MessageOk');
  await page.waitForFunction(() => !document.getElementById('SpeedButton1').disabled);
  await page.waitForSelector('body[data-skeptic="shown"]');
  await page.screenshot({path: output});
  await browser.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
