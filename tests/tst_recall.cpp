// SPDX-License-Identifier: GPL-3.0-or-later
// Recall's rules: the neighbours and outlines the map generator wrote, the judging of written
// answers in the four languages, the four names offered and the sentence a screen reader hears.
#include "capitals.h"
#include "namevariants.h"
#include "neighbours.h"
#include "recall.h"
#include "shapes.h"

#include <QTest>

#include <algorithm>
#include <set>

using quiz::Edition;
using quiz::Language;
using quiz::QuestionKind;
using quiz::recall::Verdict;

Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(Edition)
Q_DECLARE_METATYPE(QuestionKind)
Q_DECLARE_METATYPE(Verdict)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

constexpr int kIslands[] = {30, 49, 50, 51, 52, 53};
constexpr int kUndrawn[] = {49, 50, 51, 52, 53}; // the island states the map leaves out

bool isIsland(int n)
{
    return std::find(std::begin(kIslands), std::end(kIslands), n) != std::end(kIslands);
}

std::vector<int> list(std::span<const int> s)
{
    return {s.begin(), s.end()};
}

const char *editionTag(Edition e)
{
    return e == Edition::Today ? "today" : "1993";
}

// The dot's centre in tenths of a pixel, at the middle of its pixel.
std::pair<int, int> dotCentre(int n, Edition e)
{
    const quiz::Country &c = quiz::country(n, e);
    return {(c.dotLeft + 4) * 10 + 5, (c.dotTop + 8) * 10 + 5};
}

// Even-odd rule over every ring of a country.
bool inside(std::span<const quiz::shapes::Ring> rings, double x, double y)
{
    bool in = false;
    for (const quiz::shapes::Ring &r : rings)
        for (int i = 0, j = r.points - 1; i < r.points; j = i++) {
            const double xi = r.xy[2 * i], yi = r.xy[2 * i + 1], xj = r.xy[2 * j], yj = r.xy[2 * j + 1];
            if ((yi > y) != (yj > y) && x < xj + (y - yj) * (xi - xj) / (yi - yj))
                in = !in;
        }
    return in;
}

double segmentDistance(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay, len = dx * dx + dy * dy;
    const double t = len > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len, 0.0, 1.0) : 0.0;
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

bool nearOutline(std::span<const quiz::shapes::Ring> b, double px, double py, double reach)
{
    for (const quiz::shapes::Ring &r : b)
        for (int k = 0, l = r.points - 1; k < r.points; l = k++)
            if (segmentDistance(px, py, r.xy[2 * l], r.xy[2 * l + 1], r.xy[2 * k], r.xy[2 * k + 1]) <= reach)
                return true;
    return false;
}

// Whether two countries' boxes lie more than `reach` apart.
bool apart(std::span<const quiz::shapes::Ring> a, std::span<const quiz::shapes::Ring> b, int reach)
{
    auto box = [](std::span<const quiz::shapes::Ring> rings) {
        std::array<int, 4> r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (const quiz::shapes::Ring &ring : rings)
            for (int i = 0; i < ring.points; ++i) {
                r[0] = std::min(r[0], int(ring.xy[2 * i])), r[1] = std::min(r[1], int(ring.xy[2 * i + 1]));
                r[2] = std::max(r[2], int(ring.xy[2 * i])), r[3] = std::max(r[3], int(ring.xy[2 * i + 1]));
            }
        return r;
    };
    const auto p = box(a), q = box(b);
    return p[2] + reach < q[0] || q[2] + reach < p[0] || p[3] + reach < q[1] || q[3] + reach < p[1];
}

// How much of a's outline, in tenths of a pixel, runs within `reach` tenths of b's: sampled every
// tenth of a pixel along a's rings.
int sharedLength(std::span<const quiz::shapes::Ring> a, std::span<const quiz::shapes::Ring> b, double reach)
{
    int length = 0;
    for (const quiz::shapes::Ring &r : a)
        for (int i = 0, j = r.points - 1; i < r.points; j = i++) {
            const double x0 = r.xy[2 * j], y0 = r.xy[2 * j + 1], x1 = r.xy[2 * i], y1 = r.xy[2 * i + 1];
            const int steps = std::max(1, int(std::hypot(x1 - x0, y1 - y0)));
            for (int s = 0; s < steps; ++s)
                length += nearOutline(b, x0 + (x1 - x0) * s / steps, y0 + (y1 - y0) * s / steps, reach);
        }
    return length;
}

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

class TestRecall : public QObject {
    Q_OBJECT
private slots:
    void neighbours_data();
    void neighbours();
    void neighbourTable_data();
    void neighbourTable();
    void islands();
    void outlines_data();
    void outlines();
    void neighboursTouchOnTheMap();

    void judge_data();
    void judge();
    void hostileInput_data();
    void hostileInput();
    void everyNameInUse_data();
    void everyNameInUse();
    void suggestions();

    void fourChoices_data();
    void fourChoices();
    void fourChoicesDraw();
    void choiceName();

    void describe_data();
    void describe();
    void describeNamesOnlyNeighbours_data();
    void describeNamesOnlyNeighbours();
};

// ---------------------------------------------------------------- neighbours

void TestRecall::neighbours_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<int>("n");
    QTest::addColumn<std::vector<int>>("expected");
    for (Edition e : quiz::kEditions) {
        QTest::addRow("Lesotho %s", editionTag(e)) << e << 24 << std::vector<int>{9};
        QTest::addRow("Niger %s", editionTag(e)) << e << 1 << std::vector<int>{3, 7, 12, 15, 18, 46, 47};
        QTest::addRow("Gambia %s", editionTag(e)) << e << 8 << std::vector<int>{48};
        QTest::addRow("Morocco %s", editionTag(e)) << e << 23 << std::vector<int>{15}; // Western Sahara is no quiz country
        QTest::addRow("Egypt %s", editionTag(e)) << e << 17 << std::vector<int>{14, 18};
    }
    QTest::newRow("Sudan whole") << Edition::Africa1993 << 14 << std::vector<int>{5, 11, 12, 13, 17, 18, 33, 34, 35};
    QTest::newRow("Sudan today") << Edition::Today << 14 << std::vector<int>{5, 12, 17, 18, 33, 34, 54};
    QTest::newRow("South Sudan") << Edition::Today << 54 << std::vector<int>{5, 11, 13, 14, 34, 35};
    QTest::newRow("Uganda today") << Edition::Today << 35 << std::vector<int>{11, 13, 20, 22, 54};
    QTest::newRow("Uganda 1993") << Edition::Africa1993 << 35 << std::vector<int>{11, 13, 14, 20, 22};
    QTest::newRow("no South Sudan in 1993") << Edition::Africa1993 << 54 << std::vector<int>{};
}

void TestRecall::neighbours()
{
    QFETCH(Edition, edition);
    QFETCH(int, n);
    QFETCH(std::vector<int>, expected);
    QCOMPARE(list(quiz::recall::neighbours(n, edition)), expected);
}

void TestRecall::neighbourTable_data()
{
    QTest::addColumn<Edition>("edition");
    for (Edition e : quiz::kEditions)
        QTest::newRow(editionTag(e)) << e;
}

// Symmetric, in number order, within the edition; every mainland country has one, no island.
void TestRecall::neighbourTable()
{
    QFETCH(Edition, edition);
    const std::vector<int> all = quiz::editionCountries(edition);
    for (int n : all) {
        const std::vector<int> around = list(quiz::recall::neighbours(n, edition));
        QVERIFY2(std::is_sorted(around.begin(), around.end()) && std::adjacent_find(around.begin(), around.end()) == around.end(),
                 qPrintable(QString::number(n)));
        QCOMPARE(around.empty(), isIsland(n));
        for (int m : around) {
            QVERIFY(m != n);
            QVERIFY(std::find(all.begin(), all.end(), m) != all.end());
            const std::vector<int> back = list(quiz::recall::neighbours(m, edition));
            QVERIFY2(std::find(back.begin(), back.end(), n) != back.end(), qPrintable(QStringLiteral("%1 - %2").arg(n).arg(m)));
        }
    }
}

void TestRecall::islands()
{
    for (Edition e : quiz::kEditions) {
        for (int n : quiz::editionCountries(e)) {
            const quiz::Ocean ocean = quiz::ocean(n, e);
            QCOMPARE(ocean != quiz::Ocean::None, isIsland(n));
            QCOMPARE(quiz::nearestCoast(n, e) != 0, isIsland(n));
        }
        // West of Cape Agulhas the Atlantic; the coasts are those of countries the map draws.
        for (auto [n, ocean, coast] : {std::tuple{49, quiz::Ocean::Atlantic, 25}, {53, quiz::Ocean::Atlantic, 48},
                                       {30, quiz::Ocean::Indian, 31}, {50, quiz::Ocean::Indian, 31},
                                       {52, quiz::Ocean::Indian, 30}, {51, quiz::Ocean::Indian, 30}}) {
            QCOMPARE(quiz::ocean(n, e), ocean);
            QCOMPARE(quiz::nearestCoast(n, e), coast);
        }
    }
}

// ---------------------------------------------------------------- outlines

void TestRecall::outlines_data()
{
    neighbourTable_data();
}

void TestRecall::outlines()
{
    QFETCH(Edition, edition);
    int points = 0, inBox = 0, inShape = 0, drawn = 0;
    for (int n : quiz::editionCountries(edition)) {
        const auto rings = quiz::shapes::outline(n, edition);
        if (std::find(std::begin(kUndrawn), std::end(kUndrawn), n) != std::end(kUndrawn)) {
            QVERIFY2(rings.empty(), qPrintable(QString::number(n)));
            continue;
        }
        QVERIFY2(!rings.empty(), qPrintable(QString::number(n)));
        ++drawn;
        int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
        for (const quiz::shapes::Ring &r : rings) {
            QVERIFY(r.points >= 3);
            points += r.points;
            for (int i = 0; i < r.points; ++i) {
                const int x = r.xy[2 * i], y = r.xy[2 * i + 1];
                QVERIFY2(x >= -200 && x <= 6170 && y >= -200 && y <= 5680, qPrintable(QString::number(n))); // on the map
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
        const auto [cx, cy] = dotCentre(n, edition);
        inBox += cx >= x0 - 20 && cx <= x1 + 20 && cy >= y0 - 20 && cy <= y1 + 20;
        inShape += inside(rings, cx, cy);
        if (!inside(rings, cx, cy))
            qInfo("dot %d lies outside its outline", n);
    }
    // Every drawn country's dot lies in its land (the generator fitted the projection so), Lesotho's
    // in the hole of South Africa's and not in it.
    QCOMPARE(inBox, drawn);
    QCOMPARE(inShape, drawn);
    const auto [lx, ly] = dotCentre(24, edition);
    QVERIFY(!inside(quiz::shapes::outline(9, edition), lx, ly));
    QVERIFY(points < 30000);
    qInfo("%d points", points);
    // Today's Sudan is the design's less South Sudan.
    const auto [sx, sy] = dotCentre(54, Edition::Today);
    QCOMPARE(inside(quiz::shapes::outline(14, edition), sx, sy), edition == Edition::Africa1993);
}

// Neighbours' outlines run together along their border but across a lake; other countries' meet
// at a point at most.
void TestRecall::neighboursTouchOnTheMap()
{
    for (Edition e : quiz::kEditions) {
        QStringList acrossWater;
        const std::vector<int> all = quiz::editionCountries(e);
        for (int a : all)
            for (int b : all) {
                if (b <= a || isIsland(a) || isIsland(b))
                    continue;
                const std::vector<int> around = list(quiz::recall::neighbours(a, e));
                const bool neighbours = std::find(around.begin(), around.end(), b) != around.end();
                const auto ra = quiz::shapes::outline(a, e), rb = quiz::shapes::outline(b, e);
                const int shared = apart(ra, rb, 5) ? 0 : sharedLength(ra, rb, 5);
                const QString pair = QStringLiteral("%1 - %2 %3: %4 tenths").arg(a).arg(b).arg(editionTag(e)).arg(shared);
                // The shortest border, Djibouti and Somalia's, runs 5 pixels; Botswana and Zambia meet at a point.
                if (neighbours && shared < 30)
                    acrossWater.append(QStringLiteral("%1-%2").arg(a).arg(b));
                else
                    QVERIFY2(neighbours || shared <= 20, qPrintable(pair));
            }
        // Nigeria and Chad's border lies in Lake Chad, the DRC and Tanzania's in Lake Tanganyika:
        // neighbours by the shapes, their outlines kept apart by the lakes the map draws.
        QCOMPARE(acrossWater, QStringList({"7-12", "13-20"}));
    }
}

// ---------------------------------------------------------------- judging

void TestRecall::judge_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QuestionKind>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("written");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<int>("named");
    QTest::addColumn<QString>("shown");
    const auto fr = Language::French, en = Language::English, pt = Language::Portuguese, ar = Language::Arabic;
    const auto old = Edition::Africa1993, now = Edition::Today;
    const auto C = QuestionKind::Countries, K = QuestionKind::Capitals, F = QuestionKind::Flags;
    const auto R = Verdict::Right, S = Verdict::RightSpelling, O = Verdict::RightOtherLanguage, W = Verdict::Wrong;
    auto row = [](const char *tag, Language l, Edition e, QuestionKind k, int n, const char *written, Verdict v, int named,
                  const char *shown = "") {
        QTest::newRow(tag) << l << e << k << n << QString::fromUtf8(written) << v << named << QString::fromUtf8(shown);
    };
    // French: case, accents, article, apostrophes, hyphens, spaces; every name in use.
    row("fr the table's name", fr, old, C, 1, "Niger", R, 1);
    row("fr article", fr, old, C, 1, "le Niger", R, 1);
    row("fr case", fr, old, C, 1, "NIGER", R, 1);
    row("fr spaces around", fr, old, C, 1, "  niger  ", R, 1);
    row("fr l' and accents", fr, old, C, 15, "L'ALGERIE", R, 15);
    row("fr typographic apostrophe", fr, old, C, 10, "Côte d’Ivoire", R, 10);
    row("fr no accent, straight apostrophe", fr, old, C, 10, "Cote d'Ivoire", R, 10);
    row("fr no space, no apostrophe", fr, old, C, 10, "cotedivoire", R, 10);
    row("fr hyphen for a space", fr, old, C, 42, "Sierra-Leone", R, 42);
    row("fr long form", fr, old, C, 5, "republique centrafricaine", R, 5);
    row("fr RCA", fr, old, C, 5, "RCA", R, 5);
    row("fr les", fr, old, C, 50, "les Comores", R, 50);
    row("fr Swaziland 1993", fr, old, C, 29, "Swaziland", R, 29);
    row("fr Eswatini today", fr, now, C, 29, "Eswatini", R, 29);
    row("fr Swaziland is not today's", fr, now, C, 29, "Swaziland", W, 0);
    row("fr Cap-Vert", fr, old, C, 53, "Cap-Vert", R, 53);
    row("fr Cabo Verde", fr, old, C, 53, "Cabo Verde", R, 53);
    row("fr RDC", fr, old, C, 13, "RDC", R, 13);
    row("fr RD Congo", fr, old, C, 13, "RD Congo", R, 13);
    row("fr Congo-Kinshasa", fr, old, C, 13, "Congo-Kinshasa", R, 13);
    row("fr Zaïre 1993", fr, old, C, 13, "Zaïre", R, 13);
    row("fr Zaïre is not today's", fr, now, C, 13, "Zaire", W, 0);
    row("fr Congo-Brazzaville", fr, old, C, 39, "Congo-Brazzaville", R, 39);
    row("fr the other Congo", fr, old, C, 13, "Congo", W, 39);
    row("fr Burkina Faso", fr, old, C, 47, "Burkina Faso", R, 47);
    row("fr Soudan du Sud today", fr, now, C, 54, "le Soudan du Sud", R, 54);
    row("fr flags take the country", fr, old, F, 17, "egypte", R, 17);
    // Another language's name is right, with the French one to show.
    row("fr Ivory Coast", fr, old, C, 10, "Ivory Coast", O, 10, "Côte d'Ivoire");
    row("fr Mozambique in Arabic", fr, old, C, 31, "موزمبيق", O, 31, "Mozambique");
    row("fr Chad", fr, old, C, 12, "Chad", O, 12, "Tchad");
    // One slip in a long name; never between two countries' exact names.
    row("fr a letter missing", fr, old, C, 36, "Mauritane", S, 36, "Mauritanie");
    row("fr a letter extra", fr, old, C, 36, "Mauritannie", S, 36, "Mauritanie");
    row("fr a letter wrong", fr, old, C, 36, "Maurutanie", S, 36, "Mauritanie");
    row("fr two letters swapped", fr, old, C, 36, "Mauirtanie", S, 36, "Mauritanie");
    row("fr a slip in a variant", fr, old, C, 5, "Republique centrafricane", S, 5, "République centrafricaine");
    row("fr a slip in another language", fr, old, C, 10, "Ivory Cost", S, 10, "Côte d'Ivoire");
    row("fr two slips", fr, old, C, 36, "Mauirtane", W, 0);
    row("fr a slip in a short name", fr, old, C, 12, "Tchab", W, 0);
    row("fr Nigeria for Niger", fr, old, C, 1, "Nigeria", W, 7);
    row("fr Niger for Nigeria", fr, old, C, 7, "Niger", W, 1);
    row("fr Mauritanie for Maurice", fr, old, C, 52, "Mauritanie", W, 36);
    row("fr Gambie for Zambie, one letter apart", fr, old, C, 27, "Gambie", W, 8);
    row("en Zambia for Gambia", en, old, C, 8, "Zambia", W, 27);
    row("fr Zambia for Gambie, in English", fr, old, C, 8, "Zambia", W, 27);
    row("fr a slip shows the board's spelling", fr, old, C, 10, "Cote d’Ivoir", S, 10, "Côte d'Ivoire");
    row("fr Guinée for Guinée-Bissau", fr, old, C, 40, "Guinée", W, 41);
    row("fr Soudan for South Sudan", fr, now, C, 54, "Soudan", W, 14);
    row("fr nothing", fr, old, C, 1, "", W, 0);
    row("fr a word of nothing", fr, old, C, 1, "le", W, 0);
    row("fr punctuation only", fr, old, C, 1, " ' - ", W, 0);
    row("fr gibberish", fr, old, C, 1, "xyzzy", W, 0);
    // Capitals.
    row("fr capital", fr, old, K, 34, "Addis-Abeba", R, 34);
    row("fr capital, a space for the hyphen", fr, old, K, 34, "Addis Abeba", R, 34);
    row("fr capital with its article", fr, old, K, 17, "le caire", R, 17);
    row("fr capital without it", fr, old, K, 17, "Caire", R, 17);
    row("fr capital, no apostrophe", fr, old, K, 12, "NDjamena", R, 12);
    row("fr capital, in English", fr, old, K, 17, "Cairo", O, 17, "Le Caire");
    row("fr capital, a slip", fr, old, K, 10, "Yamoussokro", S, 10, "Yamoussoukro");
    row("fr another capital", fr, old, K, 23, "Tunis", W, 38);
    row("fr a country for a capital", fr, old, K, 1, "Niger", W, 0);
    row("fr Bujumbura 1993", fr, old, K, 21, "Bujumbura", R, 21);
    row("fr Gitega today", fr, now, K, 21, "Gitega", R, 21);
    row("fr Bujumbura is not today's", fr, now, K, 21, "Bujumbura", W, 0);
    row("fr Juba", fr, now, K, 54, "Juba", R, 54);
    row("fr South Africa's other capitals", fr, old, K, 9, "le Cap", R, 9);
    // English.
    row("en the", en, old, C, 8, "the Gambia", R, 8);
    row("en Ivory Coast", en, old, C, 10, "Ivory Coast", R, 10);
    row("en Côte d'Ivoire", en, old, C, 10, "Côte d'Ivoire", R, 10);
    row("en DRC", en, old, C, 13, "DRC", R, 13);
    row("en Congo", en, old, C, 39, "the Congo", R, 39);
    row("en Cape Verde", en, old, C, 53, "Cape Verde", R, 53);
    row("en in French", en, old, C, 23, "Maroc", O, 23, "Morocco");
    row("en Nigeria for Niger", en, old, C, 1, "Nigeria", W, 7);
    row("en capital", en, old, K, 12, "N'Djamena", R, 12);
    row("en capital, a slip", en, old, K, 32, "Mogadisu", S, 32, "Mogadishu");
    // Portuguese.
    row("pt cedilla", pt, old, C, 31, "Moçambique", R, 31);
    row("pt without it", pt, old, C, 31, "Mocambique", R, 31);
    row("pt article a", pt, old, C, 7, "a Nigéria", R, 7);
    row("pt article os", pt, old, C, 37, "os Camarões", R, 37);
    row("pt Brazil's spelling", pt, old, C, 11, "Quênia", R, 11);
    row("pt Portugal's", pt, old, C, 11, "Quénia", R, 11);
    row("pt Suazilândia 1993", pt, old, C, 29, "Suazilândia", R, 29);
    row("pt Níger for Nigéria", pt, old, C, 7, "o Níger", W, 1);
    row("pt in French", pt, old, C, 12, "Tchad", O, 12, "Chade");
    row("pt capital", pt, old, K, 15, "Argel", R, 15);
    // Arabic: the article, hamza's seats, tā' marbūṭa, alif maqṣūra, tatweel and harakat.
    row("ar the table's name", ar, old, C, 1, "النيجر", R, 1);
    row("ar without the article", ar, old, C, 1, "نيجر", R, 1);
    row("ar harakat", ar, old, C, 1, "النَّيْجَر", R, 1);
    row("ar tatweel", ar, old, C, 1, "النيـــجر", R, 1);
    row("ar hamza below as plain alif", ar, old, C, 34, "اثيوبيا", R, 34);
    row("ar hamza above for below", ar, old, C, 34, "أثيوبيا", R, 34);
    row("ar ha for ta marbuta", ar, old, K, 33, "اسمره", R, 33);
    row("ar alif maqsura for ya", ar, old, C, 3, "مالى", R, 3);
    row("ar Nigeria for Niger", ar, old, C, 1, "نيجيريا", W, 7);
    row("ar Côte d'Ivoire's other name", ar, old, C, 10, "كوت ديفوار", R, 10);
    row("ar in French", ar, old, C, 23, "Maroc", O, 23, "المغرب");
    row("ar a slip", ar, old, C, 36, "موريتنيا", S, 36, "موريتانيا");
    row("ar capital", ar, old, K, 17, "القاهرة", R, 17);
}

void TestRecall::judge()
{
    QFETCH(Language, language);
    QFETCH(Edition, edition);
    QFETCH(QuestionKind, kind);
    QFETCH(int, n);
    QFETCH(QString, written);
    QFETCH(Verdict, verdict);
    QFETCH(int, named);
    QFETCH(QString, shown);
    const quiz::recall::Judgement j = quiz::recall::judge(written.toStdString(), n, kind, edition, language);
    QCOMPARE(j.verdict, verdict);
    QCOMPARE(j.named, named);
    QCOMPARE(q(j.shown), shown);
}

void TestRecall::hostileInput_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("huge") << QByteArray(1 << 20, 'a');
    QTest::newRow("huge name") << QByteArray("Niger").repeated(100000);
    QTest::newRow("just too long") << QByteArray("Niger") + QByteArray(300, ' ');
    QTest::newRow("a lone continuation byte") << QByteArray("Ni\x80ger");
    QTest::newRow("cut in a sequence") << QByteArray("Niger\xC3");
    QTest::newRow("overlong") << QByteArray("\xC0\xAE" "Niger");
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80" "Niger");
    QTest::newRow("past the last code point") << QByteArray("\xF4\x90\x80\x80" "Niger");
    QTest::newRow("0xFF") << QByteArray("\xFF" "Niger");
    QTest::newRow("NUL") << QByteArray("Nig\0er", 6);
    QTest::newRow("tabs and line breaks") << QByteArray("\t\r\n ");
    QTest::newRow("no-break spaces") << QByteArray("\xC2\xA0\xE2\x80\xAF");
    QTest::newRow("marks alone") << QByteArray("\xCC\x81\xCC\x81");
}

void TestRecall::hostileInput()
{
    QFETCH(QByteArray, written);
    for (Language l : quiz::kLanguages)
        for (QuestionKind k : quiz::kQuestionKinds) {
            const auto j = quiz::recall::judge(std::string_view(written.constData(), std::size_t(written.size())), 1, k,
                                               Edition::Africa1993, l);
            QCOMPARE(j.verdict, Verdict::Wrong);
            QCOMPARE(j.named, 0);
        }
}

void TestRecall::everyNameInUse_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<Edition>("edition");
    for (Edition e : quiz::kEditions)
        for (Language l : quiz::kLanguages)
            QTest::addRow("%s %s", quiz::languageKey(l).data(), editionTag(e)) << l << e;
}

// Each name in use names its country and no other: right for it, in its language and in the
// others; wrong for every other country, which it is then said to name. The names the board
// shows are among them.
void TestRecall::everyNameInUse()
{
    QFETCH(Language, language);
    QFETCH(Edition, edition);
    const std::vector<int> all = quiz::editionCountries(edition);
    for (QuestionKind kind : {QuestionKind::Countries, QuestionKind::Capitals})
        for (int n : all) {
            const auto shown = quiz::recall::choiceName(n, kind, edition, language);
            QCOMPARE(quiz::recall::judge(shown, n, kind, edition, language).verdict, Verdict::Right);
        }
    int names = 0;
    for (const quiz::NameVariant &v : quiz::nameVariants(language)) {
        if (!quiz::inEdition(v, edition))
            continue;
        ++names;
        const QuestionKind kind = v.capital ? QuestionKind::Capitals : QuestionKind::Countries;
        const QString what = QStringLiteral("%1 (%2)").arg(QString::fromUtf8(v.name)).arg(v.number);
        QVERIFY2(quiz::recall::judge(v.name, v.number, kind, edition, language).verdict == Verdict::Right, qPrintable(what));
        for (Language other : quiz::kLanguages)
            if (other != language)
                QVERIFY2(quiz::recall::judge(v.name, v.number, kind, edition, other).verdict != Verdict::Wrong, qPrintable(what));
        for (int m : all)
            if (m != v.number) {
                const auto j = quiz::recall::judge(v.name, m, kind, edition, language);
                QVERIFY2(j.verdict == Verdict::Wrong && j.named == v.number, qPrintable(what + QStringLiteral(" for %1").arg(m)));
            }
    }
    QVERIFY(names > 2 * int(all.size()));
}

void TestRecall::suggestions()
{
    for (Edition e : quiz::kEditions)
        for (Language l : quiz::kLanguages)
            for (QuestionKind k : quiz::kQuestionKinds) {
                const auto names = quiz::recall::suggestions(k, e, l);
                QCOMPARE(names.size(), quiz::editionCountries(e).size());
                std::set<std::string> unique(names.begin(), names.end());
                QCOMPARE(unique.size(), names.size());
                for (int n : quiz::editionCountries(e))
                    QVERIFY(unique.count(quiz::recall::choiceName(n, k, e, l)));
            }
    // Alphabetical as a reader sorts: accents and case aside.
    const auto fr = quiz::recall::suggestions(QuestionKind::Countries, Edition::Africa1993, Language::French);
    QCOMPARE(q(fr.front()), QStringLiteral("Afrique du Sud"));
    const auto egypt = std::find(fr.begin(), fr.end(), "Égypte"), eritrea = std::find(fr.begin(), fr.end(), "Érythrée");
    QVERIFY(egypt < eritrea);
    QVERIFY(std::find(fr.begin(), fr.end(), "Djibouti") < egypt && egypt < std::find(fr.begin(), fr.end(), "Gabon"));
    QCOMPARE(q(quiz::recall::suggestions(QuestionKind::Countries, Edition::Africa1993, Language::English).back()),
             QStringLiteral("Zimbabwe"));
}

// ---------------------------------------------------------------- four choices

void TestRecall::fourChoices_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<int>("n");
    QTest::addColumn<std::vector<int>>("pool");
    QTest::addColumn<std::vector<int>>("nearOnes"); // where the other three must come from
    const std::vector<int> all = quiz::editionCountries(Edition::Africa1993);
    QTest::newRow("Niger: three of its neighbours") << Edition::Africa1993 << 1 << all << std::vector<int>{3, 7, 12, 15, 18, 46, 47};
    QTest::newRow("Lesotho: South Africa, then its region")
        << Edition::Africa1993 << 24 << all << std::vector<int>{9, 2, 4, 29};
    QTest::newRow("Madagascar: East Africa") << Edition::Africa1993 << 30 << all
                                             << quiz::regionCountries(quiz::Region::East, Edition::Africa1993);
    QTest::newRow("a pool of West Africa") << Edition::Africa1993 << 1 << std::vector<int>{1, 6, 8, 40, 48}
                                           << std::vector<int>{6, 8, 40, 48};
    QTest::newRow("a pool too small: the edition") << Edition::Africa1993 << 1 << std::vector<int>{1, 23}
                                                   << std::vector<int>{23, 3, 7, 12, 15, 18, 46, 47};
    QTest::newRow("a game of one country") << Edition::Africa1993 << 24 << std::vector<int>{24}
                                           << std::vector<int>{9, 2, 4, 29};
    QTest::newRow("today's South Sudan") << Edition::Today << 54 << quiz::editionCountries(Edition::Today)
                                         << std::vector<int>{5, 11, 13, 14, 34, 35};
    QTest::newRow("South Sudan is not of 1993") << Edition::Africa1993 << 14 << std::vector<int>{14, 54, 5, 11}
                                                << std::vector<int>{5, 11, 12, 13, 17, 18, 33, 34, 35};
}

void TestRecall::fourChoices()
{
    QFETCH(Edition, edition);
    QFETCH(int, n);
    QFETCH(std::vector<int>, pool);
    QFETCH(std::vector<int>, nearOnes);
    const std::vector<int> all = quiz::editionCountries(edition);
    for (std::uint64_t seed : {0ull, 1ull, 42ull, 0xFFFFFFFFFFFFFFFFull}) {
        const auto four = quiz::recall::fourChoices(n, edition, pool, seed);
        QCOMPARE(std::count(four.begin(), four.end(), n), 1);
        QCOMPARE(std::set<int>(four.begin(), four.end()).size(), 4u);
        for (int m : four) {
            QVERIFY(std::find(all.begin(), all.end(), m) != all.end());
            if (m != n)
                QVERIFY2(std::find(nearOnes.begin(), nearOnes.end(), m) != nearOnes.end(), qPrintable(QString::number(m)));
        }
        QCOMPARE(quiz::recall::fourChoices(n, edition, pool, seed), four);
    }
}

// The seed decides n's place and which of many neighbours come; a game's pool order does not.
void TestRecall::fourChoicesDraw()
{
    const std::vector<int> all = quiz::editionCountries(Edition::Africa1993);
    std::set<int> places, offered;
    for (std::uint64_t seed = 0; seed < 64; ++seed) {
        const auto four = quiz::recall::fourChoices(13, Edition::Africa1993, all, seed);
        places.insert(int(std::find(four.begin(), four.end(), 13) - four.begin()));
        offered.insert(four.begin(), four.end());
    }
    QCOMPARE(places.size(), 4u);
    QVERIFY(offered.size() > 6); // of the DRC's nine neighbours
    std::vector<int> reversed(all.rbegin(), all.rend());
    QCOMPARE(quiz::recall::fourChoices(13, Edition::Africa1993, reversed, 7), quiz::recall::fourChoices(13, Edition::Africa1993, all, 7));
}

void TestRecall::choiceName()
{
    using quiz::recall::choiceName;
    QCOMPARE(q(choiceName(13, QuestionKind::Countries, Edition::Africa1993, Language::French)),
             QStringLiteral("République démocratique du Congo"));
    QCOMPARE(q(choiceName(29, QuestionKind::Countries, Edition::Today, Language::English)), QStringLiteral("Eswatini"));
    QCOMPARE(q(choiceName(17, QuestionKind::Capitals, Edition::Africa1993, Language::French)), QStringLiteral("Le Caire"));
    QCOMPARE(q(choiceName(21, QuestionKind::Capitals, Edition::Today, Language::Portuguese)), QStringLiteral("Gitega"));
    QCOMPARE(q(choiceName(1, QuestionKind::Flags, Edition::Africa1993, Language::Arabic)), QStringLiteral("النيجر"));
}

// ---------------------------------------------------------------- descriptions

void TestRecall::describe_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("sentence");
    auto row = [](const char *tag, Language l, Edition e, int n, const char *s) {
        QTest::newRow(tag) << l << e << n << QString::fromUtf8(s);
    };
    const auto fr = Language::French, en = Language::English, pt = Language::Portuguese, ar = Language::Arabic;
    const auto old = Edition::Africa1993, now = Edition::Today;
    row("fr Niger", fr, old, 1,
        "Un pays d'Afrique de l'Ouest, voisin de l'Algérie, de la Libye, du Tchad, du Nigeria, du Bénin, du Burkina et du Mali.");
    row("fr Lesotho", fr, old, 24, "Un pays d'Afrique australe, voisin de l'Afrique du Sud.");
    row("fr Eritrea", fr, old, 33, "Un pays d'Afrique de l'Est, voisin de Djibouti, de l'Éthiopie et du Soudan.");
    row("fr Comoros", fr, old, 50, "Un État insulaire de l'océan Indien, au nord-est du Mozambique.");
    row("fr Mauritius", fr, old, 52, "Un État insulaire de l'océan Indien, à l'est de Madagascar.");
    row("fr Sao Tome", fr, old, 49, "Un État insulaire de l'océan Atlantique, à l'ouest de la Guinée équatoriale.");
    row("fr South Sudan", fr, now, 54,
        "Un pays d'Afrique de l'Est, voisin du Soudan, de l'Éthiopie, du Kenya, de l'Ouganda, de la République démocratique du "
        "Congo et du Centrafrique.");
    row("en Niger", en, old, 1,
        "A country in West Africa, bordering Algeria, Libya, Chad, Nigeria, Benin, Burkina Faso, and Mali.");
    row("en Gambia", en, old, 8, "A country in West Africa, bordering Senegal.");
    row("en Cabo Verde", en, old, 53, "An island state in the Atlantic Ocean, west of Senegal.");
    row("pt Niger", pt, old, 1,
        "Um país da África Ocidental, vizinho da Argélia, da Líbia, do Chade, da Nigéria, do Benim, do Burquina Faso e do Mali.");
    row("pt Tunisia", pt, old, 38, "Um país do Norte de África, vizinho da Líbia e da Argélia.");
    row("pt Madagascar", pt, old, 30, "Um Estado insular do oceano Índico, a leste de Moçambique.");
    row("ar Niger", ar, old, 1, "بلد في غرب أفريقيا، يجاور الجزائر وليبيا وتشاد ونيجيريا وبنين وبوركينا فاسو ومالي.");
    row("ar Comoros", ar, old, 50, "دولة جزرية في المحيط الهندي، شمال شرق موزمبيق.");
}

void TestRecall::describe()
{
    QFETCH(Language, language);
    QFETCH(Edition, edition);
    QFETCH(int, n);
    QFETCH(QString, sentence);
    QCOMPARE(q(quiz::recall::describe(n, edition, language)), sentence);
}

void TestRecall::describeNamesOnlyNeighbours_data()
{
    everyNameInUse_data();
}

// Every country's sentence names its region and its neighbours (an island state its nearest
// coast), and no other country: found by any of their names in use, longest first, so that
// "Niger" is not found in "Nigeria".
void TestRecall::describeNamesOnlyNeighbours()
{
    QFETCH(Language, language);
    QFETCH(Edition, edition);
    std::vector<const quiz::NameVariant *> names;
    for (const quiz::NameVariant &v : quiz::nameVariants(language))
        if (!v.capital && quiz::inEdition(v, edition))
            names.push_back(&v);
    std::stable_sort(names.begin(), names.end(),
                     [](auto *a, auto *b) { return std::string_view(a->name).size() > std::string_view(b->name).size(); });
    std::set<std::string> told; // no two countries sound alike: two islands off one coast neither
    for (int n : quiz::editionCountries(edition)) {
        std::string text = quiz::recall::describe(n, edition, language);
        const QString sentence = q(text);
        QVERIFY2(told.insert(text).second, qPrintable(sentence));
        std::set<int> expected;
        for (int m : quiz::recall::neighbours(n, edition))
            expected.insert(m);
        if (quiz::ocean(n, edition) != quiz::Ocean::None)
            expected.insert(quiz::nearestCoast(n, edition));
        QVERIFY2(!expected.empty(), qPrintable(sentence));
        std::set<int> found;
        for (const quiz::NameVariant *v : names)
            for (std::size_t at; (at = text.find(v->name)) != std::string::npos;) {
                found.insert(v->number);
                text = text.substr(0, at) + '#' + text.substr(at + std::string_view(v->name).size());
            }
        QVERIFY2(found == expected, qPrintable(sentence));
        QVERIFY2(sentence.endsWith(QLatin1Char('.')), qPrintable(sentence));
    }
}

QTEST_APPLESS_MAIN(TestRecall)
#include "tst_recall.moc"
