// SPDX-License-Identifier: GPL-3.0-or-later
// The worker's program folder in the core's memory file system.
export const kFolder = '/quarvex/';

// Writes `files` ({name: Uint8Array}) into the folder. A name may hold one folder
// (words/english.txt), made when it is missing. The core then reads the folder again
// (QuarvexFolderChanged): it keeps what it read of it until told.
export function writeFiles(core, files) {
  for (const [name, bytes] of Object.entries(files)) {
    const slash = name.lastIndexOf('/');
    if (slash > 0 && !core.FS.analyzePath(kFolder + name.slice(0, slash)).exists) {
      core.FS.mkdir(kFolder + name.slice(0, slash));
    }
    core.FS.writeFile(kFolder + name, bytes);
  }
  core.ccall('QuarvexFolderChanged', null, [], []);
}
