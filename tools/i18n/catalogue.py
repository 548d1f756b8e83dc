#!/usr/bin/env python3
"""The translation catalogues: which source texts the program has, and whether each
language translates them all.

  catalogue.py texts                 every source text as a PO template, on stdout
  catalogue.py missing LANG          the texts LANG lacks, as PO entries to fill in
  catalogue.py check [LANG...]       exit 1 when a language lacks a text or a help page,
                                     or a translation drops or adds a %1..%9 placeholder

A source text is a literal in Tr("..."), TrC("context", "...") or TR_NOOP("...") in the
program's sources (tests and tools excluded), a message of resources/strings/messages.txt,
or a fixed-date day text of resources/strings/daytexts.txt. A language is a folder
resources/translations/LANG holding any number of .po files; its help pages are
resources/help/LANG/, one for each English page.
"""
import os
import re
import sys

TOP = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
SOURCE_DIRS = ['almanac', 'app', 'calendar', 'cli', 'dialogs', 'platform', 'reports', 'resources/src', 'shell']
TRANSLATIONS = os.path.join(TOP, 'resources', 'translations')
HELP = os.path.join(TOP, 'resources', 'help')

LITERAL = r'"(?:[^"\\\n]|\\.)*"'
LITERALS = r'(' + LITERAL + r'(?:\s*' + LITERAL + r')*)'
CALLS = [
    (re.compile(r'\bTrC\(\s*' + LITERALS + r'\s*,\s*' + LITERALS + r'\s*\)'), True),
    (re.compile(r'\b(?:Tr|TR_NOOP)\(\s*' + LITERALS + r'\s*\)'), False),
]
PLACEHOLDER = re.compile(r'%[1-9]')


def c_unescape(literals):
    """The text of adjacent C string literals (escapes \\xNN and octal ones are UTF-8 bytes)."""
    out = bytearray()
    for lit in re.findall(LITERAL, literals):
        body, i = lit[1:-1], 0
        while i < len(body):
            c = body[i]
            if c != '\\':
                out += c.encode('utf-8')
            else:
                i += 1
                e = body[i]
                if e == 'x':
                    m = re.match(r'[0-9a-fA-F]+', body[i + 1:])
                    out.append(int(m.group(0), 16))
                    i += len(m.group(0))
                elif e in '01234567':
                    m = re.match(r'[0-7]{1,3}', body[i:])
                    out.append(int(m.group(0), 8))
                    i += len(m.group(0)) - 1
                else:
                    out += {'n': '\n', 't': '\t'}.get(e, e).encode('utf-8')
            i += 1
    return out.decode('utf-8')


def source_texts():
    """{(context, text): [where, ...]} of the whole program."""
    texts = {}

    def add(context, text, where):
        if text:
            texts.setdefault((context, text), []).append(where)

    for folder in SOURCE_DIRS:
        for root, dirs, files in os.walk(os.path.join(TOP, folder)):
            dirs[:] = [d for d in dirs if d not in ('fake',)]
            for name in sorted(files):
                if not name.endswith(('.cpp', '.h')) or name.endswith('_test.cpp'):
                    continue
                path = os.path.join(root, name)
                code = open(path, encoding='utf-8').read()
                rel = os.path.relpath(path, TOP)
                for pattern, has_context in CALLS:
                    for m in pattern.finditer(code):
                        line = code.count('\n', 0, m.start()) + 1
                        if has_context:
                            add(c_unescape(m.group(1)), c_unescape(m.group(2)), '%s:%d' % (rel, line))
                        else:
                            add('', c_unescape(m.group(1)), '%s:%d' % (rel, line))
    strings = os.path.join(TOP, 'resources', 'strings')
    for name, strip_flag in (('messages.txt', False), ('daytexts.txt', True)):
        for number, line in enumerate(open(os.path.join(strings, name), encoding='utf-8'), 1):
            line = line.rstrip('\r\n')
            if not line or line.startswith('#') or '\t' not in line:
                continue
            text = line.split('\t', 1)[1]
            if strip_flag:
                text = text.rsplit(' ', 1)[0]
            add('', text, 'resources/strings/%s:%d' % (name, number))
    return texts


def po_quote(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n').replace('\t', '\\t') + '"'


def po_unquote(s):
    s = s.strip()
    assert s.startswith('"') and s.endswith('"'), s
    body, out, i = s[1:-1], [], 0
    while i < len(body):
        if body[i] == '\\':
            i += 1
            out.append({'n': '\n', 't': '\t'}.get(body[i], body[i]))
        else:
            out.append(body[i])
        i += 1
    return ''.join(out)


def read_po(path):
    """[(context, source, translation, fuzzy, line)] of one file."""
    entries, cur, field, fuzzy = [], None, None, False

    def finish():
        if cur and cur['id']:
            entries.append((cur['ctx'], cur['id'], cur['str'], cur['fuzzy'], cur['line']))

    for number, line in enumerate(open(path, encoding='utf-8'), 1):
        line = line.rstrip('\r\n')
        if not line:
            continue
        if line.startswith('#'):
            if line.startswith('#,') and 'fuzzy' in line:
                fuzzy = True
            continue
        if line.startswith('"'):
            cur[field] += po_unquote(line)
            continue
        keyword, _, rest = line.partition(' ')
        if keyword == 'msgctxt' or (keyword == 'msgid' and field != 'ctx'):
            finish()
            cur = {'ctx': '', 'id': '', 'str': '', 'fuzzy': fuzzy, 'line': number}
            fuzzy = False
        field = {'msgctxt': 'ctx', 'msgid': 'id', 'msgstr': 'str'}[keyword]
        cur[field] = po_unquote(rest)
    finish()
    return entries


def catalogue(language):
    """{(context, source): (translation, where)} of a language's folder."""
    folder = os.path.join(TRANSLATIONS, language)
    out = {}
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if name.endswith('.po'):
            for ctx, source, text, fuzzy, line in read_po(os.path.join(folder, name)):
                if text and not fuzzy:
                    out[(ctx, source)] = (text, '%s:%d' % (name, line))
    return out


def languages():
    return sorted(d for d in os.listdir(TRANSLATIONS) if os.path.isdir(os.path.join(TRANSLATIONS, d)))


def where_key(where):
    path, _, line = where.rpartition(':')
    return (path, int(line))


def write_entries(keys, texts, out):
    for ctx, text in sorted(keys, key=lambda k: (where_key(texts[k][0]), k)):
        for where in texts[(ctx, text)][:3]:
            out.write('#: %s\n' % where)
        if ctx:
            out.write('msgctxt %s\n' % po_quote(ctx))
        out.write('msgid %s\nmsgstr ""\n\n' % po_quote(text))


def help_pages(folder):
    return sorted(n for n in os.listdir(folder) if n.endswith('.html'))


def check(langs):
    texts = source_texts()
    failed = False
    for language in langs:
        have = catalogue(language)
        missing = [k for k in texts if k not in have]
        for ctx, text in sorted(missing, key=lambda k: where_key(texts[k][0])):
            print('%s: no translation of %r%s (%s)' % (language, text, ' in context %r' % ctx if ctx else '',
                                                       texts[(ctx, text)][0]))
        bad = []
        for key, (translation, where) in sorted(have.items()):
            if key in texts and sorted(PLACEHOLDER.findall(key[1])) != sorted(PLACEHOLDER.findall(translation)):
                bad.append(key)
                print('%s/%s: %r does not keep the placeholders of %r' % (language, where, translation, key[1]))
        unused = [k for k in have if k not in texts]
        for key in sorted(unused):
            print('%s/%s: note: %r is no longer a source text' % (language, have[key][1], key[1]))
        pages = os.path.join(HELP, language)
        lacking = [p for p in help_pages(HELP) if not os.path.isfile(os.path.join(pages, p))]
        if not os.path.isdir(os.path.join(TRANSLATIONS, language)):
            print('%s: no folder resources/translations/%s' % (language, language))
            failed = True
        for page in lacking:
            print('%s: no help page %s' % (language, page))
        print('%s: %d of %d texts translated, %d of %d help pages' % (
            language, len(texts) - len(missing), len(texts), len(help_pages(HELP)) - len(lacking), len(help_pages(HELP))))
        failed = failed or bool(missing or bad or lacking)
    return 1 if failed else 0


def main(argv):
    if len(argv) >= 1 and argv[0] == 'texts':
        texts = source_texts()
        sys.stdout.write('# The program\'s source texts (made by tools/i18n/catalogue.py texts).\n\n')
        write_entries(list(texts), texts, sys.stdout)
        return 0
    if len(argv) == 2 and argv[0] == 'missing':
        texts = source_texts()
        have = catalogue(argv[1])
        write_entries([k for k in texts if k not in have], texts, sys.stdout)
        return 0
    if len(argv) >= 1 and argv[0] == 'check':
        return check(argv[1:] or languages())
    sys.stderr.write(__doc__)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
