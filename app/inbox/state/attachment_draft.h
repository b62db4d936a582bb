#pragma once

#include <QJsonObject>
#include <QString>

// One file of the composer's attachment drafts as its chip shows it. The
// record itself (staged or uploaded) goes to the outbox unchanged.
struct AttachmentDraft
{
    QString id;
    QString name;

    // Reads the record's "id" and "name"; never fails (absent: empty).
    static AttachmentDraft fromJson(const QJsonObject &record);
};
