// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lines that follow the version line of --version in both programs, as GNU programs
// write them.
#pragma once

inline constexpr const char* kKelLicenceSpdx = "GPL-3.0-or-later";
inline constexpr const char* kKelVersionNotice =
    "Copyright (C) 2026-2027 The KelVextal Pro developers\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
