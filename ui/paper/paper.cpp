// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper.h"

#include "boardgeometry.h"

#include "capitals.h"
#include "choicenames.h"
#include "flagdrawings.h"
#include "languages.h"
#include "log.h"
#include "settings.h"
#include "userfiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace paper {
namespace {

constexpr int kFlagDpi = 300; // the flags drawn as finely as the map

constexpr QRectF kBoard{QPointF(0, 0), boardgeometry::kBoardSize}; // the islands' dots lie east of the picture
constexpr qreal kPictureWidth = boardgeometry::kMapSize.width();   // board pixels the map picture covers
constexpr qreal kMaxScale = 2.2;            // points per board pixel: a region is enlarged at most so far
// Heights in points that layout() sets aside and paint() fills; both read them here, so a change
// moves the text and the room kept for it together.
constexpr qreal kTitleHeight = 26, kNameHeight = 24, kHeaderHeight = 18, kCreditHeight = 14;
constexpr qreal kMinRow = 20, kMaxRow = 26; // a line to write on: 7 to 9 mm
constexpr const char *kFamily = "DejaVu Sans";

QPointF boardCentre(int n, quiz::Edition edition)
{
    return boardgeometry::dotCentre(n, edition);
}

QString caption(int n, const Page &page)
{
    return languages::countryName(n, page.edition, page.language);
}

// The page's texts, in the translation installed.
QString text(const char *source)
{
    // The context must be the one in the QT_TRANSLATE_NOOP marks below, else no translation is
    // found and the French source text comes back.
    return QCoreApplication::translate("Paper", source);
}

// Metrics in points, measured on a device of 72 per inch.
QSizeF textSize(const QString &text, qreal points, bool bold)
{
    // Kept between calls, as only its resolution matters: 2835 dots per metre times 0.0254 is
    // about 72 per inch, so a pixel measured on it is a point.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(2835); // 72 per inch
        image.setDotsPerMeterY(2835);
        return image;
    }();
    // The settings of pageFont(), which draws: another family, weight, hinting or spacing here
    // would give widths that the text on the page does not have.
    QFont f;
    f.setFamilies({QString::fromLatin1(kFamily), QStringLiteral("Liberation Sans")});
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setLetterSpacing(QFont::PercentageSpacing, 100.01);
    const QFontMetricsF m(f, &device);
    return {m.horizontalAdvance(text), m.height()};
}

// Read by placeNumbers() to measure a number's box and by paint() to write in it; the two must
// agree or the digits would not fit their box.
qreal labelPoints(qreal scale)
{
    return scale < 1 ? 7 : 8;
}

// The part of the board a page shows: the whole of it, or the region's dots with the land
// around them.
QRectF viewFor(const Page &page, const std::vector<int> &countries)
{
    // A revision sheet without countries has no dots to frame, so it shows the whole board too.
    if (page.region == quiz::Region::All || countries.empty())
        return kBoard;
    QRectF box;
    for (int n : countries) {
        const QPointF c = boardCentre(n, page.edition);
        // A dot counts as a 1 by 1 square because a rectangle with neither width nor height is
        // null: united() would ignore it, and the test for the first dot would stay true.
        box = box.isNull() ? QRectF(c, QSizeF(1, 1)) : box.united(QRectF(c, QSizeF(1, 1)));
    }
    // Margins in board pixels, cut at the board's edges. A single dot far from them gives a view
    // of 91 by 81.
    return box.adjusted(-45, -40, 45, 40).intersected(kBoard);
}

// A page with a line to write on after each number: the blank map, and the revision sheet that
// asks for its names.
bool linesToWrite(const Page &page)
{
    // toWrite counts for the revision sheet alone: a key with it set still prints its answers.
    return page.sheet == Sheet::Blank || (page.sheet == Sheet::Revision && page.toWrite);
}

// Whole sentences, since each language builds a title its own way; %1 is the region.
QString titleText(Sheet sheet, bool capitals, bool toWrite)
{
    // Tested ahead of the switch, since the sheet to fill in has titles of its own and would
    // otherwise get those of the plain revision sheet.
    if (sheet == Sheet::Revision && toWrite)
        return capitals ? text(QT_TRANSLATE_NOOP("Paper", "%1 — fiche de révision des capitales à compléter"))
                        : text(QT_TRANSLATE_NOOP("Paper", "%1 — fiche de révision à compléter"));
    switch (sheet) {
    case Sheet::Blank:
        return capitals ? text(QT_TRANSLATE_NOOP("Paper", "%1 — carte muette des capitales"))
                        : text(QT_TRANSLATE_NOOP("Paper", "%1 — carte muette"));
    case Sheet::Key:
        return capitals ? text(QT_TRANSLATE_NOOP("Paper", "%1 — corrigé des capitales")) : text(QT_TRANSLATE_NOOP("Paper", "%1 — corrigé"));
    case Sheet::Revision:
        return capitals ? text(QT_TRANSLATE_NOOP("Paper", "%1 — fiche de révision des capitales"))
                        : text(QT_TRANSLATE_NOOP("Paper", "%1 — fiche de révision"));
    }
    return {};
}

// The line above the list. paint() calls it only when the page has entries; an empty page says
// there that nothing is to be revised.
QString header(const Page &page)
{
    const bool capitals = page.questions == Questions::Capitals;
    switch (page.sheet) {
    case Sheet::Blank:
        return capitals ? text(QT_TRANSLATE_NOOP("Paper", "Écrivez sur chaque ligne la capitale du pays de son numéro."))
                        : text(QT_TRANSLATE_NOOP("Paper", "Écrivez sur chaque ligne le nom du pays de son numéro."));
    case Sheet::Key:
        return capitals ? text(QT_TRANSLATE_NOOP("Paper", "La capitale du pays de chaque numéro."))
                        : text(QT_TRANSLATE_NOOP("Paper", "Le pays de chaque numéro."));
    case Sheet::Revision:
        if (page.toWrite)
            return capitals ? text(QT_TRANSLATE_NOOP("Paper", "Les capitales à revoir : écrivez sur chaque ligne la capitale du pays de son numéro."))
                            : text(QT_TRANSLATE_NOOP("Paper", "Les pays à revoir : écrivez sur chaque ligne le nom du pays de son numéro."));
        return capitals ? text(QT_TRANSLATE_NOOP("Paper", "Les capitales à revoir, chacune au point de son pays sur la carte."))
                        : text(QT_TRANSLATE_NOOP("Paper", "Les pays à revoir, chacun à sa place sur la carte, avec sa capitale et son drapeau."));
    }
    return {};
}

// Places the numbers: beside their dot where there is room, else further out with a thin
// line to it, never over another number or another dot.
void placeNumbers(Layout &l)
{
    const qreal points = labelPoints(l.scale);
    // Every dot is in the list before the first number is placed, so that an early number cannot
    // cover the dot of a later entry.
    std::vector<QRectF> taken;
    for (const Entry &e : l.entries)
        taken.push_back(QRectF(e.dot - QPointF(l.dotRadius + 0.5, l.dotRadius + 0.5),
                               QSizeF(2 * l.dotRadius + 1, 2 * l.dotRadius + 1)));
    // Numbers are placed in order and none is moved afterwards: the first ones get the nearest
    // places, the later ones work around them.
    for (Entry &e : l.entries) {
        const QSizeF text = textSize(QString::number(e.number), points, true);
        const QSizeF size(text.width() + 2, text.height());
        bool placed = false;
        QRectF first;
        // Gaps in points from the dot's edge. All eight sides are tried at one gap before the
        // next, so a number goes further out only when nothing nearer is free.
        for (qreal out : {1.0, 5.0, 10.0, 16.0, 24.0, 34.0}) {
            const qreal d = l.dotRadius + out;
            const qreal w = size.width(), h = size.height(), x = e.dot.x(), y = e.dot.y();
            // Right, left, above, below, then the four corners; y grows downwards. With a radius
            // of 4.5 and a gap of 1, d is 5.5: the box on the right starts 5.5 from the centre, a
            // corner box 3.85 both ways, which is about 5.4 along the diagonal.
            const QRectF candidates[] = {
                {x + d, y - h / 2, w, h},         {x - d - w, y - h / 2, w, h},
                {x - w / 2, y - d - h, w, h},     {x - w / 2, y + d, w, h},
                {x + d * 0.7, y - d * 0.7 - h, w, h}, {x + d * 0.7, y + d * 0.7, w, h},
                {x - d * 0.7 - w, y - d * 0.7 - h, w, h}, {x - d * 0.7 - w, y + d * 0.7, w, h},
            };
            for (const QRectF &r : candidates) {
                if (!l.map.contains(r))
                    continue;
                // Kept even if something is in the way: it is the place to fall back on when no
                // candidate is free.
                if (first.isNull())
                    first = r;
                if (std::any_of(taken.begin(), taken.end(), [&](const QRectF &t) { return t.intersects(r); }))
                    continue;
                e.label = r;
                // At gaps of 1 and 5 the number is close enough to be read with its dot; from 10
                // on it needs the line.
                e.leader = out > 5;
                placed = true;
                break;
            }
            if (placed)
                break;
        }
        // Every gap and side was tried in vain: the number takes the first box found inside the
        // map, overlap or not, and a line ties it to its dot.
        if (!placed) {
            qCWarning(lcQuelmar, "no free place for the number %d on the page", e.number);
            e.label = first;
            e.leader = true;
        }
        // From here on the later numbers keep clear of this one too.
        taken.push_back(e.label);
    }
}

// The picture of the map for the part of the board shown, at `dpi` on paper, in the colours
// of paper: a pale sea and grey lands beyond Africa, which print light and keep ink for Africa.
QImage mapPicture(const Page &page, const Layout &l, int dpi)
{
    // Pixels of the result for one board pixel, which tells how fine a drawing is needed: a scale
    // of 1 at 300 dpi gives about 4.17.
    const qreal ratio = l.scale * dpi / 72.0;
    QImage picture;
    // Tried in turn until one decodes: the file chosen for this ratio, then the larger drawings
    // before the smaller. An empty path is passed over.
    const toolkit::PictureFile files[] = {toolkit::fileFor(page.map, ratio), page.map.x3, page.map.x2, page.map.x1};
    for (const toolkit::PictureFile &file : files)
        if (!file.path.isEmpty() && !(picture = toolkit::decodePicture(file.path, file.format)).isNull())
            break;
    const QColor sea(0xE4, 0xF3, 0xFA);
    const QSize pixels(qRound(l.map.width() * dpi / 72.0), qRound(l.map.height() * dpi / 72.0));
    QImage out(pixels, QImage::Format_RGB32);
    out.fill(sea);
    // The image already has its full size, so the page can still be made, with its dots and list
    // over plain sea.
    if (picture.isNull()) {
        qCWarning(lcQuelmar, "the map picture cannot be read: the page shows the sea only");
        return out;
    }
    // The recolouring below edits a colour table, so the picture must have one. Dithering is
    // avoided because it would speckle the flat areas with neighbouring colours.
    if (picture.format() != QImage::Format_Indexed8)
        picture = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QList<QRgb> colours = picture.colorTable();
    // Changing the table recolours every pixel that uses an entry. The match is exact: a shade one
    // step away keeps its colour. The sea takes the colour that fills the image, so no edge shows
    // where the picture stops and the board goes on.
    for (QRgb &c : colours) {
        if (qRed(c) == 0 && qGreen(c) == 0xFF && qBlue(c) == 0xFF)
            c = sea.rgb();
        else if (qRed(c) == 0 && qGreen(c) == 0x80 && qBlue(c) == 0x80)
            c = qRgb(0xD6, 0xD6, 0xD6);
    }
    picture.setColorTable(colours);
    const qreal k = picture.width() / kPictureWidth; // picture pixels per board pixel
    // The part of the picture to copy, in its own pixels. Its width stops at the picture's east
    // side, since the view may reach further, to dots out at sea.
    const QRectF source(l.view.x() * k, l.view.y() * k,
                        std::min(l.view.width(), kPictureWidth - l.view.x()) * k, l.view.height() * k);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Taken from the whole view's width, not from the part copied, or the picture would be
    // stretched over the open sea. If 300 of a view's 400 board pixels lie on the picture, it
    // fills three quarters of the width and the fill shows in the rest.
    const qreal toOut = pixels.width() / (l.view.width() * k);
    p.drawImage(QRectF(0, 0, source.width() * toOut, pixels.height()), picture, source);
    return out;
}

// Leaves its font and pen on the painter, so paint() sets a pen again before it draws lines after
// a text.
void drawText(QPainter &p, const QRectF &r, int flags, const QString &text, qreal points, bool bold = false,
              QColor colour = Qt::black)
{
    p.setFont(pageFont(p, points, bold));
    p.setPen(colour);
    // Never cut: some letters reach below the font's descent (Arabic's), past the box's bottom.
    p.drawText(r, flags | Qt::TextDontClip, text);
}

} // namespace

// A font of `points` on the page, whatever the painter's device counts per inch.
QFont pageFont(const QPainter &p, qreal points, bool bold)
{
    QFont f;
    f.setFamilies({QString::fromLatin1(kFamily), QStringLiteral("Liberation Sans")});
    // Qt turns a font's points into pixels by the device's resolution; this undoes it, leaving the
    // size in the painter's units. At 96 per inch, 10 becomes 7.5, which Qt makes 7.5 * 96 / 72 =
    // 10 units. At 72 nothing changes.
    f.setPointSizeF(points * 72.0 / p.device()->logicalDpiY());
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting); // the same metrics at every size and device
    f.setLetterSpacing(QFont::PercentageSpacing, 100.01); // no ligatures: "fi" is found as typed
    return f;
}

// Goes by the territory, not the language: French in Canada gives Letter, French in France A4.
QPageSize::PageSizeId paperFor(const QLocale &locale)
{
    // The countries where Letter is the common paper.
    switch (locale.territory()) {
    case QLocale::UnitedStates: case QLocale::Canada: case QLocale::Mexico: case QLocale::PuertoRico:
    case QLocale::Philippines: case QLocale::Chile: case QLocale::Colombia: case QLocale::CostaRica:
    case QLocale::Guatemala: case QLocale::Nicaragua: case QLocale::Panama: case QLocale::ElSalvador:
    case QLocale::Venezuela: case QLocale::Belize:
        return QPageSize::Letter;
    default:
        return QPageSize::A4;
    }
}

// Serves as the heading on the page and as the PDF's document title, so both read the same.
QString title(const Page &page)
{
    const QString where = page.region == quiz::Region::All ? text(QT_TRANSLATE_NOOP("Paper", "Afrique")) : choicenames::region(page.region);
    return titleText(page.sheet, page.questions == Questions::Capitals, page.toWrite).arg(where);
}

QString answer(int n, const Page &page)
{
    const QString capital = QString::fromUtf8(quiz::capitalName(n, page.edition, page.language));
    // Both names whatever page.questions says: it changes the title and header of a revision
    // sheet, not its answers.
    if (page.sheet == Sheet::Revision)
        return caption(n, page) + QStringLiteral(" — ") + capital;
    return page.questions == Questions::Capitals ? capital : caption(n, page);
}

// A box of 16 by 12 points that ends 2 above the bottom of the row, level with the bottom of the
// one-line text boxes. answerText() stops the text short of it and paint() draws in it, so both
// must pass the same direction.
QRectF flagBox(const Entry &e, Qt::LayoutDirection direction)
{
    const qreal left = direction == Qt::RightToLeft ? e.line.left() : e.line.right() - 16;
    return QRectF(left, e.line.bottom() - 14, 16, 12);
}

AnswerText answerText(const Entry &e, const Page &page)
{
    const bool rtl = quiz::rightToLeft(page.language);
    // Without AlignAbsolute, Qt swaps left and right when the painter's layout direction is right
    // to left, and the text would end up on the wrong side.
    const int lead = rtl ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft;
    // After the number, up to the flag where the revision sheet draws one.
    QRectF answer(e.line.left() + 26, e.line.top(), e.line.width() - 26, e.line.height());
    // The 26 points are the number's 22 and a gap of 4. From right to left the number sits at the
    // right end, so the answer starts at the line's left.
    if (rtl)
        answer.moveLeft(e.line.left());
    // The same test as in paint(), so room is given up only for a flag that is drawn. On a line
    // from 0 to 250, the answer starts at 26, the flag at 234, and the text must end by 230: 204
    // points.
    if (page.sheet == Sheet::Revision && flagdrawings::available()) {
        const QRectF box = flagBox(e, rtl ? Qt::RightToLeft : Qt::LeftToRight);
        if (rtl)
            answer.setLeft(box.right() + 4);
        else
            answer.setRight(box.left() - 4);
    }
    AnswerText a;
    // Qualified because the rectangle above hides the function of the same name.
    a.text = paper::answer(e.country, page);
    a.bold = page.sheet == Sheet::Revision;
    a.points = 10;
    // Half a point at a time from 10 down to 7, measured in the weight it will be drawn in. The
    // loop may stop at 7 with the text still too wide, hence the second measure below.
    while (a.points > 7 && textSize(a.text, a.points, a.bold).width() > answer.width())
        a.points -= 0.5;
    // A box 14 high from here ends 2 above the bottom of the row. paint() puts the number at the
    // same height, so the two stand on one level.
    const qreal textTop = e.line.top() + e.line.height() - 16;
    if (textSize(a.text, a.points, a.bold).width() <= answer.width()) {
        a.box = QRectF(answer.left(), textTop, answer.width(), 14);
        a.flags = lead | Qt::AlignBottom;
    } else {
        // Still too wide at 7 points: the text wraps at its words, centred in almost the whole
        // height of the row.
        a.box = QRectF(answer.left(), e.line.top() + 1, answer.width(), e.line.height() - 1);
        a.flags = lead | Qt::AlignVCenter | Qt::TextWordWrap;
    }
    return a;
}

std::vector<int> numbered(const Page &page)
{
    // The revision list is taken as given: the region does not filter it, though viewFor() still
    // uses the region to choose between the whole board and a closer view.
    std::vector<int> list = page.sheet == Sheet::Revision ? page.revision : quiz::regionCountries(page.region, page.edition);
    std::sort(list.begin(), list.end(), [&](int a, int b) {
        const QPointF pa = boardCentre(a, page.edition), pb = boardCentre(b, page.edition);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    // unique() drops only neighbours. Copies of a country have the same centre, so the sort has
    // put them side by side: 7, 3, 7 leaves two entries. This relies on no two countries sharing a
    // centre.
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

// Works down the page: the room the list needs at least, the map in what is left, then the list in
// what the map did not use, and the numbers last. paint() draws from the result without moving an
// entry.
Layout layout(const Page &page)
{
    Layout l;
    l.page = QPageSize(page.size).size(QPageSize::Point);
    const qreal m = kMarginMm * 72 / 25.4;
    l.content = QRectF(m, m, l.page.width() - 2 * m, l.page.height() - 2 * m);
    const std::vector<int> countries = numbered(page);
    const int n = int(countries.size());

    // The list takes at least four columns of lines to write on; the map the rest, at most.
    const qreal top = l.content.top() + kTitleHeight + kNameHeight;
    // For 50 countries, four columns make 13 rows, so 18 + 13 * 20 = 278 points. On A4 that leaves
    // the map about 403 points of height.
    const qreal listMin = kHeaderHeight + std::ceil(n / 4.0) * kMinRow;
    const qreal mapMaxHeight = l.content.bottom() - kCreditHeight - 12 - listMin - top;
    l.view = viewFor(page, countries);
    // The tightest of width, height and the cap decides. On A4, a view of 91 by 81 would fit the
    // width at about 5.6; the cap holds it at 2.2, a map of about 200 by 178 points.
    l.scale = std::min({l.content.width() / l.view.width(), mapMaxHeight / l.view.height(), kMaxScale});
    const QSizeF mapSize = l.view.size() * l.scale;
    l.map = QRectF(l.content.left() + (l.content.width() - mapSize.width()) / 2, top, mapSize.width(), mapSize.height());
    // Dots follow the map's scale within limits: 4.5 points at scale 1, no smaller than 3.2 on a
    // reduced map and no larger than 5.5 on an enlarged one.
    l.dotRadius = std::clamp(4.5 * l.scale, 3.2, 5.5);

    const qreal listTop = l.map.bottom() + 12 + kHeaderHeight;
    const qreal listHeight = l.content.bottom() - kCreditHeight - listTop;
    // Columns are added only while rows would be too low to write on. With 50 countries and 260
    // points, two columns give 10.4 a row, three 15.3, four 20. Four is the limit, and listMin was
    // counted for it.
    int columns = n <= 5 ? 1 : 2;
    while (columns < 4 && listHeight / std::ceil(qreal(n) / columns) < kMinRow)
        ++columns;
    // An empty list still counts as one row, so the height below is not divided by zero.
    const int rows = std::max(1, int(std::ceil(qreal(n) / columns)));
    const qreal rowHeight = std::min(listHeight / rows, kMaxRow);
    const qreal columnWidth = l.content.width() / columns;

    for (int i = 0; i < n; ++i) {
        Entry e;
        e.country = countries[std::size_t(i)];
        e.number = i + 1;
        // From board pixels to points on the page: the offset from the view's corner, scaled, then
        // moved to the map's corner.
        e.dot = l.map.topLeft() + (boardCentre(e.country, page.edition) - l.view.topLeft()) * l.scale;
        // Filled column by column: with 13 rows, i = 14 is column 1, row 1, so number 15 stands
        // second in the second column. The 8 points taken off keep neighbouring columns apart.
        e.line = QRectF(l.content.left() + (i / rows) * columnWidth, listTop + (i % rows) * rowHeight, columnWidth - 8,
                        rowHeight);
        // Mirrors the line about the middle of the content, so the first column comes to the
        // right. The dot is left alone, as the map is not mirrored.
        if (quiz::rightToLeft(page.language))
            e.line.moveLeft(l.content.left() + l.content.right() - e.line.right());
        l.entries.push_back(e);
    }
    // Must follow the loop: it needs the dots of all the entries, not only of those already
    // numbered.
    placeNumbers(l);
    return l;
}

// The layout must come from layout() with this same page: the sheet, language and date are read
// from the page, the places from the layout. The painter gets its own state back at the end.
void paint(QPainter &p, const Page &page, const Layout &l, int mapDpi)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF c = l.content;
    // A language written from the right sets the texts from the right margin; the map stays.
    const bool rtl = quiz::rightToLeft(page.language);
    p.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    const int lead = rtl ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft;
    // Mirrors a position across the content: between 40 and 560, 100 becomes 500. flip() does the
    // same for a box and keeps its size.
    const auto x = [&](qreal at) { return rtl ? c.left() + c.right() - at : at; };
    const auto flip = [&](QRectF r) {
        if (rtl)
            r.moveLeft(c.left() + c.right() - r.right());
        return r;
    };

    drawText(p, QRectF(c.left(), c.top(), c.width(), kTitleHeight), lead | Qt::AlignTop, title(page), 16, true);
    const qreal nameY = c.top() + kTitleHeight;
    const QRectF nameRow(c.left(), nameY, c.width(), kNameHeight - 6);
    const QString nameText = text(QT_TRANSLATE_NOOP("Paper", "Nom :"));
    drawText(p, nameRow, lead | Qt::AlignBottom, nameText, 10);
    // The lines to write on start past their word, however long it is in the language.
    const qreal nameGap = std::max<qreal>(36, textSize(nameText, 10, false).width() + 4);
    const qreal base = nameRow.bottom() - 3;
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.6));
    // The name's line stops at 58 % of the width and the date starts at 62 %, which keeps them
    // apart in either direction.
    p.drawLine(QPointF(x(c.left() + nameGap), base), QPointF(x(c.left() + c.width() * 0.58), base));
    const qreal dateX = c.left() + c.width() * 0.62;
    const QString dateText = text(QT_TRANSLATE_NOOP("Paper", "Date :"));
    drawText(p, flip(QRectF(dateX, nameY, c.width() * 0.38, kNameHeight - 6)), lead | Qt::AlignBottom,
             page.date.isEmpty() ? dateText : text(QT_TRANSLATE_NOOP("Paper", "Date : %1")).arg(page.date), 10);
    // A date already given is part of the text above; only a missing one gets a line to write on.
    if (page.date.isEmpty()) {
        const qreal dateGap = std::max<qreal>(38, textSize(dateText, 10, false).width() + 4);
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.6));
        p.drawLine(QPointF(x(dateX + dateGap), base), QPointF(x(c.right()), base));
    }

    // Drawn before the frame, the dots and the numbers, which would otherwise be hidden under it.
    p.drawImage(l.map, mapPicture(page, l, mapDpi));
    p.setPen(QPen(Qt::black, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(l.map);

    const qreal points = labelPoints(l.scale);
    for (const Entry &e : l.entries) {
        // The line goes first: the white box drawn after it covers its end, and the number stays
        // readable.
        if (e.leader) {
            p.setPen(QPen(Qt::black, 0.5));
            const QPointF towards = e.label.center() - e.dot;
            const qreal length = std::hypot(towards.x(), towards.y());
            // Starts at the dot's edge: with 12 across, 16 down and a radius of 5, the length is
            // 20 and the start is 3 and 4 from the centre. A label centred within the dot gets no
            // line, which also avoids dividing by zero.
            if (length > l.dotRadius)
                p.drawLine(e.dot + towards * (l.dotRadius / length), e.label.center());
        }
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(Qt::white);
        p.drawEllipse(e.dot, l.dotRadius, l.dotRadius);
        p.setPen(Qt::NoPen);
        // Nearly opaque, so the number reads clearly over borders and coasts.
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawRoundedRect(e.label, 1.5, 1.5);
        drawText(p, e.label, Qt::AlignCenter, QString::number(e.number), points, true);
    }

    drawText(p, QRectF(c.left(), l.map.bottom() + 10, c.width(), kHeaderHeight), lead | Qt::AlignTop,
             l.entries.empty() ? text(QT_TRANSLATE_NOOP("Paper", "Aucun pays à revoir.")) : header(page), 10, true);
    for (const Entry &e : l.entries) {
        // The number at the line's start, the line or the answer after it.
        const QRectF number(rtl ? e.line.right() - 22 : e.line.left(), e.line.top(), 22, e.line.height());
        const qreal textTop = e.line.top() + e.line.height() - 16;
        drawText(p, QRectF(number.left(), textTop, number.width(), 14),
                 (rtl ? Qt::AlignLeft | Qt::AlignAbsolute : Qt::AlignRight) | Qt::AlignBottom,
                 (rtl ? QString(QChar(0x200F)) : QString()) + QString::number(e.number) + QLatin1Char('.'), 10); // "1." read from the right: the dot on the left
        // The line takes the place of the answer, and the jump to the next entry skips the flag
        // too, which would give the country away.
        if (linesToWrite(page)) {
            p.setPen(QPen(QColor(0x70, 0x70, 0x70), 0.5));
            const qreal y = textTop + 12;
            // Leaves free the same 26 points for the number as answerText() does.
            const qreal from = rtl ? e.line.left() : e.line.left() + 26, to = rtl ? e.line.right() - 26 : e.line.right();
            p.drawLine(QPointF(from, y), QPointF(to, y));
            continue;
        }
        // The revision sheet ends each line with the country's flag, where the drawings are installed.
        if (page.sheet == Sheet::Revision && flagdrawings::available()) {
            const QRectF box = flagBox(e, rtl ? Qt::RightToLeft : Qt::LeftToRight);
            p.drawImage(box, flagdrawings::picture(e.country, box.size().toSize(), kFlagDpi / 72.0));
            p.setPen(QPen(QColor(0x70, 0x70, 0x70), 0.4));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box);
        }
        const AnswerText a = answerText(e, page);
        drawText(p, a.box, a.flags, a.text, a.points, a.bold);
    }

    // The map's Latin name and address stay whole, their brackets around them, in a text set from the right.
    const QString credit = text(QT_TRANSLATE_NOOP("Paper", "Carte : %1. Fond de carte : %2 (%3), domaine public. Quelmar."))
                               .arg(choicenames::edition(page.edition), toolkit::isolated(QString::fromUtf8(settings::kMapCredit), rtl),
                                    toolkit::isolated(QString::fromUtf8(settings::kMapCreditAddress), rtl));
    // Sits in the strip at the foot of the content that layout() kept out of the list, with 4
    // points of it left empty above.
    drawText(p, QRectF(c.left(), c.bottom() - kCreditHeight + 4, c.width(), kCreditHeight - 4),
             lead | Qt::AlignBottom, credit, 7, false, QColor(0x50, 0x50, 0x50));
    p.restore();
}

QByteArray pdf(const Page &page)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter, then the writer, before the buffer is read: the PDF is
        // complete only once painting has ended.
        QPdfWriter writer(&buffer);
        // The map loses nothing by it: mapPicture() makes an image with more pixels than points,
        // and it is drawn into the map's box in points.
        writer.setResolution(72); // the painter's units are points
        // No margins here, as layout() counts its own from the corner of the sheet; margins set
        // twice would shift everything.
        writer.setPageLayout(QPageLayout(QPageSize(page.size), QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(title(page));
        writer.setCreator(QStringLiteral("Quelmar"));
        QPainter p(&writer);
        paint(p, page, layout(page));
    }
    return buffer.data();
}

} // namespace paper
