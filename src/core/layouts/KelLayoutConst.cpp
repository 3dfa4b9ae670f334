// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The small constant evaluator of the C readers: enough for the masks and positions headers
// write ("(0x7UL << 4U)", "((uint32_t)0x00000010)"), by precedence climbing over C's levels.
#include <string>
#include <vector>

#include "core/layouts/KelLayoutC.h"
#include "core/layouts/KelLayoutCScan.h"
#include "core/text/KelKitDigits.h"

namespace {

constexpr size_t kMaxText = 1 << 16;
constexpr int kMaxNesting = 200;

std::string Quoted(std::string_view s) {
  std::string q(1, '\'');
  q.append(s);
  q += '\'';
  return q;
}

bool IsIdentStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}
bool IsIdentChar(char c) {
  return IsIdentStart(c) || (c >= '0' && c <= '9');
}

class TEval {
 public:
  explicit TEval(std::string_view Text) : t(Text) {}

  TKelConstValue Run() {
    if (t.size() > kMaxText) return Fail("the expression is longer than 64 KiB");
    TKelUInt128 v = 0;
    if (!Expr(0, v)) return TKelConstValue{{}, fError};
    Blanks();
    if (i < t.size()) return Fail(Quoted(Rest()) + " after the expression");
    return TKelConstValue{v, {}};
  }

 private:
  TKelConstValue Fail(std::string Why) { return TKelConstValue{{}, std::move(Why)}; }
  bool Error(std::string Why) {
    if (fError.empty()) fError = std::move(Why);
    return false;
  }
  std::string_view Rest() const {
    const std::string_view r = t.substr(i);
    return r.size() > 20 ? r.substr(0, 20) : r;
  }

  void Blanks() {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
  }
  bool At(std::string_view Op) {
    Blanks();
    return t.substr(i).starts_with(Op);
  }

  // The binary operators by level, loosest first.
  static int LevelOf(std::string_view Rest, std::string_view& Op) {
    static constexpr struct {
      std::string_view Op;
      int Level;
    } ops[] = {{"||", -1}, {"&&", -1}, {"<<", 4}, {">>", 4}, {"|", 0}, {"^", 1},
               {"&", 2},   {"+", 5},   {"-", 5},  {"*", 6},  {"/", 6}, {"%", 6}};
    for (const auto& o : ops)
      if (Rest.starts_with(o.Op)) {
        Op = o.Op;
        return o.Level;
      }
    return -1;
  }

  bool Expr(int MinLevel, TKelUInt128& v) {
    if (++depth > kMaxNesting) return Error("the expression is nested too deeply");
    if (!Unary(v)) return false;
    for (;;) {
      Blanks();
      std::string_view op;
      const int level = LevelOf(t.substr(i), op);
      if (level < MinLevel) break;
      i += op.size();
      TKelUInt128 r = 0;
      if (!Expr(level + 1, r)) return false;
      if (!Apply(op, v, r)) return false;
    }
    --depth;
    return true;
  }

  bool Apply(std::string_view op, TKelUInt128& v, TKelUInt128 r) {
    if (op == "|") {
      v |= r;
    } else if (op == "^") {
      v ^= r;
    } else if (op == "&") {
      v &= r;
    } else if (op == "<<" || op == ">>") {
      if (r >= 128) return Error("a shift by " + DigitsOf(r, bdDec) + " bits");
      v = op == "<<" ? v << int(r) : v >> int(r);
    } else if (op == "+") {
      v += r;
    } else if (op == "-") {
      v -= r;
    } else if (op == "*") {
      v *= r;
    } else {
      if (r == 0) return Error("a division by zero");
      v = op == "/" ? v / r : v % r;
    }
    return true;
  }

  bool Unary(TKelUInt128& v) {
    Blanks();
    if (i >= t.size()) return Error("the expression ends too soon");
    const char c = t[i];
    if (c == '~' || c == '-' || c == '+' || c == '!') {
      ++i;
      if (++depth > kMaxNesting) return Error("the expression is nested too deeply");
      if (!Unary(v)) return false;
      --depth;
      v = c == '~' ? ~v : c == '-' ? ~v + 1 : c == '!' ? TKelUInt128(v == 0) : v;
      return true;
    }
    if (c == '(') {
      ++i;
      if (const auto type = Cast()) {
        if (!Unary(v)) return false;
        v &= WordMask(type->Bits);
        if (type->Signed && type->Bits < 128 && (v >> (type->Bits - 1)) & 1)
          v |= ~WordMask(type->Bits);
        return true;
      }
      if (!Expr(0, v)) return false;
      if (!At(")")) return Error("a '(' without its ')'");
      ++i;
      return true;
    }
    if (c >= '0' && c <= '9') return Literal(v);
    if (IsIdentStart(c)) {
      size_t j = i;
      while (j < t.size() && IsIdentChar(t[j])) ++j;
      return Error(Quoted(t.substr(i, j - i)) + " is not a constant");
    }
    return Error(Quoted(Rest()) + " cannot be read");
  }

  // After a "(": integer type words and ")", taken; otherwise nothing is taken.
  std::optional<TKelCType> Cast() {
    const size_t from = i;
    std::vector<std::string_view> words;
    for (;;) {
      Blanks();
      size_t j = i;
      while (j < t.size() && IsIdentChar(t[j])) ++j;
      const std::string_view w = t.substr(i, j - i);
      if (w.empty() || !IsIdentStart(w[0])) break;
      if (w != "const" && w != "volatile") {
        if (!KelIsCTypeWord(w)) break;
        words.push_back(w);
      }
      i = j;
    }
    const auto type = words.empty() ? std::nullopt : KelCIntegerType(words);
    if (type && At(")")) {
      ++i;
      return type;
    }
    i = from;
    return std::nullopt;
  }

  bool Literal(TKelUInt128& v) {
    size_t j = i;
    while (j < t.size() && (IsIdentChar(t[j]) || t[j] == '\'')) ++j;
    std::string_view s = t.substr(i, j - i);
    const std::string written(s);
    i = j;
    // The suffix: u, l, ll in any case and order.
    size_t end = s.size();
    int us = 0, ls = 0;
    while (end > 0) {
      const char c = s[end - 1];
      if (c == 'u' || c == 'U') {
        ++us;
      } else if (c == 'l' || c == 'L') {
        ++ls;
      } else {
        break;
      }
      --end;
    }
    unsigned radix = 10;
    size_t from = 0;
    if (end > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
      radix = 16;
      from = 2;
    } else if (end > 1 && s[0] == '0' && (s[1] == 'b' || s[1] == 'B')) {
      radix = 2;
      from = 2;
    } else if (end > 1 && s[0] == '0') {
      radix = 8;
      from = 1;
    }
    if (us > 1 || ls > 2 || end <= from) return Error(Quoted(written) + " is not a number");
    TKelUInt128 value = 0;
    bool any = false;
    char last = '\'';
    for (size_t k = from; k < end; ++k) {
      const char c = s[k];
      if (c == '\'') {
        if (last == '\'') return Error(Quoted(written) + " is not a number");
        last = c;
        continue;
      }
      unsigned d = 99;
      if (c >= '0' && c <= '9') d = unsigned(c - '0');
      if (c >= 'a' && c <= 'f') d = unsigned(c - 'a' + 10);
      if (c >= 'A' && c <= 'F') d = unsigned(c - 'A' + 10);
      if (d >= radix) return Error(Quoted(written) + " is not a number");
      if (value > (~TKelUInt128{0} - d) / radix)
        return Error(Quoted(written) + " does not fit in 128 bits");
      value = value * radix + d;
      any = true;
      last = c;
    }
    if (!any || last == '\'') return Error(Quoted(written) + " is not a number");
    v = value;
    return true;
  }

  std::string_view t;
  size_t i = 0;
  int depth = 0;
  std::string fError;
};

}  // namespace

TKelConstValue KelEvalConstant(std::string_view Expression) {
  return TEval(Expression).Run();
}
