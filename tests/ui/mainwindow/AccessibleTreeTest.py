#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window as a screen reader meets it: the program on a private X server and a
private D-Bus session (with its own accessibility bus), its accessible tree walked through
the AT-SPI client library, with the bits panel (a register layout chosen in it) and the paper
trail's find bar open. Every control has a name; the paper trail's list is "Paper Trail" and
holds its written lines, not the empty fillers above them; each selector's pop-up list is
named after the selector; the layout's chooser, its warning and each field's value are named.

    AccessibleTreeTest.py PROGRAM
"""
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PROGRAM = sys.argv[1]
WAIT = 20  # seconds

# Roles that only hold or lay out other objects; everything else is a control or a text a
# reader speaks, and needs a name.
CONTAINERS = {"application", "frame", "filler", "panel", "window", "scroll pane", "viewport",
              "layered pane", "redundant object", "separator", "tool bar"}


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def wait_for(what, ready):
    end = time.monotonic() + WAIT
    while time.monotonic() < end:
        value = ready()
        if value:
            return value
        time.sleep(0.1)
    fail(f"waited {WAIT} s for {what}")


def start_x():
    """Xvfb on a display number of its own choosing."""
    read, write = os.pipe()
    x = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                          "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        fail("Xvfb did not start")
    return x, ":" + number


def start_bus(env):
    """A session bus of its own, so that no desktop's accessibility bus is touched."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env,
                           text=True)
    address = bus.stdout.readline().strip()
    if not address:
        fail("dbus-daemon did not start")
    return bus, address


def main():
    for tool in ("Xvfb", "dbus-daemon", "xdotool"):
        if not shutil.which(tool):
            fail(f"{tool} is missing (scripts/install-deps.sh installs it)")
    root = tempfile.mkdtemp(prefix="kel-a11y-")
    runtime = os.path.join(root, "runtime")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ)
    config = os.path.join(root, "config")
    write_layouts(os.path.join(config, "KelVextalPro"))
    env.update({"XDG_RUNTIME_DIR": runtime, "HOME": root,
                "XDG_CONFIG_HOME": config,
                "QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
    for name in ("WAYLAND_DISPLAY", "QT_ACCESSIBILITY", "NO_AT_BRIDGE"):
        env.pop(name, None)
    processes = []
    try:
        x, display = start_x()
        processes.append(x)
        env["DISPLAY"] = display
        bus, address = start_bus(env)
        processes.append(bus)
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        # The client library finds its bus from the environment when it is first loaded.
        os.environ.update({"DBUS_SESSION_BUS_ADDRESS": address, "DISPLAY": display,
                           "XDG_RUNTIME_DIR": runtime, "HOME": root})
        try:
            import pyatspi  # noqa: E402 (needs the bus above)
        except ImportError:
            fail("pyatspi is missing (python3-pyatspi; scripts/install-deps.sh installs it)")
        errors = open(os.path.join(root, "program.log"), "w+")
        program = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL, stderr=errors)
        processes.append(program)
        try:
            check(pyatspi, env, program)
        except subprocess.TimeoutExpired as e:
            fail(f"{e.cmd[0]} did not finish")
        if program.poll() is not None:
            errors.seek(0)
            fail(f"the program ended: {errors.read()}")
    finally:
        for p in reversed(processes):
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        shutil.rmtree(root, ignore_errors=True)
    print("AccessibleTreeTest: 1 passed, 0 failed")


def write_layouts(folder):
    """A layouts file with a layout chosen and one kept out, beside the configuration file."""
    os.makedirs(folder)
    with open(os.path.join(folder, "layouts.ini"), "w") as f:
        f.write("[CTRL]\nEN=0\nMODE=3:1 OFF=0 SLOW=1 FAST=3\n[BROKEN]\nA=3:0\nB=2\n")
    with open(os.path.join(folder, pwd.getpwuid(os.geteuid()).pw_name + ".cfg"), "w") as f:
        f.write("[Properties]\r\nInitial=0\r\nBits Layout=CTRL\r\n")


def application(pyatspi):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "KelVextal Pro" and app.childCount > 0:
            return app
    return None


def walk(node, path=""):
    """(path, role, name, object) of the node and everything below it."""
    role = node.getRoleName()
    here = f"{path}/{role}"
    yield here, role, node.name, node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, here)


def keys(env, *strokes):
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^KelVextal Pro"], env=env, capture_output=True, text=True,
                            timeout=WAIT).stdout.split()
    if not window:
        fail("the window is not shown")
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=env, timeout=WAIT)
    for s in strokes:
        subprocess.run(["xdotool", "key", "--delay", "50", s], env=env, timeout=WAIT)


def check(pyatspi, env, program):
    app = wait_for("the program on the accessibility bus", lambda: application(pyatspi))
    # The keys first, then the tree: the bits panel and the find bar made and shown.
    keys(env, "1", "plus", "2", "Return", "alt+b", "ctrl+f", "3")
    def find_bar_shown():
        return any(name == "Find in Paper Trail" for _, _, name, _ in walk(app))
    wait_for("the find bar", find_bar_shown)

    unnamed = []
    lists = {}
    for path, role, name, node in walk(app):
        if role == "list":
            lists[name] = node
        if role not in CONTAINERS and not name:
            unnamed.append(path)
    if unnamed:
        fail(f"{len(unnamed)} controls have no name:\n  " + "\n  ".join(unnamed))

    trail = lists.get("Paper Trail")
    if trail is None:
        fail(f"no list named 'Paper Trail' among {sorted(lists)}")
    lines = [trail.getChildAtIndex(i).name for i in range(trail.childCount)]
    written = ["Precedence is ON", "Prefix Functions are OFF", "Base: Hex", "Bit Size: 64 bits",
               "- - - - - - - - - - -", "0000000000000001", "+", "0000000000000002", "=",
               "0000000000000003"]
    if lines != written:
        fail(f"the paper trail reads {lines}, not {written}")
    for selector in ("Base", "Bit size", "Size change", "Grouping"):
        if selector not in lists:
            fail(f"no pop-up list named {selector!r} among {sorted(lists)}")
    names = {name for _, _, name, _ in walk(app)}
    for control in ("Register layout", "Layouts kept out", "MODE value", "EN value"):
        if control not in names:
            fail(f"no control named {control!r}")


if __name__ == "__main__":
    main()
