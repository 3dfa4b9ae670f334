// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bits/KelBitsGrid.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QFocusEvent>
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

#include "core/bits/KelBitsText.h"
#include "core/layouts/KelLayoutTexts.h"
#include "ui/bits/KelBitsDrawing.h"
#include "ui/widgets/KelHintStyle.h"

using namespace KelBitsDraw;

namespace {

// The grid at 96 dpi: square cells one pixel apart, a wider gap between nibbles and a wider
// one still between bytes; over each row a strip for the fields' bands, under it one for the
// position numbers.
constexpr int kCell = 15;
constexpr int kCellGap = 1;
constexpr int kNibbleGap = 5;
constexpr int kByteGap = 11;
constexpr int kBand = 4;
constexpr int kBandGap = 1;
constexpr int kNumberStrip = 12;
constexpr int kRowGap = 4;
constexpr int kRowPitch = kBand + kBandGap + kCell + kNumberStrip + kRowGap;
constexpr int kCellDigitPixels = 10;
constexpr int kNumberPixels = 9;
// Over each row while a layout is shown: the fields' names, and their brackets under them.
constexpr int kLayoutName = 10;
constexpr int kLayoutStrip = kLayoutName + 3;
constexpr int kLayoutNamePixels = 9;

QFont LayoutNameFont(const QFont& base, qreal scale) {
  QFont f = base;
  f.setPixelSize(std::max(1, int(std::lround(kLayoutNamePixels * scale))));
  return f;
}

// "bit 12 = 0x1000 = 4096" with the word "bit" in the user's language; the weights are the
// core's.
QString BitName(int bit) {
  return TKelBitsGrid::tr("bit %1").arg(bit);
}
QString BitWeightHint(int bit) {
  const QString weights = QString::fromStdString(BitWeightText(bit));
  const qsizetype equals = weights.indexOf(QLatin1String(" = "));
  return equals < 0 ? weights : BitName(bit) + weights.mid(equals);
}
// "exponent of Float: bits 23 to 30", "sign of Float: bit 31".
QString FieldHint(const TKelBitsField& field) {
  const int high = field.Low + field.Width - 1;
  return field.Width == 1
             ? TKelBitsGrid::tr("%1: bit %2").arg(field.Name).arg(field.Low)
             : TKelBitsGrid::tr("%1: bits %2 to %3").arg(field.Name).arg(field.Low).arg(high);
}

// The gap between column j and j + 1.
int GapAfter(int col) {
  const int boundary = col + 1;
  return boundary % 8 == 0 ? kByteGap : boundary % 4 == 0 ? kNibbleGap : kCellGap;
}

// Right edge of the cell in column `col` (bit k sits in column k mod 32, counted from the
// right), in the grid's logical pixels.
int CellRight(int col) {
  int x = TKelBitsGrid::kWidth;
  for (int j = 0; j < col; ++j) x -= kCell + GapAfter(j);
  return x;
}

// ---- accessibility: the grid is a group of check boxes, one per bit ---------------------------

class TKelBitCellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TKelBitCellAccessible(TKelBitsGrid* grid, int bit) : fGrid(grid), fBit(bit) {}

  bool isValid() const override { return fGrid && fBit < fGrid->BitCount(); }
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
      case QAccessible::Description: {
        // The fields it belongs to, as the band and the bracket show them.
        QString said = BitWeightHint(fBit);
        if (const TKelBitsField* field = fGrid->FieldOf(fBit))
          said = TKelBitsGrid::tr("%1, %2").arg(said, field->Name);
        if (const TKelLayout* layout = fGrid->Layout())
          for (const TKelLayoutField& f : layout->Fields)
            if (KelFieldInWord(f, fGrid->BitCount()) && fBit >= f.Lo && fBit <= f.Hi)
              said = TKelBitsGrid::tr("%1, %2").arg(said, QString::fromStdString(f.Name));
        return said;
      }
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
    if (isValid() && (name == toggleAction() || name == pressAction())) fGrid->FlipBit(fBit);
  }
  QStringList keyBindingsForAction(const QString&) const override {
    return {QStringLiteral("Space")};
  }

 private:
  QPointer<TKelBitsGrid> fGrid;
  int fBit;
};

class TKelBitsGridAccessible : public QAccessibleWidget {
 public:
  explicit TKelBitsGridAccessible(TKelBitsGrid* grid)
      : QAccessibleWidget(grid, QAccessible::Grouping, TKelBitsGrid::tr("Bits")) {}
  ~TKelBitsGridAccessible() override {
    for (const auto& [bit, id] : fCells) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return Grid()->BitCount(); }
  QAccessibleInterface* child(int index) const override {
    // Children run from the most significant bit, as on the screen.
    if (index < 0 || index >= childCount()) return nullptr;
    const int bit = childCount() - 1 - index;
    auto it = fCells.find(bit);
    if (it == fCells.end())
      it = fCells
               .emplace(bit, QAccessible::registerAccessibleInterface(
                                 new TKelBitCellAccessible(Grid(), bit)))
               .first;
    return QAccessible::accessibleInterface(it->second);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [bit, id] : fCells)
      if (QAccessible::accessibleInterface(id) == child && bit < childCount())
        return childCount() - 1 - bit;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const int bit = Grid()->BitAt(Grid()->mapFromGlobal(QPoint(x, y)));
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
  if (className == QLatin1String("TKelBitsGrid") && object && object->isWidgetType())
    return new TKelBitsGridAccessible(static_cast<TKelBitsGrid*>(object));
  return nullptr;
}

}  // namespace

// ---- the grid -----------------------------------------------------------------------------------

TKelBitsGrid::TKelBitsGrid(QWidget* parent) : QWidget(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(BitsGridAccessibleFactory);
    return true;
  }();
  (void)installed;
  setObjectName(QStringLiteral("BitsGrid"));
  setAccessibleName(tr("Bits"));
  setFocusPolicy(Qt::StrongFocus);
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
    if (fHover >= BitCount() || fHoverLayoutField >= 0) SetHover(-1, -1, -1);
    updateGeometry();
  }
  // A bracket's hint tells its value.
  if (fHoverLayoutField >= 0) setToolTip(LayoutFieldHint(fHoverLayoutField));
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

void TKelBitsGrid::SetFields(const std::vector<TKelBitsField>& fields) {
  if (fields == fFields) return;
  fFields = fields;
  SetHover(fHover, -1, fHoverLayoutField);
  update();
}

const TKelBitsField* TKelBitsGrid::FieldOf(int bit) const {
  if (bit < 0 || bit >= BitCount()) return nullptr;
  for (const TKelBitsField& f : fFields)
    if (bit >= f.Low && bit < f.Low + f.Width) return &f;
  return nullptr;
}

QColor TKelBitsGrid::BackColour() const {
  return fBack.isValid()  ? fBack
         : parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                          : palette().color(QPalette::Window);
}

QColor TKelBitsGrid::FieldColour(const TKelBitsField& field) const {
  return BandColour(field.Hue, BackColour());
}

void TKelBitsGrid::SetCurrentBit(int bit) {
  bit = std::clamp(bit, 0, BitCount() - 1);
  if (bit == fCurrent) return;
  fCurrent = bit;
  update();
  emit CurrentBitChanged(bit);
  if (hasFocus() && QAccessible::isActive()) {
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(BitCount() - 1 - bit);
    QAccessible::updateAccessibility(&focus);
  }
}

int TKelBitsGrid::HeightFor(int rows, bool layout) {
  return rows * (kRowPitch + (layout ? kLayoutStrip : 0)) - kRowGap;
}

int TKelBitsGrid::RowPitch() const {
  return kRowPitch + (fLayout ? kLayoutStrip : 0);
}

QSize TKelBitsGrid::sizeHint() const {
  return QSize(kWidth, HeightFor(Rows(), fLayout.has_value()));
}

QRect TKelBitsGrid::CellRect(int bit) const {
  if (bit < 0 || bit >= BitCount()) return QRect();
  const int row = Rows() - 1 - bit / 32;  // the top row holds the high bits
  const int right = CellRight(bit % 32);
  const int top = row * RowPitch() + (fLayout ? kLayoutStrip : 0) + kBand + kBandGap;
  return QRect(right - kCell, top, kCell, kCell);
}

void TKelBitsGrid::SetLayout(const TKelLayout* layout) {
  const bool had = fLayout.has_value();
  if (layout)
    fLayout = *layout;
  else
    fLayout.reset();
  if (had != fLayout.has_value()) updateGeometry();
  SetHover(-1, -1, -1);
  update();
}

// Each field in the word, a piece per row it reaches. A name may use half the gap on either
// side of its bracket; one wider than that is elided.
std::vector<TKelBitsGrid::TBracket> TKelBitsGrid::Brackets() const {
  std::vector<TBracket> pieces;
  if (!fLayout) return pieces;
  const QFontMetrics metrics(LayoutNameFont(fLabelFont, 1));
  for (size_t i = 0; i < fLayout->Fields.size(); ++i) {
    const TKelLayoutField& f = fLayout->Fields[i];
    if (!KelFieldInWord(f, BitCount())) continue;
    for (int high = f.Hi; high >= f.Lo;) {
      const int low = std::max(f.Lo, high / 32 * 32);
      const int highCol = high % 32, lowCol = low % 32;
      const int leftRoom = highCol == 31 ? 0 : GapAfter(highCol) / 2;
      const int rightRoom = lowCol == 0 ? 0 : GapAfter(lowCol - 1) / 2;
      const QRect top = CellRect(high), bottom = CellRect(low);
      const QRect rect(QPoint(top.left() - leftRoom, top.top() - kBandGap - kBand - kLayoutStrip),
                       QPoint(bottom.right() + rightRoom, top.top() - kBandGap - kBand - 1));
      const QString name = QString::fromStdString(f.Name);
      const QRect line(QPoint(top.left() + 1, rect.top() + kLayoutName),
                       QPoint(bottom.right() - 1, rect.top() + kLayoutName));
      pieces.push_back(
          {int(i), high, low, rect, line, metrics.elidedText(name, Qt::ElideRight, rect.width())});
      high = low - 1;
    }
  }
  return pieces;
}

int TKelBitsGrid::LayoutFieldAt(const QPoint& pos) const {
  for (const TBracket& b : Brackets())
    if (b.Rect.contains(pos)) return b.Field;
  return -1;
}

// "MODE = FAST (3), bits 3:1": the full name, whatever the bracket shows of it.
QString TKelBitsGrid::LayoutFieldHint(int field) const {
  if (!fLayout || field < 0 || field >= int(fLayout->Fields.size())) return QString();
  const TKelLayoutField& f = fLayout->Fields[size_t(field)];
  const QString value = QString::fromStdString(KelFieldEditText(f, KelFieldPattern(f, fWord)));
  const QString bits = QString::fromStdString(KelBitsText(f));
  return f.Width() == 1 ? tr("%1, bit %2").arg(value, bits) : tr("%1, bits %2").arg(value, bits);
}

// The band over a cell, reaching on to the next lower cell's band while that is of the same
// field in the same row: a field's band is one bar per row.
QRect TKelBitsGrid::BandRect(int bit) const {
  const QRect cell = CellRect(bit);
  if (cell.isNull()) return QRect();
  QRect band(cell.left(), cell.top() - kBandGap - kBand, kCell, kBand);
  const TKelBitsField* field = FieldOf(bit);
  if (field && bit % 32 != 0 && FieldOf(bit - 1) == field)
    band.setRight(CellRect(bit - 1).left() - 1);
  return band;
}

int TKelBitsGrid::BitAt(const QPoint& pos) const {
  for (int bit = 0; bit < BitCount(); ++bit)
    if (CellRect(bit).contains(pos)) return bit;
  return -1;
}

int TKelBitsGrid::FieldAt(const QPoint& pos) const {
  for (int bit = 0; bit < BitCount(); ++bit) {
    const TKelBitsField* field = FieldOf(bit);
    // The band and the gap under it, so that a band this thin is easy to point at.
    if (field && BandRect(bit).adjusted(0, -1, 0, kBandGap).contains(pos))
      return int(field - fFields.data());
  }
  return -1;
}

void TKelBitsGrid::FlipBit(int bit) {
  if (!isEnabled() || bit < 0 || bit >= BitCount()) return;
  emit BitClicked(FlipWordBit(fWord, bit, fSize));
}

void TKelBitsGrid::SetHover(int bit, int field, int layoutField) {
  if (bit == fHover && field == fHoverField && layoutField == fHoverLayoutField) return;
  fHover = bit;
  fHoverField = field;
  fHoverLayoutField = layoutField;
  setToolTip(bit >= 0           ? BitWeightHint(bit)
             : field >= 0       ? FieldHint(fFields[size_t(field)])
             : layoutField >= 0 ? LayoutFieldHint(layoutField)
                                : QString());
  // A hint already shown names the cell it was shown for; the next one follows quickly.
  if (QToolTip::isVisible()) QToolTip::hideText();
  update();
}

void TKelBitsGrid::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Drawn in device pixels, so every cell edge is sharp at 1, 1.5 and 2 times.
  const QPaintDevice* target = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
  const qreal dpr = target ? target->devicePixelRatioF() : devicePixelRatioF();
  p.scale(1 / dpr, 1 / dpr);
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
  const QColor back = BackColour();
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
    if (hasFocus() && bit == fCurrent) FrameRect(p, cell, 2 * line, focus);
    p.setFont(digitFont);
    p.setPen(set ? oneText : zeroText);
    p.drawText(cell, Qt::AlignCenter, set ? QStringLiteral("1") : QStringLiteral("0"));

    if (bit % 4 == 0) {
      const QRect strip = DeviceRect(
          QRect(logical.left() - kCell, logical.bottom() + 1, 3 * kCell, kNumberStrip), dpr);
      p.setFont(numberFont);
      p.setPen(numberInk);
      p.drawText(strip, Qt::AlignHCenter | Qt::AlignTop, QString::number(bit));
    }

    if (const TKelBitsField* field = FieldOf(bit)) {
      const QColor colour = FieldColour(*field);
      const bool hovered = enabled && int(field - fFields.data()) == fHoverField;
      p.fillRect(
          DeviceRect(BandRect(bit), dpr),
          enabled ? (hovered ? Mix(colour, numberInk, 0.35) : colour) : Mix(back, colour, 0.45));
    }
  }

  // The layout's brackets: a line over the field's cells with a tick down at each end, open
  // where the field goes on in the next row; its name over it.
  if (!fLayout) return;
  const QFont nameFont = LayoutNameFont(fLabelFont, dpr);
  const QColor hoverInk = ReadableOn(palette().color(QPalette::Highlight), back);
  p.setFont(nameFont);
  for (const TBracket& b : Brackets()) {
    const TKelLayoutField& f = fLayout->Fields[size_t(b.Field)];
    const QColor bracketInk = enabled && b.Field == fHoverLayoutField ? hoverInk : numberInk;
    const int left = b.Line.left(), right = b.Line.right(), lineY = b.Line.top();
    p.fillRect(DeviceRect(b.Line, dpr), bracketInk);
    const int tick = b.Rect.bottom() - lineY + 1;
    if (b.High == f.Hi) p.fillRect(DeviceRect(QRect(left, lineY, 1, tick), dpr), bracketInk);
    if (b.Low == f.Lo) p.fillRect(DeviceRect(QRect(right, lineY, 1, tick), dpr), bracketInk);
    if (b.Shown.isEmpty()) continue;
    p.setPen(bracketInk);
    p.drawText(DeviceRect(QRect(b.Rect.left(), b.Rect.top(), b.Rect.width(), kLayoutName), dpr),
               Qt::AlignHCenter | Qt::AlignBottom, b.Shown);
  }
}

void TKelBitsGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  fPressed = BitAt(event->position().toPoint());
  if (fPressed >= 0) SetCurrentBit(fPressed);
  fPressedLayoutField = fPressed < 0 ? LayoutFieldAt(event->position().toPoint()) : -1;
  event->accept();
}

void TKelBitsGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  const int bit = BitAt(event->position().toPoint());
  const int pressed = std::exchange(fPressed, -1);
  const int pressedField = std::exchange(fPressedLayoutField, -1);
  // A click is a press and a release on the same cell, or on the same bracket.
  if (bit >= 0 && bit == pressed) FlipBit(bit);
  if (bit < 0 && pressedField >= 0 && LayoutFieldAt(event->position().toPoint()) == pressedField)
    emit LayoutFieldClicked(pressedField);
  event->accept();
}

void TKelBitsGrid::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const int bit = BitAt(pos);
  const int field = bit < 0 ? FieldAt(pos) : -1;
  SetHover(bit, field, bit < 0 && field < 0 ? LayoutFieldAt(pos) : -1);
  QWidget::mouseMoveEvent(event);
}

void TKelBitsGrid::leaveEvent(QEvent* event) {
  SetHover(-1, -1, -1);
  QWidget::leaveEvent(event);
}

void TKelBitsGrid::keyPressEvent(QKeyEvent* event) {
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
  update();
}

void TKelBitsGrid::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void TKelBitsGrid::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) {
    if (!isEnabled()) SetHover(-1, -1, -1);
    update();
  }
}

// ---- the flags ----------------------------------------------------------------------------------

TKelBitsFlag::TKelBitsFlag(QWidget* parent, const QString& letter, const QString& name,
                           const QString& hint)
    : QWidget(parent), fLetter(letter), fName(name) {
  setToolTip(hint);
  setAccessibleDescription(HintPlainText(hint));
  setAttribute(Qt::WA_Hover);
  fFont = font();
  resize(kSize, kSize);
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
