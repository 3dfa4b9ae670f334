// Version texts ("v2.2.0") read part by part as numbers, the first line of the version
// file, and whether the weekly update check is due.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/KelKitDateTime.h"

// The numeric parts of a version text, or nothing when the text is not one. Blanks and
// control characters around it are ignored, so is one leading "v" or "V"; then come whole
// numbers separated by single dots, leading zeros allowed ("02" is 2), no sign. After the
// numbers only the end or a blank may follow (a remark after a blank is ignored: "v2.3.0
// (June)"); anything else ("2.3beta", "2..3", "2.", "-1", "<html>") is not a version.
// Each part keeps its digits without the leading zeros, so no part can overflow.
std::optional<std::vector<std::string>> ParseVersionText(std::string_view text);

enum class TKelVersionOrder { Older, Same, Newer, Unknown };

// How `other` stands to `base`, part by part as numbers; a missing part counts as 0, so
// "v2.2" is the same as "2.2.0". Unknown when either text is not a version.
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
