// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The expression line's live result: one key typed at the end of a long expression (a digit
// of its last factor, then Backspace, by turns) until the result under the line shows it, the event
// loop turned and painted, in the window on the offscreen platform. A 1 kB expression must
// stay well under a millisecond a key; 10 kB shows how the cost grows. The result alone
// (computed and written, no key) is the part the language and the display text take; a bare
// edit box with the same text, the part the toolkit takes for the edit itself.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>

#include "ui/exprline/KelExprLine.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/platform/KelKitMsgs.h"

namespace {

// Terms with every kind of operand and operator, joined until the text has `bytes` bytes, in
// brackets times 1: a digit typed at the end changes the result.
QString MixedText(int64_t bytes) {
  static const char* const terms[] = {
      "(0x7FUL << 4U)",   "popcount(0xFF00)", "(u16)-1",   "'A' * 3",   "rol(1, 63) >> 60",
      "(17 % 5 ? 2 : 3)", "~0x0F & 0xFF",     "-(12 / 4)", "1'000 ^ 7", "(1 < 2 && 3 != 4)"};
  static const char* const ops[] = {" + ", " - ", " | ", " ^ "};
  std::string s = "1";
  for (size_t i = 0; int64_t(s.size()) < bytes; ++i) {
    s += ops[i % 4];
    s += terms[i % 10];
  }
  return QString::fromStdString("(" + s + ") * 1");
}

// A window from the defaults (no data module: no history file), shown, its line open with
// the expression in it, in Hex at 64 bits.
struct TLineWindow {
  std::unique_ptr<TKelCalcForm> Form;
  TKelExprLine* Line = nullptr;
  explicit TLineWindow(int64_t bytes) {
    SetMessageHook([](const QString&, const QString&) {});
    Form = std::make_unique<TKelCalcForm>();
    Form->show();
    Form->activateWindow();  // the keys reach the line only in the active window
    (void)QTest::qWaitForWindowActive(Form.get());
    Form->OpenExprLine(MixedText(bytes));
    Line = Form->Controls().ExprLine;
    QApplication::processEvents();
  }
  ~TLineWindow() {
    Form.reset();
    SetMessageHook({});
  }
};

void BM_LineKey(benchmark::State& state) {
  TLineWindow w(state.range(0));
  QLineEdit* edit = w.Line->Edit();
  const QString before = w.Line->ResultText();
  QTest::keyClick(edit, Qt::Key_2);
  QApplication::processEvents();
  const QString after = w.Line->ResultText();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QApplication::processEvents();
  if (before == after || w.Line->ShowsError() || w.Line->ResultText() != before)
    state.SkipWithError("the result did not follow the key");
  bool digit = true;
  for (auto _ : state) {
    QTest::keyClick(edit, digit ? Qt::Key_2 : Qt::Key_Backspace);
    QApplication::processEvents();
    if (w.Line->ResultText() != (digit ? after : before)) state.SkipWithError("no result");
    digit = !digit;
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * edit->text().size());
}
BENCHMARK(BM_LineKey)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_LineResultAlone(benchmark::State& state) {
  TLineWindow w(state.range(0));
  for (auto _ : state) w.Line->Preview();
  if (w.Line->ShowsError()) state.SkipWithError("the expression has an error");
}
BENCHMARK(BM_LineResultAlone)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_BareEditKey(benchmark::State& state) {
  QLineEdit edit;
  edit.resize(540, 24);
  edit.setText(MixedText(state.range(0)));
  edit.show();
  edit.activateWindow();
  (void)QTest::qWaitForWindowActive(&edit);
  bool digit = true;
  for (auto _ : state) {
    QTest::keyClick(&edit, digit ? Qt::Key_2 : Qt::Key_Backspace);
    QApplication::processEvents();
    digit = !digit;
  }
}
BENCHMARK(BM_BareEditKey)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
