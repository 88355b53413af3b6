// SPDX-License-Identifier: GPL-3.0-or-later
#include "wholeclasswindow.h"

#include "TShape.h"
#include "announcer.h"
#include "boardgeometry.h"
#include "colours.h"
#include "dotnavigator.h"
#include "flagdrawings.h"
#include "fonts.h"
#include "gamesession.h"
#include "maps.h"
#include "quiz.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace wholeclass {
namespace {

// The rows the dots take, in map pixels, in either edition.
std::pair<int, int> dotRows()
{
    // The bounds start inverted, so the first country read replaces both.
    int top = boardgeometry::kMapSize.height(), bottom = 0;
    // Both editions count, so the fit stays right when the edition changes: that change redraws
    // the map but does not run place() again.
    for (quiz::Edition e : quiz::kEditions)
        for (int n : quiz::editionCountries(e)) {
            top = std::min(top, quiz::country(n, e).dotTop);
            bottom = std::max(bottom, quiz::country(n, e).dotTop + TShape::kHeight);
        }
    return {top, bottom};
}

// The side panel's least width, in logical pixels: room for the question and the teams.
constexpr int kPanelWidth = 400;

} // namespace

// Takes the largest whole scale at which the rows of dots and the board beside the panel fit.
// Screen and crop are in device pixels; ratio only serves to convert the panel's width. Scale 1 is
// accepted even when it does not fit, so a small screen still gets a map.
Fit fit(QSize screen, qreal ratio)
{
    const auto [top, bottom] = dotRows();
    for (int scale : {3, 2, 1}) {
        // From logical to device pixels, to compare with the screen: at a ratio of 1.5 the panel
        // needs 600.
        const int panel = int(std::ceil(kPanelWidth * ratio));
        // In height only the dots have to fit, not the whole map: the sea above and below may be
        // cut.
        const bool fits = (bottom - top) * scale <= screen.height()
                          && boardgeometry::kBoardSize.width() * scale + panel <= screen.width();
        if (!fits && scale > 1)
            continue;
        // The sea that does not fit is left off evenly above and below, the dots kept in view.
        const int excess = boardgeometry::kMapSize.height() * scale - screen.height();
        // Stays 0 when the scaled map is no taller than the screen. Otherwise half the excess goes
        // above, but never past the first dot: with a map 1200 high on a screen of 1080, half the
        // excess is 60, and dots starting at 40 hold the crop to 40.
        int crop = 0;
        // least is the smallest crop that still shows the lowest dot, and top * scale the largest
        // that keeps the highest. When they cross, no crop shows both, and std::clamp below could
        // not take them as its bounds. With dots from 40 to 500 at scale 1 on a screen 400 high,
        // least is 100 against 40, and the crop becomes 70: 30 rows lost at each end.
        if (const int least = bottom * scale - screen.height(); least > top * scale)
            crop = ((top + bottom) * scale - screen.height()) / 2; // a screen lower than the dots: their middle
        else if (excess > 0)
            crop = std::clamp(excess / 2, std::max(0, least), top * scale);
        return {scale, crop};
    }
    return {};
}

} // namespace wholeclass

// The map's picture, one picture pixel to one device pixel, the sea beyond it.
class WholeClassMap : public QWidget {
public:
    using QWidget::QWidget;
    // top is in logical pixels, and the picture must already carry its device pixel ratio, or it
    // would be drawn too large on a dense screen.
    void setPicture(QImage picture, qreal top)
    {
        picture_ = std::move(picture);
        top_ = top;
        update();
    }
    const QImage &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Painted first, for the part of the widget that a picture shorter than the screen leaves
        // bare.
        p.fillRect(rect(), colours::aqua);
        // A fractional point, as a crop in device pixels need not be whole in logical ones: 40 at
        // a ratio of 1.5 is 26.67.
        p.drawImage(QPointF(0, -top_), picture_);
    }

private:
    QImage picture_;
    // How much of the picture lies hidden above the widget's edge, in logical pixels.
    qreal top_ = 0;
};

namespace {

QFont big(int pixels, bool bold = true)
{
    QFont f = fonts::sansSerif(pixels, bold);
    // Set again here so that the size is the one asked for, whatever the helper chose.
    f.setPixelSize(pixels);
    return f;
}

QString plain(QString caption)
{
    // Drops each ampersand, for a button's caption quoted inside a sentence.
    return caption.remove(QLatin1Char('&'));
}

QChar accessLetter(const QString &text)
{
    // The letter after the first ampersand, in lower case: "Je &passe" gives p. A caption with no
    // ampersand, or with one at its very end, gives a null character, which matches no typed
    // letter.
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

} // namespace

WholeClassWindow::WholeClassWindow(GameSession &session)
    : QWidget(nullptr, Qt::Window), session_(session)
{
    setObjectName(QStringLiteral("ToutelaClasse"));
    setAttribute(Qt::WA_QuitOnClose, false); // the board ends the program, not this window
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colours::aqua);
    pal.setColor(QPalette::WindowText, colours::black);
    setPalette(pal);
    setAutoFillBackground(true);
    build();

    announcer_ = std::make_unique<Announcer>(session, this);
    // A callback, so that the words are made from the scores and the turn as they stand when it is
    // called.
    announcer_->setMoveWords([this] { return moveWords(); });
    auto *scoreKey = new QAction(this);
    scoreKey->setObjectName(QStringLiteral("Score"));
    scoreKey->setShortcut(QKeySequence(Qt::Key_F2));
    // The key works whichever dot or button of this window has the focus; the action has to be
    // added to the window for that.
    scoreKey->setShortcutContext(Qt::WindowShortcut);
    addAction(scoreKey);
    connect(scoreKey, &QAction::triggered, announcer_.get(), &Announcer::scoreRequested);

    connect(&session, &GameSession::gameStarted, this, &WholeClassWindow::gameStarted);
    // The country's number is dropped: the teams' score depends on the outcome alone.
    connect(&session, &GameSession::answered, this,
            [this](int, quiz::Outcome outcome) { answered(outcome); });
    connect(&session, &GameSession::moved, this, &WholeClassWindow::follow);
    connect(&session, &GameSession::languageChanged, this, &WholeClassWindow::follow);
    // The new picture and the dots' places come first; follow() then sets the names and reads the
    // dots' positions.
    connect(&session, &GameSession::editionChosen, this, [this] {
        showMap();
        follow();
    });
    // Last, because it ends in follow(), which reads the widgets made by build().
    retranslate();
}

WholeClassWindow::~WholeClassWindow() = default;

QWidget *WholeClassWindow::map() const
{
    // Given as a plain QWidget, since WholeClassMap is defined in this file only.
    return map_;
}

void WholeClassWindow::build()
{
    // Makes the widgets and their connections only. Sizes and fonts come from place(), texts from
    // retranslate() and follow().
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    map_ = new WholeClassMap(this);
    map_->setObjectName(QStringLiteral("carte"));
    row->addWidget(map_);

    // Labels and dots are indexed by the country's number, which starts at 1, so entry 0 is never
    // filled.
    for (int n = 1; n <= quiz::kMaxCountry; ++n) {
        const quiz::Country &c = quiz::country(n, quiz::Edition::Today);
        names_[std::size_t(n)] = new QLabel(map_);
        names_[std::size_t(n)]->setObjectName(QStringLiteral("lp%1").arg(n));
        names_[std::size_t(n)]->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (c.aquaBox) {
            // An opaque box in the sea's colour, which covers what the map draws under the name.
            names_[std::size_t(n)]->setAutoFillBackground(true);
            QPalette pal = names_[std::size_t(n)]->palette();
            pal.setColor(QPalette::Window, colours::aqua);
            names_[std::size_t(n)]->setPalette(pal);
        }
    }
    // The dots over the names, as on the board they take the clicks.
    QVector<TShape *> dots;
    for (int n = 1; n <= quiz::kMaxCountry; ++n) {
        const quiz::Country &c = quiz::country(n, quiz::Edition::Today);
        auto *d = new TShape(map_, QStringLiteral("sp%1").arg(n), {c.dotLeft, c.dotTop}, Qt::white);
        // The phase is checked at the click as well, so that a dot answers only while a question
        // is being asked.
        connect(d, &TShape::mouseUp, this, [this, n] {
            if (session_.phase() == quiz::Phase::Asking)
                session_.answer(n);
        });
        dots_[std::size_t(n)] = d;
        dots << d;
    }
    keys_ = new DotNavigator(map_, dots);
    keys_->setOn(true);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panneau"));
    // The panel stretches over whatever width the map leaves, the map's own being fixed by
    // place().
    row->addWidget(panel, 1);
    auto *column = new QVBoxLayout(panel);
    question_ = new QLabel(panel);
    question_->setObjectName(QStringLiteral("question"));
    question_->setWordWrap(true);
    question_->setAutoFillBackground(true);
    QPalette questionColours = question_->palette();
    questionColours.setColor(QPalette::Window, colours::blue);
    questionColours.setColor(QPalette::WindowText, colours::yellow);
    question_->setPalette(questionColours);
    question_->setAlignment(Qt::AlignCenter);
    progress_ = new QLabel(panel);
    progress_->setObjectName(QStringLiteral("rang"));
    counters_ = new QLabel(panel);
    counters_->setObjectName(QStringLiteral("compteurs"));
    counters_->setWordWrap(true);
    flag_ = new QLabel(panel);
    flag_->setObjectName(QStringLiteral("drapeau"));
    flag_->setAlignment(Qt::AlignCenter);
    turnLine_ = new QLabel(panel);
    turnLine_->setObjectName(QStringLiteral("tour"));
    turnLine_->setWordWrap(true);
    turnLine_->setAlignment(Qt::AlignCenter);
    auto *teams = new QHBoxLayout;
    for (int t = 0; t < 2; ++t) {
        QLabel *team = new QLabel(panel);
        team->setObjectName(QStringLiteral("equipe%1").arg(t + 1));
        team->setAlignment(Qt::AlignCenter);
        team->setAutoFillBackground(true);
        team->setFrameShape(QFrame::Box);
        teams_[std::size_t(t)] = team;
        teams->addWidget(team, 1);
    }
    result_ = new QLabel(panel);
    result_->setObjectName(QStringLiteral("resultat"));
    result_->setWordWrap(true);
    result_->setAlignment(Qt::AlignCenter);
    auto *buttons = new QHBoxLayout;
    start_ = new QPushButton(panel);
    start_->setObjectName(QStringLiteral("commencer"));
    pass_ = new QPushButton(panel);
    pass_->setObjectName(QStringLiteral("passe"));
    show_ = new QPushButton(panel);
    show_->setObjectName(QStringLiteral("voir"));
    back_ = new QPushButton(panel);
    back_->setObjectName(QStringLiteral("revenir"));
    for (QPushButton *b : {start_, pass_, show_})
        buttons->addWidget(b);
    keysHint_ = new QLabel(panel);
    keysHint_->setObjectName(QStringLiteral("touches"));
    keysHint_->setWordWrap(true);

    column->addWidget(question_);
    column->addWidget(progress_);
    column->addWidget(counters_);
    column->addWidget(flag_);
    column->addStretch(1);
    column->addWidget(turnLine_);
    column->addLayout(teams);
    column->addWidget(result_);
    column->addStretch(1);
    column->addLayout(buttons);
    column->addWidget(back_);
    column->addWidget(keysHint_);

    // The buttons act on the session directly; this window learns of the effect through the
    // session's signals, like any other move.
    connect(start_, &QPushButton::clicked, &session_, &GameSession::start);
    connect(pass_, &QPushButton::clicked, &session_, &GameSession::pass);
    connect(show_, &QPushButton::clicked, &session_, &GameSession::show);
    // Only a signal: WholeClass::leave() does the hiding, after it has shown the board.
    connect(back_, &QPushButton::clicked, this, &WholeClassWindow::leaving);
}

void WholeClassWindow::showOn(QScreen *screen)
{
    // Moved to the screen before place() runs, which reads the size and pixel ratio from screen().
    // Given null, the window keeps the screen it has.
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    // game_ numbers the games started, counted_ is the one the scores belong to. If a game starts
    // at the board while this window is hidden, game_ moves on alone and the scores are reset
    // here; reopened on the same game, the teams find their scores and turn again.
    if (counted_ != game_) {
        // Another game than the one the teams played, or none yet: both start from nothing.
        counted_ = game_;
        turn_ = 0;
        scores_ = {};
        lastWasMine_ = false;
    }
    // The scale, crop and ratio set here are what follow() uses to place the names.
    place();
    follow();
    showFullScreen();
    raise();
    activateWindow();
    // follow() leaves the focus alone while the window is hidden, so the focus is settled here
    // once it is shown.
    keys_->follow(session_.phase() == quiz::Phase::Asking);
    if (session_.phase() != quiz::Phase::Asking)
        start_->setFocus(Qt::OtherFocusReason);
}

// The map at the scale that fits the screen, the dots and names at its places; the panel's
// letters in proportion to the screen, large enough to read across a classroom.
void WholeClassWindow::place()
{
    QScreen *s = screen();
    // With no screen known, a plain 1920 by 1080 at a ratio of 1 is assumed.
    ratio_ = s ? s->devicePixelRatio() : 1.0;
    const QSize logical = s ? s->geometry().size() : QSize(1920, 1080);
    // fit() works in device pixels, while Qt gives the geometry in logical ones.
    fit_ = wholeclass::fit((QSizeF(logical) * ratio_).toSize(), ratio_);
    // Logical pixels per map pixel: scale 3 at a ratio of 1.5 gives 2. Widget places and sizes use
    // this factor, the picture itself uses the whole scale.
    const qreal f = fit_.scale / ratio_;
    // Rounded up, so that the board's last column is not cut.
    map_->setFixedWidth(int(std::ceil(boardgeometry::kBoardSize.width() * f)));
    showMap();

    // The base letter size: a screen 1080 high gives 30, so the question is 60 pixels, the teams
    // 45 and the hint on the keys 20. Below a height of 432 it stays at 12.
    const int unit = std::max(12, logical.height() / 36);
    question_->setFont(big(2 * unit));
    question_->setMinimumHeight(3 * unit);
    progress_->setFont(big(unit, false));
    counters_->setFont(big(unit, false));
    turnLine_->setFont(big(unit * 3 / 2));
    for (QLabel *team : teams_)
        team->setFont(big(unit * 3 / 2));
    result_->setFont(big(unit * 3 / 2));
    for (QPushButton *b : {start_, pass_, show_, back_})
        b->setFont(big(unit, false));
    keysHint_->setFont(big(unit * 2 / 3, false));
}

void WholeClassWindow::showMap()
{
    const qreal f = fit_.scale / ratio_;
    QImage picture = maps::orPlain(maps::pictures(session_.edition()), fit_.scale,
                                   boardgeometry::kMapSize, colours::aqua);
    picture.setDevicePixelRatio(ratio_); // one picture pixel to one device pixel
    // The crop in logical pixels, taken off the dots' height too so that they stay on the picture:
    // a dot at row 100 with f at 2 and top at 30 lands at 170. The names are not moved here, so
    // follow() has to come after.
    const qreal top = fit_.cropTop / ratio_;
    map_->setPicture(std::move(picture), top);
    for (int n = 1; n <= quiz::kMaxCountry; ++n) {
        const quiz::Country &c = quiz::country(n, quiz::Edition::Today);
        dots_[std::size_t(n)]->setScale(f);
        dots_[std::size_t(n)]->move(qRound(c.dotLeft * f), qRound(c.dotTop * f - top));
    }
}

QString WholeClassWindow::teamName(int team) const
{
    // Teams are 0 and 1 in the code, 1 and 2 on the screen.
    return tr("Équipe %1").arg(team + 1);
}

QString WholeClassWindow::outcome() const
{
    if (scores_[0] == scores_[1])
        return tr("Égalité, %1 partout !").arg(scores_[0]);
    // Ties have returned above, so one team is ahead. Its score is said first: 4 against 7 names
    // the second team, "7 à 3" being said only for 3 against 7.
    const int winner = scores_[0] > scores_[1] ? 0 : 1;
    return tr("L'%1 gagne, %2 à %3 !").arg(teamName(winner)).arg(scores_[winner]).arg(scores_[1 - winner]);
}

void WholeClassWindow::gameStarted()
{
    // Counted even while the window is hidden: that gap between game_ and counted_ tells showOn()
    // that the teams never played this game.
    ++game_;
    if (!isVisible())
        return;
    counted_ = game_;
    turn_ = 0;
    scores_ = {};
    lastWasMine_ = false;
}

// Each question answered, right or wrong, or passed, hands the turn to the other team; "Voir"
// is nobody's turn.
void WholeClassWindow::answered(quiz::Outcome outcome)
{
    // Cleared before the test, so that "Voir", or an answer given at the board while this window
    // is hidden, does not leave an older team's result on show.
    lastWasMine_ = false;
    if (!isVisible() || counted_ != game_ || outcome == quiz::Outcome::Shown)
        return;
    lastWasMine_ = true;
    lastOutcome_ = outcome;
    // Kept before the turn changes hands, as the messages name the team that answered. If the
    // first team is right, lastTeam_ is 0, scores_[0] goes up and turn_ becomes 1.
    lastTeam_ = turn_;
    if (outcome == quiz::Outcome::Right)
        ++scores_[std::size_t(turn_)];
    turn_ = 1 - turn_;
}

// Said with each move: the point won, then whose turn it is, or who won.
QString WholeClassWindow::moveWords() const
{
    // No words about teams for a game they are not playing.
    if (counted_ != game_)
        return {};
    QStringList words;
    if (lastWasMine_ && lastOutcome_ == quiz::Outcome::Right)
        words << tr("Un point pour l'%1.").arg(teamName(lastTeam_));
    switch (session_.phase()) {
    case quiz::Phase::Asking:
        words << tr("Au tour de l'%1.").arg(teamName(turn_));
        break;
    case quiz::Phase::Finished:
        // Both scores in the teams' order, then the winner or the tie.
        words << tr("%1 : %2, %3 : %4.").arg(teamName(0)).arg(scores_[0]).arg(teamName(1)).arg(scores_[1])
              << outcome();
        break;
    default:
        break;
    }
    return words.join(QLatin1Char(' '));
}

void WholeClassWindow::follow()
{
    // Rebuilds the whole display from the session's state and keeps nothing from the last call, so
    // it may run after any change once build() is done.
    const quiz::Quiz &q = session_.quiz();
    const quiz::State &s = q.state();
    const quiz::Phase phase = q.phase();
    const quiz::Edition edition = session_.edition();
    const quiz::Language language = session_.language();
    const std::vector<int> board = q.boardCountries();
    const bool asking = phase == quiz::Phase::Asking;
    const bool playing = asking || phase == quiz::Phase::Showing;
    // rang counts from 1 and indexes ordre directly, so entry 0 is not used for a question. Out of
    // range, or with no question under way, asked is 0.
    const int asked = playing && s.rang >= 1 && std::size_t(s.rang) < s.ordre.size() ? s.ordre[std::size_t(s.rang)] : 0;
    const qreal f = fit_.scale / ratio_;
    const qreal top = fit_.cropTop / ratio_;

    // Where a dot lies, by thirds of the spread of the dots, for whoever cannot see it.
    QRect extent;
    // One pixel by one, because uniting with a null rectangle would leave the point out. The
    // extent is finished before the loop below, which places each dot within it.
    for (int n : board)
        extent |= QRect(DotNavigator::centreOf(dots_[std::size_t(n)]), QSize(1, 1));
    // Looked up in the context named here rather than the window's own, as are the other TForm1
    // texts.
    const QString comma = QCoreApplication::translate("TForm1", ", ", "between a dot's country and what its colour means");
    // Goes through every number, not just the board's, so that a country absent from this edition
    // has its dot and name hidden.
    for (int n = 1; n <= quiz::kMaxCountry; ++n) {
        TShape *d = dots_[std::size_t(n)];
        QLabel *name = names_[std::size_t(n)];
        const bool on = std::find(board.begin(), board.end(), n) != board.end();
        d->setVisible(on);
        // A country outside the region being played keeps its dot in view but cannot be clicked.
        d->setEnabled(on && asking && q.inGame(n));
        const quiz::Rgb rgb = q.couleur(n);
        d->setBrushColor(QColor::fromRgb(QRgb(rgb)));
        // Before the game starts, each country on the board shows its name; after that, only those
        // marked in noms_montres.
        const bool shown = on && (phase == quiz::Phase::NotStarted || s.noms_montres[std::size_t(n)]);
        if (on) {
            const quiz::Country &c = quiz::country(n, edition);
            const auto [left, labelTop] = quiz::labelPlace(n, edition, language);
            name->setFont(c.font == quiz::LabelFont::SansSerif11 ? fonts::sansSerif(qRound(11 * f), c.bold)
                                                                  : fonts::verdana(qRound(9 * f), c.bold));
            // The caption's carriage returns become the line breaks a label understands. The size
            // is adjusted after the font and text are set, since it depends on both.
            name->setText(QString::fromUtf8(quiz::caption(n, edition, language)).replace(QLatin1Char('\r'), QLatin1Char('\n')));
            name->adjustSize();
            name->move(qRound(left * f), qRound(labelTop * f - top));
        }
        name->setVisible(shown);
        // By default a screen reader hears only where the dot lies. The country is named once its
        // colour or its label already shows it, so the spoken name does not give the answer away.
        QString spoken = QCoreApplication::translate("TForm1", "Point, %1").arg(Announcer::place(DotNavigator::centreOf(d), extent));
        if (on && (rgb == quiz::kLime || rgb == quiz::kRed || shown)) {
            spoken = QString::fromUtf8(quiz::oneLineCaption(n, edition, language));
            if (rgb == quiz::kLime)
                spoken += comma + QCoreApplication::translate("TForm1", " bonne réponse ").trimmed();
            else if (rgb == quiz::kRed)
                spoken += comma + QCoreApplication::translate("TForm1", " réponse donnée par l'ordinateur ").trimmed();
        }
        d->setAccessibleName(spoken);
        d->setAccessibleDescription(on && !q.inGame(n) ? QCoreApplication::translate("TForm1", "Hors de la région") : QString());
    }

    const quiz::Phrases &say = quiz::phrases(language);
    switch (phase) {
    case quiz::Phase::NotStarted:
        question_->setText(tr("Deux équipes, chacune à son tour. Pour jouer : %1.").arg(plain(QString::fromUtf8(say.start))));
        break;
    case quiz::Phase::Asking:
        question_->setText(QString::fromUtf8(q.questionLine(asked)));
        break;
    case quiz::Phase::Showing: {
        // The text may end in a question mark, which is dropped because it goes into a sentence
        // that announces the next country.
        QString next = QString::fromUtf8(s.pays[std::size_t(asked)]);
        if (next.endsWith(QLatin1Char('?')))
            next.chop(1);
        question_->setText(QCoreApplication::translate("Announcer", "Suivant : %1.").arg(next.trimmed()));
        break;
    }
    case quiz::Phase::Finished:
        question_->setText(QString::fromUtf8(say.over));
        break;
    }
    question_->setAccessibleName(question_->text());
    progress_->setText(playing ? tr("Question %1 sur %2").arg(s.rang).arg(q.gameLength()) : QString());
    counters_->setText(phase == quiz::Phase::NotStarted
                           ? QString()
                           : tr("Bonnes réponses : %1 — erreurs : %2").arg(s.nbr_reussites).arg(s.nbr_erreurs));
    if (asking && q.questionKind() == quiz::QuestionKind::Flags) {
        // Grows with the map's scale but never falls below the drawing's own size.
        const QSize size = flagdrawings::kSize * std::max(1, fit_.scale);
        flag_->setPixmap(QPixmap::fromImage(flagdrawings::picture(asked, size, ratio_)));
        flag_->show();
    } else {
        flag_->clear();
        flag_->hide();
    }

    start_->setText(QString::fromUtf8(phase == quiz::Phase::NotStarted ? say.start : say.restart));
    pass_->setEnabled(playing);
    // "Voir" is open while the answers are being shown, or on the first question only.
    show_->setEnabled(phase == quiz::Phase::Showing || (asking && s.rang == 1));
    if (!pass_->isEnabled() && !show_->isEnabled() && (pass_->hasFocus() || show_->hasFocus()))
        start_->setFocus(Qt::OtherFocusReason);
    followTeams();
    // A hidden window must not move the focus; showOn() does it on opening.
    if (isVisible()) {
        keys_->follow(asking);
        if (!asking && !focusWidget())
            start_->setFocus(Qt::OtherFocusReason);
    }
}

void WholeClassWindow::followTeams()
{
    const quiz::Phase phase = session_.phase();
    // False before the start and for a game begun without the teams, so that neither is marked as
    // playing.
    const bool counting = counted_ == game_ && phase != quiz::Phase::NotStarted;
    for (int t = 0; t < 2; ++t) {
        QLabel *team = teams_[std::size_t(t)];
        const bool now = counting && phase == quiz::Phase::Asking && t == turn_;
        team->setText(QStringLiteral("%1\n%2").arg(teamName(t)).arg(scores_[std::size_t(t)]));
        team->setAccessibleName(tr("%1, score : %2").arg(teamName(t)).arg(scores_[std::size_t(t)]));
        team->setAccessibleDescription(now ? tr("À son tour") : QString());
        QPalette pal = team->palette();
        pal.setColor(QPalette::Window, now ? colours::yellow : colours::white);
        pal.setColor(QPalette::WindowText, now ? colours::blue : colours::black);
        team->setPalette(pal);
        // The thicker frame marks the team whose turn it is without relying on colour.
        team->setLineWidth(now ? 6 : 1);
    }
    if (phase == quiz::Phase::Finished && counted_ == game_)
        turnLine_->setText(outcome());
    else if (phase == quiz::Phase::Asking && counted_ == game_)
        turnLine_->setText(tr("Au tour de l'%1").arg(teamName(turn_)));
    else
        turnLine_->clear();
    turnLine_->setAccessibleName(turnLine_->text());
    QString result;
    // The last branch can only be a pass: answered() returns on Shown before it records an
    // outcome. lastTeam_ is named, not turn_, which already points to the other team.
    if (lastWasMine_ && counted_ == game_ && phase != quiz::Phase::NotStarted)
        result = lastOutcome_ == quiz::Outcome::Right   ? tr("Bonne réponse ! Un point pour l'%1.").arg(teamName(lastTeam_))
                 : lastOutcome_ == quiz::Outcome::Wrong ? tr("Non : la bonne réponse est en rouge.")
                                                        : tr("L'%1 passe.").arg(teamName(lastTeam_));
    result_->setText(result);
}

void WholeClassWindow::retranslate()
{
    setWindowTitle(tr("Quelmar — Toute la classe"));
    map_->setAccessibleName(QCoreApplication::translate("TForm1", "Carte de l'Afrique"));
    pass_->setText(QCoreApplication::translate("TForm1", "Je &passe"));
    show_->setText(tr("&Voir"));
    back_->setText(tr("Revenir au plateau"));
    back_->setToolTip(tr("Échap"));
    keysHint_->setText(tr("Flèches : d'un point à l'autre. Entrée : répondre. F2 : la question et le score. "
                          "Échap : revenir au plateau."));
    // Setting a text with an ampersand gives the button an Alt shortcut, so for pass_ and show_
    // this has to come after their texts.
    for (QPushButton *b : {start_, pass_, show_, back_})
        b->setShortcut({}); // the letters, alone or with Alt, are the window's job
    // Redoes the texts that depend on the game: the question, the scores, the countries' names and
    // the start button.
    follow();
}

void WholeClassWindow::changeEvent(QEvent *event)
{
    // Qt sends this when the translations change. The session's languageChanged runs follow()
    // alone, which leaves the fixed texts as they are.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void WholeClassWindow::keyPressEvent(QKeyEvent *event)
{
    // Shift and the keypad are ignored, so a capital letter or the keypad's Enter works like the
    // plain key.
    const auto mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (event->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        emit leaving();
        return;
    }
    if (mods == Qt::NoModifier && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Outside a dialog a QPushButton does not react to Enter by itself. With no usable button
        // focused, Enter starts a game, except during a question, where a stray press would throw
        // the current game away.
        if (auto *b = qobject_cast<QPushButton *>(focusWidget()); b && b->isEnabled())
            b->click();
        else if (session_.phase() != quiz::Phase::Asking)
            start_->click();
        return;
    }
    if (mods == Qt::NoModifier || mods == Qt::AltModifier) {
        // A letter key gives one character, compared in lower case; keys with longer names, such
        // as F5, are passed over. With Ctrl held, the test above has already failed.
        const QString typed = QKeySequence(event->key()).toString().toLower();
        if (typed.size() == 1)
            for (QPushButton *b : {start_, pass_, show_})
                if (accessLetter(b->text()) == typed[0] && b->isEnabled()) {
                    // The letters are read from the captions as shown, so they follow the
                    // language. The letter of a disabled button goes on to the default handling.
                    b->click();
                    return;
                }
    }
    QWidget::keyPressEvent(event);
}

void WholeClassWindow::closeEvent(QCloseEvent *event)
{
    // Closed by the desktop: back to the board, which the program lives by.
    event->ignore();
    // The window is still open here, as the event was ignored: WholeClass::leave() shows the board
    // first, then hides it.
    emit leaving();
}
