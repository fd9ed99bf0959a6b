// SPDX-License-Identifier: GPL-3.0-or-later
// The count's time in headless Chromium (the built page opened from disk) side by side
// with the native command line: WORD at Quick and a 255-character phrase at Paranoic,
// each started with the worker idle and back to back (right after the last box); then the
// figures worked out after the count of that phrase (the sweep over 1..999, the baseline
// of 100 random phrases and 100 of real words), in the worker against quarvex-cli --sweep
// --baseline --words, both sides writing the page; and the figures as the user types (the count without a page, the sweep, 100
// random phrases and 100 phrases of real words) for one word and a phrase of 20 letters at Normal, from
// the keys at rest to the updated chart. Prints the medians of RUNS runs after one warm-up
// run each, and their ratio.
// Usage: node bench.js SITE_DIR QUARVEX_CLI DATA_DIR [RUNS]
'use strict';
const {spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {loadPuppeteer, launch, kSkipped} = require('./browser');

const [siteDir, cli, dataDir, runsText] = process.argv.slice(2);
const runs = Number(runsText || 5);
const kPhrase255 = ('It was the best of times, it was the worst of times, it was the age of wisdom, it was ' +
                    'the age of foolishness, it was the epoch of belief, it was the epoch of incredulity, it ' +
                    'was the season of Light, it was the season of Darkness, it was the spring of hope, it ' +
                    'was the winter of despair.').slice(0, 255);
const cases = [
  {name: 'WORD at Quick', phrase: 'WORD', depth: 'quick', item: 'BestResults'},
  {name: '255 characters at Paranoic', phrase: kPhrase255, depth: 'paranoic', item: 'Paranoicsearch1'},
];

const kPhrase20 = 'Revelation of the beast';  // 20 letters
// The goal of the figures as the user types is stated for one word.
const kOneWord = 'Apocalypse';
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Every run writes its page, as the browser's does: with --sweep the command line writes
// one only to a file named with --output.
function nativeRun(item, folder, ...extra) {
  const times = [];
  const walls = [];
  for (let i = 0; i <= runs; ++i) {
    const start = process.hrtime.bigint();
    const run = spawnSync(cli, ['--dir', folder, '--language', 'ENGLISH', '--alphabet', '1', '--depth',
                                item.depth, ...extra, '--output', path.join(folder, 'result.html'), '--json',
                                item.phrase], {encoding: 'utf8'});
    const wall = Number(process.hrtime.bigint() - start) / 1e6;
    if (i === 0) continue;
    times.push(JSON.parse(run.stdout).milliseconds);
    walls.push(wall);
  }
  return {count: median(times), wall: median(walls)};
}

// From the start button to the outcome box. `idle`: each start waits until the worker has
// nothing left to do (the last count's figures and their other words done); otherwise
// the start comes right after the last box is closed, as a user's second count does.
async function browserRun(page, item, idle) {
  const times = [];
  const walls = [];
  for (let i = 0; i <= runs; ++i) {
    await page.$eval('#Edit1', (box, text) => (box.value = text), item.phrase);
    await page.hover('#Options1');
    await page.click('#' + item.item);
    if (idle) {
      await page.waitForFunction(() => quarvexPage.settled && document.body.dataset.otherWords !== 'running',
                                 {timeout: 300000, polling: 20});
    }
    const wall = await page.evaluate(() => new Promise((resolve) => {
      const dialog = document.getElementById('MessageBox');
      const start = performance.now();
      new MutationObserver((changes, observer) => {
        if (!dialog.open) return;
        observer.disconnect();
        resolve(performance.now() - start);
      }).observe(dialog, {attributes: true});
      document.getElementById('SpeedButton1').click();
    }));
    await page.click('#MessageOk');
    await page.waitForFunction(() => !document.getElementById('SpeedButton1').disabled);
    if (i === 0) continue;
    times.push(Number(await page.evaluate(() => document.body.dataset.lastMilliseconds)));
    walls.push(wall);
  }
  return {count: median(times), wall: median(walls)};
}

// The worker's time from the count's report to the figures on the page.
async function browserFigures(page, item) {
  const walls = [];
  for (let i = 0; i <= runs; ++i) {
    await page.$eval('#Edit1', (box, text) => (box.value = text), item.phrase);
    await page.hover('#Options1');
    await page.click('#' + item.item);
    const figures = page.evaluate(() => new Promise((resolve) => {
      let start = 0;
      new MutationObserver((changes, observer) => {
        const state = document.body.dataset.skeptic;
        if (state === 'running') start = performance.now();
        if (state !== 'shown' || !start) return;
        observer.disconnect();
        resolve(performance.now() - start);
      }).observe(document.body, {attributes: true, attributeFilter: ['data-skeptic']});
    }));
    await page.click('#SpeedButton1');
    await page.waitForSelector('#MessageBox[open]', {timeout: 120000});
    await page.click('#MessageOk');
    const wall = await figures;
    if (i > 0) walls.push(wall);
  }
  return median(walls);
}

// From the count that the keys at rest start (the debounce aside) to the chart and the
// verdict of `phrase` on the page, at Normal: the medians of the whole and of its parts,
// {wall, parts: {name: ms}} (see kTypedParts).
async function browserAsYouType(page, phrase) {
  await page.hover('#Options1');
  await page.click('#NormalSearch');
  const walls = [];
  const parts = {};
  for (let i = 0; i <= runs; ++i) {
    const times = await page.evaluate((text) => new Promise((resolve) => {
      const marks = window.quarvexBenchMarks;
      for (const key of Object.keys(marks)) delete marks[key];
      let start = 0;
      new MutationObserver((changes, observer) => {
        const state = document.body.dataset.preview;
        if (state === 'running') start = performance.now();
        if (state !== 'shown' || !start) return;
        observer.disconnect();
        const end = performance.now();
        resolve({wall: end - start, start, end, marks: {...marks}});
      }).observe(document.body, {attributes: true, attributeFilter: ['data-preview']});
      const box = document.getElementById('Edit1');
      box.value = text;
      box.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertText'}));
    }), phrase);
    if (i === 0) continue;
    walls.push(times.wall);
    const {start, end, marks} = times;
    const split = {
      'request (the page\'s queries)': marks.count - start,
      'count (worker, to its reply)': marks.done - marks.count,
      'figures (worker, to their reply)': marks.skeptic - marks.done,
      'chart and sentence drawn': end - marks.skeptic,
      'asks answered by the page': marks.asks || 0,
    };
    for (const [name, ms] of Object.entries(split)) (parts[name] = parts[name] || []).push(ms);
  }
  const medians = {};
  for (const [name, values] of Object.entries(parts)) medians[name] = median(values);
  return {wall: median(walls), parts: medians};
}

// The figures' parts in the compiled core alone (Node, no page): the count with and
// without its figures, as the worker runs them for a phrase typed, medians in ms.
async function coreAsYouType(dataDir, siteDir, phrase) {
  const {startCore} = require('./web_core');
  const core = startCore(siteDir, dataDir);
  const request = {language: 'ENGLISH', phrase, alphabetIndex: 0, depth: 'normal', page: false};
  const time = async (figures) => {
    const walls = [];
    for (let i = 0; i <= runs; ++i) {
      const start = process.hrtime.bigint();
      await core.count({...request, figures}, 120);
      if (i > 0) walls.push(Number(process.hrtime.bigint() - start) / 1e6);
    }
    return median(walls);
  };
  try {
    const count = await time(false);
    const all = await time(true);
    return {count, figures: all - count};
  } finally {
    core.close();
  }
}

// The figures as the user types `phrase` at Normal: native, in the browser, and the compiled core alone.
async function printAsYouType(page, folder, phrase) {
  const typed = {phrase, depth: 'normal'};
  const nativeTyped = nativeRun(typed, folder, '--sweep', '1..999', '--baseline', '100', '--words').wall;
  const webTyped = await browserAsYouType(page, phrase);
  const coreTyped = await coreAsYouType(dataDir, siteDir, phrase);
  console.log(`\nas you type, "${phrase}" at Normal: count, sweep 1..999, 100 random phrases and 100 of real`);
  console.log(`words, milliseconds (goal: browser <= 300)`);
  console.log(`native quarvex-cli (whole process)${nativeTyped.toFixed(0).padStart(8)}` +
              `   browser, keys at rest to chart${webTyped.wall.toFixed(0).padStart(8)}`);
  console.log('its parts in the browser (medians of each):');
  for (const [name, ms] of Object.entries(webTyped.parts)) {
    console.log(`  ${name.padEnd(36)}${ms.toFixed(name.startsWith('asks') ? 0 : 1).padStart(8)}`);
  }
  console.log('the compiled core alone (Node, one thread, no page):');
  console.log(`  ${'count without figures'.padEnd(36)}${coreTyped.count.toFixed(1).padStart(8)}`);
  console.log(`  ${'figures (with them less without)'.padEnd(36)}${coreTyped.figures.toFixed(1).padStart(8)}`);
}

(async () => {
  const puppeteer = loadPuppeteer();
  if (!puppeteer) process.exit(kSkipped);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quarvex-bench-'));
  for (const name of ['1.abc', '2.abc', 'ENGLISH.lng']) {
    fs.copyFileSync(path.join(dataDir, name), path.join(folder, name));
  }
  fs.cpSync(path.join(dataDir, 'words'), path.join(folder, 'words'), {recursive: true});
  const browser = await launch(puppeteer, 'en-US');
  const page = await browser.newPage();
  // The result tab would render on the page's thread; the benchmark leaves it closed.
  await page.evaluateOnNewDocument(() => {
    window.open = () => null;
    // When the worker's messages go and come, for the parts of the figures as you type.
    const marks = (window.quarvexBenchMarks = {});
    const Original = window.Worker;
    window.Worker = class extends Original {
      constructor(...args) {
        super(...args);
        // Added before the page's own handler, so it runs first.
        this.addEventListener('message', (event) => {
          const type = event.data && event.data.type;
          if (type === 'done' || type === 'skeptic') marks[type] = performance.now();
          if (type === 'ask') marks.asks = (marks.asks || 0) + 1;
        });
      }
      postMessage(message, ...rest) {
        if (message && message.type === 'count') marks.count = performance.now();
        return super.postMessage(message, ...rest);
      }
    };
  });
  await page.goto('file://' + path.resolve(siteDir, 'index.html'));
  await page.waitForSelector('body[data-ready="true"]');
  console.log(`medians of ${runs} runs (after one warm-up), milliseconds`);
  console.log('case                          native count  browser count  ratio   native total  browser total  ratio');
  const ratio = (a, b) => (b > 0 ? (a / b).toFixed(2) + 'x' : '-');
  for (const item of cases) {
    const native = nativeRun(item, folder);
    for (const idle of [true, false]) {
      const web = await browserRun(page, item, idle);
      const name = `${item.name}${idle ? '' : ', back to back'}`;
      console.log(`${name.padEnd(30)}${String(native.count).padStart(12)}${String(web.count).padStart(15)}` +
                  `${ratio(web.count, native.count).padStart(8)}${native.wall.toFixed(0).padStart(15)}` +
                  `${web.wall.toFixed(0).padStart(15)}${ratio(web.wall, native.wall).padStart(8)}`);
    }
  }
  console.log('count: the time the core reports (search and page); total: the command from start to exit,');
  console.log('the page from the start button to the outcome box (the worker, the chunks and the Blob included);');
  console.log('back to back: each start right after the last box is closed, while the worker may still work out');
  console.log('the last count\'s figures and their other words (a start stops both at their next step)');

  const item = cases[1];
  const count = nativeRun(item, folder).wall;
  // The worker's figures hold the phrases of real words too.
  const both = nativeRun(item, folder, '--sweep', '1..999', '--baseline', '100', '--words').wall;
  const web = await browserFigures(page, item);
  console.log(`\nfigures after a count of ${item.name}: sweep 1..999, baseline of 100 and 100 phrases of real words,`);
  console.log('milliseconds');
  console.log(`native count with its page${count.toFixed(0).padStart(8)}   with the figures too${both.toFixed(0).padStart(8)}`);
  console.log(`native (${os.cpus().length} threads for the baseline)${(both - count).toFixed(0).padStart(8)}` +
              `   browser worker (one thread)${web.toFixed(0).padStart(8)}   ratio${(web / Math.max(1, both - count)).toFixed(2).padStart(8)}x`);
  console.log('native: quarvex-cli with --sweep and --baseline less the count alone; browser: from the count\'s');
  console.log('report to the chart and sentence on the page');

  for (const phrase of [kOneWord, kPhrase20]) await printAsYouType(page, folder, phrase);
  await browser.close();
  fs.rmSync(folder, {recursive: true, force: true});
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
