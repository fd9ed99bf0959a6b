// SPDX-License-Identifier: GPL-3.0-or-later
// The files shipped with the page (alphabets, languages, help), which a page opened from
// disk could not fetch: the site's assembly writes them into the bundle, base64.
import {files} from 'generated:shipped';

// The names of the shipped files.
export function shippedNames() {
  return Object.keys(files);
}

// The bytes of shipped file `name`.
export function shippedBytes(name) {
  const text = atob(files[name]);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

// Every shipped file, by name, as bytes.
export function shippedFiles() {
  return Object.fromEntries(shippedNames().map((name) => [name, shippedBytes(name)]));
}
