// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fakes and fixtures shared by the window tests: a message-box recorder that answers at
// once, a recorder of open requests, and a program directory in a temporary folder.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/main_window.h"
#include "gui/message_boxes.h"
#include "gui/program_state.h"
#include "gui/url_opener.h"
#include "language/message_table.h"

namespace quarvex::testing {

struct RecordedBox {
  std::string text;
  std::string caption;
  MessageIcon icon;
};

// Every box is recorded and closed at once. `on_show` (may be
// empty) runs while the box would be open, to look at the window at that moment.
class RecordingMessageBoxes final : public MessageBoxes {
 public:
  RecordingMessageBoxes() = default;
  RecordingMessageBoxes(const RecordingMessageBoxes&) = delete;
  RecordingMessageBoxes& operator=(const RecordingMessageBoxes&) = delete;

  void Show(const std::string& text, const std::string& caption, MessageIcon icon) override {
    boxes.push_back({text, caption, icon});
    if (on_show) on_show(boxes.back());
  }

  // A question is recorded apart from the boxes and answered with `answer`.
  bool Ask(const std::string& text, const std::string& caption, MessageIcon icon) override {
    questions.push_back({text, caption, icon});
    return answer;
  }

  std::vector<RecordedBox> boxes;
  std::vector<RecordedBox> questions;
  bool answer = true;
  std::function<void(const RecordedBox&)> on_show;
};

// Checks that `boxes` hold just the general error box of a page that could not be
// written: caption "Quarvex", error icon, the page's path in quotes and the system's
// reason for `error`. A mismatch fails the test; callers check currentTestFailed().
inline void ExpectPageWriteErrorBox(const std::vector<RecordedBox>& boxes, const std::string& page,
                                    int error) {
  QCOMPARE(boxes.size(), size_t{1});
  const RecordedBox& box = boxes[0];
  QCOMPARE(box.caption, std::string("Quarvex"));
  QCOMPARE(box.icon, MessageIcon::kError);
  QVERIFY2(box.text.find("\"" + page + "\"") != std::string::npos, box.text.c_str());
  QVERIFY2(box.text.find(std::strerror(error)) != std::string::npos, box.text.c_str());
}

// Records every open request instead of opening it.
class RecordingUrlOpener final : public UrlOpener {
 public:
  RecordingUrlOpener() = default;
  RecordingUrlOpener(const RecordingUrlOpener&) = delete;
  RecordingUrlOpener& operator=(const RecordingUrlOpener&) = delete;

  bool Open(const QUrl& url) override {
    urls.push_back(url);
    return opens;
  }

  std::vector<QUrl> urls;
  // What the desktop answers: false plays a desktop that cannot open anything.
  bool opens = true;
};

// A fresh, empty program directory, removed with its contents when it goes.
class ProgramFolder {
 public:
  ProgramFolder() = default;
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  bool valid() const { return dir_.isValid(); }
  // The directory with its trailing separator, as the windows are handed it.
  std::string Path() const { return dir_.path().toStdString() + "/"; }
  std::string PathOf(const std::string& name) const { return Path() + name; }
  // Writes `bytes` into the file `name`; false when that failed.
  bool Write(const std::string& name, const std::string& bytes) const {
    QFile file(QString::fromStdString(PathOf(name)));
    if (!file.open(QIODevice::WriteOnly)) return false;
    return file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
           static_cast<qint64>(bytes.size());
  }
  // Makes `language` the only language of the folder, so that the window settles on it
  // at creation without asking. Its file gives the phrase box a prompt. An empty name
  // writes nothing.
  bool UseLanguage(const std::string& language) const {
    if (language.empty()) return true;
    return Write(language + ".lng",
                 "[Form1]\nEdit1=Введите строку на английском или русском языках\n");
  }
  bool Exists(const std::string& name) const {
    return QFile::exists(QString::fromStdString(PathOf(name)));
  }
  // The file's bytes, empty when it cannot be read.
  std::string Read(const std::string& name) const {
    QFile file(QString::fromStdString(PathOf(name)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
  }

 private:
  QTemporaryDir dir_;
};

// What every window test hands its windows: a fresh program folder, recorders of
// message boxes and open requests, and the program state over them (the interface
// language and the texts start from their defaults).
struct WindowTestBed {
  ProgramFolder folder;
  RecordingMessageBoxes boxes;
  RecordingUrlOpener opener;
  ProgramState state{folder.Path(), folder.Path(), folder.Path(), "", {}, &boxes, &opener};
};

// A main window over `state`, shown and exposed; null when it could not be shown.
template <typename Window>
std::unique_ptr<Window> ShowWindow(ProgramState& state) {
  auto window = std::make_unique<Window>(state);
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
  return window;
}

// Every entry of `folder`: a file's bytes, a link's target, or a mark for a folder. Two
// snapshots compare equal when nothing in the folder was created, removed or changed.
inline std::map<QString, QByteArray> SnapshotFolder(const std::string& folder) {
  std::map<QString, QByteArray> entries;
  const QDir dir(QString::fromStdString(folder));
  for (const QFileInfo& entry :
       dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
    QByteArray& state = entries[entry.fileName()];
    if (entry.isSymLink()) {
      state = "link to " + entry.symLinkTarget().toUtf8();
    } else if (entry.isDir()) {
      state = "<folder>";
    } else {
      QFile file(entry.filePath());
      state = file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>";
    }
  }
  return entries;
}

// Whether the main window is idle: the start button shown and enabled, the stop button
// hidden and both bars empty.
inline bool IsIdle(const TForm1& form) {
  return form.SpeedButton1->isVisible() && form.SpeedButton1->isEnabled() &&
         !form.SpeedButton2->isVisible() && form.ProgressBar1->value() == 0 &&
         form.ProgressBar2->value() == 0;
}

// The entries of a combo box's list, in order.
inline QStringList Entries(const QComboBox& box) {
  QStringList entries;
  for (int i = 0; i < box.count(); ++i) entries << box.itemText(i);
  return entries;
}

// An alphabet file for `language`, A..Z / a..z, shown as `display_name`.
inline std::string LatinAlphabetFile(const std::string& language = "ENGLISH",
                                     const std::string& display_name = "English") {
  return "[General]\nbig_abc=ABCDEFGHIJKLMNOPQRSTUVWXYZ\nsmall_abc="
         "abcdefghijklmnopqrstuvwxyz\n\n[" +
         language + "]\nlanguage=" + display_name + "\n";
}

}  // namespace quarvex::testing
