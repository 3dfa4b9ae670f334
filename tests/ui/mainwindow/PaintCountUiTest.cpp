// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each key repaints what it changed, once: the value display, the memory display and the
// paper trail are each painted at most once per key, however often the engine reported a
// change inside it, and a display whose text changed is painted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSpinBox>
#include <QTest>
#include <map>

#include "support/UiTestSupport.h"
#include "ui/papertrail/PaperTrail.h"

namespace {

class TPaintCounter : public QObject {
 public:
  std::map<const QObject*, int> Paints;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints[watched];
    return false;
  }
};

class PaintCountTest : public TKelShownFormTest {
 protected:
  void SetUp() override {
    TKelShownFormTest::SetUp();
    QApplication::processEvents();
  }
};

}  // namespace

TEST_F(PaintCountTest, EachKeyPaintsEachDisplayAtMostOnce) {
  const TKelCalcControls& c = form->Controls();
  const QWidget* trail = c.PaperPanel->List()->viewport();
  TPaintCounter counter;
  for (const QWidget* w : {static_cast<const QWidget*>(c.ValueDisplay),
                           static_cast<const QWidget*>(c.MemoryDisplay), trail})
    const_cast<QWidget*>(w)->installEventFilter(&counter);

  struct Step {
    const char* Keys;  // typed through the key map
    TKelKey Click;     // or, when Keys is empty, this button clicked
  };
  // Digits, operators that reduce, brackets, the memory keys and a result: each writes
  // several history lines and display changes inside the engine.
  const Step steps[] = {
      {"1", {}},
      {"2", {}},
      {"+", {}},
      {"3", {}},
      {"*", {}},
      {"(", {}},
      {"4", {}},
      {")", {}},
      {"=", {}},
      {"", TKelKey::MemoryAdd},
      {"", TKelKey::MemoryAdd},
      {"7", {}},
      {"", TKelKey::BackSpace},
      {"", TKelKey::MemoryRecall},
      {"=", {}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(*s.Keys ? s.Keys : KelKeyDef(s.Click).Name);
    const QString value = c.ValueDisplay->text();
    const QString memory = c.MemoryDisplay->text();
    counter.Paints.clear();
    if (*s.Keys)
      QTest::keyClicks(form.get(), s.Keys);
    else
      QTest::mouseClick(form->Key(s.Click), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_LE(counter.Paints[c.ValueDisplay], 1);
    EXPECT_LE(counter.Paints[c.MemoryDisplay], 1);
    EXPECT_LE(counter.Paints[trail], 1);
    if (c.ValueDisplay->text() != value) {
      EXPECT_EQ(counter.Paints[c.ValueDisplay], 1);
    }
    if (c.MemoryDisplay->text() != memory) {
      EXPECT_EQ(counter.Paints[c.MemoryDisplay], 1);
    }
  }
  EXPECT_EQ(c.ValueDisplay->text().toStdString(), form->Engine().GetDisplayStr());

  // A click takes the focus back from the bit count box to the outer panel; that alone
  // repaints none of the displays.
  c.BitSpin->setFocus();
  QApplication::processEvents();
  counter.Paints.clear();
  QTest::mouseClick(form->Key(TKelKey::Five), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(counter.Paints[c.ValueDisplay], 1);
  EXPECT_EQ(counter.Paints[c.MemoryDisplay], 0);
  EXPECT_EQ(counter.Paints[trail], 0);
}
