// The player's progress and settings in the browser: the user data folder (/libsdl, where
// SDL puts the game's own folder) is an IndexedDB file system, read back before the game
// starts and written back after each save (Module.dreamhopPersist, called by the game).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  Module.addRunDependency('dreamhop-storage');
  FS.syncfs(true, function (err) {
    if (err) console.error('dreamhop: saved progress could not be read: ' + err);
    Module.removeRunDependency('dreamhop-storage');
  });
});

(function () {
  var busy = false, again = false;
  // One write-back at a time; a save during one is written by the next.
  Module.dreamhopPersist = function persist() {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.error('dreamhop: progress could not be kept: ' + err);
      else {
        window.dreamhop = window.dreamhop || {};
        window.dreamhop.persisted = (window.dreamhop.persisted || 0) + 1;
      }
      if (again) { again = false; persist(); }
    });
  };
})();
