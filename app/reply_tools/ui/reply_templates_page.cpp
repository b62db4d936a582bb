/*
 * Shows the operator's reply templates as a grid of cards and edits one of them next to a preview.
 * load() fetches templates and projects, refilter() narrows them locally for the card model,
 * fill() copies a chosen one into the editor, and save() or remove() sends the change and calls
 * load() again. The state sits in the page's fields and render() and renderEditor() derive the
 * widgets from it, so code that changes a field must call one of them afterwards. saving_ marks a
 * write under way, during which buttons and lists do nothing. The coroutines hold the page through
 * a QPointer and check it after waiting, because it may be gone by then.
 */
#include "reply_tools/ui/reply_templates_page.h"

#include "reply_tools/ui/template_card_text.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/base/quorvia_exception.h"
#include "reply_tools/ui/template_preview_panel.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTextCursor>
#include <QTextLayout>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

namespace TemplatesPageMetrics = QuorMetrics::ReplyTemplatesPage;

// The values of visibility_, which names both the tab being listed and the visibility of the draft
// in the editor.
const QString kPageShared = QStringLiteral("shared");
const QString kPagePersonal = QStringLiteral("personal");
// The values of scope_. With kSelected this page looks at projectIds_; with kPageAll it keeps
// those ids but does not consult them, so a selection survives a change of scope and back.
const QString kPageAll = QStringLiteral("all");
const QString kSelected = QStringLiteral("selected");

QuorLabel *caption(const QuorText &text, QWidget *parent)
{
    return new QuorLabel(text, QuorMetrics::kSmallTextSize, QFont::Medium, QuorColorRole::muted, parent);
}

// The parent is the page's window, not the page, so the dialog belongs to the whole window; a null
// page gives it no parent. The caller still has to set the body and the actions before waiting on
// it.
QuorDialog *dialogOver(QWidget *page, const QuorText &title, const QString &name)
{
    auto *dialog = new QuorDialog(title, page ? page->window() : nullptr);
    dialog->setObjectName(name);
    dialog->setClosable();
    return dialog;
}

// Waits for a dialog whose accepting button means yes.
QCoro::Task<bool> accepted(QuorDialog *dialog)
{
    // Turns the dialog's result code into the optional that awaitChoice() works with. Only the
    // presence of a value counts afterwards; the text "yes" is never read.
    std::function<std::optional<QString>()> choice = [dialog]() -> std::optional<QString> {
        if (dialog->result() == QDialog::Accepted)
            return QStringLiteral("yes");
        return std::nullopt;
    };
    const std::optional<QString> answer = co_await choice_outcome::awaitChoice(dialog, std::move(choice));
    co_return answer.has_value();
}

// A question with "Cancel" and one confirming button.
QCoro::Task<bool> confirm(QWidget *page, QuorText title, QuorText text, QuorText confirmLabel, QuorButtonKind kind,
                          QString name)
{
    // The texts come in by value because this is a coroutine: a reference to a caller's temporary
    // could dangle once it suspends. The page pointer is used only here, before the wait, so it
    // needs no guard.
    QuorDialog *dialog = dialogOver(page, title, name);
    auto *body = new QuorLabel(text, QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::foreground);
    body->setMaxLines(0);
    dialog->setBody(body);
    auto *cancel = new QuorButton(QuorText("Cancel"), QuorButtonKind::secondary, [dialog] { dialog->reject(); });
    cancel->setObjectName(name + QStringLiteral("-cancel"));
    auto *yes = new QuorButton(confirmLabel, kind, [dialog] { dialog->accept(); });
    yes->setObjectName(name + QStringLiteral("-confirm"));
    dialog->setActions({cancel, yes});
    // Only the confirming button calls accept(), so pressing "Cancel" and closing the dialog both
    // come back as false.
    co_return co_await accepted(dialog);
}

} // namespace

// ---- ReplyTemplateCardModel --------------------------------------------------

void ReplyTemplateCardModel::setTemplates(QList<ReplyTemplate> templates, QList<TemplateProject> projects)
{
    // A full reset rather than row changes: refilter() hands over a whole new list each time, and
    // the reset makes the view drop its indexes and its current card. The projects come along
    // because the cards name them.
    beginResetModel();
    templates_ = std::move(templates);
    projects_ = std::move(projects);
    endResetModel();
}

// Makes the view ask the delegate for sizes again without replacing any rows. Unlike a reset, this
// keeps the current card, which matters since arrange() calls it while the window is being
// resized.
void ReplyTemplateCardModel::relayout()
{
    Q_EMIT layoutAboutToBeChanged();
    Q_EMIT layoutChanged();
}

int ReplyTemplateCardModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a card, and cards have no children.
    return parent.isValid() ? 0 : int(templates_.size());
}

QVariant ReplyTemplateCardModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= templates_.size())
        return {};
    const ReplyTemplate &record = templates_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // One string for assistive technology, as the delegate paints the two parts separately:
        // title "Welcome" with shortcut "/hi" reads "Welcome /hi", and without a shortcut there is
        // no trailing space.
        return record.shortcut.isEmpty() ? record.title : record.title + u' ' + record.shortcut;
    // The line painted at the foot of the card doubles as its spoken description, so the two
    // cannot drift apart.
    case Qt::AccessibleDescriptionRole:
    case ProjectsRole:
        return reply_templates::projectsText(record, projects_);
    case IdRole:
        return record.id;
    case TitleRole:
        return record.title;
    case ShortcutRole:
        return record.shortcut;
    case ContentRole:
        return record.content;
    default:
        return {};
    }
}

// ---- ReplyTemplateCardDelegate -----------------------------------------------

ReplyTemplateCardDelegate::ReplyTemplateCardDelegate(std::function<int()> cardWidth, QObject *parent)
    : QStyledItemDelegate(parent)
    , cardWidth_(std::move(cardWidth))
{
}

// Every card gets the same height whatever its text, so the rows of the grid line up. paint()
// walks down the same sum of heights and gaps; a change to one has to be made in the other. For
// example, padding of 12 above and below, a title of 20, text lines of 18, a caption of 15 and
// gaps of 6 give 12 + 20 + 6 + 36 + 6 + 15 + 12 = 107.
QSize ReplyTemplateCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    const int title = QFontMetrics(template_card_text::titleFont()).height();
    const int text = QFontMetrics(template_card_text::textFont()).height();
    const int projects = QFontMetrics(template_card_text::captionFont()).height();
    const int height = TemplatesPageMetrics::kCardPadding.top() + title + TemplatesPageMetrics::kCardLineGap + 2 * text
        + TemplatesPageMetrics::kCardLineGap + projects + TemplatesPageMetrics::kCardPadding.bottom();
    // The width is asked for on each call instead of being stored here, so a relayout() after
    // arrange() has changed cardWidth_ is enough to resize the cards.
    return {cardWidth_(), height};
}

void ReplyTemplateCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    // The view paints its other cards with this same painter, so the pen, font and opacity set
    // below must not leak out; restore() at the end undoes them.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side puts the one-pixel outline on pixel centres, which keeps it
    // sharp and inside the card's rectangle.
    const QRectF card = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool focused = option.state & QStyle::State_HasFocus;
    QPainterPath path;
    path.addRoundedRect(card, TemplatesPageMetrics::kCardRadius, TemplatesPageMetrics::kCardRadius);
    painter->fillPath(path, hovered ? QuorColors::canvas() : QuorColors::surface());
    painter->setPen(QPen(focused ? QuorColors::accent() : QuorColors::line(), 1));
    painter->drawPath(path);
    // Set after the background and outline are drawn, so a disabled card fades its texts but keeps
    // a solid frame.
    if (!enabled)
        painter->setOpacity(0.5);

    const QRect inner = option.rect.marginsRemoved(TemplatesPageMetrics::kCardPadding);
    int y = inner.top();
    // simplified() turns line breaks and runs of spaces into single spaces, since the title has
    // just one line.
    const QString title = index.data(ReplyTemplateCardModel::TitleRole).toString().simplified();
    const QString shortcut = index.data(ReplyTemplateCardModel::ShortcutRole).toString();
    const QFontMetrics titleMetrics(template_card_text::titleFont());
    const int shortcutWidth = shortcut.isEmpty() ? 0 : titleMetrics.horizontalAdvance(shortcut);
    // The shortcut's full width is set aside first, so a long title is cut before the shortcut is.
    // With 300 pixels inside the card, a shortcut of 40 and a gap of 6, the title gets 300 - (40 +
    // 12) = 248. A shortcut wider than the card leaves the title 0, never a negative width.
    const int titleRoom = std::max(
        0, inner.width() - (shortcut.isEmpty() ? 0 : shortcutWidth + TemplatesPageMetrics::kCardLineGap * 2));
    const QString shownTitle = titleMetrics.elidedText(title, Qt::ElideRight, titleRoom);
    painter->setFont(template_card_text::titleFont());
    painter->setPen(QuorColors::ink());
    painter->drawText(QRect(inner.left(), y, titleRoom, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      shownTitle);
    if (!shortcut.isEmpty()) {
        // Placed after the title as shown, not after the room reserved for it, so a short title
        // has its shortcut right beside it. The shortcut is itself elided when even the whole card
        // is too narrow.
        const int x = inner.left() + titleMetrics.horizontalAdvance(shownTitle)
            + TemplatesPageMetrics::kCardLineGap * 2;
        painter->setPen(QuorColors::accent());
        painter->drawText(QRect(x, y, std::max(0, inner.right() - x), titleMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          titleMetrics.elidedText(shortcut, Qt::ElideRight, std::max(0, inner.right() - x)));
    }
    y += titleMetrics.height() + TemplatesPageMetrics::kCardLineGap;

    const QFontMetrics textMetrics(template_card_text::textFont());
    painter->setFont(template_card_text::textFont());
    painter->setPen(quorvia_style::color(QuorColorRole::foreground));
    int line = 0;
    for (const QString &text : template_card_text::twoLines(index.data(ReplyTemplateCardModel::ContentRole).toString(),
                                                            template_card_text::textFont(), inner.width())) {
        painter->drawText(QRect(inner.left(), y + line * textMetrics.height(), inner.width(), textMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, text);
        ++line;
    }
    // Moves down by two lines even when the text filled one or none, so the projects line sits at
    // the same height on each card and matches sizeHint().
    y += 2 * textMetrics.height() + TemplatesPageMetrics::kCardLineGap;

    const QFontMetrics captionMetrics(template_card_text::captionFont());
    painter->setFont(template_card_text::captionFont());
    painter->setPen(QuorColors::muted());
    painter->drawText(QRect(inner.left(), y, inner.width(), captionMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      captionMetrics.elidedText(index.data(ReplyTemplateCardModel::ProjectsRole).toString(),
                                                Qt::ElideRight, inner.width()));
    painter->restore();
}

// ---- Variables ---------------------------------------------------------------

void TemplateVariableModel::setVariables(QList<TemplateVariable> variables)
{
    beginResetModel();
    variables_ = std::move(variables);
    endResetModel();
}

int TemplateVariableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(variables_.size());
}

QVariant TemplateVariableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= variables_.size())
        return {};
    const TemplateVariable &variable = variables_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // The two-argument arg() fills both places in one pass, so a key or label that happens to
        // contain "%1" or "%2" is not substituted again. A key of "name" with the label "Customer
        // name" gives "{{name}} · Customer name".
        return QStringLiteral("{{%1}} · %2").arg(variable.key, i18n::t(variable.label));
    case KeyRole:
        return variable.key;
    case LabelRole:
        return i18n::t(variable.label);
    case SensitiveRole:
        return variable.sensitive;
    default:
        return {};
    }
}

// The fixed row height is also what renderEditor() multiplies by the number of rows to size the
// whole list, so rows must not vary in height.
QSize TemplateVariableDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), TemplatesPageMetrics::kVariableRowHeight};
}

void TemplateVariableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    painter->save();
    // Hover and keyboard focus share one background; there is no separate focus outline in these
    // rows.
    if (option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus))
        painter->fillRect(option.rect, QuorColors::canvas());
    if (!(option.state & QStyle::State_Enabled))
        painter->setOpacity(0.5);
    const QRect inner = option.rect.marginsRemoved(TemplatesPageMetrics::kVariablePadding);
    const QString tag = QStringLiteral("{{%1}}").arg(index.data(TemplateVariableModel::KeyRole).toString());
    const QFont font = quorvia_style::font(QuorMetrics::kSmallTextSize);
    const QFontMetrics metrics(font);
    painter->setFont(font);
    painter->setPen(QuorColors::accent());
    painter->drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, tag);
    // The tag is drawn whole and the label starts behind it, so only the label gives way when the
    // row is narrow.
    int x = inner.left() + metrics.horizontalAdvance(tag) + TemplatesPageMetrics::kVariableGap;
    const bool sensitive = index.data(TemplateVariableModel::SensitiveRole).toBool();
    // Room at the right edge for the lock, taken from the label only when the variable is
    // sensitive. With the right edge at 300, the label starting at 120, an icon of 16 and a gap of
    // 8, the label gets 300 - 120 - 24 = 156 pixels.
    const int lockRoom = sensitive ? int(QuorMetrics::kIconSize) + TemplatesPageMetrics::kVariableGap : 0;
    painter->setPen(QuorColors::ink());
    const QRect labelRect(x, inner.top(), std::max(0, inner.right() - x - lockRoom), inner.height());
    painter->drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(index.data(TemplateVariableModel::LabelRole).toString(), Qt::ElideRight,
                                         labelRect.width()));
    if (sensitive) {
        const QRectF lock(inner.right() - QuorMetrics::kIconSize, inner.center().y() - QuorMetrics::kIconSize / 2,
                          QuorMetrics::kIconSize, QuorMetrics::kIconSize);
        quorvia_style::paintIcon(*painter, lock, QuorIcons::lock, QuorMetrics::kIconSize, QuorColors::muted());
    }
    painter->restore();
}

// ---- ReplyTemplatesPage ------------------------------------------------------

ReplyTemplatesPage::ReplyTemplatesPage(ApiCall api, std::function<void()> onClose, bool personal, QWidget *parent)
    : QWidget(parent)
    , api_(api.boundTo(this))
    , onClose_(std::move(onClose))
    , personal_(personal)
    , visibility_(personal ? kPagePersonal : kPageShared)
{
    // The order below matters: the list and the editor are built before retranslate() and
    // render(), which reach into both through member pointers.
    setObjectName(QStringLiteral("reply-templates-page"));
    setAutoFillBackground(true);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(TemplatesPageMetrics::kPadding);
    column_ = new QWidget(this);
    column_->setMaximumWidth(TemplatesPageMetrics::kMaxWidth);
    // Centred: the room beyond the column's width goes to both sides.
    outer->addStretch(0);
    outer->addWidget(column_, 1);
    outer->addStretch(0);
    auto *rows = new QVBoxLayout(column_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(TemplatesPageMetrics::kSpacing);

    // Header.
    auto *header = new QHBoxLayout;
    back_ = new QuorButton(QuorButtonKind::quiet);
    back_->setObjectName(QStringLiteral("reply-templates-back"));
    back_->setLeadingIcon(QuorIcons::arrowBack, QuorMetrics::kLargeIconSize);
    back_->setPadding(QuorMetrics::kIconButtonPadding);
    back_->setTooltip(QuorText("Back"));
    back_->setAccessibleLabel(QuorText("Back"));
    // This action stays set during a save, unlike those render() switches off; back() itself
    // returns at once while saving_ is set.
    back_->setOnPressed([this] { quiet_task::spawn(this, back(), "Leaving reply templates"); });
    header->addWidget(back_);
    title_ = new QuorLabel(personal ? QuorText("My templates") : QuorText("Reply templates"), 20, QFont::Bold,
                           QuorColorRole::ink, column_);
    title_->setObjectName(QStringLiteral("reply-templates-title"));
    header->addWidget(title_, 1);
    cancel_ = new QuorButton(QuorText("Cancel"), QuorButtonKind::secondary);
    cancel_->setObjectName(QStringLiteral("reply-templates-cancel"));
    header->addWidget(cancel_);
    save_ = new QuorButton(QuorText("Save"), QuorButtonKind::primary);
    save_->setObjectName(QStringLiteral("reply-templates-save"));
    header->addWidget(save_);
    new_ = new QuorButton(QuorText("New reply template"), QuorButtonKind::primary);
    new_->setObjectName(QStringLiteral("reply-templates-new"));
    new_->setLeadingIcon(QuorIcons::add);
    header->addWidget(new_);
    rows->addLayout(header);

    // Shared / personal tabs.
    tabs_ = new QWidget(column_);
    auto *tabRow = new QHBoxLayout(tabs_);
    tabRow->setContentsMargins(0, 0, 0, 0);
    for (const auto &[value, label] :
         QList<QPair<QString, const char *>>{{kPageShared, "Shared"}, {kPagePersonal, "Personal"}}) {
        // The value is copied into the lambda, as the list the loop runs over is gone by the time
        // the button is pressed.
        auto *button = new QuorButton(QuorText(label), QuorButtonKind::secondary,
                                      [this, v = value] { quiet_task::spawn(this, switchTab(v), "Switching tab"); });
        button->setObjectName(QStringLiteral("reply-templates-tab-") + value);
        tabRow->addWidget(button);
        tabButtons_.append({value, button});
    }
    tabRow->addStretch(1);
    rows->addWidget(tabs_);

    errorLabel_ = new QuorLabel({}, QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::danger, column_);
    errorLabel_->setObjectName(QStringLiteral("reply-templates-error"));
    errorLabel_->setMaxLines(0);
    rows->addWidget(errorLabel_);
    noticeLabel_ = new QuorLabel({}, QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::successInk, column_);
    noticeLabel_->setObjectName(QStringLiteral("reply-templates-notice"));
    rows->addWidget(noticeLabel_);

    // The order of the three pages is fixed: render() selects them by index, 0 for the spinner, 1
    // for the list and 2 for the editor.
    stack_ = new QStackedWidget(column_);
    auto *spinnerPage = new QWidget;
    auto *spinnerLayout = new QVBoxLayout(spinnerPage);
    spinner_ = new QuorSpinner(QuorMetrics::kSpinnerSize, spinnerPage);
    spinnerLayout->addWidget(spinner_, 0, Qt::AlignCenter);
    stack_->addWidget(spinnerPage);
    stack_->addWidget(buildList());
    stack_->addWidget(buildEditor());
    rows->addWidget(stack_, 1);

    retranslate();
    render();
    // Started last because the coroutine runs at once up to its first wait, and its later render()
    // needs the complete set of widgets.
    quiet_task::spawn(this, load(), "Loading reply templates");
}

ReplyTemplatesPage::~ReplyTemplatesPage() = default;

QWidget *ReplyTemplatesPage::buildList()
{
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(TemplatesPageMetrics::kSpacing);
    filterRow_ = new QBoxLayout(QBoxLayout::LeftToRight);
    filterRow_->setSpacing(TemplatesPageMetrics::kSpacing);
    search_ = new QuorField(QuorText("Find a template…"), list);
    search_->setObjectName(QStringLiteral("reply-templates-search"));
    search_->setShowLabel(false);
    // Searching sends no request: the templates already loaded are matched again on each change of
    // the text.
    search_->setOnChanged([this](const QString &) { refilter(); });
    filterRow_->addWidget(search_, 1);
    projectFilter_ = new QuorSelect(list);
    projectFilter_->setObjectName(QStringLiteral("reply-templates-project-filter"));
    projectFilter_->setAccessibleLabel(QuorText("All available projects"));
    projectFilter_->setOnChanged([this](const QVariant &value) { setProjectFilter(value.toString()); });
    filterRow_->addWidget(projectFilter_);
    column->addLayout(filterRow_);

    cards_ = new QListView(list);
    cards_->setObjectName(QStringLiteral("reply-templates-cards"));
    cardModel_ = new ReplyTemplateCardModel(cards_);
    cards_->setModel(cardModel_);
    // The delegate reads cardWidth_ through the page, where arrange() keeps it. It is owned by the
    // list view, itself a descendant of the page, so the captured pointer stays good.
    cards_->setItemDelegate(new ReplyTemplateCardDelegate([this] { return cardWidth_; }, cards_));
    cards_->setFlow(QListView::LeftToRight);
    cards_->setWrapping(true);
    cards_->setResizeMode(QListView::Adjust);
    // The list puts this on each side of a card: one gap between two.
    cards_->setSpacing(TemplatesPageMetrics::kCardGap / 2);
    cards_->setFrameShape(QFrame::NoFrame);
    cards_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cards_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    cards_->setMouseTracking(true);
    cards_->viewport()->setAutoFillBackground(false);
    // Mouse and keyboard both end here. The card is copied out of the model before choose() runs,
    // so a later reset of the model cannot change which template is opened.
    const auto open = [this](const QModelIndex &index) {
        if (index.isValid() && !saving_)
            quiet_task::spawn(this, choose(cardModel_->templateAt(index.row())), "Opening a reply template");
    };
    connect(cards_, &QListView::clicked, this, open);
    connect(cards_, &QListView::activated, this, open);
    column->addWidget(cards_, 1);

    empty_ = new QuorLabel(QuorText("No reply templates yet"), QuorMetrics::kControlTextSize, QFont::Normal,
                           QuorColorRole::muted, list);
    empty_->setObjectName(QStringLiteral("reply-templates-empty"));
    column->addWidget(empty_);
    column->addStretch(0);
    return list;
}

QWidget *ReplyTemplatesPage::buildEditor()
{
    editorArea_ = new QScrollArea;
    editorArea_->setWidgetResizable(true);
    editorArea_->setFrameShape(QFrame::NoFrame);
    auto *holder = new QWidget;
    workspace_ = new QBoxLayout(QBoxLayout::TopToBottom, holder);
    workspace_->setContentsMargins(0, 0, 0, 0);
    workspace_->setSpacing(TemplatesPageMetrics::kPreviewGap);

    auto *editorColumn = new QWidget(holder);
    auto *editorRows = new QVBoxLayout(editorColumn);
    editorRows->setContentsMargins(0, 0, 0, 0);
    editorRows->setSpacing(TemplatesPageMetrics::kEditorGap);

    editor_ = new QuorSection(QuorText("New reply template"), editorColumn);
    editor_->setObjectName(QStringLiteral("reply-template-editor"));
    fieldsRow_ = new QBoxLayout(QBoxLayout::LeftToRight);
    fieldsRow_->setSpacing(TemplatesPageMetrics::kSpacing);
    name_ = new QuorField(QuorText("Template name"), editor_);
    name_->setObjectName(QStringLiteral("reply-template-name"));
    name_->setMaxLength(reply_templates::kNameMaxLength);
    // Typing goes through renderEditor() and not render(), so a keystroke does not filter and lay
    // out the cards again.
    name_->setOnChanged([this](const QString &) { renderEditor(); });
    fieldsRow_->addWidget(name_, 1);
    shortcut_ = new QuorField(QuorText("Shortcut"), editor_);
    shortcut_->setObjectName(QStringLiteral("reply-template-shortcut"));
    shortcut_->setMaxLength(reply_templates::kShortcutMaxLength);
    shortcut_->setOnChanged([this](const QString &) { renderEditor(); });
    fieldsRow_->addWidget(shortcut_, 1);
    editor_->addLayout(fieldsRow_);

    projectRow_ = new QBoxLayout(QBoxLayout::LeftToRight);
    projectRow_->setSpacing(TemplatesPageMetrics::kSpacing);
    auto *previewColumn = new QVBoxLayout;
    previewColumn->addWidget(caption(QuorText("Preview project"), editor_));
    previewSelect_ = new QuorSelect(editor_);
    previewSelect_->setObjectName(QStringLiteral("reply-template-preview-project"));
    previewSelect_->setAccessibleLabel(QuorText("Preview project"));
    previewSelect_->setOnChanged([this](const QVariant &value) { setPreviewProject(value.toString()); });
    previewColumn->addWidget(previewSelect_);
    projectRow_->addLayout(previewColumn, 1);
    auto *visibilityColumn = new QVBoxLayout;
    visibilityColumn->addWidget(caption(QuorText("Visibility"), editor_));
    auto *visibilityRow = new QHBoxLayout;
    for (const auto &[value, label] :
         QList<QPair<QString, const char *>>{{kPageShared, "Shared"}, {kPagePersonal, "Personal"}}) {
        // On a personal page the shared choice is left out altogether, and switchTab() refuses to
        // act there, so visibility_ keeps the personal value it was constructed with.
        if (personal_ && value == kPageShared)
            continue;
        auto *button = new QuorButton(QuorText(label), QuorButtonKind::secondary);
        button->setObjectName(QStringLiteral("reply-template-visibility-") + value);
        visibilityRow->addWidget(button);
        visibilityButtons_.append({value, button});
    }
    visibilityRow->addStretch(1);
    visibilityColumn->addLayout(visibilityRow);
    projectRow_->addLayout(visibilityColumn, 1);
    editor_->addLayout(projectRow_);

    appliesTo_ = new QuorButton(QuorButtonKind::quiet);
    appliesTo_->setObjectName(QStringLiteral("reply-template-applies-to"));
    editor_->addWidget(appliesTo_);

    auto *replyHeader = new QHBoxLayout;
    replyHeader->addWidget(new QuorLabel(QuorText("Reply text"), QuorMetrics::kControlTextSize, QFont::Bold,
                                         QuorColorRole::ink, editor_),
                           1);
    insertVariable_ = new QuorButton(QuorText("Insert variable"), QuorButtonKind::quiet);
    insertVariable_->setObjectName(QStringLiteral("reply-template-insert-variable"));
    insertVariable_->setLeadingIcon(QuorIcons::add);
    replyHeader->addWidget(insertVariable_);
    editor_->addLayout(replyHeader);

    reply_ = new QuorField(QuorText("Reply text"), editor_);
    reply_->setObjectName(QStringLiteral("reply-template-text"));
    reply_->setShowLabel(false);
    reply_->setDescription(QuorText("The operator can edit this text before sending."));
    reply_->setLines(TemplatesPageMetrics::kReplyMinLines, TemplatesPageMetrics::kReplyMaxLines);
    // The preview panel is created further down, after this field, hence the test for null.
    reply_->setOnChanged([this](const QString &text) {
        if (preview_)
            preview_->setContent(text);
        renderEditor();
    });
    highlighter_ = new TemplateTextController(reply_->textEdit());
    // Lets eventFilter() notice the first time the operator enters the text, which decides where
    // addVariable() puts a tag.
    reply_->textEdit()->installEventFilter(this);
    editor_->addWidget(reply_);

    delete_ = new QuorButton(QuorText("Delete"), QuorButtonKind::danger);
    delete_->setObjectName(QStringLiteral("reply-template-delete"));
    editor_->addWidget(delete_);
    editorRows->addWidget(editor_);

    variablesSection_ = new QuorSection(QuorText("Project variables"), editorColumn);
    variablesSection_->setObjectName(QStringLiteral("reply-template-variables"));
    auto *variablesNote = new QuorLabel(
        QuorText("Values are resolved when inserting the template into a conversation."), QuorMetrics::kSmallTextSize,
        QFont::Normal, QuorColorRole::muted, variablesSection_);
    variablesNote->setMaxLines(0);
    variablesSection_->addWidget(variablesNote);
    variableList_ = new QListView(variablesSection_);
    variableList_->setObjectName(QStringLiteral("reply-template-variable-list"));
    variableModel_ = new TemplateVariableModel(variableList_);
    variableList_->setModel(variableModel_);
    variableList_->setItemDelegate(new TemplateVariableDelegate(variableList_));
    variableList_->setFrameShape(QFrame::NoFrame);
    variableList_->setMouseTracking(true);
    variableList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list never scrolls by itself: renderEditor() makes it as tall as its rows, and the
    // surrounding scroll area moves the editor as a whole.
    variableList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    variableList_->viewport()->setAutoFillBackground(false);
    const auto add = [this](const QModelIndex &index) {
        if (index.isValid() && !saving_)
            addVariable(index.data(TemplateVariableModel::KeyRole).toString());
    };
    connect(variableList_, &QListView::clicked, this, add);
    connect(variableList_, &QListView::activated, this, add);
    variablesSection_->addWidget(variableList_);
    editorRows->addWidget(variablesSection_);
    editorRows->addStretch(1);
    workspace_->addWidget(editorColumn, TemplatesPageMetrics::kEditorStretch);

    // Created after the fields and the variable list because its callback runs renderEditor(),
    // which touches them. The callback is how catalog_ gets filled: the page does not request the
    // variables itself. The two empty strings are the project and the text until fill() sets them.
    preview_ = new TemplatePreviewPanel(
        api_, QString(), QString(),
        [this](const TemplateVariableCatalog &catalog) {
            catalog_ = catalog;
            renderEditor();
        },
        holder);
    workspace_->addWidget(preview_, TemplatesPageMetrics::kPreviewStretch, Qt::AlignTop);
    editorArea_->setWidget(holder);
    return editorArea_;
}

// ---- state -------------------------------------------------------------------

reply_templates::TemplateDraft ReplyTemplatesPage::draft() const
{
    // Reads the texts from the fields and the rest from the page's state, so it reflects what the
    // operator sees at this moment. save() and dirty() both build on it, which keeps what is
    // compared and what is sent the same.
    reply_templates::TemplateDraft draft;
    draft.title = name_->text();
    draft.shortcut = shortcut_->text();
    draft.content = reply_->text();
    draft.visibility = visibility_;
    draft.scope = scope_;
    draft.projectIds = projectIds_;
    return draft;
}

bool ReplyTemplatesPage::dirty() const
{
    // Compares contents instead of remembering that a key was pressed: typing a letter and
    // deleting it again leaves the draft unchanged and raises no question. Outside the editor it
    // is false, even though the fields still hold the text of the last edit.
    return editing_ && reply_templates::snapshot(draft()) != baseline_;
}

QList<TemplateVariable> ReplyTemplatesPage::variables() const
{
    return reply_templates::offeredVariables(catalog_);
}

int ReplyTemplatesPage::columnCount() const
{
    // The same function and width that arrange() uses, so the count agrees with the grid.
    return reply_templates::pageColumns(column_->width());
}

QStringList ReplyTemplatesPage::shownIds() const
{
    QStringList ids;
    for (int row = 0; row < cardModel_->rowCount(); ++row)
        ids.append(cardModel_->templateAt(row).id);
    return ids;
}

QuorButton *ReplyTemplatesPage::tabButton(const QString &visibility) const
{
    for (const auto &[value, button] : tabButtons_) {
        if (value == visibility)
            return button;
    }
    return nullptr;
}

QCoro::Task<> ReplyTemplatesPage::load()
{
    // The page can be closed while a request is out. Each wait is followed by a check of this
    // pointer before a member is touched.
    QPointer<ReplyTemplatesPage> self(this);
    // Both requests leave before either is awaited. Each list that arrives
    // is shown, so a failure of the other only adds its error beside it.
    QCoro::Task<QJsonValue> templates = api_(QStringLiteral("/reply-templates?supports_variables=1"),
                                             QStringLiteral("GET"), std::nullopt);
    QCoro::Task<QJsonValue> projects = api_(QStringLiteral("/reply-templates/projects"), QStringLiteral("GET"),
                                            std::nullopt);
    // Results are gathered in locals and reach the page only after both waits. An empty optional
    // means that request failed, which is different from a reply with no entries: that one does
    // replace the old list.
    std::optional<QString> failure;
    std::optional<QList<ReplyTemplate>> loaded;
    std::optional<QList<TemplateProject>> loadedProjects;
    try {
        const QJsonValue templateReply = co_await std::move(templates);
        loaded = ReplyTemplate::listFromJson(templateReply);
    } catch (const std::exception &error) {
        failure = reply_templates::templateError(error);
    } catch (...) {
        failure = i18n::t("Please try again");
    }
    if (!self)
        co_return;
    try {
        const QJsonValue projectReply = co_await std::move(projects);
        loadedProjects = TemplateProject::listFromJson(projectReply);
    } catch (const std::exception &error) {
        // The first failure is kept, so when both requests fail the operator reads the one about
        // the templates.
        if (!failure)
            failure = reply_templates::templateError(error);
    } catch (...) {
        if (!failure)
            failure = i18n::t("Please try again");
    }
    if (!self)
        co_return;
    if (failure)
        error_ = *failure;
    // After a failed request the list from the last successful load stays in place beside the
    // error.
    if (loaded)
        templates_ = std::move(*loaded);
    if (loadedProjects)
        projects_ = std::move(*loadedProjects);
    // Nothing here sets loading_ back to true, so a reload after saving or deleting keeps the
    // current view on screen instead of returning to the spinner.
    loading_ = false;
    render();
}

QCoro::Task<bool> ReplyTemplatesPage::canLeave()
{
    // Answers at once when there is nothing to lose. Otherwise true means the operator gave up the
    // changes; the draft is not saved from here, and discarding it is left to the caller.
    if (!dirty())
        co_return true;
    co_return co_await confirm(this, QuorText("Unsaved changes"), QuorText("Save changes or discard this draft."),
                               QuorText("Discard changes"), QuorButtonKind::danger,
                               QStringLiteral("reply-templates-unsaved"));
}

// Opens a template in the editor, or an empty draft when given none, which is how the "New reply
// template" button calls it.
QCoro::Task<> ReplyTemplatesPage::choose(std::optional<ReplyTemplate> replyTemplate)
{
    if (saving_)
        co_return;
    QPointer<ReplyTemplatesPage> self(this);
    const bool leave = co_await canLeave();
    if (!self || !leave)
        co_return;
    fill(std::move(replyTemplate));
}

QCoro::Task<> ReplyTemplatesPage::cancelEdit()
{
    // There is no test of saving_ here, unlike in the other entry points: render() takes the
    // action off the button while a save runs. Another caller would have to check for itself.
    QPointer<ReplyTemplatesPage> self(this);
    const bool leave = co_await canLeave();
    if (!self || !leave)
        co_return;
    // The fields keep their texts and edited_ its template; that does no harm, as dirty() looks at
    // editing_ first and fill() overwrites both on the next opening.
    editing_ = false;
    render();
}

QCoro::Task<> ReplyTemplatesPage::back()
{
    if (saving_)
        co_return;
    QPointer<ReplyTemplatesPage> self(this);
    const bool leave = co_await canLeave();
    if (!self || !leave)
        co_return;
    // Goes back one level at a time: the first press leaves the editor for the list, and a press
    // on the list closes the page.
    if (editing_) {
        editing_ = false;
        render();
    } else if (onClose_) {
        // The last step on purpose: nothing after it reads the page, which the handler may be
        // taking down.
        onClose_();
    }
}

QCoro::Task<> ReplyTemplatesPage::switchTab(QString visibility)
{
    if (saving_ || personal_)
        co_return;
    QPointer<ReplyTemplatesPage> self(this);
    const bool leave = co_await canLeave();
    if (!self || !leave)
        co_return;
    // No request is needed, since templates_ holds both kinds and render() filters them again for
    // the new tab.
    visibility_ = visibility;
    editing_ = false;
    edited_.reset();
    render();
}

// Makes the given template, or an empty draft, the one being edited. save() uses it too, to
// continue with the stored record. It asks no question, so callers must have settled unsaved
// changes first.
void ReplyTemplatesPage::fill(std::optional<ReplyTemplate> replyTemplate)
{
    edited_ = std::move(replyTemplate);
    // Cleared before the panel is given its project further down; clearing it afterwards could
    // throw away a catalog the panel had just reported.
    catalog_ = {};
    previewProject_ = reply_templates::previewProjectFor(edited_, filter_, projects_);
    const reply_templates::TemplateDraft draft = reply_templates::draftOf(edited_.value_or(ReplyTemplate()),
                                                                          visibility_);
    name_->setText(draft.title);
    shortcut_->setText(draft.shortcut);
    reply_->setText(draft.content);
    // Opening another template forgets that the operator had been in the text, unless the field
    // has the focus right now. Choosing a variable straight after opening therefore appends it,
    // while after a click into the text it goes to the caret.
    replyFocused_ = reply_->textEdit()->hasFocus();
    scope_ = draft.scope;
    projectIds_ = draft.projectIds;
    editing_ = true;
    notice_.clear();
    error_.clear();
    // Must follow the assignments of the fields, scope_ and projectIds_, since it is built from
    // them. It reads the widgets and not the local draft, so a text the fields altered while
    // taking it does not count as an edit. The "this->" is needed because the local variable hides
    // the method.
    baseline_ = reply_templates::snapshot(this->draft());
    preview_->setProjectId(previewProject_);
    preview_->setContent(draft.content);
    render();
}

void ReplyTemplatesPage::setPreviewProject(const QString &projectId)
{
    previewProject_ = projectId;
    // The variables of the former project must not be offered for the new one, so the list stays
    // empty until the panel reports a catalog.
    catalog_ = {};
    preview_->setProjectId(projectId);
    renderEditor();
}

QCoro::Task<> ReplyTemplatesPage::save()
{
    if (saving_)
        co_return;
    QPointer<ReplyTemplatesPage> self(this);
    // Set before the first wait, so a second press finds it and returns. The render() below
    // disables the fields as well, which keeps the text on screen equal to the text being sent.
    saving_ = true;
    error_.clear();
    notice_.clear();
    render();
    const QJsonObject body = reply_templates::templateBody(draft(), edited_);
    // edited_ decides between changing and creating: with a template open the request is a PUT to
    // its own address, otherwise a POST to the collection. The id is percent-encoded so that it
    // stays one path segment: "a/b" becomes "a%2Fb".
    const QString path = edited_
        ? QStringLiteral("/reply-templates/") + QString::fromLatin1(QUrl::toPercentEncoding(edited_->id))
        : QStringLiteral("/reply-templates");
    const QString method = edited_ ? QStringLiteral("PUT") : QStringLiteral("POST");
    std::optional<QString> failure;
    QString savedId;
    try {
        const QJsonValue reply = co_await api_(path, method, QJsonValue(body));
        savedId = reply_templates::savedTemplateId(reply);
    } catch (const std::exception &error) {
        failure = reply_templates::templateError(error);
    } catch (...) {
        failure = i18n::t("Please try again");
    }
    if (!self)
        co_return;
    if (failure) {
        error_ = *failure;
    } else {
        // The list is fetched again instead of being patched, so the editor continues from the
        // record as the service now holds it. saving_ stays set throughout, and the render()
        // inside load() leaves the controls disabled.
        co_await load();
        if (!self)
            co_return;
        for (const ReplyTemplate &record : std::as_const(templates_)) {
            if (record.id == savedId) {
                // Gives edited_ the stored record and takes a new baseline, so the page is no
                // longer dirty and a further save of a new template is a PUT, not a second POST.
                // The loop may read templates_ here because fill() works on a copy and leaves that
                // list alone.
                fill(record);
                // Has to come after fill(), which clears the notice.
                notice_ = i18n::t("Saved");
                break;
            }
        }
    }
    saving_ = false;
    render();
}

QCoro::Task<> ReplyTemplatesPage::remove()
{
    if (!edited_ || saving_)
        co_return;
    QPointer<ReplyTemplatesPage> self(this);
    // A copy, so the id and revision sent are those of the template the question named, whatever
    // happens to edited_ during the waits.
    const ReplyTemplate target = *edited_;
    const bool confirmed = co_await confirm(this, QuorText("Delete reply template?"), QuorText::literal(target.title),
                                            QuorText("Delete"), QuorButtonKind::danger,
                                            QStringLiteral("reply-template-delete-confirm"));
    if (!self || !confirmed)
        co_return;
    saving_ = true;
    render();
    // A template without a revision sends an explicit null. Inserting an undefined value into a
    // QJsonObject would drop the key, and the body would not mention the revision at all.
    const QJsonObject body{
        {QStringLiteral("revision"), target.revision.isUndefined() ? QJsonValue(QJsonValue::Null) : target.revision}};
    std::optional<QString> failure;
    try {
        co_await api_(QStringLiteral("/reply-templates/") + QString::fromLatin1(QUrl::toPercentEncoding(target.id)),
                      QStringLiteral("DELETE"), QJsonValue(body));
    } catch (const std::exception &error) {
        failure = reply_templates::templateError(error);
    } catch (...) {
        failure = i18n::t("Please try again");
    }
    if (!self)
        co_return;
    if (failure) {
        error_ = *failure;
    } else {
        // The editor is closed before the reload, so no draft of the deleted template is left to
        // save. Its card can still be listed until load() is done; as saving_ remains set, the
        // cards are disabled and it cannot be opened.
        edited_.reset();
        editing_ = false;
        notice_ = i18n::t("Deleted");
        render();
        co_await load();
        if (!self)
            co_return;
    }
    saving_ = false;
    render();
}

// Puts the tag for a key into the reply text, from the variable list or from the dialog. The
// offsets are positions in the QString, which QTextCursor counts in the same way.
void ReplyTemplatesPage::addVariable(const QString &key)
{
    QPlainTextEdit *edit = reply_->textEdit();
    const QTextCursor cursor = edit->textCursor();
    // A field the operator has not been in has no selection: the tag goes
    // at the end.
    const EditingValue value{edit->toPlainText(), replyFocused_ ? cursor.selectionStart() : -1,
                             replyFocused_ ? cursor.selectionEnd() : -1, -1, -1};
    try {
        // Throws when the text would become too long. That happens before setText(), so the field
        // then keeps its text and caret and only the error appears.
        const EditingValue next = reply_templates::insertReplyTemplate(value, QStringLiteral("{{%1}}").arg(key));
        reply_->setText(next.text);
        // The cursor is fetched again because the one read above belongs to the text before the
        // replacement. Setting it puts the caret where the insertion ended, so a second variable
        // follows the first.
        QTextCursor caret = edit->textCursor();
        caret.setPosition(next.selectionEnd);
        edit->setTextCursor(caret);
        // Passed on explicitly, so the preview is right whether or not setText() reports a change
        // to the field's handler.
        preview_->setContent(next.text);
    } catch (const FormatException &) {
        error_ = i18n::t(QString::fromLatin1(reply_templates::kTooLongMessage));
    }
    render();
}

QCoro::Task<> ReplyTemplatesPage::insertVariable()
{
    QPointer<ReplyTemplatesPage> self(this);
    QuorDialog *dialog = dialogOver(this, QuorText("Insert variable"),
                                    QStringLiteral("reply-template-variable-dialog"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    // Shared between the buttons and this coroutine, as the buttons belong to the dialog and must
    // not point into the coroutine's frame.
    auto chosen = std::make_shared<QString>();
    // Taken once, when the dialog opens: a catalog that arrives while it is open does not add
    // buttons to it.
    const QList<TemplateVariable> offered = variables();
    if (offered.isEmpty()) {
        auto *none = new QuorLabel(QuorText("Select a project to preview variables."), QuorMetrics::kControlTextSize,
                                   QFont::Normal, QuorColorRole::muted, body);
        none->setMaxLines(0);
        column->addWidget(none);
    }
    for (const TemplateVariable &variable : offered) {
        const QString key = variable.key;
        // The key is stored before accept(), which ends the wait below; the other way round the
        // coroutine could resume and find it empty.
        auto *row = new QuorButton(QuorText::literal(QStringLiteral("{{%1}} · %2").arg(key, i18n::t(variable.label))),
                                   QuorButtonKind::quiet, [dialog, chosen, key] {
                                       *chosen = key;
                                       dialog->accept();
                                   });
        row->setObjectName(QStringLiteral("reply-template-variable-") + key);
        column->addWidget(row);
    }
    dialog->setBody(body);
    const bool picked = co_await accepted(dialog);
    // The dialog took the focus, yet the caret is not lost: the text field keeps its cursor, and
    // replyFocused_ is not cleared when the focus leaves.
    if (self && picked && !chosen->isEmpty())
        addVariable(*chosen);
}

QCoro::Task<> ReplyTemplatesPage::editApplicability()
{
    QPointer<ReplyTemplatesPage> self(this);
    struct Choice
    {
        QString scope;
        QStringList ids;
    };
    // The dialog works on this copy, so leaving it without "Apply" changes nothing on the page. It
    // is shared because the handlers of the controls outlive the statements that create them.
    auto copy = std::make_shared<Choice>(Choice{scope_, projectIds_});
    QuorDialog *dialog = dialogOver(this, QuorText("Project access"), QStringLiteral("reply-template-access"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    auto *scope = new QuorSelect(body);
    scope->setObjectName(QStringLiteral("reply-template-access-scope"));
    scope->setAccessibleLabel(QuorText("Project access"));
    scope->setOptions({{QVariant(kPageAll), QuorText("All available projects")},
                       {QVariant(kSelected), QuorText("Selected projects")}});
    scope->setValue(QVariant(copy->scope));
    column->addWidget(scope);
    QList<QuorCheck *> checks;
    auto *apply = new QuorButton(QuorText("Apply"), QuorButtonKind::primary);
    apply->setObjectName(QStringLiteral("reply-template-access-apply"));
    // Declared before the checks, whose handlers call it, and filled only after the loop, because
    // it captures the finished list of checks by value. Filled earlier, it would miss the checks
    // added later.
    const auto update = std::make_shared<std::function<void()>>();
    for (const TemplateProject &project : std::as_const(projects_)) {
        const QString id = project.id;
        // Only loaded projects get a check. An id in the template that is not among them stays in
        // the copy unseen and is handed back by "Apply".
        auto *check = new QuorCheck(QuorText::literal(project.name), copy->ids.contains(id), {}, body);
        check->setObjectName(QStringLiteral("reply-template-access-") + id);
        // Ids are kept in the order they were ticked, without duplicates. Ticking p3 and then p2
        // gives p3, p2, and the first one matters below.
        check->setOnChanged([copy, check, id, update](bool on) {
            if (on && !copy->ids.contains(id))
                copy->ids.append(id);
            else if (!on)
                copy->ids.removeAll(id);
            check->setValue(on);
            (*update)();
        });
        column->addWidget(check);
        checks.append(check);
    }
    *update = [copy, apply, dialog, checks] {
        const bool selected = copy->scope == kSelected;
        for (QuorCheck *check : checks)
            quorvia_ui::setShown(check, selected);
        // A selection of no projects cannot be applied: the button loses its action until a
        // project is ticked or the scope goes back to all projects. The ticks themselves stay in
        // the copy while the checks are hidden.
        if (selected && copy->ids.isEmpty())
            apply->setOnPressed({});
        else
            apply->setOnPressed([dialog] { dialog->accept(); });
    };
    scope->setOnChanged([copy, scope, update](const QVariant &value) {
        copy->scope = value.toString();
        scope->setValue(value);
        (*update)();
    });
    (*update)();
    dialog->setBody(body);
    auto *cancel = new QuorButton(QuorText("Cancel"), QuorButtonKind::secondary, [dialog] { dialog->reject(); });
    cancel->setObjectName(QStringLiteral("reply-template-access-cancel"));
    dialog->setActions({cancel, apply});
    const bool applied = co_await accepted(dialog);
    if (!self || !applied)
        co_return;
    scope_ = copy->scope;
    projectIds_ = copy->ids;
    // The preview must use a project the template applies to. If p1 was previewed and p3, p2 are
    // now selected, it moves to p3; if p1 is among them, it stays. A change back to all projects
    // leaves it alone.
    if (scope_ == kSelected && !projectIds_.contains(previewProject_))
        setPreviewProject(projectIds_.value(0));
    render();
}

void ReplyTemplatesPage::setProjectFilter(const QString &projectId)
{
    // An empty id stands for all projects. The filter also reaches the editor: fill() passes it on
    // when it picks the preview project.
    filter_ = projectId;
    projectFilter_->setValue(QVariant(filter_));
    refilter();
}

// ---- view --------------------------------------------------------------------

void ReplyTemplatesPage::refilter()
{
    // The one place that decides which cards are shown, from the search text, the tab and the
    // project filter together. The order of templates_ is kept.
    QList<ReplyTemplate> shown;
    for (const ReplyTemplate &record : std::as_const(templates_)) {
        if (reply_templates::matchesPage(record, search_->text(), visibility_, filter_))
            shown.append(record);
    }
    cardModel_->setTemplates(std::move(shown), projects_);
    // Exactly one of the two is shown. The note also appears when templates exist but none matches
    // the filters.
    quorvia_ui::setShown(empty_, cardModel_->rowCount() == 0);
    quorvia_ui::setShown(cards_, cardModel_->rowCount() > 0);
    arrange();
}

void ReplyTemplatesPage::render()
{
    const bool enabled = !saving_;
    quorvia_ui::setShown(cancel_, editing_);
    quorvia_ui::setShown(save_, editing_);
    quorvia_ui::setShown(new_, !editing_);
    // While a save runs the buttons stay visible and only lose their actions, so the header does
    // not jump. The save's final render() gives the actions back.
    cancel_->setOnPressed(enabled ? QuorAction([this] { quiet_task::spawn(this, cancelEdit(), "Closing the editor"); })
                                  : QuorAction());
    save_->setOnPressed(enabled ? QuorAction([this] { quiet_task::spawn(this, save(), "Saving a reply template"); })
                                : QuorAction());
    new_->setOnPressed(enabled
                           ? QuorAction([this] { quiet_task::spawn(this, choose(std::nullopt), "New reply template"); })
                           : QuorAction());

    quorvia_ui::setShown(tabs_, !personal_ && !editing_);
    for (const auto &[value, button] : std::as_const(tabButtons_))
        button->setSelected(value == visibility_);

    errorLabel_->setText(QuorText::literal(error_));
    quorvia_ui::setShown(errorLabel_, !error_.isEmpty());
    noticeLabel_->setText(QuorText::literal(notice_));
    quorvia_ui::setShown(noticeLabel_, !notice_.isEmpty());

    // Until the first load is over there is nothing to filter or edit, so the rest is skipped. The
    // header, the tabs and the two messages above are already up to date by then.
    if (loading_) {
        stack_->setCurrentIndex(0);
        return;
    }
    stack_->setCurrentIndex(editing_ ? 2 : 1);

    QuorSelect::Options filters{{QVariant(QString()), QuorText("All available projects")}};
    for (const TemplateProject &project : std::as_const(projects_))
        filters.append({QVariant(project.id), QuorText::literal(project.name)});
    // The options are rebuilt each time because a reload may bring other projects; the chosen
    // value is set again after them.
    projectFilter_->setOptions(filters);
    projectFilter_->setValue(QVariant(filter_));
    cards_->setEnabled(enabled);
    refilter();
    renderEditor();
    arrange();
}

// Updates the editor's controls without writing to the text fields, which is why their change
// handlers may call it on each keystroke without disturbing the caret.
void ReplyTemplatesPage::renderEditor()
{
    const bool enabled = !saving_;
    editor_->setTitle(edited_ ? QuorText("Edit reply template") : QuorText("New reply template"));
    name_->setEnabled(enabled);
    shortcut_->setEnabled(enabled);
    reply_->setEnabled(enabled);

    // Offers only the projects the draft applies to, the same rule editApplicability() keeps when
    // it moves the preview. The empty entry stands for no project.
    QuorSelect::Options options{{QVariant(QString()), QuorText("Select a project")}};
    for (const TemplateProject &project : std::as_const(projects_)) {
        if (scope_ == kSelected && !projectIds_.contains(project.id))
            continue;
        options.append({QVariant(project.id), QuorText::literal(project.name)});
    }
    previewSelect_->setOptions(options);
    previewSelect_->setValue(QVariant(previewProject_));
    previewSelect_->setEnabled(enabled);

    for (const auto &[value, button] : std::as_const(visibilityButtons_)) {
        button->setSelected(value == visibility_);
        // The handler reads its captured value before it calls renderEditor(), because that call
        // puts a new handler in place of the one running.
        if (enabled)
            button->setOnPressed([this, v = value] {
                visibility_ = v;
                renderEditor();
            });
        else
            button->setOnPressed({});
    }

    // The count tells the operator how far the template reaches without opening the dialog: two
    // ids give "Applies to: Selected projects (2)".
    const QString applies = scope_ == kSelected
        ? i18n::t("Selected projects") + QStringLiteral(" (%1)").arg(projectIds_.size())
        : i18n::t("All available projects");
    appliesTo_->setLabel(QuorText::literal(i18n::t("Applies to") + QStringLiteral(": ") + applies));
    appliesTo_->setOnPressed(
        enabled ? QuorAction([this] { quiet_task::spawn(this, editApplicability(), "Project access"); })
                : QuorAction());
    insertVariable_->setOnPressed(
        enabled ? QuorAction([this] { quiet_task::spawn(this, insertVariable(), "Inserting a variable"); })
                : QuorAction());
    // A new draft has nothing stored to delete; the button appears once a save has given the draft
    // its record.
    quorvia_ui::setShown(delete_, edited_.has_value());
    delete_->setOnPressed(enabled
                              ? QuorAction([this] { quiet_task::spawn(this, remove(), "Deleting a reply template"); })
                              : QuorAction());

    variableModel_->setVariables(variables());
    // Shows all rows without a scroll bar: five variables at a row height of 32 take 160 pixels,
    // and none take 0. This holds only while the list has no spacing or frame and the delegate
    // returns that same height.
    variableList_->setFixedHeight(variableModel_->rowCount() * TemplatesPageMetrics::kVariableRowHeight);
    variableList_->setEnabled(enabled);
}

// Adapts the page to the width of its column. It needs the sizes from a finished layout, so
// resizeEvent() queues it; render() and refilter() call it directly, and repeating it with
// unchanged sizes is cheap.
void ReplyTemplatesPage::arrange()
{
    const int width = column_->width();
    filterRow_->setDirection(width >= TemplatesPageMetrics::kHeaderInRowFrom ? QBoxLayout::LeftToRight
                                                                             : QBoxLayout::TopToBottom);
    if (width >= TemplatesPageMetrics::kHeaderInRowFrom) {
        // A fixed width sets both the minimum and the maximum, so the narrow branch has to release
        // both before the select can fill its own line.
        projectFilter_->setFixedWidth(TemplatesPageMetrics::kFilterWidth);
    } else {
        projectFilter_->setMinimumWidth(0);
        projectFilter_->setMaximumWidth(QWIDGETSIZE_MAX);
    }

    const int columns = reply_templates::pageColumns(width);
    // The room of the cards whether or not the list shows its scroll bar
    // (which would otherwise push the last card of a row to the next).
    const int viewport = cards_->contentsRect().width() - cards_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Half a gap at either edge, one gap between two cards.
    const int available = viewport - TemplatesPageMetrics::kCardGap - 1;
    // Shares the room left after the inner gaps. With a viewport of 913, a gap of 12 and three
    // columns, 900 is available and a card gets (900 - 24) / 3 = 292. The row then takes 3 * 292 +
    // 3 * 12 = 912, one pixel less than there is, so the third card does not wrap. The lower bound
    // of 1 covers a list that has no size yet.
    const int card = std::max(1, (available - TemplatesPageMetrics::kCardGap * (columns - 1)) / columns);
    // Laid out again only when the width really changed, which keeps typing in the search field
    // from causing a second layout each time.
    if (card != cardWidth_) {
        cardWidth_ = card;
        cardModel_->relayout();
    }

    const bool wide = width >= TemplatesPageMetrics::kPreviewBesideFrom;
    workspace_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Measured on the editor section and not on the page: with the preview beside it the section
    // has only part of the width, so a wide window can still call for stacked fields.
    const bool fieldsInRow = editor_->width() >= TemplatesPageMetrics::kFieldsInRowFrom;
    fieldsRow_->setDirection(fieldsInRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    projectRow_->setDirection(fieldsInRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

bool ReplyTemplatesPage::eventFilter(QObject *watched, QEvent *event)
{
    // Set on entry and not cleared on leaving, so a click on a variable, which takes the focus
    // away, still finds the place the operator had in the text. The event is only observed and
    // goes on to the base class.
    if (watched == reply_->textEdit() && event->type() == QEvent::FocusIn)
        replyFocused_ = true;
    return QWidget::eventFilter(watched, event);
}

void ReplyTemplatesPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // After the layout gave the column and the list their sizes.
    QMetaObject::invokeMethod(this, &ReplyTemplatesPage::arrange, Qt::QueuedConnection);
}

void ReplyTemplatesPage::retranslate()
{
    spinner_->setAccessibleName(i18n::t("Loading…"));
    cards_->setAccessibleName(personal_ ? i18n::t("My templates") : i18n::t("Reply templates"));
    variableList_->setAccessibleName(i18n::t("Project variables"));
    // During loading only the accessible names need the new language at once; the render() at the
    // end of load() brings the rest. Afterwards render() also rebuilds the texts put together
    // here, such as the "Applies to" label and the variable rows.
    if (!loading_)
        render();
}
