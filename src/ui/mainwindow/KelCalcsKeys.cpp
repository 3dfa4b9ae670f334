// The key map: the window sees every key aimed at one of its controls before that control
// does, and turns it into a click of the matching button, so keyboard and mouse run the
// same handlers. First the key itself with its modifiers (FormKeyDown), then the character
// it produces (FormKeyPress); a key neither of them takes goes on to the focused control.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QToolButton>
#include <utility>

#include "ui/mainwindow/KelCalcs.h"

namespace {

constexpr Qt::KeyboardModifiers kShiftCtrlAlt =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

void SelectBase(TKelCalcForm& form, TKelBaseDisplay base) {
  // Setting the index the selector already has runs no handler and records nothing.
  if (form.BaseCombo->currentIndex() != base) form.BaseCombo->setCurrentIndex(base);
}

// True when the key was taken.
bool FormKeyDown(TKelCalcForm& form, int key, Qt::KeyboardModifiers shift) {
  // Delete clears the display without the C button, so the expression keeps its digits.
  if (key == Qt::Key_Delete) {
    form.fCalcEngine->ClearDisplay();
    return true;
  }
  const Qt::KeyboardModifiers mods = shift & kShiftCtrlAlt;
  if (mods == Qt::ControlModifier) {
    switch (key) {
      case Qt::Key_Insert:
      case Qt::Key_C:
        form.ClickKey("CopyBtn");
        return true;
      case Qt::Key_B:
        SelectBase(form, bdBin);
        return true;
      case Qt::Key_D:
        SelectBase(form, bdDec);
        return true;
      case Qt::Key_O:
        SelectBase(form, bdOct);
        return true;
      case Qt::Key_P:
        form.ClickKey("PrintBtn");
        return true;
      case Qt::Key_S:
        form.ClickKey("SaveBtn");
        return true;
      case Qt::Key_T:
        form.ClickKey("TransferBtn");
        return true;
      case Qt::Key_V:
        form.ClickKey("PasteBtn");
        return true;
      case Qt::Key_X:
        form.close();
        return true;
      default:
        return false;
    }
  }
  if (mods == Qt::ShiftModifier) {
    switch (key) {
      case Qt::Key_Insert:
        form.ClickKey("PasteBtn");
        return true;
      case Qt::Key_F1:
        form.ClickKey("HelpBtn");
        return true;
      default:
        return false;
    }
  }
  if (mods == Qt::AltModifier) {
    switch (key) {
      case Qt::Key_A:
        form.ClickKey("AllClearBtn");
        return true;
      case Qt::Key_C:
        form.ClickKey("ClearBtn");
        return true;
      case Qt::Key_H:
        form.HistoryDropDown();
        return true;
      case Qt::Key_I:
        form.InfoDropDown();
        return true;
      case Qt::Key_M:
        form.MinimizeApp();
        return true;
      case Qt::Key_P:
        form.PaperBtnClick();
        return true;
      default:
        return false;
    }
  }
  if (mods == (Qt::ControlModifier | Qt::AltModifier)) {
    if (key != Qt::Key_H) return false;
    SelectBase(form, bdHex);
    return true;
  }
  // The function keys act without modifiers and with any set the table above leaves free.
  static const std::pair<int, const char*> kFunctionKeys[] = {
      {Qt::Key_F2, "ClearPaperBtn"},     {Qt::Key_F3, "CopySelBtn"},
      {Qt::Key_F4, "CopyAllBtn"},        {Qt::Key_F5, "CopyMemoryBtn"},
      {Qt::Key_F6, "MemoryClearBtn"},    {Qt::Key_F7, "MemoryAddBtn"},
      {Qt::Key_F8, "MemorySubtractBtn"}, {Qt::Key_F9, "MemoryRecall"},
      {Qt::Key_F10, "OptionsBtn"},
  };
  for (const auto& [fkey, button] : kFunctionKeys) {
    if (fkey != key) continue;
    form.ClickKey(button);
    return true;
  }
  return false;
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

// The characters that click a button (small letters are turned into capitals first).
const std::pair<char16_t, const char*> kCharacterKeys[] = {
    {5, "EBtn"},          {8, "BackSpaceBtn"},       {13, "EqualsBtn"},
    {'!', "XnorBtn"},     {'#', "NandBtn"},          {'%', "ModBtn"},
    {'&', "AndBtn"},      {'(', "LeftBracketBtn"},   {')', "RightBracketBtn"},
    {'*', "MultiplyBtn"}, {'+', "AddBtn"},           {'-', "SubtractBtn"},
    {'/', "DivideBtn"},   {'<', "ShlBtn"},           {'=', "EqualsBtn"},
    {'>', "ShrBtn"},      {'?', "NorBtn"},           {'Q', "ExpressionBtn"},
    {'X', "MultiplyBtn"}, {'Y', "PaperCommentsBtn"}, {'^', "XorBtn"},
    {'_', "NegBtn"},      {'{', "RolBtn"},           {'|', "OrBtn"},
    {'}', "RorBtn"},      {'~', "NotBtn"},
};

// True when the character was taken.
bool FormKeyPress(TKelCalcForm& form, char16_t ch) {
  if (ch == 0) return false;
  // The bit count box keeps its digits; every other character is still the calculator's.
  if (form.InSpin && ch >= '0' && ch <= '9') return false;
  if (ch >= 'a' && ch <= 'z') ch = char16_t(ch - 'a' + 'A');
  if (ch >= '0' && ch <= '9') {
    form.ClickKey(TKelCalcForm::DigitBtnNames[ch - '0']);
    return true;
  }
  if (ch >= 'A' && ch <= 'F') {
    form.ClickKey(TKelCalcForm::DigitBtnNames[10 + ch - 'A']);
    return true;
  }
  if (ch == 27) {
    if (!form.fPrefs.EscAsExit) return false;
    form.close();
    return true;
  }
  for (const auto& [key, button] : kCharacterKeys) {
    if (key != ch) continue;
    form.ClickKey(button);
    return true;
  }
  return false;
}

}  // namespace

bool TKelCalcForm::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses aimed at this window's own controls; dialogs are windows of their own.
  // An unhandled key that a control passes on to its parent comes by again and is refused
  // again the same way.
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
      static_cast<QWidget*>(watched)->window() != this)
    return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  QPointer<TKelCalcForm> self(this);
  bool handled = FormKeyDown(*this, key->key(), key->modifiers());
  if (!self) return true;
  if (FormKeyPress(*this, KeyCharacter(*key))) handled = true;
  return handled;
}

void TKelCalcForm::InstallKeyMap() {
  qApp->installEventFilter(this);
}

void TKelCalcForm::ClickKey(const char* buttonName) {
  QToolButton* button = Button(buttonName);
  if (!button) return;
  // The keyboard clicks a key whatever its state; the engine ignores digits of other bases.
  QPointer<QToolButton> guard(button);
  const bool disabled = !button->isEnabled();
  if (disabled) button->setEnabled(true);
  button->click();
  if (disabled && guard) button->setEnabled(false);
}
