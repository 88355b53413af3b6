// SPDX-License-Identifier: GPL-3.0-or-later
#include "choices.h"

#include "settingsfile.h"

namespace choices {

namespace {

// Keeps the player's choices as short words in the user's settings file, one entry for each
// choice. Reading turns the stored word back into its value; an absent entry quietly gives the
// default, while a word that is not recognised is reported and then gives the default too. Writing
// stores the same words that reading looks up, so the two sides have to stay in step. Nothing is
// cached here: each call goes back to the shared settings object.
toolkit::SettingsFile &file()
{
    return toolkit::SettingsFile::user();
}

// These names are what the settings file holds; after a renaming, choices stored under the old
// name would no longer be found.
const QString kEdition = QStringLiteral("edition");
const QString kKeyboard = QStringLiteral("keyboard");
const QString kRegion = QStringLiteral("region");
const QString kQuestions = QStringLiteral("questions");
const QString kAnswer = QStringLiteral("answer");
const QString kSuggest = QStringLiteral("suggest");
const QString kLanguage = QStringLiteral("language");
// A value of the language entry, not an entry of its own.
const QString kDesktop = QStringLiteral("desktop");

} // namespace

quiz::Edition edition()
{
    const std::optional<QString> value = file().value(kEdition);
    if (!value)
        return quiz::Edition::Africa1993;
    // Needs a name of its own: the string_view below points into its bytes, which must live until
    // the lookup is done.
    const QByteArray key = value->toUtf8();
    if (const auto edition = quiz::editionFromKey(std::string_view(key.constData(), std::size_t(key.size()))))
        return *edition;
    file().warnIgnored(kEdition, "edition", "it names none");
    return quiz::Edition::Africa1993;
}

void setEdition(quiz::Edition edition)
{
    const std::string_view key = quiz::editionKey(edition);
    // Written as Latin-1 but read back as UTF-8, so the keys must stay plain ASCII: a byte such as
    // 0xE9 would come back as two bytes and match nothing.
    file().setValue(kEdition, QString::fromLatin1(key));
}

quiz::Region region()
{
    const std::optional<QString> value = file().value(kRegion);
    if (!value)
        return quiz::Region::All;
    const QByteArray key = value->toUtf8();
    if (const auto region = quiz::regionFromKey(std::string_view(key.constData(), std::size_t(key.size()))))
        return *region;
    file().warnIgnored(kRegion, "region", "it names none");
    // The fallback is only returned, not written: the entry keeps its unknown word until
    // setRegion() replaces it.
    return quiz::Region::All;
}

void setRegion(quiz::Region region)
{
    const std::string_view key = quiz::regionKey(region);
    file().setValue(kRegion, QString::fromLatin1(key));
}

quiz::QuestionKind questionKind()
{
    const std::optional<QString> value = file().value(kQuestions);
    if (!value)
        return quiz::QuestionKind::Countries;
    const QByteArray key = value->toUtf8();
    // The lookup gives an optional, so an unknown word falls through to the warning instead of
    // becoming some arbitrary kind.
    if (const auto kind = quiz::questionKindFromKey(std::string_view(key.constData(), std::size_t(key.size()))))
        return *kind;
    file().warnIgnored(kQuestions, "questions", "it names none");
    return quiz::QuestionKind::Countries;
}

void setQuestionKind(quiz::QuestionKind kind)
{
    const std::string_view key = quiz::questionKindKey(kind);
    file().setValue(kQuestions, QString::fromLatin1(key));
}

quiz::AnswerWay answerWay()
{
    const std::optional<QString> value = file().value(kAnswer);
    if (!value)
        return quiz::AnswerWay::Click;
    const QByteArray key = value->toUtf8();
    if (const auto way = quiz::answerWayFromKey(std::string_view(key.constData(), std::size_t(key.size()))))
        return *way;
    file().warnIgnored(kAnswer, "answer", "it names none");
    return quiz::AnswerWay::Click;
}

void setAnswerWay(quiz::AnswerWay way)
{
    const std::string_view key = quiz::answerWayKey(way);
    file().setValue(kAnswer, QString::fromLatin1(key));
}

bool suggestNames()
{
    const std::optional<QString> value = file().value(kSuggest);
    // An absent entry and "false" both mean off, without a warning. The comparison is exact:
    // "True" or "1" is reported below and also counts as off.
    if (!value || *value == QLatin1String("false"))
        return false;
    if (*value == QLatin1String("true"))
        return true;
    file().warnIgnored(kSuggest, "suggest names", "neither true nor false");
    return false;
}

void setSuggestNames(bool on)
{
    file().setValue(kSuggest, on ? QStringLiteral("true") : QStringLiteral("false"));
}

bool keyboardAnswers()
{
    const std::optional<QString> value = file().value(kKeyboard);
    if (!value || *value == QLatin1String("false"))
        return false;
    if (*value == QLatin1String("true"))
        return true;
    file().warnIgnored(kKeyboard, "keyboard answers", "neither true nor false");
    return false;
}

void setKeyboardAnswers(bool on)
{
    // Off is written out as "false" rather than left absent; keyboardAnswers() reads both alike.
    file().setValue(kKeyboard, on ? QStringLiteral("true") : QStringLiteral("false"));
}

std::optional<quiz::Language> language()
{
    const std::optional<QString> value = file().value(kLanguage);
    // Tested before the lookup, so that the word for the desktop's language is not taken for a
    // language key. The empty result lets languages::chosenOrDesktop() put the desktop's language
    // in its place.
    if (!value || *value == kDesktop)
        return std::nullopt;
    const QByteArray key = value->toUtf8();
    if (const auto language = quiz::languageFromKey(std::string_view(key.constData(), std::size_t(key.size()))))
        return *language;
    file().warnIgnored(kLanguage, "language", "it names none");
    return std::nullopt;
}

void setLanguage(std::optional<quiz::Language> language)
{
    if (!language) {
        // No choice is stored as a word too, which replaces a language chosen earlier; returning
        // without writing would leave that one in force.
        file().setValue(kLanguage, kDesktop);
        return;
    }
    const std::string_view key = quiz::languageKey(*language);
    file().setValue(kLanguage, QString::fromLatin1(key));
}

} // namespace choices
