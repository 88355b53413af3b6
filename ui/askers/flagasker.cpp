// SPDX-License-Identifier: GPL-3.0-or-later
#include "flagasker.h"

#include "TLabel.h"
#include "flagpicture.h"

#include <QCoreApplication>

// Keeps one flag picture in step with the game: a question shows its country's flag, while reset
// and leave both go through showFlag(0), which hides it and empties the question line's
// description.
void FlagAsker::questionPut(int country)
{
    showFlag(country);
}

void FlagAsker::reset()
{
    showFlag(0);
}

void FlagAsker::leave()
{
    showFlag(0);
}

void FlagAsker::retranslate()
{
    if (flag_) {
        flag_->retranslate(); // before the question takes its description
        parts().question->setAccessibleDescription(flag_->accessibleDescription());
    }
}

void FlagAsker::showFlag(int country)
{
    // Clearing before the first flag makes no picture and leaves the question's description alone.
    if (!flag_ && !country)
        return;
    if (!flag_)
        flag_ = new FlagPicture(parts().board);
    flag_->showFlag(country);
    // A screen reader hears the flag with the question.
    parts().question->setAccessibleDescription(flag_->accessibleDescription());
}

QString FlagAsker::namingQuestion() const
{
    return QCoreApplication::translate("Asker", "Quel est le pays de ce drapeau ?");
}
