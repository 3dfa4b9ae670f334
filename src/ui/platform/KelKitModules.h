// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's modules: libraries that a start does not need (printing, the update check),
// loaded from the program's library folder when first used. A module exports one function,
// `entry`, that hands out its interface for the interface's version, or nothing for a
// version it does not speak; the interface is a header-only abstract class in the module's
// folder, so the module needs nothing of the program's own code. Before a module is opened,
// its size and digest are compared with the record the build or the install wrote beside it
// (KelModuleRecord.cmake); it is opened by its full path and no other.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The folders a module is looked for in, first match wins: the installed library folder
// beside the program's (<prefix>/lib/kelvextalpro/modules for <prefix>/bin), and its copy in
// the build tree. Tests may name others; an empty function restores these.
QStringList KelModuleFolders();
// The file beside the modules that records each one's size and digest as it was built or
// installed: one line "<file> <size> <sha256>" each.
inline constexpr const char* KelModuleRecordFile = "modules.digests";
void SetModuleFoldersHook(std::function<QStringList()> hook);

// The interface `entry` of the module `file` hands out for `version`, loading the module
// the first time. Nullptr when the module is missing, cannot be loaded or speaks another
// version; `error` then says which, naming the file.
const void* KelModuleInterface(const QString& file, const char* entry, int version, QString* error);

template <typename TInterface>
const TInterface* KelModule(QString* error) {
  return static_cast<const TInterface*>(
      KelModuleInterface(QString::fromLatin1(TInterface::ModuleFile), TInterface::ModuleEntry,
                         TInterface::Version, error));
}
