// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the program speaks: the desktop's where it is one of ours, else French, unless
// the popup's "Langue" chose one. Applying a language loads its translation and Qt's own (for
// Qt's dialogs), turns the layout right to left for Arabic, and sends every window a
// QEvent::LanguageChange at once; each window then says all it shows again.
#pragma once

#include "names.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

class QLabel;
class QWidget;

#include <initializer_list>
#include <optional>

namespace languages {

// The first of the desktop's languages that we have, in the order QLocale::uiLanguages() gives
// them ("pt-PT", "en", "C"...); French when none is ours.
quiz::Language fromUiLanguages(const QStringList &uiLanguages);
quiz::Language desktop();

// The language chosen in "Langue", or the desktop's.
quiz::Language chosenOrDesktop();

// How dates and numbers are written in a language: as the desktop writes them where it speaks
// that language ("en-NG" puts the day first), else as our translation's country does (Britain
// for English, Portugal for Portuguese).
QLocale locale(quiz::Language language);
// The same text in the digits the menus and the counters use, Western ones, in every language:
// an Egyptian or Gulf desktop's locale writes Arabic-Indic ones.
QString westernDigits(QString text);
// A number, a date in a QDate format, and a day and an hour, as the language writes them, in
// Western digits; French keeps the windows' own forms, "1234" and "17/12/2026 21:05".
QString number(qint64 n, quiz::Language language);
QString date(QDate day, const QString &format, quiz::Language language);
QString dateTime(qint64 msSinceEpoch);

// A country's name on one line, as the language's table writes it ("République\rcentrafricaine"
// becomes "République centrafricaine").
QString countryName(int n, quiz::Edition edition, quiz::Language language);

// Right to left, a label's access letter underlined inside a word breaks the word's shaping, and
// the label draws wider than it measures: give it the room, or its colon is cut off. Call after
// each change of its text.
void keepRoomForAccessLetter(QLabel *label);

// One thing on a line of captions and values: where it stands left to right, and how wide it is
// in French.
struct RowItem {
    QWidget *widget;
    int x;
    int frenchWidth;
};
// Lines that read as such: a caption, then its value. Left to right each thing stands at its
// place. Right to left the lines end together where the longest French line ends and run
// leftwards in reading order, with the French gaps, so a value follows its caption.
void placeRows(std::initializer_list<std::initializer_list<RowItem>> rows, bool rightToLeft);

// The language applied; French until one is.
quiz::Language current();
void apply(quiz::Language language);
// Once, before the first window: the chosen language or the desktop's. Does nothing later.
void applyAtStart();

} // namespace languages
