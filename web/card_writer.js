'use strict';
// Writes the config file into the folder the user picked for the card.
//
// The browser offers no atomic replace and no flush: getFileHandle(name,
// {create: true}) leaves an empty file at once, and createWritable() writes a
// swap file beside the target that replaces it only on close(). So after any
// failure the writer drops the swap file and removes the file if it made it
// itself; a file that was there before is left to the browser's swap, which
// never replaced it.
var CamtuneCardWriter = (() => {
  // How the folder looks after a failure.
  const Cleanup = Object.freeze({
    NONE: 'none',        // nothing was created
    KEPT: 'kept',        // the file that was there before was not replaced
    REMOVED: 'removed',  // the file this write created is gone again
    LEFT: 'left',        // the file this write created could not be removed
  });

  async function removeCreated(folder, name) {
    try {
      await folder.removeEntry(name);
      return Cleanup.REMOVED;
    } catch {
      return Cleanup.LEFT;
    }
  }

  // Resolves to {written: true} or {written: false, error, cleanup}; never rejects.
  async function write(folder, name, bytes) {
    let existed = false;
    let created = false;
    let writable = null;
    try {
      let handle;
      try {
        handle = await folder.getFileHandle(name);
        existed = true;
      } catch (error) {
        if (error.name !== 'NotFoundError') throw error;
        handle = await folder.getFileHandle(name, { create: true });
        created = true;
      }
      writable = await handle.createWritable();
      await writable.write(bytes);
      await writable.close();
      return { written: true };
    } catch (error) {
      if (writable) await writable.abort().catch(() => {});
      let cleanup = Cleanup.NONE;
      if (created) cleanup = await removeCreated(folder, name);
      else if (existed) cleanup = Cleanup.KEPT;
      return { written: false, error, cleanup };
    }
  }

  return Object.freeze({ Cleanup, write });
})();
