// SPDX-License-Identifier: GPL-3.0-or-later
// "Mes progrès": the map of the board's edition with each country's dot coloured by how well
// it is known, the figures, the last games and their scores, the export for a teacher and the
// way to forget everything. A window of its own beside the main one, which stays usable: a
// pupil may keep it open and watch the map change while playing.
#pragma once

#include "record.h"

#include <QImage>
#include <QWidget>

#include <array>


class GameSession;
class Learning;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace progress {

// The four levels, light to dark so that they read apart in greyscale too.
QColor levelColour(record::Level level);

// The map with a dot per country of the edition.
class ProgressMap : public QWidget {
    Q_OBJECT
public:
    explicit ProgressMap(QWidget *parent);
    // Also what it tells a screen reader, in the language shown: called again when that changes.
    void show(quiz::Edition edition, const QList<record::CountryProgress> &rows);
    const QList<record::CountryProgress> &rows() const { return rows_; }
    quiz::Edition edition() const { return edition_; }
    // How many countries it shows at each level, by the level's number.
    std::array<int, 4> counts() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    quiz::Edition edition_ = quiz::Edition::Africa1993;
    QList<record::CountryProgress> rows_;
    QImage map_;
    qreal mapRatio_ = 0;
    quiz::Edition mapEdition_ = quiz::Edition::Africa1993;
};

// The share of right answers over the last games, oldest first.
class ScoreChart : public QWidget {
    Q_OBJECT
public:
    explicit ScoreChart(QWidget *parent);
    void show(const QList<int> &percents);
    const QList<int> &percents() const { return percents_; }
    QSize sizeHint() const override { return {320, 110}; }
    // Where the line is drawn; the shares are written on its left.
    QRectF plotRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<int> percents_;
};

} // namespace progress

class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    // owner: the window it stays over, as its transient parent.
    ProgressWindow(Learning &learning, GameSession &session, QWidget *owner);

    // Shown, in front, with what the record holds now.
    void showProgress();
    void refresh();

    // "Exporter..." asks where with a save dialog, then writes there; "Effacer mes progrès"
    // asks first. Neither waits in a loop of its own: the window goes on while they ask.
    void exportClick();
    void exportTo(const QString &path);
    void clearClick();

    progress::ProgressMap *map = nullptr;
    progress::ScoreChart *chart = nullptr;
    QLabel *legend[4] = {};
    QComboBox *questions = nullptr; // the kind of question shown, the game's by default
    quiz::QuestionKind shownKind() const;
    QComboBox *ways = nullptr; // how they were answered, the game's way by default
    quiz::AnswerWay shownWay() const;
    QLabel *figures = nullptr;
    QLabel *status = nullptr;
    QTreeWidget *games = nullptr;
    QPushButton *exportButton = nullptr, *clearButton = nullptr, *closeButton = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    // Every text made of what refresh() read, in the language shown; the games' rows are those
    // already listed, so that a change of language keeps their selection and scroll.
    void showTexts();
    void showStatus();

    Learning &learning_;
    GameSession &session_;
    QWidget *owner_;
    bool refreshPending_ = false;
    QLabel *title_ = nullptr, *questionsLabel_ = nullptr, *waysLabel_ = nullptr, *gamesTitle_ = nullptr;

    // What refresh() read.
    record::Figures figures_;
    QList<record::GameSummary> last_;
    // What the status line says: the record's state, or the last export's outcome.
    enum class Said { Record, Exported, Failed } said_ = Said::Record;
    QString exported_, failure_;
};
