/*
 * Runs attaching a file as one coroutine. The chooser dialog closes with a short choice word,
 * which leads either to the voice recorder or to a file dialog, and the outcome comes back as a
 * ChatFile. An empty result at any step ends the whole run with nothing, and context is tested
 * again after each wait. chooseFile stands on its own as well: it returns only a path and leaves
 * checking the file to its caller.
 */
#include "customer/ui/attachment_picker.h"

#include "customer/ui/media_metrics.h"
#include "customer/ui/voice_recorder.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/base/quorvia_exception.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QVBoxLayout>

namespace attachment_picker {

namespace {

// Material "photo_library", "mic" and "description".
constexpr QuorIcon kPhotoIcon{0xe413};
constexpr QuorIcon kVoiceIcon{0xe029};
constexpr QuorIcon kFileIcon{0xe873};

constexpr const char *kImagePatterns = "*.png *.jpg *.jpeg *.gif *.webp *.bmp *.heic *.heif";

} // namespace

// The arguments are taken by value so that the coroutine frame owns them; references could dangle
// if the caller's objects went away during the wait.
QCoro::Task<std::optional<QString>> chooseFile(QPointer<QWidget> context, QString title, QString filter)
{
    if (!context)
        co_return std::nullopt;
    auto *dialog = new QFileDialog(context->window(), title);
    dialog->setObjectName(QStringLiteral("attachment-file-dialog"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    if (!filter.isEmpty())
        dialog->setNameFilter(filter);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        dialog->setOption(QFileDialog::DontUseNativeDialog);
    // Reads the outcome from the dialog itself, so it must run while the dialog still exists. A
    // cancelled dialog and an accepted one with an empty first name both count as no choice.
    std::function<std::optional<QString>()> choice = [dialog]() -> std::optional<QString> {
        if (dialog->result() != QDialog::Accepted)
            return std::nullopt;
        const QStringList files = dialog->selectedFiles();
        if (files.isEmpty() || files.first().isEmpty())
            return std::nullopt;
        return files.first();
    };
    co_return co_await choice_outcome::awaitChoice(dialog, std::move(choice));
}

QCoro::Task<std::optional<ChatFile>> pickChatAttachment(QPointer<QWidget> context, bool allowVoice)
{
    if (!context)
        co_return std::nullopt;
    // The dialog is given the window as parent, not context, so context can vanish while the
    // dialog is open; hence the test after the wait.
    auto *dialog = new AttachmentPickerDialog(allowVoice, context->window());
    std::function<std::optional<QString>()> choice = [dialog] { return dialog->choice(); };
    const std::optional<QString> chosen = co_await choice_outcome::awaitChoice(dialog, std::move(choice));
    if (!chosen || !context)
        co_return std::nullopt;

    if (*chosen == QLatin1String(kVoice)) {
        std::optional<ChatFile> recorded = co_await voice_recorder::recordVoice(context);
        if (!context)
            co_return std::nullopt;
        co_return recorded;
    }
    // Any choice other than voice or photo takes the plain file route with an empty filter. The
    // image filter has the form "Images (*.png *.jpg ...)", where only the word before the
    // patterns goes through translation.
    const bool photo = *chosen == QLatin1String(kPhoto);
    const QString title = i18n::t(photo ? i18n::key("Photo or screenshot") : i18n::key("File"));
    const QString filter = photo ? i18n::t("Images") + QStringLiteral(" (") + QLatin1String(kImagePatterns) + u')'
                                 : QString();
    const std::optional<QString> path = co_await chooseFile(context, title, filter);
    if (!path || !context)
        co_return std::nullopt;
    // Only a regular file is taken: a FIFO, a device or a folder chosen in
    // the dialog would block or never end when read.
    if (!QFileInfo(*path).isFile())
        throw QuorviaException(QStringLiteral("Could not read the file"));
    co_return ChatFile::fromPath(*path);
}

} // namespace attachment_picker

AttachmentPickerDialog::AttachmentPickerDialog(bool allowVoice, QWidget *parent) : QuorDialog("Attach file", parent)
{
    setObjectName(QStringLiteral("attachment-picker"));
    setMaxWidth(MediaMetrics::kDialogMaxWidth);
    setOnClose([this] { reject(); });

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(MediaMetrics::kRowGap);

    struct Row
    {
        const char *label;
        QuorIcon icon;
        const char *choice;
    };
    QList<Row> rows{{"Photo or screenshot", attachment_picker::kPhotoIcon, attachment_picker::kPhoto}};
    if (allowVoice)
        rows.append({"Voice message", attachment_picker::kVoiceIcon, attachment_picker::kVoice});
    rows.append({"File", attachment_picker::kFileIcon, attachment_picker::kFile});

    for (const Row &row : rows) {
        // The click handler copies this string, because row refers to a list that is gone once the
        // constructor returns, before any click arrives.
        const QString choice = QString::fromLatin1(row.choice);
        auto *item = new QuorNavItem(
            row.label, [this, choice] { choose(choice); }, body);
        item->setObjectName(QStringLiteral("attach-") + choice);
        item->setIcon(row.icon);
        column->addWidget(item);
        rows_.append(item);
    }
    setBody(body);
    if (!rows_.isEmpty())
        rows_.first()->setFocus();
}

void AttachmentPickerDialog::choose(const QString &choice)
{
    // Stored before accept(), which ends the dialog, so that choice() already holds the value when
    // the waiting coroutine reads it. Closing through reject() leaves it unset.
    choice_ = choice;
    accept();
}
