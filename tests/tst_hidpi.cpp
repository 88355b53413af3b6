// SPDX-License-Identifier: GPL-3.0-or-later
// The board at twice the pixel density: the map drawn at 2x, every dot and every name keep their
// places, read back from the window's own pixels at device pixel ratio 2.
#include "harness.h"

#include "TImage.h"

#include <QImage>
#include <QScreen>

namespace {

#ifndef QUELMAR_TEST_SCALE
#define QUELMAR_TEST_SCALE 2
#endif
constexpr int kScale = QUELMAR_TEST_SCALE;
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kLime = qRgb(0, 255, 0);
const QRgb kRed = qRgb(255, 0, 0);

QRgb at(const QImage &shot, int px, int py)
{
    return shot.pixel(px, py) & 0xFFFFFF;
}

// Every device pixel of the logical point p has colour c.
bool covered(const QImage &shot, QPoint p, QRgb c)
{
    for (int dy = 0; dy < kScale; ++dy)
        for (int dx = 0; dx < kScale; ++dx)
            if (at(shot, p.x() * kScale + dx, p.y() * kScale + dy) != (c & 0xFFFFFF))
                return false;
    return true;
}

struct Board : harness::Windows {
    // The map's drawing for this density, in device pixels.
    QImage map = QImage(QStringLiteral(":/assets/map@%1x.png").arg(kScale)).convertToFormat(QImage::Format_RGB32);
    const QRect mapRect{0, 0, 597, 548};

    // Every device pixel of the logical point p shows the 2x map's pixel there.
    bool showsMap(const QImage &shot, QPoint p) const
    {
        for (int dy = 0; dy < kScale; ++dy)
            for (int dx = 0; dx < kScale; ++dx) {
                const int px = p.x() * kScale + dx, py = p.y() * kScale + dy;
                if (at(shot, px, py) != (map.pixel(px, py) & 0xFFFFFF))
                    return false;
            }
        return true;
    }

    QImage shot()
    {
        const QPixmap pixmap = form1->grab();
        if (pixmap.devicePixelRatio() != kScale)
            qWarning("grab at ratio %g", pixmap.devicePixelRatio());
        return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Nothing but w paints at p (the map beneath everything aside): a dot paints only its circle.
    bool onlyPaintedBy(QPoint p, const QWidget *w)
    {
        for (QObject *o : form1->children()) {
            auto *other = qobject_cast<QWidget *>(o);
            if (!other || other == w || other == f().Image1 || !other->isVisible() || other->isWindow())
                continue;
            QRegion painted = other->mask().isEmpty() ? QRegion(other->geometry()) : other->mask().translated(other->pos());
            if (qobject_cast<TShape *>(other))
                painted = QRect(other->x(), other->y() + 4, TShape::kWidth, TShape::kWidth);
            if (painted.contains(p))
                return false;
        }
        return true;
    }

    bool mapVisibleAt(QPoint p) { return mapRect.contains(p) && onlyPaintedBy(p, f().Image1); }

    // Empty when dot n is drawn where it belongs, in fill colour c, over the map.
    QString dotFault(const QImage &s, int n, QRgb c)
    {
        const QRect r = dot(n)->geometry();
        const QPoint centre = harness::dotCentre(n);
        if (onlyPaintedBy(centre, dot(n)) && !covered(s, centre, c))
            return QStringLiteral("centre is %1").arg(at(s, centre.x() * kScale, centre.y() * kScale), 6, 16, QLatin1Char('0'));

        // From the middle of the circle outwards, the fill meets the black outline at the circle's edge.
        const int cx = centre.x() * kScale + kScale / 2, cy = centre.y() * kScale + kScale / 2;
        const int left = r.left() * kScale, top = (r.top() + 4) * kScale;
        const int edge = TShape::kWidth * kScale - 2;
        struct Ray {
            int dx, dy, expected;
            const char *side;
        };
        for (const Ray &ray : {Ray{-1, 0, left, "left"}, Ray{1, 0, left + edge, "right"},
                               Ray{0, -1, top, "top"}, Ray{0, 1, top + edge, "bottom"}}) {
            int x = cx, y = cy;
            bool hidden = false;
            while (at(s, x, y) == (c & 0xFFFFFF) && std::abs(x - cx) + std::abs(y - cy) < 4 * kScale * TShape::kWidth)
                x += ray.dx, y += ray.dy;
            for (int i = 0; i <= std::abs(x - cx) + std::abs(y - cy); ++i)
                hidden |= !onlyPaintedBy(QPoint((cx + i * ray.dx) / kScale, (cy + i * ray.dy) / kScale), dot(n));
            if (hidden)
                continue; // a name or another dot lies over this side
            const int reached = ray.dx ? x : y;
            if (at(s, x, y) != 0 || std::abs(reached - ray.expected) > 1)
                return QStringLiteral("%1 edge at %2 is %3, expected black at %4")
                    .arg(QLatin1String(ray.side)).arg(reached).arg(at(s, x, y), 6, 16, QLatin1Char('0')).arg(ray.expected);
        }

        // The map pixels right beside the circle are those of the picture at the same logical place.
        for (QPoint beside : {QPoint(centre.x(), r.top() + 2), QPoint(centre.x(), r.bottom() - 1),
                              QPoint(r.left() - 2, centre.y()), QPoint(r.right() + 2, centre.y())}) {
            if (mapVisibleAt(beside) && !showsMap(s, beside))
                return QStringLiteral("map beside the dot at (%1,%2) is shifted").arg(beside.x()).arg(beside.y());
        }
        return {};
    }
};

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT
public:
    // Before the application exists: the scale is read once, when it starts.
    static void initMain() { qputenv("QT_SCALE_FACTOR", QByteArray::number(kScale)); }

private slots:
    void grabsAtRatioTwo();
    void mapUnderTheWholeBoard();
    void dotsOnTheirCountries();
    void namesFillTheirPlaces();
    void answersLandOnTheDots();
    void linksUnderlinedAcross();
};

void TestHiDpi::grabsAtRatioTwo()
{
    Board b;
    QCOMPARE(b.win()->devicePixelRatio(), qreal(kScale));
    QCOMPARE(b.f().size(), QSize(669, 547));
    // The offscreen screen, 800 device pixels square, is too small for the window at this
    // scale: its top-left corner goes to the screen's.
    const QRect available = b.f().screen()->availableGeometry();
    QVERIFY(available.width() < 669 && available.height() < 547);
    QCOMPARE(b.f().pos(), available.topLeft());
    const QPixmap shot = b.f().grab();
    QCOMPARE(shot.devicePixelRatio(), qreal(kScale));
    QCOMPARE(shot.size(), QSize(669, 547) * kScale);
}

// Every visible map pixel, on a grid, sits at twice its logical place in both directions.
void TestHiDpi::mapUnderTheWholeBoard()
{
    Board b;
    QCOMPARE(b.map.size(), QSize(597, 548) * kScale);
    QCOMPARE(b.f().Image1->picture().size(), QSize(597, 548) * kScale); // the finer drawing, not the 1x one blown up
    QCOMPARE(b.f().Image1->size(), QSize(597, 548));
    const QImage s = b.shot();
    int checked = 0;
    for (int y = 0; y < 548; y += 5)
        for (int x = 0; x < 597; x += 5) {
            const QPoint p(x, y);
            if (!b.mapVisibleAt(p))
                continue;
            ++checked;
            if (!b.showsMap(s, p))
                QFAIL(qPrintable(QStringLiteral("map pixel (%1,%2) is not at (%3,%4)")
                                     .arg(x).arg(y).arg(x * kScale).arg(y * kScale)));
        }
    QVERIFY2(checked > 5000, qPrintable(QString::number(checked)));
}

// With the names hidden by a start, each white dot is a circle centred on its place over the map.
void TestHiDpi::dotsOnTheirCountries()
{
    Board b;
    b.press(b.f().re_commencer);
    QCOMPARE(b.shownNames(), 0);
    const QImage s = b.shot();
    for (int n = 1; n <= quiz::kCountryCount; ++n) {
        const QString fault = b.dotFault(s, n, kWhite);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("dot %1: %2").arg(n).arg(fault)));
    }
}

// Each name label, shown before the first game, has its text across its whole width and in
// every line: a text drawn at the wrong scale or offset would leave part of its place empty.
void TestHiDpi::namesFillTheirPlaces()
{
    Board b;
    const QImage s = b.shot();
    for (int n = 1; n <= quiz::kCountryCount; ++n) {
        TLabel *label = b.name(n);
        const QRect r = label->geometry();
        const int lines = int(QString::fromUtf8(quiz::country(n).caption).count(QLatin1Char('\r'))) + 1;
        const int lineHeight = r.height() / lines;
        int inkLeft = INT_MAX, inkRight = INT_MIN;
        QList<int> inkPerLine(lines, 0);
        for (int py = r.top() * kScale; py <= r.bottom() * kScale + 1; ++py)
            for (int px = r.left() * kScale; px <= r.right() * kScale + 1; ++px) {
                const QPoint p(px / kScale, py / kScale);
                if (!b.onlyPaintedBy(p, label) || qGray(s.pixel(px, py)) > 96)
                    continue;
                if (b.mapRect.contains(p) && at(s, px, py) == (b.map.pixel(px, py) & 0xFFFFFF))
                    continue; // dark map pixel seen through the label
                inkLeft = std::min(inkLeft, p.x());
                inkRight = std::max(inkRight, p.x());
                ++inkPerLine[std::min(lines - 1, (p.y() - r.top()) / lineHeight)];
            }
        const QString where = QStringLiteral("name %1 (%2) at %3,%4 %5x%6")
                                  .arg(n).arg(label->caption()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        for (int line = 0; line < lines; ++line)
            QVERIFY2(inkPerLine[line] > 0, qPrintable(where + QStringLiteral(": line %1 empty").arg(line + 1)));
        QVERIFY2(inkLeft - r.left() <= 3 && r.right() - inkRight <= 3,
                 qPrintable(where + QStringLiteral(": text spans %1..%2").arg(inkLeft).arg(inkRight)));
    }
}

// Real clicks at logical places reach the right dots, and the repainted dots stay aligned.
void TestHiDpi::answersLandOnTheDots()
{
    Board b;
    b.press(b.f().re_commencer);
    const int right = b.asked();
    b.clickDot(right);
    QCOMPARE(b.dot(right)->brushColor(), QColor(kLime));

    const int missed = b.asked();
    const int wrong = b.otherWhiteDot();
    QVERIFY(wrong != 0);
    b.clickDot(wrong);
    QCOMPARE(b.dot(missed)->brushColor(), QColor(kRed));
    QVERIFY(b.name(missed)->isVisible());

    const QImage s = b.shot();
    QString fault = b.dotFault(s, right, kLime);
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("lime dot %1: %2").arg(right).arg(fault)));
    fault = b.dotFault(s, missed, kRed);
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("red dot %1: %2").arg(missed).arg(fault)));
    fault = b.dotFault(s, wrong, kWhite);
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("clicked dot %1: %2").arg(wrong).arg(fault)));
}

// The About window's links are underlined under their whole text at this scale too.
void TestHiDpi::linksUnderlinedAcross()
{
    TForm2 about;
    about.show();
    for (TLabel *link : {about.Label2, about.Label8})
        QVERIFY2(harness::underlineCover(link) > 0.97, qPrintable(link->objectName()));
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
