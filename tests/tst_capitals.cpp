// SPDX-License-Identifier: GPL-3.0-or-later
// The capitals: their table, their places on the map, and their names and marks on the real
// window, each drawn whole and over no other name, in both editions and every language (at scale
// 2 too, from CTest).
#include "capitalmarks.h"
#include "capitals.h"
#include "harness.h"
#include "languages.h"
#include "names.h"
#include "questionmenu.h"

#include <QAction>

using quiz::Edition;
using quiz::Language;

Q_DECLARE_METATYPE(Edition)
Q_DECLARE_METATYPE(Language)

namespace {

void editionRows()
{
    QTest::addColumn<Edition>("edition");
    QTest::newRow("1993-2011") << Edition::Africa1993;
    QTest::newRow("today") << Edition::Today;
}

// Every label the window shows, by name, with the ink its text paints past its box.
std::map<QString, QRect> shownLabels(TForm1 &form)
{
    std::map<QString, QRect> shown;
    for (TLabel *label : form.findChildren<TLabel *>(Qt::FindDirectChildrenOnly))
        if (label->isVisible())
            shown[label->objectName()] = label->geometry().marginsAdded(label->inkOutside());
    return shown;
}

} // namespace

class TestCapitals : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { harness::quietPlatform(); }
    void table_data() { editionRows(); }
    void table();
    void projection();
    void inTheirCountries_data() { editionRows(); }
    void inTheirCountries();
    void labelsAndMarks_data();
    void labelsAndMarks();
};

void TestCapitals::table()
{
    QFETCH(Edition, edition);
    std::set<std::string_view> names;
    for (int n : quiz::editionCountries(edition)) {
        const std::string_view name = quiz::capitalName(n, edition);
        QVERIFY2(!name.empty(), qPrintable(QString::number(n)));
        QVERIFY2(names.insert(name).second, qPrintable(QString::number(n)));
        const quiz::Capital &c = quiz::capital(n, edition);
        QVERIFY(c.latitude > -36 && c.latitude < 38 && c.longitude > -26 && c.longitude < 60);
    }
    // The choices written in the table.
    QCOMPARE(quiz::capitalName(21, edition), edition == Edition::Today ? "Gitega" : "Bujumbura");
    QCOMPARE(quiz::capitalName(9, edition), "Prétoria");
    QCOMPARE(quiz::capitalName(29, edition), "Mbabane");
    QCOMPARE(quiz::capitalName(46, edition), "Porto-Novo");
    QCOMPARE(quiz::capitalName(10, edition), "Yamoussoukro");
    QCOMPARE(quiz::capitalName(20, edition), "Dodoma");
    if (edition == Edition::Today)
        QCOMPARE(quiz::capitalName(quiz::kSouthSudan, edition), "Djouba");
}

// The generator's constants: the centre of the projection, the equator's row, and its scale of
// 70 pixels for 1000 km (the mean of its two axes', within 1 %).
void TestCapitals::projection()
{
    const quiz::MapPoint centre = quiz::mapPoint(0, 23.407);
    QCOMPARE(centre.x, 381.463);
    QCOMPARE(centre.y, 282.5);
    for (double lon : {-20.0, 0.0, 40.0, 55.0})
        QCOMPARE(quiz::mapPoint(0, lon).y, 282.5);
    const double east = quiz::mapPoint(0, 24.407).x - centre.x, north = centre.y - quiz::mapPoint(1, 23.407).y;
    const double perThousandKm = (east + north) / 2 * 1000 / 111.195; // a degree is 111.2 km
    QVERIFY2(std::abs(perThousandKm - 70) < 0.7, qPrintable(QString::number(perThousandKm)));
}

// Each mainland capital lies in its country on the edition's map: its country's fill (as under
// the country's dot) within a pixel and a half of its place, the coasts being a pixel wide.
void TestCapitals::inTheirCountries()
{
    QFETCH(Edition, edition);
    const QImage map = QImage(QStringLiteral(QUELMAR_ASSETS_DIR) + (edition == Edition::Today ? "/map-today.gif" : "/map.gif"))
                           .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!map.isNull());
    QStringList faults;
    for (int n : quiz::editionCountries(edition)) {
        if (n >= 49 && n <= 53)
            continue; // the island states have no land drawn
        const QPoint dot = harness::dotCentre(n);
        const QRgb fill = map.pixel(dot);
        const quiz::MapPoint p = quiz::capitalPlace(n, edition);
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
            for (int dx = -1; dx <= 1 && !found; ++dx) {
                const QPoint at(int(std::floor(p.x)) + dx, int(std::floor(p.y)) + dy);
                found = map.rect().contains(at) && map.pixel(at) == fill;
            }
        if (!found)
            faults << QStringLiteral("%1 (%2, %3)").arg(QString::fromUtf8(quiz::capitalName(n, edition).data())).arg(p.x).arg(p.y);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// Before the first game every name shows: each capital's name and mark lie inside the window,
// over no other shown label, and the mark's rings are on the screen as drawn.
void TestCapitals::labelsAndMarks_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<Language>("language");
    for (auto [edition, name] : {std::pair{Edition::Africa1993, "1993-2011"}, std::pair{Edition::Today, "today"}})
        for (Language language : quiz::kLanguages)
            QTest::addRow("%s %s", name, quiz::languageKey(language).data()) << edition << language;
}

void TestCapitals::labelsAndMarks()
{
    QFETCH(Edition, edition);
    QFETCH(Language, language);
    harness::Windows w;
    w.f().session().setEdition(edition);
    languages::apply(language);
    const auto french = qScopeGuard([] { languages::apply(Language::French); });
    w.f().Questions1->entry(quiz::QuestionKind::Capitals)->trigger();
    harness::settle();
    const CapitalMarks *marks = w.f().capitalMarks();
    QVERIFY(marks);
    const std::map<QString, QRect> labels = shownLabels(w.f());
    const QRect window = w.f().rect();
    QStringList faults;
    for (int n : quiz::editionCountries(edition)) {
        TLabel *label = w.name(n);
        QCOMPARE(label->caption(), QString::fromUtf8(quiz::capitalName(n, edition, language)));
        QVERIFY(label->isVisible() && marks->isShown(n));
        const QRect box = labels.at(label->objectName());
        if (!window.contains(box))
            faults << QStringLiteral("%1 leaves the window").arg(label->caption());
        for (const auto &[other, rect] : labels)
            if (other != label->objectName() && box.intersects(rect))
                faults << QStringLiteral("%1 over %2").arg(label->caption(), other);
        const QRect mark = CapitalMarks::markRect(n, edition);
        if (!window.contains(mark))
            faults << QStringLiteral("the mark of %1 leaves the window").arg(label->caption());
        for (const auto &[other, rect] : labels)
            if (mark.intersects(rect))
                faults << QStringLiteral("the mark of %1 under %2").arg(label->caption(), other);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    // The rings as the screen shows them: black in the middle, white around, black outside.
    const QImage shot = w.f().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shot.devicePixelRatio();
    const auto at = [&](QPointF p) { return QColor(shot.pixel(int(p.x() * ratio), int(p.y() * ratio))); };
    for (int n : quiz::editionCountries(edition)) {
        const QPointF centre = QRectF(CapitalMarks::markRect(n, edition)).center();
        for (QPointF step : {QPointF(0, -1), QPointF(0, 1), QPointF(-1, 0), QPointF(1, 0)}) {
            const QString where = QStringLiteral("%1 at ratio %2").arg(QString::fromUtf8(quiz::capitalName(n, edition).data())).arg(ratio);
            QVERIFY2(at(centre).lightness() < 80, qPrintable(where));
            QVERIFY2(at(centre + 1.25 * step).lightness() > 200, qPrintable(where));
            QVERIFY2(at(centre + 2.1 * step).lightness() < 80, qPrintable(where));
        }
    }

    // Back to the countries: their names at their places, and no mark.
    w.f().Questions1->entry(quiz::QuestionKind::Countries)->trigger();
    for (int n : quiz::editionCountries(edition)) {
        QCOMPARE(w.name(n)->caption(), QString::fromUtf8(quiz::caption(n, edition, language)));
        const auto [left, top] = quiz::labelPlace(n, edition, language);
        QCOMPARE(w.name(n)->pos(), QPoint(left, top));
        QVERIFY(!marks->isShown(n));
    }
}

QTEST_MAIN(TestCapitals)
#include "tst_capitals.moc"
