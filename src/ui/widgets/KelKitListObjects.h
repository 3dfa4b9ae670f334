// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list objects of the owner-drawn colour and font boxes: each fills its box's items and
// draws one entry (a swatch or a sample at the left, the entry's name to the right of it).
#pragma once

#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

#include "core/text/KelKitColors.h"
#include "core/text/KelKitFontList.h"

class QComboBox;
class QPainter;
class QPalette;

// How one entry is drawn: in the drop-down list (its background filled, highlighted when
// selected) or on the closed box (over the box's own background).
struct TKelEntryState {
  bool Selected = false;
  bool InList = true;
  bool Enabled = true;
};

class TKelGenListObject {
 public:
  explicit TKelGenListObject(QComboBox* items) : fItems(items) {}
  virtual ~TKelGenListObject() = default;
  TKelGenListObject(const TKelGenListObject&) = delete;
  TKelGenListObject& operator=(const TKelGenListObject&) = delete;

  QComboBox* Items() const { return fItems; }  // not owned
  int ShowBoxWidth = 40;
  bool ShowBoxBorder = true;
  bool ShowStyledText = false;
  bool GetShowBox() const { return ShowBoxWidth > 0; }
  void SetShowBox(bool on);  // on gives the width 40 again, off gives 0

  virtual void PopulateComboBox();  // the base only clears the items

  void DrawItem(QPainter& p, const QRect& rect, int index, const TKelEntryState& state,
                const QPalette& palette, const QFont& font) const;

 protected:
  virtual void ApplyItemStyle(QPainter&, int /*index*/) const {}  // the name's font
  virtual QColor ItemTextColour(int /*index*/, const QColor& normal) const { return normal; }
  virtual void FillEntry(QPainter&, const QRect&, int /*index*/, const QPalette&) const {}
  virtual void DrawBoxOutLine(QPainter& p, const QRect& box, bool selected,
                              const QPalette& palette) const;
  virtual void DrawBox(QPainter&, const QRect& /*box*/, int /*index*/,
                       const QPalette& /*palette*/) const {}
  QRect BoxInside(const QRect& box) const;  // inset by 2 pixels with a border, by 1 without

 private:
  QComboBox* fItems;
};

class TKelColorListObject : public TKelGenListObject {
 public:
  using TKelGenListObject::TKelGenListObject;

  TKelColor SelectColor = 0;
  bool ShowAdditionalColors = true;
  bool ShowSystemColors = true;
  bool ShowCustomColor = true;
  bool TextOnColorBackground = false;
  bool ShowHTMLColors = false;

  // The groups in their order, then "Custom Colour ..."; the custom entry carries
  // SelectColor when no other entry does, else colour 0.
  void PopulateComboBox() override;
  TKelColor ItemColor(int index) const;
  void SetItemColor(int index, TKelColor colour);
  int FindColor(TKelColor colour) const;  // the first entry carrying it, else -1
  bool HasCustomEntry() const;            // the last entry is "Custom Colour ..."

 protected:
  QColor ItemTextColour(int index, const QColor& normal) const override;
  void FillEntry(QPainter& p, const QRect& rect, int index, const QPalette& palette) const override;
  void DrawBox(QPainter& p, const QRect& box, int index, const QPalette& palette) const override;

 private:
  QColor Painted(int index, const QPalette& palette) const;  // in the current palette
};

class TKelFontListObject : public TKelGenListObject {
 public:
  using TKelGenListObject::TKelGenListObject;

  TKelDevices Devices = kAllDevices;
  TKelFontTypes FontTypes = kAllFontTypes;
  QString SelectedFont;
  QString FontSample = QStringLiteral("AaBb");
  TKelFontPitches FontPitches = kAllFontPitches;
  // Names listed besides the installed fonts: a font a setting names that this system
  // lacks is still drawn (the font database substitutes a like one) and must stay choosable.
  QStringList ExtraFonts;

  // The screen fonts and then the printer fonts not listed yet that pass the pitch and type
  // tests, with the extra names, sorted.
  void PopulateComboBox() override;

 protected:
  void ApplyItemStyle(QPainter& p, int index) const override;
  void DrawBox(QPainter& p, const QRect& box, int index, const QPalette& palette) const override;

 private:
  QFont ItemFont(const QPainter& p, int index) const;
};

// Draws the drop-down list's entries through a list object.
class TKelListObjectDelegate : public QStyledItemDelegate {
 public:
  TKelListObjectDelegate(const TKelGenListObject* list, int itemHeight, QObject* parent)
      : QStyledItemDelegate(parent), fList(list), fItemHeight(itemHeight) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const TKelGenListObject* fList;
  int fItemHeight;
};
