#!/usr/bin/env python3
"""Start-up against the floor: runs the floor program and the measured one
in turn (floor, program, floor, program...), each to its first painted
window, and prints the medians of the time from exec to that window and of
the peak memory, and each median of the program as a multiple of the
floor's. Taking turns spreads the load of other work on the machine over
both alike.

Usage: startup_runs.py [--runs N] [--warmup N] FLOOR PROGRAM
Each program prints the CLOCK_MONOTONIC time of its first paint in
nanoseconds (benchmarks/quit_when_shown.h) and ends."""
import argparse
import os
import statistics
import sys
import time


def run(program):
    """One run: milliseconds from exec to the first paint, peak memory in KiB."""
    read_end, write_end = os.pipe()
    start = time.monotonic_ns()
    pid = os.posix_spawn(program, [program], os.environ,
                         file_actions=[(os.POSIX_SPAWN_DUP2, write_end, 1),
                                       (os.POSIX_SPAWN_CLOSE, read_end)])
    os.close(write_end)
    with os.fdopen(read_end, 'rb') as output:
        printed = output.read().decode()
    _, status, usage = os.wait4(pid, 0)
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        sys.exit(f'{program} failed: {status:#x}')
    try:
        shown = int(printed.split()[0])
    except (IndexError, ValueError):
        sys.exit(f'{program} printed no paint time: {printed!r}')
    return (shown - start) / 1e6, usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--runs', type=int, default=30)
    parser.add_argument('--warmup', type=int, default=3)
    parser.add_argument('floor')
    parser.add_argument('program')
    args = parser.parse_args()
    programs = [args.floor, args.program]

    for _ in range(args.warmup):
        for program in programs:
            run(program)
    times = {program: [] for program in programs}
    peaks = {program: [] for program in programs}
    for _ in range(args.runs):
        for program in programs:
            shown, peak = run(program)
            times[program].append(shown)
            peaks[program].append(peak)

    for program in programs:
        print(f'{os.path.basename(program)}: {args.runs} runs, exec to shown median '
              f'{statistics.median(times[program]):.1f} ms '
              f'(min {min(times[program]):.1f}, max {max(times[program]):.1f}), '
              f'peak memory median {statistics.median(peaks[program]) / 1024:.1f} MiB')
    time_ratio = statistics.median(times[args.program]) / statistics.median(times[args.floor])
    memory_ratio = statistics.median(peaks[args.program]) / statistics.median(peaks[args.floor])
    print(f'{os.path.basename(args.program)} / {os.path.basename(args.floor)}: '
          f'time {time_ratio:.2f} x, peak memory {memory_ratio:.2f} x')


main()
