// SPDX-License-Identifier: GPL-3.0-or-later
// "Où est Niamey ?": the names on the map are the capitals', each with a mark at the city's true
// place. The French names' places leave every mark and name clear; a name of another length or
// script is moved to the nearest place that does too.
#pragma once

#include "asker.h"

class CapitalMarks;

class CapitalAsker : public Asker {
public:
    // Makes the marks, over the dots and the names and under parts.topmost.
    explicit CapitalAsker(BoardParts parts);
    bool namesAsBuilt(quiz::Language) const override { return false; }
    void showNames(quiz::Edition edition, quiz::Language language) override;
    void nameShown(int country, bool shown) override;
    void leave() override;
    QString namingQuestion() const override;

private:
    void keepApart(quiz::Edition edition);
    CapitalMarks *marks_; // a child of the board
};
