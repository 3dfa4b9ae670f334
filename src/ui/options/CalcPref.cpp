#include "ui/options/CalcPref.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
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
#include "ui/platform/KelKitSystem.h"
#include "ui/platform/KelKitToolButtons.h"
#include "ui/widgets/KelKitUICtrl.h"

std::function<int(TCalcPrefForm&)> TCalcPrefForm::RunHook;

namespace {

// The hourglass while the dialog is built and loaded.
class TKelWaitCursor {
 public:
  TKelWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TKelWaitCursor() { Release(); }
  TKelWaitCursor(const TKelWaitCursor&) = delete;
  TKelWaitCursor& operator=(const TKelWaitCursor&) = delete;
  void Release() {
    if (fHeld) QApplication::restoreOverrideCursor();
    fHeld = false;
  }

 private:
  bool fHeld = true;
};

// The settings both schemes give, in setting terms; the dialog shows them by loading.
void CommonScheme(TKelCalcSettings& s) {
  s.HintState = 1;
  s.HintPause = 500;
  s.HintHidePause = 5000;
  s.HintShortPause = 50;
  s.MarginTop = s.MarginBottom = s.MarginLeft = 50;
  s.PaperFont = s.PrinterFont = s.DispFont = "Arial";
  s.DispFontSize = 10;
  s.PaperFontSize = 8;
  s.PrinterFontSize = 10;
  s.MemoryPaper = false;
  s.StayOnTop = false;
  s.EscAsExit = true;
  s.ACMemory = false;
  s.UseMemory = true;
  s.PrefixFunctions = true;
  s.Precedence = true;
  s.PaperVisible = true;
}

void FactoryScheme(TKelCalcSettings& s) {
  using namespace KelColors;
  CommonScheme(s);
  s.XPButtons = true;
  s.SunkenFont = true;
  s.PaperLines = 12;
  s.ShowFocus = s.HotTracking = true;
  s.FocusColour = Rgb(255, 255, 128);
  s.HotColour = clAqua;
  s.ValueDisplayColour = cl3DLight;
  s.ValueDisplayFontColour = clWindowText;
  s.MemoryDisplayColour = cl3DLight;
  s.MemoryDisplayFontColour = clHighlight;
  s.BackPanelColour = clGrayText;
  s.Button1Colour = clBtnFace;
  s.Button1FontColour = clBlack;
  s.Button2Colour = clInfoBk;
  s.Button2FontColour = clWindowText;
  s.Button3Colour = cl3DLight;
  s.Button3FontColour = clWindowText;
  s.HintColour = clInfoBk;
  s.HintFontColour = clInfoText;
  s.HintFont = "Tahoma";
  s.PaperColour = clInfoBk;
  s.PaperFontColour = clInfoText;
  s.BrowserDefault = true;
}

void PlainScheme(TKelCalcSettings& s) {
  using namespace KelColors;
  CommonScheme(s);
  s.XPButtons = false;
  s.SunkenFont = false;
  s.PaperLines = 10;
  s.ShowFocus = s.HotTracking = false;
  s.FocusColour = s.HotColour = clWindow;
  s.ValueDisplayColour = clBtnFace;
  s.ValueDisplayFontColour = clWindowText;
  s.MemoryDisplayColour = clBtnFace;
  s.MemoryDisplayFontColour = clWindowText;
  s.BackPanelColour = clBtnFace;
  s.Button1Colour = clBtnFace;
  s.Button1FontColour = clBlack;
  s.Button2Colour = clBtnFace;
  s.Button2FontColour = clWindowText;
  s.Button3Colour = clBtnFace;
  s.Button3FontColour = clWindowText;
  s.HintColour = clBtnFace;
  s.HintFontColour = clCaptionText;
  s.HintFont = "Arial";
  s.PaperColour = clWindow;
  s.PaperFontColour = clWindowText;
}

}  // namespace

TCalcPrefForm::TCalcPrefForm(QWidget* parent, bool showHints) : QDialog(parent) {
  setObjectName("CalcPrefForm");
  setWindowTitle("KelVextal Pro Options");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setProperty("helpContext", HelpTopic);

  ToolBar = new QToolBar(this);
  ToolBar->setObjectName("ToolBar");
  ToolBar->setMovable(false);
  ToolBar->setFloatable(false);
  DefaultsBtn = MakeToolButton(ToolBar, "DefaultsBtn", "Factory", "options-factory.svg", 55,
                               "Use the <b>Enhanced</b> Defaults.<br>These are the Recommended "
                               "Settings.<br>May not appear good on some Monitors.",
                               showHints);
  PlainBtn = MakeToolButton(ToolBar, "PlainBtn", "Plain", "options-plain.svg", 55,
                            "Use <b>Plain Settings</b><br>that should be okay on all Machines.",
                            showHints);
  ToolBar->addSeparator();
  HelpBtn = MakeToolButton(ToolBar, "HelpBtn", "Help", "options-help.svg", 55,
                           "<b>Help</b><br>Shortcut: [F1]", showHints);
  ToolBar->addSeparator();
  OKBtn = MakeToolButton(ToolBar, "OKBtn", "Accept", "options-accept.svg", 55,
                         "<b>Apply Changes</b> and exit.<br>ShortCut: [Enter]", showHints);
  // The default button: Enter clicks it; a bold caption shows it.
  QFont bold = OKBtn->font();
  bold.setBold(true);
  OKBtn->setFont(bold);
  CancelBtn = MakeToolButton(ToolBar, "CancelBtn", "Cancel", "options-cancel.svg", 55,
                             "<b>Cancel</b> - no changes<br>applied - and exit.<br>ShortCut: [Esc]",
                             showHints);

  PC = new QTabWidget(this);
  PC->setObjectName("PC");
  DisplayPage = new TCalcPrefDisplayPage(showHints);
  ColoursPage = new TCalcPrefColoursPage(showHints);
  PaperPage = new TCalcPrefPaperPage(showHints);
  ToolTipsPage = new TCalcPrefToolTipsPage(showHints);
  UpdatesPage = new TCalcPrefUpdatesPage(showHints);
  MiscPage = new TCalcPrefMiscPage(showHints);
  PC->addTab(DisplayPage, "Display");
  PC->addTab(ColoursPage, "Colours");
  PC->addTab(PaperPage, "Paper Trail");
  PC->addTab(ToolTipsPage, "Tool Tips");
  PC->addTab(UpdatesPage, "Updates");
  PC->addTab(MiscPage, "Misc");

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
    PC->tabBar()->setProperty("helpContext", page ? page->property("helpContext") : HelpTopic);
  };
  connect(PC, &QTabWidget::currentChanged, this, tabTopic);
  tabTopic();

  connect(DefaultsBtn, &QToolButton::clicked, this, &TCalcPrefForm::DefaultsBtnClick);
  connect(PlainBtn, &QToolButton::clicked, this, &TCalcPrefForm::PlainBtnClick);
  connect(HelpBtn, &QToolButton::clicked, this, &TCalcPrefForm::HelpBtnClick);
  connect(OKBtn, &QToolButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QToolButton::clicked, this, &QDialog::reject);
  connect(ColoursPage, &TCalcPrefColoursPage::HotTrackingChanged, this, &TCalcPrefForm::StyleTabs);
  StyleTabs(KelUICtrl().Colours().HotTracking);

  // The dialog sees every key before its controls.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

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

void TCalcPrefForm::Load(const TKelCalcSettings& prefs) {
  for (TCalcPrefPage* page : std::initializer_list<TCalcPrefPage*>{
           DisplayPage, ColoursPage, PaperPage, ToolTipsPage, UpdatesPage, MiscPage})
    page->Load(prefs);
  fStayOnTop = prefs.StayOnTop;
  fLoaded = prefs;
}

void TCalcPrefForm::Store(TKelCalcSettings& prefs) const {
  for (const TCalcPrefPage* page : std::initializer_list<const TCalcPrefPage*>{
           DisplayPage, ColoursPage, PaperPage, ToolTipsPage, UpdatesPage, MiscPage})
    page->Store(prefs);
}

void TCalcPrefForm::ApplyScheme(void (*scheme)(TKelCalcSettings&)) {
  // What the dialog shows now, with the scheme's settings over it: only the dialog changes
  // (and the edit colours, which preview at once); Cancel still discards all of it.
  TKelCalcSettings shown = fLoaded;
  Store(shown);
  scheme(shown);
  const bool stayOnTop = fStayOnTop;
  const TKelCalcSettings loaded = fLoaded;
  Load(shown);
  fStayOnTop = stayOnTop;
  fLoaded = loaded;
  DisplayPage->LastPosCB->setChecked(true);
  PaperPage->PaperBtnCB->setChecked(true);
}

void TCalcPrefForm::DefaultsBtnClick() {
  ApplyScheme(FactoryScheme);
}

void TCalcPrefForm::PlainBtnClick() {
  ApplyScheme(PlainScheme);
}

void TCalcPrefForm::SetSecretStoreNote(const QString& note) {
  UpdatesPage->SetSecretStoreNote(note);
}

void TCalcPrefForm::SetWindowState() {
  setWindowFlag(Qt::WindowStaysOnTopHint, fStayOnTop);
}

void TCalcPrefForm::FitScreen(const QScreen* screen) {
  if (!screen) return;
  QList<TCalcPrefPage*> pages;
  for (TCalcPrefPage* page : std::initializer_list<TCalcPrefPage*>{
           DisplayPage, ColoursPage, PaperPage, ToolTipsPage, UpdatesPage, MiscPage}) {
    if (!page->HasColumns()) continue;
    page->StackColumns(false);
    pages << page;
  }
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
    if (width() <= room) break;
    page->StackColumns(true);
  }
  width();
  layout()->activate();
}

void TCalcPrefForm::setVisible(bool visible) {
  // Before the dialog takes its place over the window it belongs to.
  if (visible && !isVisible())
    FitScreen(parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen());
  QDialog::setVisible(visible);
}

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

bool TCalcPrefForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
      isAncestorOf(static_cast<QWidget*>(watched)) && FormKeyDown(static_cast<QKeyEvent*>(event)))
    return true;
  return QDialog::eventFilter(watched, event);
}

void TCalcPrefForm::keyPressEvent(QKeyEvent* event) {
  if (!FormKeyDown(event)) QDialog::keyPressEvent(event);
}

bool EditOptions(TKelCalcSettings& prefs, QWidget* parent, const QString& secretStoreNote) {
  TKelUICtrl& ctrl = KelUICtrl();
  const TKelEditColours before = ctrl.Colours();
  bool accepted = false;
  {
    TKelWaitCursor wait;
    // Owned by the main window, so that it stays above the calculator.
    TCalcPrefForm form(IsVistaOrLater() ? parent : nullptr, prefs.HintState != 0);
    form.Load(prefs);
    form.SetSecretStoreNote(secretStoreNote);
    wait.Release();
    accepted = form.Run() == QDialog::Accepted;
    if (accepted) form.Store(prefs);
  }
  if (!accepted) ctrl.SetColours(before);
  return accepted;
}

bool RefuseSymbolCalcFont(TKelCalcSettings& edited, const TKelCalcSettings& current) {
  if (edited.DispFont != "Symbol") return false;
  edited.DispFont = current.DispFont;
  edited.DispFontSize = current.DispFontSize;
  return true;
}
