/*
 * Reads a chip's fields; a value that is no string gives an empty one.
 */
#include "inbox/state/attachment_draft.h"

AttachmentDraft AttachmentDraft::fromJson(const QJsonObject &record)
{
    return {record.value(QLatin1String("id")).toString(), record.value(QLatin1String("name")).toString()};
}
