// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random expression trees, written as C text with as few brackets as C's precedence allows and
// read by the language, against the same trees computed by C++ on the fixed-width types
// (int8_t ... uint64_t, __int128 and unsigned __int128); and nesting far past any machine stack.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/clang/KelCExpr.h"
#include "core/text/KelKitDigits.h"
#include "support/KelWordPrint.h"

namespace {

// __extension__ keeps a pedantic build from complaining about the 128-bit types, which are not
// standard C++.
__extension__ typedef __int128 I128;
__extension__ typedef unsigned __int128 U128;

// The C type of a word size and reading.
template <int N, bool Signed>
struct TType;
// The general template is only declared, so a width without a specialization fails to compile.
template <>
struct TType<8, true> {
  using T = int8_t;
};
template <>
struct TType<8, false> {
  using T = uint8_t;
};
template <>
struct TType<16, true> {
  using T = int16_t;
};
template <>
struct TType<16, false> {
  using T = uint16_t;
};
template <>
struct TType<32, true> {
  using T = int32_t;
};
template <>
struct TType<32, false> {
  using T = uint32_t;
};
template <>
struct TType<64, true> {
  using T = int64_t;
};
template <>
struct TType<64, false> {
  using T = uint64_t;
};
template <>
struct TType<128, true> {
  using T = I128;
};
template <>
struct TType<128, false> {
  using T = U128;
};

enum TNodeKind { kLeaf, kUnary, kBinary, kTernary, kCast, kCall };

// A node owns its children, in the order they are written: a ternary has condition, then and else;
// rol and ror have value and count; other calls, unary operators and casts have one child.
struct TNode {
  TNodeKind Kind = kLeaf;
  std::string Op;  // "+", "<<", "-" (unary), "popcount", "rol"; a cast's type
  U128 Leaf = 0;   // a leaf's pattern (its low word-size bits)
  std::vector<std::unique_ptr<TNode>> Kids;
};

// ">>>" is the language's own operator, a right shift that fills with zeros whatever the sign.
const char* const kBinaryOps[] = {"*", "/",  "%",  "+",  "-", "<<", ">>", ">>>", "<", "<=",
                                  ">", ">=", "==", "!=", "&", "^",  "|",  "&&",  "||"};
const char* const kUnaryOps[] = {"-", "+", "~", "!"};
// TReference::Cast compares these spellings one by one and takes what is left as u128, so a type
// added here needs a branch there.
const char* const kCasts[] = {"int8_t", "uint8_t", "i16",      "u16",      "int32_t",
                              "u32",    "i64",     "uint64_t", "int128_t", "u128"};
// TReference::Call treats a one-argument name it does not test for as bswap, so a new function
// needs its own branch there as well.
const char* const kCalls[] = {"popcount", "clz", "ctz", "bitrev", "bswap", "rol", "ror"};

// A higher number binds tighter. Only the order matters, and Operand compares against level + 1,
// so the levels must stay whole numbers without ties between C's groups.
int PrecedenceOf(const TNode& Node) {
  if (Node.Kind == kTernary) return 1;
  if (Node.Kind != kBinary) return 12;  // leaves, unary operators, casts and calls
  const std::string& o = Node.Op;
  if (o == "*" || o == "/" || o == "%") return 11;
  if (o == "+" || o == "-") return 10;
  if (o == "<<" || o == ">>" || o == ">>>") return 9;
  if (o == "<" || o == "<=" || o == ">" || o == ">=") return 8;
  if (o == "==" || o == "!=") return 7;
  if (o == "&") return 6;
  if (o == "^") return 5;
  if (o == "|") return 4;
  if (o == "&&") return 3;
  return 2;  // ||
}

// One random stream decides shapes, leaves, bases and spellings, so an added or moved draw changes
// all the trees that follow for the same seed.
class TGenerator {
 public:
  TGenerator(uint64_t Seed, int Bits) : fRandom(Seed), fBits(Bits) {}

  std::unique_ptr<TNode> Tree(int Depth) {
    auto node = std::make_unique<TNode>();
    // At depth 0 the pick is forced to a leaf, which ends the recursion. Otherwise, out of 16: 4
    // leaf, 2 unary, 1 cast, 1 call, 1 ternary and 7 binary.
    const unsigned pick = Depth <= 0 ? 0 : fRandom() % 16;
    if (pick < 4) {
      node->Kind = kLeaf;
      node->Leaf = LeafValue();
    } else if (pick < 6) {
      node->Kind = kUnary;
      node->Op = kUnaryOps[fRandom() % 4];
      node->Kids.push_back(Tree(Depth - 1));
    } else if (pick < 7) {
      node->Kind = kCast;
      node->Op = kCasts[fRandom() % std::size(kCasts)];
      node->Kids.push_back(Tree(Depth - 1));
    } else if (pick < 8) {
      node->Kind = kCall;
      node->Op = kCalls[fRandom() % std::size(kCalls)];
      node->Kids.push_back(Tree(Depth - 1));
      // Text and Eval tell a rotation from the other calls by this second child.
      if (node->Op == "rol" || node->Op == "ror") node->Kids.push_back(Tree(Depth - 1));
    } else if (pick < 9) {
      node->Kind = kTernary;
      for (int i = 0; i < 3; ++i) node->Kids.push_back(Tree(Depth - 1));
    } else {
      node->Kind = kBinary;
      node->Op = kBinaryOps[fRandom() % std::size(kBinaryOps)];
      node->Kids.push_back(Tree(Depth - 1));
      node->Kids.push_back(Tree(Depth - 1));
    }
    return node;
  }

  // The text of a tree: brackets only where C's precedence needs them, and now and then one
  // more; numbers in every form the language reads.
  std::string Text(const TNode& Node, TKelBaseDisplay Base) {
    switch (Node.Kind) {
      case kLeaf:
        return Number(Node.Leaf, Base);
      case kUnary:
        // Level 12 leaves a nested unary operator without brackets, so minus of minus 7 is written
        // "--7". The language reads that as two signs, where C would see a decrement.
        return Node.Op + Operand(*Node.Kids[0], Base, 12);
      case kCast:
        return "(" + Node.Op + ")" + Operand(*Node.Kids[0], Base, 12);
      case kCall: {
        std::string s = Node.Op + "(" + Text(*Node.Kids[0], Base);
        if (Node.Kids.size() > 1) s += ", " + Text(*Node.Kids[1], Base);
        return s + ")";
      }
      case kTernary:
        // A ternary as the condition needs brackets (level 2), one in the last place does not
        // (level 1), since ?: groups to the right. The middle is enclosed by ? and : and takes
        // anything.
        return Operand(*Node.Kids[0], Base, 2) + " ? " + Text(*Node.Kids[1], Base) + " : " +
               Operand(*Node.Kids[2], Base, 1);
      case kBinary: {
        const int p = PrecedenceOf(Node);
        // The right child needs one level more because binary operators group to the left: (a - b)
        // - c is written a - b - c, while a - (b - c) keeps its brackets.
        return Operand(*Node.Kids[0], Base, p) + " " + Node.Op + " " +
               Operand(*Node.Kids[1], Base, p + 1);
      }
    }
    return {};
  }

  TKelBaseDisplay Base() { return TKelBaseDisplay(fRandom() % 4); }

 private:
  // A child that binds at least at Level needs no brackets.
  std::string Operand(const TNode& Node, TKelBaseDisplay Base, int Level) {
    const std::string text = Text(Node, Base);
    // The second draw happens only when no brackets are needed; one time in eight it adds
    // redundant ones.
    if (PrecedenceOf(Node) < Level || fRandom() % 8 == 0) return "(" + text + ")";
    return text;
  }

  U128 LeafValue() {
    // At 8 bits mask is 0xFF and top is 0x80. The cases below favour the edges of the word: the
    // sign bit alone, the greatest signed value and all ones.
    const U128 mask = WordMask(fBits), top = U128(1) << (fBits - 1);
    switch (fRandom() % 6) {
      case 0:
        return fRandom() % 4;  // 0 divides, -1 and 1 too
      case 1:
        // At 8 bits this gives 0 to 9, so shifts and rotations meet counts below, at and above the
        // width.
        return U128(fRandom() % (fBits + 2));  // a count around the word size
      case 2:
        return top & mask;
      case 3:
        return (top - 1) & mask;
      case 4:
        return mask;
      default:
        // The random right shift makes short numbers as likely as long ones. >> binds tighter than
        // &, so the mask comes last.
        return ((U128(fRandom()) << 64) | fRandom()) >> (fRandom() % 128) & mask;
    }
  }

  std::string Number(U128 V, TKelBaseDisplay Base) {
    std::string s;
    switch (fRandom() % 6) {
      case 0:
        s = "0x" + DigitsOf(V, bdHex);
        break;
      case 1:
        s = "0b" + DigitsOf(V, bdBin);
        break;
      case 2:
        s = "0o" + DigitsOf(V, bdOct);
        break;
      case 3:
        // A printable character is written as itself, 65 as 'A'; the quote and the backslash would
        // need an escape and go on as digits. Returning here skips the separator and suffix below.
        if (V >= 32 && V < 127 && V != '\'' && V != '\\') return std::string("'") + char(V) + "'";
        [[fallthrough]];
      case 4:
        s = DigitsOf(V, bdDec);
        // Plain decimal digits would be read in the base in force, 10 as sixteen in Hex, so
        // outside Dec the number gets a 0x prefix.
        if (Base != bdDec) s = "0x" + DigitsOf(V, bdHex);
        break;
      default:
        s = DigitsOf(V, Base);  // the base in force: no leading zero, so never "0b..." in Hex
        break;
    }
    // A letter after the leading 0 means 0x, 0b or 0o, whose two characters are not digits to be
    // separated.
    const size_t prefix = s.size() > 1 && s[0] == '0' && !IsDigitOfBase(s[1], bdDec) ? 2 : 0;
    // Three digits are the least that leave one before the separator: 0x123 becomes 0x1'23.
    if (s.size() >= prefix + 3 && fRandom() % 4 == 0) s.insert(s.size() - 2, "'");
    // Only prefixed numbers get the suffix, and it must not change the value, as the reference
    // knows nothing of it.
    if (s[0] == '0' && s.size() > 1 && fRandom() % 4 == 0) s += "u";
    return s;
  }

  std::mt19937_64 fRandom;
  int fBits;
};

// The tree computed by C++ on T, in C's order, evaluating only what C evaluates. The
// language's definitions where C leaves a case undefined: / and % of the most negative by -1,
// shift counts of the width or more.
template <class T>
class TReference {
 public:
  static constexpr int kBits = int(sizeof(T)) * 8;
  // Found by comparing, which also holds for I128, where std::is_signed can be false in a strict
  // standard mode.
  static constexpr bool kSigned = T(-1) < T(0);

  // Never reset, so one object computes one tree.
  bool Failed = false;
  std::string Message;

  T Eval(const TNode& Node) {
    // After a failure the remaining nodes return 0 without computing, so Message keeps the first
    // error in evaluation order.
    if (Failed) return 0;
    switch (Node.Kind) {
      case kLeaf:
        return T(Node.Leaf);
      case kUnary: {
        const T a = Eval(*Node.Kids[0]);
        // Negating in U128 wraps instead of overflowing: the int8_t -128 gives 128, which becomes
        // -128 again.
        if (Node.Op == "-") return T(U128(0) - U128(a));
        if (Node.Op == "~") return T(~a);
        if (Node.Op == "!") return T(!a);
        return a;
      }
      case kCast:
        return Cast(Node.Op, Eval(*Node.Kids[0]));
      case kCall: {
        const T a = Eval(*Node.Kids[0]);
        if (Node.Kids.size() > 1) return Rotate(Node.Op == "rol", a, Eval(*Node.Kids[1]));
        return Call(Node.Op, a);
      }
      case kTernary:
        // Only the chosen branch is evaluated, so 1 ? 5 : 1/0 is 5 and no error.
        return Eval(*Node.Kids[0]) ? Eval(*Node.Kids[1]) : Eval(*Node.Kids[2]);
      case kBinary:
        break;
    }
    const std::string& o = Node.Op;
    const T a = Eval(*Node.Kids[0]);
    // The right side must not be evaluated before this line: 0 && 1/0 is 0.
    if (o == "&&") return T(a && Eval(*Node.Kids[1]));
    if (o == "||") return T(a || Eval(*Node.Kids[1]));
    const T b = Eval(*Node.Kids[1]);
    // Without this stop, the 0 that a failed right side returns would be used as a value: 1 / (1
    // >> -1) would replace the shift's message with the division's.
    if (Failed) return 0;
    // Sums and products are taken modulo 2^128 and then cut to T, so nothing overflows as a signed
    // number: 100 + 100 in int8_t is 200, which reads as -56.
    if (o == "+") return T(U128(a) + U128(b));
    if (o == "-") return T(U128(a) - U128(b));
    if (o == "*") return T(U128(a) * U128(b));
    if (o == "/" || o == "%") {
      if (b == 0) return Fail("Division by Zero");
      // The test for kSigned matters: in an unsigned T, T(-1) is the greatest value, and 5 / 255
      // is 0, not the negated 5.
      if (kSigned && b == T(-1)) return o == "/" ? T(U128(0) - U128(a)) : T(0);
      return o == "/" ? T(a / b) : T(a % b);
    }
    if (o == "<<" || o == ">>" || o == ">>>") {
      if (kSigned && b < 0) return Fail("the shift count " + Decimal(b) + " is negative");
      // Limiting the count first keeps the conversion to int in range, and the checks on n below
      // avoid shifting a 128-bit value by 128, which C++ leaves undefined.
      const int n = U128(b) >= U128(kBits) ? kBits : int(b);
      if (o == "<<") return n >= kBits ? T(0) : T(U128(a) << n);
      // The masked pattern brings in zeros: the int8_t -128 >>> 1 is 64, while >> on the next line
      // gives -64.
      if (o == ">>>" || !kSigned) return n >= kBits ? T(0) : T(Pattern(a) >> n);
      return n >= kBits ? T(a < 0 ? -1 : 0) : T(a >> n);
    }
    // Comparing as T lets the signedness decide: the pattern 0xFF is less than 1 in int8_t and
    // greater in uint8_t.
    if (o == "<") return T(a < b);
    if (o == "<=") return T(a <= b);
    if (o == ">") return T(a > b);
    if (o == ">=") return T(a >= b);
    if (o == "==") return T(a == b);
    if (o == "!=") return T(a != b);
    if (o == "&") return T(a & b);
    if (o == "^") return T(a ^ b);
    return T(a | b);
  }

 private:
  T Fail(std::string Why) {
    Failed = true;
    Message = std::move(Why);
    return 0;
  }
  // Converting a negative T to U128 extends its sign through all 128 bits; the mask cuts that off,
  // so int8_t -1 gives 0xFF.
  static U128 Pattern(T V) { return U128(V) & WordMask(kBits); }
  static std::string Decimal(T V) {
    const I128 v = I128(V);
    return SignedDecText(TKelWord::FromInt128(v));
  }
  // The value goes through the named type and back to T, which cuts and then extends it: in a
  // 16-bit word 300 becomes 44 as uint8_t, and 200 becomes -56 as int8_t. A type at least as wide
  // as T changes nothing.
  static T Cast(const std::string& Type, T V) {
    if (Type == "int8_t") return T(int8_t(V));
    if (Type == "uint8_t") return T(uint8_t(V));
    if (Type == "i16") return T(int16_t(V));
    if (Type == "u16") return T(uint16_t(V));
    if (Type == "int32_t") return T(int32_t(V));
    if (Type == "u32") return T(uint32_t(V));
    if (Type == "i64") return T(int64_t(V));
    if (Type == "uint64_t") return T(uint64_t(V));
    if (Type == "int128_t") return T(I128(V));
    return T(U128(V));
  }
  static T Call(const std::string& Name, T V) {
    const U128 p = Pattern(V);
    int count = 0;
    U128 out = 0;
    if (Name == "popcount") {
      for (int i = 0; i < kBits; ++i) count += int((p >> i) & 1);
      return T(count);
    }
    // Testing count first ends the loop for 0, whose answer is the full width, before a shift by a
    // negative amount.
    if (Name == "clz") {
      while (count < kBits && !((p >> (kBits - 1 - count)) & 1)) ++count;
      return T(count);
    }
    if (Name == "ctz") {
      while (count < kBits && !((p >> count) & 1)) ++count;
      return T(count);
    }
    if (Name == "bitrev") {
      for (int i = 0; i < kBits; ++i) out |= ((p >> i) & 1) << (kBits - 1 - i);
      return T(out);
    }
    for (int i = 0; i < kBits; i += 8) out |= ((p >> i) & 0xFF) << (kBits - 8 - i);  // bswap
    return T(out);
  }
  static T Rotate(bool Left, T V, T Count) {
    // The count is read as an unsigned pattern, so no count fails: at 8 bits -1 is 255, and 255 %
    // 8 is 7, the same as one step the other way.
    const int n = int(Pattern(Count) % U128(kBits));
    const U128 p = Pattern(V);
    // A count of 0 would make one of the shifts below as wide as the word, undefined at 128 bits.
    if (n == 0) return V;
    // A right rotation by n is a left one by the rest of the width. At 8 bits, 0x81 left by 1 is
    // 0x102 | 0x01, masked to 0x03.
    const int k = Left ? n : kBits - n;
    return T(((p << k) | (p >> (kBits - k))) & WordMask(kBits));
  }
};

template <int N, bool Signed>
void CompareRandomTrees(uint64_t Seed, int Count) {
  using T = typename TType<N, Signed>::T;
  TGenerator generator(Seed, N);
  // One evaluator reads all the texts, so anything left over from one expression would show in the
  // next.
  TKelCExprEvaluator evaluator;
  TKelCExprRequest request;
  // Turns the width into the index of its size: 8 gives 0, 16 gives 1, up to 4 for 128.
  request.Modes.Size = KelClampSize(__builtin_ctz(N) - 3);
  request.Modes.Unsigned = !Signed;
  int computed = 0;
  for (int i = 0; i < Count; ++i) {
    const std::unique_ptr<TNode> tree = generator.Tree(1 + i % 6);
    // The base must be set before the text is written, since numbers without a prefix are spelled
    // in it.
    request.Modes.Base = generator.Base();
    const std::string text = generator.Text(*tree, request.Modes.Base);
    TReference<T> reference;
    const T expected = reference.Eval(*tree);
    const TKelCExprResult r = evaluator.Evaluate(text, request);
    const std::string what = text + " (" + std::to_string(N) + " bits, " +
                             (Signed ? "signed" : "unsigned") + ", base " +
                             std::string(KelBase(request.Modes.Base).Text) + ")";
    if (reference.Failed) {
      // The message has to match as well as the kind, which also checks that both sides meet the
      // same error first.
      ASSERT_EQ(r.Error, TKelCExprError::Calculation) << what;
      ASSERT_EQ(r.Message, reference.Message) << what;
      continue;
    }
    ASSERT_TRUE(r.Ok()) << what << ": " << r.ErrorText();
    // The expected value is cut to N bits because a negative one fills all 128 when widened.
    // Comparing texts lets a failure print both words.
    ASSERT_EQ(KelWordTestText(r.Bits), KelWordTestText(U128(expected) & WordMask(N))) << what;
    ++computed;
  }
  // Keeps the test from passing on errors alone.
  EXPECT_GT(computed, Count / 2);  // most trees have a value
}

TEST(CExprProperty, RandomTreesAgreeWithCOnTheFixedWidthTypes) {
  constexpr int kTrees = 4000;
  CompareRandomTrees<8, true>(1, kTrees);
  CompareRandomTrees<8, false>(2, kTrees);
  CompareRandomTrees<16, true>(3, kTrees);
  CompareRandomTrees<16, false>(4, kTrees);
  CompareRandomTrees<32, true>(5, kTrees);
  CompareRandomTrees<32, false>(6, kTrees);
  CompareRandomTrees<64, true>(7, kTrees);
  CompareRandomTrees<64, false>(8, kTrees);
  CompareRandomTrees<128, true>(9, kTrees);
  CompareRandomTrees<128, false>(10, kTrees);
}

// 10^6 brackets, unary operators or casts in a row: the value or the error, never the
// machine's stack.
TEST(CExprProperty, AMillionLevelsOfNesting) {
  // The inputs are built as strings, not as TNode trees, whose own recursive functions would run
  // out of stack at this depth.
  constexpr size_t kDepth = 1000000;
  TKelCExprRequest request;
  request.Modes = {eb64Bits, false, bdDec};
  TKelCExprEvaluator evaluator;
  const auto eval = [&](const std::string& Text) { return evaluator.Evaluate(Text, request); };

  EXPECT_EQ(eval(std::string(kDepth, '(') + "7" + std::string(kDepth, ')')).Bits, TKelUInt128(7));
  // An even number of signs cancels out; the next line drops one, and the result is -7.
  EXPECT_EQ(eval(std::string(kDepth, '-') + "7").Bits, TKelUInt128(7));
  EXPECT_EQ(eval(std::string(kDepth - 1, '-') + "7").Word(), TKelWord(-7));
  EXPECT_EQ(eval(std::string(kDepth, '!') + "7").Bits, TKelUInt128(1));
  EXPECT_EQ(eval(std::string(kDepth, '~') + "7").Bits, TKelUInt128(7));
  std::string casts;
  for (size_t i = 0; i < kDepth / 4; ++i) casts += "(u8)";
  // 300 is 256 + 44, and the casts after the first leave 44 as it is.
  EXPECT_EQ(eval(casts + "300").Bits, TKelUInt128(44));
  std::string mixed;
  for (size_t i = 0; i < kDepth / 2; ++i) mixed += "-(";
  EXPECT_EQ(eval(mixed + "7" + std::string(kDepth / 2, ')')).Bits, TKelUInt128(7));
  std::string calls;
  for (size_t i = 0; i < kDepth / 8; ++i) calls += "bswap(";
  // An even number of byte swaps restores the value; an odd number would leave 0x12 in the top
  // byte.
  EXPECT_EQ(eval(calls + "0x12" + std::string(kDepth / 8, ')')).Bits, TKelUInt128(0x12));
  std::string ternaries;
  // Each ternary sits in the middle of the one before it, and the 5 is the innermost choice.
  for (size_t i = 0; i < kDepth / 4; ++i) ternaries += "1 ? ";
  ternaries += "5";
  for (size_t i = 0; i < kDepth / 4; ++i) ternaries += " : 0";
  EXPECT_EQ(eval(ternaries).Bits, TKelUInt128(5));
  std::string chain = "1";
  for (size_t i = 0; i < kDepth; ++i) chain += "+1";
  EXPECT_EQ(eval(chain).Bits, TKelUInt128(kDepth + 1));

  const TKelCExprResult open = eval(std::string(kDepth, '(') + "7");
  EXPECT_EQ(open.Error, TKelCExprError::Unreadable);
  // The bracket reported is the last one opened, not the first.
  EXPECT_EQ(open.ErrorText(), "column 1000000: this '(' is never closed");
  const TKelCExprResult closed = eval("7" + std::string(kDepth, ')'));
  EXPECT_EQ(closed.ErrorText(), "column 2: ')' without its '('");
  const TKelCExprResult missing = eval(std::string(kDepth, '-'));
  EXPECT_EQ(missing.ErrorText(), "column 1000000: a number is missing after '-'");
  const TKelCExprResult zero = eval(std::string(kDepth, '(') + "1/0" + std::string(kDepth, ')'));
  // The column is that of the '/', after a million brackets and the 1.
  EXPECT_EQ(zero.ErrorText(), "column 1000002: Division by Zero");
}

}  // namespace
