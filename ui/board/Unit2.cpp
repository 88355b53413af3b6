// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2.h"

#include "keyboardlink.h"
#include "TButton.h"
#include "TLabel.h"
#include "colours.h"
#include "fonts.h"
#include "languages.h"
#include "settings.h"
#include "shell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

#include <cstring>

char adresse_web[204];
char adresse_mail[204];
TForm2 *Form2 = nullptr;

namespace {

static_assert(sizeof(settings::kAuthorMailLink) <= sizeof(adresse_mail),
              "the author's mail link must fit its buffer");
static_assert(sizeof(settings::kMapCreditAddress) <= sizeof(adresse_web),
              "the map credit's address must fit its buffer");

QFont labelFont(bool underline)
{
    QFont f = fonts::sansSerif(11);
    f.setUnderline(underline);
    return f;
}

// The credit as built, in the language shown; a credit a packager set instead stays as it was set.
constexpr const char *kDefaultCredit = QT_TRANSLATE_NOOP("TForm2", "l'équipe Quelmar (décembre 2026)");

QString authorCredit()
{
    if (std::strcmp(settings::kAuthorCredit, kDefaultCredit) == 0)
        return QCoreApplication::translate("TForm2", kDefaultCredit);
    return QString::fromUtf8(settings::kAuthorCredit);
}

} // namespace

// A dialog to the window system, though Escape does nothing here: on X11 only a dialog's
// window names its owner (WM_TRANSIENT_FOR), which keeps it above the main window and out of
// the task list.
TForm2::TForm2(QWidget *parent) : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Auteur"));
    setAttribute(Qt::WA_QuitOnClose, false); // only the main window ends the program
    setFixedSize(369, 244);
    move(245, 146);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colours::navy);
    setPalette(pal);
    setAutoFillBackground(true);
    setMouseTracking(true);

    Label2 = new TLabel(this, QStringLiteral("Label2"), {147, 99}, authorCredit(), labelFont(true), colours::lime,
                        colours::navy);
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->setMouseTracking(true);
    Label1 = new TLabel(this, QStringLiteral("Label1"), {111, 131}, tr("Fond de carte :"),
                        labelFont(false), colours::aqua, colours::navy);
    Label7 = new TLabel(this, QStringLiteral("Label7"), {97, 99}, tr("Auteur :"),
                        labelFont(false), colours::aqua, colours::navy);
    Label8 = new TLabel(this, QStringLiteral("Label8"), {192, 131},
                        QString::fromUtf8(settings::kMapCredit), labelFont(true), colours::lime, colours::navy);
    Label8->setCursor(Qt::PointingHandCursor);
    Label8->setMouseTracking(true);
    Button1 = new TButton(this, QStringLiteral("Button1"), {147, 202, 75, 25}, tr("&Retour"));
    Button1->setFont(labelFont(false));
    Button1->setShortcut({}); // the window handles its access letter itself

    // Beyond the design: both links are reached by Tab after "Retour", and opened by Enter.
    new KeyboardLink(Label2);
    new KeyboardLink(Label8);
    setTabOrder(Button1, Label2);
    setTabOrder(Label2, Label8);

    connect(Label2, &TLabel::clicked, this, &TForm2::Label2Click);
    connect(Label8, &TLabel::clicked, this, &TForm2::Label8Click);
    connect(Label2, &TLabel::mouseMoved, this, &TForm2::Label2MouseMove);
    connect(Label8, &TLabel::mouseMoved, this, &TForm2::Label8MouseMove);
    connect(Button1, &TButton::clicked, this, &TForm2::Button1Click);

    placeRows();
    Button1->setFocus();
    if (!Form2)
        Form2 = this;
}

// Each credit reads as a line, its caption first: right to left, the caption on the right.
void TForm2::placeRows()
{
    const auto french = [](TLabel *label, const char *caption) { return label->widthFor(QString::fromUtf8(caption)); };
    languages::placeRows({
        {{Label7, 97, french(Label7, "Auteur :")}, {Label2, 147, Label2->width()}},
        {{Label1, 111, french(Label1, "Fond de carte :")}, {Label8, 192, Label8->width()}},
    }, isRightToLeft());
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && Button1) {
        setWindowTitle(tr("Auteur"));
        Label1->setCaption(tr("Fond de carte :"));
        Label7->setCaption(tr("Auteur :"));
        Label2->setCaption(authorCredit());
        Button1->setText(tr("&Retour"));
        Button1->setShortcut({});
        placeRows();
    }
    QWidget::changeEvent(event);
}

void TForm2::showAbout()
{
    // Over the map wherever the main window was moved to: (245, 146) on the screen at its own place.
    if (!isVisible() && parentWidget())
        move(parentWidget()->pos() + QPoint(245 - 58, 146 - 13));
    show();
    raise();
    activateWindow();
    Button1->setFocus();
}

void TForm2::Button1Click()
{
    hide();
    // The main window takes the focus back, even where no window manager hands it on.
    if (QWidget *owner = parentWidget(); owner && owner->isVisible())
        owner->activateWindow();
}

void TForm2::Label8Click()
{
    std::memcpy(adresse_web, settings::kMapCreditAddress, sizeof(settings::kMapCreditAddress));
    toolkit::shellOpen(this, adresse_web);
}

void TForm2::Label2Click()
{
    std::memcpy(adresse_mail, settings::kAuthorMailLink, sizeof(settings::kAuthorMailLink));
    toolkit::shellOpen(this, adresse_mail);
}

void TForm2::Label2MouseMove()
{
    Label2->setFontColour(colours::red);
}

void TForm2::Label8MouseMove()
{
    Label8->setFontColour(colours::red);
}

void TForm2::FormMouseMove()
{
    Label2->setFontColour(colours::lime);
    Label8->setFontColour(colours::lime);
}

void TForm2::mouseMoveEvent(QMouseEvent *)
{
    FormMouseMove();
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    const auto mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if ((mods == Qt::NoModifier || mods == Qt::AltModifier) && event->key() == Qt::Key_R
        && Button1->isEnabled()) {
        Button1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
