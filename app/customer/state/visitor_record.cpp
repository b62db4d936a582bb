/*
 * Flattens one JSON record into display texts, with displayText turning whatever type arrives into
 * a string. The e-mail, messenger, customer and web-visit parts are all read from the same object,
 * and those the reply lacks stay empty. Because toObject() yields an empty object for anything
 * that is not one, most nested parts need no type check of their own. City and country names go
 * into tables by language, from which placeName later picks one for the interface language.
 */
#include "customer/state/visitor_record.h"

#include "customer/state/visitor_details_state.h"
#include "foundation/i18n/i18n.h"

namespace {

QString recordText(const QJsonObject &json, QLatin1String key)
{
    return VisitorDetailsState::displayText(json.value(key));
}

QHash<QString, QString> placeNames(const QJsonObject &geo, QLatin1String key)
{
    QHash<QString, QString> names;
    const QJsonObject map = geo.value(key).toObject().value(QLatin1String("names")).toObject();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        // Null names are left out so that placeName falls through to the next language: {"de":
        // null, "en": "Munich"} gives "Munich" for "de". An empty text is kept and would be
        // returned as "".
        if (!it.value().isNull() && !it.value().isUndefined())
            names.insert(it.key(), VisitorDetailsState::displayText(it.value()));
    }
    return names;
}

} // namespace

VisitorRecord VisitorRecord::fromJson(const QJsonObject &json)
{
    VisitorRecord record;
    record.empty = json.isEmpty();
    record.sender = recordText(json, QLatin1String("sender"));
    record.recipient = recordText(json, QLatin1String("recipient"));
    record.fromAddress = recordText(json, QLatin1String("from_address"));
    record.subject = recordText(json, QLatin1String("subject"));
    const QJsonObject headers = json.value(QLatin1String("headers")).toObject();
    for (auto it = headers.constBegin(); it != headers.constEnd(); ++it) {
        const QString text = VisitorDetailsState::displayText(it.value());
        if (!text.isEmpty() && (it.key() == u"reply_to" || it.key() == u"to" || it.key() == u"cc"))
            record.headers.append({it.key(), text});
    }

    static const struct
    {
        const char *key;
        const char *name;
        const char *label;
    } kMessengers[] = {
        {"vk", "VK", i18n::key("VK user ID")},
        {"max", "MAX", i18n::key("MAX user ID")},
        {"wwchat", "WWChat", i18n::key("WWChat user ID")},
        {"telegram", "Telegram", i18n::key("Telegram user ID")},
    };
    for (const auto &entry : kMessengers) {
        const QJsonValue value = json.value(QLatin1String(entry.key));
        if (!value.isObject())
            continue;
        const QJsonObject identity = value.toObject();
        if (!identity.isEmpty())
            record.messenger = Messenger{QLatin1String(entry.name), QLatin1String(entry.label),
                                         recordText(identity, QLatin1String("user_id")),
                                         recordText(identity, QLatin1String("username")),
                                         recordText(identity, QLatin1String("language"))};
        // Ends the search at the first key, in table order, that holds an object, even an empty
        // one: {"vk": {}, "telegram": {"user_id": "5"}} leaves messenger unset, while "vk": null
        // would let telegram through.
        break;
    }

    const QJsonObject customer = json.value(QLatin1String("customer")).toObject();
    // Set outside the test below, so it can be read without checking customer first; it is "" when
    // there is none.
    record.customerEmail = recordText(customer, QLatin1String("email"));
    if (!customer.isEmpty()) {
        // The values are matched by position and must follow the order in which Customer declares
        // its fields: the first four are all strings, so a swap would still compile.
        Customer made{recordText(customer, QLatin1String("id")),
                      recordText(customer, QLatin1String("name")),
                      record.customerEmail,
                      recordText(customer, QLatin1String("language")),
                      {}};
        const QJsonObject attributes = customer.value(QLatin1String("attributes")).toObject();
        for (auto it = attributes.constBegin(); it != attributes.constEnd(); ++it) {
            // A null value stays distinct from an empty text: {"plan": null} gives no value,
            // {"plan": ""} gives "".
            made.attributes.append(
                {it.key(),
                 it.value().isNull() ? std::nullopt : std::optional(VisitorDetailsState::displayText(it.value()))});
        }
        record.customer = made;
    }

    record.visitorEmail = recordText(json, QLatin1String("visitor_email"));
    record.pageUrl = recordText(json, QLatin1String("page_url"));
    record.pageTitle = recordText(json, QLatin1String("page_title"));
    record.entryUrl = recordText(json, QLatin1String("entry_url"));
    record.firstSeen = recordText(json, QLatin1String("first_seen"));
    record.referrer = recordText(json, QLatin1String("referrer"));
    const QJsonObject utm = json.value(QLatin1String("utm")).toObject();
    // Unlike the headers above, blank and null entries are kept here, with "" as their value.
    for (auto it = utm.constBegin(); it != utm.constEnd(); ++it)
        record.utm.append({it.key(), VisitorDetailsState::displayText(it.value())});
    record.lastIp = recordText(json, QLatin1String("last_ip"));
    record.firstIp = recordText(json, QLatin1String("first_ip"));
    const QJsonObject geo = json.value(QLatin1String("geo")).toObject();
    record.cityNames = placeNames(geo, QLatin1String("city"));
    record.countryNames = placeNames(geo, QLatin1String("country"));
    record.userAgent = recordText(json, QLatin1String("user_agent"));
    record.language = recordText(json, QLatin1String("language"));
    record.timezone = recordText(json, QLatin1String("timezone"));
    record.lastSeen = recordText(json, QLatin1String("last_seen"));
    return record;
}

QString VisitorRecord::placeName(const QHash<QString, QString> &names, const QString &language)
{
    // For "pt-BR" the keys tried are "pt-BR", "pt" and "en"; a language without a hyphen is simply
    // looked up twice before English.
    const QString base = language.section(QLatin1Char('-'), 0, 0);
    for (const QString &key : {language, base, QStringLiteral("en")}) {
        const auto found = names.constFind(key);
        if (found != names.constEnd())
            return *found;
    }
    return {};
}
