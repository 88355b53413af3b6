// SPDX-License-Identifier: GPL-3.0-or-later
// The committed pictures, read as the program reads them: the map under the
// fixed dots, the logo, the close-button glyph and the program icons.
#include "countries.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace {

QString asset(const char *name)
{
    return QStringLiteral(QUELMAR_ASSETS_DIR "/") + QLatin1String(name);
}

constexpr int kMapWidth = 597;
constexpr int kMapHeight = 548;
constexpr QRgb kSea = 0x00FFFF;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kBorder = 0xFF0033;
constexpr QRgb kForeignLand = 0x008080;
constexpr QRgb kArrow = 0x0000FF;
constexpr QRgb kWesternSahara = 0xC0C0C0;

// The country fills; green 00FF00 is not among them, a found dot is that colour.
const QSet<QRgb> kFills = {0xD6EF69, 0xEFBEDE, 0xFFDFC6, 0xFFFF99, 0xADDFE7, 0x33CCCC,
                           0x8080FF, 0xFFC784, 0xAEAE5E, 0x4AA5FF, 0x800080};

bool isLand(QRgb c)
{
    return kFills.contains(c) || c == kForeignLand || c == kWesternSahara;
}

// The dots sit at the same places in both editions; 54 is today's alone.
QPoint dotCentre(int n)
{
    const quiz::Country &c = quiz::country(n, quiz::Edition::Today);
    return {c.dotLeft + 4, c.dotTop + 8};
}

QRect dotRect(int n)
{
    const quiz::Country &c = quiz::country(n, quiz::Edition::Today);
    return {c.dotLeft, c.dotTop, 9, 17};
}

constexpr int kMainlandCount = 48; // rows 1..48, Madagascar included

// The mainland dots of a map: 1..48, and South Sudan in today's.
std::vector<int> mainland(const QString &file)
{
    std::vector<int> dots;
    for (int n = 1; n <= kMainlandCount; ++n)
        dots.push_back(n);
    if (file == QLatin1String("map-today.gif"))
        dots.push_back(quiz::kSouthSudan);
    return dots;
}

const QStringList kMaps{QStringLiteral("map.gif"), QStringLiteral("map-today.gif")};
constexpr std::array kSeaDots{49, 50, 53};
constexpr std::array kOffPictureDots{51, 52};

// The map as plain colours, with its 4-connected areas of one colour numbered.
struct Map {
    QImage image;
    std::vector<int> area; // area number of each pixel, row by row

    explicit Map(const QImage &gif) : image(gif.convertToFormat(QImage::Format_RGB32))
    {
        const int w = image.width(), h = image.height();
        area.assign(std::size_t(w) * h, -1);
        int next = 0;
        std::vector<QPoint> stack;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (area[index(x, y)] >= 0)
                    continue;
                const QRgb c = colour(x, y);
                area[index(x, y)] = next;
                stack.push_back({x, y});
                while (!stack.empty()) {
                    const QPoint p = stack.back();
                    stack.pop_back();
                    for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                        const QPoint q = p + d;
                        if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h)
                            continue;
                        if (area[index(q.x(), q.y())] < 0 && colour(q.x(), q.y()) == c) {
                            area[index(q.x(), q.y())] = next;
                            stack.push_back(q);
                        }
                    }
                }
                ++next;
            }
    }

    std::size_t index(int x, int y) const { return std::size_t(y) * image.width() + x; }
    QRgb colour(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }
    QRgb colour(QPoint p) const { return colour(p.x(), p.y()); }
    int areaAt(QPoint p) const { return area[index(p.x(), p.y())]; }
};

} // namespace

class TstMap : public QObject
{
    Q_OBJECT

    std::map<QString, std::unique_ptr<Map>> maps;
    const Map *map = nullptr; // the row's

    void eachMap()
    {
        QTest::addColumn<QString>("mapFile");
        for (const QString &m : kMaps)
            QTest::newRow(qPrintable(m)) << m;
    }
    void useMap()
    {
        QFETCH(QString, mapFile);
        map = maps.at(mapFile).get();
    }

private slots:
    void initTestCase();
    void file_data() { eachMap(); }
    void file();
    void colours_data() { eachMap(); }
    void colours();
    void mainlandDotOnItsOwnFill_data();
    void mainlandDotOnItsOwnFill();
    void neighboursDiffer_data() { eachMap(); }
    void neighboursDiffer();
    void islandDotsOnOpenSea_data() { eachMap(); }
    void islandDotsOnOpenSea();
    void todayDiffersOnlyInSudan();
    void smallPictures_data();
    void smallPictures();
    void logo();
    void closeGlyph();
};

void TstMap::initTestCase()
{
    QVERIFY(QImageReader::supportedImageFormats().contains("gif"));
    for (const QString &m : kMaps) {
        const QImage gif(asset(qPrintable(m)));
        QVERIFY2(!gif.isNull(), qPrintable(asset(qPrintable(m))));
        maps[m] = std::make_unique<Map>(gif);
    }
}

void TstMap::file()
{
    useMap();
    QFETCH(QString, mapFile);
    QImageReader reader(asset(qPrintable(mapFile)));
    QCOMPARE(reader.format(), QByteArray("gif"));
    QCOMPARE(reader.size(), QSize(kMapWidth, kMapHeight));
    QCOMPARE(reader.imageCount(), 1);
    QCOMPARE(map->image.size(), QSize(kMapWidth, kMapHeight));

    QFile raw(asset(qPrintable(mapFile)));
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray head = raw.read(13);
    QCOMPARE(head.left(6), QByteArray("GIF89a"));
    QCOMPARE(quint8(head[10]) & 0x87, 0x87); // a global colour table of 256 entries
}

// Only the listed flat colours: a stray one means antialiasing or a wrong palette.
void TstMap::colours()
{
    useMap();
    QSet<QRgb> allowed = kFills;
    allowed.unite({kSea, kBlack, kBorder, kForeignLand, kArrow, kWesternSahara});
    QSet<QRgb> used;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x)
            used.insert(map->colour(x, y));
    for (QRgb c : used)
        QVERIFY2(allowed.contains(c), qPrintable(QString::number(c, 16)));
    QVERIFY2(used.size() >= 14 && used.size() <= 32, qPrintable(QString::number(used.size())));

    // the open sea at the left edge, and the sea right of the continent at the equator
    QCOMPARE(map->colour(2, kMapHeight / 2), kSea);
    QCOMPARE(map->colour(2, kMapHeight - 1), kSea);
    QCOMPARE(map->colour(kMapWidth - 1, 290), kSea);
    // the equator is a black line across the sea at row 282
    QCOMPARE(map->colour(2, 282), kBlack);
    QCOMPARE(map->colour(2, 281), kSea);
    QCOMPARE(map->colour(2, 283), kSea);
}

void TstMap::mainlandDotOnItsOwnFill_data()
{
    QTest::addColumn<QString>("mapFile");
    QTest::addColumn<int>("n");
    for (const QString &m : kMaps)
        for (int n : mainland(m))
            QTest::addRow("%s %d %s", qPrintable(m), n, quiz::country(n, quiz::Edition::Today).caption) << m << n;
}

// Each mainland dot, and Madagascar's, sits on a country fill whose area
// holds no other dot: one area, one country.
void TstMap::mainlandDotOnItsOwnFill()
{
    useMap();
    QFETCH(QString, mapFile);
    QFETCH(int, n);
    const QPoint c = dotCentre(n);
    QVERIFY2(kFills.contains(map->colour(c)), qPrintable(QString::number(map->colour(c), 16)));
    for (int m : mainland(mapFile))
        if (m != n)
            QVERIFY2(map->areaAt(dotCentre(m)) != map->areaAt(c), qPrintable(QString::number(m)));
}

// Two countries' areas that come within two pixels of each other (across a
// border line, or corner to corner) have different fills.
void TstMap::neighboursDiffer()
{
    useMap();
    QFETCH(QString, mapFile);
    QHash<int, int> dotOfArea;
    for (int n : mainland(mapFile))
        dotOfArea.insert(map->areaAt(dotCentre(n)), n);
    QSet<QPair<int, int>> checked;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) {
            const int a = map->area[map->index(x, y)];
            if (!dotOfArea.contains(a))
                continue;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int qx = x + dx, qy = y + dy;
                    if (qx < 0 || qy < 0 || qx >= kMapWidth || qy >= kMapHeight)
                        continue;
                    const int b = map->area[map->index(qx, qy)];
                    if (b <= a || !dotOfArea.contains(b) || checked.contains({a, b}))
                        continue;
                    checked.insert({a, b});
                    QVERIFY2(map->colour(x, y) != map->colour(qx, qy),
                             qPrintable(QStringLiteral("%1 and %2").arg(dotOfArea[a]).arg(dotOfArea[b])));
                }
        }
    QVERIFY(checked.size() > 80); // the continent's borders were seen at all
}

void TstMap::islandDotsOnOpenSea()
{
    useMap();
    for (int n : kSeaDots) {
        const QRect r = dotRect(n);
        QVERIFY(QRect(0, 0, kMapWidth, kMapHeight).contains(r));
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                QVERIFY2(!isLand(map->colour(x, y)), qPrintable(QStringLiteral("dot %1 at %2,%3").arg(n).arg(x).arg(y)));
    }
    for (int n : kOffPictureDots)
        QVERIFY(dotRect(n).left() >= kMapWidth);
}

// Today's map is the design's but where the design draws Sudan: there South Sudan has a fill
// of its own and a border with Sudan.
void TstMap::todayDiffersOnlyInSudan()
{
    const Map &design = *maps.at(kMaps[0]);
    const Map &today = *maps.at(kMaps[1]);
    const int sudan = design.areaAt(dotCentre(14));
    int differ = 0;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x)
            if (design.colour(x, y) != today.colour(x, y)) {
                QVERIFY2(design.area[design.index(x, y)] == sudan, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++differ;
            }
    QVERIFY(differ > 1000); // South Sudan is some 3,000 pixels
    QVERIFY(today.colour(dotCentre(14)) == design.colour(dotCentre(14)));
    QVERIFY(today.colour(dotCentre(54)) != today.colour(dotCentre(14)));
    // The new border runs between the two dots.
    bool border = false;
    for (int y = dotCentre(14).y(); y <= dotCentre(54).y(); ++y)
        border |= today.colour(dotCentre(54).x(), y) == kBorder;
    QVERIFY(border);
}

void TstMap::smallPictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("maxColours");
    QTest::addRow("logo") << asset("logo.png") << 32 << 16;
    QTest::addRow("close glyph") << asset("fermer.png") << 18 << 16;
    for (int s : {32, 48, 64, 128, 256})
        QTest::addRow("icon %d", s) << asset(qPrintable(QStringLiteral("icons/quelmar-%1.png").arg(s))) << s << 256;
}

void TstMap::smallPictures()
{
    QFETCH(QString, file);
    QFETCH(int, size);
    QFETCH(int, maxColours);
    const QImage image(file);
    QVERIFY2(!image.isNull(), qPrintable(file));
    QCOMPARE(image.size(), QSize(size, size));
    QSet<QRgb> used;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            used.insert(image.pixel(x, y));
    QVERIFY2(used.size() <= maxColours, qPrintable(QString::number(used.size())));
    if (file.contains(QLatin1String("icons/")))
        QCOMPARE(image.pixel(0, 0), qRgb(0x33, 0x33, 0xFF)); // the blue ground
}

// Opaque blue with the yellow monogram exactly in columns 6..26, rows 12..19.
void TstMap::logo()
{
    const QImage image(asset("logo.png"));
    QRect yellow;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = image.pixel(x, y);
            QVERIFY(p == qRgb(0, 0, 0xFF) || p == qRgb(0xFF, 0xFF, 0));
            if (p == qRgb(0xFF, 0xFF, 0))
                yellow |= QRect(x, y, 1, 1);
        }
    QCOMPARE(yellow, QRect(QPoint(6, 12), QPoint(26, 19)));
}

// The olive background is transparent in the file, so the button simply
// draws the picture; everything else is opaque.
void TstMap::closeGlyph()
{
    const QImage image = QImage(asset("fermer.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(image.pixel(0, 17)), 0);
    int opaque = 0;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
            const QRgb p = image.pixel(x, y);
            QVERIFY(qAlpha(p) == 0 || qAlpha(p) == 255);
            QVERIFY((p & 0xFFFFFF) != 0x808000 || qAlpha(p) == 0);
            opaque += qAlpha(p) == 255;
        }
    QVERIFY(opaque > 100);
}

QTEST_MAIN(TstMap)
#include "tst_map.moc"
