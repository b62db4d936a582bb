/*
 * Loads and shows the customer ratings of one project, with a host that lets the user pick the
 * project. The host fetches the projects, offers them in a select and creates a CustomerRatings
 * for the chosen one. That section starts load() itself, which keeps either a parsed reply or an
 * error text, and render() rebuilds the visible part from those two. Both loading coroutines can
 * outlive their widget, so after each wait they check that it still exists before touching a
 * member.
 */
#include "customer/ui/customer_ratings.h"

#include "customer/net/ratings_project.h"
#include "customer/ui/conversation_parts_metrics.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_ui_base.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {

// Material glyphs "thumb_up" and "thumb_down".
constexpr QuorIcon kThumbUp{0xe8dc};
constexpr QuorIcon kThumbDown{0xe8db};

} // namespace

namespace customer_ratings {

// The project id is percent-encoded so that a character such as "&" cannot start another
// parameter: "a&b" becomes "a%26b". The encoded form is pure ASCII, so fromLatin1() loses nothing.
QString ratingsPath(const QString &projectId, int days)
{
    return QStringLiteral("/customer-ratings?days=") + QString::number(days) + QStringLiteral("&project_id=")
        + QString::fromLatin1(QUrl::toPercentEncoding(projectId));
}

QString headline(qint64 positive, qint64 negative)
{
    // Adding half the divisor before the integer division does the rounding. One positive and
    // seven negative give (200 + 8) / 16 = 13, and two of three give (400 + 3) / 6 = 67. It also
    // means that 199 of 200 reads as 100%. The zero case has to leave first, as the total is the
    // divisor.
    const qint64 total = positive + negative;
    if (total == 0)
        return i18n::t("No customer ratings yet");
    // Halves round up: 12.5 -> 13.
    const qint64 percent = (200 * positive + total) / (2 * total);
    return i18n::t("{percent}% positive · {count} ratings",
                   {{QStringLiteral("percent"), QString::number(percent)},
                    {QStringLiteral("count"), QString::number(total)}});
}

// Text that cannot be read as a time gives an empty string, so the review is still listed, just
// without its time. The result is in the computer's own zone: 23:30 UTC shows as 01:30 of the next
// day at UTC+2. A time without an offset is taken as local already.
QString reviewTime(const QString &answeredAt)
{
    QDateTime time = QDateTime::fromString(answeredAt, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(answeredAt, Qt::ISODate);
    if (!time.isValid())
        return {};
    return time.toLocalTime().toString(QStringLiteral("dd.MM.yyyy · HH:mm"));
}

} // namespace customer_ratings

CustomerRatings::CustomerRatings(ApiCall api, QString projectId, int days, OpenConversation openConversation,
                                 QWidget *parent)
    : QuorSection("Customer ratings", parent)
    , api_(api.boundTo(this))
    , projectId_(std::move(projectId))
    , days_(days)
    , openConversation_(std::move(openConversation))
{
    namespace M = ConversationPartsMetrics;
    setObjectName(QStringLiteral("customerRatings"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("customerRatingsProgress"));
    // An equal minimum and maximum make Qt show a busy bar without a percentage.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(M::kProgressHeight);
    addWidget(progress_);
    errorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::danger, this);
    errorLabel_->setObjectName(QStringLiteral("customerRatingsError"));
    errorLabel_->setMaxLines(0);
    addWidget(errorLabel_);
    retry_ = new QuorButton("Retry", QuorButtonKind::secondary,
                            [this] { quiet_task::spawn(this, load(), "Customer ratings"); });
    retry_->setObjectName(QStringLiteral("customerRatingsRetry"));
    auto *retryRow = new QHBoxLayout;
    retryRow->setContentsMargins(0, 0, 0, 0);
    retryRow->addWidget(retry_);
    retryRow->addStretch(1);
    addLayout(retryRow);
    // Has to stay last: the coroutine runs at once up to its first wait and calls render() on the
    // way, which uses progress_, errorLabel_ and retry_.
    quiet_task::spawn(this, load(), "Customer ratings");
}

QCoro::Task<> CustomerRatings::load()
{
    // Each load takes the next number and gives up if another has started since. If load 1 is
    // still waiting when load 2 begins, the late answer to 1 finds generation_ at 2 and is
    // dropped, so it cannot overwrite the newer one.
    const quint64 generation = ++generation_;
    QPointer<CustomerRatings> self(this);
    // The old reply and error are cleared and drawn away before the request, so earlier ratings
    // are not left standing during a retry.
    reply_.reset();
    error_.clear();
    render();
    const QString path = customer_ratings::ratingsPath(projectId_, days_);
    try {
        // Thrown inside the try, so a missing API call ends like a failed request, with an error
        // text and the Retry button.
        if (!api_)
            throw std::runtime_error("Please try again");
        const QJsonValue reply = co_await api_(path, QStringLiteral("GET"), std::nullopt);
        // self is tested first because generation_ is a member and may be read only while the
        // widget exists.
        if (!self || generation != generation_)
            co_return;
        // Parsing belongs to the try as well: if it throws, reply_ stays empty and the error is
        // shown instead of half a list.
        reply_ = CustomerRatingsReply::fromJson(json::requireObject(reply, "customer ratings"));
    } catch (const std::exception &e) {
        if (!self || generation != generation_)
            co_return;
        error_ = i18n::errorText(QString::fromUtf8(e.what()));
    }
    render();
}

// Throws the content away and builds it anew from reply_ and error_, without asking the server.
// With no reply, or with an error, the section ends after the progress bar, the error and the
// Retry button.
void CustomerRatings::render()
{
    namespace M = ConversationPartsMetrics;
    quorvia_ui::setShown(progress_, loading());
    errorLabel_->setText(QuorText::literal(error_));
    quorvia_ui::setShown(errorLabel_, !error_.isEmpty());
    quorvia_ui::setShown(retry_, !error_.isEmpty());

    // Both lists point to widgets inside content_, so they are emptied together with it; texts()
    // would otherwise go through labels that are about to be deleted.
    openButtons_.clear();
    shown_.clear();
    if (content_) {
        content_->hide();
        content_->deleteLater();
        content_ = nullptr;
    }
    if (!reply_ || !error_.isEmpty())
        return;

    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("customerRatingsContent"));
    column_ = new QVBoxLayout(content_);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(M::kLineGap);
    // Makes a label and also records it in shown_. The order of these calls is therefore the order
    // in which texts() returns the lines.
    const auto line = [this](const QString &name, const QString &text, qreal size, QFont::Weight weight,
                             QuorColorRole role, QWidget *parent) {
        auto *label = new QuorLabel(QuorText::literal(text), size, weight, role, parent);
        label->setObjectName(name);
        label->setMaxLines(0);
        shown_.append(label);
        return label;
    };

    column_->addWidget(line(QStringLiteral("customerRatingsHeadline"),
                            customer_ratings::headline(reply_->positive, reply_->negative), QuorMetrics::kCardTitleSize,
                            QFont::DemiBold, QuorColorRole::ink, content_));
    column_->addWidget(line(QStringLiteral("customerRatingsNote"), i18n::t("Only submitted ratings are counted"),
                            QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, content_));

    const QList<CustomerRatingsReply::Review> &reviews = reply_->reviews;
    for (const CustomerRatingsReply::Review &review : reviews) {
        // The layout already leaves kLineGap between neighbours, so only the difference is added
        // and the whole gap comes to kReviewGap.
        column_->addSpacing(M::kReviewGap - M::kLineGap);
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(M::kReviewRowGap);
        const bool good = review.good;
        auto *thumb = new QuorIconView(good ? kThumbUp : kThumbDown, M::kIconSize,
                                       good ? QuorColorRole::accent : QuorColorRole::danger, content_);
        thumb->setObjectName(QStringLiteral("customerRatingsThumb"));
        // The rating is otherwise told only by the picture and its colour; this puts it into words
        // for screen readers.
        thumb->setAccessibleName(
            i18n::t(good ? i18n::key("Customer rating: good") : i18n::key("Customer rating: bad")));
        row->addWidget(thumb);
        row->addWidget(line(QStringLiteral("customerRatingsName"), review.name, QuorMetrics::kControlTextSize,
                            QFont::DemiBold, QuorColorRole::ink, content_),
                       1);
        row->addWidget(line(QStringLiteral("customerRatingsTime"), customer_ratings::reviewTime(review.answeredAt),
                            QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, content_));
        // Copied for the button's action, which runs long after the loop, when the review it came
        // from may be gone: load() resets reply_.
        const QString conversationId = review.conversationId;
        auto *open = new QuorButton(
            "Open conversation", QuorButtonKind::secondary,
            [this, conversationId] {
                if (openConversation_)
                    openConversation_(conversationId);
            },
            content_);
        open->setObjectName(QStringLiteral("customerRatingsOpen"));
        openButtons_.append(open);
        row->addWidget(open);
        column_->addLayout(row);

        const QString &comment = review.comment;
        if (!comment.isEmpty()) {
            auto *label = new QLabel(content_);
            label->setObjectName(QStringLiteral("customerRatingsComment"));
            // A customer's comment is shown exactly as typed; markup in it stays visible as text
            // and is not interpreted.
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            label->setFont(quorvia_style::font(QuorMetrics::kControlTextSize));
            label->setText(comment);
            shown_.append(label);
            column_->addWidget(label);
        }
    }
    // A list that reaches the limit may have been cut, so the note appears at exactly that count;
    // a shorter list has none.
    if (reviews.size() == customer_ratings::kMaxReviews) {
        column_->addSpacing(M::kReviewGap - M::kLineGap);
        column_->addWidget(line(QStringLiteral("customerRatingsLimit"), i18n::t("Showing the latest 50 ratings"),
                                QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, content_));
    }
    addWidget(content_);
}

// Gives the error first, if there is one, then the recorded labels from top to bottom. Comments
// are the only plain QLabels among them, which is why two types are tried. The button captions and
// the thumbs are not recorded and so do not appear.
QStringList CustomerRatings::texts() const
{
    QStringList texts;
    if (!error_.isEmpty())
        texts.append(error_);
    for (QWidget *widget : shown_) {
        if (auto *label = qobject_cast<QuorLabel *>(widget))
            texts.append(label->text());
        else if (auto *plain = qobject_cast<QLabel *>(widget))
            texts.append(plain->text());
    }
    return texts;
}

// The translated lines are stored in their labels as finished text, so a new interface language
// needs the content rebuilt. The reply is kept, so no request is made.
void CustomerRatings::retranslate()
{
    render();
}

CustomerRatingsHost::CustomerRatingsHost(ApiCall api, CustomerRatings::OpenConversation openConversation,
                                         QWidget *parent)
    : QWidget(parent)
    , api_(api.boundTo(this))
    , openConversation_(std::move(openConversation))
{
    setObjectName(QStringLiteral("customerRatingsHost"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(QuorMetrics::kSectionPadding, 0, QuorMetrics::kSectionPadding,
                                QuorMetrics::kSectionPadding);
    column_->setSpacing(QuorMetrics::kSectionSpacing);
    select_ = new QuorSelect(this);
    select_->setObjectName(QStringLiteral("customerRatingsProject"));
    select_->setAccessibleLabel("Project");
    select_->setOnChanged([this](const QVariant &value) { chooseProject(value.toString()); });
    quorvia_ui::setShown(select_, false);
    column_->addWidget(select_, 0, Qt::AlignLeft);
    empty_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted, this);
    empty_->setObjectName(QStringLiteral("customerRatingsHostNote"));
    empty_->setMaxLines(0);
    quorvia_ui::setShown(empty_, false);
    column_->addWidget(empty_);
    column_->addStretch(1);
    quiet_task::spawn(this, loadProjects(), "Projects for the customer ratings");
}

// Used both for the user's choice and for the first project after loading. A section belongs to
// one project for life, so a change replaces it and the new one starts its own request.
void CustomerRatingsHost::chooseProject(const QString &projectId)
{
    select_->setValue(projectId);
    quorvia_ui::discard(ratings_);
    ratings_ = new CustomerRatings(api_, projectId, kDays, openConversation_, this);
    // A hidden note keeps its place in the layout, so its index is a steady anchor. With the
    // select at 0 and the note at 1, the section goes in at 2 and pushes the stretch down to 3,
    // which keeps everything at the top.
    column_->insertWidget(column_->indexOf(empty_) + 1, ratings_);
}

QCoro::Task<> CustomerRatingsHost::loadProjects()
{
    QPointer<CustomerRatingsHost> self(this);
    // Collected locally and handed to the select only after the whole reply is read, so a failure
    // halfway leaves the select hidden and only the error showing.
    QuorSelect::Options options;
    try {
        const QJsonValue reply = co_await api_(QStringLiteral("/crm/projects"), QStringLiteral("GET"), std::nullopt);
        if (!self)
            co_return;
        for (const RatingsProject &project : RatingsProject::listFromJson(reply))
            options.append({project.id, QuorText::literal(project.name)});
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        empty_->setText(QuorText::literal(i18n::errorText(QString::fromUtf8(e.what()))));
        quorvia_ui::setShown(empty_, true);
        co_return;
    }
    select_->setOptions(options);
    quorvia_ui::setShown(select_, !options.isEmpty());
    if (options.isEmpty()) {
        empty_->setText("No projects");
        quorvia_ui::setShown(empty_, true);
        co_return;
    }
    // The outer first() is the first option, the inner first its project id. The list is known to
    // be non-empty here, because the empty case has already returned with its note.
    chooseProject(options.first().first.toString());
}
