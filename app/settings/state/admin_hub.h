#pragma once

// What the admin hub decides: which form a section name asks for, and the
// workspace's projects (GET "/projects", the archived ones left out) that
// the knowledge base lists.

#include "foundation/i18n/failure_text.h"
#include "foundation/net/api_session.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

// One project of the workspace as the hub lists it. The help center editor
// is handed the project's id and name.
struct HubProject
{
    QString id;
    QString name;
    bool archived = false;
    QJsonObject raw;

    // Throws FormatException when "id" or "name" is missing or not a text
    // (an integral id reads as its decimal text); "archived" is true only
    // when it is the JSON true.
    static HubProject fromJson(const QJsonObject &json);
    // The reply's projects that are not archived, in the reply's order.
    // Throws FormatException when the reply is no list or an entry is bad.
    static QList<HubProject> activeFromJson(const QJsonValue &json);
};

namespace admin_hub {

// The hub's forms: "settings" (the Workspace and Billing tabs), "knowledge"
// (the projects' help centers), any other name the workspace body alone.
enum class Form { settings, knowledge, workspace };
Form formFor(const QString &section);

} // namespace admin_hub

class AdminHubState : public QObject
{
    Q_OBJECT
public:
    explicit AdminHubState(ApiCall api, QObject *parent = nullptr);

    // GET "/projects"; also the action of "Retry". A failure keeps the
    // projects of the last successful load and sets the error; the first
    // load ending (either way) clears loading.
    QCoro::Task<> load();

    const QList<HubProject> &projects() const { return projects_; }
    // The failure of the last load in the interface language; empty after a
    // good one.
    QString error() const;
    bool loading() const { return loading_; }
    // The same as a page's load state tells it.
    i18n::LoadStatus loadStatus() const;

Q_SIGNALS:
    void changed();

private:
    ApiCall api_;
    QList<HubProject> projects_;
    QString failure_; // the failure's own text
    bool loading_ = true;
    quint64 generation_ = 0;
};
