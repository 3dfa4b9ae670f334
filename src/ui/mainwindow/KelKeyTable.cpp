// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/KelKeyTable.h"

#include <QCoreApplication>

#include "ui/mainwindow/KelCalcs.h"

namespace {

using K = TKelKey;
using O = TKelEqnOp;
using F = TKelCalcForm;
// The three panels a row can stand on, shortened so that each row of the table stays readable.
// Digit and Op always place their key on M, and BitOp always on B. Only Do takes the panel as an
// argument, because the rows it writes are split between M and P.
constexpr TKelKeyPanel M = TKelKeyPanel::Main;
constexpr TKelKeyPanel P = TKelKeyPanel::Paper;
// This is the panel and not the digit key, which the table writes as K::B.
constexpr TKelKeyPanel B = TKelKeyPanel::Bits;
// These are typed as flag sets, not as single enumerators, so they fit the modifiers of a stroke
// directly. On macOS Qt by default reports the Command key as ControlModifier, so a row with kCtrl
// answers to Command there.
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

// Builds the pair of characters of a row, with 0 in a place that isn't used. Control characters
// are written as their codes: Ch('=', 13) gives Equals both the equals sign and the carriage
// return of Enter, and Ch(8) is the backspace character. The rows write their letters in upper
// case, as in 'X', 'Q' and 'Y'.
constexpr std::array<char16_t, 2> Ch(char16_t a = 0, char16_t b = 0) {
  return {a, b};
}
// Builds the pair of key strokes of a row, for keys told by key code and modifiers instead of by a
// character. A place left out becomes a default stroke, which NoRowTakesAWindowKey passes over by
// its key of 0. Copy fills both places, with Ctrl+C and Ctrl+Insert.
constexpr std::array<TKelStroke, 2> St(TKelStroke a = {}, TKelStroke b = {}) {
  return {a, b};
}
// A stroke of a key pressed without modifiers, used for the F2 to F10 rows. It sets the third
// member of the stroke to true, while strokes written in the rows as {key, modifier} leave that
// member at its default, so a plain function key should be written through Fn and not by hand.
constexpr TKelStroke Fn(int key) {
  return {key, Qt::NoModifier, true};
}

// A digit key of the main panel. The caption does three jobs: it is the text on the key, the
// character that types it and the digit it enters, so it must begin with that one character. "7"
// gives Chars {'7', 0} and Digit '7'; the row of E adds 5 as its second character. Digit keys are
// 28 high and follow a grid of 45 by 28, and Zero is 135 wide because it spans three columns, from
// 5 to 140.
constexpr TKelKeyDef Digit(K key, const char* name, const char* spoken, const char* caption, int x,
                           int y, int w, char16_t ch2 = 0) {
  // Designated initializers must follow the order in which TKelKeyDef declares its members, so
  // moving a member there means moving it in these helpers too. Members not named here, such as Op
  // and Handler, keep their defaults, which is how a digit row differs from a row that runs
  // something.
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
  // The key is derived from the operation through KelKeyOf, so a row can't pair an operation with
  // the wrong key. The width follows from the tag: 3 gives the narrow memory keys, 30 wide, and
  // another tag gives 45. A memory key at 484 so ends at 514, just before the column at 515, while
  // Add at 140 ends at 185, where the next column starts. The rows that clear, add to and subtract
  // from memory pass true for ShowsMemory; the recall row leaves it false.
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
// panel hidden, through its key. The row stands in the order of these rows: the panel lays the
// keys out from the left, as wide as they fit before its flags.
constexpr TKelKeyDef BitOp(O op, const char* name, const char* spoken, const char* caption,
                           const char* hint, int key) {
  // X and Y are 0 because the panel places these keys itself; they are not a position in the 96
  // dpi layout as in the other rows. Each key has a single stroke with Alt and no character, so
  // Alt+N runs the count while a plain N is not taken by this row.
  return {.Key = KelKeyOf(op),
          .Name = name,
          .Spoken = spoken,
          .Panel = B,
          .Tag = 1,
          .Caption = caption,
          .Icon = "",
          .X = 0,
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
  // Sets Handler and leaves Op at its default, the reverse of Op and BitOp. The handler is a
  // pointer to a member function of the window without arguments, so it needs a window object to
  // be called on, and it must be accessible from outside the class to be named in the table. The
  // height is an argument because Equals is 56 high, two rows of 28. BackSpace and Options are the
  // rows that pass true for KeepsFocus.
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
    Digit(K::Zero, "ZeroBtn", QT_TRANSLATE_NOOP("KelKeys", "Digit 0"), "0", 5, 172, 135),
    Digit(K::One, "OneBtn", QT_TRANSLATE_NOOP("KelKeys", "Digit 1"), "1", 5, 144, 45),
    Digit(K::Two, "TwoBtn", QT_TRANSLATE_NOOP("KelKeys", "Digit 2"), "2", 50, 144, 45),
    Digit(K::Three, "ThreeBtn", QT_TRANSLATE_NOOP("KelKeys", "Digit 3"), "3", 95, 144, 45),
    Digit(K::Four, "FourBtn", QT_TRANSLATE_NOOP("KelKeys", "Digit 4"), "4", 5, 116, 45),
    Digit(K::Five, "FiveBtn", QT_TRANSLATE_NOOP("KelKeys", "Digit 5"), "5", 50, 116, 45),
    Digit(K::Six, "SixBtn", QT_TRANSLATE_NOOP("KelKeys", "Digit 6"), "6", 95, 116, 45),
    Digit(K::Seven, "SevenBtn", QT_TRANSLATE_NOOP("KelKeys", "Digit 7"), "7", 5, 88, 45),
    Digit(K::Eight, "EightBtn", QT_TRANSLATE_NOOP("KelKeys", "Digit 8"), "8", 50, 88, 45),
    Digit(K::Nine, "NineBtn", QT_TRANSLATE_NOOP("KelKeys", "Digit 9"), "9", 95, 88, 45),
    Digit(K::A, "ABtn", QT_TRANSLATE_NOOP("KelKeys", "Digit A"), "A", 5, 60, 45),
    Digit(K::B, "BBtn", QT_TRANSLATE_NOOP("KelKeys", "Digit B"), "B", 50, 60, 45),
    Digit(K::C, "CBtn", QT_TRANSLATE_NOOP("KelKeys", "Digit C"), "C", 95, 60, 45),
    Digit(K::D, "DBtn", QT_TRANSLATE_NOOP("KelKeys", "Digit D"), "D", 5, 32, 45),
    Digit(K::E, "EBtn", QT_TRANSLATE_NOOP("KelKeys", "Digit E"), "E", 50, 32, 45,
          5),  // also Ctrl+E
    Digit(K::F, "FBtn", QT_TRANSLATE_NOOP("KelKeys", "Digit F"), "F", 95, 32, 45),
    Op(O::Add, "AddBtn", QT_TRANSLATE_NOOP("KelKeys", "Add"), 1, "", "add.svg", 140, 116,
       QT_TRANSLATE_NOOP("KelKeys", "<b>Add</b><br>Shortcut: [+]"), Ch('+')),
    Op(O::Subtract, "SubtractBtn", QT_TRANSLATE_NOOP("KelKeys", "Subtract"), 1, "", "subtract.svg",
       140, 144, QT_TRANSLATE_NOOP("KelKeys", "<b>Subtract</b><br>Shortcut: [-]"), Ch('-')),
    Op(O::Multiply, "MultiplyBtn", QT_TRANSLATE_NOOP("KelKeys", "Multiply"), 1, "", "multiply.svg",
       140, 32, QT_TRANSLATE_NOOP("KelKeys", "<b>Multiply</b><br>Shortcut: [*] or [X]"),
       Ch('*', 'X')),
    Op(O::Divide, "DivideBtn", QT_TRANSLATE_NOOP("KelKeys", "Divide"), 1, "", "divide.svg", 140, 60,
       QT_TRANSLATE_NOOP("KelKeys", "<b>Divide</b><br>Shortcut: [/]"), Ch('/')),
    Op(O::Mod, "ModBtn", QT_TRANSLATE_NOOP("KelKeys", "Modulo"), 1, "mod", "", 140, 88,
       QT_TRANSLATE_NOOP("KelKeys", "<b>Modulo</b><br>Remainder after division<br>Shortcut: [%]"),
       Ch('%')),
    Op(O::And, "AndBtn", QT_TRANSLATE_NOOP("KelKeys", "And"), 1, "and", "", 185, 32,
       QT_TRANSLATE_NOOP("KelKeys", "Bitwise <b>And</b><br>Shortcut: [&]"), Ch('&')),
    Op(O::Or, "OrBtn", QT_TRANSLATE_NOOP("KelKeys", "Or"), 1, "or", "", 185, 60,
       QT_TRANSLATE_NOOP("KelKeys", "Bitwise <b>Or</b><br>Shortcut: [&#124; ]"), Ch('|')),
    Op(O::Xor, "XorBtn", QT_TRANSLATE_NOOP("KelKeys", "Exclusive or"), 1, "xor", "", 185, 88,
       QT_TRANSLATE_NOOP("KelKeys", "Bitwise <b>Xor</b><br>Exclusive Or<br>Shortcut: [^]"),
       Ch('^')),
    Op(O::Xnor, "XnorBtn", QT_TRANSLATE_NOOP("KelKeys", "Exclusive nor"), 1, "xnor", "", 230, 88,
       "", Ch('!')),
    Op(O::Nand, "NandBtn", QT_TRANSLATE_NOOP("KelKeys", "Not and"), 1, "nand", "", 230, 32,
       QT_TRANSLATE_NOOP("KelKeys", "Bitwise <b>Nand</b><br>Not And<br>Shortcut: [#]"), Ch('#')),
    Op(O::Nor, "NorBtn", QT_TRANSLATE_NOOP("KelKeys", "Not or"), 1, "nor", "", 230, 60,
       QT_TRANSLATE_NOOP("KelKeys", "Bitwise <b>Nor</b><br>Not Or<br>Shortcut: [?]"), Ch('?')),
    Op(O::Not, "NotBtn", QT_TRANSLATE_NOOP("KelKeys", "Not"), 1, "not", "", 185, 116,
       QT_TRANSLATE_NOOP("KelKeys", "Bitwise <b>Not</b><br>Shortcut: [~]"), Ch('~')),
    Op(O::Neg, "NegBtn", QT_TRANSLATE_NOOP("KelKeys", "Negate"), 1, "neg", "", 185, 144,
       QT_TRANSLATE_NOOP(
           "KelKeys",
           "<b>Negative</b> of the displayed Value<br>like Change Sign<br>Shortcut: [ _ ]"),
       Ch('_')),
    Op(O::Shl, "ShlBtn", QT_TRANSLATE_NOOP("KelKeys", "Shift left"), 1, "shl", "", 275, 32,
       QT_TRANSLATE_NOOP("KelKeys", "Bitwise <b>Shift Left</b><br>Shortcut: [&lt;]"), Ch('<')),
    Op(O::Shr, "ShrBtn", QT_TRANSLATE_NOOP("KelKeys", "Shift right"), 1, "shr", "", 275, 60,
       QT_TRANSLATE_NOOP("KelKeys", "Bitwise <b>Shift Right</b><br>Shortcut: [&gt;]"), Ch('>')),
    Op(O::Rol, "RolBtn", QT_TRANSLATE_NOOP("KelKeys", "Rotate left"), 1, "rol", "", 275, 88,
       QT_TRANSLATE_NOOP("KelKeys", "Bitwise <b>Rotate Left</b><br>Shortcut: [ { ]"), Ch('{')),
    Op(O::Ror, "RorBtn", QT_TRANSLATE_NOOP("KelKeys", "Rotate right"), 1, "ror", "", 275, 116,
       QT_TRANSLATE_NOOP("KelKeys", "Bitwise <b>Rotate Right</b><br>Shortcut [ } ]"), Ch('}')),
    BitOp(O::PopCount, "CountBtn", QT_TRANSLATE_NOOP("KelKeys", "Count one bits"),
          QT_TRANSLATE_NOOP("KelKeys", "Count"),
          QT_TRANSLATE_NOOP("KelKeys",
                            "<b>Count</b> the one bits<br>of the word.<br>Shortcut: [Alt-N]"),
          Qt::Key_N),
    BitOp(O::LeadingZeros, "LeadZeroBtn", QT_TRANSLATE_NOOP("KelKeys", "Leading zeros"),
          QT_TRANSLATE_NOOP("KelKeys", "Lead 0"),
          QT_TRANSLATE_NOOP(
              "KelKeys",
              "<b>Leading Zeros</b>: the zero bits<br>above the top one bit<br>(the word size for "
              "0).<br>Shortcut: [Alt-L]"),
          Qt::Key_L),
    BitOp(O::TrailingZeros, "TrailZeroBtn", QT_TRANSLATE_NOOP("KelKeys", "Trailing zeros"),
          QT_TRANSLATE_NOOP("KelKeys", "Trail 0"),
          QT_TRANSLATE_NOOP(
              "KelKeys",
              "<b>Trailing Zeros</b>: the zero bits<br>below the lowest one bit<br>(the word size "
              "for 0).<br>Shortcut: [Alt-T]"),
          Qt::Key_T),
    BitOp(O::BitReverse, "ReverseBtn", QT_TRANSLATE_NOOP("KelKeys", "Reverse bits"),
          QT_TRANSLATE_NOOP("KelKeys", "Reverse"),
          QT_TRANSLATE_NOOP("KelKeys",
                            "<b>Reverse</b> the bits of the word:<br>the top bit becomes bit "
                            "0.<br>Shortcut: [Alt-R]"),
          Qt::Key_R),
    BitOp(O::ByteSwap, "SwapBytesBtn", QT_TRANSLATE_NOOP("KelKeys", "Swap bytes"),
          QT_TRANSLATE_NOOP("KelKeys", "Swap Bytes"),
          QT_TRANSLATE_NOOP(
              "KelKeys",
              "<b>Swap Bytes</b>: the word's bytes<br>in reverse order.<br>Shortcut: [Alt-S]"),
          Qt::Key_S),
    Op(O::LeftBracket, "LeftBracketBtn", QT_TRANSLATE_NOOP("KelKeys", "Left bracket"), 1, "(", "",
       140, 172, "", Ch('(')),
    Op(O::RightBracket, "RightBracketBtn", QT_TRANSLATE_NOOP("KelKeys", "Right bracket"), 1, ")",
       "", 185, 172, "", Ch(')')),
    Do(K::Equals, "EqualsBtn", QT_TRANSLATE_NOOP("KelKeys", "Equals"), M, 2, "=", "", 320, 144, 255,
       56, QT_TRANSLATE_NOOP("KelKeys", "<b>Equals</b><br>Shortcut: [=] or [Enter]"), Ch('=', 13),
       St(), &F::EqualsBtnClick),
    Do(K::AllClear, "AllClearBtn", QT_TRANSLATE_NOOP("KelKeys", "All clear"), M, 2, "AC", "", 446,
       32, 37, 28, QT_TRANSLATE_NOOP("KelKeys", "<b>All Clear</b><br>Shortcut: [Alt-A]"), Ch(),
       St({Qt::Key_A, kAlt}), &F::AllClearBtnClick),
    Do(K::Clear, "ClearBtn", QT_TRANSLATE_NOOP("KelKeys", "Clear"), M, 2, "C", "", 446, 60, 37, 28,
       QT_TRANSLATE_NOOP("KelKeys", "<b>Clear</b><br>Shortcut: [Alt-C] or [Delete]"), Ch(),
       St({Qt::Key_C, kAlt}), &F::ClearBtnClick),
    Do(K::BackSpace, "BackSpaceBtn", QT_TRANSLATE_NOOP("KelKeys", "Backspace"), M, 2, "",
       "backspace.svg", 446, 88, 37, 28,
       QT_TRANSLATE_NOOP("KelKeys", "<b>BackSpace</b><br>Shortcut: [Backspace]"), Ch(8), St(),
       &F::BackSpaceBtnClick, true),
    Op(O::MemoryClear, "MemoryClearBtn", QT_TRANSLATE_NOOP("KelKeys", "Clear memory"), 3, "MC", "",
       484, 32, QT_TRANSLATE_NOOP("KelKeys", "<b>Clear Memory</b><br>Shortcut: [F6]"), Ch(),
       St(Fn(Qt::Key_F6)), true),
    Op(O::MemoryAdd, "MemoryAddBtn", QT_TRANSLATE_NOOP("KelKeys", "Add to memory"), 3, "M+", "",
       484, 60, QT_TRANSLATE_NOOP("KelKeys", "<b>Add To Memory</b><br>Shortcut: [F7]"), Ch(),
       St(Fn(Qt::Key_F7)), true),
    Op(O::MemorySubtract, "MemorySubtractBtn", QT_TRANSLATE_NOOP("KelKeys", "Subtract from memory"),
       3, "M-", "", 484, 88,
       QT_TRANSLATE_NOOP("KelKeys", "<b>Subtract From Memory</b><br>Shortcut: [F8]"), Ch(),
       St(Fn(Qt::Key_F8)), true),
    Op(O::MemoryRecall, "MemoryRecall", QT_TRANSLATE_NOOP("KelKeys", "Memory recall"), 3, "MR", "",
       484, 116, QT_TRANSLATE_NOOP("KelKeys", "<b>Memory Recall</b><br>Shortcut: [F9]"), Ch(),
       St(Fn(Qt::Key_F9))),
    Do(K::Copy, "CopyBtn", QT_TRANSLATE_NOOP("KelKeys", "Copy"), M, 3, "", "copy.svg", 545, 60, 30,
       28,
       QT_TRANSLATE_NOOP(
           "KelKeys",
           "<b>Copy</b> Value as<br>displayed to ClipBoard.<br>ShortCut: [Ctrl-C] or [Ctrl-Ins]"),
       Ch(), St({Qt::Key_C, kCtrl}, {Qt::Key_Insert, kCtrl}), &F::CopyBtnClick),
    Do(K::Paste, "PasteBtn", QT_TRANSLATE_NOOP("KelKeys", "Paste"), M, 3, "", "paste.svg", 545, 32,
       30, 28,
       QT_TRANSLATE_NOOP("KelKeys",
                         "<b>Paste</b> Value from Clipboard.<br>Shortcut: [Ctrl-V] or [Shift-Ins]"),
       Ch(), St({Qt::Key_V, kCtrl}, {Qt::Key_Insert, kShift}), &F::PasteBtnClick),
    Do(K::CopyMemory, "CopyMemoryBtn", QT_TRANSLATE_NOOP("KelKeys", "Copy memory"), M, 3, "",
       "copymemory.svg", 545, 201, 30, 28,
       QT_TRANSLATE_NOOP("KelKeys",
                         "<b>Copy Memory</b> as<br>Displayed  to ClipBoard.<br>Shortcut: [F5]"),
       Ch(), St(Fn(Qt::Key_F5)), &F::CopyMemoryBtnClick),
    Do(K::History, "HistoryBtn", QT_TRANSLATE_NOOP("KelKeys", "Last ten results"), M, 3, "",
       "history.svg", 545, 1, 30, 28,
       QT_TRANSLATE_NOOP(
           "KelKeys", "<b>History</b> List<br> Last 10 Results as displayed.<br>Shortcut: [Alt-H]"),
       Ch(), St({Qt::Key_H, kAlt}), &F::HistoryDropDown),
    Do(K::About, "AboutBtn", QT_TRANSLATE_NOOP("KelKeys", "Information menu"), M, 3, "", "info.svg",
       515, 60, 30, 28,
       QT_TRANSLATE_NOOP("KelKeys", "<b>Info</b> about KelVextal Pro.<br>Shortcut: [Alt-I]"), Ch(),
       St({Qt::Key_I, kAlt}), &F::InfoDropDown),
    Do(K::Help, "HelpBtn", QT_TRANSLATE_NOOP("KelKeys", "Help"), M, 3, "", "help.svg", 515, 32, 30,
       28, QT_TRANSLATE_NOOP("KelKeys", "<b>Help</b><br>Shortcut: [F1]"), Ch(),
       St({Qt::Key_F1, kShift}), &F::HelpBtnClick),
    Do(K::Options, "OptionsBtn", QT_TRANSLATE_NOOP("KelKeys", "Options"), M, 3, "", "options.svg",
       545, 116, 30, 28, QT_TRANSLATE_NOOP("KelKeys", "<b>Options</b><br>Shortcut: [F10]"), Ch(),
       St(Fn(Qt::Key_F10)), &F::OptionsBtnClick, true),
    Do(K::Print, "PrintBtn", QT_TRANSLATE_NOOP("KelKeys", "Print paper trail"), M, 3, "",
       "print.svg", 545, 88, 30, 28,
       QT_TRANSLATE_NOOP(
           "KelKeys",
           "<b>Print</b> History (Paper Trail)<br>- even if not visible.<br>Shortcut: [Ctrl-P]"),
       Ch(), St({Qt::Key_P, kCtrl}), &F::PrintBtnClick),
    Do(K::Expression, "ExpressionBtn", QT_TRANSLATE_NOOP("KelKeys", "Edit expression"), M, 1, "",
       "expression.svg", 515, 88, 30, 28,
       QT_TRANSLATE_NOOP(
           "KelKeys",
           "Displays a Dialog with<br>the data that has<br>been entered as an<br><b>editable "
           "expression</b>.<br>Shortcut: [Q]"),
       Ch('Q'), St(), &F::ExpressionBtnClick),
    Do(K::ClearPaper, "ClearPaperBtn", QT_TRANSLATE_NOOP("KelKeys", "Clear paper trail"), P, 3, "",
       "paper-clear.svg", 545, 1, 30, 28,
       QT_TRANSLATE_NOOP("KelKeys",
                         "<b>Clear Paper Trail</b><br>and do an <b>All Clear</b><br>on the "
                         "Calculator.<br>Shortcut: "
                         "[F2]"),
       Ch(), St(Fn(Qt::Key_F2)), &F::ClearPaperBtnClick),
    Do(K::CopySel, "CopySelBtn", QT_TRANSLATE_NOOP("KelKeys", "Copy selected line"), P, 3, "",
       "paper-copysel.svg", 545, 29, 30, 28,
       QT_TRANSLATE_NOOP("KelKeys", "<b>Copy Selected</b> Item<br>to Clipboard.<br>Shortcut: [F3]"),
       Ch(), St(Fn(Qt::Key_F3)), &F::CopySelBtnClick),
    Do(K::CopyAll, "CopyAllBtn", QT_TRANSLATE_NOOP("KelKeys", "Copy all lines"), P, 3, "",
       "paper-copyall.svg", 545, 57, 30, 28,
       QT_TRANSLATE_NOOP("KelKeys",
                         "<b>Copy All</b> of Paper Trail<br>to Clipboard.<br>Shortcut: [F4]"),
       Ch(), St(Fn(Qt::Key_F4)), &F::CopyAllBtnClick),
    Do(K::Transfer, "TransferBtn", QT_TRANSLATE_NOOP("KelKeys", "Transfer line to calculator"), P,
       3, "", "paper-transfer.svg", 545, 85, 30, 28,
       QT_TRANSLATE_NOOP("KelKeys",
                         "<b>Transfer</b> selected value<br>to Calculator.<br>Shortcut: [Ctrl-T]"),
       Ch(), St({Qt::Key_T, kCtrl}), &F::TransferBtnClick),
    Do(K::Save, "SaveBtn", QT_TRANSLATE_NOOP("KelKeys", "Save paper trail"), P, 3, "",
       "paper-save.svg", 545, 113, 30, 28,
       QT_TRANSLATE_NOOP("KelKeys",
                         "<b>Save</b> Paper Trail<br>to Text File.<br>Shortcut: [Ctrl-S]"),
       Ch(), St({Qt::Key_S, kCtrl}), &F::SaveBtnClick),
    Do(K::PaperComments, "PaperCommentsBtn", QT_TRANSLATE_NOOP("KelKeys", "Paper comments"), P, 3,
       "", "paper-comments.svg", 545, 141, 30, 28,
       QT_TRANSLATE_NOOP(
           "KelKeys",
           "Allows you to insert <b>Paper Comments</b>,<br>including Title, Date/Time stamp, user, "
           "etc.<br>Shortcut: [Y]"),
       Ch('Y'), St(), &F::PaperCommentsBtnClick),
}};

// The row of each key, and whether every key has exactly one: a row left out or written twice
// stops the build.
constexpr std::array<size_t, kKelKeyCount> kRowOf = [] {
  // Indexed by the value of the key, while kTable is indexed by row. The rows can therefore stand
  // in an order of their own, which the bits panel relies on, without having to match the order of
  // the enumerators.
  std::array<size_t, kKelKeyCount> rows{};
  // kKelKeyCount marks a key for which no row has been seen yet. It can't be mistaken for a row
  // found later, since the valid indexes end at kKelKeyCount - 1.
  rows.fill(kKelKeyCount);
  for (size_t i = 0; i < kTable.size(); ++i) {
    // The enumerators must run from 0 to kKelKeyCount - 1 without explicit gaps beyond that range.
    // A larger value would index past the end of rows, which is not allowed in a constant
    // expression and so stops the build.
    const size_t key = static_cast<size_t>(kTable[i].Key);
    // The first row of a key stores its index; a further row for the same key stores kKelKeyCount
    // + 1 instead. If rows 4 and 9 had the same key, the entry would go from kKelKeyCount to 4 and
    // then to kKelKeyCount + 1, and a third such row would leave it there. The mark differs from
    // the one for an unseen key so that a later row can't overwrite it with a valid index.
    rows[key] = rows[key] == kKelKeyCount ? i : kKelKeyCount + 1;
  }
  return rows;
}();

// Tells whether the lookup array holds a real row index for each key, by going through the marks
// that kRowOf leaves behind.
constexpr bool EveryKeyHasOneRow() {
  // One comparison catches both mistakes, since a missing row is kKelKeyCount and a repeated one
  // is kKelKeyCount + 1, and both lie past the last valid index.
  for (size_t row : kRowOf)
    if (row >= kKelKeyCount) return false;
  return true;
}
// KelKeyDef depends on this: it uses the entry of kRowOf as an index without testing it. When a
// key is added to TKelKey, its row has to be added to the table in the same change, or the build
// stops here.
static_assert(EveryKeyHasOneRow(), "every key of TKelKey has exactly one row in the key table");

// Compares both strokes of each row with the strokes the window handles itself. Two strokes clash
// only if key and modifiers are both equal, so Ctrl+Insert and Shift+Insert are different strokes.
// An unused place has key 0 and is skipped. The third member that Fn sets is not part of the
// comparison, so a plain function key clashes with a window stroke of that key whatever the flag
// says.
constexpr bool NoRowTakesAWindowKey() {
  // The characters in Chars are not looked at, nor are the rows compared with each other. When
  // giving a row a new character or stroke, look through the other rows for the same one.
  for (const TKelKeyDef& def : kTable)
    for (const TKelStroke& s : def.Strokes)
      for (const TKelWindowStroke& w : kKelWindowStrokes)
        if (s.Key != 0 && s.Key == w.Stroke.Key && s.Mods.toInt() == w.Stroke.Mods.toInt())
          return false;
  return true;
}
// This also fires when a stroke is added to kKelWindowStrokes that a row already has, so the cause
// may lie in that list and not in the table.
static_assert(NoRowTakesAWindowKey(), "a row of the key table takes a key the window handles");

}  // namespace

// The whole table in the order of its rows, for code that goes through all the keys. The table is
// a constant with static storage, so the reference and pointers to its rows stay valid while the
// program runs.
const TKelKeyTable& KelKeyTable() {
  return kTable;
}

// Finds the row of a key in two array steps, without a search: the key gives the row index, and
// the index gives the row. The sixteen digits fill rows 0 to 15, so the key of Add leads to index
// 16. The key must be a real enumerator, as a value cast from a number outside the range would
// index past the end of kRowOf.
const TKelKeyDef& KelKeyDef(TKelKey key) {
  return kTable[kRowOf[static_cast<size_t>(key)]];
}

// Turns a text of the table into the language of the user. QT_TRANSLATE_NOOP only marks the
// literals for extraction and leaves them untranslated, so text taken from a row has to pass
// through here before it is shown. The lookup happens at each call with the translators installed
// at that moment, so a string kept from before a change of language stays in the old one.
QString KelKeyText(const char* text) {
  // The context must be the same "KelKeys" that the rows give to QT_TRANSLATE_NOOP, because Qt
  // looks up a translation by context and source text together. With no match it returns the
  // source text, so a mismatch would show up only as English text in a translated window.
  return QCoreApplication::translate("KelKeys", text);
}
