// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "language/message_table.h"

namespace quarvex {

// The checks of quarvex-cli's option values. Each says what is wrong in plain words, naming
// the value and what would be accepted, in the texts of `messages` (which must outlive the
// check); the option parser puts "--option: " before it.

// One of `names`, in any case; the value becomes the name as listed. `refusal` is the
// text that refuses another value (%1 the value, %2 the names). Help shows "{a,b,c}",
// which the bash completion reads.
CLI::Validator OneOfCheck(const std::vector<std::string>& names, std::string MessageTable::*refusal,
                          const MessageTable& messages);

// A number of phrases: a whole number from `low` to `high`, written in decimal digits.
CLI::Validator WholeNumberCheck(std::int64_t low, std::int64_t high, const MessageTable& messages);

// A seed: a whole number from 0 to the largest 64-bit unsigned number. A minus sign is
// refused rather than wrapped around.
CLI::Validator SeedCheck(const MessageTable& messages);

// --alphabet: a file number from 1 to kMaxAlphabetFiles, "auto" in any case (which becomes
// "auto"), or a name, which is looked up once the folder is known.
CLI::Validator AlphabetCheck(const MessageTable& messages);

// --sweep: FROM..TO as ParseSweepRange accepts it; the message says which rule it breaks.
CLI::Validator SweepCheck(const MessageTable& messages);

// The message for an error of the option parser, without the parser's own wording, in the
// texts of `messages`: `remaining` holds the words it could not place
// (CLI::App::remaining()).
std::string PlainParseError(const CLI::ParseError& error, const std::vector<std::string>& remaining,
                            const MessageTable& messages);

}  // namespace quarvex
