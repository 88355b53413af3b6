// SPDX-License-Identifier: GPL-3.0-or-later
// The game's state table: what each move leaves after a few others. The rules alone and the
// real window are both held to these rows.
#pragma once

#include "quiz.h"

#include <QTest>

#include <vector>

namespace transitions {

using quiz::Phase;

struct Row {
    const char *name;
    const char *setup, *event; // scripts of steps
    Phase phase;
    int rang, errors, rights;
    const char *essai;
    bool dotsOn, passOn, voirOn;
    const char *question;  // "hidden", "ask" (the question line of the asked country) or the text
    const char *paysAVoir; // "hidden", "ask" (the asked country's text) or the text
};

inline const std::vector<Row> &rows()
{
    static const std::vector<Row> table{
        {"not started, dot", "", "dot", Phase::NotStarted, 1, 0, 0, "essai n°", true, false, false, "hidden", "hidden"},
        {"first start", "", "start", Phase::Asking, 1, 0, 0, "essai n°", true, true, true, "ask", "ask"},
        {"first question, start", "start", "start", Phase::Asking, 1, 0, 0, "essai n°", true, true, true, "ask", "ask"},
        {"first question, right", "start", "right", Phase::Asking, 2, 0, 1, "essai n°1", true, true, false, "ask", "ask"},
        {"first question, wrong", "start", "wrong", Phase::Asking, 2, 1, 0, "essai n°1", true, true, false, "ask", "ask"},
        {"first question, pass", "start", "pass", Phase::Asking, 2, 0, 0, "essai n° 1", true, true, false, "ask", "ask"},
        {"first question, show", "start", "show", Phase::Showing, 2, 1, 0, "essai n°", false, true, true, "hidden", "ask"},
        {"answering, right", "start right", "right", Phase::Asking, 3, 0, 2, "essai n°1", true, true, false, "ask", "ask"},
        {"answering, right on last", "start pass*52", "right", Phase::Finished, 54, 0, 1, "essai n° 1", false, false, false, "Le jeu est terminé.", "Fin"},
        {"answering, wrong", "start pass", "wrong", Phase::Asking, 3, 1, 0, "essai n° 1", true, true, false, "ask", "ask"},
        {"answering, wrong on last", "start pass*52", "wrong", Phase::Finished, 53, 1, 0, "essai n° 1", false, false, false, "Le jeu est terminé.", "Fin"},
        {"answering, lime dot", "start right", "settled", Phase::Asking, 2, 0, 1, "essai n°1", true, true, false, "ask", "ask"},
        {"answering, red dot", "start wrong", "settled", Phase::Asking, 2, 1, 0, "essai n°1", true, true, false, "ask", "ask"},
        {"answering, pass", "start pass", "pass", Phase::Asking, 3, 0, 0, "essai n° 1", true, true, false, "ask", "ask"},
        {"answering, pass on last", "start pass*52", "pass", Phase::Finished, 53, 0, 0, "essai n° 1", false, false, false, "Le jeu est terminé.", "Fin"},
        {"showing, show", "start show", "show", Phase::Showing, 3, 2, 0, "essai n°", false, true, true, "hidden", "ask"},
        {"showing, show on last", "start show*52", "show", Phase::Finished, 54, 53, 0, "essai n°", false, false, false, "hidden", "hidden"},
        {"showing, pass", "start show", "pass", Phase::Showing, 3, 1, 0, "essai n°", false, true, true, "hidden", "ask"},
        {"showing, pass on last", "start show pass*51", "pass", Phase::Finished, 53, 1, 0, "essai n°", false, false, false, "hidden", "Fin"},
        {"answering, restart", "start right wrong", "start", Phase::Asking, 1, 0, 0, "essai n°1", true, true, true, "ask", "ask"},
        {"showing, restart", "start show show", "start", Phase::Asking, 1, 0, 0, "essai n°", true, true, true, "ask", "ask"},
        {"finished, restart", "start pass*53", "start", Phase::Asking, 1, 0, 0, "essai n° 1", true, true, true, "ask", "ask"},
        {"finished, dot", "start pass*53", "dot", Phase::Finished, 53, 0, 0, "essai n° 1", false, false, false, "Le jeu est terminé.", "Fin"},
    };
    return table;
}

// The table's columns, the phase among them only where the test reads it.
inline void addColumns(bool withPhase)
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("event");
    if (withPhase)
        QTest::addColumn<Phase>("phase");
    QTest::addColumn<int>("rang");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("rights");
    QTest::addColumn<QString>("essai");
    QTest::addColumn<bool>("dotsOn");
    QTest::addColumn<bool>("passOn");
    QTest::addColumn<bool>("voirOn");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("paysAVoir");
}

inline void addRows(bool withPhase)
{
    for (const Row &r : rows()) {
        QTestData &row = QTest::newRow(r.name) << QString::fromUtf8(r.setup) << QString::fromUtf8(r.event);
        if (withPhase)
            row << r.phase;
        row << r.rang << r.errors << r.rights << QString::fromUtf8(r.essai) << r.dotsOn << r.passOn << r.voirOn
            << QString::fromUtf8(r.question) << QString::fromUtf8(r.paysAVoir);
    }
}

} // namespace transitions
