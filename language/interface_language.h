#pragma once

#include <string>

namespace quarvex {

// The name of the current interface language: empty, or the upper-case base name of a
// language file (ENGLISH). Also the section under which alphabet files give their
// display names.
std::string& InterfaceLanguage();

}  // namespace quarvex
