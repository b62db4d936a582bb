#pragma once

// How reply templates read on their cards, in the picker's list and on the
// templates page alike: the fonts of the name, the caption and the text,
// and the text cut to two lines.

#include <QFont>
#include <QString>
#include <QStringList>

namespace template_card_text {

QFont titleFont();
QFont captionFont();
QFont textFont();

// At most two lines of the text (line breaks read as blanks) at this width,
// the second cut with an ellipsis when the text goes on.
QStringList twoLines(const QString &text, const QFont &font, int width);

} // namespace template_card_text
