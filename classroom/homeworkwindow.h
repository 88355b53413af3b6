// SPDX-License-Identifier: GPL-3.0-or-later
// "Devoirs": a teacher's window, opened from "Ma classe", to set a piece of work for a class and
// see, for each piece, who has done it, who has tried and who has not started; a CSV export.
// Every exchange goes to the link's thread and comes back queued: the window never waits.
#pragma once

#include "homework.h"

#include <QWidget>

#include <array>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace record {
class ClassLink;
}

class HomeworkWindow : public QWidget {
    Q_OBJECT
public:
    HomeworkWindow(record::ClassLink *link, QWidget *owner);

    // Shown in front for these classes, the one chosen first, and read again.
    void showFor(const QStringList &classes, const QString &chosen);
    void refresh();
    // Whether an answer of the server is awaited.
    bool reading() const { return pending_ > 0; }
    void show(const record::WorkView &view);
    // The form's work, checked here first and then by the server.
    void setWorkClick();
    void exportClick();
    QByteArray csv() const;
    record::Work formWork() const;
    static QString problemText(record::WorkProblem problem);
    static QString describe(const record::Work &work);

    QComboBox *classBox = nullptr, *editionBox = nullptr, *regionBox = nullptr, *kindBox = nullptr, *wayBox = nullptr,
              *goalBox = nullptr;
    QSpinBox *errorsBox = nullptr;
    QDateEdit *dueEdit = nullptr;
    QTreeWidget *work = nullptr;
    QLabel *status = nullptr;
    QPushButton *setButton = nullptr, *refreshButton = nullptr, *exportButton = nullptr, *closeButton = nullptr;

signals:
    void workSet();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void fitErrors();

    std::array<QLabel *, 8> fieldLabels_{};
    record::ClassLink *link_;
    QWidget *owner_;
    record::WorkView view_;
    bool filling_ = false;
    int pending_ = 0;
};
