#!/usr/bin/env python3
"""Checks that every #include points down the layers, and that only the
Windows boundary includes <windows.h>.

Layers, from the bottom: platform, text, record, then title and contributors
(side by side, neither includes the other), page, book (the host-free book
steps) and runlog (the run log) side by side, then plugin and the
command-line tools (inspect, check-data), and on top the window tool (tool),
which shows what those tools find. The stand-in host may use platform, text and
record only. A folder's tests/ may also use
testsupport/, and the plug-in's end-to-end tests the stand-in host.

Prints each offending file:line and exits 1; exits 0 when all is in order.
"""
import os
import re
import sys

from source_checks import run, sources

RANK = {'platform': 0, 'text': 1, 'record': 2, 'title': 3, 'contributors': 3,
        'page': 4, 'book': 5, 'runlog': 5, 'plugin': 6, 'inspect': 6, 'check-data': 6,
        'tool': 7}
HOST_MAY_USE = {'platform', 'text', 'record', 'host'}
# Not product layers: they may use every layer.
TOOLING = {'bench', 'fuzz', 'testsupport'}
WINDOWS_ALLOWED = {'platform', 'plugin', 'host', 'testsupport', 'tool'}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')


def allowed(src_dir, in_tests, target):
    if src_dir in TOOLING:
        return True
    if in_tests and target == 'testsupport':
        return True
    if src_dir == 'plugin' and in_tests and target == 'host':
        return True
    if src_dir == 'host':
        return target in HOST_MAY_USE
    if target not in RANK or src_dir not in RANK:
        return target == src_dir
    if target == src_dir:
        return True
    return RANK[target] < RANK[src_dir]


def windows_allowed(src_dir, rel):
    name = os.path.basename(rel)
    return src_dir in WINDOWS_ALLOWED or name.endswith('_win32.cpp')


def include_problems(root, top, full, rel):
    problems = []
    in_tests = '/tests/' in '/' + rel
    with open(full, encoding='latin-1') as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            included = m.group(1)
            if included.lower() == 'windows.h':
                if not windows_allowed(top, rel):
                    problems.append(f'{rel}:{number}: includes <windows.h> outside the Windows boundary')
                continue
            if '/' not in included:
                continue
            target = included.split('/', 1)[0]
            if not os.path.isdir(os.path.join(root, target)) and target not in RANK:
                continue  # a system or library header
            if not allowed(top, in_tests, target):
                problems.append(f'{rel}:{number}: {top}/ must not include "{included}" (it points up the layers)')
    return problems


def check(root):
    problems = []
    for top in sorted(os.listdir(root)):
        if top.startswith('.') or top == 'build':
            continue
        for full, rel in sources(root, top):
            problems.extend(include_problems(root, top, full, rel))
    return problems


def main():
    return run(check, 'include(s) out of layer order', 'layers: every include points down')


if __name__ == '__main__':
    sys.exit(main())
