// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The word arithmetic at every size of the table, 128 bits included, against a reference
// written straight on unsigned __int128 patterns: random words and the words at the edges.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/KelKitOperations.h"
#include "core/word/KelKitMath.h"
#include "core/word/KelKitWordBits.h"
#include "core/word/KelKitWordMath.h"
#include "core/word/KelKitWordModes.h"
#include "core/word/KelWord.h"
#include "core/word/KelWordErrors.h"
#include "support/KelWordPrint.h"

namespace {

using U = TKelUInt128;
using S = TKelInt128;

// A shift by the full 128 bits is undefined in C++, so that width takes the all-ones branch. Below
// it, 8 bits gives (1 << 8) - 1 = 0xFF.
U Mask(int Bits) {
  return Bits >= 128 ? ~U{0} : (U{1} << Bits) - 1;
}
// The pattern read as a signed number of its width.
S Signed(U Pattern, int Bits) {
  // Bits above the word are dropped first, so callers may pass a pattern with anything up there.
  Pattern &= Mask(Bits);
  // A set top bit takes 2^Bits off: 0xFF at 8 bits is 255 - 256 = -1. At 128 bits 2^Bits has no
  // representation, and the cast alone gives the signed reading.
  if (Bits < 128 && (Pattern >> (Bits - 1)) & 1) return S(Pattern) - S(U{1} << Bits);
  return S(Pattern);
}
// The width the word is reckoned in, as C promotes it.
int Reckoning(int Bits) {
  // Results of 8- and 16-bit words are therefore not cut back to the word: 0x7F + 0x01 at 8 bits
  // stays 128 and does not become -128.
  return Bits < 32 ? 32 : Bits;
}

TKelWord W(S V) {
  return TKelWord::FromInt128(V);
}

// The reference result of B Code A, or the message of its error.
std::string Reference(int Bits, char Code, U B, U A, TKelWord& Result) {
  const S b = Signed(B, Bits), a = Signed(A, Bits);
  const int r = Reckoning(Bits);
  switch (Code) {
    case '+':
      // The sum is formed on unsigned patterns, where wrapping is defined even at 128 bits, and
      // only then read as signed at the reckoning width. Minus and times do the same.
      Result = W(Signed(U(b) + U(a), r));
      return "";
    case '-':
      Result = W(Signed(U(b) - U(a), r));
      return "";
    case '*':
      Result = W(Signed(U(b) * U(a), r));
      return "";
    case '/':
    case '%': {
      // Tested after the word is cut out, so 0x100 at 8 bits counts as zero too.
      if (a == 0) return "Division by Zero";
      // The minimum is that of the reckoning width. An 8-bit -128 / -1 never matches it and gives
      // a plain 128 below.
      const S min = Signed(U{1} << (r - 1), r);
      // This pair must be caught before the division, since its quotient does not fit the signed
      // type at 128 bits. At 32 bits it is an error; at 64 and 128 the quotient wraps to the
      // minimum and the remainder is 0.
      if (b == min && a == -1) {
        if (Bits == 32) return "Integer overflow";
        Result = W(Code == '/' ? min : 0);
        return "";
      }
      Result = W(Code == '/' ? b / a : b % a);
      return "";
    }
    case '&':
      // Both operands are already sign-extended, so the bitwise results stay within the word's
      // signed range and need no further cut.
      Result = W(b & a);
      return "";
    case '|':
      Result = W(b | a);
      return "";
    case '^':
      Result = W(b ^ a);
      return "";
    case '!':
      Result = W(~(b ^ a));
      return "";
    case '?':
      Result = W(~(b | a));
      return "";
    default:  // '#'
      Result = W(~(b & a));
      return "";
  }
}

// 0, 1, -1, the edges of the word and its reckoning, single bits and random words of every
// length, some with bits above the word.
std::vector<U> Samples(int Bits, std::mt19937_64& Random) {
  // The order matters to the tests that step through this list: index 0 is zero, 3 is the word's
  // top bit alone and 5 is the word of all ones.
  std::vector<U> v = {0,          1,           ~U{0},    U{1} << (Bits - 1), Mask(Bits - 1),
                      Mask(Bits), U{1} << 127, Mask(127)};
  for (int i = 0; i < 120; ++i) {
    const U r = (U(Random()) << 64) | Random();
    // The shift of 0 to 127 varies the length of the number and stays below 128, where it would be
    // undefined.
    v.push_back(r >> (Random() % 128));
  }
  return v;
}

constexpr char kCodes[] = {'+', '-', '*', '/', '%', '&', '|', '^', '!', '?', '#'};

TEST(WordSizes, OperatorsAgainstTheReference) {
  // The fixed seed gives the same sequence of random draws on each run, so a failure can be
  // repeated.
  std::mt19937_64 random(33);
  for (const TKelWordSizeRow& row : kKelWordSizes) {
    const std::vector<U> v = Samples(row.Bits, random);
    // Steps of 3 and 5 thin out the pairs but still bring together index 3 and index 5, the most
    // negative word and -1, which reaches the overflow case of the reference. Index 0 on the right
    // gives the division by zero. Check both if the steps or the samples change.
    for (size_t i = 0; i < v.size(); i += 3)
      for (size_t j = 0; j < v.size(); j += 5)
        for (const char code : kCodes) {
          TKelWord want;
          const std::string error = Reference(row.Bits, code, v[i], v[j], want);
          SCOPED_TRACE(::testing::Message()
                       << row.Bits << " bits " << code << " " << KelWordTestText(v[i]) << " "
                       << KelWordTestText(v[j]));
          try {
            const TKelWord got = WordOperate(row.Size, char16_t(code), TKelWord::FromBits(v[i]),
                                             TKelWord::FromBits(v[j]));
            // Getting here means nothing was thrown, so an expected error fails the test. The
            // values are compared only without one, because the reference then has set its result.
            EXPECT_EQ(error, "");
            if (error.empty()) {
              EXPECT_EQ(got, want);
            }
          } catch (const EKelEngineError& e) {
            // When no error was expected the text is empty, so an unexpected exception shows up as
            // a mismatch here.
            EXPECT_EQ(e.what(), error);
          }
        }
  }
}

TEST(WordSizes, UnsignedDivisionAgainstTheReference) {
  std::mt19937_64 random(34);
  for (const TKelWordSizeRow& row : kKelWordSizes) {
    const std::vector<U> v = Samples(row.Bits, random);
    for (size_t i = 0; i < v.size(); i += 2)
      for (size_t j = 0; j < v.size(); j += 3) {
        const U b = v[i] & Mask(row.Bits), a = v[j] & Mask(row.Bits);
        // The reference itself would divide by zero. This also skips samples whose set bits all
        // lie above the word, such as 1 << 127 at 8 bits.
        if (a == 0) continue;
        for (const char code : {'/', '%'}) {
          const TKelWord got = WordOperateUnsigned(
              row.Size, char16_t(code), TKelWord::FromBits(v[i]), TKelWord::FromBits(v[j]));
          // Patterns are compared, so the sign under which the result is stored plays no part.
          EXPECT_EQ(WordPattern(got, row.Size), code == '/' ? b / a : b % a) << row.Bits;
        }
      }
  }
}

TEST(WordSizes, ShiftsAndRotationsAgainstTheReference) {
  std::mt19937_64 random(35);
  for (const TKelWordSizeRow& row : kKelWordSizes) {
    const int bits = row.Bits, r = Reckoning(bits);
    for (const U x : Samples(bits, random))
      for (int n = 0; n <= row.MaxShift(); n += (n < 10 || n > bits - 3) ? 1 : 7) {
        SCOPED_TRACE(::testing::Message() << bits << " bits " << KelWordTestText(x) << " by " << n);
        const TKelWord v = TKelWord::FromBits(x);
        const U word = x & Mask(bits);
        // The word is sign-extended to the reckoning width before shifting. At 8 bits 0x80 becomes
        // 0xFFFFFF80, and one step right gives 0x7FFFFFC0, whose low byte is 0xC0. From 32 bits up
        // there is no extension, and zeros come in at the top.
        const U extended = U(Signed(word, bits)) & Mask(r);
        // A count of the word's width or more gives 0, even where the reckoning width still has
        // room: 1 by 8 at 8 bits is 0, not 256.
        const TKelWord shl = n >= bits ? 0 : W(Signed((extended << n) & Mask(r), r));
        const TKelWord shr = n >= bits ? 0 : W(Signed(extended >> n, r));
        EXPECT_EQ(WordShl(row.Size, v, n), shl);
        EXPECT_EQ(WordShr(row.Size, v, n), shr);
        // The modes: zeros or copies of the top bit at every size, the word's value.
        const TKelWord logical = n >= bits ? 0 : W(Signed(word >> n, bits));
        const S s = Signed(word, bits);
        // Past the width only copies of the sign are left: -1 for a negative word, 0 otherwise.
        const TKelWord arithmetic = W(n >= bits ? (s < 0 ? -1 : 0) : s >> n);
        EXPECT_EQ(WordShrMode(row.Size, v, n, smLogical), logical);
        EXPECT_EQ(WordShrMode(row.Size, v, n, smArithmetic), arithmetic);
        // A full turn leaves the word as it is. The zero case is kept apart because shifting by
        // bits - 0 would be undefined at 128 bits.
        const int k = n % bits;
        const U rol = k == 0 ? word : ((word << k) | (word >> (bits - k))) & Mask(bits);
        const U ror = k == 0 ? word : ((word >> k) | (word << (bits - k))) & Mask(bits);
        EXPECT_EQ(WordRol(row.Size, v, n), W(Signed(rol, bits)));
        EXPECT_EQ(WordRor(row.Size, v, n), W(Signed(ror, bits)));
      }
  }
}

// The flags from the exact result: one bit more than the word for + and -, and the product
// checked by division.
TKelWordFlags ReferenceFlags(int Bits, char Code, U B, U A) {
  const U ub = B & Mask(Bits), ua = A & Mask(Bits);
  const S sb = Signed(ub, Bits), sa = Signed(ua, Bits);
  const U top = U{1} << (Bits - 1);
  switch (Code) {
    case '+': {
      const U sum = (ub + ua) & Mask(Bits);
      // Below 128 bits the carry is the bit just above the word: 0xFF + 0x01 = 0x100 at 8 bits. At
      // 128 there is no such bit, but a wrapped sum is smaller than either operand.
      const bool carry = Bits == 128 ? sum < ub : ((ub + ua) >> Bits) != 0;
      // Signed overflow: both operands of one sign, the sum of the other.
      const bool overflow = ((~(ub ^ ua) & (ub ^ sum)) & top) != 0;
      return {carry, overflow};
    }
    case '-': {
      const U diff = (ub - ua) & Mask(Bits);
      // Carry is the borrow. Overflow needs operands of different signs and a result whose sign
      // differs from the left one: 0x80 - 0x01 = 0x7F at 8 bits overflows without a borrow.
      return {ub < ua, (((ub ^ ua) & (ub ^ diff)) & top) != 0};
    }
    case '*': {
      // Dividing the maximum avoids forming a product that may not fit: 0x10 * 0x10 at 8 bits
      // carries because 16 > 255 / 16 = 15.
      const bool carry = ua != 0 && ub > Mask(Bits) / ua;
      bool overflow = false;
      if (sa != 0 && sb != 0) {
        const bool negative = (sa < 0) != (sb < 0);
        // Negating as unsigned also gives the right magnitude for the most negative word, which
        // has no positive signed counterpart.
        const U ma = sa < 0 ? U(0) - U(sa) : U(sa), mb = sb < 0 ? U(0) - U(sb) : U(sb);
        // A negative product may reach one further than a positive one. At 8 bits -128 * 1 fits
        // the limit of 128, while -128 * -1 exceeds 127.
        const U limit = negative ? top : top - 1;
        overflow = mb > limit / ma;
      }
      return {carry, overflow};
    }
    default:
      return {};
  }
}

TEST(WordSizes, FlagsAgainstTheExactResult) {
  std::mt19937_64 random(36);
  for (const TKelWordSizeRow& row : kKelWordSizes) {
    const std::vector<U> v = Samples(row.Bits, random);
    for (size_t i = 0; i < v.size(); i += 2)
      for (size_t j = 0; j < v.size(); j += 3)
        for (const char code : {'+', '-', '*'}) {
          const TKelWordFlags got = WordFlags(row.Size, char16_t(code), TKelWord::FromBits(v[i]),
                                              TKelWord::FromBits(v[j]));
          const TKelWordFlags want = ReferenceFlags(row.Bits, code, v[i], v[j]);
          EXPECT_EQ(got.Carry, want.Carry) << row.Bits << " " << code << " "
                                           << KelWordTestText(v[i]) << " " << KelWordTestText(v[j]);
          EXPECT_EQ(got.Overflow, want.Overflow)
              << row.Bits << " " << code << " " << KelWordTestText(v[i]) << " "
              << KelWordTestText(v[j]);
        }
  }
}

// Every word function of the operation catalogue against a loop over the word's bits, at
// every size. A new row without its reference here fails: write the loop it must match.
TEST(WordSizes, EveryWordFunctionOfTheCatalogueAgainstALoopOverTheBits) {
  using TReference = U (*)(U Word, int Bits);
  // The keys must match the catalogue's names exactly. Each loop receives a word already cut to
  // its width.
  const std::map<std::string_view, TReference> references = {
      {"PopCount",
       [](U w, int bits) {
         U n = 0;
         for (int i = 0; i < bits; ++i) n += (w >> i) & 1;
         return n;
       }},
      {"LeadingZeros",
       [](U w, int bits) {
         int n = 0;
         while (n < bits && !((w >> (bits - 1 - n)) & 1)) ++n;
         return U(n);
       }},
      {"TrailingZeros",
       [](U w, int bits) {
         int n = 0;
         while (n < bits && !((w >> n) & 1)) ++n;
         return U(n);
       }},
      {"BitReverse",
       [](U w, int bits) {
         U r = 0;
         for (int i = 0; i < bits; ++i) r |= ((w >> i) & 1) << (bits - 1 - i);
         return r;
       }},
      {"ByteSwap",
       [](U w, int bits) {
         U r = 0;
         // Byte i moves to the mirrored place: 0x1234 at 16 bits becomes 0x3412, and an 8-bit word
         // keeps its one byte.
         for (int i = 0; i < bits / 8; ++i) r |= ((w >> (8 * i)) & 0xFF) << (bits - 8 - 8 * i);
         return r;
       }},
  };
  std::mt19937_64 random(7);
  int functions = 0;
  for (const TKelOpDef& op : kKelOps) {
    if (op.Call.Kind != TKelOpCall::kWord) continue;
    ++functions;
    const auto reference = references.find(op.Name);
    // A fatal assertion, since the missing entry would be dereferenced below.
    ASSERT_NE(reference, references.end()) << "no reference for " << op.Name;
    for (const TKelWordSizeRow& row : kKelWordSizes)
      for (const U x : Samples(row.Bits, random)) {
        const U want = reference->second(x & Mask(row.Bits), row.Bits) & Mask(row.Bits);
        const TKelWord got = op.Call.Word(row.Size, TKelWord::FromBits(x));
        EXPECT_EQ(WordPattern(got, row.Size), want)
            << op.Name << " of " << KelWordTestText(x) << " at " << row.Bits;
        EXPECT_EQ(got, W(Signed(want, row.Bits))) << op.Name << ": kept as the word's value";
      }
  }
  // Each row counted has found its reference, so a smaller count points to a reference that no row
  // uses.
  EXPECT_EQ(functions, int(references.size())) << "a reference for a row that went";
}

TEST(WordSizes, BitQuestionsAndTheTableAt128Bits) {
  const TKelWordSizeRow& row = KelWordSize(eb128Bits);
  EXPECT_EQ(row.Bits, 128);
  EXPECT_EQ(row.Text, "128 bits");
  EXPECT_EQ(row.HexDigits(), 32);
  EXPECT_EQ(row.OctDigits(), 43);
  EXPECT_EQ(row.DecDigits(), 40);
  EXPECT_EQ(row.MaxShift(), 128);
  const TKelWord top = TKelWord::FromBits(U{1} << 127);
  EXPECT_EQ(WordPopCount(eb128Bits, TKelWord(-1)), 128);
  EXPECT_EQ(WordLeadingZeros(eb128Bits, 0), 128);
  EXPECT_EQ(WordLeadingZeros(eb128Bits, 1), 127);
  EXPECT_EQ(WordTrailingZeros(eb128Bits, top), 127);
  EXPECT_EQ(WordBitReverse(eb128Bits, 1), top);
  EXPECT_EQ(WordByteSwap(eb128Bits, 0x12), TKelWord::FromBits(U{0x12} << 120));
  EXPECT_EQ(WordNot(eb128Bits, 0), -1);
  // The sign-keeping size change, into and out of 128 bits.
  EXPECT_EQ(WordExtend(TKelWord(0xFF), eb8Bits, eb128Bits),
            TKelWord::FromBits((U{1} << 127) | 0x7F));
  EXPECT_EQ(WordExtend(top, eb128Bits, eb8Bits), 0x80);
  // The shift-left flags at the word's end.
  EXPECT_EQ(WordShlFlags(eb128Bits, 1, 127), (TKelWordFlags{false, true}));
  EXPECT_EQ(WordShlFlags(eb128Bits, 2, 127), (TKelWordFlags{true, true}));
  EXPECT_EQ(WordShlFlags(eb128Bits, 1, 128), (TKelWordFlags{true, true}));
}

// One way of dispatching on a size: every row's types have the row's width.
TEST(WordSizes, TheDispatchGivesEachRowItsTypes) {
  for (const TKelWordSizeRow& row : kKelWordSizes) {
    // Row and width are packed into one number: row 0 with 8-bit types gives 1008. Widths stay
    // below 1000, so the two parts cannot mix, and the size's enumerator must equal its row index.
    const int bits = KelWordDispatch(row.Size, []<int Row, class T>() {
      return int(sizeof(typename T::U)) * 8 + 1000 * (Row + 1);
    });
    EXPECT_EQ(bits, row.Bits + 1000 * (row.Size + 1));
  }
}

}  // namespace
