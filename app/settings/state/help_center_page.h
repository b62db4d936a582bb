#pragma once

// A project's public help center as the editor holds it: the definition
// (branding, texts per language, topics and entries), the service's record
// around it, and the rules of editing it (new ids, limits, removing a topic).

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A text per language: language code ("en", "pt-BR", ...) to the text.
using LocalizedText = QMap<QString, QString>;

namespace help_center {

inline constexpr int kMaxTopics = 16;
inline constexpr int kMaxEntries = 100;

// The seven content languages in the order the selects offer them, and their
// names as they stand in every interface language.
const QStringList &languageCodes();
QString languageName(const QString &code);

// The topic icons ("book", "connection", "payment", "devices") and their
// English label keys.
const QStringList &topicIcons();
QString topicIconLabel(const QString &icon);

// "entry" or "faq" kinds of an entry.
inline constexpr char kFaq[] = "faq";
inline constexpr char kArticle[] = "article";

// Whether an address the help center links to may be saved: empty, or an
// https address with a host.
bool acceptableLink(const QString &address);

// A per-language object of the service; entries that are not texts are left
// out. Anything but an object (null, missing) reads empty.
LocalizedText localizedFromJson(const QJsonValue &value);
QJsonObject localizedToJson(const LocalizedText &text);

// Makes the ids of new topics and entries: the prefix followed by the time in
// microseconds since the Unix epoch, one more than the last one issued when
// the clock has not moved on, so two quick adds never share an id.
class IdMaker
{
public:
    using Clock = std::function<qint64()>; // microseconds since the epoch
    explicit IdMaker(Clock clock = {});
    QString next(const QString &prefix);

private:
    Clock clock_;
    qint64 last_ = 0;
};

} // namespace help_center

struct HelpTopic
{
    QString id;
    LocalizedText title;
    QString icon; // empty until chosen (shown as "book")
    QJsonObject raw;

    // "id" must be a text; the rest reads empty when missing.
    static HelpTopic fromJson(const QJsonValue &value);
    QJsonObject toJson() const;
};

struct HelpEntry
{
    QString id;
    QString section; // the topic's id, empty for none
    QString kind;    // "faq" or "article"
    LocalizedText title;
    LocalizedText body;
    QJsonObject raw;

    bool isFaq() const { return kind == QLatin1String(help_center::kFaq); }
    // "id" must be a text; the rest reads empty when missing.
    static HelpEntry fromJson(const QJsonValue &value);
    QJsonObject toJson() const;
};

// The definition, sent and received whole. Keys the editor does not know
// survive in raw.
struct HelpCenterDefinition
{
    QString slug;
    QString name;
    QString website;
    QString logo;
    QString privacy;
    LocalizedText greeting;
    QString color;
    QString background;
    QString accent;
    QString language; // the fallback language
    bool chat = true;
    LocalizedText title;
    LocalizedText description;
    QList<HelpTopic> sections;
    QList<HelpEntry> entries;
    QJsonObject raw;

    // A help center that was never saved: the project's name as the brand,
    // the standard colours, English, chat on, "How can we help?".
    static HelpCenterDefinition defaults(const QString &projectName);
    // Texts missing or null read empty, "language" "en", "chat" true unless
    // false; "sections" and "entries" missing read empty, any other
    // non-list or a bad item is a FormatException.
    static HelpCenterDefinition fromJson(const QJsonObject &object);
    QJsonObject toJson() const;

    HelpTopic *topic(const QString &id);
    HelpEntry *entry(const QString &id);
    bool canAddTopic() const { return sections.size() < help_center::kMaxTopics; }
    bool canAddEntry() const { return entries.size() < help_center::kMaxEntries; }
    // Appends a topic with an empty title; false at the limit.
    bool addTopic(const QString &id);
    // Appends an entry without a topic; false at the limit.
    bool addEntry(const QString &id, const QString &kind);
    // Removes the topic; its entries keep their place without a topic.
    void removeTopic(const QString &id);
    void removeEntry(const QString &id);
    // A topic's title in the content language, else in the fallback
    // language; empty when it has neither.
    QString topicTitle(const HelpTopic &topic, const QString &contentLanguage) const;
};

// The service's help center record (GET .../help-center).
struct HelpCenterRecord
{
    std::optional<HelpCenterDefinition> definition; // none: never saved
    qint64 revision = 0;
    qint64 publishedRevision = 0;
    bool live = false;
    QString publicSlug;

    // The reply must be an object; "definition" null or missing reads none,
    // numbers missing read 0, "public_slug" null reads empty.
    static HelpCenterRecord fromJson(const QJsonValue &value);
    // The reply of a save: its "revision" (FormatException when it is not a number).
    static qint64 savedRevision(const QJsonValue &reply);
};
