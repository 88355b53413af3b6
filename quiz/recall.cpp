// SPDX-License-Identifier: GPL-3.0-or-later
#include "recall.h"

#include "capitals.h"
#include "namevariants.h"
#include "neighbours.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace quiz::recall {
namespace {

// No name in use is a tenth as long: anything longer is not worth reading.
constexpr std::size_t kMaxWritten = 256;
// A slip is forgiven in names at least this long, once normalised.
constexpr std::size_t kSlipLength = 6;

// ---------------------------------------------------------------- normalising

// Code point by code point, from UTF-8; nothing for bytes that are not UTF-8 (overlong forms and
// surrogates included).
std::optional<std::u32string> decode(std::string_view s)
{
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        char32_t c;
        int extra;
        if (b < 0x80) {
            c = b;
            extra = 0;
        } else if (b >= 0xC2 && b < 0xE0) {
            c = b & 0x1F;
            extra = 1;
        } else if (b >= 0xE0 && b < 0xF0) {
            c = b & 0x0F;
            extra = 2;
        } else if (b >= 0xF0 && b < 0xF5) {
            c = b & 0x07;
            extra = 3;
        } else {
            return std::nullopt;
        }
        if (i + std::size_t(extra) >= s.size() + (extra ? 0 : 1))
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto t = static_cast<unsigned char>(s[i + std::size_t(k)]);
            if ((t & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (t & 0x3F);
        }
        if ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c < 0xE000))
            return std::nullopt;
        out.push_back(c);
        i += std::size_t(extra) + 1;
    }
    return out;
}

// Latin-1 and Latin Extended-A letters, U+00C0 to U+017F, as the plain lower-case letter they
// carry; '*' for those written with two ('æ', 'œ', 'ß'), ' ' for the signs among them.
constexpr std::string_view kLatin =
    "aaaaaa*ceeeeiiii" "dnooooo ouuuuyt*" "aaaaaa*ceeeeiiii" "dnooooo ouuuuyty" // C0-FF
    "aaaaaaccccccccdd" "ddeeeeeeeeeegggg" "gggghhhhiiiiiiii" "ii**jjkkklllllll" // 100-13F
    "lllnnnnnnnnnoooo" "oo**rrrrrrssssss" "ssttttttuuuuuuuu" "uuuuwwyyyzzzzzzs"; // 140-17F

bool separator(char32_t c)
{
    if (c < 0x80)
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
    return (c >= 0x80 && c < 0xC0) || c == 0xD7 || c == 0xF7 || (c >= 0x2B9 && c <= 0x2BF) || // apostrophes ʼ ʻ
           (c >= 0x2000 && c < 0x2070) || c == 0x3000 || c == 0xFEFF || c == 0x060C || c == 0x061B ||
           c == 0x061F || (c >= 0x066A && c <= 0x066D) || c == 0x06D4;
}

// Appends what counts of c to a word: its letter without case or accent, Arabic's letters in
// one form each (hamza's seats, tā' marbūṭa, alif maqṣūra), nothing for marks and tatweel.
void fold(char32_t c, std::u32string &word)
{
    if (c >= 'A' && c <= 'Z') {
        word.push_back(c - 'A' + 'a');
    } else if (c < 0x80) {
        word.push_back(c);
    } else if (c >= 0xC0 && c < 0x180) {
        const char l = kLatin[c - 0xC0];
        if (l == '*') {
            const bool ae = c == 0xC6 || c == 0xE6;
            const bool oe = c == 0x152 || c == 0x153;
            const bool ij = c == 0x132 || c == 0x133;
            word += ae ? U"ae" : oe ? U"oe" : ij ? U"ij" : U"ss";
        } else if (l != ' ') {
            word.push_back(char32_t(l));
        }
    } else if ((c >= 0x300 && c < 0x370) || (c >= 0x64B && c <= 0x65F) || c == 0x670 || c == 0x640) {
        // combining accents, harakat, the dagger alif, tatweel
    } else if (c == 0x622 || c == 0x623 || c == 0x625 || c == 0x671) {
        word.push_back(0x627); // آ أ إ ٱ: ا
    } else if (c == 0x629) {
        word.push_back(0x647); // ة: ه
    } else if (c == 0x649 || c == 0x626 || c == 0x6CC) {
        word.push_back(0x64A); // ى ئ ی: ي
    } else if (c == 0x624) {
        word.push_back(0x648); // ؤ: و
    } else if (c == 0x6A9) {
        word.push_back(0x643); // ک: ك
    } else {
        word.push_back(c);
    }
}

bool isArticle(const std::u32string &w)
{
    static constexpr std::u32string_view kArticles[] = {U"le", U"la", U"les", U"l", U"the", U"o", U"a", U"os", U"as"};
    return std::find(std::begin(kArticles), std::end(kArticles), w) != std::end(kArticles);
}

// The letters that count of a text: without case, accents, spaces, hyphens, apostrophes or a
// leading article ("le", "l'", "the", "os"...), Arabic's "ال" taken off each word. Nothing for
// text that is not UTF-8.
std::optional<std::u32string> normalise(std::string_view text)
{
    const std::optional<std::u32string> points = decode(text);
    if (!points)
        return std::nullopt;
    std::vector<std::u32string> words(1);
    for (char32_t c : *points) {
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return std::nullopt; // no one writes control characters
        if (separator(c)) {
            if (!words.back().empty())
                words.emplace_back();
        } else {
            fold(c, words.back());
        }
    }
    if (words.back().empty())
        words.pop_back();
    std::u32string key;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::u32string_view w = words[i];
        if (i == 0 && words.size() > 1 && isArticle(words[i]))
            continue;
        if (w.size() > 3 && w[0] == 0x627 && w[1] == 0x644)
            w.remove_prefix(2);
        key += w;
    }
    return key;
}

// True when b is a with exactly one slip: a letter missing, extra or wrong, or two neighbouring
// letters swapped (optimal string alignment distance 1).
bool oneSlip(std::u32string_view a, std::u32string_view b)
{
    if (a.size() > b.size())
        std::swap(a, b);
    if (b.size() - a.size() > 1)
        return false;
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i])
        ++i;
    if (a.size() == b.size()) {
        if (i == a.size())
            return false; // the same
        if (a.substr(i + 1) == b.substr(i + 1))
            return true; // one letter wrong
        return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
    }
    return a.substr(i) == b.substr(i + 1); // one letter extra
}

// ---------------------------------------------------------------- the names' tables

struct Entry {
    std::u32string key;
    int number;
    const char *name;
};

struct Tables {
    // [edition][capital][language]
    std::vector<Entry> names[2][2][kLanguages.size()];
    const std::vector<Entry> &of(Edition e, bool capital, Language l) const
    {
        return names[std::size_t(e)][capital][std::size_t(l)];
    }
};

Tables buildTables()
{
    Tables t;
    for (Edition edition : kEditions)
        for (Language language : kLanguages) {
            auto &countries = t.names[std::size_t(edition)][0][std::size_t(language)];
            auto &capitals = t.names[std::size_t(edition)][1][std::size_t(language)];
            const std::vector<int> numbers = editionCountries(edition);
            for (const NameVariant &v : nameVariants(language))
                if (inEdition(v, edition) && std::find(numbers.begin(), numbers.end(), v.number) != numbers.end())
                    if (std::optional<std::u32string> key = normalise(v.name); key && !key->empty())
                        (v.capital ? capitals : countries).push_back({std::move(*key), v.number, v.name});
        }
    return t;
}

// Made on the first answer judged, not before the first frame.
const Tables &tables()
{
    static const Tables t = buildTables();
    return t;
}

const Entry *find(const std::vector<Entry> &names, const std::u32string &key, int n)
{
    for (const Entry &e : names)
        if (e.number == n && e.key == key)
            return &e;
    return nullptr;
}

const Entry *findOther(const std::vector<Entry> &names, const std::u32string &key, int n)
{
    for (const Entry &e : names)
        if (e.number != n && e.key == key)
            return &e;
    return nullptr;
}

// ---------------------------------------------------------------- choices

// SplitMix64: the same draws on every machine and library, unlike std::shuffle.
struct Draw {
    std::uint64_t state;
    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    void shuffle(std::vector<int> &v)
    {
        for (std::size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[std::size_t(next() % i)]);
    }
};

double dotDistance(int a, int b, Edition edition)
{
    const Country &ca = country(a, edition), &cb = country(b, edition);
    return std::hypot(double(ca.dotLeft - cb.dotLeft), double(ca.dotTop - cb.dotTop));
}

bool contains(std::span<const int> list, int n)
{
    return std::find(list.begin(), list.end(), n) != list.end();
}

// The candidates among `source` for country n, nearest first: its neighbours, then its region's
// countries, each drawn in an order of the seed's, then the others by their dots' distance.
std::vector<int> nearOnes(int n, Edition edition, const std::vector<int> &source, Draw &draw)
{
    std::vector<int> byLand, byRegion, others;
    const Region region = regionOf(n);
    for (int m : source) {
        if (contains(landNeighbours(n, edition), m))
            byLand.push_back(m);
        else if (regionOf(m) == region)
            byRegion.push_back(m);
        else
            others.push_back(m);
    }
    draw.shuffle(byLand);
    draw.shuffle(byRegion);
    std::stable_sort(others.begin(), others.end(),
                     [&](int a, int b) { return dotDistance(n, a, edition) < dotDistance(n, b, edition); });
    byLand.insert(byLand.end(), byRegion.begin(), byRegion.end());
    byLand.insert(byLand.end(), others.begin(), others.end());
    return byLand;
}

// ---------------------------------------------------------------- sentences

std::string_view stripPrefix(std::string_view s, std::initializer_list<std::string_view> prefixes)
{
    for (std::string_view p : prefixes)
        if (s.starts_with(p))
            return s.substr(p.size());
    return s;
}

std::string_view stripSuffix(std::string_view s, std::string_view suffix)
{
    return s.ends_with(suffix) ? s.substr(0, s.size() - suffix.size()) : s;
}

// The country's name as a sentence writes it, with its article where the language gives it one
// ("le Niger", "the Gambia", "o Níger"), taken from the question that names it.
std::string sentenceName(int n, Edition edition, Language language)
{
    const std::string line = language == Language::French ? std::string(country(n, edition).question)
                                                           : questionLine(n, edition, language);
    std::string_view s = line;
    switch (language) {
    case Language::French:
        s = stripSuffix(s, " ?");
        break;
    case Language::English:
        s = stripSuffix(stripPrefix(s, {"Where is ", "Where are "}), "?");
        break;
    case Language::Portuguese:
        s = stripSuffix(stripPrefix(s, {"Onde ficam ", "Onde fica "}), "?");
        break;
    case Language::Arabic:
        s = stripSuffix(stripPrefix(s, {"أين تقع ", "أين يقع "}), "؟");
        break;
    }
    return std::string(s);
}

// "de" before a French name: "du Niger", "de la Libye", "de l'Algérie", "des Comores", "de Djibouti".
std::string frenchOf(std::string_view name)
{
    if (name.starts_with("le "))
        return "du " + std::string(name.substr(3));
    if (name.starts_with("les "))
        return "des " + std::string(name.substr(4));
    static constexpr std::string_view kVowels[] = {"A", "E", "I", "O", "U", "É", "Ê", "Î", "Ô"};
    for (std::string_view v : kVowels)
        if (name.starts_with(v))
            return "d'" + std::string(name);
    return "de " + std::string(name);
}

// "de" before a Portuguese name: "do Níger", "da Argélia", "dos Camarões", "das Comores", "de Moçambique".
std::string portugueseOf(std::string_view name)
{
    for (auto [article, of] : {std::pair{"o ", "do "}, {"a ", "da "}, {"os ", "dos "}, {"as ", "das "}})
        if (name.starts_with(article))
            return of + std::string(name.substr(std::string_view(article).size()));
    return "de " + std::string(name);
}

// The list of names in a language's way: "A, B et C", "A, B, and C", "A وB وC".
std::string joined(const std::vector<std::string> &items, Language language)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (language == Language::Arabic) {
            out += i == 0 ? "" : " و";
        } else if (i > 0) {
            const bool last = i + 1 == items.size();
            if (!last)
                out += ", ";
            else if (language == Language::English)
                out += items.size() > 2 ? ", and " : " and ";
            else
                out += language == Language::French ? " et " : " e ";
        }
        out += items[i];
    }
    return out;
}

// The region's name as the region menu gives it, in the sentence's frame.
std::string_view regionPhrase(Region region, Language language)
{
    static constexpr std::string_view kPhrases[4][5] = {
        {"d'Afrique du Nord", "d'Afrique de l'Ouest", "d'Afrique centrale", "d'Afrique de l'Est", "d'Afrique australe"},
        {"North Africa", "West Africa", "Central Africa", "East Africa", "Southern Africa"},
        {"do Norte de África", "da África Ocidental", "da África Central", "da África Oriental", "da África Austral"},
        {"شمال أفريقيا", "غرب أفريقيا", "وسط أفريقيا", "شرق أفريقيا", "الجنوب الأفريقي"},
    };
    return kPhrases[std::size_t(language)][std::size_t(region) - 1];
}

// Around the country from the north-west, clockwise by the dots: the order a reader follows on
// the map ("Algeria, Libya, Chad, Nigeria…" for Niger).
std::vector<int> aroundClockwise(int n, Edition edition)
{
    const std::span<const int> list = landNeighbours(n, edition);
    std::vector<int> out(list.begin(), list.end());
    const Country &c = country(n, edition);
    auto bearing = [&](int m) {
        const Country &o = country(m, edition);
        const double a = std::atan2(double(o.dotLeft - c.dotLeft), double(c.dotTop - o.dotTop)); // from north, clockwise
        constexpr double kNorthWest = -3.14159265358979323846 / 4;
        double from = a - kNorthWest;
        while (from < 0)
            from += 2 * 3.14159265358979323846;
        return from;
    };
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) { return bearing(a) < bearing(b); });
    return out;
}

} // namespace

Judgement judge(std::string_view written, int n, QuestionKind kind, Edition edition, Language language)
{
    Judgement j;
    if (written.size() > kMaxWritten)
        return j;
    const std::optional<std::u32string> key = normalise(written);
    if (!key || key->empty())
        return j;
    const bool capital = kind == QuestionKind::Capitals;
    const Tables &t = tables();
    const std::vector<Entry> &own = t.of(edition, capital, language);
    auto shownName = [&] { return choiceName(n, kind, edition, language); };

    if (find(own, *key, n)) {
        j.verdict = Verdict::Right;
        j.named = n;
        return j;
    }
    // Another country's name as it is written is no slip, even one letter from the right one.
    if (const Entry *other = findOther(own, *key, n)) {
        j.named = other->number;
        return j;
    }
    for (Language l : kLanguages) {
        if (l == language)
            continue;
        if (find(t.of(edition, capital, l), *key, n)) {
            j.verdict = Verdict::RightOtherLanguage;
            j.named = n;
            j.shown = shownName();
            return j;
        }
    }
    for (Language l : kLanguages)
        if (l != language)
            if (const Entry *other = findOther(t.of(edition, capital, l), *key, n)) {
                j.named = other->number;
                return j;
            }
    // One slip: the name meant is shown, the language shown's own where the slip was in it.
    for (Language l : kLanguages)
        for (const Entry &e : t.of(edition, capital, l))
            if (e.number == n && e.key.size() >= kSlipLength && oneSlip(*key, e.key)) {
                j.verdict = Verdict::RightSpelling;
                j.named = n;
                // the board's own spelling of the name meant, where it is that name
                j.shown = shownName();
                if (l == language && normalise(j.shown) != e.key)
                    j.shown = e.name;
                return j;
            }
    return j;
}

std::vector<std::string> suggestions(QuestionKind kind, Edition edition, Language language)
{
    struct Item {
        std::u32string key;
        std::string name;
    };
    std::vector<Item> items;
    for (int n : editionCountries(edition)) {
        std::string name = choiceName(n, kind, edition, language);
        std::u32string key;
        if (std::optional<std::u32string> points = decode(name))
            for (char32_t c : *points)
                if (!separator(c))
                    fold(c, key);
        items.push_back({std::move(key), std::move(name)});
    }
    std::sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
        return a.key != b.key ? a.key < b.key : a.name < b.name;
    });
    std::vector<std::string> names;
    for (Item &i : items)
        names.push_back(std::move(i.name));
    return names;
}

std::array<int, 4> fourChoices(int n, Edition edition, const std::vector<int> &pool, std::uint64_t seed)
{
    const std::vector<int> all = editionCountries(edition);
    std::vector<int> fromPool;
    for (int m : pool)
        if (m != n && contains(all, m) && !contains(fromPool, m))
            fromPool.push_back(m);
    std::sort(fromPool.begin(), fromPool.end()); // the pool's order is no part of the draw
    std::vector<int> fromEdition;
    for (int m : all)
        if (m != n)
            fromEdition.push_back(m);

    Draw draw{seed ^ (std::uint64_t(n) * 0xD1B54A32D192ED03ull)};
    std::vector<int> three;
    for (const std::vector<int> *source : {&fromPool, &fromEdition})
        for (int m : nearOnes(n, edition, *source, draw))
            if (three.size() < 3 && !contains(three, m))
                three.push_back(m);

    std::array<int, 4> four{};
    const std::size_t place = std::size_t(draw.next() % 4);
    for (std::size_t i = 0, k = 0; i < 4; ++i)
        four[i] = i == place ? n : three[k++];
    return four;
}

std::string choiceName(int n, QuestionKind kind, Edition edition, Language language)
{
    return kind == QuestionKind::Capitals ? std::string(capitalName(n, edition, language)) : oneLineCaption(n, edition, language);
}

std::span<const int> neighbours(int n, Edition edition)
{
    return landNeighbours(n, edition);
}

// Where island n lies from the country whose coast is nearest, by their dots, in eight
// directions from the east counter-clockwise: two islands off one coast are told apart.
static int compassFrom(int coast, int n, Edition edition)
{
    const Country &from = country(coast, edition), &to = country(n, edition);
    const double angle = std::atan2(double(from.dotTop - to.dotTop), double(to.dotLeft - from.dotLeft));
    return int(std::lround(angle / (std::numbers::pi / 4)) + 8) % 8;
}

std::string describe(int n, Edition edition, Language language)
{
    if (const Ocean sea = ocean(n, edition); sea != Ocean::None) {
        const int coastCountry = nearestCoast(n, edition);
        const std::string coast = sentenceName(coastCountry, edition, language);
        const bool indian = sea == Ocean::Indian;
        const std::size_t way = std::size_t(compassFrom(coastCountry, n, edition));
        switch (language) {
        case Language::French: {
            static constexpr const char *kWays[] = {"à l'est", "au nord-est", "au nord", "au nord-ouest",
                                                    "à l'ouest", "au sud-ouest", "au sud", "au sud-est"};
            return std::string("Un État insulaire de l'océan ") + (indian ? "Indien" : "Atlantique") + ", " + kWays[way] + " " +
                   frenchOf(coast) + ".";
        }
        case Language::English: {
            static constexpr const char *kWays[] = {"east", "northeast", "north", "northwest",
                                                    "west", "southwest", "south", "southeast"};
            return std::string("An island state in the ") + (indian ? "Indian" : "Atlantic") + " Ocean, " + kWays[way] + " of " + coast + ".";
        }
        case Language::Portuguese: {
            static constexpr const char *kWays[] = {"a leste", "a nordeste", "a norte", "a noroeste",
                                                    "a oeste", "a sudoeste", "a sul", "a sudeste"};
            return std::string("Um Estado insular do oceano ") + (indian ? "Índico" : "Atlântico") + ", " + kWays[way] + " " +
                   portugueseOf(coast) + ".";
        }
        case Language::Arabic: {
            static constexpr const char *kWays[] = {"شرق", "شمال شرق", "شمال", "شمال غرب", "غرب", "جنوب غرب", "جنوب", "جنوب شرق"};
            return std::string("دولة جزرية في المحيط ") + (indian ? "الهندي" : "الأطلسي") + "، " + kWays[way] + " " + coast + ".";
        }
        }
    }
    std::vector<std::string> names;
    for (int m : aroundClockwise(n, edition)) {
        const std::string name = sentenceName(m, edition, language);
        names.push_back(language == Language::French       ? frenchOf(name)
                        : language == Language::Portuguese ? portugueseOf(name)
                                                           : name);
    }
    const std::string_view region = regionPhrase(regionOf(n), language);
    const std::string list = joined(names, language);
    switch (language) {
    case Language::French:
        return "Un pays " + std::string(region) + (names.empty() ? "" : ", voisin " + list) + ".";
    case Language::English:
        return "A country in " + std::string(region) + (names.empty() ? "" : ", bordering " + list) + ".";
    case Language::Portuguese:
        return "Um país " + std::string(region) + (names.empty() ? "" : ", vizinho " + list) + ".";
    case Language::Arabic:
        return "بلد في " + std::string(region) + (names.empty() ? "" : "، يجاور " + list) + ".";
    }
    return {};
}

} // namespace quiz::recall
