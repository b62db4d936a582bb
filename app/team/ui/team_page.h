#pragma once

// The owner's team page: the members with their role and project access,
// the pending invitations with their expiry, the invite dialog, and the
// rows the team administration screens share (a list model of records, a
// delegate that paints each record's text lines and places the row's
// buttons beside or below them). Which projects an operator sees, and who
// may change it, is the service's: a refusal shows as the page's error.

#include "foundation/design/page_state.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/row_controls.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "team/state/project_access_editor.h"
#include "team/state/team_page.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>

#include <QCoroTask>

#include <functional>

class QListView;
class QProgressBar;
class QVBoxLayout;

namespace TeamAdminMetrics {

inline constexpr int kTeamPageMaxWidth = 1050;
inline constexpr int kGroupsPageMaxWidth = 800;
inline constexpr int kGrantPageMaxWidth = 1100;
inline constexpr qreal kTeamTitleSize = 24;
inline constexpr int kStackBelow = 560; // member rows stack below this width
inline constexpr int kRoleWidth = 110;
inline constexpr int kAccessWidth = 160;
inline constexpr int kAvatarSize = 36;
inline constexpr qreal kAvatarTextSize = 15;
inline constexpr int kRowPadding = 10;
inline constexpr int kRowGap = 12;    // between the parts of a row
inline constexpr int kRowLineGap = 2; // between a row's text lines
inline constexpr int kBlockGap = 12;  // between a page's blocks
inline constexpr int kProgressHeight = 4;
inline constexpr int kInviteDialogWidth = 480;
inline constexpr int kAccessDialogWidth = 500;
inline constexpr int kProjectListMaxHeight = 220;
inline constexpr int kMemberListMaxHeight = 260;

} // namespace TeamAdminMetrics

// One text line of a row.
struct TeamRowLine
{
    QString text;
    qreal pixelSize = QuorMetrics::kControlTextSize;
    QFont::Weight weight = QFont::Normal;
    QuorColorRole role = QuorColorRole::ink;
};

// The rows of a team administration list; the delegate paints linesAt().
class TeamRowsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { IdRole = Qt::UserRole + 1, RecordRole };

    using QAbstractListModel::QAbstractListModel;

    virtual QList<TeamRowLine> linesAt(int row) const = 0;
    virtual QString idAt(int row) const = 0;
    virtual QVariant recordAt(int row) const = 0;
    // The first row of an id, -1 when none.
    int rowOf(const QString &id) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
};

template<typename Record>
class TeamRecordsModel final : public TeamRowsModel
{
public:
    using Lines = std::function<QList<TeamRowLine>(const Record &)>;

    explicit TeamRecordsModel(Lines lines, QObject *parent = nullptr) : TeamRowsModel(parent), lines_(std::move(lines))
    {
    }

    void setRows(QList<Record> rows)
    {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    const QList<Record> &rows() const { return rows_; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(rows_.size());
    }
    QList<TeamRowLine> linesAt(int row) const override
    {
        return row >= 0 && row < rows_.size() ? lines_(rows_.at(row)) : QList<TeamRowLine>();
    }
    QString idAt(int row) const override { return rows_.at(row).id; }
    QVariant recordAt(int row) const override { return QVariant::fromValue(rows_.at(row)); }

private:
    Lines lines_;
    QList<Record> rows_;
};

// Paints a row's lines with a thin divider under every row but the last,
// and gives each row its buttons (a persistent editor the actions factory
// makes): at the row's end, or below its lines.
class TeamRowDelegate : public RowControlsDelegate
{
    Q_OBJECT
public:
    enum class Actions { end, below };
    using Factory = std::function<QWidget *(QWidget *parent, const QModelIndex &index)>;

    TeamRowDelegate(Actions placement, Factory actions, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

protected:
    int actionsHeight() const;
    // The height of the buttons below the lines at that width.
    int belowHeight(const QStyleOptionViewItem &option, const QModelIndex &index, int width) const;
    static qreal linesHeight(const QList<TeamRowLine> &lines);
    static void paintLines(QPainter *painter, const QList<TeamRowLine> &lines, const QRectF &rect,
                           const QWidget *widget);
    static void paintDivider(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index);

    Actions placement_;
    Factory actions_;
};

// The member rows: avatar, name and e-mail, role and access. Below
// TeamAdminMetrics::kStackBelow the row stacks: the identity on top, the
// role at the start and the access at the end of a second line.
class MemberRowDelegate : public TeamRowDelegate
{
    Q_OBJECT
public:
    MemberRowDelegate(Factory actions, QObject *parent = nullptr);

    static bool stacked(int width) { return width < TeamAdminMetrics::kStackBelow; }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
};

namespace team_rows {

// Sets up a list of rows inside a scrolling page: no frame, no scrolling
// of its own (it is as high as its rows), the rows' buttons opened for
// every row after each change of the model. maxHeight > 0: scrolls beyond.
void attach(QListView *list, TeamRowsModel *model, TeamRowDelegate *delegate, int maxHeight = 0);
// The buttons of a row (null when it has none).
QWidget *actionsOf(QListView *list, int row);

// A scrolling page on the canvas colour with a centred column of at most
// maxWidth; returns the column's layout.
QVBoxLayout *pageColumn(QWidget *page, int maxWidth);
// A thin indeterminate progress bar.
QProgressBar *progressBar(const QString &objectName, QWidget *parent);
// A label of a page's error (red) or notice (green) line.
QuorLabel *messageLabel(const QString &objectName, QuorColorRole role, QWidget *parent);

// The translated text of an access, as a button label that follows the
// interface language.
QuorText accessText(const ProjectAccess &access);

} // namespace team_rows

// "Invite a new operator": the address, the project access of the
// invitation and "Send invitation" (POST /invitations).
class InviteDialog : public QuorDialog
{
    Q_OBJECT
public:
    InviteDialog(ApiCall api, QList<ProjectEntry> projects, QWidget *parent = nullptr);

    // Opens it over parent's window; true when an invitation was sent.
    static QCoro::Task<bool> invite(QWidget *parent, ApiCall api, QList<ProjectEntry> projects);

    bool sent() const { return sent_; }
    bool isSending() const { return sending_; }
    ProjectAccess access() const { return access_; }
    QString errorText() const { return error_; }

    QuorField *emailField() const { return email_; }
    QuorButton *accessButton() const { return accessButton_; }
    QuorLabel *warningLabel() const { return warning_; }
    QuorLabel *errorLabel() const { return errorLabel_; }
    QuorButton *sendButton() const { return send_; }
    QuorButton *cancelButton() const { return cancel_; }

    // The access dialog for the invitation; its choice replaces the access.
    QCoro::Task<> choose();
    QCoro::Task<> send();

public Q_SLOTS:
    void reject() override;

private:
    void render();

    ApiCall api_;
    QList<ProjectEntry> projects_;
    ProjectAccess access_{QStringLiteral("selected"), {}};
    bool sending_ = false;
    bool sent_ = false;
    QString error_;

    QuorField *email_;
    QuorButton *accessButton_;
    QuorLabel *warning_;
    QuorLabel *errorLabel_;
    QuorButton *cancel_;
    QuorButton *send_;
};

class TeamPage : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // onBack: "Inbox", leaves the team page.
    TeamPage(ApiCall api, std::function<void()> onBack, QWidget *parent = nullptr);

    // Loads the team and the projects together.
    QCoro::Task<> load();
    // Changes the access of a member, or of an invitation.
    QCoro::Task<> editAccess(const QString &id, bool invitation);
    // "Resend" (POST) or "Revoke" (DELETE) of an invitation.
    QCoro::Task<> invitationAction(QString path, QString method);
    QCoro::Task<> invite();
    // Opens the operator groups over the console.
    QCoro::Task<> openGroups();

    bool isLoading() const { return load_.loading; }
    bool isBusy() const { return busy_; }
    // An action's failure, else the last load's.
    QString errorText() const { return error_.isEmpty() ? load_.failure : error_; }
    QString noticeText() const { return notice_; }
    const QList<TeamMember> &members() const;
    const QList<TeamInvitation> &invitations() const;
    const QList<ProjectEntry> &projects() const { return projects_; }
    // Whether the member rows are stacked at the list's width.
    bool memberRowsStacked() const;

    QuorButton *inboxButton() const { return inbox_; }
    QuorButton *groupsButton() const { return groups_; }
    QuorButton *inviteButton() const { return invite_; }
    QuorLabel *errorLabel() const { return errorLabel_; }
    QuorLabel *noticeLabel() const { return noticeLabel_; }
    QListView *memberList() const { return memberList_; }
    QListView *invitationList() const { return invitationList_; }
    QuorLabel *noInvitationsLabel() const { return noInvitations_; }

protected:
    void retranslate() override;

private:
    void render();
    QWidget *memberActions(QWidget *parent, const QModelIndex &index);
    QWidget *invitationActions(QWidget *parent, const QModelIndex &index);

    ApiCall api_;
    std::function<void()> onBack_;

    QList<ProjectEntry> projects_;
    i18n::LoadStatus load_{true, {}, false};
    bool loaded_ = false;
    bool busy_ = false;
    QString error_;
    QString notice_;

    QuorButton *inbox_;
    QuorButton *groups_;
    QuorButton *invite_;
    QuorLabel *errorLabel_;
    QuorLabel *noticeLabel_;
    QProgressBar *progress_;
    QuorPageState *pageState_;
    QuorSection *membersCard_;
    QuorSection *invitationsCard_;
    TeamRecordsModel<TeamMember> *memberModel_;
    TeamRecordsModel<TeamInvitation> *invitationModel_;
    QListView *memberList_;
    QListView *invitationList_;
    QuorLabel *noInvitations_;
};
