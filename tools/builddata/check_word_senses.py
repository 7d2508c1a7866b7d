#!/usr/bin/env python3
"""Counts the defects of the word and idiom tables that a reader of the common words meets.

The words are ranked by Debian's word-frequency list (python3-jieba's dict.txt), with the lexical
words that scripts/wordcoverage counts. For the first N (5,000 and 10,000 by default) each word
with a stored entry is flagged where its records

  ARCHAIC_FIRST  open with an archaic or classical sense while a later sense is not archaic
                 (古/旧/犹/谓 openings, "…之称", a quotation or a book title in the first sense,
                 a character glossed classically as in "元，善。", classical particles);
  NO_MODERN      hold no sense that the same test finds modern;
  SELF_REF       have a record whose whole text points at the word itself ("见“这里”") or only
                 repeats it;
  ENGLISH        read as translated from English: bracketed insertions ("拥有［财产…］"), English
                 words, "…的事务";
  GARBLED        hold garbled runs: box drawing, kana or other code-page debris, private codes,
                 a half-width "?" in place of a lost character;
  READING        have a reading with a syllable that is no reading of its character (Unihan's
                 kMandarin, kHanyuPinyin, kXHC1983, kTGHZ2013, kHanyuPinlu; the neutral tone and
                 the tone changes of 一 and 不 allowed).

Over the whole tables it counts the records that refer only to themselves (and among the first
20,000 words), the records with garbled runs, with a lost-character "?", with chemical formulas
or abbreviations in lower case, with page references, with senses run together on one line, and
the idioms whose reading has an impossible syllable. The flags are heuristics: a list to read,
not a verdict.

The records come from a built data.db (read with the sqlcipher tool, with the settings'
password and keys) or from a folder of TSV files (ci.tsv: rowid, word, reading, text; cy.tsv
likewise; "\\n" for a line break):

  check_word_senses.py --db build/bin/data.db
  check_word_senses.py --dump DIR [--flagged FILE --from 5001 --to 10000]
"""

import argparse
import bz2
import importlib.machinery
import importlib.util
import os
import re
import subprocess
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
HAN = re.compile(r"[\u3400-\u9fff\uf900-\ufaff]")


# ---------------------------------------------------------------- reading the tables

def decode_text(hexblob, keys):
    raw = bytes.fromhex(hexblob)
    mask = (keys[1] << 8) | keys[0]
    units = [int.from_bytes(raw[i:i + 2], "little") ^ mask for i in range(0, len(raw) - 1, 2)]
    return b"".join(u.to_bytes(2, "little") for u in units).decode("utf-16-le", "replace")


def key_pair(name, default):
    value = os.environ.get(name, "")
    try:
        low, high = (int(v, 0) for v in value.split(","))
        return low, high
    except ValueError:
        return default


def read_db(path):
    """{"ci": [(rowid, word, reading, text)], "cy": [...]} from a built data.db."""
    password = os.environ.get("YANLAN_DB_PASSWORD", "pine'sleet").replace("'", "''")
    keys = key_pair("YANLAN_CI_KEYS", (0xA7, 0x2E))

    def query(sql):
        script = (f"PRAGMA key='{password}';\nPRAGMA cipher_page_size=4096;\n"
                  f".mode tabs\n.headers off\n{sql}\n")
        done = subprocess.run(["sqlcipher", path], input=script.encode(), capture_output=True,
                              check=True)
        rows = done.stdout.decode("utf-8").split("\n")
        return [r.split("\t") for r in rows if r and r != "ok"]

    tables = {"ci": [], "cy": []}
    for rowid, word, reading, blob in query(
            "SELECT rowid, ciyu, pinyin, hex(jieshi) FROM ci ORDER BY rowid;"):
        tables["ci"].append((int(rowid), word, reading, decode_text(blob, keys)))
    for row in query("SELECT rowid, name, pinyin, replace(replace(jieshi, char(13)||char(10), "
                     "char(1)), char(10), char(1)) FROM cy ORDER BY rowid;"):
        rowid, word, reading, text = (row + [""] * 4)[:4]
        tables["cy"].append((int(rowid), word, reading, text.replace("\x01", "\n")))
    return tables


def read_dump(folder):
    tables = {}
    for name in ("ci", "cy"):
        rows = []
        with open(os.path.join(folder, name + ".tsv"), encoding="utf-8") as f:
            for line in f:
                parts = line.rstrip("\n").split("\t")
                if len(parts) < 4:
                    parts += [""] * (4 - len(parts))
                rows.append((int(parts[0]), parts[1], parts[2], parts[3].replace("\\n", "\n")))
        tables[name] = rows
    return tables


def lexical_words(path):
    """The ranked lexical words, as scripts/wordcoverage defines them."""
    script = os.path.join(HERE, "..", "..", "scripts", "wordcoverage")
    loader = importlib.machinery.SourceFileLoader("wordcoverage", script)
    spec = importlib.util.spec_from_loader("wordcoverage", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module.lexical_words(path)


# ---------------------------------------------------------------- readings

TONES = {c: t for t, cs in enumerate(("āēīōūǖ", "áéíóúǘ", "ǎěǐǒǔǚ", "àèìòùǜ"), 1) for c in cs}


def syllable_key(pinyin):
    """'hǎo' -> ('hao', 3); 'ɡe' -> ('ge', 5); None for what is no syllable."""
    tone = 5
    plain = []
    for c in unicodedata.normalize("NFC", pinyin.strip().lower()):
        c = {"ɡ": "g", "ɑ": "a", "v": "ü"}.get(c, c)
        if c in TONES:
            tone = TONES[c]
            c = "ü" if c in "ǖǘǚǜ" else unicodedata.normalize("NFD", c)[0]
        if c == "ü" or c.isascii() and c.isalpha():
            plain.append(c)
        elif unicodedata.category(c) == "Mn":
            continue
        else:
            return None
    if not plain:
        return None
    return "".join(plain), tone


def unihan_readings(unicode_dir):
    """Every reading Unihan gives a character, as syllable keys."""
    fields = {"kMandarin", "kHanyuPinyin", "kXHC1983", "kTGHZ2013", "kHanyuPinlu"}
    path = os.path.join(unicode_dir, "Unihan_Readings.txt.bz2")
    opener = bz2.open
    if not os.path.exists(path):
        path, opener = os.path.join(unicode_dir, "Unihan_Readings.txt"), open
    readings = {}
    with opener(path, "rt", encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or parts[1] not in fields:
                continue
            c = chr(int(parts[0][2:], 16))
            values = []
            for item in parts[2].split():
                item = item.split(":", 1)[-1]          # "0001.010:ā", "10019.020:tiàn,tiǎn"
                item = re.sub(r"\(\d+\)$", "", item)    # "yī(32747)"
                values += item.split(",")
            keys = readings.setdefault(c, set())
            for v in values:
                k = syllable_key(v)
                if k:
                    keys.add(k)
    return readings


def impossible_syllables(word, reading, readings):
    """The characters of the word whose syllable in the reading is none of theirs."""
    chars = [c for c in word if HAN.match(c)]
    syllables = [s for s in re.split(r"[^a-zA-Zāáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜüêɡɑńňǹḿ]+", reading) if s]
    if len(chars) != len(syllables):
        return [("", reading)]
    bad = []
    for c, s in zip(chars, syllables):
        own = readings.get(c)
        key = syllable_key(s)
        if own is None:
            continue  # Unihan knows no reading of it: nothing to check against
        if key is None:
            bad.append((c, s))
            continue
        if key in own or (key[1] == 5 and any(k[0] == key[0] for k in own)):
            continue
        if c == "一" and key in {("yi", 2), ("yi", 4)} or c == "不" and key == ("bu", 2):
            continue
        bad.append((c, s))
    return bad


# ---------------------------------------------------------------- what a text says

SENSE_NUMBER = re.compile(r"^\s*(?:\d{1,2}\.|[①-⑳⑴-⒇]|\(\d{1,2}\))\s*")
LABEL = re.compile(r"^(?:〈[^〉]{1,3}〉|\[[^\]]{1,3}\]|［[^］]{1,3}］)[：:]?")


def senses(text):
    """The senses of a record: its numbered lines, or ① ② … within a line."""
    out = []
    for line in text.split("\n"):
        line = line.strip()
        if not line or line.startswith("出处：") or line.startswith("例子："):
            continue
        parts = re.split(r"(?=[①-⑳])", line)
        for part in parts:
            part = SENSE_NUMBER.sub("", part).strip()
            if part:
                out.append(part)
    return out


ARCHAIC_OPENING = re.compile(
    r"^(?:古(?:代|时|称|指|同|人|谓|字|地名|国名|县名|州名|郡名|官名|邑名|乐曲名|书名)?|"
    r"旧(?:时|称|指|谓|日|俗)?(?=[，、：\u4e00-\u9fff])|犹(?!豫)言?|谓|亦作|亦称|亦谓|见[“《]|同[“《]|通[“《]|"
    r"即[“《]|参见|本指|原指|官名|星名|山名|水名|地名|县名|郡名|州名|国名|乡名|亭名|宫名|殿名|"
    r"楼名|台名|门名|城名|关名|陵名|庙名|寺名|乐曲名|曲牌名|词牌名|书名|篇名|人名|姓|"
    r"(?:春秋|战国|秦|汉|西汉|东汉|三国|魏|晋|东晋|南朝|北朝|隋|唐|五代|宋|北宋|南宋|辽|金|元|明|清)"
    r"(?:代|朝|时|初|末)?(?=[时人制官称的，])|佛教语|道教语)")
CLASSICAL_PARTICLE_END = re.compile(r"(?:也|矣|焉|哉|耳|乎)[。”]*$")
CHARACTER_GLOSS = re.compile(r"(?:^|[。；])[\u4e00-\u9fff]，[\u4e00-\u9fff]{1,3}[。；]")
DYNASTIES = ("先秦|春秋|战国|秦|汉|西汉|东汉|三国|魏|蜀|吴|晋|西晋|东晋|南朝|北朝|宋|齐|梁|陈|北魏|"
             "北齐|北周|隋|唐|五代|后唐|后周|北宋|南宋|辽|金|元|明|清")
CLASSICS = ("论语|孟子|庄子|史记|汉书|后汉书|左传|国语|战国策|诗|诗经|书|尚书|礼记|周礼|仪礼|易|周易|"
            "荀子|韩非子|吕氏春秋|淮南子|三国志|世说新语|资治通鉴|孙子|墨子|老子|楚辞|列子|管子|"
            "晏子春秋|说苑|新序|论衡|晋书|宋书|南史|北史|旧唐书|新唐书|明史|公羊传|穀梁传|尔雅|说文")
# A classical quotation: the work named in the gloss itself, or the first example taken from a
# work of an old dynasty or from one of the classics.
GLOSS_QUOTATION = re.compile(r"《[^》]+》|语出|典出")
CLASSICAL_EXAMPLE = re.compile(r"^[^。！？]*[。！？]?”?——\s*(?:(?:%s)·|《(?:%s)[》·])" % (DYNASTIES, CLASSICS))


def classical_quotation(sense):
    gloss, colon, examples = sense.partition("：")
    return bool(GLOSS_QUOTATION.search(gloss) or colon and CLASSICAL_EXAMPLE.match(examples))


def is_literary(sense):
    """A sense of the written language ("〈书〉…"): classical before a modern sense, but no lack
    of one where it is the word's only use."""
    return sense.startswith("〈书〉")


def is_archaic(sense):
    s = LABEL.sub("", sense)
    return bool(ARCHAIC_OPENING.match(s) or s.endswith("之称。") or s.endswith("之称")
                or classical_quotation(s) or CLASSICAL_PARTICLE_END.search(s)
                or CHARACTER_GLOSS.search(s))


def strip_end(text):
    return re.sub(r"[。．.；;\s]+$", "", text.strip())


SELF_FORMS = ("见", "同", "亦作", "即", "参见", "详见", "也作", "又作", "亦称", "又称", "犹")


def is_self_reference(word, text):
    t = strip_end(SENSE_NUMBER.sub("", text))
    if t == word:
        return True
    m = re.fullmatch(r"(见|同|亦作|即|参见|详见|也作|又作|亦称|又称|犹|亦写作|也写作)"
                     r"[“\"〖［\[]?(.+?)[”\"〗］\]]?", t)
    return bool(m and m.group(2) == word)


ENGLISH_WORD = re.compile(r"(?<![A-Za-z])(?:the|of|and|to|in|for|with|be|or|an|by|on|as|at|is|"
                          r"one|from|that|this|which|person|thing|something|someone|sb|sth)"
                          r"(?![A-Za-z])")


def is_translated(text, word=""):
    # "…的事务" is a calque, but not where the word's own 务 is explained (公务, 商务).
    return bool(re.search(r"[［\[][^］\]\n]*[\u4e00-\u9fff][^］\]\n]*[］\]]", text)
                or re.search(r"\[[a-z][a-z ,;'.()-]{2,}\]", text)
                or ENGLISH_WORD.search(text)
                or not word.endswith("务") and re.search(r"的事务(?![所局])", text))


GARBLE = re.compile(r"[\u2501-\u257f\u3040-\u30fa\u30fc-\u30ff\ue000-\uf8ff\ufffd\u2474-\u249b]|"
                    r"(?<![0-9A-Za-z])(?=[0-9]*[a-f])[0-9a-f]{4}(?=[\uff01-\uff07\uff0a-\uff5e])")
# A "?" that stands for a lost character: inside Chinese text, not after a question word and
# not an unknown year ("（?-192）").
QUESTION_WORDS = "吗呢乎耶哉欤么何谁哪怎几啥甚孰奚焉岂安否"
LOST = re.compile(r"(?<=[\u4e00-\u9fff“‘（])\?(?=[\u4e00-\u9fff”’])|"
                  r"(?<=[“‘（])\?(?![0-9\-－—])|\?(?=[”’])")


def lost_character_marks(text):
    n = 0
    for m in LOST.finditer(text):
        before = text[max(0, m.start() - 8):m.start()]
        clause = re.split(r"[，。；：！？“”]", before)[-1]
        after = text[m.end():m.end() + 1]
        if any(q in clause for q in QUESTION_WORDS) and after not in "”’":
            continue
        n += 1
    return n


# Chemical formulas in lower case ("c13h9n", "h2o", "nacl") and abbreviations ("hiv", "x射线").
ELEMENTS = ("H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga "
            "Ge As Se Br Kr Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce Pr Nd "
            "Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn Fr Ra "
            "Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr").split()
FORMULA = re.compile(r"(?<![A-Za-z0-9.])(?:%s)(?:\d*(?:%s))*\d*(?![A-Za-z0-9])" % (
    "|".join(sorted((e.lower() for e in ELEMENTS), key=len, reverse=True)),
    "|".join(sorted((e.lower() for e in ELEMENTS), key=len, reverse=True))))
ABBREVIATIONS = {"hiv", "dna", "rna", "cpu", "atm", "ufo", "gdp", "wto", "vip", "sos", "cd",
                 "dvd", "led", "lcd", "pvc", "ct", "mtv", "nba", "cba", "aids", "ok", "ktv",
                 "ic", "pc", "tv", "ppm", "gps", "ip", "it", "mba", "pos", "pe", "bbs"}
LETTER_WORDS = re.compile(r"(?<![A-Za-z])([a-z])(?=射线|光|型|超|股|染色体|字形|形)")


CHEMISTRY = re.compile(r"化学|分子|原子|元素|化合|氧化|硫化|氯化|碳化|溶液|离子|晶体|矿物|金属|"
                       r"气体|维生素|[酸碱盐氢氧氮碳硫磷钠钾钙镁铁铜锌铝硅钡银锰铅汞]")
ELEMENT = re.compile("|".join(sorted((e.lower() for e in ELEMENTS), key=len, reverse=True)))


def element_count(token):
    """How many element symbols the token is made of, digits between; 0 if it is none."""
    m = re.fullmatch(r"(?:(%s)\d*)+" % ELEMENT.pattern, token)
    if not m:
        return 0
    return len(re.findall(r"[a-z]+", token))


def lower_case_formulas(text):
    n = 0
    chemistry = bool(CHEMISTRY.search(text))
    for m in re.finditer(r"(?<![A-Za-z0-9.·\-])[a-z][a-z0-9]*(?![A-Za-z0-9\-])", text):
        token = m.group(0)
        prev = text[m.start() - 1:m.start()]
        nxt = text[m.end():m.end() + 1]
        if token in ABBREVIATIONS:
            if HAN.search(prev + nxt):
                n += 1
            continue
        digits = any(c.isdigit() for c in token)
        if re.fullmatch(r"[b-f][0-9a-f]{3}", token) or not digits or "=" in prev + nxt \
                or "+" in prev + nxt:
            continue
        # Letter groups: "c13h9n" has three; a single one ("p1", "y2") is algebra unless the text
        # speaks of chemistry.
        groups = element_count(token)
        if groups >= 2 or (groups == 1 and chemistry):
            n += 1
    n += len(LETTER_WORDS.findall(text))
    return n


PAGE_REFERENCE = re.compile(r"[（(]\s*(?:见|参见)?\s*\d+\s*页\s*[）)]")
RUN_TOGETHER = re.compile(r"[。；][ \t\u3000]*\d{1,2}\.(?!\d)")


# ---------------------------------------------------------------- flags

KINDS = ["ARCHAIC_FIRST", "NO_MODERN", "SELF_REF", "ENGLISH", "GARBLED", "READING"]


def word_flags(word, records, readings):
    flags = []
    all_senses = [s for r in records for s in senses(r[3])]
    if records:
        first = senses(records[0][3])
        modern = [s for s in all_senses if not is_archaic(s)]
        everyday = [s for s in modern if not is_literary(s)]
        if not modern:
            flags.append("NO_MODERN")
        elif first and (is_archaic(first[0]) or is_literary(first[0]) and everyday):
            flags.append("ARCHAIC_FIRST")
    if any(is_self_reference(word, r[3]) for r in records):
        flags.append("SELF_REF")
    if any(is_translated(r[3], word) for r in records):
        flags.append("ENGLISH")
    if any(GARBLE.search(r[3]) or lost_character_marks(r[3]) for r in records):
        flags.append("GARBLED")
    if any(impossible_syllables(word, r[2], readings) for r in records):
        flags.append("READING")
    return flags


def opening(records):
    if not records:
        return ""
    first = senses(records[0][3])
    return (first[0] if first else records[0][3])[:40]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    source = parser.add_mutually_exclusive_group(required=True)
    source.add_argument("--db", help="a built data.db")
    source.add_argument("--dump", help="a folder with ci.tsv and cy.tsv")
    parser.add_argument("--dict", default="/usr/lib/python3/dist-packages/jieba/dict.txt")
    parser.add_argument("--unicode", default="/usr/share/unicode")
    parser.add_argument("--top", type=int, nargs="*", default=[5000, 10000])
    parser.add_argument("--flagged", help="write the flagged words of a rank range to FILE")
    parser.add_argument("--from", dest="first", type=int, default=5001)
    parser.add_argument("--to", dest="last", type=int, default=10000)
    parser.add_argument("--list", action="store_true",
                        help="print every flagged word of the largest top")
    args = parser.parse_args()

    tables = read_db(args.db) if args.db else read_dump(args.dump)
    readings = unihan_readings(args.unicode)
    ranked = lexical_words(args.dict)
    by_word = {}
    for row in tables["ci"]:
        by_word.setdefault(row[1], []).append(row)

    tops = sorted(args.top)
    limit = max(tops + [args.last, 20000])
    flags_of = {}
    for word in ranked[:limit]:
        if word in by_word:
            flags_of[word] = word_flags(word, by_word[word], readings)

    print("flag kind".ljust(16) + "".join(f"top {t}".rjust(12) for t in tops))
    for kind in KINDS:
        counts = [sum(1 for w in ranked[:t] if kind in flags_of.get(w, [])) for t in tops]
        print(kind.ljust(16) + "".join(str(n).rjust(12) for n in counts))
    held = [sum(1 for w in ranked[:t] if w in by_word) for t in tops]
    print("with an entry".ljust(16) + "".join(str(n).rjust(12) for n in held))

    ci = tables["ci"]
    self_records = [r for r in ci if is_self_reference(r[1], r[3])]
    top20000 = set(ranked[:20000])
    print()
    print(f"records that refer only to themselves: {len(self_records)} "
          f"({sum(1 for r in self_records if r[1] in top20000)} among the top 20,000 words)")
    for name in ("ci", "cy"):
        rows = tables[name]
        garbled = sum(1 for r in rows if GARBLE.search(r[3]))
        lost = sum(1 for r in rows if lost_character_marks(r[3]))
        formulas = sum(1 for r in rows if lower_case_formulas(r[3]))
        pages = sum(1 for r in rows if PAGE_REFERENCE.search(r[3]))
        together = sum(1 for r in rows if RUN_TOGETHER.search(r[3]))
        print(f"{name}: records with garbled runs {garbled}, with a lost-character \"?\" {lost}, "
              f"with lower-case formulas or abbreviations {formulas}, with page references "
              f"{pages}, with senses run together {together}")
    impossible = [r for r in tables["cy"] if impossible_syllables(r[1], r[2], readings)]
    print(f"idioms with a syllable that is no reading of its character: {len(impossible)} "
          f"of {len(tables['cy'])}")

    if args.flagged:
        with open(args.flagged, "w", encoding="utf-8") as out:
            out.write("# rank\tword\tflags\trowids\topening of the first record\n")
            for rank, word in enumerate(ranked[args.first - 1:args.last], args.first):
                flags = flags_of.get(word)
                if flags:
                    rowids = " ".join(str(r[0]) for r in by_word[word])
                    out.write(f"{rank}\t{word}\t{' '.join(flags)}\t{rowids}\t"
                              f"{opening(by_word[word])}\n")
    if args.list:
        for rank, word in enumerate(ranked[:max(tops)], 1):
            if flags_of.get(word):
                print(f"{rank}\t{word}\t{' '.join(flags_of[word])}\t{opening(by_word[word])}")


if __name__ == "__main__":
    main()
