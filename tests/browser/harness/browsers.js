// Starts Debian's Chromium or Firefox ESR headless, each with a fresh profile in
// a temporary folder that goes with the browser, and stops them again.
import { rmSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const browserNames = ['chromium', 'firefox'];

// Long enough for a browser on a loaded machine; a hung one is killed after it.
const closeDeadlineMs = 15000;

// The browser a test file runs in, from HEX2ASCII_BROWSER.
export function browserUnderTest() {
  const name = process.env.HEX2ASCII_BROWSER ?? 'chromium';
  if (!browserNames.includes(name)) {
    throw new Error(`HEX2ASCII_BROWSER must be one of ${browserNames.join(', ')}, not '${name}'`);
  }
  return name;
}

function chromiumOptions(profile) {
  const args = [
    // Anything but the test's own server fails to resolve: a request off the
    // origin cannot reach a network even where one is.
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
    '--no-first-run',
    '--no-default-browser-check',
  ];
  // Chromium's sandbox refuses to start as root (a container's CI user).
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return {
    browser: 'chrome',
    executablePath: process.env.HEX2ASCII_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args,
  };
}

function firefoxOptions(profile) {
  return {
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: process.env.HEX2ASCII_FIREFOX ?? '/usr/bin/firefox-esr',
    headless: true,
    userDataDir: profile,
    extraPrefsFirefox: {
      // The page's own clipboard events stay as they are; only the test's side
      // may write the clipboard without a gesture first.
      'dom.events.testing.asyncClipboard': true,
    },
  };
}

// The sessions not yet closed: a signal that ends the tests ends their browsers too.
const openSessions = new Set();

// Kills the browser's process group at once and removes its profile; for an
// exit that cannot wait for a browser to close.
function killNow(session) {
  const pid = session.browser.process()?.pid;
  try {
    if (pid !== undefined) process.kill(-pid, 'SIGKILL');
  } catch {
    // ended already
  }
  rmSync(session.profile, { recursive: true, force: true });
}

for (const [signal, number] of [['SIGINT', 2], ['SIGTERM', 15], ['SIGHUP', 1]]) {
  process.on(signal, () => {
    for (const session of openSessions) killNow(session);
    process.exit(128 + number);
  });
}

export class BrowserSession {
  static async launch(name = browserUnderTest()) {
    const profile = await mkdtemp(path.join(os.tmpdir(), `hex2ascii-${name}-`));
    try {
      const options = name === 'firefox' ? firefoxOptions(profile) : chromiumOptions(profile);
      const browser = await puppeteer.launch({
        ...options,
        protocolTimeout: 60000,
        // These handlers close the browser and let the tests wait on for it.
        handleSIGINT: false,
        handleSIGTERM: false,
        handleSIGHUP: false,
      });
      const session = new BrowserSession(name, browser, profile);
      openSessions.add(session);
      return session;
    } catch (error) {
      await rm(profile, { recursive: true, force: true });
      throw error;
    }
  }

  constructor(name, browser, profile) {
    this.name = name;
    this.browser = browser;
    this.profile = profile;
  }

  get isFirefox() {
    return this.name === 'firefox';
  }

  // Closes the browser, kills its process group if it does not end in time,
  // and removes its profile.
  async close() {
    openSessions.delete(this);
    const child = this.browser.process();
    let timer;
    const deadline = new Promise((resolve) => {
      timer = setTimeout(() => resolve('hung'), closeDeadlineMs);
    });
    const outcome = await Promise.race([this.browser.close().then(() => 'closed', () => 'failed'), deadline]);
    clearTimeout(timer);
    if (outcome !== 'closed' && child?.pid !== undefined && child.exitCode === null) {
      try {
        process.kill(-child.pid, 'SIGKILL');
      } catch {
        child.kill('SIGKILL');
      }
    }
    await rm(this.profile, { recursive: true, force: true });
  }
}
