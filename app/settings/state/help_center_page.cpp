/*
 * Converts a help center between the service's JSON and the structures the editor changes, and
 * applies the editing rules to them. HelpCenterRecord::fromJson hands the definition down to
 * HelpCenterDefinition::fromJson, which reads each topic and entry in turn; toJson takes the same
 * route back. Definition, topic and entry each keep the object they were read from in raw, and
 * toJson writes the known fields over a copy of it. Entries refer to topics by id alone, so the
 * two lists have to be kept consistent here.
 */
#include "settings/state/help_center_page.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"

#include <QJsonArray>
#include <QUrl>

#include <chrono>

namespace {

const QString kHelpSlug = QStringLiteral("slug");
const QString kHelpName = QStringLiteral("name");
const QString kHelpWebsite = QStringLiteral("website");
const QString kHelpLogo = QStringLiteral("logo");
const QString kHelpPrivacy = QStringLiteral("privacy");
const QString kHelpGreeting = QStringLiteral("greeting");
const QString kHelpColor = QStringLiteral("color");
const QString kHelpBackground = QStringLiteral("background");
const QString kHelpAccent = QStringLiteral("accent");
const QString kHelpLanguage = QStringLiteral("language");
const QString kHelpChat = QStringLiteral("chat");
const QString kHelpTitle = QStringLiteral("title");
const QString kHelpDescription = QStringLiteral("description");
const QString kHelpSections = QStringLiteral("sections");
const QString kHelpEntries = QStringLiteral("entries");
const QString kHelpId = QStringLiteral("id");
const QString kHelpIcon = QStringLiteral("icon");
const QString kHelpSection = QStringLiteral("section");
const QString kHelpKind = QStringLiteral("kind");
const QString kHelpBody = QStringLiteral("body");

// A text that may be missing or null; any other non-text is a format error.
QString helpOptionalText(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    // A wrong type is refused rather than read as empty, since toJson would then write the empty
    // text over the service's value. The key goes into the message to show which field failed.
    if (!value.isString())
        throw FormatException(key + QStringLiteral(": text expected"));
    return value.toString();
}

// Missing and null both give an empty list, so a definition without topics or entries still loads;
// json::requireArray deals with every other value.
QJsonArray helpOptionalList(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    return json::requireArray(value, "list of the help center");
}

qint64 helpNumber(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return 0;
    if (!value.isDouble())
        throw FormatException(key + QStringLiteral(": number expected"));
    // A number with a fraction, such as 2.5, passes the type check but has no exact qint64, so
    // toInteger returns its default, 0.
    return value.toInteger();
}

} // namespace

namespace help_center {

// HelpCenterDefinition::fromJson tests the fallback language against this list, case included:
// "pt-br" is not found and becomes "en". A code added here needs a name in languageName too, or
// the select has only the code to show.
const QStringList &languageCodes()
{
    static const QStringList codes{QStringLiteral("en"),   QStringLiteral("ru"), QStringLiteral("fr"),
                                   QStringLiteral("de"),   QStringLiteral("it"), QStringLiteral("es"),
                                   QStringLiteral("pt-BR")};
    return codes;
}

QString languageName(const QString &code)
{
    static const QMap<QString, QString> names{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)")},
    };
    // An unknown code comes back as its own name, so "nl" gives "nl" and never an empty label.
    return names.value(code, code);
}

const QStringList &topicIcons()
{
    static const QStringList icons{QStringLiteral("book"), QStringLiteral("connection"), QStringLiteral("payment"),
                                   QStringLiteral("devices")};
    return icons;
}

QString topicIconLabel(const QString &icon)
{
    if (icon == QLatin1String("connection"))
        return QStringLiteral("Connection");
    if (icon == QLatin1String("payment"))
        return QStringLiteral("Payment");
    if (icon == QLatin1String("devices"))
        return QStringLiteral("Devices");
    // "book" has no branch of its own: it ends here together with an empty icon and any unknown
    // one, so an icon added to topicIcons reads "Article" until it gets a branch above.
    return QStringLiteral("Article");
}

bool acceptableLink(const QString &address)
{
    // Only the check ignores surrounding spaces; the caller's text keeps them.
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return true;
    // Strict mode refuses malformed input that QUrl's default tolerant mode would quietly repair,
    // so the text itself has to be a correct address.
    const QUrl url(trimmed, QUrl::StrictMode);
    // QUrl lowercases the scheme, so "HTTPS" passes as well. The host is tested separately because
    // a URL can be valid without one.
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

LocalizedText localizedFromJson(const QJsonValue &value)
{
    LocalizedText text;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Skipping keeps one bad value from failing the whole text: {"en": "Hi", "fr": 5} reads as
        // "en" alone. As toJson replaces the per-language object as a whole, the skipped "fr" is
        // gone after the next save.
        if (it.value().isString())
            text.insert(it.key(), it.value().toString());
    }
    return text;
}

QJsonObject localizedToJson(const LocalizedText &text)
{
    QJsonObject object;
    for (auto it = text.begin(); it != text.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

IdMaker::IdMaker(Clock clock) : clock_(std::move(clock))
{
    // Calling an empty std::function throws, so a maker built without a clock gets the system
    // clock here, before next can use it.
    if (!clock_) {
        clock_ = [] {
            return std::chrono::duration_cast<std::chrono::microseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    }
}

QString IdMaker::next(const QString &prefix)
{
    qint64 now = clock_();
    // Covers a clock that stands still or is set back: with last_ at 1000, a reading of 1000 or
    // 990 gives 1001. The counter is shared by all prefixes but belongs to one maker, so a second
    // maker does not know the ids this one issued.
    if (now <= last_)
        now = last_ + 1;
    last_ = now;
    return prefix + QString::number(now);
}

} // namespace help_center

HelpTopic HelpTopic::fromJson(const QJsonValue &value)
{
    const QJsonObject object = json::requireObject(value, "topic");
    HelpTopic topic;
    topic.raw = object;
    // The id is the one required field, as entries point to their topic through it and topic()
    // finds it by it.
    topic.id = json::requireString(object.value(kHelpId), "topic id");
    topic.title = help_center::localizedFromJson(object.value(kHelpTitle));
    topic.icon = helpOptionalText(object, kHelpIcon);
    return topic;
}

QJsonObject HelpTopic::toJson() const
{
    QJsonObject object = raw;
    object.insert(kHelpId, id);
    object.insert(kHelpTitle, help_center::localizedToJson(title));
    // The key has to be removed, not just skipped: the copy of raw may still hold an icon from
    // when the topic was read.
    if (icon.isEmpty())
        object.remove(kHelpIcon);
    else
        object.insert(kHelpIcon, icon);
    return object;
}

HelpEntry HelpEntry::fromJson(const QJsonValue &value)
{
    const QJsonObject object = json::requireObject(value, "entry");
    HelpEntry entry;
    entry.raw = object;
    entry.id = json::requireString(object.value(kHelpId), "entry id");
    entry.section = helpOptionalText(object, kHelpSection);
    entry.kind = helpOptionalText(object, kHelpKind);
    // Missing, null and empty kinds become an article, and toJson then writes that out. Any other
    // text is kept as it is, and isFaq() is false for it unless it is exactly "faq".
    if (entry.kind.isEmpty())
        entry.kind = QString::fromLatin1(help_center::kArticle);
    entry.title = help_center::localizedFromJson(object.value(kHelpTitle));
    entry.body = help_center::localizedFromJson(object.value(kHelpBody));
    return entry;
}

QJsonObject HelpEntry::toJson() const
{
    QJsonObject object = raw;
    object.insert(kHelpId, id);
    // Written even when empty, so that after removeTopic the old topic id in raw is overwritten
    // instead of being sent back.
    object.insert(kHelpSection, section);
    object.insert(kHelpKind, kind);
    object.insert(kHelpTitle, help_center::localizedToJson(title));
    object.insert(kHelpBody, help_center::localizedToJson(body));
    return object;
}

// Leaves raw, slug, topics and entries empty, so toJson on the result writes just the keys known
// here.
HelpCenterDefinition HelpCenterDefinition::defaults(const QString &projectName)
{
    HelpCenterDefinition definition;
    definition.name = projectName;
    definition.color = QStringLiteral("#15223D");
    definition.background = QStringLiteral("#F7F9FC");
    definition.accent = QStringLiteral("#0866FF");
    definition.language = QStringLiteral("en");
    definition.chat = true;
    definition.title.insert(QStringLiteral("en"), QStringLiteral("How can we help?"));
    definition.description.insert(QStringLiteral("en"), QString());
    return definition;
}

HelpCenterDefinition HelpCenterDefinition::fromJson(const QJsonObject &object)
{
    HelpCenterDefinition definition;
    definition.raw = object;
    definition.slug = helpOptionalText(object, kHelpSlug);
    definition.name = helpOptionalText(object, kHelpName);
    definition.website = helpOptionalText(object, kHelpWebsite);
    definition.logo = helpOptionalText(object, kHelpLogo);
    definition.privacy = helpOptionalText(object, kHelpPrivacy);
    definition.greeting = help_center::localizedFromJson(object.value(kHelpGreeting));
    definition.color = helpOptionalText(object, kHelpColor);
    definition.background = helpOptionalText(object, kHelpBackground);
    definition.accent = helpOptionalText(object, kHelpAccent);
    definition.language = helpOptionalText(object, kHelpLanguage);
    // An unsupported or missing code is replaced, not only hidden: a definition read with "nl" is
    // written back with "en".
    if (!help_center::languageCodes().contains(definition.language))
        definition.language = QStringLiteral("en");
    // Missing, null and any value that is not a boolean count as on; only a real false turns the
    // chat off.
    definition.chat = object.value(kHelpChat).toBool(true);
    definition.title = help_center::localizedFromJson(object.value(kHelpTitle));
    definition.description = help_center::localizedFromJson(object.value(kHelpDescription));
    // One bad topic or entry throws and fails the whole definition. The limits are not applied
    // while reading, so a list of 20 topics loads in full and canAddTopic() is then false.
    for (const QJsonValue &topic : helpOptionalList(object, kHelpSections))
        definition.sections.append(HelpTopic::fromJson(topic));
    for (const QJsonValue &entry : helpOptionalList(object, kHelpEntries))
        definition.entries.append(HelpEntry::fromJson(entry));
    return definition;
}

QJsonObject HelpCenterDefinition::toJson() const
{
    QJsonObject object = raw;
    object.insert(kHelpSlug, slug);
    object.insert(kHelpName, name);
    object.insert(kHelpWebsite, website);
    object.insert(kHelpLogo, logo);
    object.insert(kHelpPrivacy, privacy);
    object.insert(kHelpGreeting, help_center::localizedToJson(greeting));
    object.insert(kHelpColor, color);
    object.insert(kHelpBackground, background);
    object.insert(kHelpAccent, accent);
    object.insert(kHelpLanguage, language);
    object.insert(kHelpChat, chat);
    object.insert(kHelpTitle, help_center::localizedToJson(title));
    object.insert(kHelpDescription, help_center::localizedToJson(description));
    // Both lists are rebuilt from the structures and replace those in raw, so removed items
    // disappear and the list order is the order sent.
    QJsonArray topics;
    for (const HelpTopic &topic : sections)
        topics.append(topic.toJson());
    object.insert(kHelpSections, topics);
    QJsonArray items;
    for (const HelpEntry &entry : entries)
        items.append(entry.toJson());
    object.insert(kHelpEntries, items);
    return object;
}

// The pointer leads into sections and may dangle once a topic is added or removed, so look it up
// again after such a change. With duplicate ids the first match wins.
HelpTopic *HelpCenterDefinition::topic(const QString &id)
{
    for (HelpTopic &topic : sections) {
        if (topic.id == id)
            return &topic;
    }
    return nullptr;
}

// The loop is not const, so the list detaches from copies made earlier and a write through the
// pointer leaves those alone. The pointer lasts only until entries changes in size.
HelpEntry *HelpCenterDefinition::entry(const QString &id)
{
    for (HelpEntry &entry : entries) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

// Does not look for an existing topic with this id, so the caller must pass a fresh one, such as
// IdMaker::next returns. With 16 topics nothing is changed.
bool HelpCenterDefinition::addTopic(const QString &id)
{
    if (!canAddTopic())
        return false;
    HelpTopic topic;
    topic.id = id;
    sections.append(topic);
    return true;
}

bool HelpCenterDefinition::addEntry(const QString &id, const QString &kind)
{
    if (!canAddEntry())
        return false;
    HelpEntry entry;
    entry.id = id;
    entry.kind = kind;
    entries.append(entry);
    return true;
}

void HelpCenterDefinition::removeTopic(const QString &id)
{
    sections.removeIf([&id](const HelpTopic &topic) { return topic.id == id; });
    // Without this step the entries would keep an id that no topic has, and toJson would send it.
    for (HelpEntry &entry : entries) {
        if (entry.section == id)
            entry.section.clear();
    }
}

void HelpCenterDefinition::removeEntry(const QString &id)
{
    entries.removeIf([&id](const HelpEntry &entry) { return entry.id == id; });
}

QString HelpCenterDefinition::topicTitle(const HelpTopic &topic, const QString &contentLanguage) const
{
    const QString inContent = topic.title.value(contentLanguage);
    // An empty title counts as missing: with {"de": "", "en": "Billing"}, content language "de"
    // and fallback "en", the result is "Billing".
    if (!inContent.isEmpty())
        return inContent;
    return topic.title.value(language);
}

HelpCenterRecord HelpCenterRecord::fromJson(const QJsonValue &value)
{
    const QJsonObject object = json::requireObject(value, "help center");
    HelpCenterRecord record;
    const QJsonValue definition = object.value(QStringLiteral("definition"));
    // The optional stays unset for a help center that was never saved, which keeps it apart from a
    // saved definition whose fields are all empty.
    if (!definition.isUndefined() && !definition.isNull())
        record.definition = HelpCenterDefinition::fromJson(json::requireObject(definition, "definition"));
    record.revision = helpNumber(object, QStringLiteral("revision"));
    record.publishedRevision = helpNumber(object, QStringLiteral("published_revision"));
    record.live = object.value(QStringLiteral("live")).toBool(false);
    record.publicSlug = helpOptionalText(object, QStringLiteral("public_slug"));
    return record;
}

// Stricter than helpNumber: a missing or null revision throws, so a reply without one cannot pass
// as revision 0.
qint64 HelpCenterRecord::savedRevision(const QJsonValue &reply)
{
    const QJsonValue revision = json::requireObject(reply, "saved help center").value(QStringLiteral("revision"));
    if (!revision.isDouble())
        throw FormatException(QStringLiteral("revision: number expected"));
    return revision.toInteger();
}
