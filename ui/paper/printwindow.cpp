// SPDX-License-Identifier: GPL-3.0-or-later
#include "printwindow.h"

#include "choicenames.h"
#include "languages.h"
#include "printing.h"
#include "secondarywindow.h"
#include "userfiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds the print window's controls and turns their state into a paper::Page, from which the
// preview, the PDF and the print job are all made. Changing a choice calls refresh(), which
// recounts the revision lists, enables the buttons that make sense and redraws the preview. Saving
// and printing call page() again, so they follow the controls as they stand at that moment. Combo
// boxes carry numbers as item data and get their texts from retranslate(), which needs every
// control to exist. Messages are kept as functions, so that a change of language can make them
// again.
constexpr int kPreviewWidth = 300;

QComboBox *choice(QWidget *parent, const char *objectName)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    // Tab and a click give the box the focus; turning the wheel over it does not.
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

// The name the save dialog offers, in the language shown: "carte-muette-west.pdf".
QString fileName(const paper::Page &page)
{
    // The names are only marked for translation here; tr() below looks them up. toWrite is tested
    // after the sheet, so it counts for the revision sheet alone.
    const char *kind = page.sheet == paper::Sheet::Blank ? QT_TRANSLATE_NOOP("PrintWindow", "carte-muette")
                       : page.sheet == paper::Sheet::Key ? QT_TRANSLATE_NOOP("PrintWindow", "corrige")
                       : page.toWrite                    ? QT_TRANSLATE_NOOP("PrintWindow", "fiche-de-revision-a-completer")
                                                         : QT_TRANSLATE_NOOP("PrintWindow", "fiche-de-revision");
    return QStringLiteral("%1-%2.pdf").arg(PrintWindow::tr(kind), QString::fromLatin1(quiz::regionKey(page.region).data()));
}

} // namespace

PrintWindow::PrintWindow(PaperInputs inputs) : QWidget(nullptr, Qt::Window), inputs_(std::move(inputs))
{
    setObjectName(QStringLiteral("PrintWindow"));
    secondarywindow::setUp(this);

    // The texts are set by retranslate(), here and on each change of language.
    sheet = choice(this, "sheet");
    // The item data holds the enum's value, which page() reads back. The order matters too:
    // retranslate() names these items by position 0, 1 and 2.
    for (paper::Sheet s : {paper::Sheet::Blank, paper::Sheet::Key, paper::Sheet::Revision})
        sheet->addItem(QString(), int(s));

    edition = choice(this, "edition");
    for (quiz::Edition e : {quiz::Edition::Africa1993, quiz::Edition::Today})
        edition->addItem(QString(), int(e));
    edition->setCurrentIndex(edition->findData(int(inputs_.edition)));

    region = choice(this, "region");
    for (quiz::Region r : quiz::kRegions)
        region->addItem(QString(), int(r));
    region->setCurrentIndex(region->findData(int(inputs_.region)));

    // Flags are not printed: a page in grey would not show their colours.
    questions = choice(this, "questions");
    questions->addItem(QString(), int(paper::Questions::Countries));
    questions->addItem(QString(), int(paper::Questions::Capitals));
    questions->setCurrentIndex(questions->findData(int(inputs_.questions)));

    source = choice(this, "source");
    // The countries to review with a line each, as on the blank map, for the pupil to name them.
    toWrite = new QCheckBox(this);
    toWrite->setObjectName(QStringLiteral("toWrite"));

    paperSize = choice(this, "paperSize");
    paperSize->addItem(QStringLiteral("A4"), int(QPageSize::A4));
    paperSize->addItem(QString(), int(QPageSize::Letter));
    // The paper starts from the system's locale; the other choices come from the inputs.
    paperSize->setCurrentIndex(paperSize->findData(int(paper::paperFor(QLocale()))));

    preview = new QLabel(this);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setAlignment(Qt::AlignCenter);
    // The two extra pixels are the frame's, one on each side, so the 300-pixel picture is not cut.
    preview->setFixedWidth(kPreviewWidth + 2);
    preview->setFrameShape(QFrame::Box);

    status = new QLabel(this);
    status->setObjectName(QStringLiteral("status"));
    status->setWordWrap(true);
    // A message, such as the path of a saved file, can be selected and copied, with the keyboard
    // as well.
    status->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    status->setFocusPolicy(Qt::StrongFocus);
    status->hide();

    saveButton = new QPushButton(this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    printButton = new QPushButton(this);
    printButton->setObjectName(QStringLiteral("printButton"));
    closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    for (QPushButton *b : {saveButton, printButton, closeButton})
        b->setAutoDefault(true); // Enter presses the focused button
    connect(saveButton, &QPushButton::clicked, this, &PrintWindow::saveClick);
    connect(printButton, &QPushButton::clicked, this, &PrintWindow::printClick);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto *form = new QFormLayout;
    QComboBox *const rows[] = {sheet, edition, region, questions, source, paperSize};
    // labels_ follows the order of rows, and retranslate() fills it from a list in that same
    // order: a choice added here needs its text at the same place there. The buddy lets a label's
    // access letter move the focus to its box.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        labels_[i] = new QLabel(this);
        labels_[i]->setBuddy(rows[i]);
        form->addRow(labels_[i], rows[i]);
    }
    // Rows 0 to 4 run from the sheet to the source; inserting at 5 pushes the paper size down to
    // 6.
    form->insertRow(5, static_cast<QWidget *>(nullptr), toWrite); // under the sheet's countries
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(printButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    auto *side = new QVBoxLayout;
    side->addLayout(form);
    side->addWidget(status);
    side->addStretch(1);
    side->addLayout(buttons);
    auto *all = new QHBoxLayout(this);
    all->addLayout(side, 1);
    all->addWidget(preview, 0, Qt::AlignTop);

    // The order of the rows on screen, with the check box between the source and the paper size
    // although it was added to the form last.
    QWidget *order[] = {sheet, edition, region, questions, source, toWrite, paperSize, status, saveButton, printButton, closeButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Connected after the starting choices are set. refresh() reads all the controls, and a
    // setCurrentIndex() above would otherwise have called it while some pointers were still null.
    for (QComboBox *box : {sheet, edition, region, questions, source, paperSize})
        connect(box, &QComboBox::currentIndexChanged, this, &PrintWindow::refresh);
    connect(toWrite, &QCheckBox::toggled, this, &PrintWindow::refresh);
    retranslate();
}

// Replaces texts in place, so the items' data and the current choices are kept. It ends with
// refresh(), which also makes it the step that draws the first preview.
void PrintWindow::retranslate()
{
    setWindowTitle(tr("Imprimer"));
    const char *const rows[] = {QT_TR_NOOP("&Page :"), QT_TR_NOOP("&Édition :"), QT_TR_NOOP("Ré&gion :"),
                                QT_TR_NOOP("&Questions :"), QT_TR_NOOP("Pa&ys de la fiche :"),
                                QT_TR_NOOP("Form&at du papier :")};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        labels_[i]->setText(tr(rows[i]));
        languages::keepRoomForAccessLetter(labels_[i]);
    }
    sheet->setAccessibleName(tr("Page"));
    sheet->setItemText(0, tr("Carte muette"));
    sheet->setItemText(1, tr("Corrigé"));
    sheet->setItemText(2, tr("Ma fiche de révision"));
    edition->setAccessibleName(tr("Édition"));
    // The enum is read back from the item's data, so these names do not depend on the order of the
    // items, unlike those set by a fixed position.
    for (int i = 0; i < edition->count(); ++i)
        edition->setItemText(i, choicenames::edition(quiz::Edition(edition->itemData(i).toInt())));
    region->setAccessibleName(tr("Région"));
    for (int i = 0; i < region->count(); ++i)
        region->setItemText(i, choicenames::region(quiz::Region(region->itemData(i).toInt())));
    questions->setAccessibleName(tr("Questions"));
    questions->setItemText(0, tr("Les pays"));
    questions->setItemText(1, tr("Les capitales"));
    source->setAccessibleName(tr("Pays de la fiche"));
    toWrite->setText(tr("Laisser les &noms à écrire"));
    paperSize->setAccessibleName(tr("Papier"));
    paperSize->setItemText(1, tr("Lettre US"));
    preview->setAccessibleName(tr("Aperçu de la page"));
    status->setAccessibleName(tr("Message"));
    saveButton->setText(tr("Enregistrer en P&DF..."));
    printButton->setText(tr("&Imprimer..."));
    closeButton->setText(tr("Fe&rmer"));
    // Done before refresh(), which compares the text shown with a sentence in the new language:
    // left in the old one, the "no country" message would no longer be recognised and could not be
    // cleared.
    if (message_)
        say(message_); // the last message again, in the language now shown
    refresh();
    layout()->activate(); // wide enough for the longer labels at once
}

PrintWindow::~PrintWindow() = default;

// The source's data is 0 for the last game's misses and 1 for the countries due. A function that
// was not handed over gives an empty list.
std::vector<int> PrintWindow::revisionCountries() const
{
    const auto e = quiz::Edition(edition->currentData().toInt());
    std::vector<int> list;
    if (source->currentData().toInt() == 0 && inputs_.missed)
        list = inputs_.missed();
    else if (source->currentData().toInt() == 1 && inputs_.due)
        list = inputs_.due(e);
    // Only the edition's countries, and the region's when one is chosen.
    const auto r = quiz::Region(region->currentData().toInt());
    const std::vector<int> allowed = quiz::regionCountries(r, e);
    // The order of the list is kept. Misses 3, 8 and 12 with 8, 12 and 20 allowed leave 8 and 12.
    std::erase_if(list, [&](int n) { return std::find(allowed.begin(), allowed.end(), n) == allowed.end(); });
    return list;
}

// For a blank map or a key, the revision list, the names to write and the date keep their
// defaults, whatever the disabled controls say.
paper::Page PrintWindow::page() const
{
    paper::Page p;
    p.sheet = paper::Sheet(sheet->currentData().toInt());
    p.edition = quiz::Edition(edition->currentData().toInt());
    p.region = quiz::Region(region->currentData().toInt());
    p.questions = paper::Questions(questions->currentData().toInt());
    p.size = QPageSize::PageSizeId(paperSize->currentData().toInt());
    p.language = languages::current();
    if (inputs_.mapPictures)
        p.map = inputs_.mapPictures(p.edition);
    if (p.sheet == paper::Sheet::Revision) {
        p.revision = revisionCountries();
        p.toWrite = toWrite->isChecked();
        // The day as the page's language writes it: "17 décembre 2026", "17 de dezembro de 2026".
        p.date = languages::date(QDate::currentDate(), tr("d MMMM yyyy", "the revision sheet's date (QDate format)"), p.language);
    }
    return p;
}

// The source box is refilled before page() is called, since page() reads the current source from
// it.
void PrintWindow::refresh()
{
    // The revision's two lists, with their counts in this edition and region.
    const int chosen = source->currentIndex();
    const auto e = quiz::Edition(edition->currentData().toInt());
    const auto r = quiz::Region(region->currentData().toInt());
    const std::vector<int> allowed = quiz::regionCountries(r, e);
    // Takes its list by value because it erases from it. Five misses of which two lie outside the
    // region count as 3.
    const auto count = [&](std::vector<int> list) {
        std::erase_if(list, [&](int n) { return std::find(allowed.begin(), allowed.end(), n) == allowed.end(); });
        return int(list.size());
    };
    const int missed = inputs_.missed ? count(inputs_.missed()) : 0;
    const int due = inputs_.due ? count(inputs_.due(e)) : 0;
    {
        // Clearing and filling the box changes its index; without the blocker each change would
        // call refresh() again from inside itself.
        const QSignalBlocker quiet(source);
        source->clear();
        source->addItem(tr("Manqués à la dernière partie (%1)").arg(missed), 0);
        source->addItem(tr("À revoir aujourd'hui (%1)").arg(due), 1);
        // On the first call no source is chosen yet (-1): with no miss and 4 countries due it
        // starts on the review, with both at 0 on the misses. After that the user's choice stays,
        // even when its count falls to 0.
        source->setCurrentIndex(chosen >= 0 ? chosen : (missed == 0 && due > 0 ? 1 : 0));
    }
    const paper::Page p = page();
    const bool revision = p.sheet == paper::Sheet::Revision;
    source->setEnabled(revision);
    toWrite->setEnabled(revision);
    // An empty list stops the revision sheet alone; the other sheets do not need one.
    const bool empty = revision && p.revision.empty();
    saveButton->setEnabled(!empty);
    printButton->setEnabled(!empty);
    // The last save's or print's message stays until there is something else to say.
    const auto nothing = [] { return tr("Aucun pays pour la fiche : jouez une partie, ou choisissez les pays à revoir."); };
    if (empty)
        say(nothing);
    else if (status->text() == nothing())
        say(QString());

    // The preview, drawn as the page will be, the map from the plain drawing.
    const paper::Layout l = paper::layout(p);
    // For a layout 600 wide and 800 high the zoom is 0.5 and the preview 300 by 400. On a screen
    // of ratio 2 the image has 600 by 800 real pixels.
    const qreal zoom = kPreviewWidth / l.page.width();
    const qreal ratio = devicePixelRatioF();
    QImage image(QSize(kPreviewWidth, qRound(l.page.height() * zoom)) * ratio, QImage::Format_RGB32);
    image.setDotsPerMeterX(2835); // 72 per inch: a point of the page is a pixel before zooming
    image.setDotsPerMeterY(2835);
    image.fill(Qt::white);
    {
        // The braces end the painter before the image is changed and converted below.
        QPainter painter(&image);
        painter.scale(zoom * ratio, zoom * ratio);
        paper::paint(painter, p, l, qRound(72 * zoom * ratio));
    }
    // Set after painting. A painter scales by the image's ratio on its own, so setting it earlier
    // would apply the ratio twice.
    image.setDevicePixelRatio(ratio);
    preview->setPixmap(QPixmap::fromImage(image));
    preview->setAccessibleDescription(tr("%1, %n pays numérotés", nullptr, int(l.entries.size())).arg(paper::title(p)));
}

// An empty function, or one that gives an empty text, hides the label.
void PrintWindow::say(std::function<QString()> text)
{
    message_ = std::move(text);
    const QString shown = message_ ? message_() : QString();
    status->setText(shown);
    status->setVisible(!shown.isEmpty());
}

// A fixed text is wrapped as it is, so a change of language shows the same words again. An empty
// one becomes no function at all.
void PrintWindow::say(const QString &text)
{
    say(text.isEmpty() ? std::function<QString()>() : [text] { return text; });
}

void PrintWindow::saveClick()
{
    secondarywindow::askWhereToSave(this,
                                    {QStringLiteral("saveDialog"), tr("Enregistrer en PDF"), tr("Document PDF (*.pdf)"),
                                     QStringLiteral("pdf"), fileName(page())},
                                    [this](const QString &path) { saveTo(path); });
}

// Success is kept as a function, so its sentence follows the language; a failure's message is kept
// as received.
bool PrintWindow::saveTo(const QString &path)
{
    QString message;
    const bool ok = toolkit::saveChosenFile(path, paper::pdf(page()), &message);
    if (ok)
        say([path] { return tr("Enregistré dans %1").arg(toolkit::isolated(path)); });
    else
        say(message);
    return ok;
}

// The job may be run long after this call returns, so it holds a copy of the page and no reference
// to the controls.
printing::Job PrintWindow::printJob()
{
    const paper::Page chosen = page();
    printing::Job job;
    job.docName = paper::title(chosen);
    job.size = chosen.size;
    job.paint = [chosen](QPainter &p, QPageSize::PageSizeId size) {
        paper::Page onPaper = chosen;
        // The layout is computed again for the paper really used: a page chosen as A4 and printed
        // on Letter is laid out for Letter.
        onPaper.size = size;
        paper::paint(p, onPaper, paper::layout(onPaper));
    };
    // The guarded pointer turns null if the window is deleted before the job ends, and the message
    // is then dropped.
    job.done = [window = QPointer<PrintWindow>(this)](bool, const QString &message) {
        if (window)
            window->say(message);
    };
    return job;
}

// Only a dialog that could not be opened is reported here; the outcome of a job comes later
// through its done function.
void PrintWindow::printClick()
{
    QString why;
    if (!printing::openDialog(this, printJob(), &why)) {
        say(why);
    }
}

// Printing directly does not call the job's done function, so the message is shown here.
bool PrintWindow::printTo(QPrinter &printer)
{
    QString message;
    const bool ok = printing::printTo(printer, printJob(), &message);
    say(message);
    return ok;
}

// Activation changes are sent on losing the focus as well as on gaining it; isActiveWindow() keeps
// the second case.
void PrintWindow::changeEvent(QEvent *event)
{
    // Back to the window after a game: its misses and the review may have changed.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refresh();
    if (event->type() == QEvent::LanguageChange)
        retranslate(); // the choices stay; the preview is drawn again in the language shown
    QWidget::changeEvent(event);
}
