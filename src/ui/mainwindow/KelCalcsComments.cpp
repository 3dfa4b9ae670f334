// The paper trail's comments button (also the key Y): the comment lines, then a separator.
#include "ui/mainwindow/KelCalcs.h"
#include "ui/papertrail/PaperComments.h"
#include "ui/platform/KelKitDateTimeLocale.h"

void TKelCalcForm::PaperCommentsBtnClick() {
  TKelPaperCommentSettings& pcs = CurrentPaperCommentSettings();
  if (!EditPaperComments(pcs, this, fPrefs.HintState != 0)) return;
  if (pcs.IncludeTitle) AddLB(pcs.Title);  // an empty title gives an empty line
  if (pcs.IncludeAuthor) AddLB(pcs.Author);
  const TKelDateTime now = KelNow();
  if (pcs.TimeStamp == 1)
    AddLB(DateToShortText(now));
  else if (pcs.TimeStamp == 2)
    AddLB(DateToShortText(now) + QLatin1Char(' ') + TimeToHMText(now));
  fCalcEngine->PaperLine();
}
