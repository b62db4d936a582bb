#pragma once

// The workspace picker: the operator chooses the workspace to work in, or
// leaves for the saved accounts and regions. It only reports the choice; the
// caller switches.

#include "foundation/i18n/i18n.h"
#include "foundation/design/quorvia_ui_forms.h"

#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <QCoroTask>

#include "foundation/state/workspace.h"
#include "foundation/state/workspace_switching.h"

#include <functional>
#include <optional>

class QScrollArea;
class QStackedLayout;
class QVBoxLayout;
class QProgressBar;

namespace workspace_picker {

// Windows narrower than this get the bottom sheet, others the dialog.
inline constexpr int kCompactBelow = 700;
// The sheet's share of the window's height; the dialog's box and margin.
inline constexpr qreal kSheetHeightFactor = 0.72;
inline constexpr int kDialogWidth = QuorMetrics::WorkspacePicker::kDialogWidth;
inline constexpr int kDialogHeight = QuorMetrics::WorkspacePicker::kDialogHeight;
inline constexpr int kDialogMargin = QuorMetrics::WorkspacePicker::kDialogMargin;
// How far the sheet's handle is dragged down to close it.
inline constexpr int kDragToClose = 48;

// The result that asks for the saved accounts and regions.
using workspace_switching::kAccounts;

bool isCompact(int windowWidth);

// The workspaces whose name contains the search text (blanks around it
// removed, case ignored), in their order; an empty search keeps all.
QList<Workspace> filter(const QList<Workspace> &workspaces, const QString &search);

// Opens the picker over the screen's window and completes when it closes:
// nothing (closed without a choice), kAccounts, or the chosen workspace's id
// (also when it is the current one).
QCoro::Task<std::optional<QString>> showWorkspacePicker(QWidget *screen, QString currentId, WorkspaceLoader loader);

} // namespace workspace_picker

// The picker's panel: header with "Close", search field, the list (or a
// spinner, the load error with "Retry", "No results") and "Accounts and
// regions". Loads once at set-up and on "Retry".
class WorkspacePicker : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    enum class Body { loading, error, list, empty };

    WorkspacePicker(WorkspaceLoader loader, QString currentId, bool compact, QWidget *parent = nullptr);
    ~WorkspacePicker() override;

    bool isCompact() const { return compact_; }
    QString currentId() const { return currentId_; }
    QString searchText() const;
    void setSearchText(const QString &text);
    QList<Workspace> workspaces() const { return workspaces_; }
    bool isLoading() const { return loading_; }
    QString error() const { return error_; }
    Body body() const;
    // The ids of the rows shown, in order.
    QStringList shownIds() const;
    QuorButton *row(const QString &id) const;
    QuorLabel *messageLabel() const { return message_; }
    QuorButton *retryButton() const { return retry_; }
    QuorButton *accountsButton() const { return accounts_; }
    QuorButton *closeButton() const { return close_; }
    QuorField *searchField() const { return search_; }
    QWidget *dragHandle() const { return handle_; }

    // Loads the list (also "Retry"). Never fails: a failure becomes the error.
    QCoro::Task<> reload();

Q_SIGNALS:
    // The picker closes with this result.
    void chosen(const QString &result);
    // The picker closes without a result.
    void dismissed();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void retranslate() override;

private:
    void rebuild();
    void rebuildRows();
    void startReload();

    WorkspaceLoader loader_;
    QString currentId_;
    bool compact_;
    quint64 loadGeneration_ = 0;

    // state
    QList<Workspace> workspaces_;
    bool loading_ = true;
    QString error_;

    QWidget *handle_ = nullptr;
    int dragStartY_ = -1;
    QuorLabel *title_ = nullptr;
    QuorButton *close_ = nullptr;
    QuorField *search_ = nullptr;
    QStackedLayout *stack_ = nullptr;
    QProgressBar *spinner_ = nullptr;
    QWidget *errorPage_ = nullptr;
    QuorLabel *errorLabel_ = nullptr;
    QuorButton *retry_ = nullptr;
    QScrollArea *listArea_ = nullptr;
    QVBoxLayout *rows_ = nullptr;
    QList<QPair<QString, QuorButton *>> rowButtons_;
    QuorLabel *message_ = nullptr;
    QuorButton *accounts_ = nullptr;
};

// The modal layer over the window that holds the picker: the bottom sheet
// (compact) or the centred dialog. A press outside the picker or Escape
// closes it without a result.
class WorkspacePickerHost : public QDialog
{
    Q_OBJECT
public:
    WorkspacePickerHost(QWidget *window, QString currentId, WorkspaceLoader loader);

    WorkspacePicker *picker() const { return picker_; }
    std::optional<QString> result() const { return result_; }
    // Where the picker sits in a host of this size.
    static QRect pickerGeometry(const QSize &hostSize, bool compact);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    WorkspacePicker *picker_ = nullptr;
    std::optional<QString> result_;
};
