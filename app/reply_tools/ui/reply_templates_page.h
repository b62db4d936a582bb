#pragma once

// The page on which the operator keeps reply templates: a searchable grid of
// the templates, filtered by project, and the editor of one template with
// its project variables and a live preview against a customer conversation.
// Leaving an edited template asks first.

#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "reply_tools/state/reply_templates.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <QWidget>

#include <QCoroTask>

#include <functional>
#include <optional>

class QBoxLayout;
class QListView;
class QScrollArea;
class QStackedWidget;
class QuorSelect;
class QuorSpinner;
class TemplatePreviewPanel;
class TemplateTextController;

// The shown templates with the names of the projects each applies to.
class ReplyTemplateCardModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, ShortcutRole, ContentRole, ProjectsRole };

    using QAbstractListModel::QAbstractListModel;

    void setTemplates(QList<ReplyTemplate> templates, QList<TemplateProject> projects);
    ReplyTemplate templateAt(int row) const { return templates_.value(row); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // The cards' width changed: the view lays them out again.
    void relayout();

private:
    QList<ReplyTemplate> templates_;
    QList<TemplateProject> projects_;
};

// Paints a template card: title (bold) and shortcut (accent), two lines of
// the text and the projects, in the width the page gives.
class ReplyTemplateCardDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    ReplyTemplateCardDelegate(std::function<int()> cardWidth, QObject *parent);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    std::function<int()> cardWidth_;
};

// The variables the editor offers: the tag (accent), the label and a lock
// for sensitive values.
class TemplateVariableModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { KeyRole = Qt::UserRole + 1, LabelRole, SensitiveRole };
    using QAbstractListModel::QAbstractListModel;
    void setVariables(QList<TemplateVariable> variables);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<TemplateVariable> variables_;
};

class TemplateVariableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

class ReplyTemplatesPage : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // api: every request of the page (the caller's workspace scope);
    // onClose: "Back" with the editor closed; personal: the operator's own
    // templates under "My templates" (else the shared and personal tabs).
    ReplyTemplatesPage(ApiCall api, std::function<void()> onClose, bool personal, QWidget *parent = nullptr);
    ~ReplyTemplatesPage() override;

    void setOnClose(std::function<void()> onClose) { onClose_ = std::move(onClose); }

    // ---- what the page shows --------------------------------------------
    bool isLoading() const { return loading_; }
    bool isSaving() const { return saving_; }
    bool isEditing() const { return editing_; }
    QString visibility() const { return visibility_; }
    QString errorText() const { return error_; }
    QString noticeText() const { return notice_; }
    std::optional<ReplyTemplate> editedTemplate() const { return edited_; }
    QString previewProjectId() const { return previewProject_; }
    TemplateVariableCatalog variableCatalog() const { return catalog_; }
    QList<TemplateVariable> variables() const;
    reply_templates::TemplateDraft draft() const;
    // The editor holds changes since it was filled.
    bool dirty() const;
    int columnCount() const;
    // The ids of the cards shown, in order.
    QStringList shownIds() const;

    QuorLabel *titleLabel() const { return title_; }
    QuorButton *backButton() const { return back_; }
    QuorButton *newButton() const { return new_; }
    QuorButton *saveButton() const { return save_; }
    QuorButton *cancelButton() const { return cancel_; }
    QuorButton *tabButton(const QString &visibility) const;
    QuorField *searchField() const { return search_; }
    QuorSelect *projectFilter() const { return projectFilter_; }
    QListView *cardList() const { return cards_; }
    QuorLabel *emptyLabel() const { return empty_; }
    QuorSection *editorSection() const { return editor_; }
    QuorField *nameField() const { return name_; }
    QuorField *shortcutField() const { return shortcut_; }
    QuorField *replyField() const { return reply_; }
    QuorSelect *previewProjectSelect() const { return previewSelect_; }
    QuorButton *appliesToButton() const { return appliesTo_; }
    QuorButton *deleteButton() const { return delete_; }
    QListView *variableList() const { return variableList_; }
    TemplatePreviewPanel *previewPanel() const { return preview_; }
    TemplateTextController *replyHighlighter() const { return highlighter_; }

    // ---- what the operator does -----------------------------------------
    // Loads the templates and the projects together. Never fails.
    QCoro::Task<> load();
    // True when nothing would be lost, or the operator chose "Discard changes".
    QCoro::Task<bool> canLeave();
    // Opens the editor on a card's template, or on a new one.
    QCoro::Task<> choose(std::optional<ReplyTemplate> replyTemplate);
    QCoro::Task<> back();
    QCoro::Task<> cancelEdit();
    QCoro::Task<> switchTab(QString visibility);
    // Creates or updates the edited template and opens the saved copy.
    QCoro::Task<> save();
    // Deletes the edited template once confirmed.
    QCoro::Task<> remove();
    // Shows only the templates usable in that project (empty: all).
    void setProjectFilter(const QString &projectId);
    // Inserts "{{key}}" at the reply text's selection (appends without one).
    void addVariable(const QString &key);
    QCoro::Task<> insertVariable();
    // The "Project access" dialog for the template's projects.
    QCoro::Task<> editApplicability();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void retranslate() override;

private:
    void fill(std::optional<ReplyTemplate> replyTemplate);
    void refilter();
    void render();
    void renderEditor();
    void arrange();
    void setPreviewProject(const QString &projectId);
    QWidget *buildList();
    QWidget *buildEditor();

    ApiCall api_;
    std::function<void()> onClose_;
    bool personal_;

    // state
    QList<ReplyTemplate> templates_;
    QList<TemplateProject> projects_;
    std::optional<ReplyTemplate> edited_;
    QString visibility_;
    QString scope_ = QStringLiteral("all");
    QStringList projectIds_;
    QString filter_;
    QString error_;
    QString notice_;
    QString baseline_;
    bool loading_ = true;
    bool saving_ = false;
    bool editing_ = false;
    QString previewProject_;
    TemplateVariableCatalog catalog_;

    QWidget *column_ = nullptr;
    QuorButton *back_ = nullptr;
    QuorLabel *title_ = nullptr;
    QuorButton *cancel_ = nullptr;
    QuorButton *save_ = nullptr;
    QuorButton *new_ = nullptr;
    QWidget *tabs_ = nullptr;
    QList<QPair<QString, QuorButton *>> tabButtons_;
    QuorLabel *errorLabel_ = nullptr;
    QuorLabel *noticeLabel_ = nullptr;
    QStackedWidget *stack_ = nullptr;
    QuorSpinner *spinner_ = nullptr;

    QBoxLayout *filterRow_ = nullptr;
    QuorField *search_ = nullptr;
    QuorSelect *projectFilter_ = nullptr;
    QListView *cards_ = nullptr;
    ReplyTemplateCardModel *cardModel_ = nullptr;
    QuorLabel *empty_ = nullptr;
    int cardWidth_ = 0;

    QScrollArea *editorArea_ = nullptr;
    QBoxLayout *workspace_ = nullptr;
    QuorSection *editor_ = nullptr;
    QBoxLayout *fieldsRow_ = nullptr;
    QBoxLayout *projectRow_ = nullptr;
    QuorField *name_ = nullptr;
    QuorField *shortcut_ = nullptr;
    QuorSelect *previewSelect_ = nullptr;
    QList<QPair<QString, QuorButton *>> visibilityButtons_;
    QuorButton *appliesTo_ = nullptr;
    QuorButton *insertVariable_ = nullptr;
    QuorField *reply_ = nullptr;
    bool replyFocused_ = false; // the operator has been in the reply text since the editor opened
    TemplateTextController *highlighter_ = nullptr;
    QuorButton *delete_ = nullptr;
    QuorSection *variablesSection_ = nullptr;
    QListView *variableList_ = nullptr;
    TemplateVariableModel *variableModel_ = nullptr;
    TemplatePreviewPanel *preview_ = nullptr;
};
