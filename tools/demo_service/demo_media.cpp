// The demo thread's media: photos drawn here at start, a one-page PDF written
// by hand and voice notes of a generated tone, so every attachment view of
// the console can be seen against the demo service.

#include "demo_data.h"
#include "demo_state.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QLinearGradient>
#include <QPainter>
#include <QtEndian>

#include <cmath>

namespace demo {

namespace {

// Encodes in memory: the buffer writes through to the byte array it was given, so no temporary
// file is needed.
QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A landscape: sky, sun and two hills, in the colours given.
QByteArray landscape(int width, int height, QColor sky, QColor hill)
{
    // The pixels start out undefined; the gradient fill below covers the whole image before
    // anything else is drawn.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, sky.lighter(140));
    gradient.setColorAt(1, sky);
    p.fillRect(image.rect(), gradient);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 92));
    // Both radii come from the height, which keeps the sun round whatever the width.
    p.drawEllipse(QPointF(width * 0.75, height * 0.28), height * 0.12, height * 0.12);
    p.setBrush(hill.lighter(120));
    // The hills are ellipses centred below the bottom edge, so only their tops show. At a height
    // of 1000 this one peaks at 1050 - 450 = 600, and the next at 1100 - 500 = 600. The nearer,
    // darker hill is painted second so that it overlaps this one.
    p.drawEllipse(QPointF(width * 0.25, height * 1.05), width * 0.45, height * 0.45);
    p.setBrush(hill);
    p.drawEllipse(QPointF(width * 0.8, height * 1.1), width * 0.5, height * 0.5);
    // The painter has to finish before the image is read for encoding.
    p.end();
    return png(image);
}

// A "screenshot" of an order page with an error banner.
QByteArray screenshot()
{
    QImage image(900, 1400, QImage::Format_RGB32);
    image.fill(QColor(246, 247, 249));
    QPainter p(&image);
    p.fillRect(QRect(0, 0, 900, 110), QColor(25, 100, 255));
    p.fillRect(QRect(40, 160, 820, 90), QColor(253, 236, 234));
    p.fillRect(QRect(40, 160, 8, 90), QColor(217, 45, 32));
    // Eight white rows with a 30 pixel space between them; the last spans 1210 to 1310 and so fits
    // the 1400 pixel page.
    for (int row = 0; row < 8; ++row)
        p.fillRect(QRect(40, 300 + row * 130, 820, 100), Qt::white);
    p.end();
    return png(image);
}

// A one-page PDF with one line of text, its cross-reference offsets counted.
QByteArray pdf()
{
    const QByteArray stream = "BT /F1 18 Tf 72 720 Td (Northwind order #48213 - delivery note) Tj ET";
    // An object's number is its place in this list plus one, and references such as "2 0 R" are
    // written out by hand. Reordering or inserting entries means renumbering those references.
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray out = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it is the byte position of its "N 0 obj" line.
        // The first is 9, the length of the header line.
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    // Entry 0 is the head of the free list that the format requires, hence the count of objects
    // plus one here and in /Size.
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // Readers find entries by position, so each must be exactly 20 bytes: a 10-digit offset, a
    // 5-digit generation, the flag, and the space and newline at the end.
    for (const qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

// seconds of a soft two-tone chime, 16 kHz mono 16-bit, as WAV.
QByteArray tone(int seconds)
{
    constexpr int rate = 16000;
    QByteArray pcm(qsizetype(rate) * seconds * 2, '\0');
    for (int i = 0; i < rate * seconds; ++i) {
        const double t = double(i) / rate;
        // Rises from 0 to 1 at the half second and falls back to 0 at each whole second, so the
        // chime pulses once a second and starts and ends without a click.
        const double envelope = 0.5 * (1 - std::cos(2 * M_PI * std::fmod(t, 1.0)));
        const double value = envelope * 0.25 * (std::sin(2 * M_PI * 440 * t) + std::sin(2 * M_PI * 660 * t));
        // Two sines sum to at most 2, which the 0.25 brings to 0.5 and the halving here to about
        // 8192, well inside the 16-bit range. Samples are stored little-endian on any host, as WAV
        // expects.
        qToLittleEndian(qint16(value * 32767 / 2), pcm.data() + qsizetype(i) * 2);
    }
    QByteArray wav = "RIFF";
    const auto le32 = [&wav](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    const auto le16 = [&wav](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data header make 36. Four seconds of sound give 128000 + 36.
    le32(quint32(pcm.size() + 36));
    wav += "WAVEfmt ";
    // The format chunk: its length of 16, PCM, one channel, sample rate, bytes per second, bytes
    // per sample frame and bits per sample. The rate, the byte counts and the loop above must
    // change together.
    le32(16);
    le16(1);
    le16(1);
    le32(rate);
    le32(rate * 2);
    le16(2);
    le16(16);
    wav += "data";
    le32(quint32(pcm.size()));
    return wav + pcm;
}

} // namespace

// Adds four backdated messages with attachments to conversation 1007. If that conversation is
// absent it returns before storing anything.
void DemoState::seedMedia()
{
    Conversation *sofia = nullptr;
    for (Conversation &c : data_.conversations) {
        if (c.id == u"1007")
            sofia = &c;
    }
    if (!sofia)
        return;
    const auto file = [this](const QString &kind, const QString &name, const QString &mime, const QByteArray &bytes,
                             QJsonObject extra = {}) {
        QJsonObject record{{QStringLiteral("kind"), kind},
                           {QStringLiteral("name"), name},
                           {QStringLiteral("mime"), mime},
                           {QStringLiteral("size"), bytes.size()},
                           {QStringLiteral("state"), QStringLiteral("ready")}};
        // Extra keys go in last and would replace a basic key of the same name.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            record.insert(it.key(), it.value());
        const QString id = storeAttachment(record, bytes);
        // The stored record is read back instead of using the local one, so the message carries
        // what the store holds. transcribe() matches on its "id" key, which is not set here.
        return attachments_.value(id).record;
    };
    const auto message = [this, sofia](qint64 secondsAgo, const QString &author, const QString &text,
                                       QJsonArray attachments) {
        Message m;
        m.id = data_.nextMessageId++;
        m.author = author;
        m.authorName = author == u"operator" ? QStringLiteral("Jordan Lee") : sofia->name;
        m.senderId = author == u"operator" ? QStringLiteral("u-jordan") : QString();
        m.content = text;
        m.createdAt = now().addSecs(-secondsAgo);
        m.attachments = std::move(attachments);
        qsizetype at = sofia->messages.size();
        // Walks back past later messages to keep the thread in time order, which relies on the
        // list being sorted already. A message with an equal time goes after the existing one.
        while (at > 0 && sofia->messages.at(at - 1).createdAt > m.createdAt)
            --at;
        sofia->messages.insert(at, std::move(m));
    };

    // The four messages are 5 minutes apart, from 25 h 55 min to 25 h 40 min before now, so the
    // thread has the same age at every start.
    message(25 * 3600 + 55 * 60, QStringLiteral("visitor"),
            QStringLiteral("Here are the shoes I got and the error on the order page."),
            QJsonArray{file(QStringLiteral("photo"), QStringLiteral("trail-shoes.png"), QStringLiteral("image/png"),
                            landscape(1600, 1000, QColor(86, 150, 230), QColor(70, 140, 80))),
                       file(QStringLiteral("photo"), QStringLiteral("order-page.png"), QStringLiteral("image/png"),
                            screenshot()),
                       file(QStringLiteral("photo"), QStringLiteral("sunset.png"), QStringLiteral("image/png"),
                            landscape(1200, 1200, QColor(230, 120, 70), QColor(90, 60, 110)))});
    message(25 * 3600 + 50 * 60, QStringLiteral("visitor"), QString(),
            QJsonArray{file(QStringLiteral("file"), QStringLiteral("delivery-note.pdf"),
                            QStringLiteral("application/pdf"), pdf())});
    message(25 * 3600 + 45 * 60, QStringLiteral("visitor"), QString(),
            QJsonArray{file(QStringLiteral("voice"), QStringLiteral("voice.wav"), QStringLiteral("audio/wav"), tone(4),
                            {{QStringLiteral("duration"), 4},
                             {QStringLiteral("transcript_state"), QStringLiteral("done")},
                             {QStringLiteral("transcript"),
                              QStringLiteral("Hi, it's Sofia again. One pair is a size too small, can I swap it?")}})});
    // This voice note has no transcript yet, which leaves transcribe() something to fill in.
    message(25 * 3600 + 40 * 60, QStringLiteral("operator"), QString(),
            QJsonArray{file(QStringLiteral("voice"), QStringLiteral("voice.wav"), QStringLiteral("audio/wav"), tone(3),
                            {{QStringLiteral("duration"), 3},
                             {QStringLiteral("transcript_state"), QStringLiteral("unavailable")}})});
}

// Gives the attachment a fixed transcript, the same for any id, and returns false for an unknown
// one. Repeating the call changes nothing more.
bool DemoState::transcribe(const QString &id)
{
    const auto it = attachments_.find(id);
    if (it == attachments_.end())
        return false;
    it->record.insert(QStringLiteral("transcript_state"), QStringLiteral("done"));
    it->record.insert(QStringLiteral("transcript"),
                      QStringLiteral("Of course, Sofia. I've sent you an exchange label."));
    // Messages hold their own copies of attachment records, so updating the store alone would
    // leave the thread showing the old state. Each copy with this id is replaced by the whole
    // stored record.
    for (Conversation &c : data_.conversations) {
        for (Message &m : c.messages) {
            for (qsizetype i = 0; i < m.attachments.size(); ++i) {
                if (m.attachments.at(i).toObject().value(QStringLiteral("id")).toString() == id)
                    m.attachments.replace(i, it->record);
            }
        }
    }
    return true;
}

} // namespace demo
