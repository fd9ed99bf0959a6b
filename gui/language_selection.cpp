// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/language_selection.h"

#include <QComboBox>
#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/settings_file.h"
#include "gui/form8.h"
#include "platform/code_page.h"
#include "platform/ini_file.h"
#include "platform/unicode_marks.h"

namespace quarvex {
namespace {

constexpr std::string_view kLanguageExtension = ".lng";

// Whether `name` matches "*.lng" without regard to letter case.
bool IsLanguageFileName(std::string_view name) {
  if (name.size() < kLanguageExtension.size()) return false;
  const std::string_view tail = name.substr(name.size() - kLanguageExtension.size());
  return std::equal(tail.begin(), tail.end(), kLanguageExtension.begin(), [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

// The name up to the first occurrence of its extension (its text from the last dot on),
// so "a.lng.lng" gives "a" and ".lng" gives the empty name.
std::string BaseName(const std::string& name) {
  const std::string extension = name.substr(name.rfind('.'));
  return name.substr(0, name.find(extension));
}

std::string EditText(const TForm8& dialog) { return dialog.ComboBox1->currentText().toStdString(); }

bool ShowModally(TForm8& dialog, const ShowDialogModally& show_modally) {
  if (show_modally) return show_modally(dialog);
  return dialog.exec() == QDialog::Accepted;
}

// Sets `language` to the dialog's choice, then stores it in `directory`'s settings.
void TakeAndStoreChoice(const TForm8& dialog, const std::string& directory, std::string& language) {
  language = UnicodeUpper(EditText(dialog));
  const Status status = WriteLanguageSetting(directory, language);
  if (!status.ok()) throw SettingsWriteError(IniWriteErrorText(status));
}

}  // namespace

void ListLanguages(TForm8& dialog, const std::string& directory) {
  QComboBox* list = dialog.ComboBox1;
  list->clear();
  list->setEditText(QString());

  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
       it.increment(error)) {
    std::string name = it->path().filename().string();
    if (IsLanguageFileName(name)) names.push_back(std::move(name));
  }
  // The directory's own order differs between file systems; the list must not.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) list->addItem(QString::fromStdString(BaseName(name)));
  if (list->count() > 0) list->setCurrentIndex(0);
}

bool SettleLanguageAtStartup(TForm8& dialog, const std::string& directory,
                             const std::string& settings_directory, std::string& language,
                             const ShowDialogModally& show_modally) {
  ListLanguages(dialog, directory);
  const QComboBox* list = dialog.ComboBox1;
  if (list->count() == 0) {
    language.clear();
    return true;
  }

  const std::string stored = UnicodeUpper(ReadLanguageSetting(settings_directory));
  if (!stored.empty()) {
    for (int i = 0; i < list->count(); ++i) {
      if (UnicodeUpper(list->itemText(i).toStdString()) == stored) {
        language = stored;
        return true;
      }
    }
  }

  // No usable stored language: the only one there is, or the user's choice.
  if (list->count() == 1) {
    dialog.ComboBox1->setCurrentIndex(0);
  } else if (!ShowModally(dialog, show_modally)) {
    language.clear();
    return false;
  }
  TakeAndStoreChoice(dialog, settings_directory, language);
  return true;
}

bool ChooseLanguageByCommand(TForm8& dialog, const std::string& directory,
                             const std::string& settings_directory, std::string& language,
                             const ShowDialogModally& show_modally) {
  ListLanguages(dialog, directory);
  if (!ShowModally(dialog, show_modally)) return false;
  TakeAndStoreChoice(dialog, settings_directory, language);
  return true;
}

}  // namespace quarvex
