// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages.h"

#include "choices.h"
#include "log.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace languages {
namespace {

quiz::Language applied = quiz::Language::French;
bool started = false;
// Ours and Qt's; French is our source and needs only Qt's.
std::unique_ptr<QTranslator> ours, qts, qtsOver; // qtsOver: where a catalogue sits over another

QString keyOf(quiz::Language language)
{
    const std::string_view key = quiz::languageKey(language);
    return QString::fromLatin1(key);
}

} // namespace

quiz::Language fromUiLanguages(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        // "pt-PT", "pt_BR", "ar-EG.UTF-8": the language is what comes before the territory.
        const QByteArray key = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0)
                                   .section(QLatin1Char('.'), 0, 0).toLower().toLatin1();
        if (const auto language = quiz::languageFromKey(std::string_view(key.constData(), std::size_t(key.size()))))
            return *language;
    }
    return quiz::Language::French;
}

quiz::Language desktop()
{
    return fromUiLanguages(QLocale::system().uiLanguages());
}

quiz::Language chosenOrDesktop()
{
    return choices::language().value_or(desktop());
}

QLocale locale(quiz::Language language)
{
    // Our English is Britain's and our Portuguese Portugal's: without a desktop of the language,
    // dates and numbers follow them, not the United States' and Brazil's that Qt would take.
    const QLocale own = language == quiz::Language::English      ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                        : language == quiz::Language::Portuguese ? QLocale(QLocale::Portuguese, QLocale::Portugal)
                                                                 : QLocale(keyOf(language));
    const QLocale system = QLocale::system();
    return system.language() == own.language() ? system : own;
}

QString westernDigits(QString text)
{
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669) // Arabic-Indic
            c = QChar(char16_t(u'0' + (u - 0x0660)));
        else if (u >= 0x06F0 && u <= 0x06F9) // Eastern Arabic-Indic
            c = QChar(char16_t(u'0' + (u - 0x06F0)));
        else if (u == 0x066B) // the decimal separator, as written beside Western digits
            c = QLatin1Char('.');
        else if (u == 0x066C) // the thousands separator
            c = QLatin1Char(',');
    }
    return text;
}

QString number(qint64 n, quiz::Language language)
{
    return language == quiz::Language::French ? QString::number(n) : westernDigits(locale(language).toString(n));
}

QString date(QDate day, const QString &format, quiz::Language language)
{
    return westernDigits(locale(language).toString(day, format));
}

QString dateTime(qint64 msSinceEpoch)
{
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(msSinceEpoch).toLocalTime();
    return applied == quiz::Language::French ? t.toString(QStringLiteral("dd/MM/yyyy HH:mm"))
                                             : westernDigits(locale(applied).toString(t, QLocale::ShortFormat));
}

quiz::Language current()
{
    return applied;
}

void apply(quiz::Language language)
{
    const bool first = !started;
    started = true;
    if (language == applied && !first)
        return;
    applied = language;
    bool told = false; // whether Qt already tells the windows
    for (std::unique_ptr<QTranslator> *t : {&ours, &qts, &qtsOver})
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
            told = true;
        }
    const QString key = keyOf(language);
    // French has one too, for the plural forms of its counts alone.
    auto translation = std::make_unique<QTranslator>();
    if (translation->load(QStringLiteral(":/i18n/quelmar_") + key + QStringLiteral(".qm"))) {
        QCoreApplication::installTranslator(translation.get());
        ours = std::move(translation);
        told = true;
    } else if (language != quiz::Language::French) {
        qCWarning(lcQuelmar, "no translation into %s is built in: the windows stay in French", qUtf8Printable(key));
    }
    // Qt's own dialogs (the export's file dialog), in French too; a missing package leaves them in
    // English. Qt has Brazil's Portuguese whole; Portugal's ("Gravar", "Ficheiro") only in the
    // older, partial catalogue qt_pt_PT, put over it: Portugal's words where it has them.
    const auto load = [&](const QString &name, std::unique_ptr<QTranslator> &kept) {
        auto qt = std::make_unique<QTranslator>();
        if (!qt->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return false;
        QCoreApplication::installTranslator(qt.get()); // the last installed is asked first
        kept = std::move(qt);
        told = true;
        return true;
    };
    if (language == quiz::Language::Portuguese) {
        load(QStringLiteral("qtbase_pt_BR"), qts);
        load(QStringLiteral("qt_pt_PT"), qtsOver);
    } else {
        load(QStringLiteral("qtbase_") + key, qts);
    }
    QGuiApplication::setLayoutDirection(quiz::rightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
    if (!told)
        for (QWidget *w : QApplication::topLevelWidgets())
            QCoreApplication::postEvent(w, new QEvent(QEvent::LanguageChange));
    // At once: a change chosen in the menu shows before the menu's next paint.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QString countryName(int n, quiz::Edition edition, quiz::Language language)
{
    return QString::fromUtf8(quiz::oneLineCaption(n, edition, language));
}

void keepRoomForAccessLetter(QLabel *label)
{
    label->setMinimumWidth(0);
    if (label->isRightToLeft() && label->text().contains(QLatin1Char('&')))
        label->setMinimumWidth(label->sizeHint().width() + 2 * label->fontMetrics().averageCharWidth());
}

void placeRows(std::initializer_list<std::initializer_list<RowItem>> rows, bool rightToLeft)
{
    if (!rightToLeft) {
        for (const auto &row : rows)
            for (const RowItem &item : row)
                item.widget->move(item.x, item.widget->y());
        return;
    }
    int end = 0;
    for (const auto &row : rows)
        if (row.size() > 1)
            end = std::max(end, (row.end() - 1)->x + (row.end() - 1)->frenchWidth);
    for (const auto &row : rows) {
        int x = end;
        const RowItem *previous = nullptr;
        for (const RowItem &item : row) {
            if (previous)
                x -= std::max(0, item.x - previous->x - previous->frenchWidth); // the French gap, if any
            x -= item.widget->width();
            item.widget->move(std::max(x, 0), item.widget->y());
            previous = &item;
        }
    }
}

void applyAtStart()
{
    if (!started)
        apply(chosenOrDesktop());
}

} // namespace languages
