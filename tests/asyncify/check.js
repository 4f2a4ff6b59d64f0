// Drives a program built with Asyncify's assertions through every path on which it waits (the main loop, the message dialog opened by a click, by Enter and by Space, the error box of a failing click and of a failing start) and reports to the runner whether it got through, with every stack it waited on.
//
// A function on such a stack that the program's list leaves out traps in this
// build ("unreachable"), and the run fails. The stacks also show entries of the
// list that no wait needs.

/* global Asyncify */
var Module = (() => {
  Error.stackTraceLimit = Infinity;
  const variant = new URLSearchParams(location.search).get('variant');
  const waitStacks = [];
  const failures = [];

  const report = (outcome) => {
    fetch('/result', { method: 'POST', body: JSON.stringify({ variant, outcome, failures, waitStacks }) });
  };
  const fail = (what) => {
    failures.push(String(what));
    report('fail');
  };
  window.addEventListener('error', (event) => fail(event.error && event.error.stack ? event.error.stack : event.message));
  window.addEventListener('unhandledrejection', (event) => fail(event.reason && event.reason.stack ? event.reason.stack : event.reason));

  const until = (what, condition) => new Promise((resolve, reject) => {
    const started = Date.now();
    const poll = () => {
      if (condition()) {
        resolve();
      } else if (Date.now() - started > 10000) {
        reject(new Error('the program never got to: ' + what));
      } else {
        setTimeout(poll, 10);
      }
    };
    poll();
  });
  const key = (target, name, code) => {
    target.dispatchEvent(new KeyboardEvent('keydown', { key: name, code: code, bubbles: true, cancelable: true }));
    target.dispatchEvent(new KeyboardEvent('keyup', { key: name, code: code, bubbles: true, cancelable: true }));
  };
  const byId = (id) => document.getElementById(id);
  const dialog = () => document.querySelector('dialog.vcl-window');
  const dialogOpen = () => dialog() !== null && dialog().open;
  const dialogClosed = () => !dialogOpen();
  const state = () => document.documentElement.dataset.vclState;
  const okButton = () => dialog().querySelector('button');

  const paths = {
    // The main loop; the message dialog from a click, Enter and Space, closed by Enter, Escape and a click; the end.
    main: async () => {
      await until('running', () => state() === 'running');
      key(byId('MaskEdit1'), '4', 'Digit4');
      await until('a typed digit', () => byId('MaskEdit1').value.startsWith('4'));
      byId('Button1').click();
      await until('the dialog of a click', dialogOpen);
      key(okButton(), 'Enter', 'Enter');
      await until('the dialog closed by Enter', dialogClosed);
      byId('Button1').focus();
      key(byId('Button1'), 'Enter', 'Enter');
      await until('the dialog of Enter', dialogOpen);
      key(okButton(), 'Escape', 'Escape');
      await until('the dialog closed by Escape', dialogClosed);
      byId('Button1').focus();
      key(byId('Button1'), ' ', 'Space');
      await until('the dialog of Space', dialogOpen);
      okButton().click();
      await until('the dialog closed by a click', dialogClosed);
      document.querySelector('#Form1 .vcl-close').click();
      await until('the end', () => state() === 'ended');
    },
    // The error box of a click whose conversion fails, and the program answering afterwards.
    throws: async () => {
      await until('running', () => state() === 'running');
      key(byId('MaskEdit1'), '4', 'Digit4');
      key(byId('MaskEdit1'), '1', 'Digit1');
      byId('Button1').click();
      await until('the error box', () => dialogOpen() && dialog().querySelector('.vcl-image') !== null);
      key(okButton(), 'Enter', 'Enter');
      await until('the error box closed', dialogClosed);
      byId('Button1').click();
      await until('a conversion after the failure', () => byId('Edit1').value === 'A');
    },
    // The error box of a start that fails before the loop, then the end.
    'start-throws': async () => {
      await until('the error box', dialogOpen);
      key(okButton(), 'Enter', 'Enter');
      await until('the end', () => state() === 'ended');
    },
  };

  // Every wait's stack, as the program enters it (not as it resumes).
  const instantiateWasm = (imports, receive) => {
    const library = imports.a || imports.env;
    const wait = library.vclweb_wait;
    library.vclweb_wait = function () {
      if (Asyncify.state === Asyncify.State.Normal) {
        waitStacks.push(new Error().stack);
      }
      return wait.apply(this, arguments);
    };
    WebAssembly.instantiateStreaming(fetch(`hex2ascii-asyncify-check-${variant}.wasm`), imports)
      .then((result) => receive(result.instance), fail);
    return {};
  };

  document.addEventListener('DOMContentLoaded', () => {
    const script = document.createElement('script');
    script.src = `hex2ascii-asyncify-check-${variant}.js`;
    document.body.appendChild(script);
    paths[variant]().then(() => report(failures.length === 0 ? 'pass' : 'fail'), fail);
  });
  return { instantiateWasm: instantiateWasm, onAbort: fail };
})();
