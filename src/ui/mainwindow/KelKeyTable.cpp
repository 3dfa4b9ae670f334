#include "ui/mainwindow/KelKeyTable.h"

#include "ui/mainwindow/KelCalcs.h"

namespace {

using K = TKelKey;
using O = TKelEqnOp;
using F = TKelCalcForm;
constexpr TKelKeyPanel M = TKelKeyPanel::Main;
constexpr TKelKeyPanel P = TKelKeyPanel::Paper;
constexpr TKelKeyPanel B = TKelKeyPanel::Bits;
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

constexpr TKelKeyDef Digit(K key, const char* name, const char* spoken, const char* caption, int x,
                           int y, int w, char16_t ch2 = 0) {
  return {.Key = key,
          .Name = name,
          .Spoken = spoken,
          .Panel = M,
          .Tag = 1,
          .Caption = caption,
          .Icon = "",
          .X = x,
          .Y = y,
          .W = w,
          .H = 28,
          .Hint = "",
          .Chars = Ch(char16_t(caption[0]), ch2),
          .Strokes = St(),
          .Digit = caption[0]};
}
// A key that runs an operation of the catalogue and records its word.
constexpr TKelKeyDef Op(O op, const char* name, const char* spoken, int tag, const char* caption,
                        const char* icon, int x, int y, const char* hint,
                        std::array<char16_t, 2> chars, std::array<TKelStroke, 2> strokes = St(),
                        bool memory = false) {
  return {.Key = KelKeyOf(op),
          .Name = name,
          .Spoken = spoken,
          .Panel = M,
          .Tag = tag,
          .Caption = caption,
          .Icon = icon,
          .X = x,
          .Y = y,
          .W = tag == 3 ? 30 : 45,
          .H = 28,
          .Hint = hint,
          .Chars = chars,
          .Strokes = strokes,
          .Op = op,
          .ShowsMemory = memory};
}
// A key of the bits panel's row that runs a word function of the catalogue; it works with the
// panel hidden, through its key.
constexpr TKelKeyDef BitOp(O op, const char* name, const char* spoken, const char* caption, int x,
                           const char* hint, int key) {
  return {.Key = KelKeyOf(op),
          .Name = name,
          .Spoken = spoken,
          .Panel = B,
          .Tag = 1,
          .Caption = caption,
          .Icon = "",
          .X = x,
          .Y = 0,
          .W = 80,
          .H = 28,
          .Hint = hint,
          .Chars = Ch(),
          .Strokes = St({key, kAlt}),
          .Op = op};
}
// A key that runs a handler of the window.
constexpr TKelKeyDef Do(K key, const char* name, const char* spoken, TKelKeyPanel panel, int tag,
                        const char* caption, const char* icon, int x, int y, int w, int h,
                        const char* hint, std::array<char16_t, 2> chars,
                        std::array<TKelStroke, 2> strokes, void (F::*handler)(),
                        bool keepsFocus = false) {
  return {.Key = key,
          .Name = name,
          .Spoken = spoken,
          .Panel = panel,
          .Tag = tag,
          .Caption = caption,
          .Icon = icon,
          .X = x,
          .Y = y,
          .W = w,
          .H = h,
          .Hint = hint,
          .Chars = chars,
          .Strokes = strokes,
          .Handler = handler,
          .KeepsFocus = keepsFocus};
}

// The positions are those of the 96 dpi layout.
constexpr TKelKeyTable kTable{{
    Digit(K::Zero, "ZeroBtn", "Digit 0", "0", 5, 172, 135),
    Digit(K::One, "OneBtn", "Digit 1", "1", 5, 144, 45),
    Digit(K::Two, "TwoBtn", "Digit 2", "2", 50, 144, 45),
    Digit(K::Three, "ThreeBtn", "Digit 3", "3", 95, 144, 45),
    Digit(K::Four, "FourBtn", "Digit 4", "4", 5, 116, 45),
    Digit(K::Five, "FiveBtn", "Digit 5", "5", 50, 116, 45),
    Digit(K::Six, "SixBtn", "Digit 6", "6", 95, 116, 45),
    Digit(K::Seven, "SevenBtn", "Digit 7", "7", 5, 88, 45),
    Digit(K::Eight, "EightBtn", "Digit 8", "8", 50, 88, 45),
    Digit(K::Nine, "NineBtn", "Digit 9", "9", 95, 88, 45),
    Digit(K::A, "ABtn", "Digit A", "A", 5, 60, 45),
    Digit(K::B, "BBtn", "Digit B", "B", 50, 60, 45),
    Digit(K::C, "CBtn", "Digit C", "C", 95, 60, 45),
    Digit(K::D, "DBtn", "Digit D", "D", 5, 32, 45),
    Digit(K::E, "EBtn", "Digit E", "E", 50, 32, 45, 5),  // also Ctrl+E
    Digit(K::F, "FBtn", "Digit F", "F", 95, 32, 45),
    Op(O::Add, "AddBtn", "Add", 1, "", "add.svg", 140, 116, "<b>Add</b><br>Shortcut: [+]", Ch('+')),
    Op(O::Subtract, "SubtractBtn", "Subtract", 1, "", "subtract.svg", 140, 144,
       "<b>Subtract</b><br>Shortcut: [-]", Ch('-')),
    Op(O::Multiply, "MultiplyBtn", "Multiply", 1, "", "multiply.svg", 140, 32,
       "<b>Multiply</b><br>Shortcut: [*] or [X]", Ch('*', 'X')),
    Op(O::Divide, "DivideBtn", "Divide", 1, "", "divide.svg", 140, 60,
       "<b>Divide</b><br>Shortcut: [/]", Ch('/')),
    Op(O::Mod, "ModBtn", "Modulo", 1, "mod", "", 140, 88,
       "<b>Modulo</b><br>Remainder after division<br>Shortcut: [%]", Ch('%')),
    Op(O::And, "AndBtn", "And", 1, "and", "", 185, 32, "Bitwise <b>And</b><br>Shortcut: [&]",
       Ch('&')),
    Op(O::Or, "OrBtn", "Or", 1, "or", "", 185, 60, "Bitwise <b>Or</b><br>Shortcut: [&#124; ]",
       Ch('|')),
    Op(O::Xor, "XorBtn", "Exclusive or", 1, "xor", "", 185, 88,
       "Bitwise <b>Xor</b><br>Exclusive Or<br>Shortcut: [^]", Ch('^')),
    Op(O::Xnor, "XnorBtn", "Exclusive nor", 1, "xnor", "", 230, 88, "", Ch('!')),
    Op(O::Nand, "NandBtn", "Not and", 1, "nand", "", 230, 32,
       "Bitwise <b>Nand</b><br>Not And<br>Shortcut: [#]", Ch('#')),
    Op(O::Nor, "NorBtn", "Not or", 1, "nor", "", 230, 60,
       "Bitwise <b>Nor</b><br>Not Or<br>Shortcut: [?]", Ch('?')),
    Op(O::Not, "NotBtn", "Not", 1, "not", "", 185, 116, "Bitwise <b>Not</b><br>Shortcut: [~]",
       Ch('~')),
    Op(O::Neg, "NegBtn", "Negate", 1, "neg", "", 185, 144,
       "<b>Negative</b> of the displayed Value<br>like Change Sign<br>Shortcut: [ _ ]", Ch('_')),
    Op(O::Shl, "ShlBtn", "Shift left", 1, "shl", "", 275, 32,
       "Bitwise <b>Shift Left</b><br>Shortcut: [&lt;]", Ch('<')),
    Op(O::Shr, "ShrBtn", "Shift right", 1, "shr", "", 275, 60,
       "Bitwise <b>Shift Right</b><br>Shortcut: [&gt;]", Ch('>')),
    Op(O::Rol, "RolBtn", "Rotate left", 1, "rol", "", 275, 88,
       "Bitwise <b>Rotate Left</b><br>Shortcut: [ { ]", Ch('{')),
    Op(O::Ror, "RorBtn", "Rotate right", 1, "ror", "", 275, 116,
       "Bitwise <b>Rotate Right</b><br>Shortcut [ } ]", Ch('}')),
    BitOp(O::PopCount, "CountBtn", "Count one bits", "Count", 5,
          "<b>Count</b> the one bits<br>of the word.<br>Shortcut: [Alt-N]", Qt::Key_N),
    BitOp(O::LeadingZeros, "LeadZeroBtn", "Leading zeros", "Lead 0", 85,
          "<b>Leading Zeros</b>: the zero bits<br>above the top one bit<br>(the word size for "
          "0).<br>Shortcut: [Alt-L]",
          Qt::Key_L),
    BitOp(O::TrailingZeros, "TrailZeroBtn", "Trailing zeros", "Trail 0", 165,
          "<b>Trailing Zeros</b>: the zero bits<br>below the lowest one bit<br>(the word size "
          "for 0).<br>Shortcut: [Alt-T]",
          Qt::Key_T),
    BitOp(O::BitReverse, "ReverseBtn", "Reverse bits", "Reverse", 245,
          "<b>Reverse</b> the bits of the word:<br>the top bit becomes bit 0.<br>Shortcut: [Alt-R]",
          Qt::Key_R),
    BitOp(O::ByteSwap, "SwapBytesBtn", "Swap bytes", "Swap Bytes", 325,
          "<b>Swap Bytes</b>: the word's bytes<br>in reverse order.<br>Shortcut: [Alt-S]",
          Qt::Key_S),
    Op(O::LeftBracket, "LeftBracketBtn", "Left bracket", 1, "(", "", 140, 172, "", Ch('(')),
    Op(O::RightBracket, "RightBracketBtn", "Right bracket", 1, ")", "", 185, 172, "", Ch(')')),
    Do(K::Equals, "EqualsBtn", "Equals", M, 2, "=", "", 320, 144, 255, 56,
       "<b>Equals</b><br>Shortcut: [=] or [Enter]", Ch('=', 13), St(), &F::EqualsBtnClick),
    Do(K::AllClear, "AllClearBtn", "All clear", M, 2, "AC", "", 446, 32, 37, 28,
       "<b>All Clear</b><br>Shortcut: [Alt-A]", Ch(), St({Qt::Key_A, kAlt}), &F::AllClearBtnClick),
    Do(K::Clear, "ClearBtn", "Clear", M, 2, "C", "", 446, 60, 37, 28,
       "<b>Clear</b><br>Shortcut: [Alt-C] or [Delete]", Ch(), St({Qt::Key_C, kAlt}),
       &F::ClearBtnClick),
    Do(K::BackSpace, "BackSpaceBtn", "Backspace", M, 2, "", "backspace.svg", 446, 88, 37, 28,
       "<b>BackSpace</b><br>Shortcut: [Backspace]", Ch(8), St(), &F::BackSpaceBtnClick, true),
    Op(O::MemoryClear, "MemoryClearBtn", "Clear memory", 3, "MC", "", 484, 32,
       "<b>Clear Memory</b><br>Shortcut: [F6]", Ch(), St(Fn(Qt::Key_F6)), true),
    Op(O::MemoryAdd, "MemoryAddBtn", "Add to memory", 3, "M+", "", 484, 60,
       "<b>Add To Memory</b><br>Shortcut: [F7]", Ch(), St(Fn(Qt::Key_F7)), true),
    Op(O::MemorySubtract, "MemorySubtractBtn", "Subtract from memory", 3, "M-", "", 484, 88,
       "<b>Subtract From Memory</b><br>Shortcut: [F8]", Ch(), St(Fn(Qt::Key_F8)), true),
    Op(O::MemoryRecall, "MemoryRecall", "Memory recall", 3, "MR", "", 484, 116,
       "<b>Memory Recall</b><br>Shortcut: [F9]", Ch(), St(Fn(Qt::Key_F9))),
    Do(K::Copy, "CopyBtn", "Copy", M, 3, "", "copy.svg", 545, 60, 30, 28,
       "<b>Copy</b> Value as<br>displayed to ClipBoard.<br>ShortCut: [Ctrl-C] or [Ctrl-Ins]", Ch(),
       St({Qt::Key_C, kCtrl}, {Qt::Key_Insert, kCtrl}), &F::CopyBtnClick),
    Do(K::Paste, "PasteBtn", "Paste", M, 3, "", "paste.svg", 545, 32, 30, 28,
       "<b>Paste</b> Value from Clipboard.<br>Shortcut: [Ctrl-V] or [Shift-Ins]", Ch(),
       St({Qt::Key_V, kCtrl}, {Qt::Key_Insert, kShift}), &F::PasteBtnClick),
    Do(K::CopyMemory, "CopyMemoryBtn", "Copy memory", M, 3, "", "copymemory.svg", 545, 201, 30, 28,
       "<b>Copy Memory</b> as<br>Displayed  to ClipBoard.<br>Shortcut: [F5]", Ch(),
       St(Fn(Qt::Key_F5)), &F::CopyMemoryBtnClick),
    Do(K::History, "HistoryBtn", "Last ten results", M, 3, "", "history.svg", 545, 1, 30, 28,
       "<b>History</b> List<br> Last 10 Results as displayed.<br>Shortcut: [Alt-H]", Ch(),
       St({Qt::Key_H, kAlt}), &F::HistoryDropDown),
    Do(K::About, "AboutBtn", "Information menu", M, 3, "", "info.svg", 515, 60, 30, 28,
       "<b>Info</b> about KelVextal Pro.<br>Shortcut: [Alt-I]", Ch(), St({Qt::Key_I, kAlt}),
       &F::InfoDropDown),
    Do(K::Help, "HelpBtn", "Help", M, 3, "", "help.svg", 515, 32, 30, 28,
       "<b>Help</b><br>Shortcut: [F1]", Ch(), St({Qt::Key_F1, kShift}), &F::HelpBtnClick),
    Do(K::Options, "OptionsBtn", "Options", M, 3, "", "options.svg", 545, 116, 30, 28,
       "<b>Options</b><br>Shortcut: [F10]", Ch(), St(Fn(Qt::Key_F10)), &F::OptionsBtnClick, true),
    Do(K::Print, "PrintBtn", "Print paper trail", M, 3, "", "print.svg", 545, 88, 30, 28,
       "<b>Print</b> History (Paper Trail)<br>- even if not visible.<br>Shortcut: [Ctrl-P]", Ch(),
       St({Qt::Key_P, kCtrl}), &F::PrintBtnClick),
    Do(K::Expression, "ExpressionBtn", "Edit expression", M, 1, "", "expression.svg", 515, 88, 30,
       28,
       "Displays a Dialog with<br>the data that has<br>been entered as an<br><b>editable "
       "expression</b>.<br>Shortcut: [Q]",
       Ch('Q'), St(), &F::ExpressionBtnClick),
    Do(K::ClearPaper, "ClearPaperBtn", "Clear paper trail", P, 3, "", "paper-clear.svg", 545, 1, 30,
       28,
       "<b>Clear Paper Trail</b><br>and do an <b>All Clear</b><br>on the Calculator.<br>Shortcut: "
       "[F2]",
       Ch(), St(Fn(Qt::Key_F2)), &F::ClearPaperBtnClick),
    Do(K::CopySel, "CopySelBtn", "Copy selected line", P, 3, "", "paper-copysel.svg", 545, 29, 30,
       28, "<b>Copy Selected</b> Item<br>to Clipboard.<br>Shortcut: [F3]", Ch(), St(Fn(Qt::Key_F3)),
       &F::CopySelBtnClick),
    Do(K::CopyAll, "CopyAllBtn", "Copy all lines", P, 3, "", "paper-copyall.svg", 545, 57, 30, 28,
       "<b>Copy All</b> of Paper Trail<br>to Clipboard.<br>Shortcut: [F4]", Ch(),
       St(Fn(Qt::Key_F4)), &F::CopyAllBtnClick),
    Do(K::Transfer, "TransferBtn", "Transfer line to calculator", P, 3, "", "paper-transfer.svg",
       545, 85, 30, 28, "<b>Transfer</b> selected value<br>to Calculator.<br>Shortcut: [Ctrl-T]",
       Ch(), St({Qt::Key_T, kCtrl}), &F::TransferBtnClick),
    Do(K::Save, "SaveBtn", "Save paper trail", P, 3, "", "paper-save.svg", 545, 113, 30, 28,
       "<b>Save</b> Paper Trail<br>to Text File.<br>Shortcut: [Ctrl-S]", Ch(),
       St({Qt::Key_S, kCtrl}), &F::SaveBtnClick),
    Do(K::PaperComments, "PaperCommentsBtn", "Paper comments", P, 3, "", "paper-comments.svg", 545,
       141, 30, 28,
       "Allows you to insert <b>Paper Comments</b>,<br>including Title, Date/Time stamp, user, "
       "etc.<br>Shortcut: [Y]",
       Ch('Y'), St(), &F::PaperCommentsBtnClick),
}};

// The row of each key, and whether every key has exactly one: a row left out or written twice
// stops the build.
constexpr std::array<size_t, kKelKeyCount> kRowOf = [] {
  std::array<size_t, kKelKeyCount> rows{};
  rows.fill(kKelKeyCount);
  for (size_t i = 0; i < kTable.size(); ++i) {
    const size_t key = static_cast<size_t>(kTable[i].Key);
    rows[key] = rows[key] == kKelKeyCount ? i : kKelKeyCount + 1;
  }
  return rows;
}();

constexpr bool EveryKeyHasOneRow() {
  for (size_t row : kRowOf)
    if (row >= kKelKeyCount) return false;
  return true;
}
static_assert(EveryKeyHasOneRow(), "every key of TKelKey has exactly one row in the key table");

}  // namespace

const TKelKeyTable& KelKeyTable() {
  return kTable;
}

const TKelKeyDef& KelKeyDef(TKelKey key) {
  return kTable[kRowOf[static_cast<size_t>(key)]];
}
