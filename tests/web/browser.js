// SPDX-License-Identifier: GPL-3.0-or-later
// Headless Chromium for the page's test and benchmark: Debian's chromium driven by
// puppeteer-core, each launch with a fresh profile and nothing that reaches the network.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {spawn} = require('child_process');

const kChromium = process.env.QUARVEX_CHROMIUM || '/usr/bin/chromium';
// The exit status ctest reads as "skipped".
const kSkipped = 77;

// A test that cannot run is skipped, except on CI, where every test must run: there it
// fails (exits with 1) instead.
function missing(reason) {
  if (process.env.CI === 'true') {
    console.log(`FAILED: ${reason} (CI must run the browser tests)`);
    process.exit(1);
  }
  console.log(`SKIPPED: ${reason}`);
  return null;
}

// puppeteer-core, or null (with the reason printed) when it or Chromium is missing.
function loadPuppeteer() {
  if (!fs.existsSync(kChromium)) {
    return missing(`no Chromium at ${kChromium} (scripts/install-deps.sh could not install it)`);
  }
  try {
    return require(path.join(__dirname, 'node_modules', 'puppeteer-core'));
  } catch {
    return missing('puppeteer-core is not installed (npm ci in tests/web failed)');
  }
}

async function launch(puppeteer, language) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quarvex-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--no-first-run', `--lang=${language || 'en-US'}`],
  });
  browser.once('disconnected', () => {
    try {
      fs.rmSync(profile, {recursive: true, force: true, maxRetries: 5});
    } catch {
      // Chromium may still be writing its profile as it exits; the folder is in /tmp.
    }
  });
  return browser;
}

// Starts the static server on `port` (default: a free one); resolves to {url, stop(),
// kill()}: kill ends it at once, open connections too, and resolves once it is gone.
function startServer(siteDir, port = 0) {
  const server = spawn(process.execPath,
                       [path.join(__dirname, '..', '..', 'web', 'tools', 'static_server.js'), siteDir, String(port)],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  const exited = new Promise((resolve) => server.once('exit', resolve));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.stdout.once('data', (data) => {
      resolve({
        url: String(data).trim(),
        stop: () => server.kill('SIGTERM'),
        kill: () => {
          server.kill('SIGKILL');
          return exited;
        },
      });
    });
  });
}

module.exports = {loadPuppeteer, launch, startServer, kSkipped};
