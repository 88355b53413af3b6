// SPDX-License-Identifier: GPL-3.0-or-later
// Paper for the class: a blank map with numbered dots and lines to write on, its answer key,
// and a revision sheet of the pupil's own countries. One page, laid out in points (1/72 inch)
// for A4 or Letter, painted the same way into a PDF, a printer or a preview.
#pragma once

#include "countries.h"
#include "names.h"
#include "picture.h"

#include <QPageSize>
#include <QRectF>
#include <QString>

#include <vector>

class QLocale;
class QPainter;

namespace paper {

enum class Sheet { Blank, Key, Revision };
// What the lines ask for: the country of each number, or its capital.
enum class Questions { Countries, Capitals };

struct Page {
    Sheet sheet = Sheet::Blank;
    quiz::Edition edition = quiz::Edition::Africa1993;
    quiz::Region region = quiz::Region::All;
    Questions questions = Questions::Countries;
    std::vector<int> revision;          // the revision sheet's countries; the others take the region's
    bool toWrite = false;               // the revision sheet asks for the names (or capitals) on lines to write on
    QPageSize::PageSizeId size = QPageSize::A4;
    QString date;                       // written on the date line; a blank line when empty
    toolkit::ScaledPicture map;         // the edition's map pictures
    // The names' language, and the direction of its text (the map is never mirrored). The
    // page's other texts are the translation installed, which the print window keeps the same.
    quiz::Language language = quiz::Language::French;
};

// A4, or Letter where the locale's country uses it.
QPageSize::PageSizeId paperFor(const QLocale &locale);

// "Afrique de l'Ouest — carte muette", in the language installed
QString title(const Page &page);
// The countries the page numbers, in the order of their numbers (top to bottom, then west to east).
std::vector<int> numbered(const Page &page);

struct Entry {
    int country = 0;
    int number = 0;   // 1..N
    QPointF dot;      // the dot's centre on the page
    QRectF label;     // the number's box beside it
    QRectF line;      // the entry of the list: its number and its line or its answer; the
                      // columns run from the right in a language written from the right
    bool leader = false; // the number is set off and a thin line joins it to its dot
};

struct Layout {
    QSizeF page;      // points
    QRectF content;   // inside the margins
    QRectF map;       // where the map picture lies on the page
    QRectF view;      // the part of the board it shows, in board pixels
    qreal scale = 1;  // points per board pixel
    qreal dotRadius = 3;
    std::vector<Entry> entries;
};

constexpr qreal kMarginMm = 15;

Layout layout(const Page &page);

// What the key writes for country n, its name or its capital; the revision sheet writes both,
// unless it leaves them to write.
QString answer(int n, const Page &page);
// Where the revision sheet draws country n's flag, at the end of its line.
QRectF flagBox(const Entry &e, Qt::LayoutDirection direction = Qt::LeftToRight);

// How the list writes an entry's answer: the box and flags given to QPainter::drawText, the
// size in points (smaller where the name is long, on two lines at the smallest).
struct AnswerText {
    QString text;
    QRectF box;
    int flags = 0;
    qreal points = 10;
    bool bold = false;
};
AnswerText answerText(const Entry &e, const Page &page);
// The page's font of `points` for the painter's device.
QFont pageFont(const QPainter &painter, qreal points, bool bold = false);

// Paints the page with the painter's coordinates in points from the page's top-left corner.
// The map is drawn at `mapDpi` pixels per inch of paper from the finest drawing.
void paint(QPainter &painter, const Page &page, const Layout &layout, int mapDpi = 300);

// The page as a PDF, vector text and dots over the map at 300 dpi.
QByteArray pdf(const Page &page);

} // namespace paper
