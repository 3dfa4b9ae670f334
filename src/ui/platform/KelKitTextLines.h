// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside made fit for one line on the screen or in a file.
#pragma once

#include <QString>

// Every line break (CR, LF, a CR LF pair, VT, FF, NEL and the Unicode line and paragraph
// separators) becomes one blank, so a pasted text stays one line.
QString LineBreaksAsBlanks(const QString& text);
// The same for every control character (tabs included), for a caption where a tab or a
// control code would mean something to the toolkit.
QString ControlsAsBlanks(const QString& text);
