// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace quarvex {

class TForm8;

// A failed write of the settings file. what() is the user's text, "Unable to write to
// <path>"; the window's general error handler shows it.
class SettingsWriteError : public std::runtime_error {
 public:
  explicit SettingsWriteError(const std::string& text) : std::runtime_error(text) {}
};

// Shows the dialog modally and returns whether it was accepted (its OK button). The
// default runs QDialog::exec(); a caller may hand in another way of answering it.
using ShowDialogModally = std::function<bool(TForm8& dialog)>;

// Fills the dialog's list with the languages in `directory`: the base names of
// the entries (files and folders, hidden ones too) whose names end in ".lng" in any
// letter case, sorted by name. Clears the list and its edit text first and selects
// entry 0 when there is one.
void ListLanguages(TForm8& dialog, const std::string& directory);

// Settles the interface `language` when the program starts from the languages in
// `directory` and the settings in `settings_directory`. Keeps a stored language that
// names a listed one; otherwise takes the only language there is, or asks the user
// through `dialog`, and stores the choice. With no language at all it leaves
// `language` empty and stores nothing. Returns false when the user closed the
// dialog without OK: the program must end, and nothing was stored. Throws
// SettingsWriteError when the choice cannot be stored; `language` then already holds it.
bool SettleLanguageAtStartup(TForm8& dialog, const std::string& directory,
                             const std::string& settings_directory, std::string& language,
                             const ShowDialogModally& show_modally = {});

// The "Do you speak.." command up to its refresh: lists the languages, shows `dialog`
// (also with an empty list) and, on OK, sets `language` to the upper-case edit
// text, whatever it is, and stores it in `settings_directory`. Returns true when the caller must
// run the language refresh; false when the dialog was cancelled and nothing changed. Throws
// SettingsWriteError when the choice cannot be stored; `language` then already holds it
// and the refresh must not run.
bool ChooseLanguageByCommand(TForm8& dialog, const std::string& directory,
                             const std::string& settings_directory, std::string& language,
                             const ShowDialogModally& show_modally = {});

}  // namespace quarvex
