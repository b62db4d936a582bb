#pragma once

#include <QString>

#include <algorithm>

// What a text field holds while the operator edits it: the text, the
// selection (start and end as UTF-16 offsets; -1 when there is none) and the
// range an input method is composing (-1 when none is open). The composer
// and the template editor pass it to the text helpers that insert at the
// caret.
struct EditingValue
{
    QString text;
    int selectionStart = -1;
    int selectionEnd = -1;
    int composingStart = -1;
    int composingEnd = -1;

    // The text with the caret collapsed at its end.
    static EditingValue atEnd(const QString &text)
    {
        const int end = int(text.size());
        return {text, end, end, -1, -1};
    }

    bool selectionValid() const { return selectionStart >= 0 && selectionEnd >= 0; }
    bool collapsed() const { return selectionValid() && selectionStart == selectionEnd; }
    bool composing() const { return composingStart >= 0 && composingEnd >= 0 && composingStart != composingEnd; }
    int selectionMin() const { return std::min(selectionStart, selectionEnd); }
    int selectionMax() const { return std::max(selectionStart, selectionEnd); }

    friend bool operator==(const EditingValue &, const EditingValue &) = default;
};
