// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Copy As: a word as a literal of code, ready for source code, from the value display (its
// context menu and Shift+Ctrl+C), from a line of the bits panel and from a line of the paper
// trail. The texts are WordLiteralText's, in the order of its forms.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "ui/mainwindow/KelBitsPanel.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/papertrail/KelPaperPanel.h"
#include "ui/papertrail/PaperTrail.h"
#include "ui/widgets/KelDisplayLabel.h"

namespace {

struct TKelCopyAsItem {
  TKelCopyAs Form;
  const char* Name;
  const char* Caption;
};

constexpr TKelCopyAsItem kCopyAsItems[kKelCopyAsCount] = {
    {TKelCopyAs::Hex, "CopyAsHexItem", QT_TRANSLATE_NOOP("TKelCalcForm", "&Hexadecimal (0x)")},
    {TKelCopyAs::CLiteral, "CopyAsCLiteralItem", QT_TRANSLATE_NOOP("TKelCalcForm", "&C Literal")},
    {TKelCopyAs::SignedDec, "CopyAsSignedItem",
     QT_TRANSLATE_NOOP("TKelCalcForm", "&Signed Decimal")},
    {TKelCopyAs::UnsignedDec, "CopyAsUnsignedItem",
     QT_TRANSLATE_NOOP("TKelCalcForm", "&Unsigned Decimal")},
    {TKelCopyAs::Bin, "CopyAsBinItem", QT_TRANSLATE_NOOP("TKelCalcForm", "&Binary (0b)")},
    {TKelCopyAs::Oct, "CopyAsOctItem", QT_TRANSLATE_NOOP("TKelCalcForm", "&Octal (0o)")},
    {TKelCopyAs::OctC, "CopyAsOctCItem", QT_TRANSLATE_NOOP("TKelCalcForm", "Octal as &C writes it (0)")},
};

// A context menu that goes when it closes.
QMenu* ContextMenu(QWidget* parent, const char* name) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QLatin1String(name));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  return menu;
}

}  // namespace

void TKelCalcForm::AddCopyAsMenu(QMenu* menu, std::optional<TKelWord> value, TKelBitSize size,
                                 bool display) {
  QMenu* copyAs = menu->addMenu(tr("Copy &As"));
  copyAs->setObjectName(QStringLiteral("CopyAsMenu"));
  copyAs->setToolTipsVisible(true);
  copyAs->setEnabled(value.has_value());
  for (const TKelCopyAsItem& item : kCopyAsItems) {
    QAction* a = copyAs->addAction(tr(item.Caption));
    a->setObjectName(QLatin1String(item.Name));
    if (!value) continue;
    // What it copies, shown as its hint.
    a->setToolTip(QString::fromStdString(WordLiteralText(*value, size, item.Form)));
    const TKelCopyAs form = item.Form;
    if (display) {
      connect(a, &QAction::triggered, this, [this, form] { Guarded([&] { CopyAsClick(form); }); });
    } else {
      const QString text = a->toolTip();
      connect(a, &QAction::triggered, this,
              [text] { QGuiApplication::clipboard()->setText(text); });
    }
  }
  if (display) {
    // Shown beside the first form; the key itself is the key map's.
    QAction* first = copyAs->actions().constFirst();
    first->setShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_C));
    first->setShortcutContext(Qt::WidgetShortcut);
  }
}

void TKelCalcForm::CopyAsClick(TKelCopyAs form) {
  TKelUInt128 word = 0;
  if (!fCalcEngine->GetDisplayWord(word)) return;
  const std::string text =
      WordLiteralText(TKelWord::FromBits(word), fCalcEngine->GetBitSize(), form);
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  AddLB(QStringLiteral("Copy to Clipboard"));
}

void TKelCalcForm::ValueDisplayMenu(const QPoint& globalPos) {
  QMenu* menu = ContextMenu(this, "ValueDisplayMenu");
  QAction* copy = menu->addAction(tr("&Copy"));
  copy->setObjectName(QStringLiteral("CopyItem"));
  copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, this, [this] { Guarded([this] { CopyBtnClick(); }); });
  TKelUInt128 word = 0;
  const bool shown = fCalcEngine->GetDisplayWord(word);
  AddCopyAsMenu(menu, shown ? std::optional<TKelWord>(TKelWord::FromBits(word)) : std::nullopt,
                fCalcEngine->GetBitSize(), true);
  menu->popup(globalPos);
}

void TKelCalcForm::BitsLineMenu(TKelBitsLine line, const QPoint& globalPos) {
  const TKelBitsPanel* panel = fControls.BitsPanel;
  QMenu* menu = ContextMenu(this, "BitsLineMenu");
  QAction* copy = menu->addAction(tr("&Copy"));
  copy->setObjectName(QStringLiteral("CopyItem"));
  const QString digits = panel->Line(line)->Digits();
  copy->setEnabled(!digits.isEmpty());
  // The line's digits without the blanks, as a double click copies them.
  connect(copy, &QAction::triggered, this,
          [digits] { QGuiApplication::clipboard()->setText(digits); });
  const TKelBitsGrid* grid = panel->Grid();
  AddCopyAsMenu(menu,
                panel->ErrorState() ? std::nullopt
                                    : std::optional<TKelWord>(TKelWord::FromBits(grid->Word())),
                grid->Size(), false);
  menu->popup(globalPos);
}

void TKelCalcForm::PaperLineMenu(int index, const QPoint& globalPos) {
  QMenu* menu = ContextMenu(this, "PaperLineMenu");
  QAction* copy = menu->addAction(tr("&Copy"));
  copy->setObjectName(QStringLiteral("CopyItem"));
  copy->setShortcut(QKeySequence(Qt::Key_F3));
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, this, [this] { Guarded([this] { CopySelBtnClick(); }); });
  // The line's number as a transfer reads it, at the word size now.
  AddCopyAsMenu(menu, fControls.PaperPanel->LineNumber(index), fCalcEngine->GetBitSize(), false);
  QAction* find = menu->addAction(tr("&Find..."));
  find->setObjectName(QStringLiteral("FindItem"));
  find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  find->setShortcutContext(Qt::WidgetShortcut);
  connect(find, &QAction::triggered, this, [this] { PaperFindClick(); });
  menu->popup(globalPos);
}
