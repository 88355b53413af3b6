// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window adds for learning that lasts: every answer of its games goes to the
// record, "Réviser (N pays)" starts a game over the countries due, and "Mes progrès..." opens
// the progress window. The main window only places the two menu entries.
#pragma once

#include "game.h"
#include "record.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace record {
class ClassLink;
}

class QAction;
class TForm1;
class ProgressWindow;
class ClassWindow;

class Learning : public QObject, public quiz::GameListener {
    Q_OBJECT
public:
    explicit Learning(TForm1 &form);
    ~Learning() override;

    QAction *reviewAction() const { return review_; }
    QAction *progressAction() const { return progress_; }
    // "Ma classe...": shown only once the class server says the login is a teacher's.
    QAction *classAction() const { return class_; }
    void showClass();
    ClassWindow *classWindow() const;

    // The record, opened on first use; start-up opens it once the window is drawn.
    record::Record &record();
    // Milliseconds since 1970, UTC; tests may set another clock.
    static std::function<qint64()> &clock();

    // "Réviser (N pays)": the number of countries due now in the board's edition.
    void refreshReview();
    void startReview();
    // The board shows another edition: its review count and its progress.
    void editionChanged();
    void showProgress();
    ProgressWindow *progressWindow() const;
    // The class server's link, once started where a "quelmar" service exists; null otherwise.
    record::ClassLink *classLink() const { return link_.get(); }
    void startClassLink();

    void gameStarted(quiz::Edition edition, quiz::GameKind kind, const std::vector<int> &countries) override;
    void questionPut(int country) override;
    void answered(int country, quiz::Outcome outcome) override;
    void gameEnded() override;

signals:
    // An answer is in the file, committed.
    void answerKept(qint64 id, int country, quiz::Outcome outcome);
    // The record changed: an answer, a game's end, or everything forgotten.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TForm1 &form_;
    record::Record record_;
    std::unique_ptr<record::ClassLink> link_; // goes before the record it reads
    QElapsedTimer sinceQuestion_;
    QAction *review_ = nullptr;
    QAction *progress_ = nullptr;
    QPointer<ProgressWindow> window_;
    QAction *class_ = nullptr;
    QPointer<ClassWindow> classWindow_;
};
