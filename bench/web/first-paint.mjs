// The time from navigation start to a page's first contentful paint, run after
// run in one browser, each page in turn, each run in a fresh browser context.
import { loadavg } from 'node:os';
import { median } from './median.mjs';

export const warmUpRuns = 2;
const paintTimeout = 20_000;

// Put into the page before its own scripts: notes when a WebAssembly module is
// first compiled and instantiated, and when the first window enters the
// document, so that a paint before it shows up as one that is not the form's.
function watchPage() {
  for (const name of ['instantiateStreaming', 'instantiate']) {
    const original = WebAssembly[name];
    WebAssembly[name] = function (...args) {
      return original.apply(this, args).then((result) => {
        window.benchModuleReady ??= performance.now();
        return result;
      });
    };
  }
  new MutationObserver((records, observer) => {
    if (document.querySelector('.vcl-window')) {
      window.benchFormAttached = performance.now();
      observer.disconnect();
    }
  }).observe(document, { childList: true, subtree: true });
}

// Runs in the page: its first contentful paint, when the module was ready and
// the form entered the document, and when each file arrived, in ms since
// navigation start (null when the browser reports no paint). A file's entry may
// come after the paint that it made possible, so the files are read once the
// fonts are ready and a task later.
async function pageTimings(timeout) {
  const paint = await new Promise((resolve) => {
    const timer = setTimeout(() => resolve(null), timeout);
    new PerformanceObserver((list, observer) => {
      const entry = list.getEntriesByName('first-contentful-paint')[0];
      if (entry) {
        observer.disconnect();
        clearTimeout(timer);
        resolve(entry);
      }
    }).observe({ type: 'paint', buffered: true });
  });
  if (!paint) {
    return null;
  }
  await document.fonts.ready;
  await new Promise((resolve) => setTimeout(resolve, 0));
  const arrived = {};
  for (const entry of performance.getEntriesByType('resource')) {
    arrived[new URL(entry.name).pathname] = entry.responseEnd;
  }
  return {
    firstPaint: paint.startTime,
    moduleReady: window.benchModuleReady ?? null,
    formAttached: window.benchFormAttached ?? null,
    arrived,
  };
}

// One cold load: a new browser context has an empty cache and no service worker.
export async function loadOnce(browser, subject) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(watchPage);
    await page.goto(subject.url, { waitUntil: 'load' });
    await subject.ready(page);
    const timings = await page.evaluate(pageTimings, paintTimeout);
    if (timings && (timings.formAttached === null || timings.firstPaint < timings.formAttached)) {
      throw new Error(`${subject.name}: the first paint (${timings.firstPaint.toFixed(1)} ms) came before ` +
        `the form entered the page (${timings.formAttached?.toFixed(1) ?? 'never'}): it is not the form's`);
    }
    return timings;
  } finally {
    await context.close();
  }
}

// Each round starts with the next subject, so that none always follows the same
// one; warm-up rounds first. Returns false when the browser reports no paint.
export async function runAlternating(browser, subjects, runs) {
  for (const subject of subjects) {
    subject.runs = [];
  }
  for (let round = 0; round < warmUpRuns + runs; ++round) {
    for (let turn = 0; turn < subjects.length; ++turn) {
      const subject = subjects[(round + turn) % subjects.length];
      const timings = await loadOnce(browser, subject);
      if (!timings) {
        return false;
      }
      if (round >= warmUpRuns) {
        subject.runs.push(timings);
      }
    }
  }
  return true;
}

const formatted = (ms) => ms.toFixed(1);

function pairedRatio(program, reference) {
  return median(program.runs.map((run, round) => run.firstPaint / reference.runs[round].firstPaint));
}

export function printLoad(when) {
  console.log(`load average ${when}: ${loadavg().map((load) => load.toFixed(2)).join(' ')}`);
}

// The first subject is the program, each other one a reference it is held to.
export function printPaintTable(subjects, runs, session, targetRatio) {
  console.log(`medians of ${runs} runs each (after ${warmUpRuns} warm-up runs), alternating, ${session}\n`);
  console.log(`${'page'.padEnd(12)} ${'module ready ms'.padStart(16)} ${'form in page ms'.padStart(16)} ` +
    `${'first paint ms'.padStart(15)} ${'paint/ref'.padStart(10)} ${'per round'.padStart(10)}`);
  const [program] = subjects;
  const medianOf = (subject, key) => median(subject.runs.map((run) => run[key]));
  for (const subject of subjects) {
    const reference = subject !== program;
    const moduleReady = subject.runs.every((run) => run.moduleReady !== null) ? formatted(medianOf(subject, 'moduleReady')) : '';
    const ratio = reference ? (medianOf(program, 'firstPaint') / medianOf(subject, 'firstPaint')).toFixed(2) : '';
    const perRound = reference ? pairedRatio(program, subject).toFixed(2) : '';
    console.log(`${subject.name.padEnd(12)} ${moduleReady.padStart(16)} ${formatted(medianOf(subject, 'formAttached')).padStart(16)} ` +
      `${formatted(medianOf(subject, 'firstPaint')).padStart(15)} ${ratio.padStart(10)} ${perRound.padStart(10)}`);
  }
  console.log(`\n(all in ms since navigation start; module ready: its WebAssembly compiled and instantiated; ` +
    `paint/ref: ${program.name}'s median over the reference's; per round: the median of the ratios ` +
    `of its first paint to the reference's in the same round; the target is at most ${targetRatio})`);
  for (const subject of subjects) {
    const paths = [...new Set(subject.runs.flatMap((run) => Object.keys(run.arrived)))];
    const arrivals = paths.map((path) => {
      const times = subject.runs.map((run) => run.arrived[path]).filter((time) => time !== undefined);
      return `${path} ${formatted(median(times))}${times.length < runs ? ` (${times.length} runs)` : ''}`;
    });
    console.log(`${subject.name}: files arrived (median ms since navigation start): ${arrivals.join(', ')}`);
  }
}
