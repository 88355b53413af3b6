// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages.h"

#include "choices.h"
#include "log.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

#include <memory>

namespace languages {
namespace {

quiz::Language applied = quiz::Language::French;
bool started = false;
// French is the source: it needs no translation.
std::unique_ptr<QTranslator> ours, qts;

QString keyOf(quiz::Language language)
{
    const std::string_view key = quiz::languageKey(language);
    return QString::fromLatin1(key.data(), qsizetype(key.size()));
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
    const QLocale own(keyOf(language));
    const QLocale system = QLocale::system();
    return system.language() == own.language() ? system : own;
}

quiz::Language current()
{
    return applied;
}

void apply(quiz::Language language)
{
    started = true;
    if (language == applied)
        return;
    applied = language;
    bool told = false; // whether Qt already tells the windows
    for (std::unique_ptr<QTranslator> *t : {&ours, &qts})
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
            told = true;
        }
    if (language != quiz::Language::French) {
        const QString key = keyOf(language);
        auto translation = std::make_unique<QTranslator>();
        if (translation->load(QStringLiteral(":/i18n/quelmar_") + key + QStringLiteral(".qm"))) {
            QCoreApplication::installTranslator(translation.get());
            ours = std::move(translation);
            told = true;
        } else {
            qCWarning(lcQuelmar, "no translation into %s is built in: the windows stay in French", qUtf8Printable(key));
        }
        // Qt's dialogs; a missing package leaves them in English.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + key, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            qts = std::move(qt);
            told = true;
        }
    }
    QGuiApplication::setLayoutDirection(quiz::rightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
    if (!told)
        for (QWidget *w : QApplication::topLevelWidgets())
            QCoreApplication::postEvent(w, new QEvent(QEvent::LanguageChange));
    // At once: a change chosen in the menu shows before the menu's next paint.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void applyAtStart()
{
    if (!started)
        apply(chosenOrDesktop());
}

} // namespace languages
