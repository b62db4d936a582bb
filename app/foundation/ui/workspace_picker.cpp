/*
 * Shows a modal layer in which the operator picks a workspace, and hands the choice back to an
 * awaiting caller. The entry coroutine creates the host dialog, the host creates the panel, and
 * the panel's two signals become the dialog's result: a chosen string is stored and accepted, a
 * dismissal is rejected with nothing stored. The panel loads its list through the loader it was
 * given. What it shows follows from the loading flag, the error text and the loaded list filtered
 * by the search field, so code that changes one of these must call rebuild() afterwards.
 */
#include "foundation/ui/workspace_picker.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/base/json_util.h"
#include "foundation/design/quorvia_style.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <QCoroSignal>

#include <memory>

namespace workspace_picker {

// The limit itself counts as wide: 699 gives the sheet, 700 the dialog.
bool isCompact(int windowWidth)
{
    return windowWidth < kCompactBelow;
}

QList<Workspace> filter(const QList<Workspace> &workspaces, const QString &search)
{
    // Only blanks at the ends go; those inside the text must match. " North S " becomes "north s",
    // which keeps "North Shop" but not "Northshop".
    const QString query = search.trimmed().toLower();
    if (query.isEmpty())
        return workspaces;
    QList<Workspace> result;
    for (const Workspace &workspace : workspaces) {
        if (workspace.name.toLower().contains(query))
            result.append(workspace);
    }
    return result;
}

QCoro::Task<std::optional<QString>> showWorkspacePicker(QWidget *screen, QString currentId, WorkspaceLoader loader)
{
    // Without a screen nothing is opened, and the caller gets the same answer as for a picker
    // closed without a choice.
    if (!screen)
        co_return std::nullopt;
    auto *host = new WorkspacePickerHost(screen->window(), std::move(currentId), std::move(loader));
    // The host's result() hides QDialog's integer one, so this reads the stored string, which is
    // unset after a dismissal.
    std::function<std::optional<QString>()> choice = [host] { return host->result(); };
    QCoro::Task<std::optional<QString>> chosen = choice_outcome::awaitChoice(host, std::move(choice));
    co_return co_await std::move(chosen);
}

} // namespace workspace_picker

// ---- WorkspacePicker --------------------------------------------------------

namespace {
namespace PickerMetrics = QuorMetrics::WorkspacePicker;
} // namespace

WorkspacePicker::WorkspacePicker(WorkspaceLoader loader, QString currentId, bool compact, QWidget *parent)
    : QWidget(parent)
    , loader_(std::move(loader))
    , currentId_(std::move(currentId))
    , compact_(compact)
{
    setObjectName(QStringLiteral("workspace-picker"));
    // The panel's background is drawn in paintEvent(), not by a style sheet.
    setAttribute(Qt::WA_StyledBackground, false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(PickerMetrics::kPadding,
                               compact_ ? PickerMetrics::kSheetTopPadding : PickerMetrics::kPadding,
                               PickerMetrics::kPadding, PickerMetrics::kPadding);
    layout->setSpacing(PickerMetrics::kSpacing);

    if (compact_) {
        // In the wide form the handle stays null, so the event filter's comparison with it never
        // matches there.
        handle_ = new QWidget(this);
        handle_->setObjectName(QStringLiteral("workspace-picker-handle"));
        handle_->setFixedSize(PickerMetrics::kHandleSize);
        handle_->setCursor(Qt::OpenHandCursor);
        handle_->installEventFilter(this);
        layout->addWidget(handle_, 0, Qt::AlignHCenter);
    }

    auto *header = new QHBoxLayout;
    header->setSpacing(QuorMetrics::kDialogHeaderGap);
    title_ = new QuorLabel(QuorText("Workspace"), this);
    title_->setTextSize(QuorMetrics::kSheetTitleSize, QFont::DemiBold);
    header->addWidget(title_, 1);
    close_ = new QuorButton(
        QuorText("Close"), QuorButtonKind::quiet, [this] { Q_EMIT dismissed(); }, this);
    close_->setObjectName(QStringLiteral("workspace-close"));
    close_->setLeadingIcon(QuorIcons::close);
    header->addWidget(close_);
    layout->addLayout(header);

    search_ = new QuorField(QuorText("Search"), this);
    search_->setObjectName(QStringLiteral("workspace-search"));
    search_->setShowLabel(false);
    // The new text is ignored here because rebuildRows() reads the field itself. Filtering works
    // on the list already loaded and starts no new load.
    search_->setOnChanged([this](const QString &) { rebuild(); });
    layout->addWidget(search_);

    auto *bodyHolder = new QWidget(this);
    // The order in which pages are added fixes their indexes, which rebuild() uses as plain
    // numbers: 0 spinner, 1 error, 2 list, 3 empty. Adding or moving a page means changing them
    // there too.
    stack_ = new QStackedLayout(bodyHolder);

    // A busy indicator: no range, so it runs until the load ends.
    spinner_ = new QProgressBar;
    spinner_->setObjectName(QStringLiteral("workspace-progress"));
    spinner_->setRange(0, 0);
    spinner_->setTextVisible(false);
    spinner_->setFixedWidth(PickerMetrics::kProgressWidth);
    auto *spinnerPage = new QWidget;
    auto *spinnerLayout = new QVBoxLayout(spinnerPage);
    spinnerLayout->addWidget(spinner_, 0, Qt::AlignCenter);
    stack_->addWidget(spinnerPage);

    errorPage_ = new QWidget;
    auto *errorLayout = new QVBoxLayout(errorPage_);
    errorLayout->addStretch(1);
    errorLabel_ = new QuorLabel({}, errorPage_);
    errorLabel_->setObjectName(QStringLiteral("workspace-error"));
    errorLabel_->setAlignment(Qt::AlignHCenter);
    errorLayout->addWidget(errorLabel_);
    retry_ = new QuorButton(
        QuorText("Retry"), QuorButtonKind::secondary, [this] { startReload(); }, errorPage_);
    retry_->setObjectName(QStringLiteral("workspace-retry"));
    errorLayout->addWidget(retry_, 0, Qt::AlignHCenter);
    errorLayout->addStretch(1);
    stack_->addWidget(errorPage_);

    listArea_ = new QScrollArea;
    listArea_->setObjectName(QStringLiteral("workspace-list"));
    listArea_->setWidgetResizable(true);
    listArea_->setFrameShape(QFrame::NoFrame);
    listArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *listContent = new QWidget;
    rows_ = new QVBoxLayout(listContent);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(PickerMetrics::kRowSpacing);
    // The stretch stays the last item and pushes the rows to the top; rebuildRows() inserts in
    // front of it.
    rows_->addStretch(1);
    listArea_->setWidget(listContent);
    stack_->addWidget(listArea_);

    auto *emptyPage = new QWidget;
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    message_ = new QuorLabel(QuorText("No results"), emptyPage);
    message_->setObjectName(QStringLiteral("workspace-empty"));
    message_->setColorRole(QuorColorRole::muted);
    message_->setAlignment(Qt::AlignHCenter);
    emptyLayout->addWidget(message_, 0, Qt::AlignCenter);
    stack_->addWidget(emptyPage);

    layout->addWidget(bodyHolder, 1);

    // This leaves through the same signal as a workspace id, so the receiver tells the two apart
    // only by the value.
    accounts_ = new QuorButton(
        QuorText("Accounts and regions"), QuorButtonKind::secondary,
        [this] { Q_EMIT chosen(workspace_picker::kAccounts); }, this);
    accounts_->setObjectName(QStringLiteral("workspace-accounts"));
    accounts_->setExpand(true);
    layout->addWidget(accounts_);

    // By now each widget that rebuild() touches exists. The loading flag starts out true, so this
    // first call selects the spinner page.
    rebuild();
    startReload();
}

WorkspacePicker::~WorkspacePicker() = default;

QString WorkspacePicker::searchText() const
{
    return search_->text();
}

// Rebuilds itself, so the rows are up to date on return whether or not the field reports a text
// set by code.
void WorkspacePicker::setSearchText(const QString &text)
{
    search_->setText(text);
    rebuild();
}

// Tests the state in the same order as rebuild(), so the answer matches the visible page; change
// both together.
WorkspacePicker::Body WorkspacePicker::body() const
{
    if (loading_)
        return Body::loading;
    if (!error_.isEmpty())
        return Body::error;
    return rowButtons_.isEmpty() ? Body::empty : Body::list;
}

QStringList WorkspacePicker::shownIds() const
{
    QStringList ids;
    // Rows of an earlier load are kept while the spinner or the error is showing, so the buttons
    // alone don't tell what is visible.
    if (body() != Body::list)
        return ids;
    for (const auto &row : rowButtons_)
        ids.append(row.first);
    return ids;
}

// Finds a row even while another page covers the list, and gives null for an id that was filtered
// out or not loaded. The pointer holds only until the next rebuildRows(), which deletes the
// buttons.
QuorButton *WorkspacePicker::row(const QString &id) const
{
    for (const auto &row : rowButtons_) {
        if (row.first == id)
            return row.second;
    }
    return nullptr;
}

void WorkspacePicker::startReload()
{
    quiet_task::spawn(this, reload(), "Workspace list load");
}

QCoro::Task<> WorkspacePicker::reload()
{
    // Each load takes the next number, and only the latest may store its result. If load 1 is
    // still waiting when load 2 starts, load 1 finds 2 in the member on its return and drops its
    // answer.
    const quint64 generation = ++loadGeneration_;
    QPointer<WorkspacePicker> self(this);
    loading_ = true;
    error_.clear();
    rebuild();
    std::optional<QString> failure;
    QJsonArray list;
    try {
        // Thrown inside the try block so that a missing loader ends on the error page like a
        // failed load.
        if (!loader_)
            throw std::runtime_error("no workspace loader");
        list = co_await loader_();
    } catch (const std::exception &error) {
        failure = i18n::errorText(error);
    } catch (...) {
        failure = i18n::errorText(QString());
    }
    // The panel may have been destroyed during the wait, so the pointer is tested before any
    // member is read. Up to here the code after the wait touches only locals.
    if (!self || generation != loadGeneration_)
        co_return;
    // An empty error text means "no error" to body() and rebuild(), so a failure without a message
    // needs the fallback. A failure leaves the previously loaded list in place.
    if (failure)
        error_ = failure->isEmpty() ? i18n::t("Please try again") : *failure;
    else
        workspaces_ = Workspace::listFromJson(list);
    // Must come before rebuild(), which would otherwise stay on the spinner page.
    loading_ = false;
    rebuild();
}

void WorkspacePicker::rebuild()
{
    if (loading_) {
        stack_->setCurrentIndex(0);
        return;
    }
    if (!error_.isEmpty()) {
        errorLabel_->setText(QuorText::literal(error_));
        stack_->setCurrentIndex(1);
        return;
    }
    rebuildRows();
    // The empty page serves both a search without matches and a loaded list that has no
    // workspaces.
    stack_->setCurrentIndex(rowButtons_.isEmpty() ? 3 : 2);
}

void WorkspacePicker::rebuildRows()
{
    // Deleting a button also takes it out of the layout, which leaves just the stretch.
    for (const auto &row : std::as_const(rowButtons_))
        delete row.second;
    rowButtons_.clear();

    const QList<Workspace> shown = workspace_picker::filter(workspaces_, search_->text());
    QWidget *content = listArea_->widget();
    for (const Workspace &workspace : shown) {
        const QString &id = workspace.id;
        const QString &name = workspace.name;
        const bool current = id == currentId_;
        auto *button = new QuorButton(QuorText::literal(name), QuorButtonKind::secondary, {}, content);
        // The id is captured by value: the reference points into the local filtered list, which is
        // gone when the button is pressed.
        button->setOnPressed([this, id] { Q_EMIT chosen(id); });
        button->setObjectName(QStringLiteral("workspace-row"));
        button->setExpand(true);
        button->setLeadingIcon(QuorIcons::business);
        button->labelWidget()->setWeight(QFont::DemiBold);
        if (current) {
            button->setSelected(true);
            button->leadingIconView()->setColorRole(QuorColorRole::accent);
            button->setTrailingWidget(
                new QuorIconView(QuorIcons::check, QuorMetrics::kIconSize, QuorColorRole::accent));
        }
        // The last index is the stretch's. With the stretch alone the count is 1 and the first row
        // goes in at 0, the next at 1, so the filtered order is kept.
        rows_->insertWidget(rows_->count() - 1, button);
        rowButtons_.append({id, button});
    }
}

void WorkspacePicker::retranslate()
{
    if (!error_.isEmpty())
        errorLabel_->setText(QuorText::literal(error_));
}

// Gives the handle, a plain widget, its dragging and its look. Global positions are used, so the
// distance doesn't depend on where the handle lies. Pressed at y 300, it does nothing at 347 and
// closes the picker at 348, a distance of 48.
bool WorkspacePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == handle_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            dragStartY_ = static_cast<QMouseEvent *>(event)->globalPosition().toPoint().y();
            return true;
        case QEvent::MouseMove:
            if (dragStartY_ >= 0
                && static_cast<QMouseEvent *>(event)->globalPosition().toPoint().y() - dragStartY_
                    >= workspace_picker::kDragToClose) {
                // Ends the drag before the signal goes out, so further moves with the button still
                // down don't dismiss a second time.
                dragStartY_ = -1;
                Q_EMIT dismissed();
            }
            return true;
        case QEvent::MouseButtonRelease:
            dragStartY_ = -1;
            return true;
        case QEvent::Paint: {
            QPainter painter(handle_);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(quorvia_style::color(QuorColorRole::line));
            const QRectF bar(0, PickerMetrics::kHandleBarTop, PickerMetrics::kHandleSize.width(),
                             QuorMetrics::kSheetHandleBarHeight);
            const qreal radius = QuorMetrics::kSheetHandleBarRadius;
            painter.drawRoundedRect(bar, radius, radius);
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WorkspacePicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = QuorMetrics::kDialogRadius;
    const QRectF area = rect();
    QPainterPath path;
    if (compact_) {
        // Rounded top corners, square bottom ones.
        path.addRoundedRect(area.adjusted(0, 0, 0, radius), radius, radius);
        path = path.intersected([&] {
            QPainterPath clip;
            clip.addRect(area);
            return clip;
        }());
    } else {
        path.addRoundedRect(area, radius, radius);
    }
    painter.fillPath(path, QuorColors::surface());
}

// ---- WorkspacePickerHost ----------------------------------------------------

WorkspacePickerHost::WorkspacePickerHost(QWidget *window, QString currentId, WorkspaceLoader loader)
    : QDialog(window, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("workspace-picker-host"));
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
    // The form is chosen once, from the window's width at opening. Without a window the width
    // counts as 0, which gives the sheet.
    const bool compact = workspace_picker::isCompact(window ? window->width() : 0);
    picker_ = new WorkspacePicker(std::move(loader), std::move(currentId), compact, this);
    connect(picker_, &WorkspacePicker::chosen, this, [this](const QString &choice) {
        // Stored before accept(), because closing the dialog is what lets the waiting side read
        // the result.
        result_ = choice;
        accept();
    });
    connect(picker_, &WorkspacePicker::dismissed, this, [this] { reject(); });
    // The host covers exactly the window's area, in screen coordinates.
    if (window)
        setGeometry(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
    picker_->setGeometry(pickerGeometry(size(), compact));
}

QRect WorkspacePickerHost::pickerGeometry(const QSize &hostSize, bool compact)
{
    if (compact) {
        // For a host 800 high the sheet is 576 high and starts at y 224, so it ends at the bottom
        // edge.
        const int height = qRound(hostSize.height() * workspace_picker::kSheetHeightFactor);
        return QRect(0, hostSize.height() - height, hostSize.width(), height);
    }
    const int margin = workspace_picker::kDialogMargin;
    // The fixed size shrinks to leave the margin on both sides, and stops at 0 when the host is
    // smaller than the two margins.
    const int width = qMax(0, qMin(workspace_picker::kDialogWidth, hostSize.width() - 2 * margin));
    const int height = qMax(0, qMin(workspace_picker::kDialogHeight, hostSize.height() - 2 * margin));
    return QRect((hostSize.width() - width) / 2, (hostSize.height() - height) / 2, width, height);
}

void WorkspacePickerHost::mousePressEvent(QMouseEvent *event)
{
    // A press that the picker's widgets don't accept also travels up to the host, so the position
    // has to be tested. Both it and the picker's geometry are in host coordinates.
    if (!picker_->geometry().contains(event->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

void WorkspacePickerHost::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Keeps the form chosen at opening, even if the new width crosses the compact limit.
    picker_->setGeometry(pickerGeometry(size(), picker_->isCompact()));
}

void WorkspacePickerHost::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Covers the whole host; the picker, a child widget, is drawn over it, and the scrim stays
    // visible at its rounded corners.
    painter.fillRect(rect(), QuorColors::scrim());
}
