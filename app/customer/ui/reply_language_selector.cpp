/*
 * Lets the operator pick the language of replies. The selector keeps no choice of its own:
 * render() reads the open conversation's translation each time the thread or the composer changes,
 * and choose() passes a pick to the composer. Both state objects may be absent, and then the list
 * still shows but has less to follow.
 */
#include "customer/ui/reply_language_selector.h"

#include "customer/ui/conversation_translation.h"
#include "foundation/base/quiet_task.h"
#include "foundation/state/inbox_state.h"
#include "inbox/state/composer_state.h"
#include "inbox/state/open_conversation.h"
#include "inbox/ui/thread_metrics.h"

#include <QHBoxLayout>

QuorSelect::Options ReplyLanguageSelector::optionsFor(const ReplyTranslation &translation)
{
    const QString &detected = translation.replyLanguage;
    const QString &manual = translation.manualLanguage;
    QString automatic = i18n::t("Automatic");
    if (!detected.isEmpty())
        automatic += QStringLiteral(" · ") + conversation_translation::messageLanguageName(detected);
    QuorSelect::Options options;
    // The empty value stands for automatic, which is also what render() selects when no manual
    // language is set.
    options.append({QString(), QuorText::literal(automatic)});
    const QStringList codes = conversation_translation::replyLanguageCodes();
    for (const QString &code : codes)
        options.append({code, QuorText::literal(conversation_translation::messageLanguageName(code))});
    // A manual code that is not in the list gets an entry of its own, so the current choice still
    // has a row to show. An empty one is already covered by the first option.
    if (!manual.isEmpty() && !codes.contains(manual))
        options.append({manual, QuorText::literal(manual)});
    return options;
}

ReplyLanguageSelector::ReplyLanguageSelector(InboxState *state, QWidget *parent)
    : QWidget(parent)
    , conversation_(state ? OpenConversation::of(*state) : nullptr)
    , composer_(state ? ComposerState::of(*state) : nullptr)
{
    setObjectName(QStringLiteral("reply-language"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ThreadMetrics::kLanguageRowPadding);
    select_ = new QuorSelect(this);
    select_->setObjectName(QStringLiteral("reply-language-select"));
    select_->setAccessibleName(i18n::t("Reply language"));
    select_->setLabelStyle(ThreadMetrics::kLanguageTextSize, QFont::Normal);
    select_->setOnChanged([this](const QVariant &value) { choose(value); });
    row->addWidget(select_, 0, Qt::AlignLeft);
    row->addStretch(1);
    if (conversation_)
        connect(conversation_, &OpenConversation::threadChanged, this, &ReplyLanguageSelector::render);
    if (composer_)
        connect(composer_, &ComposerState::changed, this, &ReplyLanguageSelector::render);
    render();
}

void ReplyLanguageSelector::render()
{
    // With no conversation or no translation this is an empty record, which leads to plain
    // "Automatic".
    const ReplyTranslation translation = conversation_
        ? ReplyTranslation::fromJson(conversation_->currentTranslation().value_or(QJsonObject()))
        : ReplyTranslation();
    // The options go in before the value because the manual code may have its entry only in the
    // new list.
    select_->setOptions(optionsFor(translation));
    select_->setValue(translation.manualLanguage);
    select_->setEnabled(!composer_ || !composer_->sending());
}

// An empty string goes through as well, and is how "Automatic" is chosen. Without a composer the
// pick is dropped.
void ReplyLanguageSelector::choose(const QVariant &value)
{
    if (composer_)
        quiet_task::spawn(composer_, composer_->setReplyLanguage(value.toString()), "Reply language");
}

void ReplyLanguageSelector::retranslate()
{
    // The name was translated once in the constructor, so it has to be set again; render() builds
    // the option labels anew.
    select_->setAccessibleName(i18n::t("Reply language"));
    render();
}
