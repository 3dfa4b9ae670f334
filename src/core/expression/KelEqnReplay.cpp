// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/expression/KelEqnReplay.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/expression/KelEqnWords.h"
#include "core/text/KelKitConvert.h"
#include "core/text/KelKitDigits.h"
#include "core/text/KelKitLiterals.h"
#include "core/text/KelKitNumberReader.h"
#include "core/word/KelKitWordMath.h"

namespace {

// The lookup without touching `Unknown`, so that trying ever shorter beginnings of a long
// number costs nothing per try.
char Lookup(std::string_view Word, bool& Known) {
  return EqnWordToken(Word, Known);
}

inline bool IsBlankOrControl(char c) {
  return static_cast<unsigned char>(c) <= 32;
}
inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
inline bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f');
}
inline bool IsNumberChar(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'' || c == '_';
}
inline char ToLower(char c) {
  return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Gives the engine its history switch back as it was, however the replay ends.
class TKeptHistory {
 public:
  explicit TKeptHistory(TKelVextalEngine& Engine) : E_(Engine), Was_(Engine.GetKeepHistory()) {}
  ~TKeptHistory() { E_.SetKeepHistory(Was_); }
  TKeptHistory(const TKeptHistory&) = delete;
  TKeptHistory& operator=(const TKeptHistory&) = delete;

 private:
  TKelVextalEngine& E_;
  bool Was_;
};

class TKelTokeniser {
 public:
  TKelTokeniser(std::string_view W, std::string& Unknown, const TKelTokenStart& Start)
      : W_(W),
        Unknown_(Unknown),
        Base_(Start.Base),
        Size_(KelSizeInBase(Start.Size, Start.Base, Start.DecKeepsSize)),
        Unsigned_(Start.Unsigned),
        DecKeepsSize_(Start.DecKeepsSize) {}

  std::string Run() {
    R_.reserve(W_.size() + 1);
    for (size_t p = 0; p < W_.size(); ++p) {
      char c = ToLower(W_[p]);
      if (IsBlankOrControl(c)) {
        FlushShiftCount(p, c);
        if (!Word_.empty()) ProcessWord();
        Word_.clear();
      } else if (EqnIsTokenChar(c)) {
        if (!Word_.empty()) ProcessWord();
        FlushNumber();
        R_ += c;
        Word_.clear();
      } else if (!Word_.empty() || !ReadLiteral(p)) {
        FlushShiftCount(p, c);
        // The word never holds a blank: a character only turns blank (a digit of a shift
        // count) while the word is empty, so trimming the word comes down to this test.
        if (!IsBlankOrControl(c)) Word_ += c;
      }
      if (!Unknown_.empty()) {
        R_.clear();
        return std::move(R_);
      }
    }
    if (!Word_.empty()) ProcessWord();
    FlushNumber();
    if (!Unknown_.empty()) R_.clear();  // never hand out half a token string
    return std::move(R_);
  }

 private:
  void ProcessWord() {
    bool known;
    const char code = Lookup(Word_, known);
    LastCode_ = code;
    if (!known && IsHexDigit(Word_.back())) {
      // Shorten from the end until a beginning is a known word (or nothing is left); what
      // was cut off follows that word's code as digits.
      size_t k = Word_.size();
      char last = ' ';
      while (k > 0) {
        --k;
        last = Lookup(std::string_view(Word_).substr(0, k), known);
        if (known) break;
      }
      Emit(last);
      LastCode_ = last;
      // The digits after the word are a number of their own, as at the start of a word; after
      // a shift word the first of them is the count character itself, as it always was.
      const std::string_view tail = std::string_view(Word_).substr(k);
      const std::string number = NumberText(tail);
      const TKelNumberScan scan = number.empty() || EqnTokenTakesCount(last)
                                      ? TKelNumberScan{}
                                      : KelScanNumber(number, 0, Base_);
      if (scan.State == TKelNumberScan::Read && scan.End == number.size()) {
        Number_ += number;
      } else if (scan.State == TKelNumberScan::Refused && !HasLetterOfNoNumber(number)) {
        Unknown_.assign(Word_);
      } else {
        FlushNumber();
        R_.append(tail);  // as it stands: no number here, and what it holds is replayed
      }
    } else if (!known && Word_.front() == 'x') {
      // "x" glued to a word multiplies by it.
      FlushNumber();
      R_ += EqnToken(TKelEqnOp::Multiply);
      if (Word_.size() > 1) {
        std::string_view rest = std::string_view(Word_).substr(1);
        Emit(Lookup(rest, known));
        if (!known) Unknown_.assign(rest);
      }
    } else {
      Emit(code);
      if (!known) Unknown_ = Word_;
    }
  }

  // A token, following the base and word size that the replay will be in when it reaches it.
  void Emit(char Token) {
    FlushNumber();
    R_ += Token;
    const TKelModeWordDef* m = EqnModeOfToken(Token);
    if (!m) return;
    if (m->Set == KelSetBaseWord) {
      Base_ = static_cast<TKelBaseDisplay>(m->Value);
      Size_ = KelSizeInBase(Size_, Base_, DecKeepsSize_);  // as the engine's change to Dec does
    } else if (m->Set == KelSetBitsWord) {
      Size_ = static_cast<TKelBitSize>(m->Value);
    } else if (m->Set == KelSetUnsignedWord) {
      Unsigned_ = m->Value != 0;
    }
  }

  // A number at the start of a word, read by the one number reader as a pasted text is: the
  // digits of its word in the base the replay is in there, as if typed, or after a shift word
  // its count. Hex digits that are no digits of the base are dropped first, as the engine
  // ignores them when typed ("12" is 1 in Bin); a word that is only such digits, a word the
  // tokeniser knows and a word that is no number are left to the words' rules. A number that
  // is refused (a stray separator, more than 128 bits) is the word not understood.
  bool ReadLiteral(size_t& p) {
    if (p > 0 && !IsBlankOrControl(W_[p - 1]) && !EqnIsTokenChar(ToLower(W_[p - 1]))) return false;
    if (!IsHexDigit(ToLower(W_[p])) && W_[p] != '\'' && W_[p] != '_') return false;
    // The number's characters: letters, digits and separators (any other ends it, and is left
    // to the words' rules, which ignore what they do not know).
    size_t end = p;
    while (end < W_.size() && IsNumberChar(W_[end]) && !EqnIsTokenChar(ToLower(W_[end]))) ++end;
    const std::string_view word = W_.substr(p, end - p);
    std::string small(word);
    for (char& c : small) c = ToLower(c);
    bool known;
    Lookup(small, known);
    if (known) return false;
    // A shift's count is decimal whatever the base (FlushShiftCount reads it); only a
    // prefixed literal is read here.
    const bool prefixed = word.size() > 1 && word[0] == '0' && IsPrefixMark(word[1]);
    if (EqnTokenTakesCount(LastCode_) && !prefixed) return false;
    const std::string number = NumberText(word);
    if (number.empty()) return false;
    const TKelNumberScan scan = KelScanNumber(number, 0, Base_);
    if (scan.State == TKelNumberScan::Read && scan.End == number.size()) {
      if (EqnTokenTakesCount(LastCode_)) {
        EmitNumber(scan.Bits, true);
        LastCode_ = ' ';
      } else if (prefixed) {
        // The literal's word in the base, which a number next to it continues.
        for (const char d : DigitsOf(WordPattern(TKelWord::FromBits(scan.Bits), Size_), Base_))
          Number_ += ToLower(d);
        LastCode_ = ' ';
      } else {
        Number_ += number;
        LastCode_ = ' ';
      }
      p = end - 1;
      return true;
    }
    // A prefixed literal must be whole; another word with a letter no number has is the
    // words' business ("foo1"); a number with a stray separator, or too wide, is the word not
    // understood.
    if (!prefixed && (scan.State == TKelNumberScan::None || HasLetterOfNoNumber(number)))
      return false;
    Unknown_.assign(word);
    return true;
  }

  // The word's number as the reader is to see it: a prefixed literal as it is, otherwise without
  // the hex digits that are no digits of the base; empty when no digit of the base is left.
  // A letter that is no digit of the base and no part of a prefix or a suffix (u, l).
  bool HasLetterOfNoNumber(std::string_view Number) const {
    const bool prefixed = Number.size() > 1 && Number[0] == '0' && IsPrefixMark(Number[1]);
    for (size_t i = prefixed ? 2 : 0; i < Number.size(); ++i) {
      const char c = ToLower(Number[i]);
      const bool letter = c >= 'a' && c <= 'z';
      const TKelBaseDisplay base = prefixed ? PrefixBase(Number[1]) : Base_;
      if (letter && !IsDigitOfBase(static_cast<unsigned char>(c), base) && c != 'u' && c != 'l')
        return true;
    }
    return false;
  }
  static TKelBaseDisplay PrefixBase(char Mark) {
    const char m = ToLower(Mark);
    return m == 'x' ? bdHex : m == 'o' ? bdOct : bdBin;
  }
  bool IsPrefixMark(char Mark) const {
    const char m = ToLower(Mark);
    return m == 'x' || m == 'o' || (m == 'b' && Base_ != bdHex);
  }
  std::string NumberText(std::string_view Word) const {
    if (Word.size() > 1 && Word[0] == '0' && IsPrefixMark(Word[1])) return std::string(Word);
    std::string kept;
    bool any = false;
    for (const char c : Word) {
      const bool digit = IsDigitOfBase(static_cast<unsigned char>(c), Base_);
      if (IsHexDigit(ToLower(c)) && !digit) continue;
      any = any || digit;
      kept += c;
    }
    return any ? kept : std::string();
  }

  // The numbers read since the last token, with nothing but blanks between them, are one
  // number, as their digits typed one after the other are.
  void FlushNumber() {
    if (Number_.empty()) return;
    const TKelNumberScan scan = KelScanNumber(Number_, 0, Base_);
    if (scan.State == TKelNumberScan::Read && scan.End == Number_.size())
      EmitNumber(scan.Bits, false);
    else
      Unknown_.assign(Number_);
    Number_.clear();
  }

  // A number read: a shift's count, or the digits of its word, as if typed.
  void EmitNumber(TKelUInt128 Bits, bool Count) {
    if (Count) {
      const TKelUInt128 most = TKelUInt128(KelWordSize(Size_).MaxShift());
      R_ += char(static_cast<unsigned char>(Bits < most ? Bits : most));
    } else {
      const TKelUInt128 word = WordPattern(TKelWord::FromBits(Bits), Size_);
      // Dec takes the word's unsigned digits: a sign would be an operator here. A word with
      // its top bit set has more of them than the signed reading takes, so it is typed in the
      // unsigned reading, and the switch back writes it as the signed number it is.
      const bool wrap = Base_ == bdDec && !Unsigned_ && word > (WordMask(WordBits(Size_)) >> 1);
      R_ += ' ';
      if (wrap) R_ += EqnModeToken(KelSetUnsignedWord, 1);
      // Tokens hold small hex digits, as the tokeniser makes every letter small.
      for (const char d : DigitsOf(word, Base_)) R_ += ToLower(d);
      if (wrap) R_ += EqnModeToken(KelSetUnsignedWord, 0);
    }
  }

  // The digits after a shift or rotate word become one count character.
  void FlushShiftCount(size_t p, char& c) {
    if (!Word_.empty() || !EqnTokenTakesCount(LastCode_)) return;
    if (IsBlankOrControl(c) && Pending_ == 0) return;
    if (IsDigit(c)) {
      // As many digits as the word's largest count has: two up to 64 bits, three at 128.
      const int most = KelWordSize(Size_).MaxShift() >= 100 ? 3 : 2;
      Pending_ = uint16_t(Pending_ * 10 + (c - '0'));
      if (++PendingDigits_ >= most || p + 1 == W_.size()) {
        R_ += char(static_cast<unsigned char>(
            std::min<unsigned>(Pending_, 255u)));
        Pending_ = 0;
        PendingDigits_ = 0;
        LastCode_ = ' ';
      }
      c = ' ';
    } else if (Pending_ != 0) {
      R_ += char(Pending_);
      Pending_ = 0;
      PendingDigits_ = 0;
      LastCode_ = ' ';
    } else {
      R_ += '\x01';
    }
  }

  std::string_view W_;
  std::string& Unknown_;
  TKelBaseDisplay Base_;
  TKelBitSize Size_;
  bool Unsigned_;
  bool DecKeepsSize_;
  std::string R_;
  std::string Word_;
  std::string Number_;  // the number being read, in the base
  char LastCode_ = ' ';
  uint16_t Pending_ = 0;
  int PendingDigits_ = 0;
};

}  // namespace

char CheckFunction(std::string_view SubS, std::string& Unknown) {
  bool known;
  const char code = Lookup(SubS, known);
  if (!known) Unknown.assign(SubS);
  return code;
}

std::string TokeniseStr(std::string_view S, std::string& Unknown, const TKelTokenStart& Start) {
  Unknown.clear();
  return TKelTokeniser(TrimBlanks(S), Unknown, Start).Run();
}

void ReplayTokens(TKelVextalEngine& Engine, std::string_view R, bool KeepHistory) {
  // A long expression writes a history line for nearly every token; without a reader the
  // engine writes none.
  const TKeptHistory kept(Engine);
  if (!KeepHistory) Engine.SetKeepHistory(false);
  bool skip = false;
  for (size_t i = 0; i < R.size(); ++i) {
    if (skip) {
      skip = false;
      continue;
    }
    const char c = R[i];
    int32_t count = 0;
    if (EqnTokenTakesCount(c)) {
      count = i + 1 < R.size() ? static_cast<unsigned char>(R[i + 1]) : 1;
      skip = count != 0;
    }
    try {
      // No token is a hex digit (the catalogue makes sure of that).
      if (IsHexDigit(c))
        Engine.InputDigit(char16_t(c));
      else
        RunEqnToken(Engine, c, count);
    } catch (const std::runtime_error&) {
      // The replay engine has no handlers and nobody to tell; it carries on like the
      // engine does after the errors it handles itself.
    }
  }
  try {
    Engine.DoEquals();
  } catch (const std::runtime_error&) {
  }
}

TKelReplayResult ComputeTokens(std::string_view R, const TKelEngineModes& Fresh) {
  std::shared_ptr<TKelVextalEngine> engine = std::make_shared<TKelVextalEngine>();
  engine->SetModes(Fresh);
  TKelReplayResult result;
  // The replay goes on after an error, as the window does; only an error it ends in is its
  // answer (a recorded session may hold an error that later keys left behind).
  std::string last;
  engine->OnError = [&last](TKelVextalEngine& e) { last = e.GetLastError(); };
  ReplayTokens(*engine, R, false);
  engine->OnError = {};
  if (engine->GetDisplayStr() == "Error!") result.Error = last;
  try {
    result.Value = engine->GetDisplayValue();
  } catch (const std::runtime_error&) {
    result.Value = 0;
  }
  result.Modes = engine->GetModes();
  return result;
}

TKelReplayResult ComputeTokens(std::string_view R, bool PrefixFunctions, bool Precedence) {
  TKelEngineModes fresh;
  fresh.PrefixFunctions = PrefixFunctions;
  fresh.Precedence = Precedence;
  return ComputeTokens(R, fresh);
}
