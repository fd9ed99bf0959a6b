// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quarvex {

// The icon of a message box; kNone stands for a plain OK box.
enum class MessageIcon { kNone, kWarning, kInformation, kError };

}  // namespace quarvex
