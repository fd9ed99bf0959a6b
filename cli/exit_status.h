// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quarvex {

// Exit statuses of quarvex-cli.
inline constexpr int kExitFound = 0;
inline constexpr int kExitNotFound = 1;
inline constexpr int kExitRefused = 2;
inline constexpr int kExitPageNotWritten = 3;
inline constexpr int kExitStopped = 130;

}  // namespace quarvex
