// SPDX-License-Identifier: GPL-3.0-or-later
// The words of every window in every language: no two entries of one window share an access
// letter, the help names every entry as the window does, counts take the language's plural
// forms, and what the code joins or chooses reads right (a capital's answer, the language's
// comma, the About window's credit, the digits).
#include "TNotice.h"
#include "Unit2.h"
#include "announcer.h"
#include "classserver.h"
#include "classwindow.h"
#include "harness.h"
#include "homeworkwindow.h"
#include "languages.h"
#include "printdesk.h"
#include "printwindow.h"
#include "progress.h"
#include "wholeclass.h"
#include "wholeclasswindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>

using harness::Windows;
using quiz::Language;

Q_DECLARE_METATYPE(Language)

namespace {

QString key(Language language)
{
    return QString::fromLatin1(quiz::languageKey(language));
}

// The letter after a lone '&', lower case; none without one.
QChar accessLetter(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// An entry as a sentence names it: without its '&', its "..." and its count in brackets.
QString plainName(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text.remove(QStringLiteral("..."));
    text.remove(QRegularExpression(QStringLiteral("\\s*\\([^)]*\\d[^)]*\\)$")));
    text.remove(QRegularExpression(QStringLiteral("\\s*[:：]\\s*$")));
    return text.simplified();
}

struct Entry {
    QString group; // a window, or a menu: the letters of one group must differ
    QString text;
};

void collectMenu(const QString &group, QMenu *menu, QList<Entry> &entries)
{
    for (QAction *a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        entries.append({group, a->text()});
        if (a->menu())
            collectMenu(group + QLatin1Char('>') + a->text(), a->menu(), entries);
    }
}

void collectWindow(QWidget *window, QList<Entry> &entries)
{
    const QString group = window->objectName();
    for (QWidget *c : window->findChildren<QWidget *>()) {
        if (c->window() != window || !c->isVisibleTo(window))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(c))
            entries.append({group, button->text()});
        else if (auto *label = qobject_cast<QLabel *>(c); label && label->buddy())
            entries.append({group, label->text()});
    }
}

// The main window with its popup, the progress, print, class and whole class windows, in the language shown.
QList<Entry> everyEntry(Windows &w)
{
    QList<Entry> entries;
    w.f().learning->refreshReview();
    collectMenu(QStringLiteral("popup"), w.f().PopupMenu1, entries);
    for (TButton *b : {w.f().re_commencer, w.f().boutonPasse, w.f().boutonVoir, w.f().BitBtn1, w.f().Button1})
        entries.append({QStringLiteral("Form1"), b->text()});
    w.f().learning->showProgress();
    collectWindow(w.f().learning->progressWindow(), entries);
    w.app->printDesk().showPrint();
    collectWindow(w.app->printDesk().printWindow(), entries);
    // A teacher's window, as the class server would open it; its link never starts here.
    record::ClassLink link(w.app->record());
    ClassWindow classWindow(link, w.f().session(), w.form1);
    collectWindow(&classWindow, entries);
    classWindow.showHomework();
    collectWindow(classWindow.homeworkWindow(), entries);
    // The whole class's window, opened and given back.
    w.f().PopupMenu1->Classe1->trigger();
    collectWindow(w.app->wholeClass().window(), entries);
    w.app->wholeClass().leave();
    return entries;
}

void addLanguages()
{
    QTest::addColumn<Language>("language");
    for (Language l : quiz::kLanguages)
        QTest::newRow(quiz::languageKey(l).data()) << l;
}

} // namespace

class TestWording : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        harness::freshSettings();
        languages::apply(Language::French);
    }
    void accessLetters_data() { addLanguages(); }
    void accessLetters();
    void helpNamesEveryEntry_data() { addLanguages(); }
    void helpNamesEveryEntry();
    void capitalAnswerIsOneCity();
    void dotNameTakesTheLanguagesComma();
    void creditInTheLanguage();
    void frenchCounts_data();
    void frenchCounts();
    void westernDigits_data();
    void westernDigits();
};

// No two entries of one window, or of one menu, share an access letter.
void TestWording::accessLetters()
{
    QFETCH(Language, language);
    Windows w;
    languages::apply(language);
    QMap<QString, QMap<QChar, QString>> taken;
    QStringList clashes;
    for (const Entry &e : everyEntry(w)) {
        const QChar letter = accessLetter(e.text);
        if (letter.isNull())
            continue;
        if (const QString other = taken[e.group].value(letter); !other.isEmpty())
            clashes << QStringLiteral("%1: %2 and %3").arg(e.group, other, e.text);
        taken[e.group][letter] = e.text;
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

// The help of each language names every entry of the popup and of each window by the words
// the window gives it.
void TestWording::helpNamesEveryEntry()
{
    QFETCH(Language, language);
    const QString path = language == Language::French
                             ? QStringLiteral(QUELMAR_SOURCE_DIR "/Quelmar.txt")
                             : QStringLiteral(QUELMAR_SOURCE_DIR "/help/quelmar.%1.txt").arg(key(language));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QString help = QString::fromUtf8(file.readAll()).simplified();
    Windows w;
    languages::apply(language);
    QStringList missing;
    for (const Entry &e : everyEntry(w)) {
        const QString name = plainName(e.text);
        if (!name.isEmpty() && !help.contains(name, Qt::CaseInsensitive) && !missing.contains(name))
            missing << name;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

// A capital is one city: its answer is singular even where its country's name is plural.
void TestWording::capitalAnswerIsOneCity()
{
    Windows w;
    w.f().session().setQuestionKind(quiz::QuestionKind::Capitals);
    constexpr int comoros = 50;
    QVERIFY(quiz::Quiz::plural(comoros));
    QVERIFY(w.startAsking(comoros));
    TNotice *notice = w.f().announcer->notice();
    QTRY_VERIFY(!notice->text().isEmpty()); // the first question
    const QString question = notice->text();
    w.clickDot(w.otherWhiteDot());
    QTRY_VERIFY(notice->text() != question);
    QVERIFY2(notice->text().startsWith(QStringLiteral("Non : c'était Moroni.")), qPrintable(notice->text()));
}

// A dot's name and what its colour means are joined by the language's own comma.
void TestWording::dotNameTakesTheLanguagesComma()
{
    Windows w;
    languages::apply(Language::Arabic);
    w.press(w.f().re_commencer);
    const int asked = w.asked();
    w.clickDot(w.otherWhiteDot());
    const QString name = w.dot(asked)->accessibleName();
    QVERIFY2(name.contains(QStringLiteral("، ")) && !name.contains(QStringLiteral(", ")), qPrintable(name));
}

// The About window's credit speaks the language shown.
void TestWording::creditInTheLanguage()
{
    Windows w;
    const QString french = w.form2->Label2->caption();
    for (Language l : {Language::English, Language::Portuguese, Language::Arabic}) {
        languages::apply(l);
        QVERIFY2(w.form2->Label2->caption() != french, quiz::languageKey(l).data());
    }
    languages::apply(Language::French);
    QCOMPARE(w.form2->Label2->caption(), french);
}

void TestWording::frenchCounts_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("said");
    QTest::newRow("one country numbered") << "PrintWindow" << "%1, %n pays numérotés" << 1 << "%1, 1 pays numéroté";
    QTest::newRow("two countries numbered") << "PrintWindow" << "%1, %n pays numérotés" << 2 << "%1, 2 pays numérotés";
    QTest::newRow("one finished") << "ProgressWindow" << "Parties jouées : %1, dont %n terminées" << 1
                                  << "Parties jouées : %1, dont 1 terminée";
    QTest::newRow("none finished") << "ProgressWindow" << "Parties jouées : %1, dont %n terminées" << 0
                                   << "Parties jouées : %1, dont 0 terminée";
    QTest::newRow("the last game") << "progress::ScoreChart" << "les %n dernières parties" << 1 << "la dernière partie";
    QTest::newRow("the last games") << "progress::ScoreChart" << "les %n dernières parties" << 3 << "les 3 dernières parties";
    QTest::newRow("one pupil") << "ClassWindow" << "%n élèves, lu en %1 ms" << 1 << "1 élève, lu en %1 ms";
    QTest::newRow("none due") << "Learning" << "Réviser (%n pays)" << 0 << "Réviser (0 pays)";
}

// French counts take French plural forms: one, and zero, are singular.
void TestWording::frenchCounts()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, count);
    QFETCH(QString, said);
    Windows w;
    languages::apply(Language::French);
    QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source), nullptr, count), said);
}

void TestWording::westernDigits_data()
{
    QTest::addColumn<Language>("language");
    for (Language l : quiz::kLanguages)
        QTest::newRow(quiz::languageKey(l).data()) << l;
}

// Numbers and dates are written in the Western digits the menus and counters use, whatever
// digits the desktop's locale writes (ctest runs this under an Egyptian one too).
void TestWording::westernDigits()
{
    QFETCH(Language, language);
    static const QRegularExpression otherDigits(QStringLiteral("[\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}]"));
    const QString number = languages::number(1234, language);
    const QString day = languages::date(QDate(2026, 12, 18), QStringLiteral("d MMMM yyyy"), language);
    const QString time = languages::dateTime(QDateTime(QDate(2026, 12, 18), QTime(9, 5)).toMSecsSinceEpoch());
    for (const QString &text : {number, day, time})
        QVERIFY2(!text.contains(otherDigits), qPrintable(text));
    QVERIFY2(QString(number).remove(QRegularExpression(QStringLiteral("\\D"))) == QStringLiteral("1234"), qPrintable(number));
    QVERIFY2(day.contains(QStringLiteral("2026")), qPrintable(day));
}

QTEST_MAIN(TestWording)
#include "tst_wording.moc"
