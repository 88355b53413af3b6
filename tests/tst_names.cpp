// SPDX-License-Identifier: GPL-3.0-or-later
// Every name label shows its whole text at the scale it runs at (QT_SCALE_FACTOR): the accents of
// its capitals, which the stand-in fonts draw above the label's box, and its descenders; the
// Arabic letters' dots and tails too, in every language, for the countries and their capitals.
// The window's pixels are compared with the same text drawn, unclipped, over what lies beneath.
#include "harness.h"
#include "languages.h"
#include "names.h"
#include "questionmenu.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

namespace {

// The text of a label drawn as the design lays it out, each line centred, without any clipping.
void drawText(QPainter &p, const TLabel *label)
{
    const QFont font = label->font();
    const int lineHeight = QFontMetrics(font).height();
    p.setFont(font);
    p.setPen(label->fontColour());
    int y = 0;
    for (const QString &line : label->caption().split(QLatin1Char('\r'))) {
        QStaticText text(line);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font);
        p.drawStaticText(QPointF(std::floor((label->width() - text.size().width()) / 2), y), text);
        y += lineHeight;
    }
}

QImage toImage(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 && std::abs(qBlue(a) - qBlue(b)) <= 2;
}

} // namespace

using quiz::Language;
Q_DECLARE_METATYPE(Language)

class TestNames : public QObject {
    Q_OBJECT
private slots:
    void drawnWhole_data();
    void drawnWhole();
};

void TestNames::drawnWhole_data()
{
    QTest::addColumn<bool>("today");
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("capitals");
    for (Language language : quiz::kLanguages)
        for (bool capitals : {false, true}) {
            const char *key = quiz::languageKey(language).data(), *kind = capitals ? "capitals" : "countries";
            QTest::addRow("1993 to 2011, %s, %s", key, kind) << false << language << capitals;
            QTest::addRow("today, %s, %s", key, kind) << true << language << capitals;
        }
}

void TestNames::drawnWhole()
{
    QFETCH(bool, today);
    QFETCH(Language, language);
    QFETCH(bool, capitals);
    harness::Windows w;
    w.f().session().setEdition(today ? quiz::Edition::Today : quiz::Edition::Africa1993);
    languages::apply(language);
    const auto french = qScopeGuard([] { languages::apply(Language::French); });
    if (capitals)
        w.f().Questions1->entry(quiz::QuestionKind::Capitals)->trigger();
    harness::settle();
    const qreal scale = w.f().devicePixelRatioF();
    int accents = 0;
    QStringList faults;
    for (int n : w.game().boardCountries()) {
        TLabel *label = w.name(n);
        QVERIFY(label->isVisible());
        // Around the box, far enough for any ink of the text.
        const QRect around = label->geometry().adjusted(-6, -6, 6, 6);
        const QImage shown = toImage(w.f().grab(around));
        label->hide();
        QPixmap beneath = w.f().grab(around);
        label->show();
        const QImage under = toImage(beneath);
        {
            QPainter p(&beneath);
            p.translate(label->pos() - around.topLeft());
            drawText(p, label);
        }
        const QImage expected = toImage(beneath);

        // What is stacked above the label may cover its text; the label's own ink is not.
        QRegion above;
        const QObjectList &siblings = w.f().children();
        for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
            auto *other = qobject_cast<QWidget *>(siblings[i]);
            if (other && other != label->overhang() && other->isVisible() && !other->isWindow())
                above += (other->mask().isEmpty() ? QRegion(other->rect()) : other->mask()).translated(other->pos());
        }
        above.translate(-around.topLeft());

        // Above the x-height of the first line lie the capitals, the ascenders and the accents.
        const QFontMetricsF fm(label->font());
        const qreal xHeightTop = label->y() - around.y() + fm.ascent() - fm.xHeight();
        const qreal capTop = label->y() - around.y() + fm.ascent() - fm.capHeight();
        const QRectF box = QRectF(label->geometry().translated(-around.topLeft()));
        int ink = 0, accentInk = 0, missing = 0, missingHigh = 0, missingAccent = 0, missingOutside = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                if (expected.pixel(x, y) == under.pixel(x, y) || above.contains(QPoint(int(x / scale), int(y / scale))))
                    continue; // no ink of the text here, or something else lies over it
                const QPointF logical((x + 0.5) / scale, (y + 0.5) / scale);
                ++ink;
                accentInk += logical.y() < capTop;
                if (!near(shown.pixel(x, y), expected.pixel(x, y))) {
                    ++missing;
                    missingHigh += logical.y() < xHeightTop;
                    missingAccent += logical.y() < capTop;
                    missingOutside += !box.contains(logical);
                }
            }
        const QString caption = label->caption().replace(QLatin1Char('\r'), QLatin1Char(' '));
        const bool accented = caption.contains(QRegularExpression(QStringLiteral("[ÉÈÔ]")));
        if (accented) {
            QVERIFY2(accentInk > 0, qPrintable(QStringLiteral("%1 (%2): no accent above the capitals").arg(label->objectName(), caption)));
            ++accents;
        }
        if (missing)
            faults << QStringLiteral("%1 (%2): %3 of %4 ink pixels not drawn, %5 outside the box, %6 above the x-height%7")
                          .arg(label->objectName(), caption).arg(missing).arg(ink).arg(missingOutside).arg(missingHigh)
                          .arg(accented ? QStringLiteral(", %1 of the %2 above the capitals").arg(missingAccent).arg(accentInk) : QString());
    }
    for (const QString &fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 names cut at scale %2").arg(faults.size()).arg(scale)));
    if (language == Language::French && !capitals)
        QCOMPARE(accents, 3); // Égypte, Érythrée, Éthiopie
}

QTEST_MAIN(TestNames)
#include "tst_names.moc"
