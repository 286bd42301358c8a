#!/usr/bin/env python3
"""Checks the byte escapes of the product's sources: a string written as
"\\x.." bytes must say in a comment what those bytes read as, and the comment
must still say so.

Texts people read are UTF-8 sentences in a messages file; byte escapes stay
only where the bytes themselves are the point (the page's markers, the byte
rules of the dictionaries and the result line). Such a string is read here as
code page 932, adjacent literals joined as the compiler joins them ("\\x83"
"C" is one character).

A string stands for text when it reads as code page 932 and holds at least one
kana (full- or half-width) or kanji. Byte runs that are no such text - a
byte-order mark, a lone lead byte, a run of symbols such as "＜!--" - need no
comment.

A string's comment is every comment on the lines the string spans, with the
block of comment-only lines right above it. A comment that holds any
character beyond ASCII gives the string's text; every run of non-ASCII,
non-space characters the bytes read as must then appear in it, in order
(ASCII around them, such as a place holder or a file name, and spaces need not
be repeated).

It fails, naming file:line, the text the bytes read as and the comment, when
that comment differs from the bytes, or when a string that stands for text has
no such comment. Sources are the product's folders; tests, benchmarks and
fuzzers hold bytes as data and are not looked at.

Exits 1 when anything was found, 0 otherwise.
"""
import os
import re
import sys

from source_checks import run, sources

NOT_PRODUCT = {'bench', 'fuzz', 'testsupport', 'tools', 'build', 'docs', 'samples', 'sample-site', 'cmake'}
SIMPLE_ESCAPES = {'n': 0x0A, 't': 0x09, 'r': 0x0D, 'v': 0x0B, 'f': 0x0C, 'a': 0x07, 'b': 0x08,
                  '\\': 0x5C, '"': 0x22, "'": 0x27, '?': 0x3F}
HEX = set('0123456789abcdefABCDEF')


class Literal:
    def __init__(self, first, last, data, escaped, wide):
        self.first = first      # line where it starts
        self.last = last        # line where it ends
        self.data = data        # its bytes
        self.escaped = escaped  # whether it holds a \x escape
        self.wide = wide        # L, u or U: its escapes are not bytes


def read_escape(text, i, out):
    """The escape at text[i] (just after the backslash) into out; the index
    after it, and whether it was a \\x escape."""
    c = text[i]
    if c == 'x':
        j = i + 1
        while j < len(text) and text[j] in HEX:
            j += 1
        out.append(int(text[i + 1:j] or '0', 16) & 0xFF)
        return j, True
    if c in '01234567':
        j = i
        while j < len(text) and j < i + 3 and text[j] in '01234567':
            j += 1
        out.append(int(text[i:j], 8) & 0xFF)
        return j, False
    if c in 'uU':
        size = 4 if c == 'u' else 8
        out.extend(chr(int(text[i + 1:i + 1 + size], 16)).encode('utf-8'))
        return i + 1 + size, False
    if c == '\n':  # a line continuation
        return i + 1, False
    out.append(SIMPLE_ESCAPES.get(c, ord(c) & 0xFF))
    return i + 1, False


def scan(text):
    """The string literals and the comments of a C++ source: literals as a
    list of (Literal or None) in order, None standing for code between
    them; comments as {line: [text, ...]}; and the lines that hold only
    comments."""
    tokens = []
    comments = {}
    code_lines = set()
    line = 1
    i = 0
    n = len(text)

    def add_comment(at, body):
        comments.setdefault(at, []).append(body)

    while i < n:
        c = text[i]
        if c == '\n':
            line += 1
            i += 1
        elif c in ' \t\r\f\v':
            i += 1
        elif text.startswith('//', i):
            end = text.find('\n', i)
            end = n if end < 0 else end
            add_comment(line, text[i + 2:end])
            i = end
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            end = n if end < 0 else end
            body = text[i + 2:end]
            for k, part in enumerate(body.split('\n')):
                add_comment(line + k, part)
            line += body.count('\n')
            i = end + 2
        elif c == '"' or (c == 'R' and text.startswith('R"', i)):
            prefix = re.search(r'(u8|u|U|L)?R?$', text[max(0, i - 3):i + (1 if c == 'R' else 0)]).group(0)
            wide = prefix.startswith(('u', 'U', 'L')) and not prefix.startswith('u8')
            first = line
            data = bytearray()
            escaped = False
            if c == 'R':
                delim_end = text.index('(', i + 2)
                closing = ')' + text[i + 2:delim_end] + '"'
                end = text.index(closing, delim_end)
                data.extend(text[delim_end + 1:end].encode('utf-8'))
                line += text.count('\n', i, end)
                i = end + len(closing)
            else:
                i += 1
                while i < n and text[i] != '"':
                    if text[i] == '\\':
                        i, was_hex = read_escape(text, i + 1, data)
                        escaped = escaped or was_hex
                    else:
                        if text[i] == '\n':
                            line += 1
                        data.extend(text[i].encode('utf-8'))
                        i += 1
                i += 1
            tokens.append(Literal(first, line, bytes(data), escaped, wide))
            code_lines.add(first)
        elif c == "'" and re.search(r'(^|[^\w])(u8|u|U|L)?$', text[max(0, i - 3):i]):
            # A character literal; a quote inside a number separates digits.
            i += 1
            while i < n and text[i] != "'":
                i += 2 if text[i] == '\\' else 1
            i += 1
            tokens.append(None)
            code_lines.add(line)
        else:
            start = i
            while i < n and text[i] not in ' \t\r\n\f\v"\'/' and not text.startswith('R"', i):
                i += 1
            if i == start:
                i += 1
            tokens.append(None)
            code_lines.add(line)
    return tokens, comments, code_lines


def groups(tokens):
    """Adjacent literals, joined as the compiler joins them."""
    run = []
    for token in tokens + [None]:
        if token is not None:
            run.append(token)
            continue
        if run:
            yield run
        run = []


def is_japanese(ch):
    o = ord(ch)
    return (0x3040 <= o <= 0x30FF or 0x3400 <= o <= 0x4DBF or 0x4E00 <= o <= 0x9FFF or
            0xF900 <= o <= 0xFAFF or 0xFF66 <= o <= 0xFF9F or o in (0x3005, 0x3006, 0x3007))


def runs_in_order(decoded, comment):
    """Whether each run of non-ASCII, non-space characters of decoded stands
    in comment, one after another."""
    at = 0
    for run in re.findall(r'[^\x00-\x7f\s]+', decoded):
        found = comment.find(run, at)
        if found < 0:
            return False
        at = found + len(run)
    return True


def comment_for(first, last, comments, code_lines):
    parts = []
    above = first - 1
    block = []
    while above in comments and above not in code_lines:
        block.insert(0, ' '.join(comments[above]))
        above -= 1
    parts.extend(block)
    for number in range(first, last + 1):
        parts.extend(comments.get(number, []))
    return ' '.join(p.strip() for p in parts)


def check_file(path, rel):
    with open(path, encoding='utf-8', errors='surrogateescape') as f:
        text = f.read()
    tokens, comments, code_lines = scan(text)
    problems = []
    for group in groups(tokens):
        if not any(literal.escaped for literal in group) or any(literal.wide for literal in group):
            continue
        data = b''.join(literal.data for literal in group)
        try:
            decoded = data.decode('cp932')
        except UnicodeDecodeError:
            continue  # bytes that are no text: a lone lead byte, a byte-order mark
        first, last = group[0].first, group[-1].last
        comment = comment_for(first, last, comments, code_lines)
        gives_text = any(ord(ch) > 0x7F for ch in comment)
        if gives_text and not runs_in_order(decoded, comment):
            problems.append(f'{rel}:{first}: the bytes read as "{decoded}" in code page 932, '
                            f'but the comment says "{comment}"')
        elif not gives_text and any(is_japanese(ch) for ch in decoded):
            problems.append(f'{rel}:{first}: the bytes read as "{decoded}" in code page 932, '
                            f'and no comment on this line or above says so; '
                            f'write a text people read as UTF-8 in the messages file, '
                            f'or give the text of a byte rule in a comment')
    return problems


def check(root):
    problems = []
    for top in sorted(os.listdir(root)):
        if top.startswith('.') or top in NOT_PRODUCT:
            continue
        for full, rel in sources(root, top, skipped=('tests', 'corpus')):
            problems.extend(check_file(full, rel))
    return problems


def main():
    return run(check, 'byte escape(s) without a comment that gives the text they read as',
               'escapes: every byte escape that stands for text says so in its comment')


if __name__ == '__main__':
    sys.exit(main())
