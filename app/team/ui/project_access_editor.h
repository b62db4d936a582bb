#pragma once

// "Project access": the owner chooses all projects of the workspace or a
// set of them for an operator, an invitation or a new invitation. The
// caller decides what saving means (onSave); the dialog closes with the
// saved access only when that succeeded, and shows its error otherwise.

#include "foundation/design/quorvia_ui_forms.h"
#include "team/state/project_access_editor.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QStyledItemDelegate>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class QListView;

// Check rows (a project, a team member): a label and a tick, disabled while
// the dialog saves.
class TeamCheckModel : public QAbstractListModel
{
    Q_OBJECT
public:
    struct Row
    {
        QString id;
        QString label;
    };
    enum Roles { IdRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    void setRows(QList<Row> rows);
    // Which ids are ticked; asked again on every change.
    void setTicked(std::function<bool(const QString &)> ticked) { ticked_ = std::move(ticked); }
    // Called with the id and the new value when a row is ticked or unticked.
    void setOnToggled(std::function<void(const QString &, bool)> onToggled) { onToggled_ = std::move(onToggled); }
    void setEnabledRows(bool enabled);
    void refresh();
    int rowOf(const QString &id) const;
    // Ticks or unticks a row as a click would.
    void toggle(int row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<Row> rows_;
    std::function<bool(const QString &)> ticked_;
    std::function<void(const QString &, bool)> onToggled_;
    bool enabled_ = true;
};

// A check row with a thin divider under it; a click anywhere on the row or
// Space toggles it.
class TeamCheckDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};

namespace team_checks {
// A check list of at most maxHeight, scrolling beyond.
QListView *makeList(const QString &objectName, const QuorText &accessibleName, TeamCheckModel *model, int maxHeight,
                    QWidget *parent);
} // namespace team_checks

class ProjectAccessDialog : public QuorDialog
{
    Q_OBJECT
public:
    using SaveAction = std::function<QCoro::Task<>(ProjectAccess)>;

    // subject: under the title (may be empty); showRelease: the note on
    // conversations that go back to the queue.
    ProjectAccessDialog(ProjectAccess initial, QList<ProjectEntry> projects, QString subject, bool showRelease,
                        SaveAction onSave, QWidget *parent = nullptr);

    // Opens it over parent's window, not closed by a click outside; the
    // saved access, or none when cancelled or closed.
    static QCoro::Task<std::optional<ProjectAccess>> edit(QWidget *parent, ProjectAccess initial,
                                                          QList<ProjectEntry> projects, QString subject,
                                                          bool showRelease, SaveAction onSave);

    QString scope() const { return scope_; }
    QStringList selected() const { return selected_; }
    bool isSaving() const { return saving_; }
    QString errorText() const { return error_; }
    std::optional<ProjectAccess> savedAccess() const { return *result_; }

    QuorButton *allOption() const { return all_; }
    QuorButton *selectedOption() const { return some_; }
    QuorField *searchField() const { return search_; }
    QListView *projectList() const { return list_; }
    TeamCheckModel *projectModel() const { return model_; }
    QuorLabel *noProjectsLabel() const { return noProjects_; }
    QuorLabel *warningLabel() const { return warning_; }
    QuorLabel *releaseNote() const { return release_; }
    QuorLabel *errorLabel() const { return errorLabel_; }
    QuorButton *saveButton() const { return save_; }
    QuorButton *cancelButton() const { return cancel_; }

    void setScope(const QString &scope);
    void setTicked(const QString &id, bool ticked);
    QCoro::Task<> save();

public Q_SLOTS:
    void reject() override;

private:
    void refilter();
    void render();

    QList<ProjectEntry> projects_;
    SaveAction onSave_;
    QString scope_;
    QStringList selected_;
    bool saving_ = false;
    QString error_;
    std::shared_ptr<std::optional<ProjectAccess>> result_;

    QuorButton *all_;
    QuorButton *some_;
    QWidget *selectedBlock_;
    QuorField *search_;
    TeamCheckModel *model_;
    QListView *list_;
    QuorLabel *noProjects_;
    QuorLabel *warning_;
    QuorLabel *release_ = nullptr;
    QuorLabel *errorLabel_;
    QuorButton *cancel_;
    QuorButton *save_;
};
