#pragma once

// The customer ratings of a project over a period, as the analytics show
// them: "{percent}% positive · {count} ratings" (or "No customer ratings
// yet"), then the latest reviews with their thumb, the customer's name, the
// local time, "Open conversation" and the comment. It loads GET
// "/customer-ratings?days=...&project_id=..." once when it is made; a
// failure shows the error with "Retry". The host makes a new view for
// another project, period or load.

#include "customer/net/customer_ratings_reply.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/net/api_session.h"

#include <functional>
#include <optional>

class QProgressBar;
class QVBoxLayout;

namespace customer_ratings {

// The most reviews the service sends; a full list gets a closing line.
inline constexpr int kMaxReviews = 50;

// The request path for a project and a period, the project id encoded as a
// query component.
QString ratingsPath(const QString &projectId, int days);
// The headline: "{percent}% positive · {count} ratings" with the share of
// good ratings rounded half up, or "No customer ratings yet" without any.
QString headline(qint64 positive, qint64 negative);
// A review's local time as "dd.MM.yyyy · HH:mm"; "" when it does not parse.
QString reviewTime(const QString &answeredAt);

} // namespace customer_ratings

class CustomerRatings : public QuorSection
{
    Q_OBJECT
public:
    using OpenConversation = std::function<void(const QString &conversationId)>;

    CustomerRatings(ApiCall api, QString projectId, int days, OpenConversation openConversation,
                    QWidget *parent = nullptr);

    // Loads again (what "Retry" does).
    QCoro::Task<> load();

    bool loading() const { return !reply_ && error_.isEmpty(); }
    QString error() const { return error_; }
    // Every text the section shows now under its title, top to bottom.
    QStringList texts() const;
    QuorButton *retryButton() const { return retry_; }
    // The "Open conversation" buttons of the reviews, in order.
    QList<QuorButton *> openButtons() const { return openButtons_; }

protected:
    void retranslate() override;

private:
    void render();

    ApiCall api_;
    QString projectId_;
    int days_;
    OpenConversation openConversation_;
    quint64 generation_ = 0;

    // state
    std::optional<CustomerRatingsReply> reply_;
    QString error_;

    QProgressBar *progress_;
    QuorLabel *errorLabel_;
    QuorButton *retry_;
    QWidget *content_ = nullptr;
    QVBoxLayout *column_;
    QList<QuorButton *> openButtons_;
    QList<QWidget *> shown_;
};

// The analytics section's stand-in until the analytics page comes: a choice
// of the workspace's projects (GET "/crm/projects") and the ratings of the
// chosen one over the last 30 days, made anew for every choice.
class CustomerRatingsHost : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    static constexpr int kDays = 30;

    CustomerRatingsHost(ApiCall api, CustomerRatings::OpenConversation openConversation, QWidget *parent = nullptr);

    CustomerRatings *ratings() const { return ratings_; }
    QuorSelect *projectSelect() const { return select_; }
    void chooseProject(const QString &projectId);

protected:
    void retranslate() override {}

private:
    QCoro::Task<> loadProjects();

    ApiCall api_;
    CustomerRatings::OpenConversation openConversation_;
    QuorSelect *select_;
    QuorLabel *empty_;
    QVBoxLayout *column_;
    CustomerRatings *ratings_ = nullptr;
};
