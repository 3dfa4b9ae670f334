// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/update/KelKitVersion.h"

#include <algorithm>
#include <cmath>

namespace {
bool IsBlankOrControl(char c) {
  // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass as a control
  // character; the cast keeps it above 127.
  const auto u = static_cast<unsigned char>(c);
  return u <= 32 || u == 127;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlankOrControl(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlankOrControl(s.back())) s.remove_suffix(1);
  return s;
}

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsWordChar(char c) {
  return IsDigit(c) || IsLetter(c) || c == '.' || c == '-' || c == '+';
}

// The last digit stays even when it is a zero, so "000" becomes "0" and a part is never empty.
std::string_view WithoutLeadingZeros(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  return digits;
}

// Digit strings without leading zeros compare as numbers by length, then digit by digit.
int CompareParts(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a < b ? -1 : (a > b ? 1 : 0);
}

// A tag of dot-separated identifiers of letters, digits and "-", none of them empty.
bool IsTag(std::string_view tag) {
  if (tag.empty()) return false;
  size_t length = 0;
  for (const char c : tag) {
    if (c == '.') {
      if (length == 0) return false;
      length = 0;
    } else if (IsDigit(c) || IsLetter(c) || c == '-') {
      ++length;
    } else {
      return false;
    }
  }
  // A dot resets the count, so a tag ending in one, such as "rc.", arrives here with 0 and is
  // refused.
  return length > 0;
}

std::optional<TKelVersion> ParseVersionWord(std::string_view word, bool whole) {
  const bool v = !word.empty() && (word.front() == 'v' || word.front() == 'V');
  if (v) word.remove_prefix(1);
  TKelVersion version;
  size_t i = 0;
  for (;;) {
    const size_t start = i;
    while (i < word.size() && IsDigit(word[i])) ++i;
    if (i == start) return std::nullopt;  // a part without digits: "", "2.", ".2", "2..3"
    version.Parts.emplace_back(WithoutLeadingZeros(word.substr(start, i - start)));
    if (i < word.size() && word[i] == '.') {
      ++i;
      continue;
    }
    break;
  }
  // In a longer text "2026" has one part and no "v", so it is passed over, while "v7" or "2.3" is
  // accepted anywhere.
  if (!v && version.Parts.size() < 2 && !whole) return std::nullopt;
  std::string_view rest = word.substr(i);
  // The build tag is cut off before the pre-release is read, so a "-" inside it, as in
  // "2.3.0+a-b", starts no pre-release. It must still be well formed, or the whole word is
  // refused.
  const size_t plus = rest.find('+');
  if (plus != std::string_view::npos) {
    if (!IsTag(rest.substr(plus + 1))) return std::nullopt;
    rest = rest.substr(0, plus);
  }
  if (!rest.empty()) {
    // Whatever follows the numbers must start with "-": "2.3beta" leaves "beta" here and is
    // refused.
    if (rest.front() != '-' || !IsTag(rest.substr(1))) return std::nullopt;
    version.PreRelease = std::string(rest.substr(1));
  }
  return version;
}

// How pre-release `a` stands to `b`: negative when older. A release (empty) comes after
// every pre-release of it; identifiers that are numbers compare as numbers and come before
// words; a tag that runs out first is the older.
int ComparePreReleases(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return a.empty() == b.empty() ? 0 : (a.empty() ? 1 : -1);
  for (;;) {
    // find gives npos when no dot is left; min turns that into the tag's length, so the last
    // identifier runs to the end.
    const size_t ea = std::min(a.find('.'), a.size()), eb = std::min(b.find('.'), b.size());
    const std::string_view ia = a.substr(0, ea), ib = b.substr(0, eb);
    // An empty identifier would count as a number here, but IsTag has already refused tags that
    // contain one.
    const bool na = ia.find_first_not_of("0123456789") == std::string_view::npos;
    const bool nb = ib.find_first_not_of("0123456789") == std::string_view::npos;
    int c = 0;
    if (na && nb)
      c = CompareParts(WithoutLeadingZeros(ia), WithoutLeadingZeros(ib));
    else if (na != nb)
      c = na ? -1 : 1;
    else
      c = ia < ib ? -1 : (ia > ib ? 1 : 0);
    if (c != 0) return c;
    const bool moreA = ea < a.size(), moreB = eb < b.size();
    // Reached only when the identifiers so far are equal: for "beta" against "beta.2" only b has
    // more, so the result is -1 and "beta" is older.
    if (!moreA || !moreB) return moreA == moreB ? 0 : (moreA ? 1 : -1);
    a.remove_prefix(ea + 1);
    b.remove_prefix(eb + 1);
  }
}
}  // namespace

std::optional<TKelVersion> FindVersionText(std::string_view text) {
  const std::string_view s = Trimmed(text);
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && !IsWordChar(s[i])) ++i;
    const size_t start = i;
    while (i < s.size() && IsWordChar(s[i])) ++i;
    if (start == i) break;
    // Measured on the trimmed text, so "7" followed by a line break still counts as the whole
    // text.
    const bool whole = start == 0 && i == s.size();
    // A word that fails to parse does not end the search; the first one that parses wins, even if
    // a later word names a higher version.
    if (auto version = ParseVersionWord(s.substr(start, i - start), whole)) return version;
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> ParseVersionText(std::string_view text) {
  auto version = FindVersionText(text);
  if (!version) return std::nullopt;
  return std::move(version->Parts);
}

TKelVersionOrder CompareVersionTexts(std::string_view base, std::string_view other) {
  const auto a = FindVersionText(base);
  const auto b = FindVersionText(other);
  if (!a || !b) return TKelVersionOrder::Unknown;
  static const std::string zero = "0";
  int c = 0;
  for (size_t i = 0; c == 0 && i < std::max(a->Parts.size(), b->Parts.size()); ++i) {
    // Both choices are existing strings, so the reference binds without a copy. For "2.2" against
    // "2.2.0" the third round compares "0" with "0".
    const std::string& pa = i < a->Parts.size() ? a->Parts[i] : zero;
    const std::string& pb = i < b->Parts.size() ? b->Parts[i] : zero;
    c = CompareParts(pa, pb);
  }
  // Tags matter only once all the numbers are equal; otherwise "2.4.0-beta" could not rank above
  // "2.3.0".
  if (c == 0) c = ComparePreReleases(a->PreRelease, b->PreRelease);
  if (c == 0) return TKelVersionOrder::Same;
  // c tells how base stands to other, while the result describes other, so the sense turns round:
  // base "2.2.0" and other "2.3.0" give -1, hence Newer.
  return c < 0 ? TKelVersionOrder::Newer : TKelVersionOrder::Older;
}

std::string VersionFileFirstLine(std::string_view bytes) {
  // The mark goes before trimming because its bytes lie above 127, where Trimmed would stop at
  // them.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  const size_t end = bytes.find_first_of("\r\n");
  return std::string(Trimmed(bytes.substr(0, end)));
}

bool IsUpdateCheckDue(const std::string& lastUpdate, TKelDateTime today) {
  TKelDateTime last;
  try {
    last = YMDTextToDate(lastUpdate);
  } catch (const EKelDateError&) {
    return true;
  }
  // Rounding both down counts calendar days, not elapsed hours: 107.1 against 100.9 gives 107 -
  // 100 = 7 and is due, though only 6.2 days lie between them.
  const double days = std::floor(today) - std::floor(last);
  return days >= UpdateCheckIntervalDays || days < 0;
}
