// SPDX-License-Identifier: GPL-3.0-or-later
// The committed pictures, read as the program reads them: the map under the
// fixed dots, the logo, the close-button glyph and the program icons.
#include "countries.h"

#include <QFile>

#include <climits>
#include <cmath>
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
    if (file.startsWith(QLatin1String("map-today")))
        dots.push_back(quiz::kSouthSudan);
    return dots;
}

// Both editions' maps, at 1x (the GIFs) and drawn at 2x and 3x for high-density screens.
const QStringList kMaps{QStringLiteral("map.gif"),        QStringLiteral("map-today.gif"),
                        QStringLiteral("map@2x.png"),     QStringLiteral("map-today@2x.png"),
                        QStringLiteral("map@3x.png"),     QStringLiteral("map-today@3x.png")};

int scaleOf(const QString &file)
{
    return file.contains(QLatin1String("@3x")) ? 3 : file.contains(QLatin1String("@2x")) ? 2 : 1;
}

// The 1x map a finer one is drawn after.
QString oneX(const QString &file)
{
    return file.startsWith(QLatin1String("map-today")) ? QStringLiteral("map-today.gif") : QStringLiteral("map.gif");
}

// Lines 1 pixel wide at 1x are this many device pixels wide in a finer drawing.
int lineWidth(int scale)
{
    return std::max(1, scale - 1);
}
constexpr std::array kSeaDots{49, 50, 53};
constexpr std::array kOffPictureDots{51, 52};

// The map as plain colours, with its 4-connected areas of one colour numbered.
struct Map {
    QImage image;
    int scale;
    std::vector<int> area; // area number of each pixel, row by row

    Map(const QImage &picture, int scale_) : image(picture.convertToFormat(QImage::Format_RGB32)), scale(scale_)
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
    // The device pixel under the middle of a dot's centre pixel.
    QPoint centre(int n) const { return dotCentre(n) * scale + QPoint(scale / 2, scale / 2); }
    int width() const { return image.width(); }
    int height() const { return image.height(); }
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
    void finerAgreesWithOneX_data();
    void finerAgreesWithOneX();
    void smallPictures_data();
    void smallPictures();
    void logo();
    void closeGlyph();
};

void TstMap::initTestCase()
{
    QVERIFY(QImageReader::supportedImageFormats().contains("gif"));
    for (const QString &m : kMaps) {
        const QImage picture(asset(qPrintable(m)));
        QVERIFY2(!picture.isNull(), qPrintable(asset(qPrintable(m))));
        maps[m] = std::make_unique<Map>(picture, scaleOf(m));
    }
}

void TstMap::file()
{
    useMap();
    QFETCH(QString, mapFile);
    QImageReader reader(asset(qPrintable(mapFile)));
    const QSize size = QSize(kMapWidth, kMapHeight) * map->scale;
    QCOMPARE(reader.size(), size);
    QCOMPARE(map->image.size(), size);
    if (map->scale > 1) {
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(QImage(asset(qPrintable(mapFile))).format(), QImage::Format_Indexed8); // compact: a palette
        return;
    }
    QCOMPARE(reader.format(), QByteArray("gif"));
    QCOMPARE(reader.imageCount(), 1);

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
    for (int y = 0; y < map->height(); ++y)
        for (int x = 0; x < map->width(); ++x)
            used.insert(map->colour(x, y));
    for (QRgb c : used)
        QVERIFY2(allowed.contains(c), qPrintable(QString::number(c, 16)));
    QVERIFY2(used.size() >= 14 && used.size() <= 32, qPrintable(QString::number(used.size())));
    // every colour of the 1x map is in the finer ones too
    QCOMPARE(used.size(), 17);

    // the open sea at the left edge, and the sea right of the continent at the equator
    const int s = map->scale;
    QCOMPARE(map->colour(2, map->height() / 2), kSea);
    QCOMPARE(map->colour(2, map->height() - 1), kSea);
    QCOMPARE(map->colour(map->width() - 1, 290 * s), kSea);
    // the equator is a black line across the sea at row 282, as thin as the other lines
    const int top = 282 * s + (s - lineWidth(s)) / 2;
    QCOMPARE(map->colour(2, top - 1), kSea);
    for (int y = top; y < top + lineWidth(s); ++y)
        QCOMPARE(map->colour(2, y), kBlack);
    QCOMPARE(map->colour(2, top + lineWidth(s)), kSea);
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
    const QPoint c = map->centre(n);
    QVERIFY2(kFills.contains(map->colour(c)), qPrintable(QString::number(map->colour(c), 16)));
    for (int m : mainland(mapFile))
        if (m != n)
            QVERIFY2(map->areaAt(map->centre(m)) != map->areaAt(c), qPrintable(QString::number(m)));
    // The dot's centre lies inside its country, a pixel from its edge at least (the Gambia's is
    // the tightest, 1.1), and enough of the country shows around the dot's 9 x 9 circle.
    const int s = map->scale;
    int shown = 0;
    int nearest = INT_MAX;
    const int area = map->areaAt(c);
    const QRect circle(c - QPoint(4 * s + s / 2, 4 * s + s / 2), QSize(9, 9) * s);
    for (int y = std::max(0, c.y() - 40 * s); y < std::min(map->height(), c.y() + 40 * s); ++y)
        for (int x = std::max(0, c.x() - 40 * s); x < std::min(map->width(), c.x() + 40 * s); ++x) {
            const bool inside = map->area[map->index(x, y)] == area;
            shown += inside && !circle.contains(x, y);
            if (!inside)
                nearest = std::min(nearest, (x - c.x()) * (x - c.x()) + (y - c.y()) * (y - c.y()));
        }
    QVERIFY2(std::sqrt(double(nearest)) >= s, qPrintable(QString::number(std::sqrt(double(nearest)) / s)));
    QVERIFY2(shown >= 12 * s * s, qPrintable(QString::number(shown / (s * s))));
}

// Two countries' areas that come within two pixels of each other (across a
// border line, or corner to corner) have different fills.
void TstMap::neighboursDiffer()
{
    useMap();
    QFETCH(QString, mapFile);
    QHash<int, int> dotOfArea;
    for (int n : mainland(mapFile))
        dotOfArea.insert(map->areaAt(map->centre(n)), n);
    QSet<QPair<int, int>> checked;
    const int reach = 2 * map->scale;
    for (int y = 0; y < map->height(); ++y)
        for (int x = 0; x < map->width(); ++x) {
            const int a = map->area[map->index(x, y)];
            if (!dotOfArea.contains(a))
                continue;
            // Only an area's edge can come nearest another area.
            if (x > 0 && y > 0 && x + 1 < map->width() && y + 1 < map->height()
                && map->area[map->index(x - 1, y)] == a && map->area[map->index(x + 1, y)] == a
                && map->area[map->index(x, y - 1)] == a && map->area[map->index(x, y + 1)] == a)
                continue;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int qx = x + dx, qy = y + dy;
                    if (qx < 0 || qy < 0 || qx >= map->width() || qy >= map->height())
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
        const QRect d = dotRect(n);
        const QRect r(d.topLeft() * map->scale, d.size() * map->scale);
        QVERIFY(map->image.rect().contains(r));
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                QVERIFY2(!isLand(map->colour(x, y)), qPrintable(QStringLiteral("dot %1 at %2,%3").arg(n).arg(x).arg(y)));
    }
    for (int n : kOffPictureDots)
        QVERIFY(dotRect(n).left() * map->scale >= map->width());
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

void TstMap::finerAgreesWithOneX_data()
{
    QTest::addColumn<QString>("mapFile");
    for (const QString &m : kMaps)
        if (scaleOf(m) > 1)
            QTest::newRow(qPrintable(m)) << m;
}

// Wherever the 1x map is one fill for two pixels around, the finer drawing shows that fill over
// the whole of that pixel's place: a picture shifted or scaled wrong would not.
void TstMap::finerAgreesWithOneX()
{
    useMap();
    QFETCH(QString, mapFile);
    const Map &one = *maps.at(oneX(mapFile));
    const int s = map->scale;
    int inner = 0, wrong = 0;
    QPoint first;
    for (int y = 2; y < kMapHeight - 2; ++y)
        for (int x = 2; x < kMapWidth - 2; ++x) {
            const QRgb c = one.colour(x, y);
            if (!kFills.contains(c))
                continue;
            bool uniform = true;
            for (int dy = -2; dy <= 2 && uniform; ++dy)
                for (int dx = -2; dx <= 2 && uniform; ++dx)
                    uniform = one.colour(x + dx, y + dy) == c;
            if (!uniform)
                continue;
            ++inner;
            bool same = true;
            for (int dy = 0; dy < s && same; ++dy)
                for (int dx = 0; dx < s && same; ++dx)
                    same = map->colour(x * s + dx, y * s + dy) == c;
            if (!same && wrong++ == 0)
                first = {x, y};
        }
    // And nearly every 1x pixel, borders and coasts included, finds its colour within its place:
    // a drawing shifted by a single device pixel loses more than twice as many (measured: 0.35 %
    // missing at 2x, 1.3 % shifted by one; 0.02 % at 3x, 0.27 % shifted).
    int missing = 0;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) {
            bool found = false;
            for (int dy = 0; dy < s && !found; ++dy)
                for (int dx = 0; dx < s && !found; ++dx)
                    found = map->colour(x * s + dx, y * s + dy) == one.colour(x, y);
            missing += !found;
        }
    const double share = double(missing) / (kMapWidth * kMapHeight);
    QVERIFY2(share <= (s == 2 ? 0.006 : 0.001), qPrintable(QStringLiteral("%1 % missing").arg(100 * share)));
    QVERIFY(inner > 100000);
    QVERIFY2(wrong * 1000 <= inner, qPrintable(QStringLiteral("%1 of %2 inner pixels differ, first at %3,%4")
                                                   .arg(wrong).arg(inner).arg(first.x()).arg(first.y())));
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
    for (int s : {2, 3}) {
        QTest::addRow("logo %dx", s) << asset(qPrintable(QStringLiteral("logo@%1x.png").arg(s))) << 32 * s << 16;
        QTest::addRow("close glyph %dx", s) << asset(qPrintable(QStringLiteral("fermer@%1x.png").arg(s))) << 18 * s << 16;
    }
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
