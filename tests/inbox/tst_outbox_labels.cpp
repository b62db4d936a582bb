/*
 * Checks the status texts shown for outbox messages and the store of messages that were sent
 * directly. Labels are looked up by status and language, with English and the queued text as
 * fallbacks, or by status alone using the interface language. ConfirmedMessages is then taken
 * through add, merge and clear in one sequence, where each count depends on what the earlier
 * merges kept or forgot.
 */
#include "foundation/i18n/i18n.h"
#include "inbox/state/confirmed_messages.h"
#include "inbox/state/outbox_labels.h"
#include "inbox_test_util.h"

#include <QJsonArray>
#include "support/test_main.h"
#include <QTest>

// The outbox labels and the messages kept after a direct send.
class OutboxLabelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { inboxtest::isolate(); }

    void labels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("labels"); // queued, sending, failed, sent
        QTest::newRow("en") << "en" << QStringList{"Queued · will retry automatically", "Sending…", "Not sent", "Sent"};
        QTest::newRow("ru") << "ru"
                            << QStringList{"В очереди · повторим автоматически", "Отправляется…", "Не отправлено",
                                           "Отправлено"};
        QTest::newRow("de") << "de"
                            << QStringList{"Warteschlange · automatischer Versuch", "Wird gesendet…", "Nicht gesendet",
                                           "Gesendet"};
        QTest::newRow("es") << "es"
                            << QStringList{"En cola · reintento automático", "Enviando…", "No enviado", "Enviado"};
        QTest::newRow("fr") << "fr"
                            << QStringList{"En attente · nouvel essai automatique", "Envoi…", "Non envoyé", "Envoyé"};
        QTest::newRow("it") << "it"
                            << QStringList{"In coda · nuovo tentativo automatico", "Invio…", "Non inviato", "Inviato"};
        // A regional tag with no texts of its own falls back to its base language, here pt.
        QTest::newRow("pt-BR reads pt") << "pt-BR"
                                        << QStringList{"Na fila · nova tentativa automática", "Enviando…",
                                                       "Não enviado", "Enviado"};
        QTest::newRow("no row: English") << "ja"
                                         << QStringList{"Queued · will retry automatically", "Sending…", "Not sent",
                                                        "Sent"};
    }

    void labels()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, labels);
        QCOMPARE(outbox_labels::label("queued", language), labels[0]);
        QCOMPARE(outbox_labels::label("sending", language), labels[1]);
        QCOMPARE(outbox_labels::label("failed", language), labels[2]);
        QCOMPARE(outbox_labels::label("sent", language), labels[3]);
        // An unknown or empty status reads as queued, so a label is never blank.
        QCOMPARE(outbox_labels::label("anything else", language), labels[0]);
        QCOMPARE(outbox_labels::label("", language), labels[0]);
    }

    void labelsFollowTheInterfaceLanguage()
    {
        // The one-argument form reads this process-wide setting at the time of the call. The test
        // ends on "en", so the language does not leak into later tests as Portuguese.
        i18n::appLanguage().set("pt-BR");
        QCOMPARE(outbox_labels::label("failed"), QString::fromUtf8("Não enviado"));
        i18n::appLanguage().set("en");
        // The escapes are the middle dot and, below, the single ellipsis character, the same ones
        // typed directly in the table above.
        QCOMPARE(outbox_labels::label("queued"), QString::fromUtf8("Queued \u00b7 will retry automatically"));
        QCOMPARE(outbox_labels::label("sending"), QString::fromUtf8("Sending\u2026"));
    }

    void confirmedMessagesStayUntilTheServiceHasThem()
    {
        ConfirmedMessages kept;
        const QJsonArray loaded = {QJsonObject{{"id", 1}, {"content", "old"}}};
        QCOMPARE(kept.merge("c1", loaded), loaded); // nothing kept: the list as it is

        kept.add("c1", QJsonObject{{"id", 7}, {"content", "first"}});
        // Ids may be numbers or text; this one is kept as text so that later steps can match it
        // across the two forms.
        kept.add("c1", QJsonObject{{"id", "8"}, {"content", "second"}});
        kept.add("c1", QJsonObject{{"id", 7}, {"content", "first, edited"}}); // replaced in place
        kept.add("c2", QJsonObject{{"id", 9}});

        // A direct send merges without forgetting anything.
        QJsonArray shown = kept.merge("c1", loaded, false);
        // One loaded message plus the kept 7 and 8. The second add of 7 replaced the first,
        // otherwise there would be four.
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[1].toObject().value("content").toString(), "first, edited");
        QCOMPARE(shown[2].toObject().value("id").toString(), "8");
        // Merging into a list that already holds 7 and 8 adds neither again, so the size stays 3
        // and does not grow to 5.
        QCOMPARE(kept.merge("c1", shown, false).size(), 3);

        // A load from the service holding 7 (as a text id) forgets it; 8 only
        // appears as a system event, so it stays and is shown in addition.
        const QJsonArray fromServer = {QJsonObject{{"id", "7"}, {"content", "first, edited"}},
                                       QJsonObject{{"id", 8}, {"author", "system"}}};
        shown = kept.merge("c1", fromServer);
        // Two from the service plus the kept 8. The system event with the same id does not count
        // as that message.
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[2].toObject().value("content").toString(), "second");
        // An empty list shows what is still kept: only 8. Had 7 merely been hidden by the last
        // merge, this would be 2.
        QCOMPARE(kept.merge("c1", {}).size(), 1); // 7 is gone for good

        QCOMPARE(kept.merge("c2", {}).size(), 1); // other conversations untouched
        // Clears all conversations, so the message under c2 that was still there a line earlier is
        // gone too.
        kept.clear();
        QVERIFY(kept.isEmpty());
        QCOMPARE(kept.merge("c2", {}).size(), 0);
    }
};

QUORVIA_TEST_GUILESS_MAIN(OutboxLabelsTest)
#include "tst_outbox_labels.moc"
