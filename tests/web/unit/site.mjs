// SPDX-License-Identifier: GPL-3.0-or-later
// Imports one of the page's modules (web/site/NAME) in Node, through site_loader.mjs.
import {register} from 'node:module';

register('./site_loader.mjs', import.meta.url);

export function importSite(name) {
  return import(new URL(`../../../web/site/${name}`, import.meta.url).href);
}
