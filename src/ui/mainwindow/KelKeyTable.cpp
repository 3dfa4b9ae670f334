#include "ui/mainwindow/KelKeyTable.h"

#include "ui/mainwindow/KelCalcs.h"

namespace {

using K = TKelKey;
using O = TKelEqnOp;
using F = TKelCalcForm;
constexpr TKelKeyPanel M = TKelKeyPanel::Main;
constexpr TKelKeyPanel P = TKelKeyPanel::Paper;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

constexpr std::array<char16_t, 2> Ch(char16_t a = 0, char16_t b = 0) {
  return {a, b};
}
constexpr std::array<TKelStroke, 2> St(TKelStroke a = {}, TKelStroke b = {}) {
  return {a, b};
}
constexpr TKelStroke Fn(int key) {
  return {key, Qt::NoModifier, true};
}

constexpr TKelKeyDef Digit(K key, const char* name, const char* caption, int x, int y, int w,
                           char16_t ch2 = 0) {
  return {key,     name,       M,
          1,       caption,    "",
          x,       y,          w,
          28,      "",         Ch(char16_t(caption[0]), ch2),
          St(),    caption[0], std::nullopt,
          nullptr, false,      false};
}
constexpr TKelKeyDef Op(K key, const char* name, int tag, const char* caption, const char* icon,
                        int x, int y, const char* hint, std::array<char16_t, 2> chars, O op,
                        std::array<TKelStroke, 2> strokes = St(), bool memory = false) {
  return {key, name, M,     tag,     caption, icon, x,       y,      tag == 3 ? 30 : 45,
          28,  hint, chars, strokes, 0,       op,   nullptr, memory, false};
}
constexpr TKelKeyDef Do(K key, const char* name, TKelKeyPanel panel, int tag, const char* caption,
                        const char* icon, int x, int y, int w, int h, const char* hint,
                        std::array<char16_t, 2> chars, std::array<TKelStroke, 2> strokes,
                        void (F::*handler)(), bool keepsFocus = false) {
  return {key, name, panel, tag,     caption, icon,         x,       y,     w,
          h,   hint, chars, strokes, 0,       std::nullopt, handler, false, keepsFocus};
}

// Row by row in the order of TKelKey; the positions are those of the 96 dpi layout.
const TKelKeyTable kTable{{
    Digit(K::Zero, "ZeroBtn", "0", 5, 172, 135),
    Digit(K::One, "OneBtn", "1", 5, 144, 45),
    Digit(K::Two, "TwoBtn", "2", 50, 144, 45),
    Digit(K::Three, "ThreeBtn", "3", 95, 144, 45),
    Digit(K::Four, "FourBtn", "4", 5, 116, 45),
    Digit(K::Five, "FiveBtn", "5", 50, 116, 45),
    Digit(K::Six, "SixBtn", "6", 95, 116, 45),
    Digit(K::Seven, "SevenBtn", "7", 5, 88, 45),
    Digit(K::Eight, "EightBtn", "8", 50, 88, 45),
    Digit(K::Nine, "NineBtn", "9", 95, 88, 45),
    Digit(K::A, "ABtn", "A", 5, 60, 45),
    Digit(K::B, "BBtn", "B", 50, 60, 45),
    Digit(K::C, "CBtn", "C", 95, 60, 45),
    Digit(K::D, "DBtn", "D", 5, 32, 45),
    Digit(K::E, "EBtn", "E", 50, 32, 45, 5),  // also Ctrl+E
    Digit(K::F, "FBtn", "F", 95, 32, 45),
    Op(K::Add, "AddBtn", 1, "", "add.svg", 140, 116, "<b>Add</b><br>Shortcut: [+]", Ch('+'),
       O::Add),
    Op(K::Subtract, "SubtractBtn", 1, "", "subtract.svg", 140, 144,
       "<b>Subtract</b><br>Shortcut: [-]", Ch('-'), O::Subtract),
    Op(K::Multiply, "MultiplyBtn", 1, "", "multiply.svg", 140, 32,
       "<b>Multiply</b><br>Shortcut: [*] or [X]", Ch('*', 'X'), O::Multiply),
    Op(K::Divide, "DivideBtn", 1, "", "divide.svg", 140, 60, "<b>Divide</b><br>Shortcut: [/]",
       Ch('/'), O::Divide),
    Op(K::Mod, "ModBtn", 1, "mod", "", 140, 88,
       "<b>Modulo</b><br>Remainder after division<br>Shortcut: [%]", Ch('%'), O::Mod),
    Op(K::And, "AndBtn", 1, "and", "", 185, 32, "Bitwise <b>And</b><br>Shortcut: [&]", Ch('&'),
       O::And),
    Op(K::Or, "OrBtn", 1, "or", "", 185, 60, "Bitwise <b>Or</b><br>Shortcut: [&#124; ]", Ch('|'),
       O::Or),
    Op(K::Xor, "XorBtn", 1, "xor", "", 185, 88,
       "Bitwise <b>Xor</b><br>Exclusive Or<br>Shortcut: [^]", Ch('^'), O::Xor),
    Op(K::Xnor, "XnorBtn", 1, "xnor", "", 230, 88, "", Ch('!'), O::Xnor),
    Op(K::Nand, "NandBtn", 1, "nand", "", 230, 32,
       "Bitwise <b>Nand</b><br>Not And<br>Shortcut: [#]", Ch('#'), O::Nand),
    Op(K::Nor, "NorBtn", 1, "nor", "", 230, 60, "Bitwise <b>Nor</b><br>Not Or<br>Shortcut: [?]",
       Ch('?'), O::Nor),
    Op(K::Not, "NotBtn", 1, "not", "", 185, 116, "Bitwise <b>Not</b><br>Shortcut: [~]", Ch('~'),
       O::Not),
    Op(K::Neg, "NegBtn", 1, "neg", "", 185, 144,
       "<b>Negative</b> of the displayed Value<br>like Change Sign<br>Shortcut: [ _ ]", Ch('_'),
       O::Neg),
    Op(K::Shl, "ShlBtn", 1, "shl", "", 275, 32, "Bitwise <b>Shift Left</b><br>Shortcut: [&lt;]",
       Ch('<'), O::Shl),
    Op(K::Shr, "ShrBtn", 1, "shr", "", 275, 60, "Bitwise <b>Shift Right</b><br>Shortcut: [&gt;]",
       Ch('>'), O::Shr),
    Op(K::Rol, "RolBtn", 1, "rol", "", 275, 88, "Bitwise <b>Rotate Left</b><br>Shortcut: [ { ]",
       Ch('{'), O::Rol),
    Op(K::Ror, "RorBtn", 1, "ror", "", 275, 116, "Bitwise <b>Rotate Right</b><br>Shortcut [ } ]",
       Ch('}'), O::Ror),
    Op(K::LeftBracket, "LeftBracketBtn", 1, "(", "", 140, 172, "", Ch('('), O::LeftBracket),
    Op(K::RightBracket, "RightBracketBtn", 1, ")", "", 185, 172, "", Ch(')'), O::RightBracket),
    Do(K::Equals, "EqualsBtn", M, 2, "=", "", 320, 144, 255, 56,
       "<b>Equals</b><br>Shortcut: [=] or [Enter]", Ch('=', 13), St(), &F::EqualsBtnClick),
    Do(K::AllClear, "AllClearBtn", M, 2, "AC", "", 446, 32, 37, 28,
       "<b>All Clear</b><br>Shortcut: [Alt-A]", Ch(), St({Qt::Key_A, kAlt}), &F::AllClearBtnClick),
    Do(K::Clear, "ClearBtn", M, 2, "C", "", 446, 60, 37, 28,
       "<b>Clear</b><br>Shortcut: [Alt-C] or [Delete]", Ch(), St({Qt::Key_C, kAlt}),
       &F::ClearBtnClick),
    Do(K::BackSpace, "BackSpaceBtn", M, 2, "", "backspace.svg", 446, 88, 37, 28,
       "<b>BackSpace</b><br>Shortcut: [Backspace]", Ch(8), St(), &F::BackSpaceBtnClick, true),
    Op(K::MemoryClear, "MemoryClearBtn", 3, "MC", "", 484, 32,
       "<b>Clear Memory</b><br>Shortcut: [F6]", Ch(), O::MemoryClear, St(Fn(Qt::Key_F6)), true),
    Op(K::MemoryAdd, "MemoryAddBtn", 3, "M+", "", 484, 60, "<b>Add To Memory</b><br>Shortcut: [F7]",
       Ch(), O::MemoryAdd, St(Fn(Qt::Key_F7)), true),
    Op(K::MemorySubtract, "MemorySubtractBtn", 3, "M-", "", 484, 88,
       "<b>Subtract From Memory</b><br>Shortcut: [F8]", Ch(), O::MemorySubtract, St(Fn(Qt::Key_F8)),
       true),
    Op(K::MemoryRecall, "MemoryRecall", 3, "MR", "", 484, 116,
       "<b>Memory Recall</b><br>Shortcut: [F9]", Ch(), O::MemoryRecall, St(Fn(Qt::Key_F9))),
    Do(K::Copy, "CopyBtn", M, 3, "", "copy.svg", 545, 60, 30, 28,
       "<b>Copy</b> Value as<br>displayed to ClipBoard.<br>ShortCut: [Ctrl-C] or [Ctrl-Ins]", Ch(),
       St({Qt::Key_C, kCtrl}, {Qt::Key_Insert, kCtrl}), &F::CopyBtnClick),
    Do(K::Paste, "PasteBtn", M, 3, "", "paste.svg", 545, 32, 30, 28,
       "<b>Paste</b> Value from Clipboard.<br>Shortcut: [Ctrl-V] or [Shift-Ins]", Ch(),
       St({Qt::Key_V, kCtrl}, {Qt::Key_Insert, kShift}), &F::PasteBtnClick),
    Do(K::CopyMemory, "CopyMemoryBtn", M, 3, "", "copymemory.svg", 545, 201, 30, 28,
       "<b>Copy Memory</b> as<br>Displayed  to ClipBoard.<br>Shortcut: [F5]", Ch(),
       St(Fn(Qt::Key_F5)), &F::CopyMemoryBtnClick),
    Do(K::History, "HistoryBtn", M, 3, "", "history.svg", 545, 1, 30, 28,
       "<b>History</b> List<br> Last 10 Results as displayed.<br>Shortcut: [Alt-H]", Ch(),
       St({Qt::Key_H, kAlt}), &F::HistoryDropDown),
    Do(K::About, "AboutBtn", M, 3, "", "info.svg", 515, 60, 30, 28,
       "<b>Info</b> about KelVextal Pro.<br>Shortcut: [Alt-I]", Ch(), St({Qt::Key_I, kAlt}),
       &F::InfoDropDown),
    Do(K::Help, "HelpBtn", M, 3, "", "help.svg", 515, 32, 30, 28, "<b>Help</b><br>Shortcut: [F1]",
       Ch(), St({Qt::Key_F1, kShift}), &F::HelpBtnClick),
    Do(K::Options, "OptionsBtn", M, 3, "", "options.svg", 545, 116, 30, 28,
       "<b>Options</b><br>Shortcut: [F10]", Ch(), St(Fn(Qt::Key_F10)), &F::Options1Click, true),
    Do(K::Print, "PrintBtn", M, 3, "", "print.svg", 545, 88, 30, 28,
       "<b>Print</b> History (Paper Trail)<br>- even if not visible.<br>Shortcut: [Ctrl-P]", Ch(),
       St({Qt::Key_P, kCtrl}), &F::PrintBtnClick),
    Do(K::Expression, "ExpressionBtn", M, 1, "", "expression.svg", 515, 88, 30, 28,
       "Displays a Dialog with<br>the data that has<br>been entered as an<br><b>editable "
       "expression</b>.<br>Shortcut: [Q]",
       Ch('Q'), St(), &F::ExpressionBtnClick),
    Do(K::ClearPaper, "ClearPaperBtn", P, 3, "", "paper-clear.svg", 545, 1, 30, 28,
       "<b>Clear Paper Trail</b><br>and do an <b>All Clear</b><br>on the Calculator.<br>Shortcut: "
       "[F2]",
       Ch(), St(Fn(Qt::Key_F2)), &F::ClearPaperBtnClick),
    Do(K::CopySel, "CopySelBtn", P, 3, "", "paper-copysel.svg", 545, 29, 30, 28,
       "<b>Copy Selected</b> Item<br>to Clipboard.<br>Shortcut: [F3]", Ch(), St(Fn(Qt::Key_F3)),
       &F::CopySelBtnClick),
    Do(K::CopyAll, "CopyAllBtn", P, 3, "", "paper-copyall.svg", 545, 57, 30, 28,
       "<b>Copy All</b> of Paper Trail<br>to Clipboard.<br>Shortcut: [F4]", Ch(),
       St(Fn(Qt::Key_F4)), &F::CopyAllBtnClick),
    Do(K::Transfer, "TransferBtn", P, 3, "", "paper-transfer.svg", 545, 85, 30, 28,
       "<b>Transfer</b> selected value<br>to Calculator.<br>Shortcut: [Ctrl-T]", Ch(),
       St({Qt::Key_T, kCtrl}), &F::TransferBtnClick),
    Do(K::Save, "SaveBtn", P, 3, "", "paper-save.svg", 545, 113, 30, 28,
       "<b>Save</b> Paper Trail<br>to Text File.<br>Shortcut: [Ctrl-S]", Ch(),
       St({Qt::Key_S, kCtrl}), &F::SaveBtnClick),
    Do(K::PaperComments, "PaperCommentsBtn", P, 3, "", "paper-comments.svg", 545, 141, 30, 28,
       "Allows you to insert <b>Paper Comments</b>,<br>including Title, Date/Time stamp, user, "
       "etc.<br>Shortcut: [Y]",
       Ch('Y'), St(), &F::PaperCommentsBtnClick),
}};

}  // namespace

const TKelKeyTable& KelKeyTable() {
  return kTable;
}

const char* KelKeyAccessibleName(TKelKey key) {
  switch (key) {
    case K::Zero:
      return "Digit 0";
    case K::One:
      return "Digit 1";
    case K::Two:
      return "Digit 2";
    case K::Three:
      return "Digit 3";
    case K::Four:
      return "Digit 4";
    case K::Five:
      return "Digit 5";
    case K::Six:
      return "Digit 6";
    case K::Seven:
      return "Digit 7";
    case K::Eight:
      return "Digit 8";
    case K::Nine:
      return "Digit 9";
    case K::A:
      return "Digit A";
    case K::B:
      return "Digit B";
    case K::C:
      return "Digit C";
    case K::D:
      return "Digit D";
    case K::E:
      return "Digit E";
    case K::F:
      return "Digit F";
    case K::Add:
      return "Add";
    case K::Subtract:
      return "Subtract";
    case K::Multiply:
      return "Multiply";
    case K::Divide:
      return "Divide";
    case K::Mod:
      return "Modulo";
    case K::And:
      return "And";
    case K::Or:
      return "Or";
    case K::Xor:
      return "Exclusive or";
    case K::Xnor:
      return "Exclusive nor";
    case K::Nand:
      return "Not and";
    case K::Nor:
      return "Not or";
    case K::Not:
      return "Not";
    case K::Neg:
      return "Negate";
    case K::Shl:
      return "Shift left";
    case K::Shr:
      return "Shift right";
    case K::Rol:
      return "Rotate left";
    case K::Ror:
      return "Rotate right";
    case K::LeftBracket:
      return "Left bracket";
    case K::RightBracket:
      return "Right bracket";
    case K::Equals:
      return "Equals";
    case K::AllClear:
      return "All clear";
    case K::Clear:
      return "Clear";
    case K::BackSpace:
      return "Backspace";
    case K::MemoryClear:
      return "Clear memory";
    case K::MemoryAdd:
      return "Add to memory";
    case K::MemorySubtract:
      return "Subtract from memory";
    case K::MemoryRecall:
      return "Memory recall";
    case K::Copy:
      return "Copy";
    case K::Paste:
      return "Paste";
    case K::CopyMemory:
      return "Copy memory";
    case K::History:
      return "Last ten results";
    case K::About:
      return "Information menu";
    case K::Help:
      return "Help";
    case K::Options:
      return "Options";
    case K::Print:
      return "Print paper trail";
    case K::Expression:
      return "Edit expression";
    case K::ClearPaper:
      return "Clear paper trail";
    case K::CopySel:
      return "Copy selected line";
    case K::CopyAll:
      return "Copy all lines";
    case K::Transfer:
      return "Transfer line to calculator";
    case K::Save:
      return "Save paper trail";
    case K::PaperComments:
      return "Paper comments";
    case K::Count:
      break;
  }
  return "";
}
