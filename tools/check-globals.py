#!/usr/bin/env python3
"""Checks that the core holds no run state of its own: no mutable variable
lives at namespace scope, and none as a static anywhere, in the folders below
the plug-in and in the tools beside it. The record, the working folder, the
stop flag and the dictionaries of a lookup belong to plugin/, which hands
them down; the tools own theirs per page.

What it catches, in the checked folders (their tests/ too):
- a variable declared or defined at namespace scope (also in an unnamed
  namespace or an extern "C" block) that is neither constexpr nor const:
  `extern T x;`, `T x;`, `static T x = ...;`, `inline T x{...};`,
  `thread_local T x;`, `struct S {...} s;`;
- a `static` or `thread_local` variable in a function or a class that is
  neither constexpr nor const.
A pointer counts as const only when the pointer itself is (`const char* const
kX`, or constexpr); `const char* kX` is a mutable pointer. A memo of a fixed
mapping, filled on first use and answering the same for every run, may stay
when the line that declares it says so in a comment: `check-globals: memo`.

How: comments, string and character literals and preprocessor lines are set
aside, the text is split into statements at ";" and at braces (a brace after
"namespace", 'extern "C"', a class head or an initializer is told apart from
a function body), and each statement is judged by its words. It does not
expand macros, looks into no template, and takes `T x(args);` at namespace
scope for a function declaration; none of these holds state here.

Prints each offending file:line and exits 1; exits 0 when all is in order.
"""
import re
import sys

from source_checks import run, sources

CHECKED = ('platform', 'text', 'record', 'title', 'contributors', 'page', 'book', 'runlog',
           'inspect', 'check-data', 'tool')
TYPE_HEAD = re.compile(r'^(?:template\s*<.*>\s*)?(?:class|struct|union|enum)\b')
NAMESPACE_HEAD = re.compile(r'^(?:inline\s+)?namespace\b|^extern\s*"C"\s*$')
SKIPPED_START = re.compile(r'^(?:using|typedef|template|namespace|static_assert|friend|return|'
                           r'public|private|protected|case|default|goto|break|continue)\b')
WORD = re.compile(r'[A-Za-z_]\w*')


def blank_literals(text):
    """The text with comments, literals and preprocessor lines turned into
    spaces, line breaks kept, so positions still give line numbers."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c in ' \t':
            out.append(c)
            i += 1
            continue
        if line_start and c == '#':
            # A preprocessor line, with its continuations.
            while i < n and text[i] != '\n':
                if text[i] == '\\' and i + 1 < n and text[i + 1] == '\n':
                    out.append(' \n')
                    i += 2
                    continue
                out.append(' ')
                i += 1
            continue
        line_start = False
        if c == '\n':
            line_start = True
            out.append(c)
            i += 1
        elif text.startswith('//', i):
            while i < n and text[i] != '\n':
                out.append(' ')
                i += 1
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            end = n if end < 0 else end + 2
            out.append(''.join('\n' if ch == '\n' else ' ' for ch in text[i:end]))
            i = end
        elif c in '"\'':
            # A digit separator (1'000) is no character literal.
            if c == "'" and i > 0 and text[i - 1].isalnum():
                out.append(' ')
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            out.append('""' if c == '"' else ' ')
            i = j + 1
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def declarator_part(statement):
    """The statement up to its initializer: before the first "=" or "{" that
    stands outside parentheses and angle brackets."""
    depth = 0
    for k, c in enumerate(statement):
        if c in '(<[':
            depth += 1
        elif c in ')>]':
            depth -= 1
        elif depth == 0 and (c == '{' or (c == '=' and statement[k + 1:k + 2] != '=' and
                                          statement[k - 1:k] not in ('=', '!'))):
            return statement[:k]
    return statement


def is_constant(head):
    words = WORD.findall(head)
    if 'constexpr' in words:
        return True
    if 'const' not in words:
        return False
    # const binds to what stands left of it, or right when nothing does: the
    # object is const when no "*" follows the last const.
    last_const = max(m.start() for m in re.finditer(r'\bconst\b', head))
    return '*' not in head[last_const:]


def is_variable(statement):
    """Whether a statement (brace contents dropped) declares a variable."""
    s = re.sub(r'\[\[.*?\]\]', ' ', statement).strip()
    if not s or SKIPPED_START.match(s):
        return False
    if TYPE_HEAD.match(s):
        # A class or enum is no variable, unless one is declared with it.
        after = s.rfind('}')
        return after >= 0 and WORD.search(s[after + 1:]) is not None
    head = declarator_part(s)
    if re.match(r'[^(]*\(\s*[*&]', head):
        return True  # a pointer or reference to a function: its first parenthesis holds the name
    if '(' in head or 'operator' in WORD.findall(head):
        return False  # a function
    return len(WORD.findall(head)) >= 2  # a type and a name at least


def statements(code):
    """(statement, line, scope) for every statement; scope is 'namespace'
    when every enclosing brace is a namespace, else 'inner'."""
    scopes = []  # the open braces: (kind, parentheses open outside, statement outside)
    current = []
    start_line = 1
    started = False  # whether the statement has begun
    line = 1
    paren = 0

    def at_namespace():
        return all(k == 'namespace' for k, _, _ in scopes)

    def flush():
        text = ''.join(current).strip()
        current.clear()
        return text

    results = []
    for c in code:
        if c == '\n':
            line += 1
        if not started and not c.isspace():
            start_line, started = line, True
        if c in '([':
            paren += 1
        elif c in ')]':
            paren = max(0, paren - 1)
        if c == '{':
            text = ''.join(current).strip()
            if paren > 0 or (declarator_part(text) != text and 'operator' not in WORD.findall(text)):
                kind = 'init'  # T x = {...}, a lambda's body, a braced argument
            elif NAMESPACE_HEAD.match(text):
                kind = 'namespace'
            elif TYPE_HEAD.match(re.sub(r'\[\[.*?\]\]', ' ', text).strip()):
                kind = 'type'
            elif at_namespace() and text and '(' not in text:
                kind = 'init'  # T x{...}
            else:
                kind = 'code'
            # A class's members are statements of their own; its head goes on
            # after the closing brace (`struct S {...} s;`).
            outside = current[:] if kind == 'type' else []
            scopes.append((kind, paren, outside))
            if kind == 'init':
                current.append('{')
            else:
                current.clear()
                started = False
            paren = 0
            continue
        if c == '}':
            kind, paren, outside = scopes.pop() if scopes else ('code', 0, [])
            if kind == 'init':
                current.append('}')
            elif kind == 'type':
                current[:] = outside + ['{}']
            else:
                flush()
                started = False
            continue
        if scopes and scopes[-1][0] == 'init':
            continue  # an initializer's contents are no statements
        if c == ';' and paren == 0:
            text = flush()
            started = False
            results.append((text, start_line, 'namespace' if at_namespace() else 'inner'))
            continue
        if scopes and scopes[-1][0] == 'type' and c == ':' and re.search(
                r'\b(public|private|protected)\s*$', ''.join(current)):
            current.clear()
            started = False
            continue
        current.append(c)
    return results


def problems_in(text):
    found = []
    lines = text.split('\n')
    for statement, line, scope in statements(blank_literals(text)):
        if 'check-globals: memo' in lines[line - 1]:
            continue
        flat = ' '.join(statement.split())
        words = WORD.findall(declarator_part(flat))
        if scope == 'inner' and not ({'static', 'thread_local'} & set(words)):
            continue
        if not is_variable(flat) or is_constant(declarator_part(flat)):
            continue
        where = 'namespace-scope' if scope == 'namespace' else 'static'
        found.append((line, f'{where} mutable variable: {flat[:80]}'))
    return found


def check(root):
    problems = []
    for top in CHECKED:
        for full, rel in sources(root, top):
            with open(full, encoding='latin-1') as f:
                for line, what in problems_in(f.read()):
                    problems.append(f'{rel}:{line}: {what}')
    return problems


def main():
    return run(check, 'mutable global(s) outside plugin/', 'globals: no mutable state outside plugin/')


if __name__ == '__main__':
    sys.exit(main())
