#!/usr/bin/env python3
"""Counts the defects that the scraped sources leave in the entries of a built data.db.

Each kind is counted over the 3,500 commonest characters (level 1 of the 通用规范汉字表, Unihan
kTGH 2013:1-3500), over the whole character table, and for colons and quotes over the word and
idiom tables too. A character is counted once per kind, however many of its records show it; a
word or idiom record once per kind.

  colon        a sense whose first "～" example follows its gloss with no "：" before it
               ("⒈悬空拿着～着。" in place of "⒈悬空拿着：～着。")
  quote        a closing ” with no “ open before it in the same record
  form         a form in brackets after the headword that is no Unihan variant of the character
               in either direction (kTraditionalVariant, kSimplifiedVariant, kSemanticVariant,
               kZVariant): 门（閠）
  traditional  a common simplified character whose first record does not show its traditional
               form (门 without 門)
  english      English left in the text: Latin words in square brackets ("[-ic,-ve]"), the input
               codes and English list that close the source's basic explanation ("郑码…",
               "broadcasting station；dais；…")
  translated   a sense that reads as translated from English: Chinese words in square brackets
               of the translation ("加入[一群人] 中"), a blank before or after such a bracket
  subheading   numbered senses ① ② … after a sense ⒈ ⒉ … of the character's own, with no
               sub-headword ［…］ before them: the scraper lost the headword they belong to
  midquote     a record whose text starts inside a quotation: a ” closes before any “ opens in
               its first sentence
  reading      the first record is not headed by the reading the attribute box shows
  order        a reading record after the detailed record of the same character
  residual     the strokes outside the radical counted against a radical form that the character
               does not contain: Unihan's kRSUnicode names the radical and its strokes outside
               it; where the mainland total less those is the count of one form of the radical,
               the character contains that form, and the attribute box must show its count
  radical      a character that heads its own radical group with an empty 部首 box

The records come from data.db (through the sqlcipher shell, with the password and keys of the
programs' settings), the attribute boxes from yanlan-cli beside it:

  check_entry_texts.py --db build/bin/data.db [--cli build/bin/yanlan-cli]
                       [--unicode /usr/share/unicode] [--rime /usr/share/rime-data]
                       [--dictdata ../shared/dictdata]
                       [--examples 5] [--list KIND] [--words]
"""

import argparse
import bz2
import collections
import json
import os
import random
import re
import subprocess
import sys

SENSE = "⒈⒉⒊⒋⒌⒍⒎⒏⒐⒑⒒⒓⒔⒕⒖⒗⒘⒙⒚⒛"
CIRCLED = "①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲⑳⑾⑿⒀⒁⒂⒃⒄⒅⒆⒇"
OPEN = "（〔［【《(["
CLOSE = "）〕］】》)]"
TONED = "āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜ"
PINYIN = "a-zA-Z" + TONED + "üêɡɑńňǹḿ"
HEADING = re.compile("^(.)((?:[（(][^）)]*[）)])?) +([·" + PINYIN + "]+)")
VARIANT_FIELDS = ("kTraditionalVariant", "kSimplifiedVariant", "kSemanticVariant", "kZVariant")
UNIHAN_FIELDS = set(VARIANT_FIELDS) | {"kTGH", "kRSUnicode", "kTotalStrokes"}

KINDS = ("colon", "quote", "form", "traditional", "english", "translated", "subheading",
         "midquote", "reading", "order", "residual", "radical")
WORD_KINDS = ("colon", "quote")


def read_unihan(folder):
    data = collections.defaultdict(dict)
    for name in ("Unihan_IRGSources.txt", "Unihan_Variants.txt", "Unihan_DictionaryIndices.txt",
                 "Unihan_DictionaryLikeData.txt", "Unihan_Readings.txt",
                 "Unihan_OtherMappings.txt"):
        path = os.path.join(folder, name)
        opener = open
        if not os.path.exists(path):
            path += ".bz2"
            opener = bz2.open
        with opener(path, "rt", encoding="utf-8") as f:
            for line in f:
                if not line.startswith("U+"):
                    continue
                cp, field, value = line.rstrip("\n").split("\t", 2)
                if field in UNIHAN_FIELDS:
                    data[chr(int(cp[2:], 16))][field] = value
    return data


def variants(unihan, c, fields=VARIANT_FIELDS):
    out = set()
    for field in fields:
        for item in unihan.get(c, {}).get(field, "").split():
            if item.startswith("U+"):
                out.add(chr(int(item[2:].split("<")[0], 16)))
    return out


def related(unihan, a, b):
    """b is a variant of a in either direction, or of a traditional form of a (妆（妝、粧）)."""
    if b in variants(unihan, a) or a in variants(unihan, b):
        return True
    return any(b in variants(unihan, t) or t in variants(unihan, b)
               for t in variants(unihan, a, ("kTraditionalVariant",)) - {a})


def sqlcipher(db, sql):
    password = os.environ.get("YANLAN_DB_PASSWORD", "pine'sleet").replace("'", "''")
    script = (f"PRAGMA key = '{password}';\nPRAGMA cipher_page_size = 4096;\n.mode list\n"
              f".separator \"\\t\" \"\\n\"\n{sql}\n")
    result = subprocess.run(["sqlcipher", "-batch", db], input=script.encode(),
                            capture_output=True, check=True)
    return [line.split("\t") for line in result.stdout.decode("utf-8").split("\n")
            if line and line != "ok"]


def keys(name, default):
    value = os.environ.get(name)
    if not value:
        return default
    low, high = value.split(",")
    return int(low, 0), int(high, 0)


def decode(hexblob, pair):
    raw = bytes.fromhex(hexblob)
    mask = (pair[1] << 8) | pair[0]
    units = [int.from_bytes(raw[i:i + 2], "little") ^ mask for i in range(0, len(raw) - 1, 2)]
    return b"".join(u.to_bytes(2, "little") for u in units).decode("utf-16-le", "replace")


def read_tables(db):
    zi_keys = keys("YANLAN_ZI_KEYS", (0x5A, 0x3C))
    ci_keys = keys("YANLAN_CI_KEYS", (0xA7, 0x2E))
    zi = collections.OrderedDict()
    for rowid, hanzi, blob in sqlcipher(db, "SELECT rowid, hanzi, hex(jieshi) FROM zi "
                                            "ORDER BY rowid;"):
        zi.setdefault(hanzi[1:], []).append((int(rowid), decode(blob, zi_keys)))
    ci = [(w, decode(b, ci_keys)) for w, b in
          sqlcipher(db, "SELECT ciyu, hex(jieshi) FROM ci ORDER BY rowid;")]
    cy = [(w, bytes.fromhex(b).decode("utf-8")) for w, b in
          sqlcipher(db, "SELECT name, hex(jieshi) FROM cy ORDER BY rowid;")]
    return zi, ci, cy


def boxes(cli, characters):
    result = subprocess.run([cli, "--json", "zi", "-"], input="\n".join(characters).encode(),
                            capture_output=True)
    out = {}
    for line in result.stdout.decode("utf-8").splitlines():
        answer = json.loads(line)
        if answer.get("status") == "found":
            out[answer["char"]] = answer
    return out


# --- the checks of one text ----------------------------------------------------------------------

def segments(text):
    """The senses of a text: split at sense numbers, sub-headwords and line breaks."""
    return [s for s in re.split("[" + SENSE + CIRCLED + "⑴-⒇\r\n]|［[^］]*］|【[^】]*】", text)
            if s]


def example_at(segment):
    """The place of the first "～" outside brackets and quotation marks, or -1."""
    depth = 0
    for i, ch in enumerate(segment):
        if ch in OPEN or ch == "“":
            depth += 1
        elif (ch in CLOSE or ch == "”") and depth > 0:
            depth -= 1
        elif ch == "～" and depth == 0:
            return i
    return -1


def colon_missing(text):
    for segment in segments(text):
        at = example_at(segment)
        if at > 0 and "：" not in segment[:at] and ":" not in segment[:at]:
            return segment
    return None


def lone_quote(text):
    depth = 0
    for i, ch in enumerate(text):
        if ch == "“":
            depth += 1
        elif ch == "”":
            if depth == 0:
                return text[max(0, i - 30):i + 5]
            depth -= 1
        elif ch in "\r\n" and depth > 0 and text[i:i + 4] == "\r\n\r\n":
            depth = 0
    return None


def headings(character, text):
    """The headings of a record: at its start and after each blank line."""
    out = []
    for part in re.split("\r\n\r\n", text):
        m = HEADING.match(part)
        if m and m.group(1) == character:
            out.append((m.group(2)[1:-1] if m.group(2) else "", m.group(3)))
    return out


ENGLISH_BRACKET = re.compile(r"[\[［][^\]］]*[A-Za-z]{2,}[^\]］]*[\]］]|\[-")
# Runs of three toneless words, but not the readings of a cross-reference ("另见zhāo；zháo；zhe；
# zhuó"): a word is whole only between characters that are no (toned) letters.
LETTER = "a-zA-Z\u00c0-\u024f\u1e00-\u1eff"
TRAILER = re.compile("郑码[a-z]|笔画数\\d|gbk[0-9a-f]{4}|"
                     f"(?<![{LETTER}])[a-z]+[；;] ?[a-z]+[；;] ?[a-z]+(?![{LETTER}])")
TRANSLATED = re.compile(r"\[[^\]A-Za-z]{3,}\]|\[[^\]A-Za-z]+\] |[一-鿿] \[[^\]A-Za-z]+\]")


def lost_subheading(text):
    """① after the text of a sense ⒈, with no ［…］ between."""
    for m in re.finditer("[" + SENSE + "]([^" + SENSE + "]*)", text):
        body = m.group(1)
        first = re.search("[①⑴]", body)
        if first and first.start() > 0 and "［" not in body[:first.start()] \
                and "【" not in body[:first.start()]:
            return body[:first.start() + 12]
    return None


def starts_mid_quotation(character, text):
    body = re.sub("^.[^ ]* [^\r\n" + SENSE + "①]*", "", text, count=1).lstrip("\r\n")
    body = body.lstrip(SENSE + CIRCLED)
    sentence = re.split("[。！？]", body, maxsplit=1)[0] + "。"
    q = sentence.find("”")
    return body[:40] if q >= 0 and "“" not in sentence[:q] else None


PARTS = "名|动|形|副|代|数|量|介|连|助|叹|象|拟声|象声|语气|词缀"


def is_detailed(character, text):
    """The record of the complete text: parts of speech, the origin, quotations a line each."""
    # A part of speech (〈名〉 〈动〉 …) right after the heading's reading; a 〈理〉 inside a word's
    # sense ("查 chá①…【查理定律】〈理〉…") or a 〈方〉 before a sense is none.
    return bool(re.search("^" + re.escape(character) + "[^ ]* [" + PINYIN + "·]+(\r\n)?〈(" + PARTS +
                          ")〉", text) or
                re.search("\r\n（[^）]*(形声|会意|象形|指事|本义)", text) or
                # quotations a line each, but not in the senses of a record's list of words
                ("【" not in text and re.search("——[^\r\n]{0,20}《[^》\r\n]*》\r\n", text)))


def plain(reading):
    return reading.replace("ɡ", "g").replace("ɑ", "a").lstrip("·")


# --- radicals ----------------------------------------------------------------------------------

RADICALS = {}  # CJKRadicals.txt: "9" -> 人, "120'" -> 纟


def total_strokes(unihan, c):
    value = unihan.get(c, {}).get("kTotalStrokes", "")
    return int(value.split(" ")[0]) if value else 0


def radical_place(unihan, c):
    """kRSUnicode's first value: ("130", 7) for 脸; the simplified mark is dropped."""
    rs = unihan.get(c, {}).get("kRSUnicode", "").split(" ")[0]
    if "." not in rs:
        return "", 0
    number, residual = rs.split(".")
    return number.rstrip("'"), int(residual)


def radical_forms(unihan):
    """Radical number -> {form: strokes}: its characters in CJKRadicals.txt and the ideographs
    Unihan files under it with no strokes of their own (亻 氵 王), and 月 for the flesh radical,
    which shares its code point with the moon."""
    forms = collections.defaultdict(dict)
    for number, c in RADICALS.items():
        if total_strokes(unihan, c):
            forms[number.rstrip("'")][c] = total_strokes(unihan, c)
    for c in unihan:
        number, residual = radical_place(unihan, c)
        if number and residual <= 0 and total_strokes(unihan, c) and 0x4E00 <= ord(c) <= 0x9FFF:
            forms[number][c] = total_strokes(unihan, c)
    forms["130"]["月"] = 4
    return forms


def stroke_orders(folder):
    """Character -> its stroke orders in the stroke input dictionary (h s p n z)."""
    orders = collections.defaultdict(list)
    with open(os.path.join(folder, "stroke.dict.yaml"), encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) >= 2 and len(parts[0]) == 1 and re.fullmatch("[hspnz]+", parts[1]):
                orders[parts[0]].append(parts[1])
    return orders


def mainland_radicals(dictdata):
    """The mainland source's radical of each character, as written in place: 脸 -> 月."""
    path = os.path.join(dictdata, "mapull-chinese-dictionary", "char_base.json")
    with open(path, encoding="utf-8") as f:
        text = f.read().strip().rstrip(",")
    return {o["char"]: o.get("radicals", "") for o in json.loads("[" + text + "]")}


def written_at_an_end(form, strokes, orders, c):
    """Whether one writing of the form opens or closes one of c's (a writing of another length
    than the form's count is not the form's)."""
    return any((oc.startswith(of) or oc.endswith(of)) and len(oc) > len(of)
               for of in orders.get(form, []) if len(of) == strokes
               for oc in orders.get(c, []))


def contained_form(unihan, forms, orders, mainland, c):
    """The strokes of the form of its radical that c contains, 0 where that is not known.

    Of the forms whose writing opens or closes c's own: the mainland source's radical (琉 王,
    not 玉 before the 丶 of 㐬), else the one whose count is the mainland total less kRSUnicode's
    residual (泳 氵, not the 水 that closes 永), else the longest (摹 手, where Unihan counts 艹 in
    four strokes). Where none does, the form of that count (背 月, 求 氺)."""
    number, residual = radical_place(unihan, c)
    total = total_strokes(unihan, c)
    candidates = {f: n for f, n in forms.get(number, {}).items() if n < total}
    matched = {f: n for f, n in candidates.items() if written_at_an_end(f, n, orders, c)}
    fit = [f for f, n in candidates.items() if n == total - residual]
    shape = mainland.get(c, "")
    if shape in matched:
        return matched[shape]
    if any(f in matched for f in fit):
        return total - residual
    if matched:
        return max(matched.values())
    if fit:
        return total - residual
    return candidates.get(shape, 0)


# --- the whole check -----------------------------------------------------------------------------

def check(args):
    unihan = read_unihan(args.unicode)
    with open(os.path.join(args.unicode, "CJKRadicals.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.split("#")[0].strip()
            if line:
                number, _, cp = [x.strip() for x in line.split(";")]
                RADICALS[number] = chr(int(cp, 16))
    forms = radical_forms(unihan)
    orders = stroke_orders(args.rime)
    mainland = mainland_radicals(args.dictdata)
    level1 = {c for c, f in unihan.items()
              if f.get("kTGH", "").startswith("2013:") and int(f["kTGH"][5:]) <= 3500}
    zi, ci, cy = read_tables(args.db)
    attributes = boxes(args.cli, list(zi))
    radical_heads = set(RADICALS.values())

    found = {kind: {} for kind in KINDS}

    def note(kind, c, example):
        if example is not None and c not in found[kind]:
            found[kind][c] = example

    for c, records in zi.items():
        texts = [t for _, t in records]
        for t in texts:
            note("colon", c, colon_missing(t))
            note("quote", c, lone_quote(t))
            note("subheading", c, lost_subheading(t))
            note("midquote", c, starts_mid_quotation(c, t))
            for m in ENGLISH_BRACKET.finditer(t):
                note("english", c, m.group())
            for m in TRAILER.finditer(t):
                note("english", c, m.group())
            for m in TRANSLATED.finditer(t):
                note("translated", c, m.group())
            for shown, _ in headings(c, t):
                for f in re.split("[、，]", shown):
                    if f and (len(f) != 1 or not related(unihan, c, f)):
                        note("form", c, f"{c}（{shown}）")
        heads = headings(c, texts[0])
        if c in level1:
            trad = variants(unihan, c, ("kTraditionalVariant",))
            shown = heads[0][0] if heads else ""
            if trad and c not in trad and not any(t in shown for t in trad):
                note("traditional", c, f"{c}（{shown}） needs {''.join(sorted(trad))}")
        box = attributes.get(c)
        if box and heads and plain(heads[0][1]) != plain(box.get("pinyin", "")):
            note("reading", c, f"{heads[0][1]} before {box.get('pinyin')}")
        detailed_seen = False
        for t in texts:
            if detailed_seen and not is_detailed(c, t):
                note("order", c, t[:30])
            detailed_seen = detailed_seen or is_detailed(c, t)
        if box:
            strokes = contained_form(unihan, forms, orders, mainland, c)
            shown = box.get("radicalStrokes", "")
            if strokes and shown and int(shown) != strokes and box.get("radical") != c:
                note("residual", c, f"{box.get('radical')} {shown}+{box.get('residualStrokes')}"
                                    f" (contains a form of {strokes})")
            if c in radical_heads and not box.get("radical"):
                note("radical", c, "empty")

    word_found = {table: {kind: {} for kind in WORD_KINDS} for table in ("ci", "cy")}
    for table, rows in (("ci", ci), ("cy", cy)):
        for word, text in rows:
            explanation = text.split("\n出处：")[0].split("\r\n出处：")[0] if table == "cy" \
                else text
            for kind, example in (("colon", colon_missing(explanation)),
                                  ("quote", lone_quote(text))):
                if example is not None:
                    word_found[table][kind].setdefault(word, example)

    print("| defect | of the 3,500 | of all characters | ci records | cy records |")
    print("|---|---|---|---|---|")
    for kind in KINDS:
        common = sum(1 for c in found[kind] if c in level1)
        words = [str(len(word_found[t][kind])) if kind in WORD_KINDS else "" for t in ("ci", "cy")]
        print(f"| {kind} | {common} | {len(found[kind])} | {words[0]} | {words[1]} |")
    print(f"\n{len(level1)} common characters, {len(zi)} in all, {len(ci)} words, {len(cy)} idioms")

    rng = random.Random(1)
    for kind in KINDS:
        if args.list and args.list != kind:
            continue
        common = [(c, e) for c, e in found[kind].items() if c in level1]
        sample = common if args.list else rng.sample(common, min(args.examples, len(common)))
        for c, e in sample:
            print(f"{kind}\t{c}\t{e}".replace("\r\n", "\\n"))
    if args.list in WORD_KINDS or args.words:
        for table in ("ci", "cy"):
            for kind in WORD_KINDS:
                if args.list and args.list != kind:
                    continue
                items = list(word_found[table][kind].items())
                for w, e in rng.sample(items, min(args.examples, len(items))):
                    print(f"{table} {kind}\t{w}\t{e}".replace("\r\n", "\\n"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--db", required=True)
    parser.add_argument("--cli")
    parser.add_argument("--unicode", default="/usr/share/unicode")
    parser.add_argument("--rime", default="/usr/share/rime-data")
    parser.add_argument("--dictdata", default=os.path.join(os.path.dirname(__file__), "..", "..",
                                                           "..", "shared", "dictdata"))
    parser.add_argument("--examples", type=int, default=5)
    parser.add_argument("--list", choices=KINDS, help="every common character of one kind")
    parser.add_argument("--words", action="store_true", help="examples from ci and cy too")
    args = parser.parse_args()
    if not args.cli:
        args.cli = os.path.join(os.path.dirname(os.path.abspath(args.db)), "yanlan-cli")
    check(args)


if __name__ == "__main__":
    sys.exit(main())
