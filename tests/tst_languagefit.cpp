// SPDX-License-Identifier: GPL-3.0-or-later
// Every translated name, shown at its place on the real window, stays inside the window and
// overlaps no other shown name more than the French names do there.
#include "harness.h"
#include "names.h"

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

// The boxes of the names an edition shows before its first game, captioned in a language.
std::map<int, QRect> boxes(TForm1 &form, Edition edition, Language language)
{
    std::map<int, QRect> shown;
    for (int n : quiz::editionCountries(edition)) {
        TLabel *label = form.nameLabel(n);
        label->setCaption(QString::fromUtf8(quiz::caption(n, edition, language)));
        const auto [left, top] = quiz::labelPlace(n, edition, language);
        label->move(left, top);
        shown[n] = label->geometry();
    }
    return shown;
}

} // namespace

class TestLanguageFit : public QObject {
    Q_OBJECT
private slots:
    void namesFit_data();
    void namesFit();
};

void TestLanguageFit::namesFit_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<Edition>("edition");
    for (auto [edition, name] : {std::pair{Edition::Africa1993, "1993-2011"}, std::pair{Edition::Today, "today"}})
        for (Language language : quiz::kLanguages)
            if (language != Language::French)
                QTest::addRow("%s %s", quiz::languageKey(language).data(), name) << language << edition;
}

void TestLanguageFit::namesFit()
{
    QFETCH(Language, language);
    QFETCH(Edition, edition);
    harness::Windows w;
    w.f().session().setEdition(edition);
    const std::map<int, QRect> french = boxes(w.f(), edition, Language::French);
    const std::map<int, QRect> translated = boxes(w.f(), edition, language);
    const QRect window = w.f().rect();
    QStringList faults;
    for (const auto &[n, box] : translated) {
        if (!window.contains(box))
            faults << QStringLiteral("%1 leaves the window").arg(n);
        for (const auto &[m, other] : translated)
            if (m > n && overlap(box, other) > overlap(french.at(n), french.at(m)))
                faults << QStringLiteral("%1 over %2 by %3 px (French %4)")
                              .arg(n).arg(m).arg(overlap(box, other)).arg(overlap(french.at(n), french.at(m)));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestLanguageFit)
#include "tst_languagefit.moc"
