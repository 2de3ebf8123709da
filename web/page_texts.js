'use strict';
// Every sentence the page script shows, in one place. A sentence is a list of
// pieces: plain strings are English, { text, lang } a piece in another
// language (a Japanese frame's name, say), which the status line marks so
// that a screen reader speaks each piece in its own language.
var CamtunePageTexts = (() => {
  // Why a write failed, by the DOMException the browser raised.
  const writeCauses = {
    NotAllowedError: 'the browser was not allowed to change that folder',
    NoModificationAllowedError: 'the folder cannot be changed (is the card write-protected?)',
    InvalidModificationError: 'the folder cannot be changed (is the card write-protected?)',
    QuotaExceededError: 'the card is full',
    NotFoundError: 'the folder is gone (was the card removed?)',
    TypeMismatchError: 'a folder named KVXconfig.bin is in the way',
    NotReadableError: 'the card could not be read or written',
    InvalidStateError: 'the folder changed while the file was written',
  };

  // What is left in the folder after a failure.
  const cleanups = {
    none: 'Nothing was written there.',
    kept: 'The KVXconfig.bin that was there before is unchanged.',
    removed: 'The unfinished file was removed again.',
    left: 'The unfinished file could not be removed: delete KVXconfig.bin there before you use the card.',
  };

  const quoted = (name) => `“${name}”`;
  const unchanged = 'Nothing was changed.';

  // The clock line in words; clock is "2026-12-14 07:20:17", or empty for the
  // fixed line.
  const clockWords = (clock) => (clock ? `sets the camera's clock to ${clock}`
                                       : "leaves the camera's clock as it is");

  // settings: [{ frame, value }] as the page shows them, each a piece.
  const settingList = (settings) => settings.flatMap(({ frame, value }, index) => [
    index === 0 ? '' : '; ', frame, ' ', value]).filter((piece) => piece !== '');

  return Object.freeze({
    coreFailed: (error) => [`The page could not start its settings core: ${error}`],
    notWritten: (fileName, error) => [
      `${fileName} could not be written: ${writeCauses[error.name] || error.message}. ${cleanups.none}`],
    written: (fileName, folder, clock) => [
      `Wrote ${fileName} to the folder ${quoted(folder)}; it ${clockWords(clock)}. ` +
      'The browser does not flush files to the card: eject the card before you unplug it.'],
    notWrittenTo: (fileName, folder, error, cleanup) => [
      `${fileName} could not be written to the folder ${quoted(folder)}: ` +
      `${writeCauses[error.name] || error.message}. ${cleanups[cleanup]}`],
    downloaded: (fileName, clock) => [
      `${fileName} went to the browser's downloads; it ${clockWords(clock)}. ` +
      `Save it to the root of the card's drive under exactly the name ${fileName}.`],

    // Opening a file.
    opened: (name, expectedName, settings, clock) => [
      name === expectedName ? `Opened ${quoted(name)}. It holds: `
                            : `${quoted(name)} is not named ${expectedName}, but it holds a config file: `,
      ...settingList(settings),
      `. It ${clockWords(clock)}.`],
    // value and fileFrame as the English-text page names them: the variants
    // label some values differently.
    lacking: (value, frame, fileFrame, kept) => [
      ` The file's ${fileFrame} is ${value} (as the English-text page names it), which this page ` +
      'does not offer: ', frame, ' keeps ', kept, '.'],
    notConfig: (name, problem) => [`${quoted(name)} is not a valid config file: ${problem}. ${unchanged}`],
    unreadable: (name, error) => [`${quoted(name)} could not be read: ${error.message || error.name}. ${unchanged}`],
    folder: (name) => [`${quoted(name)} is a folder, not a file: open the KVXconfig.bin in it. ${unchanged}`],
    oneFileOnly: (count) => [`${count} files were dropped; drop one config file at a time. ${unchanged}`],
    nothingDropped: () => [`What was dropped is not a file. ${unchanged}`],
  });
})();
