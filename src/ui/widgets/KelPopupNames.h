// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down list's pop-up list is named after its selector for screen readers ("Base"),
// where the toolkit leaves it without a name. It is named when a reader first asks for it,
// so that a start costs nothing. Once per program.
#pragma once

void KelNamePopupLists();
