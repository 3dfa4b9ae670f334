// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The key map: the window sees every key aimed at one of its controls before that control
// does, and turns it into a click of the matching button of the key table, so keyboard and
// mouse run the same handlers. First the key itself with its modifiers (FormKeyDown), then
// the character it produces (FormKeyPress); a key neither of them takes goes on to the
// focused control.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "ui/bits/KelBitsPanel.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/papertrail/KelPaperPanel.h"
#include "ui/widgets/KelSpeedButton.h"
#include "ui/widgets/KelTextField.h"

namespace {

constexpr Qt::KeyboardModifiers kShiftCtrlAlt =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// The sets that have entries of their own; a function key acts with any other.
bool IsNamedSet(Qt::KeyboardModifiers mods) {
  return mods == Qt::ControlModifier || mods == Qt::ShiftModifier || mods == Qt::AltModifier ||
         mods == (Qt::ControlModifier | Qt::AltModifier);
}

// What the map still takes while a text field of ours has the focus: help and the window's
// close key. F1 is the help's own key and never reaches the map.
bool KeptInTextField(int key, Qt::KeyboardModifiers mods) {
  return (key == Qt::Key_F1 && mods == Qt::ShiftModifier) ||
         (key == Qt::Key_X && mods == Qt::ControlModifier);
}

bool Matches(const TKelStroke& s, int key, Qt::KeyboardModifiers mods) {
  if (s.Key == 0 || s.Key != key) return false;
  return s.FunctionKey ? !IsNamedSet(mods) : s.Mods == mods;
}

// The character a key produces, 0 for none. Alt combinations produce none for the map.
// Ctrl combinations produce the control code of their key (Ctrl+E is 5, Ctrl+[ is 27),
// whatever text the platform attached, so that Ctrl+C does not also type the digit C.
char16_t KeyCharacter(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers() & kShiftCtrlAlt;
  if (mods & Qt::AltModifier) return 0;
  const int key = event.key();
  if (mods & Qt::ControlModifier) {
    if (key >= Qt::Key_At && key <= Qt::Key_Underscore) return char16_t(key - Qt::Key_At);
    return 0;
  }
  const QString text = event.text();
  if (text.size() == 1) return text.at(0).unicode();
  if (text.isEmpty()) {
    switch (key) {
      case Qt::Key_Backspace:
        return 8;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return 13;
      case Qt::Key_Escape:
        return 27;
      default:
        break;
    }
  }
  return 0;
}

}  // namespace

void TKelCalcForm::SelectBase(TKelBaseDisplay base) {
  // Setting the index the selector already has runs no handler and records nothing.
  if (fControls.BaseCombo->currentIndex() != base) fControls.BaseCombo->setCurrentIndex(base);
}

// True when the key was taken.
bool TKelCalcForm::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
  // Delete clears the display without the C button, so the expression keeps its digits.
  if (key == Qt::Key_Delete) {
    Guarded([this] { fCalcEngine->ClearDisplay(); });
    return true;
  }
  const Qt::KeyboardModifiers mods = shift & kShiftCtrlAlt;
  for (const TKelKeyDef& def : KelKeyTable()) {
    for (const TKelStroke& s : def.Strokes) {
      if (!Matches(s, key, mods)) continue;
      ClickKey(def.Key);
      return true;
    }
  }
  // The window's own keys, which are no button of the table.
  for (const TKelWindowStroke& w : kKelWindowStrokes) {
    if (w.Stroke.Key != key || w.Stroke.Mods != mods) continue;
    switch (w.Action) {
      case TKelWindowKey::BaseBin:
        SelectBase(bdBin);
        return true;
      case TKelWindowKey::BaseDec:
        SelectBase(bdDec);
        return true;
      case TKelWindowKey::BaseOct:
        SelectBase(bdOct);
        return true;
      case TKelWindowKey::BaseHex:
        SelectBase(bdHex);
        return true;
      case TKelWindowKey::Close:
        close();
        return true;
      case TKelWindowKey::Find:
        PaperFindClick();
        return true;
      case TKelWindowKey::ExprLine:
        ExprLineClick();
        return true;
      case TKelWindowKey::Unsigned:
        Guarded([this] { UnsignedItemClick(); });
        return true;
      case TKelWindowKey::Undo:
        Guarded([this] { UndoItemClick(); });
        return true;
      case TKelWindowKey::Redo:
      case TKelWindowKey::RedoShifted:
        Guarded([this] { RedoItemClick(); });
        return true;
      case TKelWindowKey::CopyAsHex:
        Guarded([this] { CopyAsClick(TKelCopyAs::Hex); });
        return true;
      case TKelWindowKey::Minimise:
        MinimizeApp();
        return true;
      case TKelWindowKey::Paper:
        PaperBtnClick();
        return true;
      case TKelWindowKey::Bits:
        BitsBtnClick();
        return true;
      case TKelWindowKey::BitsGrid:
        // Only while the bits panel is shown; hidden, the key goes on as it always did.
        if (!fBitsVisible) return false;
        FocusBitsGrid();
        return true;
    }
  }
  return false;
}

// True when the character was taken.
bool TKelCalcForm::FormKeyPress(char16_t ch) {
  if (ch == 0) return false;
  // The bit count box keeps its digits; every other character is still the calculator's.
  if (fInSpin && ch >= '0' && ch <= '9') return false;
  if (ch >= 'a' && ch <= 'z') ch = char16_t(ch - 'a' + 'A');
  if (ch == 27) {
    // So does the expression line, first: it is the one the keys were last given to.
    if (ExprLineOpen()) {
      CloseExprLine();
      return true;
    }
    // While the find bar is open, Esc closes it, wherever the focus is, and never the window.
    if (fControls.PaperPanel->FindOpen()) {
      fControls.PaperPanel->CloseFind();
      return true;
    }
    if (!fPrefs.EscAsExit) return false;
    close();
    return true;
  }
  for (const TKelKeyDef& def : KelKeyTable()) {
    for (char16_t c : def.Chars) {
      if (c == 0 || c != ch) continue;
      ClickKey(def.Key);
      return true;
    }
  }
  return false;
}

bool TKelCalcForm::eventFilter(QObject* watched, QEvent* event) {
  // A press on a key of the window closes the expression line before the key acts. The
  // keypad keeps its place until the button is let go: it would move away from under the
  // pointer, and the click would be lost or land on another key.
  if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
      ExprLineOpen() && dynamic_cast<TKelSpeedButton*>(watched) &&
      static_cast<QWidget*>(watched)->window() == this) {
    fHoldExprLineRoom = true;
    CloseExprLine();
    return QWidget::eventFilter(watched, event);
  }
  if (event->type() == QEvent::MouseButtonRelease && fHoldExprLineRoom) {
    fHoldExprLineRoom = false;
    // After the click, which the button makes of this release.
    QTimer::singleShot(0, this, [this] { FitWindow(); });
  }
  // Only key presses aimed at this window's own controls; dialogs are windows of their own.
  // An unhandled key that a control passes on to its parent comes by again and is refused
  // again the same way.
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
      static_cast<QWidget*>(watched)->window() != this)
    return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // A text field of ours keeps its keys, also those it passes on to its parents.
  if (QWidget* focus = QApplication::focusWidget();
      KelIsTextField(focus) && focus->window() == this &&
      (watched == focus || static_cast<QWidget*>(watched)->isAncestorOf(focus))) {
    const Qt::KeyboardModifiers mods = key->modifiers() & kShiftCtrlAlt;
    return watched == focus && KeptInTextField(key->key(), mods) &&
           FormKeyDown(key->key(), key->modifiers());
  }
  // A line of the bits panel with a selection copies that selection itself.
  if (key->matches(QKeySequence::Copy))
    if (const auto* line = qobject_cast<const TKelBitsLineLabel*>(watched);
        line && line->hasSelectedText())
      return false;
  // A field's value of the bits panel is edited on Enter; being edited, it is a text field.
  if (qobject_cast<const TKelFieldValueEdit*>(watched) &&
      (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
      !(key->modifiers() & kShiftCtrlAlt))
    return false;
  QPointer<TKelCalcForm> self(this);
  bool handled = FormKeyDown(key->key(), key->modifiers());
  if (!self) return true;
  if (FormKeyPress(KeyCharacter(*key))) handled = true;
  return handled;
}

void TKelCalcForm::InstallKeyMap() {
  qApp->installEventFilter(this);
}
