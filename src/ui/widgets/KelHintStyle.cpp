// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/KelHintStyle.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// The proxy keeps the desktop style for everything but the two delays.
class TKelHintStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int WakeUpDelay = 500;
  int FallAsleepDelay = 5000;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return WakeUpDelay;
    if (hint == SH_ToolTip_FallAsleepDelay) return FallAsleepDelay;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

QString PreLine(const QString& text) {
  return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text);
}

int MarkupWidth(const QString& text, const QFont& font) {
  QTextDocument doc;
  doc.setDefaultFont(font);
  doc.setDocumentMargin(0);
  doc.setHtml(PreLine(text));
  return int(std::ceil(doc.idealWidth()));
}

// Whether a bold run is still open at the end of `text`, so that the next line starts bold.
bool EndsInBold(const QString& text) {
  const qsizetype open = text.lastIndexOf(QLatin1String("<b>"), -1, Qt::CaseInsensitive);
  const qsizetype close = text.lastIndexOf(QLatin1String("</b>"), -1, Qt::CaseInsensitive);
  return open > close;
}

// One line of a hint, broken at blanks (outside tags) wherever it grows wider than `maxWidth`.
QString FitLine(const QString& line, const QFont& font, int maxWidth) {
  QString out, current, gap;
  bool boldAtStart = false;
  auto fits = [&](const QString& text) {
    return MarkupWidth((boldAtStart ? QStringLiteral("<b>") : QString()) + text, font) <= maxWidth;
  };
  // The blanks between two words stay as they are, unless the line breaks there.
  auto addWord = [&](const QString& word) {
    if (word.isEmpty()) return;
    if (!current.trimmed().isEmpty() && !fits(current + gap + word)) {
      out += current + QStringLiteral("<br>");
      boldAtStart = EndsInBold(out);
      current = word;
    } else {
      current += gap + word;
    }
    gap.clear();
  };
  QString word;
  bool inTag = false;
  for (const QChar ch : line) {
    if (ch == u'<') inTag = true;
    if (ch == u'>') inTag = false;
    if (ch == u' ' && !inTag) {
      addWord(word);
      word.clear();
      gap += ch;
      continue;
    }
    word += ch;
  }
  addWord(word);
  return out + current + gap;
}

QString FitHint(const QString& hint, const QFont& font, int maxWidth) {
  if (MarkupWidth(hint, font) <= maxWidth) return hint;
  static const QRegularExpression br(QStringLiteral("<br\\s*/?>"),
                                     QRegularExpression::CaseInsensitiveOption);
  QStringList lines = hint.split(br);
  for (QString& line : lines)
    if (MarkupWidth(line, font) > maxWidth) line = FitLine(line, font, maxWidth);
  return lines.join(QStringLiteral("<br>"));
}

// The hints of the windows that no TKelHintFilter looks after (the dialogs): shown when and
// as long as the toolkit would, laid out as the main window's.
class TKelHintLayoutFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (w->toolTip().isEmpty()) return false;  // the toolkit asks the parent next
    ShowHint(w, static_cast<QHelpEvent*>(e)->globalPos(), w->toolTipDuration());
    return true;
  }
};

}  // namespace

QString HintMarkup(const QString& hint, int maxWidth) {
  return PreLine(maxWidth > 0 ? FitHint(hint, QToolTip::font(), maxWidth) : hint);
}

void ShowHint(QWidget* w, const QPoint& pos, int msecDisplayTime) {
  const QScreen* screen = QGuiApplication::screenAt(pos);
  if (!screen) screen = w->screen();
  // What the tip's frame and margins take, with some room to spare.
  const int frame = 1 + w->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, w);
  const int maxWidth = screen ? screen->availableGeometry().width() - 4 * frame - 16 : 0;
  QToolTip::showText(pos, HintMarkup(w->toolTip(), std::max(1, maxWidth)), w, QRect(),
                     msecDisplayTime);
}

QString HintPlainText(const QString& hint) {
  // The toolkit's rich text importer gives the same, at a hundred times the cost. Every
  // character written stands for at least one read, so the text is written in place.
  QString out(hint.size(), Qt::Uninitialized);
  QChar* const d = out.data();
  qsizetype n = 0;
  bool blank = false;  // a run of blanks waits for the next character
  auto pendingBlank = [&] {
    if (blank && n > 0 && d[n - 1] != u'\n') d[n++] = u' ';
    blank = false;
  };
  for (qsizetype i = 0; i < hint.size(); ++i) {
    QChar ch = hint[i];
    if (ch == u'<') {
      const qsizetype close = hint.indexOf(u'>', i);
      if (close > i) {
        if (QStringView(hint).mid(i + 1, close - i - 1).compare(u"br", Qt::CaseInsensitive) == 0) {
          pendingBlank();
          d[n++] = u'\n';
        }
        i = close;
        continue;
      }
    } else if (ch == u'&') {
      const qsizetype semi = hint.indexOf(u';', i);
      const QStringView name = QStringView(hint).mid(i + 1, semi - i - 1);
      bool known = semi > i;
      if (!known) {
      } else if (name == u"lt") {
        ch = u'<';
      } else if (name == u"gt") {
        ch = u'>';
      } else if (name == u"amp") {
        ch = u'&';
      } else if (name == u"quot") {
        ch = u'"';
      } else if (name.startsWith(u'#')) {
        const ushort code = name.mid(1).toUShort(&known);
        if (known) ch = QChar(char16_t(code));
      } else {
        known = false;
      }
      if (known) i = semi;
    }
    if (ch.isSpace()) {
      blank = true;
      continue;
    }
    pendingBlank();
    d[n++] = ch;
  }
  out.truncate(n);
  return out.trimmed();
}

void InstallHintStyle() {
  if (!dynamic_cast<TKelHintStyle*>(QApplication::style()))
    QApplication::setStyle(new TKelHintStyle(QApplication::style()));
  // Installed first, so a window's own TKelHintFilter comes before it.
  static QPointer<TKelHintLayoutFilter> layout;
  if (!layout) {
    layout = new TKelHintLayoutFilter(qApp);
    qApp->installEventFilter(layout);
  }
}

void ApplyHintLook(int pause, int hidePause, const QColor& back, const QColor& text,
                   const QString& font) {
  InstallHintStyle();
  auto* style = static_cast<TKelHintStyle*>(QApplication::style());
  style->WakeUpDelay = std::max(0, pause);
  // Right after a hint, the next key's hint comes quickly (after the short pause, see the
  // filter); that quick time lasts as long as a hint stays.
  style->FallAsleepDelay = std::max(0, hidePause);

  QPalette tips = QToolTip::palette();
  tips.setColor(QPalette::ToolTipBase, back);
  tips.setColor(QPalette::ToolTipText, text);
  QToolTip::setPalette(tips);
  QFont f = QToolTip::font();
  f.setFamily(font);
  QToolTip::setFont(f);
}

TKelHintFilter::TKelHintFilter(QWidget* window) : QObject(window), fWindow(window) {
  fTimer.setSingleShot(true);
  QObject::connect(&fTimer, &QTimer::timeout, this, [this] {
    if (fTarget && fTarget->rect().contains(fTarget->mapFromGlobal(QCursor::pos())))
      Show(fTarget, fPos);
  });
}

bool TKelHintFilter::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::ToolTip) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || w->window() != fWindow) return false;
  fTimer.stop();
  if (State == 0) {
    QToolTip::hideText();
    return true;
  }
  if (w->toolTip().isEmpty()) return false;  // the toolkit asks the parent next
  const QPoint pos = static_cast<QHelpEvent*>(e)->globalPos();
  const bool quick = fShown.isValid() && fShown.elapsed() < std::max(0, HidePause);
  const int wait = quick ? ShortPause - kToolkitShortPause : 0;
  if (wait <= 0) {
    Show(w, pos);
  } else {
    fTarget = w;
    fPos = pos;
    fTimer.start(wait);
  }
  return true;
}

void TKelHintFilter::Show(QWidget* w, const QPoint& pos) {
  ShowHint(w, pos, std::max(1, HidePause));
  fShown.start();
}
