// The page around the game: it fetches the boot file (the pack's index, its small files and the
// pictures the title shows) while the code compiles, writes the small files into the module's file
// system, then fetches every other picture and sound of the pack when the game asks for one and
// streams the rest behind the title. It keeps the game working offline (its service worker), takes
// a new version on the next start only, and says in Chinese what the player must know.
"use strict";

// Everything the page itself says, in one place.
var PAGE_TEXT = {
  loading: "正在加载…",
  waiting: "正在加载…",
  waitingOffline: "正在等待网络连接…",
  noWebGL: "这个浏览器无法显示游戏（不支持 WebGL），请换用其他浏览器。",
  inUse: "Pellowin 已在另一个标签页或窗口中打开。请回到那里继续游戏，或关闭它之后重新载入本页。",
  cannotStart: "游戏无法启动：",
  stopped: "游戏停止运行了：",
  stoppedAfter: "。请刷新页面重试。",
  bootFailed: "游戏文件下载失败，请检查网络后刷新页面。",
  updateReady: "新版本已下载，下次打开游戏时生效。",
  importTitle: "导入存档",
  importWarning: "导入的存档会替换现在的全部进度。请选择从本游戏导出的存档文件（WUD_Default.bin，电脑版的存档也可以）。",
  importChoose: "选择存档文件",
  importCancel: "取消",
  importRefused: "这个文件不是完好的 Pellowin 存档（可能已经损坏），没有导入，现在的进度没有任何改变。",
  importDone: "存档已导入，游戏重新开始…"
};

(function() {
  var config = window.PELLOWIN;
  var $ = function(id) { return document.getElementById(id); };
  var output = $("output");
  var write = function(line) { output.textContent += line + "\n"; };
  var flowName = new URLSearchParams(location.search).get("flow");
  $("status").textContent = PAGE_TEXT.loading;

  function showProblem(text) {
    $("loading").style.display = "none";
    $("waiting").style.display = "none";
    $("problem").textContent = text;
    $("problem").style.display = "block";
  }

  function setBar(fraction) { $("bar").firstChild.style.width = Math.round(100 * Math.min(1, fraction)) + "%"; }

  // ---- fetching ----
  var cacheName = "pellowin-" + config.build;
  var controlled = function() { return !!(navigator.serviceWorker && navigator.serviceWorker.controller); };

  // A response body read whole, telling its progress in bytes.
  function readAll(response, progress) {
    if (!response.body || !response.body.getReader) return response.arrayBuffer();
    var reader = response.body.getReader(), parts = [], got = 0;
    return (function next() {
      return reader.read().then(function(step) {
        if (step.done) {
          var all = new Uint8Array(got), at = 0;
          parts.forEach(function(part) { all.set(part, at); at += part.length; });
          return all.buffer;
        }
        parts.push(step.value);
        got += step.value.length;
        if (progress) progress(got);
        return next();
      });
    })();
  }

  // One file of the site; kept in the cache when no service worker does it (its first visit). A
  // failure is retried while the player waits: a phone drops its connection now and then.
  function fetchFile(url, progress) {
    return fetch(url).then(function(response) {
      if (!response.ok) throw new Error(url + ": HTTP " + response.status);
      if (!controlled() && window.caches) {
        var copy = response.clone();
        caches.open(cacheName).then(function(cache) { return cache.put(url, copy); }).catch(function() {});
      }
      return readAll(response, progress);
    });
  }

  function retrying(url, progress, attempt) {
    return fetchFile(url, progress).catch(function(error) {
      attempt = (attempt || 0) + 1;
      if (attempt === 1) console.warn("cannot fetch " + url + " (" + error + "); trying again");
      return new Promise(function(resolve) { setTimeout(resolve, Math.min(5000, 500 * attempt)); })
        .then(function() { return retrying(url, progress, attempt); });
    });
  }

  // A boot file: "PWB1", the header's length, the header (JSON), the files one after another.
  function unbundle(buffer) {
    var view = new DataView(buffer);
    var magic = String.fromCharCode.apply(null, new Uint8Array(buffer, 0, 4));
    if (magic !== "PWB1") throw new Error("not a boot file");
    var length = view.getUint32(4, true);
    var header = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 8, length)));
    var start = 8 + length, files = {};
    header.files.forEach(function(place) { files[place[0]] = new Uint8Array(buffer, start + place[1], place[2]); });
    return {header: header, files: files};
  }

  // ---- the pack ----
  var TYPES = {webp: "image/webp", png: "image/png", jpg: "image/jpeg", mp3: "audio/mpeg"};
  var STREAMING = 3;  // files fetched at once behind the game
  var pack = {
    index: {}, blobs: {}, loading: {}, queue: [], running: 0, streaming: false,
    urgent: {}, urgentBytes: 0, urgentDone: 0, waitSince: 0,

    remoteFiles: function() {
      var sizes = {};
      for (var path in pack.index) sizes[path] = [pack.index[path].w, pack.index[path].h];
      return sizes;
    },
    // The file's bytes as a Blob. `how`: "wait" (the default: the game waits for it, fetched now),
    // "soon" (fetched now, nothing waits: a sound), "later" (its turn in the stream behind the game).
    fetch: function(path, how) {
      if (pack.blobs[path]) return Promise.resolve(pack.blobs[path]);
      var entry = pack.index[path];
      if (!entry || !entry.url) return Promise.reject(new Error("no file " + path + " in the pack"));
      var later = how === "later";
      if (!how || how === "wait") pack.markUrgent(path, entry);
      var job = pack.loading[path];
      if (!job) {
        job = pack.loading[path] = {};
        job.promise = new Promise(function(resolve) { job.start = resolve; }).then(function() {
          pack.running++;
          return retrying(entry.url).then(function(bytes) {
            pack.running--;
            var blob = pack.blobs[path] = new Blob([bytes], {type: TYPES[entry.url.split(".").pop()] || ""});
            delete pack.loading[path];
            pack.doneUrgent(path, entry);
            pack.next();
            return blob;
          });
        });
        if (later) pack.queue.push(job); else job.start();
      } else if (!later && !job.started) {
        job.start();
      }
      if (!later) job.started = true;
      return job.promise;
    },
    next: function() {
      while (pack.running < STREAMING && pack.queue.length) {
        var job = pack.queue.shift();
        if (!job.started) { job.started = true; job.start(); }
      }
    },
    // Everything not yet here, in the order the scenes meet it.
    stream: function() {
      if (pack.streaming) return;
      pack.streaming = true;
      pack.order.forEach(function(path) { if (!pack.blobs[path]) pack.fetch(path, "later"); });
      pack.next();
    },

    // The game waits for these: after a moment the page shows how far they are.
    markUrgent: function(path, entry) {
      if (pack.urgent[path]) return;
      if (!Object.keys(pack.urgent).length) { pack.urgentBytes = pack.urgentDone = 0; pack.waitSince = performance.now(); }
      pack.urgent[path] = true;
      pack.urgentBytes += entry.bytes || 0;
    },
    doneUrgent: function(path, entry) {
      if (!pack.urgent[path]) return;
      delete pack.urgent[path];
      pack.urgentDone += entry.bytes || 0;
    },
    showWaiting: function() {
      var box = $("waiting"), waiting = Object.keys(pack.urgent).length > 0;
      var shown = waiting && started && performance.now() - pack.waitSince > 400;
      if (shown) {
        var percent = Math.floor(100 * pack.urgentDone / Math.max(1, pack.urgentBytes));
        box.textContent = navigator.onLine === false ? PAGE_TEXT.waitingOffline : PAGE_TEXT.waiting + " " + percent + "%";
      }
      box.style.display = shown ? "block" : "none";
    }
  };
  setInterval(pack.showWaiting, 200);

  // ---- pictures, decoded by the browser ----
  var PICTURE_OPTIONS = {premultiplyAlpha: "none", colorSpaceConversion: "none"};
  var pictures = {
    done: {}, forgotten: {},
    // `source`: a promise of the bytes as a Blob, or null for the pack's file at `path`.
    decode: function(number, path, source) {
      var entry = pack.index[path];
      var made;
      if (source) made = source.then(function(blob) { return createImageBitmap(blob, PICTURE_OPTIONS); });
      else if (entry && entry.frame)
        made = pack.fetch(entry.frame[0]).then(function(atlas) {
          return createImageBitmap(atlas, entry.frame[1], entry.frame[2], entry.w, entry.h, PICTURE_OPTIONS);
        });
      else made = pack.fetch(path).then(function(blob) { return createImageBitmap(blob, PICTURE_OPTIONS); });
      made.then(function(bitmap) {
        if (pictures.forgotten[number]) { delete pictures.forgotten[number]; bitmap.close(); return; }
        pictures.done[number] = bitmap;
        Module._pellowinPictureDecoded(number, bitmap.width, bitmap.height);
      }, function(error) {
        delete pictures.forgotten[number];
        Module.ccall("pellowinLog", null, ["string"], ["cannot decode picture " + path + ": " + error]);
        Module._pellowinPictureDecoded(number, 0, 0);
      });
    },
    take: function(number) {
      var bitmap = pictures.done[number];
      delete pictures.done[number];
      return bitmap;
    },
    forget: function(number) {
      var bitmap = pictures.take(number);
      if (bitmap) bitmap.close(); else pictures.forgotten[number] = true;
    }
  };

  // ---- saves: kept for good, taken out, brought in ----
  var saves = {
    kept: null, asked: false, lastExport: null,
    // The browser may clear a site's storage when space runs short, unless asked to keep it.
    keep: function() {
      if (!navigator.storage || !navigator.storage.persist) return;
      saves.asked = true;
      navigator.storage.persisted()
        .then(function(kept) { return kept || navigator.storage.persist(); })
        .then(function(kept) { saves.kept = !!kept; }, function() { saves.kept = false; });
    },
    offer: function(bytes, name) {
      saves.lastExport = bytes;
      var link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([bytes], {type: "application/octet-stream"}));
      link.download = name;
      document.body.appendChild(link);
      link.click();
      setTimeout(function() { URL.revokeObjectURL(link.href); link.remove(); }, 1000);
    },
    // The file is chosen on the page's own sheet: only a tap on a real file button opens the
    // phone's file picker.
    ask: function() {
      var sheet = $("import");
      sheet.querySelector(".result").textContent = "";
      sheet.querySelector("input").value = "";
      sheet.style.display = "block";
    },
    close: function() { $("import").style.display = "none"; },
    chosen: function(file) {
      if (!file) return;
      var result = $("import").querySelector(".result");
      file.arrayBuffer().then(function(buffer) {
        var bytes = new Uint8Array(buffer), place = Module._malloc(Math.max(1, bytes.length));
        Module.HEAPU8.set(bytes, place);
        var taken = Module._pellowinImportSave(place, bytes.length);  // frees it
        result.textContent = taken ? PAGE_TEXT.importDone : PAGE_TEXT.importRefused;
        result.dataset.outcome = taken ? "taken" : "refused";
      });
    },
    imported: function(stored) { location.reload(); }
  };
  (function buildSheet() {
    var sheet = document.createElement("div");
    sheet.id = "import";
    sheet.innerHTML = '<p class="title"></p><p class="warning"></p><label class="choose"><span></span>' +
      '<input type="file" accept=".bin,application/octet-stream"></label><button class="cancel"></button>' +
      '<p class="result"></p>';
    sheet.querySelector(".title").textContent = PAGE_TEXT.importTitle;
    sheet.querySelector(".warning").textContent = PAGE_TEXT.importWarning;
    sheet.querySelector(".choose span").textContent = PAGE_TEXT.importChoose;
    sheet.querySelector(".cancel").textContent = PAGE_TEXT.importCancel;
    sheet.querySelector("input").addEventListener("change", function(event) { saves.chosen(event.target.files[0]); });
    sheet.querySelector(".cancel").addEventListener("click", saves.close);
    document.body.appendChild(sheet);
  })();

  // ---- the module ----
  var started = false;
  var Module = window.Module = {
    canvas: $("canvas"),
    print: function(line) { write(line); console.log(line); },
    printErr: function(line) { write(line); console.warn(line); },
    locateFile: function(name) { return name.endsWith(".wasm") ? config.wasm : name; },
    preRun: [function() {
      Module.addRunDependency("pellowin-pack");
      packReady.then(function(files) {
        for (var path in files) {
          FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
          FS.writeFile(path, files[path]);
        }
        Module.removeRunDependency("pellowin-pack");
      });
    }],
    onRuntimeInitialized: function() { Module.pellowinRuntimeAt = performance.now(); },
    pellowinPack: pack,
    pellowinPictures: pictures,
    pellowinSaves: saves,
    pellowinPageText: PAGE_TEXT,
    pellowinFirstFrame: function() {
      started = true;
      $("loading").style.display = "none";
      if (flowName) return;
      pack.stream();
      saves.keep();
      offline.afterFirstFrame();
    },
    pellowinProblem: function(kind, detail) {
      showProblem(kind in PAGE_TEXT && !detail ? PAGE_TEXT[kind] : PAGE_TEXT.cannotStart + detail);
    },
    pellowinFlowResult: function(status, line) {
      $("loading").style.display = "none";
      var box = $("flow");
      box.dataset.status = status;
      box.textContent = output.textContent;
      document.title = "flow " + status;
    },
    onAbort: function(what) { showProblem(PAGE_TEXT.stopped + what + PAGE_TEXT.stoppedAfter); }
  };
  window.addEventListener("error", function(event) { write("page error: " + event.message); });

  // ---- offline and updates ----
  var offline = {
    registration: null,
    usable: "serviceWorker" in navigator && (location.protocol === "https:" || location.hostname === "localhost" ||
                                             location.hostname === "127.0.0.1"),
    // A version that arrived during an earlier visit takes over now, before the game starts.
    beforeStart: function() {
      if (!offline.usable || !navigator.serviceWorker.controller) return Promise.resolve(true);
      return navigator.serviceWorker.getRegistration().then(function(registration) {
        if (!registration || !registration.waiting) return true;
        navigator.serviceWorker.addEventListener("controllerchange", function() { location.reload(); });
        registration.waiting.postMessage("take-over");
        return false;
      }, function() { return true; });
    },
    afterFirstFrame: function() {
      if (!offline.usable || flowName) return;
      var watch = function(registration) {
        offline.registration = registration;
        if (registration.waiting && navigator.serviceWorker.controller) offline.tellUpdate();
        registration.addEventListener("updatefound", function() {
          var worker = registration.installing;
          worker.addEventListener("statechange", function() {
            if (worker.state === "installed" && navigator.serviceWorker.controller) offline.tellUpdate();
          });
        });
        setInterval(function() { registration.update().catch(function() {}); }, 30 * 60 * 1000);
      };
      // Offline the worker's script cannot be fetched again: the one installed goes on.
      navigator.serviceWorker.register("sw.js").then(watch, function(error) {
        console.warn("cannot register the service worker: " + error);
        return navigator.serviceWorker.getRegistration().then(function(registration) { if (registration) watch(registration); });
      });
    },
    // The game goes on with the version it started with.
    tellUpdate: function() {
      Module.pellowinUpdateReady = true;
      var box = $("update");
      box.textContent = PAGE_TEXT.updateReady;
      box.style.display = "block";
      setTimeout(function() { box.style.display = "none"; }, 8000);
    },
    checkForUpdate: function() {
      return offline.registration ? offline.registration.update() : Promise.resolve();
    }
  };
  Module.pellowinCheckForUpdate = offline.checkForUpdate;

  // ---- start ----
  var packReady = retrying(config.boot, function(got) { setBar(got / Math.max(1, config.bootBytes)); })
    .then(function(buffer) {
      var boot = unbundle(buffer), files = {};
      pack.index = boot.header.index;
      pack.order = boot.header.stream;
      boot.header.local.forEach(function(path) { files[path] = boot.files[path]; });
      for (var path in pack.index) {
        var entry = pack.index[path];
        if (boot.files[path] && entry.type) pack.blobs[path] = new Blob([boot.files[path]], {type: TYPES[entry.type]});
      }
      if (!flowName || !config.flows) return files;
      return retrying(config.flows).then(function(flows) {
        var bundle = unbundle(flows);
        bundle.header.local.forEach(function(path) { files[path] = bundle.files[path]; });
        return files;
      });
    });

  offline.beforeStart().then(function(go) {
    if (!go) return;
    var script = document.createElement("script");
    script.src = config.code;
    script.async = true;
    script.onerror = function() { showProblem(PAGE_TEXT.bootFailed); };
    document.body.appendChild(script);
  });
})();
