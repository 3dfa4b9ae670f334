#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A secret store that never answers: owns org.freedesktop.secrets on the session bus of
DBUS_SESSION_BUS_ADDRESS and never reads a message, so every call to it waits. Says "ready"
once it owns the name; ends when its standard input closes, and then the bus tells each
caller that no answer will come.

    SilentSecretService.py
"""
import sys

import dbus

bus = dbus.SessionBus()
if bus.request_name("org.freedesktop.secrets", dbus.bus.NAME_FLAG_DO_NOT_QUEUE) != \
        dbus.bus.REQUEST_NAME_REPLY_PRIMARY_OWNER:
    sys.exit("org.freedesktop.secrets is taken")
print("ready", flush=True)
sys.stdin.read()  # no main loop: nothing that comes in is read, let alone answered
