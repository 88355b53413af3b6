// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz.h"

#include "capitals.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace quiz {
namespace {


// Mixes two clocks into one seed. The steady count is shifted left 21 bits so that its
// fast-changing low bits do not simply overlay the wall clock's; bits pushed off the top are lost
// harmlessly, the arithmetic being unsigned.
std::uint64_t clockSeed()
{
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto mono = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(wall) ^ (static_cast<std::uint64_t>(mono) << 21);
}

} // namespace

// Tells the board nothing yet: FormCreate does that once the window exists. Until then the list is
// the whole board, even when a region was given. The vectors indexed by country number hold
// kMaxCountry + 1 entries, so a number is used as it is, without subtracting 1.
Quiz::Quiz(Board &board, Edition edition, Region region)
    : board_(board), edition_(edition),
      region_(region), board_countries_(editionCountries(edition)), in_game_(kMaxCountry + 1, true),
      list_(board_countries_), colours_(kMaxCountry + 1, kWhite), seedSource_(clockSeed)
{
    s_.pays.resize(kMaxCountry + 1);
    lines_.resize(kMaxCountry + 1);
    s_.noms_montres.assign(kMaxCountry + 1, false);
    s_.ordre.assign(board_countries_.size() + 1, 0);
}

void Quiz::setSeedSource(std::function<std::uint64_t()> source)
{
    // An empty function brings the clock back, so drawOrder can call seedSource_ without testing
    // it.
    seedSource_ = source ? std::move(source) : std::function<std::uint64_t()>(clockSeed);
}

// The country's line is the French question's end ("le Niger ?"), as the rules have always
// held it; another language's table has whole questions, and its line is the plain name.
void Quiz::fillTexts()
{
    // Cleared in full because the loop below fills only the edition's countries: after a change of
    // edition, a country that left the board would keep its old text.
    std::fill(s_.pays.begin(), s_.pays.end(), std::string());
    std::fill(lines_.begin(), lines_.end(), std::string());
    const bool french = language_ == Language::French;
    const Phrases &say = phrases(language_);
    for (int n : board_countries_) {
        std::string &text = s_.pays[std::size_t(n)];
        std::string &line = lines_[std::size_t(n)];
        switch (questionKind_) {
        case QuestionKind::Countries:
            if (french) {
                text = country(n, edition_).question;
            } else {
                text = caption(n, edition_, language_);
                std::replace(text.begin(), text.end(), '\r', ' ');
            }
            // The qualification is needed: inside the class, the member questionLine(int) hides
            // the free function of that name.
            line = quiz::questionLine(n, edition_, language_);
            break;
        case QuestionKind::Capitals:
            text = std::string(capitalName(n, edition_, language_)) + (french ? " ?" : "");
            line = capitalQuestion(n, edition_, language_);
            break;
        case QuestionKind::Flags:
            text = say.flagText;
            line = say.flagQuestion;
            break;
        }
    }
}

void Quiz::useLanguage(Language language)
{
    if (language == language_)
        return;
    // The language and the texts change first, since the tell functions below read both. Only the
    // last values told are replayed, so neither the position nor the score moves.
    language_ = language;
    fillTexts();
    if (lineTold_ >= 0)
        tellLine(lineTold_);
    if (countryTold_ >= 0)
        tellCountry(countryTold_);
    tellStart(restartTold_);
    if (countTold_)
        tellCount();
    else
        board_.setGameCount(phrases(language_).gameCount); // as the window was made, in French
}

void Quiz::tellLine(int c)
{
    lineTold_ = c;
    board_.setQuestionLine(c ? lines_[std::size_t(c)] : std::string(phrases(language_).over));
}

void Quiz::tellCountry(int c)
{
    countryTold_ = c;
    board_.setCountryText(c ? s_.pays[std::size_t(c)] : std::string(phrases(language_).end));
}

void Quiz::tellStart(bool restart)
{
    restartTold_ = restart;
    const Phrases &say = phrases(language_);
    board_.setStartCaption(restart ? say.restart : say.start);
}

void Quiz::tellCount()
{
    std::string prefix = phrases(language_).gameCount;
    if (countTold_ == 2 && language_ == Language::French)
        prefix += ' '; // the French pass has always written a space more
    board_.setGameCount(prefix + std::to_string(s_.num_essai));
}

void Quiz::FormCreate()
{
    fillTexts();
    s_.num_essai = 0;
    // For Region::All the constructor's values already fit: every dot in the game and white, and
    // the list the whole board.
    if (region_ != Region::All) {
        setArea(region_);
        list_ = regionCountries(region_, edition_);
        s_.ordre.assign(list_.size() + 1, 0);
    }
}

void Quiz::useEdition(Edition edition)
{
    edition_ = edition;
    // Must precede fillTexts and firstLook, which both walk board_countries_.
    board_countries_ = editionCountries(edition);
    fillTexts();
    firstLook();
}

void Quiz::useQuestionKind(QuestionKind kind)
{
    questionKind_ = kind;
    fillTexts();
    firstLook();
}

void Quiz::useRegion(Region region)
{
    region_ = region;
    firstLook();
}

// Not started, as at launch: white dots that take a click (grey ones outside the region),
// every name, no score.
void Quiz::firstLook()
{
    setArea(region_);
    list_ = regionCountries(region_, edition_);
    // Comes after setArea, since raz whitens only the dots that are in the game. It also leaves
    // rang at 1, which the next line takes back to 0, where ordre holds no country.
    raz();
    s_.rang = 0;
    s_.ordre.assign(list_.size() + 1, 0);
    std::fill(s_.noms_montres.begin(), s_.noms_montres.end(), false);
    phase_ = Phase::NotStarted;
    missed_.clear();
    board_.setPracticeAvailable(false);
    board_.setDotsEnabled(true);
    for (int n : board_countries_)
        board_.setNameShown(n, true);
    board_.setQuestionShown(false);
    board_.setCountryShown(false);
    board_.setScoreShown(false);
    board_.setPassEnabled(false);
    board_.setShowEnabled(false);
    tellStart(false);
}

bool Quiz::onBoard(int n) const
{
    return std::find(board_countries_.begin(), board_countries_.end(), n) != board_countries_.end();
}

bool Quiz::inGame(int n) const
{
    // The board test comes first so that a number from outside never indexes in_game_.
    return onBoard(n) && in_game_[std::size_t(n)];
}

// The dots of a region take part in its games; the others turn grey and take no click.
void Quiz::setArea(Region region)
{
    // Recolours every dot of the board, so whatever the last game left in the colours is lost
    // here.
    gameRegion_ = region;
    for (int n : board_countries_) {
        const bool in = region == Region::All || regionOf(n) == region;
        in_game_[std::size_t(n)] = in;
        board_.setDotInGame(n, in);
        setColour(n, in ? kWhite : kGrey);
    }
}

Rgb Quiz::couleur(int n) const
{
    return (n >= 1 && n <= kMaxCountry) ? colours_[std::size_t(n)] : kWhite;
}

void Quiz::setColour(int n, Rgb colour)
{
    // This copy is what the rules read back: spMouseUp refuses dots that are not white, and
    // endGame takes every colour but lime as missed. Colouring a dot on the board alone would
    // break both.
    colours_[std::size_t(n)] = colour;
    board_.setDotColour(n, colour);
}

// --- board operations -------------------------------------------------------

void Quiz::tell(Outcome outcome)
{
    // Reports on the country at rang, so callers must tell the outcome before they move rang on.
    if (listener_)
        listener_->answered(asked(), outcome);
}

void Quiz::Pays_Suivant()
{
    // Does not advance by itself: it puts the country rang already points to, so callers set or
    // raise rang first, within 1 to gameLength().
    const int c = asked();
    if (listener_)
        listener_->questionPut(c);
    tellCountry(c);
    tellLine(c);
    board_.setErrorCount(s_.nbr_erreurs);
    board_.setRightCount(s_.nbr_reussites);
}

void Quiz::erreur()
{
    // Charges the error to the country asked, not to the dot clicked, and stays at the same
    // position; the caller decides whether to go on or end.
    ++s_.nbr_erreurs;
    board_.setErrorCount(s_.nbr_erreurs);
    const int c = asked();
    setColour(c, kRed);
    s_.noms_montres[std::size_t(c)] = true;
    montrer_les_noms();
}

void Quiz::raz()
{
    board_.setRightCount(0);
    s_.nbr_reussites = 0;
    for (int n : board_countries_)
        if (in_game_[std::size_t(n)])
            setColour(n, kWhite);
    s_.rang = 1;
    s_.nbr_erreurs = 0;
}

void Quiz::montrer_les_noms()
{
    for (int n : board_countries_)
        board_.setNameShown(n, s_.noms_montres[std::size_t(n)]);
}

void Quiz::si_faux()
{
    erreur();
    // Tested before rang moves: position 1 is left once per game, so the game is counted once.
    if (s_.rang == 1)
        countGame(false);
    ++s_.rang;
    Pays_Suivant();
}

// --- player actions ---------------------------------------------------------

// Each position of the game gets a slot number drawn uniformly among the free ones; the slots
// are then read as indices into the list, so country numbers never meet the free-slot marker.
void Quiz::drawOrder()
{
    const std::uint64_t seed = seedSource_();
    // seed_seq works on 32-bit words, so the seed goes in as two halves to keep all its bits.
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    std::mt19937 gen(seq);
    const int length = gameLength();
    const std::int32_t free = length + 1;
    // Needs a length of at least 1; startGame turns an empty list away before coming here.
    std::uniform_int_distribution<int> draw(0, length - 1);
    std::vector<std::int32_t> slots(std::size_t(length) + 1, free);
    slots[0] = 0;
    for (int a = 1; a <= length; ++a) {
        int r;
        // Draws again while the slot is taken; it ends because a free slot remains for each a.
        // With 3 countries, draws 2, 0, 2, 1 give slots 1 to 3 the values 2, 3, 1 (the second 2 is
        // refused), so the list's second country is asked first, then its third, then its first.
        do
            r = draw(gen);
        while (slots[std::size_t(r) + 1] != free);
        slots[std::size_t(r) + 1] = a;
    }
    s_.ordre.assign(std::size_t(length) + 1, 0);
    for (int p = 1; p <= length; ++p)
        s_.ordre[std::size_t(p)] = list_[std::size_t(slots[std::size_t(p)] - 1)];
}

void Quiz::countGame(bool afterPass)
{
    board_.setShowEnabled(false);
    ++s_.num_essai;
    countTold_ = afterPass ? 2 : 1;
    tellCount();
}

void Quiz::endGame()
{
    phase_ = Phase::Finished;
    missed_.clear();
    // Relies on the colours of the game just ended, so the last answer must be coloured before
    // this runs and the next start must not have whitened the dots.
    for (int n : list_)
        if (colours_[std::size_t(n)] != kLime)
            missed_.push_back(n); // passed, answered wrong or shown
    board_.setPracticeAvailable(!missed_.empty());
    if (listener_)
        listener_->gameEnded();
}

void Quiz::startPractice()
{
    if (!missed_.empty())
        startGame(std::vector<int>(missed_)); // a copy: the practice's own end replaces the list
}

void Quiz::finishGame()
{
    tellLine(0);
    board_.setDotsEnabled(false);
    board_.setPassEnabled(false);
    tellCountry(0);
    endGame();
}

void Quiz::re_commencerClick()
{
    // Works the list out afresh rather than reusing list_, which may hold a practice or review.
    startGame(regionCountries(region_, edition_), region_ == Region::All ? GameKind::Full : GameKind::Region);
}

void Quiz::startGame(const std::vector<int> &countries, GameKind kind)
{
    // Built apart from list_, so a caller may pass gameCountries() itself. Duplicates and numbers
    // off the board are dropped; if nothing remains, the game under way is left untouched.
    std::vector<int> list;
    for (int n : countries)
        if (onBoard(n) && std::find(list.begin(), list.end(), n) == list.end())
            list.push_back(n);
    if (list.empty())
        return;
    list_ = std::move(list);
    // A list that reaches beyond the region (a review, say) is played on the whole board.
    const bool inRegion = std::all_of(list_.begin(), list_.end(),
                                      [this](int n) { return region_ == Region::All || regionOf(n) == region_; });
    // A review reaching outside the region whitens the whole board; the next game within the
    // region greys the outside again.
    if (const Region area = inRegion ? region_ : Region::All; area != gameRegion_)
        setArea(area);
    kind_ = kind;
    // The listener hears of the game before its first question, which Pays_Suivant reports below.
    if (listener_)
        listener_->gameStarted(edition_, kind_, list_);

    drawOrder();
    board_.setDotsEnabled(true);
    std::fill(s_.noms_montres.begin(), s_.noms_montres.end(), false);
    board_.setPassEnabled(true);
    montrer_les_noms();
    board_.setQuestionShown(true);
    board_.setShowEnabled(true);

    if (phase_ == Phase::NotStarted) {
        s_.nbr_erreurs = 0;
        s_.rang = 1;
        tellStart(true);
        board_.setCountryShown(true);
        Pays_Suivant();
        board_.setScoreShown(true);
    } else {
        // Needed before Pays_Suivant: it puts rang back to 1 and clears the last game's colours.
        // The first start can do without it, its dots being white already.
        raz();
        board_.setCountryShown(true);
        Pays_Suivant();
    }
    phase_ = Phase::Asking;
}

void Quiz::spMouseUp(int k)
{
    if (phase_ == Phase::NotStarted) {
        raz();
        return;
    }
    if (phase_ != Phase::Asking || !inGame(k))
        return;
    const int c = asked();

    if (k == c) {
        tell(Outcome::Right);
        setColour(c, kLime);
        if (s_.rang == 1)
            countGame(false);
        ++s_.nbr_reussites;
        board_.setRightCount(s_.nbr_reussites);
        if (lastPosition()) {
            finishGame();
            // One past the end, where ordre has no entry: asked() must not be called until a new
            // game starts.
            s_.rang = gameLength() + 1;
        } else {
            ++s_.rang;
            Pays_Suivant();
        }
        return;
    }

    // Lime or red here. A passed country stays white, so clicking it later counts as a wrong
    // answer, as does any white dot of the region that a practice list leaves out.
    if (colours_[std::size_t(k)] != kWhite)
        return; // that country is already settled in this game
    answerWrong();
}

void Quiz::answer(bool right)
{
    if (phase_ != Phase::Asking)
        return;
    // Goes through the click on the right dot, so both ways of answering share one path.
    if (right)
        spMouseUp(asked());
    else
        answerWrong();
}

void Quiz::answerWrong()
{
    tell(Outcome::Wrong);
    if (!lastPosition()) {
        si_faux();
    } else {
        erreur();
        if (s_.rang == 1) // a game of one country: its only answer is also its first
            countGame(false);
        finishGame();
    }
}

void Quiz::boutonPasseClick()
{
    if (phase_ != Phase::Asking && phase_ != Phase::Showing)
        return;
    // A pass leaves the colour and the error count alone; the country reaches missed_ because it
    // is not lime.
    tell(Outcome::Passed);
    if (phase_ == Phase::Asking && s_.rang == 1)
        countGame(true); // the pass is the game's first action
    if (!lastPosition()) {
        ++s_.rang;
        Pays_Suivant();
    } else {
        // Needed after a show, where countGame has not run to turn the button off; finishGame does
        // not do it.
        board_.setShowEnabled(false);
        finishGame();
    }
}

void Quiz::boutonVoirClick()
{
    // "Voir" is offered until the first answer of a game, and throughout the show it begins.
    if (!(phase_ == Phase::Showing || (phase_ == Phase::Asking && s_.rang == 1)))
        return;
    tell(Outcome::Shown);
    board_.setDotsEnabled(false);
    board_.setQuestionShown(false);
    // Each country revealed counts as an error and turns red, but the game's number does not rise,
    // since countGame is not called.
    erreur();
    board_.setCountryShown(true);
    if (lastPosition()) {
        board_.setCountryShown(false);
        s_.rang = gameLength() + 1;
        board_.setPassEnabled(false);
        board_.setShowEnabled(false);
        endGame();
    } else {
        ++s_.rang;
        Pays_Suivant();
        // Set only after the first reveal, which came from Asking at position 1. With 3 countries,
        // three clicks take rang to 2, 3 and 4, the last one ending the game.
        phase_ = Phase::Showing;
    }
}

} // namespace quiz
