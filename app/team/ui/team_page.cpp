/*
 * Builds the page that lists an operator team and its pending invitations, together with the
 * dialog that invites someone new. Requests fill two row models; a model reset refits its list,
 * which opens one button widget per row as a persistent editor, while delegates paint the text
 * around those widgets. Button presses start coroutines that send a change and then load the team
 * again, so the rows come from the service's reply rather than from local edits. Flags such as the
 * busy, loaded and load states are shared by these coroutines, and a render step copies them to
 * the widgets after they change. Since a page or dialog can be destroyed during an await, several
 * coroutines hold a guarded pointer and stop when it is null.
 */
#include "team/ui/team_page.h"

#include "foundation/i18n/failure_text.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/page_stack.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/net/api_transport.h"
#include "foundation/net/page_request.h"
#include "team/base/team_log.h"
#include "team/ui/operator_groups.h"
#include "team/ui/project_access_editor.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QScrollArea>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

#include <QCoroSignal>

#include <cmath>
#include <memory>

namespace {

constexpr QuorIcon kFolderIcon{0xe2c7};    // folder
constexpr QuorIcon kPersonAddIcon{0xe7fe}; // person_add

// Takes the first user-perceived character rather than the first QChar, so a surrogate pair or a
// letter with combining marks is not cut in half. " anna" gives "A"; blank text gives an empty
// string, which leaves the avatar circle without a letter.
QString firstGrapheme(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, trimmed);
    const qsizetype end = graphemes.toNextBoundary();
    // The finder answers -1 when there is no further boundary; one code unit is then taken,
    // because left(-1) would return the whole name.
    return trimmed.left(end > 0 ? end : 1).toUpper();
}

// Passed to the member model as its line builder. The order here is the order of painting from top
// to bottom; an empty name still takes up its line, because heights come from the font and not
// from the text.
QList<TeamRowLine> memberLines(const TeamMember &member)
{
    return {{member.name, QuorMetrics::kControlTextSize, QFont::DemiBold, QuorColorRole::ink},
            {member.email, QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted}};
}

QList<TeamRowLine> invitationLines(const TeamInvitation &invitation)
{
    return {{invitation.email, QuorMetrics::kControlTextSize, QFont::DemiBold, QuorColorRole::ink},
            {i18n::t("Expires: {date}", {{QStringLiteral("date"), team_page::expiryText(invitation.expiresAt)}}),
             QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted}};
}

// Measuring in linesHeight() and drawing in paintLines() both get their font here. If one of them
// used another font, row heights and button positions would no longer match the painted text.
QFont lineFont(const TeamRowLine &line)
{
    return quorvia_style::font(line.pixelSize, line.weight);
}

// Fits a list of rows to the height of its rows (at most maxHeight when
// given) and opens every row's buttons.
void teamRowsRefit(QListView *list, int maxHeight)
{
    QAbstractItemModel *model = list->model();
    int height = 0;
    bool opened = false;
    // First pass: give each row its buttons. Rows that already have an open editor are skipped, so
    // a refit after a resize keeps the existing buttons and their focus.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (!list->isPersistentEditorOpen(index)) {
            list->openPersistentEditor(index);
            opened = true;
        }
    }
    // A row's height follows its buttons (they wrap when narrow).
    if (opened)
        list->doItemsLayout();
    // Second pass, after the editors exist: the size hint of a row with buttons below its lines
    // asks the editor for its height, so measuring in the first pass would miss wrapped buttons.
    for (int row = 0; row < model->rowCount(); ++row)
        height += list->sizeHintForRow(row);
    // With rows adding up to 260, a maxHeight of 200 fixes the list at 200 and the rest scrolls; a
    // maxHeight of 0 means no cap and gives 260. An empty list gets height 0.
    list->setFixedHeight(maxHeight > 0 ? std::min(height, maxHeight) : height);
}

// Keeps a list's height right when its width changes (rows may stack).
class TeamRowsWatcher : public QObject
{
public:
    // The list is the parent, so the watcher lives exactly as long as the list it points to and
    // nobody has to keep or delete it.
    TeamRowsWatcher(QListView *list, int maxHeight) : QObject(list), list_(list), maxHeight_(maxHeight)
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == list_ && event->type() == QEvent::Resize) {
            // The layout is redone here because teamRowsRefit() does so only when it has opened an
            // editor, which is not the case on a plain width change. The refit can resize the list
            // and so lead back here; once the computed height repeats, setting it changes nothing
            // and the cycle ends.
            list_->doItemsLayout();
            teamRowsRefit(list_, maxHeight_);
        }
        // The event is only observed: returning true would keep the list from handling its own
        // resize.
        return false;
    }

private:
    QListView *list_;
    int maxHeight_;
};

} // namespace

namespace team_page_access {

// The access change of a member or an invitation; released: the number of
// conversations that went back to the queue.
QCoro::Task<> send(ApiCall api, QString path, ProjectAccess access, std::shared_ptr<int> released)
{
    // The parameters are taken by value, so they live in the coroutine's frame and stay valid
    // while the request is pending, whatever happens to the caller's own variables.
    const QJsonValue body(access.toJson());
    // If this await throws, the assignment below is skipped and the count keeps the 0 that
    // editAccess() gave it.
    const QJsonValue reply = co_await api(path, QStringLiteral("PATCH"), body);
    *released = team_page::releasedConversations(reply);
}

} // namespace team_page_access

// ---- Rows -----------------------------------------------------------------------

int TeamRowsModel::rowOf(const QString &id) const
{
    // A linear search in which the first match wins. Callers must handle -1: a button remembers an
    // id, and the record may have left the model by the time the id is looked up.
    for (int row = 0; row < rowCount(); ++row) {
        if (idAt(row) == id)
            return row;
    }
    return -1;
}

// Serves text to the view and to assistive technology, and the id and whole record to the
// delegates and button factories through the two custom roles.
QVariant TeamRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    // The row is painted by hand, so this text is how its content can be read without the picture.
    // Two lines "A" and "B" become "A, B".
    case Qt::AccessibleTextRole: {
        QStringList texts;
        for (const TeamRowLine &line : linesAt(index.row()))
            texts.append(line.text);
        return texts.join(QStringLiteral(", "));
    }
    case IdRole:
        return idAt(index.row());
    // The record travels inside a QVariant. Readers must ask for the type this model holds;
    // value<T>() with an unrelated type yields a default-constructed record, not an error.
    case RecordRole:
        return recordAt(index.row());
    default:
        return {};
    }
}

Qt::ItemFlags TeamRowsModel::flags(const QModelIndex &index) const
{
    // The rows' buttons are their editors; a row itself is only shown.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::NoItemFlags;
}

// The factory may be empty; createEditor() then returns null and the rows have no buttons.
TeamRowDelegate::TeamRowDelegate(Actions placement, Factory actions, QObject *parent)
    : RowControlsDelegate(parent)
    , placement_(placement)
    , actions_(std::move(actions))
{
}

// Adds the gap between lines but not after the last: lines of 18 and 15 with a gap of 2 give 35,
// and no lines give 0. paintLines() steps by the same amounts, so the two must change together.
qreal TeamRowDelegate::linesHeight(const QList<TeamRowLine> &lines)
{
    qreal height = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        height += QFontMetricsF(lineFont(lines.at(i))).height() + (i > 0 ? TeamAdminMetrics::kRowLineGap : 0);
    return height;
}

// The height of one line of buttons. It is the fixed height of buttons beside the text and the
// least height of buttons below it.
int TeamRowDelegate::actionsHeight() const
{
    return QuorMetrics::kButtonMinHeight;
}

// Draws downward from the top of rect and uses its left edge and width, but not its bottom, so the
// caller has to position the block and leave room. The painter's font and pen stay changed
// afterwards; callers set their own again or restore the painter.
void TeamRowDelegate::paintLines(QPainter *painter, const QList<TeamRowLine> &lines, const QRectF &rect,
                                 const QWidget *widget)
{
    qreal y = rect.top();
    for (const TeamRowLine &line : lines) {
        const QFont font = lineFont(line);
        const QFontMetricsF metrics(font);
        painter->setFont(font);
        painter->setPen(quorvia_style::color(line.role, widget));
        // Each line is cut with an ellipsis at the given width, so a long name or address does not
        // run under the buttons or into the next column.
        painter->drawText(QRectF(rect.left(), y, rect.width(), metrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          metrics.elidedText(line.text, Qt::ElideRight, rect.width()));
        y += metrics.height() + TeamAdminMetrics::kRowLineGap;
    }
}

void TeamRowDelegate::paintDivider(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // The last row gets no divider: with 3 rows, row 2 gives 2 + 1 >= 3 and returns, while rows 0
    // and 1 draw theirs.
    if (index.row() + 1 >= index.model()->rowCount())
        return;
    painter->setPen(QPen(quorvia_style::color(QuorColorRole::line, option.widget), QuorMetrics::kHairline));
    // QRect::bottom() is the last pixel row inside the rectangle, so for a row from 0 with height
    // 50 it is 49. The line at 49.5 runs through the middle of that pixel and stays inside this
    // row instead of touching the next one.
    painter->drawLine(QPointF(option.rect.left(), option.rect.bottom() + 0.5),
                      QPointF(option.rect.right(), option.rect.bottom() + 0.5));
}

int TeamRowDelegate::belowHeight(const QStyleOptionViewItem &option, const QModelIndex &index, int width) const
{
    // The buttons below the lines wrap onto further lines when the row is
    // narrow (QuorFlowLayout): as high as they need at this width.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    // Null until the row's editor has been opened, or when the delegate is used outside an item
    // view. The single-line height is then the answer, and the layout has to run again once the
    // editor exists.
    const QWidget *editor = view ? view->indexWidget(index) : nullptr;
    if (editor && editor->hasHeightForWidth())
        return std::max(actionsHeight(), editor->heightForWidth(width));
    return actionsHeight();
}

// Must agree with updateEditorGeometry(): the same line height, half gap and button height are
// added up there to place the buttons, so a change in one place alone makes them overlap the text
// or the next row.
QSize TeamRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const TeamRowsModel *>(index.model());
    const qreal lines = model ? linesHeight(model->linesAt(index.row())) : 0;
    // Below the text, heights add up: lines of 34, a half gap of 6 and buttons of 40 need 80.
    // Beside the text the taller one counts, so 34 and 40 need 40. Row padding is added above and
    // below in both cases.
    const qreal content = placement_ == Actions::below
        ? lines + TeamAdminMetrics::kRowGap / 2.0 + belowHeight(option, index, option.rect.width())
        : std::max<qreal>(lines, actionsHeight());
    return {option.rect.width(), int(std::ceil(content)) + 2 * TeamAdminMetrics::kRowPadding};
}

// Paints text and divider; the buttons are real widgets lying over the row. A model of another
// type has no lines to offer, so nothing is drawn for it.
void TeamRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const TeamRowsModel *>(index.model());
    if (!model)
        return;
    painter->save();
    const QList<TeamRowLine> lines = model->linesAt(index.row());
    QRectF content = QRectF(option.rect).adjusted(0, TeamAdminMetrics::kRowPadding, 0, -TeamAdminMetrics::kRowPadding);
    if (placement_ == Actions::end) {
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        const QWidget *editor = view ? view->indexWidget(index) : nullptr;
        // Keeps the text clear of the buttons at the right end. A row without an editor reserves
        // nothing and its text may use the full width.
        const qreal reserved = editor ? editor->width() + TeamAdminMetrics::kRowGap : 0;
        content.setRight(content.right() - reserved);
        content.setTop(content.center().y() - linesHeight(lines) / 2);
    }
    paintLines(painter, lines, content, option.widget);
    paintDivider(painter, option, index);
    painter->restore();
}

// Called when teamRowsRefit() opens a persistent editor. A factory may return null for one row, as
// memberActions() does for an owner; that row then has no index widget, and code asking for it
// must expect null.
QWidget *TeamRowDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    return actions_ ? actions_(parent, index) : nullptr;
}

void TeamRowDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    const QRect row = option.rect.adjusted(0, TeamAdminMetrics::kRowPadding, 0, -TeamAdminMetrics::kRowPadding);
    const QSize hint = editor->sizeHint();
    if (placement_ == Actions::end) {
        const int width = std::min(hint.width(), row.width());
        // QRect::right() is the last column inside the rectangle, hence the + 1: in a row from 0
        // with width 300 it is 299, and an 80 wide editor starts at 220 and covers 220 to 299.
        editor->setGeometry(row.right() - width + 1, row.center().y() - actionsHeight() / 2, width, actionsHeight());
        return;
    }
    const auto *model = qobject_cast<const TeamRowsModel *>(index.model());
    // Rounding the text height up keeps the buttons from touching the last line when font metrics
    // are fractional, and sizeHint() rounds up as well, so the buttons still fit in the row.
    const int top = row.top() + int(std::ceil(model ? linesHeight(model->linesAt(index.row())) : 0))
        + TeamAdminMetrics::kRowGap / 2;
    editor->setGeometry(row.left(), top, row.width(), belowHeight(option, index, row.width()));
}

// The placement passed here hardly matters for members: sizeHint(), paint() and
// updateEditorGeometry() are replaced below and choose between one line and a stacked row by
// width. Creating the buttons is inherited.
MemberRowDelegate::MemberRowDelegate(Factory actions, QObject *parent)
    : TeamRowDelegate(Actions::end, std::move(actions), parent)
{
}

// The identity part is as high as the taller of text and avatar. If that is 36 and the buttons
// need 40, a wide row has a content height of 40, while a stacked one with a half gap of 6 needs
// 36 + 6 + 40 = 82.
QSize MemberRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const TeamRowsModel *>(index.model());
    const qreal identity = std::max<qreal>(model ? linesHeight(model->linesAt(index.row())) : 0,
                                           TeamAdminMetrics::kAvatarSize);
    const qreal content = stacked(option.rect.width()) ? identity + TeamAdminMetrics::kRowGap / 2.0 + actionsHeight()
                                                       : std::max<qreal>(identity, actionsHeight());
    return {option.rect.width(), int(std::ceil(content)) + 2 * TeamAdminMetrics::kRowPadding};
}

void MemberRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const TeamRowsModel *>(index.model());
    if (!model)
        return;
    // The lines carry only text and style; the record is needed as well for the avatar's letter
    // and for the owner flag.
    const TeamMember member = index.data(TeamRowsModel::RecordRole).value<TeamMember>();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QWidget *widget = option.widget;
    const bool stack = stacked(option.rect.width());
    const QRectF row =
        QRectF(option.rect).adjusted(0, TeamAdminMetrics::kRowPadding, 0, -TeamAdminMetrics::kRowPadding);
    const QList<TeamRowLine> lines = model->linesAt(index.row());
    const qreal identityHeight = std::max<qreal>(linesHeight(lines), TeamAdminMetrics::kAvatarSize);
    // In a wide row the identity area spans the full height, so avatar and text are centred beside
    // the button. When stacked it is only the upper part, and role and access go underneath.
    const QRectF identity(row.left(), row.top(), row.width(), stack ? identityHeight : row.height());

    // Avatar: the first character of the name on the accent's soft fill.
    const qreal avatar = TeamAdminMetrics::kAvatarSize;
    const QRectF circle(identity.left(), identity.center().y() - avatar / 2, avatar, avatar);
    QPainterPath path;
    path.addEllipse(circle);
    painter->fillPath(path, quorvia_style::color(QuorColorRole::accentSoft, widget));
    painter->setFont(quorvia_style::font(TeamAdminMetrics::kAvatarTextSize, QFont::DemiBold));
    painter->setPen(quorvia_style::color(QuorColorRole::accent, widget));
    painter->drawText(circle, Qt::AlignCenter, firstGrapheme(member.name));

    // Translated during painting, so after a language change a repaint of the viewport is enough
    // to update it.
    const QString role = i18n::t(member.owner ? i18n::key("Owner") : i18n::key("Operator"));
    const QFont roleFont = quorvia_style::font(QuorMetrics::kControlTextSize);
    const QFontMetricsF roleMetrics(roleFont);
    qreal textRight = identity.right();
    QRectF roleRect;
    QRectF accessRect;
    if (stack) {
        // The second line starts half a gap under the identity area, where updateEditorGeometry()
        // also puts the access button. Role and access each take one half of the width.
        const qreal lineTop = identity.bottom() + TeamAdminMetrics::kRowGap / 2.0;
        roleRect = QRectF(row.left(), lineTop, row.width() / 2, actionsHeight());
        accessRect = QRectF(row.center().x(), lineTop, row.width() / 2, actionsHeight());
    } else {
        // Columns are laid out from the right edge. With a row of 600, an access column of 160, a
        // role column of 90 and gaps of 12, access starts at 440, role at 338, and the text must
        // end at 326.
        accessRect = QRectF(row.right() - TeamAdminMetrics::kAccessWidth, row.top(), TeamAdminMetrics::kAccessWidth,
                            row.height());
        roleRect = QRectF(accessRect.left() - TeamAdminMetrics::kRowGap - TeamAdminMetrics::kRoleWidth, row.top(),
                          TeamAdminMetrics::kRoleWidth, row.height());
        textRight = roleRect.left() - TeamAdminMetrics::kRowGap;
    }
    const qreal textLeft = circle.right() + TeamAdminMetrics::kRowGap;
    // In a very narrow row the right limit can lie left of the avatar's edge; the width is held at
    // 0 there, because a negative one would make the rectangle invalid.
    paintLines(painter, lines,
               QRectF(textLeft, identity.center().y() - linesHeight(lines) / 2,
                      std::max<qreal>(0, textRight - textLeft), linesHeight(lines)),
               widget);
    // Set again because paintLines() left the painter with the font and colour of its last line.
    painter->setFont(roleFont);
    painter->setPen(quorvia_style::color(QuorColorRole::ink, widget));
    painter->drawText(roleRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      roleMetrics.elidedText(role, Qt::ElideRight, roleRect.width()));
    // An owner has no access button, so the words are painted where other members have theirs. The
    // alignment follows the button's: right in a stacked row, left in a wide one.
    if (member.owner) {
        const QString all = i18n::t("All projects");
        painter->drawText(accessRect, (stack ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine,
                          roleMetrics.elidedText(all, Qt::ElideRight, accessRect.width()));
    }
    paintDivider(painter, option, index);
    painter->restore();
}

// Places the access button in the space that paint() leaves free. Both derive the layout from
// stacked() on the same width, so a row cannot be painted one way and have its button placed the
// other way.
void MemberRowDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    const auto *model = qobject_cast<const TeamRowsModel *>(index.model());
    const QRect row = option.rect.adjusted(0, TeamAdminMetrics::kRowPadding, 0, -TeamAdminMetrics::kRowPadding);
    const int width = std::min(editor->sizeHint().width(), TeamAdminMetrics::kAccessWidth);
    if (stacked(option.rect.width())) {
        const qreal identity = std::max<qreal>(model ? linesHeight(model->linesAt(index.row())) : 0,
                                               TeamAdminMetrics::kAvatarSize);
        const int top = row.top() + int(std::ceil(identity)) + TeamAdminMetrics::kRowGap / 2;
        editor->setGeometry(row.right() - width + 1, top, width, actionsHeight());
        return;
    }
    // The button starts at the left edge of the access column even when it is narrower, so the
    // buttons line up. For a row of 600 and a column of 160 this is 599 - 160 + 1 = 440, the same
    // as in paint(), where QRectF::right() is already 600.
    editor->setGeometry(row.right() - TeamAdminMetrics::kAccessWidth + 1, row.center().y() - actionsHeight() / 2, width,
                        actionsHeight());
}

namespace team_rows {

// Prepares a list whose rows are painted text plus open button widgets. The view does not take
// ownership of the model or the delegate, so the caller must give them parents that outlive their
// use.
void attach(QListView *list, TeamRowsModel *model, TeamRowDelegate *delegate, int maxHeight)
{
    list->setModel(model);
    list->setItemDelegate(delegate);
    list->setFrameShape(QFrame::NoFrame);
    list->setFocusPolicy(Qt::NoFocus);
    // Editors are opened by teamRowsRefit() alone; a click or key press must not start or close
    // one.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without a cap the list is made as high as its rows and the page around it scrolls, so a
    // second scroll bar inside the list would be pointless.
    if (maxHeight <= 0)
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setResizeMode(QListView::Adjust);
    list->viewport()->setAutoFillBackground(false);
    row_controls::attach(list);
    new TeamRowsWatcher(list, maxHeight);
    const QPointer<QListView> guarded(list);
    // Connected after setModel(), which is where the view connects its own reset handler. Slots
    // run in the order of connection, so the view has already dropped the old rows' editors when
    // the refit opens new ones. With the order reversed, the fresh buttons would be thrown away.
    QObject::connect(model, &QAbstractItemModel::modelReset, list, [guarded, maxHeight] {
        if (guarded)
            teamRowsRefit(guarded, maxHeight);
    });
    // Covers a model that already has rows, for which no reset signal is coming.
    teamRowsRefit(list, maxHeight);
}

// Null when there is no list or model, when the row is out of range (its index is invalid), or
// when the row has no buttons.
QWidget *actionsOf(QListView *list, int row)
{
    return list && list->model() ? list->indexWidget(list->model()->index(row, 0)) : nullptr;
}

// Gives the page a vertical scroll area with one centred column and returns the layout to fill.
// The page must not have a layout yet, and new blocks should be children of the returned layout's
// parentWidget(), which is the width-limited body and not the page.
QVBoxLayout *pageColumn(QWidget *page, int maxWidth)
{
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(page);
    // Derived from the page's own name, so the caller has to set that before calling.
    scroll->setObjectName(page->objectName() + QStringLiteral("-scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *canvas = new QWidget;
    auto *row = new QHBoxLayout(canvas);
    row->setContentsMargins(QuorMetrics::kPageMargins);
    auto *body = new QWidget(canvas);
    body->setMaximumWidth(maxWidth);
    // The body takes the width up to its maximum and the two stretches share what is left. With
    // 1200 available and a maximum of 900, 150 stay free on each side; below 900 the body fills
    // the row.
    row->addStretch(0);
    row->addWidget(body, 1);
    row->addStretch(0);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(TeamAdminMetrics::kBlockGap);
    column->setAlignment(Qt::AlignTop);
    scroll->setWidget(canvas);
    outer->addWidget(scroll);
    return column;
}

QProgressBar *progressBar(const QString &objectName, QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(objectName);
    // An empty range makes Qt show a busy indicator instead of a percentage, as the length of a
    // request is not known.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedHeight(TeamAdminMetrics::kProgressHeight);
    return bar;
}

QuorLabel *messageLabel(const QString &objectName, QuorColorRole role, QWidget *parent)
{
    auto *label = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, role, parent);
    label->setObjectName(objectName);
    label->setMaxLines(0);
    return label;
}

// Full access is tested before the ids, so it cannot read as "No project access" whatever the id
// list holds. One id has its own singular text; three ids give "3 projects".
QuorText accessText(const ProjectAccess &access)
{
    if (access.isAll())
        return QuorText("All projects");
    if (access.ids().isEmpty())
        return QuorText("No project access");
    if (access.ids().size() == 1)
        return QuorText("1 project");
    return QuorText("{count} projects", {{QStringLiteral("count"), int(access.ids().size())}});
}

} // namespace team_rows

// ---- Invite dialog --------------------------------------------------------------

InviteDialog::InviteDialog(ApiCall api, QList<ProjectEntry> projects, QWidget *parent)
    : QuorDialog("Invite a new operator", parent)
    , api_(api.boundTo(this))
    , projects_(std::move(projects))
{
    setObjectName(QStringLiteral("invite-dialog"));
    setMaxWidth(TeamAdminMetrics::kInviteDialogWidth);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(TeamAdminMetrics::kBlockGap);

    email_ = new QuorField("Operator email", body);
    email_->setObjectName(QStringLiteral("invite-email"));
    email_->setKeyboardType(QuorKeyboardType::email);
    email_->setAutofocus(true);
    column->addWidget(email_);

    auto *caption = new QuorLabel("Project access", QuorMetrics::kSmallTextSize, QFont::Medium, QuorColorRole::ink,
                                  body);
    column->addWidget(caption);
    // Created without a label: render() writes the current access into it, both at the start and
    // after each choice.
    accessButton_ = new QuorButton(
        QuorText(), QuorButtonKind::secondary,
        [this] { quiet_task::spawn(this, choose(), QStringLiteral("Choosing project access"), teamLog()); }, body);
    accessButton_->setObjectName(QStringLiteral("invite-access"));
    accessButton_->setLeadingIcon(kFolderIcon);
    column->addWidget(accessButton_, 0, Qt::AlignLeft);
    warning_ = new QuorLabel("No projects selected. This operator cannot view conversations or receive notifications.",
                             QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, body);
    warning_->setObjectName(QStringLiteral("invite-warning"));
    warning_->setMaxLines(0);
    column->addWidget(warning_);
    errorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::danger, body);
    errorLabel_->setObjectName(QStringLiteral("invite-error"));
    errorLabel_->setMaxLines(0);
    column->addWidget(errorLabel_);
    setBody(body);

    cancel_ = new QuorButton("Cancel", QuorButtonKind::secondary, [this] { reject(); });
    cancel_->setObjectName(QStringLiteral("invite-cancel"));
    send_ = new QuorButton("Send invitation", QuorButtonKind::primary, [this] {
        quiet_task::spawn(this, send(), QStringLiteral("Sending an invitation"), teamLog());
    });
    send_->setObjectName(QStringLiteral("invite-send"));
    setActions({cancel_, send_});
    setClosable();
    // Has to come last, since render() uses the fields, labels and buttons created above without
    // checking them for null.
    render();
}

// Shows the dialog and resolves to true only when an invitation was sent. Cancelling, closing, and
// a parent without a window to host the dialog all give false.
QCoro::Task<bool> InviteDialog::invite(QWidget *parent, ApiCall api, QList<ProjectEntry> projects)
{
    QWidget *window = quorvia_ui::dialogHost(parent);
    if (!window)
        co_return false;
    auto *dialog = new InviteDialog(std::move(api), std::move(projects), window);
    const QPointer<InviteDialog> guarded(dialog);
    // Asked for the outcome when the dialog is done, at which point the dialog may already be
    // deleted; the guarded pointer turns that case into "nothing chosen". The text "sent" is a
    // mere token, as the caller checks only whether there is a value.
    std::function<std::optional<QString>()> choice = [guarded]() -> std::optional<QString> {
        return guarded && guarded->sent() ? std::optional<QString>(QStringLiteral("sent")) : std::nullopt;
    };
    const std::optional<QString> sent = co_await choice_outcome::awaitChoice(dialog, std::move(choice));
    co_return sent.has_value();
}

QCoro::Task<> InviteDialog::choose()
{
    const QPointer<InviteDialog> self(this);
    // The access picked here belongs to an invitation that does not exist yet, so there is nothing
    // to save at this point. The choice is kept in access_ and goes out with send().
    ProjectAccessDialog::SaveAction nothing = [](ProjectAccess) -> QCoro::Task<> { co_return; };
    const std::optional<ProjectAccess> chosen = co_await ProjectAccessDialog::edit(this, access_, projects_, QString(),
                                                                                   false, std::move(nothing));
    // Cancelling the choice leaves the earlier access as it was.
    if (!self || !chosen)
        co_return;
    access_ = *chosen;
    render();
}

QCoro::Task<> InviteDialog::send()
{
    // Stops a second press from sending the invitation twice while the first request is pending.
    if (sending_)
        co_return;
    sending_ = true;
    error_.clear();
    render();
    // The access and the address travel in one object: the email is added to the fields that the
    // access writes for itself.
    QJsonObject body = access_.toJson();
    body.insert(QStringLiteral("email"), email_->text().trimmed());
    const auto sent = co_await page_request::run(
        this, error_, api_(QStringLiteral("/invitations"), QStringLiteral("POST"), QJsonValue(body)),
        page_request::Wording::serviceMessage);
    sending_ = false;
    if (sent) {
        // Must be set before accept(): closing the dialog lets invite() ask for sent(), which
        // would otherwise still be false and make a sent invitation look cancelled.
        sent_ = true;
        accept();
        co_return;
    }
    // Reached after a failure: the dialog stays open with its input, shows the error and enables
    // the buttons for another try.
    render();
}

// Closing is refused while the request is pending. Otherwise the caller would hear "not sent"
// about an invitation that the service may still create.
void InviteDialog::reject()
{
    if (sending_)
        return;
    QuorDialog::reject();
}

void InviteDialog::render()
{
    email_->setEnabled(!sending_);
    accessButton_->setLabel(team_rows::accessText(access_));
    accessButton_->setEnabled(!sending_);
    // The warning appears for a selection of zero projects and not for full access. It only
    // informs: such an invitation can still be sent.
    quorvia_ui::setShown(warning_, !access_.isAll() && access_.ids().isEmpty());
    // The message is already finished text, so it is shown literally and not looked up as a
    // translation key.
    errorLabel_->setText(QuorText::literal(error_));
    quorvia_ui::setShown(errorLabel_, !error_.isEmpty());
    send_->setLabel(sending_ ? QuorText("Sending…") : QuorText("Send invitation"));
    send_->setEnabled(!sending_);
    cancel_->setEnabled(!sending_);
    if (closeButton())
        closeButton()->setEnabled(!sending_);
}

// ---- Team page ------------------------------------------------------------------

TeamPage::TeamPage(ApiCall api, std::function<void()> onBack, QWidget *parent)
    : QWidget(parent)
    , api_(api.boundTo(this))
    , onBack_(std::move(onBack))
{
    // Set before pageColumn(), which builds the scroll area's name from it.
    setObjectName(QStringLiteral("team-page"));
    QVBoxLayout *column = team_rows::pageColumn(this, TeamAdminMetrics::kTeamPageMaxWidth);
    QWidget *body = column->parentWidget();

    auto *header = new QWidget(body);
    auto *flow = new QuorFlowLayout(header, QuorMetrics::kActionBarGap, Qt::AlignLeft);
    auto *title = new QuorLabel("Your team", TeamAdminMetrics::kTeamTitleSize, QFont::Bold, QuorColorRole::ink, header);
    title->setObjectName(QStringLiteral("team-title"));
    flow->addWidget(title);
    inbox_ = new QuorButton(
        "Inbox", QuorButtonKind::quiet,
        [this] {
            if (onBack_)
                onBack_();
        },
        header);
    inbox_->setObjectName(QStringLiteral("team-inbox"));
    flow->addWidget(inbox_);
    groups_ = new QuorButton(
        "Operator groups", QuorButtonKind::secondary,
        [this] { quiet_task::spawn(this, openGroups(), QStringLiteral("Operator groups"), teamLog()); }, header);
    groups_->setObjectName(QStringLiteral("team-groups"));
    flow->addWidget(groups_);
    invite_ = new QuorButton(
        "Invite operator", QuorButtonKind::primary,
        [this] { quiet_task::spawn(this, invite(), QStringLiteral("Inviting an operator"), teamLog()); }, header);
    invite_->setObjectName(QStringLiteral("team-invite"));
    invite_->setLeadingIcon(kPersonAddIcon);
    flow->addWidget(invite_);
    column->addWidget(header);

    auto *subtitle = new QuorLabel("Operators and project access", QuorMetrics::kControlTextSize, QFont::Normal,
                                   QuorColorRole::muted, body);
    column->addWidget(subtitle);
    errorLabel_ = team_rows::messageLabel(QStringLiteral("team-error"), QuorColorRole::danger, body);
    column->addWidget(errorLabel_);
    noticeLabel_ = team_rows::messageLabel(QStringLiteral("team-notice"), QuorColorRole::successInk, body);
    column->addWidget(noticeLabel_);
    progress_ = team_rows::progressBar(QStringLiteral("team-progress"), body);
    column->addWidget(progress_);
    // Until the team is loaded: loading, or why it is not.
    pageState_ = new QuorPageState(QuorText(), [this] {
        quiet_task::spawn(this, load(), QStringLiteral("Loading the team"), teamLog());
    });
    column->addWidget(pageState_, 1);

    membersCard_ = new QuorSection("Team members", body);
    membersCard_->setObjectName(QStringLiteral("team-members-card"));
    memberModel_ = new TeamRecordsModel<TeamMember>(&memberLines, this);
    memberList_ = new QListView(membersCard_);
    memberList_->setObjectName(QStringLiteral("team-members"));
    memberList_->setAccessibleName(i18n::t("Team members"));
    team_rows::attach(memberList_, memberModel_,
                      new MemberRowDelegate([this](QWidget *parent,
                                                   const QModelIndex &index) { return memberActions(parent, index); },
                                            memberList_));
    membersCard_->addWidget(memberList_);
    column->addWidget(membersCard_);

    invitationsCard_ = new QuorSection("Pending invitations", body);
    invitationsCard_->setObjectName(QStringLiteral("team-invitations-card"));
    noInvitations_ = new QuorLabel("No pending invitations.", QuorMetrics::kSmallTextSize, QFont::Normal,
                                   QuorColorRole::muted, invitationsCard_);
    noInvitations_->setObjectName(QStringLiteral("team-no-invitations"));
    invitationsCard_->addWidget(noInvitations_);
    invitationModel_ = new TeamRecordsModel<TeamInvitation>(&invitationLines, this);
    invitationList_ = new QListView(invitationsCard_);
    invitationList_->setObjectName(QStringLiteral("team-invitations"));
    invitationList_->setAccessibleName(i18n::t("Pending invitations"));
    team_rows::attach(invitationList_, invitationModel_,
                      new TeamRowDelegate(
                          TeamRowDelegate::Actions::below,
                          [this](QWidget *parent, const QModelIndex &index) {
                              return invitationActions(parent, index);
                          },
                          invitationList_));
    invitationsCard_->addWidget(invitationList_);
    column->addWidget(invitationsCard_);

    // Puts the widgets in their not-loaded state, with both cards hidden, before the first request
    // starts.
    render();
    quiet_task::spawn(this, load(), QStringLiteral("Loading the team"), teamLog());
}

const QList<TeamMember> &TeamPage::members() const
{
    return memberModel_->rows();
}

const QList<TeamInvitation> &TeamPage::invitations() const
{
    return invitationModel_->rows();
}

// Applies the delegate's own rule to the viewport's width, so the answer matches how the rows are
// laid out.
bool TeamPage::memberRowsStacked() const
{
    return MemberRowDelegate::stacked(memberList_->viewport()->width());
}

// Factory for the button of a member row, run when the row's editor is opened. It reads the record
// from the index at once, because the index is not valid beyond this call's row state.
QWidget *TeamPage::memberActions(QWidget *parent, const QModelIndex &index)
{
    const TeamMember member = index.data(TeamRowsModel::RecordRole).value<TeamMember>();
    if (member.owner)
        return nullptr;
    auto *button = new QuorButton(team_rows::accessText(member.access), QuorButtonKind::quiet, {}, parent);
    button->setObjectName(QStringLiteral("project-access-") + member.id);
    button->setLeadingIcon(QuorIcons::edit);
    button->setAccessibleLabel(QuorText::literal(member.name + QStringLiteral(": ") + member.access.label()));
    // The handler keeps the id and not the row or index: a reload can reorder or remove rows, and
    // editAccess() looks the id up again.
    const QString id = member.id;
    button->setOnPressed([this, id] {
        quiet_task::spawn(this, editAccess(id, false), QStringLiteral("Changing project access"), teamLog());
    });
    // Rows can be rebuilt by a reload while an action is still running, so new buttons must start
    // with the current busy state. render() takes care of those that already exist.
    button->setEnabled(!busy_);
    return button;
}

QWidget *TeamPage::invitationActions(QWidget *parent, const QModelIndex &index)
{
    const TeamInvitation invitation = index.data(TeamRowsModel::RecordRole).value<TeamInvitation>();
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("invitation-actions-") + invitation.id);
    // Wraps instead of squeezing the labels ("Res…") when narrow.
    auto *layout = new QuorFlowLayout(row, QuorMetrics::kActionBarGap, Qt::AlignLeft);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString id = invitation.id;
    // Encoded for use inside a URL path by the two handlers below. The access button gets the
    // plain id, because editAccess() searches the model with it and encodes it itself.
    const QString segment = api_transport::pathSegment(id);
    auto *access = new QuorButton(
        team_rows::accessText(invitation.access), QuorButtonKind::quiet,
        [this, id] {
            quiet_task::spawn(this, editAccess(id, true), QStringLiteral("Changing project access"), teamLog());
        },
        row);
    access->setObjectName(QStringLiteral("invitation-access-") + id);
    access->setLeadingIcon(kFolderIcon);
    access->setAccessibleLabel(QuorText::literal(invitation.email + QStringLiteral(": ") + invitation.access.label()));
    auto *resend = new QuorButton(
        "Resend", QuorButtonKind::quiet,
        [this, segment] {
            quiet_task::spawn(this,
                              invitationAction(QStringLiteral("/invitations/") + segment + QStringLiteral("/resend"),
                                               QStringLiteral("POST")),
                              QStringLiteral("Resending an invitation"), teamLog());
        },
        row);
    resend->setObjectName(QStringLiteral("invitation-resend-") + id);
    auto *revoke = new QuorButton(
        "Revoke", QuorButtonKind::danger,
        [this, segment] {
            quiet_task::spawn(this,
                              invitationAction(QStringLiteral("/invitations/") + segment, QStringLiteral("DELETE")),
                              QStringLiteral("Revoking an invitation"), teamLog());
        },
        row);
    revoke->setObjectName(QStringLiteral("invitation-revoke-") + id);
    layout->addWidget(access);
    layout->addWidget(resend);
    layout->addWidget(revoke);
    row->setEnabled(!busy_);
    return row;
}

// Loads team and projects as one unit: the page takes over both replies or neither. After a failed
// reload the rows shown before stay in place, and the error is kept in load_ instead of being
// thrown.
QCoro::Task<> TeamPage::load()
{
    const QPointer<TeamPage> self(this);
    load_.start();
    render();
    // Both requests leave before either is awaited.
    QCoro::Task<QJsonValue> team = api_(QStringLiteral("/team"), QStringLiteral("GET"), std::nullopt);
    QCoro::Task<QJsonValue> projects = api_(QStringLiteral("/projects"), QStringLiteral("GET"), std::nullopt);
    i18n::LoadStatus outcome;
    std::optional<TeamRoster> roster;
    std::optional<QList<ProjectEntry>> loadedProjects;
    try {
        const QJsonValue teamReply = co_await std::move(team);
        roster = TeamRoster::fromJson(teamReply);
    } catch (const std::exception &error) {
        outcome.fail(error);
    }
    // Checked after each await, before members are used, as the page can be closed in the
    // meantime.
    if (!self)
        co_return;
    // Has its own try block so that the projects request is also awaited when the team request
    // failed.
    try {
        const QJsonValue projectReply = co_await std::move(projects);
        loadedProjects = ProjectEntry::listFromJson(projectReply);
    } catch (const std::exception &error) {
        // The first error is the one reported; a second failure, often with the same cause, does
        // not replace it.
        if (!outcome.failed())
            outcome.fail(error);
    }
    if (!self)
        co_return;
    load_ = outcome;
    // No failure means that both optionals were filled, which is what allows them to be
    // dereferenced here.
    if (!outcome.failed()) {
        memberModel_->setRows(roster->members);
        invitationModel_->setRows(roster->invitations);
        projects_ = *loadedProjects;
        loaded_ = true;
        error_.clear();
    }
    render();
}

// The id is a reference into the pressed button's handler, and a reload can delete that button. It
// may therefore be read only before the first await; the path built from it is a copy.
QCoro::Task<> TeamPage::editAccess(const QString &id, bool invitation)
{
    const QPointer<TeamPage> self(this);
    ProjectAccess initial;
    QString subject;
    if (invitation) {
        const int row = invitationModel_->rowOf(id);
        // The record has left the model since the button was made, so there is nothing to edit.
        if (row < 0)
            co_return;
        // A reference into the model's rows, valid only until these change. The two values needed
        // later are copied before the dialog opens.
        const TeamInvitation &record = invitationModel_->rows().at(row);
        initial = record.access;
        subject = record.email;
    } else {
        const int row = memberModel_->rowOf(id);
        if (row < 0)
            co_return;
        const TeamMember &record = memberModel_->rows().at(row);
        initial = record.access;
        subject = record.name.isEmpty() ? record.email : record.name;
    }
    // For an id "7" this gives "/invitations/7/projects" or "/team/7/projects".
    const QString path = (invitation ? QStringLiteral("/invitations/") : QStringLiteral("/team/"))
        + api_transport::pathSegment(id) + QStringLiteral("/projects");
    // Shared by this coroutine and the save action, which runs inside the dialog: the count stays
    // alive for whichever of them finishes last.
    auto released = std::make_shared<int>(0);
    const ApiCall api = api_;
    // Calls a free coroutine instead of being one itself. A coroutine lambda would reach its
    // captures through the lambda object, which may be gone after a suspension, whereas send()
    // gets its own copies. It also captures no page pointer.
    ProjectAccessDialog::SaveAction onSave = [api, path, released](ProjectAccess access) {
        return team_page_access::send(api, path, std::move(access), released);
    };
    const std::optional<ProjectAccess> saved = co_await ProjectAccessDialog::edit(this, initial, projects_, subject,
                                                                                  !invitation, std::move(onSave));
    if (!self || !saved)
        co_return;
    // The count is mentioned only if conversations went back: 0 gives the short text, 3 gives the
    // one ending in "3".
    notice_ = *released < 1 ? i18n::t("Project access saved.")
                            : i18n::t("Project access saved. Conversations returned to queue: {count}",
                                      {{QStringLiteral("count"), *released}});
    render();
    // Fetches the team again so that the row's button shows the access that was saved.
    co_await load();
}

QCoro::Task<> TeamPage::invitationAction(QString path, QString method)
{
    // One invitation action at a time, across all rows. busy_ also disables the row buttons and
    // the header's group and invite buttons through render().
    if (busy_)
        co_return;
    busy_ = true;
    error_.clear();
    notice_.clear();
    render();
    const auto done = co_await page_request::run(this, error_, api_(path, method, std::nullopt),
                                                 page_request::Wording::serviceMessage);
    if (done) {
        // The method tells the two actions apart: DELETE is a revocation, and the other caller
        // sends POST to resend the email.
        notice_ = i18n::t(method == QLatin1String("DELETE") ? i18n::key("Invitation revoked.")
                                                            : i18n::key("Invitation email queued."));
        render();
        // The reload runs while busy_ is still set, so no row can be acted on until the list
        // reflects the change.
        co_await page_request::run(this, error_, load(), page_request::Wording::serviceMessage);
    }
    busy_ = false;
    render();
}

QCoro::Task<> TeamPage::invite()
{
    const QPointer<TeamPage> self(this);
    const bool sent = co_await InviteDialog::invite(this, api_, projects_);
    if (!self || !sent)
        co_return;
    notice_ = i18n::t("Invitation email queued.");
    render();
    co_await load();
}

QCoro::Task<> TeamPage::openGroups()
{
    auto *groups = new OperatorGroupsPage(api_);
    const QPointer<PageStack> stack = PageStack::of(this);
    if (stack) {
        co_await stack->push(groups);
        co_return;
    }
    // No page stack: a window of its own, closed by its back control.
    auto outcome = std::make_unique<ChoiceOutcome>();
    ChoiceOutcome *target = outcome.get();
    // The outcome is the connection's context object, so the connection ends with this coroutine's
    // frame and a window closed later cannot reach a deleted target.
    QObject::connect(groups, &QObject::destroyed, target, [target] { target->finish(std::nullopt); });
    // Closing must delete the window, since it is the destroyed signal that ends the wait below.
    groups->setAttribute(Qt::WA_DeleteOnClose);
    groups->resize(window()->size());
    groups->show();
    // If the window is already gone, the signal has been sent and waiting for it now would never
    // end; the flag is therefore tested first.
    if (!outcome->finished)
        co_await qCoro(target, &ChoiceOutcome::done);
}

void TeamPage::retranslate()
{
    // The rows' text is painted and not held in labels, so the lists need a repaint to pick up the
    // new language.
    memberList_->viewport()->update();
    invitationList_->viewport()->update();
    render();
}

// Brings every widget in line with the page's state and can be called at any time after
// construction. Coroutines call it after changing a flag or message, since nothing else carries
// that change to the screen.
void TeamPage::render()
{
    const bool loading = load_.loading;
    groups_->setEnabled(loaded_ && !busy_);
    invite_->setEnabled(loaded_ && !busy_);
    // A failed load with nothing shown yet is the page state's to tell.
    const QString error = loaded_ ? errorText() : error_;
    errorLabel_->setText(QuorText::literal(error));
    quorvia_ui::setShown(errorLabel_, !error.isEmpty());
    noticeLabel_->setText(QuorText::literal(notice_));
    quorvia_ui::setShown(noticeLabel_, !notice_.isEmpty());
    pageState_->show(load_, loaded_);
    // The bar marks a reload above content that is already visible. During the first load
    // pageState_ stands in the content's place and shows the progress itself.
    quorvia_ui::setShown(progress_, loading && loaded_);
    quorvia_ui::setShown(membersCard_, loaded_);
    quorvia_ui::setShown(invitationsCard_, loaded_);
    const bool none = invitationModel_->rowCount() == 0;
    quorvia_ui::setShown(noInvitations_, none);
    quorvia_ui::setShown(invitationList_, !none);
    // The row buttons are widgets outside the model, so a change of busy_ does not reach them by
    // itself. Owner rows have none and are skipped.
    for (QListView *list : {memberList_, invitationList_}) {
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            if (QWidget *actions = team_rows::actionsOf(list, row))
                actions->setEnabled(!busy_);
        }
    }
}
