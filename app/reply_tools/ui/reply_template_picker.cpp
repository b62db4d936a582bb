/*
 * Runs a modal picker that loads a project's reply templates, narrows them by search text and
 * visibility, and hands back the one chosen. The list load fills templates_, and refilter() copies
 * the matching records into the list model, whose custom roles the delegate measures and paints.
 * Choosing a row by click or Enter fetches that template again by id, stores it as the result and
 * accepts the dialog. What the user sees is derived in render() from loading_, picking_, error_,
 * visibility_ and the row count, so a change to one of these needs a render() afterwards. Network
 * replies arrive in coroutines that can outlive the dialog, so they check a guarded pointer before
 * touching members.
 */
#include "reply_tools/ui/reply_template_picker.h"

#include "reply_tools/ui/template_card_text.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/page_stack.h"
#include "foundation/design/quorvia_style.h"
#include "reply_tools/state/reply_templates.h"
#include "reply_tools/ui/reply_templates_page.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

namespace TemplatePickerMetrics = QuorMetrics::ReplyTemplatePicker;

// These values do three jobs: they are compared with a record's visibility, passed to
// matchesQuery() as the filter, and appended to the object names of the filter buttons.
const QString kAll = QStringLiteral("all");
const QString kShared = QStringLiteral("shared");
const QString kPersonal = QStringLiteral("personal");

// Any value other than "personal" reads as shared, including an empty or unknown one.
QString visibilityText(const QString &visibility)
{
    return i18n::t(visibility == kPersonal ? i18n::key("Personal template") : i18n::key("Shared template"));
}

} // namespace

namespace reply_templates {

QCoro::Task<std::optional<QJsonObject>> showReplyTemplatePicker(ApiCall api, QString projectId, QString initialSearch)
{
    // The parent is the active window and may be null, which is why contentHeight() and
    // openMyTemplates() both handle a picker without a parent.
    auto *picker = new ReplyTemplatePicker(std::move(api), std::move(projectId), initialSearch,
                                           QApplication::activeWindow());
    // The outcome carries text: the chosen record travels as its JSON.
    std::function<std::optional<QString>()> choice = [picker]() -> std::optional<QString> {
        // Empty unless pick() succeeded, so closing the dialog without a choice ends as nullopt
        // here and in the caller.
        const std::optional<ReplyTemplate> chosen = picker->result();
        if (!chosen)
            return std::nullopt;
        return QString::fromUtf8(json::encode(chosen->raw));
    };
    const std::optional<QString> chosen = co_await choice_outcome::awaitChoice(picker, std::move(choice));
    if (!chosen)
        co_return std::nullopt;
    // Reverses the encoding done in the closure above, giving the caller the full JSON object of
    // the chosen record, not only the fields the list displays.
    co_return json::decode(chosen->toUtf8()).toObject();
}

} // namespace reply_templates

// ---- ReplyTemplateListModel -------------------------------------------------

void ReplyTemplateListModel::setTemplates(QList<ReplyTemplate> templates)
{
    // The reset makes the view drop its current index, so a caller that wants to keep the
    // selection must read it before this call, as refilter() does.
    beginResetModel();
    templates_ = std::move(templates);
    endResetModel();
}

int ReplyTemplateListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(templates_.size());
}

QVariant ReplyTemplateListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= templates_.size())
        return {};
    const ReplyTemplate &record = templates_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // Title and shortcut are joined for keyboard lookup and screen readers, for example
        // "Refund" and "/refund" become "Refund /refund". The delegate paints them from their own
        // roles instead.
        return record.shortcut.isEmpty() ? record.title : record.title + u' ' + record.shortcut;
    case Qt::AccessibleDescriptionRole:
        return visibilityText(record.visibility);
    case IdRole:
        return record.id;
    case TitleRole:
        return record.title;
    case ShortcutRole:
        return record.shortcut;
    case VisibilityRole:
        return record.visibility;
    case ContentRole:
        return record.content;
    default:
        return {};
    }
}

// ---- ReplyTemplateDelegate --------------------------------------------------

QSize ReplyTemplateDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int title = QFontMetrics(template_card_text::titleFont()).height();
    const int caption = QFontMetrics(template_card_text::captionFont()).height();
    const int preview = QFontMetrics(template_card_text::textFont()).height();
    // This must equal the inner width that paint() uses. With a different width the text could
    // wrap into another number of lines than the height was reserved for.
    const int width = option.rect.width() - TemplatePickerMetrics::kRowPadding.left()
        - TemplatePickerMetrics::kRowPadding.right();
    const int lines = int(template_card_text::twoLines(index.data(ReplyTemplateListModel::ContentRole).toString(),
                                                       template_card_text::textFont(), width)
                              .size());
    // The height adds up the same pieces in the same order as paint() advances y. A template
    // without text has zero preview lines and also loses the gap before them, so its row is
    // shorter. The spacing between cards is part of the row height.
    const int height = TemplatePickerMetrics::kRowPadding.top() + title + TemplatePickerMetrics::kRowLineGap + caption
        + (lines > 0 ? TemplatePickerMetrics::kRowLineGap + lines * preview : 0)
        + TemplatePickerMetrics::kRowPadding.bottom() + TemplatePickerMetrics::kRowSpacing;
    return {option.rect.width(), height};
}

void ReplyTemplateDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Takes off the spacing that sizeHint() added at the bottom, so the highlight leaves a gap
    // between neighbouring cards.
    const QRect card = option.rect.adjusted(0, 0, 0, -TemplatePickerMetrics::kRowSpacing);
    const bool current = option.state & QStyle::State_HasFocus || option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool enabled = option.state & QStyle::State_Enabled;
    if (current || hovered) {
        QPainterPath path;
        path.addRoundedRect(QRectF(card), TemplatePickerMetrics::kRowRadius, TemplatePickerMetrics::kRowRadius);
        // A current row keeps its accent background while hovered, because current is tested
        // first.
        painter->fillPath(path, quorvia_style::color(current ? QuorColorRole::accentSoft : QuorColorRole::canvas));
    }
    // Rows are disabled while a choice is being fetched, since render() disables the list then.
    // The background is already painted at this point, so only the text fades and the highlight
    // keeps its full strength.
    if (!enabled)
        painter->setOpacity(0.5);

    const QRect inner = card.marginsRemoved(TemplatePickerMetrics::kRowPadding);
    int y = inner.top();

    // Title and shortcut on one line.
    const QString title = index.data(ReplyTemplateListModel::TitleRole).toString();
    const QString shortcut = index.data(ReplyTemplateListModel::ShortcutRole).toString();
    const QFontMetrics titleMetrics(template_card_text::titleFont());
    const int shortcutWidth = shortcut.isEmpty() ? 0 : titleMetrics.horizontalAdvance(shortcut);
    // The shortcut's width is reserved first and the title is shortened to what remains. With an
    // inner width of 300, a shortcut of 60 and a gap of 8, the title would get 232. The floor of 0
    // covers a shortcut wider than the card.
    const int titleRoom = std::max(
        0, inner.width() - (shortcut.isEmpty() ? 0 : shortcutWidth + TemplatePickerMetrics::kRowTitleGap));
    const QString shownTitle = titleMetrics.elidedText(title.simplified(), Qt::ElideRight, titleRoom);
    painter->setFont(template_card_text::titleFont());
    painter->setPen(quorvia_style::color(QuorColorRole::ink));
    painter->drawText(QRect(inner.left(), y, titleRoom, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      shownTitle);
    if (!shortcut.isEmpty()) {
        // The shortcut follows the end of the title as drawn, after shortening, so beside a short
        // title it sits close to it and not at the right edge.
        const int x = inner.left() + titleMetrics.horizontalAdvance(shownTitle) + TemplatePickerMetrics::kRowTitleGap;
        painter->setPen(quorvia_style::color(QuorColorRole::accent));
        painter->drawText(QRect(x, y, inner.right() - x, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          titleMetrics.elidedText(shortcut, Qt::ElideRight, inner.right() - x));
    }
    y += titleMetrics.height() + TemplatePickerMetrics::kRowLineGap;

    // Shared or personal.
    const QFontMetrics captionMetrics(template_card_text::captionFont());
    painter->setFont(template_card_text::captionFont());
    painter->setPen(quorvia_style::color(QuorColorRole::muted));
    painter->drawText(QRect(inner.left(), y, inner.width(), captionMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      visibilityText(index.data(ReplyTemplateListModel::VisibilityRole).toString()));
    y += captionMetrics.height() + TemplatePickerMetrics::kRowLineGap;

    // Two lines of the text.
    const QFontMetrics previewMetrics(template_card_text::textFont());
    painter->setFont(template_card_text::textFont());
    painter->setPen(quorvia_style::color(QuorColorRole::foreground));
    for (const QString &line : template_card_text::twoLines(index.data(ReplyTemplateListModel::ContentRole).toString(),
                                                            template_card_text::textFont(), inner.width())) {
        painter->drawText(QRect(inner.left(), y, inner.width(), previewMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, line);
        y += previewMetrics.height();
    }
    // The view uses one painter for its rows, so the opacity, font and pen set here must not leak
    // into the next row.
    painter->restore();
}

// ---- ReplyTemplatePicker ----------------------------------------------------

ReplyTemplatePicker::ReplyTemplatePicker(ApiCall api, QString projectId, const QString &initialSearch, QWidget *parent)
    : QuorDialog(QuorText("Reply templates"), parent)
    , api_(api.boundTo(this))
    , projectId_(std::move(projectId))
{
    setObjectName(QStringLiteral("reply-template-picker"));
    setMaxWidth(TemplatePickerMetrics::kMaxWidth);
    setClosable();
    closeButton()->setAccessibleLabel(QuorText("Close"));

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(TemplatePickerMetrics::kSpacing);

    search_ = new QuorField(QuorText("Name or /shortcut"), body);
    search_->setObjectName(QStringLiteral("reply-template-search"));
    search_->setShowLabel(false);
    // The text is set before the change callback is attached, because refilter() needs the list
    // and the model, which are created further down.
    search_->setText(reply_templates::initialSearch(initialSearch));
    search_->setOnChanged([this](const QString &) { refilter(); });
    // The filter lets the arrow keys and Enter work the list while the focus stays in the search
    // field. The list gets the same filter below.
    search_->lineEdit()->installEventFilter(this);
    search_->setAutofocus(true);
    column->addWidget(search_);

    filters_ = new QWidget(body);
    auto *filterRow = new QHBoxLayout(filters_);
    filterRow->setContentsMargins(0, 0, 0, 0);
    filterRow->setSpacing(TemplatePickerMetrics::kFilterGap);
    const QList<QPair<QString, const char *>> filters{{kAll, "All"}, {kShared, "Shared"}, {kPersonal, "Personal"}};
    for (const auto &[visibility, label] : filters) {
        auto *button = new QuorButton(
            QuorText(label), QuorButtonKind::secondary, [this, v = visibility] { setVisibilityFilter(v); }, filters_);
        button->setObjectName(QStringLiteral("reply-template-filter-") + visibility);
        filterRow->addWidget(button);
        filterButtons_.append({visibility, button});
    }
    filterRow->addStretch(1);
    column->addWidget(filters_);

    errorLabel_ = new QuorLabel({}, QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::danger, body);
    errorLabel_->setObjectName(QStringLiteral("reply-template-error"));
    errorLabel_->setMaxLines(0);
    errorLabel_->hide();
    column->addWidget(errorLabel_);

    // render() picks pages by number, so the order of the addWidget() calls matters: 0 is the
    // spinner, 1 the list, 2 the message for no matches.
    stack_ = new QStackedWidget(body);
    auto *spinnerPage = new QWidget;
    auto *spinnerLayout = new QVBoxLayout(spinnerPage);
    spinner_ = new QuorSpinner(QuorMetrics::kSpinnerSize, spinnerPage);
    spinner_->setObjectName(QStringLiteral("reply-template-loading"));
    spinner_->setAccessibleName(i18n::t("Loading…"));
    spinnerLayout->addWidget(spinner_, 0, Qt::AlignCenter);
    stack_->addWidget(spinnerPage);

    list_ = new QListView;
    list_->setObjectName(QStringLiteral("reply-template-list"));
    model_ = new ReplyTemplateListModel(list_);
    list_->setModel(model_);
    list_->setItemDelegate(new ReplyTemplateDelegate(list_));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Row heights differ with the number of preview lines, so the view has to ask the delegate for
    // each row's size.
    list_->setUniformItemSizes(false);
    list_->setMouseTracking(true);
    list_->viewport()->setAutoFillBackground(false);
    list_->installEventFilter(this);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            quiet_task::spawn(this, pick(index.data(ReplyTemplateListModel::IdRole).toString()),
                              "Choosing a reply template");
    });
    stack_->addWidget(list_);

    auto *emptyPage = new QWidget;
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    empty_ = new QuorLabel(QuorText("No matching templates"), QuorMetrics::kControlTextSize, QFont::Normal,
                           QuorColorRole::muted, emptyPage);
    empty_->setObjectName(QStringLiteral("reply-template-empty"));
    empty_->setAlignment(Qt::AlignCenter);
    emptyLayout->addWidget(empty_, 0, Qt::AlignCenter);
    stack_->addWidget(emptyPage);
    column->addWidget(stack_, 1);

    // "My templates" followed by " →", as one translated text and the arrow.
    myTemplates_ = new QuorButton(QuorButtonKind::quiet);
    myTemplates_->setObjectName(QStringLiteral("reply-template-my-templates"));
    column->addWidget(myTemplates_, 0, Qt::AlignLeft);

    // From here the order matters: the widgets exist before retranslate() and render() touch them,
    // and load() comes last because a QCoro task starts running at once, up to its first
    // suspension.
    setBody(body);
    retranslate();
    render();
    quiet_task::spawn(this, load(), "Reply template list load");
}

ReplyTemplatePicker::~ReplyTemplatePicker() = default;

QString ReplyTemplatePicker::searchText() const
{
    return search_->text();
}

void ReplyTemplatePicker::setSearchText(const QString &text)
{
    search_->setText(text);
    // Filtering runs here directly, so the list is up to date on return whether or not setting the
    // text fired the field's change callback. A second run gives the same result.
    refilter();
}

void ReplyTemplatePicker::setVisibilityFilter(const QString &visibility)
{
    visibility_ = visibility;
    refilter();
}

QuorButton *ReplyTemplatePicker::filterButton(const QString &visibility) const
{
    for (const auto &[value, button] : filterButtons_) {
        if (value == visibility)
            return button;
    }
    return nullptr;
}

QStringList ReplyTemplatePicker::shownIds() const
{
    QStringList ids;
    // While the first load is pending the spinner covers the list, so no ids count as shown.
    if (loading_)
        return ids;
    for (int row = 0; row < model_->rowCount(); ++row)
        ids.append(model_->templateAt(row).id);
    return ids;
}

QString ReplyTemplatePicker::currentId() const
{
    const QModelIndex current = list_->currentIndex();
    return current.isValid() ? current.data(ReplyTemplateListModel::IdRole).toString() : QString();
}

QCoro::Task<> ReplyTemplatePicker::load()
{
    // Loads can overlap, for example when a failed choice starts a second one before the first has
    // answered. Each takes a new number, and only the latest may apply its reply: if load 1
    // answers after load 2 has started, its result is dropped.
    const quint64 generation = ++loadGeneration_;
    QPointer<ReplyTemplatePicker> self(this);
    std::optional<QString> failure;
    QList<ReplyTemplate> loaded;
    try {
        const QJsonValue reply = co_await api_(reply_templates::projectTemplatesPath(projectId_), QStringLiteral("GET"),
                                               std::nullopt);
        loaded = ReplyTemplate::listFromJson(reply);
    } catch (const std::exception &error) {
        failure = reply_templates::templateError(error);
    } catch (...) {
        failure = i18n::t("Please try again");
    }
    // The pointer is tested first because loadGeneration_ is a member and must not be read once
    // the dialog is gone.
    if (!self || generation != loadGeneration_)
        co_return;
    if (failure)
        error_ = *failure; // the old list stays
    else
        templates_ = std::move(loaded); // an earlier error stays until the next failure or choice
    // Cleared after a failure too, so the spinner gives way to the error and to the old list or
    // the empty message. A reload does not set it again, so the list stays visible meanwhile.
    loading_ = false;
    refilter();
}

QCoro::Task<> ReplyTemplatePicker::pick(QString templateId)
{
    // One choice runs at a time: a second click or Enter during the fetch is ignored, as is an
    // empty id.
    if (picking_ || templateId.isEmpty())
        co_return;
    QPointer<ReplyTemplatePicker> self(this);
    picking_ = true;
    render();
    std::optional<QString> failure;
    std::optional<ReplyTemplate> chosen;
    try {
        // The template is fetched again by id, so the result is the service's current record and
        // not the possibly outdated copy in the list.
        const QJsonValue reply = co_await api_(reply_templates::projectTemplatePath(templateId, projectId_),
                                               QStringLiteral("GET"), std::nullopt);
        chosen = ReplyTemplate::fromJson(json::requireObject(reply, "reply template"));
    } catch (const std::exception &error) {
        failure = reply_templates::templateError(error);
    } catch (...) {
        failure = i18n::t("Please try again");
    }
    if (!self)
        co_return;
    if (!failure) {
        // The result must be in place before accept(), because the closure in
        // showReplyTemplatePicker() reads it to build the outcome.
        result_ = chosen;
        picking_ = false;
        accept();
        co_return;
    }
    error_ = *failure;
    // Unlocked before render(), which then enables the list and the "My templates" button again.
    picking_ = false;
    render();
    // After a failed choice the list may no longer match the service, so it is loaded again. If
    // that succeeds, the error message from the choice stays visible.
    quiet_task::spawn(this, load(), "Reply template list reload");
}

void ReplyTemplatePicker::refilter()
{
    // Read before setTemplates(), whose model reset clears the current index.
    const QString keep = currentId();
    QList<ReplyTemplate> shown;
    for (const ReplyTemplate &record : std::as_const(templates_)) {
        if (reply_templates::matchesQuery(record, search_->text(), visibility_))
            shown.append(record);
    }
    model_->setTemplates(std::move(shown));
    // The selection follows the template, not the row number. With A, B, C and C current, a filter
    // leaving B and C selects row 1, while one leaving A and B falls back to row 0. With any match
    // at all, Enter therefore has a row to choose.
    int row = 0;
    for (int i = 0; i < model_->rowCount(); ++i) {
        if (!keep.isEmpty() && model_->templateAt(i).id == keep)
            row = i;
    }
    if (model_->rowCount() > 0)
        list_->setCurrentIndex(model_->index(row));
    render();
}

int ReplyTemplatePicker::contentHeight() const
{
    const QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    // Without a parent window the allowance is added here and subtracted again below, so the
    // result is exactly the maximum content height.
    const int height = window ? window->height()
                              : TemplatePickerMetrics::kMaxContentHeight + TemplatePickerMetrics::kWindowAllowance;
    return std::clamp(height - TemplatePickerMetrics::kWindowAllowance, TemplatePickerMetrics::kMinContentHeight,
                      TemplatePickerMetrics::kMaxContentHeight);
}

void ReplyTemplatePicker::render()
{
    const int content = contentHeight();
    // In a low window the filter row is hidden to leave room for the list. The chosen filter stays
    // in force while its buttons are hidden.
    quorvia_ui::setShown(filters_, content >= TemplatePickerMetrics::kFilterFrom);
    for (const auto &[value, button] : std::as_const(filterButtons_))
        button->setSelected(value == visibility_);

    errorLabel_->setText(QuorText::literal(error_));
    quorvia_ui::setShown(errorLabel_, !error_.isEmpty());

    // The list area gets what remains after the reserve for the other controls, but no less than
    // its minimum height.
    stack_->setFixedHeight(
        std::max(TemplatePickerMetrics::kMinListHeight, content - TemplatePickerMetrics::kListReserve));
    if (loading_)
        stack_->setCurrentIndex(0);
    else
        stack_->setCurrentIndex(model_->rowCount() > 0 ? 1 : 2);
    list_->setEnabled(!picking_);

    quorvia_ui::setShown(myTemplates_, content >= TemplatePickerMetrics::kMyTemplatesFrom);
    // The handler is removed during a choice, and openMyTemplates() checks picking_ as well, so
    // the picker is not hidden while a fetch is about to accept it.
    if (picking_)
        myTemplates_->setOnPressed({});
    else
        myTemplates_->setOnPressed([this] { quiet_task::spawn(this, openMyTemplates(), "Opening my templates"); });
}

bool ReplyTemplatePicker::filtersShown() const
{
    // Must use the same threshold as render(), as myTemplatesShown() must for its button. The
    // answer comes from the height, so it holds before the dialog is on screen.
    return contentHeight() >= TemplatePickerMetrics::kFilterFrom;
}

bool ReplyTemplatePicker::myTemplatesShown() const
{
    return contentHeight() >= TemplatePickerMetrics::kMyTemplatesFrom;
}

QCoro::Task<> ReplyTemplatePicker::openMyTemplates()
{
    QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    // The page stack is looked for from near to far: around the parent, then inside its window,
    // then in the other visible top-level windows. The first one found is kept, and without one
    // nothing opens.
    PageStack *stack = PageStack::of(parentWidget());
    if (!stack && window)
        stack = window->findChild<PageStack *>();
    // Opened over no window: the console's.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!stack && top != this && top->isVisible())
            stack = top->findChild<PageStack *>();
    }
    if (!stack || picking_)
        co_return;
    QPointer<ReplyTemplatePicker> self(this);
    const QPointer<PageStack> pages(stack);
    auto *page = new ReplyTemplatesPage(api_, {}, true);
    const QPointer<QWidget> guarded(page);
    // The callback holds guarded pointers because the page or the stack may be gone by the time it
    // runs.
    page->setOnClose([pages, guarded] {
        if (pages && guarded)
            pages->close(guarded);
    });
    // A modal picker over the page would take its input.
    hide();
    co_await pages->push(page);
    if (!self)
        co_return;
    // Back from the page, the picker reappears with its search and filter unchanged. The list is
    // then reloaded, since templates may have been edited there.
    show();
    co_await load();
}

void ReplyTemplatePicker::moveCurrent(int step)
{
    const int rows = model_->rowCount();
    if (rows == 0)
        return;
    const QModelIndex current = list_->currentIndex();
    // Movement stops at the ends and does not wrap: with 3 rows, a step of 1 from row 2 stays on
    // 2. Without a current row, either direction starts at row 0.
    const int row = current.isValid() ? std::clamp(current.row() + step, 0, rows - 1) : 0;
    list_->setCurrentIndex(model_->index(row));
    list_->scrollTo(model_->index(row));
}

void ReplyTemplatePicker::chooseCurrent()
{
    const QString id = currentId();
    if (!id.isEmpty())
        quiet_task::spawn(this, pick(id), "Choosing a reply template");
}

bool ReplyTemplatePicker::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the key, so the arrows and Enter do not reach the line edit or the
    // list's own key handling.
    if (event->type() == QEvent::KeyPress && (watched == search_->lineEdit() || watched == list_)) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Down:
            moveCurrent(1);
            return true;
        case Qt::Key_Up:
            moveCurrent(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            chooseCurrent();
            return true;
        default:
            break;
        }
        // Typing on the list goes to the search.
        if (watched == list_ && !key->text().isEmpty() && key->text().at(0).isPrint()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // The focus moves along with the first character, so the following keys go straight
            // into the field. Combinations with Ctrl or Alt are left out so that shortcuts still
            // reach the list.
            search_->lineEdit()->setFocus();
            search_->lineEdit()->insert(key->text());
            return true;
        }
    }
    return QuorDialog::eventFilter(watched, event);
}

void ReplyTemplatePicker::showEvent(QShowEvent *event)
{
    QuorDialog::showEvent(event);
    // Sizes are worked out again on each show, as the parent window may have changed since the
    // constructor ran or while the picker was hidden.
    render();
    search_->lineEdit()->setFocus();
}

void ReplyTemplatePicker::retranslate()
{
    QuorDialog::retranslate();
    list_->setAccessibleName(i18n::t("Reply templates"));
    spinner_->setAccessibleName(i18n::t("Loading…"));
    // The delegate translates the visibility caption while painting, so a repaint is enough to
    // change its language and the model needs no reset.
    list_->viewport()->update();
    myTemplates_->setLabel(QuorText::literal(i18n::t("My templates") + QStringLiteral(" →")));
}
