#pragma once

// Where an e-mail body's quoted earlier mail or signature begins, so that a
// view can fold it away behind "Show quote and signature". One pure rule for
// the conversation thread's painted bubbles and for the e-mail body widget.

#include <QString>

namespace email_conversation {

struct Fold
{
    // Whether the body has a cut point with more than white space before it.
    bool foldable = false;
    // Where the cut line begins in the body (in UTF-16 units); -1 when the
    // body is not foldable.
    qsizetype cut = -1;
    // The text before the cut without the white space at its end; the whole
    // body when it is not foldable.
    QString folded;
};

// Walks the body's lines (split at each line feed, a carriage return stays
// part of its line). The first line is never a cut point; each later one is
// when it begins with ">", is exactly "-- ", or, trimmed, reads "On ...
// wrote:", "... писал:" (also "писала:", "писали:") or
// "-----Original Message-----". The walk stops at the first cut point.
Fold foldEmail(const QString &body);

// What the body view shows: the folded text while folded, else the whole
// body.
QString shownText(const QString &body, bool expanded);

// The English key of the toggle under a foldable body.
QString toggleKey(bool expanded);

// The toggle's text size for a body of `bodySize` pixels (a body without a
// size counts as 14): 13 from 16 on, else 11.
qreal toggleTextSize(qreal bodySize);

} // namespace email_conversation
