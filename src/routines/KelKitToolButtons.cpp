/*
 * Builds a tool bar button of fixed size with its caption under a 32-pixel icon from the
 * resources.
 */
#include "KelKitToolButtons.h"

#include <QIcon>
#include <QToolBar>
#include <QToolButton>

QToolButton* MakeToolButton(QToolBar* bar, const char* name, const QString& caption,
                            const QString& icon, int width, const QString& hint, bool showHint) {
  auto* b = new QToolButton(bar);
  b->setObjectName(name);
  b->setText(caption);
  b->setIcon(QIcon(QStringLiteral(":/icons/") + icon));
  b->setIconSize(QSize(32, 32));
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setFixedSize(width, 55);
  // A click leaves the keyboard focus where it was, so typing goes on there.
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRaise(true);
  if (showHint) b->setToolTip(hint);
  // The bar lays the button out and owns it; callers must not delete the returned pointer.
  bar->addWidget(b);
  return b;
}
