/*
 * Holds one program-wide string, empty until assigned through the returned reference.
 */
#include "language/interface_language.h"

namespace quarvex {

std::string& InterfaceLanguage() {
  static std::string language;
  return language;
}

}  // namespace quarvex
