'use strict';
// Wires the settings page the build drew from the core's option table: the
// radios are the page's choices, the WebAssembly core turns them into the
// config file's bytes and reads a file back into them. The core compiles in
// the background; anything asked of it before it is ready waits for it.
(() => {
  const $ = (id) => document.getElementById(id);
  const texts = CamtunePageTexts;
  const japanese = document.documentElement.lang === 'ja';

  // Only the variant the browser's language picked stays in the page.
  $(japanese ? 'settings-en' : 'settings-ja').remove();
  const form = $(japanese ? 'settings-ja' : 'settings-en');

  // The core's script comes after this one.
  const core = new Promise((resolve) => {
    document.addEventListener('DOMContentLoaded', () => resolve(CamtuneCore()), { once: true });
  });

  // Pieces in another language than the page's English get their own lang.
  function showStatus(pieces, failed) {
    const status = $('status');
    status.replaceChildren(...pieces.map((piece) => {
      if (typeof piece === 'string') return piece;
      const span = document.createElement('span');
      span.lang = piece.lang;
      span.textContent = piece.text;
      return span;
    }));
    status.classList.toggle('failed', failed);
  }

  // The config file's name, as the core has it.
  const fileNameOf = (module) => module.UTF8ToString(module._camtune_file_name());

  // A text of the form, marked with the language of the variant.
  const formText = (text) => (japanese ? { text, lang: 'ja' } : text);
  const frames = () => [...form.querySelectorAll('fieldset')];
  const legendOf = (fieldset) => fieldset.querySelector('legend').textContent;
  const labelOf = (input) => input.closest('label').textContent.trim();
  const checkedIn = (fieldset) => fieldset.querySelector('input:checked');

  // The clock line of bytes in words' terms: "2026-12-14 07:20:17", or empty
  // for the fixed line. Read back by the same reader as an opened file.
  function clockOf(module, bytes) {
    module.HEAPU8.set(bytes, module._camtune_read_buffer());
    module._camtune_read(bytes.length);
    return module.UTF8ToString(module._camtune_read_clock());
  }

  // The file for the checked radios, with moment on its clock line.
  function configBytes(module, moment) {
    module._camtune_assign_defaults();
    for (const input of form.querySelectorAll('input:checked')) module._camtune_choose(Number(input.value));
    const text = module.UTF8ToString(module._camtune_config_text(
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

  // The moment is the click's; the picker opens at once, as the browser lets
  // it open only right after a click.
  async function createOnCard(moment) {
    let folder;
    try {
      folder = await window.showDirectoryPicker({ id: 'camtune-card', mode: 'readwrite' });
    } catch (error) {
      if (error.name === 'AbortError') return;  // the user closed the chooser
      showStatus(texts.notWritten(fileNameOf(await core), error), true);
      return;
    }
    const module = await core;
    const fileName = fileNameOf(module);
    const bytes = configBytes(module, moment);
    const result = await CamtuneCardWriter.write(folder, fileName, bytes);
    if (result.written) {
      showStatus(texts.written(fileName, folder.name, clockOf(module, bytes)), false);
    } else {
      showStatus(texts.notWrittenTo(fileName, folder.name, result.error, result.cleanup), true);
    }
  }

  // The file's settings into the radios, frame by frame; a value this variant
  // lacks leaves its frame as it was, and the status line says so.
  function takeSettings(module, name) {
    const held = [];
    const lacking = [];
    frames().forEach((fieldset, frame) => {
      const input = fieldset.querySelector(`input[value="${module._camtune_read_control(frame)}"]`);
      if (input) {
        input.checked = true;
        held.push({ frame: formText(legendOf(fieldset)), value: formText(labelOf(input)) });
      } else {
        lacking.push(texts.lacking(module.UTF8ToString(module._camtune_read_value_label(frame)),
                                   formText(legendOf(fieldset)),
                                   module.UTF8ToString(module._camtune_frame_label(frame, 0)),
                                   formText(labelOf(checkedIn(fieldset)))));
      }
    });
    const clock = module.UTF8ToString(module._camtune_read_clock());
    showStatus([...texts.opened(name, fileNameOf(module), held, clock), ...lacking.flat()], false);
  }

  // Reads at most the core's limit from the start of file: a config file is
  // far smaller, and a wrong file (a video) is not read whole.
  async function openFile(file) {
    const module = await core;
    const limit = module._camtune_read_limit();
    let bytes;
    try {
      bytes = new Uint8Array(await file.slice(0, limit).arrayBuffer());
    } catch (error) {
      showStatus(texts.unreadable(file.name, error), true);
      return;
    }
    module.HEAPU8.set(bytes, module._camtune_read_buffer());
    if (!module._camtune_read(bytes.length)) {
      showStatus(texts.notConfig(file.name, module.UTF8ToString(module._camtune_read_problem())), true);
      return;
    }
    takeSettings(module, file.name);
  }

  // A drop anywhere on the page opens the one file dropped. A folder is told
  // apart by its entry, which is there only while the drop is handled.
  function openDropped(transfer) {
    const items = [...(transfer.items || [])].filter((item) => item.kind === 'file');
    if (items.length === 0) {
      showStatus(texts.nothingDropped(), true);
      return;
    }
    if (items.length > 1) {
      showStatus(texts.oneFileOnly(items.length), true);
      return;
    }
    const entry = items[0].webkitGetAsEntry?.();
    const file = items[0].getAsFile();
    if (entry?.isDirectory) {
      showStatus(texts.folder(entry.name), true);
      return;
    }
    if (!file) {
      showStatus(texts.nothingDropped(), true);
      return;
    }
    openFile(file);
  }

  function wireOpening() {
    const input = $('open-file');
    $('open').addEventListener('click', () => input.click());
    input.addEventListener('change', () => {
      if (input.files.length === 1) openFile(input.files[0]);
      input.value = '';  // the same file chosen again is news again
    });
    const isFileDrag = (event) => [...(event.dataTransfer?.types || [])].includes('Files');
    document.addEventListener('dragover', (event) => {
      if (!isFileDrag(event)) return;
      event.preventDefault();
      event.dataTransfer.dropEffect = 'copy';
      document.body.classList.add('dropping');
    });
    document.addEventListener('dragleave', (event) => {
      if (event.relatedTarget === null) document.body.classList.remove('dropping');
    });
    document.addEventListener('drop', (event) => {
      if (!isFileDrag(event)) return;
      event.preventDefault();  // or the browser would open the file itself
      document.body.classList.remove('dropping');
      openDropped(event.dataTransfer);
    });
  }

  function wireWriting() {
    form.addEventListener('submit', (event) => event.preventDefault());
    $('download').addEventListener('click', async () => {
      const moment = new Date();
      const module = await core;
      const bytes = configBytes(module, moment);
      download(bytes, fileNameOf(module));
      showStatus(texts.downloaded(fileNameOf(module), clockOf(module, bytes)), false);
    });
    if (typeof window.showDirectoryPicker !== 'function') return;  // download only
    const confirm = $('confirm');
    $('create').hidden = false;
    $('create').addEventListener('click', () => {
      showStatus([], false);
      confirm.returnValue = '';
      confirm.showModal();
    });
    // "Yes" is the moment the clock line takes; Cancel, Esc and the close
    // leave everything as it was.
    confirm.addEventListener('close', () => {
      if (confirm.returnValue === 'yes') createOnCard(new Date());
    });
  }

  wireOpening();
  wireWriting();
  window.camtuneReadyAt = performance.now();
  document.body.dataset.ready = 'yes';
  document.body.dataset.core = 'starting';
  core.then(() => {
    window.camtuneCoreReadyAt = performance.now();
    document.body.dataset.core = 'ready';
  }, (error) => {
    showStatus(texts.coreFailed(error), true);
    $('download').disabled = true;
    $('create').disabled = true;
    $('open').disabled = true;
  });
})();
