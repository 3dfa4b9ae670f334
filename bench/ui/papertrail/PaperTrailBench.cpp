// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paper trail at 10^3, 10^5 and 10^6 lines (scrolling and selecting from 10^2): a burst
// of appends, scrolling to the end, selecting a line, copy all, save and clear. The trail's
// panel stands on its own, with the window's look (Arial 8, twelve lines), shown on the
// offscreen platform; every timed step ends with the event loop's turn, so work the list
// defers is paid for too.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>

#include "ui/papertrail/KelPaperFind.h"
#include "ui/papertrail/KelPaperPanel.h"
#include "ui/papertrail/PaperTrail.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr int kFillers = 12;

// Bytes the allocator hands out right now, small blocks and mapped ones alike.
int64_t HeapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return int64_t(m.uordblks) + int64_t(m.hblkhd);
}

// The lines of a session at the keypad: operands, operators, results and now and then a
// separator. Each is a fresh string, as the engine's history hands one over for every line.
QString SessionLine(int64_t i) {
  switch (i % 8) {
    case 1:
    case 5:
      return QStringLiteral("+");
    case 3:
      return QStringLiteral("=");
    case 7:
      return QStringLiteral("- - - - - - - - - - -");
    default:
      return QString::number(i * 2654435761u % 0xFFFFFF, 16).toUpper();
  }
}

TKelHistoryKind SessionKind(int64_t i) {
  switch (i % 8) {
    case 1:
    case 3:
    case 5:
      return hkOperator;
    case 7:
      return hkMark;
    default:
      return hkValue;
  }
}

// The panel as the window holds it, with the window's default look.
struct THost {
  QWidget Window;
  TKelPaperPanel* Panel;
  TKelPaperList* List;
  THost() : Panel(new TKelPaperPanel(&Window)), List(Panel->List()) {
    Panel->SetLook(QStringLiteral("Arial"), 8, QColor(255, 255, 225), Qt::black, kFillers);
    Panel->setGeometry(0, 0, 587, Panel->ShownHeight());
    Window.resize(587, Panel->ShownHeight());
    Window.show();
    (void)QTest::qWaitForWindowExposed(&Window);
    Restart();
  }
  void Restart() {
    Panel->Clear(kFillers);
    QApplication::processEvents();
  }
  // As the engine's history reaches the trail.
  void Add(const QString& line, TKelHistoryKind kind) { Panel->AddHistoryLine(line, kind, false); }
  void Fill(int64_t lines) {
    Restart();
    for (int64_t i = 0; i < lines; ++i) Add(SessionLine(i), SessionKind(i));
    QApplication::processEvents();
  }
};

// One list for all sizes, refilled only when the size changes, so the benchmarks that only
// read do not pay for a million appends on every run.
std::unique_ptr<THost> gFilled;

THost& FilledHost(int64_t lines) {
  static int64_t filled = -1;
  if (!gFilled) {
    gFilled = std::make_unique<THost>();
    // Widgets must go before the application does.
    qAddPostRoutine([] { gFilled.reset(); });
  }
  THost* host = gFilled.get();
  if (filled != lines || host->List->Count() != lines) {
    host->Fill(lines);
    filled = lines;
  }
  return *host;
}

void BM_PaperAppend(benchmark::State& state) {
  const int64_t lines = state.range(0);
  THost host;
  double bytesBeyondText = 0;
  for (auto _ : state) {
    host.Restart();
    const int64_t heapBefore = HeapInUse();
    int64_t textBytes = 0;
    const auto start = TClock::now();
    for (int64_t i = 0; i < lines; ++i) {
      const QString line = SessionLine(i);
      textBytes += line.size() * int64_t(sizeof(QChar));
      host.Add(line, SessionKind(i));
    }
    QApplication::processEvents();
    state.SetIterationTime(std::chrono::duration<double>(TClock::now() - start).count());
    // Fillers are consumed one by one, so the list ends with exactly the appended lines.
    bytesBeyondText = double(HeapInUse() - heapBefore - textBytes) / double(lines);
  }
  state.counters["heap_bytes_per_line_beyond_text"] = bytesBeyondText;
  state.SetItemsProcessed(state.iterations() * lines);
}

// One very long line, as a long evaluated expression writes, appended and painted.
void BM_PaperLongLine(benchmark::State& state) {
  THost host;
  const QString line(state.range(0), QLatin1Char('7'));
  for (auto _ : state) {
    host.Restart();
    const auto start = TClock::now();
    host.Add(line, hkValue);
    QApplication::processEvents();
    host.List->viewport()->repaint();
    state.SetIterationTime(std::chrono::duration<double>(TClock::now() - start).count());
  }
}

// From the top to the end through the scroll bar, then painted.
void BM_PaperScrollToEnd(benchmark::State& state) {
  THost& host = FilledHost(state.range(0));
  QScrollBar* bar = host.List->verticalScrollBar();
  for (auto _ : state) {
    bar->setValue(0);
    QApplication::processEvents();
    const auto start = TClock::now();
    host.List->scrollToBottom();
    host.List->viewport()->repaint();
    state.SetIterationTime(std::chrono::duration<double>(TClock::now() - start).count());
  }
  benchmark::DoNotOptimize(host.List->TopIndex());
}

// A click on a line in view, then a step up with the keyboard, each painted.
void BM_PaperSelect(benchmark::State& state) {
  THost& host = FilledHost(state.range(0));
  host.List->setFocus();
  QWidget* viewport = host.List->viewport();
  const QPoint row5(100, 5 * host.List->ItemHeight() + 4);
  for (auto _ : state) {
    QTest::mouseClick(viewport, Qt::LeftButton, {}, row5);
    viewport->repaint();
    QTest::keyClick(host.List, Qt::Key_Up);
    viewport->repaint();
  }
  benchmark::DoNotOptimize(host.List->ItemIndex());
}

// One repaint of a full view: what every change to the trail costs on screen.
void BM_PaperPaint(benchmark::State& state) {
  THost& host = FilledHost(state.range(0));
  for (auto _ : state) host.List->viewport()->repaint();
}

// One repaint of the scroll bar, which every append moves.
void BM_PaperScrollBarPaint(benchmark::State& state) {
  THost& host = FilledHost(state.range(0));
  for (auto _ : state) host.List->verticalScrollBar()->repaint();
}

// What the copy-all key does: every line with CR LF onto the clipboard.
void BM_PaperCopyAll(benchmark::State& state) {
  THost& host = FilledHost(state.range(0));
  QClipboard* clipboard = QGuiApplication::clipboard();
  for (auto _ : state) {
    const auto start = TClock::now();
    host.Panel->CopyAll();
    state.SetIterationTime(std::chrono::duration<double>(TClock::now() - start).count());
    clipboard->clear();
  }
}

// What the save key does once a file is chosen: the whole trail written beside the target,
// then renamed over it.
void BM_PaperSave(benchmark::State& state) {
  THost& host = FilledHost(state.range(0));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("kelcalc-papertrail.txt"));
  for (auto _ : state) {
    const auto start = TClock::now();
    QString error;
    const bool ok = host.Panel->SaveTo(path, &error);
    state.SetIterationTime(std::chrono::duration<double>(TClock::now() - start).count());
    if (!ok) state.SkipWithError(error.toStdString().c_str());
  }
}

// Clearing a full trail and writing the filler lines again.
void BM_PaperClear(benchmark::State& state) {
  const int64_t lines = state.range(0);
  THost host;
  for (auto _ : state) {
    host.Fill(lines);
    const auto start = TClock::now();
    host.Panel->Clear(kFillers);
    QApplication::processEvents();
    state.SetIterationTime(std::chrono::duration<double>(TClock::now() - start).count());
  }
}

// The find bar as one types: the first character looks at every line, the next ones only at
// the lines found so far; the newest match is selected and the view repainted with its marks.
void BM_PaperFind(benchmark::State& state) {
  THost& host = FilledHost(state.range(0));
  host.Panel->OpenFind();
  QLineEdit* edit = host.Panel->FindBar()->Edit();
  for (auto _ : state) {
    const auto start = TClock::now();
    for (const char* typed : {"a", "a4", "a4 5"}) {
      edit->setText(QLatin1String(typed));
      QApplication::processEvents();
    }
    state.SetIterationTime(std::chrono::duration<double>(TClock::now() - start).count());
    edit->clear();
  }
  host.Panel->CloseFind();
}

}  // namespace

BENCHMARK(BM_PaperAppend)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaperLongLine)
    ->Arg(10000)
    ->Arg(1000000)
    ->Arg(10000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaperScrollToEnd)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaperSelect)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaperPaint)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaperScrollBarPaint)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaperCopyAll)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaperSave)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaperFind)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Each run refills the list first, so the number of runs is fixed per size.
BENCHMARK(BM_PaperClear)->Arg(1000)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaperClear)
    ->Arg(100000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaperClear)
    ->Arg(1000000)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
