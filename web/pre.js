// The page's side of the game: the saved game on the browser's storage, and the helpers the browser's
// services call (engine/web). Runs before the program starts.
var Module = typeof Module !== "undefined" ? Module : {};
Module.canvas = Module.canvas || document.getElementById("canvas");
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  // The data folder lives in IndexedDB: read back before the program starts, written after each frame
  // that changed it and when the page is hidden or left.
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("brindalia-data");
  FS.syncfs(true, function(err) {
    if (err) console.error("The saved game could not be read: " + err);
    removeRunDependency("brindalia-data");
  });
  var dirty = false, syncing = false, again = false;
  var write = FS.write;
  FS.write = function(stream) {
    if (stream.path && stream.path.indexOf("/data/") === 0) dirty = true;
    return write.apply(this, arguments);
  };
  ["rename", "unlink", "rmdir", "truncate"].forEach(function(name) {
    var call = FS[name];
    FS[name] = function(path) {
      if (typeof path === "string" && path.indexOf("/data/") === 0) dirty = true;
      return call.apply(this, arguments);
    };
  });
  Module.brindaliaSync = function() {
    if (!dirty) return;
    if (syncing) { again = true; return; }
    dirty = false;
    syncing = true;
    FS.syncfs(false, function(err) {
      syncing = false;
      if (err) console.error("The saved game could not be written: " + err);
      else Module.brindaliaSynced = (Module.brindaliaSynced || 0) + 1;
      if (again) { again = false; dirty = true; Module.brindaliaSync(); }
    });
  };
  addEventListener("pagehide", function() { Module.brindaliaSync(); });
  document.addEventListener("visibilitychange", function() {
    if (document.visibilityState === "hidden") Module.brindaliaSync();
  });
  // Ask the browser not to clear the saved game under storage pressure.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function() {});
});

Module.brindaliaAnswer = function(id, status, text) {
  var n = lengthBytesUTF8(text) + 1, p = _malloc(n);
  stringToUTF8(text, p, n);
  Module._brindalia_answer(id, status, p);
  _free(p);
};

// The clipboard API where the page may use it, else a selected hidden text area and the copy command.
Module.brindaliaCopy = function(text) {
  if (navigator.clipboard && navigator.clipboard.writeText && window.isSecureContext) {
    navigator.clipboard.writeText(text).catch(function() {});
    return true;
  }
  var area = document.createElement("textarea");
  area.value = text;
  area.style.cssText = "position:fixed;opacity:0";
  document.body.appendChild(area);
  area.select();
  var ok = false;
  try { ok = document.execCommand("copy"); } catch (e) {}
  area.remove();
  return ok;
};

Module.brindaliaDownload = function(bytes, name, type) {
  var url = URL.createObjectURL(new Blob([bytes], {type: type}));
  var a = document.createElement("a");
  a.href = url;
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(function() { URL.revokeObjectURL(url); }, 30000);
};

// A file input: the chosen file is copied into /tmp/chosen and its path answered; a cancel answers 0.
Module.brindaliaChoose = function(id, accept) {
  var input = document.createElement("input");
  input.type = "file";
  if (accept) input.accept = accept;
  input.id = "brindalia-file";
  input.style.display = "none";
  var answered = false;
  function answer(status, path) {
    if (answered) return;
    answered = true;
    input.remove();
    Module.brindaliaAnswer(id, status, path);
  }
  input.addEventListener("cancel", function() { answer(0, ""); });
  input.addEventListener("change", function() {
    var file = input.files && input.files[0];
    if (!file) return answer(0, "");
    file.arrayBuffer().then(function(buffer) {
      try { FS.mkdir("/tmp/chosen"); } catch (e) {}
      var path = "/tmp/chosen/" + id + "-" + file.name.replace(/[^A-Za-z0-9._-]/g, "_");
      FS.writeFile(path, new Uint8Array(buffer));
      answer(1, path);
    }, function() { answer(-1, ""); });
  });
  document.body.appendChild(input);
  input.click();
};
