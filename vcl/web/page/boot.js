// Starts hex2ascii's page: the program's module compiles while its fonts load, and
// the program starts once both are in, so that it measures its texts in those
// fonts from the first layout on; then the offline cache.
'use strict';
{
  // The form's font at its design height, and the class library's default font
  // (the message box's); loading one size of a face loads it for all.
  const programFonts = ['12px "ＭＳ Ｐゴシック"', '12px "MS UI Gothic"'];
  const programScript = 'hex2ascii.js';
  const programModule = 'hex2ascii.wasm';
  const serviceWorkerScript = 'service-worker.js';

  const loadFont = async (font) => {
    try {
      await document.fonts.load(font);
    } catch (error) {
      // The program still runs, in the browser's fallback face.
      console.warn(`hex2ascii: the font ${font} did not load (${error.message})`);
    }
  };
  const loadProgramFonts = () => Promise.all(programFonts.map(loadFont));

  // As the program's script would fetch it (index.html preloads it so).
  const compileProgram = async () => {
    const fetchModule = () => fetch(programModule, { credentials: 'same-origin' });
    try {
      return await WebAssembly.compileStreaming(fetchModule());
    } catch {
      // A server that does not call it application/wasm.
      return WebAssembly.compile(await (await fetchModule()).arrayBuffer());
    }
  };

  // The program's script asks for its module here; handing the module's instance
  // over starts the program, so that waits for the fonts.
  const loadProgram = (fontsLoaded) => {
    const compiled = compileProgram();
    window.Module = {
      instantiateWasm(imports, receiveInstance) {
        const instantiated = compiled.then((module) => WebAssembly.instantiate(module, imports));
        Promise.all([instantiated, fontsLoaded]).then(([instance]) => receiveInstance(instance), (error) => {
          console.error(`hex2ascii: the program did not load (${error.message})`);
        });
        return {};
      },
    };
    const script = document.createElement('script');
    script.src = programScript;
    document.body.append(script);
  };

  // Without a service worker (a page opened from a file, or served over plain
  // http from another host) nothing is cached: the page works online only.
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
  loadProgram(loadProgramFonts());
}
