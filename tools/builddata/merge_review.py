#!/usr/bin/env python3
"""Merges reviewers' own entries and sense orders into the builder's hand-kept files.

Reads every own-*.txt (the format of data/own_words.txt: word, reading, senses, a reason on the
comment line above) and order-*.txt (word <TAB> sense numbers, "-N" to leave sense N out, a reason
above) of a review folder and writes them into data/own_words.txt and data/word_order.txt:

  - an own entry of a reviewer replaces every line the hand-kept file had for that word; a word
    may have a line for each of its readings (东西 dōngxi / dōngxī);
  - the entries of both files are put in the rank order of the word-frequency list (python3-jieba,
    the lexical words of scripts/wordcoverage), words the list lacks after them as they were;
  - a malformed line, a word given by two review files, the same word and reading twice, or an
    order for a word that also gets an own entry (the own entry stands in place of the source's
    record it would reorder) stops the merge: nothing is written, and every problem is listed.

With --dump (a folder with ci.tsv: rowid, word, reading, text, "\\n" for a line break) each order
is also checked against the word's first record: every number must be a sense number its text
shows, as the builder requires.

  merge_review.py --review DIR [--dump DIR] [--dry-run]
"""

import argparse
import glob
import importlib.machinery
import importlib.util
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "data")
WORD = re.compile(r"^[\u3400-\u9fff\uf900-\ufaff]{2,}$")
ORDER_WORD = re.compile(r"^[\u3400-\u9fff\uf900-\ufaff，、]+$")
READING = re.compile(r"^[a-zāáǎàēéěèīíǐìōóǒòūúǔùüǖǘǚǜ']+$")


def ranked_words(path):
    script = os.path.join(HERE, "..", "..", "scripts", "wordcoverage")
    loader = importlib.machinery.SourceFileLoader("wordcoverage", script)
    spec = importlib.util.spec_from_loader("wordcoverage", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return {w: i for i, w in enumerate(module.lexical_words(path), 1)}


def entries(path, problems):
    """(header comment lines, [(reason lines, fields, line number)]) of a tab-separated file.
    The header is the comment block at the top, up to the first blank line."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    header = []
    i = 0
    while i < len(lines) and lines[i].startswith("#"):
        header.append(lines[i])
        i += 1
    if i < len(lines) and lines[i].strip() and not header:
        header = []
    out = []
    reason = []
    for n in range(i, len(lines)):
        line = lines[n].rstrip("\r")
        if not line.strip():
            reason = []
            continue
        if line.startswith("#"):
            reason.append(line)
            continue
        fields = line.split("\t")
        if not reason and out and out[-1][1][0] == fields[0]:
            reason = out[-1][0]  # a second reading of the word under the same reason
        if not reason:
            problems.append(f"{path}:{n + 1}: {fields[0]} has no reason on a comment line above it")
        out.append((reason, fields, n + 1))
        reason = []
    return header, out


def check_own(path, fields, n, problems):
    where = f"{path}:{n}"
    if len(fields) < 3:
        problems.append(f"{where}: expected word, reading and senses parted by tabs")
        return False
    word, reading, senses = fields[0], fields[1], fields[2:]
    ok = True
    if not WORD.match(word):
        problems.append(f"{where}: \"{word}\" is not a word of Han characters")
        ok = False
    if not READING.match(reading):
        problems.append(f"{where}: \"{reading}\" is not a toned pinyin reading without blanks")
        ok = False
    for k, sense in enumerate(senses, 1):
        if not sense.strip() or sense.strip().endswith("："):
            problems.append(f"{where}: {word}: sense {k} is empty")
            ok = False
    return ok


def check_order(path, fields, n, problems):
    where = f"{path}:{n}"
    if len(fields) != 2 or not ORDER_WORD.match(fields[0]):
        problems.append(f"{where}: expected a word and its sense numbers parted by a tab")
        return None
    numbers = []
    for token in fields[1].split():
        try:
            value = int(token)
        except ValueError:
            value = 0
        if value == 0 or abs(value) in (abs(v) for v in numbers):
            problems.append(f"{where}: {fields[0]}: \"{token}\" is no sense number, or one given "
                            "twice")
            return None
        numbers.append(value)
    if not numbers:
        problems.append(f"{where}: {fields[0]}: no sense numbers")
        return None
    return numbers


def shown_numbers(text):
    """The sense numbers a stored text shows: "1." at line starts (and after the end of a sentence
    where senses run together on one line, which the builder puts on lines of their own), else
    ① ② …."""
    lines = re.findall(r"(?:^|\n)(\d{1,2})\.(?!\d)", text)
    if lines:
        together = re.findall(r"(?<=[。；！？”）])[ \t\u3000]*(\d{1,2})\.(?!\d)", text)
        numbers = [int(n) for n in lines]
        for n in together:
            if numbers[-1] < int(n) <= numbers[-1] + 3:
                numbers.append(int(n))
        return numbers
    circled = []
    for c in text:
        o = ord(c)
        if 0x2460 <= o <= 0x2473:
            circled.append(o - 0x2460 + 1)
        elif 0x247E <= o <= 0x2487:
            circled.append(o - 0x247E + 11)
    return circled


def first_records(dump):
    first = {}
    with open(os.path.join(dump, "ci.tsv"), encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) >= 4 and parts[1] not in first:
                first[parts[1]] = parts[3].replace("\\n", "\n")
    return first


def write(path, header, blocks):
    text = "\n".join(header) + "\n\n" if header else ""
    text += "\n".join("\n".join(reason + ["\t".join(fields)]) for reason, fields in blocks) + "\n"
    temporary = path + ".new"
    with open(temporary, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--review", required=True, help="folder of own-*.txt and order-*.txt")
    parser.add_argument("--dump", help="folder with ci.tsv, to check the orders against")
    parser.add_argument("--dict", default="/usr/lib/python3/dist-packages/jieba/dict.txt")
    parser.add_argument("--own", default=os.path.join(DATA, "own_words.txt"))
    parser.add_argument("--order", default=os.path.join(DATA, "word_order.txt"))
    parser.add_argument("--dry-run", action="store_true", help="check, write nothing")
    args = parser.parse_args()

    problems = []
    rank = ranked_words(args.dict)

    # The reviewers' files: every word from one file only.
    own_by_word = {}    # word -> [(reason, fields)]
    order_by_word = {}  # word -> (reason, fields)
    origin = {}
    for path in sorted(glob.glob(os.path.join(args.review, "own-*.txt"))):
        _, found = entries(path, problems)
        for reason, fields, n in found:
            if not check_own(path, fields, n, problems):
                continue
            word = fields[0]
            if origin.get(word, path) != path:
                problems.append(f"{path}:{n}: {word} is given by {origin[word]} too")
                continue
            origin[word] = path
            if any(f[1] == fields[1] for _, f in own_by_word.get(word, [])):
                problems.append(f"{path}:{n}: {word} is given twice with the reading {fields[1]}")
                continue
            own_by_word.setdefault(word, []).append((reason, fields))
    order_origin = {}
    for path in sorted(glob.glob(os.path.join(args.review, "order-*.txt"))):
        _, found = entries(path, problems)
        for reason, fields, n in found:
            numbers = check_order(path, fields, n, problems)
            if numbers is None:
                continue
            word = fields[0]
            if word in order_origin:
                problems.append(f"{path}:{n}: {word} is ordered by {order_origin[word]} too")
                continue
            order_origin[word] = f"{path}:{n}"
            order_by_word[word] = (reason, [word, " ".join(str(v) for v in numbers)])

    # The hand-kept files as they are.
    own_header, kept_own = entries(args.own, problems)
    order_header, kept_order = entries(args.order, problems)
    kept_own_words = {fields[0] for _, fields, _ in kept_own}
    for word in sorted(order_by_word):
        if word in own_by_word or (word in kept_own_words and word not in own_by_word):
            problems.append(f"{order_origin[word]}: {word} has an own entry, which stands in "
                            "place of the record the order would change")
    for _, fields, n in kept_order:
        if fields[0] in own_by_word:
            problems.append(f"{args.order}:{n}: {fields[0]} is ordered here and gets an own "
                            "entry from the review")

    if args.dump:
        first = first_records(args.dump)
        for word, (_, fields) in sorted(order_by_word.items()):
            shown = shown_numbers(first.get(word, ""))
            wanted = [abs(int(v)) for v in fields[1].split()]
            if len(set(shown)) != len(shown) or not set(wanted) <= set(shown):
                problems.append(f"{order_origin[word]}: {word}: the numbers {fields[1]} do not "
                                f"fit the senses its text shows ({' '.join(map(str, shown))})")

    if problems:
        print("\n".join(problems), file=sys.stderr)
        print(f"merge_review: {len(problems)} problems; nothing written", file=sys.stderr)
        return 1

    unranked = len(rank) + 1

    def place(item):
        index, word = item
        return (rank.get(word, unranked), index)

    blocks = [(reason, fields) for reason, fields, _ in kept_own if fields[0] not in own_by_word]
    blocks += [entry for word in own_by_word for entry in own_by_word[word]]
    order = sorted(enumerate(b[1][0] for b in blocks), key=place)
    own_blocks = [blocks[i] for i, _ in order]
    orders = [(reason, fields) for reason, fields, _ in kept_order
              if fields[0] not in order_by_word]
    orders += list(order_by_word.values())
    order = sorted(enumerate(b[1][0] for b in orders), key=place)
    order_blocks = [orders[i] for i, _ in order]

    replaced = len(kept_own_words & set(own_by_word))
    print(f"own entries: {sum(len(v) for v in own_by_word.values())} lines for "
          f"{len(own_by_word)} words from the review ({replaced} words replacing hand-kept "
          f"lines); {len(own_blocks)} lines in all")
    print(f"sense orders: {len(order_by_word)} from the review; {len(order_blocks)} in all")
    if not args.dry_run:
        write(args.own, own_header, own_blocks)
        write(args.order, order_header, order_blocks)
    return 0


if __name__ == "__main__":
    sys.exit(main())
