/*
 * Builds the "More" panel as one column: a workspace card, a scrolling list of destinations and a
 * profile card, with a close handle on top in the compact form. consoleDestinations turns the
 * shell's view and actions into a flat list, setDestinations stores it, listLines plans the
 * dividers and headings from it, and rebuildList makes the widgets. The cards are made once in the
 * constructor and then updated in place by the setters, while the list is made anew on each
 * setDestinations call. The compact flag is fixed at construction and picks the sizes through
 * metrics.
 */
#include "foundation/ui/more_navigation.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <mutex>

namespace {

namespace MoreMetrics = QuorMetrics::MorePanel;

// The panel announces itself as a screen: a pane named "More" whose
// children are its cards and entries.
QAccessibleInterface *morePanelFactory(const QString &, QObject *object)
{
    if (auto *panel = qobject_cast<OperatorMorePanel *>(object))
        return new QAccessibleWidget(panel, QAccessible::Pane);
    // Null tells Qt that this factory does not handle the object, so the lookup goes on to the
    // other factories.
    return nullptr;
}

// Every panel's constructor calls this; the once flag registers the factory a single time, however
// many panels are made.
void installAccessibility()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(morePanelFactory); });
}

// A hairline across the list.
class Divider : public QWidget
{
public:
    Divider()
    {
        setFixedHeight(QuorMetrics::kHairline);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QuorColors::line());
    }
};

// The box of the workspace card: the panel tint with a line border.
class TintBox : public QWidget
{
public:
    explicit TintBox(qreal radius) : radius_(radius) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QuorButtonColors look;
        look.fill = QuorColors::panelTint();
        look.border = QuorColors::line();
        quorvia_style::paintButtonFrame(painter, QRectF(rect()), look, radius_);
    }

private:
    qreal radius_;
};

// The icon square of a destination entry: a tinted box with the glyph.
class EntryIcon : public TintBox
{
public:
    // The fixed side keeps the glyph box square whatever height the label gives the entry.
    EntryIcon(QuorIcon icon, int side, qreal radius) : TintBox(radius), icon_(icon) { setFixedSize(side, side); }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The base paints first so that the glyph lies on top of the tint. Its painter is closed
        // when the call returns, which matters because a widget can have only one active painter
        // at a time.
        TintBox::paintEvent(event);
        QPainter painter(this);
        quorvia_style::paintIcon(painter, QRectF(rect()), icon_, MoreMetrics::kEntryGlyphSize, QuorColors::accent());
    }

private:
    QuorIcon icon_;
};

// The close handle of the bottom sheet: a short bar in a strip that is one
// button.
class SheetHandle : public QuorButton
{
public:
    SheetHandle() : QuorButton(QuorButtonKind::quiet)
    {
        setExpand(true);
        setPadding(QMargins());
        setMinimumButtonHeight(MoreMetrics::kHandleHeight);
        setAccessibleLabel(QuorText("Close"));
    }

    // The hint asks only for the width of the bar; paintEvent centres the bar in whatever width
    // the strip is given.
    QSize sizeHint() const override { return QSize(MoreMetrics::kHandleBarWidth, MoreMetrics::kHandleHeight); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QSizeF barSize(MoreMetrics::kHandleBarWidth, QuorMetrics::kSheetHandleBarHeight);
        // Centred on both axes: in a strip 300 wide, a bar 40 wide would start at 150 - 20 = 130.
        const QRectF bar(QPointF(width() / 2.0 - barSize.width() / 2, height() / 2.0 - barSize.height() / 2), barSize);
        QuorButtonColors look;
        look.fill = QuorColors::line();
        quorvia_style::paintButtonFrame(painter, bar, look, QuorMetrics::kSheetHandleBarRadius);
        // The base paintEvent is not called, so the focus ring has to be drawn here. It follows
        // the edge of the whole strip, which is the area that can be pressed, and not the short
        // bar.
        if (focusHighlight()) {
            QuorButtonColors ring;
            ring.border = QuorColors::accent();
            quorvia_style::paintButtonFrame(painter, QRectF(rect()), ring, MoreMetrics::kHandleFocusRadius);
        }
    }
};

} // namespace

// The square holding an initial; profile squares are larger and filled.
class OperatorMorePanel::Identity : public QWidget
{
public:
    Identity(const QString &name, bool profile) : name_(name), profile_(profile)
    {
        const int side = profile ? MoreMetrics::kProfileIdentitySize : MoreMetrics::kWorkspaceIdentitySize;
        setFixedSize(side, side);
    }

    // A repaint is enough: the square has a fixed size, and the initial is worked out from the
    // name on each paint.
    void setName(const QString &name)
    {
        name_ = name;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QuorButtonColors look;
        look.fill = profile_ ? QuorColors::brandBlue() : QuorColors::accentSoft();
        quorvia_style::paintButtonFrame(painter, QRectF(rect()), look,
                                        profile_ ? MoreMetrics::kProfileIdentityRadius
                                                 : MoreMetrics::kWorkspaceIdentityRadius);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(quorvia_style::font(QuorMetrics::kControlTextSize, QFont::Medium));
        painter.setPen(profile_ ? QuorColors::white() : QuorColors::accent());
        painter.drawText(QRectF(rect()), Qt::AlignCenter, OperatorMorePanel::initials(name_));
    }

private:
    QString name_;
    bool profile_;
};

// A band of the panel with a line on one edge and an optional tint.
class OperatorMorePanel::Section : public QWidget
{
public:
    Section(bool lineBelow, bool tinted) : lineBelow_(lineBelow), tinted_(tinted) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Without the tint nothing is filled, and the panel's surface stays visible behind the
        // band.
        if (tinted_)
            painter.fillRect(rect(), QuorColors::panelTint());
        const int hairline = QuorMetrics::kHairline;
        // The line sits inside the band, on its last rows or its first. With a hairline of 1 and a
        // height of 80 it is drawn at y = 79 when below, at y = 0 otherwise. Children are painted
        // over it, so the layout margins must leave it free.
        painter.fillRect(QRect(0, lineBelow_ ? height() - hairline : 0, width(), hairline), QuorColors::line());
    }

private:
    bool lineBelow_;
    bool tinted_;
};

// ---------------------------------------------------------------------------
// OperatorNavigationEntry

OperatorNavigationEntry::OperatorNavigationEntry(const MoreDestination &destination, bool compact, QWidget *parent)
    : QuorButton(QuorButtonKind::quiet, parent)
{
    // Sizes shared with the panel come from metrics, so that entries and cards switch between the
    // compact and the full form together.
    const OperatorMorePanel::Metrics m = OperatorMorePanel::metrics(compact);
    setExpand(true);
    setStretchContent(true);
    setPadding(compact ? MoreMetrics::kSheetEntryPadding : MoreMetrics::kEntryPadding);
    setMinimumButtonHeight(compact ? MoreMetrics::kSheetEntryHeight : QuorMetrics::kButtonMinHeight);
    icon_ = new EntryIcon(destination.icon, m.entryIconSquare, m.entryIconRadius);
    setLeadingWidget(icon_);
    setLeadingGap(MoreMetrics::kEntryIconGap);
    // The label is passed as a translation key, unlike the names on the cards, which are literals.
    setLabel(QuorText(destination.label));
    text_ = labelWidget();
    text_->setTextSize(m.entryTextSize, QFont::Normal);
    text_->setColorRole(QuorColorRole::ink);
    setTrailingWidget(new QuorIconView(QuorIcons::chevronRight, QuorMetrics::kChevronSize, QuorColorRole::muted),
                      QuorMetrics::kButtonGap);
    setSelected(destination.selected);
    setOnPressed(destination.onTap);
}

// ---------------------------------------------------------------------------
// OperatorMorePanel

OperatorMorePanel::Metrics OperatorMorePanel::metrics(bool compact)
{
    // The values are positional, so both lists must keep the field order of Metrics: icon side,
    // icon radius, label size, workspace box radius, vertical card padding. A swapped pair of the
    // same type would still compile.
    if (compact)
        return Metrics{MoreMetrics::kSheetEntryIconSize, MoreMetrics::kSheetEntryIconRadius,
                       MoreMetrics::kSheetEntryLabelSize, MoreMetrics::kSheetWorkspaceBoxRadius,
                       MoreMetrics::kSheetCardVerticalPadding};
    return Metrics{MoreMetrics::kEntryIconSize, MoreMetrics::kEntryIconRadius, MoreMetrics::kLabelSize,
                   MoreMetrics::kWorkspaceBoxRadius, MoreMetrics::kCardVerticalPadding};
}

QString OperatorMorePanel::initials(const QString &name)
{
    return mobile_operator_ui::firstInitial(name);
}

QWidget *OperatorMorePanel::identity(const QString &name, bool profile)
{
    return new Identity(name, profile);
}

// Makes a card for either end of the panel. It has no parent yet: the caller must add it to a
// layout, which gives it its owner. The identity square goes in as the leading widget, and the
// caller keeps its own pointer to rename it later.
QuorButton *OperatorMorePanel::detail(const QString &title, const QString &subtitle, QWidget *identity,
                                      QuorAction action, bool workspace)
{
    auto *card = new QuorButton(QuorButtonKind::quiet);
    card->setExpand(true);
    card->setStretchContent(true);
    card->setPadding(MoreMetrics::kCardPadding);
    card->setLeadingWidget(identity);
    card->setLeadingGap(MoreMetrics::kCardIdentityGap);
    // Names and subtitles are data, so they are set as literals and not looked up as translation
    // keys.
    card->setLabel(QuorText::literal(title));
    card->labelWidget()->setTextSize(MoreMetrics::kLabelSize, QFont::Medium);
    card->labelWidget()->setColorRole(QuorColorRole::ink);
    card->setSubtitle(QuorText::literal(subtitle));
    card->subtitleWidget()->setTextSize(QuorMetrics::kCaptionTextSize, QFont::Normal);
    card->subtitleWidget()->setColorRole(QuorColorRole::muted);
    // The workspace card shows a downward arrow, the profile card the same right chevron as the
    // entries.
    card->setTrailingWidget(new QuorIconView(workspace ? QuorIcons::expandMore : QuorIcons::chevronRight,
                                             QuorMetrics::kChevronSize, QuorColorRole::muted),
                            QuorMetrics::kButtonGap);
    card->setOnPressed(std::move(action));
    return card;
}

OperatorMorePanel::OperatorMorePanel(bool compact, QWidget *parent) : QWidget(parent), compact_(compact)
{
    installAccessibility();
    const Metrics m = metrics(compact);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    if (compact) {
        // Only the compact panel gets a handle, which is why setOnClose tests the pointer before
        // using it.
        handle_ = new SheetHandle;
        // The handler reads onClose_ at the moment of the press, so setOnClose can replace the
        // action without installing a new handler. The local copy keeps the callable alive while
        // it runs, even if it sets another close action, and an empty action makes the press do
        // nothing.
        handle_->setOnPressed([this] {
            if (const QuorAction close = onClose_)
                close();
        });
        column->addWidget(handle_);
    }

    // The workspace card.
    auto *top = new Section(true, false);
    auto *topLayout = new QVBoxLayout(top);
    // The bottom margin keeps clear of the line below.
    topLayout->setContentsMargins(MoreMetrics::kSideMargin,
                                  compact ? MoreMetrics::kSheetTopMargin : MoreMetrics::kSideMargin,
                                  MoreMetrics::kSideMargin, MoreMetrics::kSideMargin + QuorMetrics::kHairline);
    auto *box = new TintBox(m.workspaceRadius);
    auto *boxLayout = new QVBoxLayout(box);
    // Inside the box's border.
    const int border = QuorMetrics::kHairline;
    boxLayout->setContentsMargins(border, border, border, border);
    // The square is made before its card because detail takes it as an argument. Name, domain and
    // action start empty and are filled in by setWorkspace and setOnWorkspace.
    workspaceIdentity_ = new Identity({}, false);
    workspaceCard_ = detail({}, {}, workspaceIdentity_, {}, true);
    boxLayout->addWidget(workspaceCard_);
    topLayout->addWidget(box);
    column->addWidget(top);

    // The destinations.
    scroll_ = new QScrollArea;
    scroll_->setFrameShape(QFrame::NoFrame);
    // The entries take focus, not the list around them.
    scroll_->setFocusPolicy(Qt::NoFocus);
    // The list follows the width of the viewport, so the entries fill it and no horizontal scroll
    // bar is needed.
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setAutoFillBackground(false);
    list_ = new QWidget;
    list_->setAutoFillBackground(false);
    listColumn_ = new QVBoxLayout(list_);
    listColumn_->setContentsMargins(MoreMetrics::kListPadding);
    listColumn_->setSpacing(MoreMetrics::kListSpacing);
    // setWidget switches the list's background filling on, so the call that switches it off must
    // come after it. In the other order the list would cover the panel's surface.
    scroll_->setWidget(list_);
    // The panel's surface shows through the list.
    list_->setAutoFillBackground(false);
    // The scroll area has the column's only stretch: it takes the height the cards leave, and a
    // long list scrolls while the cards stay in view.
    column->addWidget(scroll_, 1);

    // The profile card.
    auto *bottom = new Section(false, true);
    auto *bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(MoreMetrics::kProfileMargins);
    profileIdentity_ = new Identity({}, true);
    profileCard_ = detail({}, {}, profileIdentity_, {});
    bottomLayout->addWidget(profileCard_);
    column->addWidget(bottom);

    // detail gives both cards the same padding. Only top and bottom are replaced here by the value
    // for this form; left and right stay.
    for (QuorButton *card : {workspaceCard_, profileCard_}) {
        QMargins padding = card->padding();
        padding.setTop(m.cardVerticalPadding);
        padding.setBottom(m.cardVerticalPadding);
        card->setPadding(padding);
    }

    // Promises Qt that paintEvent covers every pixel, so nothing is cleared beforehand. paintEvent
    // must therefore go on filling the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Comes last because it writes the status line into profileCard_, which has to exist by then.
    retranslate();
}

// The state is visible only in the subtitle of the profile card, which retranslate composes again
// from the stored flag.
void OperatorMorePanel::setConnected(bool connected)
{
    connected_ = connected;
    retranslate();
}

void OperatorMorePanel::setWorkspace(const QString &workspaceName, const QString &domain)
{
    workspaceName_ = workspaceName;
    domain_ = domain;
    workspaceCard_->setLabel(QuorText::literal(workspaceName));
    workspaceCard_->setSubtitle(QuorText::literal(domain));
    workspaceIdentity_->setName(workspaceName);
}

// Leaves the subtitle alone: on this card it holds the status line and not a part of the name.
void OperatorMorePanel::setOperatorName(const QString &operatorName)
{
    operatorName_ = operatorName;
    profileCard_->setLabel(QuorText::literal(operatorName));
    profileIdentity_->setName(operatorName);
}

void OperatorMorePanel::setOnWorkspace(QuorAction onWorkspace)
{
    onWorkspace_ = std::move(onWorkspace);
    workspaceCard_->setOnPressed(onWorkspace_);
}

void OperatorMorePanel::setOnProfile(QuorAction onProfile)
{
    onProfile_ = std::move(onProfile);
    profileCard_->setOnPressed(onProfile_);
}

// A handle without an action is disabled; setting an action later enables it again.
void OperatorMorePanel::setOnClose(QuorAction onClose)
{
    onClose_ = std::move(onClose);
    if (handle_)
        handle_->setEnabled(bool(onClose_));
}

// The list is copied because rebuildList refers to its elements by index. The entries and headings
// are replaced, so pointers taken from an earlier list must not be kept.
void OperatorMorePanel::setDestinations(const QList<MoreDestination> &destinations)
{
    destinations_ = destinations;
    rebuildList();
}

// Plans the list without making widgets. Each destination is compared only with the one before it,
// so members of a group must be adjacent; a group that comes back later gets a second heading.
// Groups "", "A", "A" give destination 0, divider, heading "A", destination 1, destination 2. An
// empty input gives no lines.
QList<MoreListLine> OperatorMorePanel::listLines(const QList<MoreDestination> &destinations)
{
    QList<MoreListLine> lines;
    for (int i = 0; i < destinations.size(); ++i) {
        const QString &group = destinations[i].group;
        // The test for i > 0 comes first and guards the access to the previous element. It also
        // means that no divider stands above the first destination.
        const bool groupChanges = i > 0 && group != destinations[i - 1].group;
        if (groupChanges)
            lines.append({MoreListLine::Kind::divider, {}, -1});
        // A change to the empty group gives a divider without a heading. A named group at the very
        // start gives a heading without a divider.
        if (!group.isEmpty() && (i == 0 || groupChanges))
            lines.append({MoreListLine::Kind::heading, group, -1});
        lines.append({MoreListLine::Kind::destination, {}, i});
    }
    return lines;
}

void OperatorMorePanel::rebuildList()
{
    // The list holds only what the destinations make; build it anew.
    while (QLayoutItem *item = listColumn_->takeAt(0)) {
        // Spacings and the final stretch have no widget. Deletion is deferred because the rebuild
        // may be started by the press of one of these entries, whose handler is then still
        // running.
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        // takeAt hands the layout item to the caller, and deleting the item does not delete its
        // widget, so both are released separately.
        delete item;
    }
    // The old pointers are dropped at once, since their widgets are already due for deletion.
    entries_.clear();
    headings_.clear();
    for (const MoreListLine &line : listLines(destinations_)) {
        switch (line.kind) {
        case MoreListLine::Kind::divider: {
            listColumn_->addSpacing(MoreMetrics::kDividerGap);
            auto *divider = new Divider;
            divider->setObjectName(QStringLiteral("moreDivider"));
            listColumn_->addWidget(divider);
            listColumn_->addSpacing(MoreMetrics::kDividerGap);
            break;
        }
        case MoreListLine::Kind::heading: {
            auto *heading = new QuorLabel(QuorText(line.group), QuorMetrics::kCaptionTextSize, QFont::Medium,
                                          QuorColorRole::muted);
            // listWidgets finds the label inside its holder by this name, so the two strings must
            // stay equal.
            heading->setObjectName(QStringLiteral("moreHeading"));
            heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            heading->setMinimumHeight(MoreMetrics::kHeadingHeight);
            // Indented to the entries' icons.
            auto *holder = new QWidget;
            auto *row = new QHBoxLayout(holder);
            row->setContentsMargins(MoreMetrics::kHeadingMargins);
            row->addWidget(heading);
            listColumn_->addWidget(holder);
            headings_.append(heading);
            break;
        }
        case MoreListLine::Kind::destination: {
            auto *entry = new OperatorNavigationEntry(destinations_[line.destination], compact_);
            listColumn_->addWidget(entry);
            entries_.append(entry);
            break;
        }
        }
    }
    // Takes the spare height below the last entry, so that a short list stays at the top.
    listColumn_->addStretch(1);
    // Tab goes from the workspace card through the entries to the profile
    // card, also for entries made after the cards.
    QWidget *previous = workspaceCard_;
    // Links the widgets pairwise: with two entries the chain is workspace card, entry 0, entry 1,
    // profile card. With no entries the loop is skipped and the two cards are linked directly.
    for (QuorButton *entry : std::as_const(entries_)) {
        QWidget::setTabOrder(previous, entry);
        previous = entry;
    }
    QWidget::setTabOrder(previous, profileCard_);
}

// Gives the visible pieces of the list from top to bottom. Spacings and the stretch are skipped,
// and a heading's holder is replaced by the label inside it.
QList<QWidget *> OperatorMorePanel::listWidgets() const
{
    QList<QWidget *> widgets;
    for (int i = 0; i < listColumn_->count(); ++i) {
        if (QWidget *widget = listColumn_->itemAt(i)->widget()) {
            if (auto *heading = widget->findChild<QuorLabel *>(QStringLiteral("moreHeading")))
                widgets.append(heading);
            else
                widgets.append(widget);
        }
    }
    return widgets;
}

// Reads "Profile · Connected" or "Profile · Reconnecting" in English. The parts are translated
// separately and joined here.
QString OperatorMorePanel::statusLine() const
{
    return i18n::t("Profile") + QStringLiteral(" · ")
        + i18n::t(connected_ ? i18n::key("Connected") : i18n::key("Reconnecting"));
}

// The status line is stored as finished text, so it has to be composed again after a language
// change as well as after a change of connection. Headings and entries were given keys and need
// nothing here.
void OperatorMorePanel::retranslate()
{
    setAccessibleName(i18n::t("More"));
    profileCard_->setSubtitle(QuorText::literal(statusLine()));
}

void OperatorMorePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QuorColors::surface());
}

// ---------------------------------------------------------------------------

namespace more_navigation {

// The order of the appends is the order on screen. "Team chats" has no group and comes first; all
// the others share one group and stay adjacent, so listLines makes one divider and one heading.
// Someone who is neither owner nor reviewer gets "Team chats" alone; a reviewer who is not the
// owner also gets "Grant review" under the heading.
QList<MoreDestination> consoleDestinations(const ShellView &view, const ShellActions &actions)
{
    QList<MoreDestination> destinations;
    destinations.append(
        {QStringLiteral("Team chats"), QString(), OperatorIcons::teamChats, actions.openTeamChats, view.showTeamChats});
    const bool owner = view.role == QLatin1String("owner");
    const QString administration = QStringLiteral("Administration");
    // Adds one section entry, selected when the view's current section has the same name. The
    // reference captures are valid because the lambda is used only during this call.
    const auto section = [&](const char *label, QuorIcon icon, const char16_t *name) {
        const QString sectionName = QString::fromUtf16(name);
        // Copied because the tap action lives on in the destination after this call, when the
        // actions passed in may be gone.
        const std::function<void(const QString &)> open = actions.openSection;
        QuorAction onTap;
        // Without a handler the tap action stays empty. Wrapping an empty function would produce
        // an action that looks set but throws when called.
        if (open)
            onTap = [open, sectionName] { open(sectionName); };
        destinations.append({QString::fromLatin1(label), administration, icon, onTap, view.section == sectionName});
    };
    if (owner) {
        // The account view takes precedence: while it is shown, "Team" is not marked, even if
        // showTeam is set.
        destinations.append({QStringLiteral("Team"), administration, OperatorIcons::team, actions.openTeam,
                             view.showTeam && !view.showAccount});
        section("Service mail", OperatorIcons::serviceMail, sections::serviceMail);
        section("Analytics", OperatorIcons::analytics, sections::analytics);
        section("Billing", OperatorIcons::billing, sections::billing);
        section("Workspace settings", OperatorIcons::workspaceSettings, sections::settings);
        section("Knowledge base", OperatorIcons::knowledgeBase, sections::knowledge);
    }
    // Reviewing does not depend on the owner role. For an owner who also reviews, the entry falls
    // between "Knowledge base" and "Manage in browser".
    if (view.reviewer)
        section("Grant review", OperatorIcons::grantReview, sections::grantReview);
    if (owner) {
        // Has no matching state in the view, so it is never marked as selected.
        destinations.append({QStringLiteral("Manage in browser"), administration, OperatorIcons::manageInBrowser,
                             actions.manageInBrowser, false});
    }
    return destinations;
}

} // namespace more_navigation
