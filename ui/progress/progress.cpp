// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress.h"

#include "boardgeometry.h"

#include "colours.h"
#include "choicenames.h"
#include "gamesession.h"
#include "languages.h"
#include "learning.h"
#include "log.h"
#include "maps.h"
#include "picture.h"
#include "secondarywindow.h"
#include "userfiles.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace progress {
namespace {

using boardgeometry::kBoardSize;
using boardgeometry::kMapSize;
// The legend's order from top to bottom. The swatches and their texts both go through this list,
// so they stay matched; the counts, on the other hand, are indexed by the level's own value.
constexpr record::Level kLevels[] = {record::Level::NeverAsked, record::Level::ToReview, record::Level::InProgress,
                                     record::Level::Known};

// A number as the language shown writes it, in Western digits; French as it always was,
// without grouping.
QString number(qint64 n)
{
    return languages::number(n, languages::current());
}

// Qt writes a plural's %n without the language's grouping: with it instead. The text has no
// other number, its arguments already filled.
QString counted(QString text, int n)
{
    return text.replace(QString::number(n), number(n));
}

QString duration(qint64 ms)
{
    // Rounded to the nearest second before it is split: 59499 ms gives "59 s", while 59500 ms
    // gives 60 seconds and so "1 min 00 s".
    const qint64 s = (ms + 500) / 1000;
    if (s < 60)
        return QCoreApplication::translate("ProgressWindow", "%1 s").arg(number(s));
    // Seconds under ten get a leading zero, written by number() like the other digits: 125400 ms
    // is 125 seconds, shown as "2 min 05 s".
    const QString seconds = (s % 60 < 10 ? number(0) : QString()) + number(s % 60);
    return QCoreApplication::translate("ProgressWindow", "%1 min %2 s").arg(number(s / 60), seconds);
}

QString percent(int value)
{
    return QCoreApplication::translate("ProgressWindow", "%1 %", "a share of right answers").arg(number(value));
}

// Each kind returns from the switch; the empty name after it is for a value outside the enum.
QString kindName(quiz::GameKind kind)
{
    switch (kind) {
    case quiz::GameKind::Full: return QCoreApplication::translate("ProgressWindow", "partie complète");
    case quiz::GameKind::Practice: return QCoreApplication::translate("ProgressWindow", "pays manqués");
    case quiz::GameKind::Review: return QCoreApplication::translate("ProgressWindow", "révision");
    case quiz::GameKind::Region: return QCoreApplication::translate("ProgressWindow", "région");
    }
    return {};
}

// Shared by the map and the legend, so a level looks the same in both. The black outline marks the
// edge of the dot even when its fill is white.
void drawDot(QPainter &p, QPointF centre, record::Level level)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(levelColour(level));
    p.drawEllipse(centre, boardgeometry::kDotRadius, boardgeometry::kDotRadius);
}

// A legend's dot, drawn at the screen's density like everything else.
class Swatch : public QWidget {
public:
    // The size is fixed at 12 by 12 because the dot is drawn around the point (6, 6), its middle.
    Swatch(record::Level level, QWidget *parent) : QWidget(parent), level_(level) { setFixedSize(12, 12); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        drawDot(p, QPointF(6, 6), level_);
    }

private:
    record::Level level_;
};

} // namespace

QColor levelColour(record::Level level)
{
    // Greyscale luma about 255, 88, 179 and 50: white, red, orange, dark green.
    switch (level) {
    case record::Level::NeverAsked: return colours::white;
    case record::Level::ToReview: return QColor(0xE0, 0x20, 0x10);
    case record::Level::InProgress: return QColor(0xFF, 0xB0, 0x00);
    case record::Level::Known: return QColor(0x00, 0x50, 0x1E);
    }
    return colours::white;
}

ProgressMap::ProgressMap(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ProgressMap"));
    // The map and the dots are placed in the board's own coordinates, so the widget must not be
    // stretched by a layout.
    setFixedSize(kBoardSize);
}

QSize ProgressMap::sizeHint() const
{
    return kBoardSize;
}

// Takes new data and asks for a repaint; despite its name it does not make the widget visible. The
// accessible description is built here too, in the current language, which is why a change of
// language calls it again with the data it already holds.
void ProgressMap::show(quiz::Edition edition, const QList<record::CountryProgress> &rows)
{
    edition_ = edition;
    rows_ = rows;
    // The local variable hides the method of the same name, hence this->.
    const std::array<int, 4> counts = this->counts();
    setAccessibleName(tr("Carte de vos progrès"));
    setAccessibleDescription(tr("%1 : %2 acquis, %3 en cours, %4 à revoir, %5 jamais demandés")
                                 .arg(choicenames::edition(edition), number(counts[int(record::Level::Known)]),
                                      number(counts[int(record::Level::InProgress)]),
                                      number(counts[int(record::Level::ToReview)]),
                                      number(counts[int(record::Level::NeverAsked)])));
    update();
}

// Each row adds one to the place given by its level's value, so the four numbers add up to the
// number of rows.
std::array<int, 4> ProgressMap::counts() const
{
    std::array<int, 4> counts{};
    for (const record::CountryProgress &row : rows_)
        ++counts[std::size_t(row.level)];
    return counts;
}

void ProgressMap::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    // The picture is loaded again when the edition changes or the window moves to a screen of
    // another density. One that could not be loaded stays null and is tried again at the next
    // paint.
    if (map_.isNull() || ratio != mapRatio_ || edition_ != mapEdition_) {
        // Converted once: painting an indexed picture converts it again at every paint.
        map_ = toolkit::loadPicture(maps::pictures(edition_), ratio, kMapSize)
                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        mapRatio_ = ratio;
        mapEdition_ = edition_;
    }
    QPainter p(this);
    p.fillRect(rect(), colours::aqua);
    // Without a picture the dots are still drawn, on the plain background.
    if (!map_.isNull())
        p.drawImage(QRect(QPoint(0, 0), kMapSize), map_);
    p.setRenderHint(QPainter::Antialiasing);
    for (const record::CountryProgress &row : rows_)
        drawDot(p, boardgeometry::dotCentre(row.country, edition_), row.level);
}

ScoreChart::ScoreChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ScoreChart"));
    setMinimumSize(sizeHint());
}

// The shares are expected oldest first, as the chart draws them from left to right and the
// description reads them in that order. Like the map's, this method changes data and not
// visibility.
void ScoreChart::show(const QList<int> &percents)
{
    percents_ = percents;
    QStringList values;
    for (int v : percents)
        values.append(percent(v));
    setAccessibleName(counted(tr("Score des %n dernières parties", nullptr, 30), 30));
    setAccessibleDescription(values.isEmpty() ? tr("aucune partie")
                                              : tr("bonnes réponses, de la plus ancienne à la dernière : %1")
                                                    .arg(values.join(tr(", ", "between two scores"))));
    update();
}

QRectF ScoreChart::plotRect() const
{
    // Room for the widest share on the left, as wide as the language writes it.
    const int labels = std::max(40, fontMetrics().horizontalAdvance(percent(100)) + 2);
    // Each margin has its use: 4 separates the labels from the plot, 8 at the top holds the upper
    // half of the 16-pixel label centred on the 100 line, 8 on the right leaves room for the last
    // dot, and 18 at the bottom is a gap of 2 plus the 16 of the caption.
    return QRectF(rect()).adjusted(labels + 4, 8, -8, -18);
}

void ScoreChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QRectF plot = plotRect();
    p.setFont(font());
    p.setPen(QColor(0xB0, 0xB0, 0xB0));
    for (int level : {0, 50, 100}) {
        // Screen coordinates grow downwards, so the height is taken off the bottom. With a plot
        // 200 high whose bottom is at 208, the 50 line is at 108.
        const qreal y = plot.bottom() - plot.height() * level / 100.0;
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(Qt::black);
        // Beside the plot, which is not mirrored, in a language read from the right too.
        p.drawText(QRectF(0, y - 8, plot.left() - 4, 16), Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter,
                   percent(level));
        // Back to grey for the next line, after the label in black.
        p.setPen(QColor(0xB0, 0xB0, 0xB0));
    }
    p.setPen(Qt::black);
    p.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), 16), Qt::AlignCenter,
               percents_.isEmpty() ? tr("pas encore de partie")
                                   : counted(tr("les %n dernières parties", nullptr, int(percents_.size())), int(percents_.size())));
    // at(0) below needs at least one score.
    if (percents_.isEmpty())
        return;
    const int n = int(percents_.size());
    // The scores are spread over n - 1 equal gaps: five scores on a width of 400 stand at 0, 100,
    // 200, 300 and 400. A single score has no gap to divide by and goes in the middle.
    const auto at = [&](int i) {
        const qreal x = n == 1 ? plot.center().x() : plot.left() + plot.width() * i / (n - 1);
        return QPointF(x, plot.bottom() - plot.height() * percents_[i] / 100.0);
    };
    // With one score the path has no segment, and the dot drawn after it is what shows.
    QPainterPath line(at(0));
    for (int i = 1; i < n; ++i)
        line.lineTo(at(i));
    p.setPen(QPen(colours::navy, 2));
    // With a brush, drawPath() would also fill the area between the line and its ends; the brush
    // is set afterwards for the dots.
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    p.setBrush(colours::navy);
    for (int i = 0; i < n; ++i)
        p.drawEllipse(at(i), 2.5, 2.5);
}

} // namespace progress

// Not a child of the main window, whose controls are fixed for its lifetime; the main window
// is its transient parent instead, and the learning part owns it.
ProgressWindow::ProgressWindow(Learning &learning, GameSession &session, QWidget *owner)
    : QWidget(nullptr, Qt::Window), learning_(learning), session_(session), owner_(owner)
{
    setObjectName(QStringLiteral("ProgressWindow"));
    secondarywindow::setUp(this);

    map = new progress::ProgressMap(this);

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("title"));
    QFont big = title_->font();
    big.setBold(true);
    big.setPixelSize(18);
    title_->setFont(big);

    // Which questions it shows: those the game asks now, or another kind chosen here.
    questions = new QComboBox(this);
    questions->setObjectName(QStringLiteral("questions"));
    // Items are made without text, one for each kind. Their positions must equal the enum's
    // values, since both the current index and retranslate() convert a kind straight to an index.
    for (std::size_t i = 0; i < quiz::kQuestionKinds.size(); ++i)
        questions->addItem(QString());
    questions->setCurrentIndex(int(session_.questionKind()));
    questionsLabel_ = new QLabel(this);
    questionsLabel_->setObjectName(QStringLiteral("questionsLabel"));
    questionsLabel_->setBuddy(questions);
    // A hidden window does not read the record; showProgress() refreshes it when it opens.
    connect(questions, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible())
            refresh();
    });
    // A kind chosen in the game moves this box, and the handler above then refreshes a visible
    // window. A kind chosen here is not sent back to the session, so looking at other results does
    // not alter the game.
    connect(&session_, &GameSession::questionKindChosen, this,
            [this](quiz::QuestionKind kind) { questions->setCurrentIndex(int(kind)); });

    // And how they were answered: a country found on the map is not yet a country named.
    ways = new QComboBox(this);
    ways->setObjectName(QStringLiteral("ways"));
    for (std::size_t i = 0; i < quiz::kAnswerWays.size(); ++i)
        ways->addItem(QString());
    ways->setCurrentIndex(int(session_.answerWay()));
    waysLabel_ = new QLabel(this);
    waysLabel_->setObjectName(QStringLiteral("waysLabel"));
    waysLabel_->setBuddy(ways);
    connect(ways, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible())
            refresh();
    });
    // The same one-way link as for the questions.
    connect(&session_, &GameSession::answerWayChosen, this, [this](quiz::AnswerWay way) { ways->setCurrentIndex(int(way)); });

    auto *legendBox = new QGridLayout;
    legendBox->setColumnStretch(1, 1);
    for (int i = 0; i < 4; ++i) {
        // Swatch and text share the index i, so that showTexts() can put each level's count beside
        // its own colour.
        legendBox->addWidget(new progress::Swatch(progress::kLevels[i], this), i, 0);
        legend[i] = new QLabel(this);
        legend[i]->setObjectName(QStringLiteral("legend%1").arg(i));
        legendBox->addWidget(legend[i], i, 1);
    }

    figures = new QLabel(this);
    figures->setObjectName(QStringLiteral("figures"));
    figures->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Tab can reach the text, so it can be read and copied without a mouse.
    figures->setFocusPolicy(Qt::StrongFocus);
    figures->setWordWrap(true);

    games = new QTreeWidget(this);
    games->setObjectName(QStringLiteral("games"));
    games->setRootIsDecorated(false);
    games->setColumnCount(4);
    games->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    games->setMinimumHeight(150);

    chart = new progress::ScoreChart(this);
    chart->setFocusPolicy(Qt::StrongFocus);

    status = new QLabel(this);
    status->setObjectName(QStringLiteral("status"));
    status->setWordWrap(true);

    exportButton = new QPushButton(this);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    clearButton = new QPushButton(this);
    clearButton->setObjectName(QStringLiteral("clearButton"));
    closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(exportButton, &QPushButton::clicked, this, &ProgressWindow::exportClick);
    connect(clearButton, &QPushButton::clicked, this, &ProgressWindow::clearClick);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto *side = new QVBoxLayout;
    side->addWidget(title_);
    auto *choiceRows = new QGridLayout;
    choiceRows->setColumnStretch(1, 1);
    choiceRows->addWidget(questionsLabel_, 0, 0);
    choiceRows->addWidget(questions, 0, 1);
    choiceRows->addWidget(waysLabel_, 1, 0);
    choiceRows->addWidget(ways, 1, 1);
    side->addLayout(choiceRows);
    side->addLayout(legendBox);
    side->addSpacing(6);
    side->addWidget(figures);
    gamesTitle_ = new QLabel(this);
    gamesTitle_->setObjectName(QStringLiteral("gamesTitle"));
    gamesTitle_->setBuddy(games);
    side->addWidget(gamesTitle_);
    side->addWidget(games, 1);
    side->addWidget(chart);
    side->addWidget(status);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(exportButton);
    buttons->addWidget(clearButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    side->addLayout(buttons);

    auto *panel = new QWidget(this);
    panel->setLayout(side);
    // The panel keeps its width whatever the language, and long texts wrap inside it.
    panel->setFixedWidth(330);
    side->setContentsMargins(0, 0, 0, 0);
    auto *all = new QHBoxLayout(this);
    all->addWidget(map, 0, Qt::AlignTop);
    all->addWidget(panel);

    setTabOrder(questions, ways);
    setTabOrder(ways, figures);
    setTabOrder(figures, games);
    setTabOrder(games, chart);
    setTabOrder(chart, exportButton);
    setTabOrder(exportButton, clearButton);
    setTabOrder(clearButton, closeButton);

    // Answers may come faster than a screen shows them: one refresh for all that came meanwhile.
    connect(&learning_, &Learning::changed, this, [this] {
        // While a refresh is waiting, further changes are already covered by it, because it reads
        // the record only when it runs.
        if (!isVisible() || refreshPending_)
            return;
        refreshPending_ = true;
        // Queued with this window as its context, so the call is dropped if the window is deleted
        // first. The flag is cleared before refreshing, so that a change arriving during the
        // refresh asks for a new one. Visibility is tested again since the window may have been
        // closed in between.
        QMetaObject::invokeMethod(this, [this] {
            refreshPending_ = false;
            if (isVisible())
                refresh();
        }, Qt::QueuedConnection);
    });
    // Comes last because it writes to the labels, boxes and buttons made above. The record is not
    // read here: the first data arrive with showProgress().
    retranslate();
}

// The texts that do not depend on the record, in the language shown.
void ProgressWindow::retranslate()
{
    setWindowTitle(tr("Mes progrès"));
    title_->setText(tr("Mes progrès"));
    questionsLabel_->setText(tr("&Questions :"));
    languages::keepRoomForAccessLetter(questionsLabel_);
    for (quiz::QuestionKind kind : quiz::kQuestionKinds)
        questions->setItemText(int(kind), choicenames::questionKind(kind));
    waysLabel_->setText(tr("&Manière de répondre :"));
    languages::keepRoomForAccessLetter(waysLabel_);
    for (quiz::AnswerWay way : quiz::kAnswerWays)
        ways->setItemText(int(way), choicenames::answerWay(way));
    gamesTitle_->setText(tr("Dernières parties"));
    games->setAccessibleName(tr("Dernières parties"));
    games->setHeaderLabels({tr("Date"), tr("Partie"), tr("Score"), tr("Temps")});
    exportButton->setText(tr("&Exporter..."));
    clearButton->setText(tr("E&ffacer mes progrès"));
    closeButton->setText(tr("Fe&rmer"));
}

void ProgressWindow::changeEvent(QEvent *event)
{
    // closeButton is the last button made, so a null pointer means the controls are not all there
    // yet. The map and the chart are handed their own data again to rebuild their accessible
    // texts, and showTexts() works from the figures and games kept by the last refresh().
    if (event->type() == QEvent::LanguageChange && closeButton) { // not while being built
        retranslate();
        map->show(map->edition(), map->rows());
        chart->show(chart->percents());
        showTexts();
    }
    QWidget::changeEvent(event);
}

// Each opening goes back to the kind and way the game uses now, dropping what was chosen here
// before. refresh() is called outright because the boxes' handlers do nothing while the window is
// hidden, and send no signal when the index stays the same.
void ProgressWindow::showProgress()
{
    questions->setCurrentIndex(int(session_.questionKind()));
    ways->setCurrentIndex(int(session_.answerWay()));
    refresh();
    secondarywindow::showInFront(this, owner_);
    closeButton->setFocus();
}

quiz::QuestionKind ProgressWindow::shownKind() const
{
    // An index of -1, which a combo box has when nothing is selected, becomes 0, so the array is
    // not read out of bounds.
    return quiz::kQuestionKinds[std::size_t(std::clamp(questions->currentIndex(), 0, int(quiz::kQuestionKinds.size()) - 1))];
}

quiz::AnswerWay ProgressWindow::shownWay() const
{
    return quiz::kAnswerWays[std::size_t(std::clamp(ways->currentIndex(), 0, int(quiz::kAnswerWays.size()) - 1))];
}

// Reads the record and keeps what it found in the map, the chart, figures_ and last_; showTexts()
// then puts it into words. This split lets a change of language rewrite the texts without reading
// the games again.
void ProgressWindow::refresh()
{
    record::Record &r = learning_.record();
    const qint64 now = Learning::clock()();
    const quiz::Edition edition = session_.edition();
    const quiz::QuestionKind kind = shownKind();
    const quiz::AnswerWay way = shownWay();
    const auto rows = r.progress(edition, now, kind, way);
    QList<record::CountryProgress> shown = rows;
    if (shown.isEmpty()) // nothing recorded: every dot as never asked
        for (int n : quiz::editionCountries(edition))
            shown.append({n, 0, 0, 0, 0, 0, record::Level::NeverAsked});
    map->show(edition, shown);
    figures_ = r.figures(kind, way);

    // The games come newest first, as the table lists them.
    last_ = r.lastGames(30, kind, way);
    games->clear();
    // Rows are added empty, one for each game in last_ and in the same order; showTexts() fills
    // row i from last_[i].
    for (qsizetype i = 0; i < last_.size(); ++i)
        new QTreeWidgetItem(games);
    QList<int> percents;
    // Walked backwards to give the chart its oldest game first. The division drops the fraction:
    // 37 right out of 53 is 69. A game of length 0 counts as 0 instead of dividing by zero.
    for (auto it = last_.rbegin(); it != last_.rend(); ++it)
        percents.append(it->length > 0 ? it->rights * 100 / it->length : 0);
    chart->show(percents);

    // Any message about an export gives way to the record's own state. It must be set before
    // showTexts(), which ends by writing the status.
    said_ = Said::Record;
    showTexts();
    // While the record is being written there is nothing to say, and the empty label would only
    // take up room.
    status->setVisible(!r.recording());
    exportButton->setEnabled(r.recording());
    clearButton->setEnabled(r.recording());
}

void ProgressWindow::showTexts()
{
    const std::array<int, 4> counts = map->counts();
    for (int i = 0; i < 4; ++i) {
        const record::Level level = progress::kLevels[i];
        // The count is found by the level's value, while the label is found by its place in the
        // legend.
        const int n = counts[std::size_t(level)];
        legend[i]->setText(progress::counted(tr("%1 : %n pays", nullptr, n).arg(record::levelName(level)), n));
    }

    // The number of games played is filled in after counted() has run, so that counted() finds the
    // number of finished games alone in the text.
    QStringList lines{progress::counted(tr("Parties jouées : %1, dont %n terminées", nullptr, int(figures_.finished)), int(figures_.finished))
                          .arg(progress::number(figures_.played))};
    for (quiz::Edition e : {quiz::Edition::Africa1993, quiz::Edition::Today}) {
        // What is tested is whether there is a best score, not its value: a best score of 0 is
        // shown as 0, and "aucun" is kept for no score at all.
        const auto &score = figures_.bestScore[int(e)];
        const auto &time = figures_.bestTime[int(e)];
        const QString length = progress::number(quiz::editionCountries(e).size());
        lines.append(tr("%1 :\n    meilleur score %2, meilleur temps sans faute %3")
                         .arg(choicenames::edition(e),
                              score ? tr("%1 sur %2").arg(progress::number(*score), length) : tr("aucun", "no best score yet"),
                              time ? progress::duration(*time) : tr("aucun", "no best time yet")));
    }
    figures->setText(lines.join(QLatin1Char('\n')));

    // Both limits are checked, so a table and a list of different lengths cannot lead to a read
    // past the end of either.
    for (int i = 0; i < games->topLevelItemCount() && i < last_.size(); ++i) {
        const record::GameSummary &g = last_[i];
        QTreeWidgetItem *item = games->topLevelItem(i);
        item->setText(0, languages::dateTime(g.started));
        item->setText(1, progress::kindName(g.kind));
        item->setText(2, tr("%1 sur %2").arg(progress::number(g.rights), progress::number(g.length)));
        // A game without an end has no duration and is shown as unfinished.
        item->setText(3, g.ended ? progress::duration(*g.ended - g.started) : tr("pas finie"));
    }
    showStatus();
}

// Writes the text only; whether the label is visible is decided by refresh() and exportTo(). Since
// the sentence is chosen again from said_, it follows a change of language, except for a failure,
// whose message is kept as it was received.
void ProgressWindow::showStatus()
{
    record::Record &r = learning_.record();
    switch (said_) {
    case Said::Record:
        // The order of the tests matters: a file in use elsewhere is named before the general
        // cases, and the path is tested for emptiness before a sentence that quotes it.
        status->setText(r.recording() ? QString()
                        : r.inUse()   ? tr("Vos progrès ne sont pas enregistrés : le fichier %1 sert déjà à un autre Quelmar ouvert.")
                                          .arg(toolkit::isolated(r.path()))
                        : r.path().isEmpty() ? tr("Vos progrès ne sont pas enregistrés : le fichier de progrès ne peut pas servir.")
                                             : tr("Vos progrès ne sont pas enregistrés : le fichier %1 ne peut pas servir.").arg(toolkit::isolated(r.path())));
        break;
    case Said::Exported: status->setText(tr("Exporté dans %1").arg(toolkit::isolated(exported_))); break;
    case Said::Failed: status->setText(failure_); break;
    }
}

// Returns without waiting for an answer; the export happens in the callback, once a path is
// chosen.
void ProgressWindow::exportClick()
{
    secondarywindow::askWhereToSave(this,
                                    {QStringLiteral("exportDialog"), tr("Exporter mes progrès"), tr("Fichier CSV (*.csv)"),
                                     QStringLiteral("csv"), tr("progres-quelmar.csv", "the file's name the export suggests")},
                                    [this](const QString &path) { exportTo(path); });
}

void ProgressWindow::exportTo(const QString &path)
{
    // Exports the kind and way shown in this window, which may differ from the game's; the edition
    // is the session's.
    const QByteArray text = learning_.record().csv(session_.edition(), Learning::clock()(), shownKind(), shownWay(),
                                                        languages::current());
    QString message;
    const bool saved = toolkit::saveChosenFile(path, text, &message);
    said_ = saved ? Said::Exported : Said::Failed;
    exported_ = path;
    failure_ = message;
    showStatus();
    // refresh() hides the label while the record is being written, so it has to be shown for the
    // export's result.
    status->show();
}

void ProgressWindow::clearClick()
{
    auto *ask = new QMessageBox(QMessageBox::Question, tr("Effacer mes progrès"),
                                tr("Effacer toutes les parties et les réponses enregistrées ? Elles seront perdues."),
                                QMessageBox::NoButton, this);
    ask->setObjectName(QStringLiteral("confirmClear"));
    // The box is opened without waiting and deletes itself once closed, so no pointer to it is
    // kept.
    ask->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *yes = ask->addButton(tr("Effacer"), QMessageBox::DestructiveRole);
    QPushButton *no = ask->addButton(tr("Annuler"), QMessageBox::RejectRole);
    // Enter and Escape both lead to "Annuler"; erasing takes a deliberate choice of the other
    // button.
    ask->setDefaultButton(no);
    ask->setEscapeButton(no);
    // forget() announces a change only when it succeeds, and that refresh is queued. The direct
    // call updates the window at once, and also when nothing could be erased.
    connect(yes, &QPushButton::clicked, this, [this] {
        learning_.forget();
        refresh();
    });
    ask->open();
}

