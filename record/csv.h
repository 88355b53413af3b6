// SPDX-License-Identifier: GPL-3.0-or-later
// Comma-separated text as spreadsheets read it: rows ended by CR LF, a field quoted where it
// holds a comma, a quote or a line break, and one that a spreadsheet would take for a formula
// (it starts with = + - @, a tab or a CR) marked as text by a leading apostrophe.
#pragma once

#include <QString>
#include <QStringList>

namespace record {

// A text as one field.
QString csvField(QString text);

class CsvWriter {
public:
    // A row of texts, each guarded and quoted as csvField does.
    void addRow(const QStringList &texts);
    // A row whose fields are already written (figures, dates, fields made once for many rows).
    void addFields(const QStringList &fields);
    QByteArray utf8() const { return text_.toUtf8(); }

private:
    QString text_;
};

} // namespace record
