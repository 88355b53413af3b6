// SPDX-License-Identifier: GPL-3.0-or-later
// The record's export: one row per country of an edition.
#include "record.h"

#include "csv.h"

#include <QCoreApplication>
#include <QDateTime>

namespace record {
namespace {

// What a row's questions asked, as the export says it.
QString questionName(quiz::QuestionKind kind)
{
    switch (kind) {
    case quiz::QuestionKind::Countries: return QCoreApplication::translate("Record", "pays", "what the questions ask: the countries");
    case quiz::QuestionKind::Capitals: return QCoreApplication::translate("Record", "capitales");
    case quiz::QuestionKind::Flags: return QCoreApplication::translate("Record", "drapeaux");
    }
    return {};
}

// How a row's answers were given, as the export says it.
QString answerName(quiz::AnswerWay way)
{
    switch (way) {
    case quiz::AnswerWay::Click: return QCoreApplication::translate("Record", "en cliquant sur la carte");
    case quiz::AnswerWay::Write: return QCoreApplication::translate("Record", "en écrivant le nom");
    case quiz::AnswerWay::Choose: return QCoreApplication::translate("Record", "parmi quatre noms");
    }
    return {};
}

} // namespace

QByteArray Record::csv(quiz::Edition edition, qint64 now, quiz::QuestionKind question, quiz::AnswerWay way, quiz::Language language)
{
    finishMigration(); // a file asked for is worth the wait
    // Each column's name on its own, so that no translation can add a column.
    const QStringList columns{
        QCoreApplication::translate("Record", "pays", "the export's column: the country's name"),
        QCoreApplication::translate("Record", "questions", "the export's column: what was asked of it"),
        QCoreApplication::translate("Record", "réponses", "the export's column: how the answers were given"),
        QCoreApplication::translate("Record", "demandé", "the export's column: how many times it was asked"),
        QCoreApplication::translate("Record", "juste", "the export's column: how many right answers"),
        QCoreApplication::translate("Record", "faux", "the export's column: how many wrong, passed or shown"),
        QCoreApplication::translate("Record", "dernière fois", "the export's column: when it was last asked"),
        QCoreApplication::translate("Record", "niveau", "the export's column: how well it is known"),
    };
    CsvWriter csv;
    csv.addRow(columns);
    const QString asked = csvField(questionName(question)), answered = csvField(answerName(way));
    for (const CountryProgress &row : progress(edition, now, question, way)) {
        const QString name = QString::fromUtf8(quiz::oneLineCaption(row.country, edition, language));
        // Dates and figures stay as a spreadsheet reads them in any language.
        const QString last = row.lastAsked ? QDateTime::fromMSecsSinceEpoch(row.lastAsked).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                           : QString();
        csv.addFields({csvField(name), asked, answered, QString::number(row.asked), QString::number(row.right),
                       QString::number(row.wrong), last, csvField(levelName(row.level))});
    }
    return csv.utf8();
}

} // namespace record
