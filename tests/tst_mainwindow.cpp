// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a user first sees it: layout, place on the screen, stacking, the map's
// pictures at every ratio, and what is painted.
#include "TImage.h"
#include "classroom.h"
#include "harness.h"
#include "picture.h"
#include "screenplace.h"

#include <QImageReader>

#include <optional>

using harness::Windows;
using harness::dotPoint;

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
                                   "Explorer la carte", "Défi chrono", "Toute la classe", "-", "Mes progrès...", "Ma classe...", "Records de la classe...", "Imprimer...",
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
    expected << QStringLiteral("chrono"); // a challenge's running time, hidden otherwise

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

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
