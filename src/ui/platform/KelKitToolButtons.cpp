// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/KelKitToolButtons.h"

#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

QToolButton* MakeToolButton(QToolBar* bar, const char* name, const QString& caption,
                            const QString& icon, int width, const QString& hint, bool showHint) {
  auto* b = new QToolButton(bar);
  b->setObjectName(name);
  b->setText(caption);
  b->setIcon(QIcon(QStringLiteral(":/icons/") + icon));
  b->setIconSize(QSize(32, 32));
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // A caption longer than `width` has room for, as a translation may be, widens the button
  // rather than being cut short; measured in bold, which the default button's is.
  QFont bold = b->font();
  bold.setBold(true);
  const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
  // A caption 70 pixels wide with a frame of 2 needs 70 + 4 + 2 = 76, so a `width` of 60 gives way
  // to 76 and one of 80 stays.
  b->setFixedSize(std::max(width, QFontMetrics(bold).horizontalAdvance(caption) + 2 * frame + 2),
                  55);
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRaise(true);
  if (showHint) b->setToolTip(hint);
  bar->addWidget(b);
  return b;
}

bool ClickToolBarKey(const QKeyEvent& event, QToolButton* defaultBtn, QToolButton* cancelBtn,
                     QToolButton* clearBtn) {
  // Other modifier bits, such as the keypad's, are masked out so that they cannot spoil the exact
  // comparison with Alt.
  const auto mods = event.modifiers() &
                    (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter and Esc count with any modifiers. Their buttons must not be null; only `clearBtn` is
      // checked.
      defaultBtn->click();
      return true;
    case Qt::Key_Escape:
      cancelBtn->click();
      return true;
    case Qt::Key_L:
      if (mods != Qt::AltModifier || !clearBtn) return false;
      clearBtn->click();
      return true;
    default:
      return false;
  }
}
