// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/papertrail/KelPaperPanel.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "core/text/KelKitConvert.h"
#include "core/text/KelKitLiterals.h"
#include "core/text/KelKitNumberReader.h"
#include "core/text/KelPaperLines.h"
#include "ui/papertrail/KelPaperFind.h"
#include "ui/papertrail/PaperTrail.h"
#include "ui/platform/KelKitDateTimeLocale.h"
#include "ui/platform/KelKitModules.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/platform/KelKitSystem.h"
#include "ui/platform/KelKitTextLines.h"

namespace {

constexpr int kLogicalDpi = 96;  // the layout's figures are pixels at this density
constexpr int kListWidth = 540;
constexpr int kFindGap = 2;  // between the list and the find bar

void ShowPrintError(const QString& reason) {
  ShowErrorMessage(TKelPaperPanel::tr("Unable to print the Paper Trail.\n%1").arg(reason));
}

}  // namespace

TKelPaperPanel::TKelPaperPanel(QWidget* parent) : QWidget(parent), fList(new TKelPaperList(this)) {
  setObjectName(QStringLiteral("PaperPanel"));
  setProperty("helpContext", 100100);
  fList->setObjectName(QStringLiteral("LB"));
  fList->setToolTip(tr("Paper Trail"));
  // Screen readers read its lines from the list's model.
  fList->setAccessibleName(fList->toolTip());
  fList->setGeometry(3, 3, kListWidth, 200);
  connect(fList, &QAbstractItemView::doubleClicked, this, [this] { Transfer(); });
  fList->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(fList, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    // The menu key asks at the selected line, a click at the line under the pointer.
    const QModelIndex at = fList->indexAt(pos);
    if (at.isValid()) fList->SetItemIndex(at.row());
    const int index = fList->ItemIndex();
    if (index < 0) return;
    const QRect line = fList->visualRect(fList->model()->index(index, 0));
    const QPoint where = at.isValid() ? pos : line.bottomLeft();
    emit LineMenuRequested(index, fList->viewport()->mapToGlobal(where));
  });
}

QStringList TKelPaperPanel::Lines() const {
  return fList->Lines();
}

// Resets the operator state too, so a line put in between keeps a later value from being joined to
// it.
void TKelPaperPanel::AddLine(const QString& line) {
  // One entry, one line: in copy all and in the saved file too.
  fList->AddLine(LineBreaksAsBlanks(line));
  fOperatorLast = false;
}

void TKelPaperPanel::AddExpressionLine(const QString& expression) {
  fList->AddLine(LineBreaksAsBlanks(expression), TKelPaperKind::Expression);
  fOperatorLast = false;
}

TKelPaperKind TKelPaperPanel::PaperKind(TKelHistoryKind kind) {
  switch (kind) {
    case hkValue:
      return TKelPaperKind::Value;
    case hkOperator:
      return TKelPaperKind::Operator;
    default:
      return TKelPaperKind::Other;
  }
}

void TKelPaperPanel::AddHistoryLine(const QString& line, TKelHistoryKind historyKind,
                                    bool joinOperators) {
  const TKelPaperKind kind = PaperKind(historyKind);
  if (joinOperators && fOperatorLast && PaperLinesJoin(TKelPaperKind::Operator, kind)) {
    const QString last = fList->Line(fList->Count() - 1);
    fList->ReplaceLastLine(
        QString::fromStdString(JoinPaperLines(last.toStdString(), line.toStdString())),
        TKelPaperKind::Joined);
    fOperatorLast = false;
    return;
  }
  fList->AddLine(LineBreaksAsBlanks(line), kind);
  // Only an operator written while joining is on waits for its value.
  fOperatorLast = joinOperators && kind == TKelPaperKind::Operator;
}

void TKelPaperPanel::Clear(int fillers) {
  fOperatorLast = false;
  fList->Clear();
  fList->AddFillers(std::max(0, fillers));
}

void TKelPaperPanel::SetLook(const QString& font, int pointSize, const QColor& background,
                             const QColor& text, int lines) {
  // Character height in pixels at the layout's density, so the figures hold on any screen.
  const int h = std::max(1, int(std::lround(pointSize * double(kLogicalDpi) / 72.0)));
  QFont f(font);
  f.setPixelSize(h);
  fList->setFont(f);
  fList->SetPaperColours(background, text);
  // A row is one and a half characters high: 12 points give 12 * 96 / 72 = 16 pixels, and so a row
  // of 24.
  fList->SetItemHeight(h + h / 2);
  // Comes last, as the height for a number of lines is worked out from the row height just set.
  SetShownLines(lines);
}

void TKelPaperPanel::SetShownLines(int lines) {
  const QRect r(3, 3, kListWidth, ShownHeightFor(lines) - FindBarHeight() - 1);
  if (fList->geometry() != r) fList->setGeometry(r);
  PlaceFindBar();
}

int TKelPaperPanel::ShownHeight() const {
  return fList->height() + 1 + FindBarHeight();
}

int TKelPaperPanel::ShownHeightFor(int lines) const {
  const int itemHeight = fList->ItemHeight();
  return itemHeight * std::max(0, lines) + itemHeight / 2 + 1 + FindBarHeight();
}

int TKelPaperPanel::FindBarHeight() const {
  return FindOpen() ? fFindBar->sizeHint().height() + 2 * kFindGap : 0;
}

void TKelPaperPanel::PlaceFindBar() {
  if (!fFindBar) return;
  const QRect r(fList->x(), fList->geometry().bottom() + 1 + kFindGap, kListWidth,
                fFindBar->sizeHint().height());
  if (fFindBar->geometry() != r) fFindBar->setGeometry(r);
}

void TKelPaperPanel::OpenFind() {
  if (!fFindBar) {
    fFindBar = new TKelPaperFindBar(fList, this);
    connect(fFindBar, &TKelPaperFindBar::OpenChanged, this, [this](bool open) {
      PlaceFindBar();
      emit FindOpenChanged(open);
    });
  }
  PlaceFindBar();
  fFindBar->Open();
}

void TKelPaperPanel::CloseFind() {
  if (fFindBar) fFindBar->Close();
}

bool TKelPaperPanel::FindOpen() const {
  return fFindBar && fFindBar->IsOpen();
}

void TKelPaperPanel::CopySelected() const {
  const int index = fList->ItemIndex();
  if (index < 0) return;
  QGuiApplication::clipboard()->setText(fList->Line(index));
}

void TKelPaperPanel::CopyAll() const {
  QGuiApplication::clipboard()->setText(fList->Text());
}

void TKelPaperPanel::Transfer() {
  const int index = fList->ItemIndex();
  if (index < 0) return;
  if (fList->Kind(index) == TKelPaperKind::Expression) {
    emit ExpressionTransferred(fList->Line(index));
    return;
  }
  TKelWord value = 0;
  try {
    value = ReadLine(index);
  } catch (const EKelConvertError& e) {
    ShowErrorMessage(CoreMessageText(e.what()));
    return;
  }
  AddLine(QStringLiteral("Transfer from Paper Trail"));
  emit ValueTransferred(value);
}

TKelWord TKelPaperPanel::ReadLine(int index) const {
  const std::string line = fList->Line(index).toStdString();
  return PastedTextToValue(std::string(PaperLineValue(line, fList->Kind(index))),
                           Base ? Base() : bdHex, Unsigned && Unsigned());
}

std::optional<TKelWord> TKelPaperPanel::LineNumber(int index) const {
  const std::string line = fList->Line(index).toStdString();
  const TKelPaperKind kind = fList->Kind(index);
  if (kind == TKelPaperKind::Expression) return std::nullopt;
  const std::string_view value = PaperLineValue(line, kind);
  const TKelBaseDisplay base = Base ? Base() : bdHex;
  std::string_view literal = TrimBlanks(value);
  if (literal.starts_with('-') || literal.starts_with('+')) literal.remove_prefix(1);
  // Another line is a number only when it is written as code, with a prefix or a suffix.
  const TKelNumberScan scan = KelScanNumber(literal, 0, base);
  const bool number =
      IsPaperValueLine(line, kind) || (scan.State == TKelNumberScan::Read && scan.Literal);
  if (!number) return std::nullopt;
  try {
    return ReadLine(index);
  } catch (const EKelConvertError&) {
    return std::nullopt;
  }
}

void TKelPaperPanel::Save() {
  // The starting folder is settled once, at the first save of the session. A documents
  // folder that was never made counts as none; the dialog would open anywhere then.
  static const QString startFolder = [] {
    const QString documents = DocumentsFolderPath();
    return FolderExists(documents) ? documents : ProgramFolderPath();
  }();
  QFileDialog dialog(this);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(tr("Text File (*.txt)"));
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  dialog.setDirectory(startFolder);
  dialog.selectFile(QStringLiteral("kelcalc-papertrail.txt"));
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog.setSizeGripEnabled(true);
  if (dialog.exec() != QDialog::Accepted) return;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty() || chosen.first().isEmpty()) return;
  SaveTo(chosen.first());
}

bool TKelPaperPanel::SaveTo(const QString& path, QString* error) const {
  QSaveFile file(path);
  bool ok = !path.isEmpty() && file.open(QIODevice::WriteOnly);
  if (ok) {
    ok = fList->WriteText(file);
    if (ok)
      ok = file.flush() && file.commit();  // commit() ignores how its own last flush went
    else
      file.cancelWriting();
  }
  if (ok) return true;

  QString reason = path.isEmpty() ? tr("No file name was given.") : file.errorString();
  if (reason.isEmpty()) reason = tr("Unknown error");
  const QString message = tr("Unable to save the Paper Trail to \"%1\".\n%2")
                              .arg(QDir::toNativeSeparators(path), reason);
  if (error) *error = message;
  ShowErrorMessage(message);
  return false;
}

bool TKelPaperPanel::Print(QPrinter& printer, const TKelPaperPrintLayout& layout) const {
  QString error;
  const auto* printing = KelModule<IKelPaperPrinter>(&error);
  if (printing) {
    // Works on a copy, as the caller's layout is const; today's date goes in only where none was
    // given.
    TKelPaperPrintLayout dated = layout;
    if (dated.DateText.isEmpty()) dated.DateText = DateToShortText(KelNow());
    if (printing->Print(printer, Lines(), dated, &error)) return true;
  }
  // Reached both when the printing module is not available and when printing fails; error holds
  // the reason from whichever it was.
  ShowPrintError(error);
  return false;
}

void TKelPaperPanel::PrintWithDialog(const TKelPaperPrintLayout& layout) {
  QString error;
  const auto* printing = KelModule<IKelPaperPrinter>(&error);
  if (!printing) {
    ShowPrintError(error);
    return;
  }
  printing->ChoosePrinter(this, tr("Paper Trail"),
                          [&](QPrinter& printer) { Print(printer, layout); });
}
