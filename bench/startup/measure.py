#!/usr/bin/env python3
"""Start-up of the game against the floor, each run to its first presented frame.

Runs the floor program, then the main scene and the gallery of each build given, interleaved,
in ROUNDS rounds of RUNS runs each, on the display in DISPLAY. After each round it prints the
load average and each program's median first frame as a multiple of the floor's in that round
(the shared machine's load moves from round to round more than a change to the game does);
at the end, per program, the medians over all rounds of wall time from start to exit (each
leaves right after its first present), CPU time (user + system) and peak resident memory,
and each as a multiple of the floor's. A second build (the one before a change) runs in the
same rounds, so the two are measured under the same load. run.sh starts a virtual display.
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


def executable(path):
    if not os.access(path, os.X_OK):
        sys.exit(f"startup: build {path} first")
    return path


def programs_of(builds, work):
    """The floor of the first build, then each build's main scene and gallery, by name."""
    programs = {"floor": [executable(os.path.join(builds[0], "bench", "startup", "rd-startup-floor"))]}
    for build in builds:
        game = executable(os.path.join(build, "src", "app", "rookie-designer"))
        # A build's folder name tells its programs apart when two are measured.
        suffix = f" ({os.path.basename(os.path.normpath(build))})" if len(builds) > 1 else ""
        for scene in ("main", "gallery"):
            profile = tempfile.mkdtemp(prefix=f"{scene}-", dir=work)
            name = ("main scene" if scene == "main" else "gallery") + suffix
            programs[name] = [game, "--quit-after-first-frame", "--profile", profile, "--scene", f"scenes/{scene}.json"]
    return programs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("builds", nargs="+", metavar="build",
                        help="build folder holding the game and the floor program; a second one is measured beside it")
    parser.add_argument("--runs", type=int, default=10, help="runs of each program in a round (default 10)")
    parser.add_argument("--rounds", type=int, default=5, help="rounds (default 5)")
    args = parser.parse_args()
    if args.runs < 1 or args.rounds < 1:
        parser.error("--runs and --rounds must be 1 or more")
    if not os.environ.get("DISPLAY"):
        sys.exit("startup: no DISPLAY; run it through bench/startup/run.sh")

    with tempfile.TemporaryDirectory(prefix="rd-startup-") as work:
        programs = programs_of(args.builds, work)
        log = os.path.join(work, "stderr.log")
        # One run each unmeasured: the profiles' stores exist and the files are in the page cache.
        for argv in programs.values():
            run_once(argv, log)
        samples = {name: [] for name in programs}
        width = max(len(name) for name in programs)
        print(f"{args.rounds} rounds of {args.runs} interleaved runs each; first frame against the floor")
        for round_number in range(1, args.rounds + 1):
            walls = {name: [] for name in programs}
            for _ in range(args.runs):
                for name, argv in programs.items():
                    sample = run_once(argv, log)
                    samples[name].append(sample)
                    walls[name].append(sample[0])
            floor_wall = statistics.median(walls["floor"])
            ratios = ", ".join(f"{name} {statistics.median(w) / floor_wall:.2f}x"
                               for name, w in walls.items() if name != "floor")
            load = " ".join(f"{x:.1f}" for x in os.getloadavg())
            print(f"round {round_number}: floor {floor_wall:.3f} s, {ratios}; load average {load}", flush=True)

    medians = {name: [statistics.median(s[i] for s in runs) for i in range(3)] for name, runs in samples.items()}
    floor_median = medians["floor"]
    print(f"all rounds: medians; ratios against the floor")
    print(f"{'program':<{width}} {'first frame':>12} {'CPU':>9} {'peak memory':>12} {'frame':>7} {'CPU':>7} {'memory':>7}")
    for name, (wall, cpu, mib) in medians.items():
        ratios = [m / f for m, f in zip((wall, cpu, mib), floor_median)]
        print(f"{name:<{width}} {wall:>10.3f} s {cpu:>7.3f} s {mib:>8.1f} MiB "
              + " ".join(f"{r:>6.2f}x" for r in ratios))


if __name__ == "__main__":
    main()
