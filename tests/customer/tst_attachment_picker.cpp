#include "customer/ui/attachment_picker.h"
#include "customer/ui/voice_recorder.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "support/test_env.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtEndian>
#include "support/test_main.h"
#include <QtTest>

#include <memory>

namespace {

using Picked = std::optional<ChatFile>;

QCoro::Task<> collect(QCoro::Task<Picked> task, std::shared_ptr<std::optional<Picked>> out)
{
    *out = co_await std::move(task);
}

template<typename T>
T *waitForChild(QWidget &window)
{
    T *found = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            found = window.findChild<T *>();
            return found && found->isVisible();
        },
        5000);
    return shown ? found : nullptr;
}

} // namespace

class TestAttachmentPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rows_data();
    void rows();
    void closingGivesNothing();
    void chosenFile_data();
    void chosenFile();
    void cancelledPickerGivesNothing();
    void voiceRowOpensRecorder();
    void contextGoneGivesNothing();
    void voiceWavHeader();

private:
    QTemporaryDir dir_;
};

void TestAttachmentPicker::initTestCase()
{
    testenv::isolateProfile();
    QVERIFY(dir_.isValid());
}

void TestAttachmentPicker::rows_data()
{
    QTest::addColumn<bool>("allowVoice");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("without voice") << false << QStringList{"Photo or screenshot", "File"};
    QTest::newRow("with voice") << true << QStringList{"Photo or screenshot", "Voice message", "File"};
}

void TestAttachmentPicker::rows()
{
    QFETCH(bool, allowVoice);
    QFETCH(QStringList, labels);
    AttachmentPickerDialog dialog(allowVoice);
    QCOMPARE(dialog.titleLabel()->text(), QStringLiteral("Attach file"));
    QVERIFY(dialog.maxWidth() <= 480);
    QStringList shown;
    for (QuorNavItem *row : dialog.rows()) {
        shown.append(row->accessibleName());
        QVERIFY(row->focusPolicy() & Qt::TabFocus);
    }
    QCOMPARE(shown, labels);
    QVERIFY(!dialog.hasActionBar());
}

void TestAttachmentPicker::closingGivesNothing()
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    auto out = std::make_shared<std::optional<Picked>>();
    QCoro::Task<> running = collect(attachment_picker::pickChatAttachment(&window, true), out);
    auto *dialog = waitForChild<AttachmentPickerDialog>(window);
    QVERIFY(dialog);
    QVERIFY(dialog->isModal());
    dialog->closeButton()->click();
    QTRY_VERIFY(out->has_value());
    QVERIFY(!out->value().has_value());
}

void TestAttachmentPicker::chosenFile_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("photo") << "attach-photo"
                           << "screenshot.png";
    QTest::newRow("file") << "attach-file"
                          << "invoice.pdf";
}

void TestAttachmentPicker::chosenFile()
{
    QFETCH(QString, row);
    QFETCH(QString, fileName);
    const QString path = dir_.filePath(fileName);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1234, 'z'));
    }

    QWidget window;
    window.resize(800, 600);
    window.show();
    auto out = std::make_shared<std::optional<Picked>>();
    QCoro::Task<> running = collect(attachment_picker::pickChatAttachment(&window, false), out);
    auto *dialog = waitForChild<AttachmentPickerDialog>(window);
    QVERIFY(dialog);
    auto *item = dialog->findChild<QuorNavItem *>(row);
    QVERIFY(item);
    item->click();

    auto *files = waitForChild<QFileDialog>(window);
    QVERIFY(files);
    QCOMPARE(files->fileMode(), QFileDialog::ExistingFile);
    if (row == QLatin1String("attach-photo"))
        QVERIFY2(files->nameFilters().join(u';').contains(QLatin1String("*.png")),
                 qPrintable(files->nameFilters().join(u';')));
    // Typed into Qt's own dialog, as an operator would.
    auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(path);
    QCOMPARE(files->selectedFiles(), QStringList{path});
    static_cast<QDialog *>(files)
        ->accept(); // QFileDialog::accept() checks the choice // QFileDialog::accept() checks the choice

    QTRY_VERIFY(out->has_value());
    QVERIFY(out->value().has_value());
    const ChatFile picked = *out->value();
    QCOMPARE(picked.path, path);
    QCOMPARE(picked.name, fileName);
    QCOMPARE(picked.length, qint64(1234));
    QVERIFY(!picked.inMemory());
}

void TestAttachmentPicker::cancelledPickerGivesNothing()
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    auto out = std::make_shared<std::optional<Picked>>();
    QCoro::Task<> running = collect(attachment_picker::pickChatAttachment(&window, false), out);
    auto *dialog = waitForChild<AttachmentPickerDialog>(window);
    QVERIFY(dialog);
    dialog->findChild<QuorNavItem *>(QStringLiteral("attach-file"))->click();
    auto *files = waitForChild<QFileDialog>(window);
    QVERIFY(files);
    files->reject();
    QTRY_VERIFY(out->has_value());
    QVERIFY(!out->value().has_value());
}

void TestAttachmentPicker::voiceRowOpensRecorder()
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    auto out = std::make_shared<std::optional<Picked>>();
    QCoro::Task<> running = collect(attachment_picker::pickChatAttachment(&window, true), out);
    auto *dialog = waitForChild<AttachmentPickerDialog>(window);
    QVERIFY(dialog);
    dialog->findChild<QuorNavItem *>(QStringLiteral("attach-voice"))->click();

    auto *recorder = waitForChild<VoiceRecorderDialog>(window);
    QVERIFY(recorder);
    QCOMPARE(recorder->titleLabel()->text(), QStringLiteral("Voice message"));
    QCOMPARE(recorder->mainButton()->accessibleName(), QStringLiteral("Start recording"));
    QVERIFY(!recorder->attachButton()->isVisible());
    recorder->cancelButton()->click();
    QTRY_VERIFY(out->has_value());
    QVERIFY(!out->value().has_value());
}

void TestAttachmentPicker::contextGoneGivesNothing()
{
    auto window = std::make_unique<QWidget>();
    window->resize(800, 600);
    window->show();
    auto out = std::make_shared<std::optional<Picked>>();
    QCoro::Task<> running = collect(attachment_picker::pickChatAttachment(window.get(), false), out);
    QVERIFY(waitForChild<AttachmentPickerDialog>(*window));
    // The screen that asked goes away with the chooser open.
    window.reset();
    QTRY_VERIFY(out->has_value());
    QVERIFY(!out->value().has_value());
}

void TestAttachmentPicker::voiceWavHeader()
{
    // A recording of 1.5 seconds.
    QByteArray pcm(48000, '\0');
    for (int i = 0; i < pcm.size(); ++i)
        pcm[i] = char(i * 7);
    const QByteArray wav = voice_recorder::voiceWav(pcm);
    QCOMPARE(wav.size(), 48044);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 4), 48036u);
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 16), 16u);
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 20), quint16(1));
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 22), quint16(1));
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 24), 16000u);
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 28), 32000u);
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 32), quint16(2));
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 34), quint16(16));
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 40), 48000u);
    QCOMPARE(wav.mid(44), pcm);
}

QUORVIA_TEST_MAIN(TestAttachmentPicker)
#include "tst_attachment_picker.moc"
