#pragma once

// Aids of the template editor: the "Preview" section, which fills the text
// being edited from a real customer conversation of the chosen project (and
// loads the project's variable catalog for the editor), and the controller
// that draws the variable tags of the reply text in the tag colours.

#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/net/api_session.h"
#include "reply_tools/state/template_resolution.h"
#include "reply_tools/state/template_variable_catalog.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QTimer>

#include <QCoroTask>

#include <functional>
#include <optional>

class QPlainTextEdit;
class QuorSelect;

// Highlights every "{{ tag }}" of a plain text editor (brand blue on the tag
// surface), except while an input method composes text.
class TemplateTextController : public QObject
{
    Q_OBJECT
public:
    explicit TemplateTextController(QPlainTextEdit *editor);

    // The highlighted ranges (start, length), left to right.
    QList<QPair<int, int>> highlighted() const { return highlighted_; }
    bool composing() const { return composing_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rehighlight();

    QPointer<QPlainTextEdit> editor_;
    QList<QPair<int, int>> highlighted_;
    bool composing_ = false;
};

// The "Preview" section. Loads when first shown; a change of the search text
// reloads the catalog after a pause; the last request of each kind wins.
class TemplatePreviewPanel : public QuorSection
{
    Q_OBJECT
public:
    // catalog: the catalog with the channel of the conversation previewed
    // (or none) as its selected channel, each time it changes.
    using CatalogCallback = std::function<void(const TemplateVariableCatalog &)>;

    TemplatePreviewPanel(ApiCall api, QString projectId, QString content, CatalogCallback onCatalog,
                         QWidget *parent = nullptr);
    ~TemplatePreviewPanel() override;

    // The editor's preview project: everything is forgotten and loaded again.
    void setProjectId(const QString &projectId);
    // The edited text: a preview under way is dropped and the last one
    // cleared until "Refresh data".
    void setContent(const QString &content);

    QString projectId() const { return projectId_; }
    QString conversationId() const { return conversationId_; }
    QString selectionId() const { return selectionId_; }
    std::optional<TemplateResolution> previewReply() const { return reply_; }
    QString errorText() const { return error_; }
    bool isLoading() const { return loading_; }
    bool isPreviewing() const { return previewing_; }

    QuorButton *searchButton() const { return searchButton_; }
    QuorField *searchField() const { return search_; }
    QuorSelect *conversationSelect() const { return conversations_; }
    QuorSelect *objectSelect() const { return objects_; }
    QuorButton *refreshButton() const { return refresh_; }
    QuorLabel *statusLabel() const { return status_; }
    QuorLabel *contentLabel() const { return content_; }
    QuorLabel *hintLabel() const { return hint_; }

    // Loads the catalog and previews the chosen conversation. Never fails.
    QCoro::Task<> load();
    // Previews the chosen conversation with the chosen object. Never fails.
    QCoro::Task<> refresh();
    void chooseConversation(const QString &conversationId);
    void chooseObject(const QString &selectionId);

protected:
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private:
    void publishCatalog();
    void render();

    ApiCall api_;
    QString projectId_;
    QString contentText_;
    CatalogCallback onCatalog_;
    QTimer searchDelay_;
    bool started_ = false;

    // state
    TemplateVariableCatalog catalog_;
    std::optional<TemplateResolution> reply_;
    QString conversationId_;
    QString selectionId_;
    QString error_;
    bool loading_ = true;
    bool previewing_ = false;
    bool searchOpen_ = false;
    quint64 previewGeneration_ = 0;
    quint64 catalogGeneration_ = 0;

    QuorLabel *noProject_ = nullptr;
    QuorLabel *loadingLabel_ = nullptr;
    QWidget *body_ = nullptr;
    QuorButton *searchButton_ = nullptr;
    QuorField *search_ = nullptr;
    QuorLabel *noConversations_ = nullptr;
    QuorSelect *conversations_ = nullptr;
    QuorLabel *objectCaption_ = nullptr;
    QuorSelect *objects_ = nullptr;
    QuorButton *refresh_ = nullptr;
    QuorLabel *errorLabel_ = nullptr;
    QuorLabel *status_ = nullptr;
    QuorLabel *content_ = nullptr;
    QuorLabel *retrieved_ = nullptr;
    QuorLabel *hint_ = nullptr;
};
