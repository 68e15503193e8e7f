#!/usr/bin/env python3
"""Builds the evaluation set of foreign names in tests/data/odmiana/.

Given names and surnames of ten languages (English, German, French, Spanish,
Italian, Dutch, Scandinavian, Ukrainian, Czech, Lithuanian) with their Polish
genitive and accusative. Nothing in the set is produced by Potomnik.

The names come from the person lists of the Python library Faker as Debian's
package python3-fake-factory (0.9.3) ships them, one list per country
(faker/providers/person/LOCALE/__init__.py: en_US, en_GB, de_DE, fr_FR, es_ES,
it_IT, nl_NL, sv_SE, no_NO, dk_DK, uk_UA, cs_CZ, lt_LT). Ukrainian names are
written there in Cyrillic and are put into the Polish transcription here
(Шевченко → Szewczenko, Михайло → Mychajło). Czech women's surnames are
Faker's; Lithuanian women's surnames are the wife's forms of its men's
surnames (Kazlauskas → Kazlauskienė).

The forms come from the Polish morphological dictionary PoliMorf 2.1
(morfologik; file polish.dict in /usr/share/java/morfologik-polish.jar of the
Debian package libmorfologik-stemming2-java), the same as in
build_evaluation_set.py, when it has the name (genitive and accusative
singular of a proper noun of the same lemma, m1 for men, f for women; its
typographic apostrophe ’ is written '). Otherwise they come from the written
rules of Polish spelling and grammar for foreign names (written_forms below),
which know the name's language, as a careful writer would, whereas the
program sees only the letters. The source column names the rule.

Which names are taken: from each language and kind (men's and women's given
names, men's and women's surnames) a fixed number, chosen by a hash of the
name (the lists are not in an order of frequency), and some more men's names
ending in a vowel, the hard cases; names that stand in the
Polish evaluation sets or in the program's table of 400 first names, names
of other languages that a list holds (Ahmed, Mohammed) and historical forms
are left out. Each name goes by another hash into the main set (obce.tsv) or
the control set (obce_kontrola.tsv); the control set is not used to make
the rules.

    apt-get install python3-fake-factory libmorfologik-stemming2-java default-jdk-headless
    tools/odmiana/build_foreign_set.py [--polimorf DUMP]
"""

import argparse
import collections
import hashlib
import importlib
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))
from build_evaluation_set import dump_polimorf  # noqa: E402

# (language code, Faker locales)
LANGUAGES = [
    ("en", ["en_US", "en_GB"]),
    ("de", ["de_DE"]),
    ("fr", ["fr_FR"]),
    ("es", ["es_ES"]),
    ("it", ["it_IT"]),
    ("nl", ["nl_NL"]),
    ("sk", ["sv_SE", "no_NO", "dk_DK"]),  # Scandinavian
    ("uk", ["uk_UA"]),
    ("cs", ["cs_CZ"]),
    ("lt", ["lt_LT"]),
]

# How many names of each kind and sex a language gives.
QUOTA = {("imię", "M"): 30, ("imię", "F"): 14, ("nazwisko", "M"): 32, ("nazwisko", "F"): 12}
# Besides: men's names ending in a vowel (George, Harry, Romero, Goethe),
# whose forms the rules must tell apart, of either kind.
QUOTA_MEN_IN_VOWEL = 14
# Share of the control set, in fifths.
CONTROL_FIFTHS = 2

# Names of the lists that belong to none of the ten languages, or are
# historical forms.
NOT_OF_THE_LANGUAGE = {
    "Abbas", "Abdullah", "Abdul", "Ahmad", "Ahmed", "Ali", "Amin", "Amir", "Ayoub", "Bilal",
    "Berat", "Mohamed", "Mohammed", "Muhammed", "Mustafa", "Yusuf", "Ibrahim", "Hamza",
    "Mehmet", "Emre", "Fatma", "Ayşe", "Nguyen", "Akira", "Yasmin", "Aaliyah", "Ceylin",
    "Aylin", "Azra", "Elif", "Zeynep", "Amina", "Amira", "Ayden", "Aiden", "Adem", "Omar",
    "Youssef", "Hasan", "Hüseyin", "Ömer", "Murat", "Ahmet", "Ismail", "Kerem", "Ilyas",
}

# French given names that Faker's French list lacks but the lists of other
# countries hold.
FRENCH_GIVEN_NAMES = {"Serge", "Yves", "Hervé", "Benoît", "Cyrille", "Gaston", "Josselin"}
# French names whose accent the lists dropped (Andre for André, Dupre for
# Dupré): their final e would be read as silent, which it is not.
ACCENT_DROPPED = {"Andre", "Dupre", "Vallee", "Rene", "Desire", "Aime"}

PARTICLES = {"van", "von", "de", "der", "den", "di", "da", "du", "la", "le", "del", "della",
             "dos", "das", "ten", "ter", "zu", "af", "av", "y", "het", "'t", "in"}

# ---------------------------------------------------------------------------
# Ukrainian in the Polish transcription

_UK = {
    "а": "a", "б": "b", "в": "w", "г": "h", "ґ": "g", "д": "d", "е": "e", "ж": "ż", "з": "z",
    "и": "y", "і": "i", "й": "j", "к": "k", "л": "ł", "м": "m", "н": "n", "о": "o", "п": "p",
    "р": "r", "с": "s", "т": "t", "у": "u", "ф": "f", "х": "ch", "ц": "c", "ч": "cz", "ш": "sz",
    "щ": "szcz",
}
_UK_IOTATED = {"є": "e", "ю": "u", "я": "a", "ї": "i"}
_UK_SOFT = {"н": "ń", "с": "ś", "з": "ź", "ц": "ć", "т": "t", "д": "d", "л": "l"}


def ukrainian_to_polish(word):
    """The Polish transcription of a Ukrainian name; the adjectival surnames
    in -ський, -цький are written as Polish ones (-ski, -cki), as Polish
    records write them."""
    w = word.strip().lower().replace("ʼ", "'").replace("’", "'")
    for uk, pl in (("ський", "ski"), ("цький", "cki"), ("зький", "zki")):
        if w.endswith(uk):
            return capitalised(ukrainian_to_polish(w[: -len(uk)]) + pl) if w[: -len(uk)] else pl
    out = []
    for i, c in enumerate(w):
        prev = w[i - 1] if i else ""
        nxt = w[i + 1] if i + 1 < len(w) else ""
        if c in _UK_IOTATED:
            if c == "ї":
                out.append("ji")
            elif not prev or prev in "аеєиіїоуюяʼ'ь":
                out.append("j" + _UK_IOTATED[c])
            elif prev == "л":
                out.append(_UK_IOTATED[c])  # ля → la: the l is written soft already
            else:
                out.append("i" + _UK_IOTATED[c])
        elif c == "ь":
            if prev in _UK_SOFT and prev not in "лтд":
                # нь → ń before a consonant or at the end; before a vowel ni
                if out and out[-1] in "nszc":
                    out[-1] = _UK_SOFT[prev]
        elif c in "'":
            continue
        elif c == "л":
            out.append("l" if nxt in "єюяіь" else "ł")
        else:
            out.append(_UK.get(c, c))
    return capitalised("".join(out))


# ---------------------------------------------------------------------------
# The names


def capitalised(name):
    def cap(w):
        if "'" in w:
            head, _, tail = w.partition("'")
            return head[:1].upper() + head[1:] + "'" + tail[:1].upper() + tail[1:]
        return w[:1].upper() + w[1:]
    return "-".join(" ".join(cap(w) for w in part.split(" ")) for part in name.split("-"))


def faker_list(locale, attribute):
    provider = importlib.import_module(f"faker.providers.person.{locale}").Provider
    value = getattr(provider, attribute, None)
    if value is None:
        return []
    return [str(v).strip() for v in (value.keys() if isinstance(value, dict) else value)]


ITALIAN_MEN_IN_A = {"Andrea", "Luca", "Nicola", "Mattia", "Elia", "Enea", "Battista", "Gianluca"}


def names_of(lang, locales):
    """(name, kind, sex) of one language, in list order, without repeats."""
    out = []
    for locale in locales:
        given_m = faker_list(locale, "first_names_male")
        given_f = faker_list(locale, "first_names_female")
        if not given_m and not given_f:
            # Lists without the sexes: Italian names in -a are women's
            # (but Andrea, Luca, ...), Lithuanian men's names end in -s.
            for n in faker_list(locale, "first_names"):
                if lang == "lt":
                    (given_m if n.endswith("s") else given_f).append(n)
                elif n.endswith("a") and n not in ITALIAN_MEN_IN_A:
                    given_f.append(n)
                elif n.endswith("o") or n in ITALIAN_MEN_IN_A:
                    given_m.append(n)
                # Other endings do not tell the sex (Adele, Davide, Isabel).
        surnames_m = faker_list(locale, "last_names_male") or faker_list(locale, "last_names")
        surnames_f = faker_list(locale, "last_names_female")
        if lang == "uk":
            given_m = [ukrainian_to_polish(n) for n in given_m]
            given_f = [ukrainian_to_polish(n) for n in given_f]
            surnames_m = [ukrainian_to_polish(n) for n in surnames_m]
            surnames_f = [ukrainian_woman(n) for n in surnames_m]
        elif lang == "lt":
            surnames_f = [lithuanian_wife(n) for n in surnames_m]
        elif not surnames_f:
            surnames_f = list(surnames_m)
        for kind, sex, names in (("imię", "M", given_m), ("imię", "F", given_f),
                                 ("nazwisko", "M", surnames_m), ("nazwisko", "F", surnames_f)):
            out += [(capitalised(n), kind, sex) for n in names if n]
    seen, unique = set(), []
    for row in out:
        if row not in seen:
            seen.add(row)
            unique.append(row)
    return unique


def ukrainian_woman(surname):
    if surname.endswith(("ski", "cki", "zki")):
        return surname[:-1] + "a"
    return surname  # -enko, -uk, -ycz, ... are the same for women


def unsettled_ukrainian(name):
    """Surnames in -eć (-ець) and adjectival ones in -yj (-ий), whose Polish
    form is not settled (Polish records write them as -ec, -y)."""
    return name.endswith(("ć", "yj"))


def lithuanian_wife(surname):
    for ending in ("ius", "as", "is", "ys", "us"):
        if surname.endswith(ending):
            return surname[: -len(ending)] + "ienė"
    if surname.endswith("a"):
        return surname[:-1] + "ienė"
    return surname + "ienė"


def acceptable(name):
    words = name.split(" ")
    if any(not all(c.isalpha() or c in "-'" for c in w) for w in words):
        return False
    if len(words) > 1 and not all(w.lower() in PARTICLES for w in words[:-1]):
        return False
    return len(words[-1]) >= 2 and name not in NOT_OF_THE_LANGUAGE and name not in ACCENT_DROPPED


# ---------------------------------------------------------------------------
# The written rules

VOWELS = set("aeiouyąęóáéíóúàèìòùâêîôûäëïöüýěůåøæ")


def syllables(word):
    word = word.lower()
    return sum(1 for i, c in enumerate(word) if c in VOWELS and (i == 0 or word[i - 1] not in VOWELS))


def noun_in_a(stem, lang, c_as_k=False):
    """A noun in -a, a man's or a woman's: genitive and accusative. c_as_k:
    the name is English, Italian or Spanish, its c before a read as k."""
    word = stem + "a"
    last = stem[-1]
    if last in "ií" and len(stem) >= 2:
        if last == "i" and stem[-2] in "nszc" and syllables(word) <= 2:
            # A soft consonant written with i (Tania → Tani, Tanię).
            return [stem], [stem + "ę"]
        # An i of its own (Julia → Julii, Maria → Marii).
        return [stem + "i"], [stem + "ę"]
    if last == "j" and len(stem) >= 2 and stem[-2] in VOWELS:
        return [stem[:-1] + "i"], [stem + "ę"]  # Maja → Mai, Maję
    if last in "kglj" or last in VOWELS:
        return [stem + "i"], [stem + "ę"]  # Olga → Olgi, Andrea → Andrei
    if last == "c" and c_as_k:
        # A c read as k: Luca → Luki, Lucę; Monica → Moniki, Monicę.
        return [stem[:-1] + "ki"], [stem + "ę"]
    return [stem + "y"], [stem + "ę"]


def woman_forms(name, kind, lang):
    if "-" in name:
        parts = [woman_forms(part, kind, lang) for part in name.split("-")]
        return (["-".join(p[0][0] for p in parts)], ["-".join(p[1][0] for p in parts)],
                "nazwa złożona: każda część osobno")
    word = name.split(" ")[-1]
    head = name[: len(name) - len(word)]
    if kind == "nazwisko" and lang == "cs" and word.endswith("á"):
        stem = word[:-1]
        gen = stem + ("iej" if stem[-1] in "kg" else "ej")
        return [head + gen], [head + stem + "ą"], "cs: żeńskie nazwisko przymiotnikowe"
    if kind == "nazwisko" and word.endswith(("ska", "cka", "dzka")):
        stem = word[:-1]
        return [head + stem + "iej"], [head + stem + "ą"], "przymiotnik na -ska"
    if word.endswith("a"):
        gen, acc = noun_in_a(word[:-1], lang, c_as_k(word, kind, lang))
        return [head + g for g in gen], [head + a for a in acc], "kobiece na -a jak rzeczownik"
    return [name], [name], "kobiece nie na -a: nieodmienne"


# Languages whose final e is pronounced (Goethe, Dante, Arne).
PRONOUNCED_E = {"de", "it", "nl", "sk", "es", "cs", "uk", "lt"}
# French names ending in a vowel sound written with letters that Polish does
# not read so: left undeclined (the dictionary has Rousseau, Delacroix,
# Dubois so).
FRENCH_VOWEL_ENDINGS = ("eau", "eaux", "ieu", "ieux", "oux", "oix", "ois", "ais", "aix", "ée", "ee")
# Men's names in -o whose stem ends in -on (Otto → Ottona).
O_WITH_ON = {"otto", "hugo", "bruno", "kuno", "iwo", "ivo", "odo", "tycho"}
SOFT = {"ś": "si", "ć": "ci", "ń": "ni", "ź": "zi"}


def man_forms(name, kind, lang):
    if "-" in name:
        # A double name: each part by itself (Jean-Paul → Jeana-Paula,
        # Nowak-Kowalski → Nowaka-Kowalskiego).
        parts = [man_forms(part, kind, lang) for part in name.split("-")]
        return (["-".join(p[0][0] for p in parts)], ["-".join(p[1][0] for p in parts)],
                "nazwa złożona: każda część osobno")
    word = name.split(" ")[-1]
    head = name[: len(name) - len(word)]

    def both(form, label):
        return [head + form], [head + form], label

    def undeclined(label):
        return [name], [name], label

    low = word.lower()
    last = low[-1]
    if low.endswith(FRENCH_VOWEL_ENDINGS) and (lang == "fr" or low.endswith(("ois", "ais", "eau"))):
        return undeclined("fr: kończy się samogłoską zapisaną inaczej: nieodmienne")
    if lang in ("es", "it") and kind == "imię" and low.endswith("go"):
        # The dictionary has Diego and Santiago undeclined, Domingo both ways.
        return ([head + word[:-1] + "a", name], [head + word[:-1] + "a", name],
                "es, it: imię na -go: -a albo nieodmienne")
    if len(low) <= 2 and last in VOWELS:
        return undeclined("dwie litery, samogłoska na końcu: nieodmienne")
    if last == "a":
        gen, acc = noun_in_a(word[:-1], lang, c_as_k(word, kind, lang))
        return [head + gen[0]], [head + acc[0]], "męskie na -a jak rzeczownik"
    if last in "óáàúòùìu":
        return undeclined("akcentowana samogłoska lub -u: nieodmienne (Miró, Liu)")
    if low.endswith("ie") and lang in ("en", "fr"):
        return both(word + "go", "-ie wymawiane [i]: +go (Charliego)")
    if low.endswith("ee"):
        return undeclined("-ee nieodmienne (Lee)")
    if last == "e" and lang in ("en", "fr"):
        return both(word + "'a", "e nieme: apostrof i -a (George'a)")
    if last == "é":
        # The dictionary has André|Andrégo, René undeclined.
        return ([head + word + "go", name], [head + word + "go", name],
                "-é wymawiane: +go albo nieodmienne (André)")
    if last == "e":
        # The e goes, -ego comes: Goethego, Langego, Rilkego.
        return both(word[:-1] + "ego", "e wymawiane: jak przymiotnik (Goethego)")
    if last in "yi" and low[-2] in VOWELS and low[-2] not in "iy":
        return both(word + "a", "-ay, -ey, -oy, -ai: +a (Stanleya)")
    if last == "y" and lang in ("en", "fr", "nl", "de", "sk", "es", "it"):
        return both(word + "'ego", "-y wymawiane [i]: apostrof i -ego (Kennedy'ego)")
    if last in "yý":
        stem = word[:-1]
        return both(stem + ("iego" if stem[-1] in "kg" else "ego"), "-y, -ý jak przymiotnik")
    if low.endswith("yj"):
        stem = word[:-2]
        return both(stem + ("iego" if stem[-1] in "kg" else "ego"), "uk: -yj jak przymiotnik")
    if last in "ií":
        return both(word + "ego", "-i: +ego (Rossiego)")
    if last == "o":
        if kind == "nazwisko" and lang == "uk":
            stem = word[:-1]
            return ([head + stem + ("i" if stem[-1] in "kg" else "y")], [head + stem + "ę"],
                    "uk: nazwisko na -o jak rzeczownik na -a (Szewczenki)")
        if low in O_WITH_ON:
            return both(word + "na", "-o z tematem na -on (Ottona)")
        return both(word[:-1] + "a", "męskie na -o: -a (Romera)")
    if kind == "imię" and low.endswith(("ander", "ester")):
        return both(word[:-2] + "ra", "ruchome e jak w Aleksander, Sylwester")
    if lang in ("cs", "uk", "de"):
        if low.endswith("ěk") and len(low) > 3:
            soft = {"n": "ň", "d": "ď", "t": "ť"}.get(word[-3], word[-3])
            return both(word[:-3] + soft + "ka", "cs: ruchome e (Vaněk → Vaňka)")
        if low.endswith("ek") and len(low) > 3 and low[-3] not in VOWELS:
            return both(word[:-2] + "ka", "cs: ruchome e (Čapek → Čapka)")
        if low.endswith("ec") and len(low) > 4 and low[-3] not in VOWELS and low[-4] in VOWELS:
            return both(word[:-2] + "ca", "cs: ruchome e (Němec → Němca)")
    if last == "x":
        return both(word[:-1] + "ksa", "-x: -ksa (Maksa)")
    if last in SOFT:
        return both(word[:-1] + SOFT[last] + "a", "miękka spółgłoska: +a")
    if low.endswith(("ugh", "eigh")) and lang == "en":
        return both(word + "'a", "en: nieme -gh: apostrof i -a")
    if lang == "fr" and low.endswith(("ges", "ques", "les")):
        return both(word + "'a", "fr: nieme -es: apostrof i -a (Georges'a)")
    return both(word + "a", "spółgłoska: +a")


# Given names of the English, Italian and Spanish lists (filled in main()):
# their c before a final a is read as k (Jessica, Bianca) also where the list
# of another country holds them.
C_AS_K_GIVEN_NAMES = set()


def c_as_k(word, kind, lang):
    if lang in ("en", "it", "es"):
        return True
    return kind == "imię" and word in C_AS_K_GIVEN_NAMES


def written_forms(name, kind, sex, lang):
    if sex == "F":
        return woman_forms(name, kind, lang)
    return man_forms(name, kind, lang)


def unclear_language(name, kind, sex, lang, english_or_french):
    """A man's name in -e of a list whose e is pronounced that is English or
    French all the same: a given name that the English or French lists hold
    as well (Jake and Vince in the Dutch list, Pasquale in the German one) or
    a name written with French letters (Françoise in the Dutch list). Its e
    may be silent or not, so it is left out."""
    if sex != "M" or lang not in PRONOUNCED_E or not name.endswith("e"):
        return False
    return (kind == "imię" and name in english_or_french) or any(c in name for c in "çéèêœ")


# ---------------------------------------------------------------------------


def forms_of(nouns, name, kind, sex, lang):
    """Genitive, accusative and their source: PoliMorf or a written rule."""
    entry = nouns.get(name, {})
    gender = "m1" if sex == "M" else "f"
    gen, acc = entry.get((gender, "gen")), entry.get((gender, "acc"))
    if gen and acc:
        return sorted(gen), sorted(acc), "PoliMorf"
    gen, acc, rule = written_forms(name, kind, sex, lang)
    return gen, acc, "reguła: " + rule


def digest(*parts):
    return int(hashlib.sha1("\t".join(parts).encode("utf-8")).hexdigest(), 16)


def read_polimorf(path):
    nouns = collections.defaultdict(lambda: collections.defaultdict(set))
    with open(path, encoding="utf-8") as f:
        for line in f:
            form, lemma, tags = line.rstrip("\n").split("\t")
            if not lemma[:1].isupper():
                continue
            for tag in tags.split("+"):
                p = tag.split(":")
                if len(p) >= 4 and p[0] == "subst" and p[1] == "sg" and p[2] in ("gen", "acc"):
                    nouns[lemma][(p[3], p[2])].add(form.replace("’", "'"))
    return nouns


def polish_sets():
    taken = set()
    for file in ("imiona.tsv", "imiona_kontrola.tsv", "nazwiska.tsv", "nazwiska_kontrola.tsv"):
        with open(ROOT / "tests" / "data" / "odmiana" / file, encoding="utf-8") as f:
            next(f)
            taken.update(line.split("\t")[0] for line in f)
    table = ROOT / "src" / "language" / "firstnames_data.cpp"
    for line in table.read_text(encoding="utf-8").splitlines():
        if line.strip().startswith('{u"'):
            taken.add(line.split('u"')[2].split('"')[0])
    return taken


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--polimorf", type=Path,
                    help="an earlier dump of the dictionary (form, lemma, tags), to skip Java")
    ap.add_argument("--out", type=Path, default=ROOT / "tests" / "data" / "odmiana")
    ap.add_argument("--development", type=Path,
                    help="also write the names that neither set took, with their forms, to "
                         "this file: names to try rules on without touching the control set")
    args = ap.parse_args()

    with tempfile.TemporaryDirectory() as tmp:
        dump = args.polimorf or dump_polimorf(Path(tmp))
        nouns = read_polimorf(dump)
    taken = polish_sets()
    english_or_french = {}
    for lang, locales in (("en", ["en", "en_US", "en_GB"]), ("fr", ["fr_FR"])):
        for locale in locales:
            for attribute in ("first_names_male", "first_names_female", "first_names"):
                for n in faker_list(locale, attribute):
                    english_or_french.setdefault(capitalised(n), lang)
    english_or_french.update({n: "fr" for n in FRENCH_GIVEN_NAMES})
    for locale in ("en", "en_US", "en_GB", "it_IT", "es_ES"):
        for attribute in ("first_names_male", "first_names_female", "first_names"):
            C_AS_K_GIVEN_NAMES.update(capitalised(n) for n in faker_list(locale, attribute))

    main_rows, control_rows, development_rows = [], [], []
    for lang, locales in LANGUAGES:
        candidates = [r for r in names_of(lang, locales) if acceptable(r[0]) and r[0] not in taken
                      and not (lang == "uk" and unsettled_ukrainian(r[0]))
                      and not unclear_language(*r, lang, english_or_french)]
        chosen = collections.Counter()
        for name, kind, sex in sorted(candidates, key=lambda r: digest("wybór", lang, *r)):
            if chosen[(kind, sex)] < QUOTA[(kind, sex)]:
                chosen[(kind, sex)] += 1
            elif sex == "M" and name[-1] in "eéiyouý" and chosen["vowel"] < QUOTA_MEN_IN_VOWEL:
                chosen["vowel"] += 1
            elif args.development:
                gen, acc, rule = forms_of(nouns, name, kind, sex, lang)
                development_rows.append((name, kind, sex, gen, acc, rule, lang))
                continue
            else:
                continue
            gen, acc, source = forms_of(nouns, name, kind, sex, lang)
            row = (name, kind, sex, gen, acc, source, lang)
            control = digest("kontrola", lang, name, kind, sex) % 5 < CONTROL_FIFTHS
            (control_rows if control else main_rows).append(row)

    head = ["nazwa", "rodzaj", "płeć", "dopełniacz", "biernik", "źródło", "język"]
    outputs = [(args.out / "obce.tsv", main_rows), (args.out / "obce_kontrola.tsv", control_rows)]
    if args.development:
        outputs.append((args.development, development_rows))
    for file, rows in outputs:
        with open(file, "w", encoding="utf-8", newline="\n") as f:
            f.write("\t".join(head) + "\n")
            for name, kind, sex, gen, acc, source, lang in rows:
                f.write(f"{name}\t{kind}\t{sex}\t{'|'.join(gen)}\t{'|'.join(acc)}\t{source}\t{lang}\n")
        count = collections.Counter((r[6], r[5] == "PoliMorf") for r in rows)
        print(f"{file.name}: {len(rows)} nazw, z PoliMorf {sum(v for (l, p), v in count.items() if p)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
