// gengedcom: writes a synthetic Polish genealogy as a GEDCOM file, for the
// benchmarks of the reader.
//
//   gengedcom -n 100000 -o big.ged [-s SEED] [-e utf8|ansel]
//
// The same options always give the same bytes: the program reads no clock, keeps
// no unordered containers and draws every random number from its own splitmix64
// generators. It streams: besides the output buffer it keeps only the families
// that still wait for their children.
//
// The tree: a few founding couples; each family gets 1 to 7 children; some
// children marry a newly created spouse, which founds the next family. So every
// person except the founders and the spouses married into the family is a child
// of some family, and the file holds exactly N persons (INDI records). Families
// are handled in the order they were founded, so the tree grows generation by
// generation; a first pass without output measures the number of generations so
// that the youngest are born around 1980.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// --- Random numbers ---------------------------------------------------------

class SplitMix64 {
public:
    explicit SplitMix64(uint64_t seed) : state_(seed) {}

    uint64_t next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A number from 0 to n - 1.
    uint32_t below(uint32_t n) { return uint32_t(((next() >> 32) * n) >> 32); }
    // A number from lo to hi, both included.
    int between(int lo, int hi) { return lo + int(below(uint32_t(hi - lo + 1))); }
    bool percent(uint32_t p) { return below(100) < p; }

private:
    uint64_t state_;
};

// --- Built-in data ----------------------------------------------------------

template <size_t N>
using Words = std::array<std::string_view, N>;

constexpr Words<50> maleNames = {
    "Jan", "Józef", "Stanisław", "Franciszek", "Wojciech", "Andrzej", "Tomasz", "Michał",
    "Antoni", "Jakub", "Kazimierz", "Władysław", "Mikołaj", "Maciej", "Paweł", "Piotr",
    "Marcin", "Łukasz", "Bartłomiej", "Szymon", "Grzegorz", "Walenty", "Wincenty", "Ignacy",
    "Feliks", "Karol", "Ludwik", "Jerzy", "Tadeusz", "Zbigniew", "Bolesław", "Mieczysław",
    "Czesław", "Zdzisław", "Bronisław", "Sebastian", "Kacper", "Błażej", "Mateusz", "Florian",
    "Roch", "Teodor", "Aleksander", "Leon", "Edward", "Henryk", "Zygmunt", "Ryszard",
    "Krzysztof", "Wawrzyniec"};

constexpr Words<50> femaleNames = {
    "Maria", "Anna", "Katarzyna", "Agnieszka", "Zofia", "Jadwiga", "Marianna", "Franciszka",
    "Helena", "Małgorzata", "Elżbieta", "Barbara", "Józefa", "Rozalia", "Magdalena", "Teresa",
    "Apolonia", "Wiktoria", "Stanisława", "Regina", "Marcjanna", "Łucja", "Cecylia", "Julianna",
    "Eleonora", "Genowefa", "Bronisława", "Władysława", "Kazimiera", "Stefania", "Irena",
    "Halina", "Krystyna", "Danuta", "Bożena", "Grażyna", "Jolanta", "Urszula", "Dorota", "Ewa",
    "Aniela", "Weronika", "Salomea", "Scholastyka", "Tekla", "Zuzanna", "Konstancja",
    "Petronela", "Emilia", "Leokadia"};

struct Surname {
    std::string_view man;
    std::string_view woman;
};

// Adjectival surnames take the feminine ending; the others stay unchanged.
constexpr std::array<Surname, 84> surnames = {{
    {"Kowalski", "Kowalska"}, {"Wiśniewski", "Wiśniewska"}, {"Wójcik", "Wójcik"},
    {"Kowalczyk", "Kowalczyk"}, {"Kamiński", "Kamińska"}, {"Lewandowski", "Lewandowska"},
    {"Zieliński", "Zielińska"}, {"Szymański", "Szymańska"}, {"Woźniak", "Woźniak"},
    {"Dąbrowski", "Dąbrowska"}, {"Kozłowski", "Kozłowska"}, {"Jankowski", "Jankowska"},
    {"Mazur", "Mazur"}, {"Wojciechowski", "Wojciechowska"}, {"Kwiatkowski", "Kwiatkowska"},
    {"Krawczyk", "Krawczyk"}, {"Kaczmarek", "Kaczmarek"}, {"Piotrowski", "Piotrowska"},
    {"Grabowski", "Grabowska"}, {"Zając", "Zając"}, {"Pawłowski", "Pawłowska"},
    {"Michalski", "Michalska"}, {"Król", "Król"}, {"Wieczorek", "Wieczorek"},
    {"Jabłoński", "Jabłońska"}, {"Wróbel", "Wróbel"}, {"Nowakowski", "Nowakowska"},
    {"Majewski", "Majewska"}, {"Olszewski", "Olszewska"}, {"Stępień", "Stępień"},
    {"Malinowski", "Malinowska"}, {"Jaworski", "Jaworska"}, {"Adamczyk", "Adamczyk"},
    {"Dudek", "Dudek"}, {"Nowicki", "Nowicka"}, {"Pawlak", "Pawlak"}, {"Górski", "Górska"},
    {"Witkowski", "Witkowska"}, {"Walczak", "Walczak"}, {"Sikora", "Sikora"},
    {"Baran", "Baran"}, {"Rutkowski", "Rutkowska"}, {"Michalak", "Michalak"},
    {"Szewczyk", "Szewczyk"}, {"Ostrowski", "Ostrowska"}, {"Tomaszewski", "Tomaszewska"},
    {"Pietrzak", "Pietrzak"}, {"Duda", "Duda"}, {"Zalewski", "Zalewska"},
    {"Wróblewski", "Wróblewska"}, {"Jasiński", "Jasińska"}, {"Marczak", "Marczak"},
    {"Bąk", "Bąk"}, {"Zawadzki", "Zawadzka"}, {"Sadowski", "Sadowska"},
    {"Jakubowski", "Jakubowska"}, {"Włodarczyk", "Włodarczyk"}, {"Chmielewski", "Chmielewska"},
    {"Borkowski", "Borkowska"}, {"Sokołowski", "Sokołowska"}, {"Szczepański", "Szczepańska"},
    {"Sawicki", "Sawicka"}, {"Kucharski", "Kucharska"}, {"Lis", "Lis"},
    {"Maciejewski", "Maciejewska"}, {"Kubiak", "Kubiak"}, {"Kalinowski", "Kalinowska"},
    {"Mazurek", "Mazurek"}, {"Wysocki", "Wysocka"}, {"Kołodziej", "Kołodziej"},
    {"Łuczak", "Łuczak"}, {"Żak", "Żak"}, {"Żukowski", "Żukowska"},
    {"Ślusarczyk", "Ślusarczyk"}, {"Świątek", "Świątek"}, {"Ćwik", "Ćwik"},
    {"Łabędzki", "Łabędzka"}, {"Ździebło", "Ździebło"}, {"Śliwa", "Śliwa"},
    {"Żmuda", "Żmuda"}, {"Łukasik", "Łukasik"}, {"Biały", "Biała"},
    {"Czarny", "Czarna"}, {"Wesoły", "Wesoła"},
}};

constexpr Words<64> places = {
    "Wojnicz", "Zakliczyn", "Tarnów", "Łęg Tarnowski", "Żabno", "Bochnia", "Kraków",
    "Nowy Sącz", "Dąbrowa Tarnowska", "Gorlice", "Ryglice", "Tuchów", "Pilzno", "Dębica",
    "Ropczyce", "Brzesko", "Limanowa", "Myślenice", "Wieliczka", "Wadowice", "Oświęcim",
    "Żywiec", "Sucha Beskidzka", "Rabka", "Nowy Targ", "Zakopane", "Krosno", "Jasło", "Sanok",
    "Rzeszów", "Łańcut", "Przeworsk", "Jarosław", "Przemyśl", "Mielec", "Kolbuszowa",
    "Sandomierz", "Opatów", "Kielce", "Chęciny", "Miechów", "Proszowice", "Słomniki", "Olkusz",
    "Wolbrom", "Pińczów", "Busko-Zdrój", "Staszów", "Połaniec", "Szczucin", "Ćmielów", "Łódź",
    "Częstochowa", "Łowicz", "Sieradz", "Kalisz", "Gniezno", "Poznań", "Toruń", "Płock",
    "Lublin", "Zamość", "Świdnica", "Środa Śląska"};

// The first ones were common in every century, the rest only from the late 19th on.
constexpr Words<30> menJobs = {
    "rolnik", "kowal", "młynarz", "szewc", "cieśla", "tkacz", "karczmarz", "organista",
    "kołodziej", "bednarz", "garncarz", "rzeźnik", "krawiec", "murarz", "wójt", "sołtys",
    "zagrodnik", "komornik", "parobek", "stolarz", "leśniczy", "żołnierz", "piekarz",
    "kolejarz", "górnik", "urzędnik pocztowy", "nauczyciel", "lekarz", "ślusarz",
    "inżynier"};
constexpr int menJobsOfOld = 23;
constexpr Words<16> womenJobs = {
    "gospodyni", "służąca", "krawcowa", "akuszerka", "praczka", "kucharka", "szwaczka",
    "przędzarka", "tkaczka", "gospodyni domowa", "nauczycielka", "pielęgniarka",
    "urzędniczka", "sprzedawczyni", "lekarka", "telefonistka"};
constexpr int womenJobsOfOld = 10;

// Note sentences, each for a man and for a woman.
struct Sentence {
    std::string_view man;
    std::string_view woman;
};
constexpr std::array<Sentence, 10> noteSentences = {{
    {"Według tradycji rodzinnej przybył w te strony z okolic Sandomierza po wielkim pożarze.",
     "Według tradycji rodzinnej przybyła w te strony z okolic Sandomierza po wielkim pożarze."},
    {"Zapis w księdze jest częściowo nieczytelny, nazwisko odczytano z trudem.",
     "Zapis w księdze jest częściowo nieczytelny, nazwisko odczytano z trudem."},
    {"Był świadkiem na ślubie swojego młodszego brata.",
     "Była świadkiem na ślubie swojej młodszej siostry."},
    {"Służył trzy lata w wojsku, po powrocie objął gospodarstwo po ojcu.",
     "Przez kilka lat pracowała na dworze, po ślubie prowadziła gospodarstwo."},
    {"Informacje o nim pochodzą z relacji rodzinnej spisanej po latach.",
     "Informacje o niej pochodzą z relacji rodzinnej spisanej po latach."},
    {"Nazwisko w starszych księgach zapisywano w kilku różnych formach.",
     "Nazwisko w starszych księgach zapisywano w kilku różnych formach."},
    {"Umiał czytać i pisać, co w jego wsi było wówczas rzadkością.",
     "Umiała czytać i pisać, co w jej wsi było wówczas rzadkością."},
    {"Zachowała się jego fotografia z żoną i dziećmi przed domem.",
     "Zachowała się jej fotografia z mężem i dziećmi przed domem."},
    {"Po śmierci żony zamieszkał u najstarszej córki.",
     "Po śmierci męża zamieszkała u najstarszego syna."},
    {"Ufundował krzyż przydrożny, który stoi do dziś przy drodze do kościoła.",
     "Ufundowała chorągiew dla kościoła parafialnego."},
}};

constexpr Words<12> monthAbbreviations = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr Words<12> monthGenitives = {"stycznia", "lutego",   "marca",     "kwietnia",
                                      "maja",     "czerwca",  "lipca",     "sierpnia",
                                      "września", "października", "listopada", "grudnia"};
constexpr Words<12> monthNominatives = {"styczeń", "luty",     "marzec",      "kwiecień",
                                        "maj",     "czerwiec", "lipiec",      "sierpień",
                                        "wrzesień", "październik", "listopad", "grudzień"};

// Each place has four sources: its parish books of baptisms, marriages and deaths,
// and the civil registry used for events from 1946 on.
enum Book { Baptisms = 0, Marriages = 1, Deaths = 2, CivilRegistry = 3 };

constexpr int booksPerPlace = 4;
constexpr int civilRegistryFrom = 1946;
// The mean number of children per family, in hundredths.
constexpr uint64_t meanChildren100 = 353;
constexpr int presentYear = 2020;
// Years from the birth of the parents to the birth of their children, on average.
constexpr int generationYears = 30;

// --- Calendar -----------------------------------------------------------------

struct Date {
    int year = 0;
    int month = 1;
    int day = 1;
};

bool leapYear(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leapYear(y) ? 29 : days[m - 1];
}

Date addDays(Date d, int n)
{
    d.day += n;
    while (d.day > daysInMonth(d.year, d.month)) {
        d.day -= daysInMonth(d.year, d.month);
        if (++d.month > 12) {
            d.month = 1;
            ++d.year;
        }
    }
    return d;
}

Date randomDayOf(SplitMix64 &rng, int year)
{
    Date d;
    d.year = year;
    d.month = rng.between(1, 12);
    d.day = rng.between(1, daysInMonth(year, d.month));
    return d;
}

// --- Output -------------------------------------------------------------------

// The output buffer, written out between records. Text is built in UTF-8 and,
// for ANSEL files, re-encoded when a chunk is written.
class Output {
public:
    Output(FILE *file, bool ansel) : file_(file), ansel_(ansel) { buf_.reserve(chunk + 4096); }

    void add(std::string_view s) { buf_.append(s); }
    void add(char c) { buf_.push_back(c); }
    void add(uint64_t n)
    {
        char tmp[24];
        const auto r = std::to_chars(tmp, tmp + sizeof tmp, n);
        buf_.append(tmp, size_t(r.ptr - tmp));
    }
    void add(int n) { add(uint64_t(n)); }
    void add(uint32_t n) { add(uint64_t(n)); }
    // A cross-reference such as @I12@.
    void ref(char kind, uint64_t id)
    {
        buf_.push_back('@');
        buf_.push_back(kind);
        add(id);
        buf_.push_back('@');
    }
    void line(std::string_view head, std::string_view value)
    {
        add(head);
        add(value);
        add('\n');
    }
    void refLine(std::string_view head, char kind, uint64_t id)
    {
        add(head);
        ref(kind, id);
        add('\n');
    }

    // Called after each record: writes the buffer out once it is large.
    void recordDone()
    {
        if (buf_.size() >= chunk)
            flush();
    }
    bool finish()
    {
        flush();
        return std::fflush(file_) == 0 && !failed_;
    }
    uint64_t bytesWritten() const { return written_; }

private:
    static constexpr size_t chunk = size_t(1) << 20;

    void flush()
    {
        const std::string &out = ansel_ ? toAnsel() : buf_;
        if (std::fwrite(out.data(), 1, out.size(), file_) != out.size())
            failed_ = true;
        written_ += out.size();
        buf_.clear();
    }

    // Polish letters in ANSEL: the combining mark first, then the base letter;
    // ł and Ł have letters of their own.
    const std::string &toAnsel()
    {
        converted_.clear();
        const size_t n = buf_.size();
        for (size_t i = 0; i < n; ++i) {
            const unsigned char c = static_cast<unsigned char>(buf_[i]);
            if (c < 0x80) {
                converted_.push_back(char(c));
                continue;
            }
            const unsigned cp = i + 1 < n && (c & 0xE0) == 0xC0
                ? ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(buf_[i + 1]) & 0x3Fu)
                : 0;
            ++i;
            switch (cp) {
            case 0x0105: converted_.append("\xF1" "a"); break; // ą
            case 0x0104: converted_.append("\xF1" "A"); break;
            case 0x0119: converted_.append("\xF1" "e"); break; // ę
            case 0x0118: converted_.append("\xF1" "E"); break;
            case 0x0107: converted_.append("\xE2" "c"); break; // ć
            case 0x0106: converted_.append("\xE2" "C"); break;
            case 0x0144: converted_.append("\xE2" "n"); break; // ń
            case 0x0143: converted_.append("\xE2" "N"); break;
            case 0x00F3: converted_.append("\xE2" "o"); break; // ó
            case 0x00D3: converted_.append("\xE2" "O"); break;
            case 0x015B: converted_.append("\xE2" "s"); break; // ś
            case 0x015A: converted_.append("\xE2" "S"); break;
            case 0x017A: converted_.append("\xE2" "z"); break; // ź
            case 0x0179: converted_.append("\xE2" "Z"); break;
            case 0x017C: converted_.append("\xE7" "z"); break; // ż
            case 0x017B: converted_.append("\xE7" "Z"); break;
            case 0x0142: converted_.push_back('\xB1'); break; // ł
            case 0x0141: converted_.push_back('\xA1'); break; // Ł
            default:
                // Every text of this program is ASCII or Polish; anything else
                // is a mistake in its tables.
                std::fprintf(stderr, "gengedcom: no ANSEL form for U+%04X\n", cp);
                std::abort();
            }
        }
        return converted_;
    }

    FILE *file_;
    bool ansel_;
    bool failed_ = false;
    uint64_t written_ = 0;
    std::string buf_;
    std::string converted_;
};

// --- The genealogy --------------------------------------------------------------

struct Options {
    uint64_t persons = 10000;
    uint64_t seed = 1;
    bool ansel = false;
};

// A family that has been founded (its couple is written) and waits for its
// children.
struct PendingFamily {
    uint32_t id = 0;
    uint32_t husband = 0;
    uint32_t wife = 0;
    uint16_t surname = 0; // the husband's, passed on to the children
    uint16_t place = 0;   // where the family lives
    uint16_t marriagePlace = 0;
    int16_t marriageYear = 0;
    uint16_t generation = 0; // of the couple; their children are one more
};

enum class Sex { Man, Woman };

// Everything written about one person.
struct Person {
    uint32_t id = 0;
    Sex sex = Sex::Man;
    uint16_t name = 0;
    int16_t secondName = -1;
    uint16_t surname = 0;
    Date birth;
    uint16_t birthPlace = 0;
    bool dead = false;
    Date death;
    uint16_t deathPlace = 0;
    int16_t job = -1;
    uint32_t childOf = 0;  // family id, 0 for none
    uint32_t spouseIn = 0; // family id, 0 for none
};

class Generator {
public:
    Generator(const Options &options, Output *out, int firstYear)
        : opt_(options),
          out_(out),
          firstYear_(firstYear),
          structure_(options.seed),
          content_(options.seed ^ 0x6A09E667F3BCC908ULL)
    {
    }

    // Writes the whole file (or, without output, only builds the tree) and
    // returns the number of the youngest generation (the founders are 0).
    int run()
    {
        if (out_)
            writeHeader();
        const uint64_t n = opt_.persons;
        // A few founding couples; each needs room for itself and one child.
        const uint64_t founders = std::min<uint64_t>(std::clamp<uint64_t>(n / 2500, 2, 8), n / 3);
        remaining_ = n;
        if (founders == 0) {
            // Too few persons for a family: lone persons.
            while (remaining_ > 0) {
                --remaining_;
                Person p = newFounder(uint32_t(++lastPerson_), Sex(content_.below(2)));
                decideLife(p, 0);
                if (out_)
                    writePerson(p);
            }
        }
        for (uint64_t i = 0; i < founders; ++i)
            foundCouple();
        while (!pending_.empty()) {
            const PendingFamily family = pending_.front();
            pending_.pop_front();
            raiseChildren(family);
        }
        if (out_) {
            out_->add(std::string_view("0 TRLR\n"));
            out_->recordDone();
        }
        return youngestGeneration_;
    }

private:
    // How many persons may still be created beyond one child for every family
    // that waits and the children still to come in the family being written.
    uint64_t slack(uint64_t childrenToCome) const
    {
        return remaining_ - pending_.size() - childrenToCome;
    }

    void foundCouple()
    {
        const uint32_t husbandId = uint32_t(++lastPerson_);
        const uint32_t wifeId = uint32_t(++lastPerson_);
        const uint32_t familyId = uint32_t(++lastFamily_);
        remaining_ -= 2;
        PendingFamily f;
        f.id = familyId;
        f.husband = husbandId;
        f.wife = wifeId;
        if (out_) {
            Person husband = newFounder(husbandId, Sex::Man);
            Person wife = newFounder(wifeId, Sex::Woman);
            const int year = marriageYear(std::max(husband.birth.year, wife.birth.year), 0);
            husband.spouseIn = wife.spouseIn = familyId;
            f.surname = husband.surname;
            f.place = husband.deathPlace = wife.deathPlace = husband.birthPlace;
            f.marriagePlace = wife.birthPlace;
            f.marriageYear = int16_t(year);
            decideLife(husband, year + 22);
            decideLife(wife, year + 22);
            writePerson(husband);
            writePerson(wife);
        }
        pending_.push_back(f);
    }

    Person newFounder(uint32_t id, Sex sex)
    {
        Person p;
        p.id = id;
        p.sex = sex;
        nameAnyone(p);
        p.surname = uint16_t(content_.below(surnames.size()));
        p.birth = randomDayOf(content_, firstYear_ + content_.between(-6, 6));
        p.birthPlace = uint16_t(content_.below(places.size()));
        p.deathPlace = p.birthPlace;
        return p;
    }

    // Called when the first family of a generation leaves the queue; then every
    // family of that generation waits in the queue and none of the next. When
    // the remaining persons can be their children, at most five per family on
    // average, this is the last generation, and they are shared out exactly.
    // Otherwise children marry at a rate that leaves, after this generation and
    // the spouses, about enough persons for the children of the new families.
    void planGeneration(int generation)
    {
        currentGeneration_ = generation;
        const uint64_t families = pending_.size() + 1;
        lastGeneration_ = remaining_ <= 5 * families;
        if (lastGeneration_)
            return;
        // In hundredths of a person: the children of this generation, and each
        // marriage costing a spouse and the children of the new family.
        const uint64_t children = meanChildren100 * families;
        const uint64_t wanted = remaining_ * 100 > children
            ? (remaining_ * 100 - children) * 1000 / ((100 + meanChildren100) * children / 100)
            : 0;
        marriagePermille_ = uint32_t(std::min<uint64_t>(wanted, 550));
    }

    uint64_t childrenCount()
    {
        const uint64_t others = pending_.size();
        const uint64_t most = std::min<uint64_t>(7, remaining_ - others);
        if (lastGeneration_) {
            // Around the share of each family left, within the bounds that
            // let the families after this one take exactly the rest.
            const uint64_t least = remaining_ > 7 * others ? remaining_ - 7 * others : 1;
            const uint64_t share = (remaining_ * 100 / (others + 1) + structure_.below(100)) / 100;
            const int64_t count = int64_t(share) + structure_.between(-2, 2);
            return uint64_t(std::clamp<int64_t>(count, int64_t(least), int64_t(most)));
        }
        static constexpr int weights[7] = {12, 20, 22, 18, 12, 9, 7}; // 1 to 7 children
        int pick = int(structure_.below(100));
        uint64_t count = 1;
        while (pick >= weights[count - 1]) {
            pick -= weights[count - 1];
            ++count;
        }
        count = std::min(count, most);
        // The last waiting family must not leave exactly one person over: one
        // person cannot found a family of their own.
        if (others == 0 && remaining_ - count == 1)
            count = count < most ? count + 1 : count - 1;
        return count;
    }

    void raiseChildren(const PendingFamily &family)
    {
        if (family.generation != currentGeneration_)
            planGeneration(family.generation);
        const uint64_t count = childrenCount();

        struct Child {
            uint32_t id;
            uint32_t spouse; // 0 when the child does not marry
            uint32_t family;
        };
        std::array<Child, 7> children{};
        for (uint64_t j = 0; j < count; ++j) {
            Child &c = children[j];
            c.id = uint32_t(++lastPerson_);
            --remaining_;
            const uint64_t toCome = count - j - 1;
            // Should the queue run dry with persons left, the last child
            // marries so that the tree goes on.
            const bool lastChance = pending_.empty() && toCome == 0 && remaining_ > 0;
            const bool marries = slack(toCome) >= 2
                && (lastChance || (!lastGeneration_ && structure_.below(1000) < marriagePermille_));
            if (marries) {
                c.spouse = uint32_t(++lastPerson_);
                --remaining_;
                c.family = uint32_t(++lastFamily_);
                PendingFamily f;
                f.id = c.family;
                f.generation = uint16_t(family.generation + 1);
                pending_.push_back(f); // filled in below when writing
            }
        }
        youngestGeneration_ = std::max(youngestGeneration_, family.generation + 1);
        if (!out_)
            return;

        writeFamily(family, children.data(), count);
        // The families founded by these children are the last ones queued.
        size_t queued = pending_.size();
        for (uint64_t j = count; j-- > 0;) {
            if (children[j].spouse)
                --queued;
        }
        int year = family.marriageYear + content_.between(1, 2);
        for (uint64_t j = 0; j < count; ++j) {
            const Child &c = children[j];
            Person p;
            p.id = c.id;
            p.sex = content_.percent(51) ? Sex::Man : Sex::Woman;
            nameAnyone(p);
            p.surname = family.surname;
            // Nobody is born after the present, but the children come after
            // the wedding.
            p.birth = randomDayOf(content_, std::max<int>(family.marriageYear + 1, std::min(year, presentYear - 1)));
            year += content_.between(1, 3);
            p.birthPlace = content_.percent(85) ? family.place : uint16_t(content_.below(places.size()));
            p.deathPlace = p.birthPlace;
            p.childOf = family.id;
            if (!c.spouse) {
                decideLife(p, 0);
                writePerson(p);
                continue;
            }
            Person s;
            s.id = c.spouse;
            s.sex = p.sex == Sex::Man ? Sex::Woman : Sex::Man;
            nameAnyone(s);
            do {
                s.surname = uint16_t(content_.below(surnames.size()));
            } while (s.surname == p.surname);
            const int married = marriageYear(p.birth.year, family.generation + 1);
            s.birth = randomDayOf(content_, std::min(p.birth.year + content_.between(-4, 4), married - 17));
            s.birthPlace = uint16_t(content_.below(places.size()));
            const Person &husband = p.sex == Sex::Man ? p : s;
            const Person &wife = p.sex == Sex::Man ? s : p;
            PendingFamily &f = pending_[queued++];
            f.husband = husband.id;
            f.wife = wife.id;
            f.surname = husband.surname;
            f.place = husband.birthPlace;
            f.marriagePlace = wife.birthPlace; // the wedding is in the bride's parish
            f.marriageYear = int16_t(married);
            p.spouseIn = s.spouseIn = f.id;
            p.deathPlace = s.deathPlace = f.place;
            // Both live at least until their youngest child could be born.
            decideLife(p, f.marriageYear + 22);
            decideLife(s, f.marriageYear + 22);
            writePerson(p);
            writePerson(s);
        }
    }

    // The year in which a person born in `born`, of the given generation,
    // marries: at 20 to 30, earlier when born later than the generation's usual
    // years and later when born earlier, so that the generations keep pace.
    int marriageYear(int born, int generation)
    {
        const int ahead = born - (firstYear_ + generationYears * generation);
        return born + std::clamp(content_.between(20, 30) - ahead / 2, 18, 40);
    }

    void nameAnyone(Person &p)
    {
        const size_t names = p.sex == Sex::Man ? maleNames.size() : femaleNames.size();
        p.name = uint16_t(content_.below(uint32_t(names)));
        p.secondName = content_.percent(20) ? int16_t(content_.below(uint32_t(names))) : int16_t(-1);
        if (p.secondName == p.name)
            p.secondName = -1;
    }

    // Decides the person's occupation and whether and when the person died;
    // aliveUntil is the first year in which death is allowed (0 for no limit).
    void decideLife(Person &p, int aliveUntil)
    {
        const int born = p.birth.year;
        int age;
        if (aliveUntil == 0 && content_.percent(18))
            age = content_.between(0, 12); // died as a child
        else
            age = content_.between(28, 94);
        int year = std::max(born + age, aliveUntil);
        p.job = -1;
        if (year - born >= 18 && content_.percent(45)) {
            const bool modern = born >= 1870;
            if (p.sex == Sex::Man)
                p.job = int16_t(content_.below(modern ? uint32_t(menJobs.size()) : menJobsOfOld));
            else
                p.job = int16_t(content_.below(modern ? uint32_t(womenJobs.size()) : womenJobsOfOld));
        }
        if (year >= presentYear) {
            // Still alive, unless born so long ago that nobody is.
            if (born > presentYear - 100)
                return;
            year = presentYear - 1 - int(content_.below(10));
        }
        p.dead = true;
        p.death = randomDayOf(content_, std::max(year, born));
        // Not before the christening, which is up to two weeks after the birth.
        const Date christened = addDays(p.birth, 14);
        if (std::tie(p.death.year, p.death.month, p.death.day)
            <= std::tie(christened.year, christened.month, christened.day))
            p.death = addDays(christened, content_.between(1, 60));
    }

    // --- Writing ---

    void writeHeader()
    {
        Output &o = *out_;
        o.add(std::string_view("0 HEAD\n1 SOUR POTOMNIK\n2 NAME Potomnik gengedcom\n2 VERS 1\n"
                               "1 SUBM @U1@\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n"));
        o.line("1 CHAR ", opt_.ansel ? "ANSEL" : "UTF-8");
        o.add(std::string_view("1 LANG Polish\n1 NOTE Syntetyczne dane testowe: "));
        o.add(opt_.persons);
        o.add(std::string_view(" osób, ziarno "));
        o.add(opt_.seed);
        o.add(std::string_view(".\n0 @U1@ SUBM\n1 NAME Potomnik\n"));
        static constexpr std::string_view titles[booksPerPlace] = {
            "Księga urodzeń i chrztów parafii ", "Księga zaślubin parafii ",
            "Księga zmarłych parafii ", "Akta stanu cywilnego Urzędu Stanu Cywilnego, "};
        for (size_t p = 0; p < places.size(); ++p) {
            for (int b = 0; b < booksPerPlace; ++b) {
                o.add(std::string_view("0 "));
                o.ref('S', sourceId(uint16_t(p), Book(b)));
                o.add(std::string_view(" SOUR\n1 TITL "));
                o.add(titles[b]);
                o.add(places[p]);
                o.add('\n');
            }
            o.recordDone();
        }
    }

    static uint32_t sourceId(uint16_t place, Book book) { return uint32_t(place) * booksPerPlace + book + 1; }

    void writeDate(const Date &d)
    {
        Output &o = *out_;
        o.add(std::string_view("2 DATE "));
        const uint32_t style = content_.below(100);
        if (style < 60) { // 12 MAR 1900
            o.add(d.day);
            o.add(' ');
            o.add(monthAbbreviations[size_t(d.month - 1)]);
            o.add(' ');
        } else if (style < 70) { // MAR 1900
            o.add(monthAbbreviations[size_t(d.month - 1)]);
            o.add(' ');
        } else if (style < 80) { // 1900
        } else if (style < 88) { // ABT 1900
            o.add(std::string_view("ABT "));
        } else if (style < 91) { // BEF 12 MAR 1900
            o.add(std::string_view("BEF "));
            o.add(d.day);
            o.add(' ');
            o.add(monthAbbreviations[size_t(d.month - 1)]);
            o.add(' ');
        } else if (style < 94) { // AFT MAR 1900
            o.add(std::string_view("AFT "));
            o.add(monthAbbreviations[size_t(d.month - 1)]);
            o.add(' ');
        } else if (style < 98) { // 12 marca 1900
            o.add(d.day);
            o.add(' ');
            o.add(monthGenitives[size_t(d.month - 1)]);
            o.add(' ');
        } else { // marzec 1900
            o.add(monthNominatives[size_t(d.month - 1)]);
            o.add(' ');
        }
        o.add(d.year);
        o.add('\n');
    }

    // Births, marriages and deaths from 1946 on are cited from the civil
    // registry (civil), christenings and burials always from the parish books.
    void writeCitation(uint16_t place, Book book, int year, bool civil)
    {
        Output &o = *out_;
        if (civil && year >= civilRegistryFrom)
            book = CivilRegistry;
        o.refLine("2 SOUR ", 'S', sourceId(place, book));
        if (book == CivilRegistry) {
            o.add(std::string_view("3 PAGE akt nr "));
            o.add(content_.between(1, 2400));
            o.add('/');
            o.add(year);
        } else {
            o.add(std::string_view("3 PAGE s. "));
            o.add(content_.between(1, 420));
            o.add(std::string_view(", nr "));
            o.add(content_.between(1, 300));
        }
        o.add('\n');
    }

    void writeEvent(std::string_view tag, const Date &d, uint16_t place, std::string_view placeSuffix,
                    Book book, bool civil)
    {
        Output &o = *out_;
        o.add(tag);
        writeDate(d);
        o.add(std::string_view("2 PLAC "));
        o.add(places[place]);
        o.add(placeSuffix);
        o.add('\n');
        writeCitation(place, book, d.year, civil);
    }

    // A note of two or three sentences: the first two on one line continued by
    // CONC, the last one after CONT. CONC splits inside a word, never at a space.
    void writeNote(const Person &p)
    {
        std::string first;
        const auto sentence = [&](uint32_t i) {
            const Sentence &s = noteSentences[i];
            return p.sex == Sex::Man ? s.man : s.woman;
        };
        const uint32_t a = content_.below(noteSentences.size());
        const uint32_t b = (a + 1 + content_.below(noteSentences.size() - 1)) % noteSentences.size();
        first.append(sentence(a));
        first.push_back(' ');
        first.append(sentence(b));
        std::string_view rest = first;
        Output &o = *out_;
        o.add(std::string_view("1 NOTE "));
        bool firstLine = true;
        constexpr size_t width = 60;
        while (!rest.empty()) {
            size_t cut = rest.size();
            if (cut > width) {
                cut = width;
                while (cut > 1 && ((static_cast<unsigned char>(rest[cut]) & 0xC0) == 0x80
                                   || rest[cut] == ' ' || rest[cut - 1] == ' '))
                    --cut;
            }
            if (!firstLine)
                o.add(std::string_view("2 CONC "));
            o.add(rest.substr(0, cut));
            o.add('\n');
            rest.remove_prefix(cut);
            firstLine = false;
        }
        if (content_.percent(50)) {
            // A third sentence, neither of the first two.
            uint32_t c = content_.below(noteSentences.size() - 2);
            for (const uint32_t used : {std::min(a, b), std::max(a, b)})
                c += c >= used ? 1 : 0;
            o.line("2 CONT ", sentence(c));
        }
    }

    void writePerson(const Person &p)
    {
        Output &o = *out_;
        const bool man = p.sex == Sex::Man;
        const std::string_view given = man ? maleNames[p.name] : femaleNames[p.name];
        const std::string_view second =
            p.secondName < 0 ? std::string_view() : (man ? maleNames : femaleNames)[size_t(p.secondName)];
        const std::string_view surname = man ? surnames[p.surname].man : surnames[p.surname].woman;

        o.add(std::string_view("0 "));
        o.ref('I', p.id);
        o.add(std::string_view(" INDI\n1 NAME "));
        o.add(given);
        if (!second.empty()) {
            o.add(' ');
            o.add(second);
        }
        o.add(std::string_view(" /"));
        o.add(surname);
        o.add(std::string_view("/\n"));
        if (content_.percent(40)) {
            o.add(std::string_view("2 GIVN "));
            o.add(given);
            if (!second.empty()) {
                o.add(' ');
                o.add(second);
            }
            o.line("\n2 SURN ", surname);
        }
        o.add(man ? std::string_view("1 SEX M\n") : std::string_view("1 SEX F\n"));
        writeEvent("1 BIRT\n", p.birth, p.birthPlace, {}, Baptisms, true);
        writeEvent("1 CHR\n", addDays(p.birth, int(content_.below(15))), p.birthPlace, {}, Baptisms, false);
        if (p.job >= 0)
            o.line("1 OCCU ", man ? menJobs[size_t(p.job)] : womenJobs[size_t(p.job)]);
        if (p.dead) {
            writeEvent("1 DEAT\n", p.death, p.deathPlace, {}, Deaths, true);
            const Date burial = addDays(p.death, content_.between(1, 4));
            writeEvent("1 BURI\n", burial, p.deathPlace,
                       burial.year >= 1950 ? std::string_view(", cmentarz komunalny")
                                           : std::string_view(", cmentarz parafialny"),
                       Deaths, false);
        }
        if (content_.percent(8))
            writeNote(p);
        uint32_t object = 0;
        const uint32_t portrait = content_.below(100);
        if (portrait < 10) {
            o.add(std::string_view("1 OBJE\n2 FORM jpg\n2 FILE portrety/I"));
            o.add(p.id);
            o.add(std::string_view(".jpg\n2 _PRIM Y\n"));
        } else if (portrait < 12) {
            object = uint32_t(++lastObject_);
            o.refLine("1 OBJE ", 'O', object);
        }
        if (p.childOf)
            o.refLine("1 FAMC ", 'F', p.childOf);
        if (p.spouseIn)
            o.refLine("1 FAMS ", 'F', p.spouseIn);
        if (object) {
            o.add(std::string_view("0 "));
            o.ref('O', object);
            o.add(std::string_view(" OBJE\n1 FORM jpg\n1 FILE portrety/O"));
            o.add(object);
            o.add(std::string_view(".jpg\n1 TITL "));
            o.add(given);
            o.add(' ');
            o.add(surname);
            o.add('\n');
        }
        o.recordDone();
    }

    template <typename Child>
    void writeFamily(const PendingFamily &f, const Child *children, uint64_t count)
    {
        Output &o = *out_;
        o.add(std::string_view("0 "));
        o.ref('F', f.id);
        o.add(std::string_view(" FAM\n"));
        o.refLine("1 HUSB ", 'I', f.husband);
        o.refLine("1 WIFE ", 'I', f.wife);
        for (uint64_t j = 0; j < count; ++j)
            o.refLine("1 CHIL ", 'I', children[j].id);
        writeEvent("1 MARR\n", randomDayOf(content_, f.marriageYear), f.marriagePlace, {}, Marriages, true);
        o.recordDone();
    }

    const Options &opt_;
    Output *out_;
    int firstYear_;
    SplitMix64 structure_;
    SplitMix64 content_;
    std::deque<PendingFamily> pending_;
    uint64_t remaining_ = 0;
    uint64_t lastPerson_ = 0;
    uint64_t lastFamily_ = 0;
    uint64_t lastObject_ = 0;
    int youngestGeneration_ = 0;
    int currentGeneration_ = -1;
    bool lastGeneration_ = false;
    uint32_t marriagePermille_ = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Writes a synthetic Polish genealogy as a GEDCOM file; the same options "
        u"always give the same bytes."_s);
    parser.addHelpOption();
    const QCommandLineOption personsOption({u"n"_s, u"persons"_s},
                                           u"Number of persons (INDI records), default 10000."_s,
                                           u"N"_s, u"10000"_s);
    const QCommandLineOption outputOption({u"o"_s, u"output"_s},
                                          u"Output file; standard output when omitted or -."_s,
                                          u"FILE"_s, u"-"_s);
    const QCommandLineOption seedOption({u"s"_s, u"seed"_s}, u"Seed of the random numbers, default 1."_s,
                                        u"SEED"_s, u"1"_s);
    const QCommandLineOption encodingOption({u"e"_s, u"encoding"_s},
                                            u"utf8 (default) or ansel."_s, u"ENCODING"_s, u"utf8"_s);
    parser.addOptions({personsOption, outputOption, seedOption, encodingOption});
    parser.process(app);

    Options opt;
    bool ok = false;
    opt.persons = parser.value(personsOption).toULongLong(&ok);
    if (!ok || opt.persons > 100'000'000) {
        std::fprintf(stderr, "gengedcom: the number of persons must be 0 to 100000000\n");
        return 2;
    }
    opt.seed = parser.value(seedOption).toULongLong(&ok);
    if (!ok) {
        std::fprintf(stderr, "gengedcom: the seed must be a whole number\n");
        return 2;
    }
    const QString encoding = parser.value(encodingOption).toLower();
    if (encoding != u"utf8"_s && encoding != u"ansel"_s) {
        std::fprintf(stderr, "gengedcom: the encoding must be utf8 or ansel\n");
        return 2;
    }
    opt.ansel = encoding == u"ansel"_s;

    // First only the shape of the tree, to date the founders so that the
    // youngest generation is born around 1980.
    const int generations = Generator(opt, nullptr, 0).run();
    const int firstYear = 1980 - generationYears * generations;

    const QString path = parser.value(outputOption);
    FILE *file = path == u"-"_s ? stdout : std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file) {
        std::fprintf(stderr, "gengedcom: cannot write %s\n", qPrintable(path));
        return 1;
    }
    Output out(file, opt.ansel);
    Generator(opt, &out, firstYear).run();
    bool written = out.finish();
    if (file != stdout)
        written = std::fclose(file) == 0 && written;
    if (!written) {
        std::fprintf(stderr, "gengedcom: writing %s failed\n", qPrintable(path));
        return 1;
    }
    std::fprintf(stderr, "gengedcom: %llu persons, %d generations from %d, %llu bytes\n",
                 static_cast<unsigned long long>(opt.persons), generations + 1, firstYear,
                 static_cast<unsigned long long>(out.bytesWritten()));
    return 0;
}
