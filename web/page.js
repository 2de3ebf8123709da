'use strict';
// Draws the settings page from the core's option table and hands the config
// text the core assembles to the card's folder or to a download.
(() => {
  const $ = (id) => document.getElementById(id);

  // Why a write failed, by the DOMException the browser raised.
  const kCauses = {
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
  const kCleanupTexts = {
    none: 'Nothing was written there.',
    kept: 'The KVXconfig.bin that was there before is unchanged.',
    removed: 'The unfinished file was removed again.',
    left: 'The unfinished file could not be removed: delete KVXconfig.bin there before you use the card.',
  };

  const kEjectAdvice =
      'The browser does not flush files to the card: eject the card before you unplug it.';

  function isJapanese() {
    return /^ja(-|$)/i.test(navigator.language || '');
  }

  function showStatus(message, failed) {
    const status = $('status');
    status.textContent = message;
    status.classList.toggle('failed', failed);
  }

  function drawFrames(core, form, japanese) {
    const text = (pointer) => core.UTF8ToString(pointer);
    const frames = [];
    for (let frame = 0; frame < core._camtune_frame_count(); ++frame) {
      const fieldset = document.createElement('fieldset');
      const legend = document.createElement('legend');
      legend.textContent = text(core._camtune_frame_label(frame, japanese));
      const options = document.createElement('div');
      options.className = 'options';
      fieldset.append(legend, options);
      form.append(fieldset);
      frames.push(options);
    }
    for (let option = 0; option < core._camtune_option_count(); ++option) {
      const caption = text(core._camtune_option_label(option, japanese));
      if (!caption) continue;  // this page variant lacks the option
      const frame = core._camtune_option_frame(option);
      const input = document.createElement('input');
      input.type = 'radio';
      input.name = `setting-${frame}`;
      input.value = String(core._camtune_option_control(option));
      input.checked = core._camtune_option_is_default(option) === 1;
      const label = document.createElement('label');
      label.append(input, ` ${caption}`);
      frames[frame].append(label);
    }
  }

  function configBytes(core, moment) {
    const text = core.UTF8ToString(core._camtune_config_text(
        moment.getFullYear(), moment.getMonth() + 1, moment.getDate(),
        moment.getHours(), moment.getMinutes(), moment.getSeconds()));
    return new TextEncoder().encode(text);
  }

  function download(bytes, fileName) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    document.body.append(link);
    link.click();
    link.remove();
    // The download has taken the bytes by now; a late revoke costs nothing.
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  async function createOnCard(bytes, fileName) {
    let folder;
    try {
      folder = await window.showDirectoryPicker({ id: 'camtune-card', mode: 'readwrite' });
    } catch (error) {
      if (error.name === 'AbortError') return;  // the user closed the chooser
      showStatus(`${fileName} could not be written: ${kCauses[error.name] || error.message}. ` +
                 kCleanupTexts.none, true);
      return;
    }
    const result = await CamtuneCardWriter.write(folder, fileName, bytes);
    if (result.written) {
      showStatus(`Wrote ${fileName} to the folder “${folder.name}”. ${kEjectAdvice}`, false);
    } else {
      const cause = kCauses[result.error.name] || result.error.message;
      showStatus(`${fileName} could not be written to the folder “${folder.name}”: ${cause}. ` +
                 kCleanupTexts[result.cleanup], true);
    }
  }

  function wireActions(core) {
    const fileName = core.UTF8ToString(core._camtune_file_name());
    $('settings').addEventListener('change', (event) => {
      core._camtune_choose(Number(event.target.value));
    });
    $('settings').addEventListener('submit', (event) => event.preventDefault());
    $('download').addEventListener('click', () => {
      download(configBytes(core, new Date()), fileName);
    });
    if (typeof window.showDirectoryPicker !== 'function') return;  // download only
    const confirm = $('confirm');
    $('create').hidden = false;
    $('create').addEventListener('click', () => {
      showStatus('', false);
      confirm.returnValue = '';
      confirm.showModal();
    });
    // "Yes" is the moment the clock line takes; Cancel, Esc and the close
    // leave everything as it was.
    confirm.addEventListener('close', () => {
      if (confirm.returnValue === 'yes') createOnCard(configBytes(core, new Date()), fileName);
    });
  }

  CamtuneCore().then((core) => {
    const japanese = isJapanese();
    document.documentElement.lang = japanese ? 'ja' : 'en';
    core._camtune_assign_defaults();
    drawFrames(core, $('settings'), japanese ? 1 : 0);
    wireActions(core);
    window.camtuneReadyAt = performance.now();
    document.body.dataset.ready = 'yes';
  }, (error) => {
    showStatus(`The page could not start its settings core: ${error}`, true);
    $('download').disabled = true;
  });
})();
