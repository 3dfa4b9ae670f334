// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/KelKitListObjects.h"

#include <QComboBox>
#include <QPainter>
#include <QPalette>
#include <QSet>
#include <algorithm>

#include "core/text/KelKitColorNames.h"
#include "ui/platform/KelKitColorsQt.h"
#include "ui/widgets/KelColorNameTexts.h"
#include "ui/widgets/KelKitFontListQt.h"

namespace {
// Fills a combo box with colours or fonts and draws its entries. DrawItem is the common path for
// the closed box and, through the delegate, for the rows of the open list: it paints the
// background, then calls the derived object's hooks for fill, box, font and ink, and writes the
// name last. The colour object keeps each colour as its item's data and searches there, while the
// font object needs only the item's text.
constexpr int kBoxMargin = 2;  // between the entry's left edge and its box
constexpr int kTextGap = 4;    // between the box and the name
}  // namespace

// ---- shared ----------------------------------------------------------------------------------

void TKelGenListObject::SetShowBox(bool on) {
  // A box already shown keeps its width. Switching off stores 0, so the earlier width is lost and
  // switching on again gives 40.
  if (on && !GetShowBox())
    ShowBoxWidth = 40;
  else if (!on)
    ShowBoxWidth = 0;
}

void TKelGenListObject::PopulateComboBox() {
  fItems->clear();
}

QRect TKelGenListObject::BoxInside(const QRect& box) const {
  // The outline lies one pixel inside the box, so with a border the content starts two pixels in:
  // a box of 40 by 17 leaves 36 by 13, or 38 by 15 without a border.
  const int inset = ShowBoxBorder ? 2 : 1;
  return box.adjusted(inset, inset, -inset, -inset);
}

void TKelGenListObject::DrawBoxOutLine(QPainter& p, const QRect& box, bool selected,
                                       const QPalette& palette) const {
  if (!ShowBoxBorder || !GetShowBox()) return;
  p.setPen(palette.color(selected ? QPalette::Base : QPalette::Text));
  p.setBrush(Qt::NoBrush);
  const QRect line = box.adjusted(1, 1, -1, -1);
  p.drawRect(line.adjusted(0, 0, -1, -1));  // a pen rectangle covers one pixel more
}

void TKelGenListObject::DrawItem(QPainter& p, const QRect& rect, int index,
                                 const TKelEntryState& state, const QPalette& palette,
                                 const QFont& font) const {
  if (index < 0 || index >= fItems->count()) return;
  p.save();
  const QPalette::ColorGroup group = state.Enabled ? QPalette::Active : QPalette::Disabled;
  QColor text;
  if (state.InList) {
    p.fillRect(rect, palette.color(group, state.Selected ? QPalette::Highlight : QPalette::Base));
    text = palette.color(group, state.Selected ? QPalette::HighlightedText : QPalette::Text);
  } else {
    text = palette.color(group, QPalette::ButtonText);  // on the closed box's face
  }
  // Comes after the background, which would cover it, and before the box and the name, which it
  // would cover.
  FillEntry(p, rect, index, palette);

  int textLeft = rect.left() + kBoxMargin;
  if (GetShowBox()) {
    const QRect box(rect.left() + kBoxMargin, rect.top(), ShowBoxWidth, rect.height());
    // Font and pen are set before DrawBox because the font sample is drawn with both.
    p.setFont(font);
    p.setPen(text);
    DrawBox(p, box, index, palette);
    DrawBoxOutLine(p, box, state.Selected && state.InList, palette);
    // right() is the last pixel inside the box, hence the 1: an entry at 0 with a 40 pixel box has
    // the box at 2 to 41 and its name from 46.
    textLeft = box.right() + 1 + kTextGap;
  }
  p.setFont(font);
  // The entry's own font has to be in place before the name is shortened, since elidedText
  // measures with the painter's current font.
  ApplyItemStyle(p, index);
  p.setPen(ItemTextColour(index, text));
  const QRect textRect(textLeft, rect.top(), std::max(0, rect.right() - textLeft), rect.height());
  const QString name =
      p.fontMetrics().elidedText(fItems->itemText(index), Qt::ElideRight, textRect.width());
  p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, name);
  p.restore();
}

void TKelListObjectDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
  TKelEntryState state;
  state.Selected = option.state & QStyle::State_Selected;
  state.Enabled = option.state & QStyle::State_Enabled;
  fList->DrawItem(*painter, option.rect, index.row(), state, option.palette, option.font);
}

QSize TKelListObjectDelegate::sizeHint(const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
  const QSize natural = QStyledItemDelegate::sizeHint(option, index);
  // The row grows with the list's font: for a minimum of 17, a font 13 high gives 17 and one 20
  // high gives 22.
  return QSize(natural.width() + fList->ShowBoxWidth + kBoxMargin + kTextGap,
               std::max(fItemHeight, option.fontMetrics.height() + 2));
}

// ---- colours ---------------------------------------------------------------------------------

void TKelColorListObject::PopulateComboBox() {
  TKelGenListObject::PopulateComboBox();
  QComboBox* items = Items();
  auto add = [items](std::span<const TKelNamedColor> group) {
    for (const TKelNamedColor& c : group)
      items->addItem(ColourNameText(c.Name), QVariant::fromValue<uint>(c.Color));
  };
  add(KelBaseColors());
  if (ShowHTMLColors) add(KelHTMLColors());
  if (ShowAdditionalColors) add(KelAdditionalColors());
  if (ShowSystemColors) add(KelSystemColors());
  if (ShowCustomColor) {
    // Searched before the custom entry exists, so only the named colours count. An unlisted
    // selection is put into the custom entry, where FindColor then finds it.
    const bool listed = FindColor(SelectColor) >= 0;
    items->addItem(CustomColourText(), QVariant::fromValue<uint>(listed ? 0 : SelectColor));
  }
}

TKelColor TKelColorListObject::ItemColor(int index) const {
  // An index without an entry, such as -1, has no data and gives 0.
  return Items()->itemData(index).toUInt();
}

void TKelColorListObject::SetItemColor(int index, TKelColor colour) {
  Items()->setItemData(index, QVariant::fromValue<uint>(colour));
}

int TKelColorListObject::FindColor(TKelColor colour) const {
  const QComboBox* items = Items();
  // The first match wins, so a named entry is preferred to the custom one, which comes last.
  for (int i = 0; i < items->count(); ++i)
    if (items->itemData(i).toUInt() == colour) return i;
  return -1;
}

bool TKelColorListObject::HasCustomEntry() const {
  const QComboBox* items = Items();
  // The flag can change before the list is refilled, so the last entry's text is checked too.
  return ShowCustomColor && items->count() > 0 &&
         items->itemText(items->count() - 1) == CustomColourText();
}

QColor TKelColorListObject::Painted(int index, const QPalette& palette) const {
  // "Default" means the control's own colour.
  return KelColorToQColor(ItemColor(index), palette, palette.color(QPalette::Base));
}

QColor TKelColorListObject::ItemTextColour(int index, const QColor& normal) const {
  if (!ShowStyledText) return normal;
  const QColor c = Painted(index, Items()->palette());
  // A fully transparent colour would make the name invisible, so the normal ink stays.
  return c.alpha() == 0 ? normal : c;
}

void TKelColorListObject::FillEntry(QPainter& p, const QRect& rect, int index,
                                    const QPalette& palette) const {
  if (TextOnColorBackground) p.fillRect(rect, Painted(index, palette));
}

void TKelColorListObject::DrawBox(QPainter& p, const QRect& box, int index,
                                  const QPalette& palette) const {
  p.fillRect(BoxInside(box), Painted(index, palette));  // "No Colour" fills nothing
}

// ---- fonts -----------------------------------------------------------------------------------

void TKelFontListObject::PopulateComboBox() {
  TKelGenListObject::PopulateComboBox();
  QStringList names;
  QSet<QString> seen;
  auto add = [&](const TKelFontList& fonts) {
    for (const TKelFontItem& f : fonts) {
      if (!FontPitches.Contains(f.FontPitch) || !FontTypes.Contains(f.FontType)) continue;
      const QString name = QString::fromStdString(f.FontName);
      // Both devices may list the same family; it is entered once.
      if (seen.contains(name)) continue;
      seen.insert(name);
      names << name;
    }
  };
  if (Devices.Contains(edScreen)) add(KelScreenFonts());
  if (Devices.Contains(edPrinter)) add(KelPrinterFonts());
  // Extra names skip the pitch and type filters, but not the check for duplicates.
  for (const QString& name : ExtraFonts) {
    if (name.isEmpty() || seen.contains(name)) continue;
    seen.insert(name);
    names << name;
  }
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    // Names that differ only in case are ordered by exact comparison, "Arial" before "arial", so
    // their order does not depend on the input.
    return c != 0 ? c < 0 : a < b;
  });
  Items()->addItems(names);
}

QFont TKelFontListObject::ItemFont(const QPainter& p, int index) const {
  QFont f = p.font();
  // Only the family changes; the size stays that of the painter's font.
  f.setFamilies({Items()->itemText(index)});
  return f;
}

void TKelFontListObject::ApplyItemStyle(QPainter& p, int index) const {
  if (ShowStyledText) p.setFont(ItemFont(p, index));
}

void TKelFontListObject::DrawBox(QPainter& p, const QRect& box, int index, const QPalette&) const {
  // Kept by hand because the sample's font is set before save(), so restore() would bring back
  // that font and not the caller's.
  const QFont canvas = p.font();
  p.setFont(ItemFont(p, index));
  p.save();
  const QRect inside = BoxInside(box);
  // Some fonts draw beyond the box at this size; the clip keeps the sample off the border and the
  // name.
  p.setClipRect(inside);
  p.drawText(inside, Qt::AlignCenter, FontSample);
  p.restore();
  p.setFont(canvas);
}
