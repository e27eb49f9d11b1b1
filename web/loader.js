// Fetches the game's two big files with a progress bar, then starts it. web.sh fills in the
// sizes and the build's version; every file of a build is asked for under its version, so
// the browser's own cache never mixes builds.
(function () {
  'use strict';
  const VERSION = '@VERSION@';
  const versioned = (file) => file + '?v=' + VERSION;
  const files = { wasm: [versioned('game.wasm'), @WASM_BYTES@], data: [versioned('game.data'), @DATA_BYTES@] };
  const total = files.wasm[1] + files.data[1];
  const loading = document.getElementById('loading');
  const fill = loading.querySelector('.fill');
  const note = loading.querySelector('.note');
  const received = { wasm: 0, data: 0 };
  const state = window.rookieDesigner = { version: VERSION, firstFrameAt: null, failed: null };

  function progress() {
    const share = Math.min(100, Math.round(100 * (received.wasm + received.data) / total));
    fill.style.width = share + '%';
    loading.setAttribute('aria-valuenow', String(share));
  }

  function fail(message) {
    state.failed = String(message);
    note.textContent = '加载失败：' + message + '。刷新页面再试一次。';
  }

  async function fetchWithProgress(key) {
    const response = await fetch(files[key][0]);
    if (!response.ok) throw new Error(files[key][0] + ' ' + response.status);
    if (!response.body) return new Uint8Array(await response.arrayBuffer());
    const reader = response.body.getReader();
    const parts = [];
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      received[key] += value.length;
      progress();
    }
    const bytes = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
    let at = 0;
    for (const p of parts) { bytes.set(p, at); at += p.length; }
    return bytes;
  }

  // The game lays its page out 720 wide and from 9:16 to 9:22 tall, and fills any other shape
  // with dark bands. Its canvas gets the largest box of whole CSS pixels in that range that
  // fits, on whole pixels, so the paper of the page is what shows beside it, and at a whole
  // device pixel ratio each pixel of the canvas is one of the screen (SDL sizes the canvas
  // from this box). It runs before the game's own resize handler, which comes later.
  const canvas = document.getElementById('canvas');
  const TALLEST = 22 / 9;
  const SHORTEST = 16 / 9;
  function fitCanvas() {
    let width = innerWidth;
    let height = Math.min(innerHeight, Math.floor(width * TALLEST));
    if (height < width * SHORTEST) width = Math.floor(height / SHORTEST);
    Object.assign(canvas.style, {
      width: width + 'px', height: height + 'px',
      left: Math.floor((innerWidth - width) / 2) + 'px', top: Math.floor((innerHeight - height) / 2) + 'px',
    });
  }
  fitCanvas();
  window.addEventListener('resize', fitCanvas);

  // ?scene=scenes/NAME.json opens another scene of the game (the widget gallery); ?seed=N
  // repeats a run, as the page's test does.
  function optionsAsked() {
    const query = new URLSearchParams(location.search);
    const scene = query.get('scene');
    const seed = query.get('seed');
    return [].concat(scene && /^scenes\/[a-z_]+\.json$/.test(scene) ? ['--scene', scene] : [],
      seed && /^[0-9]{1,18}$/.test(seed) ? ['--seed', seed] : []);
  }

  function script(src) {
    return new Promise((resolve, reject) => {
      const s = document.createElement('script');
      s.src = src;
      s.onload = resolve;
      s.onerror = () => reject(new Error(src));
      document.body.appendChild(s);
    });
  }

  // Called by the game once its first screen is drawn. The offline worker is registered only
  // now: it keeps the files the page has fetched by then, from the browser's cache.
  state.shown = function () {
    if (state.firstFrameAt !== null) return;
    state.firstFrameAt = performance.now();
    loading.classList.add('done');
    loading.addEventListener('transitionend', () => loading.remove(), { once: true });
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('sw.js').catch((e) => console.warn('service worker:', e));
    }
  };

  // The game's lines on standard error carry their level; its information is for whoever
  // opens the console's verbose level, not a warning on every load.
  function printErr(line) {
    if (line.startsWith('[info] ')) console.debug(line);
    else if (line.startsWith('[error] ')) console.error(line);
    else console.warn(line);
  }

  Promise.all([fetchWithProgress('wasm'), fetchWithProgress('data')]).then(([wasm, data]) => {
    note.textContent = '正在打卡上班……';
    window.Module = {
      canvas,
      wasmBinary: wasm,
      getPreloadedPackage: () => data.buffer,
      arguments: ['--content', '/content', '--profile', '/profile'].concat(optionsAsked()),
      print: (t) => console.log(t),
      printErr,
      onAbort: (what) => fail(what),
    };
    return script(versioned('game-data.js')).then(() => script(versioned('game.js')));
  }).catch((e) => fail(e.message || e));
})();
