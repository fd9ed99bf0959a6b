// SPDX-License-Identifier: GPL-3.0-or-later
// The core compiled to WebAssembly (as the built page holds it) against the native
// command line, on a table of counts: the figures, the boxes and the page bytes must be
// the same, and so must the JSON of a count with the figures the page shows after it
// (the sweep over 1..999 and the baseline of 100 random phrases): the worker's replies
// and the command line's --json share one schema. Every call of the core has its own time
// bound, so a core caught in a loop fails its case in seconds.
// Usage: node core_vs_native.js SITE_DIR QUARVEX_CLI NATIVE_STOP_COUNT DATA_DIR
'use strict';
const assert = require('assert');
const {spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {startCore, readIniSection} = require('./web_core');

const [siteDir, cli, stopCli, dataDir] = process.argv.slice(2);
const kDepths = ['quick', 'normal', 'hard', 'paranoic'];
// The worker's chunks of the result page (kPageChunkBytes).
const kChunkBytes = 1 << 20;
// Each call of the core gets this long; the longest case takes a few seconds.
const kCaseSeconds = 30;
const english = readIniSection(path.join(dataDir, 'ENGLISH.lng'), 'Messages');

// The pages of WORD run to several MiB (6 MiB at Quick), so they come in many chunks.
const cases = [
  ...kDepths.map((depth) => ({phrase: 'WORD', alphabet: 1, depth})),
  ...kDepths.map((depth) => ({phrase: 'Зверь из бездны', alphabet: 2, depth})),
  {phrase: 'a<b & c', alphabet: 1, depth: 'quick'},
  {phrase: '<script>alert("x")</script>', alphabet: 1, depth: 'normal'},
  {phrase: 'Hello, World', alphabet: 1, depth: 'hard', language: 'RUSSIAN'},
  {phrase: '12 34 a', alphabet: 1, depth: 'quick'},  // one letter among digits: not found
  {phrase: 'WORD', alphabet: 1, depth: 'paranoic', stopAtStep: 1500},
  {phrase: 'ЗВЕРЬ', alphabet: 2, depth: 'normal', stopAtStep: 3},
  // Folded by the generated Unicode table, then a table of the count's own (a UTF-8 page).
  {phrase: 'Café crème, ἀθῆναι 中文', alphabet: 1, depth: 'quick'},
  // Folded to letters windows-1251 holds: the page stays windows-1251.
  {phrase: 'Зве\u0300рь ѐж', alphabet: 2, depth: 'quick'},
  // Scripts windows-1251 does not hold: each count's own code page, and a page in UTF-8.
  {phrase: 'ΛΑΤΕΙΝΟΣ', alphabet: 3, depth: 'quick'},
  {phrase: 'Ἰησοῦς Χριστός', alphabet: 4, depth: 'normal'},  // marks and a final sigma folded
  {phrase: 'נרון קסר', alphabet: 6, depth: 'quick'},
  {phrase: 'عمدة', alphabet: 7, depth: 'quick'},  // ta marbuta counts as ha
  {phrase: 'Straße café', alphabet: 8, depth: 'quick'},
];
// The alphabet the page's list follows while the user types, against the one the command
// line's --alphabet auto counts with; a phrase without letters keeps the list's entry (0).
const choices = ['ΛΑΤΕΙΝΟΣ', 'ΧΞϚ', 'נרון קסר', 'עִבְרִית', 'عدة', 'Straße', 'mañana', 'Źdźbło', 'Їжак', 'Зверь',
                 'WORD'].map((phrase) => ({phrase}));
// Letters that two alphabets hold alike: the one the interface language preselects wins.
choices.push({phrase: 'Zahl des Tieres', language: 'GERMAN'}, {phrase: 'Zahl des Tieres', language: 'ENGLISH'});
const letterless = ['', '666', '!?'];
// The page's count with its figures against `--json --sweep 1..999 --baseline 100 --words`;
const kLongPhrase = 'The number of the beast is six hundred threescore and six '.repeat(5).slice(0, 255);
const skepticCases = [
  {phrase: 'WORD', alphabet: 1, depth: 'quick'},
  {phrase: 'Зверь из бездны', alphabet: 2, depth: 'paranoic', language: 'RUSSIAN'},
  {phrase: 'Straße', alphabet: 8, depth: 'quick'},  // the German list, as the site ships it
  {phrase: kLongPhrase, alphabet: 1, depth: 'paranoic'},
];
// Keys of the worker's replies that the command line has no use for: the reply's stage
// and boxes, and the figures' stop, sentences and the chart's grouped numbers (the command line
// prints those as text).
const kWebOnlyKeys = ['stage', 'boxes', 'stopped', 'sentence', 'words_sentence', 'chart_numbers'];
// Keys whose values differ by nature: the time spent and the page's path.
const kUnlikeKeys = ['milliseconds', 'page'];
// Phrases whose other words the page works out: one word, and two words counted exactly.
const otherWordsCases = [
  {phrase: 'WORD', alphabet: 1, depth: 'normal'},
  {phrase: 'Зверь из бездны', alphabet: 2, depth: 'quick', language: 'RUSSIAN'},
];
const refusals = [
  {phrase: '', alphabet: 1, depth: 'quick'},
  {phrase: 'W', alphabet: 1, depth: 'quick'},
  {phrase: 'x'.repeat(256), alphabet: 1, depth: 'quick'},
  {phrase: 'ё'.repeat(300), alphabet: 2, depth: 'quick', language: 'RUSSIAN'},
  {phrase: 'WORD', alphabet: 50, depth: 'quick'},  // no such alphabet file
  {phrase: 'Hello, World', alphabet: 2, depth: 'normal'},  // Latin in the Russian alphabet: no letter
  {phrase: '數字六六六', alphabet: 1, depth: 'quick'},  // no letter of any alphabet
  // 129 characters outside ASCII: more than one count's own code page holds.
  {phrase: Array.from({length: 129}, (_, i) => String.fromCodePoint(0x4E00 + i)).join(''), alphabet: 1,
   depth: 'quick'},
];

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quarvex-web-'));
const folder = path.join(work, 'program');
fs.mkdirSync(folder);
for (const name of fs.readdirSync(dataDir)) {
  if (/\.(abc|lng|htm)$/.test(name)) fs.copyFileSync(path.join(dataDir, name), path.join(folder, name));
}
fs.cpSync(path.join(dataDir, 'words'), path.join(folder, 'words'), {recursive: true});

// The command line's arguments for `item`; without `output`, it writes no page.
function nativeArgs(item, output, ...extra) {
  return ['--dir', folder, '--language', item.language || 'ENGLISH', '--alphabet',
          String(item.alphabet), '--depth', item.depth, ...(output ? ['--output', output] : []),
          ...extra, '--json', item.phrase];
}

function webRequest(item, figures = false) {
  return {language: item.language || 'ENGLISH', phrase: item.phrase, alphabetIndex: item.alphabet - 1,
          depth: item.depth, stopAtStep: item.stopAtStep || 0, figures};
}

function caseName(item) {
  const phrase = item.phrase.length > 20 ? item.phrase.slice(0, 20) + '…' : item.phrase;
  return `"${phrase}" alphabet ${item.alphabet} ${item.depth}` +
         (item.stopAtStep ? ` stopped at step ${item.stopAtStep}` : '') +
         (item.language ? ` in ${item.language}` : '');
}

// The page came whole in chunks of kChunkBytes, the last one possibly shorter.
function expectChunks(sizes) {
  const last = sizes[sizes.length - 1];
  assert.ok(sizes.slice(0, -1).every((size) => size === kChunkBytes) && last > 0 && last <= kChunkBytes,
            `chunks of ${JSON.stringify(sizes.slice(0, 4))}… bytes, ${sizes.length} in all`);
}

(async () => {
  const core = startCore(siteDir, dataDir);
  let failures = 0;
  // Once a call of the core has not answered in time, the rest are not run.
  let hung = '';
  const check = async (name, body) => {
    try {
      if (hung) throw new Error(`not run: the core gave no answer in ${hung}`);
      await body();
      console.log(`ok    ${name}`);
    } catch (error) {
      failures++;
      if (error.timedOut && !hung) hung = name;
      console.log(`FAIL  ${name}\n      ${error.message.split('\n').join('\n      ')}`);
    }
  };

  for (const item of cases) {
    const output = path.join(work, 'native.html');
    fs.rmSync(output, {force: true});
    const native = item.stopAtStep
        ? spawnSync(stopCli, [String(item.stopAtStep), ...nativeArgs(item, output)], {encoding: 'utf8'})
        : spawnSync(cli, nativeArgs(item, output), {encoding: 'utf8'});
    const expected = JSON.parse(native.stdout);
    await check(caseName(item), async () => {
      // A stopped count works out no figures, even when they are asked for.
      const {report, page, chunkSizes, figures} =
          await core.count(webRequest(item, Boolean(item.stopAtStep)), kCaseSeconds);
      assert.strictEqual(report.stage, 'counted');
      for (const figure of ['outcome', 'variants', 'matches', 'best', 'good', 'rest']) {
        assert.strictEqual(report[figure], expected[figure], figure);
      }
      assert.strictEqual(figures, null, 'no figures');
      assert.ok(report.page_written, 'page written');
      const nativePage = fs.readFileSync(output);
      assert.ok(nativePage.length > 0, 'native page written');
      assert.ok(page.equals(nativePage),
                `page bytes differ: ${page.length} bytes against the native ${nativePage.length}`);
      expectChunks(chunkSizes);
      const box = report.boxes[report.boxes.length - 1];
      assert.strictEqual(box.icon, report.outcome === 'found' ? 'information' : 'warning');
    });
  }

  // A stop while the page is written (the search has ended) is heard there: the count
  // ends as stopped, the page is cut short and not offered.
  {
    const item = {phrase: 'WORD', alphabet: 1, depth: 'quick'};
    const output = path.join(work, 'native.html');
    const expected = JSON.parse(spawnSync(cli, nativeArgs(item, output), {encoding: 'utf8'}).stdout);
    await check('a stop while the page is written', async () => {
      const {report, page, figures} = await core.count({...webRequest(item, true), stopOnPage: true}, kCaseSeconds);
      assert.strictEqual(report.outcome, 'stopped');
      assert.strictEqual(report.page_written, false);
      assert.strictEqual(figures, null, 'no figures after the stop');
      for (const figure of ['variants', 'matches', 'best', 'good', 'rest']) {
        assert.strictEqual(report[figure], expected[figure], `${figure} of the whole search`);
      }
      assert.deepStrictEqual(report.boxes, [{kind: 'outcome', caption: english.mSearchNotComplete,
                                             text: english.mExecutionTerminatedByUser, icon: 'warning'}]);
      const whole = fs.statSync(output).size;
      assert.ok(page.length < kChunkBytes && whole > kChunkBytes, `${page.length} of ${whole} bytes written`);
    });
  }

  for (const item of skepticCases) {
    const native = spawnSync(cli, nativeArgs(item, path.join(work, 'native.html'), '--sweep', '1..999', '--baseline', '100',
                                             '--words'),
                             {encoding: 'utf8'});
    const expected = JSON.parse(native.stdout);
    const messages = readIniSection(path.join(dataDir, (item.language || 'ENGLISH') + '.lng'), 'Messages');
    await check(`the same JSON: ${caseName(item)}`, async () => {
      const {report, figures} = await core.count(webRequest(item, true), kCaseSeconds);
      assert.strictEqual(figures.stopped, false);
      const web = {...report, ...figures};
      const shared = Object.keys(expected).filter((key) => !kUnlikeKeys.includes(key));
      for (const key of shared) assert.deepStrictEqual(web[key], expected[key], key);
      const webKeys = Object.keys(web).filter((key) => !kUnlikeKeys.includes(key) && !kWebOnlyKeys.includes(key));
      assert.deepStrictEqual(webKeys.sort(), shared.sort(), 'the same keys');
      if (expected.verdict.judgement === 'no_letters') {
        // A phrase without a letter of its alphabet gets the verdict alone.
        assert.strictEqual(figures.sweep, undefined, 'no sweep');
        assert.strictEqual(figures.sentence, undefined, 'no baseline sentence');
        return;
      }
      assert.strictEqual(figures.sweep.counts[665], expected.matches, 'the count of 666 is the count\'s');
      assert.strictEqual(figures.sentence, messages.mBaselineSentence.replace('%1', expected.baseline.at_least)
                                                   .replace('%2', expected.baseline.phrases));
    });
  }

  // As the user types the page counts without a page: the same figures, no chunk, and a
  // reply that names no page.
  await check('figures without a page: the same figures, no page written or named', async () => {
    const item = skepticCases[0];
    const withPage = await core.count(webRequest(item, true), kCaseSeconds);
    const {report, page, chunkSizes, figures} = await core.count({...webRequest(item, true), page: false}, kCaseSeconds);
    assert.deepStrictEqual([page.length, chunkSizes.length], [0, 0]);
    assert.strictEqual(report.page, null);
    assert.strictEqual(report.page_written, false);
    assert.strictEqual(report.matches, withPage.report.matches);
    assert.deepStrictEqual(figures, withPage.figures);
  });

  // Without a page the worker takes a block run's steps at once when none is due to yield;
  // a stop at a step inside such a run must still end the count right there.
  for (const stopAtStep of [3, 1500, 2049]) {
    const item = {phrase: 'WORD', alphabet: 1, depth: 'paranoic', stopAtStep};
    const native = spawnSync(stopCli, [String(stopAtStep), ...nativeArgs(item, path.join(work, 'stopped.html'))],
                             {encoding: 'utf8'});
    await check(`without a page, ${caseName(item)}`, async () => {
      const expected = JSON.parse(native.stdout);
      const {report} = await core.count({...webRequest(item), page: false}, kCaseSeconds);
      assert.strictEqual(expected.outcome, 'stopped', 'the command line stopped');
      for (const figure of ['outcome', 'variants', 'matches', 'best', 'good', 'rest']) {
        assert.strictEqual(report[figure], expected[figure], figure);
      }
    });
  }

  await check('figures stopped at a step: the count\'s own reply, then no figures', async () => {
    const item = {phrase: kLongPhrase, alphabet: 1, depth: 'paranoic'};
    const {report, figures} = await core.count({...webRequest(item, true), skepticStopAtStep: 500}, kCaseSeconds);
    assert.strictEqual(report.outcome, 'found');
    assert.deepStrictEqual(figures, {stopped: true});
  });

  // The other words take steps that yield to the page, so a stop (or a newer count) is heard
  // while they are worked out, not only once they are done.
  await check('other words stopped at their first step: none are given, and no search runs', async () => {
    const item = {phrase: 'The big cat', alphabet: 1, depth: 'normal'};
    const reply = await core.otherWords({...webRequest(item), verdict: 'Verdict.', stopAtFirstYield: true},
                                        kCaseSeconds);
    assert.strictEqual(reply.other_words, undefined, JSON.stringify(reply));
    const {report, page} = await core.count({...webRequest(item), otherWordsOnPage: true, stopAtFirstYield: true},
                                            kCaseSeconds);
    assert.strictEqual(report.outcome, 'stopped');
    assert.strictEqual(report.variants, 0, 'the search had not begun');
    assert.strictEqual(page.length, 0, 'no page');
  });

  // The other words: the page's later step after the figures gives the command line's
  // --other-words figures and lines, and the checkbox's page is its --other-words page.
  for (const item of otherWordsCases) {
    const output = path.join(work, 'native.html');
    const native = spawnSync(cli, nativeArgs(item, output, '--other-words'), {encoding: 'utf8'});
    const expected = JSON.parse(native.stdout);
    const nativePage = fs.readFileSync(output);
    const text = spawnSync(cli, nativeArgs(item, null, '--other-words').filter((arg) => arg !== '--json'),
                           {encoding: 'utf8'}).stdout.split('\n');
    await check(`other words: ${caseName(item)}`, async () => {
      const reply = await core.otherWords({...webRequest(item), verdict: 'Verdict.'}, kCaseSeconds);
      assert.strictEqual(reply.stage, 'counted');
      assert.ok(expected.other_words && expected.other_words.best, 'the command line found other words');
      assert.deepStrictEqual(reply.other_words, expected.other_words);
      assert.ok(reply.lines.length >= 2, `${reply.lines.length} lines`);
      for (const line of reply.lines) assert.ok(text.includes(line), `the command line prints "${line}"`);
      // The verdict goes on with the best counting variant's count, grouped as the language groups it.
      const messages = readIniSection(path.join(dataDir, (item.language || 'ENGLISH') + '.lng'), 'Messages');
      const best = String(expected.other_words.best.count).replace(/\B(?=(\d{3})+$)/g, messages.mDigitGroupSeparator ?? ',');
      assert.ok(reply.verdict.startsWith('Verdict. ') && reply.verdict.includes(best), reply.verdict);
      const {page} = await core.count({...webRequest(item), otherWordsOnPage: true}, kCaseSeconds);
      assert.ok(page.equals(nativePage), `page bytes differ: ${page.length} against the native ${nativePage.length}`);
      const {page: plain} = await core.count(webRequest(item), kCaseSeconds);
      assert.ok(plain.length < page.length, 'the lines are on the checkbox\'s page only');
    });
  }

  for (const item of refusals) {
    const native = spawnSync(cli, nativeArgs(item, path.join(work, 'refused.html')), {encoding: 'utf8'});
    await check(`refused: ${caseName(item)}`, async () => {
      const {report, page, figures} = await core.count(webRequest(item, true), kCaseSeconds);
      assert.strictEqual(native.status, 2, 'the command line refuses it');
      assert.notStrictEqual(report.stage, 'counted');
      assert.strictEqual(page.length, 0, 'no page');
      assert.strictEqual(figures, null, 'no figures');
      assert.strictEqual(report.boxes.length, 1);
      const [caption, text] = native.stderr.split('\n');
      assert.strictEqual(report.boxes[0].caption, caption);
      // The command line names the alphabet file it looked for after the box's text.
      assert.strictEqual(report.boxes[0].text, text.replace(/ "[^"]*\.abc"$/, ''));
    });
  }

  for (const {phrase, language} of choices) {
    const native = JSON.parse(spawnSync(cli, nativeArgs({phrase, language, alphabet: 'auto', depth: 'quick'}),
                                        {encoding: 'utf8'}).stdout);
    await check(`the list follows "${phrase}" (${language || 'ENGLISH'}) to the alphabet --alphabet auto counts with`,
                async () => assert.strictEqual(await core.chooseAlphabet(phrase, language), native.alphabet));
  }
  await check('a phrase without letters keeps the list\'s entry', async () => {
    for (const phrase of letterless) assert.strictEqual(await core.chooseAlphabet(phrase), 0, `"${phrase}"`);
  });

  // The page writes its shared links and reads the browser's languages by these.
  await check('the core names its depths and the languages of the locales it knows', async () => {
    const facts = await core.facts();
    assert.deepStrictEqual(facts.depths, kDepths);
    for (const [locale, language] of [['de', 'GERMAN'], ['en', 'ENGLISH'], ['ru', 'RUSSIAN'], ['uk', 'UKRAINIAN']]) {
      assert.strictEqual(facts.locales[locale], language, locale);
    }
    assert.ok(!('ja' in facts.locales) && !('c' in facts.locales), 'only languages with a file');
    // The page offers a found page above 10 MB rather than opening it, as the window asks.
    assert.strictEqual(facts.big_page_bytes, 10 * 1024 * 1024);
    // Every language it names has its file in the program folder.
    for (const language of Object.values(facts.locales)) {
      assert.ok(fs.existsSync(path.join(dataDir, `${language}.lng`)), language);
    }
  });

  // A request the core cannot read in full is counted with the defaults of what it lacks:
  // a broken one has no phrase, which the count refuses with its box.
  await check('a depth the core does not name counts as normal; a broken request is refused', async () => {
    const normal = await core.count(webRequest({phrase: 'WORD', alphabet: 1, depth: 'normal'}), kCaseSeconds);
    for (const depth of ['deep', 'Normal', 2]) {
      const {report} = await core.count(webRequest({phrase: 'WORD', alphabet: 1, depth}), kCaseSeconds);
      assert.strictEqual(report.variants, normal.report.variants, String(depth));
    }
    for (const raw of ['', 'not json', '[1, 2]', '{"phrase": 666}']) {
      const {report, figures} = await core.count({raw}, kCaseSeconds);
      assert.notStrictEqual(report.stage, 'counted', raw);
      assert.strictEqual(report.boxes.length, 1, raw);
      assert.strictEqual(figures, null, raw);
    }
  });

  core.close();
  fs.rmSync(work, {recursive: true, force: true});
  console.log(failures === 0 ? 'all counts match the native build' : `${failures} case(s) differ`);
  process.exit(failures === 0 ? 0 : 1);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
