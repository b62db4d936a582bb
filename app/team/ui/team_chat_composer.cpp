/*
 * Builds the message input of a team chat (attachment rows, an attach button or upload spinner, a
 * text field and a send button) and keeps it in step with the page state. Typed text goes into the
 * state at once, and render() carries the state back into the widgets, so text, attachments and
 * permissions are decided there and not in the widgets. Sending, attaching and removing run as
 * spawned tasks on the state. Their handlers hold guarded pointers to it and do nothing once it is
 * gone.
 */
#include "team/ui/team_chat_composer.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/focus_keep.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "inbox/ui/composer_keyboard.h"
#include "team/base/team_log.h"
#include "team/state/team_chats_page.h"
#include "team/ui/team_metrics.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// The paste region's file callback, bound to the chat the composer was made
// for: a file pasted after another chat was opened is dropped.
QCoro::Task<> teamPasteForChat(QPointer<TeamChatsPageState> state, QString chatId, ChatFile file)
{
    // The arguments are taken by value, so they live in the coroutine and outlast the callback
    // that started it.
    if (!state)
        co_return;
    co_await state->attach(std::move(file), std::move(chatId));
}

} // namespace

TeamChatComposer::TeamChatComposer(TeamChatsPageState *state, InstallPasteRegion installPasteRegion, QWidget *parent)
    : QWidget(parent)
    , state_(state)
{
    setObjectName(QStringLiteral("team-composer"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(TeamMetrics::kPanePadding, TeamMetrics::kComposerGap, TeamMetrics::kPanePadding,
                               TeamMetrics::kPanePadding);
    column->setSpacing(TeamMetrics::kComposerGap);

    rows_ = new QWidget(this);
    rows_->setObjectName(QStringLiteral("team-composer-attachments"));
    rowsColumn_ = new QVBoxLayout(rows_);
    rowsColumn_->setContentsMargins(0, 0, 0, 0);
    rowsColumn_->setSpacing(0);
    column->addWidget(rows_);

    auto *input = new QHBoxLayout;
    input->setContentsMargins(0, 0, 0, 0);
    input->setSpacing(TeamMetrics::kComposerGap);
    attach_ = new QuorButton(QuorButtonKind::quiet, this);
    attach_->setObjectName(QStringLiteral("team-composer-attach"));
    attach_->setLeadingIcon(QuorIcons::attachFile);
    attach_->setTooltip("Attach file");
    input->addWidget(attach_, 0, Qt::AlignBottom);
    uploadSpinner_ = new QuorSpinner(TeamMetrics::kUploadSpinnerSize, this);
    uploadSpinner_->setObjectName(QStringLiteral("team-composer-uploading"));
    input->addWidget(uploadSpinner_, 0, Qt::AlignBottom);

    field_ = new QuorField("Message to team", this);
    field_->setObjectName(QStringLiteral("team-composer-field"));
    // The send button waits for the next text once a message went: the
    // keyboard stays in the composer, in its field.
    focus_keep::setSuccessor(this, field_->objectName(), true);
    field_->setShowLabel(false);
    field_->setLines(TeamMetrics::kComposerMinLines, TeamMetrics::kComposerMaxLines);
    field_->setMaxLength(TeamChatsPageState::kMaxTextLength);
    field_->setOnChanged([this](const QString &text) {
        if (state_)
            state_->setComposerText(text);
    });
    input->addWidget(field_, 1, Qt::AlignBottom);

    send_ = new QuorButton(QuorButtonKind::primary, this);
    send_->setObjectName(QStringLiteral("team-composer-send"));
    send_->setLeadingIcon(QuorIcons::send);
    send_->setTooltip("Send");
    send_->setFixedSize(TeamMetrics::kSendButtonSize, TeamMetrics::kSendButtonSize);
    input->addWidget(send_, 0, Qt::AlignBottom);
    column->addLayout(input);

    const QPointer<TeamChatsPageState> guarded(state);
    // The keyboard helper and the button share this action. A key press does not depend on how the
    // button was last rendered, so canSend() is asked at the moment of sending.
    const auto sendNow = [guarded] {
        if (guarded && guarded->canSend())
            quiet_task::spawn(guarded, guarded->send(), "Sending a team message", teamLog());
    };
    if (QWidget *editor = field_->editor())
        new ComposerKeyboard(editor, sendNow);
    // Both the installer and the editor widget are optional; without either, no paste region is
    // set up.
    if (installPasteRegion && field_->editor()) {
        // Each paste is bound to the chat open when it starts.
        installPasteRegion(
            field_->editor(),
            [guarded](ChatFile file) -> QCoro::Task<> {
                const QString chatId = guarded && guarded->chat() ? guarded->chat()->id : QString();
                return teamPasteForChat(guarded, chatId, std::move(file));
            },
            [guarded] { return guarded && guarded->chat() && !guarded->sending(); });
    }
    attach_->setOnPressed([guarded] {
        if (guarded && guarded->canAttach())
            quiet_task::spawn(guarded, guarded->attach(), "Attaching a file to a team message", teamLog());
    });
    send_->setOnPressed(sendNow);
    // Comes last because it touches every widget made above and sets the first real state of the
    // buttons.
    render();
}

void TeamChatComposer::render()
{
    if (!state_)
        return;
    const bool sending = state_->sending();
    const bool uploading = state_->uploading();
    // The text follows the state when another chat opens or a send clears it.
    const QString chatId = state_->chat() ? state_->chat()->id : QString();
    // Typing has already reached the state through the change callback, so the two normally match
    // and the field is left alone: after typing "hi" both hold "hi". When a send empties the
    // state, they differ and the field is cleared.
    if (field_->text() != state_->composerText() || chatId != shownChat_)
        field_->setText(state_->composerText());
    // Remembered so that the next run can tell a switch of chat from a plain update, even when
    // both chats have the same text.
    shownChat_ = chatId;
    // Read-only, not disabled, while a message goes out: a disabled field
    // would hand the keyboard on, and the next typed line would go nowhere.
    if (QPlainTextEdit *edit = field_->textEdit())
        edit->setReadOnly(sending);
    else if (QLineEdit *line = field_->lineEdit())
        line->setReadOnly(sending);

    quorvia_ui::setShown(attach_, !uploading);
    quorvia_ui::setShown(uploadSpinner_, uploading);
    // The button gets an empty action while attaching is not possible. The handler asks
    // canAttach() again, as the state can change between this run and the press.
    attach_->setOnPressed(state_->canAttach() ? QuorAction([guarded = state_] {
        if (guarded && guarded->canAttach())
            quiet_task::spawn(guarded, guarded->attach(), "Attaching a file to a team message", teamLog());
    })
                                              : QuorAction());
    const QPointer<TeamChatsPageState> guarded(state_);
    // Same pattern as for attaching: the action is present only while sending is possible and
    // checks once more when pressed.
    send_->setOnPressed(state_->canSend() ? QuorAction([guarded] {
        if (guarded && guarded->canSend())
            quiet_task::spawn(guarded, guarded->send(), "Sending a team message", teamLog());
    })
                                          : QuorAction());

    // One row per pending attachment (at most 10).
    while (QLayoutItem *item = rowsColumn_->takeAt(0)) {
        // takeAt() removes only the layout item, not the widget it places, so the widget is
        // discarded separately and the item deleted by hand. The loop ends when the layout is
        // empty and takeAt() returns null.
        if (QWidget *widget = item->widget())
            quorvia_ui::discard(widget);
        delete item;
    }
    // The rows are rebuilt in full on each run, so they follow the order and number of the state's
    // attachments with no comparison of old and new.
    const QJsonArray attachments = state_->attachments();
    for (const QJsonValue &value : attachments) {
        const QJsonObject record = value.toObject();
        auto *row = new QWidget(rows_);
        row->setObjectName(QStringLiteral("team-composer-attachment"));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        const QString name = TeamChatsPageState::attachmentName(record);
        auto *label = new QuorLabel(QuorText::literal(name), QuorMetrics::kSmallTextSize, QFont::Normal,
                                    QuorColorRole::ink, row);
        label->setMaxLines(1);
        line->addWidget(label, 1);
        auto *remove = new QuorButton(QuorButtonKind::quiet, row);
        remove->setObjectName(QStringLiteral("team-composer-remove"));
        remove->setLeadingIcon(QuorIcons::close);
        remove->setTooltip(QuorText("Remove attachment"));
        remove->setAccessibleLabel(QuorText("Remove {name}", {{QStringLiteral("name"), name}}));
        // While a message goes out the remove buttons have no action, so its attachments cannot be
        // taken away from here.
        if (!sending) {
            // The handler keeps its own copy of the record rather than a row number, which could
            // point to another attachment after the list changes.
            remove->setOnPressed([guarded, record] {
                if (guarded)
                    quiet_task::spawn(guarded, guarded->removeAttachment(record), "Removing a pending attachment",
                                      teamLog());
            });
        }
        line->addWidget(remove);
        rowsColumn_->addWidget(row);
    }
    // The whole container is hidden when nothing is attached, so the empty block takes no space or
    // gap above the field.
    quorvia_ui::setShown(rows_, !attachments.isEmpty());
}
