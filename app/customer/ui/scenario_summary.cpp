#include "customer/ui/scenario_summary.h"

#include "customer/ui/conversation_parts_metrics.h"
#include "foundation/base/json_util.h"
#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_base.h"

#include <QJsonArray>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A file of an answer: its name, from an object's "name" (or "file_name",
// "filename") or a plain text.
QString scenarioFileName(const QJsonValue &file)
{
    if (!file.isObject())
        return json::text(file);
    const QJsonObject object = file.toObject();
    for (const char *key : {"name", "file_name", "filename", "url"}) {
        QString name = json::text(object.value(QLatin1String(key)));
        if (!name.isEmpty())
            return name;
    }
    return {};
}

} // namespace

ScenarioSummary::ScenarioSummary(const QJsonObject &scenario, ApiCall api, QString apiBase,
                                 std::function<void()> takeOver, QString operatorGroup, QWidget *parent)
    : QWidget(parent)
    , scenario_(scenario)
    , api_(std::move(api))
    , apiBase_(std::move(apiBase))
    , operatorGroup_(std::move(operatorGroup))
{
    namespace M = ConversationPartsMetrics;
    setObjectName(QStringLiteral("scenarioSummary"));
    const QString status = json::text(scenario.value(QLatin1String("status")));
    processing_ = status == u"processing";
    running_ = processing_ || status == u"running";

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(M::kCardMargins + M::kCardPadding);
    column->setSpacing(M::kCardGap);
    title_ = new QuorLabel(running_ ? QuorText("Assistant") : QuorText("Customer questionnaire"),
                           QuorMetrics::kControlTextSize, QFont::DemiBold, QuorColorRole::accent, this);
    title_->setObjectName(QStringLiteral("scenarioTitle"));
    column->addWidget(title_);

    const QString topic = json::text(scenario.value(QLatin1String("topic")));
    if (!topic.isEmpty())
        addLine(QStringLiteral("scenarioTopic"), topic, QuorMetrics::kBodyTextSize, QFont::DemiBold,
                QuorColorRole::ink);
    QString name = json::text(scenario.value(QLatin1String("name")));
    const QString version = json::text(scenario.value(QLatin1String("version")));
    if (!version.isEmpty())
        name += QStringLiteral(" · v") + version;
    if (!name.isEmpty())
        addLine(QStringLiteral("scenarioName"), name, QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted);

    const QJsonArray answers = scenario.value(QLatin1String("answers")).toArray();
    for (const QJsonValue &value : answers) {
        const QJsonObject answer = value.toObject();
        auto *box = new QWidget(this);
        auto *lines = new QVBoxLayout(box);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(M::kAnswerGap);
        column->addWidget(box);
        auto *label = new QuorLabel(QuorText::literal(json::text(answer.value(QLatin1String("label")))),
                                    QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, box);
        label->setObjectName(QStringLiteral("scenarioAnswerLabel"));
        label->setMaxLines(0);
        lines->addWidget(label);
        lines_.append(label);
        auto *answerValue = new QuorLabel(QuorText::literal(json::text(answer.value(QLatin1String("value")))),
                                          QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::ink, box);
        answerValue->setObjectName(QStringLiteral("scenarioAnswerValue"));
        answerValue->setMaxLines(0);
        lines->addWidget(answerValue);
        lines_.append(answerValue);
        for (const QJsonValue &file : answer.value(QLatin1String("files")).toArray()) {
            auto *fileLine = new QuorLabel(QuorText::literal(scenarioFileName(file)), QuorMetrics::kSmallTextSize,
                                           QFont::Normal, QuorColorRole::accent, box);
            fileLine->setObjectName(QStringLiteral("scenarioAnswerFile"));
            lines->addWidget(fileLine);
            lines_.append(fileLine);
        }
    }

    if (running_) {
        prompt_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::ink, this);
        prompt_->setObjectName(QStringLiteral("scenarioPrompt"));
        prompt_->setMaxLines(0);
        column->addWidget(prompt_);
        takeOver_ = new QuorButton(QuorText("Take over conversation"), QuorButtonKind::secondary, std::move(takeOver),
                                   this);
        takeOver_->setObjectName(QStringLiteral("scenarioTakeOver"));
        column->addWidget(takeOver_, 0, Qt::AlignLeft);
    }
    retranslate();
}

QuorLabel *ScenarioSummary::addLine(const QString &objectName, const QString &text, qreal size, QFont::Weight weight,
                                    QuorColorRole role)
{
    auto *line = new QuorLabel(QuorText::literal(text), size, weight, role, this);
    line->setObjectName(objectName);
    line->setMaxLines(0);
    layout()->addWidget(line);
    lines_.append(line);
    return line;
}

QStringList ScenarioSummary::texts() const
{
    QStringList shown{title_->text()};
    for (const QuorLabel *line : lines_)
        shown.append(line->text());
    if (prompt_)
        shown.append(prompt_->text());
    if (takeOver_)
        shown.append(takeOver_->labelWidget()->text());
    return shown;
}

void ScenarioSummary::retranslate()
{
    if (!prompt_)
        return;
    prompt_->setText(processing_ ? QuorText("Please wait for the files to finish uploading")
                                 : QuorText::literal(json::text(scenario_.value(QLatin1String("prompt")))));
}

void ScenarioSummary::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    namespace M = ConversationPartsMetrics;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect().marginsRemoved(M::kCardMargins)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QuorColors::line(), QuorMetrics::kHairline));
    painter.setBrush(QuorColors::surface());
    painter.drawRoundedRect(card, M::kCardRadius, M::kCardRadius);
}
