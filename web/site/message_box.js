// SPDX-License-Identifier: GPL-3.0-or-later
// The window's message boxes on the page: one modal dialog with caption, icon and text.

const kIconText = {warning: '⚠', information: 'ℹ', error: '⛔', none: ''};

// Shows one message box modally; resolves when it is closed.
export function showMessageBox(box) {
  const dialog = document.getElementById('MessageBox');
  document.getElementById('MessageCaption').textContent = box.caption;
  document.getElementById('MessageText').textContent = box.text;
  const icon = document.getElementById('MessageIcon');
  icon.textContent = kIconText[box.icon] || '';
  dialog.dataset.icon = box.icon;
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve(), {once: true});
    dialog.showModal();
  });
}

// Shows `boxes` one after another; resolves when the last is closed.
export async function showMessageBoxes(boxes) {
  for (const box of boxes) await showMessageBox(box);
}
