// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/translate_form.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVariant>
#include <QWidget>
#include <string>

#include "language/message_table.h"
#include "platform/ini_file.h"

namespace quarvex {
namespace {

// Reads the keys of one window's section; every text goes through UTF-8.
class FormSection {
 public:
  FormSection(const IniReader& reader, std::string section)
      : reader_(reader), section_(std::move(section)) {}

  QString Read(const std::string& key, const QString& current) const {
    return QString::fromStdString(reader_.Read(section_, key, current.toStdString()));
  }

 private:
  const IniReader& reader_;
  std::string section_;
};

void TranslateHint(const FormSection& section, const std::string& name, QWidget* widget) {
  widget->setToolTip(section.Read(name + "_hint", widget->toolTip()));
}

// A menu item's hint: its tooltip and the status line's text, which show the same.
void TranslateActionHint(const FormSection& section, const std::string& name, QAction* action) {
  const QString hint = section.Read(name + "_hint", action->statusTip());
  if (hint.isEmpty()) return;
  action->setToolTip(hint);
  action->setStatusTip(hint);
}

// Entries by index, then the tooltip, then key N, which defaults to the empty text. A
// box the user types in takes it as its placeholder, so what was typed stays and the
// prompt is never taken for a phrase; a list selects the entry it names.
void TranslateComboBox(const FormSection& section, const std::string& name, QComboBox* box) {
  // Renaming the current entry would put its name in the box's text.
  const QString typed = box->currentText();
  const int count = box->count();
  for (int i = 0; i < count; ++i) {
    box->setItemText(i, section.Read(name + std::to_string(i), box->itemText(i)));
  }
  TranslateHint(section, name, box);
  const QString text = section.Read(name, QString());
  if (box->isEditable()) {
    if (box->currentText() != typed) box->setEditText(typed);
    if (QLineEdit* edit = box->lineEdit()) edit->setPlaceholderText(text);
  } else {
    // A list without free text can only show one of its entries, or none.
    box->setCurrentIndex(text.isEmpty() ? -1 : box->findText(text, Qt::MatchExactly));
  }
}

void TranslateObject(const FormSection& section, QObject* object) {
  const std::string name = object->objectName().toStdString();
  if (auto* label = qobject_cast<QLabel*>(object)) {
    label->setText(section.Read(name, label->text()));
    TranslateHint(section, name, label);
  } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
    button->setText(section.Read(name, button->text()));
    TranslateHint(section, name, button);
  } else if (auto* box = qobject_cast<QComboBox*>(object)) {
    TranslateComboBox(section, name, box);
  } else if (auto* edit = qobject_cast<QLineEdit*>(object)) {
    TranslateHint(section, name, edit);
  } else if (auto* menu = qobject_cast<QMenu*>(object)) {
    menu->setTitle(section.Read(name, menu->title()));
    TranslateActionHint(section, name, menu->menuAction());
  } else if (auto* action = qobject_cast<QAction*>(object)) {
    action->setText(section.Read(name, action->text()));
    TranslateActionHint(section, name, action);
  } else if (auto* frame = qobject_cast<QFrame*>(object);
             frame != nullptr && qobject_cast<QAbstractScrollArea*>(object) == nullptr) {
    frame->setProperty(kCaptionProperty,
                       section.Read(name, frame->property(kCaptionProperty).toString()));
    TranslateHint(section, name, frame);
  }
}

}  // namespace

void TranslateForm(QWidget* window, const std::string& directory, const std::string& language) {
  if (window == nullptr || language.empty()) return;
  // A language name that cannot name a file here gives no path; it then reads no keys.
  const IniReader reader(LanguageFilePath(directory, language));
  const std::string window_name = window->objectName().toStdString();
  const FormSection section(reader, window_name);
  window->setWindowTitle(section.Read(window_name, window->windowTitle()));
  // Qt's own helper objects are unnamed or named "qt_..."; no language file keys them.
  for (QObject* object : window->findChildren<QObject*>()) {
    const QString name = object->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
    TranslateObject(section, object);
  }
}

}  // namespace quarvex
