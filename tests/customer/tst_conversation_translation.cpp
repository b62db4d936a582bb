/*
 * Tests the review that a translated reply passes through before it is sent. Some tests build the
 * dialog directly and check its texts, the send button and the length limit; others start the
 * whole review over a window and act as the user. Those run the review as a coroutine beside the
 * test, find the dialog among the window's children, act on it, and then wait for the outcome in a
 * shared nested optional. A last group checks the language names shown to the agent.
 */
#include "customer/ui/conversation_translation.h"
#include "support/test_env.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "support/test_main.h"
#include <QtTest>

#include <memory>

namespace {

// Runs the review beside the test and stores how it ended. An empty outer optional means it is
// still open, a set outer one with an empty inner one means it was cancelled, and a set inner one
// holds the text to send. The result is shared, so it stays valid if a failed check leaves the
// test while the review is still running.
QCoro::Task<> collect(QCoro::Task<std::optional<QString>> task,
                      std::shared_ptr<std::optional<std::optional<QString>>> out)
{
    *out = co_await std::move(task);
}

} // namespace

class TestConversationTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void languageNames_data();
    void languageNames();
    void reviewShowsReplyAndLanguage();
    void sendFollowsTrimmedText_data();
    void sendFollowsTrimmedText();
    void limitOf8000();
    void reviewResults_data();
    void reviewResults();
    void focusGoesBackToTheReply_data();
    void focusGoesBackToTheReply();
};

void TestConversationTranslation::initTestCase()
{
    testenv::isolateProfile();
}

void TestConversationTranslation::languageNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("en") << "en"
                        << "English";
    QTest::newRow("pt") << "pt"
                        << "Português";
    QTest::newRow("pt-BR") << "pt-BR"
                           << "Português (Brasil)";
    QTest::newRow("uk") << "uk"
                        << "Українська";
    QTest::newRow("ar") << "ar"
                        << "العربية";
    QTest::newRow("hi") << "hi"
                        << "हिन्दी";
    QTest::newRow("zh") << "zh"
                        << "中文";
    // A code without an entry comes back unchanged, and the lookup is exact: pt-BR has a name,
    // while pt-br and EN are returned as they are.
    QTest::newRow("outside the table") << "sv"
                                       << "sv";
    QTest::newRow("letter case matters") << "pt-br"
                                         << "pt-br";
    QTest::newRow("EN") << "EN"
                        << "EN";
    QTest::newRow("empty") << ""
                           << "";
}

void TestConversationTranslation::languageNames()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(conversation_translation::messageLanguageName(code), name);
    // Does not depend on the row; the number of reply languages is simply checked with each of
    // them.
    QCOMPARE(conversation_translation::replyLanguageCodes().size(), 15);
}

void TestConversationTranslation::reviewShowsReplyAndLanguage()
{
    // The reply contains markup on purpose: it has to appear letter for letter, tags included, and
    // not as bold text.
    TranslationPreview dialog(QStringLiteral("Hello <b>there</b>"), QStringLiteral("Hallo"), QStringLiteral("de"));
    QCOMPARE(dialog.titleLabel()->text(), QStringLiteral("Review translation"));
    QVERIFY(dialog.maxWidth() <= 480);
    QCOMPARE(dialog.replyText()->text(), QStringLiteral("Hello <b>there</b>"));
    QCOMPARE(dialog.replyText()->textFormat(), Qt::PlainText);
    QVERIFY(dialog.replyText()->textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(dialog.translationField()->text(), QStringLiteral("Hallo"));
    // The field's accessible name carries the language's own name, so the code de reads as
    // Deutsch.
    QCOMPARE(dialog.translationField()->editor()->accessibleName(), QStringLiteral("Customer will receive · Deutsch"));
    QCOMPARE(dialog.backButton()->accessibleName(), QStringLiteral("Back to reply"));
    QCOMPARE(dialog.sendButton()->accessibleName(), QStringLiteral("Send"));
}

void TestConversationTranslation::sendFollowsTrimmedText_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<bool>("sendable");
    QTest::newRow("text") << "Hola" << true;
    QTest::newRow("cleared") << "" << false;
    // Line breaks and tabs count as blank too, so a text made of nothing else cannot be sent.
    QTest::newRow("spaces and line breaks") << "  \n\t \n " << false;
    QTest::newRow("text among spaces") << "\n  Hola  \n" << true;
}

void TestConversationTranslation::sendFollowsTrimmedText()
{
    QFETCH(QString, edited);
    QFETCH(bool, sendable);
    TranslationPreview dialog(QStringLiteral("Hi"), QStringLiteral("Hola"), QStringLiteral("es"));
    QVERIFY(dialog.sendButton()->isEnabled());
    // The button follows the edit synchronously, so it is compared without waiting. Going back
    // must stay possible whatever the text is.
    dialog.translationField()->textEdit()->setPlainText(edited);
    QCOMPARE(dialog.sendButton()->isEnabled(), sendable);
    QVERIFY(dialog.backButton()->isEnabled());
}

void TestConversationTranslation::limitOf8000()
{
    // The limit applies to the text the dialog opens with, where 9000 characters become 8000, and
    // also to later input: four more characters at the end leave the size at 8000.
    TranslationPreview dialog(QStringLiteral("Hi"), QString(9000, u'a'), QStringLiteral("es"));
    QCOMPARE(dialog.translationField()->text().size(), 8000);
    dialog.translationField()->textEdit()->moveCursor(QTextCursor::End);
    dialog.translationField()->textEdit()->insertPlainText(QStringLiteral("more"));
    QCOMPARE(dialog.translationField()->text().size(), 8000);
}

void TestConversationTranslation::reviewResults_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<bool>("hasResult");
    QTest::addColumn<QString>("result");
    QTest::newRow("send, trimmed") << "send"
                                   << "  Hola, ¿cómo está?  \n"
                                   << true << "Hola, ¿cómo está?";
    // Each way out other than sending gives no text at all, even though the field was edited
    // first.
    QTest::newRow("back to reply") << "back"
                                   << "Hola" << false << "";
    QTest::newRow("close control") << "close"
                                   << "Hola" << false << "";
    QTest::newRow("escape") << "escape"
                            << "Hola" << false << "";
}

void TestConversationTranslation::reviewResults()
{
    QFETCH(QString, action);
    QFETCH(QString, edited);
    QFETCH(bool, hasResult);
    QFETCH(QString, result);

    QWidget window;
    window.resize(800, 600);
    window.show();
    auto out = std::make_shared<std::optional<std::optional<QString>>>();
    // The review ends only when the dialog is closed, so awaiting it here would block the test
    // before it could press anything.
    QCoro::Task<> running = collect(
        conversation_translation::reviewTranslation(&window, QStringLiteral("Hi, how are you?"), QStringLiteral("Hola"),
                                                    QStringLiteral("es")),
        out);
    TranslationPreview *dialog = nullptr;
    // The assignment is inside the condition because the macro evaluates it again until the dialog
    // exists. Finding it does not mean it is on screen yet, hence the separate wait for
    // visibility.
    QTRY_VERIFY((dialog = window.findChild<TranslationPreview *>()) != nullptr);
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    dialog->translationField()->textEdit()->setPlainText(edited);
    if (action == QLatin1String("send"))
        dialog->sendButton()->click();
    else if (action == QLatin1String("back"))
        dialog->backButton()->click();
    else if (action == QLatin1String("close"))
        dialog->closeButton()->click();
    else
        QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(out->has_value());
    QCOMPARE(out->value().has_value(), hasResult);
    if (hasResult)
        QCOMPARE(*out->value(), result);
    // The dialog is destroyed after the result has been delivered, so its pointer must not be used
    // from here on.
    QTRY_VERIFY(!window.findChild<TranslationPreview *>());
}

void TestConversationTranslation::focusGoesBackToTheReply_data()
{
    QTest::addColumn<bool>("send");
    QTest::newRow("send") << true;
    QTest::newRow("escape") << false;
}

// The reply lets go of the focus before the review opens; the review opens on
// the translation and, sent or cancelled, gives the focus back to the reply.
void TestConversationTranslation::focusGoesBackToTheReply()
{
    QFETCH(bool, send);
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    // A second focusable widget placed ahead of the reply: focus handed back carelessly could land
    // here, which the last check rules out.
    auto *logo = new QPushButton(QStringLiteral("Logo"));
    column->addWidget(logo);
    auto *reply = new QPlainTextEdit;
    column->addWidget(reply);
    window.resize(800, 600);
    window.show();
    // hasFocus() is true only in an active window, so the window is exposed and activated before
    // focus is set.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    reply->setFocus();
    QTRY_VERIFY(reply->hasFocus());
    reply->clearFocus();

    auto out = std::make_shared<std::optional<std::optional<QString>>>();
    QCoro::Task<> running = collect(conversation_translation::reviewTranslation(
                                        &window, QStringLiteral("Hi"), QStringLiteral("Hola"), QStringLiteral("es")),
                                    out);
    TranslationPreview *dialog = nullptr;
    QTRY_VERIFY((dialog = window.findChild<TranslationPreview *>()) != nullptr);
    QTRY_VERIFY(dialog->translationField()->textEdit()->hasFocus());
    // Return is sent to the send button itself, but Escape goes to whatever has the focus, which
    // is the text field: the key has to close the dialog from there too.
    if (send)
        QTest::keyClick(dialog->sendButton(), Qt::Key_Return);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(out->has_value());
    QCOMPARE(out->value().has_value(), send);
    // Focus may come back only after the result is set, so this waits instead of checking once.
    QTRY_VERIFY(reply->hasFocus());
    QVERIFY(!logo->hasFocus());
}

QUORVIA_TEST_MAIN(TestConversationTranslation)
#include "tst_conversation_translation.moc"
