// SPDX-License-Identifier: GPL-3.0-or-later
// The language of a first visit, from the languages the browser asks for.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {importSite} from './site.mjs';

const {browserLanguage, languageTag} = await importSite('language.js');

// The core's table of languages by primary tag, as QuarvexPageFacts gives it.
const kLocales = JSON.parse('{"de": "GERMAN", "en": "ENGLISH", "fr": "FRENCH", "ru": "RUSSIAN", "uk": "UKRAINIAN"}');

test('browserLanguage picks the first asked-for language that is shipped', () => {
  const shipped = ['ENGLISH', 'German', 'russian'];
  const cases = [
    ['a region tag', ['de-AT'], 'GERMAN'],
    ['a bare tag', ['ru'], 'RUSSIAN'],
    ['the tag in capitals', ['EN-us'], 'ENGLISH'],
    ['the first of several that are shipped', ['ru-RU', 'de'], 'RUSSIAN'],
    ['past one known but not shipped', ['fr-FR', 'de'], 'GERMAN'],
    ['past one not known', ['ja', 'en-GB'], 'ENGLISH'],
    ['nothing asked for', [], ''],
    ['none shipped', ['pt-BR', 'uk'], ''],
    ['a language the core does not list', ['el-GR', 'de'], 'GERMAN'],
    ['a language name is no tag', ['german'], ''],
    ['a name the lookup object has of its own', ['constructor'], ''],
  ];
  for (const [label, asked, expected] of cases) {
    assert.equal(browserLanguage(shipped, asked, kLocales), expected, label);
  }
});

test('languageTag gives the tag the core lists for a language, else none', () => {
  const cases = [
    ['listed', 'GERMAN', 'de'],
    ['not listed', 'GREEK', ''],
    ['no language', '', ''],
    ['a name of the lookup object', 'constructor', ''],
  ];
  for (const [label, language, expected] of cases) {
    assert.equal(languageTag(language, kLocales), expected, label);
  }
});
