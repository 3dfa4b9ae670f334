// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Version texts ("v2.2.0") read part by part as numbers, the first line of the version
// file, and whether the weekly update check is due.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/KelKitDateTime.h"

struct TKelVersion {
  std::vector<std::string> Parts;  // each part's digits without their leading zeros
  std::string PreRelease;          // "beta" of "v2.3.0-beta"; empty for a release
};

// The first version a text names. The text is read as words: runs of letters, digits, dots,
// "-" and "+", between blanks or other characters ("KelVextal Pro v2.3.0", "(v2.3.0)"). A
// version is a word of one optional leading "v" or "V" and whole numbers separated by
// single dots, leading zeros allowed ("02" is 2), no sign; then maybe a pre-release tag
// after "-" ("v2.3.0-beta", "2.3.0-rc.1") and a build tag after "+", which counts for
// nothing. A word without a dot and without the "v" is a version only when it is the whole
// text ("7"), so that a year or a count in a sentence is none. Nothing when no word is a
// version ("2.3beta", "2..3", "2.", "-1", "<html>"). No part can overflow.
std::optional<TKelVersion> FindVersionText(std::string_view text);
// Its numeric parts.
std::optional<std::vector<std::string>> ParseVersionText(std::string_view text);

enum class TKelVersionOrder { Older, Same, Newer, Unknown };

// How the version `other` names stands to the one `base` names, part by part as numbers; a
// missing part counts as 0, so "v2.2" is the same as "2.2.0". A pre-release is older than
// its release and newer than the release before ("v2.2.0" < "v2.3.0-beta" < "v2.3.0");
// two pre-releases of one version compare as their tags do, dot by dot, numbers as numbers
// and below words ("alpha" < "beta" < "beta.2" < "beta.10" < "rc"). Unknown when either text
// names no version.
TKelVersionOrder CompareVersionTexts(std::string_view base, std::string_view other);

// The first line of a version file's bytes: a UTF-8 byte order mark is skipped, the line
// ends at the first CR or LF, and blanks and control characters (codes 0 to 32 and 127)
// are trimmed from both ends. Empty for an empty file.
std::string VersionFileFirstLine(std::string_view bytes);

// The check is due when seven days or more have passed since `lastUpdate` ("YYYYMMDD"),
// counted in whole days up to `today`. A text that is not a date is due; so is a date
// after today, which only a clock set wrong can have written.
bool IsUpdateCheckDue(const std::string& lastUpdate, TKelDateTime today);
constexpr int UpdateCheckIntervalDays = 7;
