"""Runs the built telura headless with an input script and collects what it
left: exit status, error output, trace lines and the dump files.

Each e2e test script is started as: python3 test_x.py PATH/TO/telura DATA_DIR
and uses unittest; `binary()` and `data_dir()` read those two arguments."""
import atexit
import os
import shutil
import subprocess
import sys
import tempfile

_ARGS = [a for a in sys.argv[1:] if not a.startswith("-")]
BINARY = os.path.abspath(_ARGS[0]) if len(_ARGS) > 0 else None
DATA = os.path.abspath(_ARGS[1]) if len(_ARGS) > 1 else None
# Every folder a test program makes (its runs' and the tests' own, through
# tempfile) lies in one folder of the program's own under TMPDIR, removed when
# the program ends unless TELURA_KEEP_RUNS is set. Others may pass through it
# (a run as another user), never list or change it.
_ROOT = tempfile.mkdtemp(prefix="telura-test-run-")
os.chmod(_ROOT, 0o711)
tempfile.tempdir = _ROOT
_FOLDERS = []


def _remove_root():
    if os.environ.get("TELURA_KEEP_RUNS"):
        return
    def writable(_function, path, _error):
        # A folder a test made unreadable or read-only: opened again, then removed.
        try:
            os.chmod(os.path.dirname(path), 0o700)
            os.chmod(path, 0o700)
            shutil.rmtree(path, ignore_errors=True) if os.path.isdir(path) else os.remove(path)
        except OSError:
            pass
    shutil.rmtree(_ROOT, onerror=writable)


atexit.register(_remove_root)

# The catalogue files a run's data folder gets from DATA: never whatever else
# lies there (a setup file saved into the checkout must change no result).
CATALOGUE = ("starfile", "cometfil")

# Leave only unittest's own arguments for unittest.main().
sys.argv = sys.argv[:1] + [a for a in sys.argv[1:] if a.startswith("-")]


class Run:
    def __init__(self, status, stdout, stderr, trace, folder):
        self.status, self.stdout, self.stderr = status, stdout, stderr
        self.trace, self.folder = trace, folder
        self.screens = os.path.join(folder, "screens")

    def path(self, name):
        return os.path.join(self.screens, name)

    def text(self, name):
        """The 25 lines of a text dump NAME.txt (without line feeds)."""
        with open(self.path(name + ".txt"), encoding="utf-8") as f:
            return f.read().split("\n")[:25]

    def attrs(self, name):
        """25 rows of 80 attribute bytes of NAME.attr, as lists of ints."""
        with open(self.path(name + ".attr")) as f:
            rows = f.read().split("\n")[:25]
        return [[int(r[i:i + 2], 16) for i in range(0, 160, 2)] for r in rows]

    def png(self, name):
        """(width, height, palette [(r,g,b)], pixel rows) of NAME.png."""
        return read_indexed_png(self.path(name + ".png"))


def run(script, args=(), env=None, data=True, cwd=None, clock="1992-07-04 20:30:00",
        timeout=120, stdin=subprocess.DEVNULL, files=None, preexec=None, binary=None,
        user=None):
    """Runs telura with `script` as TELURA_INPUT. `env` entries with the value
    None are removed; `files` maps names to contents written into the run's
    data directory (with the shipped catalogue files when data is True); `preexec`
    runs in the child before the program starts (limits, for instance);
    `binary` runs another telura than the one under test (an installed one);
    `user` (a user id, for a test run as root) runs it as that user, with the
    run's own folder open to it."""
    folder = tempfile.mkdtemp(prefix="telura-e2e-")
    _FOLDERS.append(folder)
    screens = os.path.join(folder, "screens")
    os.makedirs(screens)
    script_path = os.path.join(folder, "script.txt")
    with open(script_path, "w") as f:
        f.write(script)
    trace_path = os.path.join(folder, "trace")
    work = os.path.join(folder, "data")
    os.makedirs(work)
    if data and DATA and os.path.isdir(DATA):
        for name in CATALOGUE:
            shutil.copy(os.path.join(DATA, name), work)
    for name, content in (files or {}).items():
        mode = "wb" if isinstance(content, bytes) else "w"
        with open(os.path.join(work, name), mode) as f:
            f.write(content)
    e = {k: v for k, v in os.environ.items()
         if not k.startswith("TELURA") and k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    # Setup files of a run with the program's own catalogue go to a folder of
    # the run, never to the user's configuration.
    # No printer unless a test names one: a run never prints on the host's
    # printers, and with TELURA_PRINTER removed it sees a print system of
    # its own (none, unless the test gives CUPS_SERVER). The system's paper
    # is letter unless the test says otherwise.
    e.update(TELURA_VIDEO="headless", TELURA_INPUT=script_path, TELURA_SCREENS=screens,
             TELURA_TRACE=trace_path, TELURA=work + "/",
             XDG_CONFIG_HOME=os.path.join(folder, "config"), TELURA_PRINTER="none",
             CUPS_SERVER=os.path.join(folder, "no-print-system"), PAPERSIZE="letter")
    if clock:
        e["TELURA_CLOCK"] = clock
    for k, v in (env or {}).items():
        if v is None:
            e.pop(k, None)
        else:
            e[k] = v
    if user is not None:
        for path in (folder, screens, work):
            os.chmod(path, 0o777)
        os.chmod(script_path, 0o644)
        first = preexec

        def preexec():
            if first:
                first()
            os.setgid(user)
            os.setuid(user)
    r = subprocess.run([binary or BINARY, *args], env=e, cwd=cwd or work, stdin=stdin,
                       capture_output=True, timeout=timeout, preexec_fn=preexec)
    trace = []
    if os.path.exists(trace_path):
        with open(trace_path) as f:
            trace = f.read().splitlines()
    return Run(r.returncode, r.stdout.decode("latin-1"), r.stderr.decode("latin-1"), trace, folder)


def info_values(r, name):
    """The values after the colons of the rows of the program information
    window in the text dump NAME."""
    values = {}
    for row in r.text(name):
        inner = row[8:54]
        if ":" in inner:
            label, value = inner.split(":", 1)
            values[label.strip()] = value.rstrip(" \u2502").strip()
    return values


# What --version prints: the version, then the licence.
VERSION_TEXT = ("TELURA 16.10\nCopyright (C) 2026 TELURA developers\n"
                "License GPLv2+: GNU GPL version 2 or later\n"
                "<https://www.gnu.org/licenses/old-licenses/gpl-2.0.html>\n"
                "This is free software: you are free to change and redistribute it.\n"
                "There is NO WARRANTY, to the extent permitted by law.\n")


def assert_names_file(test, shown, path):
    """`shown`, a path as a panel shows it, is the whole `path` or its tail
    behind "..." that keeps the file name and its folder."""
    if shown == path:
        return
    test.assertTrue(shown.startswith("..."), shown)
    test.assertTrue(path.endswith(shown[3:]), (shown, path))
    test.assertIn("/".join(path.split("/")[-2:]), shown)


def preloaded(name):
    """Environment entries that preload the fault-injecting library NAME
    (tests/e2e/preload/NAME.c, built beside the tests)."""
    folder = os.environ.get("TELURA_PRELOAD_DIR", "")
    library = os.path.join(folder, name + ".so")
    if not os.path.exists(library):
        raise FileNotFoundError("the preload library %s is not built (TELURA_PRELOAD_DIR)" % library)
    # A sanitizer runtime accepts a library preloaded before it only when told so.
    asan = os.environ.get("ASAN_OPTIONS", "")
    return {"LD_PRELOAD": library,
            "ASAN_OPTIONS": (asan + ":" if asan else "") + "verify_asan_link_order=0"}


def read_indexed_png(path, colour_type=3, first_rows=None):
    """(width, height, palette, rows) of an 8-bit indexed PNG, or of an 8-bit
    grey one with colour_type 0 (palette empty); with first_rows, only that
    many rows from the top are decoded."""
    import struct
    import zlib
    with open(path, "rb") as f:
        b = f.read()
    assert b[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, width, height, palette, idat = 8, 0, 0, [], b""
    while pos < len(b):
        n, kind = struct.unpack(">I4s", b[pos:pos + 8])
        body = b[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            width, height, depth, ctype = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and ctype == colour_type, "not 8-bit of colour type %d" % colour_type
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, n, 3)]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    count = height if first_rows is None else min(first_rows, height)
    raw = zlib.decompressobj().decompress(idat, (width + 1) * count)
    rows, stride, prev = [], width + 1, bytearray(width)
    for y in range(count):
        line = raw[y * stride:(y + 1) * stride]
        ft, cur = line[0], bytearray(line[1:])
        for x in range(width):
            a = cur[x - 1] if x else 0
            up = prev[x]
            c = prev[x - 1] if x else 0
            if ft == 1:
                cur[x] = (cur[x] + a) & 255
            elif ft == 2:
                cur[x] = (cur[x] + up) & 255
            elif ft == 3:
                cur[x] = (cur[x] + (a + up) // 2) & 255
            elif ft == 4:
                p = a + up - c
                pa, pb, pc = abs(p - a), abs(p - up), abs(p - c)
                pr = a if pa <= pb and pa <= pc else (up if pb <= pc else c)
                cur[x] = (cur[x] + pr) & 255
        rows.append(bytes(cur))
        prev = cur
    return width, height, palette, rows


def start_xvfb(screen):
    """A virtual X display of `screen` ("WxHxD") on a free number: (process,
    ":N"). Raises unittest.SkipTest when it does not start; stop_xvfb ends it."""
    import unittest
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    number = xvfb.stdout.readline().decode().strip()
    if not number:
        stop_xvfb(xvfb)
        raise unittest.SkipTest("Xvfb did not start")
    return xvfb, ":" + number


def stop_xvfb(xvfb):
    xvfb.terminate()
    xvfb.wait(timeout=10)
    xvfb.stdout.close()
