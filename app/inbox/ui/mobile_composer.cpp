/*
 * Shows a reply field of fixed height that is disabled, so it displays its placeholder but takes
 * no typing.
 */
#include "inbox/ui/mobile_composer.h"

#include "foundation/i18n/i18n.h"
#include "inbox/ui/thread_metrics.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

MobileComposer::MobileComposer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mobileComposer"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ThreadMetrics::kComposerMargins);
    field_ = new QPlainTextEdit(this);
    field_->setObjectName(QStringLiteral("composerField"));
    // Must come after field_ is created, because retranslate() uses it without a test; calling it
    // again replaces both texts.
    retranslate();
    field_->setFixedHeight(ThreadMetrics::kComposerHeight);
    field_->setEnabled(false);
    column->addWidget(field_);
}

void MobileComposer::retranslate()
{
    field_->setPlaceholderText(i18n::t(QStringLiteral("Write a reply…")));
    field_->setAccessibleName(i18n::t(QStringLiteral("Reply")));
}
