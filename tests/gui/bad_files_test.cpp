// SPDX-License-Identifier: GPL-3.0-or-later
// The window starts over settings, alphabet and language files that it did not write:
// broken, empty, huge, in other encodings, or no files at all. Whatever they hold, the
// window comes up, reads what makes sense, falls back to its defaults for the rest, and
// changes none of them.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "gui/main_window.h"
#include "gui_test_support.h"
#include "support/file_bytes.h"

using namespace quarvex;
using namespace quarvex::testing;

Q_DECLARE_METATYPE(std::string)

namespace {

// The good files each row spoils one of.
const std::string kGoodSettings = "[GENERAL]\nLANGUAGE=ENGLISH\nSEARCH=3\n";
const std::string kGoodAlphabet = LatinAlphabetFile("ENGLISH", "Latin letters");
const std::string kGoodLanguage = "[Form1]\nForm1=Quarvex in English\n";

// How a row spoils the file.
enum class Spoil {
  kGarbage,
  kEmpty,
  kHuge,
  kNoEquals,
  kDuplicates,
  kNulBytes,
  kCrOnly,
  kMixedLineEnds,
  kInvalidUtf8,
  kUtf16BigEndian,
  kUtf32,
  kLongValue,
  kFolder,
  kDanglingLink,
};

// Whether the good content is still readable after spoiling it this way.
bool StillReadable(Spoil spoil) {
  switch (spoil) {
    case Spoil::kGarbage:
    case Spoil::kEmpty:
    case Spoil::kNoEquals:
    case Spoil::kFolder:
    case Spoil::kDanglingLink:
      return false;
    default:
      return true;
  }
}

std::string Replaced(std::string text, char from, const std::string& to) {
  std::string out;
  for (const char c : text) out += c == from ? to : std::string(1, c);
  return out;
}

// The bytes of the spoiled file; empty for the kinds that are no file.
std::string SpoiledBytes(const std::string& good, Spoil spoil) {
  switch (spoil) {
    case Spoil::kGarbage:
      return GarbageBytes(8192, 2024);
    case Spoil::kEmpty:
      return "";
    case Spoil::kHuge: {
      std::string bytes = good + "\n[Filler]\n";
      const std::string line = "Key=" + std::string(200, 'f') + "\n";
      while (bytes.size() < (24u << 20)) bytes += line;
      return bytes;
    }
    case Spoil::kNoEquals:
      return Replaced(good, '=', " ");
    case Spoil::kDuplicates:
      return good + good + Replaced(good, '=', "=other ");
    case Spoil::kNulBytes:
      return std::string("\0\0\0\n", 4) + good + std::string("; \0 \n", 5);
    case Spoil::kCrOnly:
      return Replaced(good, '\n', "\r");
    case Spoil::kMixedLineEnds:
      return Replaced(Replaced(good, '\n', "\r\n"), '[', "\r\n\r[");
    case Spoil::kInvalidUtf8:
      return "; \xFF\xFE\x80 not UTF-8\n" + good;
    case Spoil::kUtf16BigEndian:
      return UnicodeFile(std::u32string(good.begin(), good.end()), 2, false);
    case Spoil::kUtf32:
      return UnicodeFile(std::u32string(good.begin(), good.end()), 4, true);
    case Spoil::kLongValue:
      return good + "LongKey=" + std::string(100000, 'v') + "\n";
    case Spoil::kFolder:
    case Spoil::kDanglingLink:
      return "";
  }
  return "";
}

struct SpoilName {
  Spoil spoil;
  const char* name;
};
const SpoilName kSpoils[] = {
    {Spoil::kGarbage, "binary garbage"},
    {Spoil::kEmpty, "empty"},
    {Spoil::kHuge, "24 MB"},
    {Spoil::kNoEquals, "lines without '='"},
    {Spoil::kDuplicates, "duplicate sections and keys"},
    {Spoil::kNulBytes, "NUL bytes"},
    {Spoil::kCrOnly, "CR-only line ends"},
    {Spoil::kMixedLineEnds, "mixed line ends"},
    {Spoil::kInvalidUtf8, "invalid UTF-8"},
    {Spoil::kUtf16BigEndian, "UTF-16BE"},
    {Spoil::kUtf32, "UTF-32LE"},
    {Spoil::kLongValue, "value of 100000 characters"},
    {Spoil::kFolder, "a folder"},
    {Spoil::kDanglingLink, "a dangling link"},
};

}  // namespace

class BadFilesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowTestBed> bed_;

  // Puts `good` spoiled by `spoil` under `name` in the program folder.
  bool PlaceSpoiled(const std::string& name, const std::string& good, Spoil spoil) {
    const QString path = QString::fromStdString(bed_->folder.PathOf(name));
    if (spoil == Spoil::kFolder) return QDir().mkdir(path);
    if (spoil == Spoil::kDanglingLink) return QFile::link(path + ".gone", path);
    return bed_->folder.Write(name, SpoiledBytes(good, spoil));
  }

  static QString CheckedDepth(TForm1& form) {
    for (const char* name : {"BestResults", "NormalSearch", "HardSearch", "Paranoicsearch1"}) {
      auto* item = form.findChild<QAction*>(name);
      if (item != nullptr && item->isChecked()) return name;
    }
    return "none";
  }

  // Shows the window over the folder as it is now and checks that it came up and left
  // every file as it was.
  std::unique_ptr<TForm1> StartUnchanged() {
    const auto before = SnapshotFolder(bed_->folder.Path());
    auto form = ShowWindow<TForm1>(bed_->state);
    if (!form) return nullptr;
    if (SnapshotFolder(bed_->folder.Path()) != before) {
      qWarning("the window changed a file of its folder");
      return nullptr;
    }
    return form;
  }

  static void AddSpoilRows() {
    QTest::addColumn<int>("spoil");
    for (const SpoilName& row : kSpoils) QTest::newRow(row.name) << static_cast<int>(row.spoil);
  }

 private slots:
  void init() {
    bed_ = std::make_unique<WindowTestBed>();
    QVERIFY(bed_->folder.valid());
  }
  void cleanup() { bed_.reset(); }

  // No language file, so nothing is written at start: the settings file is only read.
  void spoiledSettingsFile_data() { AddSpoilRows(); }
  void spoiledSettingsFile() {
    QFETCH(int, spoil);
    QVERIFY(PlaceSpoiled("Quarvex.ini", kGoodSettings, static_cast<Spoil>(spoil)));

    auto form = StartUnchanged();
    QVERIFY(form);

    const bool readable = StillReadable(static_cast<Spoil>(spoil));
    QCOMPARE(CheckedDepth(*form), QString(readable ? "HardSearch" : "NormalSearch"));
    QVERIFY(bed_->boxes.boxes.empty());
  }

  void spoiledAlphabetFile_data() { AddSpoilRows(); }
  void spoiledAlphabetFile() {
    QFETCH(int, spoil);
    QVERIFY(bed_->folder.Write("Quarvex.ini", kGoodSettings));
    QVERIFY(bed_->folder.Write("ENGLISH.lng", kGoodLanguage));
    QVERIFY(PlaceSpoiled("1.abc", kGoodAlphabet, static_cast<Spoil>(spoil)));

    auto form = StartUnchanged();
    QVERIFY(form);

    const bool readable = StillReadable(static_cast<Spoil>(spoil));
    QCOMPARE(Entries(*form->ComboBox1), readable ? QStringList{"Latin letters"} : QStringList{});
    // A count over what the file gave: the letters, or the alphabet error.
    form->ComboBox1->setCurrentIndex(readable ? 0 : -1);
    form->Edit1->setEditText("WORD");
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    QCOMPARE(bed_->boxes.boxes.size(), size_t{1});
    const MessageTable defaults;
    QCOMPARE(bed_->boxes.boxes[0].text == defaults.mUnableToGetAlphabeticalInformation, !readable);
    if (readable) {
      // The letters were read as written: WORD over A-Z and a-z at the stored hard depth
      // gives 265 + 1227 + 4806 matches.
      const std::string& caption = bed_->boxes.boxes[0].caption;
      QVERIFY2(caption.starts_with("Found 6298 correspondence(-s):;  Time spent: "),
               caption.c_str());
    }
  }

  void spoiledLanguageFile_data() { AddSpoilRows(); }
  void spoiledLanguageFile() {
    QFETCH(int, spoil);
    QVERIFY(bed_->folder.Write("Quarvex.ini", kGoodSettings));
    QVERIFY(PlaceSpoiled("ENGLISH.lng", kGoodLanguage, static_cast<Spoil>(spoil)));

    auto form = StartUnchanged();
    QVERIFY(form);

    const bool readable = StillReadable(static_cast<Spoil>(spoil));
    QCOMPARE(form->windowTitle(), QString(readable ? "Quarvex in English" : "Quarvex"));
    QVERIFY(bed_->boxes.boxes.empty());
  }
};

QTEST_MAIN(BadFilesTest)
#include "bad_files_test.moc"
