// SPDX-License-Identifier: GPL-3.0-or-later
// The help page a language opens: its own beside its language file, else the shared one.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {importSite} from './site.mjs';

const {helpPageName} = await importSite('help_menu.js');

test('helpPageName takes the page named as the language file, else Quarvex.htm', () => {
  const shipped = ['Quarvex.htm', 'ENGLISH.lng', 'RUSSIAN.lng', 'RUSSIAN.htm', 'German.lng', 'German.htm',
                   'GREEK.htm', '1.abc'];
  const cases = [
    ['its own page', 'RUSSIAN', 'RUSSIAN.htm'],
    ['names matched without regard to case', 'GERMAN', 'German.htm'],
    ['a language without a page of its own', 'ENGLISH', 'Quarvex.htm'],
    ['a page without a language file is no language\'s', 'GREEK', 'Quarvex.htm'],
    ['no language yet', '', 'Quarvex.htm'],
  ];
  for (const [label, language, expected] of cases) {
    assert.equal(helpPageName(language, shipped), expected, label);
  }
});
