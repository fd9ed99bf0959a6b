// SPDX-License-Identifier: GPL-3.0-or-later
// Module hooks that let Node import the page's modules as they stand: web/site/*.js are ES
// modules in a folder without "type": "module", and the bundle's one virtual module, the
// shipped files, is not there outside a build (here it ships nothing).
const kSiteFolder = new URL('../../../web/site/', import.meta.url).href;
const kNoShippedFiles = 'data:text/javascript,export const files = {};';

export async function resolve(specifier, context, nextResolve) {
  if (specifier === 'generated:shipped') return {url: kNoShippedFiles, shortCircuit: true};
  return nextResolve(specifier, context);
}

export async function load(url, context, nextLoad) {
  if (url.startsWith(kSiteFolder) && url.endsWith('.js')) return nextLoad(url, {...context, format: 'module'});
  return nextLoad(url, context);
}
