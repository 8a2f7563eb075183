#!/usr/bin/env python3
"""Runs clang-tidy over the given sources, skipping those it already passed.

A source passes once for one key: its preprocessed text (so any header it
includes counts), its compile flags, every .clang-tidy of the tree, the
clang-tidy version and the arguments. Keys of passed sources are kept in
ZEL_TIDY_CACHE (default ~/.cache/zel-tidy), outside the work tree, so a
fresh clone on the same machine finds them. The tree's own path is taken
out of the key, so two clones share it. A finding is never cached.

  tidy_changed.py BUILD_DIR ROOT HEADER_FILTER FILE...
"""
import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys


def tidy_args(build, header_filter):
    return ["-p", build, "--quiet", "--use-color=false",
            f"--header-filter={header_filter}", "--warnings-as-errors=*",
            "--extra-arg=-w"]


def preprocess_command(entry):
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out = []
    skip = False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-c"):
            skip = a == "-o"
            continue
        out.append(a)
    return out + ["-E", "-P", "-w", "-o", "-"]


def config_text(root):
    parts = []
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith((".git", "build")))
        if ".clang-tidy" in files:
            path = os.path.join(folder, ".clang-tidy")
            with open(path, "rb") as f:
                parts.append(os.path.relpath(path, root).encode() + b"\0" + f.read())
    return b"\0".join(parts)


def source_key(entry, root, build, common):
    cmd = preprocess_command(entry)
    run = subprocess.run(cmd, cwd=entry["directory"], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, check=False)
    if run.returncode != 0:
        return None  # no key: such a source is checked every time
    text = run.stdout
    flags = " ".join(cmd).replace(build, "<build>").replace(root, "<root>")
    h = hashlib.sha256(common)
    h.update(flags.encode())
    h.update(text.replace(build.encode(), b"<build>").replace(root.encode(), b"<root>"))
    return h.hexdigest()


def main():
    build, root, header_filter, files = (os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]),
                                         sys.argv[3], sys.argv[4:])
    cache = os.environ.get("ZEL_TIDY_CACHE", os.path.expanduser("~/.cache/zel-tidy"))
    os.makedirs(cache, exist_ok=True)
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = {e["file"]: e for e in json.load(f)}
    version = subprocess.run(["clang-tidy", "--version"], stdout=subprocess.PIPE, check=True).stdout
    args = tidy_args(build, header_filter)
    common = version + config_text(root) + " ".join(args).replace(build, "<build>").replace(root, "<root>").encode()

    def check(path):
        key = source_key(entries[path], root, build, common)
        stamp = os.path.join(cache, key) if key else None
        if stamp and os.path.exists(stamp):
            return path, True, b""
        run = subprocess.run(["clang-tidy", *args, path], stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, check=False)
        if run.returncode == 0 and stamp:
            open(stamp, "w").close()
        return path, False, b"" if run.returncode == 0 else run.stdout

    failed = 0
    cached = 0
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        for path, was_cached, findings in pool.map(check, files):
            cached += was_cached
            if findings:
                failed += 1
                lines = [ln for ln in findings.decode(errors="replace").splitlines()
                         if not ln.endswith((" warning generated.", " warnings generated."))]
                print("\n".join(lines), file=sys.stderr)
    print(f"tidy: {len(files)} sources, {cached} unchanged since they passed, {failed} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
