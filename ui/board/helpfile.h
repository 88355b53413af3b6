// SPDX-License-Identifier: GPL-3.0-or-later
// Where F1 finds the help: the French help Quelmar.txt, and each other language's
// help/quelmar.<key>.txt beside it.
#pragma once

#include <QString>
#include <QStringList>

namespace helpfile {

// Where the help is looked for when the current folder has none, in order; tests may change it.
QStringList &places();
// The help to open in the language shown. In French, french(); in another language,
// help/quelmar.<key>.txt beside the current folder's Quelmar.txt, beside places(), or in
// /usr/share/quelmar; else the French help.
QString current();
// "Quelmar.txt" in the current folder, else the first of places() that exists, else nothing.
QString french();
// What F1 opens: current(), or nothing; a warning says what was passed over or missing.
QString toOpen();

} // namespace helpfile
