#include "ui/platform/KelKitToolButtons.h"

#include <QIcon>
#include <QKeyEvent>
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
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRaise(true);
  if (showHint) b->setToolTip(hint);
  bar->addWidget(b);
  return b;
}

bool ClickToolBarKey(const QKeyEvent& event, QToolButton* defaultBtn, QToolButton* cancelBtn,
                     QToolButton* clearBtn) {
  const auto mods = event.modifiers() &
                    (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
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
