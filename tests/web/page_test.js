// SPDX-License-Identifier: GPL-3.0-or-later
// The page in headless Chromium, opened from disk, from a local static server and as one
// HTML file from disk: a
// count with its progress, outcome box, result tab and download (the same bytes as the
// native command line), the figures after it (the chart of every total and the baseline
// sentence, as the command line works them out), a stop, a change of language, a shared link, the user's own
// alphabet files and every refused input. No request may leave the machine. The checks
// come in groups, each on a page of its own, loaded afresh in a browser context of its
// own (so no group sees what another left, its storage neither); the browser is shared.
// Every check starts from a settled page (no count running, no figures owed by the
// worker), and sets up what it needs on it. Every stop happens at a known step. Served, the site is installable, and after the
// first visit it counts offline, reload included; a new build replaces its cache.
// Usage: node page_test.js SITE_DIR QUARVEX_CLI NATIVE_STOP_COUNT DATA_DIR SINGLE_FILE
'use strict';
const assert = require('assert');
const {spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {loadPuppeteer, launch, startServer, kSkipped} = require('./browser');
const {readIniSection} = require('./web_core');

const [siteDir, cli, stopCli, dataDir, singleFile] = process.argv.slice(2);
if (!singleFile) {
  console.error('usage: node page_test.js SITE_DIR QUARVEX_CLI NATIVE_STOP_COUNT DATA_DIR SINGLE_FILE');
  process.exit(2);
}
const puppeteer = loadPuppeteer();
if (!puppeteer) process.exit(kSkipped);
// QUARVEX_PAGE_CHECKS, a regular expression, runs only the checks whose "origin: name" it
// matches (one check again, while working on it); without it every check runs.
const onlyChecks = process.env.QUARVEX_PAGE_CHECKS ? new RegExp(process.env.QUARVEX_PAGE_CHECKS) : null;
const chosen = (title) => !onlyChecks || onlyChecks.test(title);

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quarvex-page-'));
const english = readIniSection(path.join(dataDir, 'ENGLISH.lng'), 'Messages');
const englishForm = readIniSection(path.join(dataDir, 'ENGLISH.lng'), 'Form1');
const russianAbout = readIniSection(path.join(dataDir, 'RUSSIAN.lng'), 'Form2');
const russianForm = readIniSection(path.join(dataDir, 'RUSSIAN.lng'), 'Form1');
const russian = readIniSection(path.join(dataDir, 'RUSSIAN.lng'), 'Messages');
// The English names of the shipped alphabets 1.abc, 2.abc, ... in number order.
const alphabetNames = [];
for (let n = 1; fs.existsSync(path.join(dataDir, `${n}.abc`)); ++n) {
  alphabetNames.push(readIniSection(path.join(dataDir, `${n}.abc`), 'ENGLISH').language);
}

// The command line's page of a count; with `stopStep`, of the count stopped at that step.
function nativePage(phrase, alphabet, depth, stopStep) {
  const folder = fs.mkdtempSync(path.join(work, 'native-'));
  for (const name of fs.readdirSync(dataDir)) {
    if (/\.(abc|lng)$/.test(name)) fs.copyFileSync(path.join(dataDir, name), path.join(folder, name));
  }
  const output = path.join(folder, 'result.html');
  const args = ['--dir', folder, '--language', 'ENGLISH', '--alphabet', String(alphabet), '--depth', depth,
                '--output', output, phrase];
  if (stopStep) spawnSync(stopCli, [String(stopStep), ...args]);
  else spawnSync(cli, args);
  return fs.readFileSync(output);
}

// The box the command line shows for a count it refuses: {caption, text}.
function nativeRefusal(phrase, alphabet) {
  const run = spawnSync(cli, ['--dir', dataDir, '--language', 'ENGLISH', '--alphabet', String(alphabet),
                              '--depth', 'quick', '--output', path.join(work, 'refused.html'), phrase],
                        {encoding: 'utf8'});
  assert.strictEqual(run.status, 2, `the command line refuses it: ${run.stderr}`);
  const [caption, text] = run.stderr.split('\n');
  return {caption, text};
}

// Every request the page makes must stay on this machine: those that leave it go to
// `outside`, which is returned.
function watchRequests(page, allowedOrigin, outside = []) {
  page.on('request', (request) => {
    const url = request.url();
    const local = /^(file|blob|data):/.test(url) || (allowedOrigin && url.startsWith(allowedOrigin));
    if (!local) outside.push(url);
  });
  return outside;
}

// What the page's Content-Security-Policy refused, on every page and worker opened: the
// browser's own console error and the securitypolicyviolation event, each as one line.
const policyViolations = [];
const kRefused = /Content Security Policy|securitypolicyviolation/i;

function watchPolicy(target) {
  target.on('console', (message) => {
    if (kRefused.test(message.text())) policyViolations.push(message.text());
  });
}

// Every box of the page's own failures (what went wrong in the worker or in a script of
// the page, caption "Quarvex" with the error icon) that opened on any page of any check:
// a refused input has a box of its own, this one never opens in ordinary use.
const failureBoxes = [];
const kFailureBox = 'quarvex failure box: ';

function watchFailureBoxes(page) {
  page.on('console', (message) => {
    if (message.text().startsWith(kFailureBox)) failureBoxes.push(message.text().slice(kFailureBox.length));
  });
  return page.evaluateOnNewDocument((prefix) => {
    document.addEventListener('DOMContentLoaded', () => {
      const dialog = document.getElementById('MessageBox');
      if (!dialog) return;
      new MutationObserver(() => {
        if (dialog.open && dialog.dataset.icon === 'error' &&
            document.getElementById('MessageCaption').textContent === 'Quarvex') {
          console.error(prefix + document.getElementById('MessageText').textContent);
        }
      }).observe(dialog, {attributes: true, attributeFilter: ['open']});
    });
  }, kFailureBox);
}

// Tabs the page opens are written down instead of rendered: a big result page would
// render on the page's own thread and hold up the checks.
// `watch`, when given, is handed the page before it loads.
async function openPage(browser, url, languages, watch) {
  const page = await browser.newPage();
  if (watch) await watch(page);
  watchPolicy(page);
  await watchFailureBoxes(page);
  page.on('workercreated', watchPolicy);
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('securitypolicyviolation', (event) => {
      console.error(`securitypolicyviolation: ${event.violatedDirective} ${event.blockedURI}`);
    });
    window.openedTabs = [];
    window.openedFeatures = [];
    // The service workers the page asks for.
    window.serviceWorkersRegistered = [];
    if (navigator.serviceWorker) {
      const register = navigator.serviceWorker.register.bind(navigator.serviceWorker);
      navigator.serviceWorker.register = (script, options) => {
        window.serviceWorkersRegistered.push(String(script));
        return register(script, options);
      };
    }
    window.open = (address, target, features) => {
      window.openedTabs.push(String(address));
      window.openedFeatures.push(String(features));
      return null;
    };
  });
  if (languages) {
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, 'languages', {get: () => list});
    }, languages);
  }
  page.on('pageerror', (error) => console.log(`      page error: ${error.message}`));
  await page.goto(url);
  return page;
}

async function ready(page) {
  await page.waitForSelector('body[data-ready="true"]', {timeout: 30000});
}

// Waits until no count runs, no box is open and the worker owes no figures, so that a
// check is not answered by what an earlier one left running.
async function settled(page) {
  await page.waitForFunction(() => window.quarvexPage && quarvexPage.settled &&
                                   !document.getElementById('MessageBox').open,
                             {timeout: 60000, polling: 20}).catch(async (error) => {
    const state = await page.evaluate(() => window.quarvexPage &&
                                            [quarvexPage.counting, document.body.dataset.skeptic]);
    throw new Error(`the page did not settle: ${JSON.stringify(state)}; ${error.message}`);
  });
}

async function setPhrase(page, phrase) {
  await page.$eval('#Edit1', (box, text) => {
    box.value = text;
  }, phrase);
}

async function chooseDepth(page, id) {
  await page.hover('#Options1');
  await page.click('#' + id);
}

// Presses start (or runs `press` in the page) and answers every box; resolves to
// {boxes, progress: the highest position the second bar took}.
async function count(page, press) {
  await page.evaluate(() => {
    const bar = document.getElementById('ProgressBar2');
    window.highestProgress = 0;
    window.progressWatch = new MutationObserver(() => {
      window.highestProgress = Math.max(window.highestProgress, bar.value);
    });
    window.progressWatch.observe(bar, {attributes: true, attributeFilter: ['value']});
    // Boxes closed so far: the next box may open before the test sees this one closed.
    if (window.boxesClosed === undefined) {
      window.boxesClosed = 0;
      document.getElementById('MessageBox').addEventListener('close', () => ++window.boxesClosed);
    }
  });
  if (press) await page.evaluate(press);
  else await page.click('#SpeedButton1');
  const boxes = [];
  for (;;) {
    await page.waitForFunction(() => document.getElementById('MessageBox').open ||
                                     !document.getElementById('SpeedButton1').disabled,
                               {timeout: 120000, polling: 20});
    const box = await page.evaluate(() => {
      const dialog = document.getElementById('MessageBox');
      if (!dialog.open) return null;
      return {caption: document.getElementById('MessageCaption').textContent,
              text: document.getElementById('MessageText').textContent, icon: dialog.dataset.icon};
    });
    if (!box) break;
    boxes.push(box);
    // Pressed in the page: the chart coming or going may move the box under a mouse click.
    const closed = await page.$eval('#MessageOk', (button) => {
      const before = window.boxesClosed;
      button.click();
      return before;
    });
    await page.waitForFunction((n) => window.boxesClosed > n, {polling: 10}, closed).catch(async (error) => {
      const state = await page.evaluate(() => [document.getElementById('MessageCaption').textContent,
                                               document.body.dataset.skeptic, quarvexPage.counting]);
      throw new Error(`the box stays open after ${JSON.stringify(box)}: ${JSON.stringify(state)}; ${error.message}`);
    });
  }
  const progress = await page.evaluate(() => {
    window.progressWatch.disconnect();
    return window.highestProgress;
  });
  return {boxes, progress};
}

async function expectOneBox(page, caption, text) {
  const {boxes} = await count(page);
  assert.strictEqual(boxes.length, 1, JSON.stringify(boxes));
  assert.strictEqual(boxes[0].caption, caption);
  if (text !== undefined) assert.strictEqual(boxes[0].text, text);
}

async function pageBytes(page, url) {
  const bytes = await page.evaluate(async (address) => {
    const buffer = await (await fetch(address)).arrayBuffer();
    return Array.from(new Uint8Array(buffer)).map((b) => String.fromCharCode(b)).join('');
  }, url);
  return Buffer.from(bytes, 'latin1');
}

// The matches of WORD in the English alphabet at Normal, as the native build counts them.
const expectedMatches = (() => {
  const folder = fs.mkdtempSync(path.join(work, 'figures-'));
  const run = spawnSync(cli, ['--dir', dataDir, '--language', 'ENGLISH', '--alphabet', '1', '--depth',
                              'normal', '--output', path.join(folder, 'page.html'), '--json', 'WORD'],
                        {encoding: 'utf8'});
  return JSON.parse(run.stdout).matches;
})();

// The command line's sweep over 1..999, baseline of 100 random phrases and as many
// phrases of real words, and its verdict; `printed`: the lines it prints without --json.
function nativeFigures(phrase, alphabet, depth, language) {
  const args = ['--dir', dataDir, '--language', language || 'ENGLISH', '--alphabet', String(alphabet), '--depth',
                depth, '--sweep', '1..999', '--baseline', '100', '--words', phrase];
  const run = spawnSync(cli, [...args, '--json'], {encoding: 'utf8'});
  const printed = spawnSync(cli, args, {encoding: 'utf8'}).stdout.split('\n');
  return Object.assign(JSON.parse(run.stdout), {printed});
}

// The command line with --other-words: its printed lines, its --json, or (`what` 'page')
// the page it writes.
function nativeOtherWords(phrase, alphabet, depth, json, what) {
  const output = path.join(work, 'other-words.html');
  const args = ['--dir', dataDir, '--language', 'ENGLISH', '--alphabet', String(alphabet), '--depth', depth,
                '--output', output, '--other-words', ...(json ? ['--json'] : []), phrase];
  const run = spawnSync(cli, args);
  return what === 'page' ? fs.readFileSync(output) : run.stdout;
}

// Waits for the figures of the last count; returns what the page shows and holds.
async function shownFigures(page) {
  await page.waitForSelector('body[data-skeptic="shown"]', {timeout: 60000});
  return page.evaluate(() => {
    const mark = document.getElementById('Sweep666');
    const label = mark.querySelector('.sweep-666-label');
    const chart = document.getElementById('SweepChart');
    const circle = mark.querySelector('circle');
    return {
      columns: chart.querySelector('.sweep-columns').getAttribute('d'),
      markX: Number(mark.querySelector('line').getAttribute('x1')),
      circleX: Number(circle.getAttribute('cx')),
      circleY: Number(circle.getAttribute('cy')),
      figures: quarvexPage.figures,
      count: Number(mark.dataset.count),
      rank: Number(mark.dataset.rank),
      label: label.textContent,
      labelLeft: label.getBBox().x,
      title: chart.querySelector('title').textContent,
      description: chart.querySelector('desc').textContent,
      labelledBy: chart.getAttribute('aria-labelledby'),
      highest: chart.querySelector('text').textContent,
      chartWidth: chart.getBoundingClientRect().width,
      pageWidth: document.documentElement.clientWidth,
      sentence: document.querySelector('#Skeptic .baseline-sentence').textContent,
      words: document.querySelector('#Skeptic .words-sentence').textContent,
      wordsShown: !document.querySelector('#Skeptic .words-sentence').hidden,
      verdict: document.querySelector('#Skeptic .verdict-sentence').textContent,
      verdictAboveChart: Boolean(document.querySelector('#Skeptic .verdict-sentence').compareDocumentPosition(chart) &
                                 Node.DOCUMENT_POSITION_FOLLOWING),
      hidden: document.getElementById('Skeptic').hidden,
      axisTitles: [document.getElementById('SweepAxisCountTitle').textContent,
                   document.getElementById('SweepAxisTotalTitle').textContent],
      band: ((band) => ({low: Number(band.dataset.low), high: Number(band.dataset.high)}))(
          document.getElementById('SweepBand')),
      // The smallest text of the chart in CSS pixels, as drawn at its width.
      smallestFontPx: Math.min(...Array.from(chart.querySelectorAll('text'), (text) =>
        parseFloat(getComputedStyle(text).fontSize) * chart.getBoundingClientRect().width /
        chart.viewBox.baseVal.width)),
    };
  });
}

// Checks what the page shows against the command line's figures.
function expectFigures(shown, native, messages, form) {
  assert.deepStrictEqual(shown.figures.sweep, native.sweep);
  assert.strictEqual(shown.figures.rank, native.rank);
  assert.deepStrictEqual(shown.figures.baseline, native.baseline);
  assert.deepStrictEqual(shown.figures.words, native.words);
  // Once the other words are worked out the verdict goes on to name them (see their own check).
  assert.ok(shown.verdict === native.verdict.text || shown.verdict.startsWith(native.verdict.text + ' '),
            `${shown.verdict} against ${native.verdict.text}`);
  assert.ok(shown.verdictAboveChart, 'the verdict stands above the chart');
  assert.strictEqual(shown.count, native.matches, '666 is marked with the count\'s matches');
  // The mark stands in the middle of 666's own column, on its top: the outline runs
  // "M left,base" and then "V top H right" for each total in turn.
  const left = Number(/^M([\d.]+),/.exec(shown.columns)[1]);
  const rights = Array.from(shown.columns.matchAll(/H([\d.]+)/g), (m) => Number(m[1]));
  const tops = Array.from(shown.columns.matchAll(/V([\d.]+)/g), (m) => Number(m[1]));
  const column = 666 - native.sweep.from;
  const middle = ((column === 0 ? left : rights[column - 1]) + rights[column]) / 2;
  assert.ok(Math.abs(shown.markX - middle) < 0.01, `the mark at ${shown.markX}, 666's column's middle at ${middle}`);
  assert.strictEqual(shown.circleX, shown.markX);
  assert.ok(Math.abs(shown.circleY - tops[column]) < 0.06, `the mark's dot at ${shown.circleY}, the column's top at ${tops[column]}`);
  assert.strictEqual(shown.rank, native.rank);
  // The chart groups its numbers as the verdict does (2,185, not 2185).
  const grouped = (n) => String(n).replace(/\B(?=(\d{3})+$)/g, messages.mDigitGroupSeparator);
  const label = form.SweepRank.replace('%1', grouped(native.matches)).replace('%2', grouped(native.rank))
      .replace('%3', grouped(999));
  assert.strictEqual(shown.label, label);
  assert.strictEqual(shown.description, label);
  assert.strictEqual(shown.title, form.SweepTitle);
  assert.strictEqual(shown.labelledBy, 'SweepChartTitle SweepChartDesc');
  assert.strictEqual(shown.highest, grouped(Math.max(1, ...native.sweep.counts)));
  assert.strictEqual(shown.sentence, messages.mBaselineSentence.replace('%1', native.baseline.at_least)
                                             .replace('%2', native.baseline.phrases));
  // The real words' line, as the command line and the window print it: a drawn phrase for
  // instance, or why the words were left out.
  assert.ok(shown.wordsShown && native.printed.includes(shown.words), `${shown.words} in ${native.printed}`);
  if (native.words.top) assert.ok(shown.words.includes(native.words.top[0].phrase), shown.words);
  else assert.strictEqual(shown.words, native.words.message);
  assert.ok(!shown.hidden);
  assert.deepStrictEqual(shown.axisTitles, [form.SweepAxisCount, form.SweepAxisTotal]);
  // The band holds the middle half of the totals: at most a quarter lie on either side.
  const counts = native.sweep.counts;
  const outside = [counts.filter((c) => c < shown.band.low).length, counts.filter((c) => c > shown.band.high).length];
  assert.ok(shown.band.low <= shown.band.high && outside.every((n) => n <= counts.length / 4),
            `band ${JSON.stringify(shown.band)}: ${outside} totals below and above`);
}

async function uploadAlphabet(page, file) {
  const input = await page.$('#AlphabetFile');
  await input.uploadFile(file);
  await page.waitForFunction(() => document.getElementById('AlphabetFile').value === '');
}

// The page's checks at `indexUrl`; `oneFile`: the page is the single HTML file.
async function scenario(origin, indexUrl, failures, oneFile = false) {
  const allowed = indexUrl.startsWith('http') ? new URL(indexUrl).origin : null;
  // The requests that left the machine, from every page of every check.
  const outside = [];
  const run = async (name, body) => {
    if (!chosen(`${origin}: ${name}`)) return;
    try {
      await body();
      console.log(`ok    ${origin}: ${name}`);
    } catch (error) {
      failures.push(`${origin}: ${name}`);
      console.log(`FAIL  ${origin}: ${name}\n      ${String(error.stack || error).split('\n').slice(0, 4).join('\n      ')}`);
    }
  };
  const browser = await launch(puppeteer, 'en-US');
  // The group of checks that runs now: its browser context and its page.
  let context = null;
  let page = null;
  const closePage = async () => {
    if (context) await context.close();
    context = null;
    page = null;
  };
  // Runs `body` on a settled page: the page of the check before it when `group` is
  // 'same', else one loaded afresh, on which `language` is the choice a former visit stored.
  const check = (name, body, {group = 'new', language} = {}) => run(name, async () => {
    if (group === 'same' && page) {
      await settled(page).catch(async (error) => {
        // The rest of the group starts from a fresh load instead of waiting in turn.
        await page.reload();
        await ready(page);
        throw error;
      });
    } else {
      await closePage();
      context = await browser.createBrowserContext();
      page = await openPage(context, indexUrl, null, async (fresh) => {
        watchRequests(fresh, allowed, outside);
        if (language) await fresh.evaluateOnNewDocument((name) => localStorage.setItem('quarvex.language', name), language);
      });
      await ready(page);
      await settled(page);
    }
    await body();
  });
  const same = {group: 'same'};
  try {
    await check('a service worker is registered when served, never from disk', async () => {
      assert.deepStrictEqual(await page.evaluate(() => window.serviceWorkersRegistered), allowed ? ['sw.js'] : []);
    });

    await check('English from the browser on a first visit', async () => {
      assert.strictEqual(await page.$eval('#SpeedButton1', (b) => b.textContent), englishForm.SpeedButton1);
      assert.strictEqual(await page.evaluate(() => localStorage.getItem('quarvex.language')), 'ENGLISH');
      assert.strictEqual(await page.$eval('#ComboBox1', (box) => box.options[box.selectedIndex].text), 'English');
      // Every shipped alphabet, in number order.
      assert.deepStrictEqual(await page.$$eval('#ComboBox1 option', (options) => options.map((o) => o.text)),
                             alphabetNames);
    }, same);

    await check('the alphabet list follows typing; Greek and Hebrew counts give the command line\'s page; ' +
                'a pick ends the following', async () => {
      const shown = () => page.$eval('#ComboBox1', (box) => box.options[box.selectedIndex].text);
      // Types `phrase` over the box's text, key by key, and waits for the list's answer.
      const typeOver = async (phrase) => {
        await page.click('#Edit1', {clickCount: 3});
        await page.keyboard.press('Backspace');
        await page.type('#Edit1', phrase);
        await page.evaluate(() => quarvexPage.alphabetsSettled());
      };
      const steps = [
        ['ΛΑΤΕΙΝΟΣ', 'Greek'],
        ['ΧΞϚ', 'Greek numerals'],  // stigma is only there
        ['נרון קסר', 'Hebrew'],  // the final nun counts as nun: a tie with the finals, the lower wins
        ['666', 'Hebrew'],  // no letters: the entry stays
        ['عدة', 'Arabic (abjad)'],
        ['Straße', 'German'],
        ['Źdźbło', 'Polish'],
        ['Їжак', 'Ukrainian'],
        ['Зверь', 'Russian'],
        ['WORD', 'English'],
      ];
      for (const [phrase, name] of steps) {
        await typeOver(phrase);
        assert.strictEqual(await shown(), name, phrase);
      }
      assert.ok(!(await page.evaluate(() => quarvexPage.alphabetPicked)));

      // A count started right after typing waits for the list: the Greek alphabet counts.
      await chooseDepth(page, 'BestResults');
      await page.click('#Edit1', {clickCount: 3});
      await page.keyboard.press('Backspace');
      await page.type('#Edit1', 'ΛΑΤΕΙΝΟΣ');
      await count(page, () => {
        document.getElementById('Edit1').dispatchEvent(
            new KeyboardEvent('keydown', {key: 'Enter', bubbles: true, cancelable: true}));
      });
      assert.strictEqual(await shown(), 'Greek');
      let href = await page.$eval('#ResultLink', (a) => a.href);
      assert.ok((await pageBytes(page, href)).equals(nativePage('ΛΑΤΕΙΝΟΣ', 3, 'quick')), 'Greek page');

      await typeOver('נרון קסר');
      assert.ok(await page.$eval('#Edit1', (box) => box.matches(':dir(rtl)')), 'the box reads right to left');
      await count(page);
      href = await page.$eval('#ResultLink', (a) => a.href);
      assert.ok((await pageBytes(page, href)).equals(nativePage('נרון קסר', 5, 'quick')), 'Hebrew page');

      // The user's pick holds while he types on.
      await page.select('#ComboBox1', 'Russian');
      await typeOver('ΛΑΤΕΙΝΟΣ');
      assert.strictEqual(await shown(), 'Russian');
      assert.ok(!(await page.$eval('#Edit1', (box) => box.matches(':dir(rtl)'))));
    });

    const openedTabs = () => page.evaluate(() => {
      window.openedFeatures.length = 0;
      return window.openedTabs.splice(0);
    });
    // The texts Copy link's status takes from the next click on, whenever it clears them.
    const copyLinkStatus = async () => {
      await page.evaluate(() => {
        window.statusTexts = [];
        const status = document.getElementById('CopyLinkStatus');
        status.textContent = '';
        new MutationObserver(() => window.statusTexts.push(status.textContent))
            .observe(status, {childList: true, characterData: true, subtree: true});
      });
      await page.click('#CopyLink');
      await page.waitForFunction(() => window.statusTexts.some((text) => text !== ''), {timeout: 10000});
      return page.evaluate(() => window.statusTexts.find((text) => text !== ''));
    };
    await check('the phrase box: the instructions are a placeholder, Enter starts a count', async () => {
      const box = await page.$eval('#Edit1', (edit) => ({value: edit.value, placeholder: edit.placeholder}));
      assert.deepStrictEqual(box, {value: '', placeholder: englishForm.Edit1});
      await expectOneBox(page, english.mNoWorkTitle, english.mNoWork);
      await setPhrase(page, 'WORD');
      await chooseDepth(page, 'BestResults');
      await openedTabs();
      const {boxes} = await count(page, () => {
        const edit = document.getElementById('Edit1');
        edit.focus();
        edit.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true, cancelable: true}));
      });
      assert.strictEqual(boxes.length, 1, JSON.stringify(boxes));
      assert.match(boxes[0].caption, new RegExp(`^${english.mFound} `));
      assert.strictEqual((await openedTabs()).length, 1, 'the count opened its page');
    });

    await check('a count: progress, outcome box, result tab, download bytes', async () => {
      await setPhrase(page, 'WORD');
      await page.select('#ComboBox1', await page.$eval('#ComboBox1', (box) => box.options[0].value));
      await chooseDepth(page, 'NormalSearch');
      await openedTabs();
      const {boxes, progress} = await count(page);
      assert.ok(progress > 0, 'the second bar moved');
      assert.strictEqual(boxes.length, 1);
      assert.match(boxes[0].caption, new RegExp(`^${english.mFound} ${expectedMatches} `));
      assert.strictEqual(boxes[0].icon, 'information');
      // The page was handed to the browser, not written to a file.
      assert.strictEqual(boxes[0].text, `${english.mFoundVariantsWereDownloaded} "result.html"`);
      const link = await page.$eval('#ResultLink', (a) => ({href: a.href, download: a.download, hidden: a.hidden}));
      assert.strictEqual(link.download, 'result.html');
      assert.ok(!link.hidden && link.href.startsWith('blob:'), link.href);
      const features = await page.evaluate(() => window.openedFeatures.splice(0));
      assert.deepStrictEqual(await openedTabs(), [link.href], 'the result opens in a new tab');
      assert.deepStrictEqual(features, ['noopener'], 'the result renders in a process of its own');
      assert.ok(await page.$eval('#BigResult', (panel) => panel.hidden), 'a small page is opened at once');
      const bytes = await pageBytes(page, link.href);
      assert.ok(bytes.equals(nativePage('WORD', 1, 'normal')), 'same bytes as quarvex-cli');
      assert.strictEqual(await page.evaluate(() => localStorage.getItem('quarvex.depth')), '2');
    }, same);

    await check('a word list loads when a count needs it, and only that one', async () => {
      // The word list scripts the page loads, by file name.
      const wordListsLoaded = [];
      page.on('request', (request) => {
        const file = /\/words\/([^/]+)$/.exec(new URL(request.url()).pathname);
        if (file) wordListsLoaded.push(file[1]);
      });
      await setPhrase(page, 'WORD');
      await chooseDepth(page, 'BestResults');
      assert.deepStrictEqual(wordListsLoaded, [], 'none before a count');
      await count(page);
      await shownFigures(page);
      // The one file holds every list; the site loads the English one for the English counts.
      assert.deepStrictEqual(wordListsLoaded, oneFile ? [] : ['english.txt.js']);
    });

    await check('the figures after a count: a chart with 666 marked, and the sentence', async () => {
      await setPhrase(page, 'WORD');
      await chooseDepth(page, 'NormalSearch');
      await count(page);
      expectFigures(await shownFigures(page), nativeFigures('WORD', 1, 'normal'), english, englishForm);
      // On a phone's width the chart shrinks with the page, its label stays inside it and
      // every text of it stays readable.
      await page.setViewport({width: 390, height: 700});
      await page.waitForFunction(() => Math.abs(document.getElementById('SweepChart').viewBox.baseVal.width -
                                                document.getElementById('SweepChart').getBoundingClientRect().width) < 1,
                                 {timeout: 10000});
      const narrow = await shownFigures(page);
      assert.ok(narrow.chartWidth <= narrow.pageWidth && narrow.chartWidth > 250, JSON.stringify(narrow.chartWidth));
      assert.ok(narrow.labelLeft >= 0, `label starts at ${narrow.labelLeft}`);
      assert.ok(narrow.smallestFontPx >= 12, `the smallest text is ${narrow.smallestFontPx}px`);
      await page.setViewport({width: 800, height: 600});
    }, same);

    await check('a result above the size limit is offered, not opened: its size, Open and Download', async () => {
      await setPhrase(page, 'WORD');
      await chooseDepth(page, 'NormalSearch');
      await openedTabs();
      // The same count with a limit below its page's size (the page's own limit is 10 MB).
      await page.evaluate(() => quarvexPage.setTestRequest({bigPageBytes: 1000}));
      try {
        const {boxes} = await count(page);
        assert.match(boxes[0].caption, new RegExp(`^${english.mFound} ${expectedMatches} `));
      } finally {
        await page.evaluate(() => quarvexPage.setTestRequest({}));
      }
      assert.deepStrictEqual(await openedTabs(), [], 'a big page is not opened at once');
      const href = await page.$eval('#ResultLink', (a) => a.href);
      const size = (await pageBytes(page, href)).length;
      const offer = await page.evaluate(() => ({
        hidden: document.getElementById('BigResult').hidden,
        text: document.getElementById('BigResultText').textContent,
        buttons: [document.getElementById('OpenResult').textContent, document.getElementById('DownloadResult').textContent],
      }));
      assert.deepStrictEqual(offer, {hidden: false, text: englishForm.BigResultSize.replace('%1', (size / 1048576).toFixed(1)),
                                     buttons: [englishForm.OpenResult, englishForm.DownloadResult]});
      await page.click('#OpenResult');
      assert.deepStrictEqual(await page.evaluate(() => window.openedFeatures.slice()), ['noopener']);
      assert.deepStrictEqual(await openedTabs(), [href]);
      // Download saves the result through the download link (the save itself is stopped here).
      const saved = await page.evaluate(() => {
        let seen = null;
        const link = document.getElementById('ResultLink');
        const record = (event) => {
          event.preventDefault();
          seen = {href: event.target.href, download: event.target.download};
        };
        link.addEventListener('click', record);
        document.getElementById('DownloadResult').click();  // its click reaches the link at once
        link.removeEventListener('click', record);
        return seen;
      });
      assert.deepStrictEqual(saved, {href, download: 'result.html'});
      // The next count takes the offer away.
      await chooseDepth(page, 'BestResults');
      await count(page);
      assert.ok(await page.$eval('#BigResult', (panel) => panel.hidden));
      assert.strictEqual((await openedTabs()).length, 1);
    }, same);

    await check('a phrase with markup stays as typed', async () => {
      await setPhrase(page, 'WORD');
      await chooseDepth(page, 'BestResults');
      await count(page);
      const phrase = 'a<b & c';
      await setPhrase(page, phrase);
      await chooseDepth(page, 'BestResults');
      await count(page);
      assert.strictEqual(await page.$eval('#Edit1', (box) => box.value), phrase);
      const history = await page.$$eval('#Edit1List option', (options) => options.map((o) => o.value));
      assert.deepStrictEqual(history, ['WORD', phrase]);
      const href = await page.$eval('#ResultLink', (a) => a.href);
      assert.ok((await pageBytes(page, href)).equals(nativePage(phrase, 1, 'quick')));
    }, same);

    // The phrase box takes `text` as one keystroke would leave it (one input event), so the
    // figures are sure to be worked out for it alone.
    const typeInOneKey = (text) => page.$eval('#Edit1', (box, value) => {
      box.value = value;
      box.focus();
      box.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertText'}));
    }, text);
    const shownSince = (before) => page.evaluate((n) => quarvexPage.shown.slice(n), before);
    const shownCount = () => page.evaluate(() => quarvexPage.shown.length);

    await check('typing changes the chart and the sentence without start; start still writes the page', async () => {
      await chooseDepth(page, 'BestResults');
      await openedTabs();
      const history = await page.$$eval('#Edit1List option', (options) => options.length);
      await typeInOneKey('WORD');
      await settled(page);
      const first = await shownFigures(page);
      expectFigures(first, nativeFigures('WORD', 1, 'quick'), english, englishForm);
      const before = await shownCount();
      await page.keyboard.press('End');
      await page.keyboard.type('S');
      await settled(page);
      const second = await shownFigures(page);
      expectFigures(second, nativeFigures('WORDS', 1, 'quick'), english, englishForm);
      assert.notStrictEqual(second.columns, first.columns, 'the chart changed');
      assert.deepStrictEqual((await shownSince(before)).map((s) => [s.phrase, s.preview]), [['WORDS', true]]);
      // Typing opens no box or tab and adds nothing to the history.
      assert.ok(!(await page.$eval('#MessageBox', (dialog) => dialog.open)));
      assert.deepStrictEqual(await openedTabs(), []);
      assert.strictEqual(await page.$$eval('#Edit1List option', (options) => options.length), history);
      // Start still counts with its boxes and page.
      const {boxes} = await count(page);
      assert.strictEqual(boxes.length, 1, JSON.stringify(boxes));
      assert.match(boxes[0].caption, new RegExp(`^${english.mFound} `));
      const href = await page.$eval('#ResultLink', (a) => a.href);
      assert.ok((await pageBytes(page, href)).equals(nativePage('WORDS', 1, 'quick')), 'same bytes as quarvex-cli');
      await openedTabs();
    });

    await check('other words: their sentence follows the figures as you type, and the checkbox ' +
                'puts their lines on the page', async () => {
      await chooseDepth(page, 'BestResults');
      await typeInOneKey('WORD');
      await settled(page);
      await page.waitForSelector('body[data-other-words="shown"]', {timeout: 60000});
      const shown = await page.evaluate(() => ({
        lines: document.querySelector('#Skeptic .other-words-sentence').textContent.split('\n'),
        verdict: document.querySelector('#Skeptic .verdict-sentence').textContent,
        figures: quarvexPage.figures.verdict.text,
      }));
      const printed = nativeOtherWords('WORD', 1, 'quick', false).toString('utf8').split('\n');
      assert.strictEqual(shown.lines.length, 2, JSON.stringify(shown.lines));
      for (const line of shown.lines) assert.ok(printed.includes(line), `the command line prints "${line}"`);
      const best = JSON.parse(nativeOtherWords('WORD', 1, 'quick', true)).other_words.best.count;
      assert.strictEqual(shown.verdict, `${shown.figures} ${english.mVerdictOtherWords.replace('%1', best)}`);

      const checkedItem = () => page.$eval('#OtherWordsBox', (box) => box.checked);
      assert.strictEqual(await checkedItem(), false);
      assert.strictEqual(await page.$eval('#OtherWords1', (label) => label.textContent), englishForm.OtherWords1);
      await page.click('#OtherWords1');
      assert.strictEqual(await checkedItem(), true);
      assert.strictEqual(await page.evaluate(() => localStorage.getItem('quarvex.otherWordsOnPage')), '1');
      await count(page);
      const withLines = await pageBytes(page, await page.$eval('#ResultLink', (a) => a.href));
      assert.ok(withLines.equals(nativeOtherWords('WORD', 1, 'quick', false, 'page')), 'the command line\'s page');
      await page.click('#OtherWordsBox');
      assert.strictEqual(await checkedItem(), false);
      assert.strictEqual(await page.evaluate(() => localStorage.getItem('quarvex.otherWordsOnPage')), '0');
      await count(page);
      const without = await pageBytes(page, await page.$eval('#ResultLink', (a) => a.href));
      assert.ok(without.equals(nativePage('WORD', 1, 'quick')), 'today\'s page without the item');
      await openedTabs();
      await settled(page);
    });

    await check('the classic ciphers follow typing and equal the command line\'s', async () => {
      const phrase = 'ΛΑΤΕΙΝΟΣ';
      await typeInOneKey(phrase);
      await settled(page);
      // Picked, so the list no longer follows.
      const optionNamed = (name) => page.$eval('#ComboBox1', (box, text) =>
        [...box.options].find((option) => option.text === text).value, name);
      await page.select('#ComboBox1', await optionNamed('Greek'));
      await page.waitForFunction(() => {
        const sum = document.querySelector('#Classic dd bdi');
        return sum && sum.textContent.startsWith('Λ 30');
      }, {timeout: 30000});
      const shown = await page.evaluate(() => quarvexPage.classicShown);
      const run = spawnSync(cli, ['--dir', dataDir, '--language', 'ENGLISH', '--alphabet', '3', '--depth', 'quick',
                                  '--output', path.join(work, 'classic.html'), '--classic', '--json', phrase],
                            {encoding: 'utf8'});
      const native = JSON.parse(run.stdout).classic;
      const keys = ['name', 'value', 'letters', 'words_with_value', 'examples'];
      const pick = (cipher) => Object.fromEntries(keys.map((key) => [key, cipher[key]]));
      assert.deepStrictEqual(shown.classic.map(pick), native);
      assert.strictEqual(native[0].value, 666);
      const text = await page.$eval('#Classic', (section) => section.innerText);
      assert.ok(text.includes(english.mCipherIsopsephy), text);
      assert.ok(text.includes(english.mClassicIs666), text);
      assert.ok(text.includes('Λ 30 + Α 1 + Τ 300 + Ε 5 + Ι 10 + Ν 50 + Ο 70 + Σ 200 = 666'), text);
      await page.select('#ComboBox1', await optionNamed('English'));
    }, same);

    await check('a key while the figures are worked out: only the newest phrase\'s figures are shown', async () => {
      await chooseDepth(page, 'BestResults');
      const before = await shownCount();
      const repliesBefore = (await page.evaluate(() => quarvexPage.replies)).length;
      // The figures of "Fig lea" wait at their first step for the page's next message.
      await page.evaluate(() => quarvexPage.setTestRequest({holdFigures: true}));
      try {
        await typeInOneKey('Fig lea');
        await page.waitForSelector('body[data-preview="figures"]', {timeout: 60000});
      } finally {
        await page.evaluate(() => quarvexPage.setTestRequest({}));
      }
      await page.keyboard.press('End');
      await page.keyboard.type('f');
      await settled(page);
      const replies = (await page.evaluate(() => quarvexPage.replies)).slice(repliesBefore);
      assert.deepStrictEqual(replies.map((r) => Boolean(r.figures.stopped)), [true, false], 'the key stopped them');
      assert.deepStrictEqual((await shownSince(before)).map((s) => s.phrase), ['Fig leaf']);
      expectFigures(await shownFigures(page), nativeFigures('Fig leaf', 1, 'quick'), english, englishForm);
    }, same);

    await check('a phrase without a letter of its alphabet: the refusal in the verdict\'s place, no chart', async () => {
      await chooseDepth(page, 'BestResults');
      await typeInOneKey('12345');
      await page.waitForSelector('body[data-preview="refused"]', {timeout: 60000});
      const native = spawnSync(cli, ['--dir', dataDir, '--language', 'ENGLISH', '--alphabet', '1', '--depth', 'quick',
                                     '--json', '12345'], {encoding: 'utf8'});
      assert.strictEqual(native.status, 2, 'the command line refuses it too');
      const refused = JSON.parse(native.stdout);
      assert.strictEqual(refused.outcome, 'refused');
      const shown = await page.evaluate(() => ({
        verdict: document.querySelector('#Skeptic .verdict-sentence').textContent,
        sentence: document.querySelector('#Skeptic .baseline-sentence').textContent,
        chart: document.getElementById('SweepChart') !== null,
        hidden: document.getElementById('Skeptic').hidden,
      }));
      // The command line's message is the box's caption, then its text.
      const boxText = refused.message.slice(refused.message.indexOf('\n') + 1);
      assert.deepStrictEqual(shown, {verdict: boxText, sentence: '', chart: false, hidden: false});
    }, same);

    const figureReplies = () => page.evaluate(() => quarvexPage.replies);
    // Runs `action` in the page the moment the outcome box of the next count is closed,
    // while the figures of that count are still being worked out: the count asks the
    // worker to hold them until the page's next message.
    // The page's policy allows no code made from text: the action goes in as a function
    // of the script that the test evaluates.
    const whileFiguresRun = (action) => page.evaluate(`(${(body) => {
      window.figuresAction = false;
      const start = document.getElementById('SpeedButton1');
      new MutationObserver((changes, observer) => {
        if (start.disabled || document.body.dataset.skeptic !== 'running') return;
        observer.disconnect();
        window.figuresAction = true;
        body();
      }).observe(start, {attributes: true});
    }})(${action})`);
    const russianCount = async () => {
      await setPhrase(page, 'Зверь из бездны');
      await page.$eval('#ComboBox1', (box) => (box.selectedIndex = 1));
      await chooseDepth(page, 'BestResults');
    };

    // Fields laid over the requests of the counts that `body` runs.
    const withRequest = async (fields, body) => {
      await page.evaluate((f) => quarvexPage.setTestRequest(f), fields);
      try {
        return await body();
      } finally {
        await page.evaluate(() => quarvexPage.setTestRequest({}));
      }
    };
    // A stopped count: its one box, the idle buttons and bars, no figures, no tab, and the
    // page the command line writes when stopped at the same step.
    const expectStopped = async ({boxes}, nativePage) => {
      assert.deepStrictEqual(boxes, [{caption: english.mSearchNotComplete, text: english.mExecutionTerminatedByUser,
                                      icon: 'warning'}]);
      const state = await page.evaluate(() => ({
        stopHidden: document.getElementById('SpeedButton2').hidden,
        start: !document.getElementById('SpeedButton1').hidden && !document.getElementById('SpeedButton1').disabled,
        bars: [document.getElementById('ProgressBar1').value, document.getElementById('ProgressBar2').value],
        skeptic: document.body.dataset.skeptic,
        settled: quarvexPage.settled,
        outcome: document.body.dataset.lastOutcome,
      }));
      assert.deepStrictEqual(state, {stopHidden: true, start: true, bars: [0, 0], skeptic: 'none', settled: true,
                                     outcome: 'stopped'});
      assert.deepStrictEqual(await openedTabs(), [], 'a stopped count opens no tab');
      const href = await page.$eval('#ResultLink', (a) => a.href);
      assert.ok((await pageBytes(page, href)).equals(nativePage), 'the page of the count stopped at that step');
    };

    await check('a stop at a chosen step: the stopped box, the buttons and the page of what was found', async () => {
      await setPhrase(page, 'WORD');
      await chooseDepth(page, 'Paranoicsearch1');
      await openedTabs();
      await withRequest({stopAtStep: 1500}, async () => {
        await expectStopped(await count(page), nativePage('WORD', 1, 'paranoic', 1500));
      });
    });

    // The stop goes out right behind the count, so the worker hears it at the count's
    // first step whatever the machine's speed: from an idle worker, and from one still on
    // the last count's figures, where the stop waits for its count to begin.
    await check('the stop button pressed right after start stops the count at its first step', async () => {
      const startAndStop = () => {
        quarvexPage.setTestRequest({});
        document.getElementById('Edit1').value = 'a<b & c';
        document.getElementById('ComboBox1').selectedIndex = 0;
        document.getElementById('Paranoicsearch1').click();
        document.getElementById('SpeedButton1').click();
        document.getElementById('SpeedButton2').click();
      };
      const stoppedAtFirstStep = nativePage('a<b & c', 1, 'paranoic', 1);
      await openedTabs();
      await expectStopped(await count(page, startAndStop), stoppedAtFirstStep);

      await russianCount();
      const before = (await figureReplies()).length;
      await whileFiguresRun(startAndStop);
      const {boxes} = await withRequest({holdFigures: true}, () => count(page));  // both counts' boxes
      assert.ok(await page.evaluate(() => window.figuresAction), 'started while the figures were worked out');
      assert.strictEqual(boxes.length, 2, JSON.stringify(boxes));
      assert.match(boxes[0].caption, new RegExp(`^${english.mFound} `));
      assert.strictEqual(boxes[1].caption, english.mSearchNotComplete, 'the second count stopped');
      assert.strictEqual((await openedTabs()).length, 1, 'the first count opens its page');
      await expectStopped({boxes: boxes.slice(1)}, stoppedAtFirstStep);
      assert.deepStrictEqual((await figureReplies()).slice(before).map((r) => r.figures), [{stopped: true}]);
    }, same);

    await check('a stop while the figures are worked out ends them and shows none', async () => {
      await russianCount();
      const before = (await figureReplies()).length;
      await whileFiguresRun(() => {
        if (document.getElementById('SpeedButton2').hidden) throw new Error('no stop button');
        document.getElementById('SpeedButton2').click();
      });
      await withRequest({holdFigures: true}, () => count(page));
      assert.ok(await page.evaluate(() => window.figuresAction), 'stopped while the figures were worked out');
      assert.strictEqual(await page.$eval('body', (b) => b.dataset.skeptic), 'none');
      await settled(page);
      const replies = (await figureReplies()).slice(before);
      assert.deepStrictEqual(replies.map((r) => r.figures), [{stopped: true}], 'the worker stopped');
      assert.strictEqual(await page.$eval('body', (b) => b.dataset.skeptic), 'none');
      assert.ok(await page.$eval('#Skeptic', (section) => section.hidden));
      assert.strictEqual(await page.$('#SweepChart'), null);
      assert.strictEqual(await page.evaluate(() => quarvexPage.figures), null);
      assert.ok(await page.$eval('#SpeedButton2', (b) => b.hidden));
    }, same);

    await check('a new count while the figures are worked out: only its own are shown', async () => {
      await russianCount();
      const before = (await figureReplies()).length;
      await whileFiguresRun(() => {
        quarvexPage.setTestRequest({});
        document.getElementById('Edit1').value = 'WORD';
        document.getElementById('ComboBox1').selectedIndex = 0;
        document.getElementById('BestResults').click();
        document.getElementById('SpeedButton1').click();
      });
      await withRequest({holdFigures: true}, () => count(page));  // both counts' boxes
      assert.ok(await page.evaluate(() => window.figuresAction), 'started while the figures were worked out');
      const shown = await shownFigures(page);
      expectFigures(shown, nativeFigures('WORD', 1, 'quick'), english, englishForm);
      // The new count ended the first one's figures; its own came after them.
      const replies = (await figureReplies()).slice(before);
      assert.strictEqual(replies.length, 2, JSON.stringify(replies.map((r) => r.id)));
      assert.deepStrictEqual(replies[0].figures, {stopped: true});
      assert.ok(replies[1].id > replies[0].id && !replies[1].figures.stopped);
      assert.deepStrictEqual(shown.figures, replies[1].figures);
    }, same);

    // A user's round: count, close the box, pick another alphabet, pick another depth, type
    // a phrase of that alphabet (a preview of its first half is under way as the rest is
    // typed) and count again. The walk goes through every ordered pair of the four depths
    // and every ordered pair of the first three alphabets; the other words go on the page
    // on some steps (their cost at Paranoic and in Greek keeps them to the cheaper steps).
    // From disk and over http; the one file runs the same script from disk.
    if (!oneFile) await check('count, OK, another alphabet, another depth, type, count: for every pair of the first three ' +
                'alphabets and of the depths', async () => {
      const depthItems = ['BestResults', 'NormalSearch', 'HardSearch', 'Paranoicsearch1'];
      const depthNames = ['quick', 'normal', 'hard', 'paranoic'];
      const phrases = ['Revelation of the beast', 'Съешь же ещё этих мягких французских булок',
                       'ΕΝ ΑΡΧΗ ΗΝ Ο ΛΟΓΟΣ ΚΑΙ Ο ΛΟΓΟΣ ΗΝ ΠΡΟΣ ΤΟΝ ΘΕΟΝ'];
      const walkDepths = [0, 1, 0, 2, 0, 3, 1, 2, 1, 3, 2, 3, 0];
      const walkAlphabets = [0, 1, 2, 0, 2, 1, 0, 1, 2, 0, 2, 1, 0];
      const pairs = (walk) => new Set(walk.slice(1).map((to, i) => `${walk[i]}>${to}`));
      assert.strictEqual(pairs(walkDepths).size, 12, 'every ordered pair of depths');
      assert.strictEqual(pairs(walkAlphabets).size, 6, 'every ordered pair of alphabets');
      // The steps with the other words on the page: every other one in English or Russian
      // below Paranoic, starting at another step from disk than over http.
      const offset = origin === 'server' ? 1 : 0;
      const withOtherWords = (i) => (i + offset) % 2 === 0 && walkAlphabets[i] !== 2 && walkDepths[i] !== 3;
      const setOtherWords = async (on) => {
        if ((await page.$eval('#OtherWordsBox', (box) => box.checked)) !== on) await page.click('#OtherWords1');
      };
      for (let i = 0; i < walkDepths.length; ++i) {
        const alphabet = walkAlphabets[i];
        const phrase = phrases[alphabet];
        const step = `step ${i}: ${alphabetNames[alphabet]} at ${depthNames[walkDepths[i]]}`;
        await page.select('#ComboBox1', await page.$eval('#ComboBox1', (box, name) =>
          [...box.options].find((option) => option.text === name).value, alphabetNames[alphabet]));
        await chooseDepth(page, depthItems[walkDepths[i]]);
        await setOtherWords(withOtherWords(i));
        await page.click('#Edit1', {clickCount: 3});
        await page.keyboard.press('Backspace');
        const half = Math.ceil(phrase.length / 2);
        await page.evaluate(() => delete document.body.dataset.preview);
        await page.type('#Edit1', phrase.slice(0, half));
        await page.waitForSelector('body[data-preview="running"]', {timeout: 10000});
        await page.type('#Edit1', phrase.slice(half));
        const {boxes} = await count(page);
        const native = JSON.parse(spawnSync(cli, ['--dir', dataDir, '--language', 'ENGLISH', '--alphabet',
                                                  String(alphabet + 1), '--depth', depthNames[walkDepths[i]],
                                                  '--output', path.join(work, 'walk.html'), '--json', phrase],
                                            {encoding: 'utf8'}).stdout);
        assert.strictEqual(boxes.length, 1, `${step}: ${JSON.stringify(boxes)}`);
        assert.match(boxes[0].caption, new RegExp(`^${english.mFound} ${native.matches} `), step);
        assert.strictEqual(boxes[0].icon, 'information', step);
      }
      await setOtherWords(false);
      // The last count's figures are its own.
      await settled(page);
      const last = walkAlphabets[walkAlphabets.length - 1];
      assert.deepStrictEqual(await page.evaluate(() => quarvexPage.figuresRequest && quarvexPage.figuresRequest.phrase),
                             phrases[last]);
      expectFigures(await shownFigures(page), nativeFigures(phrases[last], last + 1, 'quick'), english, englishForm);
      await openedTabs();
    });

    // The figures, chart, classic ciphers and other words of phrase A stay on the page
    // while B is typed over it, and the other words of A, still being worked out, would
    // come under B: from B's first key on nothing of A may be seen, then B's own come, and
    // so do those of B's count. On a page of its own, where the alphabet list follows the
    // phrase (no alphabet was picked).
    await check('phrase A, then phrase B typed quickly: nothing of A is shown from B\'s first key on', async () => {
      // A's other words take a while, B's little: A's are still under way as B is typed.
      const [phraseA, phraseB] = ['بسم الله', 'WORD'];
      await chooseDepth(page, 'BestResults');
      await page.click('#Edit1', {clickCount: 3});
      await page.keyboard.press('Backspace');
      await page.type('#Edit1', phraseA);
      await page.evaluate(() => quarvexPage.alphabetsSettled());
      await count(page);
      await shownFigures(page);
      await page.waitForSelector('body[data-other-words="running"]', {timeout: 60000});
      // What the page shows of A; each of the four is there.
      const snapshot = () => {
        const visible = (element) => element && !element.hidden && !element.closest('[hidden]');
        const sentence = document.querySelector('#Skeptic .other-words-sentence');
        const classic = document.getElementById('Classic');
        const columns = document.querySelector('#SweepChart .sweep-columns');
        return {
          box: document.getElementById('Edit1').value,
          verdict: visible(document.querySelector('#Skeptic .verdict-sentence')) ?
            document.querySelector('#Skeptic .verdict-sentence').textContent : '',
          columns: visible(columns) ? columns.getAttribute('d') : '',
          classic: visible(classic) ? classic.textContent : '',
          otherWords: visible(sentence) ? sentence.textContent : '',
          figuresFor: quarvexPage.figuresRequest && quarvexPage.figuresRequest.phrase,
        };
      };
      const shownA = await page.evaluate(snapshot);
      assert.ok(shownA.verdict && shownA.columns && shownA.classic, JSON.stringify(shownA));
      // From the first key of B on, what the page shows at every change of it.
      await page.evaluate(`(${(take) => {
        window.snapshots = [];
        const record = () => window.snapshots.push(take());
        window.snapshotWatch = new MutationObserver(record);
        for (const id of ['Skeptic', 'Classic']) {
          window.snapshotWatch.observe(document.getElementById(id),
                                       {subtree: true, childList: true, characterData: true, attributes: true});
        }
        // After the page's own handlers of the key.
        document.addEventListener('input', record);
      }})(${snapshot})`);
      await page.click('#Edit1', {clickCount: 3});
      await page.keyboard.press('Backspace');
      await page.type('#Edit1', phraseB);
      // B's figures as typed, then its other words or their absence.
      await page.waitForFunction((b) => quarvexPage.figuresRequest && quarvexPage.figuresRequest.phrase === b &&
                                        ['shown', 'none'].includes(document.body.dataset.otherWords),
                                 {timeout: 120000, polling: 50}, phraseB);
      await settled(page);
      // Then its count.
      const {boxes} = await count(page);
      assert.strictEqual(boxes.length, 1, JSON.stringify(boxes));
      await page.waitForFunction(() => ['shown', 'none'].includes(document.body.dataset.otherWords) &&
                                        document.body.dataset.skeptic === 'shown', {timeout: 120000, polling: 50});
      await settled(page);
      const snapshots = await page.evaluate(() => {
        window.snapshotWatch.disconnect();
        return window.snapshots;
      });
      assert.ok(snapshots.length > 0 && snapshots[0].box !== phraseA, 'seen from the first key on');
      for (const [i, seen] of snapshots.entries()) {
        const where = `change ${i} of ${snapshots.length}, the box holding "${seen.box}"`;
        assert.notStrictEqual(seen.verdict, shownA.verdict, `A's verdict at ${where}`);
        assert.notStrictEqual(seen.columns, shownA.columns, `A's chart at ${where}`);
        assert.notStrictEqual(seen.classic, shownA.classic, `A's classic ciphers at ${where}`);
        assert.ok(!seen.otherWords.includes(phraseA), `A's other words at ${where}: ${seen.otherWords}`);
        assert.ok(seen.figuresFor === null || seen.figuresFor === seen.box, `figures of "${seen.figuresFor}" at ${where}`);
      }
      const final = snapshots[snapshots.length - 1];
      assert.ok(final.box === phraseB && final.verdict && final.classic, JSON.stringify(final));
      const shown = await page.evaluate(() => quarvexPage.shown.slice(-1)[0]);
      assert.deepStrictEqual([shown.phrase, shown.preview], [phraseB, false], 'the count\'s own figures are last');
    });

    await check('every refused input gets its box', async () => {
      await setPhrase(page, '');
      await expectOneBox(page, english.mNoWorkTitle, english.mNoWork);
      await setPhrase(page, 'W');
      await expectOneBox(page, english.mTooShortTitle, english.mTooShort);
      await setPhrase(page, 'x'.repeat(256));
      await expectOneBox(page, english.mTooLongTitle, english.mTooLong);
      const history = await page.$$eval('#Edit1List option', (options) => options.length);
      await setPhrase(page, 'WORD');
      await page.$eval('#ComboBox1', (box) => (box.selectedIndex = -1));
      await expectOneBox(page, 'Error', english.mUnableToGetAlphabeticalInformation);
      assert.strictEqual(await page.$$eval('#Edit1List option', (o) => o.length), history);
      // More characters outside ASCII than one count's own code page holds.
      const unmapped = Array.from({length: 129}, (_, i) => String.fromCodePoint(0x4E00 + i)).join('');
      await setPhrase(page, unmapped);
      await page.$eval('#ComboBox1', (box) => (box.selectedIndex = 0));
      const refusal = nativeRefusal(unmapped, 1);
      assert.match(refusal.text, /129/, 'the message says how many characters it needed');
      await expectOneBox(page, refusal.caption, refusal.text);
    }, same);

    await check('own alphabet files: garbage, empty and huge ones are refused, a windows-1251 one counts', async () => {
      const garbage = path.join(work, 'garbage.abc');
      fs.writeFileSync(garbage, Buffer.from(Array.from({length: 5000}, (_, i) => (i * 97 + 13) % 256)));
      const empty = path.join(work, 'empty.abc');
      fs.writeFileSync(empty, '');
      const huge = path.join(work, 'huge.abc');
      fs.writeFileSync(huge, Buffer.alloc(40 * 1024 * 1024, '[General]\nbig_abc=AB\n'));
      for (const file of [garbage, empty, huge]) {
        await uploadAlphabet(page, file);
        await setPhrase(page, 'WORD');
        await expectOneBox(page, 'Error', english.mUnableToGetAlphabeticalInformation);
      }
      const cyrillic = path.join(work, 'cyrillic.abc');
      const text = fs.readFileSync(path.join(dataDir, '2.abc'), 'utf8');
      const iconv = spawnSync('iconv', ['-f', 'UTF-8', '-t', 'CP1251'], {input: text});
      fs.writeFileSync(cyrillic, iconv.stdout);
      await uploadAlphabet(page, cyrillic);
      assert.strictEqual(await page.$eval('#ComboBox1', (box) => box.options[box.selectedIndex].text), 'Russian');
      await setPhrase(page, 'ЗВЕРЬ');
      await chooseDepth(page, 'BestResults');
      await count(page);
      const href = await page.$eval('#ResultLink', (a) => a.href);
      assert.ok((await pageBytes(page, href)).equals(nativePage('ЗВЕРЬ', 2, 'quick')), 'same page as 2.abc');
      // A link cannot carry the user's own file, and Copy link says so.
      assert.strictEqual(await copyLinkStatus(), `${englishForm.LinkCopied} ${englishForm.LinkWithoutFile}`);
      assert.doesNotMatch(await page.$eval('#SharedLink', (field) => field.value), /alphabet=/);
    }, same);

    await check('a shared link opens the page ready to count', async () => {
      await setPhrase(page, 'Зверь & <b>');
      await page.$eval('#ComboBox1', (box) => (box.selectedIndex = 1));
      await chooseDepth(page, 'HardSearch');
      assert.strictEqual(await copyLinkStatus(), englishForm.LinkCopied);
      const link = await page.$eval('#SharedLink', (field) => field.value);
      assert.match(link, /#phrase=.*&alphabet=2&depth=hard$/);
      const other = await openPage(context, link);
      await ready(other);
      assert.strictEqual(await other.$eval('#Edit1', (box) => box.value), 'Зверь & <b>');
      assert.strictEqual(await other.$eval('#ComboBox1', (box) => box.selectedIndex), 1);
      assert.strictEqual(await other.$eval('#HardSearch', (item) => item.getAttribute('aria-checked')), 'true');
      await other.close();
    });

    await check('a broken shared link changes only what it names well', async () => {
      // The depth chosen last stays: the link's is no depth.
      await chooseDepth(page, 'HardSearch');
      const broken = await openPage(context, indexUrl + '#phrase=%E0%A4%A&alphabet=999&depth=evil');
      const errors = [];
      broken.on('pageerror', (error) => errors.push(error.message));
      await ready(broken);
      assert.strictEqual(await broken.$eval('#Edit1', (box) => box.value), '\uFFFD%A');
      assert.strictEqual(await broken.$eval('#ComboBox1', (box) => box.selectedIndex), 0);
      const checked = await broken.$$eval('[data-depth][aria-checked="true"]', (items) => items.map((i) => i.id));
      assert.deepStrictEqual(checked, ['HardSearch']);
      assert.deepStrictEqual(errors, []);
      await broken.close();
    }, same);

    await check('"Do you speak.." changes the language, and it is kept', async () => {
      await chooseDepth(page, 'BestResults');
      for (const phrase of ['WORD', 'a<b & c']) {
        await setPhrase(page, phrase);
        await count(page);
      }
      await shownFigures(page);  // of the last count, in English
      await chooseDepth(page, 'HardSearch');
      // The alphabet list follows the phrase into the new language.
      await setPhrase(page, 'Зверь из бездны');
      await page.click('#Doyouspeak1');
      await page.waitForSelector('#Form8[open]');
      await page.select('#LanguageChoice', 'RUSSIAN');
      await page.click('#LanguageOk');
      // The language is applied once the dialog's close event has come.
      await page.waitForFunction((text) => document.getElementById('SpeedButton1').textContent === text,
                                 {timeout: 10000}, russianForm.SpeedButton1);
      assert.strictEqual(await page.$('#SweepChart'), null, 'the figures in English are dropped');
      assert.strictEqual(await page.$eval('#Skeptic .baseline-sentence', (p) => p.textContent), '');
      assert.strictEqual(await page.$eval('#SpeedButton1', (b) => b.textContent), russianForm.SpeedButton1);
      assert.strictEqual(await page.$eval('#OpenAlphabet', (b) => b.textContent), russianForm.OpenAlphabet);
      assert.strictEqual(await page.$eval('#ComboBox1', (box) => box.options[box.selectedIndex].text), 'Русский');
      await page.reload();
      await ready(page);
      assert.strictEqual(await page.$eval('#Label1', (label) => label.textContent), russianForm.Label1);
      assert.strictEqual(await page.$$eval('#Edit1List option', (o) => o.length) >= 2, true, 'history kept');
      assert.strictEqual(await page.$eval('#HardSearch', (item) => item.getAttribute('aria-checked')), 'true');
    });

    await check('the figures speak the page\'s language', async () => {
      await setPhrase(page, 'Зверь из бездны');
      await page.$eval('#ComboBox1', (box) => (box.selectedIndex = 1));
      await chooseDepth(page, 'BestResults');
      await count(page);
      expectFigures(await shownFigures(page), nativeFigures('Зверь из бездны', 2, 'quick', 'RUSSIAN'), russian,
                    russianForm);
    }, {language: 'RUSSIAN'});

    await check('Help opens the help page, About shows the credit', async () => {
      await openedTabs();
      await page.hover('#Help1');
      await page.click('#Help2');
      const [help] = await openedTabs();
      assert.ok(help && help.startsWith('blob:'), `help tab: ${help}`);
      const helpPage = (await pageBytes(page, help)).toString('utf8');
      assert.strictEqual(helpPage, fs.readFileSync(path.join(dataDir, 'RUSSIAN.htm'), 'utf8'),
                         'the help page of the language in force');
      await page.hover('#Help1');
      await page.click('#About1');
      await page.waitForSelector('#Form2[open]');
      // The page speaks Russian, the language stored.
      const credit = await page.$eval('#Form2', (dialog) => dialog.textContent);
      assert.ok(credit.includes(russianAbout.Label2) && credit.includes(russianAbout.Label4), credit);
      // The about window's link is the help page.
      await openedTabs();
      await page.click('#Form2 [data-name="Label4"]');
      const [linked] = await openedTabs();
      assert.ok(linked && linked.startsWith('blob:'), `the about window's link: ${linked}`);
      await page.click('#Form2 button');
    }, same);

    // Of every page of every group so far.
    await check('nothing was requested from elsewhere', async () => {
      assert.deepStrictEqual(outside, []);
    }, same);

    await check('the Content-Security-Policy refused nothing, and would be heard if it did', async () => {
      assert.deepStrictEqual(policyViolations.splice(0), [], 'refused so far');
      const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content);
      assert.doesNotMatch(policy, /'unsafe-eval'|script-src[^;]*'unsafe-inline'/);
      // An inline script is refused, and the refusal reaches the watch. (Code the test
      // evaluates itself is exempt from the policy, so it plants a script element.)
      const ran = await page.evaluate(() => {
        const script = document.createElement('script');
        script.textContent = 'window.inlineScriptRan = true;';
        document.body.append(script);
        script.remove();
        return window.inlineScriptRan === true;
      });
      assert.ok(!ran, 'an inline script ran under the policy');
      // Both the browser's own error and the event come, each in its own time.
      const both = () => policyViolations.some((line) => line.startsWith('securitypolicyviolation')) &&
                         policyViolations.some((line) => /Content Security Policy/.test(line));
      for (let waited = 0; !both() && waited < 5000; waited += 50) {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      const seen = policyViolations.splice(0);
      assert.ok(seen.length === 2 && seen.every((line) => /script-src/.test(line)), JSON.stringify(seen));
    }, same);
  } finally {
    await closePage().catch(() => {});
    await browser.close();
  }

  const german = await launch(puppeteer, 'de-DE');
  try {
    await run('a German browser: the first visit speaks German, its alphabet chosen', async () => {
      const context = await german.createBrowserContext();
      try {
        // The browser's language as Chromium reports it from its own settings (headless
        // Chromium does not take it from --lang), no script on the page overridden.
        const page = await context.newPage();
        watchPolicy(page);
        const session = await page.createCDPSession();
        await session.send('Emulation.setUserAgentOverride',
                           {userAgent: await german.userAgent(), acceptLanguage: 'de-DE,de'});
        await page.goto(indexUrl);
        await ready(page);
        assert.match(await page.evaluate(() => navigator.languages[0]), /^de/);
        const form = readIniSection(path.join(dataDir, 'GERMAN.lng'), 'Form1');
        assert.strictEqual(await page.$eval('#SpeedButton1', (b) => b.textContent), form.SpeedButton1);
        assert.strictEqual(await page.$eval('#Label1', (label) => label.textContent), form.Label1);
        assert.strictEqual(await page.evaluate(() => localStorage.getItem('quarvex.language')), 'GERMAN');
        assert.strictEqual(await page.evaluate(() => document.documentElement.lang), 'de');
        assert.strictEqual(await page.$eval('#ComboBox1', (box) => box.options[box.selectedIndex].text), 'Deutsch');
      } finally {
        await context.close();
      }
    });

    // Each in a fresh profile, so no stored choice answers for the browser's languages.
    await run('the first visit takes each shipped language from the browser, its alphabet chosen', async () => {
      const cases = [
        [['es-ES', 'es'], 'SPANISH', 9], [['fr-CA', 'en'], 'FRENCH', 1], [['uk'], 'UKRAINIAN', 11],
        [['el-GR'], 'GREEK', 3], [['pl-PL', 'de'], 'POLISH', 10], [['ru-RU'], 'RUSSIAN', 2],
        [['ja-JP', 'de-AT'], 'GERMAN', 8],
      ];
      for (const [languages, language, file] of cases) {
        const context = await german.createBrowserContext();
        try {
          const page = await openPage(context, indexUrl, languages);
          await page.waitForSelector('body[data-ready="true"], #Form8[open]', {timeout: 30000});
          assert.strictEqual(await page.$('#Form8[open]'), null, `${languages}: the language was asked for`);
          const form = readIniSection(path.join(dataDir, `${language}.lng`), 'Form1');
          const alphabet = readIniSection(path.join(dataDir, `${file}.abc`), language).language;
          const shown = await page.evaluate(() => [
            localStorage.getItem('quarvex.language'), document.getElementById('SpeedButton1').textContent,
            ((box) => box.options[box.selectedIndex]?.text)(document.getElementById('ComboBox1')),
          ]);
          assert.deepStrictEqual(shown, [language, form.SpeedButton1, alphabet], languages.join(','));
        } finally {
          await context.close();
        }
      }
    });

    await run('a browser language without a file: the choice is offered', async () => {
      const page = await openPage(german, indexUrl, ['ja-JP', 'ja']);
      await page.waitForSelector('#Form8[open]');
      // Behind the choice no language is in force yet, and the page speaks English: no
      // text, tooltip or prompt of another language.
      const depthItems = ['BestResults', 'NormalSearch', 'HardSearch', 'Paranoicsearch1', 'Help2', 'About1'];
      const pageTexts = () => page.evaluate((ids) => ({
        prompt: document.getElementById('Edit1').placeholder,
        start: document.getElementById('SpeedButton1').textContent,
        label: document.getElementById('Label1').textContent,
        hints: ids.map((id) => document.getElementById(id).title),
      }), depthItems);
      const hintsOf = (form) => depthItems.map((id) => form[`${id}_hint`]);
      assert.deepStrictEqual(await pageTexts(), {prompt: englishForm.Edit1, start: englishForm.SpeedButton1,
                                                 label: englishForm.Label1, hints: hintsOf(englishForm)});
      // Only the shipped languages can be chosen: no typed name can leave the page without
      // alphabets or half-translated.
      const choice = await page.$eval('#LanguageChoice', (box) => ({
        tag: box.tagName, value: box.value, options: Array.from(box.options, (option) => option.value),
        shown: Array.from(box.options, (option) => option.textContent),
      }));
      const shipped = fs.readdirSync(dataDir).filter((name) => name.endsWith('.lng'))
          .map((name) => name.slice(0, -4)).sort();
      // Each language by the name its own file gives it.
      const ownNames = shipped.map((name) => readIniSection(path.join(dataDir, `${name}.lng`), 'Language').name);
      assert.ok(ownNames.includes('Ελληνικά') && ownNames.includes('Deutsch'), String(ownNames));
      assert.deepStrictEqual(choice, {tag: 'SELECT', value: shipped[0], options: shipped, shown: ownNames});
      await page.select('#LanguageChoice', 'RUSSIAN');
      await page.click('#LanguageOk');
      await ready(page);
      assert.strictEqual(await page.$eval('#SpeedButton1', (b) => b.textContent), russianForm.SpeedButton1);
      // The menu items' tooltips follow the language, as their captions do.
      assert.deepStrictEqual((await pageTexts()).hints, hintsOf(russianForm));
    });
  } finally {
    await german.close();
  }
}

// Waits, up to `seconds`, until a service worker controls `page`.
async function controlled(page, seconds) {
  await page.evaluate((bound) => new Promise((resolve, reject) => {
    if (navigator.serviceWorker.controller) resolve();
    navigator.serviceWorker.addEventListener('controllerchange', resolve);
    setTimeout(() => reject(new Error(`no service worker controls the page after ${bound} s`)), bound * 1000);
  }), seconds);
}

// The served site, in a folder below the server's root (no address of it may be absolute):
// installable, kept by its service worker after the first visit so that it reloads and
// counts with the network off, and a new build's worker replaces the old build's cache.
async function installScenario(failures) {
  const check = async (name, body) => {
    if (!chosen(`installed: ${name}`)) return;
    try {
      await body();
      console.log(`ok    installed: ${name}`);
    } catch (error) {
      failures.push(`installed: ${name}`);
      console.log(`FAIL  installed: ${name}\n      ${String(error.stack || error).split('\n').slice(0, 4).join('\n      ')}`);
    }
  };
  const root = fs.mkdtempSync(path.join(work, 'host-'));
  const site = path.join(root, 'some', 'folder');
  fs.cpSync(siteDir, site, {recursive: true});
  let server = await startServer(root);
  const port = new URL(server.url).port;
  const url = `${server.url}some/folder/`;
  const browser = await launch(puppeteer, 'en-US');
  try {
    // Every file the page asks for must be there, online and offline: an address that is
    // not relative to the site's folder misses it.
    const missing = [];
    const watchMissing = (page) => {
      page.on('requestfailed', (request) => missing.push(`${request.url()}: ${request.failure().errorText}`));
      page.on('response', (response) => {
        if (response.status() >= 400) missing.push(`${response.url()}: ${response.status()}`);
      });
    };
    const page = await openPage(browser, url, null, watchMissing);
    const outside = watchRequests(page, new URL(url).origin);
    await ready(page);
    const session = await page.target().createCDPSession();

    await check('the browser may install it: manifest, icons, service worker', async () => {
      await controlled(page, 30);
      const manifest = await session.send('Page.getAppManifest');
      assert.deepStrictEqual(manifest.errors, []);
      assert.strictEqual(manifest.url, url + 'manifest.webmanifest');
      const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
      assert.deepStrictEqual(installabilityErrors, []);
      assert.deepStrictEqual(missing, []);
    });

    await check('offline, it reloads and counts, the figures with real words too', async () => {
      await controlled(page, 30);
      await page.setOfflineMode(true);
      // The server gone too: nothing can come from the network, not even to the worker.
      await server.kill();
      server = null;
      await page.reload();
      await ready(page);
      await setPhrase(page, 'WORD');
      await page.select('#ComboBox1', await page.$eval('#ComboBox1', (box) => box.options[0].value));
      await chooseDepth(page, 'BestResults');
      const {boxes} = await count(page);
      assert.strictEqual(boxes.length, 1, JSON.stringify(boxes));
      assert.match(boxes[0].caption, new RegExp(`^${english.mFound} `));
      expectFigures(await shownFigures(page), nativeFigures('WORD', 1, 'quick'), english, englishForm);
      assert.deepStrictEqual(outside, []);
      assert.deepStrictEqual(missing, []);
    });

    await check('a new build\'s service worker replaces the old build\'s cache', async () => {
      const cacheNames = () => page.evaluate(() => caches.keys());
      const before = await cacheNames();
      const build = /^const kBuild = "([0-9a-f]+)";$/m.exec(fs.readFileSync(path.join(site, 'sw.js'), 'utf8'))[1];
      assert.deepStrictEqual(before, [`quarvex ${url} ${build}`]);
      const sw = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
      fs.writeFileSync(path.join(site, 'sw.js'), sw.replace(build, 'f'.repeat(16)));
      server = await startServer(root, port);
      await page.setOfflineMode(false);
      await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      const replaced = `quarvex ${url} ${'f'.repeat(16)}`;
      await page.waitForFunction((name) => caches.keys().then((names) => names.join() === name),
                                 {timeout: 30000, polling: 100}, replaced).catch(async (error) => {
        throw new Error(`caches ${JSON.stringify(await cacheNames())} instead of [${replaced}]: ${error.message}`);
      });
    });
  } finally {
    await browser.close();
    if (server) server.stop();
  }
}

(async () => {
  const failures = [];
  try {
    await scenario('file://', 'file://' + path.resolve(siteDir, 'index.html'), failures);
    const server = await startServer(siteDir);
    try {
      await scenario('server', server.url + 'index.html', failures);
    } finally {
      server.stop();
    }
    // The one file alone in a folder, as it arrives by mail.
    const alone = path.join(fs.mkdtempSync(path.join(work, 'mail-')), 'quarvex.html');
    fs.copyFileSync(singleFile, alone);
    await scenario('one file', 'file://' + alone, failures, true);
    await installScenario(failures);
    if (failureBoxes.length > 0) {
      failures.push('a failure box opened');
      console.log(`FAIL  a failure box opened:\n      ${failureBoxes.join('\n      ')}`);
    } else {
      console.log('ok    no failure box opened on any run');
    }
    // Every page and worker of every run, the help and result pages too.
    if (policyViolations.length > 0) {
      failures.push('the Content-Security-Policy refused something');
      console.log(`FAIL  the Content-Security-Policy refused:\n      ${policyViolations.join('\n      ')}`);
    } else {
      console.log('ok    the Content-Security-Policy refused nothing on any run');
    }
  } finally {
    fs.rmSync(work, {recursive: true, force: true});
  }
  console.log(failures.length === 0 ? 'the page passed every check' : `${failures.length} check(s) failed`);
  process.exit(failures.length === 0 ? 0 : 1);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
