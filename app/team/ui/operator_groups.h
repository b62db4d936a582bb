#pragma once

// "Operator groups": the workspace's groups (named sets of members by which
// the service routes conversations), a new group and the editor of a
// group's name and members. Groups are not deleted here.

#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "team/state/operator_groups.h"
#include "team/state/team_page.h"

#include <QWidget>

#include <QCoroTask>

#include <optional>

class QListView;
class QProgressBar;
class TeamCheckModel;
template<typename Record>
class TeamRecordsModel;

// The editor of one group (a new one without a group): "Group name" and
// the team's members to tick; Save sends POST /operator-groups or PUT
// /operator-groups/<id> and closes it.
class GroupEditorDialog : public QuorDialog
{
    Q_OBJECT
public:
    GroupEditorDialog(ApiCall api, std::optional<OperatorGroup> group, QList<TeamMember> team,
                      QWidget *parent = nullptr);

    QStringList memberIds() const { return members_.ids(); }
    bool isSaving() const { return saving_; }
    QString errorText() const { return error_; }

    QuorField *nameField() const { return name_; }
    QListView *memberList() const { return list_; }
    TeamCheckModel *memberModel() const { return model_; }
    QuorLabel *errorLabel() const { return errorLabel_; }
    QuorButton *saveButton() const { return save_; }
    QuorButton *cancelButton() const { return cancel_; }

    void setTicked(const QString &id, bool ticked);
    QCoro::Task<> save();

public Q_SLOTS:
    void reject() override;

private:
    void render();

    ApiCall api_;
    std::optional<QString> groupId_;
    GroupMemberSet members_;
    bool saving_ = false;
    QString error_;

    QuorField *name_;
    TeamCheckModel *model_;
    QListView *list_;
    QuorLabel *errorLabel_;
    QuorButton *cancel_;
    QuorButton *save_;
};

class OperatorGroupsPage : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    explicit OperatorGroupsPage(ApiCall api, QWidget *parent = nullptr);

    // Loads the groups and the team together.
    QCoro::Task<> load();
    // Opens the editor (none: a new group); completes when it has closed and
    // the page has loaded again.
    QCoro::Task<> edit(std::optional<OperatorGroup> group);

    bool isLoading() const { return loading_; }
    QString errorText() const { return error_; }
    const QList<OperatorGroup> &groups() const;
    const QList<TeamMember> &team() const { return team_; }

    QuorButton *backButton() const { return back_; }
    QuorButton *addButton() const { return add_; }
    QuorLabel *errorLabel() const { return errorLabel_; }
    QListView *groupList() const { return list_; }
    QuorLabel *emptyLabel() const { return empty_; }

protected:
    void retranslate() override;

private:
    void render();
    QWidget *groupActions(QWidget *parent, const QModelIndex &index);

    ApiCall api_;
    QList<TeamMember> team_;
    bool loading_ = true;
    QString error_;

    QuorButton *back_;
    QuorButton *add_;
    QuorLabel *errorLabel_;
    QProgressBar *progress_;
    TeamRecordsModel<OperatorGroup> *model_;
    QListView *list_;
    QuorLabel *empty_;
};
