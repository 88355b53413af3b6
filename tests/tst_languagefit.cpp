// SPDX-License-Identifier: GPL-3.0-or-later
// Every translated label, shown at its place on the real window, stays inside the window and
// overlaps no other shown label more than the French ones do there; and the question line reads
// from its box's start: the left in French, the right in Arabic; and the rows under the map read
// in the language's order.
#include "harness.h"
#include "languages.h"
#include "names.h"
#include "questionmenu.h"

#include <QAction>

#include <QPainter>

using quiz::Edition;
using quiz::Language;

Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(Edition)

namespace {

int overlap(const QRect &a, const QRect &b)
{
    const QRect both = a & b;
    return both.isEmpty() ? 0 : both.width() * both.height();
}

// The boxes of every label the window shows, by name.
std::map<QString, QRect> boxes(TForm1 &form)
{
    std::map<QString, QRect> shown;
    for (TLabel *label : form.findChildren<TLabel *>(Qt::FindDirectChildrenOnly))
        if (label->isVisible())
            shown[label->objectName()] = label->geometry();
    return shown;
}

// How many pixels of `shown` (ink: what differs from its corner's colour) disagree with `word`
// drawn in the label's font with its left edge at x, over the word's columns.
int mismatch(const QImage &shown, const QImage &word, int x)
{
    const QRgb paper = shown.pixel(0, 0);
    int wrong = 0;
    for (int y = 0; y < std::min(shown.height(), word.height()); ++y)
        for (int wx = 0; wx < word.width(); ++wx) {
            const int sx = x + wx;
            if (sx < 0 || sx >= shown.width())
                continue;
            const bool ink = qGray(shown.pixel(sx, y)) < qGray(paper) - 60 || qGray(shown.pixel(sx, y)) > qGray(paper) + 60;
            wrong += ink != (qGray(word.pixel(wx, y)) < 128);
        }
    return wrong;
}

} // namespace

class TestLanguageFit : public QObject {
    Q_OBJECT
private slots:
    void namesFit_data();
    void namesFit();
    void questionFromItsStart_data();
    void questionFromItsStart();
    void rowsInReadingOrder_data();
    void rowsInReadingOrder();
};

void TestLanguageFit::namesFit_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<bool>("playing");
    for (auto [edition, name] : {std::pair{Edition::Africa1993, "1993-2011"}, std::pair{Edition::Today, "today"}})
        for (Language language : quiz::kLanguages)
            if (language != Language::French)
                for (bool capitals : {false, true})
                    for (bool playing : {false, true})
                        QTest::addRow("%s %s %s%s", quiz::languageKey(language).data(), name, capitals ? "capitals" : "countries",
                                      playing ? ", two errors shown" : "")
                            << language << edition << capitals << playing;
}

// Every label shown (names, captions of the score, legend, question line) in the language, over
// the same game as in French.
void TestLanguageFit::namesFit()
{
    QFETCH(Language, language);
    QFETCH(Edition, edition);
    QFETCH(bool, capitals);
    QFETCH(bool, playing);
    harness::Windows w;
    w.f().session().setEdition(edition);
    if (capitals)
        w.f().Questions1->entry(quiz::QuestionKind::Capitals)->trigger();
    if (playing) {
        w.press(w.f().re_commencer);
        for (int i = 0; i < 2; ++i)
            w.clickDot(w.otherWhiteDot());
    }
    harness::settle();
    const std::map<QString, QRect> french = boxes(w.f());
    languages::apply(language);
    const auto back = qScopeGuard([] { languages::apply(Language::French); });
    harness::settle();
    const std::map<QString, QRect> translated = boxes(w.f());
    QCOMPARE(translated.size(), french.size());
    const QRect window = w.f().rect();
    QStringList faults;
    for (const auto &[n, box] : translated) {
        if (!window.contains(box))
            faults << QStringLiteral("%1 leaves the window").arg(n);
        for (const auto &[m, other] : translated)
            if (m > n && overlap(box, other) > overlap(french.at(n), french.at(m)))
                faults << QStringLiteral("%1 over %2 by %3 px (French %4)")
                              .arg(n, m).arg(overlap(box, other)).arg(overlap(french.at(n), french.at(m)));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestLanguageFit::questionFromItsStart_data()
{
    QTest::addColumn<Language>("language");
    for (Language language : quiz::kLanguages)
        QTest::addRow("%s", quiz::languageKey(language).data()) << language;
}

// The first word of the question, drawn alone in the line's font, lies where the line starts: at
// the left of the box in the languages that run left to right, at its right in Arabic. Compared
// with the other end, so the test fails if the line runs the wrong way.
void TestLanguageFit::questionFromItsStart()
{
    QFETCH(Language, language);
    harness::Windows w;
    languages::apply(language);
    const auto french = qScopeGuard([] { languages::apply(Language::French); });
    w.press(w.f().re_commencer);
    TLabel *line = w.f().question;
    QVERIFY(line->isVisible());
    const QString text = line->caption();
    const QString first = text.section(QLatin1Char(' '), 0, 0);
    QVERIFY2(!first.isEmpty() && first != text, qPrintable(text));

    const qreal ratio = w.f().devicePixelRatioF();
    const QImage shown = line->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QFont font = line->font();
    const qreal lineWidth = QFontMetricsF(font).horizontalAdvance(text);
    const qreal wordWidth = QFontMetricsF(font).horizontalAdvance(first);
    QImage word(int(std::ceil(wordWidth * ratio)) + 1, shown.height(), QImage::Format_RGB32);
    word.setDevicePixelRatio(ratio);
    word.fill(Qt::white);
    {
        QPainter p(&word);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(0, QFontMetricsF(font).ascent()), first);
    }
    const qreal start = std::floor((line->width() - lineWidth) / 2);
    const int left = int(std::round(start * ratio)), right = int(std::round((start + lineWidth - wordWidth) * ratio));
    const int atLeft = mismatch(shown, word, left), atRight = mismatch(shown, word, right);
    const bool fromTheRight = quiz::rightToLeft(language);
    const QString figures = QStringLiteral("%1: %2 wrong at the left, %3 at the right").arg(text).arg(atLeft).arg(atRight);
    QVERIFY2(fromTheRight ? atRight * 2 < atLeft : atLeft * 2 < atRight, qPrintable(figures));
}

void TestLanguageFit::rowsInReadingOrder_data()
{
    questionFromItsStart_data();
}

// Under the map, a counter's number comes after its caption and a legend's dot before its text,
// in the language's reading order; back in French, everything is at its place again.
void TestLanguageFit::rowsInReadingOrder()
{
    QFETCH(Language, language);
    harness::Windows w;
    w.press(w.f().re_commencer);
    for (int i = 0; i < 11; ++i)
        w.clickDot(w.otherWhiteDot()); // two digits of errors
    TForm1 &f = w.f();
    TForm2 &about = *w.form2;
    QCOMPARE(f.Nbrerreur->caption(), QStringLiteral("11"));
    std::map<QString, QPoint> places;
    std::map<QString, QRect> frenchBoxes;
    const auto children = [&] {
        return f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly) + about.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    };
    for (QWidget *c : children()) {
        places[c->parentWidget()->objectName() + c->objectName()] = c->pos();
        frenchBoxes[c->parentWidget()->objectName() + c->objectName()] = c->geometry();
    }
    languages::apply(language);
    const auto french = qScopeGuard([] { languages::apply(Language::French); });
    // Under the map, and the About window's credits.
    const std::initializer_list<std::pair<QWidget *, QWidget *>> rows{
        {f.messageerreur, f.Nbrerreur}, {f.messagereussi, f.Nbrreussi}, {f.Shape4, f.Label3}, {f.Shape3, f.Label2}, {f.Label1, f.Shape1},
        {about.Label7, about.Label2}, {about.Label1, about.Label8}};
    for (auto [first, then] : rows) {
        const QString what = first->objectName() + QStringLiteral(" then ") + then->objectName();
        const QString at = first->parentWidget()->objectName();
        QVERIFY2(first->y() == places[at + first->objectName()].y() && then->y() == places[at + then->objectName()].y(), qPrintable(what));
        QVERIFY2(first->parentWidget()->rect().contains(first->geometry()) && then->parentWidget()->rect().contains(then->geometry()),
                 qPrintable(what + QStringLiteral(": out of its window")));
        if (quiz::rightToLeft(language)) {
            // Leftwards, one after the other, the gap no wider than a space or two, or the French one.
            const int gap = first->x() - then->geometry().right() - 1;
            const int frenchGap = frenchBoxes[at + then->objectName()].left() - frenchBoxes[at + first->objectName()].right() - 1;
            QVERIFY2(gap >= 0 && gap <= std::max(frenchGap, 11), qPrintable(what + QStringLiteral(": %1 px apart").arg(gap)));
        } else {
            QVERIFY2(first->geometry().center().x() < then->geometry().center().x(), qPrintable(what));
        }
    }
    languages::apply(Language::French);
    for (QWidget *c : children()) {
        const QString key = c->parentWidget()->objectName() + c->objectName();
        // The hidden About window's labels too; their ink follows them once it is shown.
        if (c->isVisible() || (c->parentWidget() == &about && !c->objectName().endsWith(QLatin1String("_ink"))))
            QVERIFY2(places.count(key) && c->pos() == places[key], qPrintable(key));
    }
}

QTEST_MAIN(TestLanguageFit)
#include "tst_languagefit.moc"
