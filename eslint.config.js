// SPDX-License-Identifier: GPL-3.0-or-later
// ESLint's checks of the web page, its tools and its tests: the recommended rules, with
// JavaScript naming (camelCase) and the globals each place really has.
'use strict';
const js = require('@eslint/js');
const globals = require('globals');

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
