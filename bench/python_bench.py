#!/usr/bin/python3
"""The Python module against its floor and its peer, in one run.

- 10**6 (p, T) states of Regions 1 and 2 from NumPy arrays through satsteam.if97.state,
  against bench/if97_array_loop, a plain C++ loop writing the same sixteen arrays: at most
  1.2 times its time.
- The same per state against python3-iapws (IAPWS97) on a sample of them: at least 250 times
  faster.
- One scalar call, satsteam.if97.state(p=1.0, T=500.0): at most 3 us.

Usage: bench/python_bench.py [BUILD_DIR]   (default: build/default of this tree)
Run by Debian's python3, which has numpy and iapws. Exit status 1 if a goal is not met. A
benchmark run by hand, not a test.
"""

import os
import subprocess
import sys
import time
import timeit

COUNT = 10**6
ARRAY_GOAL = 1.2
PEER_GOAL = 250.0
SCALAR_GOAL_US = 3.0
PEER_SAMPLE = 500


def grid(count):
    """bench/if97_array_loop.cpp's states: 1000 pressures below Region 3 by temperatures."""
    import numpy
    i = numpy.arange(count)
    return 0.01 + (i % 1000) * 0.0164, 280.0 + (i // 1000) * 0.79


def best_seconds(call, runs=5):
    best = float("inf")
    for _ in range(runs):
        start = time.perf_counter()
        call()
        best = min(best, time.perf_counter() - start)
    return best


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build",
                                                                               "default"))
    subprocess.run(["cmake", "--build", build, "--target", "if97_array_loop",
                    "satsteam_python_engine"],
                   check=True, stdout=subprocess.DEVNULL)
    sys.path.insert(0, os.path.join(build, "python"))
    import satsteam

    pressure, temperature = grid(COUNT)
    floor_ns = float(subprocess.run([os.path.join(build, "bench", "if97_array_loop"), str(COUNT)],
                                    check=True, capture_output=True, text=True).stdout)
    module = best_seconds(lambda: satsteam.if97.state(p=pressure, T=temperature))
    floor = floor_ns * 1e-9
    array_ratio = module / floor

    scalar = min(timeit.repeat(lambda: satsteam.if97.state(p=1.0, T=500.0), number=20000,
                               repeat=5)) / 20000

    peer_per_state = None
    try:
        from iapws import IAPWS97
        step = COUNT // PEER_SAMPLE
        sample = list(zip(pressure[::step].tolist(), temperature[::step].tolist()))
        peer_per_state = best_seconds(lambda: [IAPWS97(P=p, T=t) for p, t in sample],
                                      runs=3) / len(sample)
    except ImportError:
        print("python3-iapws is not installed: its comparison is left out")

    failed = False

    def report(what, value, goal, met):
        nonlocal failed
        failed |= not met
        print(f"{what} = {value:.3g} (goal {goal}): {'met' if met else 'NOT MET'}")

    per_state = module / COUNT
    print(f"satsteam.if97.state over {COUNT} (p, T): {module * 1e3:.1f} ms, "
          f"{per_state * 1e9:.0f} ns a state; the C++ loop {floor * 1e3:.1f} ms")
    report("ratio module / C++ loop", array_ratio, f"<= {ARRAY_GOAL}", array_ratio <= ARRAY_GOAL)
    report("one scalar call [us]", scalar * 1e6, f"<= {SCALAR_GOAL_US}",
           scalar * 1e6 <= SCALAR_GOAL_US)
    if peer_per_state is not None:
        speedup = peer_per_state / per_state
        print(f"python3-iapws: {peer_per_state * 1e6:.1f} us a state")
        report("times faster than python3-iapws per state", speedup, f">= {PEER_GOAL:.0f}",
               speedup >= PEER_GOAL)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
