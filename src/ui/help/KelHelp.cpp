// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/KelHelp.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "ui/help/KelHelpViewer.h"

namespace {

QPointer<TKelHelpViewer>& Viewer() {
  static QPointer<TKelHelpViewer> viewer;
  return viewer;
}

int TopicProperty(const QObject* object) {
  bool ok = false;
  const int topic = object->property("helpContext").toInt(&ok);
  return ok && topic > 0 ? topic : 0;
}

void Attach(QWidget* owner);

// A modal dialog blocks every window but its own. While one is up the help window becomes a
// window of that dialog, so it can be read and used; when the dialog goes, the help window
// goes back to the next modal dialog or to being a window of its own, where it was.
class TKelModalFollower : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    TKelHelpViewer* v = Viewer();
    if (event->type() == QEvent::Hide && v && watched == v->parentWidget()) {
      watched->removeEventFilter(this);
      QWidget* next = QApplication::activeModalWidget();
      Attach(next && next != watched && next->isVisible() ? next : nullptr);
    }
    return false;
  }
};

TKelModalFollower* Follower() {
  static QPointer<TKelModalFollower> follower;
  if (!follower) follower = new TKelModalFollower(qApp);
  return follower;
}

void Attach(QWidget* owner) {
  TKelHelpViewer* v = Viewer();
  if (!v || v->parentWidget() == owner) return;
  const QRect where = v->geometry();
  const bool shown = v->isVisible();
  v->setParent(owner, v->windowFlags() | Qt::Window);
  v->setGeometry(where);
  if (shown) v->show();
  if (owner) owner->installEventFilter(Follower());
}

TKelHelpViewer* EnsureViewer() {
  QPointer<TKelHelpViewer>& v = Viewer();
  if (!v) {
    v = new TKelHelpViewer;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, v, [] { delete Viewer(); });
  }
  return v;
}

void ClosePopups() {
  // A popup that refuses to close must not hold us here.
  for (int i = 0; i < 8; ++i) {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) break;
    popup->close();
  }
}

class TKelHelpKey : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                           Qt::AltModifier | Qt::MetaModifier);
    if (key->key() != Qt::Key_F1 || mods != Qt::NoModifier) return false;
    // The key goes to the focused control, or to the open menu.
    const int topic = HelpTopicAt(static_cast<QWidget*>(watched));
    ClosePopups();
    ShowHelpTopic(topic);
    return true;
  }
};

}  // namespace

int HelpTopicOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (const int topic = TopicProperty(w)) return topic;
  return 0;
}

int HelpTopicAt(const QWidget* widget) {
  if (auto* menu = qobject_cast<const QMenu*>(widget))
    if (QAction* item = menu->activeAction())
      if (const int topic = TopicProperty(item)) return topic;
  return HelpTopicOf(widget);
}

int CurrentHelpTopic() {
  if (QWidget* popup = QApplication::activePopupWidget()) return HelpTopicAt(popup);
  if (QWidget* focus = QApplication::focusWidget()) return HelpTopicAt(focus);
  return HelpTopicAt(QApplication::activeWindow());
}

bool ShowHelpTopic(int topic) {
  TKelHelpViewer* v = EnsureViewer();
  Attach(QApplication::activeModalWidget());
  const bool found = v->ShowTopic(topic);
  v->show();
  v->raise();
  v->activateWindow();
  return found;
}

bool ShowContextHelp(QWidget* from) {
  int topic = 0;
  if (from) {
    QWidget* focus = from->window()->focusWidget();
    topic = HelpTopicOf(focus ? focus : from);
  } else {
    topic = CurrentHelpTopic();
  }
  ClosePopups();
  return ShowHelpTopic(topic);
}

void InstallHelpKey() {
  static QPointer<TKelHelpKey> key;
  if (!key) {
    key = new TKelHelpKey(qApp);
    qApp->installEventFilter(key);
  }
}

TKelHelpViewer* HelpViewer() {
  return Viewer();
}

void CloseHelpViewer() {
  delete Viewer();
}
