// SPDX-License-Identifier: GPL-3.0-or-later
// "Imprimer...": a window of its own that makes paper for the class, a blank map, its key or
// the pupil's revision sheet, saved as a PDF or sent to a printer. It starts from the game's
// choices (edition, region) and lets each be changed; it reads the game only through what it
// is handed.
#pragma once

#include "paper.h"
#include "printing.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;

struct PaperInputs {
    quiz::Edition edition = quiz::Edition::Africa1993;
    quiz::Region region = quiz::Region::All;
    paper::Questions questions = paper::Questions::Countries;
    std::function<std::vector<int>(quiz::Edition)> due; // the countries due for review now
    std::function<std::vector<int>()> missed;            // those the last finished game missed
    std::function<toolkit::ScaledPicture(quiz::Edition)> mapPictures;
};

class PrintWindow : public QWidget {
    Q_OBJECT
public:
    explicit PrintWindow(PaperInputs inputs);
    ~PrintWindow() override;

    // The page as chosen now.
    paper::Page page() const;

    // "Enregistrer en PDF..." asks where with a save dialog, then writes there; "Imprimer..."
    // opens the print dialog, then prints. Neither waits in a loop of its own.
    void saveClick();
    bool saveTo(const QString &path);
    void printClick();
    bool printTo(QPrinter &printer);

    QComboBox *sheet = nullptr, *edition = nullptr, *region = nullptr, *questions = nullptr;
    QComboBox *source = nullptr, *paperSize = nullptr;
    QCheckBox *toWrite = nullptr; // the revision sheet leaves its names to write
    QLabel *preview = nullptr, *status = nullptr;
    QPushButton *saveButton = nullptr, *printButton = nullptr, *closeButton = nullptr;

    // The revision's counts and the preview again, as the game has them now.
    void refresh();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    // The message under the choices; one made by a function is made again on a change of language.
    void say(const QString &text);
    void say(std::function<QString()> text);
    printing::Job printJob();
    std::vector<int> revisionCountries() const;

    PaperInputs inputs_;
    std::array<QLabel *, 6> labels_{}; // the choices' labels, in their order
    std::function<QString()> message_;
};
