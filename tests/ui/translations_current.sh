#!/usr/bin/env bash
# translations_current.sh LUPDATE SOURCE: every .ts in SOURCE/translations is what lupdate
# makes of the code: no text unfinished (new in the code, or untranslated), none vanished
# (gone from the code), and each translation keeps its source's placeholders (%1) and
# line breaks.
set -euo pipefail
lupdate=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$src"/translations/*.ts "$work/"
(cd "$src" && "$lupdate" -locations none app platform res ui -ts "$work"/*.ts) >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log"; exit 1; }
/usr/bin/python3 - "$work"/*.ts <<'PY'
import re, sys, xml.etree.ElementTree as ET
bad = []
for path in sys.argv[1:]:
    name = path.rsplit('/', 1)[-1]
    for context in ET.parse(path).getroot().iter('context'):
        where = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            tr = message.find('translation')
            kind = tr.get('type', '')
            text = tr.text or ''
            if kind:
                bad.append(f'{name}: {where} "{source}" is {kind}')
            elif sorted(re.findall(r'%\d', source)) != sorted(re.findall(r'%\d', text)):
                bad.append(f'{name}: {where} "{source}" has other placeholders: "{text}"')
            elif source.count('\n') != text.count('\n'):
                bad.append(f'{name}: {where} "{source}" has other line breaks: "{text}"')
for line in bad:
    print(line)
sys.exit(1 if bad else 0)
PY
echo "passed: $(ls "$work"/*.ts | wc -l) translations up to date"
