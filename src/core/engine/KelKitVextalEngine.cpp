#include "core/engine/KelKitVextalEngine.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/text/KelKitConvert.h"
#include "core/text/KelKitMath.h"

namespace {

// ---- String table ------------------------------------------------------------------------------

const std::string kErrorDisplay = "Error!";
const std::string kErrorLine = "- - - - ERROR - - - -";
const std::string kPaperLine = "- - - - - - - - - - -";
const char* const kDivisionByZero = "Division by Zero";
const char* const kIntegerOverflow = "Integer overflow";
const char* const kBaseTexts[] = {"Bin", "Dec", "Hex", "Oct"};
const char* const kBitSizeTexts[] = {"8 bits", "16 bits", "32 bits", "64 bits"};
const char* const kSpacingTexts[] = {"No Spacing", "Byte Spacing", "Word Spacing", "DWord Spacing"};
const char* const kSizeChangeTexts[] = {"Clear", "Truncate", "Extend"};

// Texts that begin like a number but are words; the history readers leave them alone.
const char* const kWordLines[] = {"8 bits", "16 bits", "32 bits", "64 bits",
                                  "AND",    "Bin",     "Dec",     "Error!"};

const std::string kBlank = " ";
constexpr int kDecTypedLimit = 20;
constexpr size_t kInitialStackRoom = 10;

// ---- Modes -------------------------------------------------------------------------------------

// A hand-edited configuration file may hold any ordinal; the nearest member is taken.
template <class TEnum>
TEnum ClampMode(TEnum Mode, int Last) {
  return static_cast<TEnum>(std::clamp(static_cast<int>(Mode), 0, Last));
}

int BitsOf(TKelBitSize Size) {
  switch (Size) {
    case eb8Bits:
      return 8;
    case eb16Bits:
      return 16;
    case eb32Bits:
      return 32;
    default:
      return 64;
  }
}

int GroupSize(TKelBaseDisplay Base, TKelProgSpacing Spacing) {
  if (Spacing == psNone) return 0;
  const int step = Spacing == psByte ? 1 : Spacing == psWord ? 2 : 4;
  switch (Base) {
    case bdBin:
      return 8 * step;
    case bdHex:
      return 2 * step;
    case bdOct:
      return 3 * step;
    default:
      return 0;
  }
}

// The operators and "(" mark the last input as an operator for the sign rule and the base change.
bool IsOperatorEntered(char16_t Ch) {
  switch (Ch) {
    case u'!':
    case u'#':
    case u'%':
    case u'&':
    case u'(':
    case u'*':
    case u'+':
    case u'-':
    case u'/':
    case u'?':
    case u'^':
    case u'|':
    case u'~':
      return true;
    default:
      return false;
  }
}

bool IsBinaryCode(char16_t Code) {
  return Code != u'(' && Code != u'~' && IsOperatorEntered(Code);
}

const char* OperatorText(char16_t Code) {
  switch (Code) {
    case u'+':
      return "+";
    case u'-':
      return "-";
    case u'*':
      return "*";
    case u'/':
      return "/";
    case u'%':
      return "MOD";
    case u'&':
      return "AND";
    case u'|':
      return "OR";
    case u'^':
      return "XOR";
    case u'!':
      return "XNOR";
    case u'?':
      return "NOR";
    case u'#':
      return "NAND";
    case u'~':
      return "NOT";
    default:
      return "(";
  }
}

bool IsSign(char c) {
  return c == '+' || c == '-';
}

bool ValidInBase(char16_t Ch, TKelBaseDisplay Base) {
  switch (Base) {
    case bdBin:
      return Ch == u'0' || Ch == u'1';
    case bdOct:
      return Ch >= u'0' && Ch <= u'7';
    case bdHex:
      return (Ch >= u'0' && Ch <= u'9') || (Ch >= u'A' && Ch <= u'F');
    default:
      return (Ch >= u'0' && Ch <= u'9') || Ch == u'+' || Ch == u'-';
  }
}

bool HasBlank(const std::string& Text) {
  return std::any_of(Text.begin(), Text.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

const std::string& ControlAndSpace() {
  static const std::string set = [] {
    std::string s;
    for (int c = 0; c <= 32; ++c) s += static_cast<char>(c);
    return s;
  }();
  return set;
}

// Word arithmetic. Operands arrive as the signed word values of their width; results are
// sign-extended to 64 bits. Wrapping is done on unsigned types so no signed overflow occurs.
int64_t Bitwise(char16_t Code, int64_t B, int64_t A) {
  switch (Code) {
    case u'&':
      return B & A;
    case u'|':
      return B | A;
    case u'^':
      return B ^ A;
    case u'!':
      return ~(B ^ A);
    case u'?':
      return ~(B | A);
    default:  // '#'
      return ~(B & A);
  }
}

// 8 and 16 bits: every result of two such words fits in 32 bits, so it is exact.
int64_t ExactSmall(char16_t Code, int32_t B, int32_t A) {
  switch (Code) {
    case u'+':
      return B + A;
    case u'-':
      return B - A;
    case u'*':
      return B * A;
    case u'/':
      return B / A;
    case u'%':
      return B % A;
    default:
      return Bitwise(Code, B, A);
  }
}

int64_t Wrap32(char16_t Code, int32_t B, int32_t A) {
  const uint32_t ub = static_cast<uint32_t>(B), ua = static_cast<uint32_t>(A);
  switch (Code) {
    case u'+':
      return static_cast<int32_t>(ub + ua);
    case u'-':
      return static_cast<int32_t>(ub - ua);
    case u'*':
      return static_cast<int32_t>(ub * ua);
    case u'/':
    case u'%':
      if (B == INT32_MIN && A == -1) throw EKelEngineError(kIntegerOverflow);
      return Code == u'/' ? B / A : B % A;
    default:
      return static_cast<int32_t>(Bitwise(Code, B, A));
  }
}

int64_t Wrap64(char16_t Code, int64_t B, int64_t A) {
  const uint64_t ub = static_cast<uint64_t>(B), ua = static_cast<uint64_t>(A);
  switch (Code) {
    case u'+':
      return static_cast<int64_t>(ub + ua);
    case u'-':
      return static_cast<int64_t>(ub - ua);
    case u'*':
      return static_cast<int64_t>(ub * ua);
    case u'/':
      if (B == INT64_MIN && A == -1) return INT64_MIN;
      return B / A;
    case u'%':
      if (A == -1) return 0;
      return B % A;
    default:
      return Bitwise(Code, B, A);
  }
}

// The low Bits bits of V read as a signed number of that width.
int64_t WordValue(int64_t V, int Bits) {
  switch (Bits) {
    case 8:
      return static_cast<int8_t>(V);
    case 16:
      return static_cast<int16_t>(V);
    case 32:
      return static_cast<int32_t>(V);
    default:
      return V;
  }
}

// Text cut or zero-padded on the left to exactly Width characters, copying only when it must.
std::string FitTo(std::string Text, int Width) {
  const size_t w = static_cast<size_t>(Width);
  if (Text.size() == w) return Text;
  return Text.size() > w ? RightPart(Text, Width) : PadLeftTo(Text, '0', Width);
}

}  // namespace

// ---- Creation ----------------------------------------------------------------------------------

TKelVextalEngine::TKelVextalEngine()
    : fDisplayValue("00000000"),
      fOperandStack(kInitialStackRoom, 0),
      fOperatorStack(kInitialStackRoom, u' ') {}

std::shared_ptr<IKelVextalEngine> CreateKelVextalEngine() {
  return std::make_shared<TKelVextalEngine>();
}

// ---- Private helpers ---------------------------------------------------------------------------

void TKelVextalEngine::Notify(const TKelEngineEvent& Event) {
  if (!Event) return;
  // Call a copy: a handler may replace its own notification while it runs.
  const TKelEngineEvent Handler = Event;
  Handler(*this);
}

template <class TSteps>
void TKelVextalEngine::Guarded(TSteps&& Steps) {
  try {
    Steps();
  } catch (const std::exception& e) {
    ErrorProcedure(e.what());
  }
}

void TKelVextalEngine::ErrorProcedure(const std::string& Message) {
  AllClear();
  SetDisplay(kErrorDisplay);
  fLastError = Message;
  AddHistory(kErrorLine);
  Notify(fOnError);
}

TKelVextalEngine::TKelDigitCounts TKelVextalEngine::CountsOf(TKelBitSize Size) {
  switch (Size) {
    case eb8Bits:
      return {2, 3, 8};
    case eb16Bits:
      return {4, 6, 16};
    case eb32Bits:
      return {8, 11, 32};
    default:
      return {16, 22, 64};
  }
}

TKelVextalEngine::TKelDigitCounts TKelVextalEngine::GetDigitCounts() const {
  return CountsOf(fBitSize);
}

void TKelVextalEngine::SetDisplay(const std::string& Text) {
  fDisplayValue = Text;
  Notify(fOnDisplay);
}

std::string TKelVextalEngine::ZeroText() const {
  const TKelDigitCounts c = GetDigitCounts();
  switch (fBaseDisplay) {
    case bdBin:
      return RepeatChar('0', c.Bin);
    case bdHex:
      return RepeatChar('0', c.Hex);
    case bdOct:
      return RepeatChar('0', c.Oct);
    default:
      return LeftPart("0", fMaxCharLen);
  }
}

std::string TKelVextalEngine::Grouped(std::string Text, TKelBaseDisplay Base) const {
  const int n = GroupSize(Base, fSpacing);
  if (n > 0) return GroupFromRight(Text, n, kBlank);
  return Text;
}

void TKelVextalEngine::DisplayZero() {
  SetDisplay(Grouped(ZeroText(), fBaseDisplay));
}

// The Oct and Bin word forms are derived from the Hex word form, and only when someone asks
// for them: most keys in Hex or Dec never need them, and the derivation is the dearest step.
void TKelVextalEngine::SetHexForm(std::string HexDigits, TKelBitSize Size) {
  fValueHex = FitTo(std::move(HexDigits), CountsOf(Size).Hex);
  fFormsSize = Size;
  fOctDerived = false;
  fBinDerived = false;
}

const std::string& TKelVextalEngine::ValueOct() {
  if (!fOctDerived) {
    fValueOct = OctWordForm(fValueHex, fFormsSize);
    fOctDerived = true;
  }
  return fValueOct;
}

const std::string& TKelVextalEngine::ValueBin() {
  if (!fBinDerived) {
    fValueBin = BinWordForm(fValueHex, fFormsSize);
    fBinDerived = true;
  }
  return fValueBin;
}

// The hex word form's own digits give at least as many octal digits as the word needs.
std::string TKelVextalEngine::OctWordForm(const std::string& HexWord, TKelBitSize Size) {
  return FitTo(HexToOctText(HexWord), CountsOf(Size).Oct);
}

std::string TKelVextalEngine::BinWordForm(const std::string& HexWord, TKelBitSize Size) {
  return FitTo(HexToBinText(HexWord), CountsOf(Size).Bin);
}

void TKelVextalEngine::SetWordForms(int64_t V, TKelBitSize Size) {
  SetHexForm(Int64ToHexText(V), Size);
}

void TKelVextalEngine::ParseValue() {
  ParseValueAt(fBitSize);
}

// The typed text read in Base, as hexadecimal digits.
std::string TKelVextalEngine::TypedHexText(TKelBaseDisplay Base) const {
  switch (Base) {
    case bdHex:
      // A pasted text may carry grouping blanks; they must not count as digits.
      return HasBlank(fValue) ? DeleteCharsInSet(fValue, ControlAndSpace()) : fValue;
    case bdOct:
      return OctToHexText(fValue);
    case bdBin:
      return BinToHexText(fValue);
    default:
      return Int64ToHexText(DecTextToInt64(fValue));
  }
}

void TKelVextalEngine::ParseValueAt(TKelBitSize Size) {
  SetHexForm(TypedHexText(fBaseDisplay), Size);
  fValue64 = HexTextToInt64(fValueHex);
}

const std::string& TKelVextalEngine::CurrentForm() {
  switch (fBaseDisplay) {
    case bdBin:
      return ValueBin();
    case bdOct:
      return ValueOct();
    default:
      return fValueHex;
  }
}

// The current number as the forms stand: its word form, or in Dec its decimal text.
void TKelVextalEngine::ShowCurrentForm() {
  if (fBaseDisplay == bdDec)
    SetDisplay(ValueToText(fValue64));
  else
    SetDisplay(CurrentForm());
}

void TKelVextalEngine::SetCurrentValue(int64_t V) {
  fValue64 = V;
  SetWordForms(V, fBitSize);
  ShowCurrentForm();
}

std::string TKelVextalEngine::ValueToText(int64_t V) {
  if (fBaseDisplay == bdDec) return LeftPart(Int64ToDecText(V), fMaxCharLen);
  std::string form = FitTo(Int64ToHexText(V), CountsOf(fBitSize).Hex);
  if (fBaseDisplay == bdBin)
    form = BinWordForm(form, fBitSize);
  else if (fBaseDisplay == bdOct)
    form = OctWordForm(form, fBitSize);
  return Grouped(std::move(form), fBaseDisplay);
}

void TKelVextalEngine::ShowTop() {
  if (fOperandN >= 0)
    SetCurrentValue(fOperandStack[fOperandN]);
  else
    DisplayZero();
}

void TKelVextalEngine::AddHistory(std::string Line) {
  fHistoryStack.push_back(std::move(Line));
  Notify(fOnHistory);
}

void TKelVextalEngine::AddHistoryValue(int64_t V) {
  // The forms always hold the word forms of fValue64, so the number just read needs no second
  // conversion.
  if (V == fValue64 && fFormsSize == fBitSize && fBaseDisplay != bdDec)
    AddHistory(Grouped(CurrentForm(), fBaseDisplay));
  else
    AddHistory(ValueToText(V));
}

// ---- Display -----------------------------------------------------------------------------------

std::string TKelVextalEngine::GetDisplayStr() {
  if (fDisplayValue == kErrorDisplay) return fDisplayValue;
  std::string s = DeleteAllOf(fDisplayValue, kBlank);
  return Grouped(s.empty() ? ZeroText() : std::move(s), fBaseDisplay);
}

int64_t TKelVextalEngine::GetDisplayValue() {
  ParseValue();
  if (!fValue.empty()) return fValue64;
  if (fOperandN >= 0) return fOperandStack[fOperandN];
  return 0;
}

std::string TKelVextalEngine::GetDisplayValueHex() {
  ParseValue();
  std::string s;
  if (!fValue.empty())
    s = fValueHex;
  else if (fOperandN >= 0)
    s = Int64ToHexText(fOperandStack[fOperandN]);
  return Grouped(s, bdHex);
}

std::string TKelVextalEngine::GetDisplayValueOct() {
  ParseValue();
  std::string s;
  if (!fValue.empty())
    s = ValueOct();
  else if (fOperandN >= 0)
    s = HexToOctText(Int64ToHexText(fOperandStack[fOperandN]));
  return Grouped(s, bdOct);
}

std::string TKelVextalEngine::GetDisplayValueBin() {
  ParseValue();
  std::string s;
  if (!fValue.empty())
    s = ValueBin();
  else if (fOperandN >= 0)
    s = HexToBinText(Int64ToHexText(fOperandStack[fOperandN]));
  return Grouped(s, bdBin);
}

std::string TKelVextalEngine::GetLastError() {
  return fLastError;
}

// ---- Input -------------------------------------------------------------------------------------

void TKelVextalEngine::InputChar(char16_t Ch) {
  if (Ch >= u'a' && Ch <= u'z') Ch = static_cast<char16_t>(Ch - u'a' + u'A');
  if (!ValidInBase(Ch, fBaseDisplay)) return;
  const char c = static_cast<char>(Ch);
  // Only zeros at the very start go: after a sign they stay ("-0" then "5" shows "-05"),
  // which reads as the same number.
  std::string t = TrimLeadingChar(fValue, '0');
  if (IsSign(c)) {
    t.insert(t.begin(), c);
  } else {
    const TKelDigitCounts n = GetDigitCounts();
    const int limit = fBaseDisplay == bdBin   ? n.Bin
                      : fBaseDisplay == bdOct ? n.Oct
                      : fBaseDisplay == bdHex ? n.Hex
                                              : kDecTypedLimit;
    if (static_cast<int>(t.size()) < limit) t += c;
  }
  // Two signs in a row cancel: "--" and "-+" leave none, "+-" leaves "-", and "++" leaves "+"
  // (otherwise the text would read as zero whatever digits follow): a leading "+" goes alone,
  // a leading "-" takes the next sign with it.
  if (t.size() >= 2 && IsSign(t[0]) && IsSign(t[1])) t.erase(0, t[0] == '+' ? 1 : 2);
  fValue = std::move(t);
  SetDisplay(fValue);
  fLastCh = Ch;
}

void TKelVextalEngine::InputDigit(char16_t Digit) {
  InputChar(Digit);
  if (GetDisplayValue() == 0) fValue = (!fValue.empty() && fValue[0] == '-') ? "-0" : "0";
}

void TKelVextalEngine::InputBackspace() {
  if (fValue.empty()) return;
  fValue.pop_back();
  SetDisplay(fValue);
}

void TKelVextalEngine::InputString(const std::string& Value) {
  Guarded([&] {
    fValue = Value;
    ParseValue();
    // A stray character in a Hex text is found by the conversion to the other forms.
    ValueOct();
    ValueBin();
    fValue.clear();
    PushOperand(fValue64);
    fLastCh = u' ';
  });
}

void TKelVextalEngine::InputValue(int64_t Value) {
  Guarded([&] {
    SetCurrentValue(Value);
    fValue.clear();
    PushOperand(Value);
    fLastCh = u' ';
    AddHistory(fDisplayValue);
  });
}

void TKelVextalEngine::ClearDisplay() {
  fLastCh = u' ';
  fValue.clear();
  fValue64 = 0;
  SetWordForms(0, fBitSize);
  DisplayZero();
}

void TKelVextalEngine::AllClear() {
  fOperandN = -1;
  fOperatorN = -1;
  fValue.clear();
  fValue64 = 0;
  // The forms follow the value, so a later "show the forms as they stand" shows zero.
  SetWordForms(0, fBitSize);
  DisplayZero();
  fLastError.clear();
  fLastCh = u' ';
  ClearHistory();
}

// ---- Stacks and evaluation ---------------------------------------------------------------------

void TKelVextalEngine::PushOperand(int64_t V) {
  if (fOperandN >= static_cast<int32_t>(fOperandStack.size()) - 1)
    fOperandStack.resize(static_cast<size_t>(fOperandN) + 5);
  fOperandStack[++fOperandN] = V;
}

void TKelVextalEngine::PushOperator(char16_t Code) {
  if (fOperatorN >= static_cast<int32_t>(fOperatorStack.size()) - 1)
    fOperatorStack.resize(static_cast<size_t>(fOperatorN) + 5, u' ');
  fOperatorStack[++fOperatorN] = Code;
}

void TKelVextalEngine::CommitValue() {
  if (fValue.empty()) return;
  ParseValue();
  PushOperand(fValue64);
  AddHistoryValue(fValue64);
  fValue.clear();
}

void TKelVextalEngine::LoadOperands() {
  A8 = B8 = 0;
  A16 = B16 = 0;
  A32 = B32 = 0;
  A64 = B64 = 0;
  if (fOperandN < 0) return;
  const int64_t a = fOperandStack[fOperandN];
  const int64_t b = fOperandN >= 1 ? fOperandStack[fOperandN - 1] : 0;
  switch (fBitSize) {
    case eb8Bits:
      A8 = static_cast<int8_t>(a);
      B8 = static_cast<int8_t>(b);
      break;
    case eb16Bits:
      A16 = static_cast<int16_t>(a);
      B16 = static_cast<int16_t>(b);
      break;
    case eb32Bits:
      A32 = static_cast<int32_t>(a);
      B32 = static_cast<int32_t>(b);
      break;
    default:
      A64 = a;
      B64 = b;
      break;
  }
}

void TKelVextalEngine::LoadOperand(int64_t V) {
  A8 = 0;
  A16 = 0;
  A32 = 0;
  A64 = 0;
  switch (fBitSize) {
    case eb8Bits:
      A8 = static_cast<int8_t>(V);
      break;
    case eb16Bits:
      A16 = static_cast<int16_t>(V);
      break;
    case eb32Bits:
      A32 = static_cast<int32_t>(V);
      break;
    default:
      A64 = V;
      break;
  }
}

// The scratch operands of the current word size, as 64-bit numbers.
int64_t TKelVextalEngine::ScratchA() const {
  switch (fBitSize) {
    case eb8Bits:
      return A8;
    case eb16Bits:
      return A16;
    case eb32Bits:
      return A32;
    default:
      return A64;
  }
}

int64_t TKelVextalEngine::ScratchB() const {
  switch (fBitSize) {
    case eb8Bits:
      return B8;
    case eb16Bits:
      return B16;
    case eb32Bits:
      return B32;
    default:
      return B64;
  }
}

bool TKelVextalEngine::HigherPrecedence(char16_t New, char16_t Top) const {
  if (Top == u'(') return true;
  if (!fPrecedence) return false;
  if ((New == u'*' || New == u'/') && (Top == u'+' || Top == u'-')) return true;
  if ((New == u'%' || New == u'^') && (Top == u'*' || Top == u'+' || Top == u'-' || Top == u'/'))
    return true;
  return false;
}

void TKelVextalEngine::ReduceTop() {
  LoadOperands();
  Guarded([&] {
    if (fOperatorN < 0 || fOperandN < 0) return;
    const char16_t code = fOperatorStack[fOperatorN];
    const int64_t a = ScratchA(), b = ScratchB();
    if ((code == u'/' || code == u'%') && a == 0) throw EKelEngineError(kDivisionByZero);
    if (IsBinaryCode(code)) {
      if (fOperandN == 0) {
        // Without a left operand the result is dropped along with the single operand.
        fOperandN = -1;
        return;
      }
      int64_t r;
      switch (fBitSize) {
        case eb8Bits:
        case eb16Bits:
          r = ExactSmall(code, static_cast<int32_t>(b), static_cast<int32_t>(a));
          break;
        case eb32Bits:
          r = Wrap32(code, static_cast<int32_t>(b), static_cast<int32_t>(a));
          break;
        default:
          r = Wrap64(code, b, a);
          break;
      }
      fOperandStack[fOperandN - 1] = r;
      --fOperandN;
    } else if (code == u'~') {
      fOperandStack[fOperandN] = WordValue(~a, BitsOf(fBitSize));
    }
  });
  // After an error the stacks are already empty.
  if (fOperatorN >= 0) --fOperatorN;
}

void TKelVextalEngine::DoOperator(char16_t Code) {
  if (fBaseDisplay == bdDec && (Code == u'+' || Code == u'-') &&
      ((fValue.empty() && fOperandN < 0) || IsOperatorEntered(fLastCh))) {
    InputChar(Code);
    return;
  }
  Guarded([&] {
    CommitValue();
    while (fOperatorN >= 0 && !HigherPrecedence(Code, fOperatorStack[fOperatorN])) ReduceTop();
    PushOperator(Code);
    ShowTop();
  });
  AddHistory(OperatorText(Code));
  fLastCh = Code;
}

void TKelVextalEngine::DoAdd() {
  DoOperator(u'+');
}
void TKelVextalEngine::DoSubtract() {
  DoOperator(u'-');
}
void TKelVextalEngine::DoMultiply() {
  DoOperator(u'*');
}
void TKelVextalEngine::DoDivide() {
  DoOperator(u'/');
}
void TKelVextalEngine::DoMod() {
  DoOperator(u'%');
}
void TKelVextalEngine::DoAnd() {
  DoOperator(u'&');
}
void TKelVextalEngine::DoOr() {
  DoOperator(u'|');
}
void TKelVextalEngine::DoXor() {
  DoOperator(u'^');
}
void TKelVextalEngine::DoXnor() {
  DoOperator(u'!');
}
void TKelVextalEngine::DoNor() {
  DoOperator(u'?');
}
void TKelVextalEngine::DoNand() {
  DoOperator(u'#');
}

void TKelVextalEngine::InputLeftBracket() {
  // A minus sign typed just before a bracket negates the bracket.
  if (fValue == "-") {
    InputDigit(u'1');
    DoMultiply();
  }
  fValue.clear();
  PushOperator(u'(');
  ShowTop();
  AddHistory("(");
  fLastCh = u'(';
}

void TKelVextalEngine::InputRightBracket() {
  CommitValue();
  while (fOperatorN >= 0 && fOperatorStack[fOperatorN] != u'(') ReduceTop();
  if (fOperatorN >= 0) --fOperatorN;
  ShowTop();
  AddHistory(")");
  fLastCh = u')';
}

void TKelVextalEngine::DoResult() {
  Guarded([&] {
    CommitValue();
    while (fOperatorN >= 0) ReduceTop();
    if (fOperandN > 0) {
      fOperandStack[0] = fOperandStack[fOperandN];
      fOperandN = 0;
    }
    if (fOperandN >= 0)
      SetCurrentValue(fOperandStack[0]);
    else if (fDisplayValue.find(kErrorDisplay) == std::string::npos)
      DisplayZero();
  });
}

void TKelVextalEngine::DoEquals() {
  DoResult();
  AddHistory("=");
  AddHistory(fDisplayValue);
  fLastCh = u'=';
}

// ---- Unary operations --------------------------------------------------------------------------

bool TKelVextalEngine::TakeSource(int64_t& Source) {
  if (!fValue.empty()) {
    ParseValue();
    AddHistoryValue(fValue64);
    Source = fValue64;
    return true;
  }
  if (fOperandN >= 0) {
    Source = fOperandStack[fOperandN];
    return true;
  }
  return false;
}

void TKelVextalEngine::FinishUnary(int64_t R) {
  SetCurrentValue(R);
  fValue.clear();
  PushOperand(R);
}

void TKelVextalEngine::DoNeg() {
  int64_t source = 0;
  const int64_t r =
      TakeSource(source) ? static_cast<int64_t>(0 - static_cast<uint64_t>(source)) : 0;
  FinishUnary(r);
  AddHistory("NEG");
  fLastCh = u' ';
}

void TKelVextalEngine::DoNot() {
  if (fPrefixFunctions) {
    fValue.clear();
    PushOperator(u'~');
    AddHistory("NOT");
    ShowTop();
    fLastCh = u' ';
    return;
  }
  int64_t source = 0;
  int64_t r = 0;
  if (TakeSource(source)) {
    LoadOperand(source);
    r = WordValue(~ScratchA(), BitsOf(fBitSize));
  }
  FinishUnary(r);
  AddHistory("NOT");
  fLastCh = u' ';
}

void TKelVextalEngine::DoShift(char16_t Kind, int32_t Bits) {
  const int n = std::clamp(Bits, 1, 64);
  Guarded([&] {
    int64_t source = 0;
    int64_t r = 0;
    if (TakeSource(source)) {
      LoadOperand(source);
      const int64_t a = ScratchA();
      const int width = BitsOf(fBitSize);
      if (Kind == u'L' || Kind == u'R') {
        // Shifts: at 8 and 16 bits the word works sign-extended within 32 bits.
        if (n >= width) {
          r = 0;
        } else if (width == 64) {
          const uint64_t u = static_cast<uint64_t>(a);
          r = static_cast<int64_t>(Kind == u'L' ? u << n : u >> n);
        } else {
          const uint32_t u = static_cast<uint32_t>(a);
          r = static_cast<int32_t>(Kind == u'L' ? u << n : u >> n);
        }
      } else {
        // The rotations take the count modulo the width themselves.
        const bool left = Kind == u'l';
        switch (width) {
          case 8: {
            const auto u = static_cast<uint8_t>(a);
            r = static_cast<int8_t>(left ? RotateLeft8(u, n) : RotateRight8(u, n));
            break;
          }
          case 16: {
            const auto u = static_cast<uint16_t>(a);
            r = static_cast<int16_t>(left ? RotateLeft16(u, n) : RotateRight16(u, n));
            break;
          }
          case 32: {
            const auto u = static_cast<uint32_t>(a);
            r = static_cast<int32_t>(left ? RotateLeft32(u, n) : RotateRight32(u, n));
            break;
          }
          default: {
            const auto u = static_cast<uint64_t>(a);
            r = static_cast<int64_t>(left ? RotateLeft64(u, n) : RotateRight64(u, n));
            break;
          }
        }
      }
    }
    FinishUnary(r);
  });
  const char* name = Kind == u'L' ? "SHL " : Kind == u'R' ? "SHR " : Kind == u'l' ? "ROL " : "ROR ";
  AddHistory(name + Int32ToDecText(n));
  fLastCh = u' ';
}

void TKelVextalEngine::DoShl(int32_t Bits) {
  DoShift(u'L', Bits);
}
void TKelVextalEngine::DoShr(int32_t Bits) {
  DoShift(u'R', Bits);
}
void TKelVextalEngine::DoRol(int32_t Bits) {
  DoShift(u'l', Bits);
}
void TKelVextalEngine::DoRor(int32_t Bits) {
  DoShift(u'r', Bits);
}

// ---- Base --------------------------------------------------------------------------------------

void TKelVextalEngine::ConvertValueText(TKelBaseDisplay From, TKelBaseDisplay To) {
  std::string hex = TypedHexText(From);
  fBaseDisplay = To;
  switch (To) {
    case bdHex:
      fValue = std::move(hex);
      break;
    case bdOct:
      fValue = HexToOctText(hex);
      break;
    case bdBin:
      fValue = HexToBinText(hex);
      break;
    default:
      fValue = ValueToText(HexTextToInt64(hex));
      break;
  }
}

void TKelVextalEngine::SetBaseDisplay(TKelBaseDisplay Mode) {
  Mode = ClampMode(Mode, bdOct);
  if (Mode == fBaseDisplay) return;
  const TKelBaseDisplay old = fBaseDisplay;
  const bool pending = IsOperatorEntered(fLastCh);
  if (!pending) DoResult();
  fValue = fDisplayValue;
  if (pending) {
    fValue.clear();
    fDisplayValue.clear();
  } else if (fValue.find(kErrorDisplay) != std::string::npos) {
    // The error display is no number: the new base starts from zero.
    fValue.clear();
  } else {
    ConvertValueText(old, Mode);
  }
  fBaseDisplay = Mode;
  Notify(fOnBaseDisplayChange);
  ParseValue();
  if (Mode == bdDec) {
    fBitSize = eb64Bits;
    Notify(fOnBitSizeChange);
  }
  if (!pending) ShowCurrentForm();
  AddHistory(kBaseTexts[Mode]);
  Notify(fOnMemoryChange);
}

void TKelVextalEngine::SetBaseDisplay2(TKelBaseDisplay Mode) {
  Mode = ClampMode(Mode, bdOct);
  if (Mode == fBaseDisplay) return;
  const TKelBaseDisplay old = fBaseDisplay;
  DoResult();
  fValue = fDisplayValue;
  if (fValue.find(kErrorDisplay) != std::string::npos)
    fValue.clear();
  else
    ConvertValueText(old, Mode);
  fBaseDisplay = Mode;
  ParseValue();
  ShowCurrentForm();
}

TKelBaseDisplay TKelVextalEngine::GetBaseDisplay() {
  return fBaseDisplay;
}

std::string TKelVextalEngine::GetBaseDisplayStr() {
  return kBaseTexts[fBaseDisplay];
}

// ---- Word size ---------------------------------------------------------------------------------

// A negative number keeps its sign bit: it moves to the top of the new word, the bits below the
// smaller size's top bit stay, and anything in between is 0.
void TKelVextalEngine::ExtendCurrent(TKelBitSize OldSize) {
  const bool typed = !fValue.empty();
  uint64_t v;
  if (typed) {
    ParseValueAt(OldSize);
    v = static_cast<uint64_t>(fValue64);
  } else if (fOperandN >= 0) {
    v = static_cast<uint64_t>(fOperandStack[fOperandN]);
  } else {
    return;
  }
  const int oldBits = BitsOf(OldSize), newBits = BitsOf(fBitSize);
  const int m = std::min(oldBits, newBits);
  if (((v >> (oldBits - 1)) & 1u) == 0) return;
  const uint64_t low = v & ((uint64_t{1} << (m - 1)) - 1);
  const int64_t r = static_cast<int64_t>(low + (uint64_t{1} << (newBits - 1)));
  SetWordForms(r, fBitSize);
  fValue64 = HexTextToInt64(fValueHex);
  if (typed)
    fValue = fBaseDisplay == bdDec ? Int64ToDecText(r) : CurrentForm();
  else
    fOperandStack[fOperandN] = r;
}

void TKelVextalEngine::SetBitSize(TKelBitSize Mode) {
  Mode = ClampMode(Mode, eb64Bits);
  if (Mode == fBitSize) return;
  const TKelBitSize old = fBitSize;
  fBitSize = Mode;
  Notify(fOnBitSizeChange);
  switch (fSizeChange) {
    case pscClear:
      AllClear();
      break;
    case pscExtend:
      ExtendCurrent(old);
      break;
    default:
      break;
  }
  AddHistory(kBitSizeTexts[Mode]);
  ShowCurrentForm();
  Notify(fOnMemoryChange);
  DoResult();
}

void TKelVextalEngine::SetBitSize2(TKelBitSize Mode) {
  Mode = ClampMode(Mode, eb64Bits);
  if (Mode == fBitSize) return;
  fBitSize = Mode;
  ShowCurrentForm();
  DoResult();
}

TKelBitSize TKelVextalEngine::GetBitSize() {
  return fBitSize;
}

std::string TKelVextalEngine::GetBitSizeStr() {
  return kBitSizeTexts[fBitSize];
}

// ---- Spacing and size-change mode --------------------------------------------------------------

void TKelVextalEngine::SetSpacing(TKelProgSpacing Mode) {
  Mode = ClampMode(Mode, psDWord);
  if (Mode == fSpacing) return;
  fSpacing = Mode;
  Notify(fOnSpacingChange);
  switch (fBaseDisplay) {
    case bdBin:
      SetDisplay(GetDisplayValueBin());
      break;
    case bdHex:
      SetDisplay(GetDisplayValueHex());
      break;
    case bdOct:
      SetDisplay(GetDisplayValueOct());
      break;
    default:
      SetDisplay(ValueToText(fValue64));
      break;
  }
  Notify(fOnMemoryChange);
  DoResult();
}

TKelProgSpacing TKelVextalEngine::GetSpacing() {
  return fSpacing;
}

std::string TKelVextalEngine::GetSpacingStr() {
  return kSpacingTexts[fSpacing];
}

void TKelVextalEngine::SetSizeChange(TKelProgSizeChange Mode) {
  Mode = ClampMode(Mode, pscExtend);
  if (Mode == fSizeChange) return;
  fSizeChange = Mode;
  Notify(fOnSizeChangeChange);
}

TKelProgSizeChange TKelVextalEngine::GetSizeChange() {
  return fSizeChange;
}

std::string TKelVextalEngine::GetSizeChangeStr() {
  return kSizeChangeTexts[fSizeChange];
}

// ---- Memory ------------------------------------------------------------------------------------

void TKelVextalEngine::MemoryLine() {
  if (fMemoryHistory) AddHistory("[M: " + ValueToText(fMemory) + " ]");
}

void TKelVextalEngine::MemoryClear() {
  fMemory = 0;
  AddHistory("MC");
  MemoryLine();
  Notify(fOnMemoryChange);
}

void TKelVextalEngine::MemoryAdd() {
  DoResult();
  if (fOperandN >= 0)
    fMemory = static_cast<int64_t>(static_cast<uint64_t>(fMemory) +
                                   static_cast<uint64_t>(fOperandStack[fOperandN]));
  AddHistory("M+");
  MemoryLine();
  Notify(fOnMemoryChange);
}

void TKelVextalEngine::MemorySubtract() {
  DoResult();
  if (fOperandN >= 0)
    fMemory = static_cast<int64_t>(static_cast<uint64_t>(fMemory) -
                                   static_cast<uint64_t>(fOperandStack[fOperandN]));
  AddHistory("M-");
  MemoryLine();
  Notify(fOnMemoryChange);
}

void TKelVextalEngine::MemoryRecall() {
  SetCurrentValue(fMemory);
  fValue.clear();
  PushOperand(fMemory);
  AddHistory("MR");
  MemoryLine();
}

void TKelVextalEngine::SetMemory(int64_t Value) {
  fMemory = Value;
  Notify(fOnMemoryChange);
}

std::string TKelVextalEngine::GetMemoryContents() {
  return ValueToText(fMemory);
}

int64_t TKelVextalEngine::GetMemoryValue() {
  return fMemory;
}

// ---- Plain settings ----------------------------------------------------------------------------

void TKelVextalEngine::SetPrefixFunctions(bool Value) {
  fPrefixFunctions = Value;
}
bool TKelVextalEngine::GetPrefixFunctions() {
  return fPrefixFunctions;
}
void TKelVextalEngine::SetPrecedence(bool Value) {
  fPrecedence = Value;
}
bool TKelVextalEngine::GetPrecedence() {
  return fPrecedence;
}
void TKelVextalEngine::SetMemoryHistory(bool Value) {
  fMemoryHistory = Value;
}
bool TKelVextalEngine::GetMemoryHistory() {
  return fMemoryHistory;
}
uint8_t TKelVextalEngine::GetMaxDisplayLength() {
  return fMaxCharLen;
}
void TKelVextalEngine::SetMaxDisplayLength(uint8_t Value) {
  fMaxCharLen = Value;
}

// ---- History -----------------------------------------------------------------------------------

// Value lines come back grouped as the display is now, whatever grouping they were written with.
std::string TKelVextalEngine::Regrouped(const std::string& Line) const {
  if (Line.empty()) return Line;
  const char c = Line[0];
  const bool hexStart = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
  if (!hexStart) return Line;
  for (const char* word : kWordLines)
    if (Line == word) return Line;
  return Grouped(DeleteAllOf(Line, kBlank), fBaseDisplay);
}

void TKelVextalEngine::ClearHistory() {
  fHistoryStack.clear();
  fLastHistoryAccess = -1;
}

void TKelVextalEngine::HistoryStart() {
  fLastHistoryAccess = -1;
}

std::string TKelVextalEngine::GetNextHistoryEntry() {
  const int32_t last = static_cast<int32_t>(fHistoryStack.size()) - 1;
  // A read position set outside the lines reads nothing and stays where it was put.
  if (fLastHistoryAccess < -1 || fLastHistoryAccess >= last) return {};
  return fHistoryStack[++fLastHistoryAccess];
}

std::string TKelVextalEngine::GetHistoryEntry(uint16_t Index) {
  if (Index >= fHistoryStack.size())
    throw std::out_of_range("History index " + std::to_string(Index) + " out of range");
  return Regrouped(fHistoryStack[Index]);
}

std::string TKelVextalEngine::GetLastHistoryEntry() {
  if (fHistoryStack.empty()) return {};
  return Regrouped(fHistoryStack.back());
}

int32_t TKelVextalEngine::GetHistoryLength() {
  return static_cast<int32_t>(fHistoryStack.size());
}

int32_t TKelVextalEngine::GetHistoryPosition() {
  return fLastHistoryAccess;
}

void TKelVextalEngine::SetHistoryPosition(int32_t Value) {
  fLastHistoryAccess = Value;
}

void TKelVextalEngine::PaperLine() {
  AddHistory(kPaperLine);
}

// ---- Notifications -----------------------------------------------------------------------------

TKelEngineEvent TKelVextalEngine::GetOnHistoryChange() {
  return fOnHistory;
}
void TKelVextalEngine::SetOnHistoryChange(TKelEngineEvent Value) {
  fOnHistory = std::move(Value);
}
TKelEngineEvent TKelVextalEngine::GetOnDisplayChange() {
  return fOnDisplay;
}
void TKelVextalEngine::SetOnDisplayChange(TKelEngineEvent Value) {
  fOnDisplay = std::move(Value);
}
TKelEngineEvent TKelVextalEngine::GetOnError() {
  return fOnError;
}
void TKelVextalEngine::SetOnError(TKelEngineEvent Value) {
  fOnError = std::move(Value);
}
TKelEngineEvent TKelVextalEngine::GetOnMemoryChange() {
  return fOnMemoryChange;
}
void TKelVextalEngine::SetOnMemoryChange(TKelEngineEvent Value) {
  fOnMemoryChange = std::move(Value);
}
TKelEngineEvent TKelVextalEngine::GetOnBaseDisplayChange() {
  return fOnBaseDisplayChange;
}
void TKelVextalEngine::SetOnBaseDisplayChange(TKelEngineEvent Value) {
  fOnBaseDisplayChange = std::move(Value);
}
TKelEngineEvent TKelVextalEngine::GetOnBitSizeChange() {
  return fOnBitSizeChange;
}
void TKelVextalEngine::SetOnBitSizeChange(TKelEngineEvent Value) {
  fOnBitSizeChange = std::move(Value);
}
TKelEngineEvent TKelVextalEngine::GetOnSpacingChange() {
  return fOnSpacingChange;
}
void TKelVextalEngine::SetOnSpacingChange(TKelEngineEvent Value) {
  fOnSpacingChange = std::move(Value);
}
TKelEngineEvent TKelVextalEngine::GetOnSizeChangeChange() {
  return fOnSizeChangeChange;
}
void TKelVextalEngine::SetOnSizeChangeChange(TKelEngineEvent Value) {
  fOnSizeChangeChange = std::move(Value);
}
