"""Lists the mutable variables at namespace scope and in function statics of
static libraries: every object symbol in a writable data section (.data,
.bss and their thread-local forms; constant tables live in .rodata or
.data.rel.ro). The slots of the hooks through which a layer reports (names
ending in "_handler") are the one kind allowed. Exits 1 when a library holds
any other not named after --known: NAME waives the whole library NAME,
NAME:SYMBOL only that symbol of it (so that anything new there still fails).

    python3 tools/mutable_state.py NAME=LIBRARY.a... [--known NAME[:SYMBOL]...]
"""
import re
import subprocess
import sys

WRITABLE = re.compile(r"^\.(data|bss|tdata|tbss)(\.|$)")
# The C++ runtime's own: the personality routine's and, beside every type a
# library catches by reference, the reference to that type's information.
RUNTIME = ("DW.ref.__gxx_personality_v0",)
RUNTIME_PREFIXES = ("DW.ref._ZTI",)


def mutable_symbols(archive):
    out = subprocess.run(["objdump", "-t", "-C", archive], check=True, capture_output=True,
                         text=True).stdout
    found = set()
    for line in out.splitlines():
        # address, flags..., section, size, name: the section is the field
        # before the size (flags may hold spaces).
        m = re.match(r"^[0-9a-f]+ (.{7}) (\S+)\s+[0-9a-f]+\s+(.*)$", line)
        if not m or "O" not in m.group(1):
            continue
        section, name = m.group(2), m.group(3).replace(".hidden ", "").strip()
        if section.startswith(".data.rel.ro") or not WRITABLE.match(section):
            continue
        # AddressSanitizer's one-definition indicators: a writable byte beside
        # every global, constant tables too, in a sanitizer build.
        if name in RUNTIME or name.startswith(RUNTIME_PREFIXES) or name.startswith("__odr_asan") \
                or name.endswith("_handler"):
            continue
        found.add(name)
    return sorted(found)


def main(argv):
    known = []
    if "--known" in argv:
        at = argv.index("--known")
        argv, known = argv[:at], argv[at + 1:]
    failed = False
    for item in argv[1:]:
        name, archive = item.split("=", 1)
        for symbol in mutable_symbols(archive):
            waived = name in known or "%s:%s" % (name, symbol) in known
            print("%s: mutable %s%s" % (name, symbol, " (known)" if waived else ""))
            failed = failed or not waived
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
