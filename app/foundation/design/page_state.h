#pragma once

#include "foundation/design/quorvia_ui_base.h"
#include "foundation/i18n/failure_text.h"

#include <QString>
#include <QWidget>

#include <exception>
#include <functional>

class QuorSpinner;

// The four states of what a page loads, each told in words of its own:
// loading ("Loading…" with a spinner), empty (the page's own empty text),
// failed (the failure's text and "Retry"), offline (the service cannot be
// reached, and "Retry"). ready shows nothing: the page shows its data.
enum class PageLoad { ready, loading, empty, failed, offline };

namespace page_state {

// The state of a page from what it knows: loading while a load runs and
// nothing is shown yet; after a failed load offline or failed (data kept
// from before stays ready: the page says the failure in its own line);
// with nothing to show empty; else ready.
PageLoad of(bool loading, bool hasData, bool failed, bool unreachable);

} // namespace page_state

// Stands in a page's place while it has nothing to show: the page gives its
// empty text and what "Retry" does, and tells it the state. Every page with
// loaded data shows its states through this one view.
class QuorPageState : public QWidget
{
    Q_OBJECT
public:
    QuorPageState(const QuorText &emptyText, std::function<void()> retry, QWidget *parent = nullptr);

    // failure: the text of a failed load (i18n::errorText of it).
    void setState(PageLoad state, const QString &failure = {});
    // The same from a caught failure: offline when the service could not
    // be reached, else failed; the text through i18n::errorText.
    void setFailure(const std::exception &error);
    // The state from what the page knows of its loads and whether it has
    // data to show (page_state::of).
    void show(const i18n::LoadStatus &load, bool hasData);
    PageLoad state() const { return state_; }
    // What it says now (empty when ready).
    QString text() const;
    void setEmptyText(const QuorText &emptyText);
    QuorButton *retryButton() const { return retry_; }

private:
    void render();

    PageLoad state_ = PageLoad::ready;
    QString failure_;
    QuorText emptyText_;
    QuorSpinner *spinner_;
    QuorLabel *label_;
    QuorButton *retry_;
};
