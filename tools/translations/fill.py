#!/usr/bin/env python3
"""Writes the catalogues and dictionary texts of the twelve languages besides
Chinese and English from the translators' tables in this directory.

    tools/translations/fill.py [--root <repo>] [--tables <dir>] [--lang <suffix>]...
    tools/translations/fill.py --missing <suffix>
    tools/translations/fill.py --check

Every language has a directory <suffix>/ here (ukr tuk rus fra prt esp deu ita
pol rou bul cro) with three tab-separated UTF-8 tables; "#" starts a comment
line:

  ui.tsv        source, comment, english, translation: one row per interface
                text. The first three fields are the key: the Chinese source
                text, the disambiguation comment and the English text without
                its leading and trailing blanks, written with \\n, \\t and \\\\
                for a line break, a tab and a backslash. A plural message
                (%n) has its English forms and its translated forms (as many
                as Qt counts for the language) joined by "|".
  casedict.tsv  kind (class, category or statement), id (class id, the
                category's Chinese text, or the statement number), chinese,
                english, translation: one row per entry of the statement
                dictionary (src/ecgcasedict/data/casedict.txt).
  glossary.tsv  chinese, english, term, note: the language's clinical terms;
                the translation check holds the catalogues to them.

The default run does two things:

1. For every contributing directory of every translation module (each
   src/**/translations/<module>_en.ts whose module stands in
   cmake/VeltrinModuleList.cmake) it writes translations/<module>_<suffix>.ts
   for each language: the English catalogue's contexts, messages, comments and
   locations, the language attribute of the language, and as each translation
   the English text's leading blanks, the trimmed translation of the row whose
   key matches and the English text's trailing blanks. A message without a row
   keeps type="unfinished" and is listed, so the translation check fails until
   somebody translates it.
2. In src/ecgcasedict/data/casedict.txt it replaces the language lines under
   every class, category and statement ("  deu|Sinusrhythmus") with the rows of
   the languages' casedict.tsv whose Chinese and English still match the entry.
   An entry left without a language's line is listed; casedictgen refuses the
   file then.

--missing <suffix> prints, in ui.tsv's format with an empty translation, the
rows that the language still lacks (new texts, texts whose English changed),
each after a comment naming the contexts: append them to ui.tsv, translate,
and run the tool again. It also lists the dictionary entries the language
lacks.

--carry-over rewrites each language's ui.tsv after the English catalogues
changed: a text whose key is new (a disambiguation comment added, the English
reworded) takes the translation of the unused row of the same source whose
English is the same or, failing that, the most alike, and the rows that no
message uses any more go. Each carried row is listed, for a reader who knows
the language to look at.

--check writes nothing: it fails (exit 1) when a generated file differs from
what the tables give, so a table edited without a run of the tool shows.

Rows of a table that no message or entry uses any more are listed as unused.
"""

import argparse
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

# Suffix -> language attribute of the catalogue, in the order of the language
# index (2 to 13; 0 is Chinese "cn", 1 English "en").
LANGUAGES = [
    ('ukr', 'uk_UA'), ('tuk', 'tr_TR'), ('rus', 'ru_RU'), ('fra', 'fr_FR'),
    ('prt', 'pt_PT'), ('esp', 'es_ES'), ('deu', 'de_DE'), ('ita', 'it_IT'),
    ('pol', 'pl_PL'), ('rou', 'ro_RO'), ('bul', 'bg_BG'), ('cro', 'hr_HR'),
]
SUFFIXES = [s for s, _ in LANGUAGES]


def unescape(text):
    return re.sub(r'\\(.)', lambda m: {'n': '\n', 't': '\t'}.get(m.group(1), m.group(1)), text)


def escape(text):
    return text.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n')


def xml_text(text):
    return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')


def xml_attr(text):
    return xml_text(text).replace('"', '&quot;')


def read_table(path, fields):
    """Rows of a tab-separated table: (line number, [fields])."""
    rows = []
    if not os.path.exists(path):
        return rows
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            parts = line.split('\t')
            if len(parts) != fields:
                sys.exit('%s:%d: %d fields, want %d' % (path, number, len(parts), fields))
            rows.append((number, parts))
    return rows


def translation_modules(root):
    names = []
    with open(os.path.join(root, 'cmake/VeltrinModuleList.cmake'), encoding='utf-8') as f:
        for line in f:
            m = re.match(r'\s*[\w/]+:(\w+)\s*$', line)
            if m:
                names.append(m.group(1))
    return names


def english_catalogues(root):
    """The English catalogue of every contributing directory: (path, module)."""
    modules = set(translation_modules(root))
    found = []
    for path in sorted(glob.glob(os.path.join(root, 'src/**/translations/*_en.ts'), recursive=True)):
        module = os.path.basename(path)[:-len('_en.ts')]
        if module not in modules:
            sys.exit('%s: translation module %s is not in cmake/VeltrinModuleList.cmake' % (path, module))
        found.append((path, module))
    return found


def blanks(text):
    """The leading and trailing blanks of a text."""
    stripped = text.strip()
    if not stripped:
        return text, ''
    start = text.index(stripped)
    return text[:start], text[start + len(stripped):]


def messages(en_path):
    """(context, message element) of an English catalogue, in order."""
    tree = ET.parse(en_path)
    for context in tree.getroot().iter('context'):
        name = context.find('name').text or ''
        for message in context.iter('message'):
            yield name, context, message


def message_key(message):
    source = message.findtext('source') or ''
    comment = message.findtext('comment') or ''
    translation = message.find('translation')
    if message.get('numerus') == 'yes' and translation is not None:
        # A plural message: its English forms joined by "|", as the table
        # holds the language's forms.
        english = '|'.join((form.text or '') for form in translation.findall('numerusform'))
    else:
        english = ''.join(translation.itertext()) if translation is not None else ''
    return source, comment, english


def write_catalogue(en_path, language, table, used, missing):
    """The text of the catalogue for one language; counts rows used and
    appends the keys of messages without a row to missing."""
    tree = ET.parse(en_path)
    root = tree.getroot()
    out = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>',
           '<TS version="2.1" language="%s" sourcelanguage="%s">' % (language, root.get('sourcelanguage', 'zh_CN'))]
    for context in root.iter('context'):
        name = context.findtext('name') or ''
        out.append('<context>')
        out.append('    <name>%s</name>' % xml_text(name))
        for message in context.iter('message'):
            source, comment, english = message_key(message)
            translation = message.find('translation')
            kind = translation.get('type') if translation is not None else None
            if kind in ('obsolete', 'vanished'):
                continue
            numerus = message.get('numerus') == 'yes'
            out.append('    <message numerus="yes">' if numerus else '    <message>')
            for location in message.iter('location'):
                attrs = ''.join(' %s="%s"' % (k, xml_attr(v)) for k, v in location.attrib.items())
                out.append('        <location%s/>' % attrs)
            out.append('        <source>%s</source>' % xml_text(source))
            if message.find('comment') is not None:
                out.append('        <comment>%s</comment>' % xml_text(comment))
            extra = message.find('extracomment')
            if extra is not None:
                out.append('        <extracomment>%s</extracomment>' % xml_text(extra.text or ''))
            key = (source, comment, english.strip())
            text = table.get(key)
            if text is None:
                missing.append((key, name))
                out.append('        <translation type="unfinished"></translation>')
            elif numerus:
                # The table's forms, "|" between them, in the language's
                # plural order (Qt's rules for the language).
                used.add(key)
                out.append('        <translation>')
                for form in text.split('|'):
                    out.append('            <numerusform>%s</numerusform>' % xml_text(form.strip()))
                out.append('        </translation>')
            else:
                used.add(key)
                lead, trail = blanks(english)
                out.append('        <translation>%s</translation>' % xml_text(lead + text.strip() + trail))
            out.append('    </message>')
        out.append('</context>')
    out.append('</TS>')
    return '\n'.join(out) + '\n'


def carry_over(path, suffix, table, used, missing):
    """Rewrites ui.tsv: unused rows go, new keys take the translation of an
    unused row of the same source (the same English first, else the most
    alike English)."""
    import difflib
    unused = {k: v for k, v in table.items() if k not in used}
    carried = {}
    for key, _ in missing:
        if key in carried:
            continue
        candidates = [k for k in unused if k[0] == key[0]]
        if not candidates:
            print('%s: no earlier row for "%s" [%s] "%s"' % (suffix, escape(key[0]), key[1], escape(key[2])),
                  file=sys.stderr)
            continue
        best = max(candidates, key=lambda k: (k[2] == key[2],
                                              difflib.SequenceMatcher(None, k[2], key[2]).ratio()))
        carried[key] = unused[best]
        print('%s: "%s" [%s] "%s" <- "%s": %s' % (suffix, escape(key[0]), key[1], escape(key[2]),
                                                   escape(best[2]), escape(unused[best])), file=sys.stderr)
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    out = []
    for line in lines:
        parts = line.split('\t')
        if not line.startswith('#') and len(parts) == 4 and tuple(unescape(p) for p in parts[:3]) in unused:
            continue
        out.append(line)
    while out and out[-1] == '':
        out.pop()
    for key, text in carried.items():
        out.append('\t'.join([escape(key[0]), escape(key[1]), escape(key[2]), escape(text)]))
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(out) + '\n')


# The statement dictionary.
ENTRY = re.compile(r'^(class\|(?P<class>[^|]+)\|(?P<cc>[^|]+)\|(?P<ce>[^|]+)'
                   r'|category\|(?P<cat>[^|]+)\|(?P<cate>[^|]+)\|[^|]*'
                   r'|(?P<num>\d+)\|[^|]+\|(?P<sc>[^|]+)\|(?P<se>[^|]+)\|[^|]*)$')
LANGUAGE_LINE = re.compile(r'^\s+(%s)\|' % '|'.join(SUFFIXES))


def dictionary_entry(line):
    """(kind, id, chinese, english) of an entry line, or None."""
    m = ENTRY.match(line)
    if not m:
        return None
    if m.group('class'):
        return 'class', m.group('class'), m.group('cc'), m.group('ce')
    if m.group('cat'):
        return 'category', m.group('cat'), m.group('cat'), m.group('cate')
    return 'statement', m.group('num'), m.group('sc'), m.group('se')


def fill_dictionary(path, tables, report):
    """The dictionary source with the language lines from the tables."""
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    out = []
    used = {s: set() for s in tables}
    for line in lines:
        if LANGUAGE_LINE.match(line):
            continue
        out.append(line)
        entry = dictionary_entry(line)
        if not entry:
            continue
        kind, ident, chinese, english = entry
        for suffix in SUFFIXES:
            row = tables.get(suffix, {}).get((kind, ident))
            if row and (row[0], row[1]) == (chinese, english):
                used[suffix].add((kind, ident))
                out.append('  %s|%s' % (suffix, row[2]))
            else:
                why = 'English changed' if row else 'no row'
                report('casedict.txt: %s %s "%s": %s text missing (%s)' % (kind, ident, chinese, suffix, why),
                       suffix, '%s\t%s\t%s\t%s\t' % (kind, ident, chinese, english))
    for suffix, table in tables.items():
        for key in sorted(set(table) - used[suffix]):
            report('%s/casedict.tsv: unused row %s %s' % (suffix, key[0], key[1]), None, None)
    return '\n'.join(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--root', default=os.path.dirname(os.path.dirname(here)),
                        help='the repository (default: the one holding this tool)')
    parser.add_argument('--tables', default=None, help='the language tables (default: beside this tool)')
    parser.add_argument('--lang', action='append', choices=SUFFIXES,
                        help='only this language (repeatable; default all twelve)')
    parser.add_argument('--missing', metavar='SUFFIX', choices=SUFFIXES,
                        help="print the rows the language's tables still lack")
    parser.add_argument('--check', action='store_true', help='write nothing; fail when a file is out of date')
    parser.add_argument('--carry-over', action='store_true',
                        help="give new keys the translation of the same source's unused rows, drop unused rows")
    args = parser.parse_args()
    tables_dir = args.tables or here
    languages = [args.missing] if args.missing else (args.lang or SUFFIXES)

    problems = []
    missing_rows = []

    def report(text, suffix, row):
        problems.append(text)
        if args.missing and suffix == args.missing and row:
            missing_rows.append(row)

    stale = []

    def output(path, text):
        old = open(path, encoding='utf-8').read() if os.path.exists(path) else None
        if old == text:
            return
        if args.check or args.missing:
            stale.append(path)
        else:
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)

    catalogues = english_catalogues(args.root)
    contexts = {}
    for suffix, language in LANGUAGES:
        if suffix not in languages:
            continue
        table = {}
        rows = read_table(os.path.join(tables_dir, suffix, 'ui.tsv'), 4)
        for number, (source, comment, english, text) in rows:
            key = (unescape(source), unescape(comment), unescape(english))
            if key in table:
                sys.exit('%s/ui.tsv:%d: the row %r stands twice' % (suffix, number, key))
            table[key] = unescape(text)
        used = set()
        missing = []
        for en_path, module in catalogues:
            target = en_path[:-len('_en.ts')] + '_%s.ts' % suffix
            text = write_catalogue(en_path, language, table, used, missing)
            if not args.carry_over:
                output(target, text)
        for key, context in missing:
            contexts.setdefault((suffix, key), [])
            if context not in contexts[(suffix, key)]:
                contexts[(suffix, key)].append(context)
        seen = set()
        for key, context in missing:
            if key in seen:
                continue
            seen.add(key)
            problems.append('%s: untranslated "%s"%s (English "%s")' % (
                suffix, escape(key[0]), ' [%s]' % key[1] if key[1] else '', escape(key[2])))
            if args.missing == suffix:
                # Earlier rows of the same source, which a changed English or
                # a new comment left unused, are a start for the new row.
                earlier = ''.join('# earlier: "%s" -> %s\n' % (escape(k[2]), escape(v))
                                  for k, v in table.items() if k[0] == key[0] and k not in used)
                missing_rows.append('# %s\n%s%s\t%s\t%s\t' % (','.join(contexts[(suffix, key)]), earlier,
                                                            escape(key[0]), escape(key[1]), escape(key[2])))
        if args.carry_over:
            carry_over(os.path.join(tables_dir, suffix, 'ui.tsv'), suffix, table, used, missing)
            continue
        for number, (source, comment, english, text) in rows:
            if (unescape(source), unescape(comment), unescape(english)) not in used:
                problems.append('%s/ui.tsv:%d: unused row "%s" (English "%s")' % (suffix, number, source, english))

    dictionary = os.path.join(args.root, 'src/ecgcasedict/data/casedict.txt')
    tables = {}
    for suffix in SUFFIXES:
        rows = read_table(os.path.join(tables_dir, suffix, 'casedict.tsv'), 5)
        if rows:
            tables[suffix] = {(r[0], r[1]): (r[2], r[3], r[4]) for _, r in rows}
    if args.carry_over:
        return 0
    output(dictionary, fill_dictionary(dictionary, tables, report))

    if args.missing:
        for row in missing_rows:
            print(row)
        return 0
    for text in problems:
        print(text, file=sys.stderr)
    for path in stale:
        print('%s: out of date; run tools/translations/fill.py' % path, file=sys.stderr)
    return 1 if stale else 0


if __name__ == '__main__':
    sys.exit(main())
