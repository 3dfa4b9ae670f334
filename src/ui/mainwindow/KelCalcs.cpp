// The main window: panels, displays, keypad, selectors, bit count box, history list,
// information menu and the apply operations of the look settings.
#include "ui/mainwindow/KelCalcs.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QIcon>
#include <QIconEngine>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <exception>

#include "core/text/KelKitConvert.h"
#include "ui/dialogs/About.h"
#include "ui/platform/KelKitColorsQt.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/platform/KelKitShellIO.h"
#include "ui/platform/KelKitSystem.h"

namespace {

constexpr int kMainPanelHeight = 242;
constexpr int kClientWidth = 587;
constexpr int kKeyHeight = 28;
const QColor kHoverCaption(128, 0, 0);  // maroon

// Relative luminance difference, enough to tell whether a caption is readable on its face.
double Luma(const QColor& c) {
  return 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF();
}

QColor Readable(const QColor& wanted, const QColor& face, const QColor& themeText) {
  if (!wanted.isValid()) return themeText;
  if (std::abs(Luma(wanted) - Luma(face)) >= 0.25) return wanted;
  if (std::abs(Luma(themeText) - Luma(face)) >= 0.25) return themeText;
  return Luma(face) > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

// An event filter made of a function, so each concern keeps its code in one place.
class TKelEventFilter : public QObject {
 public:
  using TFilter = std::function<bool(QObject*, QEvent*)>;
  TKelEventFilter(TFilter filter, QObject* parent) : QObject(parent), fFilter(std::move(filter)) {}
  bool eventFilter(QObject* watched, QEvent* event) override { return fFilter(watched, event); }

 private:
  TFilter fFilter;
};

// A keypad key: a tool button that never takes the focus, colours its caption maroon under
// the mouse, and draws its caption itself so that it can be engraved ("sunken").
class TKelSpeedButton : public QToolButton {
 public:
  explicit TKelSpeedButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
  }

  TKelColor Face = KelColors::clBtnFace;
  TKelColor Caption = KelColors::clBlack;
  bool XP = true;
  bool Sunken = true;

  // The face the caption is drawn on: the theme's in the desktop look, else our own.
  QColor FaceColour() const {
    const QColor theme = QGuiApplication::palette().color(QPalette::Button);
    return XP ? theme : KelColorToQColor(Face, theme);
  }

  void ApplyLook() {
    if (XP) {
      setStyleSheet(QString());
    } else {
      const QColor face = FaceColour();
      setStyleSheet(QStringLiteral("QToolButton{background-color:%1;border:1px solid %2;"
                                   "border-radius:2px;}"
                                   "QToolButton:hover{border-color:%3;}"
                                   "QToolButton:pressed{background-color:%4;}")
                        .arg(face.name(), face.darker(145).name(), face.darker(200).name(),
                             face.darker(115).name()));
    }
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (text().isEmpty()) {
      QToolButton::paintEvent(event);
      return;
    }
    QStylePainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    p.drawComplexControl(QStyle::CC_ToolButton, opt);

    const QPalette& pal = palette();
    const QColor face = FaceColour();
    QColor ink;
    if (!isEnabled())
      ink = pal.color(QPalette::Disabled, QPalette::ButtonText);
    else if (underMouse())
      ink = kHoverCaption;
    else
      ink = Readable(KelColorToQColor(Caption), face, pal.color(QPalette::ButtonText));
    QRect r = rect();
    if (isDown()) r.translate(1, 1);
    p.setFont(font());
    if (Sunken) {
      // An engraved caption: a light copy one pixel down and right, the ink on top.
      QColor light = Luma(face) > 0.5 ? QColor(Qt::white) : face.lighter(160);
      p.setPen(light);
      p.drawText(r.translated(1, 1), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, text());
  }
  void enterEvent(QEnterEvent* event) override {
    QToolButton::enterEvent(event);
    update();
  }
  void leaveEvent(QEvent* event) override {
    QToolButton::leaveEvent(event);
    update();
  }
};

// The keypad's and the paper trail's keys.
QList<TKelSpeedButton*> SpeedButtons(const QWidget* window) {
  QList<TKelSpeedButton*> keys;
  for (QToolButton* b : window->findChildren<QToolButton*>())
    if (auto* sb = dynamic_cast<TKelSpeedButton*>(b)) keys << sb;
  return keys;
}

// The key pictures are drawn in a dark grey; on a dark theme that grey gives way to the
// theme's button text, so the pictures stay visible. Rendered from the SVG at every size.
class TKelKeyIconEngine : public QIconEngine {
 public:
  explicit TKelKeyIconEngine(QByteArray svg) : fSvg(std::move(svg)) {}
  QIconEngine* clone() const override { return new TKelKeyIconEngine(fSvg); }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    QSvgRenderer renderer(Coloured(mode));
    renderer.render(painter, QRectF(rect));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    QPixmap pm(size * scale);
    pm.fill(Qt::transparent);
    {
      QPainter p(&pm);
      paint(&p, QRect(QPoint(0, 0), pm.size()), mode, state);
    }
    pm.setDevicePixelRatio(scale);
    return pm;
  }

 private:
  QByteArray Coloured(QIcon::Mode mode) const {
    const QPalette pal = QGuiApplication::palette();
    QColor ink = pal.color(QPalette::ButtonText);
    if (Luma(ink) < 0.5) ink = QColor(0x3c, 0x3c, 0x3c);
    if (mode == QIcon::Disabled) ink = pal.color(QPalette::Disabled, QPalette::ButtonText);
    QByteArray svg = fSvg;
    return svg.replace("#3c3c3c", ink.name().toLatin1());
  }
  QByteArray fSvg;
};

QIcon KeyIcon(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QIcon(path);
  const QByteArray svg = file.readAll();
  if (!svg.contains("#3c3c3c")) return QIcon(path);  // a picture with colours of its own
  return QIcon(new TKelKeyIconEngine(svg));
}

// The hint delays are style hints; the proxy keeps the desktop style for everything else.
class TKelHintStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int WakeUpDelay = 500;
  int FallAsleepDelay = 5000;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return WakeUpDelay;
    if (hint == SH_ToolTip_FallAsleepDelay) return FallAsleepDelay;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// Hints of the main window (paper trail included): none when switched off, else shown for
// "Hint Hide Pause". Right after a hint was shown the toolkit asks for the next one within
// a few milliseconds; that one then waits for "Hint Short Pause".
class TKelHintFilter : public QObject {
 public:
  explicit TKelHintFilter(TKelCalcForm* form) : QObject(form), fForm(form) {
    fTimer.setSingleShot(true);
    QObject::connect(&fTimer, &QTimer::timeout, this, [this] {
      if (fTarget && fTarget->rect().contains(fTarget->mapFromGlobal(QCursor::pos())))
        Show(fTarget, fPos);
    });
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::ToolTip) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != fForm) return false;
    const TKelCalcSettings& prefs = fForm->fPrefs;
    fTimer.stop();
    if (prefs.HintState == 0) {
      QToolTip::hideText();
      return true;
    }
    if (w->toolTip().isEmpty()) return false;  // the toolkit asks the parent next
    const QPoint pos = static_cast<QHelpEvent*>(e)->globalPos();
    const bool quick = fShown.isValid() && fShown.elapsed() < std::max(0, prefs.HintHidePause);
    const int wait = quick ? prefs.HintShortPause - kToolkitShortPause : 0;
    if (wait <= 0) {
      Show(w, pos);
    } else {
      fTarget = w;
      fPos = pos;
      fTimer.start(wait);
    }
    return true;
  }

 private:
  static constexpr int kToolkitShortPause = 20;  // what the toolkit itself waits then

  void Show(QWidget* w, const QPoint& pos) {
    QToolTip::showText(pos, TKelCalcForm::HintMarkup(w->toolTip()), w, QRect(),
                       std::max(1, fForm->fPrefs.HintHidePause));
    fShown.start();
  }

  TKelCalcForm* fForm;
  QTimer fTimer;
  QPointer<QWidget> fTarget;
  QPoint fPos;
  QElapsedTimer fShown;
};

struct TKeyDef {
  const char* Name;
  int Tag;
  const char* Caption;
  const char* Icon;
  int X, Y, W, H;
  const char* Hint;
};

// The keypad at its 96 dpi positions inside the main panel.
const TKeyDef kKeys[] = {
    // y 32
    {"DBtn", 1, "D", "", 5, 32, 45, 28, ""},
    {"EBtn", 1, "E", "", 50, 32, 45, 28, ""},
    {"FBtn", 1, "F", "", 95, 32, 45, 28, ""},
    {"MultiplyBtn", 1, "", "multiply.svg", 140, 32, 45, 28,
     "<b>Multiply</b><br>Shortcut: [*] or [X]"},
    {"AndBtn", 1, "and", "", 185, 32, 45, 28, "Bitwise <b>And</b><br>Shortcut: [&]"},
    {"NandBtn", 1, "nand", "", 230, 32, 45, 28, "Bitwise <b>Nand</b><br>Not And<br>Shortcut: [#]"},
    {"ShlBtn", 1, "shl", "", 275, 32, 45, 28, "Bitwise <b>Shift Left</b><br>Shortcut: [&lt;]"},
    {"AllClearBtn", 2, "AC", "", 446, 32, 37, 28, "<b>All Clear</b><br>Shortcut: [Alt-A]"},
    {"MemoryClearBtn", 3, "MC", "", 484, 32, 30, 28, "<b>Clear Memory</b><br>Shortcut: [F6]"},
    {"HelpBtn", 3, "", "help.svg", 515, 32, 30, 28, "<b>Help</b><br>Shortcut: [F1]"},
    {"PasteBtn", 3, "", "paste.svg", 545, 32, 30, 28,
     "<b>Paste</b> Value from Clipboard.<br>Shortcut: [Ctrl-V] or [Shift-Ins]"},
    // y 60
    {"ABtn", 1, "A", "", 5, 60, 45, 28, ""},
    {"BBtn", 1, "B", "", 50, 60, 45, 28, ""},
    {"CBtn", 1, "C", "", 95, 60, 45, 28, ""},
    {"DivideBtn", 1, "", "divide.svg", 140, 60, 45, 28, "<b>Divide</b><br>Shortcut: [/]"},
    {"OrBtn", 1, "or", "", 185, 60, 45, 28, "Bitwise <b>Or</b><br>Shortcut: [&#124; ]"},
    {"NorBtn", 1, "nor", "", 230, 60, 45, 28, "Bitwise <b>Nor</b><br>Not Or<br>Shortcut: [?]"},
    {"ShrBtn", 1, "shr", "", 275, 60, 45, 28, "Bitwise <b>Shift Right</b><br>Shortcut: [&gt;]"},
    {"ClearBtn", 2, "C", "", 446, 60, 37, 28, "<b>Clear</b><br>Shortcut: [Alt-C] or [Delete]"},
    {"MemoryAddBtn", 3, "M+", "", 484, 60, 30, 28, "<b>Add To Memory</b><br>Shortcut: [F7]"},
    {"AboutBtn", 3, "", "info.svg", 515, 60, 30, 28,
     "<b>Info</b> about KelVextal Pro.<br>Shortcut: [Alt-I]"},
    {"CopyBtn", 3, "", "copy.svg", 545, 60, 30, 28,
     "<b>Copy</b> Value as<br>displayed to ClipBoard.<br>ShortCut: [Ctrl-C] or [Ctrl-Ins]"},
    // y 88
    {"SevenBtn", 1, "7", "", 5, 88, 45, 28, ""},
    {"EightBtn", 1, "8", "", 50, 88, 45, 28, ""},
    {"NineBtn", 1, "9", "", 95, 88, 45, 28, ""},
    {"ModBtn", 1, "mod", "", 140, 88, 45, 28,
     "<b>Modulo</b><br>Remainder after division<br>Shortcut: [%]"},
    {"XorBtn", 1, "xor", "", 185, 88, 45, 28,
     "Bitwise <b>Xor</b><br>Exclusive Or<br>Shortcut: [^]"},
    {"XnorBtn", 1, "xnor", "", 230, 88, 45, 28, ""},
    {"RolBtn", 1, "rol", "", 275, 88, 45, 28, "Bitwise <b>Rotate Left</b><br>Shortcut: [ { ]"},
    {"BackSpaceBtn", 2, "", "backspace.svg", 446, 88, 37, 28,
     "<b>BackSpace</b><br>Shortcut: [Backspace]"},
    {"MemorySubtractBtn", 3, "M-", "", 484, 88, 30, 28,
     "<b>Subtract From Memory</b><br>Shortcut: [F8]"},
    {"ExpressionBtn", 1, "", "expression.svg", 515, 88, 30, 28,
     "Displays a Dialog with<br>the data that has<br>been entered as an<br><b>editable "
     "expression</b>.<br>Shortcut: [Q]"},
    {"PrintBtn", 3, "", "print.svg", 545, 88, 30, 28,
     "<b>Print</b> History (Paper Trail)<br>- even if not visible.<br>Shortcut: [Ctrl-P]"},
    // y 116
    {"FourBtn", 1, "4", "", 5, 116, 45, 28, ""},
    {"FiveBtn", 1, "5", "", 50, 116, 45, 28, ""},
    {"SixBtn", 1, "6", "", 95, 116, 45, 28, ""},
    {"AddBtn", 1, "", "add.svg", 140, 116, 45, 28, "<b>Add</b><br>Shortcut: [+]"},
    {"NotBtn", 1, "not", "", 185, 116, 45, 28, "Bitwise <b>Not</b><br>Shortcut: [~]"},
    {"RorBtn", 1, "ror", "", 275, 116, 45, 28, "Bitwise <b>Rotate Right</b><br>Shortcut [ } ]"},
    {"MemoryRecall", 3, "MR", "", 484, 116, 30, 28, "<b>Memory Recall</b><br>Shortcut: [F9]"},
    {"OptionsBtn", 3, "", "options.svg", 545, 116, 30, 28, "<b>Options</b><br>Shortcut: [F10]"},
    // y 144
    {"OneBtn", 1, "1", "", 5, 144, 45, 28, ""},
    {"TwoBtn", 1, "2", "", 50, 144, 45, 28, ""},
    {"ThreeBtn", 1, "3", "", 95, 144, 45, 28, ""},
    {"SubtractBtn", 1, "", "subtract.svg", 140, 144, 45, 28, "<b>Subtract</b><br>Shortcut: [-]"},
    {"NegBtn", 1, "neg", "", 185, 144, 45, 28,
     "<b>Negative</b> of the displayed Value<br>like Change Sign<br>Shortcut: [ _ ]"},
    {"EqualsBtn", 2, "=", "", 320, 144, 255, 56, "<b>Equals</b><br>Shortcut: [=] or [Enter]"},
    // y 172
    {"ZeroBtn", 1, "0", "", 5, 172, 135, 28, ""},
    {"LeftBracketBtn", 1, "(", "", 140, 172, 45, 28, ""},
    {"RightBracketBtn", 1, ")", "", 185, 172, 45, 28, ""},
    // the memory row
    {"CopyMemoryBtn", 3, "", "copymemory.svg", 545, 201, 30, 28,
     "<b>Copy Memory</b> as<br>Displayed  to ClipBoard.<br>Shortcut: [F5]"},
    {"HistoryBtn", 3, "", "history.svg", 545, 1, 30, 28,
     "<b>History</b> List<br> Last 10 Results as displayed.<br>Shortcut: [Alt-H]"},
};

const char* const kHistoryPrefixes[] = {"B: ", "D: ", "H: ", "O: "};

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// Menu captions use "&" for accelerators; an entry's own "&" must show as itself.
QString EscapeAmpersands(QString text) {
  return text.replace('&', QStringLiteral("&&"));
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

}  // namespace

const char* const TKelCalcForm::DigitBtnNames[16] = {
    "ZeroBtn",  "OneBtn",  "TwoBtn", "ThreeBtn", "FourBtn", "FiveBtn", "SixBtn", "SevenBtn",
    "EightBtn", "NineBtn", "ABtn",   "BBtn",     "CBtn",    "DBtn",    "EBtn",   "FBtn",
};

// ---- creation and destruction ---------------------------------------------------------------

TKelCalcForm::TKelCalcForm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("KelCalcForm"));
  setProperty("helpContext", 100050);
  CreateControls();

#ifdef KEL_PORTABLE
  setWindowTitle(QStringLiteral("KelVextal Pro " KEL_VERSION_TEXT "p"));
#else
  setWindowTitle(QStringLiteral("KelVextal Pro " KEL_VERSION_TEXT));
#endif

  fCalcEngine = CreateKelVextalEngine();
  fCalcEngine->AllClear();
  fCalcEngine->SetOnDisplayChange([this](IKelVextalEngine&) { EngineDisplayChange(); });
  fCalcEngine->SetOnMemoryChange([this](IKelVextalEngine&) { EngineMemoryChange(); });
  fCalcEngine->SetOnHistoryChange([this](IKelVextalEngine&) { EngineHistoryChange(); });
  fCalcEngine->SetOnBitSizeChange([this](IKelVextalEngine&) { EngineBitSizeChange(); });
  // The selectors start where the engine is, so their first change is a real one.
  ShowEngineModes();

  PaperVisible = true;
  // A setting that cannot be read must not keep the calculator from starting.
  Guarded([this] { FormCreateSettings(); });
  UpdateDisplayColours();
  UpdateKeys();
  BitSpin->setValue(fPrefs.ShiftBits);
  Guarded([this] {
    UpdatePaper();
    ClearPaperBtnClick();
  });
  UpdateHintSettings();
  EngineDisplayChange();
  EngineMemoryChange();
  UpdateForm();
  ClearEqn();
  Guarded([this] { StartupPaperLines(); });
  InstallKeyMap();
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
  for (QComboBox* combo : {BaseCombo, BitsCombo, SpacingCombo, SizeChangeCombo})
    if (combo) combo->disconnect(this);
  if (BitSpin) BitSpin->disconnect(this);
  if (fCalcEngine) {
    fCalcEngine->SetOnDisplayChange({});
    fCalcEngine->SetOnMemoryChange({});
    fCalcEngine->SetOnHistoryChange({});
    fCalcEngine->SetOnBitSizeChange({});
  }
}

void TKelCalcForm::CreateControls() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  fFocusFilter = new TKelEventFilter(
      [this](QObject*, QEvent* e) {
        if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
            CalcPanel)
          CalcPanel->setFocus(Qt::MouseFocusReason);
        return false;
      },
      this);

  CalcPanel = new QWidget(this);
  CalcPanel->setObjectName(QStringLiteral("CalcPanel"));
  // Only the focus rule below gives it the focus: with a click policy of its own, Qt would
  // also move the focus there on presses of the keys that must keep it where it is.
  CalcPanel->setFocusPolicy(Qt::NoFocus);
  CalcPanel->setAutoFillBackground(true);
  CalcPanel->installEventFilter(fFocusFilter);

  PaperPanel = new QWidget(CalcPanel);
  PaperPanel->setObjectName(QStringLiteral("PaperPanel"));
  PaperPanel->setGeometry(0, 0, kClientWidth, 0);

  MainPanel = new QWidget(CalcPanel);
  MainPanel->setObjectName(QStringLiteral("MainPanel"));
  MainPanel->setGeometry(0, 0, kClientWidth, kMainPanelHeight);

  // CalcPanel fills the window; the paper trail panel is docked at its top with whatever
  // height the paper trail gives it, the main panel at its bottom.
  auto dock = [this] {
    CalcPanel->setGeometry(rect());
    const int w = CalcPanel->width();
    PaperPanel->setGeometry(0, 0, w, PaperPanel->height());
    MainPanel->setGeometry(0, CalcPanel->height() - kMainPanelHeight, w, kMainPanelHeight);
  };
  fDockFilter = new TKelEventFilter(
      [dock](QObject*, QEvent* e) {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::Hide)
          dock();
        return false;
      },
      this);
  installEventFilter(fDockFilter);
  PaperPanel->installEventFilter(fDockFilter);

  // The two displays.
  auto makeDisplay = [this](const char* name, int y, const QString& hint) {
    auto* label = new QLabel(MainPanel);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(3, y, 540, kKeyHeight);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setToolTip(hint);
    label->installEventFilter(fFocusFilter);
    return label;
  };
  ValueDisplay = makeDisplay("ValueDisplay", 1, QStringLiteral("Current Value"));
  MemoryDisplay = makeDisplay("MemoryDisplay", 200, QStringLiteral("Contents of Memory"));

  for (const TKeyDef& k : kKeys) {
    QToolButton* b = MakeSpeedButton(MainPanel, k.Name, k.Tag, QString::fromUtf8(k.Caption),
                                     QString::fromUtf8(k.Icon), QString::fromUtf8(k.Hint));
    b->setGeometry(k.X, k.Y, k.W, k.H);
  }
  for (const char* name : DigitBtnNames) Button(name)->setAutoRepeat(true);

  // Selectors, in the order of the engine's enumerations.
  auto makeCombo = [this](const char* name, int y, const QStringList& items, const QString& hint) {
    auto* combo = new QComboBox(MainPanel);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(false);
    combo->addItems(items);
    combo->setGeometry(320, y, 126, 24);
    combo->setToolTip(hint);
    return combo;
  };
  BaseCombo = makeCombo("BaseCombo", 32, {"Bin", "Dec", "Hex", "Oct"},
                        QStringLiteral("<b>Base</b> to use<br>for calculations."));
  BitsCombo = makeCombo("BitsCombo", 60, {"8 bits", "16 bits", "32 bits", "64 bits"},
                        QStringLiteral("<b>Bit Size</b> to use<br>for calculations."));
  SizeChangeCombo = makeCombo(
      "SizeChangeCombo", 88, {"Clear", "Truncate", "Sign Extend"},
      QStringLiteral("What to do with the<br>current value on a<br><b>Bit Size</b> change."));
  SpacingCombo = makeCombo("SpacingCombo", 116,
                           {"No Spacing", "Byte Spacing", "Word Spacing", "DWord Spacing"},
                           QStringLiteral("<b>Grouping</b> to use<br>for displaying values."));

  // The bit count box; its panel follows its size.
  auto* spinPanel = new QWidget(MainPanel);
  spinPanel->setObjectName(QStringLiteral("SpinPanel"));
  spinPanel->setGeometry(275, 145, 45, 24);
  BitSpin = new QSpinBox(spinPanel);
  BitSpin->setObjectName(QStringLiteral("BitSpin"));
  BitSpin->setRange(1, 64);
  BitSpin->setValue(1);
  BitSpin->setAlignment(Qt::AlignCenter);
  BitSpin->setGeometry(0, 0, 45, 24);
  BitSpin->setToolTip(QStringLiteral("Number of <b>Bits</b> to<br>Shift or Rotate."));
  fSpinFilter = new TKelEventFilter(
      [this, spinPanel](QObject*, QEvent* e) {
        if (e->type() == QEvent::FocusIn) InSpin = true;
        if (e->type() == QEvent::FocusOut) InSpin = false;
        if (e->type() == QEvent::Resize) spinPanel->resize(BitSpin->size());
        return false;
      },
      BitSpin);
  BitSpin->installEventFilter(fSpinFilter);
  connect(BitSpin, &QSpinBox::valueChanged, this, [this](int v) { fPrefs.ShiftBits = v; });

  // Keypad handlers: one engine call each, then the recorded text.
  auto on = [this](const char* name, std::function<void()> handler) {
    connect(Button(name), &QToolButton::clicked, this,
            [this, handler = std::move(handler)] { Guarded(handler); });
  };
  for (int digit = 0; digit < 16; ++digit) {
    const char ch = "0123456789ABCDEF"[digit];
    on(DigitBtnNames[digit], [this, ch] {
      fCalcEngine->InputDigit(char16_t(ch));
      AddEqn(std::string(1, ch));
    });
  }
  // The memory keys also show the memory afterwards.
  auto op = [this, &on](const char* name, void (IKelVextalEngine::*call)(), const char* text,
                        bool showMemory = false) {
    const std::string recorded = text;
    on(name, [this, call, recorded, showMemory] {
      (fCalcEngine.get()->*call)();
      if (showMemory) EngineMemoryChange();
      AddEqn(recorded);
    });
  };
  op("AddBtn", &IKelVextalEngine::DoAdd, "+");
  op("SubtractBtn", &IKelVextalEngine::DoSubtract, "-");
  op("MultiplyBtn", &IKelVextalEngine::DoMultiply, "*");
  op("DivideBtn", &IKelVextalEngine::DoDivide, "/");
  op("ModBtn", &IKelVextalEngine::DoMod, " MOD ");
  op("AndBtn", &IKelVextalEngine::DoAnd, " AND ");
  op("OrBtn", &IKelVextalEngine::DoOr, " OR ");
  op("XorBtn", &IKelVextalEngine::DoXor, " XOR ");
  op("XnorBtn", &IKelVextalEngine::DoXnor, " XNOR ");
  op("NandBtn", &IKelVextalEngine::DoNand, " NAND ");
  op("NorBtn", &IKelVextalEngine::DoNor, " NOR ");
  op("NotBtn", &IKelVextalEngine::DoNot, " NOT ");
  op("NegBtn", &IKelVextalEngine::DoNeg, " Neg ");
  op("LeftBracketBtn", &IKelVextalEngine::InputLeftBracket, " (");
  op("RightBracketBtn", &IKelVextalEngine::InputRightBracket, ") ");
  op("MemoryRecall", &IKelVextalEngine::MemoryRecall, " MR ");
  auto shift = [this, &on](const char* name, void (IKelVextalEngine::*call)(int32_t),
                           const char* word) {
    const std::string recorded = word;
    on(name, [this, call, recorded] {
      // The value is what the engine uses, so the recorded count is the same number.
      const int bits = BitSpin->value();
      (fCalcEngine.get()->*call)(bits);
      AddEqn(recorded + std::to_string(bits) + " ");
    });
  };
  shift("ShlBtn", &IKelVextalEngine::DoShl, " SHL ");
  shift("ShrBtn", &IKelVextalEngine::DoShr, " SHR ");
  shift("RolBtn", &IKelVextalEngine::DoRol, " ROL ");
  shift("RorBtn", &IKelVextalEngine::DoRor, " ROR ");
  op("MemoryClearBtn", &IKelVextalEngine::MemoryClear, " MC  ", true);
  op("MemoryAddBtn", &IKelVextalEngine::MemoryAdd, " MAdd ", true);
  op("MemorySubtractBtn", &IKelVextalEngine::MemorySubtract, " MSub ", true);
  on("EqualsBtn", [this] { EqualsBtnClick(); });
  on("AllClearBtn", [this] { AllClearBtnClick(); });
  on("ClearBtn", [this] { ClearBtnClick(); });
  on("BackSpaceBtn", [this] { BackSpaceBtnClick(); });
  on("CopyBtn", [this] { CopyBtnClick(); });
  on("PasteBtn", [this] { PasteBtnClick(); });
  on("CopyMemoryBtn", [this] { CopyMemoryBtnClick(); });
  on("HistoryBtn", [this] { HistoryDropDown(); });
  on("AboutBtn", [this] { InfoDropDown(); });
  on("PrintBtn", [this] { PrintBtnClick(); });
  on("ExpressionBtn", [this] { ExpressionBtnClick(); });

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
  onCombo(BaseCombo, &TKelCalcForm::BaseComboChange);
  onCombo(BitsCombo, &TKelCalcForm::BitsComboChange);
  onCombo(SpacingCombo, &TKelCalcForm::SpacingComboChange);
  onCombo(SizeChangeCombo, &TKelCalcForm::SizeChangeComboChange);

  // The history list and the information menu.
  HistoryPM = new QMenu(this);
  HistoryPM->setObjectName(QStringLiteral("HistoryPM"));
  HistoryPM->setToolTipsVisible(true);

  InfoPM = new QMenu(this);
  InfoPM->setObjectName(QStringLiteral("InfoPM"));
  InfoPM->setProperty("helpContext", 1040);
  auto item = [this](const char* name, const char* caption, int topic,
                     void (TKelCalcForm::*handler)()) {
    QAction* a = InfoPM->addAction(QString::fromUtf8(caption));
    a->setObjectName(QLatin1String(name));
    if (topic) a->setProperty("helpContext", topic);
    if (handler)
      connect(a, &QAction::triggered, this,
              [this, handler] { Guarded([&] { (this->*handler)(); }); });
    return a;
  };
  item("LastError1", "Last &Error", 1050, &TKelCalcForm::LastError1Click);
  item("MenuItem1", "&Readme", 1060, &TKelCalcForm::MenuItem1Click);
  item("KeyboardShortcuts1", "&Keyboard Shortcuts", 0, nullptr);
  item("UpdatesItem", "&Check for Updates", 0, nullptr);
  item("WhatsNew1", "&What's New", 0, &TKelCalcForm::WhatsNew1Click);
  item("AboutItem", "&About", 1070, &TKelCalcForm::AboutItemClick);

  // The caption font before the settings name one.
  for (QToolButton* b : MainPanel->findChildren<QToolButton*>()) {
    QFont f = b->font();
    f.setPointSize(10);
    f.setBold(true);
    b->setFont(f);
  }

  CreatePaperPanel();
  setFixedSize(kClientWidth,
               kMainPanelHeight + (PaperPanel->isHidden() ? 0 : PaperPanel->height()));
  dock();
}

// ---- speed buttons --------------------------------------------------------------------------

QToolButton* TKelCalcForm::Button(const char* name) const {
  return findChild<QToolButton*>(QLatin1String(name));
}

QToolButton* TKelCalcForm::MakeSpeedButton(QWidget* parent, const char* objectName, int tag,
                                           const QString& caption, const QString& icon,
                                           const QString& hint) {
  auto* b = new TKelSpeedButton(parent);
  b->setObjectName(QLatin1String(objectName));
  b->setProperty("tag", tag);
  b->setText(caption);
  if (!icon.isEmpty()) {
    b->setIcon(
        KeyIcon(icon.startsWith(QLatin1Char(':')) ? icon : QStringLiteral(":/icons/") + icon));
    b->setIconSize(QSize(16, 16));
    b->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly
                                            : Qt::ToolButtonTextBesideIcon);
  } else {
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  }
  b->setToolTip(hint);
  // Backspace and options keep the focus where it is, so they can act on the bit count box.
  const QLatin1String n(objectName);
  if (n != QLatin1String("BackSpaceBtn") && n != QLatin1String("OptionsBtn"))
    b->installEventFilter(fFocusFilter);

  b->XP = fPrefs.XPButtons;
  b->Sunken = fPrefs.SunkenFont;
  switch (tag) {
    case 1:
      b->Face = fPrefs.Button1Colour;
      b->Caption = fPrefs.Button1FontColour;
      break;
    case 2:
      b->Face = fPrefs.Button2Colour;
      b->Caption = fPrefs.Button2FontColour;
      break;
    case 3:
      b->Face = fPrefs.Button3Colour;
      b->Caption = fPrefs.Button3FontColour;
      break;
    default:
      break;
  }
  b->ApplyLook();
  return b;
}

// ---- keypad ---------------------------------------------------------------------------------

void TKelCalcForm::UpdateKeys() {
  static const char* const kHigh[] = {"TwoBtn",   "ThreeBtn", "FourBtn", "FiveBtn", "SixBtn",
                                      "SevenBtn", "EightBtn", "NineBtn", "ABtn",    "BBtn",
                                      "CBtn",     "DBtn",     "EBtn",    "FBtn"};
  int enabledUpTo = 0;  // how many of kHigh are valid digits of the base
  bool selectors = true;
  switch (fCalcEngine->GetBaseDisplay()) {
    case bdBin:
      enabledUpTo = 0;
      break;
    case bdOct:
      enabledUpTo = 6;
      break;
    case bdDec:
      enabledUpTo = 8;
      selectors = false;
      break;
    case bdHex:
      enabledUpTo = 14;
      break;
  }
  for (int i = 0; i < 14; ++i) Button(kHigh[i])->setEnabled(i < enabledUpTo);
  BitsCombo->setEnabled(selectors);
  SizeChangeCombo->setEnabled(selectors);
  SpacingCombo->setEnabled(selectors);
}

void TKelCalcForm::EqualsBtnClick() {
  fCalcEngine->DoEquals();
  const int base = fCalcEngine->GetBaseDisplay();
  if (base >= 0 && base < 4) MRUAdd(QLatin1String(kHistoryPrefixes[base]) + ValueDisplay->text());
  AddEqn("=");
}

void TKelCalcForm::AllClearBtnClick() {
  if (fPrefs.ACMemory) fCalcEngine->MemoryClear();
  fCalcEngine->AllClear();
  fCalcEngine->PaperLine();
  ClearEqn();
}

void TKelCalcForm::ClearBtnClick() {
  fCalcEngine->ClearDisplay();
  TrimEqnByClear();
}

void TKelCalcForm::BackSpaceBtnClick() {
  fCalcEngine->InputBackspace();
  TrimEqnByBackspace();
}

// ---- selectors ------------------------------------------------------------------------------

void TKelCalcForm::BaseComboChange() {
  fCalcEngine->SetBaseDisplay(TKelBaseDisplay(BaseCombo->currentIndex()));
  UpdateKeys();
  AddEqnBaseWord();
}

void TKelCalcForm::BitsComboChange() {
  fCalcEngine->SetBitSize(TKelBitSize(BitsCombo->currentIndex()));
  AddEqnBitWord();
}

void TKelCalcForm::SpacingComboChange() {
  fCalcEngine->SetSpacing(TKelProgSpacing(SpacingCombo->currentIndex()));
}

void TKelCalcForm::SizeChangeComboChange() {
  fCalcEngine->SetSizeChange(TKelProgSizeChange(SizeChangeCombo->currentIndex()));
}

void TKelCalcForm::ShowEngineModes() {
  const QSignalBlocker b1(BaseCombo), b2(BitsCombo), b3(SpacingCombo), b4(SizeChangeCombo);
  BaseCombo->setCurrentIndex(fCalcEngine->GetBaseDisplay());
  BitsCombo->setCurrentIndex(fCalcEngine->GetBitSize());
  SpacingCombo->setCurrentIndex(fCalcEngine->GetSpacing());
  SizeChangeCombo->setCurrentIndex(fCalcEngine->GetSizeChange());
}

// ---- engine notifications -------------------------------------------------------------------

void TKelCalcForm::EngineDisplayChange() {
  ValueDisplay->setText(Q(fCalcEngine->GetDisplayStr()));
}

void TKelCalcForm::EngineMemoryChange() {
  MemoryDisplay->setText(Q(fCalcEngine->GetMemoryContents()));
}

void TKelCalcForm::EngineHistoryChange() {
  AddLB(Q(fCalcEngine->GetLastHistoryEntry()));
  EngineDisplayChange();
}

void TKelCalcForm::EngineBitSizeChange() {
  BitsCombo->setCurrentIndex(fCalcEngine->GetBitSize());
}

// ---- clipboard ------------------------------------------------------------------------------

void TKelCalcForm::CopyBtnClick() {
  QGuiApplication::clipboard()->setText(ValueDisplay->text());
  AddLB(QStringLiteral("Copy to Clipboard"));
}

void TKelCalcForm::CopyMemoryBtnClick() {
  QGuiApplication::clipboard()->setText(MemoryDisplay->text());
  AddLB(QStringLiteral("Copy to Clipboard"));
}

void TKelCalcForm::PasteBtnClick() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard->mimeData();
  if (!data || !data->hasText()) return;
  const QString text = clipboard->text();
  if (text.isEmpty()) return;
  // Converting first: a text the base rejects enters, records and adds nothing.
  const int64_t value = TextToValue(text.toStdString(), fCalcEngine->GetBaseDisplay());
  AddLB(QStringLiteral("Paste from Clipboard"));
  fCalcEngine->InputValue(value);
  AddEqnValue(value);
}

// ---- history list ---------------------------------------------------------------------------

void TKelCalcForm::MRUAdd(const QString& entry) {
  if (entry.trimmed().isEmpty()) return;
  MRU.removeAll(entry);
  MRU.prepend(entry);
  while (MRU.size() > 10) MRU.removeLast();
}

void TKelCalcForm::HistoryDropDown() {
  HistoryPM->clear();
  for (int i = 0; i < MRU.size(); ++i) {
    QAction* a = HistoryPM->addAction(MRUCaption(i, MRU[i]));
    connect(a, &QAction::triggered, this, [this, i] { Guarded([&] { MRUClick(i); }); });
  }
  HistoryPM->addSeparator();
  QAction* clear = HistoryPM->addAction(QStringLiteral("Clear List..."));
  clear->setObjectName(QStringLiteral("ClearListItem"));
  clear->setToolTip(QStringLiteral("Clear recent files list"));
  clear->setStatusTip(clear->toolTip());
  connect(clear, &QAction::triggered, this, [this] { Guarded([&] { MRUClearList(); }); });

  QToolButton* b = Button("HistoryBtn");
  // Right-aligned under the button, which sits at the window's right edge.
  const QPoint below = b->mapToGlobal(QPoint(b->width(), b->height()));
  HistoryPM->popup(QPoint(below.x() - HistoryPM->sizeHint().width(), below.y()));
}

void TKelCalcForm::MRUClick(int index) {
  if (index < 0 || index >= MRU.size()) return;
  const QString entry = MRU[index];
  if (entry.size() <= 3) return;
  TKelBaseDisplay base;
  switch (entry[0].unicode()) {
    case 'B':
      base = bdBin;
      break;
    case 'D':
      base = bdDec;
      break;
    case 'H':
      base = bdHex;
      break;
    case 'O':
      base = bdOct;
      break;
    default:
      return;
  }
  const int64_t value = TextToValue(entry.mid(3).toStdString(), base);
  fCalcEngine->InputValue(value);
  AddEqnValue(value);
  MRUAdd(entry);
}

void TKelCalcForm::MRUClearList() {
  if (QMessageBox::question(
          this, QStringLiteral("Confirm"), QStringLiteral("Really clear recent files list?"),
          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
    MRU.clear();
}

// ---- information menu -----------------------------------------------------------------------

void TKelCalcForm::InfoDropDown() {
  QToolButton* b = Button("AboutBtn");
  InfoPM->popup(b->mapToGlobal(QPoint(0, b->height())));
}

void TKelCalcForm::LastError1Click() {
  const std::string error = fCalcEngine->GetLastError();
  if (error.empty())
    ShowInfoMessage(QStringLiteral("No Error currently"));
  else
    ShowInfoMessage(QStringLiteral("Last Error: ") + Q(error));
}

namespace {
// A missing or unopenable file is not reported.
void OpenBesideProgram(const QString& name) {
  const QString path = ProgramFolderPath() + name;
  if (QFileInfo(path).isFile()) ShellOpen(path);
}
}  // namespace

void TKelCalcForm::MenuItem1Click() {
  OpenBesideProgram(QStringLiteral("Readme.txt"));
}
void TKelCalcForm::WhatsNew1Click() {
  OpenBesideProgram(QStringLiteral("whatsnew.txt"));
}

void TKelCalcForm::AboutItemClick() {
  TAboutForm about(this);
  about.exec();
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
}

void TKelCalcForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // System colours are resolved through the palette: follow a theme switch.
  if (event->type() == QEvent::ApplicationPaletteChange) {
    UpdateDisplayColours();
    for (TKelSpeedButton* sb : SpeedButtons(this)) sb->ApplyLook();
    UpdateHintSettings();
  }
}

// ---- look settings --------------------------------------------------------------------------

void TKelCalcForm::UpdateCalcFonts() {
  const QString family = QString::fromStdString(fPrefs.DispFont);
  for (TKelSpeedButton* sb : SpeedButtons(this)) {
    if (MainPanel->isAncestorOf(sb)) {
      if (sb->font().family() != QLatin1String("Symbol")) {
        QFont f = sb->font();
        f.setFamily(family);
        sb->setFont(f);
      }
      sb->Sunken = fPrefs.SunkenFont;
    }
    sb->XP = fPrefs.XPButtons;
    sb->ApplyLook();
  }
  for (QLabel* display : {ValueDisplay, MemoryDisplay}) {
    QFont f = display->font();
    f.setFamily(family);
    if (fPrefs.DispFontSize > 0) f.setPointSize(fPrefs.DispFontSize);
    display->setFont(f);
  }
}

void TKelCalcForm::UpdateButtonColour(int tag, TKelColor colour, TKelColor fontColour) {
  for (TKelSpeedButton* sb : SpeedButtons(this)) {
    if (sb->property("tag").toInt() != tag) continue;
    sb->Face = colour;
    sb->Caption = fontColour;
    sb->ApplyLook();
  }
}

void TKelCalcForm::UpdateDisplayColours() {
  const QPalette app = QGuiApplication::palette();
  auto paint = [&](QLabel* display, TKelColor back, TKelColor text) {
    const QColor bg = KelColorToQColor(back, app.color(QPalette::Base));
    const QColor fg = Readable(KelColorToQColor(text, app.color(QPalette::WindowText)), bg,
                               app.color(QPalette::WindowText));
    // A sunken frame in shades of the display's own colour.
    display->setStyleSheet(QStringLiteral("QLabel{background-color:%1;color:%2;border:1px solid;"
                                          "border-color:%3 %4 %4 %3;padding:0px 4px;}")
                               .arg(bg.name(QColor::HexArgb), fg.name(), bg.darker(170).name(),
                                    bg.lighter(125).name()));
  };
  paint(ValueDisplay, fPrefs.ValueDisplayColour, fPrefs.ValueDisplayFontColour);
  paint(MemoryDisplay, fPrefs.MemoryDisplayColour, fPrefs.MemoryDisplayFontColour);
  QPalette pal = CalcPanel->palette();
  pal.setColor(QPalette::Window,
               KelColorToQColor(fPrefs.BackPanelColour, app.color(QPalette::Window)));
  CalcPanel->setPalette(pal);
}

QString TKelCalcForm::HintMarkup(const QString& hint) {
  // Hints break only at their own "<br>": the tool tip would otherwise wrap long lines.
  return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(hint);
}

void TKelCalcForm::UpdateHintSettings() {
  auto* style = dynamic_cast<TKelHintStyle*>(QApplication::style());
  if (!style) {
    style = new TKelHintStyle(QApplication::style());
    QApplication::setStyle(style);
  }
  style->WakeUpDelay = std::max(0, fPrefs.HintPause);
  // Right after a hint, the next key's hint comes quickly (after "Hint Short Pause", see the
  // hint filter); that quick time lasts as long as a hint stays.
  style->FallAsleepDelay = std::max(0, fPrefs.HintHidePause);

  const QPalette app = QGuiApplication::palette();
  QPalette tips = QToolTip::palette();
  tips.setColor(QPalette::ToolTipBase,
                KelColorToQColor(fPrefs.HintColour, app.color(QPalette::ToolTipBase)));
  tips.setColor(QPalette::ToolTipText,
                KelColorToQColor(fPrefs.HintFontColour, app.color(QPalette::ToolTipText)));
  QToolTip::setPalette(tips);
  QFont font = QToolTip::font();
  font.setFamily(QString::fromStdString(fPrefs.HintFont));
  QToolTip::setFont(font);

  if (!fHintFilter) {
    fHintFilter = new TKelHintFilter(this);
    qApp->installEventFilter(fHintFilter);
  }
}

// ---- error guard ----------------------------------------------------------------------------

void TKelCalcForm::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ShowErrorMessage(QString::fromUtf8(e.what()));
  }
}
