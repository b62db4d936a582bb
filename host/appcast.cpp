/*
 * Turns an RSS update feed into the list of releases offered for Linux, and picks the newest one
 * above a given version. The parser walks the XML once, gathers an item's fields in an ItemReading
 * and decides at the closing tag whether to keep it. The choice of the newest then works on that
 * list alone, with versions already checked as valid. No state is kept between calls.
 */
#include "appcast.h"

#include "update_version.h"

#include <QXmlStreamReader>

namespace appcast {
namespace {

const QString kSparkle = QStringLiteral("http://www.andymatuschak.org/xml-namespaces/sparkle");

struct ItemReading
{
    AppcastItem item;
    QString os;
    bool enclosure = false;
};

// A version given here wins over the item's child element in either order: it overwrites a value
// already read, and the element only fills an empty one.
void readEnclosure(const QXmlStreamAttributes &attributes, ItemReading &reading)
{
    reading.enclosure = true;
    reading.item.url = QUrl(attributes.value(QLatin1String("url")).toString().trimmed(), QUrl::StrictMode);
    bool known = false;
    const qint64 length = attributes.value(QLatin1String("length")).toLongLong(&known);
    // A missing or unreadable length becomes -1, which fails the length > 0 test in usable.
    reading.item.length = known ? length : -1;
    if (const auto version = attributes.value(kSparkle, QLatin1String("version")); !version.isEmpty())
        reading.item.version = version.toString().trimmed();
    if (const auto shown = attributes.value(kSparkle, QLatin1String("shortVersionString")); !shown.isEmpty())
        reading.item.displayVersion = shown.toString().trimmed();
    reading.item.signature = attributes.value(kSparkle, QLatin1String("edSignature")).toString().trimmed().toLatin1();
    reading.os = attributes.value(kSparkle, QLatin1String("os")).toString().trimmed();
}

bool usable(const ItemReading &reading)
{
    const AppcastItem &item = reading.item;
    const bool forThisSystem = reading.os.isEmpty()
        || reading.os.compare(QLatin1String("linux"), Qt::CaseInsensitive) == 0;
    return reading.enclosure && forThisSystem && update_version::valid(item.version) && item.url.isValid()
        && !item.url.isRelative() && item.length > 0 && !item.signature.isEmpty();
}

} // namespace

// No value means the feed could not be read as RSS; an empty list means it was read but held no
// usable item.
std::optional<QList<AppcastItem>> parse(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    QList<AppcastItem> items;
    std::optional<ItemReading> reading;
    bool sawRss = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const auto name = reader.name();
            const bool sparkle = reader.namespaceUri() == kSparkle;
            if (!sawRss) {
                if (name != u"rss")
                    return std::nullopt;
                sawRss = true;
            } else if (name == u"item" && !sparkle) {
                reading.emplace();
            } else if (reading && name == u"enclosure" && !sparkle) {
                readEnclosure(reader.attributes(), *reading);
            } else if (reading && sparkle && name == u"version") {
                // readElementText moves the reader past the closing tag. A nested element inside
                // raises a reader error, which ends the loop and refuses the feed.
                const QString text = reader.readElementText().trimmed();
                if (reading->item.version.isEmpty())
                    reading->item.version = text;
            } else if (reading && sparkle && name == u"shortVersionString") {
                const QString text = reader.readElementText().trimmed();
                if (reading->item.displayVersion.isEmpty())
                    reading->item.displayVersion = text;
            }
        } else if (token == QXmlStreamReader::EndElement && reading && reader.name() == u"item") {
            if (usable(*reading)) {
                if (reading->item.displayVersion.isEmpty())
                    reading->item.displayVersion = reading->item.version;
                items.append(reading->item);
            }
            reading.reset();
        }
    }
    // A feed cut off halfway counts as an error, so the items gathered before the break are
    // dropped too.
    if (reader.hasError() || !sawRss)
        return std::nullopt;
    return items;
}

std::optional<AppcastItem> newerThan(const QList<AppcastItem> &items, const QString &version)
{
    std::optional<AppcastItem> newest;
    for (const AppcastItem &item : items) {
        if (update_version::compare(item.version, version) <= 0)
            continue;
        // Strictly greater, so of two equal versions the first in the feed stays. With 63 running
        // and items 62, 64, 65, 65, the 62 is skipped, 64 is taken and the first 65 replaces it.
        if (!newest || update_version::compare(item.version, newest->version) > 0)
            newest = item;
    }
    return newest;
}

} // namespace appcast
