#!/usr/bin/env python3
"""Start-up of the game against the floor, each run to its first presented frame.

Runs the floor program, the main scene and the gallery interleaved, RUNS times each, on the
display in DISPLAY, and prints per program the medians of wall time from start to exit
(each leaves right after its first present), CPU time (user + system) and peak resident
memory, and each median as a multiple of the floor's. run.sh starts a virtual display.
"""

import argparse
import os
import statistics
import sys
import tempfile
import time


def run_once(argv, log_path):
    """Wall seconds, CPU seconds and peak MiB of one run; stops the bench on a failed run."""
    actions = [
        (os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
        (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
        (os.POSIX_SPAWN_OPEN, 2, log_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
    ]
    start = time.monotonic()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
    _, status, usage = os.wait4(pid, 0)
    wall = time.monotonic() - start
    if os.waitstatus_to_exitcode(status) != 0:
        with open(log_path, encoding="utf-8", errors="replace") as log:
            sys.exit(f"startup: {' '.join(argv)} failed:\n{log.read()}")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="build folder holding the game and the floor program")
    parser.add_argument("--runs", type=int, default=30, help="runs of each program (default 30)")
    args = parser.parse_args()
    if args.runs < 1:
        parser.error("--runs must be 1 or more")
    if not os.environ.get("DISPLAY"):
        sys.exit("startup: no DISPLAY; run it through bench/startup/run.sh")

    game = os.path.join(args.build, "src", "app", "rookie-designer")
    floor = os.path.join(args.build, "bench", "startup", "rd-startup-floor")
    for exe in (game, floor):
        if not os.access(exe, os.X_OK):
            sys.exit(f"startup: build {exe} first")

    with tempfile.TemporaryDirectory(prefix="rd-startup-") as work:
        def scene(name):
            profile = os.path.join(work, name)
            os.mkdir(profile)
            return [game, "--quit-after-first-frame", "--profile", profile, "--scene", f"scenes/{name}.json"]

        programs = {"floor": [floor], "main scene": scene("main"), "gallery": scene("gallery")}
        log = os.path.join(work, "stderr.log")
        # One run each unmeasured: the profiles' stores exist and the files are in the page cache.
        for argv in programs.values():
            run_once(argv, log)
        samples = {name: [] for name in programs}
        for _ in range(args.runs):
            for name, argv in programs.items():
                samples[name].append(run_once(argv, log))

    medians = {name: [statistics.median(s[i] for s in runs) for i in range(3)] for name, runs in samples.items()}
    floor_median = medians["floor"]
    print(f"{args.runs} interleaved runs each; medians; ratios against the floor")
    print(f"{'program':<12} {'first frame':>12} {'CPU':>9} {'peak memory':>12} {'frame':>7} {'CPU':>7} {'memory':>7}")
    for name, (wall, cpu, mib) in medians.items():
        ratios = [m / f for m, f in zip((wall, cpu, mib), floor_median)]
        print(f"{name:<12} {wall:>10.3f} s {cpu:>7.3f} s {mib:>8.1f} MiB "
              + " ".join(f"{r:>6.2f}x" for r in ratios))


if __name__ == "__main__":
    main()
