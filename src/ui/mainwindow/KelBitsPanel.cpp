// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/KelBitsPanel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "ui/platform/KelKitColorsQt.h"
#include "ui/widgets/KelDisplayLabel.h"
#include "ui/widgets/KelHintStyle.h"

namespace {

// The grid at 96 dpi: square cells one pixel apart, a wider gap between nibbles and a wider
// one still between bytes, and under each row a strip for the position numbers.
constexpr int kCell = 15;
constexpr int kCellGap = 1;
constexpr int kNibbleGap = 5;
constexpr int kByteGap = 11;
constexpr int kNumberStrip = 12;
constexpr int kRowGap = 4;
// Both text sizes are logical pixels; painting multiplies them by the device pixel ratio, so 10
// becomes 15 at a ratio of 1.5.
constexpr int kCellDigitPixels = 10;
constexpr int kNumberPixels = 9;

// The panel below the memory display, spanning the keypad's columns (x 3 to 575).
constexpr int kPanelLeft = 3;
constexpr int kPanelRight = 575;
constexpr int kBoxPadding = 2;
constexpr int kGridGap = 6;
constexpr int kKeyRowGap = 4;
constexpr int kKeyRowHeight = 28;
constexpr int kFlagGap = 4;
constexpr int kBottomMargin = 8;
// Unlike kPanelLeft and kPanelRight, these two are measured inside the box of the lines. The
// digits begin where the caption column ends, at 6 + 64 = 70.
constexpr int kCaptionLeft = 6;
constexpr int kCaptionWidth = 64;

// Indexed by TKelBitsLine, like the tables below, so a new line needs its entry at the same
// position in each of them. These are object names and stay untranslated.
const char* const kLineNames[kKelBitsLineCount] = {
    "BitsHexLine", "BitsSignedLine", "BitsUnsignedLine", "BitsOctLine", "BitsBinLine"};
// The core's captions, for the translation tools; shown through tr().
[[maybe_unused]] constexpr const char* kCaptions[kKelBitsLineCount] = {
    QT_TRANSLATE_NOOP("TKelBitsPanel", "Hex"), QT_TRANSLATE_NOOP("TKelBitsPanel", "Signed"),
    QT_TRANSLATE_NOOP("TKelBitsPanel", "Unsigned"), QT_TRANSLATE_NOOP("TKelBitsPanel", "Oct"),
    QT_TRANSLATE_NOOP("TKelBitsPanel", "Bin")};
// Only marked for translation here; the constructor looks the texts up with the panel's tr(), so
// the context named in the macros has to stay TKelBitsPanel.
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

// A line's caption in the user's language.
QString CaptionText(TKelBitsLine line) {
  // A string_view need not end in a zero byte, which tr() relies on, hence the copy into a
  // std::string.
  const std::string_view caption = BitsLineCaption(line);
  return TKelBitsPanel::tr(std::string(caption).c_str());
}

// "bit 12 = 0x1000 = 4096" with the word "bit" in the user's language; the weights are the
// core's.
QString BitName(int bit) {
  return TKelBitsGrid::tr("bit %1").arg(bit);
}
QString BitWeightHint(int bit) {
  // Everything before the first " = " gives way to the translated bit name and the rest is kept,
  // separator included. A text without that separator is returned as it came.
  const QString weights = QString::fromStdString(BitWeightText(bit));
  const qsizetype equals = weights.indexOf(QLatin1String(" = "));
  return equals < 0 ? weights : BitName(bit) + weights.mid(equals);
}

// Blends channel by channel: t = 0 gives a, t = 1 gives b, and 0.45 lies a little nearer to a.
// Alpha is not carried over; the result is opaque.
QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                          float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// A text colour that reads on `back`: the wanted one when it does, else black or white.
QColor ReadableOn(const QColor& wanted, const QColor& back) {
  const QColor black(Qt::black), white(Qt::white);
  // The fallback is whichever of black and white contrasts more with the background, black on a
  // tie. It also serves when no valid colour was asked for.
  const QColor either = KelContrast(black, back) >= KelContrast(white, back) ? black : white;
  return wanted.isValid() ? KelReadableColor(wanted, back, either) : either;
}

// Right edge of the cell in column `col` (bit k sits in column k mod 32, counted from the
// right), in the grid's logical pixels.
int CellRight(int col) {
  // Walks from the right edge, taking off one cell and the gap that follows it for each column
  // passed. Column 4 lies 3 * (15 + 1) + (15 + 5) = 68 pixels in from the right, and column 8 lies
  // 68 + 48 + (15 + 11) = 142.
  int x = TKelBitsGrid::kWidth;
  for (int j = 0; j < col; ++j) {
    const int boundary = j + 1;  // between column j and j + 1
    x -= kCell + (boundary % 8 == 0 ? kByteGap : boundary % 4 == 0 ? kNibbleGap : kCellGap);
  }
  return x;
}

// The device pixels a logical rectangle covers, edges rounded, so neighbouring cells share
// no pixel and every edge falls on a whole device pixel at any scale.
QRect DeviceRect(const QRect& r, qreal dpr) {
  // Edges are rounded, not widths, so two rectangles that share a logical edge also share the
  // device edge. At 1.5, a cell from 10 to 25 covers device pixels 15 to 37, and the next one,
  // from 26, starts at 39.
  const int l = int(std::lround(r.left() * dpr));
  const int t = int(std::lround(r.top() * dpr));
  const int rr = int(std::lround((r.left() + r.width()) * dpr));
  const int b = int(std::lround((r.top() + r.height()) * dpr));
  // This QRect constructor takes the last pixel inside the rectangle, while rr and b are the first
  // ones outside it.
  return QRect(QPoint(l, t), QPoint(rr - 1, b - 1));
}

// Draws the frame inside r, as four filled bars. right() and bottom() name the last pixel inside,
// hence the + 1 when stepping back by the bar's width.
void FrameRect(QPainter& p, const QRect& r, int width, const QColor& colour) {
  p.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
  p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
  p.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
  p.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

// ---- accessibility: the grid is a group of check boxes, one per bit ---------------------------

class TKelBitCellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TKelBitCellAccessible(TKelBitsGrid* grid, int bit) : fGrid(grid), fBit(bit) {}

  // A cell object outlives a change of word size: with a 32-bit word the object for bit 40 turns
  // invalid, and it is valid again once the word has 64 bits. The QPointer covers a grid that has
  // been destroyed.
  bool isValid() const override { return fGrid && fBit < fGrid->BitCount(); }
  // A bit has no QObject of its own; it is only a rectangle painted by the grid.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return fGrid ? fGrid->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return fGrid ? QAccessible::queryAccessibleInterface(fGrid.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return QString();
    switch (t) {
      case QAccessible::Name:
        return BitName(fBit);
      case QAccessible::Description:
        return BitWeightHint(fBit);
      case QAccessible::Value:
        return fGrid->BitSet(fBit) ? QStringLiteral("1") : QStringLiteral("0");
      default:
        return QString();
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return QRect();
    const QRect r = fGrid->CellRect(fBit);
    // CellRect answers in the grid's coordinates, whereas accessibility clients expect screen
    // coordinates.
    return QRect(fGrid->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::CheckBox; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    s.checkable = true;
    s.checked = fGrid->BitSet(fBit);
    s.focusable = true;
    // Keyboard focus belongs to the grid as a whole, so a cell counts as focused only while the
    // grid has the focus and this is its current bit.
    s.focused = fGrid->hasFocus() && fGrid->CurrentBit() == fBit;
    s.disabled = !fGrid->isEnabled();
    s.invisible = !fGrid->isVisible();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }
  QStringList actionNames() const override { return {toggleAction()}; }
  void doAction(const QString& name) override {
    // Takes the same way as a click, through FlipBit, so the checked state changes only when the
    // grid is given the new word.
    if (isValid() && (name == toggleAction() || name == pressAction())) fGrid->FlipBit(fBit);
  }
  QStringList keyBindingsForAction(const QString&) const override {
    return {QStringLiteral("Space")};
  }

 private:
  QPointer<TKelBitsGrid> fGrid;
  int fBit;
};

// Presents the grid as a group whose children are made on demand. The cells are stored by bit
// number, not by child index, because a change of word size shifts the indexes but leaves each
// bit's object usable.
class TKelBitsGridAccessible : public QAccessibleWidget {
 public:
  explicit TKelBitsGridAccessible(TKelBitsGrid* grid)
      : QAccessibleWidget(grid, QAccessible::Grouping, TKelBitsGrid::tr("Bits")) {}
  ~TKelBitsGridAccessible() override {
    // The cells were registered with Qt's accessibility cache, which holds them by id, so they
    // have to be deleted there when the group goes.
    for (const auto& [bit, id] : fCells) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return Grid()->BitCount(); }
  QAccessibleInterface* child(int index) const override {
    // Children run from the most significant bit, as on the screen.
    if (index < 0 || index >= childCount()) return nullptr;
    // In a 64-bit word child 0 is bit 63 and child 63 is bit 0. The same subtraction turns a bit
    // back into an index in the methods below.
    const int bit = childCount() - 1 - index;
    // The map is mutable because this const query fills it. Each bit is registered once and later
    // calls return the same interface, which indexOfChild relies on when it compares pointers.
    auto it = fCells.find(bit);
    if (it == fCells.end())
      it = fCells
               .emplace(bit, QAccessible::registerAccessibleInterface(
                                 new TKelBitCellAccessible(Grid(), bit)))
               .first;
    return QAccessible::accessibleInterface(it->second);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Cells left over from a wider word stay in the map; the test against childCount() keeps them
    // from yielding a negative index.
    for (const auto& [bit, id] : fCells)
      if (QAccessible::accessibleInterface(id) == child && bit < childCount())
        return childCount() - 1 - bit;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const int bit = Grid()->BitAt(Grid()->mapFromGlobal(QPoint(x, y)));
    // A point in a gap or on the position numbers belongs to no cell, and so to no child.
    return bit < 0 ? nullptr : child(childCount() - 1 - bit);
  }
  QAccessibleInterface* focusChild() const override {
    if (!Grid()->hasFocus()) return nullptr;
    return child(childCount() - 1 - Grid()->CurrentBit());
  }

 private:
  TKelBitsGrid* Grid() const { return static_cast<TKelBitsGrid*>(widget()); }
  mutable std::map<int, QAccessible::Id> fCells;
};

QAccessibleInterface* BitsGridAccessibleFactory(const QString& className, QObject* object) {
  // Qt asks the installed factories by class name; returning nullptr for other classes leaves
  // those to other factories.
  if (className == QLatin1String("TKelBitsGrid") && object && object->isWidgetType())
    return new TKelBitsGridAccessible(static_cast<TKelBitsGrid*>(object));
  return nullptr;
}

// The sunken box of the lines, drawn like the value display.
class TKelBitsBox : public QWidget {
 public:
  using QWidget::QWidget;
  // SetLook writes this directly after casting the panel's fBox to this class, so fBox has to
  // remain a TKelBitsBox.
  QColor Back = QColor(0xe3, 0xe3, 0xe3);

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, Back);
    // Dark edges at the top and left with light ones at the bottom and right make the box look
    // sunken. The light pair is drawn last and so takes the corners they share.
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), Back.darker(170));
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), Back.darker(170));
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Back.lighter(125));
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), Back.lighter(125));
  }
};

}  // namespace

// ---- one line -----------------------------------------------------------------------------------

TKelBitsLineLabel::TKelBitsLineLabel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void TKelBitsLineLabel::SetDigits(const std::string& digits, TKelBitsLine line) {
  // The bare digits are kept for copying, apart from the text shown, which may be grouped. An
  // empty string leaves nothing to copy.
  fDigits = QString::fromStdString(digits);
  const QString shown = QString::fromStdString(BitsLineShown(digits, line));
  // Unchanged text needs no new fit, which saves the repeated measuring each time the same word is
  // shown again.
  if (shown == text()) return;
  setText(shown);
  FitFont(fFont);
}

void TKelBitsLineLabel::FitFont(const QFont& font) {
  // The wanted font is stored before the visibility test so that showEvent can fit it later. Each
  // fit starts from this font and not from the shrunken one in use, so the text can grow again
  // when it gets shorter or the line wider.
  fFont = font;
  // Fitting measures the text again and again; a hidden line (the panel starts hidden) is
  // fitted when it is shown.
  if (!isVisible()) return;
  // Shrinking in half points keeps the text as large as the room allows.
  const QFont f = FontFittingWidth(font, text(), contentsRect().width(), 0.5, 5);
  // Setting an equal font would only cause needless layout and repainting.
  if (f != this->font()) setFont(f);
}

void TKelBitsLineLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || fDigits.isEmpty()) {
    QLabel::mouseDoubleClickEvent(event);
    return;
  }
  // The whole line, never one group of it, and only its digits.
  setSelection(0, int(text().size()));
  // The clipboard gets the stored digits, not the selected text, so nothing added for display is
  // copied.
  QGuiApplication::clipboard()->setText(fDigits);
  event->accept();
  emit Copied(fDigits);
}

void TKelBitsLineLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  FitFont(fFont);
}

void TKelBitsLineLabel::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  FitFont(fFont);
}

// ---- the grid -----------------------------------------------------------------------------------

TKelBitsGrid::TKelBitsGrid(QWidget* parent) : QWidget(parent) {
  // The factory is global to the process, so the static initialiser installs it once, with the
  // first grid, however many grids are made.
  static const bool installed = [] {
    QAccessible::installFactory(BitsGridAccessibleFactory);
    return true;
  }();
  (void)installed;
  setObjectName(QStringLiteral("BitsGrid"));
  setAccessibleName(tr("Bits"));
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, move events arrive only while a button is held, and hovering would neither
  // mark a cell nor set its tooltip.
  setMouseTracking(true);
  setAttribute(Qt::WA_Hover);
  fLabelFont = font();
}

void TKelBitsGrid::ShowWord(TKelUInt128 word, TKelBitSize size) {
  word &= WordMask(WordBits(size));
  if (word == fWord && size == fSize) return;
  const bool resized = size != fSize;
  fWord = word;
  fSize = size;
  if (resized) {
    fCurrent = std::clamp(fCurrent, 0, BitCount() - 1);
    if (fHover >= BitCount()) SetHover(-1);
    updateGeometry();
  }
  update();
}

void TKelBitsGrid::SetColours(const QColor& face, const QColor& ink, const QColor& back) {
  fFace = face;
  fInk = ink;
  fBack = back;
  update();
}

void TKelBitsGrid::SetLabelFont(const QFont& font) {
  fLabelFont = font;
  update();
}

void TKelBitsGrid::SetCurrentBit(int bit) {
  // Clamping lets the arrow keys pass a bit one beyond either end: the result equals the current
  // bit and the call returns without a signal.
  bit = std::clamp(bit, 0, BitCount() - 1);
  if (bit == fCurrent) return;
  fCurrent = bit;
  update();
  emit CurrentBitChanged(bit);
  // The focus stays on the same widget when the current bit moves, so Qt sends no focus event by
  // itself; a screen reader is told here which child now has it.
  if (hasFocus() && QAccessible::isActive()) {
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(BitCount() - 1 - bit);
    QAccessible::updateAccessibility(&focus);
  }
}

int TKelBitsGrid::HeightFor(int rows) {
  // Each row counts its cells and the number strip, with gaps only between rows: one row needs 15
  // + 12 = 27 pixels, two need 54 + 4 = 58.
  return rows * (kCell + kNumberStrip) + (rows - 1) * kRowGap;
}

QSize TKelBitsGrid::sizeHint() const {
  return QSize(kWidth, HeightFor(Rows()));
}

QRect TKelBitsGrid::CellRect(int bit) const {
  if (bit < 0 || bit >= BitCount()) return QRect();
  // With two rows, bit 37 is in row 0 at column 5, and bit 5 is right below it in row 1, 15 + 12 +
  // 4 = 31 pixels further down.
  const int row = Rows() - 1 - bit / 32;  // the top row holds the high bits
  const int right = CellRight(bit % 32);
  return QRect(right - kCell, row * (kCell + kNumberStrip + kRowGap), kCell, kCell);
}

int TKelBitsGrid::BitAt(const QPoint& pos) const {
  // Searching the cell rectangles keeps hit testing in step with the layout in CellRect. The gaps
  // and number strips match no cell and give -1.
  for (int bit = 0; bit < BitCount(); ++bit)
    if (CellRect(bit).contains(pos)) return bit;
  return -1;
}

void TKelBitsGrid::FlipBit(int bit) {
  if (!isEnabled() || bit < 0 || bit >= BitCount()) return;
  // fWord is left alone: the listener receives the whole flipped word and decides what to show.
  // Refusing while disabled also covers keys and screen readers.
  emit BitClicked(FlipWordBit(fWord, bit, fSize));
}

void TKelBitsGrid::SetHover(int bit) {
  if (bit == fHover) return;
  fHover = bit;
  // The tooltip belongs to the whole widget, so its text is replaced whenever the mouse enters
  // another cell and emptied between cells.
  setToolTip(bit < 0 ? QString() : BitWeightHint(bit));
  // A hint already shown names the cell it was shown for; the next one follows quickly.
  if (QToolTip::isVisible()) QToolTip::hideText();
  update();
}

void TKelBitsGrid::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Drawn in device pixels, so every cell edge is sharp at 1, 1.5 and 2 times.
  const QPaintDevice* target = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
  // The ratio comes from the device really painted on, which may differ from the widget's own, for
  // instance when the grid is rendered into a pixmap.
  const qreal dpr = target ? target->devicePixelRatioF() : devicePixelRatioF();
  // From here on one painter unit is one device pixel, so rectangles, line widths and font sizes
  // all have to be multiplied by dpr.
  p.scale(1 / dpr, 1 / dpr);
  // Rounded down but at least 1: frames are one device pixel wide at 1 and 1.5, and two at 2.
  const int line = std::max(1, int(std::floor(dpr)));

  const bool enabled = isEnabled();
  const QColor face = fFace.isValid() ? fFace : palette().color(QPalette::Button);
  const QColor ink = ReadableOn(fInk, face);
  // Set bits are ink on the face's colour inverted: the two states differ in brightness
  // whatever the colours; disabled, both fade towards the face.
  const QColor oneFill = enabled ? ink : Mix(face, ink, 0.45);
  const QColor oneText = face;
  const QColor zeroFill = face;
  const QColor zeroText = enabled ? ink : Mix(face, ink, 0.45);
  const QColor zeroFrame = Mix(face, ink, enabled ? 0.45 : 0.25);
  // A set cell keeps an edge of its own where the window behind it has the ink's colour.
  const QColor oneFrame = Mix(oneFill, face, 0.3);
  const QColor focus = palette().color(QPalette::Highlight);

  QFont digitFont = fLabelFont;
  digitFont.setPixelSize(std::max(1, int(std::lround(kCellDigitPixels * dpr))));
  digitFont.setBold(true);
  QFont numberFont = fLabelFont;
  numberFont.setPixelSize(std::max(1, int(std::lround(kNumberPixels * dpr))));
  const QColor back = fBack.isValid()  ? fBack
                      : parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                       : palette().color(QPalette::Window);
  // The position numbers stand on the panel and not on a cell, so their colour is checked against
  // the panel's background instead of the cell face.
  const QColor numberInk =
      ReadableOn(enabled ? palette().color(QPalette::WindowText)
                         : palette().color(QPalette::Disabled, QPalette::WindowText),
                 back);

  for (int bit = 0; bit < BitCount(); ++bit) {
    const QRect logical = CellRect(bit);
    const QRect cell = DeviceRect(logical, dpr);
    const bool set = BitSet(bit);
    p.fillRect(cell, set ? oneFill : zeroFill);
    FrameRect(p, cell, line, set ? oneFrame : zeroFrame);
    // As the keys' captions under the mouse.
    if (enabled && bit == fHover) FrameRect(p, cell, line, KelHoverColour(face));
    // Drawn after the normal and hover frames and twice as wide, so the focus mark stays visible
    // on a cell that is also under the mouse.
    if (hasFocus() && bit == fCurrent) FrameRect(p, cell, 2 * line, focus);
    p.setFont(digitFont);
    p.setPen(set ? oneText : zeroText);
    p.drawText(cell, Qt::AlignCenter, set ? QStringLiteral("1") : QStringLiteral("0"));

    // Only the lowest bit of each nibble is numbered. The strip is three cells wide and centred on
    // the cell, which gives a two-digit number room on both sides.
    if (bit % 4 == 0) {
      const QRect strip = DeviceRect(
          QRect(logical.left() - kCell, logical.bottom() + 1, 3 * kCell, kNumberStrip), dpr);
      p.setFont(numberFont);
      p.setPen(numberInk);
      p.drawText(strip, Qt::AlignHCenter | Qt::AlignTop, QString::number(bit));
    }
  }
}

void TKelBitsGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  // The press only remembers the cell and makes it current; the flip waits for the release.
  // Outside the cells fPressed becomes -1.
  fPressed = BitAt(event->position().toPoint());
  if (fPressed >= 0) SetCurrentBit(fPressed);
  event->accept();
}

void TKelBitsGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  const int bit = BitAt(event->position().toPoint());
  // Cleared on every left release, so a later release without its own press cannot flip a bit.
  // Pressing on bit 5 and letting go on bit 6 flips neither.
  const int pressed = std::exchange(fPressed, -1);
  // A click is a press and a release on the same cell.
  if (bit >= 0 && bit == pressed) FlipBit(bit);
  event->accept();
}

void TKelBitsGrid::mouseMoveEvent(QMouseEvent* event) {
  SetHover(BitAt(event->position().toPoint()));
  QWidget::mouseMoveEvent(event);
}

void TKelBitsGrid::leaveEvent(QEvent* event) {
  SetHover(-1);
  QWidget::leaveEvent(event);
}

void TKelBitsGrid::keyPressEvent(QKeyEvent* event) {
  // Combinations with Ctrl, Alt or Meta are passed on, so shortcuts such as Ctrl+Left do not move
  // the current bit. Shift is not tested and changes nothing here.
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    QWidget::keyPressEvent(event);
    return;
  }
  // Left goes towards the top bit, as on the screen; up and down change rows of 32.
  switch (event->key()) {
    case Qt::Key_Left:
      SetCurrentBit(fCurrent + 1);
      break;
    case Qt::Key_Right:
      SetCurrentBit(fCurrent - 1);
      break;
    case Qt::Key_Up:
      // The test is needed because SetCurrentBit would clamp: in a 32-bit word, Up from bit 5
      // would jump to bit 31 instead of staying put. Down has the same guard against landing on
      // bit 0.
      if (fCurrent + 32 < BitCount()) SetCurrentBit(fCurrent + 32);
      break;
    case Qt::Key_Down:
      if (fCurrent - 32 >= 0) SetCurrentBit(fCurrent - 32);
      break;
    case Qt::Key_Home:
      SetCurrentBit(BitCount() - 1);
      break;
    case Qt::Key_End:
      SetCurrentBit(0);
      break;
    case Qt::Key_Space:
      FlipBit(fCurrent);
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void TKelBitsGrid::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The frame around the current bit is drawn only while the grid has the focus, so gaining or
  // losing it needs a repaint.
  update();
}

void TKelBitsGrid::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void TKelBitsGrid::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) {
    // A disabled grid takes no clicks, so it should not keep a marked cell or its tooltip either.
    // The repaint brings the faded or full colours.
    if (!isEnabled()) SetHover(-1);
    update();
  }
}

// ---- the flags ----------------------------------------------------------------------------------

TKelBitsFlag::TKelBitsFlag(QWidget* parent, const QString& letter, const QString& name,
                           const QString& hint)
    : QWidget(parent), fLetter(letter), fName(name) {
  setToolTip(hint);
  // The hint carries markup for the tooltip; a screen reader gets it as plain text.
  setAccessibleDescription(HintPlainText(hint));
  setAttribute(Qt::WA_Hover);
  fFont = font();
  resize(kSize, kSize);
  // SetOn returns early when the state does not change, so the first accessible name has to be set
  // here.
  Announce();
}

void TKelBitsFlag::SetOn(bool on) {
  if (on == fOn) return;
  fOn = on;
  Announce();
  update();
}

// A screen reader hears the state with the name, as a lamp shows it.
void TKelBitsFlag::Announce() {
  setAccessibleName((fOn ? tr("%1 set") : tr("%1 clear")).arg(fName));
}

void TKelBitsFlag::SetColours(const QColor& face, const QColor& ink) {
  fFace = face;
  fInk = ink;
  update();
}

void TKelBitsFlag::SetLabelFont(const QFont& font) {
  fFont = font;
  update();
}

void TKelBitsFlag::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPaintDevice* target = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
  const qreal dpr = target ? target->devicePixelRatioF() : devicePixelRatioF();
  p.scale(1 / dpr, 1 / dpr);
  const int line = std::max(1, int(std::floor(dpr)));
  const QColor face = fFace.isValid() ? fFace : palette().color(QPalette::Button);
  const QColor ink = ReadableOn(fInk, face);
  // As a bit of the grid: set is ink with the face's colour as text; clear only faintly lettered.
  const QRect cell = DeviceRect(rect(), dpr);
  p.fillRect(cell, fOn ? ink : face);
  FrameRect(p, cell, line, fOn ? Mix(ink, face, 0.3) : Mix(face, ink, 0.45));
  QFont f = fFont;
  f.setPixelSize(std::max(1, int(std::lround(12 * dpr))));
  f.setBold(true);
  p.setFont(f);
  p.setPen(fOn ? face : Mix(face, ink, 0.45));
  p.drawText(cell, Qt::AlignCenter, fLetter);
}

// ---- the panel ----------------------------------------------------------------------------------

TKelBitsPanel::TKelBitsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BitsPanel"));
  setAccessibleName(tr("Bits Panel"));
  auto* box = new TKelBitsBox(this);
  box->setObjectName(QStringLiteral("BitsLinesBox"));
  fBox = box;
  for (int i = 0; i < kKelBitsLineCount; ++i) {
    const QString captionString = CaptionText(TKelBitsLine(i));
    auto* caption = new QLabel(captionString, fBox);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption->setAccessibleName(captionString);
    fCaptions[i] = caption;
    auto* line = new TKelBitsLineLabel(fBox);
    line->setObjectName(QLatin1String(kLineNames[i]));
    line->setAccessibleName(tr(kAccessibleNames[i]));
    line->setToolTip(tr(kHints[i]));
    caption->setBuddy(line);
    // Copies, context menus and flipped bits are passed on as the panel's own signals, so users of
    // the panel need not connect to its children.
    connect(line, &TKelBitsLineLabel::Copied, this, &TKelBitsPanel::LineCopied);
    line->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(line, &QWidget::customContextMenuRequested, this, [this, i, line](const QPoint& pos) {
      // The position arrives in the line's coordinates and is sent on as a screen position, ready
      // for opening a menu.
      emit LineMenuRequested(TKelBitsLine(i), line->mapToGlobal(pos));
    });
    fLines[i] = line;
  }
  fGrid = new TKelBitsGrid(this);
  connect(fGrid, &TKelBitsGrid::BitClicked, this, &TKelBitsPanel::BitClicked);
  fKeyRow = new QWidget(this);
  fKeyRow->setObjectName(QStringLiteral("BitsKeyRow"));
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
  // These two calls come last: both reach the lines and the grid and end in Arrange, which also
  // moves the flags, so every child has to exist by now.
  SetLook(fLook);
  ShowWord(0, eb64Bits);
}

void TKelBitsPanel::ShowWord(TKelUInt128 word, TKelBitSize size) {
  fError = false;
  const TKelBitsLines lines = BitsLines(TKelWord::FromBits(word), size);
  for (int i = 0; i < kKelBitsLineCount; ++i)
    fLines[i]->SetDigits(lines.Digits[i], TKelBitsLine(i));
  fGrid->ShowWord(word, size);
  fGrid->setEnabled(true);
  Arrange();
}

void TKelBitsPanel::ShowError(TKelBitSize size) {
  fError = true;
  for (int i = 0; i < kKelBitsLineCount; ++i) fLines[i]->SetDigits(std::string(), TKelBitsLine(i));
  // The size is still passed on, so the grid keeps the row count of the chosen word while no value
  // is shown. Being disabled, it neither flips bits nor marks a hovered cell.
  fGrid->ShowWord(0, size);
  fGrid->setEnabled(false);
  ShowFlags({});
  Arrange();
}

void TKelBitsPanel::ShowFlags(TKelWordFlags flags) {
  fCarry->SetOn(flags.Carry);
  fOverflow->SetOn(flags.Overflow);
}

void TKelBitsPanel::SetLook(const TKelBitsLook& look) {
  // Stored first because Arrange, at the end, takes the line height from fLook.
  fLook = look;
  static_cast<TKelBitsBox*>(fBox)->Back = look.LineBack;
  const QColor text = ReadableOn(look.LineText, look.LineBack);
  QPalette pal = fBox->palette();
  pal.setColor(QPalette::WindowText, text);
  pal.setColor(QPalette::Text, text);
  QPalette captionPal = pal;
  captionPal.setColor(QPalette::WindowText, Mix(text, look.LineBack, 0.35));
  QFont captionFont = look.LineFont;
  // Captions are 0.85 of the line font but at least 5 points: 10 points give 8.5, while 5 would
  // give 4.25 and are held at 5.
  captionFont.setPointSizeF(std::max(5.0, look.LineFont.pointSizeF() * 0.85));
  // A large font leaves the digits their room: the captions keep to their column.
  QString widest;
  for (int i = 0; i < kKelBitsLineCount; ++i) {
    const QString text = CaptionText(TKelBitsLine(i));
    if (QFontMetrics(captionFont).horizontalAdvance(text) >
        QFontMetrics(captionFont).horizontalAdvance(widest))
      widest = text;
  }
  // Fitting the widest translated caption once gives all of them the same size, where fitting each
  // alone would leave them uneven.
  captionFont = FontFittingWidth(captionFont, widest, kCaptionWidth, 0.5, 5);
  for (int i = 0; i < kKelBitsLineCount; ++i) {
    fLines[i]->setPalette(pal);
    // While the panel is hidden this only stores the font; each line is fitted when it is shown.
    fLines[i]->FitFont(look.LineFont);
    fCaptions[i]->setPalette(captionPal);
    fCaptions[i]->setFont(captionFont);
  }
  fGrid->SetColours(look.CellFace, look.CellInk, look.PanelBack);
  fGrid->SetLabelFont(look.LineFont);
  for (TKelBitsFlag* flag : {fCarry, fOverflow}) {
    flag->SetColours(look.CellFace, look.CellInk);
    flag->SetLabelFont(look.LineFont);
  }
  fBox->update();
  Arrange();
}

int TKelBitsPanel::LineHeight() const {
  return QFontMetrics(fLook.LineFont).height() + 1;
}

int TKelBitsPanel::PanelHeight() const {
  return PanelHeightFor(fLook.LineFont);
}

int TKelBitsPanel::PanelHeightFor(const QFont& lineFont) const {
  // Adds up the same parts that Arrange places, so a change to one needs the same change in the
  // other. With a font height of 16, five lines and two rows: 5 * 17 + 4 = 89 for the box, then 6
  // + 58 + 4 + 28 + 8, making 193.
  const int box = kKelBitsLineCount * (QFontMetrics(lineFont).height() + 1) + 2 * kBoxPadding;
  return box + kGridGap + TKelBitsGrid::HeightFor(fGrid->Rows()) + kKeyRowGap + kKeyRowHeight +
         kBottomMargin;
}

QSize TKelBitsPanel::sizeHint() const {
  return QSize(kPanelRight + 12, PanelHeight());
}

void TKelBitsPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
}

void TKelBitsPanel::Arrange() {
  const int lh = LineHeight();
  const int boxHeight = kKelBitsLineCount * lh + 2 * kBoxPadding;
  fBox->setGeometry(kPanelLeft, 0, kPanelRight - kPanelLeft, boxHeight);
  const int valueLeft = kCaptionLeft + kCaptionWidth;
  for (int i = 0; i < kKelBitsLineCount; ++i) {
    const int y = kBoxPadding + i * lh;
    fCaptions[i]->setGeometry(kCaptionLeft, y, kCaptionWidth, lh);
    // The digits get what the caption column leaves, less a right margin equal to the left one:
    // 572 - 70 - 6 = 496 pixels.
    fLines[i]->setGeometry(valueLeft, y, fBox->width() - valueLeft - kCaptionLeft, lh);
  }
  fGrid->setGeometry(kPanelRight - TKelBitsGrid::kWidth, boxHeight + kGridGap, TKelBitsGrid::kWidth,
                     TKelBitsGrid::HeightFor(fGrid->Rows()));
  // The keys at their own places from the left, the flags at the right under bit 0.
  fKeyRow->setGeometry(0, fGrid->geometry().bottom() + 1 + kKeyRowGap, kPanelRight, kKeyRowHeight);
  const int flagTop = (kKeyRowHeight - TKelBitsFlag::kSize) / 2;
  // The key row starts at x 0 of the panel, so x positions inside it equal the panel's. Overflow
  // therefore ends at kPanelRight like the grid, with Carry to its left.
  fOverflow->move(kPanelRight - TKelBitsFlag::kSize, flagTop);
  fCarry->move(fOverflow->x() - kFlagGap - TKelBitsFlag::kSize, flagTop);
  const int height = PanelHeight();
  if (height != fHeight) {
    // Stored before the signal goes out: if a listener resizes the panel, resizeEvent runs Arrange
    // again, finds the height unchanged and the round ends there.
    fHeight = height;
    updateGeometry();
    emit HeightChanged(height);
  }
}
