// SPDX-License-Identifier: GPL-3.0-or-later
// The window opens in the desktop's language: run with LANG, LANGUAGE... set, and told by
// QUELMAR_TEST_LANGUAGE which language that is.
#include "harness.h"
#include "languages.h"

using quiz::Language;

class TestDesktopLanguage : public QObject {
    Q_OBJECT
private slots:
    void opensInIt();
};

void TestDesktopLanguage::opensInIt()
{
    harness::quietPlatform();
    const QByteArray key = qgetenv("QUELMAR_TEST_LANGUAGE");
    const auto expected = quiz::languageFromKey(std::string_view(key.constData(), std::size_t(key.size())));
    QVERIFY2(expected, "QUELMAR_TEST_LANGUAGE names none of our languages");
    harness::Windows w;
    QCOMPARE(languages::current(), *expected);
    QCOMPARE(w.f().session().language(), *expected);
    const quiz::Phrases &say = quiz::phrases(*expected);
    QCOMPARE(w.f().re_commencer->text(), QString::fromUtf8(say.start));
    QCOMPARE(w.f().nameLabel(1)->caption(), QString::fromUtf8(quiz::caption(1, quiz::Edition::Africa1993, *expected).data()));
    QCOMPARE(QGuiApplication::layoutDirection(), quiz::rightToLeft(*expected) ? Qt::RightToLeft : Qt::LeftToRight);
    w.press(w.f().re_commencer);
    QCOMPARE(w.f().question->caption(),
             QString::fromStdString(quiz::questionLine(w.asked(), quiz::Edition::Africa1993, *expected)));
}

QTEST_MAIN(TestDesktopLanguage)
#include "tst_desktoplanguage.moc"
