// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/program_version.h"  // kProgramVersion, made from the project's version

namespace quarvex {

// Who made the program; shown in the result page's credit line and in the about window.
inline constexpr const char* kAuthorName = "The Quarvex developers";
// The help page shipped beside the program. The about window links to it: the program has
// no web site of its own, and a page passed on cannot count on the file being beside it,
// so the result page's credit line carries no link.
inline constexpr const char* kHelpPageName = "Quarvex.htm";
// The licence, as the about window names it; the help page gives its terms.
inline constexpr const char* kLicenceName = "Licence: GNU GPL 3 or later";

}  // namespace quarvex
