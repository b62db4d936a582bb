#pragma once

// Reads a multipart/form-data body the way a server would, for the tests.

#include <QByteArray>
#include <QList>

namespace inboxtest {

struct FormPart
{
    QByteArray disposition; // the Content-Disposition value as sent
    QByteArray contentType;
    QByteArray body;
};

inline QByteArray boundaryOf(const QByteArray &contentType)
{
    const qsizetype at = contentType.indexOf("boundary=");
    return at < 0 ? QByteArray() : contentType.mid(at + 9).trimmed();
}

// Empty when the body is not a well-formed multipart body of that boundary.
inline QList<FormPart> parseMultipart(const QByteArray &body, const QByteArray &boundary)
{
    QList<FormPart> parts;
    const QByteArray delimiter = "--" + boundary;
    if (boundary.isEmpty() || !body.startsWith(delimiter + "\r\n") || !body.endsWith(delimiter + "--\r\n"))
        return {};
    qsizetype at = delimiter.size() + 2;
    const QByteArray separator = "\r\n" + delimiter;
    while (at < body.size()) {
        const qsizetype headEnd = body.indexOf("\r\n\r\n", at);
        const qsizetype next = body.indexOf(separator, at);
        if (headEnd < 0 || next < 0 || headEnd > next)
            return {};
        FormPart part;
        for (const QByteArray &line : body.mid(at, headEnd - at).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.toLower().startsWith("content-disposition:"))
                part.disposition = trimmed.mid(20).trimmed();
            else if (trimmed.toLower().startsWith("content-type:"))
                part.contentType = trimmed.mid(13).trimmed();
            else if (!trimmed.isEmpty())
                return {};
        }
        part.body = body.mid(headEnd + 4, next - headEnd - 4);
        parts.append(part);
        at = next + separator.size();
        if (body.mid(at, 2) == "--")
            break;
        at += 2; // CRLF after the delimiter
    }
    return parts;
}

} // namespace inboxtest
