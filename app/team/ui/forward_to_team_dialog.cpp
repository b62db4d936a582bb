/*
 * Builds the forward dialog's widgets once and then keeps them in step with
 * ForwardToTeamDialogState, which holds the search, the choice, the comment and the running
 * requests. Input in the widgets is passed to that state; its changed signal runs render(), which
 * reads the state afresh and hands the visible chats to the rows model, and the delegate paints
 * them as cards. When the state reports a finished forward, the chat id is stored and the dialog
 * accepted, and the static forward() coroutine, waiting for the dialog to close, returns that id.
 */
#include "team/ui/forward_to_team_dialog.h"

#include "foundation/base/bidi_text.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "team/base/team_log.h"
#include "team/state/forward_to_team_state.h"
#include "team/ui/team_chat_editor.h"
#include "team/ui/team_metrics.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr QuorIcon kForwardSymbol{0xe154}; // forward_to_inbox
constexpr QuorIcon kFileSymbol{0xe24d};    // insert_drive_file
constexpr QuorIcon kChosenSymbol{0xe86c};  // check_circle

QString forwardChatKind(bool direct)
{
    return i18n::t(direct ? i18n::key("Personal chat") : i18n::key("Group chat"));
}

// This font and the one below serve both sizeHint() and paint(). If the two methods measured with
// different fonts, the text block would no longer fit the height reserved for it.
QFont forwardChatNameFont()
{
    return quorvia_style::font(TeamMetrics::kChatRowNameSize, QFont::DemiBold);
}

QFont forwardChatKindFont()
{
    return quorvia_style::font(TeamMetrics::kChatRowKindSize);
}

// The framed box of the summary: light fill, thin border, rounded.
class ForwardSummaryBox : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // A pen is centred on its path, so half of its width falls outside. With a hairline of 1
        // the path moves in by 0.5 on each side and the whole border stays within the widget;
        // without the inset the outer half would be cut off.
        const qreal half = QuorMetrics::kHairline / 2.0;
        path.addRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), TeamMetrics::kSummaryRadius,
                            TeamMetrics::kSummaryRadius);
        painter.fillPath(path, QuorColors::canvas());
        painter.setPen(QPen(QuorColors::line(), QuorMetrics::kHairline));
        painter.drawPath(path);
    }
};

} // namespace

// ---- Rows -----------------------------------------------------------------------

void ForwardChatRowsModel::setRows(const QList<TeamChat> &rows, const std::optional<QString> &chosen, bool enabled)
{
    // The same chats with another choice or enabled flag need just a repaint. A reset at this
    // point would make the view drop its current row, selection and scroll position each time a
    // chat is chosen.
    if (rows == rows_) {
        if (chosen_ != chosen || enabled_ != enabled) {
            chosen_ = chosen;
            enabled_ = enabled;
            // With no rows, index(0) and the last index would both be invalid, so nothing is
            // signalled; the new values are stored all the same.
            if (!rows_.isEmpty())
                Q_EMIT dataChanged(index(0), index(int(rows_.size()) - 1));
        }
        return;
    }
    // All three fields change between begin and end, so a view that reads the model after the
    // reset sees rows, choice and enabled flag from the same call.
    beginResetModel();
    rows_ = rows;
    chosen_ = chosen;
    enabled_ = enabled;
    endResetModel();
}

int ForwardChatRowsModel::rowOf(const QString &chatId) const
{
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        if (rows_.at(i).id == chatId)
            return int(i);
    }
    return -1;
}

int ForwardChatRowsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant ForwardChatRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const TeamChat &row = rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return bidi_text::plain(row.name);
    case Qt::AccessibleTextRole:
        // The delegate paints the kind by itself, so the display text lacks it. A screen reader
        // gets both from here, for example "Support, Group chat".
        return bidi_text::plain(row.name) + QStringLiteral(", ") + forwardChatKind(row.direct);
    case IdRole:
        return row.id;
    case DirectRole:
        return row.direct;
    case ChosenRole:
        // While nothing is chosen the optional is empty and the role is false for each row; the
        // test must come before the dereference.
        return chosen_ && *chosen_ == row.id;
    default:
        return {};
    }
}

Qt::ItemFlags ForwardChatRowsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Dropping the flags does two jobs: the delegate dims the row, and chooseIndex() ignores it.
    // That is how a running forward freezes the choice.
    return enabled_ ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QSize ForwardChatRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The taller of the text block and the icon sets the content height, and the gap to the next
    // card is part of the row. For a text block of 34.2, an icon of 24, a padding of 10 and a gap
    // of 8 the result is 35 + 20 + 8 = 63. The index is not used, so the rows share one height,
    // which render() relies on.
    const qreal text = QFontMetricsF(forwardChatNameFont()).height() + TeamMetrics::kChatRowLineGap
        + QFontMetricsF(forwardChatKindFont()).height();
    const qreal content = std::max<qreal>(text, TeamMetrics::kChatRowIconSize);
    return {option.rect.width(), int(std::ceil(content)) + 2 * TeamMetrics::kChatRowPadding + TeamMetrics::kChatRowGap};
}

void ForwardChatRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    // The view hands the same painter from row to row. Pen, font, opacity and render hint set here
    // would leak into the next row without the matching restore() at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QWidget *widget = option.widget;
    const bool enabled = index.flags() & Qt::ItemIsEnabled;
    const bool chosen = index.data(ForwardChatRowsModel::ChosenRole).toBool();
    const bool hovered = enabled && (option.state & QStyle::State_MouseOver);
    const bool focused = option.state & QStyle::State_HasFocus;

    // The gap that sizeHint() added is left blank at the bottom, and the half pixels keep the
    // border inside the row: a row 63 high with a gap of 8 gives a card of 63 - 1 - 8 = 54.
    const QRectF card = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5 - TeamMetrics::kChatRowGap);
    QPainterPath path;
    path.addRoundedRect(card, TeamMetrics::kChatRowRadius, TeamMetrics::kChatRowRadius);
    const QuorButtonColors colors = quorvia_style::buttonColors(QuorButtonKind::quiet, enabled, chosen, hovered,
                                                                focused);
    if (colors.fill.isValid())
        painter->fillPath(path, colors.fill);
    if (colors.border.isValid()) {
        painter->setPen(QPen(colors.border, QuorMetrics::kHairline));
        painter->drawPath(path);
    }
    // Set after the card is painted, because buttonColors() has already been told about the
    // disabled state. Only the icons and the text are faded; earlier, the fill and border would be
    // faded too.
    if (!enabled)
        painter->setOpacity(0.5);

    QRectF content = card.adjusted(TeamMetrics::kChatRowPadding, TeamMetrics::kChatRowPadding,
                                   -TeamMetrics::kChatRowPadding, -TeamMetrics::kChatRowPadding);
    const qreal icon = TeamMetrics::kChatRowIconSize;
    const bool direct = index.data(ForwardChatRowsModel::DirectRole).toBool();
    quorvia_style::paintIcon(*painter, QRectF(content.left(), content.center().y() - icon / 2, icon, icon),
                             direct ? QuorIcons::person : QuorIcons::group, icon,
                             quorvia_style::color(QuorColorRole::accent, widget));
    content.setLeft(content.left() + icon + TeamMetrics::kChatRowIconGap);
    // The check takes its space from the right end before the text is measured, so a long name is
    // elided in front of it and not painted under it. A content width of 200 with an icon of 24
    // and an icon gap of 8 leaves 168 for the text.
    if (chosen) {
        quorvia_style::paintIcon(*painter, QRectF(content.right() - icon, content.center().y() - icon / 2, icon, icon),
                                 kChosenSymbol, icon, quorvia_style::color(QuorColorRole::accent, widget));
        content.setRight(content.right() - icon - TeamMetrics::kChatRowIconGap);
    }

    const QFont nameFont = forwardChatNameFont();
    const QFont kindFont = forwardChatKindFont();
    const QFontMetricsF nameMetrics(nameFont);
    const QFontMetricsF kindMetrics(kindFont);
    const qreal textHeight = nameMetrics.height() + TeamMetrics::kChatRowLineGap + kindMetrics.height();
    // Name and kind are centred as one block. With a centre at 30 and a block height of 34 the
    // name starts at 13, and y then moves down by the name's height and the line gap.
    qreal y = content.center().y() - textHeight / 2;
    painter->setFont(nameFont);
    painter->setPen(quorvia_style::color(chosen ? QuorColorRole::accent : QuorColorRole::ink, widget));
    painter->drawText(QRectF(content.left(), y, content.width(), nameMetrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      nameMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, content.width()));
    y += nameMetrics.height() + TeamMetrics::kChatRowLineGap;
    painter->setFont(kindFont);
    painter->setPen(quorvia_style::color(QuorColorRole::muted, widget));
    painter->drawText(QRectF(content.left(), y, content.width(), kindMetrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      kindMetrics.elidedText(forwardChatKind(direct), Qt::ElideRight, content.width()));
    painter->restore();
}

// ---- Dialog ---------------------------------------------------------------------

ForwardToTeamDialog::ForwardToTeamDialog(ApiCall api, QJsonArray messages, QString name, QString subtitle,
                                         QWidget *parent)
    : QuorDialog("Forward messages", parent)
    , state_(new ForwardToTeamDialogState(std::move(api), std::move(messages), this))
{
    setObjectName(QStringLiteral("forward-to-team-dialog"));
    setMaxWidth(TeamMetrics::kForwardDialogMaxWidth);

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(TeamMetrics::kForwardSpacing);

    auto *intro = new QuorLabel("Send a copy to a team chat. The customer will not see it.",
                                TeamMetrics::kForwardIntroSize, QFont::Normal, QuorColorRole::muted, body);
    intro->setObjectName(QStringLiteral("forward-intro"));
    intro->setLineHeight(TeamMetrics::kForwardIntroLineHeight);
    intro->setMaxLines(0);
    column->addWidget(intro);

    // Reads the messages from state_, which the initializer list has already created. The summary
    // is built this once and not touched by render().
    summary_ = makeSummary(name, subtitle);
    column->addWidget(summary_);

    auto *target = new QuorLabel("Forward to", QuorMetrics::kControlTextSize, QFont::DemiBold, QuorColorRole::ink,
                                 body);
    column->addWidget(target);

    search_ = new QuorField("Find a chat", body);
    search_->setObjectName(QStringLiteral("forward-search"));
    search_->setShowLabel(false);
    search_->setOnChanged([this](const QString &text) { state_->setSearch(text); });
    column->addWidget(search_);

    spinner_ = new QuorSpinner(QuorMetrics::kSpinnerSize, body);
    spinner_->setObjectName(QStringLiteral("forward-loading"));
    column->addWidget(spinner_, 0, Qt::AlignHCenter);
    empty_ = new QuorLabel("No chats found", QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted, body);
    empty_->setObjectName(QStringLiteral("forward-no-chats"));
    column->addWidget(empty_);

    model_ = new ForwardChatRowsModel(this);
    list_ = new QListView(body);
    list_->setObjectName(QStringLiteral("forward-chats"));
    list_->setAccessibleName(i18n::t("Forward to"));
    list_->setModel(model_);
    list_->setItemDelegate(new ForwardChatRowDelegate(list_));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setMouseTracking(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->viewport()->setAutoFillBackground(false);
    list_->installEventFilter(this);
    // A click, Enter or Space chooses the row; moving through the rows does not.
    connect(list_, &QListView::clicked, this, &ForwardToTeamDialog::chooseIndex);
    // One mouse click can emit both clicked and activated, depending on the platform's style, so
    // chooseIndex() has to cope with being called twice for the same row.
    connect(list_, &QListView::activated, this, &ForwardToTeamDialog::chooseIndex);
    column->addWidget(list_);

    newChat_ = new QuorButton("New chat", QuorButtonKind::quiet, {}, body);
    newChat_->setObjectName(QStringLiteral("forward-new-chat"));
    newChat_->setLeadingIcon(QuorIcons::add);
    column->addWidget(newChat_, 0, Qt::AlignLeft);

    comment_ = new QuorField("Comment (optional)", body);
    comment_->setObjectName(QStringLiteral("forward-comment"));
    comment_->setLines(TeamMetrics::kCommentMinLines, TeamMetrics::kCommentMaxLines);
    comment_->setMaxLength(ForwardToTeamDialogState::kMaxCommentLength);
    comment_->setOnChanged([this](const QString &text) { state_->setComment(text); });
    column->addWidget(comment_);

    auto *note = new QuorLabel(
        "Participants see the forwarded content. Source conversation access follows project permissions.",
        TeamMetrics::kFootnoteSize, QFont::Normal, QuorColorRole::muted, body);
    note->setObjectName(QStringLiteral("forward-note"));
    note->setMaxLines(0);
    column->addWidget(note);

    // The error key or the service's text, through the translation lookup.
    error_ = new QuorLabel(QuorText(), QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::danger, body);
    error_->setObjectName(QStringLiteral("forward-error"));
    error_->setMaxLines(0);
    column->addWidget(error_);
    setBody(body);

    action_ = new QuorButton(QuorText(), QuorButtonKind::primary);
    action_->setObjectName(QStringLiteral("forward-send"));
    setActions({action_});

    // Both connections come before load() is started, so a change or an error reported early in
    // the loading still reaches render().
    connect(state_, &ForwardToTeamDialogState::changed, this, &ForwardToTeamDialog::render);
    connect(state_, &ForwardToTeamDialogState::forwarded, this, [this](const QString &chatId) {
        // The id must be stored before accept(): accepting ends the wait in forward(), which then
        // reads forwardedTo(). In the other order it could find no result.
        result_ = chatId;
        accept();
    });
    // Gives the widgets made above their first state, such as the action's label, which is created
    // empty.
    render();
    quiet_task::spawn(state_, state_->load(), "Loading the team chats");
}

QWidget *ForwardToTeamDialog::makeSummary(const QString &name, const QString &subtitle)
{
    auto *box = new ForwardSummaryBox;
    box->setObjectName(QStringLiteral("forward-summary"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(TeamMetrics::kSummaryPadding, TeamMetrics::kSummaryPadding, TeamMetrics::kSummaryPadding,
                               TeamMetrics::kSummaryPadding);
    column->setSpacing(TeamMetrics::kSummarySpacing);

    // Puts a symbol to the left of a label. The symbol is aligned to the top, so it stays beside
    // the first line when the label wraps.
    const auto symbolRow = [box](QuorIcon icon, QuorColorRole role, QuorLabel *label) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(TeamMetrics::kSummaryIconGap);
        row->addWidget(new QuorIconView(icon, TeamMetrics::kSummaryIconSize, role, box), 0, Qt::AlignTop);
        row->addWidget(label, 1);
        return row;
    };
    auto *title = new QuorLabel("Messages to forward", TeamMetrics::kSummaryTitleSize, QFont::DemiBold,
                                QuorColorRole::accent, box);
    column->addLayout(symbolRow(kForwardSymbol, QuorColorRole::accent, title));

    if (!name.isEmpty()) {
        // Names, subtitles and message texts are literal: they are content, and must not be looked
        // up as translation keys the way the dialog's own wording is.
        auto *nameLabel = new QuorLabel(QuorText::literal(name), QuorMetrics::kControlTextSize, QFont::DemiBold,
                                        QuorColorRole::ink, box);
        nameLabel->setObjectName(QStringLiteral("forward-summary-name"));
        column->addWidget(nameLabel);
        // Nested on purpose in the name's branch: a subtitle without a name is not shown.
        if (!subtitle.isEmpty()) {
            auto *subtitleLabel = new QuorLabel(QuorText::literal(subtitle), TeamMetrics::kSummaryTitleSize,
                                                QFont::Normal, QuorColorRole::muted, box);
            subtitleLabel->setObjectName(QStringLiteral("forward-summary-subtitle"));
            column->addWidget(subtitleLabel);
        }
    }

    const QList<ForwardToTeamDialogState::SummaryLine> lines = state_->summary();
    for (const ForwardToTeamDialogState::SummaryLine &line : lines) {
        if (line.attachment) {
            auto *label = new QuorLabel(QuorText::literal(line.text), TeamMetrics::kSummaryTextSize, QFont::Medium,
                                        QuorColorRole::ink, box);
            label->setObjectName(QStringLiteral("forward-summary-attachment"));
            label->setMaxLines(TeamMetrics::kSummaryAttachmentLines);
            column->addLayout(symbolRow(kFileSymbol, QuorColorRole::muted, label));
        } else {
            auto *label = new QuorLabel(QuorText::literal(line.text), TeamMetrics::kSummaryTextSize, QFont::Normal,
                                        QuorColorRole::ink, box);
            label->setObjectName(QStringLiteral("forward-summary-text"));
            label->setMaxLines(TeamMetrics::kSummaryTextLines);
            column->addWidget(label);
        }
    }

    // Counts the messages handed over, not the lines above. With five messages the label says 5
    // even though the summary previews fewer.
    count_ = new QuorLabel(QuorText("{count} selected messages",
                                    {{QStringLiteral("count"), int(state_->messages().size())}}),
                           TeamMetrics::kSummaryCountSize, QFont::Normal, QuorColorRole::muted, box);
    count_->setObjectName(QStringLiteral("forward-summary-count"));
    column->addWidget(count_);
    return box;
}

QCoro::Task<std::optional<QString>> ForwardToTeamDialog::forward(QWidget *parent, ApiCall api, QJsonArray messages,
                                                                 QString name, QString subtitle)
{
    // Without a window to sit on, no dialog is created and the caller gets the same empty result
    // as after a dismissal.
    QWidget *window = quorvia_ui::dialogHost(parent);
    if (!window)
        co_return std::nullopt;
    auto *dialog = new ForwardToTeamDialog(std::move(api), std::move(messages), std::move(name), std::move(subtitle),
                                           window);
    // The dialog may be destroyed together with its window while the coroutine waits. The guarded
    // pointer then reads as null and the choice becomes nothing instead of a read from a deleted
    // object.
    const QPointer<ForwardToTeamDialog> guarded(dialog);
    std::function<std::optional<QString>()> choice = [guarded]() -> std::optional<QString> {
        return guarded ? guarded->forwardedTo() : std::nullopt;
    };
    QCoro::Task<std::optional<QString>> chosen = choice_outcome::awaitChoice(dialog, std::move(choice));
    co_return co_await std::move(chosen);
}

QCoro::Task<> ForwardToTeamDialog::newChat()
{
    // The dialog can be gone after either await below, so self is tested before state_ is touched
    // again. An empty created means the editor gave no chat, and the current choice is left as it
    // is.
    const QPointer self(this);
    const std::optional<QString> created = co_await TeamChatEditor::edit(this, state_->api(), std::nullopt);
    if (!self || !created)
        co_return;
    // The list is loaded again before choosing, so that the new chat can be among the rows when
    // render() looks up the chosen one.
    co_await state_->load();
    if (!self)
        co_return;
    state_->choose(*created);
}

// QDialog calls reject() by itself on Escape, past the close action that render() removes, so the
// refusal has to sit here as well. accept() is not held back, which lets a finished forward close
// the dialog.
void ForwardToTeamDialog::reject()
{
    // Nothing closes the dialog while a forward runs.
    if (state_->sending())
        return;
    QuorDialog::reject();
}

bool ForwardToTeamDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Item views emit activated for Enter but not for Space, which they use for their own
    // selection. Returning true keeps the key from the view, even when there is no current row and
    // nothing gets chosen.
    if (watched == list_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        chooseIndex(list_->currentIndex());
        return true;
    }
    return QuorDialog::eventFilter(watched, event);
}

void ForwardToTeamDialog::chooseIndex(const QModelIndex &index)
{
    if (!index.isValid() || !(index.flags() & Qt::ItemIsEnabled))
        return;
    // Tells just the state. The check mark, the selection and the action's label follow when its
    // changed signal runs render().
    state_->choose(index.data(ForwardChatRowsModel::IdRole).toString());
}

void ForwardToTeamDialog::render()
{
    const bool sending = state_->sending();
    const bool loading = state_->loading();
    const QList<TeamChat> visible = state_->visibleChats();
    const std::optional<QString> chosen = state_->chosen();

    quorvia_ui::setShown(spinner_, loading);
    // The "No chats found" text waits for the loading to end; otherwise it would stand beside the
    // spinner before an answer has come.
    quorvia_ui::setShown(empty_, !loading && visible.isEmpty());
    // The model is filled before the height is worked out and before rowOf() is asked, since both
    // read the new rows.
    model_->setRows(visible, chosen, !sending);
    quorvia_ui::setShown(list_, !visible.isEmpty());
    if (!visible.isEmpty()) {
        // Row 0 stands for them all because the heights are equal. With rows of 63, a limit of 5
        // and no frame, nine chats give 5 * 63 = 315 and the rest scrolls, while two chats give
        // 126.
        const int rowHeight = list_->sizeHintForRow(0);
        const int shownRows = std::min<int>(int(visible.size()), TeamMetrics::kChatListMaxRows);
        list_->setFixedHeight(rowHeight * shownRows + 2 * list_->frameWidth());
    }
    // The chosen row is also the list's selection, so it is announced as selected.
    const int chosenRow = chosen ? model_->rowOf(*chosen) : -1;
    if (chosenRow >= 0)
        list_->selectionModel()->select(model_->index(chosenRow), QItemSelectionModel::ClearAndSelect);
    else
        list_->selectionModel()->clearSelection();
    list_->setEnabled(!sending);
    comment_->setEnabled(!sending);
    newChat_->setOnPressed(sending ? QuorAction() : QuorAction([this] {
        quiet_task::spawn(this, newChat(), "Creating a team chat to forward to", teamLog());
    }));

    error_->setText(QuorText(state_->error()));
    quorvia_ui::setShown(error_, !state_->error().isEmpty());

    // Sending is tested first, because a chat is normally still chosen while the forward runs. An
    // empty action is what makes the button disabled in this branch and the next.
    if (sending) {
        action_->setLabel("Sending…");
        action_->setOnPressed({});
    } else if (!chosen) {
        action_->setLabel("Choose a chat");
        action_->setOnPressed({});
    } else {
        action_->setLabel("Forward");
        action_->setOnPressed([this] { quiet_task::spawn(state_, state_->send(), "Forwarding messages"); });
    }
    // While sending, the dialog has no close action at all; afterwards closing goes through
    // reject(), which repeats the check.
    setOnClose(sending ? QuorAction() : QuorAction([this] { reject(); }));
}
