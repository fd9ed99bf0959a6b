#pragma once

namespace quarvex {

// Who made the program and where it lives; shown in the result page's credit line and
// in the about window.
inline constexpr const char* kAuthorName = "The Quarvex developers";
inline constexpr const char* kWebAddress = "https://quarvex.example.org";
// The address as shown, without its scheme.
inline constexpr const char* kWebAddressText = "quarvex.example.org";
inline constexpr const char* kProgramVersion = "ver. 0.2";

}  // namespace quarvex
