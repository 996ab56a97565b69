#!/usr/bin/env python3
"""Start of satsteam against a bare Qt 6 main window shown maximised, on one Xvfb server.

Builds both programs and the first-paint hook in the build tree, starts an Xvfb server
(xcb platform) with openbox on it, the window manager that maximises a window as a desktop
does (without one a maximised window keeps the size it asked for), then starts the
programs alternately, eleven times each after one unmeasured start of each, and prints the
medians of the time from starting a program to its first painted window and of its peak
resident size, with the two ratios of satsteam to the bare window. The hook
(bench/first_paint_hook.cpp, preloaded) ends each program right after its first paint.

A third program, the bare window showing one line of text, is measured with them and its
ratios are printed for information: they are what any window that draws text pays beyond
the bare one, which draws none and so never reads the font configuration.

Usage: bench/startup.py [BUILD_DIR]   (default: build/default of this tree)
Exit status 1 if a ratio is above its goal. A benchmark run by hand, not a test.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 11
TIME_GOAL = 1.15
MEMORY_GOAL = 1.2


def start_server():
    """An Xvfb server on a free display; returns the process and the display name."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
         "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as number:
        display = number.readline().strip()
    if not display:
        sys.exit("startup.py: Xvfb did not start")
    return server, ":" + display


def start_window_manager(display):
    """openbox on display, once it has taken the screen."""
    environment = dict(os.environ, DISPLAY=display)
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=environment,
                               capture_output=True, text=True)
        if "window id" in check.stdout:
            return manager
        if manager.poll() is not None:
            break
        time.sleep(0.1)
    manager.kill()
    sys.exit("startup.py: openbox did not take the screen")


def start_once(command, environment):
    """Milliseconds to the first paint and peak resident MiB of one start of command."""
    began = time.perf_counter()
    child = subprocess.Popen(command, env=environment, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL)
    line = child.stdout.readline()
    painted = time.perf_counter()
    _, status, usage = os.wait4(child.pid, 0)
    child.stdout.close()
    if line != b"painted\n" or status != 0:
        sys.exit(f"startup.py: {command[0]} ended without painting (status {status})")
    return (painted - began) * 1000.0, usage.ru_maxrss / 1024.0


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1
                            else os.path.join(root, "build", "default"))
    subprocess.run(["cmake", "--build", build, "-j8", "--target", "satsteam", "bare_window",
                    "first_paint_hook"], check=True, stdout=subprocess.DEVNULL)
    bare = os.path.join(build, "bench", "bare_window")
    programs = {
        "satsteam": [os.path.join(build, "app", "satsteam")],
        "bare window": [bare],
        "bare + text": [bare, "WATER AND SATURATED STEAM PROPERTIES"],
    }
    hook = os.path.join(build, "bench", "libfirst_paint_hook.so")

    server, display = start_server()
    manager = start_window_manager(display)
    runtime = tempfile.mkdtemp(prefix="satsteam-startup-")
    os.chmod(runtime, 0o700)
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                       LD_PRELOAD=hook, XDG_RUNTIME_DIR=runtime)
    environment.pop("WAYLAND_DISPLAY", None)
    try:
        for program in programs.values():  # caches warmed, not measured
            start_once(program, environment)
        times = {name: [] for name in programs}
        memory = {name: [] for name in programs}
        for run in range(RUNS):
            # Alternated, and the order reverses on every other run.
            order = list(programs.items())
            if run % 2:
                order.reverse()
            for name, program in order:
                milliseconds, mebibytes = start_once(program, environment)
                times[name].append(milliseconds)
                memory[name].append(mebibytes)
    finally:
        manager.terminate()
        manager.wait()
        server.terminate()
        server.wait()
        shutil.rmtree(runtime, ignore_errors=True)

    def ratio(name, values):
        return statistics.median(values[name]) / statistics.median(values["bare window"])

    status = 0
    for name in programs:
        print(f"{name:12} first paint {statistics.median(times[name]):7.1f} ms   "
              f"peak resident {statistics.median(memory[name]):6.1f} MiB   "
              f"(medians of {RUNS})")
    for what, values, goal, unit in (("first paint", times, TIME_GOAL, "time"),
                                     ("peak resident", memory, MEMORY_GOAL, "memory")):
        met = ratio("satsteam", values) <= goal
        status |= not met
        print(f"ratio satsteam / bare window, {what}: {ratio('satsteam', values):.2f} "
              f"(goal <= {goal:.2f}): {'met' if met else 'NOT MET'}")
        print(f"  for information, bare + text / bare window: {ratio('bare + text', values):.2f}")
    return status


if __name__ == "__main__":
    sys.exit(main())
