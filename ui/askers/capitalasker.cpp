// SPDX-License-Identifier: GPL-3.0-or-later
#include "capitalasker.h"

#include "TLabel.h"
#include "capitalmarks.h"
#include "capitals.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

CapitalAsker::CapitalAsker(BoardParts parts) : Asker(std::move(parts)), marks_(new CapitalMarks(this->parts().board))
{
    marks_->stackUnder(this->parts().topmost); // over the dots and the names, which never cover a mark
    marks_->show();
}

void CapitalAsker::showNames(quiz::Edition e, quiz::Language language)
{
    marks_->setEdition(e);
    const int boardWidth = parts().board->width();
    for (int n : quiz::editionCountries(e)) {
        TLabel *label = parts().name(n);
        auto [left, top] = quiz::capitalLabelPlace(n, e);
        label->setCaption(QString::fromUtf8(quiz::capitalName(n, e, language)));
        if (language != quiz::Language::French) {
            // The places were chosen for the French names: keep a translated one on the same
            // side of its mark, against it where the French one was.
            const int frenchWidth = label->widthFor(QString::fromUtf8(quiz::capitalName(n, e)));
            const QRect mark = CapitalMarks::markRect(n, e);
            if (left + frenchWidth <= mark.left())
                left += frenchWidth - label->width();
            else if (left <= mark.right())
                left += (frenchWidth - label->width()) / 2;
            left = std::clamp(left, 0, std::max(0, boardWidth - label->width()));
        }
        label->move(left, top);
        marks_->setShown(n, !label->isHidden());
    }
    if (language != quiz::Language::French)
        keepApart(e);
}

void CapitalAsker::nameShown(int country, bool shown)
{
    marks_->setShown(country, shown);
}

void CapitalAsker::leave()
{
    for (int n = 1; n <= quiz::kMaxCountry; ++n)
        marks_->setShown(n, false);
}

// Each name that touches a mark or another name moves to the nearest free place.
void CapitalAsker::keepApart(quiz::Edition e)
{
    QWidget *board = parts().board;
    const auto inkBox = [](const TLabel *label, QPoint at) {
        return QRect(at, label->size()).marginsAdded(label->inkOutside());
    };
    std::vector<QRect> marks;
    for (int n : quiz::editionCountries(e))
        marks.push_back(CapitalMarks::markRect(n, e));
    const QList<TLabel *> labels = board->findChildren<TLabel *>(Qt::FindDirectChildrenOnly);
    const auto free = [&](const TLabel *label, QPoint at) {
        const QRect box = inkBox(label, at);
        if (!board->rect().contains(box))
            return false;
        for (const QRect &mark : marks)
            if (box.intersects(mark))
                return false;
        for (const TLabel *other : labels)
            if (other != label && !other->isHidden() && box.intersects(inkBox(other, other->pos())))
                return false;
        return true;
    };
    for (int n : quiz::editionCountries(e)) {
        TLabel *label = parts().name(n);
        if (label->isHidden() || free(label, label->pos()))
            continue;
        // Nearest first, and a step up or down before one aside: names read along their line.
        std::optional<QPoint> best;
        int bestCost = std::numeric_limits<int>::max();
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -12; dx <= 12; ++dx) {
                const int cost = 2 * std::abs(dx) + 3 * std::abs(dy);
                if (cost < bestCost && free(label, label->pos() + QPoint(dx, dy))) {
                    best = label->pos() + QPoint(dx, dy);
                    bestCost = cost;
                }
            }
        if (best)
            label->move(*best);
    }
}

QString CapitalAsker::namingQuestion() const
{
    return QCoreApplication::translate("Asker", "Quelle est la capitale de ce pays ?");
}
