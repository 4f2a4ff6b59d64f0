// The page's side of the browser back end: the elements that show the peers, the queue of page events that the program takes from its wait, and the services (text metrics, the beep, the clipboard, the script's address).
//
// The program is suspended (Asyncify) while it waits: the listeners only queue
// what happened and decide on the spot what the browser must not do itself;
// the program takes the events from its wait, one at a time.

mergeInto(LibraryManager.library, {
  $vclWeb__postset: 'vclWeb.start();',
  $vclWeb: {
    // Kinds of element, as vcl/web/Dom.h numbers them.
    kind: { none: 0, window: 1, panel: 2, label: 3, button: 4, edit: 5, maskEdit: 6, image: 7 },
    // Events, as vcl/web/Dom.h numbers them.
    event: { key: 1, focus: 2, click: 3, text: 4, paste: 5, mouse: 6, selection: 7, close: 8, drop: 9, wake: 10 },
    // Why a field got the focus: the TMaskEditModel::FocusCause order.
    cause: { keyboard: 0, mouse: 1, activated: 2 },
    // The shift state's bits, as vcl/toolkit/Keys.h has them.
    shift: { shift: 1, alt: 2, ctrl: 4 },
    namedKeys: {
      Backspace: 0x08, Tab: 0x09, Enter: 0x0D, Escape: 0x1B, ' ': 0x20, End: 0x23, Home: 0x24,
      ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28, Delete: 0x2E,
    },

    start: function () {
      vclWeb.records = new Map();
      vclWeb.nextId = 1;
      vclWeb.queue = [];
      vclWeb.wakeUp = null;
      vclWeb.state = 'loading';
      vclWeb.shownOrder = [];
      vclWeb.pendingCopy = null;
      vclWeb.focusCause = null;
      vclWeb.focusPending = 0;
      vclWeb.pageFocused = true;
      vclWeb.audioContext = null;
      vclWeb.scriptUrl = document.currentScript ? document.currentScript.src : '';
      document.documentElement.dataset.vclState = 'loading';
      vclWeb.listen();
    },

    // Every listener is on the document, in the capture phase, so that it sees
    // an event before any element does, and non-bubbling ones too.
    listen: function () {
      const handlers = {
        keydown: vclWeb.onKeyDown, keyup: vclWeb.onKeyUp, beforeinput: vclWeb.onBeforeInput,
        input: vclWeb.onInput, compositionend: vclWeb.onCompositionEnd, paste: vclWeb.onPaste,
        copy: vclWeb.onCopy, cut: vclWeb.onCut, focusin: vclWeb.onFocusIn, focusout: vclWeb.onFocusOut,
        pointerdown: vclWeb.onPointerDown, pointermove: vclWeb.onPointerMove, pointerup: vclWeb.onPointerUp,
        click: vclWeb.onClick, dragover: vclWeb.onDragOver, drop: vclWeb.onDrop, cancel: vclWeb.onCancel,
        select: vclWeb.onSelectionMayMove, selectionchange: vclWeb.onSelectionMayMove,
      };
      for (const type of Object.keys(handlers)) {
        document.addEventListener(type, handlers[type], true);
      }
      window.addEventListener('focus', () => {
        vclWeb.pageFocused = true;
        vclWeb.push(vclWeb.event.focus, 0);
      });
      window.addEventListener('blur', () => {
        vclWeb.pageFocused = false;
        vclWeb.push(vclWeb.event.focus, 0);
      });
      // The page may make sound only once the user has done something on it.
      const gesture = () => vclWeb.audio();
      window.addEventListener('pointerdown', gesture, { capture: true, once: true });
      window.addEventListener('keydown', gesture, { capture: true, once: true });
    },

    // The queue and the wait.
    push: function (kind, peer, a, b, c, text) {
      vclWeb.queue.push({ kind: kind, peer: peer, a: a | 0, b: b | 0, c: c | 0, text: text || '' });
      vclWeb.resume();
    },
    resume: function () {
      const wakeUp = vclWeb.wakeUp;
      if (!wakeUp) {
        return;
      }
      vclWeb.wakeUp = null;
      // Out of the listener: the program runs on its own stack, not inside the page's dispatch.
      Promise.resolve().then(() => {
        wakeUp();
        if (!vclWeb.wakeUp && !Asyncify.currData) {
          vclWeb.setState('ended');
        }
      });
    },
    setState: function (state) {
      vclWeb.state = state;
      document.documentElement.dataset.vclState = state;
    },
    // The program waits: what it showed is laid out, and the window it showed
    // last takes the focus, as a window the system shows does.
    idle: function () {
      const shown = vclWeb.record(vclWeb.focusPending);
      vclWeb.focusPending = 0;
      if (vclWeb.shown(shown) && !shown.element.contains(document.activeElement)) {
        vclWeb.activate(shown);
      }
      const main = vclWeb.shownOrder.some((id) => !vclWeb.isDialog(vclWeb.record(id)));
      if (vclWeb.state === 'loading' && main) {
        vclWeb.setState('running');   // the main form; a start-up failure's error box is not it
      }
    },
    // The window's control that had the focus last, else its first one.
    activate: function (record) {
      const last = record.lastFocus;
      const target = last && last.isConnected && last.getClientRects().length > 0 ? last : vclWeb.focusable(record)[0];
      vclWeb.focusElement(target || record.element, vclWeb.cause.activated);
    },

    // The records of the peers.
    record: function (id) {
      return vclWeb.records.get(id) || null;
    },
    recordOf: function (node) {
      const element = node && node.closest ? node.closest('[data-peer]') : null;
      return element ? vclWeb.record(Number(element.dataset.peer)) : null;
    },
    windowOf: function (record) {
      let current = record;
      while (current && current.kind !== vclWeb.kind.window) {
        current = vclWeb.record(current.parent);
      }
      return current;
    },
    make: function (tag, className) {
      const element = document.createElement(tag);
      element.className = className;
      return element;
    },
    create: function (kind, parent, name) {
      const id = vclWeb.nextId++;
      const record = { id: id, kind: kind, parent: parent, element: null, client: null, font: '16px sans-serif' };
      vclWeb.records.set(id, record);
      const element = vclWeb.makeElement(record);
      if (!element) {
        return id;
      }
      record.element = element;
      element.dataset.peer = String(id);
      if (name) {
        element.id = name;
      }
      element.style.display = 'none';
      if (kind === vclWeb.kind.window) {
        (document.getElementById('desktop') || document.body).appendChild(element);
      } else {
        const container = vclWeb.record(parent);
        if (container && (container.client || container.element)) {
          (container.client || container.element).appendChild(element);
        }
        element.style.position = 'absolute';
        element.style.boxSizing = 'border-box';
        element.style.margin = '0';
      }
      return id;
    },
    makeElement: function (record) {
      const k = vclWeb.kind;
      switch (record.kind) {
        case k.window: return vclWeb.makeWindow(record, 'div');
        case k.panel: return vclWeb.make('div', 'vcl-panel');
        case k.label: return vclWeb.make('label', 'vcl-label');
        case k.button: {
          const button = vclWeb.make('button', 'vcl-button');
          button.type = 'button';
          return button;
        }
        case k.edit:
        case k.maskEdit: {
          const input = vclWeb.make('input', record.kind === k.edit ? 'vcl-edit' : 'vcl-maskedit');
          input.type = 'text';
          input.autocomplete = 'off';
          input.spellcheck = false;
          input.setAttribute('autocapitalize', 'off');
          input.setAttribute('autocorrect', 'off');
          return input;
        }
        case k.image: return vclWeb.makeStopSign();
        default: return null;
      }
    },
    // A window: its title bar with the caption, and its client area, which holds the controls.
    makeWindow: function (record, tag) {
      const element = vclWeb.make(tag, 'vcl-window');
      const caption = vclWeb.make('div', 'vcl-caption');
      caption.id = 'vcl-caption-' + record.id;
      record.captionText = document.createTextNode('');
      caption.appendChild(record.captionText);
      caption.appendChild(vclWeb.makeCloseBox());
      element.setAttribute('aria-labelledby', caption.id);
      element.appendChild(caption);
      const client = vclWeb.make('div', 'vcl-client');
      client.style.position = 'relative';
      client.style.overflow = 'hidden';
      element.appendChild(client);
      element.tabIndex = -1;
      record.caption = caption;
      record.client = client;
      return element;
    },
    // The title bar's close box: for the mouse, as the system's is; no stop in the
    // focus cycle, nothing for a screen reader (the window's keys close it), no text in the caption.
    makeCloseBox: function () {
      const svgNs = 'http://www.w3.org/2000/svg';
      const close = vclWeb.make('button', 'vcl-close');
      close.type = 'button';
      close.tabIndex = -1;
      close.setAttribute('aria-hidden', 'true');
      const style = close.style;
      style.marginLeft = 'auto';
      style.flex = 'none';
      style.width = '16px';
      style.height = '14px';
      style.padding = '0';
      style.display = 'flex';
      style.alignItems = 'center';
      style.justifyContent = 'center';
      const svg = document.createElementNS(svgNs, 'svg');
      svg.setAttribute('viewBox', '0 0 8 7');
      svg.setAttribute('width', '8');
      svg.setAttribute('height', '7');
      const cross = document.createElementNS(svgNs, 'path');
      cross.setAttribute('d', 'M0.5 0.5L7.5 6.5M7.5 0.5L0.5 6.5');
      cross.setAttribute('stroke', 'currentColor');
      cross.setAttribute('stroke-width', '1.5');
      svg.appendChild(cross);
      close.appendChild(svg);
      return close;
    },
    makeStopSign: function () {
      const svgNs = 'http://www.w3.org/2000/svg';
      const element = vclWeb.make('div', 'vcl-image');
      const svg = document.createElementNS(svgNs, 'svg');
      svg.setAttribute('viewBox', '0 0 32 32');
      svg.setAttribute('width', '100%');
      svg.setAttribute('height', '100%');
      svg.setAttribute('aria-hidden', 'true');
      const disc = document.createElementNS(svgNs, 'circle');
      disc.setAttribute('cx', '16');
      disc.setAttribute('cy', '16');
      disc.setAttribute('r', '15');
      disc.setAttribute('fill', '#c80000');
      const cross = document.createElementNS(svgNs, 'path');
      cross.setAttribute('d', 'M10 10L22 22M22 10L10 22');
      cross.setAttribute('stroke', '#fff');
      cross.setAttribute('stroke-width', '4');
      cross.setAttribute('stroke-linecap', 'round');
      svg.appendChild(disc);
      svg.appendChild(cross);
      element.appendChild(svg);
      return element;
    },
    isDialog: function (record) {
      return record.element && record.element.tagName === 'DIALOG';
    },
    shown: function (record) {
      if (!record || !record.element) {
        return false;
      }
      return vclWeb.isDialog(record) ? record.element.open : record.element.style.display !== 'none';
    },

    // Geometry. A window's frame is what its element takes round its client area.
    // The frame comes from the page's style alone, so each window's element is
    // measured once: a measurement lays the page out, and the start asks often.
    frameExtents: function (record) {
      const element = record.element;
      if (record.frame && record.frame.element === element) {
        return record.frame.extents;
      }
      const hidden = !vclWeb.shown(record);
      if (hidden) {
        element.style.visibility = 'hidden';
        element.style.display = 'block';
      }
      const outer = element.getBoundingClientRect();
      const inner = record.client.getBoundingClientRect();
      if (hidden) {
        element.style.display = 'none';
        element.style.visibility = '';
      }
      const extents = [Math.round(inner.left - outer.left), Math.round(inner.top - outer.top),
        Math.round(outer.right - inner.right), Math.round(outer.bottom - inner.bottom)];
      record.frame = { element: element, extents: extents };
      return extents;
    },
    workArea: function () {
      const root = document.documentElement;
      return [0, 0, root.clientWidth || window.innerWidth, root.clientHeight || window.innerHeight];
    },
    // The page keeps a window on it, as a window manager keeps one on the screen.
    placeWindow: function (record) {
      if (vclWeb.isDialog(record) || !record.bounds) {
        return;
      }
      const frame = vclWeb.frameExtents(record);
      const area = vclWeb.workArea();
      const width = frame[0] + record.bounds.w + frame[2];
      const height = frame[1] + record.bounds.h + frame[3];
      const left = Math.max(0, Math.min(record.bounds.x - frame[0], area[2] - width));
      const top = Math.max(0, Math.min(record.bounds.y - frame[1], area[3] - height));
      record.element.style.position = 'absolute';
      record.element.style.left = left + 'px';
      record.element.style.top = top + 'px';
    },

    // Fonts and text.
    // The form's face where the page or the system has it; else the page's own
    // face (the form's font), which stands in for it as an installed face does on the desktop.
    cssFont: function (name, px, style) {
      const quoted = (face) => '"' + face.replace(/["\\]/g, '\\$&') + '"';
      const formFace = '\uff2d\uff33 \uff30\u30b4\u30b7\u30c3\u30af';
      const family = (name === formFace ? '' : quoted(name) + ', ') + quoted(formFace) + ', sans-serif';
      return (style & 2 ? 'italic ' : '') + (style & 1 ? 'bold ' : '') + px + 'px ' + family;
    },
    context: function () {
      if (!vclWeb.canvas) {
        vclWeb.canvas = document.createElement('canvas').getContext('2d');
      }
      return vclWeb.canvas;
    },
    width: function (font, text) {
      const context = vclWeb.context();
      context.font = font;
      return context.measureText(text).width;
    },
    lineHeight: function (font, px) {
      const context = vclWeb.context();
      context.font = font;
      const metrics = context.measureText('Hg');
      const height = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
      return Math.ceil(height > 0 ? height : px * 1.2);
    },
    // Lines of text wrapped at width: at a space where one is on the line, else
    // between characters; at least one character on each line.
    wrap: function (font, text, width) {
      const lines = [];
      for (const paragraph of text.split('\n')) {
        let line = '';
        for (const character of paragraph) {
          const candidate = line + character;
          if (line === '' || vclWeb.width(font, candidate) <= width) {
            line = candidate;
            continue;
          }
          const space = line.lastIndexOf(' ');
          if (character === ' ') {
            lines.push(line);
            line = '';
          } else if (space > 0) {
            lines.push(line.slice(0, space));
            line = line.slice(space + 1) + character;
          } else {
            lines.push(line);
            line = character;
          }
        }
        lines.push(line);
      }
      return lines;
    },
    showLabelText: function (record) {
      const element = record.element;
      const text = record.text || '';
      if (record.wordWrap && record.bounds) {
        element.textContent = vclWeb.wrap(record.font, text, record.bounds.w).join('\n');
      } else {
        element.textContent = text;
      }
    },

    // UTF-8 byte offsets into text and the UTF-16 indices of the same places.
    utf16Index: function (text, byteOffset) {
      let bytes = 0;
      let index = 0;
      for (const character of text) {
        if (bytes >= byteOffset) {
          break;
        }
        const point = character.codePointAt(0);
        bytes += point < 0x80 ? 1 : point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
        index += character.length;
      }
      return index;
    },
    byteOffset: function (text, utf16Index) {
      return lengthBytesUTF8(text.slice(0, utf16Index));
    },

    // The masked field shows the model's view and nothing else.
    paint: function (record) {
      const view = record.view;
      const input = record.element;
      if (!view || record.composing) {
        return;
      }
      if (input.value !== view.text) {
        input.value = view.text;
      }
      const at = (position) => view.boundaries[position];
      const start = at(view.selStart);
      const end = at(view.selStart + view.selLength);
      if (view.allSelected || (view.selLength > 0 && view.caret === view.selStart)) {
        input.setSelectionRange(start, end, 'backward');
      } else if (view.selLength > 0) {
        input.setSelectionRange(start, end, 'forward');
      } else {
        input.setSelectionRange(at(view.caret), at(view.caret));
      }
    },
    // A text field's selection, told to the program when it moved.
    reportSelection: function (record) {
      const input = record.element;
      if (record.kind !== vclWeb.kind.edit || input.selectionStart === null) {
        return;
      }
      const backward = input.selectionDirection === 'backward';
      const anchor = vclWeb.byteOffset(input.value, backward ? input.selectionEnd : input.selectionStart);
      const caret = vclWeb.byteOffset(input.value, backward ? input.selectionStart : input.selectionEnd);
      if (record.reported && record.reported[0] === anchor && record.reported[1] === caret) {
        return;
      }
      record.reported = [anchor, caret];
      vclWeb.push(vclWeb.event.selection, record.id, anchor, caret);
    },
    pointIn: function (element, event) {
      const box = element.getBoundingClientRect();
      return [Math.round(event.clientX - box.left), Math.round(event.clientY - box.top)];
    },

    // The focus cycle of a window: its controls that take the focus, in the order of the page.
    focusable: function (window) {
      const all = window.client.querySelectorAll('button, input');
      return Array.from(all).filter((element) => !element.disabled && element.getClientRects().length > 0);
    },
    focusElement: function (element, cause) {
      vclWeb.focusCause = cause;
      element.focus({ preventScroll: true });
      vclWeb.focusCause = null;
    },

    // Sound.
    audio: function () {
      if (!vclWeb.audioContext) {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) {
          return null;
        }
        vclWeb.audioContext = new Context();
      }
      if (vclWeb.audioContext.state === 'suspended') {
        vclWeb.audioContext.resume().catch(() => {});
      }
      return vclWeb.audioContext;
    },
    // The system's default beep: one short tone.
    beep: function () {
      const context = vclWeb.audio();
      if (!context) {
        return;
      }
      const oscillator = context.createOscillator();
      const gain = context.createGain();
      const now = context.currentTime;
      oscillator.type = 'sine';
      oscillator.frequency.value = 800;
      gain.gain.setValueAtTime(0.25, now);
      gain.gain.linearRampToValueAtTime(0, now + 0.12);
      oscillator.connect(gain);
      gain.connect(context.destination);
      oscillator.start(now);
      oscillator.stop(now + 0.12);
    },

    // Keys.
    keyCode: function (event) {
      const code = event.code || '';
      if (/^Key[A-Z]$/.test(code)) {
        return code.charCodeAt(3);
      }
      if (/^Digit[0-9]$/.test(code)) {
        return code.charCodeAt(5);
      }
      if (code === 'NumpadEnter') {
        return 0x0D;
      }
      if (event.key.length === 1 && /[A-Za-z0-9]/.test(event.key) && !code.startsWith('Numpad')) {
        return event.key.toUpperCase().charCodeAt(0);
      }
      return vclWeb.namedKeys[event.key] || 0;
    },
    shiftState: function (event) {
      const s = vclWeb.shift;
      const altGraph = event.getModifierState && event.getModifierState('AltGraph');
      return (event.shiftKey ? s.shift : 0) | (!altGraph && (event.altKey || event.metaKey) ? s.alt : 0)
        | (!altGraph && event.ctrlKey ? s.ctrl : 0);
    },
    // The characters a key types: one printable character, with no Ctrl, Alt or Meta.
    typedText: function (event, shift) {
      const characters = Array.from(event.key);
      return characters.length === 1 && event.key >= ' ' && event.key !== '\u007f' && !(shift & 6) ? event.key : '';
    },
    // Keys that the browser turns into a copy, cut or paste event.
    isClipboardKey: function (event) {
      const command = event.ctrlKey || event.metaKey;
      const letter = (event.key || '').toLowerCase();
      return (command && !event.altKey && (letter === 'c' || letter === 'x' || letter === 'v'))
        || (event.key === 'Insert' && (event.shiftKey || event.ctrlKey))
        || (event.key === 'Delete' && event.shiftKey);
    },

    onKeyDown: function (event) {
      const record = vclWeb.recordOf(event.target);
      if (!record || event.isComposing || event.keyCode === 229) {
        return;   // an input method's own keys
      }
      const k = vclWeb.kind;
      const key = vclWeb.keyCode(event);
      const shift = vclWeb.shiftState(event);
      const text = vclWeb.typedText(event, shift);
      if (record.kind === k.maskEdit && vclWeb.isClipboardKey(event)) {
        return;   // it comes back as copy, cut or paste
      }
      const functionKey = /^F[0-9]+$/.test(event.key);
      const dialogKey = key === 0x09 || key === 0x0D || key === 0x1B;
      const buttonKey = record.kind === k.button && key === 0x20;
      // A character typed where no text goes is the program's too: the browser's
      // find-as-you-type would take the focus from the window.
      if ((record.kind === k.maskEdit && !functionKey) || dialogKey || buttonKey || text) {
        event.preventDefault();
      }
      if (record.kind === k.edit && record.readOnly && (text || key === 0x08 || key === 0x2E) && !(shift & 6)) {
        vclWeb.beep();   // a read-only field's answer to typing and deleting
      }
      vclWeb.push(vclWeb.event.key, record.id, key, shift, 0, text);
    },
    // A button clicks on Space's release by itself: the program's key did it already.
    onKeyUp: function (event) {
      const record = vclWeb.recordOf(event.target);
      if (record && record.kind === vclWeb.kind.button && (event.key === ' ' || event.key === 'Enter')) {
        event.preventDefault();
      }
    },
    onBeforeInput: function (event) {
      const record = vclWeb.recordOf(event.target);
      if (!record || record.kind !== vclWeb.kind.maskEdit || !event.cancelable) {
        return;
      }
      event.preventDefault();
      if (event.inputType === 'insertText' && event.data) {
        vclWeb.push(vclWeb.event.text, record.id, 0, 0, 0, event.data);
      }
    },
    // What reached a field all the same (an input that could not be cancelled):
    // the masked field takes its text through the typing rules and shows the model's view again.
    onInput: function (event) {
      const record = vclWeb.recordOf(event.target);
      if (!record) {
        return;
      }
      if (record.kind === vclWeb.kind.edit && !record.readOnly) {
        vclWeb.push(vclWeb.event.text, record.id, 0, 0, 0, record.element.value);
        return;
      }
      if (record.kind !== vclWeb.kind.maskEdit) {
        return;
      }
      if (event.isComposing) {
        record.composing = true;
        return;
      }
      if (event.inputType === 'insertText' && event.data) {
        vclWeb.push(vclWeb.event.text, record.id, 0, 0, 0, event.data);
      }
      vclWeb.paint(record);
    },
    onCompositionEnd: function (event) {
      const record = vclWeb.recordOf(event.target);
      if (!record || record.kind !== vclWeb.kind.maskEdit) {
        return;
      }
      record.composing = false;
      if (event.data) {
        vclWeb.push(vclWeb.event.text, record.id, 0, 0, 0, event.data);
      }
      // After the browser's own last change of the composition.
      setTimeout(() => vclWeb.paint(record), 0);
      vclWeb.paint(record);
    },
    onPaste: function (event) {
      const record = vclWeb.recordOf(event.target);
      if (!record) {
        return;
      }
      if (record.kind === vclWeb.kind.maskEdit) {
        event.preventDefault();
        const text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
        vclWeb.push(vclWeb.event.paste, record.id, 0, 0, 0, text);
      } else if (record.kind === vclWeb.kind.edit && record.readOnly) {
        event.preventDefault();
        vclWeb.beep();
      }
    },
    // A copy that the program asked for carries its text; a copy or cut in the
    // masked field is the field's own command; elsewhere the browser copies the selection.
    onCopy: function (event) {
      if (vclWeb.pendingCopy !== null) {
        event.clipboardData.setData('text/plain', vclWeb.pendingCopy);
        vclWeb.pendingCopy = null;
        event.preventDefault();
        return;
      }
      const record = vclWeb.recordOf(event.target);
      if (record && record.kind === vclWeb.kind.maskEdit) {
        event.preventDefault();
        vclWeb.push(vclWeb.event.key, record.id, 0x43, vclWeb.shift.ctrl);
      }
    },
    onCut: function (event) {
      const record = vclWeb.recordOf(event.target);
      if (record && record.kind === vclWeb.kind.maskEdit) {
        event.preventDefault();
        vclWeb.push(vclWeb.event.key, record.id, 0x58, vclWeb.shift.ctrl);
      } else if (record && record.kind === vclWeb.kind.edit && record.readOnly) {
        event.preventDefault();
        vclWeb.beep();
      }
    },
    onFocusIn: function (event) {
      const record = vclWeb.recordOf(event.target);
      if (!record) {
        return;
      }
      const window = vclWeb.windowOf(record);
      if (window && record !== window) {
        window.lastFocus = record.element;
      }
      let cause = vclWeb.focusCause;
      if (cause === null) {
        cause = vclWeb.pointerTarget === record.element ? vclWeb.cause.mouse : vclWeb.cause.activated;
      }
      vclWeb.push(vclWeb.event.focus, record.id, cause);
      vclWeb.reportSelection(record);
    },
    onFocusOut: function (event) {
      if (!event.relatedTarget) {
        vclWeb.push(vclWeb.event.focus, 0);
      }
    },
    onPointerDown: function (event) {
      const record = vclWeb.recordOf(event.target);
      vclWeb.pointerTarget = record ? record.element : null;
      setTimeout(() => { vclWeb.pointerTarget = null; }, 0);
      if (!record) {
        return;
      }
      const k = vclWeb.kind;
      if (record.kind !== k.maskEdit && record.kind !== k.edit && record.kind !== k.button) {
        // A window's background, a panel or a label takes no focus: the window's control keeps it.
        event.preventDefault();
        const window = vclWeb.windowOf(record);
        if (window && !window.element.contains(document.activeElement)) {
          vclWeb.activate(window);
        }
        return;
      }
      if (record.kind !== k.maskEdit || event.button !== 0) {
        return;
      }
      // The field places its caret and selects itself, from the program's view.
      event.preventDefault();
      const input = record.element;
      if (document.activeElement !== input) {
        vclWeb.focusElement(input, vclWeb.cause.mouse);
      }
      input.setPointerCapture(event.pointerId);
      record.dragging = true;
      const point = vclWeb.pointIn(input, event);
      vclWeb.push(vclWeb.event.mouse, record.id, point[0], point[1], event.shiftKey ? 1 : 0);
    },
    onPointerMove: function (event) {
      const record = vclWeb.recordOf(event.target);
      if (record && record.dragging && (event.buttons & 1)) {
        const point = vclWeb.pointIn(record.element, event);
        vclWeb.push(vclWeb.event.mouse, record.id, point[0], point[1], 1);
      }
    },
    onPointerUp: function (event) {
      const record = vclWeb.recordOf(event.target);
      if (record) {
        record.dragging = false;
        vclWeb.reportSelection(record);
      }
    },
    onClick: function (event) {
      const record = vclWeb.recordOf(event.target);
      if (!record) {
        return;
      }
      if (event.target.closest('.vcl-close')) {
        vclWeb.push(vclWeb.event.close, record.id);
      } else if (record.kind === vclWeb.kind.button) {
        vclWeb.push(vclWeb.event.click, record.id);
      } else if (record.kind === vclWeb.kind.label) {
        event.preventDefault();   // a label names its field; a click on it does nothing
      }
    },
    onDragOver: function (event) {
      const record = vclWeb.recordOf(event.target);
      if (record && record.kind === vclWeb.kind.maskEdit) {
        event.preventDefault();
      }
    },
    onDrop: function (event) {
      const record = vclWeb.recordOf(event.target);
      if (!record || record.kind !== vclWeb.kind.maskEdit) {
        return;
      }
      event.preventDefault();
      const point = vclWeb.pointIn(record.element, event);
      const text = event.dataTransfer ? event.dataTransfer.getData('text/plain') : '';
      vclWeb.push(vclWeb.event.drop, record.id, point[0], point[1], 0, text);
    },
    // Escape is the program's key: the dialog closes when the program closes it.
    onCancel: function (event) {
      if (vclWeb.recordOf(event.target)) {
        event.preventDefault();
      }
    },
    onSelectionMayMove: function (event) {
      const record = vclWeb.recordOf(event.target);
      if (record) {
        vclWeb.reportSelection(record);
      }
    },
  },

  vclweb_create: function (kind, parent, name, nameLength) {
    return vclWeb.create(kind, parent, UTF8ToString(name, nameLength));
  },
  vclweb_destroy: function (id) {
    const record = vclWeb.record(id);
    if (!record) {
      return;
    }
    if (record.element) {
      if (vclWeb.isDialog(record) && record.element.open) {
        record.element.close();
      }
      record.element.remove();
    }
    vclWeb.shownOrder = vclWeb.shownOrder.filter((shown) => shown !== id);
    vclWeb.records.delete(id);
  },
  vclweb_set_bounds: function (id, x, y, w, h) {
    const record = vclWeb.record(id);
    if (!record || !record.element) {
      return;
    }
    record.bounds = { x: x, y: y, w: w, h: h };
    if (record.kind === vclWeb.kind.window) {
      record.client.style.width = w + 'px';
      record.client.style.height = h + 'px';
      vclWeb.placeWindow(record);
      return;
    }
    const style = record.element.style;
    style.left = x + 'px';
    style.top = y + 'px';
    style.width = w + 'px';
    style.height = h + 'px';
    if (record.kind === vclWeb.kind.label) {
      vclWeb.showLabelText(record);
    }
  },
  vclweb_set_visible: function (id, visible) {
    const record = vclWeb.record(id);
    if (!record || !record.element) {
      return;
    }
    const element = record.element;
    if (record.kind === vclWeb.kind.window) {
      vclWeb.shownOrder = vclWeb.shownOrder.filter((shown) => shown !== id);
      if (visible) {
        vclWeb.shownOrder.push(id);
        vclWeb.focusPending = id;
      }
    }
    if (vclWeb.isDialog(record)) {
      element.style.display = '';
      if (visible && !element.open) {
        element.showModal();
      } else if (!visible && element.open) {
        element.close();
      }
      return;
    }
    element.style.display = visible ? '' : 'none';
    if (visible && record.kind === vclWeb.kind.window) {
      vclWeb.placeWindow(record);
    }
  },
  vclweb_set_enabled: function (id, enabled) {
    const record = vclWeb.record(id);
    if (record && record.element && 'disabled' in record.element) {
      record.element.disabled = !enabled;
    }
  },
  vclweb_set_font: function (id, name, nameLength, px, rgb, style) {
    const record = vclWeb.record(id);
    if (!record || !record.element) {
      return;
    }
    record.font = vclWeb.cssFont(UTF8ToString(name, nameLength), px, style);
    record.fontPx = px;
    const target = record.client || record.element;
    target.style.font = record.font;
    target.style.color = '#' + (rgb >>> 0).toString(16).padStart(6, '0');
    target.style.textDecoration = [style & 4 ? 'underline' : '', style & 8 ? 'line-through' : ''].join(' ').trim();
    if (record.kind === vclWeb.kind.label) {
      target.style.lineHeight = vclWeb.lineHeight(record.font, px) + 'px';
      vclWeb.showLabelText(record);
    }
  },
  vclweb_set_color: function (id, rgb) {
    const record = vclWeb.record(id);
    if (record && record.element) {
      (record.client || record.element).style.backgroundColor = '#' + (rgb >>> 0).toString(16).padStart(6, '0');
    }
  },
  vclweb_set_text: function (id, text, length) {
    const record = vclWeb.record(id);
    if (!record || !record.element) {
      return;
    }
    const value = UTF8ToString(text, length);
    const k = vclWeb.kind;
    if (record.kind === k.window) {
      record.captionText.data = value;
    } else if (record.kind === k.edit) {
      record.element.value = value;
      record.reported = [0, 0];
    } else if (record.kind === k.label) {
      record.text = value;
      vclWeb.showLabelText(record);
    } else if (record.kind !== k.maskEdit) {
      record.element.textContent = value;
    }
  },
  vclweb_set_label_for: function (id, name, length) {
    const record = vclWeb.record(id);
    if (record && record.element) {
      const target = UTF8ToString(name, length);
      target ? record.element.setAttribute('for', target) : record.element.removeAttribute('for');
    }
  },
  vclweb_focus: function (id) {
    const record = vclWeb.record(id);
    if (record && record.element) {
      vclWeb.focusElement(record.element, null);
    }
  },
  vclweb_focus_next: function (id, backwards) {
    const window = vclWeb.windowOf(vclWeb.record(id));
    if (!window) {
      return;
    }
    const cycle = vclWeb.focusable(window);
    if (cycle.length === 0) {
      return;
    }
    const current = cycle.indexOf(document.activeElement);
    const step = backwards ? cycle.length - 1 : 1;
    const next = current < 0 ? (backwards ? cycle.length - 1 : 0) : (current + step) % cycle.length;
    vclWeb.focusElement(cycle[next], vclWeb.cause.keyboard);
    // A text field reached by Tab has all its text selected, as the browser's own
    // Tab would leave it; the masked field's model selects for itself.
    const reached = vclWeb.recordOf(cycle[next]);
    if (reached && reached.kind === vclWeb.kind.edit) {
      cycle[next].select();
      vclWeb.reportSelection(reached);
    }
  },
  vclweb_arrange: function (id, children, count) {
    const record = vclWeb.record(id);
    if (!record || !record.element) {
      return;
    }
    const container = record.client || record.element;
    for (let i = 0; i < count; ++i) {
      const child = vclWeb.record(HEAP32[(children >> 2) + i]);
      if (child && child.element && child.element.parentNode === container) {
        container.appendChild(child.element);   // to the end: the focus cycle's order
      }
    }
  },
  // A modal window is a <dialog>: the same caption and client area moved into one.
  vclweb_set_modal: function (id, modal) {
    const record = vclWeb.record(id);
    if (!record || !record.element || !modal || vclWeb.isDialog(record)) {
      return;
    }
    const old = record.element;
    const dialog = vclWeb.make('dialog', 'vcl-window');
    dialog.id = old.id;
    dialog.dataset.peer = old.dataset.peer;
    dialog.tabIndex = -1;
    dialog.setAttribute('aria-labelledby', record.caption.id);
    dialog.appendChild(record.caption);
    dialog.appendChild(record.client);
    old.replaceWith(dialog);
    record.element = dialog;
  },
  vclweb_activate: function (id) {
    const record = vclWeb.record(id);
    if (vclWeb.shown(record)) {
      vclWeb.activate(record);
    }
  },
  vclweb_shown: function (id) {
    return vclWeb.shown(vclWeb.record(id)) ? 1 : 0;
  },
  vclweb_client_origin: function (id, out) {
    const record = vclWeb.record(id);
    let origin = [0, 0];
    if (vclWeb.shown(record)) {
      const box = record.client.getBoundingClientRect();
      origin = [Math.round(box.left), Math.round(box.top)];
    } else if (record && record.bounds) {
      origin = [record.bounds.x, record.bounds.y];
    }
    HEAP32[out >> 2] = origin[0];
    HEAP32[(out >> 2) + 1] = origin[1];
  },
  vclweb_frame_extents: function (id, out) {
    const record = vclWeb.record(id);
    const extents = record && record.element ? vclWeb.frameExtents(record) : [0, 0, 0, 0];
    for (let i = 0; i < 4; ++i) {
      HEAP32[(out >> 2) + i] = extents[i];
    }
  },
  vclweb_work_area: function (out) {
    const area = vclWeb.workArea();
    for (let i = 0; i < 4; ++i) {
      HEAP32[(out >> 2) + i] = area[i];
    }
  },
  vclweb_active_window: function () {
    const focused = vclWeb.windowOf(vclWeb.recordOf(document.activeElement));
    if (focused && vclWeb.shown(focused)) {
      return focused.id;
    }
    const order = vclWeb.shownOrder;
    return order.length > 0 ? order[order.length - 1] : 0;
  },
  vclweb_set_bevel: function (id, bevel) {
    const record = vclWeb.record(id);
    if (record && record.element) {
      const shadows = ['', 'inset 1px 1px #808080, inset -1px -1px #ffffff', 'inset 1px 1px #ffffff, inset -1px -1px #808080'];
      record.element.style.boxShadow = shadows[bevel] || '';
    }
  },
  vclweb_set_word_wrap: function (id, wordWrap) {
    const record = vclWeb.record(id);
    if (record && record.element) {
      record.wordWrap = !!wordWrap;
      record.element.style.whiteSpace = 'pre';
      vclWeb.showLabelText(record);
    }
  },
  vclweb_set_read_only: function (id, readOnly) {
    const record = vclWeb.record(id);
    if (record && record.element) {
      record.readOnly = !!readOnly;
      record.element.readOnly = !!readOnly;
    }
  },
  vclweb_select: function (id, anchor, caret) {
    const record = vclWeb.record(id);
    if (!record || !record.element) {
      return;
    }
    const input = record.element;
    const from = vclWeb.utf16Index(input.value, Math.min(anchor, caret));
    const to = vclWeb.utf16Index(input.value, Math.max(anchor, caret));
    input.setSelectionRange(from, to, anchor <= caret ? 'forward' : 'backward');
    record.reported = [anchor, caret];
  },
  vclweb_show_view: function (id, text, length, boundaries, count, selStart, selLength, caret, allSelected) {
    const record = vclWeb.record(id);
    if (!record || !record.element) {
      return;
    }
    const value = UTF8ToString(text, length);
    const indices = [];
    for (let i = 0; i < count; ++i) {
      indices.push(vclWeb.utf16Index(value, HEAP32[(boundaries >> 2) + i]));
    }
    record.view = {
      text: value, boundaries: indices, selStart: selStart, selLength: selLength, caret: caret,
      allSelected: !!allSelected,
    };
    vclWeb.paint(record);
  },
  // Where a field draws boundaries of its text, from its edge's top left corner, as it is scrolled now.
  vclweb_lay_out: function (id, offsets, count, xs, topAndHeight) {
    const record = vclWeb.record(id);
    if (!record || !record.element) {
      return;
    }
    const input = record.element;
    const style = getComputedStyle(input);
    const left = parseFloat(style.borderLeftWidth) + parseFloat(style.paddingLeft);
    const value = input.value;
    for (let i = 0; i < count; ++i) {
      const prefix = value.slice(0, vclWeb.utf16Index(value, HEAP32[(offsets >> 2) + i]));
      HEAP32[(xs >> 2) + i] = Math.round(left + vclWeb.width(record.font, prefix) - input.scrollLeft);
    }
    const line = vclWeb.lineHeight(record.font, record.fontPx || 16);
    const height = record.bounds ? record.bounds.h : input.offsetHeight;
    HEAP32[topAndHeight >> 2] = Math.round((height - line) / 2);
    HEAP32[(topAndHeight >> 2) + 1] = line;
  },
  // The room for the line of text inside the field's edge and padding, at its bounds.
  vclweb_text_area_width: function (id) {
    const record = vclWeb.record(id);
    if (!record || !record.element || !record.bounds) {
      return 0;
    }
    const style = getComputedStyle(record.element);
    const sides = ['borderLeftWidth', 'borderRightWidth', 'paddingLeft', 'paddingRight'];
    const taken = sides.reduce((sum, side) => sum + (parseFloat(style[side]) || 0), 0);
    return Math.floor(record.bounds.w - taken);
  },
  vclweb_text_width: function (name, nameLength, px, style, text, length) {
    const font = vclWeb.cssFont(UTF8ToString(name, nameLength), px, style);
    return Math.ceil(vclWeb.width(font, UTF8ToString(text, length)));
  },
  vclweb_text_extent: function (name, nameLength, px, style, text, length, wrapWidth, out) {
    const font = vclWeb.cssFont(UTF8ToString(name, nameLength), px, style);
    const value = UTF8ToString(text, length);
    const lines = wrapWidth > 0 ? vclWeb.wrap(font, value, wrapWidth) : [value];
    const width = lines.reduce((widest, line) => Math.max(widest, Math.ceil(vclWeb.width(font, line))), 0);
    HEAP32[out >> 2] = wrapWidth > 0 ? Math.max(width, 0) : width;
    HEAP32[(out >> 2) + 1] = Math.max(1, lines.length) * vclWeb.lineHeight(font, px);
  },
  vclweb_prepare: function (title, length) {
    document.title = UTF8ToString(title, length);
  },
  vclweb_wait: function () {
    return Asyncify.handleSleep((wakeUp) => {
      if (vclWeb.queue.length > 0) {
        wakeUp();
        return;
      }
      vclWeb.wakeUp = wakeUp;
      vclWeb.idle();
    });
  },
  vclweb_next_event: function (fields) {
    const event = vclWeb.queue[0];
    const values = [event.kind, event.peer, event.a, event.b, event.c];
    for (let i = 0; i < values.length; ++i) {
      HEAP32[(fields >> 2) + i] = values[i];
    }
    return lengthBytesUTF8(event.text);
  },
  vclweb_event_text: function (buffer, size) {
    const event = vclWeb.queue.shift();
    stringToUTF8(event.text, buffer, size);
  },
  vclweb_wake: function () {
    vclWeb.push(vclWeb.event.wake, 0);
  },
  vclweb_focused_peer: function () {
    const record = vclWeb.pageFocused ? vclWeb.recordOf(document.activeElement) : null;
    return record ? record.id : 0;
  },
  vclweb_beep: function () {
    vclWeb.beep();
  },
  // The next copy event carries the text; the browser fires one for the command.
  vclweb_copy: function (text, length) {
    const value = UTF8ToString(text, length);
    vclWeb.pendingCopy = value;
    let copied = false;
    try {
      copied = document.execCommand('copy');
    } catch (error) {
      copied = false;
    }
    if (vclWeb.pendingCopy !== null) {
      vclWeb.pendingCopy = null;
      if (!copied && navigator.clipboard) {
        navigator.clipboard.writeText(value).catch(() => {});
      }
    }
  },
  // The script's own path: its file name is the program's.
  vclweb_executable_path: function (buffer, size) {
    let path = '';
    try {
      path = decodeURIComponent(new URL(vclWeb.scriptUrl, document.baseURI).pathname);
    } catch (error) {
      path = '';
    }
    if (size > 0) {
      stringToUTF8(path, buffer, size);
    }
    return lengthBytesUTF8(path);
  },
  // The user's time format in strftime's notation: the locale's separator between hours, minutes and seconds.
  vclweb_time_format: function (buffer, size) {
    let separator = ':';
    try {
      const parts = new Intl.DateTimeFormat(undefined, { hour: '2-digit', minute: '2-digit', second: '2-digit', hourCycle: 'h23' })
        .formatToParts(new Date(2000, 0, 1, 13, 24, 35));
      const hour = parts.findIndex((part) => part.type === 'hour');
      if (hour >= 0 && parts[hour + 1] && parts[hour + 1].type === 'literal') {
        separator = parts[hour + 1].value;
      }
    } catch (error) {
      separator = ':';
    }
    const format = '%H' + separator + '%M' + separator + '%S';
    if (size > 0) {
      stringToUTF8(format, buffer, size);
    }
    return lengthBytesUTF8(format);
  },
});

// Every function of the page's side stands on the object above.
for (const name of Object.keys(LibraryManager.library)) {
  if (name.startsWith('vclweb_') && !name.includes('__')) {
    LibraryManager.library[name + '__deps'] = ['$vclWeb'];
  }
}
