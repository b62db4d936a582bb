/*
 * Stands in for a page's content while there is none to show, with a spinner, a message and a
 * retry button of which render() shows what the current state needs. Load flags are reduced to one
 * PageLoad by page_state::of(), or an exception is classified by setFailure(); both end in
 * setState(), which stores the state and failure text and renders. In the ready state the whole
 * widget is hidden.
 */
#include "foundation/design/page_state.h"

#include "foundation/i18n/failure_text.h"
#include "foundation/i18n/i18n.h"

#include <QVBoxLayout>

namespace page_state {

PageLoad of(bool loading, bool hasData, bool failed, bool unreachable)
{
    // The order of the tests is the priority. Existing data wins over everything, so a reload that
    // runs or fails over loaded data stays ready; a retry after a failure (loading and failed both
    // true, no data) gives loading; unreachable counts only together with failed.
    if (hasData)
        return PageLoad::ready;
    if (loading)
        return PageLoad::loading;
    if (failed)
        return unreachable ? PageLoad::offline : PageLoad::failed;
    return PageLoad::empty;
}

} // namespace page_state

QuorPageState::QuorPageState(const QuorText &emptyText, std::function<void()> retry, QWidget *parent)
    : QWidget(parent)
    , emptyText_(emptyText)
{
    setObjectName(QStringLiteral("page-state"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(QuorMetrics::kPageMargins);
    column->setSpacing(QuorMetrics::kButtonGap);
    column->addStretch(1);
    spinner_ = new QuorSpinner(QuorMetrics::kSpinnerSize, this);
    column->addWidget(spinner_, 0, Qt::AlignHCenter);
    label_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted, this);
    label_->setObjectName(QStringLiteral("page-state-text"));
    label_->setAlignment(Qt::AlignCenter);
    label_->setMaxLines(0);
    column->addWidget(label_);
    retry_ = new QuorButton("Retry", QuorButtonKind::secondary, [retry = std::move(retry)] {
        if (retry)
            retry();
    });
    retry_->setObjectName(QStringLiteral("page-state-retry"));
    // The button is made without a parent; adding it to this widget's layout gives it one, and
    // with it an owner.
    column->addWidget(retry_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    // Comes last because render() touches the spinner, label and button.
    render();
}

void QuorPageState::setState(PageLoad state, const QString &failure)
{
    state_ = state;
    failure_ = failure;
    render();
}

void QuorPageState::setFailure(const std::exception &error)
{
    // Unlike show(), this does not ask whether data exists, so the failure is displayed in either
    // case.
    setState(i18n::isUnreachable(error) ? PageLoad::offline : PageLoad::failed, i18n::errorText(error));
}

void QuorPageState::show(const i18n::LoadStatus &load, bool hasData)
{
    setState(page_state::of(load.loading, hasData, load.failed(), load.unreachable), load.failure);
}

void QuorPageState::setEmptyText(const QuorText &emptyText)
{
    // Kept even when another state is showing; it appears once the state is empty.
    emptyText_ = emptyText;
    render();
}

QString QuorPageState::text() const
{
    return state_ == PageLoad::ready ? QString() : label_->text();
}

void QuorPageState::render()
{
    quorvia_ui::setShown(this, state_ != PageLoad::ready);
    quorvia_ui::setShown(spinner_, state_ == PageLoad::loading);
    const bool failed = state_ == PageLoad::failed || state_ == PageLoad::offline;
    quorvia_ui::setShown(retry_, failed);
    label_->setColorRole(failed ? QuorColorRole::danger : QuorColorRole::muted);
    switch (state_) {
    case PageLoad::ready:
        label_->setText(QuorText());
        break;
    case PageLoad::loading:
        label_->setText("Loading…");
        break;
    case PageLoad::empty:
        label_->setText(emptyText_);
        break;
    case PageLoad::failed:
        // A given failure text is shown as it stands; the general sentence is used only when none
        // came with the state.
        label_->setText(failure_.isEmpty() ? QuorText("Please try again") : QuorText::literal(failure_));
        break;
    case PageLoad::offline:
        label_->setText(failure_.isEmpty()
                            ? QuorText("The service cannot be reached. Check your connection and try again.")
                            : QuorText::literal(failure_));
        break;
    }
}
