// SPDX-License-Identifier: GPL-3.0-or-later
#include "classwindow.h"

#include "countries.h"
#include "choicenames.h"
#include "csv.h"
#include "gamesession.h"
#include "homeworkwindow.h"
#include "languages.h"
#include "progress.h"
#include "secondarywindow.h"
#include "userfiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimeZone>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The map's four colours, by the share of the class that knows a country.
record::Level levelOfShare(double share)
{
    // Both limits are inclusive and tried from the top down. In a class of 30, 20 pupils (2/3)
    // give Known, 10 (1/3) give InProgress, 9 (0.3) give ToReview. The legend's wording repeats
    // these thirds, so the two must change together.
    if (share >= 2.0 / 3.0)
        return record::Level::Known;
    if (share >= 1.0 / 3.0)
        return record::Level::InProgress;
    // One pupil is enough to leave the lowest level: 1 of 30 is still ToReview.
    if (share > 0)
        return record::Level::ToReview;
    return record::Level::NeverAsked;
}

// The number is the one the constructor casts to record::Level for the swatch beside the text, so
// the cases here and the enum's values have to keep the same order, from NeverAsked at 0 to Known
// at 3.
QString legend(int level)
{
    switch (level) {
    case 0: return ClassWindow::tr("connu d'aucun élève");
    case 1: return ClassWindow::tr("connu de moins d'un tiers des élèves");
    case 2: return ClassWindow::tr("connu d'un à deux tiers des élèves");
    default: return ClassWindow::tr("connu de deux tiers des élèves ou plus");
    }
}

// Nothing for a pupil who has not played yet.
QString when(qint64 ms)
{
    // A time of 0 stands for no activity; formatted as a date it would read as a day in 1970.
    return ms ? languages::dateTime(ms) : QString();
}

} // namespace

// The window has no Qt parent, so its creator has to delete it; owner is only kept for
// showInFront. The order inside matters: the lists are filled before the signals are connected, so
// building the window asks the server nothing, and retranslate() runs last because it names
// widgets that must all exist.
ClassWindow::ClassWindow(record::ClassLink &link, GameSession &session, QWidget *owner)
    : QWidget(nullptr, Qt::Window), link_(link), session_(session), owner_(owner)
{
    setObjectName(QStringLiteral("ClassWindow"));
    secondarywindow::setUp(this);

    classBox = new QComboBox(this);
    classBox->setObjectName(QStringLiteral("classe"));
    // The width follows a fixed number of characters and not the longest class name, so a long
    // name from the server cannot stretch the window.
    classBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    classBox->setMinimumContentsLength(20);
    editionBox = new QComboBox(this);
    editionBox->setObjectName(QStringLiteral("edition"));
    // Each entry carries its enum value as data and no text yet. filter(), showClass() and
    // retranslate() find entries by that value, so the order in the list is free.
    for (quiz::Edition e : quiz::kEditions)
        editionBox->addItem(QString(), int(e)); // named by retranslate()
    regionBox = new QComboBox(this);
    regionBox->setObjectName(QStringLiteral("region"));
    for (quiz::Region r : quiz::kRegions)
        regionBox->addItem(QString(), int(r));
    kindBox = new QComboBox(this);
    kindBox->setObjectName(QStringLiteral("kind"));
    for (quiz::QuestionKind k : quiz::kQuestionKinds)
        kindBox->addItem(QString(), int(k));
    wayBox = new QComboBox(this);
    wayBox->setObjectName(QStringLiteral("way"));
    for (quiz::AnswerWay way : quiz::kAnswerWays)
        wayBox->addItem(QString(), int(way));
    datesBox = new QCheckBox(this);
    datesBox->setObjectName(QStringLiteral("dates"));
    // The last twelve months are only a starting proposal: the two fields stay disabled, and
    // filter() ignores them, until the box is ticked.
    fromEdit = new QDateEdit(QDate::currentDate().addMonths(-12), this);
    fromEdit->setObjectName(QStringLiteral("from"));
    toEdit = new QDateEdit(QDate::currentDate(), this);
    toEdit->setObjectName(QStringLiteral("to"));
    for (QDateEdit *e : {fromEdit, toEdit}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setEnabled(false);
    }

    auto *filters = new QGridLayout;
    // What was asked and how it was answered on the second row; the dates, beside the box that
    // turns them on, on the third.
    const std::array<QWidget *, 7> fields{classBox, editionBox, regionBox, kindBox, wayBox, fromEdit, toEdit};
    // One place for each field above, in the same order; retranslate() lists its labels in that
    // order too. x counts pairs of label and field, y counts rows: wayBox at (1, 1) gets its label
    // in grid column 2 and itself in column 3, on row 1.
    const std::array<QPoint, 7> places{QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(0, 1), QPoint(1, 1), QPoint(1, 2), QPoint(2, 2)};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fieldLabels_[i] = new QLabel(this);
        // The buddy gives the label's access letter its target, and retranslate() goes through it
        // to give the field its accessible name.
        fieldLabels_[i]->setBuddy(fields[i]);
        filters->addWidget(fieldLabels_[i], places[i].y(), places[i].x() * 2);
        filters->addWidget(fields[i], places[i].y(), places[i].x() * 2 + 1);
    }
    // It takes the first pair of columns on the third row, which the places above leave free: the
    // dates there start at x = 1.
    filters->addWidget(datesBox, 2, 0, 1, 2);

    map = new progress::ProgressMap(this);
    auto *legendBox = new QVBoxLayout;
    for (int l = 0; l < 4; ++l) {
        auto *row = new QHBoxLayout;
        auto *swatch = new QLabel(this);
        swatch->setFixedSize(14, 14);
        swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid black").arg(progress::levelColour(record::Level(l)).name()));
        swatches_[std::size_t(l)] = swatch;
        legendLabels_[std::size_t(l)] = new QLabel(this);
        row->addWidget(swatch);
        row->addWidget(legendLabels_[std::size_t(l)], 1);
        legendBox->addLayout(row);
    }

    pupils = new QTreeWidget(this);
    pupils->setObjectName(QStringLiteral("pupils"));
    pupils->setRootIsDecorated(false);
    pupils->setSortingEnabled(true);
    missed = new QTreeWidget(this);
    missed->setObjectName(QStringLiteral("missed"));
    missed->setRootIsDecorated(false);

    status = new QLabel(this);
    status->setObjectName(QStringLiteral("status"));
    status->setWordWrap(true);
    status->setTextFormat(Qt::PlainText);
    refreshButton = new QPushButton(this);
    refreshButton->setObjectName(QStringLiteral("refresh"));
    exportButton = new QPushButton(this);
    exportButton->setObjectName(QStringLiteral("export"));
    exportButton->setEnabled(false);
    closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("close"));
    homeworkButton = new QPushButton(this);
    homeworkButton->setObjectName(QStringLiteral("homework"));
    // Enter then presses the focused button, as Space does; outside a QDialog, Qt leaves this off.
    for (QPushButton *b : {homeworkButton, refreshButton, exportButton, closeButton})
        b->setAutoDefault(true);

    auto *middle = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(map);
    left->addLayout(legendBox);
    middle->addLayout(left, 3);
    auto *right = new QVBoxLayout;
    right->addWidget(pupils, 3);
    right->addWidget(missed, 2);
    middle->addLayout(right, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(status, 1);
    buttons->addWidget(homeworkButton);
    buttons->addWidget(refreshButton);
    buttons->addWidget(exportButton);
    buttons->addWidget(closeButton);
    auto *all = new QVBoxLayout(this);
    all->addLayout(filters);
    all->addLayout(middle, 1);
    all->addLayout(buttons);

    connect(refreshButton, &QPushButton::clicked, this, &ClassWindow::refresh);
    connect(homeworkButton, &QPushButton::clicked, this, &ClassWindow::showHomework);
    connect(exportButton, &QPushButton::clicked, this, &ClassWindow::exportClick);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    for (QComboBox *box : {classBox, editionBox, regionBox, kindBox, wayBox})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            // Changes the code makes itself, in showClass() and show(), must not each send a
            // request; only the user's choices do.
            if (!filling_)
                refresh();
        });
    for (QDateEdit *e : {fromEdit, toEdit})
        connect(e, &QDateEdit::dateChanged, this, &ClassWindow::refresh);
    connect(datesBox, &QCheckBox::toggled, this, [this](bool on) {
        // The dates count only while the box is ticked, and either change of the box alters the
        // filter, so the class is read again both ways.
        fromEdit->setEnabled(on);
        toEdit->setEnabled(on);
        refresh();
    });
    // Answers come back here whenever the worker has them; nothing in the window waits between
    // refresh() and show().
    connect(&link_, &record::ClassLink::viewReady, this, &ClassWindow::show);
    retranslate();
    resize(1000, 660);
}

// Every text the window says, again in the language now applied.
void ClassWindow::retranslate()
{
    setWindowTitle(tr("Ma classe"));
    // Same order as the fields array in the constructor, since texts and labels are matched by
    // index alone.
    const QString fields[] = {tr("&Classe :"), tr("É&dition :"), tr("&Région :"), tr("&Questions :"),
                              tr("&Manière de répondre :"), tr("D&u :"), tr("&Au :")};
    for (std::size_t i = 0; i < fieldLabels_.size(); ++i) {
        fieldLabels_[i]->setText(fields[i]);
        languages::keepRoomForAccessLetter(fieldLabels_[i]);
        // A screen reader names each field by its label, without the mnemonic's mark.
        fieldLabels_[i]->buddy()->setAccessibleName(QString(fields[i]).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed());
    }
    // Only the text of an entry changes, so the current choice stays and no index signal starts a
    // new request.
    for (quiz::Edition e : quiz::kEditions)
        editionBox->setItemText(editionBox->findData(int(e)), choicenames::edition(e));
    for (quiz::Region r : quiz::kRegions)
        regionBox->setItemText(regionBox->findData(int(r)), choicenames::region(r));
    for (quiz::QuestionKind k : quiz::kQuestionKinds)
        kindBox->setItemText(kindBox->findData(int(k)), choicenames::questionKind(k));
    for (quiz::AnswerWay way : quiz::kAnswerWays)
        wayBox->setItemText(wayBox->findData(int(way)), choicenames::answerWay(way));
    datesBox->setText(tr("Seulement &entre deux dates"));
    map->setAccessibleName(tr("Carte de la classe"));
    for (std::size_t l = 0; l < legendLabels_.size(); ++l) {
        legendLabels_[l]->setText(legend(int(l)));
        swatches_[l]->setAccessibleName(legend(int(l)));
    }
    pupils->setAccessibleName(tr("Élèves"));
    pupils->setHeaderLabels({tr("Élève"), tr("Parties"), tr("Dernière activité"), tr("Acquis"), tr("En cours"), tr("À revoir")});
    missed->setAccessibleName(tr("Pays les plus manqués"));
    missed->setHeaderLabels({tr("Pays les plus manqués"), tr("Erreurs")});
    homeworkButton->setText(tr("De&voirs..."));
    refreshButton->setText(tr("Ac&tualiser"));
    exportButton->setText(tr("E&xporter..."));
    closeButton->setText(tr("&Fermer"));
    // Country names, dates and the status line were written in the former language. Showing the
    // last view again rewrites them without asking the server.
    if (!view_.classes.isEmpty())
        show(view_);
}

void ClassWindow::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed. The base class still gets it,
    // like every other event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

record::ClassFilter ClassWindow::filter() const
{
    record::ClassFilter f;
    // Before the first answer the box is empty and so is the name, which asks for the teacher's
    // first class. Later it is the raw name kept as data, not the shortened text on screen.
    f.className = classBox->currentData().toString();
    f.edition = quiz::Edition(editionBox->currentData().toInt());
    const auto region = quiz::Region(regionBox->currentData().toInt());
    // For the whole edition the list stays empty, which the filter takes as every country.
    if (region != quiz::Region::All)
        for (int n : quiz::regionCountries(region, f.edition))
            f.countries.append(n);
    f.question = record::questionText(quiz::QuestionKind(kindBox->currentData().toInt()));
    f.answer = record::answerText(quiz::AnswerWay(wayBox->currentData().toInt()));
    if (datesBox->isChecked()) {
        // The bounds are local midnights turned into UTC milliseconds. The end is the start of the
        // day after, so the last day counts whole: 5 March to 5 March gives 5 March 00:00 to 6
        // March 00:00. Adding a day to the date, and not 24 hours, stays right when the clocks
        // change.
        f.from = fromEdit->date().startOfDay().toMSecsSinceEpoch();
        f.to = toEdit->date().addDays(1).startOfDay().toMSecsSinceEpoch();
    }
    f.now = QDateTime::currentMSecsSinceEpoch();
    return f;
}

void ClassWindow::showClass()
{
    // Three boxes may change here; with the flag up they cause no request, and the single
    // refresh() below covers them all. Class, region and dates keep what the user had chosen.
    filling_ = true;
    editionBox->setCurrentIndex(editionBox->findData(int(session_.edition())));
    kindBox->setCurrentIndex(kindBox->findData(int(session_.questionKind())));
    wayBox->setCurrentIndex(wayBox->findData(int(session_.answerWay())));
    filling_ = false;
    secondarywindow::showInFront(this, owner_);
    refresh();
}

void ClassWindow::refresh()
{
    // The former figures stay on screen under this message until show() replaces both.
    status->setText(tr("Lecture des réponses de la classe..."));
    link_.requestView(filter());
}

void ClassWindow::show(const record::ClassView &view)
{
    // A failed read changes the status line only: the last good view, its table and its export
    // remain. Just the first line of the server's error is shown.
    if (!view.error.isEmpty()) {
        status->setText(tr("Le serveur de la classe ne répond pas : %1")
                            .arg(record::printable(view.error.section(QLatin1Char('\n'), 0, 0), 200)));
        return;
    }
    // Kept for the export, the homework window and a change of language. retranslate() passes
    // view_ itself, so this can be an assignment to itself, which these Qt types accept.
    view_ = view;
    // Clearing and refilling the box changes its index. Without the flag each answer would send a
    // new request, whose answer would send another, without end.
    filling_ = true;
    const QString chosen = classBox->currentData().toString();
    classBox->clear();
    for (const QString &name : view.classes) {
        // Names come from the server: shown as plain text, control characters escaped, cut short.
        classBox->addItem(record::printable(name, 60), name);
        // The list shows at most 60 characters; the tooltip lets the teacher tell apart long names
        // that begin alike.
        classBox->setItemData(classBox->count() - 1, record::printable(name, 2000), Qt::ToolTipRole);
    }
    // A class that is not in the list gives -1, raised to 0 so that the first entry is chosen.
    classBox->setCurrentIndex(std::max(0, int(view.classes.indexOf(view.className))));
    Q_UNUSED(chosen);
    filling_ = false;

    const auto edition = quiz::Edition(editionBox->currentData().toInt());
    QList<record::CountryProgress> rows;
    for (const auto &[country, share] : view.knownShare) {
        record::CountryProgress row;
        row.country = country;
        row.level = levelOfShare(share);
        rows.append(row);
    }
    map->show(edition, rows);

    // With sorting on, the tree would move rows while they are being filled.
    pupils->setSortingEnabled(false);
    pupils->clear();
    for (const record::PupilRow &p : view.pupils) {
        auto *item = new QTreeWidgetItem(pupils);
        item->setText(0, record::printable(p.role, 64));
        // Counts are stored as numbers, so that a click on the header sorts 9 before 10; as texts,
        // "10" would come first.
        item->setData(1, Qt::DisplayRole, p.games);
        item->setText(2, when(p.last));
        item->setData(3, Qt::DisplayRole, p.known);
        item->setData(4, Qt::DisplayRole, p.inProgress);
        item->setData(5, Qt::DisplayRole, p.toReview);
    }
    pupils->setSortingEnabled(true);
    // Each new view starts again in order of pupil, whatever column was sorted before.
    pupils->sortByColumn(0, Qt::AscendingOrder);
    pupils->header()->resizeSections(QHeaderView::ResizeToContents);
    missed->clear();
    // This tree does not sort, so the countries stay in the order the server gave.
    for (const auto &[country, count] : view.missed) {
        auto *item = new QTreeWidgetItem(missed);
        item->setText(0, languages::countryName(country, edition, languages::current()));
        item->setData(1, Qt::DisplayRole, count);
    }
    missed->header()->resizeSections(QHeaderView::ResizeToContents);
    // A class without pupils can still be exported, as a header alone; without any class there is
    // nothing to export.
    exportButton->setEnabled(!view.classes.isEmpty());
    status->setText(view.classes.isEmpty() ? tr("Aucune classe ne vous est confiée sur le serveur.")
                                           : tr("%n élèves, lu en %1 ms", nullptr, int(view.pupils.size())).arg(view.elapsedMs));
}

QByteArray ClassWindow::csv() const
{
    // Built from the last good view and not from the tree, so the sorting and the cut names on
    // screen do not affect the file.
    record::CsvWriter out;
    //: The export's first line: its columns' names, separated by commas.
    out.addFields({tr("classe,élève,parties,dernière activité,acquis,en cours,à revoir")});
    // The names come from the server: guarded and quoted; the figures and dates are ours.
    const QString className = record::csvField(view_.className);
    for (const record::PupilRow &p : view_.pupils)
        out.addFields({className, record::csvField(p.role), QString::number(p.games), when(p.last), QString::number(p.known),
                       QString::number(p.inProgress), QString::number(p.toReview)});
    return out.utf8();
}

void ClassWindow::exportClick()
{
    // The path comes back through the callback, and csv() is called only then: a view that arrives
    // in between is the one saved.
    secondarywindow::askWhereToSave(this,
                                    {QStringLiteral("exportDialog"), tr("Exporter la classe"), tr("Fichier CSV (*.csv)"),
                                     QStringLiteral("csv"), QStringLiteral("classe-quelmar.csv")},
                                    [this](const QString &path) { exportTo(path); });
}

void ClassWindow::exportTo(const QString &path)
{
    QString message;
    // On failure the reason is already worded in message and goes to the status line as it is.
    if (!toolkit::saveChosenFile(path, csv(), &message)) {
        status->setText(message);
        return;
    }
    status->setText(tr("Exporté dans %1").arg(toolkit::isolated(path)));
}

// Defined here because the header only declares HomeworkWindow, and unique_ptr needs the complete
// type to delete it.
ClassWindow::~ClassWindow() = default;

void ClassWindow::showHomework()
{
    // Created at the first use and kept, so later clicks reach the same window with the classes of
    // the latest view.
    if (!homework_)
        homework_ = std::make_unique<HomeworkWindow>(&link_, this);
    homework_->showFor(view_.classes, view_.className);
}

void ClassWindow::keyPressEvent(QKeyEvent *event)
{
    // F5 does what the refresh button does and is not passed on; other keys follow the usual path.
    if (event->key() == Qt::Key_F5) {
        refresh();
        return;
    }
    QWidget::keyPressEvent(event);
}
