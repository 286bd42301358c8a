"""What the source checks (check-layers.py, check-globals.py,
check-escapes.py) share: the C++ sources of the repository's folders, walked
in a steady order, and the report that lists each finding and ends the run.
"""
import os
import re
import sys

SOURCE = re.compile(r'\.(c|cc|cpp|h|hpp|in|inc)$')


def sources(root, top, skipped=('corpus',)):
    """(path, path relative to root) of every C++ source below root/top,
    leaving out the folders named in skipped; sorted, so that findings come
    in the same order on every machine."""
    for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
        dirnames[:] = sorted(d for d in dirnames if d not in skipped)
        for name in sorted(filenames):
            if SOURCE.search(name):
                full = os.path.join(dirpath, name)
                yield full, os.path.relpath(full, root)


def run(check, failed, passed):
    """Runs check(root) on the folder given as the first argument (default:
    the repository), prints each problem, then failed with their count or
    passed; returns the exit status, 1 when anything was found."""
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..'))
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print(f'{len(problems)} {failed}')
        return 1
    print(passed)
    return 0
