// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/program_folder.h"
#include "gui/message_boxes.h"
#include "gui/url_opener.h"
#include "language/message_table.h"

namespace quarvex {

// What the windows of one running program share and pass down: its folders, its
// interface language and message table, and the ways it shows message boxes and opens
// pages. The program body owns one and hands it to its windows; a test hands one over
// its own folder with recording boxes and opener.
struct ProgramState {
  // The program's folder, which every shipped file is read from, ending in a separator.
  std::string directory;
  // Where the settings file and the result page are written (WritableFoldersOf), each
  // ending in a separator: the program's folder too unless the program cannot write there.
  std::string settings_directory;
  std::string page_directory;
  // Empty, or the upper-case base name of a language file (ENGLISH); also the section
  // under which alphabet files give their display names.
  std::string interface_language;
  // The texts in force, reloaded by every language refresh.
  MessageTable messages;
  // Not owned; must outlive the windows.
  MessageBoxes* boxes = nullptr;
  UrlOpener* opener = nullptr;
  // A found page above this many bytes opens only when the user says so; a test lowers it
  // to ask about small pages.
  std::int64_t big_page_bytes = kBigPageBytes;

  // The run's context over `directory` (its alphabets, word lists and cipher tables), opened
  // on first use and kept until RenewFolder. A count holds the pointer it was handed until
  // it ends, so a renewal while one runs leaves it its own.
  std::shared_ptr<ProgramFolder> Folder() {
    if (!folder_ || folder_->directory() != directory) {
      folder_ = std::make_shared<ProgramFolder>(directory);
    }
    return folder_;
  }
  // Drops the context, for when the folder's files may have changed (a language change):
  // the next Folder() reads them again.
  void RenewFolder() { folder_.reset(); }

  // Held for Folder(); public only so that the state stays an aggregate.
  std::shared_ptr<ProgramFolder> folder_ = nullptr;
};

}  // namespace quarvex
