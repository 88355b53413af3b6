// SPDX-License-Identifier: GPL-3.0-or-later
#include "homeworkwindow.h"

#include "choicenames.h"
#include "classserver.h"
#include "csv.h"
#include "languages.h"
#include "secondarywindow.h"
#include "userfiles.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

// Lets a teacher send a piece of work to the class's server and shows, pupil by pupil, where the
// class stands on the work already set. The boxes carry enum values as item data, formWork() turns
// them into a record::Work, and setWorkClick() checks it here before the link's thread sends it.
// refresh() reads the chosen class on that thread and posts the result back to show(), which keeps
// it in view_. The table, the export, the pupil count for the check and the redraw after a
// language change all draw on view_, which only a reading without error replaces.
HomeworkWindow::HomeworkWindow(record::ClassLink *link, QWidget *owner)
    : QWidget(nullptr, Qt::Window), link_(link), owner_(owner)
{
    // The widget has no parent, so owner_ does not delete it: owner_ is kept only to be handed to
    // showInFront().
    setObjectName(QStringLiteral("HomeworkWindow"));
    secondarywindow::setUp(this);
    classBox = new QComboBox(this);
    classBox->setObjectName(QStringLiteral("classe"));
    editionBox = new QComboBox(this);
    editionBox->setObjectName(QStringLiteral("edition"));
    // Items are added without text and hold the enum value as data. retranslate() finds them by
    // that value and names them, so a change of language leaves the choice alone.
    for (quiz::Edition e : quiz::kEditions)
        editionBox->addItem(QString(), int(e));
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
    for (quiz::AnswerWay w : quiz::kAnswerWays)
        wayBox->addItem(QString(), int(w));
    goalBox = new QComboBox(this);
    goalBox->setObjectName(QStringLiteral("goal"));
    // The data 0 means a goal counted in errors, 1 a goal of learning every country. fitErrors()
    // and formWork() test for 0, and retranslate() names the two by position, so the order matters
    // too.
    goalBox->addItem(QString(), 0);
    goalBox->addItem(QString(), 1);
    errorsBox = new QSpinBox(this);
    errorsBox->setObjectName(QStringLiteral("errors"));
    // This upper bound is only a start: fitErrors(), called at the end of the constructor, puts
    // the size of the chosen set in its place.
    errorsBox->setRange(0, 54);
    errorsBox->setValue(3);
    dueEdit = new QDateEdit(QDate::currentDate().addDays(7), this);
    dueEdit->setObjectName(QStringLiteral("due"));
    dueEdit->setCalendarPopup(true);
    dueEdit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));

    auto *form = new QGridLayout;
    // The order here must match the texts in retranslate(), which are paired with the labels by
    // index alone. Two fields share a row, each with its label on the left: goalBox, at index 5,
    // gets its label in row 2, column 2 and itself in column 3.
    const std::array<QWidget *, 8> fields{classBox, editionBox, regionBox, kindBox, wayBox, goalBox, errorsBox, dueEdit};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fieldLabels_[i] = new QLabel(this);
        // The buddy receives the focus when the label's access letter is typed, and retranslate()
        // reaches the field through it to give it an accessible name.
        fieldLabels_[i]->setBuddy(fields[i]);
        form->addWidget(fieldLabels_[i], int(i / 2), int(i % 2) * 2);
        form->addWidget(fields[i], int(i / 2), int(i % 2) * 2 + 1);
    }
    setButton = new QPushButton(this);
    setButton->setObjectName(QStringLiteral("set"));
    work = new QTreeWidget(this);
    work->setObjectName(QStringLiteral("work"));
    work->setRootIsDecorated(false);
    status = new QLabel(this);
    status->setObjectName(QStringLiteral("status"));
    status->setWordWrap(true);
    // The status can show text that came from the server; as plain text, any markup in it is
    // displayed and not interpreted.
    status->setTextFormat(Qt::PlainText);
    refreshButton = new QPushButton(this);
    refreshButton->setObjectName(QStringLiteral("refresh"));
    exportButton = new QPushButton(this);
    exportButton->setObjectName(QStringLiteral("export"));
    exportButton->setEnabled(false);
    closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("close"));
    // Qt turns autoDefault on by itself only for buttons inside a QDialog. In a plain window it
    // has to be set for Enter to press the focused button.
    for (QPushButton *b : {setButton, refreshButton, exportButton, closeButton})
        b->setAutoDefault(true);

    auto *setRow = new QHBoxLayout;
    setRow->addStretch(1);
    setRow->addWidget(setButton);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(status, 1);
    buttons->addWidget(refreshButton);
    buttons->addWidget(exportButton);
    buttons->addWidget(closeButton);
    auto *all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addLayout(setRow);
    all->addWidget(work, 1);
    all->addLayout(buttons);

    connect(setButton, &QPushButton::clicked, this, &HomeworkWindow::setWorkClick);
    connect(refreshButton, &QPushButton::clicked, this, &HomeworkWindow::refresh);
    connect(exportButton, &QPushButton::clicked, this, &HomeworkWindow::exportClick);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Connected after the boxes are filled, since adding the first item to an empty box already
    // changes its index. While showFor() refills the classes, filling_ holds these readings back.
    connect(classBox, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            refresh();
    });
    for (QComboBox *box : {editionBox, regionBox, goalBox})
        connect(box, &QComboBox::currentIndexChanged, this, &HomeworkWindow::fitErrors);
    retranslate();
    fitErrors();
    resize(760, 560);
}

void HomeworkWindow::retranslate()
{
    setWindowTitle(tr("Devoirs"));
    const QString fields[] = {tr("&Classe :"), tr("É&dition :"), tr("&Région :"), tr("&Questions :"),
                              tr("&Manière de répondre :"), tr("&Objectif :"), tr("Erreurs perm&ises :"), tr("&Pour le :")};
    for (std::size_t i = 0; i < fieldLabels_.size(); ++i) {
        fieldLabels_[i]->setText(fields[i]);
        languages::keepRoomForAccessLetter(fieldLabels_[i]);
        fieldLabels_[i]->buddy()->setAccessibleName(QString(fields[i]).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed());
    }
    for (quiz::Edition e : quiz::kEditions)
        editionBox->setItemText(editionBox->findData(int(e)), choicenames::edition(e));
    for (quiz::Region r : quiz::kRegions)
        regionBox->setItemText(regionBox->findData(int(r)), choicenames::region(r));
    for (quiz::QuestionKind k : quiz::kQuestionKinds)
        kindBox->setItemText(kindBox->findData(int(k)), choicenames::questionKind(k));
    for (quiz::AnswerWay w : quiz::kAnswerWays)
        wayBox->setItemText(wayBox->findData(int(w)), choicenames::answerWay(w));
    goalBox->setItemText(0, tr("une partie finie avec peu d'erreurs"));
    goalBox->setItemText(1, tr("tous les pays appris"));
    setButton->setText(tr("Do&nner le devoir"));
    work->setAccessibleName(tr("Devoirs de la classe"));
    work->setHeaderLabels({tr("Devoir"), tr("Pour le"), tr("Fait"), tr("Essayé"), tr("Pas commencé")});
    refreshButton->setText(tr("Ac&tualiser"));
    exportButton->setText(tr("E&xporter..."));
    closeButton->setText(tr("&Fermer"));
    // The rows hold translated text, so they are built again from the last reading without asking
    // the server. On the constructor's call view_ is still empty and this is skipped.
    if (!view_.className.isEmpty())
        show(view_);
}

void HomeworkWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// At most as many errors as the set has countries; none to choose for a goal of learning.
void HomeworkWindow::fitErrors()
{
    const auto edition = quiz::Edition(editionBox->currentData().toInt());
    const auto region = quiz::Region(regionBox->currentData().toInt());
    errorsBox->setMaximum(int(quiz::regionCountries(region, edition).size()));
    errorsBox->setEnabled(goalBox->currentData().toInt() == 0);
}

void HomeworkWindow::showFor(const QStringList &classes, const QString &chosen)
{
    // Clearing and filling the box changes its index several times. The flag silences those
    // signals, so that the single refresh() at the end does the reading.
    filling_ = true;
    classBox->clear();
    // The label is the name made printable, while the data keeps the name as given: the data is
    // what the server is asked for and what show() compares with the answer.
    for (const QString &name : classes)
        classBox->addItem(record::printable(name, 60), name);
    // indexOf() gives -1 for a class not in the list, which becomes the first entry. With no
    // classes at all the box stays without a choice and refresh() returns at once.
    classBox->setCurrentIndex(std::max(0, int(classes.indexOf(chosen))));
    filling_ = false;
    secondarywindow::showInFront(this, owner_);
    refresh();
}

void HomeworkWindow::refresh()
{
    const QString className = classBox->currentData().toString();
    if (!link_ || className.isEmpty())
        return;
    status->setText(tr("Lecture des devoirs de la classe..."));
    // Counted up here and down in the posted answer, both on the window's thread, so it needs no
    // lock. It is a count and not a flag because a second reading may start before the first is
    // back.
    ++pending_;
    // The class name is copied into the job, which must not read the box from the link's thread. A
    // null db means there is no connection, and why then travels in view.error like any failed
    // reading.
    link_->runOnServer([this, className](QSqlDatabase *db, const QString &why) {
        record::WorkView view;
        if (db)
            view = record::readWorkView(*db, className);
        else
            view.error = why;
        // Widgets may be touched only from their own thread, so the view is copied into a call
        // that Qt delivers there.
        QMetaObject::invokeMethod(this, [this, view] {
            --pending_;
            show(view);
        });
        return view.error.isEmpty();
    });
}

// Used for both the table and the export, so a piece of work reads the same in each. A maxErrors
// of 3 ends in "au plus 3 erreurs", 0 is still a goal counted in errors, and a negative one means
// every country learnt.
QString HomeworkWindow::describe(const record::Work &w)
{
    const QString what = tr("%1, %2").arg(choicenames::region(w.region), choicenames::questionKind(w.question).toLower());
    return w.maxErrors < 0 ? tr("%1, tous les pays appris").arg(what)
                           : tr("%1, au plus %n erreurs", nullptr, w.maxErrors).arg(what);
}

// Within this class the name hides QWidget::show(), which needs its qualified name to be called on
// a HomeworkWindow.
void HomeworkWindow::show(const record::WorkView &view)
{
    // Tested before the class name, because a view made without a connection has no class name and
    // would be dropped in silence below. The rows and view_ of the last good reading stay as they
    // are.
    if (!view.error.isEmpty()) {
        status->setText(tr("Le serveur de la classe ne répond pas : %1")
                            .arg(record::printable(view.error.section(QLatin1Char('\n'), 0, 0), 200)));
        return;
    }
    if (view.className != classBox->currentData().toString())
        return; // the answer for a class chosen before: the one chosen now is on its way
    view_ = view;
    work->clear();
    for (const record::WorkStatus &s : view.work) {
        // Giving the tree as parent both appends the row and hands it over: work->clear() deletes
        // it at the next reading.
        auto *item = new QTreeWidgetItem(work);
        item->setText(0, describe(s.work));
        item->setText(1, s.work.due.toString(QStringLiteral("dd/MM/yyyy")));
        const auto names = [](const QStringList &list) {
            QStringList shown;
            for (const QString &p : list)
                shown.append(record::printable(p, 64));
            return shown.join(QStringLiteral(", "));
        };
        item->setText(2, names(s.done));
        item->setText(3, names(s.tried));
        item->setText(4, names(s.notStarted));
    }
    work->header()->resizeSections(QHeaderView::ResizeToContents);
    exportButton->setEnabled(!view.work.isEmpty());
    status->setText(tr("%n devoirs, lus en %1 ms", nullptr, int(view.work.size())).arg(view.elapsedMs));
}

record::Work HomeworkWindow::formWork() const
{
    record::Work w;
    w.className = classBox->currentData().toString();
    w.edition = quiz::Edition(editionBox->currentData().toInt());
    w.region = quiz::Region(regionBox->currentData().toInt());
    w.question = quiz::QuestionKind(kindBox->currentData().toInt());
    w.way = quiz::AnswerWay(wayBox->currentData().toInt());
    // -1 and not 0 marks the goal of learning, since 0 is a real choice: a game without a single
    // error. The id and the done mark keep their defaults.
    w.maxErrors = goalBox->currentData().toInt() == 0 ? errorsBox->value() : -1;
    w.due = dueEdit->date();
    return w;
}

QString HomeworkWindow::problemText(record::WorkProblem problem)
{
    switch (problem) {
    case record::WorkProblem::None: return tr("Le devoir est donné.");
    case record::WorkProblem::DueInPast: return tr("Ce jour est passé : choisissez un jour à venir.");
    case record::WorkProblem::EmptyClass: return tr("Cette classe n'a pas d'élèves.");
    case record::WorkProblem::GoalImpossible: return tr("Cet objectif ne peut pas être atteint : plus d'erreurs permises que de pays.");
    case record::WorkProblem::NotTeacher: return tr("Le serveur refuse : vous n'êtes pas l'enseignant de cette classe.");
    // Leaves the switch for the general refusal below. With no default label, a compiler can still
    // warn when a new WorkProblem is not handled here.
    case record::WorkProblem::Other: break;
    }
    return tr("Le serveur refuse ce devoir.");
}

void HomeworkWindow::setWorkClick()
{
    // The form is read once, and this copy is both checked and sent, so changes made to the boxes
    // while the job waits do not reach it.
    const record::Work w = formWork();
    // The class read last says how many pupils it has; the server checks again.
    const int pupils = view_.className == w.className ? int(view_.pupils.size()) : -1;
    const record::WorkProblem problem = record::checkWork(w, pupils, QDate::currentDate());
    if (problem != record::WorkProblem::None) {
        status->setText(problemText(problem));
        return;
    }
    if (!link_)
        return;
    status->setText(tr("Envoi du devoir..."));
    link_->runOnServer([this, w](QSqlDatabase *db, const QString &why) {
        if (!db) {
            QMetaObject::invokeMethod(this, [this, why] {
                status->setText(tr("Le serveur de la classe ne répond pas : %1").arg(record::printable(why.section(QLatin1Char('\n'), 0, 0), 200)));
            });
            return true;
        }
        const record::WorkProblem refused = record::setWork(*db, w);
        QMetaObject::invokeMethod(this, [this, refused] {
            status->setText(problemText(refused));
            // Only a work the server took is announced and read again, which brings it into the
            // table. After a refusal the form and the rows stay, so the teacher can correct and
            // resend.
            if (refused == record::WorkProblem::None) {
                emit workSet();
                refresh();
            }
        });
        return true;
    });
}

// Written from view_ and not from the table, with one row per pupil and piece of work: 2 pupils
// done, 1 tried and 3 not started give 6 rows. The day is in ISO form whatever the language, while
// the state words are translated.
QByteArray HomeworkWindow::csv() const
{
    record::CsvWriter out;
    //: The export's first line: its columns' names, separated by commas.
    out.addFields({tr("classe,devoir,pour le,élève,état")});
    const QString className = record::csvField(view_.className);
    for (const record::WorkStatus &s : view_.work) {
        const QString what = record::csvField(describe(s.work)), due = s.work.due.toString(Qt::ISODate);
        const auto rows = [&](const QStringList &list, const QString &state) {
            for (const QString &p : list)
                out.addFields({className, what, due, record::csvField(p), record::csvField(state)});
        };
        rows(s.done, tr("fait"));
        rows(s.tried, tr("essayé"));
        rows(s.notStarted, tr("pas commencé"));
    }
    return out.utf8();
}

void HomeworkWindow::exportClick()
{
    secondarywindow::askWhereToSave(this,
                                    {QStringLiteral("exportDialog"), tr("Exporter les devoirs"), tr("Fichier CSV (*.csv)"),
                                     QStringLiteral("csv"), QStringLiteral("devoirs-quelmar.csv")},
                                    [this](const QString &path) {
                                        // csv() runs only once a path has been chosen, so the file
                                        // holds view_ as it is at that moment. The condition is
                                        // evaluated before either branch, so message is read after
                                        // saveChosenFile() has had its chance to fill it.
                                        QString message;
                                        status->setText(toolkit::saveChosenFile(path, csv(), &message)
                                                            ? tr("Exporté dans %1").arg(toolkit::isolated(path))
                                                            : message);
                                    });
}
