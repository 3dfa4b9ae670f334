// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A private desktop session for the secret store tests: a D-Bus session bus of its own in a
// temporary folder and, when asked, gnome-keyring-daemon on it with a login keyring unlocked
// by a known password, or a secret store that never answers (SilentSecretService.py). Nothing
// of the machine's own session is touched; it works as root and without a display.
#pragma once

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <memory>

namespace SecretTest {
enum class TStore { None, Keyring, Silent };

class TSession : public ::testing::Environment {
 public:
  explicit TSession(bool withKeyring) : fStore(withKeyring ? TStore::Keyring : TStore::None) {}
  explicit TSession(TStore store) : fStore(store) {}

  // Each test calls this first: the session starts with the first, and a session that did
  // not come up fails every test (a failed environment would only skip them).
  void Require() {
    if (!fStarted) {
      fStarted = true;
      Start();
      fFailed = ::testing::Test::HasFatalFailure();
    }
    ASSERT_FALSE(fFailed) << "the private session did not start";
    // Back for the next test after one ended it.
    if (fStore == TStore::Silent && fSilent->state() == QProcess::NotRunning) {
      ASSERT_NO_FATAL_FAILURE(StartSilentStore());
    }
  }

  // dbus-send's printed answer to one method call on the private bus.
  QByteArray Call(const QString& destination, const QString& path, const QString& method,
                  const QStringList& args) const {
    QProcess send;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromUtf8(Address));
    send.setProcessEnvironment(env);
    send.start(
        "dbus-send",
        QStringList{"--session", "--print-reply", "--dest=" + destination, path, method} + args);
    send.waitForFinished(5000);
    return send.readAllStandardOutput();
  }

  QByteArray Address;

  // The silent store goes: the bus tells everyone who waits for its answer that none comes.
  void EndSilentStore() {
    if (!fSilent || fSilent->state() == QProcess::NotRunning) return;
    fSilent->closeWriteChannel();
    if (!fSilent->waitForFinished(5000)) fSilent->kill();
  }

  void TearDown() override {
    for (QProcess* p : {fSilent.get(), fKeyring.get(), fBus.get()}) {
      if (!p || p->state() == QProcess::NotRunning) continue;
      p->terminate();
      if (!p->waitForFinished(3000)) {
        p->kill();
        p->waitForFinished(3000);
      }
    }
  }

 private:
  void Start() {
    ASSERT_TRUE(fRoot.isValid());
    const QString root = fRoot.path();
    for (const char* sub : {"home", "data", "config", "run"}) QDir(root).mkpath(sub);
    QFile::setPermissions(root + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A bus that starts no services of its own: only what this test runs is on it.
    QFile conf(root + "/bus.conf");
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
        "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig><type>session</type><listen>unix:path=" +
        root.toUtf8() +
        "/bus</listen><policy context=\"default\"><allow send_destination=\"*\" "
        "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
        "</busconfig>\n");
    conf.close();
    Address = "unix:path=" + root.toUtf8() + "/bus";

    // The processes are made here, once the application object exists.
    fBus = std::make_unique<QProcess>();
    fBus->setProgram("dbus-daemon");
    fBus->setArguments({"--config-file=" + root + "/bus.conf", "--nofork", "--print-address"});
    fBus->start();
    ASSERT_TRUE(fBus->waitForStarted(5000)) << "dbus-daemon: " << fBus->errorString().toStdString();
    ASSERT_TRUE(fBus->waitForReadyRead(5000)) << "the session bus did not start";

    // What the store reads and writes, and who it talks to.
    qputenv("DBUS_SESSION_BUS_ADDRESS", Address);
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_SESSION_VERSION",
                             "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "QTKEYCHAIN_BACKEND"})
      qunsetenv(name);
    if (fStore == TStore::Silent) return StartSilentStore();
    if (fStore != TStore::Keyring) return;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", root + "/home");
    env.insert("XDG_DATA_HOME", root + "/data");
    env.insert("XDG_CONFIG_HOME", root + "/config");
    env.insert("XDG_RUNTIME_DIR", root + "/run");
    env.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromUtf8(Address));
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    fKeyring = std::make_unique<QProcess>();
    fKeyring->setProcessEnvironment(env);
    fKeyring->setProgram("gnome-keyring-daemon");
    fKeyring->setArguments({"--unlock", "--components=secrets", "--foreground"});
    fKeyring->start();
    ASSERT_TRUE(fKeyring->waitForStarted(5000))
        << "gnome-keyring-daemon: " << fKeyring->errorString().toStdString();
    fKeyring->write("known login password");  // --unlock reads it up to the end of input
    fKeyring->waitForBytesWritten(5000);      // there is no event loop to send it
    fKeyring->closeWriteChannel();
    // Ready once the service is on the bus and its default collection is the login keyring.
    const QDeadlineTimer deadline(10000);
    while (!Call("org.freedesktop.secrets", "/org/freedesktop/secrets",
                 "org.freedesktop.Secret.Service.ReadAlias", {"string:default"})
                .contains("/collection/login")) {
      ASSERT_FALSE(deadline.hasExpired()) << "gnome-keyring-daemon did not come up: "
                                          << fKeyring->readAllStandardError().toStdString();
      QThread::msleep(50);
    }
  }

  void StartSilentStore() {
#if defined(KEL_DBUS_PYTHON) && defined(KEL_SILENT_SECRET_SERVICE)
    ASSERT_STRNE(KEL_DBUS_PYTHON, "") << "no Python with the dbus module (python3-dbus)";
    fSilent = std::make_unique<QProcess>();
    fSilent->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    fSilent->start(KEL_DBUS_PYTHON, {KEL_SILENT_SECRET_SERVICE});
    ASSERT_TRUE(fSilent->waitForStarted(5000)) << fSilent->errorString().toStdString();
    // Read until the whole line is there: under load a wait may end early or with part of it.
    QByteArray said;
    const QDeadlineTimer deadline(10000);
    while (!said.endsWith('\n') && !deadline.hasExpired() &&
           fSilent->state() == QProcess::Running) {
      if (fSilent->waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))) ||
          fSilent->bytesAvailable() > 0)
        said += fSilent->readAll();
      else
        QThread::msleep(10);
    }
    const bool ready = said == "ready\n";
    ASSERT_TRUE(ready) << "the silent secret store did not come up (" << KEL_DBUS_PYTHON << ", "
                       << fSilent->errorString().toStdString() << ", state " << fSilent->state()
                       << ", exit code " << fSilent->exitCode() << ", said '" << said.toStdString()
                       << "')";
#else
    FAIL() << "KEL_DBUS_PYTHON and KEL_SILENT_SECRET_SERVICE name the silent store";
#endif
  }

  TStore fStore;
  bool fStarted = false, fFailed = false;
  QTemporaryDir fRoot;
  std::unique_ptr<QProcess> fBus, fKeyring, fSilent;
};
}  // namespace SecretTest
