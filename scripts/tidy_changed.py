#!/usr/bin/env python3
"""Runs clang-tidy over the given sources, skipping those it already passed.

The sources of one target with the same flags are checked a few at a time
as one file (a batch that includes them, as a unity build does), so the
headers they share are parsed and matched once instead of once a source.
A batch with any finding or error is checked again source by source, and
those findings are what is reported: the same as without batches.
ZEL_TIDY_BATCH sets the sources a batch holds (1: each source alone).

A batch passes once for one key: its preprocessed text (so any source or
header it includes counts), its compile flags, every .clang-tidy of the
tree, the clang-tidy version and the arguments. Keys of passed batches are
kept in ZEL_TIDY_CACHE (default ~/.cache/zel-tidy), outside the work tree,
so a fresh clone on the same machine finds them, and in the committed
scripts/tidy-passed.txt, so a fresh machine re-checks only what changed
since the keys were committed. The tree's own path is taken out of the key,
so two clones share it. A finding is never kept.

A unity build's batch stands in the build's database for its sources; each
of them is checked alone with the batch's flags, as if it were listed.

  tidy_changed.py BUILD_DIR ROOT HEADER_FILTER
"""
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys

BATCH = max(1, int(os.environ.get("ZEL_TIDY_BATCH", "6")))
# The committed keys: one a line, sorted, those of the tree as it last passed
# whole (.gitattributes merges it as a union, so branches that add keys never
# conflict; the next whole pass drops the keys no source has any more).
PASSED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tidy-passed.txt")


# CMake's unity batches, and the sources one of them includes.
UNITY = re.compile(r"/Unity/unity_[0-9]+_cxx\.cxx$")
UNITY_SOURCE = re.compile(r'^#include "(.+)"$', re.M)


def tidy_args(database, header_filter):
    return ["-p", database, "--quiet", "--use-color=false",
            f"--header-filter={header_filter}", "--warnings-as-errors=*",
            "--extra-arg=-w"]


def command_args(entry):
    return shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])


def flags_of(entry):
    """The command without its output and input, which a batch shares."""
    out = []
    skip = False
    for a in command_args(entry):
        if skip:
            skip = False
            continue
        if a in ("-o", "-c"):
            skip = a == "-o"
            continue
        if a == entry["file"]:
            continue
        out.append(a)
    return out


def config_text(root):
    parts = []
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith((".git", "build")))
        if ".clang-tidy" in files:
            path = os.path.join(folder, ".clang-tidy")
            with open(path, "rb") as f:
                parts.append(os.path.relpath(path, root).encode() + b"\0" + f.read())
    return b"\0".join(parts)


def tidy_version():
    text = subprocess.run(["clang-tidy", "--version"], stdout=subprocess.PIPE, check=True).stdout
    # The build machine's processor does not change what is checked.
    return b"".join(line for line in text.splitlines(keepends=True) if b"Host CPU" not in line)


def source_entries(build):
    """The build's database by source, a unity batch's sources each under
    the batch's command."""
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = {e["file"]: e for e in json.load(f)}
    for path, e in list(entries.items()):
        if not UNITY.search(path):
            continue
        with open(path) as f:
            sources = UNITY_SOURCE.findall(f.read())
        for source in sources:
            entries[source] = {**e, "file": source, "command": e["command"].replace(path, source)}
    return entries


def nearest_config(path, root):
    folder = os.path.dirname(path)
    while True:
        candidate = os.path.join(folder, ".clang-tidy")
        if os.path.exists(candidate) or folder in (root, os.path.dirname(folder)):
            return candidate
        folder = os.path.dirname(folder)


class Unit:
    """One run of clang-tidy: a source alone or a batch of them."""

    def __init__(self, sources, flags, directory, path, config=None):
        self.sources, self.flags, self.directory, self.path = sources, flags, directory, path
        self.config = config


def key_of(unit, root, build, common):
    cmd = unit.flags + ["-E", "-P", "-w", "-o", "-", unit.path]
    run = subprocess.run(cmd, cwd=unit.directory, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, check=False)
    if run.returncode != 0:
        return None  # no key: such a unit is checked every time
    text = run.stdout
    flags = " ".join(unit.flags).replace(build, "<build>").replace(root, "<root>")
    h = hashlib.sha256(common)
    h.update(flags.encode())
    # A batch's sources are named by path; the single source's text holds them too.
    h.update(b"\0".join(s.replace(root, "<root>").encode() for s in unit.sources))
    h.update(text.replace(build.encode(), b"<build>").replace(root.encode(), b"<root>"))
    return h.hexdigest()


def make_units(entries, files, batch_dir, root):
    """Groups the files by target and flags into batches of BATCH, and
    writes the database both batches and single sources are checked with."""
    groups = {}
    for path in files:
        e = entries[path]
        args = command_args(e)
        output = e.get("output") or (args[args.index("-o") + 1] if "-o" in args else "")
        target = output.split(".dir/")[0]
        # A batch outside the tree takes the checks its sources would find.
        config = nearest_config(path, root)
        groups.setdefault((target, e["directory"], tuple(flags_of(e)), config), []).append(path)
    units = []
    database = [entries[path] for path in files]
    for (target, directory, flags, config), paths in sorted(groups.items()):
        for i in range(0, len(paths), BATCH):
            part = paths[i:i + BATCH]
            if len(part) == 1:
                units.append(Unit(part, list(flags), directory, part[0]))
                continue
            name = re.sub(r"[^A-Za-z0-9]+", "_", target).strip("_") or "sources"
            # .cxx: the line filter below keeps findings to .cpp and .h files,
            # and the batch's own #include of a .cpp is no finding.
            path = os.path.join(batch_dir, f"{name}_{i // BATCH}.cxx")
            text = "".join(f'#include "{p}"\n' for p in part)
            old = open(path).read() if os.path.exists(path) else None
            if old != text:
                with open(path, "w") as f:
                    f.write(text)
            units.append(Unit(part, list(flags), directory, path, config))
            database.append({"directory": directory, "file": path,
                             "command": " ".join(shlex.quote(a) for a in [*flags, "-c", path])})
    with open(os.path.join(batch_dir, "compile_commands.json"), "w") as f:
        json.dump(database, f, indent=1)
    return units


def read_keys(path):
    try:
        with open(path) as f:
            return {line.strip() for line in f if line.strip()}
    except FileNotFoundError:
        return set()


def main():
    build, root, header_filter = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
    cache = os.environ.get("ZEL_TIDY_CACHE", os.path.expanduser("~/.cache/zel-tidy"))
    os.makedirs(cache, exist_ok=True)
    committed = read_keys(PASSED)
    batch_dir = os.path.join(build, "tidy-batches")
    os.makedirs(batch_dir, exist_ok=True)
    entries = source_entries(build)
    files = sorted(path for path in entries if re.search(header_filter, path))
    if not files:
        print(f"tidy: no sources under {header_filter} in {build}/compile_commands.json", file=sys.stderr)
        return 1
    args = tidy_args(batch_dir, header_filter)
    batch_args = [*args, '--line-filter=[{"name":".cpp"},{"name":".h"}]']
    common = tidy_version() + config_text(root) + " ".join(args).replace(build, "<build>").replace(
        root, "<root>").encode()
    units = make_units(entries, files, batch_dir, root)

    def tidy(unit, batched):
        config = [f"--config-file={unit.config}"] if batched else []
        run = subprocess.run(["clang-tidy", *(batch_args if batched else args), *config, unit.path],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=False)
        return run.returncode == 0, run.stdout

    def check(unit):
        key = key_of(unit, root, build, common)
        stamp = os.path.join(cache, key) if key else None
        if key and (key in committed or os.path.exists(stamp)):
            return unit, True, [], key
        if len(unit.sources) > 1:
            ok, _ = tidy(unit, True)
            if not ok:
                print(f"tidy: {os.path.basename(unit.path)} failed as one file; its sources are checked alone",
                      flush=True)
                # Checked again alone: the findings of each source as it is
                # compiled, and none that only the batch's sharing makes.
                results = [tidy(Unit([s], unit.flags, unit.directory, s), False) for s in unit.sources]
                ok = all(r[0] for r in results)
                findings = [out for good, out in results if not good]
                if not ok:
                    return unit, False, findings, None
        else:
            ok, out = tidy(unit, False)
            if not ok:
                return unit, False, [out], None
        if stamp:
            open(stamp, "w").close()
        return unit, False, [], key

    failed = 0
    cached = 0
    passed = []
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        for unit, was_cached, findings, key in pool.map(check, units):
            cached += len(unit.sources) if was_cached else 0
            if key:
                passed.append(key)
            for out in findings:
                failed += 1
                lines = [ln for ln in out.decode(errors="replace").splitlines()
                         if not ln.endswith((" warning generated.", " warnings generated."))]
                print("\n".join(lines), file=sys.stderr)
    if not failed and len(passed) == len(units):
        with open(PASSED, "w") as f:
            f.write("".join(f"{k}\n" for k in sorted(set(passed))))
    print(f"tidy: {len(files)} sources in {len(units)} runs, {cached} unchanged since they passed, "
          f"{failed} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
