// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bits/KelBitsPanel.h"

#include <QActionGroup>
#include <QChildEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/readings/KelFloatText.h"
#include "ui/bits/KelBitsDrawing.h"
#include "ui/widgets/KelDisplayLabel.h"
#include "ui/widgets/KelTextField.h"

using namespace KelBitsDraw;

namespace {

// The panel below the memory display, spanning the keypad's columns (x 3 to 575).
constexpr int kPanelLeft = 3;
// The panel's own coordinates run up to this x, so a lines box is 575 - 3 = 572 pixels wide. With
// the caption column ending at 6 + 64 = 70 and 6 pixels left free at the right, a value gets 572 -
// 70 - 6 = 496. ShowUtf8 works out the same 496 for itself, so a change to these widths in Layout
// has to be made there too.
constexpr int kPanelRight = 575;
constexpr int kBoxPadding = 2;
constexpr int kSectionGap = 3;
constexpr int kKeyRowGap = 4;
constexpr int kKeyRowHeight = 28;
constexpr int kKeyLeft = 5;
constexpr int kKeyWidth = 80;
constexpr int kFlagGap = 4;
constexpr int kBottomMargin = 8;
constexpr int kCaptionLeft = 6;
// SetLook shrinks one shared caption font until the widest caption fits this width, so a longer
// translation makes all captions smaller instead of running into the values.
constexpr int kCaptionWidth = 64;
constexpr qreal kHeaderPoints = 8;

const char* const kLineNames[kKelBitsLineCount] = {
    "BitsHexLine", "BitsSignedLine", "BitsUnsignedLine", "BitsOctLine", "BitsBinLine"};
// The core's captions, for the translation tools; shown through tr().
[[maybe_unused]] constexpr const char* kCaptions[] = {
    QT_TRANSLATE_NOOP("TKelBitsPanel", "Hex"),      QT_TRANSLATE_NOOP("TKelBitsPanel", "Signed"),
    QT_TRANSLATE_NOOP("TKelBitsPanel", "Unsigned"), QT_TRANSLATE_NOOP("TKelBitsPanel", "Oct"),
    QT_TRANSLATE_NOOP("TKelBitsPanel", "Bin"),      QT_TRANSLATE_NOOP("TKelBitsPanel", "Half"),
    QT_TRANSLATE_NOOP("TKelBitsPanel", "BFloat16"), QT_TRANSLATE_NOOP("TKelBitsPanel", "Float"),
    QT_TRANSLATE_NOOP("TKelBitsPanel", "Double"),   QT_TRANSLATE_NOOP("TKelBitsPanel", "Quad"),
    QT_TRANSLATE_NOOP("TKelBitsPanel", "LE"),       QT_TRANSLATE_NOOP("TKelBitsPanel", "BE"),
    QT_TRANSLATE_NOOP("TKelBitsPanel", "Chars"),    QT_TRANSLATE_NOOP("TKelBitsPanel", "UTF-8")};
const char* const kAccessibleNames[kKelBitsLineCount] = {
    QT_TRANSLATE_NOOP("TKelBitsPanel", "Hexadecimal"),
    QT_TRANSLATE_NOOP("TKelBitsPanel", "Signed decimal"),
    QT_TRANSLATE_NOOP("TKelBitsPanel", "Unsigned decimal"),
    QT_TRANSLATE_NOOP("TKelBitsPanel", "Octal"), QT_TRANSLATE_NOOP("TKelBitsPanel", "Binary")};
const char* const kHints[kKelBitsLineCount] = {
    QT_TRANSLATE_NOOP("TKelBitsPanel",
                      "<b>Hex</b>adecimal, all digits of the word.<br>Double click copies the "
                      "digits."),
    QT_TRANSLATE_NOOP("TKelBitsPanel",
                      "<b>Signed</b> decimal: the word's top bit<br>counts negative.<br>Double "
                      "click copies the digits."),
    QT_TRANSLATE_NOOP("TKelBitsPanel",
                      "<b>Unsigned</b> decimal.<br>Double click copies the digits."),
    QT_TRANSLATE_NOOP("TKelBitsPanel",
                      "<b>Oct</b>al, all digits of the word.<br>Double click copies the digits."),
    QT_TRANSLATE_NOOP("TKelBitsPanel",
                      "<b>Bin</b>ary, all bits of the word.<br>Double click copies the digits."),
};

// By TKelFloatFormat: the object name, what a screen reader calls the line, and how the
// hint names the format.
struct TKelFloatLineText {
  const char* Name;
  const char* Spoken;
  // Inserted as %2 into the line's tool tip, which is rich text, so it may carry its own line
  // break tag.
  const char* Reading;
};
const TKelFloatLineText kFloatTexts[kKelFloatFormatCount] = {
    {"BitsHalfLine", QT_TRANSLATE_NOOP("TKelBitsPanel", "Half precision float"),
     QT_TRANSLATE_NOOP("TKelBitsPanel", "an IEEE 754 half precision float<br>(binary16)")},
    {"BitsBFloat16Line", QT_TRANSLATE_NOOP("TKelBitsPanel", "Brain float 16"),
     QT_TRANSLATE_NOOP("TKelBitsPanel", "a bfloat16: the top half<br>of a single precision float")},
    {"BitsFloatLine", QT_TRANSLATE_NOOP("TKelBitsPanel", "Single precision float"),
     QT_TRANSLATE_NOOP("TKelBitsPanel", "an IEEE 754 single precision float<br>(binary32, float)")},
    {"BitsDoubleLine", QT_TRANSLATE_NOOP("TKelBitsPanel", "Double precision float"),
     QT_TRANSLATE_NOOP("TKelBitsPanel",
                       "an IEEE 754 double precision float<br>(binary64, double)")},
    {"BitsQuadLine", QT_TRANSLATE_NOOP("TKelBitsPanel", "Quadruple precision float"),
     QT_TRANSLATE_NOOP("TKelBitsPanel", "an IEEE 754 quadruple precision float<br>(binary128)")},
};

// By TKelBitsByteLine.
struct TKelByteLineText {
  const char* Name;
  // A string_view, unlike its neighbours, so it is translated through Tr and not through tr
  // directly.
  std::string_view Caption;
  const char* Spoken;
  const char* Hint;
};
const TKelByteLineText kByteTexts[kKelBitsByteLineCount] = {
    {"BitsLittleEndianLine", ByteOrderCaption(boLittle),
     QT_TRANSLATE_NOOP("TKelBitsPanel", "Little-endian bytes"),
     QT_TRANSLATE_NOOP("TKelBitsPanel",
                       "<b>LE</b>: the word's bytes as a little-endian<br>machine stores them, "
                       "from the lowest<br>address up.<br>Double click copies them.")},
    {"BitsBigEndianLine", ByteOrderCaption(boBig),
     QT_TRANSLATE_NOOP("TKelBitsPanel", "Big-endian bytes"),
     QT_TRANSLATE_NOOP("TKelBitsPanel",
                       "<b>BE</b>: the word's bytes as a big-endian<br>machine stores them, from "
                       "the lowest<br>address up.<br>Double click copies them.")},
    {"BitsAsciiLine", kKelAsciiCaption, QT_TRANSLATE_NOOP("TKelBitsPanel", "ASCII characters"),
     QT_TRANSLATE_NOOP("TKelBitsPanel",
                       "<b>Chars</b>: the word's bytes as ASCII,<br>in the order of the hex "
                       "digits;<br>a dot for every byte that is<br>no printable character.")},
    {"BitsUtf8Line", kKelUtf8Caption, QT_TRANSLATE_NOOP("TKelBitsPanel", "UTF-8 characters"),
     QT_TRANSLATE_NOOP("TKelBitsPanel",
                       "<b>UTF-8</b>: the characters the word's bytes<br>encode, in the order "
                       "of the hex digits.<br>Controls and format characters show<br>as U+ and "
                       "their number, a byte<br>of no character as \xEF\xBF\xBD.")},
};

// A section's place here is also its index in fHeaders and its bit number in the folded set, so
// this table, the names below it and TKelBitsSection have to keep the same order.
const char* const kSectionTexts[kKelBitsSectionCount] = {
    QT_TRANSLATE_NOOP("TKelBitsPanel", "Integer"),
    QT_TRANSLATE_NOOP("TKelBitsPanel", "Floating Point"),
    QT_TRANSLATE_NOOP("TKelBitsPanel", "Bytes"), QT_TRANSLATE_NOOP("TKelBitsPanel", "Bits"),
    QT_TRANSLATE_NOOP("TKelBitsPanel", "Layout")};
const char* const kSectionNames[kKelBitsSectionCount] = {"BitsIntegerHeader", "BitsFloatHeader",
                                                         "BitsBytesHeader", "BitsGridHeader",
                                                         "BitsLayoutHeader"};

QString Tr(std::string_view text) {
  // A string_view need not end in a null character, which tr expects, so the text is copied into a
  // string first. That temporary lives until the end of the statement, long enough for the lookup.
  return TKelBitsPanel::tr(std::string(text).c_str());
}
// A line's caption in the user's language.
QString CaptionText(TKelBitsLine line) {
  return Tr(BitsLineCaption(line));
}
QString FormatCaption(TKelFloatFormat format) {
  return Tr(FloatFormat(format).Caption);
}

// The left-to-right override and its end: the characters of the UTF-8 line stand in the
// order of the bytes, whatever their own direction. The word's own directional marks are
// never among them (they are written as U+ and their number), so nothing can undo it.
constexpr char16_t kLeftToRightOverride = 0x202D;
constexpr char16_t kPopDirectionalFormatting = 0x202C;

// The rows of the UTF-8 line: two at 128 bits, where sixteen characters written as U+XXXX
// would not fit in one at a size that reads.
int Utf8Rows(TKelBitSize size) {
  // Layout reserves this many rows even when ShowUtf8 ends up filling one, so the panel's height
  // depends on the word's size and not on its characters.
  return WordBits(size) > 64 ? 2 : 1;
}

// The row of keys: they stand in the order they were made, from the left, as wide as the
// room before the flags allows.
class TKelBitsKeyRow : public QWidget {
 public:
  explicit TKelBitsKeyRow(QWidget* parent) : QWidget(parent) {}
  // Empty until the constructor sets it, which it does after making both flags: ArrangeKeys places
  // the keys from the flags' positions and would otherwise work on widgets that do not exist yet.
  std::function<void()> Arrange;

 protected:
  void childEvent(QChildEvent* event) override {
    QWidget::childEvent(event);
    // ChildPolished and not ChildAdded: when a child is added its constructor may still be
    // running, so it cannot yet be relied on to be recognised as a widget, and ArrangeKeys would
    // pass it over. A removal also rearranges, since fewer keys may each have more room.
    if ((event->type() == QEvent::ChildPolished || event->type() == QEvent::ChildRemoved) &&
        Arrange)
      Arrange();
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (Arrange) Arrange();
  }
};

// The fields' colours under their names, each as a short piece of the band.
class TKelBitsLegend : public QWidget {
 public:
  using QWidget::QWidget;
  struct TEntry {
    QColor Colour;
    QString Name;
  };
  // A new set of names changes the width the legend asks for, but the panel places it by hand from
  // sizeHint, so whoever changes the entries has to run Arrange afterwards. All callers of
  // ShowFields do.
  void SetEntries(const std::vector<TEntry>& entries, const QString& spoken) {
    fEntries = entries;
    setAccessibleName(spoken);
    updateGeometry();
    update();
  }
  QSize sizeHint() const override {
    const QFontMetrics m(font());
    int w = 0;
    for (const TEntry& e : fEntries) w += kSwatch + kSwatchGap + m.horizontalAdvance(e.Name);
    // The size becomes an int before 1 is subtracted, because an unsigned 0 - 1 would wrap to a
    // huge number. No entries give max(0, -1) = 0 and a width of 0; three entries give two gaps,
    // 18 pixels.
    w += kEntryGap * std::max(0, int(fEntries.size()) - 1);
    return QSize(w, m.height() + 2);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QFontMetrics m(font());
    // The legend paints no background of its own, so its text colour is chosen for readability
    // against the parent's window colour, which is what shows behind it.
    const QColor back = parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                       : palette().color(QPalette::Window);
    const QColor ink = ReadableOn(palette().color(QPalette::WindowText), back);
    // The entries end at the right edge. The loop below must advance x by the same sums as
    // sizeHint, or the last name would be cut off or stand away from the edge.
    int x = width() - sizeHint().width();
    for (const TEntry& e : fEntries) {
      p.fillRect(QRect(x, (height() - 5) / 2, kSwatch, 5), e.Colour);
      x += kSwatch + kSwatchGap;
      p.setPen(ink);
      p.drawText(QRect(x, 0, m.horizontalAdvance(e.Name) + 1, height()),
                 Qt::AlignLeft | Qt::AlignVCenter, e.Name);
      x += m.horizontalAdvance(e.Name) + kEntryGap;
    }
  }

 private:
  static constexpr int kSwatch = 14;
  static constexpr int kSwatchGap = 3;
  static constexpr int kEntryGap = 9;
  std::vector<TEntry> fEntries;
};

// The layout's chooser in its section's header: the chosen name and an arrow down, drawn as
// the header's caption is, so that the header reads as one line.
class TKelBitsChooser : public QToolButton {
 public:
  using QToolButton::QToolButton;
  QSize sizeHint() const override {
    const QFontMetrics m(font());
    // The surplus of the line height plus 10 matches paintEvent, which takes the line height plus
    // 8 off the width for the arrow: at exactly this width the text gets its advance plus 2 and is
    // not elided. Layout caps the chooser at 260 pixels, and a longer name is then elided.
    return QSize(m.horizontalAdvance(text()) + m.height() + 10, m.height() + 2);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics m(font());
    const QColor ink = CaptionInk(*this, underMouse() || isDown());
    p.setPen(ink);
    // A pixel to spare: the advance is rounded, the eliding is not.
    const int textWidth = std::min(m.horizontalAdvance(text()) + 2, width() - m.height() - 8);
    p.drawText(QRect(3, 0, textWidth, height()), Qt::AlignLeft | Qt::AlignVCenter,
               m.elidedText(text(), Qt::ElideRight, textWidth));
    const qreal s = m.height() * 0.4;
    const QPointF c(3 + textWidth + 4 + s / 2, height() / 2.0);
    QPolygonF arrow;
    arrow << QPointF(c.x() - s / 2, c.y() - s / 3) << QPointF(c.x() + s / 2, c.y() - s / 3)
          << QPointF(c.x(), c.y() + s / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(arrow);
    FocusFrame(p, *this);
  }
};

// Layout measures the headers' height from this same font, so a header given another font would no
// longer match the height reserved for it. The point size is fixed, so the headers do not grow
// with the font of the lines.
QFont HeaderFont(const QFont& base) {
  QFont f = base;
  f.setPointSizeF(kHeaderPoints);
  f.setBold(true);
  return f;
}

}  // namespace

// ---- the panel ----------------------------------------------------------------------------------

TKelBitsPanel::TKelBitsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BitsPanel"));
  setAccessibleName(tr("Bits Panel"));
  const QFont headerFont = HeaderFont(font());
  for (int s = 0; s < kKelBitsSectionCount; ++s) {
    const QString caption = tr(kSectionTexts[s]);
    auto* header = new TKelBitsSectionHeader(this, caption);
    header->setObjectName(QLatin1String(kSectionNames[s]));
    header->setFont(headerFont);
    header->setAccessibleName(caption);
    header->setToolTip(tr("<b>%1</b>: a click opens or closes<br>the section.").arg(caption));
    header->setAccessibleDescription(tr("Opens or closes the section"));
    connect(header, &QToolButton::toggled, this, [this, s](bool open) {
      // Acts only when the button and the folded set disagree, that is, when the header itself was
      // pressed. SetFoldedSet changes the buttons with their signals blocked and does not come
      // here.
      if (open == !Folded(TKelBitsSection(s))) return;
      // Remembered so that FoldAnother, when it looks for a section to close, does not close the
      // one the user has just opened.
      if (open) fOpened = s;
      // The owner hears of it first: its fitting to the screen then starts from the new state.
      emit FoldingChanged(TKelBitsSection(s), !open);
      // A receiver of the signal may already have folded or opened the section. SetFoldedSet then
      // finds the set unchanged and returns without arranging again.
      SetFolded(TKelBitsSection(s), !open);
    });
    fHeaders[s] = header;
  }

  fBox = new TKelBitsBox(this);
  fBox->setObjectName(QStringLiteral("BitsLinesBox"));
  for (int i = 0; i < kKelBitsLineCount; ++i) {
    auto* line = new TKelBitsLineLabel(fBox);
    line->setObjectName(QLatin1String(kLineNames[i]));
    line->setAccessibleName(tr(kAccessibleNames[i]));
    line->setToolTip(tr(kHints[i]));
    fCaptions[i] = NewCaption(fBox, CaptionText(TKelBitsLine(i)));
    fCaptions[i]->setBuddy(line);
    ConnectMenu(line);
    fLines[i] = line;
  }

  fFloatBox = new TKelBitsBox(this);
  fFloatBox->setObjectName(QStringLiteral("BitsFloatBox"));
  // Creates an edit for each format whatever the word's size; Layout later shows those of the
  // current size. ShowError and SetLook walk the whole of fFloats without a null check, so a
  // format without a row in this table would leave them a bad pointer.
  for (const TKelFloatFormatRow& row : kKelFloatFormats) {
    const TKelFloatLineText& t = kFloatTexts[row.Format];
    const QString caption = FormatCaption(row.Format);
    auto* edit = new TKelBitsFloatEdit(fFloatBox);
    edit->setObjectName(QLatin1String(t.Name));
    edit->setAccessibleName(tr(t.Spoken));
    edit->setToolTip(tr("<b>%1</b>: the word read as %2.<br>Type a number (1.5, -2e-3, "
                        "0x1.8p1,<br>inf, nan) and press Enter:<br>the word becomes its bits.")
                         .arg(caption, tr(t.Reading)));
    const TKelFloatFormat format = row.Format;
    connect(edit, &TKelBitsFloatEdit::Entered, this,
            [this, format](const QString& text) { emit FloatEntered(format, text); });
    connect(edit, &TKelBitsFloatEdit::Dismissed, this, &TKelBitsPanel::FloatDismissed);
    KelMarkTextField(edit);  // the window's key map leaves its keys to it
    fFloatCaptions[row.Format] = NewCaption(fFloatBox, caption);
    fFloatCaptions[row.Format]->setBuddy(edit);
    fFloats[row.Format] = edit;
  }

  fByteBox = new TKelBitsBox(this);
  fByteBox->setObjectName(QStringLiteral("BitsBytesBox"));
  for (int i = 0; i < kKelBitsByteLineCount; ++i) {
    const TKelByteLineText& t = kByteTexts[i];
    auto* line = new TKelBitsLineLabel(fByteBox);
    line->setObjectName(QLatin1String(t.Name));
    line->setAccessibleName(tr(t.Spoken));
    line->setToolTip(tr(t.Hint));
    fByteCaptions[i] = NewCaption(fByteBox, Tr(t.Caption));
    fByteCaptions[i]->setBuddy(line);
    ConnectMenu(line);
    fByteLines[i] = line;
  }

  fGrid = new TKelBitsGrid(this);
  connect(fGrid, &TKelBitsGrid::BitClicked, this, &TKelBitsPanel::BitClicked);
  auto* legend = new TKelBitsLegend(this);
  legend->setObjectName(QStringLiteral("BitsFieldsLegend"));
  legend->setFont(HeaderFont(font()));
  fLegend = legend;
  fFieldsPick = new QButtonGroup(this);
  fFieldsPick->setExclusive(true);
  for (TKelFloatFormat format : {ffHalf, ffBFloat16}) {
    auto* pick = new QToolButton(this);
    pick->setObjectName(format == ffHalf ? QStringLiteral("BitsHalfFieldsBtn")
                                         : QStringLiteral("BitsBFloat16FieldsBtn"));
    pick->setText(FormatCaption(format));
    pick->setFont(HeaderFont(font()));
    pick->setCheckable(true);
    pick->setAutoRaise(true);
    pick->setFocusPolicy(Qt::TabFocus);
    pick->setChecked(format == fFields16);
    pick->setToolTip(tr("Marks the fields of <b>%1</b><br>on the grid.").arg(pick->text()));
    // The format itself serves as the button's id, which lets the click handler, SetFieldsFormat16
    // and Layout go from one to the other with no table.
    fFieldsPick->addButton(pick, format);
  }
  connect(fFieldsPick, &QButtonGroup::idClicked, this, [this](int id) {
    // A click on the pick that is already chosen is reported as well, and must not announce a
    // change.
    if (TKelFloatFormat(id) == fFields16) return;
    SetFieldsFormat16(TKelFloatFormat(id));
    emit FieldsFormatChanged(fFields16);
  });

  auto* keyRow = new TKelBitsKeyRow(this);
  keyRow->setObjectName(QStringLiteral("BitsKeyRow"));
  fKeyRow = keyRow;
  fCarry = new TKelBitsFlag(
      fKeyRow, QStringLiteral("C"), tr("Carry"),
      tr("<b>Carry</b><br>The exact result of the last operation,<br>read unsigned, did not fit "
         "in the word<br>(+, -, * or shl shifting out a one bit)."));
  fCarry->setObjectName(QStringLiteral("CarryFlag"));
  fOverflow = new TKelBitsFlag(
      fKeyRow, QStringLiteral("V"), tr("Overflow"),
      tr("<b>Overflow</b><br>The exact result of the last operation,<br>read signed, did not fit "
         "in the word<br>(+, -, * or shl)."));
  fOverflow->setObjectName(QStringLiteral("OverflowFlag"));
  keyRow->Arrange = [this] { ArrangeKeys(); };
  // Comes after all the other widgets, because it ends in SetLayoutChoice and so in a first
  // Arrange, which touches every one of them. It comes before SetLook, which needs the layout's
  // box and field list.
  CreateLayoutPart();
  SetLook(fLook);
  fSize = eb8Bits;  // so that the first word sets everything up
  ShowWord(0, eb64Bits);
}

QLabel* TKelBitsPanel::NewCaption(QWidget* box, const QString& caption) {
  auto* label = new QLabel(caption, box);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setAccessibleName(caption);
  return label;
}

void TKelBitsPanel::ConnectMenu(TKelBitsLineLabel* line) {
  connect(line, &TKelBitsLineLabel::Copied, this, &TKelBitsPanel::LineCopied);
  line->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(line, &QWidget::customContextMenuRequested, this, [this, line](const QPoint& pos) {
    // The digits are read when the menu is asked for, not when it is connected, so the menu gets
    // the word shown at that moment, without the blanks and breaks of the displayed text.
    emit LineMenuRequested(line->Digits(), line->mapToGlobal(pos));
  });
}

// Every reading is derived anew from the word. The state goes first: ShowUtf8 reads fError, fSize
// and fWord, and ShowFields and Layout read fSize, so those members must be set before the calls
// that use them. Arrange comes last, because a new size changes which lines exist and how many
// rows they take.
void TKelBitsPanel::ShowWord(TKelUInt128 word, TKelBitSize size) {
  fError = false;
  const bool resized = size != fSize;
  fSize = size;
  const TKelBitsLines lines = BitsLines(TKelWord::FromBits(word), size);
  for (int i = 0; i < kKelBitsLineCount; ++i)
    fLines[i]->SetDigits(lines.Digits[i], TKelBitsLine(i));
  // Floats of other sizes keep their old reading here, which does no harm as Layout hides them.
  // Enabling undoes an earlier ShowError. An edit with unfinished typing takes the new reading but
  // goes on showing what was typed.
  for (const TKelFloatFormatRow& row : FloatFormatsAt(size)) {
    fFloats[row.Format]->setEnabled(true);
    fFloats[row.Format]->SetReading(QString::fromStdString(FloatBitsToText(word, row.Format)));
  }
  for (TKelByteOrder order : {boLittle, boBig}) {
    const QString bytes = QString::fromStdString(WordBytesText(word, size, order));
    fByteLines[order == boLittle ? 0 : 1]->SetLine(bytes, bytes);
  }
  const QString ascii = QString::fromStdString(WordAsciiText(word, size));
  ByteLine(TKelBitsByteLine::Ascii)->SetLine(ascii, ascii);
  fWord = word;
  ShowUtf8();
  fGrid->ShowWord(word, size);
  fGrid->setEnabled(true);
  // The marked fields depend on the size and on the 16-bit pick, not on the bits, so a new word of
  // the same size leaves them alone.
  if (resized) ShowFields();
  if (fLayout) ShowLayoutWord();
  Arrange();
}

// The counterpart of ShowWord for when there is no word: lines are emptied, float edits and grid
// are disabled and both flags go out. The size still counts, since it decides the rows and
// sections, so the panel keeps the height it would have with a word of that size.
void TKelBitsPanel::ShowError(TKelBitSize size) {
  fError = true;
  const bool resized = size != fSize;
  fSize = size;
  for (int i = 0; i < kKelBitsLineCount; ++i) fLines[i]->SetDigits(std::string(), TKelBitsLine(i));
  for (TKelBitsFloatEdit* edit : fFloats) {
    edit->SetReading(QString());
    edit->setEnabled(false);
  }
  for (TKelBitsLineLabel* line : fByteLines) line->SetLine(QString(), QString());
  // The zero is a filler for the grid and the layout list, not a value to show. fError tells
  // ShowUtf8 and the field list the difference.
  fWord = 0;
  fGrid->ShowWord(0, size);
  fGrid->setEnabled(false);
  ShowFlags({});
  if (resized) ShowFields();
  if (fLayout) ShowLayoutWord();
  Arrange();
}

// The UTF-8 line. At 128 bits it has room for two rows; where its characters do not fit in
// one at the lines' font (sixteen written as U+XXXX), those that begin in the top eight bytes
// take the first.
void TKelBitsPanel::ShowUtf8() {
  TKelBitsLineLabel* line = ByteLine(TKelBitsByteLine::Utf8);
  // SetLook calls this too, so after an error a mere change of font would otherwise fill the line
  // with the characters of the zero word.
  if (fError) {
    line->SetLine(QString(), QString());
    return;
  }
  const std::vector<TKelUtf8Char> chars = WordUtf8Chars(fWord, fSize);
  const std::span<const TKelUtf8Char> all(chars);
  // Each row gets its own pair of marks, because a directional override ends with its paragraph
  // and would not reach past the line break. The marks go into the shown text only; the copied
  // text is free of them.
  auto row = [](std::span<const TKelUtf8Char> part) {
    return QChar(kLeftToRightOverride) + QString::fromStdString(Utf8CharsText(part)) +
           QChar(kPopDirectionalFormatting);
  };
  const QString text = QString::fromStdString(Utf8CharsText(all));
  const int room = kPanelRight - kPanelLeft - 2 * kCaptionLeft - kCaptionWidth;
  size_t split = chars.size();
  // Looks for the first character that begins at byte 8 or later. Sixteen one-byte characters
  // split into 8 and 8. A three-byte character beginning at byte 7 stays whole in the first row,
  // and the second starts with the character at byte 10. If the text fits, or none begins that
  // late, split stays at the end and there is one row.
  if (Utf8Rows(fSize) > 1 && QFontMetrics(fLook.LineFont).horizontalAdvance(text) > room)
    for (size_t i = 0, byte = 0; i < chars.size(); byte += size_t(chars[i++].Bytes))
      if (byte >= 8) {
        split = i;
        break;
      }
  line->SetLine(text, split < chars.size() ? row(all.first(split)) + '\n' + row(all.subspan(split))
                                           : row(all));
}

void TKelBitsPanel::ShowFlags(TKelWordFlags flags) {
  fCarry->SetOn(flags.Carry);
  fOverflow->SetOn(flags.Overflow);
}

void TKelBitsPanel::RefuseFloat(TKelFloatFormat format, int errorAt) {
  // The format is an index into fFloats, so anything outside the table is ignored. Refused marks
  // the text as modified and takes the focus, which keeps a following ShowWord from replacing the
  // rejected text with the reading.
  if (format >= 0 && format < kKelFloatFormatCount) fFloats[format]->Refused(errorAt);
}

// Whether a section applies at all, which is separate from whether it is folded: a section that is
// not shown keeps its folded bit and comes back as it was.
bool TKelBitsPanel::SectionShown(TKelBitsSection section) const {
  if (section == TKelBitsSection::Layout) return fLayoutOffered;
  return section != TKelBitsSection::Float || !FloatFormatsAt(fSize).empty();
}

void TKelBitsPanel::SetFolded(TKelBitsSection section, bool folded) {
  // Each section owns one bit. For the section numbered 2 that is 4: folding it turns a set of 1
  // into 5, and opening it turns 5 back into 1.
  const int bit = 1 << int(section);
  SetFoldedSet(folded ? fFolded | bit : fFolded & ~bit);
}

// Takes the whole set at once, a set bit meaning folded, and drops bits that belong to no section.
// It does not emit FoldingChanged, so an owner can restore a saved set without hearing its own
// change back.
void TKelBitsPanel::SetFoldedSet(int folded) {
  folded &= kKelBitsAllFolded;
  for (int s = 0; s < kKelBitsSectionCount; ++s) {
    // Without the blocker each setChecked would run the toggled handler, which would announce the
    // change as the user's and call back into this method. The buttons are set before the test for
    // an unchanged set, so that a header out of step is put right even then.
    const QSignalBlocker quiet(fHeaders[s]);
    fHeaders[s]->setChecked(!(folded & (1 << s)));
  }
  if (folded == fFolded) return;
  // The focus leaves a section that folds, as it leaves a panel that goes.
  QWidget* focus = focusWidget();
  fFolded = folded;
  Arrange();
  if (focus && focus->hasFocus() && !focus->isVisible()) {
    // Searches from the last section upwards, so the focus lands on the lowest header still
    // visible.
    for (int s = kKelBitsSectionCount - 1; s >= 0; --s)
      if (fHeaders[s]->isVisible()) {
        fHeaders[s]->setFocus(Qt::OtherFocusReason);
        break;
      }
  }
}

// Folds at most one section per call and returns false once nothing is left to fold, so a caller
// can repeat it until the panel is low enough. The list is the order of sacrifice, with the grid
// given up last. Sections that are not shown are skipped, since folding them would gain no height.
bool TKelBitsPanel::FoldAnother() {
  for (TKelBitsSection s :
       {TKelBitsSection::Bytes, TKelBitsSection::Float, TKelBitsSection::Integer,
        TKelBitsSection::Layout, TKelBitsSection::Grid}) {
    if (int(s) == fOpened || !SectionShown(s) || Folded(s)) continue;
    SetFolded(s, true);
    return true;
  }
  return false;
}

void TKelBitsPanel::SetFieldsFormat16(TKelFloatFormat format) {
  if (format != ffHalf && format != ffBFloat16) return;
  fFields16 = format;
  // Checking a button from code does not raise idClicked, so FieldsFormatChanged stays reserved
  // for the user's own click.
  if (QAbstractButton* b = fFieldsPick->button(format)) b->setChecked(true);
  ShowFields();
  Arrange();
}

QAbstractButton* TKelBitsPanel::FieldsButton(TKelFloatFormat format) const {
  return fFieldsPick->button(format);
}

// Where a size has several formats, the one picked for 16 bits wins; elsewhere no row matches the
// pick and the first is taken. A null result means the size has no float format, and then the
// bands, legend and picks all go.
const TKelFloatFormatRow* TKelBitsPanel::FieldsFormat() const {
  const std::span<const TKelFloatFormatRow> formats = FloatFormatsAt(fSize);
  if (formats.empty()) return nullptr;
  for (const TKelFloatFormatRow& row : formats)
    if (row.Format == fFields16) return &row;
  return &formats.front();
}

// The sign, exponent and fraction of the format over the grid, and their legend.
void TKelBitsPanel::ShowFields() {
  const TKelFloatFormatRow* f = FieldsFormat();
  std::vector<TKelBitsField> fields;
  std::vector<TKelBitsLegend::TEntry> entries;
  QString spoken;
  if (f) {
    const QString name = FormatCaption(f->Format);
    const QString sign = tr("sign"), exponent = tr("exponent"), fraction = tr("fraction");
    // The three fields meet without a gap and cover the whole format. For a binary32 float they
    // are bit 31, the 8 bits from 23 up, and the 23 bits from 0 up. The third number is the hue,
    // in the order TKelBitsField lays down.
    fields = {{f->SignBit(), 1, 0, tr("%1 of %2").arg(sign, name)},
              {f->ExponentShift(), f->ExponentBits, 1, tr("%1 of %2").arg(exponent, name)},
              {0, f->FractionBits, 2, tr("%1 of %2").arg(fraction, name)}};
    fGrid->SetFields(fields);
    // The colours are asked of the grid so that the legend matches the bands exactly. They depend
    // on what the grid is drawn on, which is why SetLook gives the grid its colours before it
    // calls this method.
    entries = {{fGrid->FieldColour(fields[0]), sign},
               {fGrid->FieldColour(fields[1]), exponent},
               {fGrid->FieldColour(fields[2]), fraction}};
    spoken = tr("Fields of %1: %2, %3, %4").arg(name, sign, exponent, fraction);
  } else {
    fGrid->SetFields(fields);
  }
  // The cast relies on the constructor, which puts a TKelBitsLegend into fLegend.
  static_cast<TKelBitsLegend*>(fLegend)->SetEntries(entries, spoken);
}

void TKelBitsPanel::SetLook(const TKelBitsLook& look) {
  fLook = look;
  const QColor text = ReadableOn(look.LineText, look.LineBack);
  QPalette pal = fBox->palette();
  pal.setColor(QPalette::WindowText, text);
  pal.setColor(QPalette::Text, text);
  QPalette editPal = pal;
  editPal.setColor(QPalette::Base, look.LineBack);
  editPal.setColor(QPalette::Window, look.LineBack);
  QPalette captionPal = pal;
  captionPal.setColor(QPalette::WindowText, Mix(text, look.LineBack, 0.35));
  QFont captionFont = look.LineFont;
  // A line font of 10 points gives captions of 8.5; one of 5 points would give 4.25 and is held at
  // 5. The look's font should be sized in points: a font sized in pixels reports -1 here and its
  // captions would start from 5 points.
  captionFont.setPointSizeF(std::max(5.0, look.LineFont.pointSizeF() * 0.85));
  // A large font leaves the digits their room: the captions keep to their column.
  std::vector<QLabel*> captions(fCaptions.begin(), fCaptions.end());
  captions.insert(captions.end(), fFloatCaptions.begin(), fFloatCaptions.end());
  captions.insert(captions.end(), fByteCaptions.begin(), fByteCaptions.end());
  QString widest;
  const QFontMetrics m(captionFont);
  // One font is fitted to the widest caption and then given to all of them, hidden ones included,
  // so captions do not change size from section to section or when the word's size changes.
  for (const QLabel* c : captions)
    if (m.horizontalAdvance(c->text()) > m.horizontalAdvance(widest)) widest = c->text();
  captionFont = FontFittingWidth(captionFont, widest, kCaptionWidth, 0.5, 5);
  for (QLabel* c : captions) {
    c->setPalette(captionPal);
    c->setFont(captionFont);
  }
  for (TKelBitsBox* box : {fBox, fFloatBox, fByteBox}) {
    box->Back = look.LineBack;
    box->update();
  }
  for (TKelBitsLineLabel* line : fLines) {
    line->setPalette(pal);
    line->FitFont(look.LineFont);
  }
  for (TKelBitsLineLabel* line : fByteLines) {
    line->setPalette(pal);
    line->FitFont(look.LineFont);
  }
  for (TKelBitsFloatEdit* edit : fFloats) {
    edit->setPalette(editPal);
    edit->SetLineFont(look.LineFont);
  }
  fGrid->SetColours(look.CellFace, look.CellInk, look.PanelBack);
  fGrid->SetLabelFont(look.LineFont);
  fLayoutBox->Back = look.LineBack;
  fLayoutBox->update();
  fFieldList->SetLook(look.LineFont, captionFont, text, captionPal.color(QPalette::WindowText),
                      look.LineBack);
  for (TKelBitsFlag* flag : {fCarry, fOverflow}) {
    flag->SetColours(look.CellFace, look.CellInk);
    flag->SetLabelFont(look.LineFont);
  }
  // The legend's colours are the bands', on the back they are drawn on; the UTF-8 line's
  // rows follow the font.
  ShowFields();
  ShowUtf8();
  Arrange();
}

// ---- the register layout ------------------------------------------------------------------------

void TKelBitsPanel::CreateLayoutPart() {
  const QFont headerFont = HeaderFont(font());
  fLayoutChooser = new TKelBitsChooser(this);
  fLayoutChooser->setObjectName(QStringLiteral("BitsLayoutChooser"));
  fLayoutChooser->setFont(headerFont);
  fLayoutChooser->setAutoRaise(true);
  fLayoutChooser->setAttribute(Qt::WA_Hover);
  fLayoutChooser->setCursor(Qt::PointingHandCursor);
  fLayoutChooser->setFocusPolicy(Qt::TabFocus);
  fLayoutChooser->setPopupMode(QToolButton::InstantPopup);
  fLayoutChooser->setToolButtonStyle(Qt::ToolButtonTextOnly);
  fLayoutChooser->setAccessibleName(tr("Register layout"));
  fLayoutChooser->setToolTip(
      tr("<b>Register layout</b>: the fields the word<br>is read through, over the grid and "
         "below it.<br>Its menu also opens the editor."));
  fLayoutMenu = new QMenu(fLayoutChooser);
  fLayoutMenu->setObjectName(QStringLiteral("BitsLayoutMenu"));
  fLayoutChooser->setMenu(fLayoutMenu);
  fLayoutChooser->hide();

  fLayoutProblems = new QToolButton(this);
  fLayoutProblems->setObjectName(QStringLiteral("BitsLayoutProblems"));
  fLayoutProblems->setAutoRaise(true);
  fLayoutProblems->setFocusPolicy(Qt::TabFocus);
  fLayoutProblems->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
  fLayoutProblems->setAccessibleName(tr("Layouts kept out"));
  fLayoutProblems->hide();
  connect(fLayoutProblems, &QToolButton::clicked, this, &TKelBitsPanel::LayoutEditRequested);

  fLayoutBox = new TKelBitsBox(this);
  fLayoutBox->setObjectName(QStringLiteral("BitsLayoutBox"));
  fFieldList = new TKelLayoutFieldList(fLayoutBox);
  fLayoutBox->hide();
  connect(fFieldList, &TKelLayoutFieldList::Entered, this, &TKelBitsPanel::FieldEntered);
  connect(fGrid, &TKelBitsGrid::LayoutFieldClicked, this, &TKelBitsPanel::EditField);
  // An empty choice still builds the menu with its "No Layout" and edit items, so the chooser has
  // a menu from the start. The section itself stays hidden until there is something to offer.
  SetLayoutChoice({}, {}, {});
}

void TKelBitsPanel::SetLayoutChoice(const QStringList& names, const QString& chosen,
                                    const QStringList& problems) {
  fLayoutMenu->clear();
  // Clearing the menu removes its actions but not the action groups, which are its children too;
  // without this, one more group would stay behind at each call.
  for (QActionGroup* old : fLayoutMenu->findChildren<QActionGroup*>()) delete old;
  auto* group = new QActionGroup(fLayoutMenu);
  group->setExclusive(true);
  auto add = [&](const QString& caption, const QString& name, const char* objectName) {
    QAction* a = fLayoutMenu->addAction(caption);
    a->setObjectName(QLatin1String(objectName));
    a->setCheckable(true);
    a->setChecked(name == chosen);
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, name] {
      // Picking the layout already shown is not announced. With none shown every pick is, "No
      // Layout" included. The comparison is made at the time of the pick, with the layout then
      // shown.
      if (!fLayout || QString::fromStdString(fLayout->Name) != name) emit LayoutPicked(name);
    });
  };
  add(tr("No Layout"), QString(), "NoLayoutItem");
  // A single ampersand in a menu caption marks a shortcut letter, so it is doubled for display.
  // The name handed to LayoutPicked stays as it was given.
  for (const QString& name : names)
    add(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")), name, "LayoutItem");
  fLayoutMenu->addSeparator();
  QAction* edit = fLayoutMenu->addAction(tr("&Edit Layouts..."));
  edit->setObjectName(QStringLiteral("EditLayoutsItem"));
  connect(edit, &QAction::triggered, this, &TKelBitsPanel::LayoutEditRequested);
  fLayoutChooser->setText(chosen.isEmpty()
                              ? tr("No Layout")
                              : QString(chosen).replace(QLatin1Char('&'), QStringLiteral("&&")));

  QString hint;
  // The tool tip is rich text, so a problem's text is escaped; a "<" in it would otherwise be read
  // as a tag. The accessible description below is plain and takes the texts unchanged.
  for (const QString& p : problems) hint += QStringLiteral("<br>") + p.toHtmlEscaped();
  fLayoutProblems->setToolTip(
      problems.isEmpty()
          ? QString()
          : tr("<b>Layouts kept out</b>, so not offered:%1<br>A click opens the editor.")
                .arg(hint));
  fLayoutProblems->setAccessibleDescription(problems.join(QLatin1Char('\n')));
  // Any one of the three is enough: with no usable layout but one kept out, the section still has
  // to appear to show the warning.
  const bool offered = !names.isEmpty() || !problems.isEmpty() || !chosen.isEmpty();
  if (offered != fLayoutOffered) {
    fLayoutOffered = offered;
    // The focus leaves what goes, as it leaves a section that folds.
    QWidget* focus = focusWidget();
    if (!offered && focus &&
        (focus == fHeaders[int(TKelBitsSection::Layout)] || focus == fLayoutChooser ||
         focus == fLayoutProblems || fLayoutBox->isAncestorOf(focus)))
      fHeaders[int(TKelBitsSection::Grid)]->setFocus(Qt::OtherFocusReason);
  }
  Arrange();
}

void TKelBitsPanel::ShowLayout(const TKelLayout* layout) {
  if (!layout && !fLayout) return;
  // Compared by value, so showing an equal layout again does not rebuild the list and disturb a
  // value being edited. It also means a pointer to fLayout itself returns here, before the member
  // is assigned or reset.
  if (layout && fLayout && *layout == *fLayout) return;
  // Asked before the list takes the new layout, since that may replace the widget that has the
  // focus. The chooser gets it at the end, once Arrange has put everything in place.
  const bool hadFocus = fLayoutBox->isAncestorOf(focusWidget());
  if (layout)
    fLayout = *layout;
  else
    fLayout.reset();
  fGrid->SetLayout(layout);
  fFieldList->SetLayout(layout);
  // The values come after the chooser in the keyboard's order.
  QWidget* before = fLayoutProblems;
  // Each value is chained after the one before it, starting from the warning button, so Tab goes
  // through them in the list's order.
  for (QWidget* stop : fFieldList->TabStops()) {
    setTabOrder(before, stop);
    before = stop;
  }
  if (fLayout) ShowLayoutWord();
  Arrange();
  if (hadFocus) fLayoutChooser->setFocus(Qt::OtherFocusReason);
}

void TKelBitsPanel::ShowLayoutWord() {
  // The mask drops bits above the word's size, so fields are read from the word alone. At 8 bits,
  // 0x1FF becomes 0xFF.
  fFieldList->ShowWord(fWord & WordMask(WordBits(fSize)), WordBits(fSize), fError);
}

void TKelBitsPanel::EditField(int field) {
  if (!fLayout) return;
  // A click on a bracket opens the list it is edited in.
  if (Folded(TKelBitsSection::Layout)) fHeaders[int(TKelBitsSection::Layout)]->click();
  fFieldList->Edit(field);
}

void TKelBitsPanel::RefuseField(int field) {
  fFieldList->Refuse(field);
}

int TKelBitsPanel::PanelHeight() const {
  return PanelHeightFor(fLook.LineFont);
}

int TKelBitsPanel::PanelHeightFor(const QFont& lineFont) const {
  // The cast is sound because Layout with apply false moves, shows and hides nothing; it only adds
  // up heights. The answer holds for the current size, folding and layout, so an owner can try a
  // font without setting it.
  return const_cast<TKelBitsPanel*>(this)->Layout(lineFont, false);
}

QSize TKelBitsPanel::sizeHint() const {
  return QSize(kPanelRight + 12, PanelHeight());
}

void TKelBitsPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
}

// Walks the sections from the top with y as the running height. With apply true it also places and
// shows the widgets; with false it only measures. Both go through the same sums, so a height has
// to be added to y outside the apply branches, or PanelHeightFor would disagree with what is on
// screen.
int TKelBitsPanel::Layout(const QFont& lineFont, bool apply) {
  const int lh = QFontMetrics(lineFont).height() + 1;
  const int headerHeight = QFontMetrics(HeaderFont(font())).height() + 2;
  const int valueLeft = kCaptionLeft + kCaptionWidth;
  const int boxWidth = kPanelRight - kPanelLeft;
  const int valueWidth = boxWidth - valueLeft - kCaptionLeft;
  int y = 0;
  // A section's header, then its content while it is open; nothing while it does not apply.
  auto section = [&](TKelBitsSection s, QWidget* content, int contentLeft, int contentWidth,
                     int contentHeight) {
    TKelBitsSectionHeader* header = fHeaders[int(s)];
    if (!SectionShown(s)) {
      if (apply) {
        header->hide();
        content->hide();
      }
      return false;
    }
    if (apply) {
      header->setGeometry(kPanelLeft, y, header->sizeHint().width(), headerHeight);
      header->show();
    }
    y += headerHeight;
    // A folded section costs its header's height alone; the gap below belongs to open content.
    if (Folded(s)) {
      if (apply) content->hide();
      return false;
    }
    if (apply) {
      content->setGeometry(contentLeft, y, contentWidth, contentHeight);
      content->show();
    }
    y += contentHeight + kSectionGap;
    // True only for an open section that is being applied, which is what keeps the callers below
    // from placing lines while only measuring.
    return apply;
  };
  // Lines in a box: a caption at the left of each, the line beside it.
  auto lines = [&](QLabel* caption, QWidget* line, int& top, int rows) {
    caption->setGeometry(kCaptionLeft, top, kCaptionWidth, lh);
    line->setGeometry(valueLeft, top, valueWidth, rows * lh);
    caption->show();
    line->show();
    top += rows * lh;
  };

  const int binRows = WordBits(fSize) > 64 ? 2 : 1;
  // Five lines, with binary taking a second row above 64 bits. At a line height of 16 the content
  // is 5 * 16 + 4 = 84 pixels high, or 6 * 16 + 4 = 100 at 128 bits.
  if (section(TKelBitsSection::Integer, fBox, kPanelLeft, boxWidth,
              (kKelBitsLineCount - 1 + binRows) * lh + 2 * kBoxPadding)) {
    int top = kBoxPadding;
    for (int i = 0; i < kKelBitsLineCount; ++i)
      lines(fCaptions[i], fLines[i], top, TKelBitsLine(i) == TKelBitsLine::Bin ? binRows : 1);
  }

  const std::span<const TKelFloatFormatRow> formats = FloatFormatsAt(fSize);
  if (section(TKelBitsSection::Float, fFloatBox, kPanelLeft, boxWidth,
              int(formats.size()) * lh + 2 * kBoxPadding)) {
    int top = kBoxPadding;
    // Goes through all formats, not just those of this size, to hide the lines left over from
    // another size. The rows matching here must be the ones FloatFormatsAt returned, since their
    // number set the box's height.
    for (const TKelFloatFormatRow& row : kKelFloatFormats) {
      if (row.Size == fSize) {
        lines(fFloatCaptions[row.Format], fFloats[row.Format], top, 1);
      } else {
        fFloatCaptions[row.Format]->hide();
        fFloats[row.Format]->hide();
      }
    }
  }

  // A single byte has no order: from 16 bits on.
  const bool ordered = fSize > eb8Bits;
  // Two byte orders and the ASCII line, then the UTF-8 rows: 2 rows at 8 bits, where only ASCII
  // and UTF-8 remain, 4 at 64 bits and 5 at 128.
  if (section(TKelBitsSection::Bytes, fByteBox, kPanelLeft, boxWidth,
              (ordered ? 3 : 1) * lh + Utf8Rows(fSize) * lh + 2 * kBoxPadding)) {
    int top = kBoxPadding;
    for (int i = 0; i < kKelBitsByteLineCount; ++i) {
      if (i < 2 && !ordered) {
        fByteCaptions[i]->hide();
        fByteLines[i]->hide();
        continue;
      }
      const int rows = TKelBitsByteLine(i) == TKelBitsByteLine::Utf8 ? Utf8Rows(fSize) : 1;
      // One row in room for two stands level with its caption.
      fByteLines[i]->setAlignment(Qt::AlignRight | (rows > 1 ? Qt::AlignTop : Qt::AlignVCenter));
      lines(fByteCaptions[i], fByteLines[i], top, rows);
    }
  }

  // The grid's header also holds the legend of its fields, and at 16 bits the pick of them.
  const int gridTop = y + headerHeight;
  // The top of the grid's content is worked out before this call, which moves y past the section;
  // the legend and the picks are later placed in the header from it.
  const bool gridOpen =
      section(TKelBitsSection::Grid, fGrid, kPanelRight - TKelBitsGrid::kWidth,
              TKelBitsGrid::kWidth, TKelBitsGrid::HeightFor(fGrid->Rows(), fLayout.has_value()));
  if (apply) {
    const bool fields = gridOpen && FieldsFormat() != nullptr;
    fLegend->setVisible(fields);
    int right = kPanelRight;
    if (fields) {
      const int w = fLegend->sizeHint().width();
      fLegend->setGeometry(right - w, gridTop - headerHeight, w, headerHeight);
      right -= w + 8;
    }
    // Placed from the right edge leftwards, so the pick named first stands further right. A legend
    // 150 wide starts at 425 and leaves right at 417; a pick 60 wide then starts at 357. The picks
    // appear only where the size has more than one format to choose from.
    for (TKelFloatFormat format : {ffBFloat16, ffHalf}) {
      QAbstractButton* pick = fFieldsPick->button(format);
      pick->setVisible(fields && formats.size() > 1);
      const int w = pick->sizeHint().width();
      pick->setGeometry(right - w, gridTop - headerHeight, w, headerHeight);
      right -= w;
    }
  }

  // The layout's header holds the chooser, and the warning of layouts kept out; its fields
  // are listed under it while one is chosen.
  {
    TKelBitsSectionHeader* header = fHeaders[int(TKelBitsSection::Layout)];
    const bool shown = SectionShown(TKelBitsSection::Layout);
    // This section does not use the helper above, because it can be open and yet have no content:
    // with no layout chosen the list has height 0, and only the header with its chooser is shown.
    const int listHeight = fLayout ? fFieldList->HeightFor(lineFont) : 0;
    const bool open = shown && !Folded(TKelBitsSection::Layout) && listHeight > 0;
    if (apply) {
      header->setVisible(shown);
      fLayoutChooser->setVisible(shown);
      fLayoutProblems->setVisible(shown && !fLayoutProblems->toolTip().isEmpty());
      fLayoutBox->setVisible(open);
      if (shown) {
        int x = kPanelLeft;
        header->setGeometry(x, y, header->sizeHint().width(), headerHeight);
        x += header->width() + 6;
        const int w = std::min(fLayoutChooser->sizeHint().width(), 260);
        fLayoutChooser->setGeometry(x, y, w, headerHeight);
        x += w + 4;
        fLayoutProblems->setGeometry(x, y, headerHeight + 4, headerHeight);
      }
      if (open)
        fLayoutBox->setGeometry(kPanelLeft, y + headerHeight, boxWidth,
                                listHeight + 2 * kBoxPadding);
      fFieldList->setGeometry(kBoxPadding, kBoxPadding, boxWidth - 2 * kBoxPadding, listHeight);
    }
    if (shown) y += headerHeight;
    if (open) y += listHeight + 2 * kBoxPadding + kSectionGap;
  }

  // The keys' row is always there: its keys also work the word when the grid is folded.
  y += kKeyRowGap;
  if (apply) {
    // The row starts at x 0 and not at the panel's left edge, so x inside it equals x in the
    // panel, and ArrangeKeys can use kPanelRight directly.
    fKeyRow->setGeometry(0, y, kPanelRight, kKeyRowHeight);
    // Called explicitly because setGeometry with an unchanged size brings no resize event, which
    // would otherwise be what arranges the keys.
    ArrangeKeys();
  }
  y += kKeyRowHeight + kBottomMargin;
  return y;
}

void TKelBitsPanel::ArrangeKeys() {
  // Centres the 22 pixel flags in the 28 pixel row, 3 from the top. The overflow flag then stands
  // at 575 - 22 = 553 and the carry flag at 553 - 4 - 22 = 527.
  const int flagTop = (kKeyRowHeight - TKelBitsFlag::kSize) / 2;
  fOverflow->move(kPanelRight - TKelBitsFlag::kSize, flagTop);
  fCarry->move(fOverflow->x() - kFlagGap - TKelBitsFlag::kSize, flagTop);
  std::vector<QWidget*> keys;
  // The row's list of children gives the keys' order. Calling raise or lower on a key changes that
  // list and so moves the key along the row.
  for (QObject* child : fKeyRow->children())
    if (auto* w = qobject_cast<QWidget*>(child); w && w != fCarry && w != fOverflow)
      keys.push_back(w);
  if (keys.empty()) return;
  // As wide as they were designed while they fit; narrower ones when more keys come.
  const int room = fCarry->x() - kFlagGap - kKeyLeft;
  // The room is 527 - 4 - 5 = 518 pixels. Six keys could have 86 each and keep their 80; seven get
  // 518 / 7 = 74. The division drops the remainder, so the keys never run into the flags. The
  // return above for an empty row keeps it from dividing by zero.
  const int width = std::min(kKeyWidth, room / int(keys.size()));
  for (size_t i = 0; i < keys.size(); ++i) {
    const QRect r(kKeyLeft + int(i) * width, 0, width, kKeyRowHeight);
    if (keys[i]->geometry() != r) keys[i]->setGeometry(r);
  }
}

void TKelBitsPanel::Arrange() {
  const int height = Layout(fLook.LineFont, true);
  if (height != fHeight) {
    // Stored before the signal goes out. A receiver that resizes the panel brings Arrange back
    // through resizeEvent; it then finds the same height and stops, where it would otherwise
    // announce the change again and again.
    fHeight = height;
    updateGeometry();
    emit HeightChanged(height);
  }
}
