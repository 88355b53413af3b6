// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real main window with real mouse and key events, and reads back what it shows.
#pragma once

#include "TButton.h"
#include "TLabel.h"
#include "TShape.h"
#include "Unit1.h"
#include "Unit2.h"
#include "countries.h"
#include "gamesession.h"
#include "learning.h"
#include "maps.h"
#include "popupmenu.h"
#include "progress.h"
#include "quelmar.h"
#include "script.h"

#include "settingsfile.h"
#include "shell.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>
#include <set>

namespace harness {

inline QPoint dotCentre(int n)
{
    const quiz::Country &c = quiz::country(n, quiz::Edition::Today); // the same places in both editions
    return {c.dotLeft + 4, c.dotTop + 8};
}

// A point of dot n, counted from its rectangle's top-left corner.
inline QPoint dotPoint(int n, int dx, int dy)
{
    const quiz::Country &c = quiz::country(n);
    return {c.dotLeft + dx, c.dotTop + dy};
}

inline QPoint centreOf(const QWidget *w)
{
    return w->geometry().center();
}

// The seeds of every game the tests play: fixed, so that a run never fails by chance, and
// printed, so that QUELMAR_TEST_SEED=<n> replays a run or tries others.
inline std::uint64_t nextSeed()
{
    static std::uint64_t seed = [] {
        bool ok = false;
        const std::uint64_t base = qEnvironmentVariable("QUELMAR_TEST_SEED").toULongLong(&ok);
        const std::uint64_t first = ok ? base : 1;
        qInfo("game orders from seed %llu on (QUELMAR_TEST_SEED)", qulonglong(first));
        return first;
    }();
    return seed++;
}

// The tests' settings live in a folder of their own, never the user's; empty at the start.
inline QString settingsHome()
{
    static QTemporaryDir dir;
    static const bool set = [] {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
        return true;
    }();
    (void)set;
    return dir.path();
}

// Each new window reads the settings as a new run of the program would.
inline bool freshSettings()
{
    settingsHome();
    toolkit::SettingsFile::reloadUser();
    return true;
}

inline QString settingsFile()
{
    return settingsHome() + QStringLiteral("/Quelmar/Quelmar.conf");
}

// The tests' record of play lives in a folder of its own too ($XDG_DATA_HOME), empty at the start.
inline QString dataHome()
{
    static QTemporaryDir dir;
    static const bool set = [] {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
        return true;
    }();
    (void)set;
    return dir.path();
}

inline QString recordFile()
{
    return dataHome() + QStringLiteral("/Quelmar/progres.sqlite");
}

inline void removeRecord()
{
    QDir(dataHome() + QStringLiteral("/Quelmar")).removeRecursively();
}

// Every accessible name and description below node, each under the path of object names to it.
inline void collectAccessible(const QString &path, QAccessibleInterface *node, QMap<QString, QString> &texts, int depth = 0)
{
    if (!node || depth > 8)
        return;
    texts[path + QStringLiteral(":name")] = node->text(QAccessible::Name);
    texts[path + QStringLiteral(":description")] = node->text(QAccessible::Description);
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        const QObject *o = child ? child->object() : nullptr;
        collectAccessible(path + QLatin1Char('/') + (o && !o->objectName().isEmpty() ? o->objectName() : QString::number(i)),
                          child, texts, depth + 1);
    }
}

// One run of the program, reached through its main window as through a pointer.
struct Program {
    Program() : app(std::make_unique<Quelmar>()) {}
    Program(std::nullptr_t) {} // none: a test that could not start one
    explicit operator bool() const { return bool(app); }
    std::unique_ptr<Quelmar> app;
    TForm1 *operator->() const { return &app->window(); }
    TForm1 &operator*() const { return app->window(); }
    TForm1 *get() const { return &app->window(); }
};

struct Windows {
    bool privateSettings = freshSettings();
    bool privateData = !dataHome().isEmpty();
    std::unique_ptr<Quelmar> app = std::make_unique<Quelmar>(); // as start-up makes it
    QPointer<TForm1> form1 = &app->window();
    QPointer<TForm2> form2 = &app->about();

    Windows()
    {
        form1->session().setSeedSource(nextSeed);
        form1->show();
        form1->activateWindow();
        if (!QTest::qWaitForWindowActive(form1.get()))
            qWarning("main window not active");
    }

    TForm1 &f() { return *form1; }
    const quiz::Quiz &game() { return form1->game(); }
    QWindow *win() { return form1->windowHandle(); }

    // Country asked now.
    int asked() { return game().state().ordre[std::size_t(game().state().rang)]; }

    void click(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(win(), b, {}, p); }
    void clickDot(int n, Qt::MouseButton b = Qt::LeftButton)
    {
        if (QWidget *top = form1->childAt(dotCentre(n)); top != dot(n) && dot(n)->isEnabled())
            qWarning("dot %d is covered by %s", n, top ? qPrintable(top->objectName()) : "nothing");
        click(dotCentre(n), b);
        if (b == Qt::RightButton)
            form1->PopupMenu1->hide();
    }
    void press(QWidget *w) { click(centreOf(w)); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(win(), k, m); }

    // Presses the start button until the game asks this country first.
    bool startAsking(int country)
    {
        for (int i = 0; i < 5000; ++i) {
            press(form1->re_commencer);
            if (asked() == country)
                return true;
        }
        return false;
    }

    // A white dot that is not the one asked; 0 when there is none.
    int otherWhiteDot()
    {
        for (int n : game().boardCountries())
            if (n != asked() && dot(n)->brushColor() == Qt::white)
                return n;
        return 0;
    }

    TShape *dot(int n) { return form1->dot(n); }
    TLabel *name(int n) { return form1->nameLabel(n); }

    int dotsOf(QColor c)
    {
        int count = 0;
        for (int n : game().boardCountries())
            count += dot(n)->brushColor() == c;
        return count;
    }
    int enabledDots()
    {
        int count = 0;
        for (int n : game().boardCountries())
            count += dot(n)->isEnabled();
        return count;
    }
    int shownNames()
    {
        int count = 0;
        for (int n : game().boardCountries())
            count += name(n)->isVisible();
        return count;
    }

    // What the rules promise after every step; returns an empty string when all hold.
    QString broken()
    {
        const quiz::Quiz &g = game();
        if (dotsOf(QColor(0, 255, 0)) != g.state().nbr_reussites)
            return QStringLiteral("lime dots %1 != nbr_reussites %2").arg(dotsOf(QColor(0, 255, 0))).arg(g.state().nbr_reussites);
        if (dotsOf(Qt::red) != g.state().nbr_erreurs)
            return QStringLiteral("red dots %1 != nbr_erreurs %2").arg(dotsOf(Qt::red)).arg(g.state().nbr_erreurs);
        if (g.state().rang < 0 || g.state().rang > g.gameLength() + 1)
            return QStringLiteral("rang %1 out of range").arg(g.state().rang);
        // In whichever language the storm's menu choices left it.
        const bool started = form1->re_commencer->text() != QString::fromUtf8(quiz::phrases(form1->session().language()).start);
        if (!started)
            return {};
        const std::set<int> seen(g.state().ordre.begin() + 1, g.state().ordre.end());
        const auto &list = g.gameCountries();
        if (g.state().ordre.size() != list.size() + 1 || seen != std::set<int>(list.begin(), list.end()))
            return QStringLiteral("ordre is not a permutation of the game's countries");
        for (int n : game().boardCountries()) {
            const bool red = dot(n)->brushColor() == Qt::red;
            if (g.state().noms_montres[std::size_t(n)] != red)
                return QStringLiteral("noms_montres[%1] != dot red").arg(n);
            if (name(n)->isVisible() != red)
                return QStringLiteral("name %1 shown != dot red").arg(n);
        }
        return {};
    }
};

// Stands in for the desktop's opener: records each request instead of starting a program.
struct OpenRecorder {
    struct Call {
        QWidget *owner;
        QString target;
    };
    QList<Call> calls;
    toolkit::Opener previous;

    OpenRecorder()
    {
        previous = toolkit::setOpener([this](QWidget *owner, const QString &target) { calls.append({owner, target}); });
    }
    ~OpenRecorder() { toolkit::setOpener(previous); }
};

// Remembers which widget a mouse press was first delivered to.
struct PressWatcher : QObject {
    QPointer<QWidget> receiver;
    PressWatcher() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && !receiver && watched->isWidgetType())
            receiver = static_cast<QWidget *>(watched);
        return false;
    }
};

// Repaints are posted; two rounds deliver them and whatever they post in turn.
inline void settle()
{
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The offscreen platform warns at every show of a window or the popup that it cannot raise or grab.
inline void quietPlatform()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
            return;
        previous(type, context, message);
    });
}

// What a game shows, to check that an action outside the quiz left it alone.
struct GameSnapshot {
    std::vector<std::int32_t> ordre;
    int rang, errors, rights;
    QString question;

    explicit GameSnapshot(Windows &w)
        : ordre(w.game().state().ordre), rang(w.game().state().rang), errors(w.game().state().nbr_erreurs),
          rights(w.game().state().nbr_reussites), question(w.f().question->caption())
    {
    }
    bool operator==(const GameSnapshot &) const = default;
};

// The share of a label's width that its most covered row of device pixels paints in the text
// colour: an underline across the whole text gives 1, text alone much less.
inline double underlineCover(TLabel *label)
{
    const QImage img = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb colour = label->fontColour().rgb() & 0xFFFFFF;
    double best = 0;
    for (int y = img.height() / 2; y < img.height(); ++y) {
        int hits = 0;
        for (int x = 0; x < img.width(); ++x)
            hits += (img.pixel(x, y) & 0xFFFFFF) == colour;
        best = std::max(best, double(hits) / img.width());
    }
    return best;
}

// The child controls of a window by name, bottom first. The companion that draws a label's ink
// past its box counts as part of the label when it lies right above it, as it must.
inline QStringList stackingOrder(const QWidget *window)
{
    QStringList names;
    const TLabel *label = nullptr;
    for (QObject *child : window->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow())
            continue;
        if (!label || w != label->overhang())
            names << w->objectName();
        label = qobject_cast<const TLabel *>(w);
    }
    return names;
}

// Runs one step of a little script: start, right, wrong, settled, pass, show, dot (dot 1),
// each optionally repeated as "pass*52".
inline void run(Windows &w, const QString &script)
{
    for (const QString &step : scriptSteps(script)) {
        if (step == QLatin1String("start"))
            w.press(w.f().re_commencer);
        else if (step == QLatin1String("pass"))
            w.press(w.f().boutonPasse);
        else if (step == QLatin1String("show"))
            w.press(w.f().boutonVoir);
        else if (step == QLatin1String("right"))
            w.clickDot(w.asked());
        else if (step == QLatin1String("wrong")) {
            const int other = w.otherWhiteDot();
            QVERIFY2(other != 0, "no white dot left to answer wrong with");
            w.clickDot(other);
        }
        else if (step == QLatin1String("dot"))
            w.clickDot(1);
        else if (step == QLatin1String("settled")) {
            for (int n : w.game().boardCountries())
                if (n != w.asked() && w.dot(n)->brushColor() != Qt::white) {
                    w.clickDot(n);
                    break;
                }
        } else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        const QString broken = w.broken();
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("after %1: %2").arg(step, broken)));
    }
}

// Opens "Mes progrès" from the menu's action, as a pupil does, and waits for it to show.
inline ProgressWindow *openProgress(Windows &w)
{
    w.f().learning->progressAction()->trigger();
    ProgressWindow *p = w.f().learning->progressWindow();
    if (p)
        (void)QTest::qWaitForWindowExposed(p);
    return p;
}

} // namespace harness
