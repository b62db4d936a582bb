/*
 * Builds a card of widgets over one SubscriptionLinkState and redraws them from it. The
 * constructor lays out the title, object choice, value, messages and buttons, connects the state's
 * changed signal to render(), then draws once. Data flows one way: a press or a choice calls the
 * state, and the widgets take on new values when render() reads the state back. The card keeps no
 * copy of the value, the error or the flags, so what it shows is as fresh as the last render().
 */
#include "reply_tools/ui/subscription_link.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "reply_tools/ui/reply_tools_metrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SubscriptionLinkCard::SubscriptionLinkCard(ApiCall api, QString conversationId, QString key, QString label,
                                           SubscriptionLinkState::Insert insert, bool enabled, QWidget *parent)
    : QWidget(parent)
{
    // The object names here and below let style sheets and findChild() reach the parts of the
    // card, so renaming one can break a lookup elsewhere.
    setObjectName(QStringLiteral("subscriptionLinkCard"));
    quorvia_style::setRole(this, QStringLiteral("card"));
    // The state is created before the widgets because the select's handler takes a pointer to it
    // and render() reads it. It is parented to the card and so is deleted with it.
    state_ = new SubscriptionLinkState(std::move(api), std::move(conversationId), std::move(key), std::move(label),
                                       std::move(insert), enabled, this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ReplyToolsMetrics::kLinkCardPadding, ReplyToolsMetrics::kLinkCardPadding,
                               ReplyToolsMetrics::kLinkCardPadding, ReplyToolsMetrics::kLinkCardPadding);
    column->setSpacing(ReplyToolsMetrics::kLinkCardSpacing);

    title_ = new QuorLabel(QuorText(), ReplyToolsMetrics::kLinkTitleSize, QFont::DemiBold, QuorColorRole::ink);
    title_->setObjectName(QStringLiteral("subscriptionLinkTitle"));
    column->addWidget(title_);

    // The handlers hold a QPointer, which turns null when the state is destroyed, and test it
    // before each use.
    const QPointer<SubscriptionLinkState> state(state_);
    select_ = new QuorSelect;
    select_->setObjectName(QStringLiteral("subscriptionLinkChoice"));
    select_->setOnChanged([state](const QVariant &value) {
        if (state)
            state->choose(value.toString());
    });
    column->addWidget(select_, 0, Qt::AlignLeft);

    auto *valueRow = new QHBoxLayout;
    value_ = new QLabel;
    value_->setObjectName(QStringLiteral("subscriptionLinkValue"));
    // Plain text keeps QLabel from reading markup in a value that comes from outside; a value with
    // "<b>" in it shows those characters.
    value_->setTextFormat(Qt::PlainText);
    value_->setWordWrap(true);
    value_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    value_->setFont(quorvia_style::font(ReplyToolsMetrics::kLinkValueSize));
    valueRow->addWidget(value_, 1);
    reveal_ = new QuorButton(QuorButtonKind::quiet);
    reveal_->setObjectName(QStringLiteral("subscriptionLinkReveal"));
    reveal_->setPadding(QuorMetrics::kIconButtonPadding);
    valueRow->addWidget(reveal_);
    column->addLayout(valueRow);

    error_ = new QuorLabel(QuorText(), ReplyToolsMetrics::kLinkSmallSize, QFont::Normal, QuorColorRole::danger);
    error_->setObjectName(QStringLiteral("subscriptionLinkError"));
    error_->setMaxLines(0);
    column->addWidget(error_);
    disconnected_ = new QuorLabel("This channel is disconnected. Conversation history is read-only.",
                                  ReplyToolsMetrics::kLinkSmallSize, QFont::Normal, QuorColorRole::muted);
    disconnected_->setObjectName(QStringLiteral("subscriptionLinkDisconnected"));
    disconnected_->setMaxLines(0);
    column->addWidget(disconnected_);

    auto *actions = new QHBoxLayout;
    copy_ = new QuorButton("Copy", QuorButtonKind::secondary);
    copy_->setObjectName(QStringLiteral("subscriptionLinkCopy"));
    copy_->setLeadingIcon(QuorIcon{0xe14d}); // content_copy
    insert_ = new QuorButton("Insert into reply", QuorButtonKind::primary);
    insert_->setObjectName(QStringLiteral("subscriptionLinkInsert"));
    refresh_ = new QuorButton(QuorButtonKind::quiet);
    refresh_->setObjectName(QStringLiteral("subscriptionLinkRefresh"));
    refresh_->setLeadingIcon(QuorIcons::refresh);
    refresh_->setPadding(QuorMetrics::kIconButtonPadding);
    refresh_->setTooltip("Refresh");
    actions->addWidget(copy_);
    actions->addWidget(insert_);
    actions->addWidget(refresh_);
    actions->addStretch(1);
    column->addLayout(actions);

    notice_ = new QuorLabel(QuorText(), ReplyToolsMetrics::kLinkSmallSize, QFont::Normal, QuorColorRole::muted);
    notice_->setObjectName(QStringLiteral("subscriptionLinkNotice"));
    column->addWidget(notice_);

    // Connected before the first draw. The explicit render() is needed because the widgets were
    // created empty and the state has not yet signalled this card.
    connect(state_, &SubscriptionLinkState::changed, this, &SubscriptionLinkCard::render);
    render();
}

// Only forwards to the state. Nothing is redrawn here: the widgets follow when the state emits
// changed.
void SubscriptionLinkCard::setTarget(const QString &conversationId, const QString &key, bool enabled)
{
    state_->setTarget(conversationId, key, enabled);
}

// Sets each changing widget from the state on every call, so it can run at any time and in any
// number, from a state change or from retranslate().
void SubscriptionLinkCard::render()
{
    const SubscriptionLinkState &s = *state_;
    const QPointer<SubscriptionLinkState> state(state_);
    title_->setText(QuorText::literal(s.title()));

    QuorSelect::Options options;
    for (const TemplateResolution::Choice &choice : s.choices())
        options.append({choice.id, QuorText::literal(choice.label)});
    select_->setOptions(options);
    select_->setValue(s.selectionId());
    // A choice can be made only while nothing is loading and the conversation is enabled; with no
    // options the select is hidden altogether.
    select_->setEnabled(!s.loading() && s.enabled());
    quorvia_ui::setShown(select_, !options.isEmpty());

    value_->setText(s.displayValue());
    reveal_->setLeadingIcon(s.revealed() ? QuorIcons::visibilityOff : QuorIcons::visibility);
    reveal_->setTooltip(s.revealed() ? "Hide" : "Show");
    // Revealing needs a loaded, non-empty value but not enabled(), so the value of a disconnected
    // conversation can still be shown or hidden. Otherwise the button gets an empty action.
    reveal_->setOnPressed(!s.loading() && !s.value().isEmpty() ? QuorAction([state] {
        if (state)
            state->toggleRevealed();
    })
                                                               : QuorAction());

    error_->setText(QuorText::literal(s.error()));
    quorvia_ui::setShown(error_, !s.error().isEmpty());
    quorvia_ui::setShown(disconnected_, !s.enabled());

    const bool usable = !s.loading() && s.enabled();
    // Turns a member coroutine of the state into a button action that runs it as a spawned task.
    // The action keeps the bare pointer in what until the press, so pass a string literal and
    // never a temporary buffer.
    const auto start = [state](QCoro::Task<> (SubscriptionLinkState::*operation)(), const char *what) {
        return QuorAction([state, operation, what] {
            if (state)
                quiet_task::spawn(state, (state.data()->*operation)(), QString::fromLatin1(what));
        });
    };
    // Copy, insert and refresh share one condition and lose their actions together while loading
    // or when disabled. They are set again on each render(), which is how they come back.
    copy_->setOnPressed(usable ? start(&SubscriptionLinkState::copy, "Copying a template link") : QuorAction());
    insert_->setOnPressed(usable ? start(&SubscriptionLinkState::insert, "Inserting a template link") : QuorAction());
    refresh_->setOnPressed(usable ? QuorAction([state] {
        if (state)
            quiet_task::spawn(state, state->load(), "Resolving a template link");
    })
                                  : QuorAction());

    notice_->setText(QuorText::literal(s.notice()));
    quorvia_ui::setShown(notice_, !s.notice().isEmpty());
}
