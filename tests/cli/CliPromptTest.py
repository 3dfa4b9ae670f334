#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The prompt of kelvextal on a pseudo-terminal, as a user types at it, in C and with --keys:
results, the modes a line of mode words sets, "ans" and a leading operator, line editing and
history, messages, and how it ends; a line over the limit, refused without being kept, and
results that cannot be written.

    CliPromptTest.py PROGRAM
"""
import os
import pty
import re
import select
import subprocess
import sys
import tempfile

PROGRAM = sys.argv[1]
WAIT = 20  # seconds before a missing answer counts as a hang


LIMIT = 16 << 20  # the longest line, in bytes
TOO_LONG = "kelvextal: the line is longer than 16 MiB and was skipped"


class Session:
    def __init__(self, *args):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.environ["TERM"] = "dumb"
            os.environ.pop("EDITRC", None)
            os.environ["HOME"] = "/nonexistent"  # no ~/.editrc of the user's
            os.execv(PROGRAM, [PROGRAM, *args])
        self.seen = ""

    def expect(self, text):
        """Reads until `text` has been written, and returns what came before it."""
        while text not in self.seen:
            ready, _, _ = select.select([self.fd], [], [], WAIT)
            if not ready:
                fail(f"waited for {text!r}; the terminal shows {self.seen!r}")
            try:
                chunk = os.read(self.fd, 4096).decode("utf-8", "replace")
            except OSError:
                chunk = ""
            if not chunk:
                fail(f"the program ended before {text!r}; the terminal shows {self.seen!r}")
            self.seen += chunk
        before, _, self.seen = self.seen.partition(text)
        return before

    def line(self, keys, prompt):
        """Types `keys` and Enter; returns the lines printed before the next prompt."""
        os.write(self.fd, keys.encode() + b"\r")
        self.expect("\r\n")  # the echo of what was typed, with the editor's redraws
        out = self.expect(prompt).replace("\r\n", "\n")
        # Keys typed in the moment before the editor takes the terminal over are echoed by the
        # terminal as well: on a loaded machine that is a second echo line.
        if keys and out.startswith(keys + "\n"):
            out = out[len(keys) + 1:]
        return out

    def type_long(self, data):
        """Types `data` however long, reading what the terminal shows meanwhile."""
        sent = 0
        while sent < len(data):
            ready, writable, _ = select.select([self.fd], [self.fd], [], WAIT)
            if not ready and not writable:
                fail(f"the program stopped reading after {sent} of {len(data)} bytes")
            if writable:
                sent += os.write(self.fd, data[sent:sent + 65536])
            if ready:
                self.seen += os.read(self.fd, 65536).decode("utf-8", "replace")

    def end(self, keys, usage=None):
        os.write(self.fd, keys)
        while True:  # drain, so the program never blocks on a full terminal
            ready, _, _ = select.select([self.fd], [], [], WAIT)
            if not ready:
                fail("the program did not end")
            try:
                chunk = os.read(self.fd, 4096)
            except OSError:
                break
            if not chunk:
                break
            self.seen += chunk.decode("utf-8", "replace")
        _, status, rusage = os.wait4(self.pid, 0)
        if usage is not None:
            usage.append(rusage)
        return os.waitstatus_to_exitcode(status)


failures = []


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: got {got!r}, want {want!r}")

# The C language: the default modes, the last result carried on, mode lines, editing and
# history, messages with a caret under their column, and status 0 however the lines went.
s = Session()
s.expect("hex64> ")
H = "hex64> "
D = "dec64> "
for keys, prompt, want in [
    ("1+1", H, "0000000000000002\n"),
    ("+ 5", H, "0000000000000007\n"),             # a leading binary operator works on ans
    ("ans * 2", H, "000000000000000E\n"),         # "ans" is the last result
    ("<< 4", H, "00000000000000E0\n"),
    ("-ans", H, "FFFFFFFFFFFFFF20\n"),
    ("", H, ""),                                  # a blank line prints nothing
    ("dec", D, ""),                               # a mode line prints nothing
    ("ans", D, "-224\n"),
    ("- 1", D, "-1\n"),                           # a leading "-" is a sign
    ("ans - 1", D, "-2\n"),
    ("+4\x01" "3", D, "7\n"),                     # Ctrl+A, then typing at the start
    ("\x1b[A", D, "7\n"),                         # up: the last line again
    ("foo", D, "kelvextal: column 1: 'foo' is no name and no decimal number\n  foo\n  ^\n"),
    ("8/0", D, "kelvextal: column 2: Division by Zero\n  8/0\n   ^\n"),
    ("ans", D, "7\n"),                            # a failing line leaves the result as it was
    ("bits8", "dec8> ", ""),                      # decimal follows the word size
    ("127 + 1", "dec8> ", "-128\n"),
    ("hex", "hex8> ", ""),
    ("DEC", "dec8> ", ""),                        # the base word, never the number DEC
    ("unsigned", "dec8 unsigned> ", ""),          # the reading is a mode of the prompt too
    ("0 - 1", "dec8 unsigned> ", "255\n"),
    ("ans / 2", "dec8 unsigned> ", "127\n"),
    ("hex bits16 signed", "hex16> ", ""),
    ("-1 >> 1", "hex16> ", "FFFF\n"),
    ("-1 >>> 1", "hex16> ", "7FFF\n"),
    ("bits128", "hex128> ", ""),
    ("1 << 7F", "hex128> ", "80000000000000000000000000000000\n"),
]:
    check(f"typing {keys!r}", s.line(keys, prompt), want)
check("exit status after quit, with lines that failed", s.end(b"quit\r"), 0)

# Options set the first modes; --all prints the bits panel's lines and the flags; Ctrl+D ends
# with status 0.
s = Session("--base", "bin", "--bits", "8", "--all")
s.expect("bin8> ")
check("--all at the prompt", s.line("1000'0001", "bin8> "),
      "Hex       81\nSigned    -127\nUnsigned  129\nOct       201\nBin       1000 0001\n"
      "Chars     .\nUTF-8     \uFFFD\nFlags     Carry 0 Overflow 0\n\n")
check("exit status after Ctrl+D", s.end(b"\x04"), 0)
check("Ctrl+D leaves the cursor on a new line", s.seen.replace("\r\n", "\n").endswith("\n"), True)

# The dialog's language under --keys, as before: its words, "ans" and a leading operator.
s = Session("--keys")
s.expect("hex64> ")
for keys, prompt, want in [
    ("1F shl 4", H, "00000000000001F0\n"),
    ("+ 5", H, "00000000000001F5\n"),
    ("neg", H, "FFFFFFFFFFFFFE0B\n"),
    ("dec", D, ""),
    ("- 1", D, "-502\n"),                         # in Dec too, "-" subtracts from the result
    ("(-5)", D, "-5\n"),
    ("mr", D, "-5\n"),                            # the line's memory starts with the result
    ("foo", D, "kelvextal: Unable to evaluate Expression!\n"),
    ("8/0", D, "kelvextal: Division by Zero\n"),
    ("bits8", D, "kelvextal: decimal works at 64 bits; the word size stays 64 bits\n"),
    ("hex bits8", "hex8> ", ""),
    ("80 shr 1", "hex8> ", "C0\n"),
]:
    check(f"typing {keys!r} with --keys", s.line(keys, prompt), want)
check("exit status after exit, with --keys", s.end(b"exit\r"), 0)

# An expression in the arguments on a terminal: the message, then the expression and a caret
# under the column, and the status of the failure.
s = Session("-b", "dec", "7 / (3 - 3) + 1")
status = s.end(b"")
check("the caret under a calculation error's column",
      s.seen.replace("\r\n", "\n"),
      "kelvextal: column 3: Division by Zero\n  7 / (3 - 3) + 1\n    ^\n")
check("exit status of a calculation error", status, 2)
s = Session("1 + (2 *")
status = s.end(b"")
check("the caret under an unreadable text's column", s.seen.replace("\r\n", "\n"),
      "kelvextal: column 8: a number is missing after '*'\n  1 + (2 *\n         ^\n")
check("exit status of an unreadable text", status, 1)

#A line over the limit, pasted in one go and typed after a few keys: refused with its
#message, the line after it computed; the peak memory stays near the limit, far below the
#line (the line editor would take four bytes a character).
s = Session()
s.expect(H)
s.type_long(b"(" * (LIMIT + 4096) + b"\r")
check("a pasted line over the limit", s.expect(H).replace("\r\n", "\n"), "\n" + TOO_LONG + "\n")
check("the line after it", s.line("1+1", H), "0000000000000002\n")
os.write(s.fd, b"2+")
s.type_long(b" " * LIMIT + b"2\r")
check("a line over the limit after a few keys", s.expect(H).replace("\r\n", "\n")[-len(TOO_LONG) - 2:],
      "\n" + TOO_LONG + "\n")
check("the line after that", s.line("3", H), "0000000000000003\n")
usage = []
check("exit status after a refused line", s.end(b"quit\r", usage), 0)
check("peak memory below the limit and 12 MiB, in KiB", usage[0].ru_maxrss < (LIMIT >> 10) + 12 * 1024,
      True)

#Results that cannot be written: the disk is full or standard output is closed. The status
#and message are those of the other modes, and the prompt ends at once.
for name, stdout in [("the full device", "/dev/full"), ("a closed standard output", None)]:
    master, slave = pty.openpty()
    with tempfile.TemporaryFile() as errors:
        out = open(stdout, "wb") if stdout else subprocess.DEVNULL
        child = subprocess.Popen([PROGRAM], stdin=slave, stdout=out, stderr=errors,
                                 start_new_session=True,
                                 env=dict(os.environ, TERM="dumb", HOME="/nonexistent"),
                                 preexec_fn=None if stdout else lambda: os.close(1))
        os.close(slave)
        os.write(master, b"1+1\r2+2\r")
        try:
            status = child.wait(WAIT)
        except subprocess.TimeoutExpired:
            child.kill()
            status = "still running after 1+1"
        errors.seek(0)
        said = errors.read().decode()
        if stdout:
            out.close()
        os.close(master)
    check(f"exit status with {name}", status, 74)
    check(f"message with {name}", said.startswith("kelvextal: cannot write the results: "), True)

if failures:
    print("\n".join("FAIL: " + f for f in failures))
    sys.exit(1)
print("the prompt computes in both languages, keeps its modes and the last result, edits and ends,"
      " refuses a line over the limit and reports results it cannot write")
