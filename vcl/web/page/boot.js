// Starts hex2ascii's page: the form's font first, so that the program measures its
// texts in it from the first layout on, then the program, then the offline cache.
'use strict';
{
  // The form's font at its design height: loading one size loads the face for all.
  const formFont = '12px "ＭＳ Ｐゴシック"';
  const programScript = 'hex2ascii.js';
  const serviceWorkerScript = 'service-worker.js';

  const loadFormFont = async () => {
    try {
      await document.fonts.load(formFont);
    } catch (error) {
      // The program still runs, in the browser's fallback face.
      console.warn(`hex2ascii: the font ${formFont} did not load (${error.message})`);
    }
  };

  const startProgram = () => {
    const script = document.createElement('script');
    script.src = programScript;
    script.async = false;
    document.body.append(script);
  };

  // Without a service worker (a page opened from a file, or served over plain
  // http from another host) the page runs all the same, only not offline.
  const registerServiceWorker = async () => {
    if (!('serviceWorker' in navigator)) {
      console.info('hex2ascii: this browser offers no service worker here, so the page will not work offline');
      return;
    }
    try {
      await navigator.serviceWorker.register(serviceWorkerScript);
    } catch (error) {
      console.info(`hex2ascii: the page will not work offline (${error.message})`);
    }
  };

  // Once the program has shown its form (or ended), so that filling the cache
  // never competes with the start for the network.
  const whenProgramStarted = (then) => {
    const root = document.documentElement;
    const started = () => root.dataset.vclState !== 'loading';
    const observer = new MutationObserver(() => {
      if (started()) {
        observer.disconnect();
        then();
      }
    });
    observer.observe(root, { attributes: true, attributeFilter: ['data-vcl-state'] });
  };

  whenProgramStarted(registerServiceWorker);
  loadFormFont().then(startProgram);
}
