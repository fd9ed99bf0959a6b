// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QWidget;

namespace quarvex {

// Dynamic property that holds a panel's caption. A Qt frame has no caption of its own,
// so a panel (a QFrame that is neither a label nor a scroll area) keeps the translated
// caption here; a window that wants to draw it reads the property.
inline constexpr char kCaptionProperty[] = "caption";

// Applies the language file of `language` (found in `directory`) to
// `window`, whose objectName is the file's section and the key of its title. Then every
// named object the window owns, in creation order, takes its texts by kind: labels,
// buttons and panels their caption (key N) and tooltip (N_hint); line edits their
// tooltip; combo boxes their entries (N0, N1, ...), tooltip and key N (the empty text
// when missing): an editable box's placeholder, leaving its text alone, or the entry a
// list selects; menus their title and actions their text (key N), and both their hint
// (N_hint: tooltip and status text, a menu's on its menu item; kept without the key).
// Every other read defaults to the text currently shown, so translation is cumulative.
// Progress bars and other kinds are left alone. Does nothing when
// `language` is empty or `window` is null; a missing file reads as no keys.
void TranslateForm(QWidget* window, const std::string& directory, const std::string& language);

}  // namespace quarvex
