// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Updates" tab: whether the program looks for a newer version, and how it connects.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "ui/options/CalcPrefPages.h"

// Builds the update switch and the proxy controls, binds them to the record and sets them out in a
// grid. Two check boxes decide which proxy controls can be used: their toggled signals lead to
// UpdateProxyDisplay, which works out the state afresh from both. A load that changes either box
// therefore updates the fields as well. The note under the fields is not a setting and is filled
// through SetSecretStoreNote.
TCalcPrefUpdatesPage::TCalcPrefUpdatesPage(bool showHints, QWidget* parent)
    : TCalcPrefPage("UpdatesTab", HelpTopic, showHints, parent) {
  UpdateCheckCB =
      Check("UpdateCheckCB", tr("Use the Internet to check for Newer Version each Week?"),
            tr("If checked, once a week<br>the program will check to see<br>if there is "
               "a <b>new version</b>."),
            &S::UpdateCheck);
  UseBrowserCB =
      Check("UseBrowserCB", tr("Use Browser Settings (Default Behaviour)"),
            tr("Use the <b>Proxy Settings</b><br>as set in your <b>default browser</b>."),
            &S::BrowserDefault);
  UseProxyCB =
      Check("UseProxyCB", tr("Use Proxy"),
            tr("When Checked will use the <b>Proxy</b><br>settings below.<br>Otherwise will "
               "assume <b>direct connection</b>."),
            &S::UseProxy);
  ProxyName = Text("ProxyName", tr("Name of the <b>Proxy Server</b><br>or the <b>IP Address</b>."),
                   &S::ProxyName);
  // The maximum is given because a port number has 16 bits, far fewer than Number's default range
  // allows.
  ProxyPort = Number("ProxyPort",
                     tr("<b>Port</b> to use for the <b>Proxy Server</b>.<br>Must be able to get "
                        "through<br>your Firewall."),
                     &S::ProxyPort, 65535);
  ProxyUser = Text("ProxyUser", tr("<b>User Name</b> to use<br>for the <b>Proxy Server</b>."),
                   &S::ProxyUser);
  // The echo mode set below changes only what is drawn: the binding still reads and writes the
  // real text.
  ProxyPassword =
      Text("ProxyPassword", tr("<b>Password</b> to use<br>for the <b>Proxy Server</b>."),
           &S::ProxyPassword);
  // Shown as a row of "*"; a password field also refuses to be copied from.
  ProxyPassword->setEchoMode(QLineEdit::Password);
  ProxyPassword->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
  // Kept in an array so that UpdateProxyDisplay can grey each caption together with its field.
  ProxyLabels[0] = Label(tr("Proxy Name:"), ProxyName);
  ProxyLabels[1] = Label(tr("Port:"), ProxyPort);
  ProxyLabels[2] = Label(tr("Username:"), ProxyUser);
  ProxyLabels[3] = Label(tr("Password:"), ProxyPassword);

  SecretStoreNote = new QLabel(this);
  SecretStoreNote->setObjectName(QStringLiteral("SecretStoreNote"));
  SecretStoreNote->hide();

  auto* grid = new QGridLayout(this);
  grid->addWidget(UpdateCheckCB, 0, 0, 1, 5);
  grid->setRowMinimumHeight(1, 8);
  grid->addWidget(UseBrowserCB, 2, 0, 1, 5);
  grid->addWidget(UseProxyCB, 3, 0, 1, 5);
  grid->setColumnMinimumWidth(0, 20);  // the proxy fields sit under "Use Proxy"
  grid->addWidget(ProxyLabels[0], 4, 1);
  grid->addWidget(ProxyName, 4, 2);
  grid->addWidget(ProxyLabels[1], 4, 3);
  grid->addWidget(ProxyPort, 4, 4);
  grid->addWidget(ProxyLabels[2], 5, 1);
  grid->addWidget(ProxyUser, 5, 2);
  grid->addWidget(ProxyLabels[3], 6, 1);
  grid->addWidget(ProxyPassword, 6, 2);
  grid->addWidget(SecretStoreNote, 7, 1, 1, 4);
  grid->setColumnMinimumWidth(2, 220);
  grid->setColumnStretch(5, 1);
  grid->setRowStretch(8, 1);

  connect(UseBrowserCB, &QCheckBox::toggled, this, &TCalcPrefUpdatesPage::UpdateProxyDisplay);
  connect(UseProxyCB, &QCheckBox::toggled, this, &TCalcPrefUpdatesPage::UpdateProxyDisplay);
  // toggled fires only on a change, so the first state must be set by hand. Both boxes start
  // unchecked, which leaves "Use Proxy" enabled and the fields disabled.
  UpdateProxyDisplay();
}

// Only the enabled state changes: disabled controls keep their values, and Store still writes
// them.
void TCalcPrefUpdatesPage::UpdateProxyDisplay() {
  const bool own = !UseBrowserCB->isChecked();
  UseProxyCB->setEnabled(own);
  // A checked "Use Proxy" does not count while the browser's settings are chosen. It takes effect
  // again once that box is cleared.
  const bool fields = own && UseProxyCB->isChecked();
  // The list's type is spelled out because line edits and a spin box have no common type to
  // deduce.
  for (QWidget* w : std::initializer_list<QWidget*>{ProxyName, ProxyPort, ProxyUser, ProxyPassword})
    w->setEnabled(fields);
  for (QLabel* label : ProxyLabels) label->setEnabled(fields);
}

void TCalcPrefUpdatesPage::SetSecretStoreNote(const QString& note) {
  SecretStoreNote->setText(note);
  // An empty note hides the label, so an earlier note can be withdrawn by passing an empty string.
  SecretStoreNote->setVisible(!note.isEmpty());
}
