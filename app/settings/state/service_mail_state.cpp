/*
 * Keeps a paged list of mail threads, the filters that choose it and one open thread in step with
 * the service. A filter change ends in filtersChanged(), which closes the reader and starts
 * load(); load() fetches the connections and a page of rows, then refreshes the open thread
 * through a silent open(). Both coroutines take a new generation number at the start and compare
 * it after suspending, so a late reply cannot overwrite newer state. User actions run between
 * beginAction() and endAction(), and busy_ holds off polls meanwhile.
 */
#include "settings/state/service_mail_state.h"

#include "foundation/base/bidi_text.h"
#include "foundation/base/quiet_task.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_transport.h"
#include "foundation/net/page_request.h"
#include "settings/base/settings_log.h"

#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

QString threadPath(const QString &id)
{
    return QStringLiteral("/service-mail/threads/") + api_transport::pathSegment(id);
}

QString mailConversationPath(const QString &id, const QString &leaf)
{
    return QStringLiteral("/conversations/") + api_transport::pathSegment(id) + QLatin1Char('/') + leaf;
}

// Whether a reload brought what the reader already shows.
bool sameReader(const MailDetails &shownDetails, const MailDetails &details, const QList<MailMessage> &shown,
                const QList<MailMessage> &messages)
{
    // Messages are compared by position, so the same messages in another order count as a change.
    // A further field that the reader shows must be compared here too, or a reload that changes
    // only that field will not move readerRevision_.
    if (shownDetails.subject != details.subject || shownDetails.sender != details.sender
        || shownDetails.matchingServiceRule != details.matchingServiceRule || shownDetails.purpose != details.purpose
        || shown.size() != messages.size())
        return false;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const MailMessage &a = shown.at(i);
        const MailMessage &b = messages.at(i);
        if (a.id != b.id || a.content != b.content || a.internal != b.internal || a.fromVisitor != b.fromVisitor
            || a.createdAt != b.createdAt || a.attachments != b.attachments)
            return false;
    }
    return true;
}

} // namespace

// ---- List model ---------------------------------------------------------------

void ServiceMailListModel::setRows(QList<MailThreadRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void ServiceMailListModel::appendRows(const QList<MailThreadRow> &rows)
{
    if (rows.isEmpty())
        return;
    // The last row is inclusive: 50 rows shown and 20 new ones announce 50 to 69. An empty page
    // would announce a range ending before its start, hence the early return.
    beginInsertRows(QModelIndex(), int(rows_.size()), int(rows_.size() + rows.size() - 1));
    rows_ += rows;
    endInsertRows();
}

void ServiceMailListModel::markRead(const QString &id)
{
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        // appendRows() does not filter out duplicates, so the loop goes on past the first match.
        if (rows_.at(i).id == id && rows_.at(i).unread) {
            rows_[i].unread = false;
            Q_EMIT dataChanged(index(int(i)), index(int(i)));
        }
    }
}

void ServiceMailListModel::setOpenId(const QString &id)
{
    if (openId_ == id)
        return;
    openId_ = id;
    // The old and the new open row both change, so the whole range is announced, limited to
    // OpenRole. An empty list has no valid index to announce.
    if (!rows_.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(rows_.size() - 1)), {OpenRole});
}

void ServiceMailListModel::refresh()
{
    // No row moves between the two signals, so no persistent index needs updating, and views keep
    // their selection, which a model reset would drop.
    Q_EMIT layoutAboutToBeChanged();
    Q_EMIT layoutChanged();
}

int ServiceMailListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant ServiceMailListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const MailThreadRow &row = rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return bidi_text::plain(row.name);
    case Qt::AccessibleTextRole: {
        QStringList parts;
        // An unread row named "Ann" without subject or preview reads "Unread, Ann, No subject" in
        // English, followed by the time if there is one.
        if (row.unread)
            parts.append(i18n::t("Unread"));
        parts.append(bidi_text::plain(row.name));
        parts.append(row.subject.isEmpty() ? i18n::t("No subject") : bidi_text::plain(row.subject));
        if (!row.preview.isEmpty())
            parts.append(bidi_text::plain(row.preview));
        const QString time = service_mail::formatTime(row.updatedAt);
        if (!time.isEmpty())
            parts.append(time);
        return parts.join(QLatin1String(", "));
    }
    case RowRole:
        return QVariant::fromValue(row);
    case OpenRole:
        // The empty check keeps a row with an empty id from counting as open while no thread is.
        return !openId_.isEmpty() && row.id == openId_;
    default:
        return {};
    }
}

// ---- State --------------------------------------------------------------------

ServiceMailState::ServiceMailState(ApiCall api, OpenConversation openConversation,
                                   std::chrono::milliseconds pollInterval, QObject *parent)
    : QObject(parent)
    , api_(api.boundTo(this))
    , openConversation_(std::move(openConversation))
    , model_(new ServiceMailListModel(this))
    , searchTimer_(new QTimer(this))
    , poller_(pollInterval, [this] { return pollTick(); })
{
    searchTimer_->setSingleShot(true);
    searchTimer_->setInterval(service_mail::kSearchDelay);
    connect(searchTimer_, &QTimer::timeout, this, &ServiceMailState::filtersChanged);
}

ServiceMailState::~ServiceMailState()
{
    // The timer and the poller both call back into this object, so they are stopped before its
    // members go.
    searchTimer_->stop();
    poller_.cancel();
}

void ServiceMailState::setProject(const QString &projectId)
{
    project_ = projectId;
    // The chosen mailbox may belong to another project, and rulesConnection() would still prefer
    // it over the open thread's.
    mailbox_.clear();
    filtersChanged();
}

void ServiceMailState::setMailbox(const QString &channelId)
{
    mailbox_ = channelId;
    filtersChanged();
}

void ServiceMailState::setArchived(bool archived)
{
    archived_ = archived;
    filtersChanged();
}

void ServiceMailState::setSearch(const QString &text)
{
    search_ = text;
    // Starting a running timer restarts it: changes at 0, 200 and 400 ms give one reload at 750
    // ms. search_ is already new by then, so a load started in between uses the new text.
    searchTimer_->start();
}

void ServiceMailState::filtersChanged()
{
    // The load below reads search_ itself, so a pending search would only repeat it.
    searchTimer_->stop();
    // Makes a running open() stale, so neither its reply nor its failure reaches the closed
    // reader.
    ++openGeneration_;
    closeReader();
    quiet_task::spawn(this, load(false, false), "Service mail list", settingsLog());
}

QList<QPair<QString, QString>> ServiceMailState::projects() const
{
    QList<QPair<QString, QString>> projects;
    for (const MailConnection &connection : connections_) {
        const bool seen = std::any_of(projects.cbegin(), projects.cend(),
                                      [&](const auto &project) { return project.first == connection.projectId; });
        if (!seen)
            projects.append({connection.projectId, connection.project});
    }
    return projects;
}

QList<MailConnection> ServiceMailState::mailboxes() const
{
    QList<MailConnection> mailboxes;
    for (const MailConnection &connection : connections_) {
        if (project_.isEmpty() || connection.projectId == project_)
            mailboxes.append(connection);
    }
    return mailboxes;
}

std::optional<MailConnection> ServiceMailState::rulesConnection() const
{
    // A chosen mailbox wins even when no connection matches it; the open thread's channel is not
    // tried as a second choice.
    const QString channel = !mailbox_.isEmpty() ? mailbox_ : (open_ ? open_->channelId : QString());
    if (channel.isEmpty())
        return std::nullopt;
    for (const MailConnection &connection : connections_) {
        if (connection.channelId == channel)
            return connection;
    }
    return std::nullopt;
}

void ServiceMailState::setError(const QString &error)
{
    error_ = error;
}

// A newer call replaces an earlier one, which then returns without touching the rows or flags. The
// newest call clears both flags at its end, even when it is silent and the replaced one was not.
QCoro::Task<> ServiceMailState::load(bool more, bool silent)
{
    const QPointer self(this);
    const quint64 generation = ++loadGeneration_;
    reloading_ = true;
    if (!silent) {
        loading_ = true;
        error_.clear();
    }
    Q_EMIT changed();
    const ApiCall api = api_;
    // The path is fixed before the first suspension, so filters changed later do not alter this
    // request. With 50 rows shown, a load for more passes 50; otherwise it passes 0.
    const QString path = service_mail::listPath(project_, mailbox_, search_, archived_,
                                                more ? model_->rows().size() : 0);
    try {
        const QJsonValue connectionsReply = co_await api(QStringLiteral("/service-mail/connections"),
                                                         QStringLiteral("GET"), std::nullopt);
        // self comes first in these checks, because loadGeneration_ is a member and cannot be read
        // once the object is gone.
        if (!self || generation != loadGeneration_)
            co_return;
        const QJsonValue listReply = co_await api(path, QStringLiteral("GET"), std::nullopt);
        if (!self || generation != loadGeneration_)
            co_return;
        // Both replies are parsed before a member changes, so a parse error leaves the previous
        // connections and rows in place.
        QList<MailConnection> connections = MailConnection::listFromJson(connectionsReply);
        MailThreadPage page = MailThreadPage::fromJson(listReply);
        connections_ = std::move(connections);
        if (more)
            model_->appendRows(page.items);
        else
            model_->setRows(std::move(page.items));
        hasMore_ = page.hasMore;
        error_.clear();
        loadFailure_.clear();
        loadUnreachable_ = false;
        Q_EMIT changed();
        // The reader follows the list, except during an action, which may be about to close it.
        // open() handles its own exceptions, so a failed refresh sets error_ but not loadFailure_.
        if (open_ && !busy_) {
            QCoro::Task<> refreshing = open(*open_, true);
            co_await std::move(refreshing);
            if (!self)
                co_return;
        }
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        if (generation == loadGeneration_) {
            error_ = i18n::errorText(failure);
            loadFailure_ = error_;
            loadUnreachable_ = i18n::isUnreachable(failure);
        }
    }
    // A newer load owns the flags now; clearing them here would show it as finished while it still
    // runs.
    if (generation != loadGeneration_)
        co_return;
    loading_ = false;
    reloading_ = false;
    Q_EMIT changed();
}

// The row is taken by value, because the coroutine needs it after suspending, when open_ may have
// changed. A silent open keeps the shown content until the new replies are in.
QCoro::Task<> ServiceMailState::open(MailThreadRow row, bool silent)
{
    const QPointer self(this);
    const quint64 generation = ++openGeneration_;
    if (!silent) {
        open_ = row;
        messages_.clear();
        details_.reset();
        error_.clear();
        model_->setOpenId(row.id);
        ++readerRevision_;
        Q_EMIT changed();
    }
    // Reads members, so self must be checked before each call.
    const auto current = [&] { return generation == openGeneration_ && open_ && open_->id == row.id; };
    const ApiCall api = api_;
    try {
        const QJsonValue detailsReply = co_await api(mailConversationPath(row.id, QStringLiteral("email")),
                                                     QStringLiteral("GET"), std::nullopt);
        if (!self)
            co_return;
        const QJsonValue messagesReply = co_await api(mailConversationPath(row.id, QStringLiteral("messages")),
                                                      QStringLiteral("GET"), std::nullopt);
        if (!self || !current())
            co_return;
        MailDetails details = MailDetails::fromJson(detailsReply);
        if (!details.isService()) {
            // The thread left service mail meanwhile: nothing to mark read.
            closeReader();
            co_return;
        }
        QList<MailMessage> messages = MailMessage::listFromJson(messagesReply);
        // Message ids 4, 9 and 7 give 9; a thread without messages sends 0.
        qint64 readTo = 0;
        for (const MailMessage &message : std::as_const(messages))
            readTo = std::max(readTo, message.id);
        const QJsonObject mark{{QStringLiteral("read_to"), readTo}};
        // The reader is filled only after this request succeeds. A failure goes to the handler
        // below and leaves details_ and messages_ as they were.
        co_await api(threadPath(row.id), QStringLiteral("PATCH"), mark);
        if (!self || !current())
            co_return;
        // A poll that brings the same content leaves the revision alone, so the reader is not
        // rebuilt. After a non-silent open details_ is empty, so the revision moves.
        if (!details_ || !sameReader(*details_, details, messages_, messages))
            ++readerRevision_;
        details_ = std::move(details);
        messages_ = std::move(messages);
        model_->markRead(row.id);
        Q_EMIT changed();
    } catch (const std::exception &failure) {
        if (!self || generation != openGeneration_)
            co_return;
        error_ = i18n::errorText(failure);
        Q_EMIT changed();
    }
}

void ServiceMailState::closeReader()
{
    // Closing an already empty reader does not move the revision. openGeneration_ stays as it is
    // here, but a running open() still drops its replies, because its current() check needs open_.
    if (open_ || details_ || !messages_.isEmpty())
        ++readerRevision_;
    open_.reset();
    details_.reset();
    messages_.clear();
    model_->setOpenId(QString());
    Q_EMIT changed();
}

// A true result takes busy_, and the caller must then reach endAction(), or later actions and
// polls stay blocked.
bool ServiceMailState::beginAction()
{
    if (busy_)
        return false;
    busy_ = true;
    error_.clear();
    Q_EMIT changed();
    return true;
}

void ServiceMailState::endAction(const QString &failure)
{
    // An empty failure keeps error_, so an error that load() recorded during archive() stays
    // visible.
    if (!failure.isEmpty())
        error_ = failure;
    busy_ = false;
    Q_EMIT changed();
}

QCoro::Task<> ServiceMailState::archive()
{
    // open_ is tested first, so a call without an open thread returns before it takes busy_.
    if (!open_ || !beginAction())
        co_return;
    // Copied because closeReader() empties open_ further down.
    const QString id = open_->id;
    const QJsonObject body{{QStringLiteral("archived"), !archived_}};
    QString failure;
    const auto moved = co_await page_request::run(this, failure, api_(threadPath(id), QStringLiteral("PATCH"), body));
    if (moved) {
        ++openGeneration_;
        closeReader();
        // Awaited while busy_ is still set, so no poll starts a competing load before the list is
        // back.
        co_await page_request::run(this, failure, load(false, false));
    }
    endAction(failure);
}

QCoro::Task<> ServiceMailState::createConversation()
{
    if (!open_ || !beginAction())
        co_return;
    const QString id = open_->id;
    const QJsonObject body{{QStringLiteral("classification"), QStringLiteral("support")}};
    // The copy lives in the coroutine frame, so the callback stays alive while its task runs even
    // if this object goes away.
    const OpenConversation openConversation = openConversation_;
    QString failure;
    const auto created = co_await page_request::run(
        this, failure, api_(mailConversationPath(id, QStringLiteral("service-mail")), QStringLiteral("POST"), body));
    // Calling an empty std::function would throw, so a state built without a callback only
    // converts the thread.
    if (created && openConversation) {
        QCoro::Task<> opening = openConversation(id);
        co_await page_request::run(this, failure, std::move(opening));
    }
    endAction(failure);
}

QCoro::Task<> ServiceMailState::pollTick()
{
    // A poll would take a newer generation and so discard the load in progress. loading_ starts
    // out true, so polls also wait until a first load has ended.
    if (busy_ || reloading_ || loading_)
        co_return;
    co_await load(false, true);
}
