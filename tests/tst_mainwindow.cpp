// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a user meets it: layout, stacking, mouse delivery, keyboard, help, web link, close.
#include "TImage.h"
#include "classroom.h"
#include "harness.h"
#include "helpfile.h"
#include "learning.h"
#include "picture.h"
#include "screenplace.h"

#include <QDesktopServices>
#include <QImageReader>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

#include <sys/stat.h>

using harness::OpenRecorder;
using harness::PressWatcher;
using harness::Windows;

namespace {

void toState(Windows &w, const QString &state)
{
    if (state == QLatin1String("started") || state == QLatin1String("showing"))
        w.press(w.f().re_commencer);
    if (state == QLatin1String("showing"))
        w.press(w.f().boutonVoir);
}

QPoint dotPoint(int n, int dx, int dy)
{
    const quiz::Country &c = quiz::country(n);
    return {c.dotLeft + dx, c.dotTop + dy};
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initialState();
    void placement_data();
    void placement();
    void stackingOrder();
    void mapPicture_data();
    void mapPicture();
    void picturePreloadEnds();
    void picturesForEveryRatio_data();
    void picturesForEveryRatio();
    void painted();
    void noDotHiddenByAnotherControl();
    void delivery_data();
    void delivery();
    void leftPressHoldsTheDot();
    void otherButtonsGoToThePointer();
    void pointers();
    void keys_data();
    void keys();
    void tabOrder_data();
    void tabOrder();
    void disabledButtonLeavesNoHarmfulFocus_data();
    void disabledButtonLeavesNoHarmfulFocus();
    void contextMenuKey();
    void helpFromMenuAndKey();
    void helpFromAnyFolder_data();
    void helpFromAnyFolder();
    void webAddress();
    void desktopOpenerTargets_data();
    void desktopOpenerTargets();
    void closeButtonEndsProgram_data();
    void closeButtonEndsProgram();
};

void TestMainWindow::initialState()
{
    Windows w;
    TForm1 &f = w.f();
    QCOMPARE(f.size(), QSize(669, 547));
    QCOMPARE(f.minimumSize(), f.maximumSize());
    // The offscreen screen, 800 pixels square at scale 1, leaves the design's place as it is.
    QCOMPARE(f.screen()->availableGeometry(), QRect(0, 0, 800, 800));
    QCOMPARE(f.pos(), QPoint(58, 13));
    QVERIFY(f.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(f.windowTitle(), QStringLiteral("Quelmar"));
    QCOMPARE(f.palette().color(QPalette::Window), QColor(0, 255, 255));
    QCOMPARE(QApplication::focusWidget(), f.re_commencer);

    struct Text {
        TLabel *label;
        const char *text;
        QPoint at;
        bool shown;
    };
    for (const Text &t : {Text{f.question, "Quelmar", {5, 427}, false}, Text{f.pays_a_voir, "", {74, 459}, false},
                          Text{f.essai, "essai n°", {5, 331}, true},
                          Text{f.messageerreur, "Nombre d'erreurs : ", {5, 355}, false},
                          Text{f.Nbrerreur, "0", {116, 355}, false},
                          Text{f.messagereussi, "Nombre de bonnes réponses : ", {5, 375}, false},
                          Text{f.Nbrreussi, "0", {180, 375}, false},
                          Text{f.Label3, " réponse donnée par l'ordinateur ", {18, 395}, true},
                          Text{f.Label2, " bonne réponse ", {18, 409}, true},
                          Text{f.Label1, "Pour répondre, cliquer sur les points ", {5, 515}, false}}) {
        QCOMPARE(t.label->caption(), QString::fromUtf8(t.text));
        QCOMPARE(t.label->pos(), t.at);
        QCOMPARE(t.label->isVisible(), t.shown);
    }
    struct Button {
        TButton *button;
        const char *caption;
        QRect geometry;
        bool enabled;
    };
    for (const Button &b : {Button{f.re_commencer, "&Commencer", {5, 482, 88, 25}, true},
                            Button{f.boutonPasse, "Je &passe", {101, 482, 88, 25}, false},
                            Button{f.boutonVoir, "&Voir ---->", {5, 453, 66, 25}, false},
                            Button{f.BitBtn1, "&Fermer", {196, 481, 75, 26}, true},
                            Button{f.Button1, "À propos...", {42, 5, 75, 25}, true}}) {
        QCOMPARE(b.button->text(), QString::fromUtf8(b.caption));
        QCOMPARE(b.button->geometry(), b.geometry);
        QCOMPARE(b.button->isEnabled(), b.enabled);
        QVERIFY(b.button->isVisible());
    }
    QVERIFY(!f.BitBtn1->icon().isNull());
    QCOMPARE(f.Shape4->brushColor(), QColor(255, 0, 0));
    QCOMPARE(f.Shape3->brushColor(), QColor(0, 255, 0));
    QCOMPARE(f.Shape1->brushColor(), QColor(255, 255, 255));
    QCOMPARE(f.Shape1->pos(), QPoint(218, 513));
    QCOMPARE(f.Logo->geometry(), QRect(1, 1, 32, 32));
    QCOMPARE(f.Label4->caption(), QStringLiteral("https://quelmar.example"));
    for (int n = 1; n <= quiz::kCountryCount; ++n) {
        const quiz::Country &c = quiz::country(n);
        QCOMPARE(w.dot(n)->geometry(), QRect(c.dotLeft, c.dotTop, 9, 17));
        QCOMPARE(w.name(n)->pos(), QPoint(c.labelLeft, c.labelTop));
        QVERIFY(w.name(n)->isVisible());
    }
    // Multi-line captions stack their lines; no label wraps by itself.
    QCOMPARE(w.name(13)->height(), 3 * w.name(1)->height());
    QCOMPARE(w.name(9)->height(), 2 * w.name(1)->height());
    // The design's one entry first; what lies beyond the design follows, between separators.
    QStringList entries;
    for (QAction *a : f.PopupMenu1->actions())
        entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(entries, (QStringList{"Aide", "-", "Rejouer les pays manqués", "Réviser (0 pays)", "Répondre au clavier", "-",
                                   "Afrique de 1993 à 2011 (53 pays)", "Afrique d'aujourd'hui (54 pays)", "Région", "Questions", "Langue",
                                   "Explorer la carte", "-", "Mes progrès...", "Ma classe...", "Imprimer...",
                                   "Dire la question et le score"}));
    QVERIFY(!f.classroom->classAction()->isVisible()); // a teacher's only, once the class server says so
    QCOMPARE(f.PopupMenu1->actions().first(), f.Aide1);
    QCOMPARE(f.Aide1->text(), QStringLiteral("Aide"));
    QCOMPARE(f.Aide1->shortcut(), QKeySequence(Qt::Key_F1));
}

// Where the window goes on screens of common sizes and scales, in device-independent pixels:
// the design's place is counted from the screen's corner.
void TestMainWindow::placement_data()
{
    QTest::addColumn<QPoint>("corner"); // the screen's top-left
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("place");
    const QPoint design(58, 13), origin(0, 0);
    struct Row {
        QSize screen;
        qreal scale;
        QPoint place;
    };
    for (const Row &r : {Row{{800, 600}, 1, design}, Row{{800, 600}, 1.5, origin}, Row{{800, 600}, 2, origin},
                         Row{{800, 600}, 2.5, origin}, Row{{1280, 1024}, 1, design}, Row{{1280, 1024}, 1.5, design},
                         Row{{1280, 1024}, 2, origin}, Row{{1280, 1024}, 2.5, origin}, Row{{1920, 1080}, 1, design},
                         Row{{1920, 1080}, 1.5, design}, Row{{1920, 1080}, 2, {58, 0}}, Row{{1920, 1080}, 2.5, {58, 0}}})
        QTest::addRow("%dx%d at %g", r.screen.width(), r.screen.height(), r.scale)
            << origin << QRect(origin, (QSizeF(r.screen) / r.scale).toSize()) << r.place;
    // Panels take part of the screen; the window keeps clear of them.
    QTest::newRow("1920x1080, panel on top") << origin << QRect(0, 32, 1920, 1048) << QPoint(58, 32);
    QTest::newRow("800x600, panel at the left") << origin << QRect(48, 0, 752, 600) << design;
    QTest::newRow("800x600, panels at the left and the bottom") << origin << QRect(140, 0, 660, 560) << QPoint(140, 13);
    QTest::newRow("second screen, too short") << QPoint(1920, 0) << QRect(1920, 0, 1024, 500) << QPoint(1920 + 58, 0);
}

void TestMainWindow::placement()
{
    QFETCH(QPoint, corner);
    QFETCH(QRect, available);
    QFETCH(QPoint, place);
    const QSize window(669, 547);
    const QPoint at = toolkit::placeOnScreen(corner + QPoint(58, 13), window, available);
    QCOMPARE(at, place);
    QVERIFY(available.contains(at)); // the logo and "À propos..." are always on the screen
    const QRect whole(at, window);
    if (window.width() <= available.width())
        QVERIFY(whole.left() >= available.left() && whole.right() <= available.right());
    if (window.height() <= available.height())
        QVERIFY(whole.top() >= available.top() && whole.bottom() <= available.bottom());
}

void TestMainWindow::stackingOrder()
{
    QStringList expected{QStringLiteral("Image1")};
    auto dots = [&](std::initializer_list<int> ns) {
        for (int n : ns)
            expected << QStringLiteral("sp%1").arg(n);
    };
    auto names = [&](std::initializer_list<int> ns) {
        for (int n : ns)
            expected << QStringLiteral("lp%1").arg(n);
    };
    dots({17, 14, 18, 42, 7, 15, 6, 12, 10, 22, 32, 34, 33, 36, 21, 20, 35, 4, 3, 23, 2,
          28, 13, 37, 25, 16, 38, 27, 26, 31, 24, 29, 9, 19, 39, 8, 41, 30, 1, 5, 11, 40});
    expected << QStringList{"question", "messageerreur", "Nbrerreur", "Logo", "pays_a_voir", "Shape1",
                            "Label1", "Label2", "Shape3", "Shape4", "Label3"};
    names({11, 2, 3, 16, 4, 8, 1, 5, 27, 23, 13, 29, 25, 37, 35, 20, 21, 26, 38, 30, 22, 9,
           39, 7, 24, 31, 28, 6, 10, 12, 18, 36, 32, 34, 33, 19, 17, 14, 15});
    expected << QStringLiteral("essai");
    names({42, 40, 41});
    expected << QStringLiteral("messagereussi") << QStringLiteral("Nbrreussi");
    dots({43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54});
    names({43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54});
    expected << QStringLiteral("Label4");
    expected << QStringList{"re_commencer", "boutonPasse", "boutonVoir", "BitBtn1", "Button1"};
    expected << QStringLiteral("notice"); // what a screen reader hears of the game; it has no size
    expected << QStringLiteral("anneau"); // the keyboard's focus ring, raised over all when shown

    Windows w;
    QCOMPARE(harness::stackingOrder(&w.f()), expected);
}

void TestMainWindow::mapPicture_data()
{
    QTest::addColumn<bool>("decodedAhead");
    QTest::newRow("read by the window") << false;
    QTest::newRow("decoded on another thread meanwhile") << true;
}

void TestMainWindow::mapPicture()
{
    QFETCH(bool, decodedAhead);
    QVERIFY(QImageReader::supportedImageFormats().contains("gif"));
    QImageReader reader(QStringLiteral(":/assets/map.gif"));
    QCOMPARE(reader.format(), QByteArray("gif"));
    const QImage map = reader.read();
    QVERIFY2(!map.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(map.size(), QSize(597, 548));

    const QString missing = QStringLiteral(":/assets/no-such-picture.png");
    std::optional<toolkit::PicturePreload> preload;
    if (decodedAhead)
        preload.emplace(QList<toolkit::PictureFile>{{missing, "png"}, maps::file()});
    Windows w;
    QCOMPARE(w.f().Image1->geometry(), QRect(0, 0, 597, 548));
    QCOMPARE(w.f().Image1->picture().convertToFormat(QImage::Format_RGB32),
             map.convertToFormat(QImage::Format_RGB32));
    QVERIFY(w.f().Image1->testAttribute(Qt::WA_OpaquePaintEvent));
    // An unreadable picture stays null, decoded ahead or not; a picture already taken is read again.
    QVERIFY(toolkit::loadPicture(missing, "png").isNull());
    QCOMPARE(toolkit::loadPicture(QStringLiteral(":/assets/map.gif"), "gif").size(), QSize(597, 548));
}

void TestMainWindow::picturesForEveryRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("pixelRatio");
    QTest::newRow("1") << 1.0 << ":/assets/map.gif" << QSize(597, 548) << 1.0;
    QTest::newRow("1.25: the 2x, scaled down") << 1.25 << ":/assets/map@2x.png" << QSize(746, 685) << 1.25;
    QTest::newRow("1.5: the 2x, scaled down") << 1.5 << ":/assets/map@2x.png" << QSize(896, 822) << 1.5;
    QTest::newRow("1.75: the 2x, scaled down") << 1.75 << ":/assets/map@2x.png" << QSize(1045, 959) << 1.75;
    QTest::newRow("2") << 2.0 << ":/assets/map@2x.png" << QSize(1194, 1096) << 2.0;
    QTest::newRow("2.5: the 3x, scaled down") << 2.5 << ":/assets/map@3x.png" << QSize(1493, 1370) << 2.5;
    QTest::newRow("3") << 3.0 << ":/assets/map@3x.png" << QSize(1791, 1644) << 3.0;
    QTest::newRow("4: the 3x, the finest there is") << 4.0 << ":/assets/map@3x.png" << QSize(1791, 1644) << 3.0;
}

// Each ratio takes the drawing that suits it: the 1x GIF at 1 only, never blown up.
void TestMainWindow::picturesForEveryRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(qreal, pixelRatio);
    QCOMPARE(maps::file(quiz::Edition::Africa1993, ratio).path, file);
    const QImage map = toolkit::loadPicture(maps::pictures(), ratio, {597, 548});
    QCOMPARE(map.size(), size);
    QCOMPARE(map.devicePixelRatio(), pixelRatio);
    QCOMPARE(map.deviceIndependentSize().toSize(), QSize(597, 548));
    // Inside a country the smooth scaling keeps its fill: the Democratic Republic of the Congo.
    const QPoint inside = QPointF(QPointF(395, 321) * pixelRatio).toPoint();
    QCOMPARE(map.pixel(inside) & 0xFFFFFF, QImage(file).pixel(QPoint(395, 321) * toolkit::pictureScale(ratio)) & 0xFFFFFF);
    QCOMPARE(maps::file(quiz::Edition::Today, ratio).path, QString(file).replace(QLatin1String("map"), QLatin1String("map-today")));
}

void TestMainWindow::picturePreloadEnds()
{
    // Pictures never taken while the preload lived are read in place afterwards.
    const QString logo = QStringLiteral(":/assets/logo.png");
    { const toolkit::PicturePreload preload({{logo, "png"}}); }
    const QImage read = toolkit::loadPicture(logo, "png");
    QCOMPARE(read.size(), QSize(32, 32));
    QCOMPARE(read, toolkit::decodePicture(logo, "png"));
}

void TestMainWindow::painted()
{
    Windows w;
    w.press(w.f().re_commencer); // hides the names, so the map shows around the dots
    const QImage shot = w.f().grab().toImage();
    const QImage map = w.f().Image1->picture();
    QCOMPARE(shot.pixelColor(640, 60), QColor(0, 255, 255)); // sea right of the picture
    QCOMPARE(shot.pixelColor(300, 400), map.pixelColor(300, 400));
    for (int n : {1, 23, 30, 45}) {
        QCOMPARE(shot.pixelColor(dotPoint(n, 4, 8)), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(dotPoint(n, 4, 4)), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(dotPoint(n, 4, 12)), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(dotPoint(n, 0, 8)), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(dotPoint(n, 8, 8)), QColor(Qt::black));
        for (QPoint outside : {dotPoint(n, 4, 2), dotPoint(n, 4, 14), dotPoint(n, 0, 4), dotPoint(n, 8, 12)})
            QCOMPARE(shot.pixelColor(outside), map.pixelColor(outside));
    }
    // A right answer is painted lime.
    const int c = w.asked();
    w.clickDot(c);
    QCOMPARE(w.f().grab().toImage().pixelColor(dotPoint(c, 4, 8)), QColor(0, 255, 0));
}

void TestMainWindow::noDotHiddenByAnotherControl()
{
    // With every name shown, each dot's centre is its own, except the one that its own
    // three-line label covers by design; the labels below a dot may touch its lowest row.
    Windows w;
    for (int n = 1; n <= quiz::kCountryCount; ++n) {
        QWidget *top = w.f().childAt(harness::dotCentre(n));
        if (n == 13)
            QCOMPARE(top, static_cast<QWidget *>(w.name(13)));
        else
            QVERIFY2(top == w.dot(n), qPrintable(QStringLiteral("sp%1 under %2").arg(n).arg(top->objectName())));
    }
}

void TestMainWindow::delivery_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("popup");
    const auto L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;
    // Before the first game a dot's release only resets the score: rang goes from 0 to 1.
    QTest::newRow("shown lp13 over sp13's circle") << "new" << dotPoint(13, 4, 8) << L << "lp13" << false << false;
    QTest::newRow("sp13 below its label") << "new" << dotPoint(13, 4, 14) << L << "sp13" << true << false;
    // The descenders of "du Congo" are drawn just below the label's box, which alone takes the mouse.
    QTest::newRow("sp13 under its label's descenders") << "new" << dotPoint(13, 4, 10) << L << "sp13" << true << false;
    QTest::newRow("empty rows below a circle") << "new" << dotPoint(1, 4, 15) << L << "sp1" << true << false;
    QTest::newRow("lp8's corner under sp48") << "new" << QPoint(97, 169) << L << "sp48" << true << false;
    QTest::newRow("hidden lp13 lets sp13 answer") << "started" << dotPoint(13, 4, 8) << L << "sp13" << true << false;
    QTest::newRow("disabled dot lets the map have it") << "showing" << dotPoint(1, 4, 8) << L << "Image1" << false << false;
    QTest::newRow("legend dot") << "started" << QPoint(9, 401) << L << "Shape4" << false << false;
    QTest::newRow("legend label") << "started" << QPoint(60, 400) << L << "Label3" << false << false;
    QTest::newRow("score label") << "started" << QPoint(20, 360) << L << "messageerreur" << false << false;
    QTest::newRow("map") << "started" << QPoint(300, 400) << L << "Image1" << false << false;
    QTest::newRow("sea right of the map") << "started" << QPoint(640, 60) << L << "Form1" << false << false;
    QTest::newRow("right on a dot: answer, then menu") << "started" << dotPoint(1, 4, 8) << R << "sp1" << true << true;
    QTest::newRow("right on the map: menu") << "started" << QPoint(300, 400) << R << "Image1" << false << true;
    QTest::newRow("right on a button: menu") << "started" << QPoint(150, 494) << R << "boutonPasse" << false << true;
    QTest::newRow("right on a name label: menu") << "new" << dotPoint(13, 4, 8) << R << "lp13" << false << true;
    QTest::newRow("middle on a dot: answer") << "started" << dotPoint(1, 4, 8) << M << "sp1" << true << false;
    QTest::newRow("middle on a disabled dot") << "showing" << dotPoint(1, 4, 8) << M << "Image1" << false << false;
}

void TestMainWindow::delivery()
{
    QFETCH(QString, state);
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButton, button);
    Windows w;
    toState(w, state);
    const quiz::Quiz &g = w.game();
    const int before = state == QLatin1String("new") ? g.state().rang : g.state().nbr_erreurs + g.state().nbr_reussites;
    const QString caption = w.f().question->caption();

    PressWatcher watcher;
    w.click(at, button);
    QVERIFY(watcher.receiver);
    QTEST(watcher.receiver->objectName(), "receiver");
    const int after = state == QLatin1String("new") ? g.state().rang : g.state().nbr_erreurs + g.state().nbr_reussites;
    QTEST(after != before, "answered");
    QTEST(w.f().PopupMenu1->isVisible(), "popup");
    if (w.f().PopupMenu1->isVisible()) {
        // At the pointer, or lifted as far as the screen's bottom needs.
        const QPoint pointer = w.f().mapToGlobal(at);
        const QRect shown = w.f().PopupMenu1->geometry();
        QCOMPARE(shown.left(), pointer.x());
        QVERIFY(shown.top() == pointer.y()
                || (shown.top() < pointer.y() && shown.bottom() >= w.f().screen()->geometry().bottom() - 8));
    }
    w.f().PopupMenu1->hide();
    QFETCH(bool, answered);
    if (!answered && state != QLatin1String("new"))
        QCOMPARE(w.f().question->caption(), caption);
    QVERIFY(w.broken().isEmpty());
}

void TestMainWindow::leftPressHoldsTheDot()
{
    Windows w;
    w.press(w.f().re_commencer);
    const int c = w.asked();
    const int other = w.game().state().ordre[2];
    QTest::mousePress(w.win(), Qt::LeftButton, {}, harness::dotCentre(c));
    QTest::mouseRelease(w.win(), Qt::LeftButton, {}, harness::dotCentre(other));
    QCOMPARE(w.dot(c)->brushColor(), QColor(0, 255, 0));
    QCOMPARE(int(w.game().state().nbr_erreurs), 0);
    // Pressed on a dot, released on the map: still the dot's answer.
    const int next = w.asked();
    QTest::mousePress(w.win(), Qt::LeftButton, {}, harness::dotCentre(next));
    QTest::mouseRelease(w.win(), Qt::LeftButton, {}, QPoint(300, 400));
    QCOMPARE(w.dot(next)->brushColor(), QColor(0, 255, 0));
    // Pressed on the map, released on a dot: the map keeps the mouse, nothing happens.
    QTest::mousePress(w.win(), Qt::LeftButton, {}, QPoint(300, 400));
    QTest::mouseRelease(w.win(), Qt::LeftButton, {}, harness::dotCentre(w.asked()));
    QCOMPARE(int(w.game().state().nbr_reussites), 2);
}

void TestMainWindow::otherButtonsGoToThePointer()
{
    Windows w;
    w.press(w.f().re_commencer);
    const int c = w.asked();
    QTest::mousePress(w.win(), Qt::MiddleButton, {}, QPoint(300, 400));
    QTest::mouseRelease(w.win(), Qt::MiddleButton, {}, harness::dotCentre(c));
    QCOMPARE(w.dot(c)->brushColor(), QColor(0, 255, 0));
    const int next = w.asked();
    QTest::mousePress(w.win(), Qt::RightButton, {}, harness::dotCentre(next));
    QTest::mouseRelease(w.win(), Qt::RightButton, {}, QPoint(300, 400));
    QCOMPARE(w.dot(next)->brushColor(), QColor(Qt::white));
    QCOMPARE(int(w.game().state().nbr_reussites) + int(w.game().state().nbr_erreurs), 1);
    QVERIFY(w.f().PopupMenu1->isVisible());
    w.f().PopupMenu1->hide();
}

void TestMainWindow::pointers()
{
    Windows w;
    TForm1 &f = w.f();
    auto hand = [](QWidget *x) { return x->testAttribute(Qt::WA_SetCursor) && x->cursor().shape() == Qt::PointingHandCursor; };
    for (QWidget *x : std::initializer_list<QWidget *>{f.Logo, f.Label4, f.Shape1, f.Shape3, f.Shape4, f.re_commencer,
                                                       f.BitBtn1, f.Button1, w.dot(1), w.dot(53)})
        QVERIFY2(hand(x), qPrintable(x->objectName()));
    for (QWidget *x : std::initializer_list<QWidget *>{f.Image1, f.Label3, f.essai, w.name(1), f.boutonPasse, f.boutonVoir})
        QVERIFY2(!hand(x), qPrintable(x->objectName()));
    w.press(f.re_commencer);
    w.press(f.boutonVoir);
    QVERIFY(!hand(w.dot(1)));
    QVERIFY(hand(f.boutonPasse));
    w.press(f.re_commencer);
    QVERIFY(hand(w.dot(1)));
}

void TestMainWindow::keys_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<QString>("effect");
    const Qt::KeyboardModifiers none, alt(Qt::AltModifier), shift(Qt::ShiftModifier), ctrl(Qt::ControlModifier);
    const QString rc = QStringLiteral("re_commencer");
    QTest::newRow("new: c") << "new" << rc << Qt::Key_C << none << "start";
    QTest::newRow("new: Alt+C") << "new" << rc << Qt::Key_C << alt << "start";
    QTest::newRow("new: Shift+C") << "new" << rc << Qt::Key_C << shift << "start";
    QTest::newRow("new: Ctrl+C") << "new" << rc << Qt::Key_C << ctrl << "nothing";
    QTest::newRow("new: p") << "new" << rc << Qt::Key_P << none << "nothing";
    QTest::newRow("new: Alt+P") << "new" << rc << Qt::Key_P << alt << "nothing";
    QTest::newRow("new: v") << "new" << rc << Qt::Key_V << none << "nothing";
    QTest::newRow("new: Alt+V") << "new" << rc << Qt::Key_V << alt << "nothing";
    QTest::newRow("new: f") << "new" << rc << Qt::Key_F << none << "close";
    QTest::newRow("new: Alt+F") << "new" << rc << Qt::Key_F << alt << "close";
    QTest::newRow("new: Enter") << "new" << rc << Qt::Key_Return << none << "start";
    QTest::newRow("new: keypad Enter") << "new" << rc << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << "start";
    QTest::newRow("new: Space") << "new" << rc << Qt::Key_Space << none << "start";
    QTest::newRow("new: Enter on Fermer") << "new" << "BitBtn1" << Qt::Key_Return << none << "close";
    QTest::newRow("new: Escape") << "new" << rc << Qt::Key_Escape << none << "nothing";
    QTest::newRow("new: Escape on Fermer") << "new" << "BitBtn1" << Qt::Key_Escape << none << "nothing";
    QTest::newRow("new: F1") << "new" << rc << Qt::Key_F1 << none << "help";
    QTest::newRow("new: F1 on Fermer") << "new" << "BitBtn1" << Qt::Key_F1 << none << "help";
    QTest::newRow("new: F1 on A propos") << "new" << "Button1" << Qt::Key_F1 << none << "help";
    QTest::newRow("new: F1, no focus") << "new" << "" << Qt::Key_F1 << none << "help";
    QTest::newRow("new: Shift+F1") << "new" << rc << Qt::Key_F1 << shift << "nothing";
    QTest::newRow("new: Ctrl+F1") << "new" << rc << Qt::Key_F1 << ctrl << "nothing";
    QTest::newRow("new: Alt+F1") << "new" << rc << Qt::Key_F1 << alt << "nothing";
    QTest::newRow("first: p") << "started" << rc << Qt::Key_P << none << "pass";
    QTest::newRow("first: Alt+P") << "started" << rc << Qt::Key_P << alt << "pass";
    QTest::newRow("first: v") << "started" << rc << Qt::Key_V << none << "show";
    QTest::newRow("first: Alt+V") << "started" << rc << Qt::Key_V << alt << "show";
    QTest::newRow("first: c") << "started" << rc << Qt::Key_C << none << "restart";
    QTest::newRow("first: Enter on Je passe") << "started" << "boutonPasse" << Qt::Key_Return << none << "pass";
    QTest::newRow("first: Space on Voir") << "started" << "boutonVoir" << Qt::Key_Space << none << "show";
    QTest::newRow("first: Escape") << "started" << "boutonPasse" << Qt::Key_Escape << none << "nothing";
    QTest::newRow("first: F1 on Je passe") << "started" << "boutonPasse" << Qt::Key_F1 << none << "help";
    QTest::newRow("first: F1 on Voir") << "started" << "boutonVoir" << Qt::Key_F1 << none << "help";
}

void TestMainWindow::keys()
{
    QFETCH(QString, state);
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, mods);
    Windows w;
    OpenRecorder opened;
    toState(w, state);
    if (focus.isEmpty()) {
        if (QWidget *fw = QApplication::focusWidget())
            fw->clearFocus();
    } else {
        w.f().findChild<QWidget *>(focus)->setFocus();
    }
    const auto orderBefore = w.game().state().ordre;
    const int rangBefore = w.game().state().rang;

    w.key(key, mods);

    const quiz::Quiz &g = w.game();
    QString effect = QStringLiteral("nothing");
    if (!w.f().isVisible())
        effect = QStringLiteral("close");
    else if (!opened.calls.isEmpty())
        effect = QStringLiteral("help");
    else if (rangBefore == 0 && g.state().rang == 1)
        effect = QStringLiteral("start");
    else if (g.state().rang == 1 && g.state().ordre != orderBefore)
        effect = QStringLiteral("restart");
    else if (rangBefore == 1 && g.state().rang == 2)
        effect = g.state().nbr_erreurs == 1 ? QStringLiteral("show") : QStringLiteral("pass");
    QTEST(effect, "effect");
    if (effect == QLatin1String("help")) {
        QCOMPARE(opened.calls.size(), 1);
        QCOMPARE(opened.calls[0].target, helpfile::current());
        QCOMPARE(opened.calls[0].owner, static_cast<QWidget *>(&w.f()));
        QVERIFY(!w.f().PopupMenu1->isVisible());
    }
}

void TestMainWindow::tabOrder_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("forward");
    // The web address, a link, after the buttons.
    QTest::newRow("new") << "new" << QStringList{"BitBtn1", "Button1", "Label4", "re_commencer"};
    QTest::newRow("first question")
        << "started" << QStringList{"boutonPasse", "boutonVoir", "BitBtn1", "Button1", "Label4", "re_commencer"};
}

void TestMainWindow::tabOrder()
{
    QFETCH(QString, state);
    QFETCH(QStringList, forward);
    Windows w;
    toState(w, state);
    w.f().re_commencer->setFocus();
    QStringList seen;
    for (int i = 0; i < forward.size(); ++i) {
        w.key(Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, forward);
    // Shift+Tab walks the same ring the other way, back to the start button.
    QStringList back;
    for (int i = 0; i < forward.size(); ++i) {
        w.key(Qt::Key_Backtab, Qt::ShiftModifier);
        back << QApplication::focusWidget()->objectName();
    }
    QStringList expectedBack(forward.rbegin() + 1, forward.rend());
    expectedBack << QStringLiteral("re_commencer");
    QCOMPARE(back, expectedBack);
}

void TestMainWindow::disabledButtonLeavesNoHarmfulFocus_data()
{
    QTest::addColumn<QString>("focus");  // the button that holds the focus when it is disabled
    QTest::addColumn<QString>("before"); // keys by letter before it takes the focus: p pass, v show
    QTest::addColumn<QString>("action"); // what disables it: space*N on it, right (a dot), p (by letter)
    QTest::newRow("Je passe, its 53rd press") << "boutonPasse" << "" << "space*53";
    QTest::newRow("Je passe, right answer on the last") << "boutonPasse" << "p*52" << "right";
    QTest::newRow("Voir, its 53rd press") << "boutonVoir" << "" << "space*53";
    QTest::newRow("Voir, first answer by mouse") << "boutonVoir" << "" << "right";
    QTest::newRow("Voir, first pass by its letter") << "boutonVoir" << "" << "p";
}

void TestMainWindow::disabledButtonLeavesNoHarmfulFocus()
{
    QFETCH(QString, focus);
    QFETCH(QString, before);
    QFETCH(QString, action);
    Windows w;
    w.press(w.f().re_commencer);
    auto keys = [&](const QString &script) {
        for (const QString &word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList parts = word.split(QLatin1Char('*'));
            for (int i = 0; i < (parts.size() > 1 ? parts[1].toInt() : 1); ++i) {
                if (parts[0] == QLatin1String("right"))
                    w.clickDot(w.asked());
                else if (parts[0] == QLatin1String("space"))
                    w.key(Qt::Key_Space);
                else
                    for (QChar ch : parts[0])
                        QTest::keyClick(w.win(), ch.toLatin1());
            }
        }
    };
    keys(before);
    auto *button = w.f().findChild<QWidget *>(focus);
    button->setFocus();
    keys(action);
    QVERIFY(!button->isEnabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&w.f()));

    const harness::GameSnapshot snapshot(w);
    const QString essai = w.f().essai->caption();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        w.key(key);
        QVERIFY(w.f().isVisible());
        QVERIFY(harness::GameSnapshot(w) == snapshot);
        QCOMPARE(w.f().essai->caption(), essai);
    }
    // The next Tab starts again from the first button, and Shift+Tab from the last stop, the web
    // address, where Enter would open a page, not press a button.
    w.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.f().re_commencer));
    w.f().setFocus();
    w.key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.f().Label4));
}

void TestMainWindow::contextMenuKey()
{
    Windows w;
    w.key(Qt::Key_Menu);
    QVERIFY(w.f().PopupMenu1->isVisible());
    QCOMPARE(w.f().PopupMenu1->pos(), w.f().mapToGlobal(QPoint(0, 0)));
    w.f().PopupMenu1->hide();
}

void TestMainWindow::helpFromMenuAndKey()
{
    Windows w;
    OpenRecorder opened;
    w.click(QPoint(300, 400), Qt::RightButton);
    QMenu *menu = w.f().PopupMenu1;
    QVERIFY(menu->isVisible());
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(w.f().Aide1).center());
    QVERIFY(!menu->isVisible());
    w.key(Qt::Key_F1);
    w.key(Qt::Key_F1);
    QCOMPARE(opened.calls.size(), 3); // each request goes to the desktop anew
    for (const auto &call : opened.calls) {
        QCOMPARE(call.target, helpfile::current());
        QCOMPARE(call.owner, static_cast<QWidget *>(&w.f()));
    }
}

void TestMainWindow::helpFromAnyFolder_data()
{
    QTest::addColumn<QString>("here");     // what is Quelmar.txt in the current folder: "file", "none", "pipe"
    QTest::addColumn<QString>("places");   // "default", or the fallbacks: "missing", "temp" (a real file)
    QTest::addColumn<QString>("expected"); // what reaches the opener: "bare", "source", "temp" or "nothing"
    QTest::newRow("in the current folder") << "file" << "default" << "bare";
    QTest::newRow("current folder first, over an installed one") << "file" << "temp" << "bare";
    QTest::newRow("none here: the build tree's") << "none" << "default" << "source";
    QTest::newRow("none here: the first place that exists") << "none" << "missing temp" << "temp";
    QTest::newRow("none anywhere") << "none" << "missing" << "nothing";
    QTest::newRow("a pipe here is never handed on") << "pipe" << "default" << "source";
}

void TestMainWindow::helpFromAnyFolder()
{
    QFETCH(QString, here);
    QFETCH(QString, places);
    QFETCH(QString, expected);
    QTemporaryDir current, elsewhere;
    if (here == QLatin1String("pipe"))
        QCOMPARE(mkfifo(QFile::encodeName(current.filePath(QStringLiteral("Quelmar.txt"))).constData(), 0600), 0);
    if (here == QLatin1String("file"))
        QVERIFY(QFile::copy(QStringLiteral(QUELMAR_SOURCE_DIR "/Quelmar.txt"), current.filePath(QStringLiteral("Quelmar.txt"))));
    const QString temp = elsewhere.filePath(QStringLiteral("Quelmar.txt"));
    QVERIFY(QFile::copy(QStringLiteral(QUELMAR_SOURCE_DIR "/Quelmar.txt"), temp));
    const QStringList savedPlaces = helpfile::places();
    if (places != QLatin1String("default")) {
        helpfile::places().clear();
        for (const QString &p : places.split(QLatin1Char(' ')))
            helpfile::places() << (p == QLatin1String("temp") ? temp : elsewhere.filePath(QStringLiteral("none/Quelmar.txt")));
    }
    const QString cwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(current.path()));
    {
        Windows w;
        OpenRecorder opened;
        w.press(w.f().re_commencer);
        w.clickDot(w.asked());
        const harness::GameSnapshot before(w);
        const int windows = int(QApplication::topLevelWidgets().size());
        if (expected == QLatin1String("nothing"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^no help file: ")));
        if (here == QLatin1String("pipe"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ignoring .*Quelmar.txt: not a regular file")));
        w.key(Qt::Key_F1);
        if (expected == QLatin1String("nothing")) {
            QVERIFY(opened.calls.isEmpty()); // never a path that does not exist
        } else {
            QCOMPARE(opened.calls.size(), 1);
            const QString target = opened.calls[0].target;
            if (expected == QLatin1String("bare"))
                QCOMPARE(target, QStringLiteral("Quelmar.txt"));
            else if (expected == QLatin1String("temp"))
                QCOMPARE(QFileInfo(target).canonicalFilePath(), QFileInfo(temp).canonicalFilePath());
            else
                QCOMPARE(QFileInfo(target).canonicalFilePath(),
                         QFileInfo(QStringLiteral(QUELMAR_SOURCE_DIR "/Quelmar.txt")).canonicalFilePath());
            QVERIFY(QFileInfo(target).isFile());
        }
        QVERIFY(harness::GameSnapshot(w) == before);
        QCOMPARE(int(QApplication::topLevelWidgets().size()), windows); // no message of our own
    }
    QDir::setCurrent(cwd);
    helpfile::places() = savedPlaces;
}

void TestMainWindow::webAddress()
{
    Windows w;
    OpenRecorder opened;
    w.press(w.f().re_commencer);
    w.clickDot(w.asked());
    const harness::GameSnapshot before(w);
    const QPoint label = harness::centreOf(w.f().Label4);

    // Pressed on the label, released elsewhere: not a click.
    QTest::mousePress(w.win(), Qt::LeftButton, {}, label);
    QTest::mouseRelease(w.win(), Qt::LeftButton, {}, QPoint(300, 400));
    QCOMPARE(opened.calls.size(), 0);

    w.click(label);
    QCOMPARE(opened.calls.size(), 1);
    QCOMPARE(opened.calls[0].target, QStringLiteral("https://quelmar.example"));
    QCOMPARE(opened.calls[0].owner, static_cast<QWidget *>(&w.f()));
    QCOMPARE(QString::fromLatin1(adresse_web), w.f().Label4->caption());
    QVERIFY(harness::GameSnapshot(w) == before);
    QCOMPARE(int(w.game().state().nbr_reussites), 1);
}

// The real opener, stopped at the last step inside the process: Qt's handler of each scheme.
struct UrlCatcher : QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
    UrlCatcher()
    {
        for (const char *scheme : {"file", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~UrlCatcher() override
    {
        for (const char *scheme : {"file", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

void TestMainWindow::desktopOpenerTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("url"); // "%1" stands for the current directory
    QTest::newRow("help file, in the current directory") << "Quelmar.txt" << "file://%1/Quelmar.txt";
    QTest::newRow("web address") << "https://quelmar.example" << "https://quelmar.example";
    QTest::newRow("mail link") << "mailto:auteur@quelmar.example" << "mailto:auteur@quelmar.example";
    QTest::newRow("a name with a colon is still a file") << "a:b.txt" << "file://%1/a:b.txt";
}

void TestMainWindow::desktopOpenerTargets()
{
    QFETCH(QString, target);
    QFETCH(QString, url);
    UrlCatcher catcher;
    toolkit::shellOpen(nullptr, target.toUtf8().constData());
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls[0].toString(), url.replace(QLatin1String("%1"), QDir::currentPath()));
}

void TestMainWindow::closeButtonEndsProgram_data()
{
    QTest::addColumn<bool>("aboutShown");
    QTest::newRow("alone") << false;
    QTest::newRow("with the About window shown") << true;
}

void TestMainWindow::closeButtonEndsProgram()
{
    QFETCH(bool, aboutShown);
    Windows w;
    w.press(w.f().re_commencer);
    if (aboutShown)
        w.press(w.f().Button1);
    QCOMPARE(w.form2->isVisible(), aboutShown);
    // Inside the real event loop, the close button must end it, About window or not.
    QTimer::singleShot(0, &w.f(), [&] { w.press(w.f().BitBtn1); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!w.f().isVisible());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
