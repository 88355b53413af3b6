// SPDX-License-Identifier: GPL-3.0-or-later
#include "asker.h"

#include "capitalasker.h"
#include "countryasker.h"
#include "flagasker.h"

#include <QCoreApplication>

// These empty bodies let a kind override only what it needs: CapitalAsker takes nameShown and
// leave.
Asker::~Asker() = default;
void Asker::nameShown(int, bool) {}
void Asker::questionPut(int) {}
void Asker::reset() {}
void Asker::leave() {}
void Asker::retranslate() {}

QString Asker::namingQuestion() const
{
    // Asker is no QObject, so the translation context is given by name.
    return QCoreApplication::translate("Asker", "Quel est ce pays ?");
}

std::unique_ptr<Asker> makeAsker(quiz::QuestionKind kind, const BoardParts &parts)
{
    switch (kind) {
    case quiz::QuestionKind::Capitals:
        return std::make_unique<CapitalAsker>(parts);
    case quiz::QuestionKind::Flags:
        return std::make_unique<FlagAsker>(parts);
    // Leaves the switch for the last return, so the result is never null.
    case quiz::QuestionKind::Countries:
        break;
    }
    return std::make_unique<CountryAsker>(parts);
}
