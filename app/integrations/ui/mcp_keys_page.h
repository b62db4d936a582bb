#pragma once

#include "foundation/design/page_state.h"

// "AI agents · MCP": the operator's agent access keys. Shows the MCP
// endpoint with an example client configuration, lists the keys, creates a
// key (shown once, never stored), revokes keys and shows the agents' activity.
// The account settings embed it:
//
//     new McpKeysPage(state.api(), [this] { showSettings(); }, parent);

#include "foundation/design/quorvia_ui_base.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "integrations/state/mcp_keys.h"

#include <QPointer>
#include <QWidget>

#include <QCoroTask>

#include <functional>

class QScrollArea;
class QuorField;

class McpKeysPage : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    McpKeysPage(ApiCall api, QuorAction back, QWidget *parent = nullptr);
    ~McpKeysPage() override;

    bool loading() const { return loading_; }
    // What stands in the page's place until a first load succeeds.
    QuorPageState *pageState() const { return pageState_; }
    bool busy() const { return busy_; }
    bool editorOpen() const { return editorOpen_; }
    QString error() const { return error_; }
    // The chosen scopes, in the order chosen.
    QStringList chosenScopes() const { return scopes_; }
    bool allProjects() const { return allProjects_; }
    int lifetime() const { return lifetime_; }
    bool holdsNewKey() const { return !newKey_.isEmpty(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void retranslate() override { render(); }

private:
    QCoro::Task<> load();
    QCoro::Task<> run(std::function<QCoro::Task<>()> action);
    QCoro::Task<> create();
    QCoro::Task<> revoke(McpKeyRecord key);
    bool canCreate() const;
    void openEditor();
    void forgetKey();
    void preset(bool migration);
    void toggleScope(const QString &scope);
    void render();
    QWidget *editor();
    QWidget *keys(int width);

    ApiCall api_;
    QuorAction back_;
    McpKeysReply data_;
    QList<McpActivityEntry> activity_;
    bool loading_ = true;
    bool loaded_ = false; // a load has succeeded
    bool busy_ = false;
    bool editorOpen_ = false;
    bool showActivity_ = false;
    QString error_;
    QString newKey_;
    QuorPageState *pageState_ = nullptr;
    QString name_;
    QStringList scopes_{QStringLiteral("conversations:read"), QStringLiteral("attachments:read")};
    QStringList projects_;
    bool allProjects_ = false;
    int lifetime_ = 90;

    QuorButton *backButton_;
    QScrollArea *scroll_;
    QPointer<QuorButton> createKey_;
    int laidOutWidth_ = -1;
};
