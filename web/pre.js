// Before the game starts: the profile folder lives in IndexedDB, read back in full first.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdirTree('/profile');
  FS.mount(IDBFS, {}, '/profile');
  addRunDependency('profile');
  FS.syncfs(true, function (err) {
    if (err) console.warn('profile: cannot read the saved files', err);
    removeRunDependency('profile');
  });
});

// Writes the profile folder back to IndexedDB after each commit of the store. A sync asked
// for while one runs is done once that one ends, so the last commit always reaches the disk.
(function () {
  let running = false;
  let again = false;
  function run() {
    running = true;
    FS.syncfs(false, function (err) {
      if (err) console.warn('profile: cannot write the saved files', err);
      running = false;
      if (again) {
        again = false;
        run();
      }
    });
  }
  Module['syncProfile'] = function () {
    if (running) again = true;
    else run();
  };
  // Whether every asked-for sync has reached IndexedDB (the page's tests wait on it).
  Module['syncProfileIdle'] = function () {
    return !running && !again;
  };
})();
