// SPDX-License-Identifier: GPL-3.0-or-later
// The record's tables, version by version: made whole in an empty file, or brought from an
// earlier version to this one.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <atomic>

namespace record::schema {

// Marks the file as ours, so another program's database is never taken for a record.
constexpr int kApplicationId = 0x514C4D52; // "QLMR"

// Makes an empty file a record of this version, in one transaction; a file another copy made
// meanwhile is left as it is.
bool create(QSqlDatabase db);
// Brings a record of an earlier version to this one, in one transaction; stop, when set, ends it
// unwritten at the next step.
bool migrate(QSqlDatabase db, int from, const std::atomic<bool> *stop = nullptr);

// What a game of the games table gives its edition's figures: its score when it is a finished
// full game, its time when it also found every country (NULL otherwise).
constexpr const char *kGameScore = "CASE WHEN kind = 'full' AND ended IS NOT NULL THEN rights END";
constexpr const char *kGameTime = "CASE WHEN kind = 'full' AND ended IS NOT NULL AND rights = length THEN ended - started END";
// The figures of a group of games, as the totals table's played, finished, best_score, best_time.
QString totalsOfGames();

} // namespace record::schema
