// SPDX-License-Identifier: GPL-3.0-or-later
// ESLint's checks of the web page, its tools and its tests: the recommended rules, with
// JavaScript naming (camelCase) and the globals each place really has.
'use strict';
const js = require('@eslint/js');
const globals = require('globals');

// The page's modules write no state of another's: not another object's own fields (name_), ...
const kOwnFields = {
  selector: "AssignmentExpression > MemberExpression.left[object.type!='ThisExpression'][property.name=/_$/]",
  message: 'Another object\'s own field: call a method of its owner instead.'};
// ... nor anything on window, where only the page's tests reach in (test_seam.js), ...
const kWindow = {selector: "AssignmentExpression > MemberExpression.left[object.name='window']",
  message: 'State on window: the page\'s tests reach it through test_seam.js alone.'};
// ... nor a stored choice of the page, each of which one module writes.
const kStorageWrites = {selector: "CallExpression[callee.property.name='setItem']",
  message: 'Local storage is written by the module that owns the key (language.js, page_state.js, other_words.js).'};

module.exports = [
  {ignores: ['**/node_modules/**', 'build*/**']},
  js.configs.recommended,
  {
    rules: {
      'camelcase': ['error', {properties: 'never'}],
      'eqeqeq': 'error',
      'no-var': 'error',
      'prefer-const': 'error',
    },
  },
  {
    files: ['web/site/**/*.js'],
    languageOptions: {sourceType: 'module', globals: globals.browser},
    rules: {
      // Small modules with one job each.
      'max-lines': ['error', {max: 200}],
      // A module owns its state and no other module writes it: nothing is set on an object
      // handed in (another module's, or a DOM element used to keep state on), but for the
      // elements a function is handed to fill, named so (translate.js) ...
      'no-param-reassign': ['error', {props: true, ignorePropertyModificationsFor: ['element', 'option']}],
      'no-restricted-syntax': ['error', kOwnFields, kWindow, kStorageWrites],
    },
  },
  {
    // The tests' seam is the one thing on window.
    files: ['web/site/test_seam.js'],
    rules: {'no-restricted-syntax': ['error', kOwnFields, kStorageWrites]},
  },
  {
    // The modules that own the stored choices: the language, the history and depth, and
    // whether the page carries the other words.
    files: ['web/site/language.js', 'web/site/page_state.js', 'web/site/other_words.js'],
    rules: {'no-restricted-syntax': ['error', kOwnFields, kWindow]},
  },
  {
    // The worker's script follows the compiled core, which defines QuarvexCore.
    files: ['web/site/worker*.js'],
    languageOptions: {globals: {...globals.worker, QuarvexCore: 'readonly'}},
  },
  {
    // The service worker: a classic script, after the build's list of the site's files.
    files: ['web/site/service_worker.js'],
    languageOptions: {sourceType: 'script', globals: {...globals.serviceworker, kBuild: 'readonly', kFiles: 'readonly'}},
  },
  {
    // The tests hand some of their functions to the page, where the browser's globals hold.
    files: ['web/tools/**/*.js', 'tests/web/**/*.js', 'eslint.config.js'],
    languageOptions: {sourceType: 'commonjs', globals: {...globals.node, ...globals.browser, quarvexPage: 'readonly'}},
  },
  {
    // The unit tests of the page's modules, which import them in Node.
    files: ['tests/web/**/*.mjs'],
    languageOptions: {sourceType: 'module', globals: globals.node},
  },
];
