/*
 * Draws what a connected application knows about the customer of a conversation and lets an
 * operator run its actions. IntegrationCustomerState loads and holds the data; each changed signal
 * leads to render, which rebuilds the top and bottom boxes from the state. The link cards in the
 * middle box are kept as long as their keys stay the same, so a refresh does not recreate them.
 * Buttons call back into the state or, for actions, into confirmAndRun, which may ask first.
 * Callbacks hold guarded pointers because they can outlast the card or its state.
 */
#include "customer/ui/integration_customer.h"
#include "foundation/design/on_screen.h"

#include "customer/ui/customer_metrics.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/i18n/locale_format.h"

#include "customer/ui/panel_rows.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using panel_rows::box;
using panel_rows::cleared;

namespace {

QuorLabel *small(const QString &shown, QuorColorRole role = QuorColorRole::foreground)
{
    auto *label = new QuorLabel(QuorText::literal(shown), CustomerMetrics::kPairLabelSize, QFont::Normal, role);
    label->setMaxLines(0);
    return label;
}

QuorIcon kLinkIcon{0xe157};   // link
QuorIcon kHealthIcon{0xe1d5}; // monitor_heart

} // namespace

IntegrationCustomerCard::IntegrationCustomerCard(ApiCall api, QString conversationId,
                                                 integration_customer::Insert onInsert,
                                                 integration_customer::OpenConversation onOpenConversation,
                                                 integration_customer::LinkCards linkCards, QWidget *parent)
    : QWidget(parent)
    , api_(api.boundTo(this))
    , onInsert_(std::move(onInsert))
    , onOpenConversation_(std::move(onOpenConversation))
    , makeLinkCards_(std::move(linkCards))
{
    setObjectName(QStringLiteral("integrationCustomerCard"));
    setProperty("key", conversationId);
    // The arguments are moved away here, so the bound api_ and the "key" property had to be set
    // from them earlier.
    state_ = new IntegrationCustomerState(std::move(api), std::move(conversationId), this);
    on_screen::follow(this, state_->poller());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Three separate boxes let render clear the parts above and below without touching the link
    // cards between them.
    top_ = box(this);
    links_ = box(this);
    bottom_ = box(this);
    column->addWidget(top_);
    column->addWidget(links_);
    column->addWidget(bottom_);
    connect(state_, &IntegrationCustomerState::changed, this, &IntegrationCustomerCard::render);
    // Draws the state as it is now; later drawings come through the changed signal connected
    // above.
    render();
}

QList<QWidget *> IntegrationCustomerCard::linkCards() const
{
    QList<QWidget *> cards;
    // A card can have been destroyed from outside while its entry remains, so null entries are
    // skipped.
    for (const auto &entry : linkCards_) {
        if (entry.second)
            cards.append(entry.second);
    }
    return cards;
}

// Takes the untranslated key, which callers mark with i18n::key, and translates it here. The
// spacing around the label belongs to the heading, so callers add none.
void IntegrationCustomerCard::heading(QVBoxLayout *into, const QString &key) const
{
    into->addSpacing(CustomerMetrics::kCardHeadingAbove);
    auto *label = new QuorLabel(QuorText::literal(i18n::t(key)), CustomerMetrics::kCardHeadingSize, QFont::Bold,
                                QuorColorRole::ink);
    label->setObjectName(QStringLiteral("integrationHeading"));
    into->addWidget(label);
    into->addSpacing(CustomerMetrics::kCardHeadingBelow);
}

// Adds one row with a muted caption and a value that can be selected. The caption is also stored
// as the "pairLabel" property, so a row can be found by it; the object name is set only when one
// is given.
void IntegrationCustomerCard::pair(QVBoxLayout *into, const QString &label, const QString &value,
                                   const QString &name) const
{
    auto *row = new QWidget;
    row->setProperty("pairLabel", label);
    if (!name.isEmpty())
        row->setObjectName(name);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, CustomerMetrics::kRowGap, 0, CustomerMetrics::kRowGap);
    line->setSpacing(CustomerMetrics::kPairGap);
    QuorLabel *caption = small(label, QuorColorRole::muted);
    auto *shown = new QLabel(value);
    shown->setObjectName(QStringLiteral("pairValue"));
    // A QLabel guesses the format by default, so a value containing tags would be rendered as rich
    // text; it has to appear exactly as it was received.
    shown->setTextFormat(Qt::PlainText);
    shown->setWordWrap(true);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    shown->setFont(quorvia_style::font(CustomerMetrics::kValueSize));
    // The label takes 43 % of the width, the value the rest.
    line->addWidget(caption, int(CustomerMetrics::kPairLabelShare * 100));
    line->addWidget(shown, 100 - int(CustomerMetrics::kPairLabelShare * 100));
    into->addWidget(row);
}

void IntegrationCustomerCard::divider(QVBoxLayout *into) const
{
    auto *line = new QWidget;
    line->setFixedHeight(QuorMetrics::kHairline);
    quorvia_style::setRole(line, QStringLiteral("divider"));
    into->addSpacing(CustomerMetrics::kRowGap);
    into->addWidget(line);
}

// Draws one field by its type. A link becomes a button, an object or diagnostic becomes a framed
// card, and each other type falls through to a plain label and value row at the end. The first two
// return early so that they do not get that row as well.
void IntegrationCustomerCard::field(QVBoxLayout *into, const IntegrationRecord::Field &field)
{
    const QString &type = field.type;
    const QString &label = field.label;
    // The button callbacks capture this guarded pointer instead of the card, since they need
    // nothing but the state.
    const QPointer<IntegrationCustomerState> state(state_);
    if (type == QLatin1String("link")) {
        QuorAction open;
        // Without an address the button still appears with its label but gets an empty action.
        if (field.link) {
            const QString address = *field.link;
            open = [state, address] {
                if (state)
                    state->open(address);
            };
        }
        auto *button = new QuorButton(QuorText::literal(label), QuorButtonKind::quiet, std::move(open));
        button->setObjectName(QStringLiteral("integrationLink"));
        into->addWidget(button, 0, Qt::AlignLeft);
        return;
    }
    if (type == QLatin1String("object") || type == QLatin1String("diagnostic")) {
        // An object or diagnostic without its card data draws nothing, not even the label.
        if (!field.card)
            return;
        const IntegrationRecord::FieldCard &object = *field.card;
        const bool diagnostic = type == QLatin1String("diagnostic");
        into->addSpacing(CustomerMetrics::kFieldCardAbove);
        auto *card = new QWidget;
        card->setObjectName(diagnostic ? QStringLiteral("integrationDiagnostic") : QStringLiteral("integrationObject"));
        quorvia_style::setRole(card, QStringLiteral("card"));
        auto *column = new QVBoxLayout(card);
        column->setContentsMargins(CustomerMetrics::kFieldCardPadding, CustomerMetrics::kFieldCardPadding,
                                   CustomerMetrics::kFieldCardPadding, CustomerMetrics::kFieldCardPadding);
        column->setSpacing(CustomerMetrics::kRowGap);
        auto *title = new QHBoxLayout;
        title->addWidget(new QuorIconView(diagnostic ? kHealthIcon : kLinkIcon, CustomerMetrics::kFieldIconSize,
                                          QuorColorRole::accent));
        // The object's own title wins; the field's label stands in only when there is none.
        auto *titleLabel = new QuorLabel(QuorText::literal(object.title.value_or(label)), CustomerMetrics::kValueSize,
                                         QFont::DemiBold, QuorColorRole::ink);
        titleLabel->setMaxLines(0);
        title->addWidget(titleLabel, 1);
        column->addLayout(title);
        if (!object.status.isEmpty())
            column->addWidget(small(object.status, QuorColorRole::accent));
        if (!object.summary.isEmpty())
            column->addWidget(small(object.summary));
        // Pairs inside the card use the same row as the plain fields but get no object name, which
        // keeps them apart from the "integrationField" rows.
        for (const auto &[pairLabel, pairValue] : object.pairs)
            pair(column, pairLabel, pairValue);
        for (const QString &event : object.events)
            column->addWidget(small(event, QuorColorRole::muted));
        // The address and the attachment are independent: a card can have both buttons, one or
        // none.
        if (object.url) {
            const QString address = *object.url;
            auto *open = new QuorButton(diagnostic ? "Open report" : "Open in application", QuorButtonKind::quiet,
                                        [state, address] {
                                            if (state)
                                                state->open(address);
                                        });
            open->setObjectName(QStringLiteral("integrationOpen"));
            column->addWidget(open, 0, Qt::AlignLeft);
        }
        if (object.attachmentId) {
            // The id is copied because the record behind the field may be replaced by a reload
            // before the button is pressed.
            const QString id = *object.attachmentId;
            auto *download = new QuorButton("Download report", QuorButtonKind::quiet, [state, id] {
                if (state)
                    quiet_task::spawn(state, state->attachment(id), "Downloading a report");
            });
            download->setObjectName(QStringLiteral("integrationDownload"));
            column->addWidget(download, 0, Qt::AlignLeft);
        }
        into->addWidget(card);
        return;
    }
    pair(into, label, IntegrationCustomerState::display(field.value, type), QStringLiteral("integrationField"));
}

// Rebuilds the card from the state in one of three forms: a loading line, an optional error with
// "Refresh", or the full record. Top and bottom are cleared before the choice, so nothing of the
// previous form remains after an early return.
void IntegrationCustomerCard::render()
{
    QVBoxLayout *top = cleared(top_);
    QVBoxLayout *bottom = cleared(bottom_);
    const QPointer<IntegrationCustomerState> state(state_);
    if (state_->loading()) {
        auto *loading = new QuorLabel("Loading…", CustomerMetrics::kValueSize, QFont::Normal, QuorColorRole::muted);
        loading->setObjectName(QStringLiteral("integrationLoading"));
        top->addWidget(loading);
        // The link cards are only hidden here, not removed; renderLinks shows them again when the
        // same links return.
        quorvia_ui::setShown(links_, false);
        return;
    }
    // Shared by both "Refresh" buttons, the one without a record and the one under the data. The
    // task is tied to the state, which does the loading.
    const auto reload = [state] {
        if (state)
            quiet_task::spawn(state, state->load(), "Reloading the integration card");
    };
    // Without a record nothing below can be drawn, so the refresh button is offered whether or not
    // there is an error text.
    if (!state_->available()) {
        if (!state_->error().isEmpty()) {
            QuorLabel *error = small(state_->error(), QuorColorRole::danger);
            error->setObjectName(QStringLiteral("integrationError"));
            top->addWidget(error);
        }
        auto *refresh = new QuorButton("Refresh", QuorButtonKind::secondary, reload);
        refresh->setObjectName(QStringLiteral("integrationRefresh"));
        top->addWidget(refresh, 0, Qt::AlignLeft);
        quorvia_ui::setShown(links_, false);
        return;
    }

    // This refers to data inside the state and serves only for this pass; callbacks made below
    // copy what they need from it.
    const IntegrationRecord &record = state_->record();

    heading(top, i18n::key("Customer"));
    const QString &name = record.customerName;
    if (!name.isEmpty()) {
        auto *nameLabel = new QuorLabel(QuorText::literal(name), CustomerMetrics::kValueSize, QFont::DemiBold,
                                        QuorColorRole::ink);
        nameLabel->setObjectName(QStringLiteral("integrationCustomerName"));
        top->addWidget(nameLabel);
    }
    // The customer id is shown even when empty, while email and language get a row only when they
    // have a value.
    pair(top, i18n::t("Customer ID"), record.customerId, QStringLiteral("integrationCustomerId"));
    if (!record.customerEmail.isEmpty())
        pair(top, i18n::t("Email"), record.customerEmail);
    if (!record.customerLanguage.isEmpty())
        pair(top, i18n::t("Language"), record.customerLanguage);
    // Two passes over the same fields sort them by scope under their headings while keeping the
    // record's order. Given fields A (customer), B (conversation) and C (customer), A and C come
    // first, then the divider and heading, then B. A field with another scope appears in neither
    // pass.
    for (const QString &scope : {QStringLiteral("customer"), QStringLiteral("conversation")}) {
        if (scope == QLatin1String("conversation")) {
            divider(top);
            heading(top, i18n::key("Current conversation"));
            pair(top, i18n::t("External conversation ID"), record.externalId, QStringLiteral("integrationExternalId"));
        }
        for (const IntegrationRecord::Field &definition : record.fields) {
            if (definition.scope == scope)
                field(top, definition);
        }
    }

    // The middle box has its own layout, so this call could not disturb the rows already added to
    // the top.
    renderLinks();

    // Updated at, refresh.
    auto *updated = new QHBoxLayout;
    // A time that does not parse leaves the placeholder empty instead of showing a wrong one. A
    // valid one is turned into local time: 10:05 UTC reads 12:05 where the clock is two hours
    // ahead.
    const QDateTime at = QDateTime::fromString(record.updatedAt, Qt::ISODateWithMs);
    const QString time = at.isValid() ? locale_format::time(at.toLocalTime().time(), locale_format::Skeleton::Hm)
                                      : QString();
    auto *updatedLabel = new QuorLabel(QuorText::literal(
                                           i18n::t("Data updated at {time}", {{QStringLiteral("time"), time}})),
                                       CustomerMetrics::kLabelSize, QFont::Normal, QuorColorRole::muted);
    updatedLabel->setObjectName(QStringLiteral("integrationUpdatedAt"));
    updated->addWidget(updatedLabel, 1);
    auto *refresh = new QuorButton("Refresh", QuorButtonKind::quiet, reload);
    refresh->setObjectName(QStringLiteral("integrationRefresh"));
    refresh->setLeadingIcon(QuorIcons::refresh);
    updated->addWidget(refresh);
    bottom->addLayout(updated);

    const QList<IntegrationRecord::Action> &actions = record.actions;
    if (!actions.isEmpty()) {
        divider(bottom);
        heading(bottom, i18n::key("Operator actions"));
        // Actions go through the card and not straight to the state, because the confirmation
        // dialog needs the card's window.
        const QPointer<IntegrationCustomerCard> self(this);
        for (const IntegrationRecord::Action &action : actions) {
            QuorAction run;
            // An action that the state does not allow now keeps its button but gets an empty
            // callback. The choice is made while drawing, so a change in the state shows only
            // after the next render.
            if (state_->actionEnabled(action)) {
                run = [self, action] {
                    if (self)
                        quiet_task::spawn(self, self->confirmAndRun(action), "An integration action");
                };
            }
            auto *button = new QuorButton(QuorText::literal(action.label), QuorButtonKind::secondary, std::move(run));
            button->setObjectName(QStringLiteral("integrationAction"));
            // All action buttons share one object name; the id property tells them apart.
            button->setProperty("actionId", action.id);
            bottom->addWidget(button, 0, Qt::AlignLeft);
            bottom->addSpacing(CustomerMetrics::kRowGap);
        }
    }

    const QList<IntegrationCustomerState::ResultLine> results = state_->resultLines();
    if (!results.isEmpty()) {
        heading(bottom, i18n::key("Action results"));
        for (const auto &line : results) {
            auto *title = new QuorLabel(QuorText::literal(line.title), CustomerMetrics::kPairLabelSize, QFont::DemiBold,
                                        QuorColorRole::ink);
            title->setObjectName(QStringLiteral("integrationResult"));
            title->setMaxLines(0);
            bottom->addWidget(title);
            if (!line.message.isEmpty())
                bottom->addWidget(small(line.message));
            bottom->addSpacing(CustomerMetrics::kRowGap);
        }
    }

    // With a record at hand an error is added below the data and does not replace it, so a failed
    // refresh or action leaves the last known values readable.
    if (!state_->error().isEmpty()) {
        QuorLabel *error = small(state_->error(), QuorColorRole::danger);
        error->setObjectName(QStringLiteral("integrationError"));
        bottom->addWidget(error);
    }

    divider(bottom);
    heading(bottom, i18n::key("All conversations"));
    for (const IntegrationRecord::Conversation &conversation : record.conversations) {
        const QString id = conversation.id;
        const bool resolved = conversation.resolved;
        QuorAction open;
        // The conversation on screen is listed too, but its button gets no action, as opening it
        // would lead nowhere new. The same holds for each entry when the host gave no callback.
        if (id != state_->conversationId() && onOpenConversation_) {
            // The callback is copied into the button, so the click does not depend on the card
            // still being there.
            const auto callback = onOpenConversation_;
            open = [callback, id] { callback(id); };
        }
        // Name and state are joined into one literal, for example "Order 12 · Resolved"; only the
        // state part is translated.
        auto *button = new QuorButton(QuorText::literal(
                                          conversation.name + QStringLiteral(" · ")
                                          + i18n::t(resolved ? i18n::key("Resolved") : i18n::key("Open"))),
                                      QuorButtonKind::quiet, std::move(open));
        button->setObjectName(QStringLiteral("integrationConversation"));
        button->setStretchContent(true);
        bottom->addWidget(button);
    }
}

// Brings the link cards in line with the record. If the keys are the same and in the same order,
// the existing cards stay and only learn the enabled flag; otherwise the whole set is made anew.
// Keeping them matters because render runs on each change of the state, and new cards would lose
// whatever the user had begun in them.
void IntegrationCustomerCard::renderLinks()
{
    const auto &cards = makeLinkCards_;
    const bool enabled = state_->enabled();
    QStringList keys;
    QList<QPair<QString, QString>> wanted;
    for (const IntegrationRecord::TemplateLink &link : state_->record().templateLinks) {
        wanted.append({link.key, link.label});
        keys.append(link.key);
    }
    QStringList shown;
    // linkCards_ records what was made last time, in order, and serves as the other side of the
    // comparison.
    for (const auto &entry : linkCards_)
        shown.append(entry.first);
    // Shown again before the comparison, because the loading and unavailable forms hide this box
    // and the early return below would otherwise leave it hidden.
    quorvia_ui::setShown(links_, true);
    // Order counts: links a, b against cards b, a are rebuilt. Labels are not compared, so a
    // changed label under the same key keeps the existing card.
    if (keys == shown) {
        // The same links: each card follows the enabled flag itself.
        for (const auto &entry : linkCards_) {
            if (entry.second && cards.setEnabled)
                cards.setEnabled(entry.second, enabled);
        }
        return;
    }
    // The box and the list are emptied together, so that the list does not go on naming cards of
    // the former set.
    cleared(links_);
    linkCards_.clear();
    if (!cards.make)
        return;
    for (const auto &[key, label] : wanted) {
        QWidget *card = cards.make(api_, state_->conversationId(), key, label, onInsert_, enabled);
        // The factory may decline a link by returning null; such a link gets neither a place in
        // the box nor an entry.
        if (!card)
            continue;
        // The conversation is part of the key, so the same link in two conversations stays
        // distinct: "c1:refund" and "c2:refund".
        card->setProperty("key", state_->conversationId() + QLatin1Char(':') + key);
        links_->layout()->addWidget(card);
        linkCards_.append({key, card});
    }
}

// Runs one action, first asking for confirmation when the action demands it. The action is taken
// by value because the coroutine can wait on the dialog for long, and a reload may replace the
// record it came from in the meantime.
QCoro::Task<> IntegrationCustomerCard::confirmAndRun(IntegrationRecord::Action action)
{
    const QPointer<IntegrationCustomerCard> self(this);
    // While another action is running the click is ignored, before a dialog would open for
    // nothing.
    if (state_->acting())
        co_return;
    if (action.confirmation) {
        auto *dialog = new QuorDialog(QuorText::literal(action.label), window());
        dialog->setObjectName(QStringLiteral("integrationConfirmation"));
        dialog->setMaxWidth(QuorMetrics::kDialogMaxWidth);
        // The application's own question is shown literally; the general sentence is used only
        // when it supplies none.
        auto *body = new QuorLabel(action.confirmationMessage
                                       ? QuorText::literal(*action.confirmationMessage)
                                       : QuorText("Send this action request to the connected application?"),
                                   CustomerMetrics::kValueSize);
        body->setMaxLines(0);
        dialog->setBody(body);
        // The flag is shared between the button's callback and the choice function, both of which
        // can outlast this block's local variables, so it lives on the heap.
        auto confirmed = std::make_shared<bool>(false);
        const QPointer<QuorDialog> guarded(dialog);
        // Cancelling leaves the flag untouched, so the choice stays empty, just as when the dialog
        // is closed in another way.
        auto *cancel = new QuorButton("Cancel", QuorButtonKind::secondary, [guarded] {
            if (guarded)
                guarded->reject();
        });
        cancel->setObjectName(QStringLiteral("integrationConfirmationCancel"));
        auto *confirm = new QuorButton("Confirm", QuorButtonKind::primary, [guarded, confirmed] {
            *confirmed = true;
            // The flag is already set at this point; it has to be, because accepting ends the
            // dialog and its outcome is then read from the flag.
            if (guarded)
                guarded->accept();
        });
        confirm->setObjectName(QStringLiteral("integrationConfirmationConfirm"));
        dialog->setActions({cancel, confirm});
        dialog->setClosable();
        // The string merely marks a yes; the code below tests whether there is a value and does
        // not look at the text.
        std::function<std::optional<QString>()> choice = [confirmed]() -> std::optional<QString> {
            if (*confirmed)
                return QStringLiteral("confirmed");
            return std::nullopt;
        };
        const std::optional<QString> chosen = co_await choice_outcome::awaitChoice(dialog, std::move(choice));
        // Two things can have happened during the wait: the card was destroyed, in which case
        // state_ must not be touched, or the operator did not confirm.
        if (!self || !chosen)
            co_return;
    }
    // Reached directly when no confirmation is needed, otherwise only after an explicit "Confirm".
    co_await state_->runAction(action);
}
