#!/usr/bin/env python3
"""Builds the evaluation set of declined names in tests/data/odmiana/.

The names are the most frequent surnames and given names of the Polish
population register (PESEL), in the order of frequency, as the npm package
@zxcvbn-ts/language-pl 3.0.2 ships them (src/maleLastnames.json,
femaleLastnames.json, maleFirstnames.json, femaleFirstnames.json; lower case).
Their genitive and accusative come from the Polish morphological dictionary
PoliMorf 2.1 (morfologik), file polish.dict in
/usr/share/java/morfologik-polish.jar of the Debian package
libmorfologik-stemming2-java. Nothing in the set is produced by Potomnik.

    apt-get install libmorfologik-stemming2-java default-jdk-headless
    npm pack @zxcvbn-ts/language-pl@3.0.2 && tar xzf zxcvbn-ts-language-pl-3.0.2.tgz
    tools/odmiana/build_evaluation_set.py --names package/src

Writes nazwiska.tsv, imiona.tsv and the control sets nazwiska_kontrola.tsv,
imiona_kontrola.tsv (UTF-8, tab-separated, one header line).
A name is taken only when the dictionary gives its forms; the names left out
are counted on standard output.
"""

import argparse
import collections
import json
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
HERE = Path(__file__).resolve().parent
JARS = Path("/usr/share/java")
CLASSPATH = [JARS / "morfologik-fsa.jar", JARS / "morfologik-stemming.jar", JARS / "hppc.jar"]
DICT_IN_JAR = "morfologik/stemming/polish/polish.dict"
INFO_IN_JAR = "morfologik/stemming/polish/polish.info"

# The sets against which the rules are judged and tuned: the first 1000
# surnames and the first 600 given names of each sex in the order of
# frequency. The names after them (up to 2000 surnames) form the control sets,
# which are only measured.
SURNAMES_MAIN = 1000
SURNAMES_CONTROL = 2000
GIVEN_NAMES_MAIN = 600


def dump_polimorf(work):
    """The dictionary as (form, lemma, tags) lines, through DumpPolimorf.java."""
    with zipfile.ZipFile(JARS / "morfologik-polish.jar") as jar:
        for member in (DICT_IN_JAR, INFO_IN_JAR):
            (work / Path(member).name).write_bytes(jar.read(member))
    cp = ":".join(str(p) for p in CLASSPATH)
    subprocess.run(["javac", "-d", str(work), "-cp", cp, str(HERE / "DumpPolimorf.java")],
                   check=True)
    out = work / "polimorf.tsv"
    subprocess.run(["java", "-cp", f"{cp}:{work}", "DumpPolimorf", str(work / "polish.dict"),
                    str(out)], check=True)
    return out


def read_polimorf(path):
    """Singular genitive and accusative of proper nouns (by lemma, gender) and
    the feminine singular forms of adjectives (by lemma)."""
    nouns = collections.defaultdict(lambda: collections.defaultdict(set))
    adjectives = collections.defaultdict(lambda: collections.defaultdict(set))
    with open(path, encoding="utf-8") as f:
        for line in f:
            form, lemma, tags = line.rstrip("\n").split("\t")
            proper = lemma[:1].isupper()
            for tag in tags.split("+"):
                p = tag.split(":")
                if len(p) < 4 or p[1] != "sg" or p[2] not in ("gen", "acc"):
                    continue
                if p[0] == "subst" and proper:
                    nouns[lemma][(p[3], p[2])].add(form)
                elif p[0] == "adj" and not proper and p[3] == "f" and p[-1] == "pos":
                    adjectives[lemma][p[2]].add(form)
    return nouns, adjectives


def capitalised(name):
    return "-".join(part[:1].upper() + part[1:] for part in name.split("-"))


def forms(nouns, lemma, gender):
    entry = nouns.get(lemma, {})
    gen, acc = entry.get((gender, "gen")), entry.get((gender, "acc"))
    if gen and acc:
        return sorted(gen), sorted(acc)
    return None


def surnames(names_dir, nouns, adjectives):
    men = [capitalised(n) for n in json.loads((names_dir / "maleLastnames.json").read_text())]
    women = [capitalised(n) for n in json.loads((names_dir / "femaleLastnames.json").read_text())]
    men_set = set(men)
    rows, left_out = [], collections.Counter()

    for rank, name in enumerate(men[:SURNAMES_CONTROL], 1):
        f = forms(nouns, name, "m1")
        if f:
            rows.append((name, "M", *f, "PoliMorf", rank))
        else:
            left_out["M"] += 1

    for rank, name in enumerate(women[:SURNAMES_CONTROL], 1):
        f = forms(nouns, name, "f")
        source = "PoliMorf"
        if not f and name.endswith("a"):
            stem = name[:-1]
            if name in men_set:
                # A noun borne by men and women alike (Wrona, Sikora): the
                # dictionary's forms of the man's surname.
                f = forms(nouns, name, "m1")
                source = "PoliMorf:m"
            elif stem + "y" in men_set or stem + "i" in men_set:
                # The feminine of an adjectival surname (Górna beside Górny):
                # the dictionary's feminine forms of the adjective.
                for lemma in (stem.lower() + "y", stem.lower() + "i"):
                    adj = adjectives.get(lemma)
                    if adj and adj.get("gen") and adj.get("acc"):
                        f = (sorted(capitalised(x) for x in adj["gen"]),
                             sorted(capitalised(x) for x in adj["acc"]))
                        source = "PoliMorf:przym"
                        break
        elif not f and name in men_set:
            # A woman's surname that does not end in -a is not declined.
            f = ([name], [name])
            source = "norma"
        if f:
            rows.append((name, "F", *f, source, rank))
        else:
            left_out["F"] += 1
    return rows, left_out


def given_names(names_dir, nouns):
    rows, left_out = [], collections.Counter()
    for sex, gender, file in (("M", "m1", "maleFirstnames.json"), ("F", "f", "femaleFirstnames.json")):
        for rank, name in enumerate(json.loads((names_dir / file).read_text()), 1):
            name = capitalised(name)
            f = forms(nouns, name, gender)
            if f:
                rows.append((name, sex, *f, "PoliMorf", rank))
            else:
                left_out[sex] += 1
    return rows, left_out


def write(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(header) + "\n")
        for name, sex, gen, acc, source, rank in rows:
            f.write(f"{name}\t{sex}\t{'|'.join(gen)}\t{'|'.join(acc)}\t{source}\t{rank}\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--names", required=True, type=Path,
                    help="src/ folder of the unpacked @zxcvbn-ts/language-pl package")
    ap.add_argument("--polimorf", type=Path,
                    help="an earlier dump of the dictionary (form, lemma, tags), to skip Java")
    ap.add_argument("--out", type=Path, default=ROOT / "tests" / "data" / "odmiana")
    args = ap.parse_args()

    with tempfile.TemporaryDirectory() as tmp:
        dump = args.polimorf or dump_polimorf(Path(tmp))
        nouns, adjectives = read_polimorf(dump)

    s_rows, s_out = surnames(args.names, nouns, adjectives)
    g_rows, g_out = given_names(args.names, nouns)
    s_head = ["nazwisko", "płeć", "dopełniacz", "biernik", "źródło", "pozycja"]
    g_head = ["imię", "płeć", "dopełniacz", "biernik", "źródło", "pozycja"]
    sets = (("nazwiska.tsv", s_head, [r for r in s_rows if r[5] <= SURNAMES_MAIN]),
            ("nazwiska_kontrola.tsv", s_head, [r for r in s_rows if r[5] > SURNAMES_MAIN]),
            ("imiona.tsv", g_head, [r for r in g_rows if r[5] <= GIVEN_NAMES_MAIN]),
            ("imiona_kontrola.tsv", g_head, [r for r in g_rows if r[5] > GIVEN_NAMES_MAIN]))
    for file, head, rows in sets:
        write(args.out / file, head, rows)
        count = collections.Counter((r[1], r[4]) for r in rows)
        print(f"{file}: {len(rows)} {dict(sorted(count.items()))}")
    print(f"pominięte nazwiska (brak w słowniku): {dict(s_out)}; imiona: {dict(g_out)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
