// The main window's paper trail: the list panel above the keypad and what its buttons do.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "core/text/KelKitConvert.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/papertrail/PaperPrint.h"
#include "ui/papertrail/PaperTrail.h"
#include "ui/platform/KelKitColorsQt.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/platform/KelKitSystem.h"

namespace {

constexpr int kLogicalDpi = 96;  // the layout's figures are pixels at this density
constexpr int kButtonX = 545;

struct TPaperButton {
  const char* Name;
  const char* Icon;
  int Y;
  const char* Hint;
  void (TKelCalcForm::*Click)();
};

const TPaperButton kPaperButtons[] = {
    {"ClearPaperBtn", "paper-clear.svg", 1,
     "<b>Clear Paper Trail</b><br>and do an <b>All Clear</b><br>on the Calculator.<br>Shortcut: "
     "[F2]",
     &TKelCalcForm::ClearPaperBtnClick},
    {"CopySelBtn", "paper-copysel.svg", 29,
     "<b>Copy Selected</b> Item<br>to Clipboard.<br>Shortcut: [F3]",
     &TKelCalcForm::CopySelBtnClick},
    {"CopyAllBtn", "paper-copyall.svg", 57,
     "<b>Copy All</b> of Paper Trail<br>to Clipboard.<br>Shortcut: [F4]",
     &TKelCalcForm::CopyAllBtnClick},
    {"TransferBtn", "paper-transfer.svg", 85,
     "<b>Transfer</b> selected value<br>to Calculator.<br>Shortcut: [Ctrl-T]",
     &TKelCalcForm::TransferBtnClick},
    {"SaveBtn", "paper-save.svg", 113,
     "<b>Save</b> Paper Trail<br>to Text File.<br>Shortcut: [Ctrl-S]", &TKelCalcForm::SaveBtnClick},
    {"PaperCommentsBtn", "paper-comments.svg", 141,
     "Allows you to insert <b>Paper Comments</b>,<br>including Title, Date/Time stamp, user, "
     "etc.<br>Shortcut: [Y]",
     &TKelCalcForm::PaperCommentsBtnClick},
};

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// Every line followed by CR LF, the leading filler lines included.
QString JoinedLines(const QStringList& lines) {
  QString text;
  qsizetype size = 0;
  for (const QString& line : lines) size += line.size() + 2;
  text.reserve(size);
  for (const QString& line : lines) {
    text += line;
    text += QLatin1String("\r\n");
  }
  return text;
}

}  // namespace

void TKelCalcForm::CreatePaperPanel() {
  PaperPanel->setProperty("helpContext", 100100);
  LB = new TKelPaperList(PaperPanel);
  LB->setObjectName(QStringLiteral("LB"));
  LB->setToolTip(QStringLiteral("Paper Trail"));
  LB->setGeometry(3, 3, 540, 200);
  connect(LB, &QAbstractItemView::doubleClicked, this,
          [this] { Guarded([this] { TransferBtnClick(); }); });

  for (const TPaperButton& b : kPaperButtons) {
    QToolButton* button = MakeSpeedButton(PaperPanel, b.Name, 3, QString(), QLatin1String(b.Icon),
                                          QString::fromUtf8(b.Hint));
    button->setGeometry(kButtonX, b.Y, 30, 28);
    const auto click = b.Click;
    connect(button, &QToolButton::clicked, this,
            [this, click] { Guarded([this, click] { (this->*click)(); }); });
  }
}

void TKelCalcForm::AddLB(const QString& line) {
  LB->AddLine(line);
}

QStringList TKelCalcForm::PaperLines() const {
  return LB->Lines();
}

void TKelCalcForm::UpdatePaper() {
  // Character height in pixels at the layout's density, so the figures hold on any screen.
  const int h = std::max(1, int(std::lround(fPrefs.PaperFontSize * double(kLogicalDpi) / 72.0)));
  QFont font(Q(fPrefs.PaperFont));
  font.setPixelSize(h);
  LB->setFont(font);
  const QPalette pal = QApplication::palette();
  LB->SetPaperColours(KelColorToQColor(fPrefs.PaperColour, pal, pal.color(QPalette::Base)),
                      KelColorToQColor(fPrefs.PaperFontColour, pal, pal.color(QPalette::Text)));

  const int itemHeight = h + h / 2;
  const int lines = std::max(0, fPrefs.PaperLines);
  const int listHeight = itemHeight * lines + itemHeight / 2;
  LB->SetItemHeight(itemHeight);
  LB->setGeometry(3, 3, 540, listHeight);

  const int panelHeight = PaperVisible ? listHeight + 1 : 0;
  auto heightOf = [](const QWidget* w) { return w ? w->height() : 28; };
  const QToolButton* copy = Button("CopyBtn");
  const int clientHeight =
      panelHeight + 6 * heightOf(copy) + heightOf(ValueDisplay) + heightOf(MemoryDisplay) + 18;
  const int clientWidth = (copy ? copy->x() + copy->width() : kButtonX + 30) + 12;

  PaperPanel->resize(clientWidth, panelHeight);
  PaperPanel->setVisible(PaperVisible);
  setFixedSize(clientWidth, clientHeight);
}

void TKelCalcForm::ClearPaperBtnClick() {
  if (fPrefs.ACMemory) fCalcEngine->MemoryClear();
  fCalcEngine->AllClear();
  LB->Clear();
  LB->AddFillers(std::max(0, fPrefs.PaperLines));
}

void TKelCalcForm::CopySelBtnClick() {
  const int index = LB->ItemIndex();
  if (index < 0) return;
  QGuiApplication::clipboard()->setText(LB->Line(index));
}

void TKelCalcForm::CopyAllBtnClick() {
  QGuiApplication::clipboard()->setText(JoinedLines(PaperLines()));
}

void TKelCalcForm::TransferBtnClick() {
  const int index = LB->ItemIndex();
  if (index < 0) return;
  int64_t value = 0;
  try {
    value = TextToValue(LB->Line(index).toStdString(), fCalcEngine->GetBaseDisplay());
  } catch (const EKelConvertError& e) {
    ShowErrorMessage(QString::fromUtf8(e.what()));
    return;
  }
  AddLB(QStringLiteral("Transfer from Paper Trail"));
  fCalcEngine->InputValue(value);
  AddEqnValue(value);
}

void TKelCalcForm::SaveBtnClick() {
  // The starting folder is settled once, at the first save of the session. A documents
  // folder that was never made counts as none; the dialog would open anywhere then.
  static const QString startFolder = [] {
    const QString documents = DocumentsFolderPath();
    return FolderExists(documents) ? documents : ProgramFolderPath();
  }();
  QFileDialog dialog(this);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("Text File (*.txt)"));
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  dialog.setDirectory(startFolder);
  dialog.selectFile(QStringLiteral("kelcalc-papertrail.txt"));
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog.setSizeGripEnabled(true);
  if (dialog.exec() != QDialog::Accepted) return;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty() || chosen.first().isEmpty()) return;
  SavePaperTo(chosen.first(), nullptr);
}

// Writes beside the target and renames over it only when everything was written, so a
// failure never leaves a half-written trail (or a damaged older file). On failure the error
// box names the file and the reason, which also goes to `error`.
bool TKelCalcForm::SavePaperTo(const QString& path, QString* error) {
  QSaveFile file(path);
  bool ok = !path.isEmpty() && file.open(QIODevice::WriteOnly);
  if (ok) {
    QByteArray chunk;
    const QStringList lines = PaperLines();
    for (const QString& line : lines) {
      chunk += line.toUtf8();
      chunk += "\r\n";
      if (chunk.size() >= (1 << 16)) {
        ok = file.write(chunk) == chunk.size();
        chunk.clear();
        if (!ok) break;
      }
    }
    if (ok && !chunk.isEmpty()) ok = file.write(chunk) == chunk.size();
    if (ok)
      ok = file.commit();
    else
      file.cancelWriting();
  }
  if (ok) return true;

  QString reason = path.isEmpty() ? QStringLiteral("No file name was given.") : file.errorString();
  if (reason.isEmpty()) reason = QStringLiteral("Unknown error");
  const QString message = QStringLiteral("Unable to save the Paper Trail to \"%1\".\n%2")
                              .arg(QDir::toNativeSeparators(path), reason);
  if (error) *error = message;
  ShowErrorMessage(message);
  return false;
}

void TKelCalcForm::PaperBtnClick() {
  PaperVisible = !PaperVisible;
  UpdatePaper();
}

void TKelCalcForm::PrintBtnClick() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Paper Trail"));
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintPaper(printer);
}

// The whole trail, hidden or not; the error box explains a failure.
bool TKelCalcForm::PrintPaper(QPrinter& printer) {
  TKelPaperPrintLayout layout;
  layout.FontName = Q(fPrefs.PrinterFont);
  layout.FontSize = fPrefs.PrinterFontSize;
  layout.MarginTop = fPrefs.MarginTop;
  layout.MarginBottom = fPrefs.MarginBottom;
  layout.MarginSide = fPrefs.MarginLeft;
  QString error;
  if (PrintPaperLines(printer, PaperLines(), layout, &error)) return true;
  ShowErrorMessage(QStringLiteral("Unable to print the Paper Trail.\n") + error);
  return false;
}

void TKelCalcForm::StartupPaperLines() {
  const int lines = fPrefs.StartDisplay;
  if (lines & 1)
    AddLB(fCalcEngine->GetPrecedence() ? QStringLiteral("Precedence is ON")
                                       : QStringLiteral("Precedence is OFF"));
  if (lines & 2)
    AddLB(fCalcEngine->GetPrefixFunctions() ? QStringLiteral("Prefix Functions are ON")
                                            : QStringLiteral("Prefix Functions are OFF"));
  if (lines & 4) AddLB(QStringLiteral("Base: ") + Q(fCalcEngine->GetBaseDisplayStr()));
  if (lines & 8) AddLB(QStringLiteral("Bit Size: ") + Q(fCalcEngine->GetBitSizeStr()));
  fCalcEngine->PaperLine();
}
