#include "core/update/KelKitVersion.h"

#include <cmath>

namespace {
bool IsBlankOrControl(char c) {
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

// Digit strings without leading zeros compare as numbers by length, then digit by digit.
int CompareParts(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a < b ? -1 : (a > b ? 1 : 0);
}
}  // namespace

std::optional<std::vector<std::string>> ParseVersionText(std::string_view text) {
  std::string_view s = Trimmed(text);
  if (!s.empty() && (s.front() == 'v' || s.front() == 'V')) s.remove_prefix(1);
  std::vector<std::string> parts;
  size_t i = 0;
  for (;;) {
    const size_t start = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    if (i == start) return std::nullopt;  // a part without digits: "", "2.", ".2", "2..3"
    std::string_view digits = s.substr(start, i - start);
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    parts.emplace_back(digits);
    if (i < s.size() && s[i] == '.') {
      ++i;
      continue;
    }
    break;
  }
  if (i < s.size() && !IsBlankOrControl(s[i])) return std::nullopt;
  return parts;
}

TKelVersionOrder CompareVersionTexts(std::string_view base, std::string_view other) {
  const auto a = ParseVersionText(base);
  const auto b = ParseVersionText(other);
  if (!a || !b) return TKelVersionOrder::Unknown;
  static const std::string zero = "0";
  for (size_t i = 0; i < std::max(a->size(), b->size()); ++i) {
    const std::string& pa = i < a->size() ? (*a)[i] : zero;
    const std::string& pb = i < b->size() ? (*b)[i] : zero;
    if (const int c = CompareParts(pa, pb); c != 0)
      return c < 0 ? TKelVersionOrder::Newer : TKelVersionOrder::Older;
  }
  return TKelVersionOrder::Same;
}

std::string VersionFileFirstLine(std::string_view bytes) {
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
  const double days = std::floor(today) - std::floor(last);
  return days >= UpdateCheckIntervalDays || days < 0;
}
