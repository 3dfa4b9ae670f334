// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Copy As: a word as a literal of code, ready for source code, from the value display (its
// context menu and Shift+Ctrl+C), from a line of the bits panel and from a line of the paper
// trail. The texts are WordLiteralText's, in the order of its forms; then the word read as
// the floats of its size and its bytes in either order, as the bits panel shows them; then,
// while a register layout is chosen, its fields as names and values and as a C initializer.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <string>
#include <utility>
#include <vector>

#include "core/layouts/KelLayoutTexts.h"
#include "core/readings/KelFloatText.h"
#include "core/readings/KelWordBytes.h"
#include "ui/bits/KelBitsPanel.h"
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
    {TKelCopyAs::OctC, "CopyAsOctCItem",
     QT_TRANSLATE_NOOP("TKelCalcForm", "Octal as &C writes it (0)")},
};

// The readings, by format and by byte order.
struct TKelCopyReadingItem {
  const char* Name;
  const char* Caption;
};
constexpr TKelCopyReadingItem kCopyFloatItems[kKelFloatFormatCount] = {
    {"CopyAsHalfItem", QT_TRANSLATE_NOOP("TKelCalcForm", "H&alf Float")},
    {"CopyAsBFloat16Item", QT_TRANSLATE_NOOP("TKelCalcForm", "BF&loat16")},
    {"CopyAsFloatItem", QT_TRANSLATE_NOOP("TKelCalcForm", "&Float")},
    {"CopyAsDoubleItem", QT_TRANSLATE_NOOP("TKelCalcForm", "&Double")},
    {"CopyAsQuadItem", QT_TRANSLATE_NOOP("TKelCalcForm", "&Quad Float")},
};
constexpr TKelCopyReadingItem kCopyByteItems[] = {
    {"CopyAsLittleEndianItem", QT_TRANSLATE_NOOP("TKelCalcForm", "&Little-Endian Bytes")},
    {"CopyAsBigEndianItem", QT_TRANSLATE_NOOP("TKelCalcForm", "Bi&g-Endian Bytes")},
};
constexpr TKelCopyReadingItem kCopyLayoutItems[] = {
    {"CopyAsFieldsItem", QT_TRANSLATE_NOOP("TKelCalcForm", "Fi&elds")},
    {"CopyAsInitializerItem", QT_TRANSLATE_NOOP("TKelCalcForm", "C &Initializer")},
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
  // The readings of the word at its size, each copied as the panel's line shows it.
  std::vector<std::pair<const TKelCopyReadingItem*, std::string>> readings;
  const TKelUInt128 word = value ? WordPattern(*value, size) : 0;
  for (const TKelFloatFormatRow& row : FloatFormatsAt(size))
    readings.emplace_back(&kCopyFloatItems[row.Format],
                          value ? FloatBitsToText(word, row.Format) : std::string());
  // A single byte has no order.
  if (size > eb8Bits)
    for (TKelByteOrder order : {boLittle, boBig})
      readings.emplace_back(&kCopyByteItems[order],
                            value ? WordBytesText(word, size, order) : std::string());
  const size_t fieldsAt = readings.size();
  if (const TKelLayout* layout = ChosenLayout()) {
    const int bits = WordBits(size);
    readings.emplace_back(&kCopyLayoutItems[0],
                          value ? KelLayoutFieldsText(*layout, word, bits) : std::string());
    readings.emplace_back(&kCopyLayoutItems[1],
                          value ? KelLayoutInitializerText(*layout, word, bits) : std::string());
  }
  if (!readings.empty()) copyAs->addSeparator();
  for (size_t i = 0; i < readings.size(); ++i) {
    const auto& [item, reading] = readings[i];
    if (i == fieldsAt && i > 0) copyAs->addSeparator();
    QAction* a = copyAs->addAction(tr(item->Caption));
    a->setObjectName(QLatin1String(item->Name));
    if (!value) continue;
    const QString text = QString::fromStdString(reading);
    a->setToolTip(text);
    connect(a, &QAction::triggered, this, [this, text, display] {
      Guarded([&] {
        QGuiApplication::clipboard()->setText(text);
        if (display) AddLB(QStringLiteral("Copy to Clipboard"));
      });
    });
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

void TKelCalcForm::BitsLineMenu(const QString& copied, const QPoint& globalPos) {
  const TKelBitsPanel* panel = fControls.BitsPanel;
  QMenu* menu = ContextMenu(this, "BitsLineMenu");
  QAction* copy = menu->addAction(tr("&Copy"));
  copy->setObjectName(QStringLiteral("CopyItem"));
  copy->setEnabled(!copied.isEmpty());
  // What a double click copies: an integer line's digits without the blanks.
  connect(copy, &QAction::triggered, this,
          [copied] { QGuiApplication::clipboard()->setText(copied); });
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
