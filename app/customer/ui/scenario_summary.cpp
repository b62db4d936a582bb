/*
 * Draws a bot scenario as a card: a header that folds and unfolds a scrolling body with the
 * scenario's name, the answers and, while it runs, the current prompt and a button to take over.
 * The constructor builds the body once from the record, then retranslate() fills in the header and
 * prompt and setExpanded() sets the height. Which runs are expanded is kept outside the cards, so
 * a card built again for the same run opens as it was left.
 */
#include "customer/ui/scenario_summary.h"

#include "customer/ui/conversation_parts_metrics.h"
#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_base.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Material glyphs "smart_toy", "expand_less" and "expand_more".
constexpr QuorIcon kScenarioIcon{0xf06c};
constexpr QuorIcon kChevronUp{0xe5ce};
constexpr QuorIcon kChevronDown{0xe5cf};

// The scenario runs whose cards the operator expanded.
QSet<QString> &expandedRuns()
{
    // One set shared by all cards, kept in memory until the program ends.
    static QSet<QString> runs;
    return runs;
}

} // namespace

ScenarioSummary::ScenarioSummary(const QJsonObject &scenario, ApiCall api, QString apiBase,
                                 std::function<void()> takeOver, QString operatorGroup, QWidget *parent)
    : QWidget(parent)
    , scenario_(BotScenario::fromJson(scenario))
    , runId_(scenario_.id)
    , api_(api.boundTo(this))
    , apiBase_(std::move(apiBase))
    , operatorGroup_(std::move(operatorGroup))
    , expanded_(expandedRuns().contains(runId_))
{
    namespace M = ConversationPartsMetrics;
    setObjectName(QStringLiteral("scenarioSummary"));
    processing_ = scenario_.status == ScenarioStatus::Processing;
    running_ = scenario_.running();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(M::kCardMargins + M::kCardPadding);
    column->setSpacing(M::kCardGap);

    // The handler reads expanded_ at the time of the click, so each click turns the state over.
    header_ = new QuorButton(
        QuorText(), QuorButtonKind::quiet, [this] { setExpanded(!expanded_); }, this);
    header_->setObjectName(QStringLiteral("scenarioHeader"));
    header_->setLeadingIcon(kScenarioIcon);
    header_->setStretchContent(true);
    header_->setExpand(true);
    if (!operatorGroup_.isEmpty())
        header_->setSubtitle(QuorText::literal(operatorGroup_));
    chevron_ = new QuorIconView(kChevronDown, QuorMetrics::kChevronSize, QuorColorRole::muted);
    header_->setTrailingWidget(chevron_);
    column->addWidget(header_);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scenarioBody"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setMaximumHeight(M::kScenarioBodyMaxHeight);
    auto *body = new QWidget;
    body->setAutoFillBackground(false);
    // Has to exist before the first addLine(), which adds to the layout of the parent it is given.
    auto *lines = new QVBoxLayout(body);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(M::kCardGap);

    // A scenario "Returns" of version "3" reads "Returns · v3".
    const QString name = scenario_.name + QStringLiteral(" · v") + scenario_.version;
    addLine(body, QStringLiteral("scenarioName"), name, QuorMetrics::kSmallTextSize, QFont::Normal,
            QuorColorRole::muted);

    for (const BotScenario::Answer &answer : std::as_const(scenario_.answers)) {
        addLine(body, QStringLiteral("scenarioAnswerLabel"), answer.label, QuorMetrics::kSmallTextSize, QFont::Normal,
                QuorColorRole::muted);
        // The value is shown only for an answer without files; one with files shows a line for
        // each file name instead.
        if (answer.files.isEmpty()) {
            // The customer's answer, selectable plain text.
            auto *answerValue = new QLabel(body);
            answerValue->setObjectName(QStringLiteral("scenarioAnswerValue"));
            answerValue->setTextFormat(Qt::PlainText);
            answerValue->setWordWrap(true);
            answerValue->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            answerValue->setFont(quorvia_style::font(QuorMetrics::kControlTextSize));
            answerValue->setText(answer.value);
            lines->addWidget(answerValue);
        }
        for (const QString &file : answer.files)
            addLine(body, QStringLiteral("scenarioAnswerFile"), file, QuorMetrics::kSmallTextSize, QFont::Normal,
                    QuorColorRole::accent);
    }

    // Only a running scenario gets these two, so prompt_ has to be tested before use elsewhere.
    if (running_) {
        prompt_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::ink, body);
        prompt_->setObjectName(QStringLiteral("scenarioPrompt"));
        prompt_->setMaxLines(0);
        lines->addWidget(prompt_);
        takeOver_ = new QuorButton(QuorText("Take over conversation"), QuorButtonKind::secondary, std::move(takeOver),
                                   body);
        takeOver_->setObjectName(QStringLiteral("scenarioTakeOver"));
        lines->addWidget(takeOver_, 0, Qt::AlignLeft);
    }
    // Takes up spare height, so the lines stay together at the top.
    lines->addStretch(1);
    // The scroll area takes ownership of the body, which was created without a parent.
    scroll_->setWidget(body);
    scroll_->viewport()->setAutoFillBackground(false);
    column->addWidget(scroll_);
    // The texts come before setExpanded(), which measures the body: with the prompt still empty
    // the height would come out too small.
    retranslate();
    setExpanded(expanded_);
}

// Adds a line to the parent's layout, which must be there already. The parent owns the label;
// lines_ only points to it.
QuorLabel *ScenarioSummary::addLine(QWidget *parent, const QString &objectName, const QString &text, qreal size,
                                    QFont::Weight weight, QuorColorRole role)
{
    auto *line = new QuorLabel(QuorText::literal(text), size, weight, role, parent);
    line->setObjectName(objectName);
    line->setMaxLines(0);
    parent->layout()->addWidget(line);
    lines_.append(line);
    return line;
}

// Remembers the state for the run, then updates the chevron, the body and its height. The
// constructor calls it too, with the remembered state.
void ScenarioSummary::setExpanded(bool expanded)
{
    expanded_ = expanded;
    // A scenario without an id is not remembered, since all such cards would share one entry and
    // open together.
    if (!runId_.isEmpty()) {
        if (expanded)
            expandedRuns().insert(runId_);
        else
            expandedRuns().remove(runId_);
    }
    chevron_->setIcon(expanded ? kChevronUp : kChevronDown);
    quorvia_ui::setShown(scroll_, expanded);
    if (QWidget *body = scroll_->widget()) {
        // The body scrolls only beyond its largest height.
        body->adjustSize();
        // The height is fixed to what the body needs, up to the limit. If the limit were 300, a
        // body of 120 would get 120, and one of 500 would get 300 and scroll.
        scroll_->setFixedHeight(std::min(body->sizeHint().height(), ConversationPartsMetrics::kScenarioBodyMaxHeight));
    }
}

QString ScenarioSummary::title() const
{
    // A running scenario about "Returns" gives "Assistant · Returns"; without a topic the first
    // word stands alone.
    QString title = i18n::t(running_ ? i18n::key("Assistant") : i18n::key("Customer questionnaire"));
    if (!scenario_.topic.isEmpty())
        title += QStringLiteral(" · ") + scenario_.topic;
    return title;
}

// Collects the texts from the widgets themselves, so they match what was last translated. A folded
// card gives only its header and group.
QStringList ScenarioSummary::texts() const
{
    QStringList shown{header_->labelWidget()->text()};
    if (!operatorGroup_.isEmpty())
        shown.append(operatorGroup_);
    if (!expanded_)
        return shown;
    // Children come in the order they were created, which is the order of the lines. The layout is
    // a child too and matches none of the casts.
    for (QObject *child : scroll_->widget()->children()) {
        if (auto *line = qobject_cast<QuorLabel *>(child))
            shown.append(line->text());
        else if (auto *plain = qobject_cast<QLabel *>(child))
            shown.append(plain->text());
        else if (auto *button = qobject_cast<QuorButton *>(child))
            shown.append(button->labelWidget()->text());
    }
    return shown;
}

void ScenarioSummary::retranslate()
{
    // The title is already translated and holds the scenario's own topic, so it goes in as literal
    // text.
    header_->setLabel(QuorText::literal(title()));
    // While files are processed a fixed, translatable notice replaces the scenario's prompt, which
    // is shown as it came.
    if (prompt_)
        prompt_->setText(processing_ ? QuorText("Please wait for the files to finish uploading")
                                     : QuorText::literal(scenario_.prompt));
}

void ScenarioSummary::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    namespace M = ConversationPartsMetrics;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen draws centred on the edge, so the inset of half a pixel keeps a one-pixel line sharp:
    // a left edge at 4 moves to 4.5 and the line covers 4 to 5.
    const QRectF card = QRectF(rect().marginsRemoved(M::kCardMargins)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QuorColors::line(), QuorMetrics::kHairline));
    painter.setBrush(QuorColors::surface());
    painter.drawRoundedRect(card, M::kCardRadius, M::kCardRadius);
}
