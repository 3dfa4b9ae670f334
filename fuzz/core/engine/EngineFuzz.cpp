// Any sequence of keys, mode changes and whole values: the guarded operations let nothing
// out, and the display is always "Error!" or digits of the base grouped where they belong.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/engine/KelKitVextalEngine.h"

namespace {
void Check(bool ok) {
  if (!ok) __builtin_trap();
}

bool IsDigitOf(char c, TKelBaseDisplay base) {
  switch (base) {
    case bdBin:
      return c == '0' || c == '1';
    case bdOct:
      return c >= '0' && c <= '7';
    case bdDec:
      return c >= '0' && c <= '9';
    case bdHex:
      return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
  }
  return false;
}

void CheckDisplay(TKelVextalEngine& e) {
  const std::string s = e.GetDisplayStr();
  if (s == "Error!") return;
  Check(!s.empty());
  const TKelBaseDisplay base = e.GetBaseDisplay();
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (base == bdDec && i == 0 && (c == '-' || c == '+')) continue;
    Check(IsDigitOf(c, base) || (c == ' ' && base != bdDec));
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto engine = std::make_shared<TKelVextalEngine>();
  TKelVextalEngine& e = *engine;
  e.AllClear();
  static const char kDigits[] = "0123456789ABCDEF";
  for (size_t i = 0; i < size; ++i) {
    const uint8_t b = data[i];
    const uint8_t arg = i + 1 < size ? data[i + 1] : 0;
    switch (b % 40) {
      case 0:
        e.DoAdd();
        break;
      case 1:
        e.DoSubtract();
        break;
      case 2:
        e.DoMultiply();
        break;
      case 3:
        e.DoDivide();
        break;
      case 4:
        e.DoMod();
        break;
      case 5:
        e.DoAnd();
        break;
      case 6:
        e.DoOr();
        break;
      case 7:
        e.DoXor();
        break;
      case 8:
        e.DoXnor();
        break;
      case 9:
        e.DoNor();
        break;
      case 10:
        e.DoNand();
        break;
      case 11:
        e.DoNeg();
        break;
      case 12:
        e.DoNot();
        break;
      case 13:
        e.DoShl(arg % 70 - 2);
        ++i;
        break;
      case 14:
        e.DoShr(arg % 70 - 2);
        ++i;
        break;
      case 15:
        e.DoRol(arg % 70 - 2);
        ++i;
        break;
      case 16:
        e.DoRor(arg % 70 - 2);
        ++i;
        break;
      case 17:
        e.InputLeftBracket();
        break;
      case 18:
        e.InputRightBracket();
        break;
      case 19:
        e.DoEquals();
        break;
      case 20:
        e.DoResult();
        break;
      case 21:
        e.InputBackspace();
        break;
      case 22:
        e.ClearDisplay();
        break;
      case 23:
        e.MemoryAdd();
        break;
      case 24:
        e.MemorySubtract();
        break;
      case 25:
        e.MemoryRecall();
        break;
      case 26:
        e.MemoryClear();
        break;
      case 27:
        e.SetBaseDisplay(TKelBaseDisplay(arg % 4));
        ++i;
        break;
      case 28:
        e.SetBitSize(TKelBitSize(arg % 4));
        ++i;
        break;
      case 29:
        e.SetSpacing(TKelProgSpacing(arg % 4));
        ++i;
        break;
      case 30:
        e.SetSizeChange(TKelProgSizeChange(arg % 3));
        ++i;
        break;
      case 31:
        e.SetPrecedence(arg & 1);
        ++i;
        break;
      case 32:
        e.SetPrefixFunctions(arg & 1);
        ++i;
        break;
      case 33: {
        int64_t v = 0;
        for (size_t k = 0; k < 8 && i + 1 < size; ++k) v = (v << 8) | data[++i];
        e.InputValue(v);
        break;
      }
      case 34:
        e.InputString(std::string(1, char(arg)));
        ++i;
        break;
      case 35:
        e.AllClear();
        break;
      case 36:
        e.SetBaseDisplay2(TKelBaseDisplay(arg % 4));
        ++i;
        break;
      case 37:
        e.SetBitSize2(TKelBitSize(arg % 4));
        ++i;
        break;
      default:
        e.InputDigit(kDigits[arg % 16]);
        ++i;
        break;
    }
    CheckDisplay(e);
    (void)e.GetDisplayValue();
    (void)e.GetMemoryContents();
  }
  return 0;
}
