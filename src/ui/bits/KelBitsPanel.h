// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bits panel: the displayed word read every way at once, in sections that each open and
// close under a small header:
//   Integer   the word in every base (Hex, signed and unsigned Dec, Oct, Bin), one line each
//   Float     the word read as the floats of its size (Half and BFloat16 at 16 bits, Float
//             at 32, Double at 64, Quad at 128; none at 8), each line also an entry
//   Bytes     its bytes in little- and big-endian order (from 16 bits), and as characters,
//             ASCII and UTF-8
//   Bits      a grid of the word's bits that flips a bit on a click or on Space, with the
//             fields of one float format marked over it (at 16 bits the one picked) and the
//             fields of the register layout chosen bracketed over it
//   Layout    the chooser of a register layout and the chosen one's fields, each value an
//             entry; shown only where there are layouts to choose from
// and below them a row for the bit operations' keys, laid out in the order they are put in,
// with the carry and overflow flags at its right end. It shows what it is given and changes
// no value itself: a flipped bit, a float typed in or a field's value is only announced, and
// the owner enters the new value and shows it again; the owner puts the keys in the row.
#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "core/bits/KelBitsText.h"
#include "core/readings/KelFloatFormats.h"
#include "core/readings/KelWordBytes.h"
#include "core/word/KelKitGlobals.h"
#include "core/word/KelKitWordBits.h"
#include "core/word/KelWord.h"
#include "ui/bits/KelBitsGrid.h"
#include "ui/bits/KelBitsLines.h"
#include "ui/bits/KelLayoutFields.h"

class QMenu;
class QToolButton;

// Where the panel takes its look from: the lines from the value display, the grid from the
// keys of colour group 1.
struct TKelBitsLook {
  QFont LineFont;
  QColor LineBack = QColor(0xe3, 0xe3, 0xe3);
  QColor LineText = Qt::black;
  QColor CellFace = QColor(0xef, 0xef, 0xef);
  QColor CellInk = Qt::black;
  QColor PanelBack;  // what is seen behind the panel; invalid: its window colour
};

// The sections, top to bottom; their bits in a folded set (FoldedSet) are 1 << section.
enum class TKelBitsSection { Integer, Float, Bytes, Grid, Layout };
constexpr int kKelBitsSectionCount = 5;
constexpr int kKelBitsAllFolded = (1 << kKelBitsSectionCount) - 1;

// The lines of the Bytes section.
enum class TKelBitsByteLine { Little, Big, Ascii, Utf8 };
constexpr int kKelBitsByteLineCount = 4;

class TKelBitsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TKelBitsPanel(QWidget* parent = nullptr);

  // The word as the display shows it. In the error state (ShowError) the lines are empty and
  // the grid and the float lines are disabled until the next word.
  void ShowWord(TKelUInt128 word, TKelBitSize size);
  void ShowError(TKelBitSize size);
  bool ErrorState() const { return fError; }
  void ShowFlags(TKelWordFlags flags);
  void SetLook(const TKelBitsLook& look);
  const TKelBitsLook& Look() const { return fLook; }

  TKelBitsLineLabel* Line(TKelBitsLine line) const { return fLines[int(line)]; }
  QLabel* Caption(TKelBitsLine line) const { return fCaptions[int(line)]; }
  // The float line of a format (shown only at its word size) and its caption.
  TKelBitsFloatEdit* FloatLine(TKelFloatFormat format) const { return fFloats[format]; }
  QLabel* FloatCaption(TKelFloatFormat format) const { return fFloatCaptions[format]; }
  TKelBitsLineLabel* ByteLine(TKelBitsByteLine line) const { return fByteLines[int(line)]; }
  QLabel* ByteCaption(TKelBitsByteLine line) const { return fByteCaptions[int(line)]; }
  TKelBitsGrid* Grid() const { return fGrid; }
  // Where the owner puts the bit operations' keys; they are laid out from the left in the
  // order they were made, as wide as the room before the flags allows.
  QWidget* KeyRow() const { return fKeyRow; }
  // Lays the keys out again; the row does so itself when a key is polished or goes.
  void ArrangeKeys();
  TKelBitsFlag* CarryFlag() const { return fCarry; }
  TKelBitsFlag* OverflowFlag() const { return fOverflow; }

  // The sections: a header each, shown while the section applies to the word size (no float
  // at 8 bits); a folded section shows only its header.
  TKelBitsSectionHeader* Header(TKelBitsSection section) const { return fHeaders[int(section)]; }
  bool SectionShown(TKelBitsSection section) const;
  bool Folded(TKelBitsSection section) const { return fFolded & (1 << int(section)); }
  void SetFolded(TKelBitsSection section, bool folded);
  int FoldedSet() const { return fFolded; }
  void SetFoldedSet(int folded);
  // Folds the lowest open section shown, the grid last, never the one the user opened last;
  // false when there is none.
  bool FoldAnother();

  // The format whose fields the grid marks at 16 bits (ffHalf or ffBFloat16), picked by the
  // two buttons over the grid.
  TKelFloatFormat FieldsFormat16() const { return fFields16; }
  void SetFieldsFormat16(TKelFloatFormat format);
  // The format whose fields the grid marks now, if any.
  const TKelFloatFormatRow* FieldsFormat() const;
  // The legend of the fields' colours, named for a screen reader ("Fields of Float: sign,
  // exponent, fraction"); hidden when the grid marks none.
  QWidget* FieldsLegend() const { return fLegend; }
  // The two buttons that pick the 16-bit format, by format.
  QAbstractButton* FieldsButton(TKelFloatFormat format) const;

  // The register layouts to choose from (their names), the one chosen (empty for none) and
  // why layouts were kept out. The Layout section shows while there is any of them; without,
  // the panel is as it was.
  void SetLayoutChoice(const QStringList& names, const QString& chosen,
                       const QStringList& problems);
  bool LayoutOffered() const { return fLayoutOffered; }
  // The layout the word is read through: its fields bracketed over the grid and listed in the
  // Layout section; nullptr for none.
  void ShowLayout(const TKelLayout* layout);
  const TKelLayout* ShownLayout() const { return fLayout ? &*fLayout : nullptr; }
  // The chooser (a button with the layouts' menu), the warning of layouts kept out (shown
  // only then) and the list of the fields.
  QToolButton* LayoutChooser() const { return fLayoutChooser; }
  QMenu* LayoutMenu() const { return fLayoutMenu; }
  QToolButton* LayoutProblems() const { return fLayoutProblems; }
  TKelLayoutFieldList* FieldList() const { return fFieldList; }

  // The panel's height for its word size, sections and fonts; its width is the window's.
  int PanelHeight() const;
  // What it would be with another font for the lines.
  int PanelHeightFor(const QFont& lineFont) const;
  QSize sizeHint() const override;

 signals:
  void BitClicked(TKelWord newValue);
  // A text typed into a float line and ended with Enter; the owner enters it, or refuses it
  // with RefuseFloat.
  void FloatEntered(TKelFloatFormat format, const QString& text);
  void FloatDismissed();
  void LineCopied(const QString& digits);
  // A line's context menu, with what its Copy copies.
  void LineMenuRequested(const QString& copied, const QPoint& globalPos);
  void HeightChanged(int height);
  // The user opens or closes a section (told before the panel is laid out again), or picks
  // the 16-bit fields.
  void FoldingChanged(TKelBitsSection section, bool folded);
  void FieldsFormatChanged(TKelFloatFormat format);
  // A layout picked in the chooser (empty: "No Layout"), or its editor asked for.
  void LayoutPicked(const QString& name);
  void LayoutEditRequested();
  // A text typed as a field's value (the field's index in the layout) and ended with Enter;
  // the owner enters it, or refuses it with RefuseField.
  void FieldEntered(int field, const QString& text);

 public slots:
  // The float line keeps the refused text, with the cursor at the fault.
  void RefuseFloat(TKelFloatFormat format, int errorAt);
  // The field's value keeps the refused text, selected.
  void RefuseField(int field);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Lays out everything for a line font, and returns the panel's height; only measures when
  // `apply` is false.
  int Layout(const QFont& lineFont, bool apply);
  void Arrange();
  void ShowFields();
  void ShowUtf8();
  void ShowSections();
  void CreateLayoutPart();
  void ShowLayoutWord();
  void EditField(int field);  // from a click on its bracket
  QLabel* NewCaption(QWidget* box, const QString& caption);
  void ConnectMenu(TKelBitsLineLabel* line);

  std::array<TKelBitsSectionHeader*, kKelBitsSectionCount> fHeaders{};
  TKelBitsBox* fBox = nullptr;  // the integer lines
  std::array<QLabel*, kKelBitsLineCount> fCaptions{};
  std::array<TKelBitsLineLabel*, kKelBitsLineCount> fLines{};
  TKelBitsBox* fFloatBox = nullptr;
  std::array<QLabel*, kKelFloatFormatCount> fFloatCaptions{};
  std::array<TKelBitsFloatEdit*, kKelFloatFormatCount> fFloats{};
  TKelBitsBox* fByteBox = nullptr;
  std::array<QLabel*, kKelBitsByteLineCount> fByteCaptions{};
  std::array<TKelBitsLineLabel*, kKelBitsByteLineCount> fByteLines{};
  TKelBitsGrid* fGrid = nullptr;
  QWidget* fLegend = nullptr;  // the colours of the fields over the grid
  QButtonGroup* fFieldsPick = nullptr;
  QWidget* fKeyRow = nullptr;
  TKelBitsFlag* fCarry = nullptr;
  TKelBitsFlag* fOverflow = nullptr;
  // The Layout section.
  QToolButton* fLayoutChooser = nullptr;
  QMenu* fLayoutMenu = nullptr;
  QToolButton* fLayoutProblems = nullptr;
  TKelBitsBox* fLayoutBox = nullptr;
  TKelLayoutFieldList* fFieldList = nullptr;
  bool fLayoutOffered = false;
  std::optional<TKelLayout> fLayout;
  TKelBitsLook fLook;
  TKelBitSize fSize = eb64Bits;
  TKelUInt128 fWord = 0;  // the word shown
  bool fError = false;
  int fFolded = 0;
  int fOpened = -1;  // the section the user opened last
  TKelFloatFormat fFields16 = ffHalf;
  int fHeight = 0;
};
