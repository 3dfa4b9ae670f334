// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hints (tool tips) with the hint settings: the delays are style hints of the application's
// style, and one filter shows or suppresses the hints of one window.
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

// What the tool tip shows for a hint: it breaks only at the hint's own "<br>" and keeps its
// blanks, as the toolkit would otherwise wrap long lines and run blanks together. With a
// width, a line wider than that (in the tool tip's font) also breaks, at its last blank
// that fits.
QString HintMarkup(const QString& hint, int maxWidth = 0);

// Shows `w`'s hint at `pos` as HintMarkup lays it out, within the screen there.
void ShowHint(QWidget* w, const QPoint& pos, int msecDisplayTime = -1);

// What a screen reader says for a hint: its text without the markup, "<br>" as a line
// break, blanks run together as the hint's rich text shows them. Made for the hints of this
// program's own tables (bold, line breaks, a few entities), at start for every control.
QString HintPlainText(const QString& hint);

// Puts the style that carries the hint delays in place, once, and lays out the hints of
// every window as HintMarkup does. A window calls it before it makes its controls:
// replacing the style later tells every existing control about it.
void InstallHintStyle();

// The application's hint delay and stay, and the tool tip's colours and font.
void ApplyHintLook(int pause, int hidePause, const QColor& back, const QColor& text,
                   const QString& font);

// The hints of `window`: none when switched off, else shown for the hide pause. Right after a
// hint was shown the toolkit asks for the next one within a few milliseconds; that one then
// waits for the short pause.
class TKelHintFilter : public QObject {
 public:
  explicit TKelHintFilter(QWidget* window);

  int State = 1;  // 0: no hints
  int HidePause = 5000;
  int ShortPause = 50;

  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  static constexpr int kToolkitShortPause = 20;  // what the toolkit itself waits then
  void Show(QWidget* w, const QPoint& pos);

  QWidget* fWindow;
  QTimer fTimer;
  QPointer<QWidget> fTarget;
  QPoint fPos;
  QElapsedTimer fShown;
};
