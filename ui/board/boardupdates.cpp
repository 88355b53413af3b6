// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the game session's board: what the rules tell it to show, the dots that take
// answers, and what a screen reader hears of each dot.
#include "Unit1.h"

#include "answerer.h"

#include "TButton.h"
#include "TLabel.h"
#include "TShape.h"
#include "announcer.h"
#include "asker.h"
#include "colours.h"
#include "dotnavigator.h"
#include "explorer.h"
#include "gamesession.h"

namespace {

QColor toColour(quiz::Rgb rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

} // namespace

int TForm1::countryOf(const QWidget *w) const
{
    if (!w)
        return 0;
    for (int n = 1; n <= quiz::kMaxCountry; ++n)
        if (dots_[std::size_t(n)] == w)
            return n;
    return 0;
}

TShape *TForm1::dot(int n) const
{
    return (n >= 1 && n <= quiz::kMaxCountry) ? dots_[std::size_t(n)] : nullptr;
}

TLabel *TForm1::nameLabel(int n) const
{
    return (n >= 1 && n <= quiz::kMaxCountry) ? names_[std::size_t(n)] : nullptr;
}

void TForm1::setDotColour(int country, quiz::Rgb colour)
{
    if (TShape *d = dot(country)) {
        d->setBrushColor(toColour(colour));
        nameDot(country);
    }
}

void TForm1::setNameShown(int country, bool shown)
{
    if (TLabel *l = nameLabel(country)) {
        l->setVisible(shown);
        if (asker_)
            asker_->nameShown(country, shown);
        nameDot(country);
    }
}

void TForm1::setDotsEnabled(bool enabled)
{
    if (!enabled)
        keys_->release();
    if (announcer && enabled != dotsEnabled_)
        announcer->boardChanging();
    dotsEnabled_ = enabled;
    for (int n : game().boardCountries())
        followDot(n);
}

void TForm1::setDotInGame(int country, bool inGame)
{
    TShape *d = dot(country);
    if (!d || outside_[std::size_t(country)] == !inGame)
        return;
    outside_[std::size_t(country)] = !inGame;
    d->setAccessibleDescription(inGame ? QString() : tr("Hors de la région"));
    followDot(country);
}

// A dot takes clicks while the game's dots do, if it is on this edition's board and in the game.
void TForm1::followDot(int n)
{
    const bool onBoard = n != quiz::kSouthSudan || edition() == quiz::Edition::Today;
    dots_[std::size_t(n)]->setEnabled(onBoard && (exploring() || (dotsEnabled_ && !outside_[std::size_t(n)])));
}

void TForm1::setQuestionLine(std::string_view utf8)
{
    question->setCaption(QString::fromUtf8(utf8));
}

void TForm1::setQuestionShown(bool shown)
{
    question->setVisible(shown);
    questionShown_ = shown;
    followAnswerer();
}

// Where the name is asked, the dots answer nothing and nothing beside "Voir" names the country
// asked; the rules' own wishes come back with the click.
void TForm1::followAnswerer()
{
    const bool naming = answerer_ && !answerer_->dotsAnswer();
    Label1->setVisible(questionShown_ && !naming);
    Shape1->setVisible(!naming);
    pays_a_voir->setVisible(countryShown_ && !(naming && session_ && session_->phase() == quiz::Phase::Asking));
}

void TForm1::setCountryText(std::string_view utf8)
{
    pays_a_voir->setCaption(QString::fromUtf8(utf8));
}

void TForm1::setCountryShown(bool shown)
{
    countryShown_ = shown;
    followAnswerer();
}

void TForm1::setErrorCount(std::int32_t errors)
{
    Nbrerreur->setCaption(QString::number(errors));
    if (isRightToLeft())
        placeRows(); // a longer number grows leftwards
}

void TForm1::setRightCount(std::int32_t rights)
{
    Nbrreussi->setCaption(QString::number(rights));
    if (isRightToLeft())
        placeRows();
}

void TForm1::setScoreShown(bool shown)
{
    for (TLabel *l : {messageerreur, messagereussi, Nbrerreur, Nbrreussi})
        l->setVisible(shown);
}

void TForm1::setGameCount(std::string_view utf8)
{
    essai->setCaption(QString::fromUtf8(utf8));
    if (isRightToLeft())
        placeRows();
}

void TForm1::setStartCaption(std::string_view utf8)
{
    re_commencer->setText(QString::fromUtf8(utf8));
    re_commencer->setShortcut({}); // access letters are the window's job
}

// Qt hands the focus of a button being disabled to the next one in the chain, where Enter or
// Space would press it ("Fermer" among them). The window itself takes it instead: no key can
// press anything there, and the next Tab starts again from the first button.
void TForm1::enableButton(TButton *button, bool enabled)
{
    if (!enabled && button->hasFocus())
        setFocus(Qt::OtherFocusReason);
    button->setEnabled(enabled);
}

void TForm1::setPassEnabled(bool enabled)
{
    if (exploring())
        passWasEnabled_ = enabled; // for when exploring ends
    else
        enableButton(boutonPasse, enabled);
}

void TForm1::setShowEnabled(bool enabled)
{
    if (exploring())
        showWasEnabled_ = enabled;
    else
        enableButton(boutonVoir, enabled);
}

void TForm1::setPracticeAvailable(bool available)
{
    Rejouer1->setEnabled(available);
}

void TForm1::followGame()
{
    keys_->follow(exploring() || session_->phase() == quiz::Phase::Asking);
}

// What a screen reader hears of a dot: nothing of its country until the board shows it, then
// its name and what the legend says of its colour.
void TForm1::nameDot(int n)
{
    TShape *d = dot(n);
    const QColor fill = d->brushColor();
    // Where it lies on the map, by thirds of the spread of the dots, tells nothing of its country.
    QRect extent;
    for (int m = 1; m <= quiz::kMaxCountry; ++m)
        extent |= QRect(DotNavigator::centreOf(dots_[std::size_t(m)]), QSize(1, 1));
    QString name = tr("Point, %1").arg(Announcer::place(DotNavigator::centreOf(d), extent));
    if (fill == colours::lime || fill == colours::red || !names_[std::size_t(n)]->isHidden()) {
        name = names_[std::size_t(n)]->caption().replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified();
        // The language's own comma: Arabic writes "،".
        const QString comma = tr(", ", "between a dot's country and what its colour means");
        if (fill == colours::lime)
            name += comma + Label2->caption().trimmed();
        else if (fill == colours::red)
            name += comma + Label3->caption().trimmed();
    }
    d->setAccessibleName(name);
}

