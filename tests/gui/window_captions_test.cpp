// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped interface language translates every text the windows show: the main
// window with its menus, hints and alphabet list, the about window and the figures
// window are made in the program folder of the shipped files, once in English and once
// in each other language, and no text may stay as English has it.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QtTest>
#include <map>
#include <memory>

#include "core/settings_file.h"
#include "gui/about_window.h"
#include "gui/figures_window.h"
#include "gui/main_window.h"
#include "gui/translate_form.h"
#include "gui_test_support.h"

using namespace quarvex;
using namespace quarvex::testing;

namespace {

// Texts that every language writes as English does: the program's name and the help
// page's file name, which the about window's link opens.
const QStringList kSameInEveryLanguage = {"Quarvex", "Quarvex.htm"};

// Whether `object` belongs to a window of its own inside `window` (the figures window
// the main window keeps), whose texts are that window's.
bool InOtherWindow(const QWidget& window, const QObject* object) {
  for (const QObject* up = object->parent(); up != nullptr && up != &window; up = up->parent()) {
    if (const auto* widget = qobject_cast<const QWidget*>(up); widget && widget->isWindow())
      return true;
  }
  if (const auto* widget = qobject_cast<const QWidget*>(object); widget && widget->isWindow())
    return true;
  return false;
}

// Every text `window` shows, keyed by where it shows: its title, and each named
// object's caption, tooltip, menu title, action text and hint, list entries and edit text.
std::map<QString, QString> ShownTexts(const QWidget& window) {
  std::map<QString, QString> texts;
  const QString form = window.objectName();
  texts[form + " title"] = window.windowTitle();
  for (QObject* object : window.findChildren<QObject*>()) {
    const QString name = object->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || InOtherWindow(window, object)) {
      continue;
    }
    const QString where = form + "." + name;
    if (auto* widget = qobject_cast<QWidget*>(object); widget && !widget->toolTip().isEmpty()) {
      texts[where + " hint"] = widget->toolTip();
    }
    if (auto* label = qobject_cast<QLabel*>(object)) {
      texts[where] = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
      texts[where] = button->text();
    } else if (auto* box = qobject_cast<QComboBox*>(object)) {
      texts[where] = box->currentText();
      for (int i = 0; i < box->count(); ++i)
        texts[where + QString(" entry %1").arg(i)] = box->itemText(i);
    } else if (auto* menu = qobject_cast<QMenu*>(object)) {
      texts[where] = menu->title();
      if (!menu->menuAction()->statusTip().isEmpty()) {
        texts[where + " hint"] = menu->menuAction()->toolTip();
      }
    } else if (auto* action = qobject_cast<QAction*>(object)) {
      texts[where] = action->text();
      // A hint shows as the item's tooltip and in the status line.
      if (!action->statusTip().isEmpty()) {
        texts[where + " hint"] = action->toolTip();
        texts[where + " status"] = action->statusTip();
      }
    } else if (auto* frame = qobject_cast<QFrame*>(object)) {
      texts[where] = frame->property(kCaptionProperty).toString();
    }
  }
  return texts;
}

}  // namespace

class WindowCaptionsTest : public QObject {
  Q_OBJECT

 private:
  // The base names of the shipped language files.
  static QStringList ShippedLanguages() {
    QStringList languages;
    for (const QString& file :
         QDir(QStringLiteral(QUARVEX_SOURCE_DATA_DIR)).entryList({"*.lng"}, QDir::Files)) {
      languages << file.chopped(4);
    }
    return languages;
  }

  // The texts of the three windows, made in a folder of the shipped languages and
  // alphabets with `language` stored as the choice; empty when the folder failed.
  static std::map<QString, QString> WindowTexts(const QString& language) {
    WindowTestBed bed;
    const QDir data(QStringLiteral(QUARVEX_SOURCE_DATA_DIR));
    for (const QString& file : data.entryList({"*.lng", "*.abc"}, QDir::Files)) {
      if (!QFile::copy(data.filePath(file),
                       QString::fromStdString(bed.folder.PathOf(file.toStdString())))) {
        return {};
      }
    }
    if (!bed.folder.Write(kSettingsFileName,
                          "[General]\nLanguage=" + language.toStdString() + "\n")) {
      return {};
    }
    std::map<QString, QString> texts;
    {
      TForm1 main(bed.state);
      if (bed.state.interface_language != language.toStdString()) return {};
      texts.merge(ShownTexts(main));
    }
    TForm2 about(bed.state);
    about.show();  // translated as it shows
    if (!QTest::qWaitForWindowExposed(&about)) return {};
    texts.merge(ShownTexts(about));
    about.close();
    // The figures window is translated by the same call as it opens.
    TForm3 figures(bed.state);
    TranslateForm(&figures, bed.state.directory, bed.state.interface_language);
    texts.merge(ShownTexts(figures));
    return texts;
  }

 private slots:
  void noTextStaysEnglish_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : ShippedLanguages()) {
      if (language != "ENGLISH") QTest::newRow(qPrintable(language)) << language;
    }
  }

  void noTextStaysEnglish() {
    QFETCH(QString, language);
    const std::map<QString, QString> english = WindowTexts("ENGLISH");
    const std::map<QString, QString> translated = WindowTexts(language);
    QVERIFY(english.size() > 40);
    QVERIFY(english.count("Form1.Label1") == 1 && english.count("Form3.Button1") == 1 &&
            english.count("Form2.Label2") == 1 && english.count("Form1.ComboBox1 entry 10") == 1);
    QStringList untranslated;
    for (const auto& [where, text] : english) {
      const auto found = translated.find(where);
      if (found == translated.end()) {
        untranslated << where + ": not shown";
      } else if (found->second == text && !text.isEmpty() && !kSameInEveryLanguage.contains(text)) {
        untranslated << where + ": " + text;
      }
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join("\n")));
  }
};

QTEST_MAIN(WindowCaptionsTest)
#include "window_captions_test.moc"
