#include "ui/widgets/KelHintStyle.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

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

}  // namespace

QString HintMarkup(const QString& hint) {
  return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(hint);
}

QString HintPlainText(const QString& hint) {
  // The toolkit's rich text importer gives the same, at a hundred times the cost.
  QString out;
  out.reserve(hint.size());
  bool blank = false;  // a run of blanks waits for the next character
  auto pendingBlank = [&] {
    if (blank && !out.isEmpty() && !out.endsWith(u'\n')) out += u' ';
    blank = false;
  };
  for (qsizetype i = 0; i < hint.size(); ++i) {
    QChar ch = hint[i];
    if (ch == u'<') {
      const qsizetype close = hint.indexOf(u'>', i);
      if (close > i) {
        if (QStringView(hint).mid(i + 1, close - i - 1).compare(u"br", Qt::CaseInsensitive) == 0) {
          pendingBlank();
          out += u'\n';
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
    out += ch;
  }
  return out.trimmed();
}

void InstallHintStyle() {
  if (!dynamic_cast<TKelHintStyle*>(QApplication::style()))
    QApplication::setStyle(new TKelHintStyle(QApplication::style()));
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
  QToolTip::showText(pos, HintMarkup(w->toolTip()), w, QRect(), std::max(1, HidePause));
  fShown.start();
}
