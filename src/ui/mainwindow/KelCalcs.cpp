// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: creation, the keypad and selectors, the engine's notifications, copy and
// paste, the history list, the information menu and the window's state.
#include "ui/mainwindow/KelCalcs.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <exception>

#include "core/engine/KelKitEngineModes.h"
#include "core/text/KelKitConvert.h"
#include "core/text/KelKitLiterals.h"
#include "ui/bits/KelBitsPanel.h"
#include "ui/dialogs/About.h"
#include "ui/exprline/KelExprLine.h"
#include "ui/help/KelHelp.h"
#include "ui/papertrail/KelPaperPanel.h"
#include "ui/papertrail/PaperTrail.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/platform/KelKitProgramFiles.h"
#include "ui/platform/KelKitShellIO.h"
#include "ui/platform/KelKitSystem.h"
#include "ui/platform/KelKitTextLines.h"
#include "ui/platform/KelKitWindowing.h"
#include "ui/widgets/KelDisplayLabel.h"
#include "ui/widgets/KelEventFilter.h"
#include "ui/widgets/KelFocusPanel.h"
#include "ui/widgets/KelHintStyle.h"
#include "ui/widgets/KelKeyIcon.h"
#include "ui/widgets/KelPopupNames.h"
#include "ui/widgets/KelSpeedButton.h"

namespace {

// The selectors' items are the tables' texts, in the window's words; the translation tools
// find them here.
[[maybe_unused]] constexpr const char* kSelectorTexts[] = {
    QT_TRANSLATE_NOOP("TKelCalcForm", "Bin"),      QT_TRANSLATE_NOOP("TKelCalcForm", "Dec"),
    QT_TRANSLATE_NOOP("TKelCalcForm", "Hex"),      QT_TRANSLATE_NOOP("TKelCalcForm", "Oct"),
    QT_TRANSLATE_NOOP("TKelCalcForm", "8 bits"),   QT_TRANSLATE_NOOP("TKelCalcForm", "16 bits"),
    QT_TRANSLATE_NOOP("TKelCalcForm", "32 bits"),  QT_TRANSLATE_NOOP("TKelCalcForm", "64 bits"),
    QT_TRANSLATE_NOOP("TKelCalcForm", "128 bits"),
};
static_assert(std::size(kSelectorTexts) == kKelBaseCount + kKelWordSizeCount,
              "a selector text for every base and every word size");

QStringList BaseItems() {
  QStringList items;
  for (const TKelBaseRow& b : kKelBases) items << TKelCalcForm::tr(b.Text.data());
  return items;
}

QStringList SizeItems() {
  QStringList items;
  for (const TKelWordSizeRow& z : kKelWordSizes) items << TKelCalcForm::tr(z.Text.data());
  return items;
}

constexpr int kMainPanelHeight = 242;
constexpr int kClientWidth = 587;
constexpr int kKeyHeight = 28;

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// Menu captions use "&" for accelerators; an entry's own "&" must show as itself.
QString EscapeAmpersands(QString text) {
  return text.replace('&', QStringLiteral("&&"));
}

// An entry as its menu line shows it: a tab would open a shortcut column and a control code
// is no text, so both show as blanks; a long one loses its middle, never the base letter
// or the last digits. The entry itself stays as it is.
QString MRUMenuText(const QMenu& menu, const QString& entry) {
  const QFontMetrics metrics(menu.font());
  int width = metrics.horizontalAdvance(QLatin1Char('0')) * 80;
  if (const QScreen* screen = menu.screen())
    width = std::min(width, screen->availableGeometry().width() / 2);
  return metrics.elidedText(ControlsAsBlanks(entry), Qt::ElideMiddle, width);
}

QString MRUCaption(int index, const QString& entry) {
  QString number;
  if (index < 9)
    number = QStringLiteral("&%1").arg(index + 1);
  else if (index == 9)
    number = QStringLiteral("1&0");
  else
    number = QString::number(index + 1);
  return number + QLatin1Char(' ') + EscapeAmpersands(entry);
}

// Beside the program in a build, in the data folder when installed. A missing or unopenable
// file is not reported.
void OpenProgramFile(const QString& name) {
  const QString path = ProgramDataFile(name);
  if (!path.isEmpty()) ShellOpen(path);
}

// What a screen reader says for a hint: its text without the markup.
QString PlainHint(const QString& hint) {
  return HintPlainText(hint);
}

}  // namespace

// ---- creation and destruction ---------------------------------------------------------------

TKelCalcForm::TKelCalcForm(QWidget* parent) : QWidget(parent) {
  InstallHintStyle();  // before the controls exist, so that none of them is told
  KelNamePopupLists();
  KelRefuseMaximiseOfFixedWindows();
  setObjectName(QStringLiteral("KelCalcForm"));
  setProperty("helpContext", 100050);
  CreateControls();

#ifdef KEL_PORTABLE
  setWindowTitle(QStringLiteral("KelVextal Pro " KEL_VERSION_TEXT "p"));
#else
  setWindowTitle(QStringLiteral("KelVextal Pro " KEL_VERSION_TEXT));
#endif

  fCalcEngine = std::make_shared<TKelVextalEngine>();
  fCalcEngine->AllClear();
  fCalcEngine->OnDisplayChange = [this](TKelVextalEngine&) { EngineDisplayChange(); };
  fCalcEngine->OnMemoryChange = [this](TKelVextalEngine&) { EngineMemoryChange(); };
  fCalcEngine->OnHistoryChange = [this](TKelVextalEngine&) { EngineHistoryChange(); };
  fCalcEngine->OnBitSizeChange = [this](TKelVextalEngine&) { EngineBitSizeChange(); };
  // The selectors start where the engine is, so their first change is a real one.
  ShowEngineModes();

  fPaperVisible = true;
  // A setting that cannot be read must not keep the calculator from starting.
  Guarded([this] { FormCreateSettings(); });
  Guarded([this] { ClearPaperBtnClick(); });
  EngineDisplayChange();
  EngineMemoryChange();
  ClearEqn();
  Guarded([this] { StartupPaperLines(); });
  InstallKeyMap();
  // The focus starts where a click on the window puts it; the toolkit would give it to the
  // first selector, whose arrow keys and Space change the base.
  fControls.CalcPanel->setFocus(Qt::OtherFocusReason);
  fUndoReady = true;
}

TKelCalcForm::~TKelCalcForm() {
  Guarded([this] { FormDestroySettings(); });
  // Nothing of this window may run once it is being taken apart.
  delete fHintFilter;
  fHintFilter = nullptr;
  delete fFocusFilter;
  fFocusFilter = nullptr;
  delete fDockFilter;
  fDockFilter = nullptr;
  delete fSpinFilter;
  fSpinFilter = nullptr;
  delete fWheelFilter;
  fWheelFilter = nullptr;
  const TKelCalcControls& c = fControls;
  for (QComboBox* combo : {c.BaseCombo, c.BitsCombo, c.SpacingCombo, c.SizeChangeCombo})
    if (combo) combo->disconnect(this);
  if (c.BitSpin) c.BitSpin->disconnect(this);
  if (c.BitsPanel) c.BitsPanel->disconnect(this);
  if (fCalcEngine) {
    fCalcEngine->OnDisplayChange = {};
    fCalcEngine->OnMemoryChange = {};
    fCalcEngine->OnHistoryChange = {};
    fCalcEngine->OnBitSizeChange = {};
  }
}

void TKelCalcForm::CreateControls() {
  TKelCalcControls& c = fControls;
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  fFocusFilter = new TKelEventFilter(
      [this](QObject*, QEvent* e) {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
          FocusCalcPanel();
        return false;
      },
      this);

  c.CalcPanel = new TKelFocusPanel(this);
  c.CalcPanel->setObjectName(QStringLiteral("CalcPanel"));
  // Only the focus rule above gives it the focus: with a click policy of its own, Qt would
  // also move the focus there on presses of the keys that must keep it where it is.
  c.CalcPanel->setFocusPolicy(Qt::NoFocus);
  c.CalcPanel->setAutoFillBackground(true);
  c.CalcPanel->installEventFilter(fFocusFilter);
  // In the default colour while it is empty, so that its controls are made in it; the
  // settings, read later, seldom change it.
  UpdateBackPanelColour();

  c.MainPanel = new QWidget(c.CalcPanel);
  c.MainPanel->setObjectName(QStringLiteral("MainPanel"));
  c.MainPanel->setGeometry(0, 0, kClientWidth, kMainPanelHeight);

  // The two displays.
  auto makeDisplay = [this](const char* name, int y, const QString& hint) {
    auto* label = new TKelDisplayLabel(fControls.MainPanel);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(3, y, 540, kKeyHeight);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setToolTip(hint);
    // Its text is what a screen reader reads as its name; the hint says what it is.
    label->setAccessibleDescription(hint);
    label->installEventFilter(fFocusFilter);
    return label;
  };
  c.ValueDisplay = makeDisplay("ValueDisplay", 1, tr("Current Value"));
  c.MemoryDisplay = makeDisplay("MemoryDisplay", 200, tr("Contents of Memory"));
  c.ValueDisplay->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(c.ValueDisplay, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    ValueDisplayMenu(fControls.ValueDisplay->mapToGlobal(pos));
  });

  CreateKeys(TKelKeyPanel::Main);

  // Selectors, in the order of the engine's enumerations.
  // A selector or the bit count box follows the wheel only while it has the focus, and the
  // wheel never gives it the focus: a pointer resting on the bit size selector must not
  // switch the word size (and, in Clear mode, wipe the calculation).
  // Nor does a selector search its items for a letter typed with Alt or Ctrl: a key the key
  // map leaves alone (Alt+D) must not pick "Dec".
  // And each shows that it has the focus, however it got it: the style draws the mark only
  // after a Tab, and a click or a closed dialog would leave the digits' keys going to a
  // selector without a sign of it.
  fWheelFilter = new TKelEventFilter(
      [](QObject* watched, QEvent* e) {
        if (e->type() == QEvent::FocusIn) {
          auto* w = static_cast<QWidget*>(watched);
          w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
          w->update();
          return false;
        }
        if (e->type() == QEvent::KeyPress) {
          const auto* key = static_cast<QKeyEvent*>(e);
          return qobject_cast<QComboBox*>(watched) && !key->text().isEmpty() &&
                 (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
        }
        if (e->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus()) return false;
        e->ignore();
        return true;
      },
      this);
  auto wheelOnlyFocused = [this](QWidget* w) {
    w->setFocusPolicy(Qt::StrongFocus);
    w->installEventFilter(fWheelFilter);
  };
  auto makeCombo = [this, wheelOnlyFocused](const char* name, int y, const QStringList& items,
                                            const QString& spoken, const QString& hint) {
    auto* combo = new QComboBox(fControls.MainPanel);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(false);
    combo->addItems(items);
    combo->setGeometry(320, y, 126, 24);
    combo->setToolTip(hint);
    combo->setAccessibleName(spoken);
    combo->setAccessibleDescription(PlainHint(hint));
    wheelOnlyFocused(combo);
    return combo;
  };
  // The items are the window's words for the modes; the trail and the expression write the
  // engine's own.
  c.BaseCombo = makeCombo("BaseCombo", 32, BaseItems(), tr("Base"),
                          tr("<b>Base</b> to use<br>for calculations."));
  c.BitsCombo = makeCombo("BitsCombo", 60, SizeItems(), tr("Bit size"),
                          tr("<b>Bit Size</b> to use<br>for calculations."));
  c.SizeChangeCombo = makeCombo(
      "SizeChangeCombo", 88, {tr("Clear"), tr("Truncate"), tr("Sign Extend")}, tr("Size change"),
      tr("What to do with the<br>current value on a<br><b>Bit Size</b> change."));
  c.SpacingCombo =
      makeCombo("SpacingCombo", 116,
                {tr("No Spacing"), tr("Byte Spacing"), tr("Word Spacing"), tr("DWord Spacing")},
                tr("Grouping"), tr("<b>Grouping</b> to use<br>for displaying values."));

  // The bit count box; its panel follows its size.
  auto* spinPanel = new QWidget(c.MainPanel);
  spinPanel->setObjectName(QStringLiteral("SpinPanel"));
  spinPanel->setGeometry(275, 145, 45, 24);
  c.BitSpin = new QSpinBox(spinPanel);
  c.BitSpin->setObjectName(QStringLiteral("BitSpin"));
  c.BitSpin->setRange(1, 64);
  c.BitSpin->setValue(1);
  c.BitSpin->setAlignment(Qt::AlignCenter);
  c.BitSpin->setGeometry(0, 0, 45, 24);
  c.BitSpin->setToolTip(tr("Number of <b>Bits</b> to<br>Shift or Rotate."));
  c.BitSpin->setAccessibleName(tr("Bits to shift or rotate"));
  c.BitSpin->setAccessibleDescription(PlainHint(c.BitSpin->toolTip()));
  wheelOnlyFocused(c.BitSpin);
  fSpinFilter = new TKelEventFilter(
      [this, spinPanel](QObject*, QEvent* e) {
        if (e->type() == QEvent::FocusIn) fInSpin = true;
        if (e->type() == QEvent::FocusOut) fInSpin = false;
        if (e->type() == QEvent::Resize) spinPanel->resize(fControls.BitSpin->size());
        return false;
      },
      c.BitSpin);
  c.BitSpin->installEventFilter(fSpinFilter);
  connect(c.BitSpin, &QSpinBox::valueChanged, this, [this](int v) { fPrefs.ShiftBits = v; });

  // A selector handler runs only on a real change of its index.
  auto onCombo = [this](QComboBox* combo, void (TKelCalcForm::*handler)()) {
    connect(combo, &QComboBox::currentIndexChanged, this, [this, handler] {
      bool failed = true;
      Guarded([&] {
        (this->*handler)();
        failed = false;
      });
      if (failed) {
        // The engine refused: show its real state again.
        ShowEngineModes();
        UpdateKeys();
      }
    });
  };
  onCombo(c.BaseCombo, &TKelCalcForm::BaseComboChange);
  onCombo(c.BitsCombo, &TKelCalcForm::BitsComboChange);
  onCombo(c.SpacingCombo, &TKelCalcForm::SpacingComboChange);
  onCombo(c.SizeChangeCombo, &TKelCalcForm::SizeChangeComboChange);

  // The caption font, in the calculator font the settings name by default: a start with
  // that default then sets no key's font twice.
  QFont caption = c.MainPanel->font();
  caption.setPointSize(10);
  caption.setBold(true);
  caption.setFamily(QString::fromStdString(fPrefs.DispFont));
  for (QToolButton* b : c.MainPanel->findChildren<QToolButton*>()) b->setFont(caption);

  // The paper trail panel comes last, so its list follows the bit count box in the focus
  // chain; its buttons come from the key table with the keypad's.
  c.PaperPanel = new TKelPaperPanel(c.CalcPanel);
  c.PaperPanel->setGeometry(0, 0, kClientWidth, 0);
  c.PaperPanel->Base = [this] { return fCalcEngine->GetBaseDisplay(); };
  c.PaperPanel->Unsigned = [this] { return fCalcEngine->GetUnsigned(); };
  connect(c.PaperPanel, &TKelPaperPanel::LineMenuRequested, this,
          [this](int index, const QPoint& globalPos) { PaperLineMenu(index, globalPos); });
  connect(c.PaperPanel, &TKelPaperPanel::FindOpenChanged, this, [this] { FitWindow(); });
  connect(c.PaperPanel, &TKelPaperPanel::ValueTransferred, this, [this](TKelWord value) {
    Guarded([&] {
      fCalcEngine->InputValue(value);
      AddEqnValue(value);
    });
  });
  connect(c.PaperPanel, &TKelPaperPanel::ExpressionTransferred, this,
          [this](const QString& expression) { OpenExprLine(expression); });
  CreateKeys(TKelKeyPanel::Paper);
  // The bits panel is made when first shown: a start that does not show it saves building
  // its lines, grid and keys.

  // CalcPanel fills the window; the paper trail panel is docked at its top with whatever
  // height the paper trail gives it, the main panel at its bottom, above the bits panel
  // while that is shown, and the expression line right above the main panel while it is
  // open.
  for (QWidget* w : c.MainPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    fMainLayout.emplace_back(w, w->geometry());
  fMainHeight = kMainPanelHeight;
  auto dock = [this] {
    const TKelCalcControls& c = fControls;
    c.CalcPanel->setGeometry(rect());
    const int w = c.CalcPanel->width();
    const int bits = !c.BitsPanel || c.BitsPanel->isHidden() ? 0 : c.BitsPanel->height();
    c.PaperPanel->setGeometry(0, 0, w, c.PaperPanel->height());
    const int mainTop = c.CalcPanel->height() - bits - fMainHeight;
    c.MainPanel->setGeometry(0, mainTop, w, fMainHeight);
    if (c.BitsPanel) c.BitsPanel->setGeometry(0, c.CalcPanel->height() - bits, w, bits);
    if (c.ExprLine) {
      const int line = c.ExprLine->isHidden() ? 0 : c.ExprLine->height();
      c.ExprLine->setGeometry(0, mainTop - line, w, line);
    }
  };
  fDockFilter = new TKelEventFilter(
      [dock](QObject*, QEvent* e) {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::Hide)
          dock();
        return false;
      },
      this);
  installEventFilter(fDockFilter);
  c.PaperPanel->installEventFilter(fDockFilter);

  setFixedSize(kClientWidth,
               kMainPanelHeight + (c.PaperPanel->isHidden() ? 0 : c.PaperPanel->height()));
  dock();
}

void TKelCalcForm::LayoutMainPanel(int displayHeight) {
  const int grow = displayHeight - kKeyHeight;
  const TKelCalcControls& c = fControls;
  for (const auto& [w, designed] : fMainLayout) {
    QRect r = designed;
    if (w == c.ValueDisplay || w == Key(TKelKey::History)) {
      r.setHeight(displayHeight);
    } else {
      r.translate(0, grow);
      if (w == c.MemoryDisplay || w == Key(TKelKey::CopyMemory)) r.setHeight(displayHeight);
    }
    if (w->geometry() != r) w->setGeometry(r);
  }
  fMainHeight = kMainPanelHeight + 2 * grow;
}

// The history list and the information menu, with the items of the bits panel, the unsigned
// reading and undo.
void TKelCalcForm::CreateMenus() {
  TKelCalcControls& c = fControls;
  if (c.InfoPM) return;
  c.HistoryPM = new QMenu(this);
  c.HistoryPM->setObjectName(QStringLiteral("HistoryPM"));
  c.HistoryPM->setToolTipsVisible(true);

  c.InfoPM = new QMenu(this);
  c.InfoPM->setObjectName(QStringLiteral("InfoPM"));
  c.InfoPM->setProperty("helpContext", 1040);
  auto item = [this](const char* name, const QString& caption, int topic,
                     void (TKelCalcForm::*handler)()) {
    QAction* a = fControls.InfoPM->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (topic) a->setProperty("helpContext", topic);
    if (handler)
      connect(a, &QAction::triggered, this,
              [this, handler] { Guarded([&] { (this->*handler)(); }); });
    return a;
  };
  item("LastError1", tr("Last &Error"), 1050, &TKelCalcForm::LastErrorItemClick);
  item("MenuItem1", tr("&Readme"), 1060, &TKelCalcForm::ReadmeItemClick);
  item("KeyboardShortcuts1", tr("&Keyboard Shortcuts"), 0,
       &TKelCalcForm::KeyboardShortcutsItemClick);
  item("UpdatesItem", tr("&Check for Updates"), 0, &TKelCalcForm::UpdatesItemClick);
  item("WhatsNew1", tr("&What's New"), 0, &TKelCalcForm::WhatsNewItemClick);
  item("AboutItem", tr("&About"), 1070, &TKelCalcForm::AboutItemClick);
  CreateBitsItem();

  // After the bits panel's item: the word read as unsigned, ticked while it is.
  fUnsignedItem = c.InfoPM->addAction(tr("U&nsigned"));  // U is Undo's
  fUnsignedItem->setObjectName(QStringLiteral("UnsignedItem"));
  fUnsignedItem->setCheckable(true);
  fUnsignedItem->setChecked(fCalcEngine->GetUnsigned());
  // Shown beside the item; the key itself is the key map's.
  fUnsignedItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
  fUnsignedItem->setShortcutContext(Qt::WidgetShortcut);
  connect(fUnsignedItem, &QAction::triggered, this,
          [this] { Guarded([this] { UnsignedItemClick(); }); });
  CreateUndoItems();
  UpdateUndoItems();
}

const TKelCalcControls& TKelCalcForm::Controls() const {
  // Whoever asks for the controls may want the menus.
  const_cast<TKelCalcForm*>(this)->CreateMenus();
  return fControls;
}

// ---- keys -----------------------------------------------------------------------------------

void TKelCalcForm::CreateKeys(TKelKeyPanel place) {
  for (const TKelKeyDef& def : KelKeyTable()) {
    if (def.Panel != place) continue;
    QWidget* panel = def.Panel == TKelKeyPanel::Main ? fControls.MainPanel
                     : def.Panel == TKelKeyPanel::Paper
                         ? static_cast<QWidget*>(fControls.PaperPanel)
                         : fControls.BitsPanel->KeyRow();
    auto* b = new TKelSpeedButton(panel);
    b->setObjectName(QLatin1String(def.Name));
    b->SetTag(def.Tag);
    const QString caption = KelKeyText(def.Caption);
    b->setText(caption);
    if (*def.Icon) {
      b->SetPicture(QStringLiteral(":/icons/") + QLatin1String(def.Icon));
      b->setIconSize(QSize(16, 16));
      b->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly
                                              : Qt::ToolButtonTextBesideIcon);
    } else {
      b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    b->setToolTip(KelKeyText(def.Hint));
    b->setAccessibleName(KelKeyText(def.Spoken));
    b->setAccessibleDescription(PlainHint(b->toolTip()));
    b->setGeometry(def.X, def.Y, def.W, def.H);
    if (def.Digit) b->setAutoRepeat(true);
    // Backspace and options keep the focus where it is, so they can act on the bit count box.
    if (!def.KeepsFocus) b->installEventFilter(fFocusFilter);
    fKeys[static_cast<size_t>(def.Key)] = b;
    ConnectKey(def);
  }
}

// One engine call each, then the recorded text; or the window's handler.
std::function<void()> TKelCalcForm::KeyAction(const TKelKeyDef& def) {
  std::function<void()> action;
  if (def.Digit) {
    const char digit = def.Digit;
    action = [this, digit] {
      fCalcEngine->InputDigit(char16_t(digit));
      fEqn.AddDigit(digit);
    };
  } else if (def.Op) {
    const TKelEqnOp op = *def.Op;
    const bool showsMemory = def.ShowsMemory;
    action = [this, op, showsMemory] {
      // The box's value is what the engine uses, so the recorded count is the same number.
      const int bits = EqnTakesCount(op) ? fControls.BitSpin->value() : 0;
      RunEqnOp(*fCalcEngine, op, bits);
      if (showsMemory) EngineMemoryChange();
      fEqn.AddOp(op, bits);
    };
  } else if (def.Handler) {
    const auto handler = def.Handler;
    action = [this, handler] { (this->*handler)(); };
  }
  return action;
}

void TKelCalcForm::ConnectKey(const TKelKeyDef& def) {
  std::function<void()> action = KeyAction(def);
  if (!action) return;
  connect(Key(def.Key), &QToolButton::clicked, this,
          [this, action = std::move(action)] { Guarded(action); });
}

void TKelCalcForm::ClickKey(TKelKey key) {
  QToolButton* button = Key(key);
  if (!button) {
    // A key of the bits panel before the panel is first made acts as its hidden button does.
    for (const TKelKeyDef& def : KelKeyTable())
      if (def.Key == key)
        if (const std::function<void()> action = KeyAction(def)) Guarded(action);
    return;
  }
  // The keyboard clicks a key whatever its state; the engine ignores digits of other bases.
  QPointer<QToolButton> guard(button);
  const bool disabled = !button->isEnabled();
  if (disabled) button->setEnabled(true);
  button->click();
  if (disabled && guard) button->setEnabled(false);
}

void TKelCalcForm::UpdateKeys() {
  const TKelEngineModes m = fCalcEngine->GetModes();
  const TKelBaseRow& base = KelBase(m.Base);
  // The keys 2 to F that are digits of the base.
  for (int d = 2; d < 16; ++d) Key(DigitKey(d))->setEnabled(d < base.Radix);
  // Dec locks the size unless decimal keeps the word size; a base without digits of its own
  // bits (Dec) is never grouped.
  const bool sizes = m.Base != bdDec || m.DecKeepsSize;
  fControls.BitsCombo->setEnabled(sizes);
  fControls.SizeChangeCombo->setEnabled(sizes);
  fControls.SpacingCombo->setEnabled(base.BitsPerDigit != 0);
}

void TKelCalcForm::EqualsBtnClick() {
  fCalcEngine->DoEquals();
  fMRU.Add(TKelMRUList::EntryFor(fCalcEngine->GetBaseDisplay(), fCalcEngine->GetDisplayStr()));
  fEqn.AddOp(TKelEqnOp::Equals);
}

void TKelCalcForm::AllClearBtnClick() {
  if (fPrefs.ACMemory) fCalcEngine->MemoryClear();
  fCalcEngine->AllClear();
  fCalcEngine->PaperLine();
  ClearEqn();
}

void TKelCalcForm::ClearBtnClick() {
  fCalcEngine->ClearDisplay();
  fEqn.TrimByClear(ThousandSeparator(), QLocale().decimalPoint().toStdString());
}

void TKelCalcForm::BackSpaceBtnClick() {
  fCalcEngine->InputBackspace();
  fEqn.TrimByBackspace();
}

// ---- selectors ------------------------------------------------------------------------------

void TKelCalcForm::BaseComboChange() {
  fCalcEngine->SetBaseDisplay(TKelBaseDisplay(fControls.BaseCombo->currentIndex()));
  UpdateKeys();
  fEqn.AddBaseWord(fCalcEngine->GetBaseDisplay());
}

void TKelCalcForm::BitsComboChange() {
  fCalcEngine->SetBitSize(TKelBitSize(fControls.BitsCombo->currentIndex()));
  fEqn.AddBitsWord(fCalcEngine->GetBitSize());
}

void TKelCalcForm::SpacingComboChange() {
  fCalcEngine->SetSpacing(TKelProgSpacing(fControls.SpacingCombo->currentIndex()));
}

void TKelCalcForm::SizeChangeComboChange() {
  fCalcEngine->SetSizeChange(TKelProgSizeChange(fControls.SizeChangeCombo->currentIndex()));
}

// ---- the reading and the shift mode ---------------------------------------------------------

void TKelCalcForm::UnsignedItemClick() {
  SetUnsignedReading(!fCalcEngine->GetUnsigned());
}

void TKelCalcForm::SetUnsignedReading(bool on) {
  if (fUnsignedItem) fUnsignedItem->setChecked(on);
  if (fCalcEngine->GetUnsigned() == on) return;
  fCalcEngine->SetUnsigned(on);
  fEqn.AddUnsignedWord(on);
}

void TKelCalcForm::SetShiftMode(TKelShiftMode mode) {
  if (fCalcEngine->GetShiftMode() == mode) return;
  fCalcEngine->SetShiftMode(mode);
  fEqn.AddShiftModeWord(fCalcEngine->GetShiftMode());
}

void TKelCalcForm::ShowEngineModes() {
  const TKelCalcControls& c = fControls;
  const QSignalBlocker b1(c.BaseCombo), b2(c.BitsCombo), b3(c.SpacingCombo), b4(c.SizeChangeCombo);
  c.BaseCombo->setCurrentIndex(fCalcEngine->GetBaseDisplay());
  c.BitsCombo->setCurrentIndex(fCalcEngine->GetBitSize());
  c.SpacingCombo->setCurrentIndex(fCalcEngine->GetSpacing());
  c.SizeChangeCombo->setCurrentIndex(fCalcEngine->GetSizeChange());
  if (fUnsignedItem) fUnsignedItem->setChecked(fCalcEngine->GetUnsigned());
  ShowShiftRange();
}

// ---- engine notifications -------------------------------------------------------------------
// A step may change the display several times (a value line, an operator line, the new
// value); the displays show where it ends, written once.

void TKelCalcForm::EngineDisplayChange() {
  fValueDirty = true;
  if (fStepDepth == 0) RefreshDisplays();
}

void TKelCalcForm::EngineMemoryChange() {
  fMemoryDirty = true;
  if (fStepDepth == 0) RefreshDisplays();
}

void TKelCalcForm::EngineHistoryChange() {
  fControls.PaperPanel->AddHistoryLine(Q(fCalcEngine->GetLastHistoryEntry()),
                                       fCalcEngine->GetLastHistoryKind(), fPrefs.OperatorsSameLine);
  EngineDisplayChange();
}

void TKelCalcForm::EngineBitSizeChange() {
  fControls.BitsCombo->setCurrentIndex(fCalcEngine->GetBitSize());
  ShowShiftRange();
}

// The bit count box takes the counts of the word size: 1 to 64 up to 64 bits, to 128 at 128.
void TKelCalcForm::ShowShiftRange() {
  fControls.BitSpin->setMaximum(KelWordSize(fCalcEngine->GetBitSize()).MaxShift());
}

void TKelCalcForm::RefreshDisplays() {
  // The line's result follows what it is computed from: the modes, ans and mem.
  if ((fValueDirty || fMemoryDirty) && ExprLineOpen()) fControls.ExprLine->Preview();
  if (fValueDirty) {
    fValueDirty = false;
    fControls.ValueDisplay->ShowText(Q(fCalcEngine->GetDisplayStr()));
    RefreshBitsPanel();
  }
  if (fMemoryDirty) {
    fMemoryDirty = false;
    fControls.MemoryDisplay->ShowText(Q(fCalcEngine->GetMemoryContents()));
  }
  // The trail's lines of the step reach its view now, in one go, as the displays do.
  if (fControls.PaperPanel) fControls.PaperPanel->List()->Flush();
}

// ---- clipboard ------------------------------------------------------------------------------

void TKelCalcForm::CopyBtnClick() {
  QGuiApplication::clipboard()->setText(fControls.ValueDisplay->text());
  AddLB(QStringLiteral("Copy to Clipboard"));
}

void TKelCalcForm::CopyMemoryBtnClick() {
  QGuiApplication::clipboard()->setText(fControls.MemoryDisplay->text());
  AddLB(QStringLiteral("Copy to Clipboard"));
}

void TKelCalcForm::PasteBtnClick() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard->mimeData();
  if (!data || !data->hasText()) return;
  const QString text = clipboard->text();
  if (text.isEmpty()) return;
  // Converting first: a text the base rejects enters, records and adds nothing.
  const TKelWord value = PastedTextToValue(text.toStdString(), fCalcEngine->GetBaseDisplay(),
                                           fCalcEngine->GetUnsigned());
  AddLB(QStringLiteral("Paste from Clipboard"));
  fCalcEngine->InputValue(value);
  AddEqnValue(value);
}

// ---- history list ---------------------------------------------------------------------------

void TKelCalcForm::HistoryDropDown() {
  CreateMenus();
  QMenu* menu = fControls.HistoryPM;
  menu->clear();
  // Decimal entries in the reading of now (the list keeps them as written); an entry that
  // then reads as another one's twin is shown once.
  const std::vector<std::string>& entries = fMRU.Entries();
  std::vector<std::string> shown;
  for (int i = 0; i < int(entries.size()); ++i) {
    std::string text = entries[size_t(i)];
    if (text.starts_with("D: ")) {
      try {
        if (const std::optional<TKelWord> value = TKelMRUList::EntryValue(text))
          text = TKelMRUList::EntryFor(bdDec, fCalcEngine->GetDecimalText(*value));
      } catch (const EKelConvertError&) {
      }
    }
    if (std::find(shown.begin(), shown.end(), text) != shown.end()) continue;
    shown.push_back(text);
    QAction* a = menu->addAction(MRUCaption(int(shown.size()) - 1, MRUMenuText(*menu, Q(text))));
    connect(a, &QAction::triggered, this, [this, i] { Guarded([&] { MRUClick(i); }); });
  }
  menu->addSeparator();
  QAction* clear = menu->addAction(tr("Clear List..."));
  clear->setObjectName(QStringLiteral("ClearListItem"));
  clear->setToolTip(tr("Clear recent files list"));
  clear->setStatusTip(clear->toolTip());
  connect(clear, &QAction::triggered, this, [this] { Guarded([&] { MRUClearList(); }); });

  QToolButton* b = Key(TKelKey::History);
  // Right-aligned under the button, which sits at the window's right edge.
  const QPoint below = b->mapToGlobal(QPoint(b->width(), b->height()));
  menu->popup(QPoint(below.x() - menu->sizeHint().width(), below.y()));
}

void TKelCalcForm::MRUClick(int index) {
  if (index < 0 || index >= fMRU.Count()) return;
  const std::string entry = fMRU.Entries()[size_t(index)];
  const std::optional<TKelWord> value = TKelMRUList::EntryValue(entry);
  if (!value) return;
  fCalcEngine->InputValue(*value);
  AddEqnValue(*value);
  fMRU.Add(entry);
}

void TKelCalcForm::MRUClearList() {
  if (QMessageBox::question(this, tr("Confirm"), tr("Really clear recent files list?"),
                            QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::No) == QMessageBox::Yes)
    fMRU.Clear();
}

// ---- information menu -----------------------------------------------------------------------

void TKelCalcForm::InfoDropDown() {
  CreateMenus();
  QToolButton* b = Key(TKelKey::About);
  fControls.InfoPM->popup(b->mapToGlobal(QPoint(0, b->height())));
}

void TKelCalcForm::LastErrorItemClick() {
  const std::string error = fCalcEngine->GetLastError();
  if (error.empty())
    ShowInfoMessage(tr("No Error currently"));
  else
    ShowInfoMessage(tr("Last Error: %1").arg(CoreMessageText(error.c_str())));
}

void TKelCalcForm::ReadmeItemClick() {
  OpenProgramFile(QStringLiteral("Readme.txt"));
}

void TKelCalcForm::WhatsNewItemClick() {
  OpenProgramFile(QStringLiteral("whatsnew.txt"));
}

void TKelCalcForm::KeyboardShortcutsItemClick() {
  ShowHelpTopic(100235);
}

// As F1: the topic of the focused control; after a click on the button that is the window's.
void TKelCalcForm::HelpBtnClick() {
  ShowContextHelp(this);
}

void TKelCalcForm::AboutItemClick() {
  TAboutForm about(this);
  about.exec();
}

// ---- undo and redo --------------------------------------------------------------------------

void TKelCalcForm::CreateUndoItems() {
  QMenu* menu = fControls.InfoPM;
  menu->addSeparator();
  auto item = [this, menu](const char* name, const QString& caption,
                           void (TKelCalcForm::*handler)(), const QList<QKeySequence>& keys) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    // Shown beside the item; the keys themselves are the key map's.
    a->setShortcuts(keys);
    a->setShortcutContext(Qt::WidgetShortcut);
    a->setEnabled(false);
    connect(a, &QAction::triggered, this,
            [this, handler] { Guarded([&] { (this->*handler)(); }); });
    return a;
  };
  fUndoItem = item("UndoItem", tr("&Undo"), &TKelCalcForm::UndoItemClick,
                   {QKeySequence(Qt::CTRL | Qt::Key_Z)});
  // R stays the accelerator of "&Readme": two items of one letter would both stop opening.
  fRedoItem =
      item("RedoItem", tr("Re&do"), &TKelCalcForm::RedoItemClick,
           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
}

void TKelCalcForm::UpdateUndoItems() {
  if (fUndoItem) fUndoItem->setEnabled(fUndo.CanUndo());
  if (fRedoItem) fRedoItem->setEnabled(fUndo.CanRedo());
}

void TKelCalcForm::UndoItemClick() {
  if (!fUndo.Undo(*fCalcEngine, fEqn)) return;
  AddLB(QStringLiteral("Undo"));
  ShowRestoredState();
}

void TKelCalcForm::RedoItemClick() {
  if (!fUndo.Redo(*fCalcEngine, fEqn)) return;
  AddLB(QStringLiteral("Redo"));
  ShowRestoredState();
}

// The engine restores itself without a notification: everything that shows it follows here,
// the displays when the step ends.
void TKelCalcForm::ShowRestoredState() {
  ShowEngineModes();
  UpdateKeys();
  fValueDirty = true;
  fMemoryDirty = true;
  UpdateUndoItems();
}

// ---- window state ---------------------------------------------------------------------------

void TKelCalcForm::SetWindowState() {
  if (!isVisible()) return;
  Qt::WindowFlags flags = windowFlags();
  if (flags.testFlag(Qt::WindowStaysOnTopHint) == fPrefs.StayOnTop) return;
  flags.setFlag(Qt::WindowStaysOnTopHint, fPrefs.StayOnTop);
  if (QWindow* w = windowHandle()) {
    // Changing the flags through the widget would hide and show the window; its native
    // window changes band in place.
    overrideWindowFlags(flags);
    w->setFlags(flags);
  }
}

void TKelCalcForm::UpdateForm() {
  SetWindowState();
}

void TKelCalcForm::MinimizeApp() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = w->windowType();
    if (w->isVisible() && (type == Qt::Window || type == Qt::Dialog)) w->showMinimized();
  }
}

void TKelCalcForm::RestoreApp() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isMinimized()) w->showNormal();
  UpdateForm();
}

void TKelCalcForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  SetWindowState();
  // The weekly update check waits until the window is up and drawn.
  if (!fStartupCheckPlanned) {
    fStartupCheckPlanned = true;
    QTimer::singleShot(StartupUpdateCheckDelayMs, this, &TKelCalcForm::StartupUpdateCheck);
  }
}

void TKelCalcForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // System colours are resolved through the palette: follow a theme switch. A widget hears
  // of a new application palette as a change of its own palette.
  if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange) {
    UpdateDisplayColours();
    for (TKelSpeedButton* sb : SpeedButtons(this)) sb->ApplyLook();
    UpdateHintSettings();
    UpdateBitsLook();
  }
}

void TKelCalcForm::FocusCalcPanel() {
  if (fControls.CalcPanel) fControls.CalcPanel->setFocus(Qt::MouseFocusReason);
}

// The toolkit moves the focus along the chain when the focused control is disabled or hidden,
// which from the selectors leads to the bit count box, where the digits typed next would go.
// The focus goes where a press on the window puts it instead, so the key map stays in charge.
bool TKelCalcForm::focusNextPrevChild(bool next) {
  const QWidget* focused = focusWidget();
  if (focused && focused != fControls.CalcPanel &&
      (!focused->isEnabled() || !focused->isVisible())) {
    FocusCalcPanel();
    return true;
  }
  return QWidget::focusNextPrevChild(next);
}

// ---- steps ----------------------------------------------------------------------------------

void TKelCalcForm::Guarded(const std::function<void()>& handler) {
  const bool undoable = fStepDepth == 0 && fUndoReady;
  if (undoable) fUndo.BeginStep(*fCalcEngine, fEqn);
  ++fStepDepth;
  try {
    handler();
  } catch (const std::exception& e) {
    ShowErrorMessage(CoreMessageText(e.what()));
  }
  if (--fStepDepth > 0) return;
  if (undoable) {
    fUndo.EndStep(*fCalcEngine, fEqn);
    UpdateUndoItems();
  }
  RefreshDisplays();
}
