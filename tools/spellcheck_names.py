#!/usr/bin/env python3
"""Spelling check of the declined names.

Puts every built-in first name and a list of common Polish surnames (men's and
women's forms) into the genitive and the accusative with `potomnik-cli odmien`
and passes the forms to hunspell with the Polish dictionary (Debian packages
hunspell and hunspell-pl). Prints every form that hunspell does not know, with
where it came from, so that each can be judged by hand: a foreign name, a form
left undeclined on purpose, a name the dictionary lacks, or a fault.

    tools/spellcheck_names.py [--cli build/src/cli/potomnik-cli]

The user dictionaries are not read (an empty folder is given to the tool).
Exit code 0 when the check ran, whatever it found; 2 when it could not run.
"""

import argparse
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FIRST_NAMES_SOURCE = ROOT / "src" / "language" / "firstnames_data.cpp"

# Common Polish surnames: (man's form, woman's form). Noun-like surnames keep
# one form for both sexes.
SURNAMES = [
    ("Nowak", "Nowak"), ("Kowalski", "Kowalska"), ("Wiśniewski", "Wiśniewska"),
    ("Wójcik", "Wójcik"), ("Kowalczyk", "Kowalczyk"), ("Kamiński", "Kamińska"),
    ("Lewandowski", "Lewandowska"), ("Zieliński", "Zielińska"), ("Szymański", "Szymańska"),
    ("Woźniak", "Woźniak"), ("Dąbrowski", "Dąbrowska"), ("Kozłowski", "Kozłowska"),
    ("Jankowski", "Jankowska"), ("Mazur", "Mazur"), ("Kwiatkowski", "Kwiatkowska"),
    ("Krawczyk", "Krawczyk"), ("Piotrowski", "Piotrowska"), ("Grabowski", "Grabowska"),
    ("Nowakowski", "Nowakowska"), ("Pawłowski", "Pawłowska"), ("Michalski", "Michalska"),
    ("Nowicki", "Nowicka"), ("Adamczyk", "Adamczyk"), ("Dudek", "Dudek"),
    ("Zając", "Zając"), ("Wieczorek", "Wieczorek"), ("Jabłoński", "Jabłońska"),
    ("Król", "Król"), ("Majewski", "Majewska"), ("Olszewski", "Olszewska"),
    ("Jaworski", "Jaworska"), ("Wróbel", "Wróbel"), ("Malinowski", "Malinowska"),
    ("Pawlak", "Pawlak"), ("Witkowski", "Witkowska"), ("Walczak", "Walczak"),
    ("Stępień", "Stępień"), ("Górski", "Górska"), ("Rutkowski", "Rutkowska"),
    ("Michalak", "Michalak"), ("Sikora", "Sikora"), ("Ostrowski", "Ostrowska"),
    ("Baran", "Baran"), ("Duda", "Duda"), ("Szewczyk", "Szewczyk"),
    ("Tomaszewski", "Tomaszewska"), ("Pietrzak", "Pietrzak"), ("Marciniak", "Marciniak"),
    ("Wróblewski", "Wróblewska"), ("Zalewski", "Zalewska"), ("Jakubowski", "Jakubowska"),
    ("Jasiński", "Jasińska"), ("Zawadzki", "Zawadzka"), ("Sadowski", "Sadowska"),
    ("Bąk", "Bąk"), ("Chmielewski", "Chmielewska"), ("Włodarczyk", "Włodarczyk"),
    ("Borkowski", "Borkowska"), ("Czarnecki", "Czarnecka"), ("Sawicki", "Sawicka"),
    ("Sokołowski", "Sokołowska"), ("Urbański", "Urbańska"), ("Kubiak", "Kubiak"),
    ("Maciejewski", "Maciejewska"), ("Szczepański", "Szczepańska"), ("Kucharski", "Kucharska"),
    ("Wilk", "Wilk"), ("Kalinowski", "Kalinowska"), ("Lis", "Lis"),
    ("Mazurek", "Mazurek"), ("Wysocki", "Wysocka"), ("Adamski", "Adamska"),
    ("Kaźmierczak", "Kaźmierczak"), ("Wasilewski", "Wasilewska"), ("Sobczak", "Sobczak"),
    ("Czerwiński", "Czerwińska"), ("Andrzejewski", "Andrzejewska"), ("Cieślak", "Cieślak"),
    ("Głowacki", "Głowacka"), ("Zakrzewski", "Zakrzewska"), ("Kołodziej", "Kołodziej"),
    ("Sikorski", "Sikorska"), ("Krajewski", "Krajewska"), ("Gajewski", "Gajewska"),
    ("Szymczak", "Szymczak"), ("Szulc", "Szulc"), ("Baranowski", "Baranowska"),
    ("Laskowski", "Laskowska"), ("Brzeziński", "Brzezińska"), ("Makowski", "Makowska"),
    ("Ziółkowski", "Ziółkowska"), ("Przybylski", "Przybylska"),
    # Further common surnames of other types.
    ("Kaczmarek", "Kaczmarek"), ("Kowalewski", "Kowalewska"), ("Wojciechowski", "Wojciechowska"),
    ("Kaczmarczyk", "Kaczmarczyk"), ("Mikołajczyk", "Mikołajczyk"), ("Błaszczyk", "Błaszczyk"),
    ("Jóźwiak", "Jóźwiak"), ("Wawrzyniak", "Wawrzyniak"), ("Kasprzak", "Kasprzak"),
    ("Pawlik", "Pawlik"), ("Kurek", "Kurek"), ("Żak", "Żak"), ("Kozak", "Kozak"),
    ("Gajda", "Gajda"), ("Sowa", "Sowa"), ("Zięba", "Zięba"), ("Wrona", "Wrona"),
    ("Kowalczuk", "Kowalczuk"), ("Bednarz", "Bednarz"), ("Kozieł", "Kozieł"),
    ("Banaś", "Banaś"), ("Socha", "Socha"), ("Kania", "Kania"), ("Mróz", "Mróz"),
    ("Kot", "Kot"), ("Kowal", "Kowal"), ("Kaczor", "Kaczor"), ("Zych", "Zych"),
    ("Przybysz", "Przybysz"), ("Nowotny", "Nowotna"), ("Czarny", "Czarna"),
    ("Górecki", "Górecka"), ("Lewicki", "Lewicka"), ("Wierzbicki", "Wierzbicka"),
    ("Domański", "Domańska"), ("Dobrowolski", "Dobrowolska"), ("Szczepaniak", "Szczepaniak"),
    ("Milczarek", "Milczarek"), ("Kołodziejczyk", "Kołodziejczyk"), ("Bieniek", "Bieniek"),
]

ROW = re.compile(r'\{u"([MK])", u"([^"]*)", u"([^"]*)", u"([^"]*)"\}, // (\d+)')


def built_in_first_names():
    rows = []
    for line in FIRST_NAMES_SOURCE.read_text(encoding="utf-8").splitlines():
        m = ROW.search(line)
        if m:
            rows.append((int(m.group(5)), m.group(1), m.group(2), m.group(3), m.group(4)))
    if len(rows) != 400:
        sys.exit(f"{FIRST_NAMES_SOURCE}: expected 400 rows, found {len(rows)}")
    return rows


def odmien(cli, folder, args):
    r = subprocess.run([cli, "odmien", "--slowniki", folder, *args],
                       capture_output=True, text=True, encoding="utf-8")
    if r.returncode != 0:
        sys.exit(f"potomnik-cli odmien {' '.join(args)}: {r.stderr.strip()}")
    return r.stdout.rstrip("\n")


def unknown_words(words):
    r = subprocess.run(["hunspell", "-d", "pl_PL", "-i", "utf-8", "-l"],
                       input="\n".join(words) + "\n", capture_output=True, text=True,
                       encoding="utf-8")
    if r.returncode != 0:
        sys.exit(f"hunspell: {r.stderr.strip()}")
    return set(r.stdout.split())


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--cli", default=str(ROOT / "build" / "src" / "cli" / "potomnik-cli"))
    cli = ap.parse_args().cli
    if not Path(cli).is_file():
        print(f"Nie ma {cli}; zbuduj najpierw projekt.", file=sys.stderr)
        return 2

    # (form, what it is) for every form to check.
    checked = []
    with tempfile.TemporaryDirectory() as empty:
        rows = built_in_first_names()
        # All nominatives in one phrase: each given name is looked up by itself,
        # so the tokens of the answer stand for the tokens asked.
        nominatives = list(dict.fromkeys(r[2] for r in rows))
        forms = {}
        for case in ("D", "B"):
            out = odmien(cli, empty, ["--tryb", "2", "--przypadek", case, " ".join(nominatives)])
            tokens = out.split(" ")
            if len(tokens) != len(nominatives):
                sys.exit(f"odmien {case}: {len(tokens)} forms for {len(nominatives)} names")
            forms[case] = dict(zip(nominatives, tokens))
        for number, plec, nom, dop, bier in rows:
            for case, table_form in (("D", dop), ("B", bier)):
                form = forms[case][nom]
                note = ""
                if form != table_form:
                    # The second row of a doubled nominative is never used by the
                    # lookup; check its own form as well.
                    note = " (wiersz nieużywany; odmien daje " + form + ")"
                    form = table_form
                checked.append((form, f"imię {number} {nom} {plec} {case}{note}"))

        # A man's surname, or a woman's ending in "a", that comes back unchanged
        # matched no rule; hunspell accepts it as the nominative, so it is listed
        # by itself.
        undeclined = []
        for man, woman in SURNAMES:
            for sex, name in (("M", man), ("F", woman)):
                for case in ("D", "B"):
                    form = odmien(cli, empty, ["--plec", sex, "--przypadek", case, "", name])
                    checked.append((form, f"nazwisko {name} {sex} {case}"))
                    if (case == "D" and form == name
                            and (sex == "M" or name.endswith("a"))):
                        undeclined.append(f"{name} {sex}")

    unknown = unknown_words([f for f, _ in checked])
    rejected = [(f, what) for f, what in checked if any(w in unknown for w in f.split())]
    print(f"Sprawdzono {len(checked)} form ({len(rows)} imion, {len(SURNAMES)} par nazwisk); "
          f"hunspell pl_PL nie zna {len(rejected)}:")
    for form, what in rejected:
        print(f"  {form:24} {what}")
    print(f"Nazwiska, których żadna reguła nie odmienia ({len(undeclined)}):")
    for name in undeclined:
        print(f"  {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
