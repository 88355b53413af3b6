// SPDX-License-Identifier: GPL-3.0-or-later
// The storm: random real input on the windows from a seeded stream, and its check after every
// event that the board still shows what the rules hold.
#pragma once

#include "harness.h"
#include "shell.h"
#include "windowdrag.h"

#include <QKeySequence>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <deque>
#include <map>
#include <random>

// What one event was, kept for the failure message.
struct Step {
    enum Kind { Press, Release, DoubleClick, Move, Key } kind;
    QWindow *window;
    Qt::MouseButton button;
    QPoint pos;
    int key;
    Qt::KeyboardModifiers mods;
    QString windowName = {};

    QString describe() const
    {
        const char *names[] = {"press", "release", "double-click", "move", "key"};
        QString s = QString::fromLatin1(names[kind]) + QStringLiteral(" in ") + windowName + QLatin1Char(':');
        if (kind == Key)
            return s + QLatin1Char(' ') + QKeySequence(key | mods.toInt()).toString();
        if (kind != Move)
            s += QStringLiteral(" button %1").arg(int(button));
        return s + QStringLiteral(" at %1,%2").arg(pos.x()).arg(pos.y());
    }
};

class Storm {
public:
    Storm(std::uint64_t seed, harness::Windows &w) : rng_(seed), w_(w)
    {
        // The order of each game comes from the storm's stream, so a seed replays everything.
        w_.f().session().setSeedSource([this] { return rng_(); });
        toolkit::setOpener([this](QWidget *owner, const QString &target) { record(owner, target); });
        // The desktop moves the window on a drag, out of the process: here it stays put.
        toolkit::setSystemMove([this](QWindow *) {
            ++visits[QStringLiteral("entered: window dragged")];
            return true;
        });
    }
    ~Storm()
    {
        toolkit::setOpener({});
        toolkit::setSystemMove({});
    }

    // Sends one random event; returns what went wrong, or an empty string.
    QString step();
    QString broken();
    void releaseAll();

    std::map<QString, long> visits; // states and effects seen, so a storm cannot pass empty
    std::deque<Step> recent;

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return pick(100) < percent; }
    QPoint inside(const QRect &r) { return {r.left() + pick(r.width()), r.top() + pick(r.height())}; }
    int anyCountry()
    {
        const auto &all = w_.game().boardCountries();
        return all[std::size_t(pick(int(all.size())))];
    }

    QPoint mainPoint();
    QPoint aboutPoint();
    QWindow *mouseWindow();
    QPoint pointIn(QWindow *win);
    void mouse();
    QString key();
    void send(const Step &s);
    void record(QWidget *owner, const QString &target);
    QString stateName();

    std::mt19937_64 rng_;
    harness::Windows &w_;
    Qt::MouseButtons held_;
    QPointer<QWindow> grab_; // the window that holds the mouse while a button is down
    QString grabName_;
    QString openerError_;
    int helpRequests_ = 0;
    QString lastState_;
    bool aboutShown_ = false;
    bool popupShown_ = false;
    bool progressShown_ = false;
    bool lastToday_ = false;
    quiz::Region lastRegion_ = quiz::Region::All;
    quiz::QuestionKind lastKind_ = quiz::QuestionKind::Countries;
    bool lastExploring_ = false;
};
