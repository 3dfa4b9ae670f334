// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bits/KelLayoutFields.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <numeric>

#include "core/layouts/KelLayoutTexts.h"
#include "core/text/KelKitDigits.h"
#include "ui/bits/KelBitsDrawing.h"
#include "ui/widgets/KelTextField.h"

using namespace KelBitsDraw;

namespace {

// Pixels in the rows box: the margin before the names, then the gap that Arrange puts between
// columns, inside the value edit as well as between the widgets.
constexpr int kLeft = 6;
constexpr int kColumnGap = 12;

// Shift and the keypad flag are not looked at, so the keypad's Enter counts as plain too.
bool PlainKey(const QKeyEvent* event) {
  return !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// The field's bits in hex, all the digits of its width: "0x3", "0x0A".
QString HexText(const TKelLayoutField& field, TKelUInt128 pattern) {
  // The digit count is the width divided by four, rounded up: 2 bits give (2 + 3) / 4 = 1 digit, 5
  // bits give 2, 9 bits give 3.
  return QStringLiteral("0x") +
         QString::fromStdString(DigitsOf(pattern, bdHex, (field.Width() + 3) / 4));
}

}  // namespace

// ---- a field's value ----------------------------------------------------------------------------

TKelFieldValueEdit::TKelFieldValueEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setReadOnly(true);
  // Hover makes Qt repaint the line as the mouse enters and leaves, which the faint frame in
  // paintEvent depends on.
  setAttribute(Qt::WA_Hover);
  setMaxLength(200);
}

// Empty parts drop out, so a value without a name reads "0x3, 3" and a field above the word reads
// just "-".
QString TKelFieldValueEdit::ShownText() const {
  QStringList parts;
  for (const QString& part : {fHex, fDec, fName})
    if (!part.isEmpty()) parts << part;
  return parts.join(QStringLiteral(", "));
}

// The three parts are stored even during an edit, so EndEdit shows the newest value and not the
// one the edit began with. The repaint is asked for separately because paintEvent draws from these
// parts, not from the line's text.
void TKelFieldValueEdit::SetValue(const QString& hex, const QString& dec, const QString& name) {
  if (hex == fHex && dec == fDec && name == fName) return;
  fHex = hex;
  fDec = dec;
  fName = name;
  // What is being typed stays until Enter or until the line is left.
  if (!fEditing) setText(ShownText());
  update();
}

// Offered while it is edited; shown, it takes no typing, so nothing is completed then.
void TKelFieldValueEdit::SetValueNames(const QStringList& names) {
  // The first list that isn't empty stays for the life of the edit. SetLayout makes new edits for
  // each layout, so a completer never has to change its names.
  if (names.isEmpty() || fCompleter) return;
  fCompleter = new QCompleter(names, this);
  fCompleter->setCaseSensitivity(Qt::CaseInsensitive);
  fCompleter->setCompletionMode(QCompleter::PopupCompletion);
  setCompleter(fCompleter);
}

void TKelFieldValueEdit::SetColumns(int hexRight, int decRight, int nameLeft) {
  fHexRight = hexRight;
  fDecRight = decRight;
  fNameLeft = nameLeft;
  update();
}

// Taking the focus comes first: another value being edited then loses it, and its focusOutEvent
// puts that value back. Called again during an edit, this starts over from the stored value and
// drops what was typed.
void TKelFieldValueEdit::BeginEdit() {
  if (!isEnabled()) return;
  if (!hasFocus()) setFocus(Qt::OtherFocusReason);
  fEditing = true;
  fRefused = false;
  setReadOnly(false);
  // What a value name is typed into; a number is typed too.
  KelMarkTextField(this, true);
  setText(fName.isEmpty() ? fHex : fName);
  setModified(false);
  selectAll();
  update();
}

// Does nothing outside an edit, so focusOutEvent can call it freely. The flag falls before the
// other steps, so a nested call returns at once. After an accepted Enter the text shown is
// whatever SetValue stored last, not what was typed.
void TKelFieldValueEdit::EndEdit() {
  if (!fEditing) return;
  fEditing = false;
  if (fCompleter) fCompleter->popup()->hide();
  KelMarkTextField(this, false);
  setReadOnly(true);
  setText(ShownText());
  setModified(false);
  deselect();
  update();
}

// The flag is what keyPressEvent reads after its signal, so it is set even if the edit has ended
// by then; the focus and the selection matter only while the typed text is still there.
void TKelFieldValueEdit::Refused() {
  fRefused = true;
  if (!fEditing) return;
  setFocus(Qt::OtherFocusReason);
  selectAll();
}

void TKelFieldValueEdit::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (!fEditing) {
    if (enter && PlainKey(event)) {
      event->accept();
      BeginEdit();
      return;
    }
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (enter && PlainKey(event)) {
    event->accept();
    if (fCompleter) fCompleter->popup()->hide();
    // Cleared before the signal, since the owner answers during the emit by way of Refused, and
    // the check after it tells a refusal from an accepted text. The slot has to leave this edit
    // alive until it returns: SetLayout deletes the edits, so it must not be called from there.
    fRefused = false;
    // The owner enters it, or refuses it (Refused) and the text stays.
    emit Entered(text());
    if (!fRefused) EndEdit();
    return;
  }
  if (key == Qt::Key_Escape && PlainKey(event)) {
    event->accept();
    EndEdit();
    return;
  }
  // Down offers every value name.
  if (key == Qt::Key_Down && PlainKey(event) && fCompleter && !fCompleter->popup()->isVisible()) {
    event->accept();
    fCompleter->setCompletionPrefix(QString());
    fCompleter->complete();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TKelFieldValueEdit::mousePressEvent(QMouseEvent* event) {
  // The press that opens the edit goes no further, as the line would place its cursor and lose the
  // selection BeginEdit made. Later presses reach the line as usual.
  if (!fEditing && event->button() == Qt::LeftButton && isEnabled()) {
    event->accept();
    BeginEdit();
    return;
  }
  QLineEdit::mousePressEvent(event);
}

void TKelFieldValueEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Another window (a message, the names' pop-up) leaves the text as it is; going elsewhere
  // in the window puts the value back.
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  EndEdit();
}

void TKelFieldValueEdit::paintEvent(QPaintEvent* event) {
  const QColor text =
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
  const QColor back = palette().color(QPalette::Base);
  // Only an edit in progress is drawn by QLineEdit. Otherwise the columns are painted from the
  // stored parts, and the line's own text serves the screen reader.
  if (fEditing) {
    QLineEdit::paintEvent(event);
  } else {
    QPainter p(this);
    p.fillRect(rect(), back);
    p.setPen(text);
    const QRect r = rect();
    // Hex and decimal are right-aligned to edges that Arrange gives alike to every row, so their
    // digits line up down the list.
    p.drawText(QRect(0, 0, fHexRight, r.height()), Qt::AlignRight | Qt::AlignVCenter, fHex);
    p.drawText(QRect(fHexRight, 0, fDecRight - fHexRight, r.height()),
               Qt::AlignRight | Qt::AlignVCenter, fDec);
    const QFontMetrics m(font());
    // Two pixels stay free at the right for the frame: 200 wide with the name at 120 leaves 78. A
    // line too narrow for the name gets 0, not a negative width.
    const int room = std::max(0, r.width() - fNameLeft - 2);
    p.drawText(QRect(fNameLeft, 0, room, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
               m.elidedText(fName, Qt::ElideRight, room));
  }
  // Framed while it has the keyboard, faintly under the mouse: it can be typed into.
  if (!hasFocus() && !(underMouse() && isEnabled())) return;
  // The painter above has gone out of scope by now; a widget takes only one active painter at a
  // time.
  QPainter p(this);
  const QColor frame =
      hasFocus() ? ReadableOn(palette().color(QPalette::Highlight), back) : Mix(back, text, 0.35);
  FrameRect(p, rect(), 1, frame);
}

// ---- the list -----------------------------------------------------------------------------------

TKelLayoutFieldList::TKelLayoutFieldList(QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("LayoutFieldList"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Arrange sizes the rows box itself, so the scroll area must not stretch it.
  setWidgetResizable(false);
  // The list takes no focus of its own; the keyboard goes to the value edits.
  setFocusPolicy(Qt::NoFocus);
  fRowsBox = new QWidget;
  fRowsBox->setObjectName(QStringLiteral("LayoutFieldRows"));
  fRowsBox->setAutoFillBackground(true);
  setWidget(fRowsBox);
  viewport()->setAutoFillBackground(true);
  fLineFont = fCaptionFont = font();
}

// Keeps a copy, so the caller's layout needn't outlive the call. Row order and field index differ
// after the sort: fRows follows the screen, while TRow::Field and the public methods use the index
// in fLayout.Fields.
void TKelLayoutFieldList::SetLayout(const TKelLayout* layout) {
  for (TRow& r : fRows) {
    delete r.Name;
    delete r.Bits;
    delete r.Value;
  }
  fRows.clear();
  fLayout = layout ? *layout : TKelLayout();
  std::vector<int> order(fLayout.Fields.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indexes, not fields: fields at 7..4, 31..16 and 3..0 give the order 1, 0, 2. With the
  // same top bit the field with the higher low bit comes first, and fields with equal bits keep
  // the layout's order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const TKelLayoutField &fa = fLayout.Fields[size_t(a)], &fb = fLayout.Fields[size_t(b)];
    return fa.Hi != fb.Hi ? fa.Hi > fb.Hi : fa.Lo > fb.Lo;
  });
  for (int i : order) {
    const TKelLayoutField& f = fLayout.Fields[size_t(i)];
    const QString name = QString::fromStdString(f.Name);
    const QString bits = QString::fromStdString(KelBitsText(f));
    TRow row;
    row.Field = i;
    row.Name = new QLabel(name, fRowsBox);
    row.Name->setTextFormat(Qt::PlainText);
    // This holds the full name. Arrange shortens the label's text from it, so a widened list can
    // show the whole name again; reading the text back instead would lose letters for good.
    row.Name->setAccessibleName(name);
    row.Name->setToolTip(name);
    row.Bits = new QLabel(bits, fRowsBox);
    row.Bits->setTextFormat(Qt::PlainText);
    row.Bits->setAccessibleName(tr("Bits of %1: %2").arg(name, bits));
    row.Value = new TKelFieldValueEdit(fRowsBox);
    row.Value->setObjectName(QStringLiteral("LayoutFieldValue"));
    row.Value->setAccessibleName(tr("%1 value").arg(name));
    QStringList names;
    QString hint;
    for (const TKelLayoutValue& v : f.Values) {
      names << QString::fromStdString(v.Name);
      // The tooltip is rich text, so names are escaped here, while the labels are set to plain
      // text.
      hint += QStringLiteral("<br>") + QString::fromStdString(v.Name).toHtmlEscaped() +
              QStringLiteral(" = ") +
              QString::fromStdString(KelFieldDecText(f, v.Pattern & f.Mask()));
    }
    row.Value->SetValueNames(names);
    row.Value->setToolTip(tr("<b>%1</b> (bits %2): a click or Enter edits it.<br>Type a "
                             "number or a value name and press Enter.")
                              .arg(name.toHtmlEscaped(), bits) +
                          hint);
    row.Value->setAccessibleDescription(
        names.isEmpty()
            ? tr("Bits %1").arg(bits)
            : tr("Bits %1; value names %2").arg(bits, names.join(QStringLiteral(", "))));
    // The signal carries the field's index in the layout, which stays right wherever the sort put
    // the row.
    const int field = i;
    connect(row.Value, &TKelFieldValueEdit::Entered, this,
            [this, field](const QString& text) { emit Entered(field, text); });
    fRows.push_back(row);
  }
  ShowRowsLook();
  // Children added to a parent that is already visible stay hidden until they are shown.
  for (TRow& r : fRows) {
    r.Name->show();
    r.Bits->show();
    r.Value->show();
  }
  Arrange();
}

// Gives nullptr for an index without a row. The lookups below pass it on, and Edit and Refuse then
// do nothing.
const TKelLayoutFieldList::TRow* TKelLayoutFieldList::RowOf(int field) const {
  for (const TRow& r : fRows)
    if (r.Field == field) return &r;
  return nullptr;
}

TKelFieldValueEdit* TKelLayoutFieldList::ValueEdit(int field) const {
  const TRow* r = RowOf(field);
  return r ? r->Value : nullptr;
}

QLabel* TKelLayoutFieldList::NameLabel(int field) const {
  const TRow* r = RowOf(field);
  return r ? r->Name : nullptr;
}

QLabel* TKelLayoutFieldList::BitsLabel(int field) const {
  const TRow* r = RowOf(field);
  return r ? r->Bits : nullptr;
}

std::vector<int> TKelLayoutFieldList::RowOrder() const {
  std::vector<int> order;
  for (const TRow& r : fRows) order.push_back(r.Field);
  return order;
}

QList<QWidget*> TKelLayoutFieldList::TabStops() const {
  QList<QWidget*> stops;
  for (const TRow& r : fRows) stops << r.Value;
  return stops;
}

// A row ends in one of three states: above the word it is disabled with "-", in the error state
// its value is blank and disabled, otherwise it has its value and can be edited. The word's size
// is tested first, so "-" stays even in the error state.
void TKelLayoutFieldList::ShowWord(TKelUInt128 word, int wordBits, bool error) {
  for (const TRow& r : fRows) {
    const TKelLayoutField& f = fLayout.Fields[size_t(r.Field)];
    const bool in = KelFieldInWord(f, wordBits);
    // Above the word: shown greyed, with "-" for its value as the terminal's lines show it.
    r.Name->setEnabled(in);
    r.Bits->setEnabled(in);
    r.Value->setEnabled(in && !error);
    if (!in) {
      r.Value->SetValue(QString(), QStringLiteral("-"), QString());
      continue;
    }
    if (error) {
      r.Value->SetValue(QString(), QString(), QString());
      continue;
    }
    const TKelUInt128 pattern = KelFieldPattern(f, word);
    const TKelLayoutValue* v = KelValueOf(f, pattern);
    r.Value->SetValue(HexText(f, pattern), QString::fromStdString(KelFieldDecText(f, pattern)),
                      v ? QString::fromStdString(v->Name) : QString());
  }
}

// The fonts and colours are kept, so this works before or after SetLayout, which applies them to
// the rows it makes.
void TKelLayoutFieldList::SetLook(const QFont& lineFont, const QFont& captionFont,
                                  const QColor& text, const QColor& caption, const QColor& back) {
  fLineFont = lineFont;
  fCaptionFont = captionFont;
  fText = text;
  fCaption = caption;
  fBack = back;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, back);
  pal.setColor(QPalette::Base, back);
  setPalette(pal);
  viewport()->setPalette(pal);
  fRowsBox->setPalette(pal);
  ShowRowsLook();
  Arrange();
}

// Greyed where a field lies above the word: the text faded towards the back.
void TKelLayoutFieldList::ShowRowsLook() {
  const QColor faded = Mix(fText, fBack, 0.55);
  // Active and inactive colours are set alike, so the rows look the same when the window isn't the
  // active one.
  QPalette labels = fRowsBox->palette();
  labels.setColor(QPalette::Active, QPalette::WindowText, fText);
  labels.setColor(QPalette::Inactive, QPalette::WindowText, fText);
  labels.setColor(QPalette::Disabled, QPalette::WindowText, faded);
  QPalette bits = labels;
  bits.setColor(QPalette::Active, QPalette::WindowText, fCaption);
  bits.setColor(QPalette::Inactive, QPalette::WindowText, fCaption);
  QPalette values = labels;
  values.setColor(QPalette::Base, fBack);
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    values.setColor(g, QPalette::Text, fText);
    values.setColor(g, QPalette::Base, fBack);
  }
  // paintEvent takes this colour for a disabled value, which greys it like its labels.
  values.setColor(QPalette::Disabled, QPalette::Text, faded);
  values.setColor(QPalette::Disabled, QPalette::Base, fBack);
  for (const TRow& r : fRows) {
    r.Name->setPalette(labels);
    r.Name->setFont(fCaptionFont);
    r.Bits->setPalette(bits);
    r.Bits->setFont(fCaptionFont);
    r.Value->setPalette(values);
    r.Value->setFont(fLineFont);
  }
}

// The row height must match the one in Arrange, or the last row shown is cut. With 12 rows and a
// font 15 high this gives 8 * 16 = 128. The font is passed in, so a height can be asked for before
// SetLook sets that font.
int TKelLayoutFieldList::HeightFor(const QFont& lineFont) const {
  if (fRows.empty()) return 0;
  const int rows = std::min(int(fRows.size()), kMaxRows);
  return rows * (QFontMetrics(lineFont).height() + 1);
}

void TKelLayoutFieldList::Edit(int field) {
  if (TKelFieldValueEdit* edit = ValueEdit(field)) {
    ensureWidgetVisible(edit, 0, 0);
    edit->BeginEdit();
  }
}

// Meant to be called while Entered is being handled, so that the edit sees the refusal before it
// decides to close.
void TKelLayoutFieldList::Refuse(int field) {
  if (TKelFieldValueEdit* edit = ValueEdit(field)) {
    ensureWidgetVisible(edit, 0, 0);
    edit->Refused();
  }
}

void TKelLayoutFieldList::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  Arrange();
}

// Columns as wide as their widest text: name, bits, then the value's hex, decimal and name.
void TKelLayoutFieldList::Arrange() {
  const int lh = QFontMetrics(fLineFont).height() + 1;
  // The scroll bar is there from the start where the rows need it, so that they know their
  // room.
  const bool scrolls = int(fRows.size()) > kMaxRows;
  const Qt::ScrollBarPolicy policy = scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
  // Set only on a change, since a new policy can resize the viewport and lead back here through
  // resizeEvent.
  if (verticalScrollBarPolicy() != policy) setVerticalScrollBarPolicy(policy);
  const int width =
      std::max(0, this->width() - (scrolls ? verticalScrollBar()->sizeHint().width() : 0));
  const QFontMetrics caption(fCaptionFont), line(fLineFont);
  int nameWidth = 0, bitsWidth = 0, hexWidth = 0;
  // Room for "-" even where every decimal is narrower.
  int decWidth = line.horizontalAdvance(QStringLiteral("-"));
  for (const TRow& r : fRows) {
    const TKelLayoutField& f = fLayout.Fields[size_t(r.Field)];
    // A pixel to spare: the advance is rounded, the eliding is not.
    nameWidth = std::max(nameWidth, caption.horizontalAdvance(QString::fromStdString(f.Name)) + 2);
    bitsWidth = std::max(bitsWidth, caption.horizontalAdvance(r.Bits->text()));
    hexWidth = std::max(hexWidth, line.horizontalAdvance(HexText(f, f.Mask())));
    // The widest decimal: the largest pattern, or a signed field's most negative value.
    const TKelUInt128 widest = f.Signed ? TKelUInt128{1} << (f.Width() - 1) : f.Mask();
    decWidth = std::max(decWidth,
                        line.horizontalAdvance(QString::fromStdString(KelFieldDecText(f, widest))));
  }
  // A long name gives way to the values.
  nameWidth = std::min(nameWidth, std::max(60, width / 4));
  const int bitsLeft = kLeft + nameWidth + kColumnGap;
  const int valueLeft = bitsLeft + bitsWidth + kColumnGap;
  // From here the positions are in the value edit's own coordinates, while those above are in the
  // rows box. With hex 30 and decimal 24 wide, the edges are 34 and 70, and the name starts at 82.
  const int hexRight = 4 + hexWidth;
  const int decRight = hexRight + kColumnGap + decWidth;
  const int nameLeft = decRight + kColumnGap;
  int y = 0;
  for (const TRow& r : fRows) {
    r.Name->setGeometry(kLeft, y, nameWidth, lh);
    const QString elided = caption.elidedText(r.Name->accessibleName(), Qt::ElideRight, nameWidth);
    if (r.Name->text() != elided) r.Name->setText(elided);
    r.Bits->setGeometry(bitsLeft, y, bitsWidth, lh);
    r.Value->setGeometry(valueLeft, y, std::max(0, width - valueLeft - 2), lh);
    r.Value->SetColumns(hexRight, decRight, nameLeft);
    y += lh;
  }
  // The box takes the height of all the rows, which gives the scroll bar its range when there are
  // more than kMaxRows.
  fRowsBox->resize(std::max(0, width), y);
}
