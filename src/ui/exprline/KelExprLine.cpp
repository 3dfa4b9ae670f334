// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exprline/KelExprLine.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QToolButton>

#include "core/engine/KelKitVextalEngine.h"
#include "ui/help/KelHelpTopics.h"
#include "ui/platform/KelCExprMessages.h"
#include "ui/platform/KelKitColorsQt.h"
#include "ui/widgets/KelTextField.h"

namespace {
// Computes the C expression in the edit at each change of its text while the line is open, and
// shows the value or the error in the label below. Typed, recalled and set text all reach Preview,
// which takes a result from Compute and hands it to ShowResult; a closed line computes nothing
// there, so Open calls Preview itself. An event filter on the edit turns Enter and Esc into
// signals for the owner and Up and Down into steps through the history. Compute leaves the UTF-8
// text in fText, which MarkError needs to place an error, so its result must belong to the text
// now in the edit.
constexpr int kMargin = 2;
constexpr int kLeft = 3;
constexpr int kWidth = 540;  // as the paper trail and the displays
constexpr int kCloseX = 545;
constexpr int kCloseWidth = 30;
}  // namespace

TKelExprLine::TKelExprLine(TKelVextalEngine& engine, QWidget* parent)
    : QWidget(parent), fEngine(engine) {
  setObjectName(QStringLiteral("ExprLine"));
  setProperty("helpContext", kHelpCLanguageTopic);
  fEdit = new QLineEdit(this);
  fEdit->setObjectName(QStringLiteral("ExprLineEdit"));
  fEdit->setPlaceholderText(tr("C expression, such as (0x7F << 4) | 1"));
  fEdit->setAccessibleName(tr("C expression"));
  fEdit->setMaxLength(TKelExprHistory::MaxEntryLength);
  fEdit->setToolTip(
      tr("A <b>C expression</b>, computed as you type.<br>Enter enters its value, Up and Down "
         "recall<br>the last ones, Esc closes the line.<br>Shortcut: [Ctrl-L]"));
  KelMarkTextField(fEdit);
  // The filter sees a key before the edit does, which lets Enter, Esc, Up and Down be taken away
  // from it.
  fEdit->installEventFilter(this);

  fResult = new QLabel(this);
  fResult->setObjectName(QStringLiteral("ExprLineResult"));
  fResult->setAccessibleName(tr("Result"));
  fResult->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  fResult->setTextFormat(Qt::PlainText);

  fClose = new QToolButton(this);
  fClose->setObjectName(QStringLiteral("ExprLineClose"));
  fClose->setAutoRaise(true);
  fClose->setFocusPolicy(Qt::NoFocus);  // the keys stay in the line
  const QString hint = tr("<b>Close</b> the expression line<br>Shortcut: [Esc]");
  fClose->setToolTip(hint);
  fClose->setAccessibleName(tr("Close the expression line"));
  // Assistive tools read this text aloud, so the tags of the tool tip are taken out first.
  fClose->setAccessibleDescription(QTextDocumentFragment::fromHtml(hint).toPlainText());
  fClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));

  connect(fClose, &QToolButton::clicked, this, &TKelExprLine::CloseRequested);
  // Only the user's own edits begin a new walk through the history; a recalled entry does not.
  connect(fEdit, &QLineEdit::textEdited, this, [this] { fHistory.EndWalk(); });
  // Unlike textEdited, this signal comes for setText too, so a recalled entry gets its result
  // without a call of its own.
  connect(fEdit, &QLineEdit::textChanged, this, &TKelExprLine::Preview);
  Place();
  hide();
}

// Adds up the rows that Place lays out, with the margin once more below them: an edit 24 high and
// a font 16 high give 2 + 24 + 1 + 16 + 2 + 2 = 47. A change to the rows in one method needs the
// same change in the other.
int TKelExprLine::ShownHeight() const {
  return kMargin + fEdit->sizeHint().height() + 1 + fResult->fontMetrics().height() + 2 + kMargin;
}

void TKelExprLine::Place() {
  const int editHeight = fEdit->sizeHint().height();
  fEdit->setGeometry(kLeft, kMargin, kWidth, editHeight);
  fClose->setGeometry(kCloseX, kMargin, kCloseWidth, editHeight);
  fResult->setGeometry(kLeft, kMargin + editHeight + 1, kWidth,
                       fResult->fontMetrics().height() + 2);
}

void TKelExprLine::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Place();
}

void TKelExprLine::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The error's colour follows the panel it lies on.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
    // A new font changes the heights, and also what fits in the label. The whole text kept in
    // fResultText is shown again, since the label's own text may already be cut.
    Place();
    ShowResult(fResultText, fShowsError);
  }
}

void TKelExprLine::SetHistoryFile(const QString& path) {
  fHistoryFile = path;
  fHistory.SetEntries(TKelExprHistory::ReadFile(path));
}

bool TKelExprLine::Remember(const QString& expression) {
  fHistory.Add(expression);
  // Without a file there is nothing that could fail. With one, the expression is merged into what
  // the file holds now, so the file and this run's list may differ.
  if (fHistoryFile.isEmpty()) return true;
  return TKelExprHistory::AddToFile(fHistoryFile, expression);
}

void TKelExprLine::Open() {
  const bool wasOpen = fOpen;
  // Set before Preview below, which returns at once while the line is closed. On a line already
  // open only the focus moves: selection and walk stay, and no signal is sent.
  fOpen = true;
  show();
  fEdit->setFocus(Qt::ShortcutFocusReason);
  if (!wasOpen) {
    fEdit->selectAll();
    fHistory.EndWalk();
    Preview();  // the modes may have changed while it was closed
    emit OpenChanged(true);
  }
}

void TKelExprLine::OpenWith(const QString& expression) {
  fEdit->setText(expression);
  fEdit->end(false);
  // setText does not send textEdited, so the walk has to be ended here.
  fHistory.EndWalk();
  const bool wasOpen = fOpen;
  Open();
  // Opening a closed line selects all its text; moving the cursor again drops that selection, or
  // the next key would replace the expression.
  if (!wasOpen) fEdit->end(false);
}

void TKelExprLine::Close() {
  // A second call stays silent, so OpenChanged(false) is sent once for each opening.
  if (!fOpen) return;
  fOpen = false;
  fHistory.EndWalk();
  hide();
  emit OpenChanged(false);
}

TKelCExprResult TKelExprLine::Compute() {
  TKelCExprRequest request;
  const TKelBitSize size = fEngine.GetBitSize();
  request.Modes = {size, fEngine.GetUnsigned(), fEngine.GetBaseDisplay()};
  TKelUInt128 shown = 0;
  // The request only points to ans and mem, so both must live until Evaluate returns; declared
  // inside the block below, ans would be gone by then.
  TKelWord ans;
  if (fEngine.GetDisplayWord(shown)) {
    ans = WordValue(TKelWord::FromBits(shown), size);
    request.Ans = &ans;  // none while the display shows the error
  }
  const TKelWord mem = fEngine.GetMemoryValue();
  request.Mem = &mem;
  // "+ 5" goes on from the value shown, as the keys do after a result.
  request.CarryOn = true;
  fText = fEdit->text().toStdString();
  return fEvaluator.Evaluate(fText, request);
}

void TKelExprLine::Preview() {
  if (!fOpen) return;
  const TKelCExprResult r = Compute();
  if (r.Ok())
    ShowResult(QStringLiteral("= ") + QString::fromStdString(fEngine.GetDisplayStrOf(r.Word())),
               false);
  else if (fEdit->text().trimmed().isEmpty())
    ShowResult(QString(), false);  // nothing typed yet is no error
  else
    ShowResult(KelCExprErrorText(r), true);
}

void TKelExprLine::ShowResult(const QString& text, bool error) {
  fShowsError = error;
  // Starts from this widget's palette, not the label's, so the colour of an earlier error does not
  // stay on a value.
  QPalette pal = palette();
  const QColor face = KelSeenColour({pal.color(backgroundRole())});
  pal.setColor(QPalette::WindowText, error ? KelHoverColour(face)
                                           : KelReadableColor(pal.color(QPalette::WindowText), face,
                                                              pal.color(QPalette::Text)));
  fResult->setPalette(pal);
  fResultText = text;
  // A message says first where and what is wrong: one too long for the line keeps its start.
  const QFontMetrics metrics = fResult->fontMetrics();
  const int room = fResult->contentsRect().width();
  // A value is never cut, however wide. An error 600 wide in a room of 540 is elided at its end,
  // set to the left, and kept whole in the tool tip and the accessible description.
  const bool fits = !error || metrics.horizontalAdvance(text) <= room;
  const QString shown = fits ? text : metrics.elidedText(text, Qt::ElideRight, room);
  fResult->setAlignment((fits ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  fResult->setToolTip(fits ? QString() : text);
  fResult->setAccessibleDescription(fits ? QString() : text);
  if (fResult->text() != shown) fResult->setText(shown);
}

QString TKelExprLine::ResultText() const {
  return fResultText;
}

// Decodes the bytes before the offset and counts the UTF-16 units they make. In "é+x" the é takes
// two bytes, so offset 3 covers "é+" and gives index 2. An offset past the end counts as the end.
qsizetype TKelExprLine::TextIndexOf(size_t offset) const {
  return QString::fromUtf8(fText.data(), qsizetype(std::min(offset, fText.size()))).size();
}

void TKelExprLine::MarkError(const TKelCExprResult& result) {
  ShowResult(KelCExprErrorText(result), !result.Ok());
  if (result.Ok()) return;
  const QString text = fEdit->text();
  const qsizetype at = TextIndexOf(result.Offset);
  if (at >= text.size()) {
    fEdit->end(false);
    return;
  }
  // A character outside the basic plane takes two units in a QString, and both are selected so
  // that the pair is not split. For one unit at index 4 the call below is setSelection(5, -1),
  // which leaves the cursor at 4.
  const qsizetype length = at + 1 < text.size() && text[at].isHighSurrogate() ? 2 : 1;
  // From the character's end back to its start, so that the cursor stands at the column.
  fEdit->setSelection(int(at + length), -int(length));
}

void TKelExprLine::Recall(const QString& text) {
  fEdit->setText(text);
  fEdit->end(false);
}

bool TKelExprLine::eventFilter(QObject* watched, QEvent* event) {
  if (watched == fEdit && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad modifier is masked out, so Enter on the number pad counts as a plain key.
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::NoModifier) {
      switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
          emit EnterPressed();
          return true;
        case Qt::Key_Escape:
          emit CloseRequested();
          return true;
        case Qt::Key_Up:
          if (const std::optional<QString> older = fHistory.Older(fEdit->text())) Recall(*older);
          // Taken even when there is no step left, so the key does not reach the edit; the same
          // holds for Down.
          return true;
        case Qt::Key_Down:
          if (const std::optional<QString> newer = fHistory.Newer()) Recall(*newer);
          return true;
        default:
          break;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}
