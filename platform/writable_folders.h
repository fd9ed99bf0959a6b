// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "platform/status.h"

namespace quarvex {

// Where a run of the program writes: the folder of its settings file and the folder of
// its result page, each ending in a separator.
struct WritableFolders {
  std::string settings;
  std::string page;

  bool operator==(const WritableFolders&) const = default;
};

// Reads one variable of the environment; null when it is not set.
using EnvironmentReader = std::function<const char*(const char* name)>;

// Whether the program may create files in `folder`.
using FolderProbe = std::function<bool(const std::string& folder)>;

// The folders a run over `program_directory` writes to. A program folder that `writable`
// accepts keeps both (a portable install: everything lies beside the program). Otherwise
// (a system-wide install) the user's own folders: the settings in $XDG_CONFIG_HOME/quarvex/
// (else ~/.config/quarvex/), the page among the user's files in $XDG_DATA_HOME/quarvex/
// (else ~/.local/share/quarvex/). A relative XDG value counts as unset; without HOME
// either, the program folder stays, and its writes fail as they would.
WritableFolders ChooseWritableFolders(const std::string& program_directory,
                                      const EnvironmentReader& environment,
                                      const FolderProbe& writable);

// The probe of a real run: whether this process may write into `folder` (access W_OK).
// Never a folder under /usr/, which is read-only by the system's rules also for root: a
// root run of the packaged program must not leave files there that the package's
// removal would trip over.
bool FolderWritable(const std::string& folder);

// ChooseWritableFolders over the process's own environment and FolderWritable.
WritableFolders WritableFoldersOf(const std::string& program_directory);

// Creates `folder` with its missing parents (new ones private to the user, 0700, as the
// XDG folders should be). An existing folder is fine. Returns CreateFailed with the
// folder that could not be made.
Status MakeFolders(const std::string& folder);

}  // namespace quarvex
