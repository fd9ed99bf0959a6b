// SPDX-License-Identifier: GPL-3.0-or-later
// What the window does when the disk refuses a write: a read-only program folder, a
// result page that cannot be replaced, a page that stops growing. Every failure is shown,
// nothing already on disk is lost, and the window stays usable.
//
// Root writes wherever it likes, so when started as root the test first becomes the
// unprivileged user "nobody"; file permissions then mean what they say.
#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <memory>

#include "gui/form8.h"
#include "gui/main_window.h"
#include "gui_test_support.h"
#include "report/report_document.h"
#include "support/file_size_limit.h"

using namespace quarvex;
using namespace quarvex::testing;

namespace {

constexpr uid_t kNobody = 65534;

// Drops root to "nobody" for the whole process; true when the process is not root
// afterwards (or never was).
bool LeaveRoot() {
  if (geteuid() != 0) return true;
  if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) return false;
  // Changing the user makes the process undumpable, which would keep the leak checker of
  // the sanitizer build from looking at its own threads.
  prctl(PR_SET_DUMPABLE, 1);
  return geteuid() != 0;
}

bool running_as_root = false;

// Makes a folder or file read-only while it lives and writable again at its end, so the
// temporary folder can be removed.
class ReadOnly {
 public:
  explicit ReadOnly(std::string path) : path_(std::move(path)) {
    struct stat info;
    ok_ = stat(path_.c_str(), &info) == 0;
    mode_ = info.st_mode & 07777;
    ok_ = ok_ && chmod(path_.c_str(), mode_ & ~0222) == 0;
  }
  ~ReadOnly() { chmod(path_.c_str(), mode_); }
  ReadOnly(const ReadOnly&) = delete;
  ReadOnly& operator=(const ReadOnly&) = delete;
  bool ok() const { return ok_; }

 private:
  std::string path_;
  mode_t mode_ = 0;
  bool ok_ = false;
};

// Whether this process still holds `path` open.
bool HoldsOpen(const std::string& path) {
  const QString target = QFileInfo(QString::fromStdString(path)).canonicalFilePath();
  for (const QFileInfo& fd : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::Files)) {
    if (!target.isEmpty() && fd.symLinkTarget() == target) return true;
  }
  return false;
}

}  // namespace

class FailedWritesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowTestBed> bed_;

  std::string SettingsPath() const { return bed_->folder.PathOf("Quarvex.ini"); }

  // A window over a folder with one language stored as chosen and the Latin alphabet,
  // counting WORD at the quick depth.
  std::unique_ptr<TForm1> ReadyWindow() {
    if (!bed_->folder.Write("1.abc", LatinAlphabetFile()) || !bed_->folder.UseLanguage("ENGLISH") ||
        !bed_->folder.Write("Quarvex.ini", "[GENERAL]\r\nLANGUAGE=ENGLISH\r\nSEARCH=1\r\n")) {
      return nullptr;
    }
    auto form = ShowWindow<TForm1>(bed_->state);
    if (form) form->Edit1->setEditText("WORD");
    return form;
  }

  void ExpectGeneralErrorBox(const std::string& text) {
    QCOMPARE(bed_->boxes.boxes.size(), size_t{1});
    const RecordedBox& box = bed_->boxes.boxes[0];
    QCOMPARE(box.caption, std::string("Quarvex"));
    QCOMPARE(box.icon, MessageIcon::kError);
    QCOMPARE(box.text, text);
  }

 private slots:
  void initTestCase() {
    if (running_as_root) qInfo("started as root: running as the user nobody");
  }
  void init() {
    bed_ = std::make_unique<WindowTestBed>();
    QVERIFY(bed_->folder.valid());
  }
  void cleanup() { bed_.reset(); }

  void depthChoiceInReadOnlyFolderIsShownAndKeepsTheSettings() {
    auto form = ReadyWindow();
    QVERIFY(form);
    const auto before = SnapshotFolder(bed_->folder.Path());
    ReadOnly read_only(bed_->folder.Path());
    QVERIFY(read_only.ok());
    auto* hard = form->findChild<QAction*>("HardSearch");
    QVERIFY(hard);

    hard->trigger();

    ExpectGeneralErrorBox("Unable to write to " + SettingsPath());
    QVERIFY(hard->isChecked());  // The mark moved before the write was tried.
    QCOMPARE(SnapshotFolder(bed_->folder.Path()), before);
  }

  void languageChoiceInReadOnlyFolderIsShownAndKeepsTheSettings() {
    auto form = ReadyWindow();
    QVERIFY(form);
    const auto before = SnapshotFolder(bed_->folder.Path());
    ReadOnly read_only(bed_->folder.Path());
    QVERIFY(read_only.ok());
    auto* command = form->findChild<QAction*>("Doyouspeak1");
    QVERIFY(command);
    bool answered = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TForm8*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      answered = true;
      QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
    });

    command->trigger();

    QVERIFY(answered);
    ExpectGeneralErrorBox("Unable to write to " + SettingsPath());
    QCOMPARE(SnapshotFolder(bed_->folder.Path()), before);
  }

  // The page cannot be created: its box comes first, then the count's outcome, which says
  // that the page was not written; the page is not opened (there is none, or only the old
  // one) and the window is idle again.
  void uncreatablePageIsShownThenTheOutcome_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("read-only program folder") << "folder";
    QTest::newRow("read-only result.html") << "file";
    QTest::newRow("folder named result.html") << "directory";
  }
  void uncreatablePageIsShownThenTheOutcome() {
    QFETCH(QString, obstacle);
    auto form = ReadyWindow();
    QVERIFY(form);
    const std::string page = bed_->folder.PathOf(kResultPageName);
    std::unique_ptr<ReadOnly> read_only;
    if (obstacle == "folder") {
      read_only = std::make_unique<ReadOnly>(bed_->folder.Path());
    } else if (obstacle == "file") {
      QVERIFY(bed_->folder.Write(kResultPageName, "<html>the page of the last count</html>"));
      read_only = std::make_unique<ReadOnly>(page);
    } else {
      QVERIFY(QDir().mkdir(QString::fromStdString(page)));
    }
    QVERIFY(!read_only || read_only->ok());
    const auto before = SnapshotFolder(bed_->folder.Path());

    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);

    const auto& boxes = bed_->boxes.boxes;
    QCOMPARE(boxes.size(), size_t{2});
    QCOMPARE(boxes[0].caption, std::string(kCreateFailedCaption));
    QCOMPARE(boxes[0].text, CreateFailedText(bed_->state.messages, page));
    QVERIFY2(boxes[1].caption.starts_with("Found "), boxes[1].caption.c_str());
    // The outcome does not claim the page that was not written.
    QCOMPARE(boxes[1].text,
             bed_->state.messages.mFoundVariantsWereNotWritten + " \"" + page + "\"");
    QVERIFY(bed_->opener.urls.empty());
    QVERIFY(IsIdle(*form));
    QCOMPARE(SnapshotFolder(bed_->folder.Path()), before);
  }

  // The page stops growing half-way (a file size limit stands in for a full disk): the
  // failure is shown, the file is closed, and once there is room the next count works.
  void pageCutShortIsShownAndTheNextCountWorks() {
    auto form = ReadyWindow();
    QVERIFY(form);
    const std::string page = bed_->folder.PathOf(kResultPageName);
    FileSizeLimit limit(4096);
    QVERIFY(limit.ok());

    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);

    ExpectPageWriteErrorBox(bed_->boxes.boxes, page, EFBIG);
    if (QTest::currentTestFailed()) return;
    QVERIFY(bed_->opener.urls.empty());
    QVERIFY(IsIdle(*form));
    QVERIFY(!HoldsOpen(page));

    limit.Lift();
    bed_->boxes.boxes.clear();
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);

    QCOMPARE(bed_->boxes.boxes.size(), size_t{1});
    QVERIFY2(bed_->boxes.boxes[0].caption.starts_with("Found "),
             bed_->boxes.boxes[0].caption.c_str());
    QCOMPARE(bed_->opener.urls.size(), size_t{1});
    const std::string written = bed_->folder.Read(kResultPageName);
    QVERIFY(written.size() > 4096);
    QVERIFY(written.ends_with("</html>\r\n"));
    QVERIFY(IsIdle(*form));
  }
};

int main(int argc, char** argv) {
  running_as_root = geteuid() == 0;
  if (!LeaveRoot()) {
    std::fprintf(stderr, "cannot leave root: %s\n", std::strerror(errno));
    return 1;
  }
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  FailedWritesTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "failed_writes_test.moc"
