// SPDX-License-Identifier: GPL-3.0-or-later
// "Ma classe": for a teacher, a window of its own over the class server. For the chosen class:
// the map coloured by the share of its pupils who know each country, the pupils with their
// games, last activity and counts, and the countries most missed; filters by edition, region,
// kind of question, way of answering and dates; a CSV export. Every read goes to the sender's thread and comes
// back by a signal, so the window never waits for the network.
#pragma once

#include "classserver.h"

#include <QWidget>

#include <array>
#include <memory>

class GameSession;
class HomeworkWindow;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace progress {
class ProgressMap;
}

class ClassWindow : public QWidget {
    Q_OBJECT
public:
    // owner: the window it stays over, as its transient parent.
    ClassWindow(record::ClassLink &link, GameSession &session, QWidget *owner);
    ~ClassWindow() override;

    // Shown, in front, on the session's edition, kind of question and way of answering, and read again.
    void showClass();
    // Asks the server again with the filters shown; the window goes on meanwhile.
    void refresh();
    void show(const record::ClassView &view);
    void exportClick();
    void exportTo(const QString &path);
    QByteArray csv() const;

    QComboBox *classBox = nullptr, *editionBox = nullptr, *regionBox = nullptr, *kindBox = nullptr, *wayBox = nullptr;
    QCheckBox *datesBox = nullptr; // off: the whole year the server keeps
    QDateEdit *fromEdit = nullptr, *toEdit = nullptr;
    progress::ProgressMap *map = nullptr;
    QTreeWidget *pupils = nullptr, *missed = nullptr;
    QLabel *status = nullptr;
    QPushButton *refreshButton = nullptr, *exportButton = nullptr, *closeButton = nullptr, *homeworkButton = nullptr;
    // "Devoirs", opened by its button for the classes read last.
    void showHomework();
    HomeworkWindow *homeworkWindow() const { return homework_.get(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    record::ClassFilter filter() const;
    void retranslate();

    std::array<QLabel *, 7> fieldLabels_{};
    std::array<QLabel *, 4> legendLabels_{}, swatches_{};

    record::ClassLink &link_;
    GameSession &session_;
    QWidget *owner_;
    record::ClassView view_;
    bool filling_ = false;
    std::unique_ptr<HomeworkWindow> homework_;
};
