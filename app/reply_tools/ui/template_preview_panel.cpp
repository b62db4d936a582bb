/*
 * Shows how a template being edited would read in a real conversation, and marks the tags in its
 * editor. TemplateTextController recomputes the tag ranges on each text change and paints them as
 * extra selections. TemplatePreviewPanel first loads a catalog of conversations for the project,
 * picks one, then resolves the current text against it. Catalog and preview requests each have a
 * generation counter; a reply whose number is no longer the latest is dropped, which lets a newer
 * request overtake an older one. State changes end in render(), which sets the widgets from the
 * members.
 */
#include "reply_tools/ui/template_preview_panel.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/i18n/i18n.h"
#include "reply_tools/state/reply_templates.h"
#include "reply_tools/state/template_variables.h"

#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

namespace TemplatesPageMetrics = QuorMetrics::ReplyTemplatesPage;

QuorLabel *note(const QuorText &text, QuorColorRole role, QWidget *parent)
{
    auto *label = new QuorLabel(text, QuorMetrics::kSmallTextSize, QFont::Normal, role, parent);
    label->setMaxLines(0);
    return label;
}

// "name · @username · title", the username only when there is one.
QString conversationLabel(const TemplateVariableCatalog::Conversation &conversation)
{
    // A conversation named Ann with username ann1 and title Order reads "Ann · @ann1 · Order";
    // without the username it reads "Ann · Order".
    QString label = conversation.name;
    if (!conversation.username.isEmpty())
        label += QStringLiteral(" · @") + conversation.username;
    return label + QStringLiteral(" · ") + conversation.title;
}

} // namespace

// ---- TemplateTextController -------------------------------------------------

TemplateTextController::TemplateTextController(QPlainTextEdit *editor) : QObject(editor), editor_(editor)
{
    editor->installEventFilter(this);
    connect(editor, &QPlainTextEdit::textChanged, this, &TemplateTextController::rehighlight);
    // The tag colours are copied into the selections when they are made, so a change of theme
    // needs them built again.
    connect(&quorvia_theme::quorviaAppearance(), &QuorviaAppearance::changed, this,
            &TemplateTextController::rehighlight);
    rehighlight();
}

// Watches input method events to learn when a composition starts and ends. It only observes: the
// event goes on to the base class and from there to the editor.
bool TemplateTextController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == editor_ && event->type() == QEvent::InputMethod) {
        const bool composing = !static_cast<QInputMethodEvent *>(event)->preeditString().isEmpty();
        // Only a change of the flag queues a new pass, so the events within one composition do not
        // each cost one.
        if (composing != composing_) {
            composing_ = composing;
            // After the editor took the event: the text is then up to date.
            QMetaObject::invokeMethod(this, &TemplateTextController::rehighlight, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void TemplateTextController::rehighlight()
{
    if (!editor_)
        return;
    // While a composition is under way the list is empty and the marks disappear; they return when
    // the preedit text is gone.
    highlighted_ = composing_ ? QList<QPair<int, int>>() : template_variables::tagRanges(editor_->toPlainText());
    QTextCharFormat format;
    format.setForeground(QuorColors::tagInk());
    format.setBackground(QuorColors::tagSurface());
    QList<QTextEdit::ExtraSelection> selections;
    for (const auto &[start, length] : std::as_const(highlighted_)) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(editor_->document());
        // The cursor is put at the start and then moved with the anchor kept, which selects the
        // range. For start 6 and length 8 it covers positions 6 up to 14.
        selection.cursor.setPosition(start);
        selection.cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        selection.format = format;
        selections.append(selection);
    }
    // Replaces the whole earlier set, so an empty list clears the marks. Extra selections do not
    // alter the document, so this does not emit textChanged and call back into this method.
    editor_->setExtraSelections(selections);
}

// ---- TemplatePreviewPanel ---------------------------------------------------

TemplatePreviewPanel::TemplatePreviewPanel(ApiCall api, QString projectId, QString content, CatalogCallback onCatalog,
                                           QWidget *parent)
    : QuorSection(QuorText("Preview"), parent)
    , api_(api.boundTo(this))
    , projectId_(std::move(projectId))
    , contentText_(std::move(content))
    , onCatalog_(std::move(onCatalog))
{
    setObjectName(QStringLiteral("template-preview-panel"));
    // Restarted by every change of the search field, so the catalog is loaded once typing has
    // paused for the interval and not for each key.
    searchDelay_.setSingleShot(true);
    searchDelay_.setInterval(TemplatesPageMetrics::kSearchDelayMs);
    connect(&searchDelay_, &QTimer::timeout, this,
            [this] { quiet_task::spawn(this, load(), "Loading template variables"); });

    noProject_ = note(QuorText("Select a project to preview variables."), QuorColorRole::muted, this);
    addWidget(noProject_);
    loadingLabel_ = note(QuorText("Loading…"), QuorColorRole::muted, this);
    loadingLabel_->setObjectName(QStringLiteral("template-preview-loading"));
    addWidget(loadingLabel_);

    // Holds everything that needs a loaded catalog, so render() can hide it in one step while
    // loading or without a project.
    body_ = new QWidget(this);
    auto *column = new QVBoxLayout(body_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuorMetrics::ReplyTemplatePicker::kPreviewSpacing);

    auto *captionRow = new QHBoxLayout;
    captionRow->addWidget(new QuorLabel(QuorText("Customer conversation"), QuorMetrics::kSmallTextSize, QFont::Medium,
                                        QuorColorRole::muted, body_),
                          1);
    searchButton_ = new QuorButton(QuorText("Search"), QuorButtonKind::quiet, [this] {
        searchOpen_ = !searchOpen_;
        // Drawn before the focus is set, so that the field is already shown when it receives it.
        render();
        if (searchOpen_)
            search_->lineEdit()->setFocus();
    });
    searchButton_->setObjectName(QStringLiteral("template-preview-search-button"));
    searchButton_->setLeadingIcon(QuorIcons::search);
    captionRow->addWidget(searchButton_);
    column->addLayout(captionRow);

    search_ = new QuorField(QuorText("Find a customer"), body_);
    search_->setObjectName(QStringLiteral("template-preview-search"));
    search_->setShowLabel(false);
    search_->setOnChanged([this](const QString &) { searchDelay_.start(); });
    column->addWidget(search_);

    noConversations_ = note(QuorText("No conversations available for preview."), QuorColorRole::muted, body_);
    column->addWidget(noConversations_);
    conversations_ = new QuorSelect(body_);
    conversations_->setObjectName(QStringLiteral("template-preview-conversation"));
    conversations_->setAccessibleLabel(QuorText("Customer conversation"));
    conversations_->setOnChanged([this](const QVariant &value) { chooseConversation(value.toString()); });
    column->addWidget(conversations_);

    objectCaption_ = new QuorLabel(QuorText("Selected object"), QuorMetrics::kSmallTextSize, QFont::Medium,
                                   QuorColorRole::muted, body_);
    column->addWidget(objectCaption_);
    objects_ = new QuorSelect(body_);
    objects_->setObjectName(QStringLiteral("template-preview-object"));
    objects_->setAccessibleLabel(QuorText("Selected object"));
    objects_->setOnChanged([this](const QVariant &value) { chooseObject(value.toString()); });
    column->addWidget(objects_);

    refresh_ = new QuorButton(QuorText("Refresh data"), QuorButtonKind::secondary);
    refresh_->setObjectName(QStringLiteral("template-preview-refresh"));
    refresh_->setLeadingIcon(QuorIcons::refresh);
    column->addWidget(refresh_, 0, Qt::AlignLeft);

    errorLabel_ = note({}, QuorColorRole::danger, body_);
    errorLabel_->setObjectName(QStringLiteral("template-preview-error"));
    column->addWidget(errorLabel_);
    status_ = note({}, QuorColorRole::successInk, body_);
    status_->setObjectName(QStringLiteral("template-preview-status"));
    column->addWidget(status_);
    content_ = new QuorLabel({}, body_);
    content_->setObjectName(QStringLiteral("template-preview-content"));
    content_->setTextSize(QuorMetrics::kBodyTextSize);
    content_->setMaxLines(0);
    column->addWidget(content_);
    retrieved_ = note({}, QuorColorRole::muted, body_);
    column->addWidget(retrieved_);
    hint_ = note(QuorText("Refresh the preview after editing the template."), QuorColorRole::muted, body_);
    hint_->setObjectName(QStringLiteral("template-preview-hint"));
    column->addWidget(hint_);
    addWidget(body_);

    // Added to the section itself and not to body_, so this note stays in view while loading and
    // without a project.
    addWidget(note(QuorText("Preview does not send a message to the customer."), QuorColorRole::muted, this));
    render();
}

TemplatePreviewPanel::~TemplatePreviewPanel()
{
    // Replies still under way are dropped.
    ++previewGeneration_;
    ++catalogGeneration_;
}

// The first request waits until the panel is shown, so a panel that is never opened asks nothing
// of the service. Later shows do not load again; started_ stays true.
void TemplatePreviewPanel::showEvent(QShowEvent *event)
{
    QuorSection::showEvent(event);
    if (started_)
        return;
    started_ = true;
    quiet_task::spawn(this, load(), "Loading template variables");
}

// Drops all that belonged to the old project, since its conversation and object ids mean nothing
// in the new one. Before the first show it only redraws, and showEvent() will load with the new
// id.
void TemplatePreviewPanel::setProjectId(const QString &projectId)
{
    if (projectId == projectId_)
        return;
    projectId_ = projectId;
    conversationId_.clear();
    selectionId_.clear();
    catalog_ = {};
    reply_.reset();
    if (started_)
        quiet_task::spawn(this, load(), "Loading template variables");
    else
        render();
}

// Takes the edited text but does not resolve it; the old preview is removed and the hint asks the
// operator to refresh.
void TemplatePreviewPanel::setContent(const QString &content)
{
    if (content == contentText_)
        return;
    contentText_ = content;
    // Makes a request for the previous text stale. Such a request returns before it clears
    // previewing_, so the flag has to be cleared here or the controls would stay locked.
    ++previewGeneration_;
    previewing_ = false;
    reply_.reset();
    render();
}

// Fetches the catalog for the project and the search text, settles which conversation is selected,
// publishes the catalog and then awaits the preview. Failures end as an error text in the panel
// and do not reach the caller.
QCoro::Task<> TemplatePreviewPanel::load()
{
    // If load 3 is waiting and a search starts load 4, the reply to 3 finds the counter at 4 and
    // is dropped. The preview counter moves too, because a running preview may belong to a
    // conversation about to be replaced.
    const quint64 generation = ++catalogGeneration_;
    ++previewGeneration_;
    previewing_ = false;
    loading_ = true;
    render();
    // Comes after the counters were advanced, so replies for the former project are dropped even
    // when no project is selected now.
    if (projectId_.isEmpty()) {
        loading_ = false;
        render();
        co_return;
    }
    QPointer<TemplatePreviewPanel> self(this);
    bool failed = false;
    try {
        const QJsonValue reply = co_await api_(template_variables::catalogPath(projectId_, search_->text()),
                                               QStringLiteral("GET"), std::nullopt);
        // self is tested first: once the panel is destroyed, reading catalogGeneration_ would
        // touch freed memory.
        if (!self || generation != catalogGeneration_)
            co_return;
        // A reply that is not an object throws here and ends in the same error as a failed
        // request.
        catalog_ = TemplateVariableCatalog::fromJson(json::requireObject(reply, "template variables"));
        error_.clear();
        const QList<TemplateVariableCatalog::Conversation> &conversations = catalog_.conversations;
        bool found = false;
        for (const TemplateVariableCatalog::Conversation &conversation : conversations)
            found = found || conversation.id == conversationId_;
        // The selected conversation is kept if the new list still has it. Otherwise the first one
        // is taken, or none from an empty list, and the object is cleared because it was chosen
        // for the other conversation.
        if (!found) {
            conversationId_ = conversations.isEmpty() ? QString() : conversations.first().id;
            selectionId_.clear();
        }
        // Cleared before render(), which would otherwise keep the body hidden through the whole
        // preview request.
        loading_ = false;
        publishCatalog();
        render();
        if (!conversationId_.isEmpty())
            co_await refresh();
    } catch (...) {
        failed = true;
    }
    // The same staleness check as above: the failure of an overtaken load must not end the loading
    // state of the newer one or show an error over it.
    if (failed && self && generation == catalogGeneration_) {
        error_ = i18n::t("Could not load template variables");
        loading_ = false;
        render();
    }
}

// Resolves the current text for the selected conversation and object. Without a conversation it
// returns at once and leaves the state as it was.
QCoro::Task<> TemplatePreviewPanel::refresh()
{
    if (conversationId_.isEmpty())
        co_return;
    const quint64 generation = ++previewGeneration_;
    QPointer<TemplatePreviewPanel> self(this);
    previewing_ = true;
    // The old preview is removed before the wait, which also hides the object choice until the new
    // reply brings its choices.
    reply_.reset();
    error_.clear();
    render();
    std::optional<TemplateResolution> reply;
    try {
        reply = co_await template_variables::resolveText(api_, conversationId_, contentText_, selectionId_);
    } catch (...) {
        // An empty reply stands for failure from here on, so the staleness check below covers
        // success and failure alike.
        reply.reset();
    }
    if (!self || generation != previewGeneration_)
        co_return;
    if (reply) {
        reply_ = reply;
        // The service may settle on an object itself, and the select then shows that one. When it
        // names none, the present selection stays.
        if (reply->selectionId)
            selectionId_ = *reply->selectionId;
    } else {
        error_ = i18n::t("Could not resolve template variables");
    }
    previewing_ = false;
    render();
}

// The object goes with the old conversation and is cleared. The catalog is published again because
// the selected channel may differ, and only then is the preview requested.
void TemplatePreviewPanel::chooseConversation(const QString &conversationId)
{
    conversationId_ = conversationId;
    selectionId_.clear();
    reply_.reset();
    publishCatalog();
    quiet_task::spawn(this, refresh(), "Previewing a template");
}

// Keeps the conversation, so unlike chooseConversation() it has no need to publish the catalog
// again.
void TemplatePreviewPanel::chooseObject(const QString &selectionId)
{
    selectionId_ = selectionId;
    quiet_task::spawn(this, refresh(), "Previewing a template");
}

void TemplatePreviewPanel::publishCatalog()
{
    // Works on a copy, so the channel of the selected conversation is added for the listener while
    // catalog_ stays as the service sent it.
    TemplateVariableCatalog published = catalog_;
    // Cleared first, so that the channel is empty when no conversation matches the selected id.
    published.selectedChannel.clear();
    for (const TemplateVariableCatalog::Conversation &conversation : std::as_const(catalog_.conversations)) {
        if (conversation.id == conversationId_)
            published.selectedChannel = conversation.channelId;
    }
    if (onCatalog_)
        onCatalog_(published);
}

void TemplatePreviewPanel::retranslate()
{
    render();
}

void TemplatePreviewPanel::render()
{
    const bool noProject = projectId_.isEmpty();
    quorvia_ui::setShown(noProject_, noProject);
    quorvia_ui::setShown(loadingLabel_, !noProject && loading_);
    quorvia_ui::setShown(body_, !noProject && !loading_);
    // Nothing below is visible in these states, so the widgets keep their old contents until a
    // later call with a loaded catalog.
    if (noProject || loading_)
        return;

    quorvia_ui::setShown(search_, searchOpen_);
    const QList<TemplateVariableCatalog::Conversation> &conversations = catalog_.conversations;
    quorvia_ui::setShown(noConversations_, conversations.isEmpty());
    quorvia_ui::setShown(conversations_, !conversations.isEmpty());
    QuorSelect::Options options;
    for (const TemplateVariableCatalog::Conversation &conversation : conversations)
        options.append({QVariant(conversation.id), QuorText::literal(conversationLabel(conversation))});
    conversations_->setOptions(options);
    conversations_->setValue(QVariant(conversationId_));
    conversations_->setEnabled(!previewing_);

    // The object choices come from the last reply and not from the catalog, so they are absent
    // before the first preview and whenever reply_ has been reset.
    const QList<TemplateResolution::Choice> choices = reply_ ? reply_->choices : QList<TemplateResolution::Choice>();
    quorvia_ui::setShown(objectCaption_, !choices.isEmpty());
    quorvia_ui::setShown(objects_, !choices.isEmpty());
    if (!choices.isEmpty()) {
        // The empty id in front matches an empty selectionId_ and stands for no object chosen.
        QuorSelect::Options objectOptions{{QVariant(QString()), QuorText("Select an object")}};
        for (const TemplateResolution::Choice &choice : choices)
            objectOptions.append({QVariant(choice.id), QuorText::literal(choice.label)});
        objects_->setOptions(objectOptions);
        objects_->setValue(QVariant(selectionId_));
    }
    objects_->setEnabled(!previewing_);

    refresh_->setLabel(previewing_ ? QuorText("Loading…") : QuorText("Refresh data"));
    // Refresh has an action only when a conversation is selected and no preview is running, which
    // keeps a second press from starting the same request again.
    if (!previewing_ && !conversationId_.isEmpty())
        refresh_->setOnPressed([this] { quiet_task::spawn(this, refresh(), "Previewing a template"); });
    else
        refresh_->setOnPressed({});

    errorLabel_->setText(QuorText::literal(error_));
    quorvia_ui::setShown(errorLabel_, !error_.isEmpty());

    const bool ready = reply_ && reply_->ready;
    quorvia_ui::setShown(status_, ready);
    quorvia_ui::setShown(content_, reply_.has_value());
    // ready is false without a reply, so reply_ is not dereferenced when it is empty.
    quorvia_ui::setShown(retrieved_, ready && !reply_->updatedAt.isEmpty());
    // The hint appears when a conversation is selected but there is no preview and none on its
    // way, as after an edit of the template or a failed refresh.
    quorvia_ui::setShown(hint_, !reply_ && !conversationId_.isEmpty() && !previewing_);
    if (ready) {
        status_->setText(QuorText::literal(i18n::t("Variables filled") + QStringLiteral(": ") + reply_->variableCount));
        content_->setText(QuorText::literal(reply_->content));
        content_->setColorRole(QuorColorRole::ink);
        retrieved_->setText(QuorText::literal(i18n::t("Data retrieved at") + QStringLiteral(": ") + reply_->updatedAt));
    } else if (reply_) {
        // A reply that is not ready shows advice and then what is missing, in the text's place.
        // With no reply at all neither branch runs; the label keeps its old text but is hidden
        // above.
        content_->setText(QuorText::literal(i18n::t("Choose an object or refresh the source data.") + u'\n'
                                            + template_variables::templateMissing(*reply_)));
        content_->setColorRole(QuorColorRole::danger);
    }
}
