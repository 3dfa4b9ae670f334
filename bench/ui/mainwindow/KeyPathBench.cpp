// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One key through the whole window, on the offscreen platform: a click on a keypad button or a
// key press through the key map, until the value display shows the new text (the event loop
// has turned and painted whatever the key changed), in each base at 64 bits; and "1 + 1 ="
// with the paper trail shown. Also an evaluated expression through the window against the
// computation alone, which is what the window may freeze for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <memory>
#include <string>

#include "core/expression/KelEqnReplay.h"
#include "ui/dialogs/EqnEdit.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/papertrail/KelPaperPanel.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/widgets/KelDisplayLabel.h"

namespace {

using TClock = std::chrono::steady_clock;

// A window from the defaults (no data module: nothing is read or written), shown, in `base`
// at `size` (64 bits unless told), with the paper trail shown.
struct TWindow {
  std::unique_ptr<TKelCalcForm> Form;
  explicit TWindow(TKelBaseDisplay base, TKelBitSize size = eb64Bits) {
    SetMessageHook([](const QString&, const QString&) {});
    Form = std::make_unique<TKelCalcForm>();
    Form->show();
    (void)QTest::qWaitForWindowExposed(Form.get());
    Form->Controls().BitsCombo->setCurrentIndex(size);
    Form->Controls().BaseCombo->setCurrentIndex(base);
    QApplication::processEvents();
  }
  ~TWindow() {
    Form.reset();
    SetMessageHook({});
  }
  QString Display() const { return Form->Controls().ValueDisplay->text(); }
};

void PerBase(benchmark::internal::Benchmark* b) {
  for (int base : {bdBin, bdDec, bdHex, bdOct}) b->Arg(base);
  b->ArgName("base")->Unit(benchmark::kMicrosecond);
}

// "1" and backspace by turns, one key a run, so the display changes with every key and the
// number never grows. `press` is how a key reaches the window.
template <class Press>
void OneKey(benchmark::State& state, Press press, TKelBitSize size = eb64Bits) {
  TWindow w(static_cast<TKelBaseDisplay>(state.range(0)), size);
  const QString before = w.Display();
  press(w, TKelKey::One, Qt::Key_1);
  QApplication::processEvents();
  const QString after = w.Display();
  press(w, TKelKey::BackSpace, Qt::Key_Backspace);
  QApplication::processEvents();
  if (before == after || w.Display() != before) state.SkipWithError("the display did not change");
  bool digit = true;
  for (auto _ : state) {
    if (digit)
      press(w, TKelKey::One, Qt::Key_1);
    else
      press(w, TKelKey::BackSpace, Qt::Key_Backspace);
    QApplication::processEvents();
    if (w.Display() != (digit ? after : before)) state.SkipWithError("the key did not show");
    digit = !digit;
  }
}

void BM_KeyClick(benchmark::State& state) {
  OneKey(state, [](TWindow& w, TKelKey key, Qt::Key) {
    QTest::mouseClick(w.Form->Key(key), Qt::LeftButton);
  });
}

void BM_KeyPress(benchmark::State& state) {
  OneKey(state, [](TWindow& w, TKelKey, Qt::Key key) { QTest::keyClick(w.Form.get(), key); });
}

// A key at 64 and at 128 bits, in Hex and in Bin (whose 128 digits show on two lines), for the
// cost of the wider word: the second argument is the word's bits.
void BM_KeyPressBySize(benchmark::State& state) {
  const TKelBitSize size = state.range(1) == 128 ? eb128Bits : eb64Bits;
  OneKey(
      state, [](TWindow& w, TKelKey, Qt::Key key) { QTest::keyClick(w.Form.get(), key); }, size);
}

void BaseAndSize(benchmark::internal::Benchmark* b) {
  for (int base : {bdHex, bdBin})
    for (int bits : {64, 128}) b->Args({base, bits});
  b->ArgNames({"base", "bits"})->Unit(benchmark::kMicrosecond);
}

// The whole road of "1 + 1 =", typed, with the paper trail shown and growing by its lines.
void BM_OnePlusOneEquals(benchmark::State& state) {
  TWindow w(bdHex);
  w.Form->Controls().PaperPanel->show();
  QApplication::processEvents();
  for (auto _ : state) {
    for (Qt::Key key : {Qt::Key_1, Qt::Key_Plus, Qt::Key_1, Qt::Key_Equal}) {
      QTest::keyClick(w.Form.get(), key);
      QApplication::processEvents();
    }
    if (!w.Display().endsWith(QLatin1Char('2'))) state.SkipWithError("1 + 1 did not show 2");
  }
  state.SetItemsProcessed(4 * state.iterations());
}

// The same at the start of a session: the trail cleared every 25 runs (100 lines), so its
// scroll bar changes with nearly every line, as it does while a trail is short.
void BM_OnePlusOneEqualsShortTrail(benchmark::State& state) {
  TWindow w(bdHex);
  int64_t runs = 0;
  for (auto _ : state) {
    if (++runs % 25 == 0) {
      state.PauseTiming();
      w.Form->ClearPaperBtnClick();
      QApplication::processEvents();
      state.ResumeTiming();
    }
    for (Qt::Key key : {Qt::Key_1, Qt::Key_Plus, Qt::Key_1, Qt::Key_Equal}) {
      QTest::keyClick(w.Form.get(), key);
      QApplication::processEvents();
    }
  }
  state.SetItemsProcessed(4 * state.iterations());
}

// "1+" repeated, then "1=", of about `bytes` bytes.
std::string SumText(int64_t bytes) {
  std::string s;
  s.reserve(size_t(bytes) + 2);
  while (int64_t(s.size()) + 2 < bytes) s += "1+";
  s += "1=";
  return s;
}

// The expression key with an edited text: from the moment the dialog is accepted until the
// window shows the result. This is how long the window stays frozen for the evaluation.
void BM_ExpressionThroughWindow(benchmark::State& state) {
  TWindow w(bdHex);
  const std::string text = SumText(state.range(0));
  TClock::time_point accepted;
  TEqnEditForm::RunHook = [&](TEqnEditForm& dialog) {
    dialog.SetText(text);
    accepted = TClock::now();
    return int(QDialog::Accepted);
  };
  const QString expected = QString::number((state.range(0) + 1) / 2, 16).toUpper();
  for (auto _ : state) {
    w.Form->ClickKey(TKelKey::Expression);
    QApplication::processEvents();
    state.SetIterationTime(std::chrono::duration<double>(TClock::now() - accepted).count());
    if (!w.Display().endsWith(expected)) state.SkipWithError("the result did not show");
  }
  TEqnEditForm::RunHook = {};
}

// Opening the expression dialog on a long text until it is painted: the edit box lays out
// all of its text.
void BM_ExpressionDialogOpen(benchmark::State& state) {
  const std::string text = SumText(state.range(0));
  for (auto _ : state) {
    const auto start = TClock::now();
    {
      TEqnEditForm dialog(nullptr, false);
      dialog.SetText(text);
      dialog.show();
      (void)QTest::qWaitForWindowExposed(&dialog);
      QApplication::processEvents();
      state.SetIterationTime(std::chrono::duration<double>(TClock::now() - start).count());
    }
  }
}

// The same text tokenised and replayed alone: the computation the window waits for.
void BM_ExpressionComputation(benchmark::State& state) {
  const std::string text = SumText(state.range(0));
  for (auto _ : state) {
    const auto start = TClock::now();
    std::string unknown;
    const TKelReplayResult r = ComputeTokens(TokeniseStr(text, unknown), false, true);
    benchmark::DoNotOptimize(r.Value);
    state.SetIterationTime(std::chrono::duration<double>(TClock::now() - start).count());
  }
}

void ExpressionSizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000000)->Arg(10000000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_KeyClick)->Apply(PerBase);
BENCHMARK(BM_KeyPress)->Apply(PerBase);
BENCHMARK(BM_KeyPressBySize)->Apply(BaseAndSize);
BENCHMARK(BM_OnePlusOneEquals)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OnePlusOneEqualsShortTrail)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpressionComputation)->Apply(ExpressionSizes);
BENCHMARK(BM_ExpressionThroughWindow)->Apply(ExpressionSizes);
BENCHMARK(BM_ExpressionDialogOpen)->Apply(ExpressionSizes);
