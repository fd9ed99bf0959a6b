// SPDX-License-Identifier: GPL-3.0-or-later
// The page's reads of the core, answered in the worker: `what` -> function of the core,
// the worker's word lists (WordListFetch) and the query's arguments. Each is called as a
// job of the core's queue, while no other call is under way (see worker.js).
import {kFolder} from './worker_files.js';

export const queries = {
  // What the page needs of the core's own names (QuarvexPageFacts).
  facts(core) {
    return JSON.parse(core.ccall('QuarvexPageFacts', 'string', [], []));
  },
  alphabetList(core, wordLists, language) {
    return JSON.parse(core.ccall('QuarvexAlphabetList', 'string', ['string', 'string'],
                                 [kFolder, language]));
  },
  chooseAlphabet(core, wordLists, phrase, language) {
    return core.ccall('QuarvexChooseAlphabet', 'number', ['string', 'string', 'string'],
                      [kFolder, phrase, language]);
  },
  languageName(core, wordLists, language) {
    return core.ccall('QuarvexLanguageName', 'string', ['string', 'string'], [kFolder, language]);
  },
  // The phrase under the classic ciphers of its alphabet, with the words of the list the
  // alphabet names (fetched first, as for a count).
  async classic(core, wordLists, language, phrase, alphabetIndex) {
    await wordLists.ensure(core, alphabetIndex);
    return JSON.parse(core.ccall('QuarvexClassic', 'string', ['string', 'string', 'string', 'number'],
                                 [kFolder, language, phrase, alphabetIndex]));
  },
  // The other words of the phrase under its own counting variants, with the list the
  // alphabet names (fetched first, as for a count), and the figures' verdict naming them.
  // The work suspends at its steps as a count does (the caller tells the count state whose
  // it is), so a stop or a newer count ends it.
  async otherWords(core, wordLists, language, phrase, alphabetIndex, depth, verdict) {
    await wordLists.ensure(core, alphabetIndex);
    const request = JSON.stringify({language, phrase, alphabetIndex, depth});
    return JSON.parse(await core.ccall('QuarvexOtherWords', 'string', ['string', 'string', 'string'],
                                       [kFolder, request, verdict], {async: true}));
  },
  readIni(core, wordLists, name, section, key, defaultValue) {
    return core.ccall('QuarvexIniRead', 'string', ['string', 'string', 'string', 'string'],
                      [kFolder + name, section, key, defaultValue]);
  },
};
