// The page's side of the game: lasting storage, one game at a time, the screen, fingers, sound.
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
  'use strict';
  var dataFolder = '/kivo';
  var canvas = document.getElementById('canvas');
  Module.canvas = canvas;
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.error(text); };
  // ?lang=de in the address is the desktop's --lang (the program reads its arguments before preRun).
  var asked = new URLSearchParams(location.search).get('lang');
  if (asked && /^[A-Za-z]{2,3}([-_][A-Za-z]{2,3})?$/.test(asked)) Module.arguments = ['--lang', asked.replace('-', '_')];

  function say(text) {
    var note = document.getElementById('note');
    if (!note) return;
    note.textContent = text;
    note.hidden = false;
  }

  // The page's own messages come before the game runs, so they are looked up here, in the same
  // compiled catalogues the game reads (packed at /locale), for the browser's languages. The
  // English shows at once and its translation as soon as the packed files are there.
  function Tr(text) { return text; }
  function readCatalog(bytes) {
    var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    var little = view.getUint32(0, true) === 0x950412de;
    if (!little && view.getUint32(0, false) !== 0x950412de) return null;
    var count = view.getUint32(8, little), originals = view.getUint32(12, little);
    var translations = view.getUint32(16, little), decoder = new TextDecoder(), entries = {};
    function text(table, i) {
      var length = view.getUint32(table + 8 * i, little), offset = view.getUint32(table + 8 * i + 4, little);
      return decoder.decode(bytes.subarray(offset, offset + length));
    }
    for (var i = 0; i < count; i++) entries[text(originals, i)] = text(translations, i);
    return entries;
  }
  function pageLanguage() {
    var shipped;
    try { shipped = FS.readdir('/locale'); } catch (e) { return null; }
    var wanted = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'];
    for (var i = 0; i < wanted.length; i++) {
      var parts = String(wanted[i]).split('-'), base = parts[0].toLowerCase();
      if (base === 'en') return '';
      var full = parts[1] ? base + '_' + parts[1].toUpperCase() : base;
      if (shipped.indexOf(full) >= 0) return full;
      if (shipped.indexOf(base) >= 0) return base;
      for (var j = 0; j < shipped.length; j++) if (shipped[j].split('_')[0] === base) return shipped[j];
    }
    return '';
  }
  function sayTranslated(text, tries) {
    say(text);
    var language = pageLanguage();
    if (language === null) {
      if ((tries || 0) < 100) setTimeout(function () { sayTranslated(text, (tries || 0) + 1); }, 100);
      return;
    }
    if (!language) return;
    try {
      var entries = readCatalog(FS.readFile('/locale/' + language + '/LC_MESSAGES/kivo.mo'));
      if (entries && entries[text]) say(entries[text]);
    } catch (e) {}
  }

  // Sharp on a 3x phone, without drawing more pixels than a screen can show.
  var maxPixelRatio = 3;
  var ratio = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio') ||
              Object.getOwnPropertyDescriptor(Window.prototype, 'devicePixelRatio');
  if (ratio && ratio.get && ratio.configurable) {
    Object.defineProperty(window, 'devicePixelRatio', {
      configurable: true,
      get: function () { return Math.min(ratio.get.call(window) || 1, maxPixelRatio); }
    });
  }

  // The safe area from CSS env(): a hidden probe carries it as padding.
  var probe = document.createElement('div');
  probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
    'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
  document.body.appendChild(probe);
  Module.kivoInset = function (side) {
    return parseFloat(getComputedStyle(probe)['padding-' + side]) || 0;
  };

  // No page gesture may take a finger from the game: scrolling, zooming, pull-to-refresh,
  // selection and long-press menus.
  ['contextmenu', 'selectstart', 'gesturestart', 'gesturechange', 'dblclick'].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });
  // A touch that cannot be cancelled (the browser says so once it has begun to act on it) is not
  // asked to be: asking changes nothing and costs a console warning a finger move.
  if (typeof TouchEvent === 'function') {
    var cancel = Event.prototype.preventDefault;
    TouchEvent.prototype.preventDefault = function () { if (this.cancelable) cancel.call(this); };
  }

  // Browsers start sound only from a touch or a key: the first one makes the sound output (the
  // game opens its device on it in the next frame), and a sound the game started a moment earlier
  // (the tap's own) plays then, late rather than lost. The first touch also asks for the whole
  // screen, upright.
  var askedFullscreen = false;
  function unlock(e) {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Module.kivoSoundAllowed && Context) {
      Module.SDL2 = Module.SDL2 || {};
      if (!Module.SDL2.audioContext) {
        try { Module.SDL2.audioContext = playThroughWorklet(new Context()); } catch (err) {}
      }
      Module.kivoSoundAllowed = true;
    }
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended' && !document.hidden) audio.resume();
    var touch = e.type === 'touchend' || (e.pointerType && e.pointerType !== 'mouse');
    if (touch && !askedFullscreen && !Module.kivoNoFullscreen) {
      askedFullscreen = true;
      var root = document.documentElement;
      if (root.requestFullscreen && !document.fullscreenElement) {
        root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
          if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('portrait');
        }).catch(function () {});
      }
    }
  }
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, unlock, true);
  });

  // SDL's sound output asks the context for a ScriptProcessorNode, which browsers have deprecated
  // (and say so in the console at every start). It gets a stand-in that takes the same pull from
  // the main thread, a block at a time, and hands the blocks to an AudioWorklet (web/sound-worklet.js)
  // that plays them on the audio thread, asking for more while it has about two blocks to play;
  // where a page has no worklets (not a secure context) or the worklet cannot be loaded, the
  // deprecated node itself.
  Module.kivoSoundBlocks = 0;
  function playThroughWorklet(context) {
    if (!context.audioWorklet || typeof AudioWorkletNode !== 'function') return context;
    var loaded = context.audioWorklet.addModule('sound-worklet.js');
    loaded.catch(function () {});  // answered where the output is made
    var createScriptProcessor = context.createScriptProcessor;
    context.createScriptProcessor = function (frames, inputs, outputs) {
      var channels = outputs || 2, node = null, closed = false;
      var output = {
        onaudioprocess: null,
        connect: function () {},
        disconnect: function () { closed = true; if (node) { node.port.onmessage = null; node.disconnect(); } }
      };
      function mix() {
        var data = [];
        for (var c = 0; c < channels; c++) data.push(new Float32Array(frames));
        var buffer = { numberOfChannels: channels, length: frames, sampleRate: context.sampleRate,
                       getChannelData: function (c) { return data[c]; } };
        if (output.onaudioprocess) output.onaudioprocess({ outputBuffer: buffer });
        Module.kivoSoundBlocks++;
        return data;
      }
      loaded.then(function () {
        if (closed) return;
        node = new AudioWorkletNode(context, 'kivo-sound-output', {
          numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [channels],
          processorOptions: { blockFrames: frames, targetFrames: 2 * frames }
        });
        node.port.onmessage = function (e) {
          for (var i = 0; i < e.data && !closed; i++) {
            var data = mix();
            node.port.postMessage(data, data.map(function (d) { return d.buffer; }));
          }
        };
        node.connect(context.destination);
      }, function () {
        if (closed) return;
        var real = createScriptProcessor.call(context, frames, inputs, outputs);
        real.onaudioprocess = function (e) { if (output.onaudioprocess) output.onaudioprocess(e); };
        real.connect(context.destination);
        output.disconnect = function () { closed = true; real.disconnect(); };
      });
      return output;
    };
    return context;
  }

  // The browser's back button (Android's back, a swipe) is the game's back key: a step of the
  // page's history stands in front of the game, and going back from it goes back in the game.
  // Only where the game has nothing to go back to (its main menu) does back leave the page.
  function keepBackInTheGame() {
    if (!window.history || !history.pushState) return;
    function arm() {
      if (!(history.state && history.state.kivoBack)) history.pushState({ kivoBack: true }, '');
    }
    window.addEventListener('popstate', function () {
      var leave = Module._kivo_web_back ? Module.ccall('kivo_web_back', 'number', [], []) : 1;
      if (leave) history.back();
      else arm();
    });
    // Again at each touch or key, where a browser takes no history step made without one.
    ['touchend', 'pointerup', 'keydown'].forEach(function (type) {
      document.addEventListener(type, arm, true);
    });
    arm();
  }
  keepBackInTheGame();

  // A phone's keyboard comes up only for a focused text field: a hidden one stands in while the
  // game asks for typing, and what is typed in it goes to the game. It keeps one character, so
  // that the keyboard's delete key has something to delete. (A computer's keys reach the game
  // directly and never land in the field.)
  var field = document.createElement('input');
  field.type = 'text';
  field.autocomplete = 'off';
  field.setAttribute('autocapitalize', 'words');
  field.setAttribute('aria-hidden', 'true');
  field.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0;font-size:16px';
  document.body.appendChild(field);
  var keep = '\u200b';
  function reset() { field.value = keep; field.setSelectionRange(1, 1); }
  field.addEventListener('input', function () {
    var text = field.value;
    var erased = text.indexOf(keep) === 0 ? 0 : 1;
    text = text.split(keep).join('');
    if (Module._kivo_web_type && (text || erased)) Module.ccall('kivo_web_type', null, ['string', 'number'], [text, erased]);
    reset();
  });
  Module.kivoKeyboard = function (on) {
    if (on) { reset(); field.focus({ preventScroll: true }); } else field.blur();
  };

  // Saves: the data folder lives in IndexedDB. It is read before the game starts and written
  // back after every file the game writes; a write asked for during one waits for it. A save
  // writes back the data folder alone: the pictures' cache (often large files, made while a
  // scene comes in) goes with the periodic flushes at the start and when the page is hidden, so
  // that keeping a drink never carries them into one long task on the way.
  // `kept`, when given, is called once everything written so far is kept.
  var flushing = false, again = null, whenKept = [];
  function writeBack(savesOnly, done) {
    var saves = savesOnly && FS.lookupPath(dataFolder).node.mount;
    if (saves && saves.type && saves.type.syncfs) saves.type.syncfs(saves, false, done);
    else FS.syncfs(false, done);
  }
  Module.kivoFlush = function (kept, savesOnly) {
    if (kept) whenKept.push(kept);
    var whole = !savesOnly || !!kept;
    if (flushing) { again = again === null ? whole : again || whole; return; }
    flushing = true;
    var waiting = whenKept;
    whenKept = [];
    writeBack(!whole, function (err) {
      flushing = false;
      if (err) console.warn('kivo: cannot keep the saved game: ' + err);
      waiting.forEach(function (f) { f(); });
      if (again !== null) { var next = again; again = null; Module.kivoFlush(null, !next); }
    });
  };

  // Out of sight the sound stops with the frames, and what the game has written is kept at once:
  // a page in the background may be ended without notice.
  Module.kivoPageHidden = function (hidden) {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && hidden && audio.state === 'running') audio.suspend();
    if (audio && !hidden && audio.state === 'suspended') audio.resume();
    if (hidden) Module.kivoFlush();
    else if (Module.kivoCheckForUpdate) Module.kivoCheckForUpdate();
  };

  // A new version of the game (the service worker in shell.html fetches it in the background)
  // starts with the next start of the page. A page left open asks for one when it shows again and
  // whenever the first scene comes back; one that has arrived is taken on such a return, where no
  // drink is under way: once what the game wrote is kept, the page starts again on it.
  var firstScene = null, starting = false;
  Module.kivoSceneShown = function (name) {
    if (firstScene === null) { firstScene = name; return; }
    if (name !== firstScene || starting) return;
    var worker = navigator.serviceWorker;
    if (!worker || !worker.getRegistration) return;
    worker.getRegistration().then(function (reg) {
      if (!reg) return;
      if (!reg.waiting) { Module.kivoCheckForUpdate(); return; }
      starting = true;
      Module.kivoFlush(function () { location.reload(); });
    }).catch(function () {});
  };
  Module.kivoCheckForUpdate = function () {
    var worker = navigator.serviceWorker;
    if (navigator.onLine === false) return;  // nothing to learn, and a failed request in the console
    if (worker && worker.getRegistration)
      worker.getRegistration().then(function (reg) { if (reg) return reg.update(); }).catch(function () {});
  };

  // A kept picture goes to the share sheet where there is one for files, else downloads.
  Module.kivoOfferPicture = function (path) {
    var name = path.split('/').pop();
    var blob = new Blob([FS.readFile(path)], { type: 'image/png' });
    try { FS.unlink(path); } catch (e) {}
    var file = typeof File === 'function' ? new File([blob], name, { type: 'image/png' }) : null;
    if (file && navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file], title: name }).catch(function () {});
      return;
    }
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  };

  // What the first frame does not need (the sounds) is fetched after it, each package with its
  // own loader; once in, the game looks again for what it missed of it meanwhile.
  var laterPending = false;
  function fetchLaterAssets() {
    var later = Module.kivoLaterAssets || [];
    if (!later.length) return;
    laterPending = true;
    later.forEach(function (src) {
      var script = document.createElement('script');
      script.src = src;
      script.async = true;
      document.body.appendChild(script);
    });
  }
  Module.monitorRunDependencies = function (left) {
    if (left !== 0 || !laterPending) return;
    laterPending = false;
    if (Module._kivo_web_assets_arrived) Module._kivo_web_assets_arrived();
  };

  // Frames drawn, and when the first was (the test and the benchmark wait for it).
  Module.kivoFrames = 0;
  Module.kivoFrameDrawn = function (n) {
    Module.kivoFrames = n;
    if (n === 1) {
      Module.kivoFirstFrameAt = performance.now();
      fetchLaterAssets();
    }
    // The pictures made at the start (and soon after: their cache entries are written one a
    // frame) go to the cache.
    if (n % 60 === 0 && n <= 600) Module.kivoFlush();
  };

  // Storage is read while the program still downloads and compiles.
  Module.preInit = Module.preInit || [];
  Module.preInit.push(function () {
    ENV.KIVO_DATA_DIR = dataFolder;
    // The game's texts follow the browser's languages, best first, as LANGUAGE lists them on a
    // desktop (?lang=de in the address stands for the desktop's --lang, above).
    var languages = (navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''])
      .map(function (name) { return String(name).replace('-', '_'); }).filter(Boolean);
    if (languages.length) ENV.LANGUAGE = languages.join(':');
    // The rasterised pictures are kept in IndexedDB too, for a quicker start next time.
    ENV.XDG_CACHE_HOME = '/cache';
    FS.mkdir(dataFolder);
    FS.mkdir('/cache');
    FS.mkdir('/pictures');
    FS.mount(IDBFS, {}, dataFolder);
    FS.mount(IDBFS, {}, '/cache');
    addRunDependency('kivo-storage');
    function readAgain() {
      FS.syncfs(true, function (err) {
        // Unreadable storage: the game starts fresh, as with a damaged file.
        if (err) console.warn('kivo: the saved game could not be read (' + err + '); starting fresh');
        removeRunDependency('kivo-storage');
      });
    }
    // What the page's head read meanwhile (shell.html), put in place as IDBFS would; anything it
    // could not read, or that does not go in, is read again the usual way.
    var early = typeof kivoStored !== 'undefined' && kivoStored;
    if (!early) { readAgain(); return; }
    Promise.all([early[dataFolder], early['/cache']]).then(function (stores) {
      var whole = stores.every(function (s) { return s && s.keys && s.values && s.keys.length === s.values.length; });
      if (!whole) { readAgain(); return; }
      var failed = null;
      stores.forEach(function (s, i) {
        IDBFS.dbs[i === 0 ? dataFolder : '/cache'] = s.db;
        // In path order, so that a folder comes before what is in it.
        s.keys.map(function (key, k) { return [String(key), s.values[k]]; })
          .sort(function (a, b) { return a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0; })
          .forEach(function (entry) {
            if (!failed) IDBFS.storeLocalEntry(entry[0], entry[1], function (err) { failed = failed || err; });
          });
      });
      if (failed) readAgain();
      else removeRunDependency('kivo-storage');
    }, readAgain);
  });
  // The lock is asked for once the assets are in (the refusal is told in the page's language,
  // from the game's own catalogues).
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    // One game at a time, as the desktop refuses a second on one data folder: the lock is held
    // for the life of the page.
    if (navigator.locks && navigator.locks.request) {
      addRunDependency('kivo-lock');
      navigator.locks.request('kivo-game', { ifAvailable: true }, function (lock) {
        if (!lock) {
          sayTranslated(Tr('KIVO is already open in another tab or window. Close it there, then reload this page.'));
          Module.kivoRefused = true;
          return;
        }
        removeRunDependency('kivo-lock');
        return new Promise(function () {});
      });
    }
  });
})();
