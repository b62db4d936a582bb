#pragma once

// The reply-template picker: a modal dialog over the console in which the
// operator finds a template of the conversation's project by name, shortcut
// or text, and chooses it with the mouse or the keyboard (type to filter,
// Up/Down, Enter; Escape closes). The chosen template is loaded again, whole,
// for that project.

#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/net/api_session.h"
#include "reply_tools/state/reply_template.h"

#include <QAbstractListModel>
#include <QJsonObject>
#include <QList>
#include <QStyledItemDelegate>

#include <QCoroTask>

#include <optional>

class QListView;
class QStackedWidget;
class QuorSpinner;

namespace reply_templates {

// Opens the picker over the active window with its search set to
// initialSearch ("/" alone: empty) and completes when it closes: the whole
// chosen template ("id", "revision", "content", ...), or none when closed
// without a choice.
QCoro::Task<std::optional<QJsonObject>> showReplyTemplatePicker(ApiCall api, QString projectId, QString initialSearch);

} // namespace reply_templates

// The matching templates, in the service's order.
class ReplyTemplateListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, ShortcutRole, VisibilityRole, ContentRole };

    using QAbstractListModel::QAbstractListModel;

    void setTemplates(QList<ReplyTemplate> templates);
    ReplyTemplate templateAt(int row) const { return templates_.value(row); }
    int rowCount(const QModelIndex &parent = {}) const override;
    // DisplayRole and AccessibleTextRole: title and shortcut, for assistive
    // technology; the delegate paints the roles above.
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<ReplyTemplate> templates_;
};

// Paints a template row: the title (bold) and its shortcut (accent) on one
// line, "Shared template" / "Personal template" under them, then at most two
// lines of the text cut with an ellipsis.
class ReplyTemplateDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

class ReplyTemplatePicker : public QuorDialog
{
    Q_OBJECT
public:
    ReplyTemplatePicker(ApiCall api, QString projectId, const QString &initialSearch, QWidget *parent = nullptr);
    ~ReplyTemplatePicker() override;

    // The whole chosen template once chosen.
    std::optional<ReplyTemplate> result() const { return result_; }

    QString searchText() const;
    void setSearchText(const QString &text);
    // "all", "shared" or "personal".
    QString visibilityFilter() const { return visibility_; }
    void setVisibilityFilter(const QString &visibility);
    bool isLoading() const { return loading_; }
    bool isPicking() const { return picking_; }
    QString errorText() const { return error_; }
    // The ids of the rows shown, in order; the one the keyboard is on.
    QStringList shownIds() const;
    QString currentId() const;

    QuorField *searchField() const { return search_; }
    QListView *listView() const { return list_; }
    QuorLabel *errorLabel() const { return errorLabel_; }
    QuorLabel *emptyLabel() const { return empty_; }
    QuorButton *filterButton(const QString &visibility) const;
    QuorButton *myTemplatesButton() const { return myTemplates_; }
    bool filtersShown() const;
    bool myTemplatesShown() const;

    // Loads the project's templates. Never fails: a failure becomes the
    // error text.
    QCoro::Task<> load();
    // Loads the template of that row and closes with it; a failure shows its
    // text and reloads the list. Nothing while another choice loads.
    QCoro::Task<> pick(QString templateId);
    // Opens the operator's personal templates as a page over the console
    // (the picker steps aside meanwhile) and reloads the list when it closed.
    QCoro::Task<> openMyTemplates();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private:
    void render();
    void refilter();
    void chooseCurrent();
    void moveCurrent(int step);
    int contentHeight() const;

    ApiCall api_;
    QString projectId_;
    quint64 loadGeneration_ = 0;

    // state
    QList<ReplyTemplate> templates_;
    QString visibility_ = QStringLiteral("all");
    QString error_;
    bool loading_ = true;
    bool picking_ = false;
    std::optional<ReplyTemplate> result_;

    QuorField *search_ = nullptr;
    QWidget *filters_ = nullptr;
    QList<QPair<QString, QuorButton *>> filterButtons_;
    QuorLabel *errorLabel_ = nullptr;
    QStackedWidget *stack_ = nullptr;
    QuorSpinner *spinner_ = nullptr;
    QListView *list_ = nullptr;
    ReplyTemplateListModel *model_ = nullptr;
    QuorLabel *empty_ = nullptr;
    QuorButton *myTemplates_ = nullptr;
};
