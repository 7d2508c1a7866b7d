#!/usr/bin/env python3
"""Flags the common characters whose entry in data.db may lack a main modern sense.

The characters are ranked by the key order of chinese-data's word.json, whose first keys follow
frequency. For each of the first N, the records of its entry are compared with

  - the modern readings of Unihan (kXHC1983, the readings of a modern mainland dictionary, else
    kMandarin): a reading without a modern section of its own is flagged MISSING_READING;
  - the English glosses on the second line of the character source's complete text: an entry
    whose modern sections hold fewer senses than a third of those glosses, or no modern section
    at all, is flagged THIN or NO_MODERN.

Characters that our own senses (tools/builddata/data/own_senses.txt) already serve are marked.
The flags are a list to review by hand, commonest first; they are not errors.

The character records come from the builder's plain-text copy of them:

  yanlan-builddata … --zi-text zi.txt
  check_modern_senses.py --zi-text zi.txt --dictdata ../shared/dictdata \\
                         [--unicode /usr/share/unicode] [--count 3500] [--out flags.tsv]
"""

import argparse
import bz2
import json
import lzma
import os
import re
import sys
import unicodedata

TONE = {c: t for t, cs in enumerate(("āēīōūǖ", "áéíóúǘ", "ǎěǐǒǔǚ", "àèìòùǜ"), 1) for c in cs}


def reading_key(pinyin):
    """'hǎo' -> ('hao', 3); the neutral tone is 5."""
    tone = 5
    plain = []
    for c in unicodedata.normalize("NFC", pinyin.lower().replace("ɡ", "g").replace("ɑ", "a")):
        if c in TONE:
            tone = TONE[c]
            c = unicodedata.normalize("NFD", c)[0]
        elif c == "ü" or c == "v":
            c = "ü"
        if c.isalpha():
            plain.append(c)
    return "".join(plain), tone


def unihan_readings(unicode_dir):
    readings = {}
    path = os.path.join(unicode_dir, "Unihan_Readings.txt.bz2")
    if not os.path.exists(path):
        path = os.path.join(unicode_dir, "Unihan_Readings.txt")
    opener = bz2.open if path.endswith(".bz2") else open
    with opener(path, "rt", encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or parts[1] not in ("kXHC1983", "kMandarin"):
                continue
            c = chr(int(parts[0][2:], 16))
            entry = readings.setdefault(c, {})
            if parts[1] == "kXHC1983":
                # "0001.010:ā 0002.010:à"
                values = [v.split(":", 1)[1] for v in parts[2].split() if ":" in v]
            else:
                values = parts[2].split()
            entry[parts[1]] = list(dict.fromkeys(values))
    return readings


def english_glosses(dictdata):
    glosses = {}
    with lzma.open(os.path.join(dictdata, "netnr-zidian", "word.json.xz"), "rt",
                   encoding="utf-8") as f:
        for record in json.load(f):
            lines = record.get("more", "").split("\n")
            if len(lines) > 1 and record["word"] not in glosses:
                glosses[record["word"]] = [g.strip() for g in lines[1].split("；") if g.strip()]
    return glosses


def common_characters(dictdata, count):
    with open(os.path.join(dictdata, "chinese-data-chinese-data", "word.json"),
              encoding="utf-8") as f:
        return list(json.load(f).keys())[:count]


def own_senses(path):
    served = set()
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.strip() and not line.startswith("#"):
                    served.add(line.split("\t", 1)[0])
    return served


PINYIN = "a-zü·āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜêńňǹḿ"
# "好 hǎo⒈…", "爱（愛） ài\r\n喜欢", "的 dí、dì…": the character, its forms, its readings.
HEAD = re.compile(r"^(.)(?:[（(][^）)]*[）)])? ([%s、]+)(.?)" % PINYIN)


def modern_sections(character, records):
    """The modern sections among the records: (reading key, number of senses). The detailed
    record (a part of speech or the origin note after its heading, quotations with their
    source) and the records of the 康熙字典 and the English tier are not modern sections."""
    sections = []
    for record in records:
        m = HEAD.match(record)
        if not m or m.group(1) != character:
            continue
        rest = record[m.end(2):]
        detailed = rest.startswith("〈") or rest.startswith("\r\n（") or "。——" in record
        if detailed or "【康熙字典】" in record or "【英文释义】" in record:
            continue
        senses = len(re.findall("[⒈-⒛]", record)) or len(re.findall("[①-⑩⑾-⒇]", record))
        senses = max(1, senses)
        for reading in m.group(2).split("、"):
            sections.append((reading_key(reading), senses))
    return sections


# The tone changes of 一, 不, 七 and 八 before other syllables are no readings of their own.
SANDHI = {"一": {"yí", "yì"}, "不": {"bú"}, "七": {"qí"}, "八": {"bá"}}

# Readings of Unihan's list reviewed and left without a modern section: old readings that a
# current mainland dictionary no longer gives, or readings only of names and classical words.
REVIEWED = {
    "了": "liào", "市": "fú", "行": "xìng", "已": "sì", "育": "yō", "指": "zhī zhí",
    "那": "nǎi nè něi", "著": "zhe", "差": "chài", "胜": "shēng", "般": "pán", "沿": "yàn",
    "谁": "shéi", "骨": "gú", "智": "zhī", "哪": "nǎi", "寻": "xín", "末": "me", "盟": "míng",
    "隆": "lōng", "谷": "yù", "陶": "yáo", "虎": "hù", "辟": "pī", "榜": "péng", "框": "kuāng",
    "酿": "niáng", "妨": "fāng", "芒": "wáng", "芦": "lǔ", "萎": "wēi", "谜": "mèi",
    "呵": "kē", "坷": "jiōng", "掠": "lüě", "汲": "jī", "橙": "chén", "摒": "bǐng",
    "掷": "zhī", "掏": "táo", "罗": "luō",
    # neutral tone only in one colloquial word: 刮划 guāhuai, 苤蓝 piělan, 茅厕 máosi
    "划": "huai", "蓝": "la", "厕": "si",
}


def zi_records(path):
    """Every character's records, from the builder's "character<TAB>record" lines."""
    records = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            character, _, text = line.rstrip("\n").partition("\t")
            records.setdefault(character, []).append(text.replace("\\n", "\r\n"))
    return records


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--zi-text", required=True)
    parser.add_argument("--dictdata", required=True)
    parser.add_argument("--unicode", default="/usr/share/unicode")
    parser.add_argument("--count", type=int, default=3500)
    parser.add_argument("--own", default=os.path.join(here, "data", "own_senses.txt"))
    parser.add_argument("--out", default="-")
    args = parser.parse_args()

    readings = unihan_readings(args.unicode)
    glosses = english_glosses(args.dictdata)
    served = own_senses(args.own)
    records = zi_records(args.zi_text)
    out = sys.stdout if args.out == "-" else open(args.out, "w", encoding="utf-8")
    flagged = 0
    for rank, c in enumerate(common_characters(args.dictdata, args.count), 1):
        sections = modern_sections(c, records.get(c, []))
        covered = {key for key, _ in sections}
        modern = readings.get(c, {})
        expected = modern.get("kXHC1983") or modern.get("kMandarin") or []
        flags = []
        if not sections:
            flags.append("NO_MODERN")
        syllables = {key[0] for key in covered}
        reviewed = set(REVIEWED.get(c, "").split()) | SANDHI.get(c, set())
        missing = [
            r for r in expected
            if reading_key(r) not in covered and r not in reviewed
            and not (reading_key(r)[1] == 5 and reading_key(r)[0] in syllables)
        ]
        if missing and sections:
            flags.append("MISSING_READING:" + ",".join(missing))
        english = glosses.get(c, [])
        senses = sum(n for _, n in sections)
        if sections and len(english) >= 3 and senses * 3 < len(english):
            flags.append("THIN:%d/%d" % (senses, len(english)))
        if not flags:
            continue
        flagged += 1
        mark = "own" if c in served else ""
        print("\t".join([str(rank), c, " ".join(flags), mark, "；".join(english[:8])]), file=out)
    print("flagged %d of %d" % (flagged, args.count), file=sys.stderr)


if __name__ == "__main__":
    main()
