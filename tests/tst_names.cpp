// SPDX-License-Identifier: GPL-3.0-or-later
// Every name label shows its whole text at the scale it runs at (QT_SCALE_FACTOR): the accents of
// its capitals, which the stand-in fonts draw above the label's box, and its descenders; the
// Arabic letters' dots and tails too, in every language, for the countries and their capitals,
// and every question line of a game on its box.
// The window's pixels are compared with the same text drawn, unclipped, over what lies beneath.
#include "colours.h"
#include "harness.h"
#include "languages.h"
#include "names.h"
#include "questionmenu.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

namespace {

// The text of a label drawn as the design lays it out, each line centred, without any clipping,
// over its box's colour if it has one.
void drawText(QPainter &p, const TLabel *label, std::optional<QColor> box)
{
    if (box)
        p.fillRect(label->rect(), *box);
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

struct Drawn {
    int ink = 0, accentInk = 0, missing = 0, missingHigh = 0, missingAccent = 0, missingOutside = 0;
};

// How much of a label's text the window shows, pixel by pixel, against the text drawn unclipped.
Drawn drawn(TForm1 &form, TLabel *label, std::optional<QColor> box = std::nullopt)
{
    const qreal scale = form.devicePixelRatioF();
    // Around the box, far enough for any ink of the text.
    const QRect around = label->geometry().adjusted(-6, -6, 6, 6);
    const QImage shown = toImage(form.grab(around));
    label->hide();
    QPixmap beneath = form.grab(around);
    label->show();
    const QImage under = toImage(beneath);
    {
        QPainter p(&beneath);
        p.translate(label->pos() - around.topLeft());
        drawText(p, label, box);
    }
    const QImage expected = toImage(beneath);

    // What is stacked above the label may cover its text; the label's own ink is not.
    QRegion above;
    const QObjectList &siblings = form.children();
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
    const QRectF inside = QRectF(label->geometry().translated(-around.topLeft()));
    Drawn d;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) == under.pixel(x, y) || above.contains(QPoint(int(x / scale), int(y / scale))))
                continue; // no ink of the text here, or something else lies over it
            const QPointF logical((x + 0.5) / scale, (y + 0.5) / scale);
            ++d.ink;
            d.accentInk += logical.y() < capTop;
            if (!near(shown.pixel(x, y), expected.pixel(x, y))) {
                ++d.missing;
                d.missingHigh += logical.y() < xHeightTop;
                d.missingAccent += logical.y() < capTop;
                d.missingOutside += !inside.contains(logical);
            }
        }
    return d;
}

} // namespace

using quiz::Language;
Q_DECLARE_METATYPE(Language)

class TestNames : public QObject {
    Q_OBJECT
private slots:
    void drawnWhole_data();
    void drawnWhole();
    void questionsDrawnWhole_data();
    void questionsDrawnWhole();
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
        const Drawn d = drawn(w.f(), label);
        const QString caption = label->caption().replace(QLatin1Char('\r'), QLatin1Char(' '));
        const bool accented = caption.contains(QRegularExpression(QStringLiteral("[ÉÈÔ]")));
        if (accented) {
            QVERIFY2(d.accentInk > 0, qPrintable(QStringLiteral("%1 (%2): no accent above the capitals").arg(label->objectName(), caption)));
            ++accents;
        }
        if (d.missing)
            faults << QStringLiteral("%1 (%2): %3 of %4 ink pixels not drawn, %5 outside the box, %6 above the x-height%7")
                          .arg(label->objectName(), caption).arg(d.missing).arg(d.ink).arg(d.missingOutside).arg(d.missingHigh)
                          .arg(accented ? QStringLiteral(", %1 of the %2 above the capitals").arg(d.missingAccent).arg(d.accentInk) : QString());
    }
    for (const QString &fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 names cut at scale %2").arg(faults.size()).arg(scale)));
    if (language == Language::French && !capitals)
        QCOMPARE(accents, 3); // Égypte, Érythrée, Éthiopie
}

void TestNames::questionsDrawnWhole_data()
{
    QTest::addColumn<Language>("language");
    for (Language language : quiz::kLanguages)
        QTest::addRow("%s", quiz::languageKey(language).data()) << language;
}

// Every question line of a whole game, names and all, on its box.
void TestNames::questionsDrawnWhole()
{
    QFETCH(Language, language);
    harness::Windows w;
    languages::apply(language);
    const auto french = qScopeGuard([] { languages::apply(Language::French); });
    w.press(w.f().re_commencer);
    TLabel *line = w.f().question;
    QStringList faults;
    int asked = 0;
    while (w.f().boutonPasse->isEnabled()) {
        harness::settle();
        const Drawn d = drawn(w.f(), line, colours::blue);
        if (d.missing)
            faults << QStringLiteral("%1: %2 of %3 pixels not drawn").arg(line->caption()).arg(d.missing).arg(d.ink);
        ++asked;
        w.press(w.f().boutonPasse);
    }
    QCOMPARE(asked, 53);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestNames)
#include "tst_names.moc"
