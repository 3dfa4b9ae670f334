// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One pass over the text, operator precedence on two stacks of our own (values and pending
// operators), computing as it goes. What C would not evaluate (the right of a decided && or
// ||, the branch of ?: not taken) is read but not computed: it raises no error and leaves no
// flags. A calculation error stops the computing but not the reading, so that a text that
// cannot be read is always reported as such, and nothing is ever answered from part of it.
#include "core/clang/KelCExpr.h"

#include <algorithm>
#include <array>

#include "core/engine/KelKitOperations.h"
#include "core/text/KelKitDigits.h"
#include "core/word/KelKitWordMath.h"

namespace {

using TOp = TKelCExprEvaluator::TOp;

// The kinds of pending operators: the binary ones, the prefix ones, the barriers.
enum TKind : uint8_t {
  // The values say nothing about binding. Precedence names each binary kind, and a new one left
  // out of its switch would fall to the default there and bind like a prefix operator.
  kMul,
  kDiv,
  kMod,
  kAdd,
  kSub,
  kShl,
  kShr,
  kShrLogical,
  kLt,
  kLe,
  kGt,
  kGe,
  kEq,
  kNe,
  kBitAnd,
  kBitXor,
  kBitOr,
  kAndAnd,
  kOrOr,
  kQuestion,
  kColon,
  // Prefix operators.
  kNeg,
  kPlus,
  kNot,
  kLogNot,
  kCast,
  // Barriers: an open bracket and a function's open bracket.
  kParen,
  kCall,
};

// C's binding levels: higher binds tighter.
constexpr int Precedence(uint8_t Kind) {
  // Reduce compares these levels with its threshold. In "-2 * 3" the "*" reduces at 11, so the
  // pending minus (12) is applied to 2 first, and a barrier at 0 stays below every threshold in
  // use.
  switch (Kind) {
    case kMul:
    case kDiv:
    case kMod:
      return 11;
    case kAdd:
    case kSub:
      return 10;
    case kShl:
    case kShr:
    case kShrLogical:
      return 9;
    case kLt:
    case kLe:
    case kGt:
    case kGe:
      return 8;
    case kEq:
    case kNe:
      return 7;
    case kBitAnd:
      return 6;
    case kBitXor:
      return 5;
    case kBitOr:
      return 4;
    case kAndAnd:
      return 3;
    case kOrOr:
      return 2;
    case kQuestion:
    case kColon:
      return 1;
    case kParen:
    case kCall:
      return 0;
    default:  // the prefix operators
      return 12;
  }
}

constexpr bool IsBarrier(uint8_t Kind) {
  // Pending operators below a barrier belong to the text outside the bracket, so Reduce, Close and
  // Comma must stop here.
  return Kind == kParen || Kind == kCall;
}

using M = TKelCExprMessage;

// ---- The functions -----------------------------------------------------------------------

// A function of words: the catalogue's word operations under their C names, then the two
// rotations, which also take a count.
struct TFunction {
  // Word is null for the rotations, so Rotate has to be tested before Word is called. Left has a
  // meaning only when Rotate is set.
  std::string_view Name;
  TKelWordFunction Word;
  int Args;
  bool Rotate, Left;
};

// The condition must stay the same as the one in the loop that fills kFunctions, since this count
// sizes that array.
constexpr size_t CountWordOperations() {
  size_t n = 0;
  for (const TKelOpDef& op : kKelOps)
    if (op.Call.Kind == TKelOpCall::kWord && !op.Call.CName.empty()) ++n;
  return n;
}

constexpr auto kFunctions = [] {
  std::array<TFunction, CountWordOperations() + 2> f{};
  size_t n = 0;
  for (const TKelOpDef& op : kKelOps)
    if (op.Call.Kind == TKelOpCall::kWord && !op.Call.CName.empty())
      f[n++] = {op.Call.CName, op.Call.Word, 1, false, false};
  // The rotations take the two extra places of the array and have no Word, as Close computes them
  // itself.
  f[n++] = {"rol", nullptr, 2, true, true};
  f[n++] = {"ror", nullptr, 2, true, false};
  return f;
}();
// The index travels in the operator's Aux as a uint8_t, so a larger table would make Close and
// Comma pick the wrong function.
static_assert(kFunctions.size() < 256, "a function's index fits a pending operator");

int FindFunction(std::string_view Name) {
  for (size_t i = 0; i < kFunctions.size(); ++i)
    if (kFunctions[i].Name == Name) return int(i);
  return -1;
}

const TKelCFloatFunction* FindFloatFunction(TKelCFloatFunctions Table, std::string_view Name) {
  for (const TKelCFloatFunction& f : Table)
    if (f.Name == Name) return &f;
  return nullptr;
}

// There are messages for one and for two arguments only. A function with any other count would be
// reported as taking two.
M TakesArguments(const TFunction& F) {
  return F.Args == 1 ? M::TakesOneArgument : M::TakesTwoArguments;
}

// The hint of a wrongly written name only fits a word that differs from its small letters;
// the language's own names have none.
constexpr bool InSmallLetters(std::string_view Name) {
  for (char c : Name)
    if (c >= 'A' && c <= 'Z') return false;
  return true;
}
// LowerText of a mistyped name is looked up in this table, so a name holding a capital could not
// be found for the hint.
static_assert(std::all_of(kFunctions.begin(), kFunctions.end(),
                          [](const TFunction& F) { return InSmallLetters(F.Name); }));

// ---- Characters ----------------------------------------------------------------------------

constexpr bool IsBlank(char C) {
  // All control characters count as blanks, NUL included. Without the cast, a UTF-8 byte would be
  // negative where char is signed, and would pass for a blank.
  return static_cast<unsigned char>(C) <= 32;
}
constexpr bool IsLetter(char C) {
  return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}
constexpr bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}
constexpr bool IsWordChar(char C) {
  return IsLetter(C) || IsDigit(C) || C == '_';
}
// 0 to 35 for a digit or a letter, -1 for anything else.
constexpr int DigitValue(char C) {
  // Callers compare the result with their base and must test for -1 as well, which is below every
  // base.
  if (IsDigit(C)) return C - '0';
  if (C >= 'a' && C <= 'z') return C - 'a' + 10;
  if (C >= 'A' && C <= 'Z') return C - 'A' + 10;
  return -1;
}
// Works on ASCII alone, whatever the locale, so the bytes of a UTF-8 sequence pass through
// unchanged.
constexpr char Lower(char C) {
  return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C;
}

std::string LowerText(std::string_view Text) {
  std::string s(Text);
  for (char& c : s) c = Lower(c);
  return s;
}

// Each base's sentence of its own, so that a translation never glues in the base's name.
M NotADigit(int Radix) {
  return Radix == 2    ? M::NotBinaryDigit
         : Radix == 8  ? M::NotOctalDigit
         : Radix == 10 ? M::NotDecimalDigit
                       : M::NotHexadecimalDigit;
}

M NeedsDigits(int Radix) {
  // Number asks this after a prefix only, where the base is 2, 8 or 16. A base of 10 would get the
  // hexadecimal sentence.
  return Radix == 2   ? M::NeedsBinaryDigits
         : Radix == 8 ? M::NeedsOctalDigits
                      : M::NeedsHexadecimalDigits;
}

M NoName(int Radix, bool CaseHint) {
  switch (Radix) {
    case 2:
      return CaseHint ? M::NoNameBinaryCase : M::NoNameBinary;
    case 8:
      return CaseHint ? M::NoNameOctalCase : M::NoNameOctal;
    case 10:
      return CaseHint ? M::NoNameDecimalCase : M::NoNameDecimal;
    default:
      return CaseHint ? M::NoNameHexadecimalCase : M::NoNameHexadecimal;
  }
}

// A floating constant reader's refusal: the float reader's own texts are formats of the
// language; another reader's text is shown as it is.
static_assert(
    KelCExprMessageFormat(M::FloatPayloadTooLarge).starts_with(KelFloatTexts::kPayloadTooLarge));
M FloatMessage(std::string_view Message, std::string& Part) {
  constexpr M kPlain[] = {M::FloatNoNumber,         M::FloatNotANumber,      M::FloatNoDigits,
                          M::FloatNoExponentDigits, M::FloatTextAfterNumber, M::FloatBadPayload,
                          M::FloatUnclosedPayload,  M::FloatZeroSignalling};
  // Part stays empty for this answer and for the plain ones below. FloatCall relies on that to
  // choose between a message with a part and one without.
  if (Message.empty()) return M::NoFloatConstant;
  for (M kind : kPlain)
    if (Message == KelCExprMessageFormat(kind)) return kind;
  const std::string_view payload = KelFloatTexts::kPayloadTooLarge;
  // The size test guarantees a non-empty Part. The bare prefix with nothing after it goes on to
  // ReaderMessage and is shown whole.
  if (Message.starts_with(payload) && Message.size() > payload.size()) {
    Part = Message.substr(payload.size());
    return M::FloatPayloadTooLarge;
  }
  Part = Message;
  return M::ReaderMessage;
}

// The character at Offset as the message quotes it: a whole UTF-8 sequence, or a control
// character by its code.
std::string CharacterAt(std::string_view Text, size_t Offset) {
  // Byte 127 becomes "\x7F": the high half 7 and the low half 15 each pick a digit. The unsigned
  // value keeps both indices within 0 to 15.
  const unsigned char c = static_cast<unsigned char>(Text[Offset]);
  if (c < 32 || c == 127) {
    static const char kHex[] = "0123456789ABCDEF";
    return std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
  }
  // At most four bytes are taken, and fewer when the sequence breaks off. A continuation byte
  // standing alone is returned by itself.
  size_t end = Offset + 1;
  if (c >= 0xC0)
    while (end < Text.size() && (static_cast<unsigned char>(Text[end]) & 0xC0) == 0x80 &&
           end - Offset < 4)
      ++end;
  return std::string(Text.substr(Offset, end - Offset));
}

// A cast's type: (int8_t), (uint8_t), (i8), (u8) ... at every width of the word-size table.
// The row's size, or -1; Signed says which.
int CastSize(std::string_view Word, bool& Signed) {
  // "uint" and "int" are tested before "u" and "i", which they also start with. "uint16_t" has 8
  // characters, so 8 - 6 = 2 digits are taken from position 4, giving "16". Signed may be set even
  // when the answer is -1.
  std::string_view digits;
  if (Word.starts_with("uint") || Word.starts_with("int")) {
    Signed = Word[0] == 'i';
    if (!Word.ends_with("_t")) return -1;
    digits = Word.substr(Signed ? 3 : 4, Word.size() - (Signed ? 5 : 6));
  } else if (Word.starts_with("u") || Word.starts_with("i")) {
    Signed = Word[0] == 'i';
    digits = Word.substr(1);
  } else {
    return -1;
  }
  // "int_t" leaves no digits, and "u08" is refused because a width has one spelling.
  if (digits.empty() || digits[0] == '0') return -1;
  int bits = 0;
  for (char c : digits) {
    // Stopping above 1000 keeps a long run of digits from overflowing the int: the largest value
    // that can be reached is 1000 * 10 + 9 = 10009.
    if (!IsDigit(c) || bits > 1000) return -1;
    bits = bits * 10 + (c - '0');
  }
  for (const TKelWordSizeRow& row : kKelWordSizes)
    if (row.Bits == bits) return row.Size;
  return -1;
}

// A cast to one of C's own integer types, its words in any order as C allows ("unsigned long
// long", "long unsigned", "signed", "short int"), at the sizes of Linux on x86-64 and AArch64.
// A plain char is none (-2): its sign differs between the two.
int CTypeCastSize(std::string_view Inner, bool& Signed) {
  // The words are counted first and judged together afterwards, which is what makes their order
  // irrelevant. The result is a size, -1 for no type, or -2.
  int sign = 0, unsign = 0, chars = 0, shorts = 0, ints = 0, longs = 0;
  size_t i = 0;
  while (i < Inner.size()) {
    while (i < Inner.size() && IsBlank(Inner[i])) ++i;
    size_t e = i;
    while (e < Inner.size() && IsWordChar(Inner[e])) ++e;
    if (e == i) {
      // A character that is neither blank nor part of a word ends the attempt. A quote can arrive
      // here, because WordEnd accepts one between two word characters.
      if (i < Inner.size()) return -1;
      break;
    }
    const std::string_view w = Inner.substr(i, e - i);
    if (w == "signed")
      ++sign;
    else if (w == "unsigned")
      ++unsign;
    else if (w == "char")
      ++chars;
    else if (w == "short")
      ++shorts;
    else if (w == "int")
      ++ints;
    else if (w == "long")
      ++longs;
    else
      return -1;
    i = e;
  }
  // At most one sign word is allowed, and "long" may come twice.
  if (sign + unsign > 1 || chars > 1 || shorts > 1 || ints > 1 || longs > 2) return -1;
  // char, short and long exclude one another, and char does not go with int. The comparison turns
  // one or two longs into a single 1, so "long long" passes.
  if (chars + shorts + (longs > 0) > 1 || (chars && ints)) return -1;
  // This comes after the combination tests, so "char int" is simply no type and does not get the
  // answer for a plain char.
  if (chars && sign + unsign == 0) return -2;
  if (sign + unsign + chars + shorts + ints + longs == 0) return -1;
  Signed = unsign == 0;
  // "long" and "long long" are both 64 bits. With none of the three size words, as in "unsigned"
  // or "int", the type has 32.
  return chars ? eb8Bits : shorts ? eb16Bits : longs ? eb64Bits : eb32Bits;
}

// ---- The reader ----------------------------------------------------------------------------

class TReader {
 public:
  // size, bits, mask and top are each computed from the one before, so the members must stay
  // declared in this order. The two stacks are the caller's: they are emptied here, and clearing
  // them keeps their memory for the next text.
  TReader(std::string_view Text, const TKelCExprRequest& Request, std::vector<TKelUInt128>& Values,
          std::vector<TOp>& Ops, TKelCExprResult& Result)
      : s(Text),
        n(Text.size()),
        rq(Request),
        size(KelClampSize(Request.Modes.Size)),
        bits(WordBits(size)),
        mask(WordMask(bits)),
        top(TKelUInt128{1} << (bits - 1)),
        uns(Request.Modes.Unsigned),
        radix(RadixOf(Request.Modes.Base)),
        vals(Values),
        ops(Ops),
        r(Result) {
    vals.clear();
    ops.clear();
  }

  void Run();

 private:
  // Every computing step asks this first. When it is false the operands are still popped and a 0
  // is pushed, so both stacks keep the same shape as in a computed text.
  bool Live() const { return dead == 0 && !failed; }

  // The first error that makes the text unreadable ends the reading. Its message is made
  // from Kind's format and the parts once the reading is over.
  // Out of the way of the reading's loop: only a line with an error gets here.
  template <class... T>
  [[gnu::cold, gnu::noinline]] void Unreadable(size_t Offset, M Kind, const T&... Parts) {
    // Nothing here guards an earlier error, so callers return at once after it, and the loop in
    // Run stops on bad. The parts are copied, so they may be views of a local string.
    bad = true;
    r.Error = TKelCExprError::Unreadable;
    r.Offset = Offset;
    r.Format = KelCExprMessageFormat(Kind);
    r.Parts = {std::string(std::string_view(Parts))...};
  }
  // The first calculation error is kept; the reading goes on without computing.
  template <class... T>
  [[gnu::cold, gnu::noinline]] void Failed(size_t Offset, M Kind, const T&... Parts) {
    // The failure is held apart from the result until Run has read the whole text, because an
    // unreadable spot further on takes its place.
    if (failed) return;
    failed = true;
    failOffset = Offset;
    failKind = Kind;
    failParts = {std::string(std::string_view(Parts))...};
  }

  std::string_view Quoted(size_t Offset, size_t Length) const { return s.substr(Offset, Length); }
  void Token(size_t Offset, size_t Length) {
    // The last piece read is what "number missing after" quotes. Operand also looks at its first
    // character to recognise a call with empty brackets.
    lastOffset = Offset;
    lastLength = Length;
  }
  size_t SkipBlanks(size_t Pos) const {
    while (Pos < n && IsBlank(s[Pos])) ++Pos;
    return Pos;
  }
  // The end of the word at Pos: letters, digits, "_", and "'" between two of them.
  size_t WordEnd(size_t Pos) const {
    // "1'000" is one word. In "5'" the quote is left outside, and Operator reports it as a
    // separator. Where no word starts at Pos, Pos itself is returned.
    size_t j = Pos;
    while (j < n) {
      if (IsWordChar(s[j]) || (s[j] == '\'' && j > Pos && j + 1 < n && IsWordChar(s[j + 1])))
        ++j;
      else
        break;
    }
    return j;
  }

  // Masking here keeps the rule that a value on the stack has no bits above the word size. Less,
  // Divide and the equality tests depend on it, and the operations may return results with stray
  // high bits.
  void Push(TKelUInt128 V) { vals.push_back(V & mask); }
  TKelUInt128 Pop() {
    // The stack must not be empty. The alternation of operand and operator that expectOperand
    // enforces sees to that.
    const TKelUInt128 v = vals.back();
    vals.pop_back();
    return v;
  }

  TKelUInt128 Extend(TKelUInt128 V, int Width) const {
    // A full-width value has no higher bits to fill.
    if (Width >= 128) return V;
    // At width 8, 0xFF ^ 0x80 is 0x7F, and subtracting 0x80 gives -1, all ones. 0x7F becomes 0xFF
    // and then 0x7F again, so positive values stay as they are.
    const TKelUInt128 t = TKelUInt128{1} << (Width - 1);
    V &= WordMask(Width);
    return (V ^ t) - t;
  }
  TKelInt128 Signed(TKelUInt128 V) const { return TKelInt128(Extend(V, bits)); }
  // Flipping the top bit makes an unsigned comparison follow the signed order. At 8 bits, -1
  // (0xFF) becomes 0x7F and 1 becomes 0x81, so -1 comes out smaller.
  bool Less(TKelUInt128 B, TKelUInt128 A) const { return uns ? B < A : (B ^ top) < (A ^ top); }
  std::string SignedText(TKelUInt128 V) const {
    return SignedDecText(TKelWord::FromInt128(Signed(V)));
  }

  void Flag(char Code, TKelUInt128 B, TKelUInt128 A) {
    // Each computed +, -, * or << overwrites the last one, and Run makes flags from what is left.
    // Other operators do not touch this, so "(1 + 2) & 3" ends with the flags of the addition.
    flagCode = Code;
    flagB = B;
    flagA = A;
  }

  TKelUInt128 Binary(uint8_t Kind, TKelUInt128 B, TKelUInt128 A, size_t Offset);
  TKelUInt128 Divide(uint8_t Kind, TKelUInt128 B, TKelUInt128 A, size_t Offset);
  TKelUInt128 Shift(uint8_t Kind, TKelUInt128 B, TKelUInt128 A, size_t Offset);
  TKelUInt128 Unary(const TOp& Op, TKelUInt128 X) const;
  void Apply(const TOp& Op);
  void Reduce(int Above);
  void PushBinary(uint8_t Kind, size_t Offset);
  void Colon(size_t Offset);
  void Close(size_t Offset);
  void Comma(size_t Offset);
  void Finish();

  int LexBinary(size_t Pos, uint8_t& Kind) const;
  void Operand();
  void Operator();
  void CharacterConstant();
  void Word();
  bool Number(size_t Start, size_t End, bool Quiet);
  // In Hex, "0b1F" is C's binary prefix, not the hex number B1F: a refusal says so.
  bool HexHint(bool Prefixed, int Base) const { return Prefixed && Base == 2 && radix == 16; }
  void FloatCall(const TKelCFloatFunction& F, size_t Start, size_t Open);
  void NotPartOfTheLanguage(size_t Offset, bool ExpectingNumber);

  std::string_view s;
  size_t n;
  const TKelCExprRequest& rq;
  TKelBitSize size;
  int bits;
  TKelUInt128 mask, top;
  bool uns;
  int radix;
  std::vector<TKelUInt128>& vals;
  std::vector<TOp>& ops;
  TKelCExprResult& r;

  size_t pos = 0;
  // The whole grammar has two states: a number is due, or an operator is due. Prefix operators,
  // open brackets and commas leave a number due, and a value or a closing bracket leaves an
  // operator due.
  bool expectOperand = true;
  bool bad = false;
  size_t dead = 0;  // entries on the operator stack that began a part not evaluated
  bool failed = false;
  size_t failOffset = 0;
  // The starting value means nothing, as it is read only once failed is set.
  M failKind = M::DivisionByZero;
  std::vector<std::string> failParts;
  // npos means that nothing has been read yet, which separates "missing before" from "missing
  // after".
  size_t lastOffset = std::string_view::npos, lastLength = 0;
  char flagCode = 0;
  TKelUInt128 flagB = 0, flagA = 0;
};

TKelUInt128 TReader::Divide(uint8_t Kind, TKelUInt128 B, TKelUInt128 A, size_t Offset) {
  // Tested before anything divides, in both modes and for the remainder too.
  if (A == 0) {
    Failed(Offset, M::DivisionByZero);
    return 0;
  }
  const bool quotient = Kind == kDiv;
  if (uns) {
    // Both operands fit in 64 bits here, so the narrower division gives the same answer as the
    // 128-bit one.
    if (bits <= 64) return quotient ? uint64_t(B) / uint64_t(A) : uint64_t(B) % uint64_t(A);
    return quotient ? B / A : B % A;
  }
  // The most negative word / -1 is itself (its negation wraps), and % -1 is 0.
  if (A == mask) return quotient ? (TKelUInt128(0) - B) : 0;
  // With -1 already handled, no signed quotient can overflow. Division cuts toward zero, so -7 / 2
  // is -3 and -7 % 2 is -1. Push trims the result to the word.
  if (bits <= 64) {
    const int64_t b = int64_t(Signed(B)), a = int64_t(Signed(A));
    return TKelUInt128(uint64_t(quotient ? b / a : b % a));
  }
  const TKelInt128 b = Signed(B), a = Signed(A);
  return TKelUInt128(quotient ? b / a : b % a);
}

TKelUInt128 TReader::Shift(uint8_t Kind, TKelUInt128 B, TKelUInt128 A, size_t Offset) {
  // With signed words a count whose top bit is set is negative, and an error for all three shifts.
  // With unsigned words the same bits are just a very large count.
  if (!uns && (A & top)) {
    Failed(Offset, M::NegativeShift, SignedText(A));
    return 0;
  }
  // The comparison is made at 128 bits before narrowing, so a huge count becomes bits and does not
  // wrap to a small int.
  const int count = A >= TKelUInt128(bits) ? bits : int(A);
  if (Kind == kShl) {
    // The count is stored already clamped, so it fits the int that Run passes on for the flags.
    flagCode = '<';
    flagB = B;
    flagA = TKelUInt128(count);
    // C++ leaves a shift by the full width of the type undefined, so counts from the word size up
    // get their answer without shifting.
    return count >= bits ? 0 : B << count;
  }
  if (Kind == kShrLogical || uns) return count >= bits ? 0 : B >> count;
  // The sign is copied in from the left. At 8 bits, 0x80 >> 1 is -128 >> 1 = -64, or 0xC0 once
  // masked. From the word size up only copies of the sign are left: all ones or 0.
  const TKelInt128 b = Signed(B);
  if (count >= bits) return b < 0 ? mask : 0;
  return TKelUInt128(b >> count);
}

// B is the left operand and A the right one. Results may have bits above the word, which Push
// removes, and comparisons give 1 or 0.
TKelUInt128 TReader::Binary(uint8_t Kind, TKelUInt128 B, TKelUInt128 A, size_t Offset) {
  switch (Kind) {
    case kAdd:
      Flag('+', B, A);
      return B + A;
    case kSub:
      Flag('-', B, A);
      return B - A;
    case kMul:
      Flag('*', B, A);
      // Up to 64 bits the low half of the product is enough, because the mask drops everything
      // above it.
      return bits <= 64 ? TKelUInt128(uint64_t(B) * uint64_t(A)) : B * A;
    case kDiv:
    case kMod:
      return Divide(Kind, B, A, Offset);
    case kShl:
    case kShr:
    case kShrLogical:
      return Shift(Kind, B, A, Offset);
    case kLt:
      return Less(B, A);
    case kLe:
      // All four orderings come from Less, with the operands swapped or the answer negated, so the
      // signed and unsigned rules live in one place.
      return !Less(A, B);
    case kGt:
      return Less(A, B);
    case kGe:
      return !Less(B, A);
    case kEq:
      return B == A;
    case kNe:
      return B != A;
    case kBitAnd:
      return B & A;
    case kBitXor:
      return B ^ A;
    default:  // kBitOr
      return B | A;
  }
}

TKelUInt128 TReader::Unary(const TOp& Op, TKelUInt128 X) const {
  switch (Op.Kind) {
    case kNeg:
      return TKelUInt128(0) - X;
    case kPlus:
      return X;
    case kNot:
      return ~X;
    case kLogNot:
      return X == 0;
    default: {  // kCast: Aux is the size, Args 1 when signed
      const int width = WordBits(TKelBitSize(Op.Aux));
      // In a 16-bit word, (i8)0x80 gives 0xFF80 and (u8)0x1FF gives 0xFF. A type at least as wide
      // as the word changes nothing that the mask keeps.
      return Op.Args ? Extend(X, width) : X & WordMask(width);
    }
  }
}

// Takes one pending operator off with its operands; never a barrier, never a "?".
void TReader::Apply(const TOp& Op) {
  switch (Op.Kind) {
    case kAndAnd:
    case kOrOr: {
      // Aux: 0 not evaluated at all, 1 the right decides, 2 the left decided.
      const TKelUInt128 a = Pop();
      // The left operand was taken off by PushBinary, so only the right one was popped here. In "0
      // && 1/0" the division was applied while dead still counted this entry, so it gave 0 and no
      // error. The count may go down only now.
      if (Op.Dead) --dead;
      Push(Op.Aux == 1 ? TKelUInt128(a != 0) : Op.Aux == 2 ? TKelUInt128(Op.Kind == kOrOr) : 0);
      return;
    }
    case kColon: {
      // Aux: 0 not evaluated at all, 1 the condition held, 2 it did not.
      const TKelUInt128 no = Pop(), yes = Pop();
      // Both branches have left a value, computed or not, so two are popped and one goes back.
      // Dead is set here when the branch after ":" was skipped.
      if (Op.Dead) --dead;
      Push(Op.Aux == 1 ? yes : Op.Aux == 2 ? no : 0);
      return;
    }
    case kNeg:
    case kPlus:
    case kNot:
    case kLogNot:
    case kCast: {
      // The operand is popped whether or not it is computed, since Push puts exactly one value
      // back.
      const TKelUInt128 x = Pop();
      Push(Live() ? Unary(Op, x) : 0);
      return;
    }
    default: {
      // The right operand was pushed last, so it comes off first. Swapping the two would turn 8 -
      // 3 into 3 - 8.
      const TKelUInt128 a = Pop(), b = Pop();
      Push(Live() ? Binary(Op.Kind, b, a, Op.Offset) : 0);
      return;
    }
  }
}

// Applies the pending operators that bind at Above or tighter, down to a barrier, a "?" or a
// ":" (whose level is below every binary operator's).
void TReader::Reduce(int Above) {
  while (!ops.empty()) {
    // Copied, because the entry is gone from the stack before Apply uses it. An equal level is
    // applied too, which groups from the left: in "8 - 3 - 2" the second minus first reduces 8 - 3
    // to 5.
    const TOp op = ops.back();
    if (IsBarrier(op.Kind) || op.Kind == kQuestion || Precedence(op.Kind) < Above) return;
    ops.pop_back();
    Apply(op);
  }
}

void TReader::PushBinary(uint8_t Kind, size_t Offset) {
  // The narrowing loses nothing, because Run refuses texts whose length does not fit in 32 bits.
  TOp op{Kind, 0, 0, 0, uint32_t(Offset)};
  if (Kind == kQuestion) {
    Reduce(2);  // everything but the ternaries around it: ?: groups from the right
    const TKelUInt128 c = Pop();
    // Inside a part that is not computed, Aux stays 0 and Dead stays 0. The count then moves only
    // for the outermost entry that began such a part.
    if (Live()) {
      op.Aux = c != 0 ? 1 : 2;
      op.Dead = c == 0;  // the branch after "?" is not evaluated
    }
  } else {
    // This must happen before dead is raised below, since the operators to the left still have to
    // be computed.
    Reduce(Precedence(Kind));
    if (Kind == kAndAnd || Kind == kOrOr) {
      // The left operand is consumed here and lives on only as Aux. Apply therefore finds a single
      // value for && and ||.
      const TKelUInt128 a = Pop();
      if (Live()) {
        const bool decided = Kind == kAndAnd ? a == 0 : a != 0;
        op.Aux = decided ? 2 : 1;
        op.Dead = decided;
      }
    }
  }
  dead += op.Dead;
  ops.push_back(op);
}

void TReader::Colon(size_t Offset) {
  // Finishes the branch after "?" while its own dead count is still in force.
  Reduce(2);
  // In "a ? b ? c : d : e" the second ":" finds the inner ternary complete on top. Applying it
  // uncovers the "?" that this ":" belongs to. A bracket stops the search, so a ":" cannot pair
  // with a "?" outside it.
  while (!ops.empty() && ops.back().Kind == kColon) {
    const TOp inner = ops.back();
    ops.pop_back();
    Apply(inner);
  }
  if (ops.empty() || ops.back().Kind != kQuestion)
    return Unreadable(Offset, M::ColonWithoutQuestion);
  const TOp question = ops.back();
  ops.pop_back();
  // The first branch is over, so its hold on the computing ends before the second branch may begin
  // its own.
  dead -= question.Dead;
  // The ":" takes over the verdict of the "?". In "1 ? 2 : 1/0" Aux is 1, so the division is read
  // as dead and Apply returns the 2.
  TOp op{kColon, question.Aux, 0, 0, uint32_t(Offset)};
  op.Dead = question.Aux == 1;  // the branch after ":" is not evaluated
  dead += op.Dead;
  ops.push_back(op);
}

void TReader::Close(size_t Offset) {
  // Everything inside the bracket is applied, whatever its level. A "?" still waiting here can no
  // longer get its ":".
  while (!ops.empty() && !IsBarrier(ops.back().Kind)) {
    const TOp op = ops.back();
    if (op.Kind == kQuestion) return Unreadable(op.Offset, M::QuestionWithoutColon);
    ops.pop_back();
    Apply(op);
  }
  if (ops.empty()) return Unreadable(Offset, M::CloseWithoutOpen);
  const TOp open = ops.back();
  ops.pop_back();
  // A plain bracket needs no work: its value is already on top of the stack.
  if (open.Kind == kParen) return;
  const TFunction& f = kFunctions[open.Aux];
  // Args starts at 1 and each comma adds one, so too few arguments show up here. Too many were
  // already stopped in Comma.
  if (open.Args != f.Args) return Unreadable(open.Offset, TakesArguments(f), f.Name);
  if (f.Rotate) {
    // The count is the second argument, so it is on top.
    const TKelUInt128 count = Pop(), x = Pop();
    if (!Live()) return Push(0);
    // The count is taken as unsigned bits even with signed words. At 8 bits, -1 is 255, and 255 %
    // 8 = 7. The remainder is below the word size, so the int holds it.
    const int c = int(count % TKelUInt128(bits));
    const TKelWord w = TKelWord::FromBits(x);
    return Push((f.Left ? WordRol(size, w, c) : WordRor(size, w, c)).Bits());
  }
  const TKelUInt128 x = Pop();
  Push(Live() ? f.Word(size, TKelWord::FromBits(x)).Bits() : 0);
}

void TReader::Comma(size_t Offset) {
  // Completes the argument before the comma, as Close does, but the call stays on the stack for
  // its next argument.
  while (!ops.empty() && !IsBarrier(ops.back().Kind)) {
    const TOp op = ops.back();
    if (op.Kind == kQuestion) return Unreadable(op.Offset, M::QuestionWithoutColon);
    ops.pop_back();
    Apply(op);
  }
  if (ops.empty() || ops.back().Kind != kCall) return Unreadable(Offset, M::CommaOutsideCall);
  TOp& call = ops.back();
  const TFunction& f = kFunctions[call.Aux];
  // In "rol(1, 2, 3)" the second comma finds Args already at 2 and is refused. A function of one
  // argument refuses its first comma.
  if (call.Args >= f.Args) return Unreadable(Offset, TakesArguments(f), f.Name);
  ++call.Args;
}

void TReader::Finish() {
  while (!ops.empty()) {
    // A barrier still here was not closed by the end of the text, and its offset points the
    // message at the opening. When the loop completes, one value is left: the answer.
    const TOp op = ops.back();
    if (op.Kind == kQuestion) return Unreadable(op.Offset, M::QuestionWithoutColon);
    if (op.Kind == kParen) return Unreadable(op.Offset, M::NeverClosed);
    if (op.Kind == kCall) return Unreadable(op.Offset, M::CallNeverClosed, kFunctions[op.Aux].Name);
    ops.pop_back();
    Apply(op);
  }
}

// The binary operator at Pos and its length; 0 when there is none. ":" counts as one.
int TReader::LexBinary(size_t Pos, uint8_t& Kind) const {
  // Longer operators are tried before their beginnings, so ">>>" is not read as ">>" and ">". Past
  // the end the lookahead is 0, which matches nothing. Kind is left unset when the answer is 0.
  const char c = s[Pos];
  const char c1 = Pos + 1 < n ? s[Pos + 1] : 0;
  const char c2 = Pos + 2 < n ? s[Pos + 2] : 0;
  switch (c) {
    case '*':
      return Kind = kMul, 1;
    case '/':
      return Kind = kDiv, 1;
    case '%':
      return Kind = kMod, 1;
    case '+':
      return Kind = kAdd, 1;
    case '-':
      return Kind = kSub, 1;
    case '^':
      return Kind = kBitXor, 1;
    case '?':
      return Kind = kQuestion, 1;
    case ':':
      return Kind = kColon, 1;
    case '<':
      if (c1 == '<') return Kind = kShl, 2;
      if (c1 == '=') return Kind = kLe, 2;
      return Kind = kLt, 1;
    case '>':
      if (c1 == '>') return c2 == '>' ? (Kind = kShrLogical, 3) : (Kind = kShr, 2);
      if (c1 == '=') return Kind = kGe, 2;
      return Kind = kGt, 1;
    case '=':
      // A lone "=" gives 0, so that NotPartOfTheLanguage can answer it with the sentence on
      // assigning.
      return c1 == '=' ? (Kind = kEq, 2) : 0;
    case '!':
      return c1 == '=' ? (Kind = kNe, 2) : 0;
    case '&':
      return c1 == '&' ? (Kind = kAndAnd, 2) : (Kind = kBitAnd, 1);
    case '|':
      return c1 == '|' ? (Kind = kOrOr, 2) : (Kind = kBitOr, 1);
    default:
      return 0;
  }
}

void TReader::NotPartOfTheLanguage(size_t Offset, bool ExpectingNumber) {
  const char c = s[Offset];
  if (c == '=') return Unreadable(Offset, M::Assigns);
  if (c == '.') return Unreadable(Offset, M::NotAnInteger);
  // After a complete value, the start of another one means that an operator is missing: "5 6"
  // quotes the whole word "6", and "5 (" just the bracket.
  if (!ExpectingNumber && (IsWordChar(c) || c == '(' || c == '\'' || c == '~' || c == '!')) {
    const size_t end = IsWordChar(c) ? WordEnd(Offset) : Offset + 1;
    return Unreadable(Offset, M::OperatorMissingBefore, Quoted(Offset, end - Offset));
  }
  Unreadable(Offset, M::NotOfTheLanguage, CharacterAt(s, Offset));
}

void TReader::Run() {
  // Pending operators keep their offsets in 32 bits.
  if (n > UINT32_MAX) return Unreadable(0, M::TooLong);
  pos = SkipBlanks(0);
  if (pos == n) return Unreadable(0, M::Empty);
  // "+ 5" at a prompt: the last result, then the text.
  uint8_t kind;
  // A leading "-" is left out because it reads as a sign: "-5" is minus five, not the last result
  // less five. pos does not move, so Operator reads the same operator again as the first step of
  // the loop.
  if (rq.CarryOn && rq.Ans && LexBinary(pos, kind) && kind != kSub && kind != kColon) {
    Push(rq.Ans->Bits());
    expectOperand = false;
  }
  while (!bad) {
    // Each turn either moves pos forward or sets bad, so the loop ends.
    pos = SkipBlanks(pos);
    if (pos == n) break;
    if (expectOperand)
      Operand();
    else
      Operator();
  }
  if (bad) return;
  // The text stopped after a prefix operator, an open bracket, a comma or a binary operator, as in
  // "5 +".
  if (expectOperand) {
    if (lastOffset == std::string_view::npos) return Unreadable(0, M::Empty);
    return Unreadable(lastOffset, M::NumberMissingAfter, Quoted(lastOffset, lastLength));
  }
  Finish();
  if (bad) return;
  // Reported only now that the whole text, with its brackets, has proved readable.
  if (failed) {
    r.Error = TKelCExprError::Calculation;
    r.Offset = failOffset;
    r.Format = KelCExprMessageFormat(failKind);
    r.Parts = std::move(failParts);
    return;
  }
  r.Bits = vals.back() & mask;
  // "<<" has its own flag function, which takes a count and not a second word. When no operation
  // left a code, the result keeps its default flags.
  if (flagCode == '<')
    r.Flags = WordShlFlags(size, TKelWord::FromBits(flagB), int(flagA));
  else if (flagCode)
    r.Flags =
        WordFlags(size, char16_t(flagCode), TKelWord::FromBits(flagB), TKelWord::FromBits(flagA));
}

void TReader::Operand() {
  const char c = s[pos];
  // Nothing is reduced before the push, so prefix operators pile up and are applied from the
  // innermost out: "-~5" takes ~5 first. A number stays due afterwards.
  const auto prefix = [&](uint8_t Kind) {
    ops.push_back({Kind, 0, 0, 0, uint32_t(pos)});
    Token(pos, 1);
    ++pos;
  };
  switch (c) {
    case '-':
      return prefix(kNeg);
    case '+':
      return prefix(kPlus);
    case '~':
      return prefix(kNot);
    case '!':
      return prefix(kLogNot);
    case '\'':
      return CharacterConstant();
    case '(': {
      // A cast is a type's name alone between brackets, or C's words of one.
      const size_t w = SkipBlanks(pos + 1), e = WordEnd(w);
      size_t close = SkipBlanks(e);
      bool sign = false;
      int castSize = -1;
      if (e > w && close < n && s[close] == ')') castSize = CastSize(s.substr(w, e - w), sign);
      // Reached for types of several words such as "(unsigned long)" and for "(int)", which
      // CastSize does not know. "(ans)" and "(5)" fail here too and become plain brackets.
      if (castSize < 0 && e > w) {
        size_t end = e;
        while (end < n && (IsWordChar(s[end]) || IsBlank(s[end]))) ++end;
        if (end < n && s[end] == ')') {
          castSize = CTypeCastSize(s.substr(w, end - w), sign);
          if (castSize == -2) return Unreadable(w, M::PlainChar);
          close = end;
        }
      }
      if (castSize >= 0) {
        // A cast waits on the stack like any prefix operator, so "(u8)300 + 1" casts 300 alone
        // before the addition.
        ops.push_back({kCast, uint8_t(castSize), uint8_t(sign), 0, uint32_t(pos)});
        Token(pos, close + 1 - pos);
        pos = close + 1;
        return;
      }
      prefix(kParen);
      return;
    }
    default:
      break;
  }
  if (IsWordChar(c)) return Word();
  if (c == ')' || c == ',' || c == ':' || c == '?' || c == '*' || c == '/' || c == '%' ||
      c == '<' || c == '>' || c == '&' || c == '|' || c == '^' ||
      (c == '=' && pos + 1 < n && s[pos + 1] == '=')) {
    // An empty call such as "rol()": the last piece read is the call's own "(". After "rol(1," it
    // would be the comma, and the message about a missing number fits better.
    if (c == ')' && !ops.empty() && ops.back().Kind == kCall &&
        lastOffset != std::string_view::npos && s[lastOffset] == '(') {
      const TFunction& f = kFunctions[ops.back().Aux];
      return Unreadable(pos, TakesArguments(f), f.Name);
    }
    uint8_t kind;
    // LexBinary gives 0 for ")" and ",", which are still quoted as one character.
    const int length = std::max(LexBinary(pos, kind), 1);
    if (lastOffset == std::string_view::npos)
      return Unreadable(pos, M::NumberMissingBefore, Quoted(pos, size_t(length)));
    return Unreadable(pos, M::NumberMissingAfter, Quoted(lastOffset, lastLength));
  }
  NotPartOfTheLanguage(pos, true);
}

void TReader::Operator() {
  const char c = s[pos];
  if (c == ')') {
    Token(pos, 1);
    // Close gets the offset of the bracket itself. An operator stays due, as the bracket as a
    // whole is now a value.
    Close(pos++);
    return;
  }
  if (c == ',') {
    Token(pos, 1);
    Comma(pos++);
    expectOperand = true;
    return;
  }
  uint8_t kind;
  const int length = LexBinary(pos, kind);
  if (length == 0) {
    // WordEnd stopped before this quote because no digit or letter follows it, as in "5'".
    if (c == '\'' && pos > 0 && IsWordChar(s[pos - 1])) return Unreadable(pos, M::Separator, "'");
    return NotPartOfTheLanguage(pos, false);
  }
  Token(pos, size_t(length));
  if (kind == kColon)
    Colon(pos);
  else
    PushBinary(kind, pos);
  pos += size_t(length);
  expectOperand = true;
}

void TReader::CharacterConstant() {
  const size_t start = pos;
  size_t p = pos + 1;
  if (p >= n) return Unreadable(start, M::Unclosed);
  if (s[p] == '\'') return Unreadable(start, M::EmptyCharacter);
  unsigned value = 0;
  if (s[p] == '\\') {
    ++p;
    if (p >= n) return Unreadable(start, M::Unclosed);
    const char e = s[p];
    // Each escape letter, then its code.
    constexpr std::string_view simple = "n\nt\tr\rv\vf\fa\ab\b\\\\''\"\"?\?";
    // The table is read in pairs, so k stays even and simple[k + 1] is the code of the letter
    // found.
    size_t k = 0;
    while (k < simple.size() && simple[k] != e) k += 2;
    if (k < simple.size()) {
      value = static_cast<unsigned char>(simple[k + 1]);
      ++p;
    } else if (e >= '0' && e <= '7') {
      // C takes at most three octal digits: '\101' is 1 * 64 + 0 * 8 + 1 = 65, while '\400' would
      // be 256 and is refused.
      for (int i = 0; i < 3 && p < n && s[p] >= '0' && s[p] <= '7'; ++i)
        value = value * 8 + unsigned(s[p++] - '0');
      if (value > 255) return Unreadable(start, M::EscapeAbove255, "\\377");
    } else if (e == 'x') {
      const size_t digits = ++p;
      // Any number of hexadecimal digits may follow, as in C. Testing after each one keeps the
      // value from overflowing, and leading zeros still pass.
      while (p < n && DigitValue(s[p]) >= 0 && DigitValue(s[p]) < 16) {
        value = value * 16 + unsigned(DigitValue(s[p++]));
        if (value > 255) return Unreadable(start, M::EscapeAbove255, "\\xFF");
      }
      if (p == digits) return Unreadable(start, M::NeedsHexadecimalDigits, "\\x");
    } else {
      return Unreadable(p - 1, M::NoEscape, CharacterAt(s, p));
    }
  } else {
    const unsigned char ch = static_cast<unsigned char>(s[p]);
    // One printable ASCII byte is accepted, so a letter of several UTF-8 bytes is refused here.
    if (ch < 32 || ch >= 127) return Unreadable(start, M::OneCharacter);
    value = ch;
    ++p;
  }
  if (p >= n) return Unreadable(start, M::Unclosed);
  if (s[p] != '\'') return Unreadable(start, M::OneCharacter);
  // The code is pushed as 0 to 255 without a sign, so '\xFF' is 255 in words wider than 8 bits.
  Push(value);
  Token(start, p + 1 - start);
  pos = p + 1;
  expectOperand = false;
}

// A number of the text in [Start, End): a prefix or the base in force, digits with
// separators, a suffix. Quiet: only whether it is one, no message.
bool TReader::Number(size_t Start, size_t End, bool Quiet) {
  size_t p = Start;
  int base = radix;
  bool prefixed = false;
  // A prefix wins over the base in force, even in Hex, where "b" is also a digit. A lone "0" has
  // nothing after it and stays a plain digit.
  if (s[p] == '0' && p + 1 < End) {
    const char x = Lower(s[p + 1]);
    if (x == 'x' || x == 'b' || x == 'o') {
      base = x == 'x' ? 16 : x == 'b' ? 2 : 8;
      prefixed = true;
      p += 2;
    } else if (rq.LeadingZeroOctal && IsDigit(x)) {
      // p stays on the zero, which then counts as the first octal digit: "010" is 8. Marking it as
      // prefixed also keeps it out of the leading-zero refusal below.
      base = 8;
      prefixed = true;
    }
  }
  TKelUInt128 value = 0;
  bool wide = false, lastDigit = false;
  int count = 0;
  // The bits per digit, with 0 sending base 10 to the multiplying branch.
  const int shift = base == 16 ? 4 : base == 8 ? 3 : base == 2 ? 1 : 0;
  for (; p < End; ++p) {
    const char ch = s[p];
    const int d = DigitValue(ch);
    if (d >= 0 && d < base) {
      if (shift) {
        // The bits about to be pushed out are looked at before the shift. wide stays set, and it
        // is reported only after all faults of spelling.
        wide = wide || (value >> (128 - shift)) != 0;
        value = (value << shift) | TKelUInt128(d);
      } else {
        constexpr TKelUInt128 kMax = ~TKelUInt128{0};
        // Equivalent to asking whether value * 10 + d exceeds kMax, but without computing the sum
        // that would wrap.
        wide = wide || value > (kMax - TKelUInt128(d)) / 10;
        value = value * 10 + TKelUInt128(d);
      }
      ++count;
      lastDigit = true;
      continue;
    }
    if (ch == '\'' || ch == '_') {
      // A separator needs a digit of this base on both sides, so "1__0", "0x_1" and "1_" are
      // refused.
      const bool between =
          lastDigit && p + 1 < End && DigitValue(s[p + 1]) >= 0 && DigitValue(s[p + 1]) < base;
      if (!between) {
        if (!Quiet) Unreadable(p, M::Separator, Quoted(p, 1));
        return false;
      }
      lastDigit = false;
      continue;
    }
    break;
  }
  if (count == 0) {
    if (!Quiet) {
      if (HexHint(prefixed, base))
        Unreadable(Start, M::NeedsBinaryDigitsHex, Quoted(Start, 2), Quoted(Start, End - Start));
      else if (prefixed)
        Unreadable(Start, NeedsDigits(base), Quoted(Start, 2));
      else
        Unreadable(Start, NotADigit(base), CharacterAt(s, Start));
    }
    return false;
  }
  // The suffix: u, l, ll, ul, lu, ull, llu in any case.
  const size_t suffix = p;
  int us = 0, ls = 0;
  bool split = false;
  while (p < End && (Lower(s[p]) == 'u' || Lower(s[p]) == 'l')) {
    if (Lower(s[p]) == 'u')
      ++us;
    else {
      // Two l's must stand together: "ull" and "llu" pass, "lul" does not.
      split = split || (ls == 1 && Lower(s[p - 1]) != 'l');
      ++ls;
    }
    ++p;
  }
  if (us > 1 || ls > 2 || split) p = suffix;  // not a suffix: its first letter is the fault
  if (p < End) {
    if (!Quiet) {
      size_t letters = suffix;
      while (letters < End && (Lower(s[letters]) == 'u' || Lower(s[letters]) == 'l')) ++letters;
      const bool hint = HexHint(prefixed, base);
      const std::string_view whole = Quoted(Start, End - Start);
      // The run of u's and l's is wrong as a whole, as in "5uu", and is quoted as a whole. The
      // next case is a good suffix with something behind it, as in "5ux", and the last a character
      // that is no digit, as in "12a".
      if (p == suffix && letters > suffix && (letters == End || DigitValue(s[letters]) < 0)) {
        const std::string_view written = Quoted(suffix, letters - suffix);
        if (hint)
          Unreadable(p, M::NoSuffixHex, written, whole);
        else
          Unreadable(p, M::NoSuffix, written);
      } else if (p > suffix) {
        const std::string ch = CharacterAt(s, p);
        if (hint)
          Unreadable(p, M::AfterNumberHex, ch, Quoted(Start, p - Start), whole);
        else
          Unreadable(p, M::AfterNumber, ch, Quoted(Start, p - Start));
      } else if (hint) {
        Unreadable(p, M::NotBinaryDigitHex, CharacterAt(s, p), whole);
      } else {
        Unreadable(p, NotADigit(base), CharacterAt(s, p));
      }
    }
    return false;
  }
  // With decimal numbers a leading zero is refused, as C would read octal. "010" offers "10" as
  // the decimal spelling, and "089" gets the other message because 8 and 9 are not octal digits. A
  // single "0" passes.
  if (!prefixed && base == 10 && count >= 2 && s[Start] == '0') {
    if (!Quiet) {
      std::string plain;
      bool octal = true;
      for (size_t i = Start; i < suffix; ++i)
        if (IsDigit(s[i])) {
          octal = octal && s[i] < '8';
          if (!plain.empty() || s[i] != '0') plain += s[i];
        }
      if (plain.empty()) plain += '0';
      Unreadable(Start, octal ? M::OctalOrDecimal : M::NotOctal, Quoted(Start, suffix - Start),
                 plain);
    }
    return false;
  }
  // Too wide means beyond 128 bits. A number that only exceeds the word size is cut by Push, so
  // 256 in an 8-bit word becomes 0.
  if (wide) {
    if (!Quiet) Unreadable(Start, M::TooWide);
    return false;
  }
  Push(value);
  return true;
}

// The argument goes to the function's own reader as raw text and not through Operand, so nothing
// in it is treated as an expression.
void TReader::FloatCall(const TKelCFloatFunction& F, size_t Start, size_t Open) {
  // The argument is the text up to the bracket that closes this one ("nan(0x1)" may nest).
  size_t close = Open + 1;
  for (int depth = 1; close < n; ++close) {
    if (s[close] == '(') ++depth;
    if (s[close] == ')' && --depth == 0) break;
  }
  const std::string_view name = F.Name;
  if (close >= n) return Unreadable(Start, M::CallNeverClosed, name);
  // Blanks at both ends are trimmed, so the reader gets the constant alone, and an argument of
  // blanks counts as none.
  const size_t from = SkipBlanks(Open + 1);
  size_t to = close;
  while (to > from && IsBlank(s[to - 1])) --to;
  if (from == to) return Unreadable(Start, M::TakesFloatConstant, name);
  const std::string_view argument = s.substr(from, to - from);
  TKelUInt128 value = 0;
  std::string message;
  // In a part not evaluated, an absent reader or too narrow a word is no error. A reader that
  // exists still checks the argument there, since the text must be readable everywhere.
  if (Live() && !F.Read) {
    Failed(Start, M::NotAvailable, name);
  } else if (Live() && bits < WordBits(F.Size)) {
    Failed(Start, M::NeedsWiderWord, name, std::to_string(WordBits(F.Size)));
  } else if (F.Read && !F.Read(argument, value, message)) {
    std::string part;
    const M kind = FloatMessage(message, part);
    if (part.empty()) return Unreadable(from, kind);  // a format without parts
    return Unreadable(from, kind, part);
  }
  Push(value);
  // The whole call counts as one piece, so an error after it quotes all of it.
  Token(Start, close + 1 - Start);
  pos = close + 1;
  expectOperand = false;
}

void TReader::Word() {
  const size_t start = pos, end = WordEnd(pos);
  const std::string_view word = s.substr(start, end - start);
  // A word that starts with a digit or holds a quote can only be a number, and goes straight to
  // Number with its messages on.
  bool identifier = !IsDigit(word[0]);
  for (char ch : word) identifier = identifier && IsWordChar(ch);
  if (identifier) {
    const size_t open = SkipBlanks(end);
    // A bracket after the name makes it a call before it is tried as a number, so "ff(1)" is an
    // unknown function even in Hex.
    if (open < n && s[open] == '(') {
      if (const TKelCFloatFunction* f = FindFloatFunction(rq.FloatFunctions, word))
        return FloatCall(*f, start, open);
      const int function = FindFunction(word);
      if (function < 0) {
        const std::string lower = LowerText(word);
        if (lower != word &&
            (FindFunction(lower) >= 0 || FindFloatFunction(rq.FloatFunctions, lower)))
          return Unreadable(start, M::UnknownFunctionCase, word, lower);
        return Unreadable(start, M::UnknownFunction, word);
      }
      // Args begins at 1 because the first argument has no comma before it. The operator keeps the
      // offset of the name, while the piece remembered is the "(", which Operand looks for in an
      // empty call.
      ops.push_back({kCall, uint8_t(function), 1, 0, uint32_t(start)});
      Token(open, 1);
      pos = open + 1;
      return;
    }
    const TKelWord* named = word == "ans" ? rq.Ans : word == "mem" ? rq.Mem : nullptr;
    if (word == "ans" || word == "mem") {
      if (!named) return Unreadable(start, word == "ans" ? M::NoAns : M::NoMem);
      // Push cuts a stored word to the size now in force.
      Push(named->Bits());
      Token(start, end - start);
      pos = end;
      expectOperand = false;
      return;
    }
    // "ff" is a number in Hex and a name in decimal. The attempt is quiet so that a failed one is
    // explained as an unknown name and not as a wrong digit.
    if (!Number(start, end, true)) {
      bool sign;
      // The functions' and the casts' names are in small letters already (InSmallLetters).
      if (FindFunction(word) >= 0 || FindFloatFunction(rq.FloatFunctions, word))
        return Unreadable(start, M::IsAFunction, word);
      if (CastSize(word, sign) >= 0) return Unreadable(start, M::IsAType, word);
      const std::string lower = LowerText(word);
      if (lower != word && (lower == "ans" || lower == "mem" || FindFunction(lower) >= 0))
        return Unreadable(start, NoName(radix, true), word, lower);
      return Unreadable(start, NoName(radix, false), word);
    }
  } else if (!Number(start, end, false)) {
    // Number has already set the error.
    return;
  }
  Token(start, end - start);
  pos = end;
  expectOperand = false;
}

}  // namespace

std::string KelCExprFill(std::string_view Format, const std::vector<std::string>& Parts) {
  std::string text;
  text.reserve(Format.size() + 16);
  for (size_t i = 0; i < Format.size(); ++i) {
    // "%1" to "%9" stand for the parts. One without a part leaves nothing behind, and any other
    // "%" is copied. Inserted text is not scanned again, so a "%1" typed by the user stays as it
    // is.
    if (Format[i] == '%' && i + 1 < Format.size() && Format[i + 1] >= '1' && Format[i + 1] <= '9') {
      const size_t part = size_t(Format[i + 1] - '1');
      if (part < Parts.size()) text += Parts[part];
      ++i;
    } else {
      text += Format[i];
    }
  }
  return text;
}

std::string TKelCExprResult::ErrorText() const {
  return KelCExprFill(kKelCExprColumnFormat, {std::to_string(Column), Message});
}

TKelCExprResult TKelCExprEvaluator::Evaluate(std::string_view Text,
                                             const TKelCExprRequest& Request) {
  TKelCExprResult result;
  result.Size = KelClampSize(Request.Modes.Size);
  // The reader borrows both stacks from this object, so one evaluator must not run two texts at
  // the same time.
  TReader(Text, Request, fValues, fOps, result).Run();
  // A line of a million brackets leaves no megabytes behind for the short lines after it.
  constexpr size_t kKept = size_t(1) << 16;
  // clear() would keep the capacity. Swapping with an empty vector gives the memory back.
  if (fOps.capacity() > kKept) std::vector<TOp>().swap(fOps);
  if (fValues.capacity() > kKept) std::vector<TKelUInt128>().swap(fValues);
  if (!result.Ok()) {
    // A refused text gives neither value nor flags, whatever was computed before the error.
    result.Bits = 0;
    result.Flags = {};
    int column = 1;
    // Columns start at 1 and count characters, skipping the continuation bytes of UTF-8. In "é5="
    // the "=" is at offset 3 but in column 3, as its two-byte letter counts once.
    for (size_t i = 0; i < result.Offset && i < Text.size(); ++i)
      column += (static_cast<unsigned char>(Text[i]) & 0xC0) != 0x80;
    result.Column = column;
    result.Message = KelCExprFill(result.Format, result.Parts);
  }
  return result;
}

TKelCExprResult KelCExprEvaluate(std::string_view Text, const TKelCExprRequest& Request) {
  // Builds fresh stacks for each call. Keeping a TKelCExprEvaluator reuses them from text to text.
  TKelCExprEvaluator evaluator;
  return evaluator.Evaluate(Text, Request);
}

std::vector<std::string> KelCExprFunctionNames(TKelCFloatFunctions FloatFunctions) {
  std::vector<std::string> names;
  // The word functions come first, in table order with the rotations last, and then those of the
  // caller's table. Names found in both are listed twice.
  for (const TFunction& f : kFunctions) names.emplace_back(f.Name);
  for (const TKelCFloatFunction& f : FloatFunctions) names.emplace_back(f.Name);
  return names;
}
