// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv.h"

namespace record {

QString csvField(QString text)
{
    // The apostrophe goes in before the quoting so that it lands inside the quotes: =A1,B1 becomes
    // "'=A1,B1".
    if (!text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text[0]))
        text.prepend(QLatin1Char('\''));
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r')))
        return QLatin1Char('"') + text.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    return text;
}

void CsvWriter::addRow(const QStringList &texts)
{
    QStringList fields;
    for (const QString &text : texts)
        fields.append(csvField(text));
    addFields(fields);
}

// Fields are joined unchecked, so a text holding a comma must have been through csvField or it
// would split into two columns.
void CsvWriter::addFields(const QStringList &fields)
{
    text_ += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

} // namespace record
