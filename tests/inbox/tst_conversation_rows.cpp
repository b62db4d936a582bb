// What a conversation row's card says, the visitor avatar's seed and
// colours, the channel icons' table and which avatar addresses load.

#include "support/test_main.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/i18n/i18n.h"
#include "inbox/net/avatar_images.h"
#include "inbox/state/inbox_list_model.h"
#include "inbox/ui/avatars.h"
#include "inbox/ui/channel_icon.h"
#include "support/test_env.h"

#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

// Qt Test fills a table from each _data slot, then runs the slot of the same name once for every
// row. Columns are fetched by their name as a string, so the two slots must agree on it. The
// interface language is application-wide state that tiles and channels change for their row.
class ConversationRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::isolateProfile(); }
    // Runs after every data row, not just after every test, so a row in German or Russian can't
    // pass its language on to the next one.
    void cleanup() { i18n::appLanguage().set(QStringLiteral("en")); }

    // Each row gives a language, a conversation as JSON and what its card then says. A key left
    // out is part of the case: a missing unread count reads as 0 and missing tags give an empty
    // meta line.
    void tiles_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QJsonObject>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<int>("unread");
        QTest::addColumn<QString>("metaLine");

        QTest::newRow("bare") << "en" << QJsonObject{{"id", "c1"}, {"name", "Ann"}} << "Ann"
                              << "New conversation" << 0 << "";
        QTest::newRow("empty preview") << "de" << QJsonObject{{"id", "c1"}, {"name", "Ann"}, {"preview", ""}} << "Ann"
                                       << "Neues Gespräch" << 0 << "";
        // The stock name is translated, while a name such as Ann passes through. The id may be a
        // JSON number, and as the one id that isn't "c1" it makes this the only row whose tile is
        // not selected.
        QTest::newRow("visitor name") << "ru" << QJsonObject{{"id", 7}, {"name", "Website visitor"}, {"preview", "hi"}}
                                      << QString::fromUtf8("Посетитель сайта") << "hi" << 0 << "";
        // Each run of line breaks becomes a single space, whether it is one CR LF pair or two LFs
        // in a row.
        QTest::newRow("lines read as one")
            << "en" << QJsonObject{{"id", "c1"}, {"name", "Ann"}, {"preview", "Hi,\r\nyes.\n\nBye"}} << "Ann"
            << "Hi, yes. Bye" << 0 << "";
        QTest::newRow("unread") << "en" << QJsonObject{{"id", "c1"}, {"name", "Ann"}, {"unread", 1000}} << "Ann"
                                << "New conversation" << 1000 << "";
        // Fixes the order of the tags: project, agent, assistant, group, blocked. The order of the
        // keys plays no part, as QJsonObject sorts them by name.
        QTest::newRow("all tags") << "en" << QJsonObject{{"id", "c1"},
                                                         {"name", "Ann"},
                                                         {"project", "Sales"},
                                                         {"automation", true},
                                                         {"operator_group", "Support"},
                                                         {"blocked", true},
                                                         {"agent_name", "Bob"},
                                                         {"is_mine", false}}
                                  << "Ann"
                                  << "New conversation" << 0
                                  << QString::fromUtf8("Sales · Bob · Assistant · Support · Customer blocked");
        // With is_mine set the agent's name drops out together with its separator, and the other
        // four tags keep their order.
        QTest::newRow("own conversation hides the agent")
            << "en" << QJsonObject{{"id", "c1"},
                                   {"name", "Ann"},
                                   {"project", "Sales"},
                                   {"automation", true},
                                   {"operator_group", "Support"},
                                   {"blocked", true},
                                   {"agent_name", "Dana"},
                                   {"is_mine", true}}
            << "Ann"
            << "New conversation" << 0 << QString::fromUtf8("Sales · Assistant · Support · Customer blocked");
        // The words for the two flags follow the language. With no project in front, the line
        // starts without a separator.
        QTest::newRow("translated tags")
            << "de" << QJsonObject{{"id", "c1"}, {"name", "Ann"}, {"automation", true}, {"blocked", true}} << "Ann"
            << "Neues Gespräch" << 0 << QString::fromUtf8("Assistent · Kunde blockiert");
        QTest::newRow("group only") << "en" << QJsonObject{{"id", "c1"}, {"name", "Ann"}, {"operator_group", "VIP"}}
                                    << "Ann"
                                    << "New conversation" << 0 << "VIP";
    }

    void tiles()
    {
        QFETCH(QString, language);
        QFETCH(QJsonObject, row);
        // Set before the tile is built, so that its fallback preview, stock name and tags come out
        // in the row's language.
        i18n::appLanguage().set(language);
        const ConversationTile tile = inbox_rows::tile(ConversationRow::fromJson(row), QStringLiteral("c1"));
        QTEST(tile.name, "name");
        QTEST(tile.preview, "preview");
        QTEST(tile.unread, "unread");
        QTEST(tile.metaLine(), "metaLine");
        QCOMPARE(tile.hasMetaLine(), !tile.metaLine().isEmpty());
        QCOMPARE(tile.selected, tile.id == QLatin1String("c1"));
    }

    // Expected results of the id hash and of what is derived from it. A hue of -1 makes seeds()
    // skip the colour checks, for ids that are here for the hash alone.
    void seeds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("accentHue");
        QTest::addColumn<int>("turns");

        // The hash starts at 2166136261 and, for each unit, XORs it in, multiplies by 31 and keeps
        // the low 31 bits: 578229980 after a, 745259266 after b, 1628203711 after c. That seed %
        // 360 is 31. Shifted right by 16 it is 24844, whose low three bits are 4.
        QTest::newRow("abc") << "abc" << quint32(1628203711) << 31 << 181 << 4;
        // With no units the start value comes back without the mask. It is above 2147483647, so a
        // seed needs an unsigned 32-bit type; % 360 it gives 61.
        QTest::newRow("empty") << "" << quint32(2166136261u) << 61 << 180 << 4;
        // One round written out, giving 578229980. The unsigned product wraps at 32 bits, which
        // leaves the 31 bits kept by the mask unharmed.
        QTest::newRow("one unit") << "a" << quint32(((2166136261u ^ 97u) * 31u) & 2147483647u) << -1 << -1 << -1;
        // UTF-16 code units, not characters: a surrogate pair counts twice.
        QTest::newRow("emoji") << QString::fromUtf8(
            "😀") << quint32(((((2166136261u ^ 0xD83Du) * 31u) & 2147483647u) ^ 0xDE00u) * 31u & 2147483647u)
                               << -1 << -1 << -1;
    }

    void seeds()
    {
        QFETCH(QString, id);
        QFETCH(quint32, seed);
        QFETCH(int, hue);
        QFETCH(int, accentHue);
        QFETCH(int, turns);
        QCOMPARE(VisitorAvatar::seedFor(id), seed);
        QCOMPARE(VisitorAvatar(id).seed(), seed);
        const VisitorAvatar::Colors colors = VisitorAvatar::colorsFor(seed);
        if (hue >= 0) {
            QCOMPARE(int(seed % 360), hue);
            QCOMPARE(colors.primary, VisitorAvatar::fromHsl(hue, 0.70, 0.48));
            QCOMPARE(colors.background, VisitorAvatar::fromHsl(hue, 0.66, 0.91));
            QCOMPARE(colors.accent, VisitorAvatar::fromHsl(accentHue, 0.75, 0.65));
            // Bits 16 to 18 of the seed, so a number from 0 to 7. For "abc" it is 4, the half turn
            // that samePictureForSameId relies on.
            QCOMPARE(int((seed >> 16) & 7u), turns);
        }
    }

    void hslConversion_data()
    {
        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("saturation");
        QTest::addColumn<double>("lightness");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("red") << 0.0 << 1.0 << 0.5 << QColor(255, 0, 0);
        // Without saturation the hue has no effect, and every channel is 0.5 * 255 = 127.5,
        // rounded up to 128.
        QTest::newRow("grey") << 200.0 << 0.0 << 0.5 << QColor(128, 128, 128);
        // The channels spread by (1 - |2 * 0.48 - 1|) * 0.70 = 0.672 around the lightness 0.48, so
        // red is 0.816 and blue 0.144. Hue 31 puts green 31/60 of the way up, at 0.4912. Times 255
        // and rounded, that is 208, 125 and 37.
        QTest::newRow("abc primary") << 31.0 << 0.70 << 0.48 << QColor(208, 125, 37);
        QTest::newRow("abc background") << 31.0 << 0.66 << 0.91 << QColor(247, 233, 217);
    }

    void hslConversion()
    {
        QFETCH(double, hue);
        QFETCH(double, saturation);
        QFETCH(double, lightness);
        // QColor compares its spec and its stored components, so fromHsl has to return an RGB
        // colour rounded to whole 8-bit channels. An HSL colour that looks the same would not be
        // equal.
        QTEST(VisitorAvatar::fromHsl(hue, saturation, lightness), "expected");
    }

    // The same id always paints the same picture; another id another one.
    void samePictureForSameId()
    {
        const auto picture = [](const QString &id) {
            QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds uninitialised pixels. Without the fill, spots the avatar leaves
            // unpainted could differ between two pictures of the same id.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            VisitorAvatar::paint(painter, QRectF(0, 0, 40, 40), VisitorAvatar::seedFor(id));
            return image;
        };
        QCOMPARE(picture("abc"), picture("abc"));
        // Only the last unit differs, which moves the seed from 1628203711 to 1628203866 and the
        // hue from 31 to 186.
        QVERIFY(picture("abc") != picture("abd"));
        // Turned by 180 degrees, the shapes leave the left edge's middle to
        // the background.
        QCOMPARE(picture("abc").pixelColor(3, 20).rgb(), VisitorAvatar::colorsFor(1628203711).background.rgb());
    }

    void channels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("badge");

        // A conversation with an empty channel kind is taken for a website chat.
        QTest::newRow("absent") << "en"
                                << ""
                                << "chat.svg"
                                << "Website" << false;
        QTest::newRow("website") << "en"
                                 << "website"
                                 << "chat.svg"
                                 << "Website" << false;
        QTest::newRow("website ru") << "ru"
                                    << "website"
                                    << "chat.svg" << QString::fromUtf8("Сайт") << false;
        QTest::newRow("api") << "en"
                             << "api"
                             << "apps.svg"
                             << "Application integration" << false;
        QTest::newRow("web_app") << "en"
                                 << "web_app"
                                 << "apps.svg"
                                 << "Web application" << false;
        // The only kind with a badge, as its picture is the general one for apps. The brand in the
        // label stays as it is and the second half is translated.
        QTest::newRow("telegram_miniapp") << "en"
                                          << "telegram_miniapp"
                                          << "apps.svg" << QString::fromUtf8("Telegram · Web application") << true;
        QTest::newRow("telegram_miniapp de") << "de"
                                             << "telegram_miniapp"
                                             << "apps.svg" << QString::fromUtf8("Telegram · Webanwendung") << true;
        QTest::newRow("telegram") << "en"
                                  << "telegram"
                                  << "telegram.svg"
                                  << "Telegram" << false;
        // The one bitmap among the assets, which takes channels() into its QImage branch.
        QTest::newRow("wwchat") << "en"
                                << "wwchat"
                                << "wwchat.png"
                                << "WWChat" << false;
        QTest::newRow("max") << "en"
                             << "max"
                             << "max.svg"
                             << "MAX" << false;
        QTest::newRow("vk") << "ru"
                            << "vk"
                            << "vk.svg"
                            << "VK" << false;
        QTest::newRow("avito") << "en"
                               << "avito"
                               << "apps.svg"
                               << "Avito" << false;
        QTest::newRow("whatsapp") << "en"
                                  << "whatsapp"
                                  << "whatsapp.svg"
                                  << "WhatsApp Business" << false;
        QTest::newRow("messenger") << "en"
                                   << "messenger"
                                   << "messenger.svg"
                                   << "Facebook Messenger" << false;
        QTest::newRow("instagram") << "en"
                                   << "instagram"
                                   << "instagram.svg"
                                   << "Instagram Direct" << false;
        QTest::newRow("email") << "en"
                               << "email"
                               << "email.svg"
                               << "Email" << false;
        QTest::newRow("email_domain") << "en"
                                      << "email_domain"
                                      << "email.svg"
                                      << "Email" << false;
        QTest::newRow("sdk") << "en"
                             << "sdk"
                             << "sdk.svg"
                             << "Mobile SDK" << false;
        QTest::newRow("sdk ru") << "ru"
                                << "sdk"
                                << "sdk.svg"
                                << "Mobile SDK" << false;
        // A kind outside the table borrows the website's picture but gets a neutral label, so it
        // still draws and isn't announced as a website.
        QTest::newRow("unknown") << "en"
                                 << "pigeon"
                                 << "chat.svg"
                                 << "Conversation" << false;
        QTest::newRow("unknown fr") << "fr"
                                    << "pigeon"
                                    << "chat.svg"
                                    << "Conversation" << false;
    }

    void channels()
    {
        QFETCH(QString, language);
        QFETCH(QString, kind);
        QFETCH(QString, asset);
        QFETCH(QString, label);
        i18n::appLanguage().set(language);
        const channel_icon::Glyph glyph = channel_icon::glyphFor(kind);
        QCOMPARE(glyph.asset, asset);
        QCOMPARE(glyph.label, label);
        QTEST(glyph.telegramBadge, "badge");

        // The asset is in the library and draws.
        const QString path = channel_icon::assetPath(asset);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        // A file that exists may still not parse, so each format goes through its own reader.
        if (asset.endsWith(QLatin1String(".svg")))
            QVERIFY(QSvgRenderer(path).isValid());
        else
            QVERIFY(!QImage(path).isNull());

        // The widget: tooltip and accessible name are the label, an image.
        ChannelIcon icon(kind, 16);
        // Qt renders a tooltip as rich text when it looks like markup, so the label is escaped
        // there. The accessible name is plain text and holds the label unchanged.
        QCOMPARE(icon.toolTip(), label.toHtmlEscaped());
        QCOMPARE(icon.accessibleName(), label);
        QCOMPARE(icon.sizeHint(), QSize(16, 16));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&icon);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Graphic);
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        // Starts fully transparent, so any alpha found below was put there by render(), which
        // works without showing the widget.
        image.fill(Qt::transparent);
        icon.render(&image);
        bool painted = false;
        for (int y = 0; y < 16 && !painted; ++y)
            for (int x = 0; x < 16 && !painted; ++x)
                painted = qAlpha(image.pixel(x, y)) > 0;
        QVERIFY(painted);
    }

    void avatarAddresses_data()
    {
        QTest::addColumn<QString>("avatarUrl");
        QTest::addColumn<QString>("expected"); // "" = the fallback, nothing loads

        QTest::newRow("relative") << "/api/v1/conversations/c1/avatar"
                                  << "https://api.example.com/api/v1/conversations/c1/avatar";
        QTest::newRow("with query") << "/api/v1/conversations/c1/avatar?v=2"
                                    << "https://api.example.com/api/v1/conversations/c1/avatar?v=2";
        // The path is right, but the address names its own host, so nothing loads.
        QTest::newRow("absolute") << "https://cdn.example.com/api/v1/conversations/c1/avatar"
                                  << "";
        // Begins with a slash like the relative rows, yet two slashes introduce a host, and
        // resolving it would replace the API's. Checking for a leading slash alone would let it
        // through.
        QTest::newRow("own host") << "//evil.example.com/api/v1/conversations/c1/avatar"
                                  << "";
        QTest::newRow("png") << "/api/v1/conversations/c1/avatar.png"
                             << "";
        QTest::newRow("other path") << "/api/v1/users/u1/avatar"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("unparsable") << "/api/v1/conversations/c 1/avatar"
                                    << "";
    }

    void avatarAddresses()
    {
        QFETCH(QString, avatarUrl);
        QFETCH(QString, expected);
        const std::optional<QUrl> address = AvatarImages::addressOf(avatarUrl,
                                                                    QStringLiteral("https://api.example.com"));
        // No address becomes a null QString, which compares equal to the empty string in the
        // table.
        QCOMPARE(address ? address->toString() : QString(), expected);
    }
};

QUORVIA_TEST_MAIN(ConversationRowsTest)
#include "tst_conversation_rows.moc"
