// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "accessible.h"
#include "announcer.h"
#include "answerer.h"
#include "asker.h"
#include "boardgeometry.h"
#include "capitalmarks.h"
#include "colours.h"
#include "dotnavigator.h"
#include "editionmenu.h"
#include "explorer.h"
#include "flagpicture.h"
#include "fonts.h"
#include "gamesession.h"
#include "helpfile.h"
#include "keyboardlink.h"
#include "languages.h"
#include "learning.h"
#include "maps.h"
#include "picture.h"
#include "popupmenu.h"
#include "screenplace.h"
#include "settings.h"
#include "shell.h"
#include "TButton.h"
#include "TImage.h"
#include "TLabel.h"
#include "TShape.h"
#include "Unit2.h"
#include "windowdrag.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <cstring>
#include <optional>

TForm1 *Form1 = nullptr;

namespace {

// The captions of the panel under the map, in French; the source of their translations and the
// measure of the rows they end.
constexpr const char *kErrorsCaption = QT_TRANSLATE_NOOP("TForm1", "Nombre d'erreurs : ");
constexpr const char *kAnswerCaption = QT_TRANSLATE_NOOP("TForm1", "Pour répondre, cliquer sur les points ");
constexpr const char *kRightLegend = QT_TRANSLATE_NOOP("TForm1", " bonne réponse ");
constexpr const char *kGivenLegend = QT_TRANSLATE_NOOP("TForm1", " réponse donnée par l'ordinateur ");
constexpr const char *kRightsCaption = QT_TRANSLATE_NOOP("TForm1", "Nombre de bonnes réponses : ");

static_assert(sizeof(settings::kWebAddress) <= sizeof(adresse_web),
              "the web address must fit its buffer");

} // namespace

TForm1::TForm1(quiz::Edition edition, Pictures pictures, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), builtFor_(edition),
      explorer_(std::make_unique<Explorer>(this))
{
    if (!Form1)
        Form1 = this;
    languages::applyAtStart(); // the controls are made in the language they show
    toolkit::installAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quelmar"));
    setFixedSize(boardgeometry::kWindowSize);
    keepOnScreen();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colours::aqua);
    pal.setColor(QPalette::WindowText, colours::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(fonts::sansSerif(11));

    buildControls();
    if (pictures == Pictures::Now)
        showPictures();
    qApp->installEventFilter(this);
    // Beyond the design: the borderless window moves by a drag on what takes no click.
    auto *drag = new toolkit::WindowDrag(this);
    drag->addHandle(Image1);
    for (const TLabel *label : findChildren<TLabel *>(Qt::FindDirectChildrenOnly))
        if (label != Label4)
            drag->addHandle(label);
    re_commencer->setFocus();
    built_ = true;
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate()
{
    session_->prepare();
    session_->setLanguage(languages::current());
}

const quiz::Quiz &TForm1::game() const
{
    return session_->quiz();
}

quiz::Edition TForm1::edition() const
{
    return session_ ? session_->edition() : builtFor_;
}

CapitalMarks *TForm1::capitalMarks() const
{
    return findChild<CapitalMarks *>(QString(), Qt::FindDirectChildrenOnly);
}

FlagPicture *TForm1::flag() const
{
    return findChild<FlagPicture *>(QString(), Qt::FindDirectChildrenOnly);
}

bool TForm1::exploring() const
{
    return explorer_->on();
}

ExploreCard *TForm1::card() const
{
    return explorer_->card();
}

void TForm1::re_commencerClick()
{
    if (exploring())
        Explorer1->setChecked(false); // "Commencer" ends exploring and starts as usual
    session_->start();
}

void TForm1::spMouseUp(int country)
{
    if (exploring()) {
        explorer_->showCountry(country, edition(), dot(country));
        return;
    }
    if (answerer_ && !answerer_->dotsAnswer())
        return; // the name is asked, not the place
    session_->answer(country);
}

// No game runs while exploring: every dot of the board shows its card, the arrows lead from dot
// to dot with or without the keyboard's answers, and passing or showing waits. Ending it puts
// the board back as it was, the game where it stood.
void TForm1::setExploring(bool on)
{
    if (on == exploring())
        return;
    explorer_->setOn(on);
    if (on) {
        passWasEnabled_ = boutonPasse->isEnabled();
        showWasEnabled_ = boutonVoir->isEnabled();
        enableButton(boutonPasse, false);
        enableButton(boutonVoir, false);
    } else {
        enableButton(boutonPasse, passWasEnabled_);
        enableButton(boutonVoir, showWasEnabled_);
    }
    for (int n : game().boardCountries()) {
        followDot(n);
        if (!on)
            dot(n)->setAccessibleDescription(outside_[std::size_t(n)] ? tr("Hors de la région") : QString());
    }
    keys_->setOn(on || Clavier1->isChecked());
    keys_->follow(on || session_->phase() == quiz::Phase::Asking);
}

void TForm1::boutonPasseClick()
{
    session_->pass();
}

void TForm1::boutonVoirClick()
{
    session_->show();
}

void TForm1::makeDot(int n)
{
    const quiz::Country &c = quiz::country(n, quiz::Edition::Today);
    auto *dot = new TShape(this, QStringLiteral("sp%1").arg(n), {c.dotLeft, c.dotTop}, Qt::white);
    dots_[std::size_t(n)] = dot;
    connect(dot, &TShape::mouseUp, this, [this, n] { spMouseUp(n); });
}

void TForm1::makeName(int n)
{
    // South Sudan's row is today's alone; its name is made hidden in the other edition.
    const quiz::Country &c = quiz::country(n, n == quiz::kSouthSudan ? quiz::Edition::Today : edition());
    QFont font = c.font == quiz::LabelFont::SansSerif11 ? fonts::sansSerif(11, c.bold) : fonts::verdana(9, c.bold);
    std::optional<QColor> box;
    if (c.aquaBox)
        box = colours::aqua;
    names_[std::size_t(n)] = new TLabel(this, QStringLiteral("lp%1").arg(n), {c.labelLeft, c.labelTop},
                                        QString::fromUtf8(c.caption), font, colours::black, box);
}

void TForm1::buildControls()
{
    // Children are created bottom first: later ones paint over earlier ones and get the mouse first.
    // The map's pixels come last: the program may be decoding them on another thread meanwhile.
    Image1 = new TImage(this, QStringLiteral("Image1"), {0, 0}, QImage());

    for (int n : {17, 14, 18, 42, 7, 15, 6, 12, 10, 22, 32, 34, 33, 36, 21, 20, 35, 4, 3, 23, 2,
                  28, 13, 37, 25, 16, 38, 27, 26, 31, 24, 29, 9, 19, 39, 8, 41, 30, 1, 5, 11, 40})
        makeDot(n);

    const QFont bold11 = fonts::sansSerif(11, true);
    question = new TLabel(this, QStringLiteral("question"), {5, 427}, QStringLiteral("Quelmar"),
                          fonts::sansSerif(16, true), colours::yellow, colours::blue);
    messageerreur = new TLabel(this, QStringLiteral("messageerreur"), {5, 355},
                               QString(), bold11, colours::purple);
    Nbrerreur = new TLabel(this, QStringLiteral("Nbrerreur"), {116, 355}, QStringLiteral("0"), bold11, colours::purple);
    Logo = new TImage(this, QStringLiteral("Logo"), {1, 1}, QImage());
    Logo->setCursor(Qt::PointingHandCursor);
    pays_a_voir = new TLabel(this, QStringLiteral("pays_a_voir"), {74, 459}, QString(), bold11,
                             palette().color(QPalette::WindowText), colours::yellow);
    Shape1 = new TShape(this, QStringLiteral("Shape1"), {218, 513}, Qt::white);
    Label1 = new TLabel(this, QStringLiteral("Label1"), {5, 515},
                        QString(), bold11, colours::blue);
    Label2 = new TLabel(this, QStringLiteral("Label2"), {18, 409}, QString(), bold11, colours::blue);
    Shape3 = new TShape(this, QStringLiteral("Shape3"), {5, 407}, colours::lime);
    Shape4 = new TShape(this, QStringLiteral("Shape4"), {5, 393}, colours::red);
    Label3 = new TLabel(this, QStringLiteral("Label3"), {18, 395},
                        QString(), bold11, colours::blue);

    for (int n : {11, 2, 3, 16, 4, 8, 1, 5, 27, 23, 13, 29, 25, 37, 35, 20, 21, 26, 38, 30, 22, 9,
                  39, 7, 24, 31, 28, 6, 10, 12, 18, 36, 32, 34, 33, 19, 17, 14, 15})
        makeName(n);

    essai = new TLabel(this, QStringLiteral("essai"), {5, 331}, QStringLiteral("essai n°"),
                       fonts::sansSerif(13, true), colours::purple);
    for (int n : {42, 40, 41})
        makeName(n);
    messagereussi = new TLabel(this, QStringLiteral("messagereussi"), {5, 375},
                               QString(), bold11, colours::purple);
    Nbrreussi = new TLabel(this, QStringLiteral("Nbrreussi"), {180, 375}, QStringLiteral("0"), bold11, colours::purple);

    for (int n = 43; n <= quiz::kMaxCountry; ++n)
        makeDot(n);
    for (int n = 43; n <= quiz::kMaxCountry; ++n)
        makeName(n);

    Label4 = new TLabel(this, QStringLiteral("Label4"), {4, 38}, QString::fromUtf8(settings::kWebAddress),
                        bold11, palette().color(QPalette::WindowText), colours::aqua);
    Label4->setCursor(Qt::PointingHandCursor);

    retranslateLabels();

    for (QWidget *hidden : std::initializer_list<QWidget *>{question, pays_a_voir, messageerreur, Nbrerreur,
                                                            messagereussi, Nbrreussi, Label1})
        hidden->hide();

    // The five buttons lie above everything else, in tab order.
    re_commencer = new TButton(this, QStringLiteral("re_commencer"), {5, 482, 88, 25}, QStringLiteral("&Commencer"));
    boutonPasse = new TButton(this, QStringLiteral("boutonPasse"), {101, 482, 88, 25}, QString());
    boutonVoir = new TButton(this, QStringLiteral("boutonVoir"), {5, 453, 66, 25}, QString());
    BitBtn1 = new TButton(this, QStringLiteral("BitBtn1"), {196, 481, 75, 26}, QString());
    Button1 = new TButton(this, QStringLiteral("Button1"), {42, 5, 75, 25}, QString());
    boutonPasse->setFont(fonts::sansSerif(11));
    Button1->setFont(fonts::sansSerif(11));
    boutonPasse->QWidget::setEnabled(false);
    boutonVoir->QWidget::setEnabled(false);
    retranslateButtons();
    for (TButton *b : {re_commencer, boutonPasse, boutonVoir, BitBtn1, Button1})
        b->raise();
    setTabOrder(re_commencer, boutonPasse);
    setTabOrder(boutonPasse, boutonVoir);
    setTabOrder(boutonVoir, BitBtn1);
    setTabOrder(BitBtn1, Button1);
    // Beyond the design: the web address is a link that Tab reaches, after the buttons.
    // Made before the buttons, it comes first in the chain: moved behind them in two steps, as Qt
    // does nothing when the second already follows the first, round the end of the chain.
    new KeyboardLink(Label4);
    setTabOrder(boutonVoir, Label4);
    setTabOrder(Button1, Label4);

    connect(re_commencer, &TButton::clicked, this, &TForm1::re_commencerClick);
    connect(boutonPasse, &TButton::clicked, this, &TForm1::boutonPasseClick);
    connect(boutonVoir, &TButton::clicked, this, &TForm1::boutonVoirClick);
    connect(BitBtn1, &TButton::clicked, this, &QWidget::close);
    connect(Button1, &TButton::clicked, this, &TForm1::Button1Click);
    connect(Label4, &TLabel::clicked, this, &TForm1::Label4Click);
    connect(Logo, &TImage::clicked, this, &TForm1::LogoClick);

    retranslateNames();
}


void TForm1::play(const Parts &parts)
{
    Q_ASSERT(!session_);
    session_ = &parts.session;
    learning = &parts.learning;
    classroom = &parts.classroom;
    announcer = &parts.announcer;
    asker_ = askerFor(quiz::QuestionKind::Countries); // the names as they were built
    PopupMenu1 = new PopupMenu(this, *session_, *learning, *classroom);
    Aide1 = PopupMenu1->Aide1;
    Rejouer1 = PopupMenu1->Rejouer1;
    Afrique1993 = PopupMenu1->editions->entry(quiz::Edition::Africa1993);
    AfriqueToday = PopupMenu1->editions->entry(quiz::Edition::Today);
    Region1 = PopupMenu1->Region1;
    Questions1 = PopupMenu1->Questions1;
    Explorer1 = PopupMenu1->Explorer1;
    connect(Explorer1, &QAction::toggled, this, &TForm1::setExploring);
    Clavier1 = PopupMenu1->Clavier1;
    Score1 = PopupMenu1->Score1;
    connect(Aide1, &QAction::triggered, this, &TForm1::Aide1Click);
    // Beyond the design: a screen reader hears the game; F2 says the question and the score again.
    connect(Score1, &QAction::triggered, announcer, &Announcer::scoreRequested);
    connect(PopupMenu1, &QMenu::aboutToShow, announcer, &Announcer::menuOpened);

    keys_ = new DotNavigator(this, {dots_.begin() + 1, dots_.end()});
    keys_->setOn(Clavier1->isChecked());
    connect(PopupMenu1, &PopupMenu::keyboardAnswersChosen, this, [this](bool on) { keys_->setOn(on || exploring()); });
    connect(session_, &GameSession::moved, this, &TForm1::followGame);
    connect(session_, &GameSession::editionChosen, this, [this] {
        showMap();
        showEditionControls();
        showQuestionKind();
    });
    connect(session_, &GameSession::questionKindChosen, this, &TForm1::showQuestionKind);
    connect(session_, &GameSession::languageChanged, this, &TForm1::showNames);
    connect(session_, &GameSession::questionPut, this, [this](int n) {
        asker_->questionPut(n);
        answerer_->questionPut(n);
    });
    connect(session_, &GameSession::moved, this, [this](quiz::Phase phase) {
        answerer_->moved(phase);
        followAnswerer();
    });
    connect(session_, &GameSession::regionChosen, this, [this] {
        asker_->reset();
        answerer_->reset();
    });
    connect(session_, &GameSession::answerWayChosen, this, &TForm1::showAnswerWay);
    connect(PopupMenu1, &PopupMenu::suggestNamesChosen, this, [this](bool on) {
        for (auto &a : answerers_)
            if (a)
                a->setSuggesting(on);
    });
    // A game started from the menu (practice, review) ends exploring, as "Commencer" does.
    connect(session_, &GameSession::gameStarted, this, [this] { Explorer1->setChecked(false); });

    showEditionControls();
    showAnswerWay();
    FormCreate();
}

Asker *TForm1::askerFor(quiz::QuestionKind kind)
{
    std::unique_ptr<Asker> &asker = askers_[std::size_t(kind)];
    if (!asker)
        asker = makeAsker(kind, {this, question, Label4, [this](int n) { return nameLabel(n); }});
    return asker.get();
}

Answerer *TForm1::answererFor(quiz::AnswerWay way)
{
    std::unique_ptr<Answerer> &answerer = answerers_[std::size_t(way)];
    if (!answerer) {
        answerer = makeAnswerer(way, {this, Image1, question, [this](int n) { return dot(n); }, session_,
                                      announcer, [this] { return asker_; }});
        answerer->setSuggesting(PopupMenu1->suggestingNames());
    }
    return answerer.get();
}

// The answerer of the way chosen takes the board, with the room it needs under the map.
void TForm1::showAnswerWay()
{
    Answerer *next = answererFor(session_->answerWay());
    if (next != answerer_) {
        if (answerer_)
            answerer_->leave();
        answerer_ = next;
        answerer_->take();
    }
    answerer_->reset();
    followAnswerer();
    setFixedSize(boardgeometry::kWindowSize + QSize(0, answerer_->bandHeight()));
    keepOnScreen();
}

// The window's own texts, in the language shown; the rules tell theirs (the question, the
// start button, the game's number) themselves.
void TForm1::retranslateLabels()
{
    messageerreur->setCaption(tr(kErrorsCaption));
    Label1->setCaption(tr(kAnswerCaption));
    Label2->setCaption(tr(kRightLegend));
    Label3->setCaption(tr(kGivenLegend));
    messagereussi->setCaption(tr(kRightsCaption));
    placeRows();
}

// The panel's rows read as lines: a caption, then its number; a dot, then what it stands for.
// Right to left they run leftwards in reading order; the map and the rest keep their places.
void TForm1::placeRows()
{
    const auto french = [](TLabel *label, const char *caption) { return label->widthFor(QString::fromUtf8(caption)); };
    languages::placeRows({
        {{essai, 5, essai->width()}},
        {{messageerreur, 5, french(messageerreur, kErrorsCaption)}, {Nbrerreur, 116, french(Nbrerreur, "0")}},
        {{messagereussi, 5, french(messagereussi, kRightsCaption)}, {Nbrreussi, 180, french(Nbrreussi, "0")}},
        {{Shape4, 5, Shape4->width()}, {Label3, 18, french(Label3, kGivenLegend)}},
        {{Shape3, 5, Shape3->width()}, {Label2, 18, french(Label2, kRightLegend)}},
        {{Label1, 5, french(Label1, kAnswerCaption)}, {Shape1, 218, Shape1->width()}},
    }, isRightToLeft());
}

void TForm1::retranslateButtons()
{
    boutonPasse->setText(tr("Je &passe"));
    boutonVoir->setText(tr("&Voir ---->"));
    BitBtn1->setText(tr("&Fermer"));
    Button1->setText(tr("À propos..."));
    for (TButton *b : {re_commencer, boutonPasse, boutonVoir, BitBtn1, Button1})
        b->setShortcut({}); // access letters, alone or with Alt, are the window's job
}

// For screen readers: the pictures, the legend's dots, the counters' captions.
void TForm1::retranslateNames()
{
    Image1->setAccessibleName(tr("Carte de l'Afrique"));
    Logo->setAccessibleName(tr("Logo de Quelmar (à propos)"));
    Shape1->setAccessibleName(tr("Point blanc"));
    Shape3->setAccessibleName(tr("Point vert"));
    Shape4->setAccessibleName(tr("Point rouge"));
    Nbrerreur->setAccessibleDescription(messageerreur->caption().trimmed());
    Nbrreussi->setAccessibleDescription(messagereussi->caption().trimmed());
}

// --- pictures ---------------------------------------------------------------

void TForm1::showPictures()
{
    const qreal ratio = devicePixelRatio();
    if (ratio == picturesRatio_)
        return;
    picturesRatio_ = ratio;
    showMap();
    Logo->setPicture(maps::orPlain(maps::scaled(QStringLiteral("logo"), QStringLiteral(":/assets/logo.png"), "png"), ratio,
                             {32, 32}, colours::blue));
    // The icon picks the drawing of each screen's ratio by itself.
    const toolkit::ScaledPicture glyphs = maps::scaled(QStringLiteral("fermer"), QStringLiteral(":/assets/fermer.png"), "png");
    QIcon icon;
    for (qreal r : {1.0, 2.0, 3.0})
        if (QImage glyph = toolkit::loadPicture(glyphs, r, {18, 18}); !glyph.isNull())
            icon.addPixmap(QPixmap::fromImage(std::move(glyph)));
    if (!icon.isNull()) {
        BitBtn1->setIcon(icon);
        BitBtn1->setIconSize({18, 18});
    }
}

void TForm1::showMap()
{
    Image1->setPicture(maps::orPlain(maps::pictures(edition()), devicePixelRatio(), boardgeometry::kMapSize, colours::aqua));
}

bool TForm1::event(QEvent *event)
{
    // Moved to a screen of another density: the pictures drawn for it.
    if (event->type() == QEvent::ScreenChangeInternal) {
        showPictures();
        keepOnScreen();
    }
    // What start-up put off, once the first frame is out.
    if (event->type() == QEvent::Paint && !drawn_) {
        drawn_ = true;
        if (learning)
            QTimer::singleShot(0, learning, &Learning::open);
    }
    return QWidget::event(event);
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && built_) {
        retranslateLabels();
        retranslateButtons();
        retranslateNames();
        for (int n = 1; n <= quiz::kMaxCountry; ++n)
            if (outside_[std::size_t(n)])
                dot(n)->setAccessibleDescription(tr("Hors de la région"));
        session_->setLanguage(languages::current()); // the names and the dots' names follow
        if (asker_)
            asker_->retranslate();
        if (answerer_)
            answerer_->retranslate();
        for (int n = 1; n <= quiz::kMaxCountry; ++n)
            nameDot(n);
    }
    QWidget::changeEvent(event);
}

// The design's place, (58, 13) from the screen's corner, moved only as far as it takes to keep
// the window whole within the screen's free area (a high scale leaves little of it), and placed
// again whenever that area changes.
void TForm1::keepOnScreen()
{
    QScreen *s = screen();
    if (!s)
        return;
    move(toolkit::placeOnScreen(s->geometry().topLeft() + QPoint(58, 13), size(), s->availableGeometry()));
    disconnect(screenWatch_);
    screenWatch_ = connect(s, &QScreen::availableGeometryChanged, this, &TForm1::keepOnScreen);
}

// --- editions ---------------------------------------------------------------

// South Sudan's dot and name exist in both editions, since no control is made during play,
// but take part only in today's; Swaziland is Eswatini there.
void TForm1::showEditionControls()
{
    const bool today = edition() == quiz::Edition::Today;
    dots_[quiz::kSouthSudan]->setVisible(today);
    followDot(quiz::kSouthSudan);
    names_[quiz::kSouthSudan]->setVisible(today);
    names_[29]->setCaption(QString::fromUtf8(quiz::caption(29, edition(), session_->language())));
    for (int n = 1; n <= quiz::kMaxCountry; ++n)
        nameDot(n);
}

// The asker of the kind asked takes the board, each made when its kind is first asked.
void TForm1::showQuestionKind()
{
    Asker *next = askerFor(session_->questionKind());
    if (next != asker_) {
        asker_->leave();
        asker_ = next;
    }
    asker_->reset();
    answerer_->reset();
    showNames();
}

// The names stay as they were made until another kind or another language calls for others.
void TForm1::showNames()
{
    const quiz::Language language = session_->language();
    if (!renamed_ && asker_->namesAsBuilt(language))
        return;
    renamed_ = true;
    const quiz::Edition e = edition();
    asker_->showNames(e, language);
    for (int n : quiz::editionCountries(e))
        nameDot(n);
}

// --- handlers ---------------------------------------------------------------

void TForm1::Aide1Click()
{
    if (const QString file = helpfile::toOpen(); !file.isEmpty())
        toolkit::shellOpen(this, file.toUtf8().constData());
}

void TForm1::Label4Click()
{
    std::memcpy(adresse_web, settings::kWebAddress, sizeof(settings::kWebAddress));
    toolkit::shellOpen(this, adresse_web);
}

void TForm1::LogoClick()
{
    if (Form2)
        Form2->showAbout();
}

void TForm1::Button1Click()
{
    if (Form2)
        Form2->showAbout();
}

// --- mouse and keyboard -----------------------------------------------------

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || w->window() != this)
        return false;
    auto *me = static_cast<QMouseEvent *>(event);
    if (me->button() == Qt::LeftButton)
        return false; // the pressed control keeps the left button until its release

    // Right and middle releases go to what lies under the pointer, not to the pressed control.
    const QPoint global = me->globalPosition().toPoint();
    if (QWidget *target = childAt(mapFromGlobal(global)); target && target->isEnabled())
        if (const int n = countryOf(target))
            spMouseUp(n);
    if (me->button() == Qt::RightButton && PopupMenu1)
        PopupMenu1->popup(global);
    return true;
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    // Mouse-made requests are served at the right-button release instead.
    if (event->reason() == QContextMenuEvent::Keyboard && PopupMenu1)
        PopupMenu1->popup(mapToGlobal(QPoint(0, 0)));
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    if (exploring() && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Explorer1->setChecked(false);
        return;
    }
    // Not every platform turns the menu key into a context-menu request.
    if (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier && PopupMenu1) {
        PopupMenu1->popup(mapToGlobal(QPoint(0, 0)));
        return;
    }
    const auto mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods == Qt::NoModifier || mods == Qt::AltModifier) {
        const QString typed = QKeySequence(event->key()).toString().toLower();
        if (typed.size() == 1) {
            for (TButton *b : {re_commencer, boutonPasse, boutonVoir, BitBtn1, Button1}) {
                if (b->accessLetter() == typed[0] && b->isEnabled() && b->isVisible()) {
                    b->click();
                    return;
                }
            }
        }
    }
    QWidget::keyPressEvent(event);
}
