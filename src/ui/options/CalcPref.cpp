// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/CalcPref.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/help/KelHelp.h"
#include "ui/platform/KelKitColorsQt.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/platform/KelKitToolButtons.h"
#include "ui/widgets/KelKitUICtrl.h"

// Shows the program's settings on six tab pages and writes them back once the user accepts.
// EditOptions notes the shared edit colours, builds and loads the form, runs it, then either
// stores into the caller's record or puts the colours back. The form itself remembers just fLoaded
// and fStayOnTop; Load, Store and EditedSettings go through Pages() and leave the work to each
// page. A scheme is laid over the values shown and loaded again, so it reaches the record through
// the same Store as a manual change. Key presses go through FormKeyDown first, called from the
// event filter or from keyPressEvent.
std::function<int(TCalcPrefForm&)> TCalcPrefForm::RunHook;

namespace {

// The hourglass while the dialog is built and loaded.
class TKelWaitCursor {
 public:
  TKelWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TKelWaitCursor() { Release(); }
  // A copy would restore the same cursor a second time, so copying is ruled out.
  TKelWaitCursor(const TKelWaitCursor&) = delete;
  TKelWaitCursor& operator=(const TKelWaitCursor&) = delete;
  // Qt stacks override cursors, so each set needs exactly one restore. fHeld turns a second call
  // into nothing: EditOptions releases before the dialog runs, and the destructor then calls this
  // again.
  void Release() {
    if (fHeld) QApplication::restoreOverrideCursor();
    fHeld = false;
  }

 private:
  bool fHeld = true;
};

using S = TKelCalcSettings;

// What both schemes give.
TKelSettingValues CommonScheme() {
  // Returned by value, so each scheme extends a set of its own. A setting whose value differs
  // between the schemes is set in both functions below instead.
  TKelSettingValues s;
  s.Set(&S::HintState, 1)
      .Set(&S::HintPause, 500)
      .Set(&S::HintHidePause, 5000)
      .Set(&S::HintShortPause, 50)
      .Set(&S::MarginTop, 50)
      .Set(&S::MarginBottom, 50)
      .Set(&S::MarginLeft, 50)
      .Set(&S::PaperFont, "Arial")
      .Set(&S::PrinterFont, "Arial")
      .Set(&S::DispFont, "Arial")
      .Set(&S::DispFontSize, 10)
      .Set(&S::PaperFontSize, 8)
      .Set(&S::PrinterFontSize, 10)
      .Set(&S::MemoryPaper, false)
      .Set(&S::StayOnTop, false)
      .Set(&S::UseLastPosition, true)
      .Set(&S::EscAsExit, true)
      .Set(&S::ACMemory, false)
      .Set(&S::UseMemory, true)
      .Set(&S::PrefixFunctions, true)
      .Set(&S::Precedence, true)
      .Set(&S::Unsigned, false)
      .Set(&S::DecKeepsSize, false)
      .Set(&S::ShiftMode, smAsDesigned)
      .Set(&S::PaperVisible, true);
  return s;
}
}  // namespace

// The set is built at the first call and kept for the life of the program, so the reference stays
// valid. Apart from the common values it names the same settings as PlainScheme, plus
// BrowserDefault.
const TKelSettingValues& FactoryScheme() {
  using namespace KelColors;
  static const TKelSettingValues scheme = [] {
    TKelSettingValues s = CommonScheme();
    s.Set(&S::XPButtons, true)
        .Set(&S::SunkenFont, true)
        .Set(&S::PaperLines, 12)
        .Set(&S::ShowFocus, true)
        .Set(&S::HotTracking, true)
        .Set(&S::FocusColour, Rgb(255, 255, 128))
        .Set(&S::HotColour, clAqua)
        .Set(&S::ValueDisplayColour, cl3DLight)
        .Set(&S::ValueDisplayFontColour, clWindowText)
        .Set(&S::MemoryDisplayColour, cl3DLight)
        .Set(&S::MemoryDisplayFontColour, clHighlight)
        .Set(&S::BackPanelColour, clGrayText)
        .Set(&S::Button1Colour, clBtnFace)
        .Set(&S::Button1FontColour, clBlack)
        .Set(&S::Button2Colour, clInfoBk)
        .Set(&S::Button2FontColour, clWindowText)
        .Set(&S::Button3Colour, cl3DLight)
        .Set(&S::Button3FontColour, clWindowText)
        .Set(&S::HintColour, clInfoBk)
        .Set(&S::HintFontColour, clInfoText)
        .Set(&S::HintFont, "Tahoma")
        .Set(&S::PaperColour, clInfoBk)
        .Set(&S::PaperFontColour, clInfoText)
        .Set(&S::BrowserDefault, true);
    return s;
  }();
  return scheme;
}

// BrowserDefault is not named here, so pressing "Plain" leaves that setting as the dialog shows
// it.
const TKelSettingValues& PlainScheme() {
  using namespace KelColors;
  static const TKelSettingValues scheme = [] {
    TKelSettingValues s = CommonScheme();
    s.Set(&S::XPButtons, false)
        .Set(&S::SunkenFont, false)
        .Set(&S::PaperLines, 10)
        .Set(&S::ShowFocus, false)
        .Set(&S::HotTracking, false)
        .Set(&S::FocusColour, clWindow)
        .Set(&S::HotColour, clWindow)
        .Set(&S::ValueDisplayColour, clBtnFace)
        .Set(&S::ValueDisplayFontColour, clWindowText)
        .Set(&S::MemoryDisplayColour, clBtnFace)
        .Set(&S::MemoryDisplayFontColour, clWindowText)
        .Set(&S::BackPanelColour, clBtnFace)
        .Set(&S::Button1Colour, clBtnFace)
        .Set(&S::Button1FontColour, clBlack)
        .Set(&S::Button2Colour, clBtnFace)
        .Set(&S::Button2FontColour, clWindowText)
        .Set(&S::Button3Colour, clBtnFace)
        .Set(&S::Button3FontColour, clWindowText)
        .Set(&S::HintColour, clBtnFace)
        .Set(&S::HintFontColour, clCaptionText)
        .Set(&S::HintFont, "Arial")
        .Set(&S::PaperColour, clWindow)
        .Set(&S::PaperFontColour, clWindowText);
    return s;
  }();
  return scheme;
}

TCalcPrefForm::TCalcPrefForm(QWidget* parent, bool showHints) : QDialog(parent) {
  setObjectName("CalcPrefForm");
  setWindowTitle(tr("KelVextal Pro Options"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setProperty("helpContext", HelpTopic);

  ToolBar = new QToolBar(this);
  ToolBar->setObjectName("ToolBar");
  ToolBar->setMovable(false);
  ToolBar->setFloatable(false);
  DefaultsBtn = MakeToolButton(ToolBar, "DefaultsBtn", tr("Factory"), "options-factory.svg", 55,
                               tr("Use the <b>Enhanced</b> Defaults.<br>These are the Recommended "
                                  "Settings.<br>May not appear good on some Monitors."),
                               showHints);
  PlainBtn = MakeToolButton(ToolBar, "PlainBtn", tr("Plain"), "options-plain.svg", 55,
                            tr("Use <b>Plain Settings</b><br>that should be okay on all Machines."),
                            showHints);
  ToolBar->addSeparator();
  HelpBtn = MakeToolButton(ToolBar, "HelpBtn", tr("Help"), "options-help.svg", 55,
                           tr("<b>Help</b><br>Shortcut: [F1]"), showHints);
  ToolBar->addSeparator();
  OKBtn = MakeToolButton(ToolBar, "OKBtn", tr("Accept"), "options-accept.svg", 55,
                         tr("<b>Apply Changes</b> and exit.<br>ShortCut: [Enter]"), showHints);
  // The default button: Enter clicks it; a bold caption shows it.
  QFont bold = OKBtn->font();
  bold.setBold(true);
  OKBtn->setFont(bold);
  CancelBtn = MakeToolButton(
      ToolBar, "CancelBtn", tr("Cancel"), "options-cancel.svg", 55,
      tr("<b>Cancel</b> - no changes<br>applied - and exit.<br>ShortCut: [Esc]"), showHints);

  PC = new QTabWidget(this);
  PC->setObjectName("PC");
  // The pages are made without a parent; addTab below hands them to the tab widget, which then
  // owns and deletes them.
  DisplayPage = new TCalcPrefDisplayPage(showHints);
  ColoursPage = new TCalcPrefColoursPage(showHints);
  PaperPage = new TCalcPrefPaperPage(showHints);
  ToolTipsPage = new TCalcPrefToolTipsPage(showHints);
  UpdatesPage = new TCalcPrefUpdatesPage(showHints);
  MiscPage = new TCalcPrefMiscPage(showHints);
  PC->addTab(DisplayPage, tr("Display"));
  PC->addTab(ColoursPage, tr("Colours"));
  PC->addTab(PaperPage, tr("Paper Trail"));
  PC->addTab(ToolTipsPage, tr("Tool Tips"));
  PC->addTab(UpdatesPage, tr("Updates"));
  PC->addTab(MiscPage, tr("Misc"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(ToolBar);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(8, 8, 8, 8);
  body->addWidget(PC);
  layout->addLayout(body);
  // A fixed border: the pages' natural size.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The row of tabs has the focus right after a tab is chosen; it stands for the tab shown,
  // so that F1 there opens that tab's page.
  auto tabTopic = [this] {
    const QWidget* page = PC->currentWidget();
    // The tab bar carries a copy of the page's topic, so it must be refreshed at each change of
    // tab; without a page it falls back to the dialog's own topic.
    PC->tabBar()->setProperty("helpContext", page ? page->property("helpContext") : HelpTopic);
  };
  connect(PC, &QTabWidget::currentChanged, this, tabTopic);
  // The first page became current during addTab, before the connection existed, so the first topic
  // is set by hand.
  tabTopic();

  connect(DefaultsBtn, &QToolButton::clicked, this, &TCalcPrefForm::DefaultsBtnClick);
  connect(PlainBtn, &QToolButton::clicked, this, &TCalcPrefForm::PlainBtnClick);
  connect(HelpBtn, &QToolButton::clicked, this, &TCalcPrefForm::HelpBtnClick);
  connect(OKBtn, &QToolButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QToolButton::clicked, this, &QDialog::reject);
  connect(ColoursPage, &TCalcPrefColoursPage::HotTrackingChanged, this, &TCalcPrefForm::StyleTabs);
  // This has to follow the addTab calls, because StyleTabs colours the tabs one by one by their
  // index.
  StyleTabs(KelUICtrl().Colours().HotTracking);

  // The dialog sees every key before its controls.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Runs once from the constructor and again at each HotTrackingChanged of the colours page, so the
// tabs follow the tick box while the dialog is open. WA_Hover makes Qt repaint the bar as the
// mouse enters or leaves it.
void TCalcPrefForm::StyleTabs(bool hotTracking) {
  QTabBar* tabs = PC->tabBar();
  QFont font(QStringLiteral("Verdana"));
  font.setPointSize(8);
  tabs->setFont(font);
  tabs->setStyleSheet(QStringLiteral("QTabBar::tab:selected { font-weight: bold; }"));
  const QColor caption =
      KelColorToQColor(KelColors::clHotLight, tabs->palette().color(QPalette::WindowText));
  for (int i = 0; i < tabs->count(); ++i) tabs->setTabTextColor(i, caption);
  tabs->setAttribute(Qt::WA_Hover, hotTracking);
}

std::array<TCalcPrefPage*, 6> TCalcPrefForm::Pages() const {
  return {DisplayPage, ColoursPage, PaperPage, ToolTipsPage, UpdatesPage, MiscPage};
}

// Besides filling the pages this resets both remembered fields, which is why ApplyScheme has to
// save them around its own call.
void TCalcPrefForm::Load(const TKelCalcSettings& prefs) {
  for (TCalcPrefPage* page : Pages()) page->Load(prefs);
  fStayOnTop = prefs.StayOnTop;
  fLoaded = prefs;
}

// Goes through the pages only, so a setting that none of them writes keeps the value `prefs` came
// with. Callers therefore pass a complete record and not an empty one.
void TCalcPrefForm::Store(TKelCalcSettings& prefs) const {
  for (const TCalcPrefPage* page : Pages()) page->Store(prefs);
}

std::vector<TKelSettingField> TCalcPrefForm::EditedSettings() const {
  std::vector<TKelSettingField> settings;
  for (const TCalcPrefPage* page : Pages()) {
    const std::vector<TKelSettingField> own = page->EditedSettings();
    settings.insert(settings.end(), own.begin(), own.end());
  }
  return settings;
}

bool TCalcPrefForm::Edits(const TKelSettingField& field) const {
  const std::vector<TKelSettingField> settings = EditedSettings();
  return std::find(settings.begin(), settings.end(), field) != settings.end();
}

// For example, with 20 paper lines typed in, "Plain" turns them into 10, while a browser choice
// changed in the dialog stays, since that scheme does not name it.
void TCalcPrefForm::ApplyScheme(const TKelSettingValues& scheme) {
  // What the dialog shows now, with the scheme's settings over it: only the dialog changes
  // (and the edit colours, which preview at once); Cancel still discards all of it.
  TKelCalcSettings shown = fLoaded;
  // Starting from fLoaded gives a value to settings without a control; Store then puts the user's
  // unsaved changes on top, and the scheme comes last so that it wins.
  Store(shown);
  scheme.ApplyTo(shown);
  // Load would overwrite both fields with the scheme's values. They must go on describing the
  // settings the dialog opened on, so they are saved here and put back after it.
  const bool stayOnTop = fStayOnTop;
  const TKelCalcSettings loaded = fLoaded;
  Load(shown);
  fStayOnTop = stayOnTop;
  fLoaded = loaded;
  PaperPage->PaperBtnCB->setChecked(true);  // a control of no setting
}

void TCalcPrefForm::DefaultsBtnClick() {
  ApplyScheme(FactoryScheme());
}

void TCalcPrefForm::PlainBtnClick() {
  ApplyScheme(PlainScheme());
}

void TCalcPrefForm::SetSecretStoreNote(const QString& note) {
  UpdatesPage->SetSecretStoreNote(note);
}

void TCalcPrefForm::TakeStoredPassword(const QString& password) {
  // isModified is true only after an edit by the user; setText clears it. A text set by code thus
  // does not count as typing and may still be replaced by the stored password.
  if (!UpdatesPage->ProxyPassword->isModified()) UpdatesPage->ProxyPassword->setText(password);
}

void TCalcPrefForm::SetWindowState() {
  // Changing a window flag hides a widget that is already shown, so Run calls this before the
  // dialog appears.
  setWindowFlag(Qt::WindowStaysOnTopHint, fStayOnTop);
}

// Each page with columns is first set side by side again, so the result depends on the given
// screen and not on an earlier call. A null screen leaves the layout as it is.
void TCalcPrefForm::FitScreen(const QScreen* screen) {
  if (!screen) return;
  QList<TCalcPrefPage*> pages;
  for (TCalcPrefPage* page : std::initializer_list<TCalcPrefPage*>{
           DisplayPage, ColoursPage, PaperPage, ToolTipsPage, UpdatesPage, MiscPage}) {
    if (!page->HasColumns()) continue;
    page->StackColumns(false);
    pages << page;
  }
  // The tab widget is as wide as its widest page, so only stacking the widest one first can narrow
  // the dialog. Pages of equal width keep the order of the tabs.
  std::stable_sort(pages.begin(), pages.end(), [](const QWidget* a, const QWidget* b) {
    return a->sizeHint().width() > b->sizeHint().width();
  });
  // Room for the frame, which the window system adds.
  const int room = screen->availableGeometry().width() - 16;
  auto width = [this] {
    PC->updateGeometry();  // the size it had is kept until it is told
    layout()->invalidate();
    return layout()->totalSizeHint().width();
  };
  for (TCalcPrefPage* page : pages) {
    // On a screen 1024 wide, room is 1008: a dialog of 1100 gets its widest page stacked and is
    // measured again, and the loop ends as soon as the hint is 1008 or less.
    if (width() <= room) break;
    page->StackColumns(true);
  }
  // Called for its effect, not its result: the loop measures before it stacks, so the last page
  // stacked has not yet been taken into account. activate then applies the new fixed size.
  width();
  layout()->activate();
}

// Fits only on the change from hidden to shown; a repeated call on a visible dialog does not lay
// the pages out again.
void TCalcPrefForm::setVisible(bool visible) {
  // Before the dialog takes its place over the window it belongs to.
  if (visible && !isVisible())
    FitScreen(parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen());
  QDialog::setVisible(visible);
}

// Each run starts on the first tab. The hook takes the place of exec() alone, so the steps before
// it also apply under test.
int TCalcPrefForm::Run() {
  PC->setCurrentIndex(0);
  SetWindowState();
  const TKelArrowCursor arrow;
  return RunHook ? RunHook(*this) : exec();
}

// As F1: the focused control's topic, else the tab's or the dialog's.
void TCalcPrefForm::HelpBtnClick() {
  ShowContextHelp(this);
}

bool TCalcPrefForm::FormKeyDown(QKeyEvent* event) {
  return ClickToolBarKey(*event, OKBtn, CancelBtn, nullptr);
}

// The constructor installs this filter on the children that exist by then; a control added later
// needs its own installEventFilter. isAncestorOf is false for a widget in another window, such as
// the open list of a combo box, so keys there stay with that list.
bool TCalcPrefForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
      isAncestorOf(static_cast<QWidget*>(watched)) && FormKeyDown(static_cast<QKeyEvent*>(event)))
    return true;
  return QDialog::eventFilter(watched, event);
}

// Takes keys sent to the dialog itself, which the filter on its children does not see. Keys that
// FormKeyDown does not use go on to QDialog.
void TCalcPrefForm::keyPressEvent(QKeyEvent* event) {
  if (!FormKeyDown(event)) QDialog::keyPressEvent(event);
}

bool EditOptions(TKelCalcSettings& prefs, QWidget* parent,
                 const std::function<void(TCalcPrefForm&)>& opened) {
  TKelUICtrl& ctrl = KelUICtrl();
  // Must be read before the form is loaded: loading the colours page already writes the colours of
  // `prefs` into the shared control.
  const TKelEditColours before = ctrl.Colours();
  bool accepted = false;
  {
    TKelWaitCursor wait;
    // Owned by the main window, so that it stays above the calculator.
    TCalcPrefForm form(parent, prefs.HintState != 0);
    form.Load(prefs);
    if (opened) opened(form);
    // The cursor has to go before Run, which blocks until the dialog closes; otherwise the
    // hourglass would stay over it.
    wait.Release();
    accepted = form.Run() == QDialog::Accepted;
    // The values live in the form's controls, so they are stored before the block ends and
    // destroys the form.
    if (accepted) form.Store(prefs);
  }
  if (!accepted) ctrl.SetColours(before);
  return accepted;
}

// Font and size go back as a pair, so a size chosen for the refused font is not applied to the old
// one. Other edits in the record are kept, and the name must match exactly.
bool RefuseSymbolCalcFont(TKelCalcSettings& edited, const TKelCalcSettings& current) {
  if (edited.DispFont != "Symbol") return false;
  edited.DispFont = current.DispFont;
  edited.DispFontSize = current.DispFontSize;
  return true;
}
