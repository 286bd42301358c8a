#!/usr/bin/env python3
"""Paired timing of inspect-page against cat on one generated 300 KB page.

usage: startup_ratio.py INSPECT_PAGE SAMPLE_PAGE PAIRS
Each pair runs both programs once, in alternating order, and takes the ratio
of their wall times; the median ratio is printed, with the medians of each.
"""
import os
import statistics
import sys
import tempfile
import time


def grow_page(sample: bytes, size: int) -> bytes:
    """The sample page with ordinary markup lines added before </body>."""
    cut = sample.rfind(b'</body>')
    if cut < 0:
        cut = len(sample)
    filler = []
    n = 0
    while len(sample) + sum(map(len, filler)) < size:
        filler.append(b'<div class="note"><a href="/item/%d">related item %d</a> shelf %d</div>\r\n' % (n, n, n % 97))
        n += 1
    return sample[:cut] + b''.join(filler) + sample[cut:]


def run_once(argv) -> float:
    devnull = os.open(os.devnull, os.O_WRONLY)
    try:
        start = time.perf_counter()
        pid = os.posix_spawn(argv[0], argv, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1),
                                           (os.POSIX_SPAWN_DUP2, devnull, 2)])
        _, status = os.waitpid(pid, 0)
        elapsed = time.perf_counter() - start
    finally:
        os.close(devnull)
    if os.waitstatus_to_exitcode(status) not in (0, 1):
        sys.exit(f'{argv[0]} failed with status {status}')
    return elapsed


def main():
    inspect, sample_path, pairs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    with open(sample_path, 'rb') as f:
        page = grow_page(f.read(), 300 * 1024)
    cat = '/bin/cat'
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, 'Temp.html')
        with open(path, 'wb') as f:
            f.write(page)
        commands = {'inspect': [os.path.abspath(inspect), path], 'cat': [cat, path]}
        for argv in commands.values():  # warm the page cache and the binaries
            run_once(argv)
        ratios, times = [], {'inspect': [], 'cat': []}
        for i in range(pairs):
            order = ['inspect', 'cat'] if i % 2 == 0 else ['cat', 'inspect']
            t = {name: run_once(commands[name]) for name in order}
            for name in t:
                times[name].append(t[name])
            ratios.append(t['inspect'] / t['cat'])
    print(f'page: {len(page)} bytes, {pairs} pairs')
    print(f'inspect-page median {statistics.median(times["inspect"]) * 1e3:.3f} ms, '
          f'cat median {statistics.median(times["cat"]) * 1e3:.3f} ms')
    print(f'median paired ratio: {statistics.median(ratios):.2f} (target: at or below 1.5)')


if __name__ == '__main__':
    main()
