/*
 * Builds the panel in which an operator starts a copilot run, checks its evidence and edits the
 * proposed reply. CopilotState holds the data and makes the requests; its changed signal leads to
 * render(), which rebuilds the notices and results inside body_ from scratch. The draft editor and
 * the footer sit outside body_ and are merely shown or hidden, so typed text survives a rebuild.
 * Edits flow from the editor into the state, and a replaced draft flows back with the editor's
 * signals blocked. Button actions hold a QPointer to the state, so they do nothing once it is
 * gone.
 */
#include "reply_tools/ui/copilot_panel.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_theme.h"
#include "reply_tools/ui/reply_tools_metrics.h"

#include "customer/ui/panel_rows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

using panel_rows::box;
using panel_rows::cleared;

namespace {

constexpr QuorIcon kWandIcon{0xe663}; // auto_fix_high

// A rounded box on the warning surface (warnings) or the accent's soft tint
// (information) around a wrapping text.
class NoticeBox : public QWidget
{
public:
    NoticeBox(const QuorText &shown, bool warning, const QString &name) : warning_(warning)
    {
        setObjectName(name);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(ReplyToolsMetrics::kCopilotBoxPadding, ReplyToolsMetrics::kCopilotBoxPadding,
                                   ReplyToolsMetrics::kCopilotBoxPadding, ReplyToolsMetrics::kCopilotBoxPadding);
        label_ = new QuorLabel(shown, ReplyToolsMetrics::kCopilotSmallSize, QFont::Normal,
                               warning ? QuorColorRole::warningInk : QuorColorRole::foreground);
        label_->setObjectName(name + QStringLiteral("Text"));
        label_->setMaxLines(0);
        // The label was made without a parent. Adding it to a layout that already belongs to this
        // widget makes the box its owner, and the same holds for most widgets built below.
        column->addWidget(label_);
    }

protected:
    // A plain QWidget has no rounded background of its own, so the box paints it. The colour is
    // looked up at each paint and not stored, which lets a repaint pick up changed colours.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(warning_ ? QuorColors::warningSurface() : QuorColors::accentSoft());
        painter.drawRoundedRect(rect(), QuorMetrics::kTooltipRadius, QuorMetrics::kTooltipRadius);
    }

private:
    bool warning_;
    QuorLabel *label_;
};

// Two columns side by side from 550 wide, one under the other below.
class SourceColumns : public QWidget
{
public:
    SourceColumns()
    {
        setObjectName(QStringLiteral("copilotSources"));
        // Starts stacked. The first resize event then picks the direction that fits the real
        // width.
        layout_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
        layout_->setContentsMargins(0, 0, 0, 0);
        layout_->setSpacing(ReplyToolsMetrics::kCopilotSpacing);
    }
    // Equal stretch gives both columns the same share of the width when side by side, and the top
    // alignment keeps a short column level with a longer one.
    void add(QWidget *column) { layout_->addWidget(column, 1, Qt::AlignTop); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // A width exactly at the threshold already counts as wide enough for two columns.
        layout_->setDirection(width() >= ReplyToolsMetrics::kCopilotTwoColumns ? QBoxLayout::LeftToRight
                                                                               : QBoxLayout::TopToBottom);
    }

private:
    QBoxLayout *layout_;
};

// Heading text in the panel's style. The object name is optional and is left unset when empty.
QuorLabel *caption(const QuorText &shown, const QString &name = {})
{
    auto *label = new QuorLabel(shown, QuorMetrics::kControlTextSize, QFont::DemiBold, QuorColorRole::ink);
    label->setMaxLines(0);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// Secondary text, smaller than caption(). It sets the line limit to 0, which sourceCard() later
// replaces for long excerpts.
QuorLabel *muted(const QuorText &shown, const QString &name = {})
{
    auto *label = new QuorLabel(shown, ReplyToolsMetrics::kCopilotSmallSize, QFont::Normal, QuorColorRole::muted);
    label->setMaxLines(0);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

} // namespace

// Builds the fixed frame of header, scrolling body and footer, then the state, and last the
// connections and the first render(). The order matters, as render() reads state_ and writes to
// the buttons and containers made before it.
CopilotPanel::CopilotPanel(ApiCall api, QString conversationId, CopilotState::Insert insert,
                           OpenConversation openConversation, QuorAction close, QWidget *parent)
    : QWidget(parent)
    , openConversation_(std::move(openConversation))
{
    setObjectName(QStringLiteral("copilotPanel"));
    // For a conversation with the id "42" the key is "copilot:42". It has to be built here,
    // because conversationId is moved into the state further down.
    setProperty("key", QStringLiteral("copilot:") + conversationId);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Header.
    auto *header = new QHBoxLayout;
    header->setContentsMargins(ReplyToolsMetrics::kCopilotHeaderMargins);
    header->addWidget(new QuorIconView(kWandIcon, QuorMetrics::kIconSize, QuorColorRole::accent));
    auto *title = new QuorLabel("Suggest reply", ReplyToolsMetrics::kCopilotCaptionSize, QFont::DemiBold,
                                QuorColorRole::ink);
    title->setObjectName(QStringLiteral("copilotTitle"));
    header->addWidget(title, 1);
    // Gets no action here. render() decides whether the button shows and whether a press may start
    // a run.
    refresh_ = new QuorButton(QuorButtonKind::quiet);
    refresh_->setObjectName(QStringLiteral("copilotRefresh"));
    refresh_->setLeadingIcon(QuorIcons::refresh);
    refresh_->setPadding(QuorMetrics::kIconButtonPadding);
    refresh_->setTooltip("Refresh suggestion");
    header->addWidget(refresh_);
    // Without a close action the header has no close button at all, for places where the panel
    // can't be closed by itself.
    if (close) {
        auto *closeButton = new QuorButton(QuorButtonKind::quiet);
        closeButton->setObjectName(QStringLiteral("copilotClose"));
        closeButton->setLeadingIcon(QuorIcons::close);
        closeButton->setPadding(QuorMetrics::kIconButtonPadding);
        closeButton->setTooltip("Close");
        closeButton->setOnPressed(std::move(close));
        header->addWidget(closeButton);
    }
    // The header row had no widget behind it until now. Adding it to the panel's own layout also
    // gives its widgets the panel as their parent.
    outer->addLayout(header);

    // Body.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("copilotScroll"));
    // The content takes the width of the viewport, so long texts wrap. That is why the horizontal
    // scroll bar can be switched off.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(ReplyToolsMetrics::kCopilotBodyMargins);
    column->setSpacing(ReplyToolsMetrics::kCopilotSpacing);
    // Holds the part that render() throws away and builds anew. A widget that must keep focus,
    // text or a selection doesn't belong in here.
    body_ = new QWidget(content);
    auto *bodyColumn = new QVBoxLayout(body_);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(ReplyToolsMetrics::kCopilotSpacing);
    column->addWidget(body_);

    // The draft keeps the operator's edits across re-renders.
    reply_ = new QWidget(content);
    auto *replyColumn = new QVBoxLayout(reply_);
    replyColumn->setContentsMargins(0, 0, 0, 0);
    replyColumn->setSpacing(QuorMetrics::kFieldLabelGap);
    replyColumn->addWidget(caption("Reply to customer", QStringLiteral("copilotReplyCaption")));
    draft_ = new QPlainTextEdit(reply_);
    draft_->setObjectName(QStringLiteral("copilotDraft"));
    draft_->setAccessibleName(i18n::t("Reply to customer"));
    draft_->setFont(quorvia_style::font(QuorMetrics::kControlTextSize));
    // Measured after the font is set, since the height limits below follow from its line spacing.
    // With a spacing of 18, 4 lines and a padding of 10, for instance, the limit would be 4 * 18 +
    // 2 * 10 = 92. Between the two limits the editor can grow, and beyond the upper one it
    // scrolls.
    const int lineHeight = draft_->fontMetrics().lineSpacing();
    draft_->setMinimumHeight(lineHeight * ReplyToolsMetrics::kCopilotDraftMinLines
                             + 2 * ReplyToolsMetrics::kCopilotBoxPadding);
    draft_->setMaximumHeight(lineHeight * ReplyToolsMetrics::kCopilotDraftMaxLines
                             + 2 * ReplyToolsMetrics::kCopilotBoxPadding);
    quorvia_style::setRole(draft_, QStringLiteral("field"));
    replyColumn->addWidget(draft_);
    replyColumn->addWidget(muted("Inserted text remains a draft. Only you can send it."));
    column->addWidget(reply_);
    // Takes up the spare height, so a short result stays at the top instead of being spread over
    // the panel.
    column->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    // Footer.
    footer_ = new QWidget(this);
    auto *footer = new QHBoxLayout(footer_);
    footer->setContentsMargins(ReplyToolsMetrics::kCopilotHeaderMargins);
    insertReply_ = new QuorButton("Insert into reply", QuorButtonKind::primary);
    insertReply_->setObjectName(QStringLiteral("copilotInsertReply"));
    insertNote_ = new QuorButton("Insert as note", QuorButtonKind::secondary);
    insertNote_->setObjectName(QStringLiteral("copilotInsertNote"));
    footer->addWidget(insertReply_);
    footer->addWidget(insertNote_);
    footer->addStretch(1);
    outer->addWidget(footer_);

    // The panel is the parent, so the state ends with it. Both strings and callbacks are moved in,
    // so the parameters must not be used after this line.
    state_ = new CopilotState(std::move(api), std::move(conversationId), std::move(insert), this);
    // Passes each edit to the state at once, so that an insertion started later can work with the
    // text as the operator left it.
    connect(draft_, &QPlainTextEdit::textChanged, this, [this] { state_->setDraft(draft_->toPlainText()); });
    connect(state_, &CopilotState::draftReplaced, this, [this](const QString &replaced) {
        // setPlainText() emits textChanged, which would send the text straight back to setDraft()
        // as if the operator had typed it. The blocker ends with this lambda, so later typing is
        // reported again.
        const QSignalBlocker quiet(draft_);
        draft_->setPlainText(replaced);
    });
    connect(state_, &CopilotState::changed, this, &CopilotPanel::render);
    // The state's signal covers later changes; this call draws what the state holds at the start.
    render();
}

// Maps the state to widgets and keeps nothing of its own, so it can run after any change. The
// blocks for error, progress, missing service, disabled copilot and outdated run are tested
// separately and can appear together, for example an error above a stale notice. The draft and the
// footer depend on ready alone.
void CopilotPanel::render()
{
    const CopilotState &s = *state_;
    // The actions below outlive this call, so they capture this guarded pointer and not the
    // reference s.
    const QPointer<CopilotState> state(state_);
    const CopilotRecord::State status = s.runState();
    const bool running = status == CopilotRecord::State::Running;

    const bool offered = s.enabled() && s.available();
    quorvia_ui::setShown(refresh_, offered);
    // The button stays visible during a load or a run but has an empty action then, so a press
    // can't start a second run on top of the first.
    refresh_->setOnPressed(offered && !s.loading() && !running ? QuorAction([state] {
        if (state)
            quiet_task::spawn(state, state->generate(), "Starting a copilot run");
    })
                                                               : QuorAction());

    // Gives back the body's column emptied of the previous pass, so what follows is added in
    // reading order and nothing is updated in place.
    QVBoxLayout *column = cleared(body_);
    if (!s.error().isEmpty())
        column->addWidget(new NoticeBox(QuorText::literal(s.error()), true, QStringLiteral("copilotError")));
    // Loading the record and a run in progress look the same to the operator, with one busy bar
    // and one text.
    if (s.loading() || running) {
        auto *progress = new QProgressBar;
        progress->setObjectName(QStringLiteral("copilotProgress"));
        progress->setRange(0, 0);
        progress->setTextVisible(false);
        progress->setFixedHeight(ReplyToolsMetrics::kCopilotProgressHeight);
        column->addWidget(progress);
        column->addWidget(
            muted("Analyzing diagnostics and searching project sources…", QStringLiteral("copilotRunning")));
    }
    // This and the next block wait until loading is over, so that a notice based on unfinished
    // data doesn't flash up first.
    if (!s.loading() && s.unavailable())
        column->addWidget(new NoticeBox("AI service is not configured.", true, QStringLiteral("copilotUnavailable")));
    // A record must be there as well, since "not enabled" says nothing before the first answer. It
    // also makes it valid to read owner below, which selects between the button that enables the
    // copilot and the hint to ask an administrator.
    if (!s.loading() && s.record() && !s.enabled()) {
        column->addWidget(
            new NoticeBox("Copilot searches the project's published articles and resolved conversations. Sanitized "
                          "text is processed by the outside knowledge-search provider.",
                          false, QStringLiteral("copilotInformation")));
        if (s.record()->owner) {
            auto *enable = new QuorButton("Enable copilot for this project", QuorButtonKind::primary, [state] {
                if (state)
                    quiet_task::spawn(state, state->enable(), "Enabling the copilot");
            });
            enable->setObjectName(QStringLiteral("copilotEnable"));
            column->addWidget(enable, 0, Qt::AlignLeft);
        } else {
            column->addWidget(muted("Ask an administrator to enable copilot for this project.",
                                    QStringLiteral("copilotAskAdministrator")));
        }
    }
    // Stale and Failed share the warning box and the button and differ in their text. In both
    // states ready is false, so the old draft and the insert buttons are hidden until a new run is
    // ready.
    if (status == CopilotRecord::State::Stale || status == CopilotRecord::State::Failed) {
        column->addWidget(new NoticeBox(status == CopilotRecord::State::Stale
                                            ? QuorText("Conversation changed. Refresh the suggestion.")
                                            : QuorText("Could not generate a reply. Try again."),
                                        true, QStringLiteral("copilotStateWarning")));
        auto *again = new QuorButton("Refresh suggestion", QuorButtonKind::secondary,
                                     s.loading() ? QuorAction() : QuorAction([state] {
                                         if (state)
                                             quiet_task::spawn(state, state->generate(), "Starting a copilot run");
                                     }));
        again->setObjectName(QStringLiteral("copilotRefreshSuggestion"));
        column->addWidget(again, 0, Qt::AlignLeft);
    }

    // The status alone isn't enough: renderResult() dereferences the result without a test, so it
    // may be called only when there is one.
    const bool ready = status == CopilotRecord::State::Ready && s.result().has_value();
    if (ready)
        renderResult(column);
    // Hiding doesn't clear the editor. Its text is still there when the next result shows it
    // again, unless the state has replaced the draft.
    quorvia_ui::setShown(reply_, ready);
    quorvia_ui::setShown(footer_, ready);
    // Makes the action for one of the two buttons. asNote is captured by value because it is read
    // at the press, long after this function has returned.
    const auto insert = [state](bool asNote) {
        return QuorAction([state, asNote] {
            if (state)
                quiet_task::spawn(state, state->insert(asNote), "Inserting a copilot suggestion");
        });
    };
    // Both buttons lose their action while an insertion runs, so a double press, or one on each
    // button, doesn't insert the text twice.
    insertReply_->setOnPressed(s.inserting() ? QuorAction() : insert(false));
    insertNote_->setOnPressed(s.inserting() ? QuorAction() : insert(true));
}

// Adds the evidence below what render() has already put in the column: search notices, analysis,
// hypothesis, next step, skipped files and sources. Optional parts without content are left out
// with their headings, while the analysis heading and the two source columns are shown even when
// empty.
void CopilotPanel::renderResult(QVBoxLayout *column)
{
    // A reference into the state, valid for this pass. Whatever a button needs later has to be
    // copied, as sourceCard() does.
    const CopilotRecord::Result &result = *state_->result();
    column->addWidget(new NoticeBox("AI proposes a draft. Check the evidence before sending.", false,
                                    QStringLiteral("copilotDraftInformation")));
    // The two search notices are independent and can both appear. The first is a warning, the
    // second plain information.
    if (result.keywordSearch)
        column->addWidget(new NoticeBox("Semantic search is temporarily unavailable. Using exact-word search.", true,
                                        QStringLiteral("copilotKeywordSearch")));
    if (result.indexEmpty)
        column->addWidget(new NoticeBox("The project index is being prepared. Only available sources are used.", false,
                                        QStringLiteral("copilotIndexing")));

    column->addWidget(caption("Diagnostic analysis"));
    if (!result.files.isEmpty()) {
        auto *chips = new QWidget;
        auto *flow = new QuorFlowLayout(chips, QuorMetrics::kActionBarGap, Qt::AlignLeft);
        for (const QString &file : result.files) {
            // File names and other texts from the result go through literal(), unlike the panel's
            // own fixed wording.
            auto *chip = new QuorLabel(QuorText::literal(file), ReplyToolsMetrics::kCopilotSmallSize);
            chip->setContentsMargins(QuorMetrics::kCompactMenuPadding);
            quorvia_style::setRole(chip, QStringLiteral("card"));
            flow->addWidget(chip);
        }
        column->addWidget(chips);
    }
    for (const CopilotRecord::Fact &fact : result.facts) {
        auto *factLabel = new QuorLabel(QuorText::literal(QStringLiteral("• ") + fact.text),
                                        QuorMetrics::kControlTextSize);
        factLabel->setObjectName(QStringLiteral("copilotFact"));
        factLabel->setMaxLines(0);
        column->addWidget(factLabel);
        // The sources of a fact are put on one line beneath it. Two sources titled "Setup" and
        // "Login" read "Setup · Login", and a fact without source ids gets no such line.
        QStringList titles;
        for (const QString &id : fact.sourceIds)
            titles.append(state_->sourceTitle(id));
        if (!titles.isEmpty())
            column->addWidget(
                muted(QuorText::literal(titles.join(QStringLiteral(" · "))), QStringLiteral("copilotFactSources")));
    }
    const QString &hypothesis = result.hypothesis;
    if (!hypothesis.isEmpty()) {
        column->addWidget(muted("Hypothesis · needs verification"));
        // Uses the warning colours although nothing has failed, to set the unproven hypothesis
        // apart from the facts above it.
        column->addWidget(new NoticeBox(QuorText::literal(hypothesis), true, QStringLiteral("copilotHypothesis")));
    }
    const QString &nextStep = result.nextStep;
    if (!nextStep.isEmpty()) {
        column->addWidget(muted("Next step"));
        auto *step = new QuorLabel(QuorText::literal(nextStep), QuorMetrics::kControlTextSize);
        step->setObjectName(QStringLiteral("copilotNextStep"));
        step->setMaxLines(0);
        column->addWidget(step);
    }
    const QStringList &skipped = result.skippedFiles;
    // Two skipped files give the translated sentence followed by ": a.png, b.zip".
    if (!skipped.isEmpty())
        column->addWidget(muted(QuorText::literal(i18n::t("Files not analyzed (text and JSON diagnostics only)")
                                                  + QStringLiteral(": ") + skipped.join(QStringLiteral(", ")))));

    auto *columns = new SourceColumns;
    // Similar conversations come first, then articles. The sources are walked once for each kind,
    // which keeps their order within a column: case, article, case gives two cards on the left and
    // one on the right.
    for (const bool cases : {true, false}) {
        auto *side = new QWidget;
        side->setObjectName(cases ? QStringLiteral("copilotCases") : QStringLiteral("copilotArticles"));
        auto *sideColumn = new QVBoxLayout(side);
        sideColumn->setContentsMargins(0, 0, 0, 0);
        sideColumn->addWidget(caption(cases ? QuorText("Similar conversations") : QuorText("Articles")));
        int count = 0;
        const CopilotRecord::Source::Kind kind = cases ? CopilotRecord::Source::Kind::Case
                                                       : CopilotRecord::Source::Kind::Article;
        for (const CopilotRecord::Source &source : result.sources) {
            if (source.kind != kind)
                continue;
            sideColumn->addWidget(sourceCard(source));
            ++count;
        }
        // A column without cards says so, so that a missing kind of evidence is noticed and the
        // layout keeps both columns.
        if (count == 0)
            sideColumn->addWidget(muted(cases ? QuorText("No supporting conversations found.")
                                              : QuorText("No supporting articles found.")));
        columns->add(side);
    }
    column->addWidget(columns);
}

// Builds the card for one source. The caller's layout becomes the owner of the returned widget. A
// conversation shows a general heading, its confirmation if there is one, and a caution; an
// article shows its title. Excerpt and button are common to both.
QWidget *CopilotPanel::sourceCard(const CopilotRecord::Source &source)
{
    const bool isCase = source.kind == CopilotRecord::Source::Kind::Case;
    auto *card = new QWidget;
    card->setObjectName(isCase ? QStringLiteral("copilotCase") : QStringLiteral("copilotArticle"));
    quorvia_style::setRole(card, QStringLiteral("card"));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(ReplyToolsMetrics::kCopilotBoxPadding, ReplyToolsMetrics::kCopilotBoxPadding,
                               ReplyToolsMetrics::kCopilotBoxPadding, ReplyToolsMetrics::kCopilotBoxPadding);
    if (isCase) {
        // The heading is a fixed text and source.title is not shown on this kind of card.
        column->addWidget(caption("Resolved conversation"));
        const QString &confirmation = source.confirmation;
        if (!confirmation.isEmpty()) {
            auto *quote = new QuorLabel(QuorText::literal(QStringLiteral("«") + confirmation + QStringLiteral("»")),
                                        ReplyToolsMetrics::kCopilotSmallSize);
            quote->setMaxLines(0);
            column->addWidget(quote);
        }
        column->addWidget(muted("Resolved status does not confirm a successful solution."));
    } else {
        column->addWidget(caption(QuorText::literal(source.title)));
    }
    auto *content = muted(QuorText::literal(source.content));
    // An excerpt can be long, so it is cut to a fixed number of lines here in place of the 0 set
    // by muted().
    content->setMaxLines(ReplyToolsMetrics::kCopilotSourceLines);
    column->addWidget(content);
    QuorAction open;
    if (isCase) {
        const QString id = source.conversationId;
        // Without a callback the action stays empty. The button is still shown, but pressing it
        // opens nothing.
        if (openConversation_) {
            // Callback and id are copied into the action, so it refers neither to the panel nor to
            // the source, which a new result may replace.
            const OpenConversation callback = openConversation_;
            open = [callback, id] { callback(id); };
        }
    } else {
        const QString url = source.url.value_or(QString());
        // Needs a copy of the address and nothing else, because openArticle() is called without a
        // state object.
        open = [url] { CopilotState::openArticle(url); };
    }
    auto *button = new QuorButton(isCase ? QuorText("Open conversation") : QuorText("Open article"),
                                  QuorButtonKind::quiet, std::move(open));
    button->setObjectName(isCase ? QStringLiteral("copilotOpenConversation") : QStringLiteral("copilotOpenArticle"));
    button->setLeadingIcon(QuorIcons::openInNew);
    column->addWidget(button, 0, Qt::AlignLeft);
    return card;
}
