// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/file_size_limit.h"

namespace quarvex {
namespace {

using testing::Bytes;
using testing::UnicodeFile;

// Exercises reading and writing of settings files through real files in a fresh temporary
// directory that is removed after the test. Tests put exact bytes on disk, call IniReader,
// ReadIniString or WriteIniString, and compare values or the raw bytes left behind. The reading
// half fixes the line syntax, the length limit, the accepted encodings and the fallback to
// defaults. The writing half demands that untouched text stays byte for byte, that values read
// back as given, and that a failed write leaves the old file and no stray files.
class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X characters with the chosen name, so the pattern has to be a
    // writable array and not a pointer to a literal.
    char pattern[] = "/tmp/quarvex_ini_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    // Only the name is set; the file does not exist until a test or the writer creates it.
    path_ = dir_ + "/settings.ini";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // the code under test opens the file. Opening truncates, so table cases can reuse one path.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // A set makes the comparison independent of directory order. Tests use it to prove that no
  // temporary file stays behind.
  std::set<std::string> DirectoryEntries() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  std::string dir_;
  std::string path_;
};

// The arguments are bytes per unit and little-endian order. UnicodeFile puts the byte-order mark
// in front itself, so a U+FEFF in the text is a second one.
std::string Utf16LeFile(const std::u32string& text) { return UnicodeFile(text, 2, true); }

// ---- Reading --------------------------------------------------------------------------

TEST_F(IniFileTest, NamesMatchWithoutRegardToCase) {
  WriteBytes(path_, "[GENERAL]\nSEARCH=4\n[Настройки]\nЯзык=Русский\nёлка=1\n");
  const IniReader ini(path_);
  ASSERT_TRUE(ini.loaded());
  EXPECT_EQ(ini.Read("General", "search", "x"), "4");
  EXPECT_EQ(ini.Read("general", "Search", "x"), "4");
  EXPECT_EQ(ini.Read("НАСТРОЙКИ", "язык", "x"), "Русский");
  EXPECT_EQ(ini.Read("настройки", "ЯЗЫК", "x"), "Русский");
  EXPECT_EQ(ini.Read("Настройки", "ЁЛКА", "x"), "1");
  // Only case is folded: a Latin transliteration of the section name is a different name and
  // yields the default.
  EXPECT_EQ(ini.Read("Nastroiki", "Язык", "x"), "x");
}

TEST_F(IniFileTest, MissingFileSectionOrKeyReadsAsDefault) {
  EXPECT_FALSE(IniReader(path_).loaded());
  EXPECT_EQ(ReadIniString(path_, "General", "Search", "dflt"), "dflt");

  WriteBytes(path_, "[General]\nSearch=4\nEmpty=\nBlank=  \t\n[Other]\nWidth=800\n");
  const IniReader ini(path_);
  EXPECT_EQ(ini.Read("Missing", "Search", "dflt"), "dflt");
  EXPECT_EQ(ini.Read("General", "Missing", "dflt"), "dflt");
  EXPECT_EQ(ini.Read("General", "Width", "dflt"), "dflt") << "key of another section";
  EXPECT_EQ(ini.Read("General", "Empty", "dflt"), "") << "present but empty is not missing";
  // Blanks around the value are trimmed, which leaves a present but empty value, so the default is
  // not used.
  EXPECT_EQ(ini.Read("General", "Blank", "dflt"), "");

  EXPECT_FALSE(IniReader(dir_).loaded()) << "a directory is not a readable file";
}

TEST_F(IniFileTest, LineSyntax) {
  struct Case {
    const char* label;
    std::string file;
    std::string expected;  // Value of [S] K, default "<default>".
  };
  // Trimming comes before quote removal, and only one matching pair is removed, which is how "
  // padded " keeps its inner blanks. A semicolon starts a comment only as the first non-blank of a
  // line. The search stays in the first matching section even if a later one of the same name has
  // the key.
  const Case cases[] = {
      {"blanks and tabs around key and value", "[S]\n \t K \t=\t  v a l  \t\n", "v a l"},
      {"blanks around section name", "[ S ]\nK=v\n", "v"},
      {"double quotes removed", "[S]\nK=  \" padded \"  \n", " padded "},
      {"single quotes removed", "[S]\nK='x'\n", "x"},
      {"mismatched quotes kept", "[S]\nK=\"x'\n", "\"x'"},
      {"lone quote kept", "[S]\nK=\"\n", "\""},
      {"quotes inside kept", "[S]\nK=a \"b\" c\n", "a \"b\" c"},
      {"only the first '=' splits", "[S]\nK==a=b\n", "=a=b"},
      {"semicolon inside a value kept", "[S]\nK=a ;b\n", "a ;b"},
      {"comment line ignored", "[S]\n;K=1\nK=2\n", "2"},
      {"indented comment ignored", "[S]\n  ; K=1\nK=2\n", "2"},
      {"first key wins", "[S]\nK=1\nk=2\n", "1"},
      {"first section wins", "[S]\nA=1\n[s]\nK=2\n", "<default>"},
      {"CRLF line ends", "[S]\r\nK=v\r\nL=w\r\n", "v"},
      {"no final line end", "[S]\nK=v", "v"},
      {"key before any section ignored", "K=v\n[S]\n", "<default>"},
      {"line without '=' ignored", "[S]\nK\nK=v\n", "v"},
      {"section ends at the next header", "[S]\n[T]\nK=v\n", "<default>"},
  };
  for (const Case& c : cases) {
    WriteBytes(path_, c.file);
    EXPECT_EQ(ReadIniString(path_, "S", "K", "<default>"), c.expected) << c.label;
  }
}

TEST_F(IniFileTest, ValuesAreCutAt2047Characters) {
  std::string russian;
  for (int i = 0; i < 3000; ++i) russian += "ж";
  std::string exact;
  for (int i = 0; i < 2047; ++i) exact += "ы";
  // The kept part is 2046 letters a plus one ж: 2047 characters but 2048 bytes. A cut at 2047
  // bytes would split the ж.
  const std::string mixed = std::string(2046, 'a') + "жжж";
  WriteBytes(path_, "[S]\nLong=" + russian + "\nExact=" + exact + "\nMixed=" + mixed + "\n");
  const IniReader ini(path_);

  std::string expected;
  for (int i = 0; i < 2047; ++i) expected += "ж";
  EXPECT_EQ(ini.Read("S", "Long", ""), expected) << "2047 characters, not 2047 bytes";
  EXPECT_EQ(ini.Read("S", "Exact", ""), exact);
  EXPECT_EQ(ini.Read("S", "Mixed", ""), std::string(2046, 'a') + "ж") << "no half character";
}

TEST_F(IniFileTest, ReadsEachFileEncoding) {
  struct Case {
    const char* label;
    std::string bytes;
  };
  // The windows-1251 case carries no mark; it is told from UTF-8 by its bytes not being valid
  // UTF-8.
  const Case cases[] = {
      {"UTF-8", "[Общие]\nИмя=Вася Ёжиков\n"},
      {"UTF-8 with byte-order mark", "\xEF\xBB\xBF[Общие]\nИмя=Вася Ёжиков\n"},
      {"UTF-16LE with byte-order mark", Utf16LeFile(U"[Общие]\r\nИмя=Вася Ёжиков\r\n")},
      {"UTF-16BE with byte-order mark", UnicodeFile(U"[Общие]\r\nИмя=Вася Ёжиков\r\n", 2, false)},
      {"UTF-32LE with byte-order mark", UnicodeFile(U"[Общие]\r\nИмя=Вася Ёжиков\r\n", 4, true)},
      {"UTF-32BE with byte-order mark", UnicodeFile(U"[Общие]\r\nИмя=Вася Ёжиков\r\n", 4, false)},
      {"windows-1251",
       "[\xCE\xE1\xF9\xE8\xE5]\r\n\xC8\xEC\xFF=\xC2\xE0\xF1\xFF \xA8\xE6\xE8\xEA\xEE\xE2\r\n"},
  };
  for (const Case& c : cases) {
    WriteBytes(path_, c.bytes);
    // Section and key are asked for in another case than the file has, so names must be compared
    // after decoding and not as raw bytes.
    EXPECT_EQ(ReadIniString(path_, "общие", "ИМЯ", "<default>"), "Вася Ёжиков") << c.label;
  }
}

// Files made by hand or on other systems: whatever they hold, reading never fails and
// every well-formed line still counts.
TEST_F(IniFileTest, BrokenFilesReadAsFarAsTheyMakeSense) {
  const std::string garbage = testing::GarbageBytes(4096, 12345);
  struct Case {
    const char* label;
    std::string bytes;
    std::string expected;  // Value of [S] K.
  };
  // Literals with \0 inside go through Bytes, because a std::string built from a character pointer
  // stops at the first NUL. After the garbage a line feed ends whatever line it left open, so [S]
  // starts a line of its own.
  const Case cases[] = {
      {"empty file", "", "<default>"},
      {"only lines without '='", "just some text\nS K v\n[S]\nK\n", "<default>"},
      {"binary garbage", garbage, "<default>"},
      {"garbage before good lines", garbage + "\n[S]\nK=v\n", "v"},
      {"NUL ends a value", Bytes("[S]\nK=ab\0cd\n"), "ab"},
      {"NUL after a section header", Bytes("[S]\0\nK=v\n"), "v"},
      {"NUL-only file", std::string(100, '\0'), "<default>"},
      {"CR-only line ends", "[S]\rA=1\rK=v\rL=w\r", "v"},
      {"mixed line ends", "[S]\r\nA=1\rK=v\nL=w", "v"},
      {"duplicate sections and keys", "[S]\nK=1\nK=2\n[S]\nK=3\n", "1"},
      {"byte-order mark alone", "\xEF\xBB\xBF", "<default>"},
      {"UTF-16 mark with an odd byte", Bytes("\xFF\xFE[\0S\0]\0\n\0K\0=\0v\0\n"), "v"},
      {"lone surrogates in UTF-16",
       UnicodeFile(U"[S]\nK=a\xD800"
                   U"b\n",
                   2, true),
       "a\xEF\xBF\xBD"
       "b"},
      {"UTF-32 beyond Unicode", UnicodeFile(U"[S]\nK=a", 4, true) + Bytes("\xFF\xFF\xFF\xFF"),
       "a\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    WriteBytes(path_, c.bytes);
    const IniReader ini(path_);
    // loaded() tells that the file could be read, not that it held anything useful: an empty file
    // counts as loaded.
    EXPECT_TRUE(ini.loaded()) << c.label;
    EXPECT_EQ(ini.Read("S", "K", "<default>"), c.expected) << c.label;
    EXPECT_EQ(ReadBytes(path_), c.bytes) << c.label << ": reading changed the file";
  }
}

TEST_F(IniFileTest, PathsThatAreNoFileReadAsDefaults) {
  std::filesystem::create_directory(dir_ + "/folder.ini");
  // symlink does not need its target to exist, which is how the dangling link is made.
  ASSERT_EQ(symlink((dir_ + "/nowhere.ini").c_str(), (dir_ + "/dangling.ini").c_str()), 0);
  for (const std::string name : {"folder.ini", "dangling.ini", "missing.ini"}) {
    const IniReader ini(dir_ + "/" + name);
    EXPECT_FALSE(ini.loaded()) << name;
    EXPECT_EQ(ini.Read("S", "K", "<default>"), "<default>") << name;
  }
}

TEST_F(IniFileTest, HugeFileIsReadWhole) {
  std::string bytes = "[Filler]\n";
  const std::string line = "Key=" + std::string(1000, 'x') + "\n";
  while (bytes.size() < 40u << 20) bytes += line;
  // The wanted section comes after 40 MiB of filler, so a reader that stopped early would return
  // the empty default.
  bytes += "[S]\nK=" + std::string(5000, 'y') + "\n";
  WriteBytes(path_, bytes);
  EXPECT_EQ(ReadIniString(path_, "S", "K", ""), std::string(kIniValueMaxLength, 'y'));
}

// ---- Writing --------------------------------------------------------------------------

TEST_F(IniFileTest, WriteCreatesFileSectionAndKey) {
  ASSERT_TRUE(WriteIniString(path_, "General", "Search", "4").ok());
  EXPECT_EQ(ReadBytes(path_), "[General]\nSearch=4\n");

  // A new section goes to the end, after one blank line. The next write finds [General] in spite
  // of its case, adds the key above that blank line and leaves the header's spelling alone.
  ASSERT_TRUE(WriteIniString(path_, "Окно", "Width", "800").ok());
  ASSERT_TRUE(WriteIniString(path_, "GENERAL", "Language", "ru").ok());
  EXPECT_EQ(ReadBytes(path_), "[General]\nSearch=4\nLanguage=ru\n\n[Окно]\nWidth=800\n");
  EXPECT_EQ(ReadIniString(path_, "окно", "width", ""), "800");
}

TEST_F(IniFileTest, WriteChangesOnlyTheValue) {
  const std::string before =
      "; Quarvex settings\r\n"
      "[Other]\r\n"
      "Search=other\r\n"
      "\r\n"
      "[General]\r\n"
      "  search  =  old value  ; not a comment\r\n"
      "SEARCH=second\r\n"
      "Name = \"Вася\"\r\n"
      "; trailing comment\r\n"
      "\r\n"
      "\r\n"
      "[Last]\r\n"
      "Key=v";
  WriteBytes(path_, before);

  // The target is the first matching key of [General]; neither the Search of [Other] nor the later
  // SEARCH may change.
  ASSERT_TRUE(WriteIniString(path_, "general", "Search", "new").ok());
  std::string expected = before;
  // The 26 bytes reach to the end of the line, because text after a semicolon belongs to the
  // value. The blanks before the value and around the key stay.
  expected.replace(expected.find("old value  ; not a comment"), 26, "new");
  EXPECT_EQ(ReadBytes(path_), expected);

  ASSERT_TRUE(WriteIniString(path_, "General", "Added", "1").ok());
  // 20 is the length of the comment line with its CRLF, so the new key lands directly below it.
  expected.insert(expected.find("; trailing comment\r\n") + 20, "Added=1\r\n");
  EXPECT_EQ(ReadBytes(path_), expected) << "new key before the blank lines, with CRLF";

  ASSERT_TRUE(WriteIniString(path_, "Last", "Other", "2").ok());
  // The open last line first gets a line end; the added key then becomes the open last line, so
  // the file still ends without one.
  expected += "\r\nOther=2";
  EXPECT_EQ(ReadBytes(path_), expected) << "file without final line end";

  ASSERT_TRUE(WriteIniString(path_, "New", "K", "3").ok());
  // The first CRLF closes the open line and the second makes the blank line before the new
  // section, which does end with a line end.
  expected += "\r\n\r\n[New]\r\nK=3\r\n";
  EXPECT_EQ(ReadBytes(path_), expected);
}

// The reader ignores a repeated section, so the writer must not write into it.
TEST_F(IniFileTest, WriteGoesToTheFirstOccurrenceOfASection) {
  WriteBytes(path_, "[S]\nA=1\n[T]\nB=2\n[s]\nK=old\n");
  ASSERT_TRUE(WriteIniString(path_, "S", "K", "new").ok());
  EXPECT_EQ(ReadBytes(path_), "[S]\nA=1\nK=new\n[T]\nB=2\n[s]\nK=old\n");
  EXPECT_EQ(ReadIniString(path_, "S", "K", ""), "new");
}

TEST_F(IniFileTest, AwkwardValuesReadBackUnchanged) {
  // Reading trims blanks and strips a matching pair of quotes, so a value that has either at its
  // ends survives only if the writer protects it. The last entry is the longest value that is read
  // back whole.
  const std::vector<std::string> values = {
      "",
      "  leading",
      "trailing  ",
      "\tboth\t",
      "   ",
      "\"double\"",
      "'single'",
      "  \"quoted and padded\"  ",
      "\"",
      "'",
      "\"half",
      "half'",
      "'mixed\"",
      "a=b=c",
      "=",
      ";starts like a comment",
      "[looks like a section]",
      "Привет, мир! Ёё",
      "emoji \xF0\x9F\x98\x80",
      std::string(2047, 'z'),
  };
  // Twice: once creating the keys, once replacing their values in place.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      // The second pass shifts the values by one, so keys get a different value than before: K0
      // goes from empty to "  leading", and K19 wraps round to the empty one.
      const std::string& value = values[(i + pass) % values.size()];
      ASSERT_TRUE(WriteIniString(path_, "Values", "K" + std::to_string(i), value).ok());
    }
    // One reader checks the keys after the writes of a pass are done, so a write that damaged an
    // earlier key would show.
    const IniReader ini(path_);
    for (std::size_t i = 0; i < values.size(); ++i) {
      const std::string& value = values[(i + pass) % values.size()];
      EXPECT_EQ(ini.Read("Values", "K" + std::to_string(i), "<default>"), value)
          << "pass " << pass << " value [" << value << "]";
    }
  }
}

TEST_F(IniFileTest, LineBreaksInValuesBecomeSpacesAndNulEndsThem) {
  // CR and LF each become one space, so the CRLF leaves two. A break written as it is would end
  // the value and turn the rest into a line of its own.
  ASSERT_TRUE(WriteIniString(path_, "S", "Text", "one\ntwo\r\nthree").ok());
  ASSERT_TRUE(WriteIniString(path_, "S", "After", "x").ok());
  ASSERT_TRUE(WriteIniString(path_, "S", "Nul", Bytes("cut\0here")).ok());
  EXPECT_EQ(ReadIniString(path_, "S", "Text", ""), "one two  three");
  EXPECT_EQ(ReadIniString(path_, "S", "After", ""), "x");
  EXPECT_EQ(ReadIniString(path_, "S", "Nul", ""), "cut");
  EXPECT_EQ(ReadBytes(path_).find('\0'), std::string::npos) << "no NUL written into the file";
}

TEST_F(IniFileTest, InvalidUtf8InValueKeepsTheFileUtf8) {
  // Were the raw byte written, the file would no longer be UTF-8 and would be read
  // back as windows-1251, garbling every Cyrillic value in it.
  ASSERT_TRUE(WriteIniString(path_, "S", "Name", "Вася").ok());
  ASSERT_TRUE(WriteIniString(path_, "S", "Bad",
                             "a\xFF"
                             "b")
                  .ok());
  EXPECT_EQ(ReadIniString(path_, "S", "Name", ""), "Вася");
  EXPECT_EQ(ReadIniString(path_, "S", "Bad", ""),
            "a\xEF\xBF\xBD"
            "b");
}

TEST_F(IniFileTest, WriteRewritesOtherEncodingsAsUtf8) {
  struct Case {
    const char* label;
    std::string before;
    std::string after;
  };
  // A key already present keeps the file's spelling Имя; a key that is added takes the caller's
  // имя. UTF-16 files become UTF-8 without a mark unless the text itself starts with U+FEFF. Line
  // ends stay in the style of the file, CR-only included.
  const Case cases[] = {
      {"windows-1251", "[\xCE\xE1\xF9\xE8\xE5]\r\n\xC8\xEC\xFF=\xC2\xE0\xF1\xFF\r\n",
       "[Общие]\r\nИмя=Петя\r\n"},
      {"UTF-16LE", Utf16LeFile(U"[Общие]\r\nИмя=Вася\r\n"), "[Общие]\r\nИмя=Петя\r\n"},
      {"UTF-16BE", UnicodeFile(U"[Общие]\r\nИмя=Вася\r\n", 2, false), "[Общие]\r\nИмя=Петя\r\n"},
      {"CR-only line ends are kept", "[Общие]\rИмя=Вася\rДругое=1", "[Общие]\rИмя=Петя\rДругое=1"},
      {"CR-only file gets a CR-only key line", "[Общие]\rДругое=1\r",
       "[Общие]\rДругое=1\rимя=Петя\r"},
      {"UTF-8 byte-order mark is kept", "\xEF\xBB\xBF[Общие]\nИмя=Вася\n",
       "\xEF\xBB\xBF[Общие]\nИмя=Петя\n"},
      // The second U+FEFF is text, so the first line is no section header; as UTF-8 the
      // file needs a mark again, or the character would become the mark when read.
      {"UTF-16LE with a doubled mark", Utf16LeFile(U"\uFEFF[Общие]\r\nИмя=Вася\r\n"),
       "\xEF\xBB\xBF\xEF\xBB\xBF[Общие]\r\nИмя=Вася\r\n\r\n[общие]\r\nимя=Петя\r\n"},
  };
  for (const Case& c : cases) {
    WriteBytes(path_, c.before);
    ASSERT_TRUE(WriteIniString(path_, "общие", "имя", "Петя").ok()) << c.label;
    EXPECT_EQ(ReadBytes(path_), c.after) << c.label;
    EXPECT_EQ(ReadIniString(path_, "Общие", "Имя", ""), "Петя") << c.label;
  }
}

TEST_F(IniFileTest, WriteKeepsPermissionsAndSymbolicLinks) {
  const std::string real = dir_ + "/real.ini";
  WriteBytes(real, "[S]\nK=1\n");
  // The writer goes through a temporary file, so the mode of the old file has to be carried over
  // to the new one.
  ASSERT_EQ(chmod(real.c_str(), 0640), 0);
  ASSERT_EQ(symlink(real.c_str(), path_.c_str()), 0) << errno;

  ASSERT_TRUE(WriteIniString(path_, "S", "K", "2").ok());
  struct stat info;
  // lstat looks at the link itself, while stat below looks at the file; the mask 07777 drops the
  // file type from the mode.
  ASSERT_EQ(lstat(path_.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link must stay a link";
  ASSERT_EQ(stat(real.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadBytes(real), "[S]\nK=2\n");
  EXPECT_EQ(DirectoryEntries(), (std::set<std::string>{"real.ini", "settings.ini"}));
}

TEST_F(IniFileTest, WriteToAnUnusablePathFails) {
  WriteBytes(dir_ + "/plain", "not a directory");
  std::filesystem::create_directory(dir_ + "/folder.ini");
  WriteBytes(dir_ + "/folder.ini/inside", "x");
  const std::set<std::string> entries_before = DirectoryEntries();

  struct Case {
    const char* label;
    std::string path;
  };
  // These paths fail by the shape of the directory tree and not by permissions, so the test also
  // holds for root.
  const Case cases[] = {
      {"parent directory missing", dir_ + "/missing/settings.ini"},
      {"parent is a regular file", dir_ + "/plain/settings.ini"},
      {"path is a directory", dir_ + "/folder.ini"},
  };
  for (const Case& c : cases) {
    const Status status = WriteIniString(c.path, "S", "K", "v");
    EXPECT_EQ(status.code(), Status::Code::kWriteFailed) << c.label;
    // The status names the path as the caller gave it, not that of a temporary file, and the error
    // text is built from it.
    EXPECT_EQ(status.path(), c.path) << c.label;
    EXPECT_FALSE(status.reason().empty()) << c.label;
    EXPECT_EQ(IniWriteErrorText(status), "Unable to write to " + c.path) << c.label;
  }
  EXPECT_EQ(DirectoryEntries(), entries_before);
  EXPECT_EQ(ReadBytes(dir_ + "/plain"), "not a directory");
  EXPECT_EQ(ReadBytes(dir_ + "/folder.ini/inside"), "x");
}

// A file size limit makes the write into the temporary file fail even for root, after
// the temporary file was created. Whatever byte the write stops at, the original must
// stay whole and the temporary file go.
TEST_F(IniFileTest, WriteStoppedAtAnyByteLeavesTheFileAsItWas) {
  const std::string before = "[S]\r\nK=old\r\n; keep me\r\n";
  const std::string value(100, 'x');

  std::size_t new_size = 0;
  // The limit grows by one byte a round until the write succeeds. The new file has 5 + 104 + 11 =
  // 120 bytes, so limits 0 to 119 have to fail and 120 is the first to pass.
  for (rlim_t limit = 0;; ++limit) {
    WriteBytes(path_, before);
    Status status;
    {
      // The inner block keeps the limit to this one write; the next round's WriteBytes would
      // otherwise be cut short as well.
      const testing::FileSizeLimit size_limit(limit);
      ASSERT_TRUE(size_limit.ok());
      status = WriteIniString(path_, "S", "K", value);
    }
    if (status.ok()) {
      new_size = limit;
      break;
    }
    EXPECT_EQ(IniWriteErrorText(status), "Unable to write to " + path_) << limit;
    EXPECT_EQ(ReadBytes(path_), before) << "stopped after " << limit << " bytes";
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{"settings.ini"}) << limit;
    // This bound ends the loop should the write never succeed.
    ASSERT_LT(limit, 1000u);
  }
  // Success at a smaller limit would mean that a truncated file was reported as written.
  EXPECT_EQ(new_size, ReadBytes(path_).size()) << "only the complete file succeeds";
  EXPECT_EQ(ReadIniString(path_, "S", "K", ""), value);
}

}  // namespace
}  // namespace quarvex
