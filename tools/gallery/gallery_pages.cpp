/*
 * Builds the gallery's pages, each by a function that returns a new widget without a parent, which
 * the caller then owns. Pages of single controls are put together with a Board, which stacks
 * captions and rows on a Sheet. The menu pages return the opened pop-up itself and leave its
 * hidden owner in the "galleryOwner" property. The shell pages share consoleShell, which enters a
 * session from a fixed profile and blocks until that is done. pages() only pairs names with
 * functions, so a page costs nothing until it is asked for.
 */
#include "gallery_pages.h"

#include "shell/console_shell.h"
#include "shell/console_wiring.h"
#include "foundation/state/shell_state.h"
#include "inbox/state/composer_state.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/inbox_state.h"
#include "foundation/ui/language_shell.h"
#include "foundation/ui/mobile_operator_ui.h"
#include "foundation/ui/more_navigation.h"
#include "foundation/design/quorvia_ui_cards.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "inbox/state/inbox_list_model.h"
#include "inbox/ui/conversation_history.h"
#include "inbox/ui/conversation_tile_delegate.h"
#include "inbox/ui/inbox_list_pane.h"
#include "inbox/ui/conversation_composer.h"

#include <QCoroTask>

#include <QDateTime>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace gallery {

namespace {

constexpr int kPageWidth = 760;

// An action that does nothing but isn't empty. The controls here take an empty action as a sign to
// show themselves disabled, so the enabled samples need a real one.
void nothing() {}

// The page background: the canvas colour, drawn as the console draws it.
class Sheet : public QWidget
{
public:
    // Tells Qt not to erase the background before painting. This holds only as long as paintEvent
    // fills the whole rectangle, otherwise old pixels would show through.
    Sheet() { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QuorColors::canvas());
    }
};

// A page: a column of captioned rows on the canvas.
class Board
{
public:
    // Only the width is fixed, and the height follows from the rows. The side margins take 24
    // each, so a default page of 760 leaves 712 for its content.
    explicit Board(int width = kPageWidth)
    {
        page_ = new Sheet;
        page_->setFixedWidth(width);
        column_ = new QVBoxLayout(page_);
        column_->setContentsMargins(24, 20, 24, 24);
        column_->setSpacing(10);
    }

    // A caption naming the control (a class name, not translated).
    void caption(const QString &text)
    {
        auto *label = new QuorLabel(QuorText::literal(text), 11, QFont::DemiBold, QuorColorRole::muted);
        column_->addSpacing(6);
        column_->addWidget(label);
    }

    // With no alignment the widget fills the column's width. With one it keeps its preferred size
    // at that side.
    void add(QWidget *widget, Qt::Alignment alignment = {}) { column_->addWidget(widget, 0, alignment); }

    // Widgets side by side, left-aligned, vertically centred.
    QHBoxLayout *row(const QList<QWidget *> &widgets, int spacing = 10)
    {
        auto *row = new QHBoxLayout;
        row->setSpacing(spacing);
        for (QWidget *widget : widgets)
            row->addWidget(widget, 0, Qt::AlignVCenter);
        row->addStretch(1);
        column_->addLayout(row);
        return row;
    }

    // Call it last, since rows added afterwards would land below the stretch. The stretch keeps
    // the rows at the top when the page is made taller than its content. Board deletes nothing, so
    // the returned page belongs to the caller.
    QWidget *finish()
    {
        column_->addStretch(1);
        return page_;
    }

private:
    QWidget *page_;
    QVBoxLayout *column_;
};

// Disabled is expressed by an empty action, not by setEnabled. A null icon is skipped, so
// text-only buttons never call setLeadingIcon.
QuorButton *button(const char *key, QuorButtonKind kind, bool enabled = true, QuorIcon icon = {})
{
    auto *b = new QuorButton(QuorText(key), kind, enabled ? QuorAction(nothing) : QuorAction());
    if (!icon.isNull())
        b->setLeadingIcon(icon);
    return b;
}

QWidget *buttonsPage()
{
    Board board;
    const QList<QPair<QString, QuorButtonKind>> kinds = {
        {QStringLiteral("primary"), QuorButtonKind::primary},
        {QStringLiteral("secondary"), QuorButtonKind::secondary},
        {QStringLiteral("quiet"), QuorButtonKind::quiet},
        {QStringLiteral("danger"), QuorButtonKind::danger},
        {QStringLiteral("dangerFilled"), QuorButtonKind::dangerFilled},
    };
    // One captioned row for each kind, with the same four states in the same order, so the kinds
    // can be compared column by column.
    for (const auto &kind : kinds) {
        board.caption(QStringLiteral("QuorButton · %1 · enabled, icon, selected, disabled").arg(kind.first));
        // Made outside the row's list because it needs a further call before it is added.
        auto *selected = button("Switch workspace", kind.second);
        selected->setSelected(true);
        board.row({button("Send reset link", kind.second), button("Add account", kind.second, true, QuorIcons::add),
                   selected, button("Save", kind.second, false)});
    }
    board.caption(QStringLiteral("QuorButton · icon only, expand"));
    // Without text the button has nothing to name it on screen, so the tooltip carries the name.
    // The equal padding on all sides keeps the icon centred.
    auto *iconOnly = new QuorButton(QuorButtonKind::quiet);
    iconOnly->setLeadingIcon(QuorIcons::close);
    iconOnly->setPadding(QMargins(10, 10, 10, 10));
    iconOnly->setTooltip(QuorText("Close"));
    iconOnly->setOnPressed(nothing);
    auto *wide = button("Create a workspace in browser", QuorButtonKind::primary, true, QuorIcons::openInNew);
    wide->setExpand(true);
    board.row({iconOnly});
    // Added straight to the column, as the stretch in a row would compete with the expanding
    // button for the width.
    board.add(wide);

    board.caption(QStringLiteral("QuorNavItem · plain, selected, subtitle, trailing, danger, disabled"));
    auto *column = new QWidget;
    // A narrow fixed width, so the long subtitle below has to cope with limited room, as it would
    // in a side panel.
    column->setFixedWidth(360);
    auto *items = new QVBoxLayout(column);
    items->setContentsMargins(0, 0, 0, 0);
    items->setSpacing(2);
    auto *plain = new QuorNavItem(QuorText("Accounts and regions"), nothing);
    plain->setIcon(QuorIcons::people);
    auto *current = new QuorNavItem(QuorText("Switch workspace"), nothing);
    current->setIcon(QuorIcons::business);
    current->setSelected(true);
    auto *withSubtitle = new QuorNavItem(QuorText("International (quorvia.io)"), nothing);
    withSubtitle->setSubtitle(QuorText("Sign in with your work account. Ask your administrator for an invitation."));
    withSubtitle->setIcon(QuorIcons::publicGlobe);
    auto *withTrailing = new QuorNavItem(QuorText("Create a workspace in browser"), nothing);
    withTrailing->setIcon(QuorIcons::add);
    withTrailing->setTrailing(new QuorIconView(QuorIcons::openInNew, 16, QuorColorRole::muted));
    auto *danger = new QuorNavItem(QuorText("Quit Quorvia"), nothing);
    danger->setIcon(QuorIcons::logout);
    danger->setDanger(true);
    // The only item built without an action, which makes it the disabled sample.
    auto *disabled = new QuorNavItem(QuorText("Check for updates"));
    disabled->setIcon(QuorIcons::refresh);
    for (QWidget *item :
         {static_cast<QWidget *>(plain), static_cast<QWidget *>(current), static_cast<QWidget *>(withSubtitle),
          static_cast<QWidget *>(withTrailing), static_cast<QWidget *>(danger), static_cast<QWidget *>(disabled)})
        items->addWidget(item);
    board.add(column);

    // The badge counts cover one, two, three and four digits. 999 and 1000 sit on both sides of
    // the last step, where the width or the form of the text is most likely to change.
    board.caption(QStringLiteral("QuorActionMenu · quiet, compact · UnreadBadge 1, 42, 999, 1000"));
    auto *menu = new QuorActionMenu;
    menu->setTooltip(QuorText("More"));
    menu->setActions({{QuorText("Archive"), nothing, QuorIcons::remove}});
    auto *compactMenu = new QuorActionMenu(QuorIcons::moreVert, true);
    compactMenu->setTooltip(QuorText("More"));
    compactMenu->setActions({{QuorText("Archive"), nothing, QuorIcons::remove}});
    board.row(
        {menu, compactMenu, new UnreadBadge(1), new UnreadBadge(42), new UnreadBadge(999), new UnreadBadge(1000)});

    board.caption(QStringLiteral("QuorLogoTile 24, 31.2, 34 · QuorWordmark"));
    // The size 31.2 is there to show the tile at a fractional size between two whole ones.
    board.row({new QuorLogoTile(24), new QuorLogoTile(31.2), new QuorLogoTile(34), new QuorWordmark}, 16);
    return board.finish();
}

QWidget *formsPage()
{
    Board board;
    board.caption(QStringLiteral("QuorField · label, description, error, hint, disabled, multi-line"));
    // The grid is filled before it has a widget. setLayout on the fields widget further down then
    // takes over the grid and reparents all the fields in it.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    auto *email = new QuorField(QuorText("Email address"));
    email->setText(QStringLiteral("operator@example.com"));
    email->setDescription(QuorText("Sign in with your work account. Ask your administrator for an invitation."));
    auto *invalid = new QuorField(QuorText("Email"));
    invalid->setText(QStringLiteral("operator@"));
    // The validator ignores its input and always returns a message, and validate() is called by
    // hand because nobody types in the gallery. Together they put the field in its error state
    // from the start.
    invalid->setValidator([](const QString &) { return QStringLiteral("Enter a valid email"); });
    invalid->validate();
    auto *hint = new QuorField(QuorText("Search"));
    // With the label hidden, "Search" is left to appear as the hint inside the empty field.
    hint->setShowLabel(false);
    auto *password = new QuorField(QuorText("Password"));
    password->setText(QStringLiteral("secret"));
    password->setObscure(true);
    // The field is both obscured and disabled, so one sample covers the two states.
    password->setEnabled(false);
    auto *notes = new QuorField(QuorText("Customer information"));
    notes->setLines(3, 5);
    notes->setText(QStringLiteral("Prefers e-mail.\nCalls after 18:00."));
    grid->addWidget(email, 0, 0);
    grid->addWidget(invalid, 0, 1);
    grid->addWidget(hint, 1, 0);
    grid->addWidget(password, 1, 1);
    // Row 2, column 0, one row high and two columns wide, so the multi-line field runs under both
    // columns.
    grid->addWidget(notes, 2, 0, 1, 2);
    auto *fields = new QWidget;
    fields->setLayout(grid);
    board.add(fields);

    board.caption(QStringLiteral("QuorSelect · plain, expand, disabled"));
    // The first value of each option is the key the select works with, and the second is the text
    // shown. The initial choice is given by key, so "intl" has to match one of these exactly.
    const QuorSelect::Options regions = {
        {QStringLiteral("ru"), QuorText("Russia (quorvia.ru)")},
        {QStringLiteral("intl"), QuorText("International (quorvia.io)")},
    };
    auto *select = new QuorSelect(regions, QStringLiteral("intl"), [](const QVariant &) {});
    auto *expanded = new QuorSelect(regions, QStringLiteral("ru"), [](const QVariant &) {});
    expanded->setExpand(true);
    auto *off = new QuorSelect(regions, QStringLiteral("ru"), [](const QVariant &) {});
    // A select is disabled through setEnabled, unlike the buttons, checks and switches here, which
    // are disabled by leaving out their callback.
    off->setEnabled(false);
    board.row({select, off});
    board.add(expanded);

    board.caption(QStringLiteral("QuorCheck · on, off, disabled"));
    auto checks = new QWidget;
    auto *checkRow = new QHBoxLayout(checks);
    checkRow->setContentsMargins(0, 0, 0, 0);
    checkRow->addWidget(new QuorCheck(QuorText("I have confirmed my email"), true, [](bool) {}));
    checkRow->addWidget(new QuorCheck(QuorText("Show password"), false, [](bool) {}));
    // No callback, so this box is the disabled one even though it is checked.
    checkRow->addWidget(new QuorCheck(QuorText("Terms of Service"), true));
    board.add(checks);

    board.caption(QStringLiteral("QuorSwitch in QuorSettingRow · wide (on, off, disabled) and narrow (stacked)"));
    board.add(new QuorSettingRow(QuorText("Check for updates"),
                                 new QuorSwitch(QuorText("Check for updates"), true, [](bool) {})));
    board.add(new QuorSettingRow(QuorText("Customer information"),
                                 new QuorSwitch(QuorText("Customer information"), false, [](bool) {})));
    // The switch has no callback here, which gives the disabled row of the caption.
    board.add(new QuorSettingRow(QuorText("AI suggestion"), new QuorSwitch(QuorText("AI suggestion"), true)));
    auto *narrow = new QuorSettingRow(QuorText("Your email is not confirmed yet. Open the link in your email."),
                                      new QuorSwitch(QuorText("Resend email"), true, [](bool) {}));
    // At 400 instead of the page's 712 the row has too little room for the long text beside the
    // switch, which brings out the stacked form.
    narrow->setFixedWidth(400);
    board.add(narrow);

    board.caption(QStringLiteral("QuorSettingsActions · ready, saving"));
    board.add(new QuorSettingsActions(nothing, nothing));
    auto *saving = new QuorSettingsActions(nothing, nothing);
    // Put into the saving state directly. No save is running, so the sample stays in it.
    saving->setSaving(true);
    board.add(saving);
    return board.finish();
}

// The page is 1080 wide, leaving 1032 inside the margins, because the card grid needs that room
// for its three columns.
QWidget *cardsPage()
{
    Board board(1080);
    board.caption(QStringLiteral("QuorSection"));
    auto *section = new QuorSection(QuorText("Accounts and regions"));
    section->addWidget(new QuorNavItem(QuorText("International (quorvia.io)"), nothing));
    section->addWidget(new QuorNavItem(QuorText("Russia (quorvia.ru)"), nothing));
    section->addWidget(new QuorSettingsActions(nothing, nothing));
    board.add(section);

    board.caption(QStringLiteral("QuorCardGrid (3 columns) with QuorOverviewCard"));
    // Five cards in three columns give one full row and one with two cards, so the page also shows
    // how an incomplete row is laid out. The texts differ in length to show cards of uneven
    // content side by side.
    auto *grid = new QuorCardGrid;
    grid->addCard(new QuorOverviewCard(QuorText("Team chats"), QuorText("Sign in to your workspace to continue."),
                                       QuorText("Open Quorvia"), QuorIcons::forum, nothing));
    grid->addCard(
        new QuorOverviewCard(QuorText("Customer information"),
                             QuorText("Source conversation is unavailable or you do not have project access."),
                             QuorText("Manage in browser"), QuorIcons::person, nothing));
    grid->addCard(new QuorOverviewCard(QuorText("Create a workspace in browser"),
                                       QuorText("Workspace changed. Reopen reply templates."),
                                       QuorText("Switch workspace"), QuorIcons::business, nothing));
    grid->addCard(new QuorOverviewCard(QuorText("Administration"),
                                       QuorText("If an account exists, we will send a reset link."),
                                       QuorText("Resend email"), QuorIcons::settings, nothing));
    grid->addCard(new QuorOverviewCard(QuorText("Accounts and regions"), QuorText("Please sign in again"),
                                       QuorText("Add account"), QuorIcons::people, nothing));
    board.add(grid);

    board.caption(QStringLiteral("QuorDisclosure · collapsed, expanded"));
    auto *inner = new QuorCardGrid;
    inner->addCard(new QuorOverviewCard(QuorText("Team"), QuorText("Please try again"), QuorText("Retry"),
                                        QuorIcons::group, nothing));
    // Left collapsed, so its content is not seen and an empty grid is enough. The second one is
    // expanded and gets a grid with a card.
    board.add(new QuorDisclosure(QuorText("Administration"), new QuorCardGrid));
    auto *open = new QuorDisclosure(QuorText("Accounts and regions"), inner);
    open->setExpanded(true);
    board.add(open);
    return board.finish();
}

// Returns the dialog itself instead of placing it on a Board, so the picture is the dialog alone.
QWidget *dialogPage()
{
    auto *dialog = new QuorDialog(QuorText("Reset your password"));
    dialog->setSubtitle(QuorText("If an account exists, we will send a reset link."));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    auto *field = new QuorField(QuorText("Email address"));
    field->setDescription(QuorText("Sign in with your work account. Ask your administrator for an invitation."));
    column->addWidget(field);
    column->addWidget(new QuorCheck(QuorText("I have confirmed my email"), false, [](bool) {}));
    dialog->setBody(body);
    dialog->setActions(
        {button("Cancel", QuorButtonKind::secondary), button("Send reset link", QuorButtonKind::primary)});
    dialog->setOnClose(nothing);
    return dialog;
}

// A menu pop-up shown as the picture itself.
QWidget *selectMenuPage()
{
    // The select needs a parent widget to open its menu from. The holder plays that part and does
    // not appear in the picture.
    auto *holder = new Sheet;
    holder->resize(300, 80);
    auto *select = new QuorSelect(
        {{QStringLiteral("system"), QuorText("System")},
         {QStringLiteral("light"), QuorText("Light")},
         {QStringLiteral("dark"), QuorText("Dark")},
         {QStringLiteral("intl"), QuorText("International (quorvia.io)")}},
        QStringLiteral("dark"), [](const QVariant &) {}, holder);
    select->move(10, 10);
    // Shown before the menu is opened, so that the select is visible and has a position on screen
    // for the pop-up to be placed against.
    holder->show();
    select->openMenu();
    QWidget *menu = select->menu();
    // Only the menu is returned, so this property is the caller's one way to reach the holder and
    // delete it. Deleting the holder also deletes the select, its child. The pointer is stored as
    // QObject* and has to be read back as that type, since Sheet is private to this file.
    menu->setProperty("galleryOwner", QVariant::fromValue(static_cast<QObject *>(holder)));
    return menu;
}

QWidget *actionMenuPage()
{
    auto *holder = new Sheet;
    holder->resize(300, 80);
    auto *opener = new QuorActionMenu(QuorIcons::moreHoriz, false, holder);
    opener->setTooltip(QuorText("More"));
    // The entries differ on purpose. "Check for updates" has an empty action and passes false
    // after its icon, and "Archive" is the only one to set the last flag.
    opener->setActions({
        {QuorText("Switch workspace"), nothing, QuorIcons::business},
        {QuorText("Transcribe audio"), nothing, QuorIcons::translate},
        {QuorText("Check for updates"), {}, QuorIcons::refresh, false},
        {QuorText("Archive"), nothing, QuorIcons::remove, true, true},
    });
    opener->move(10, 10);
    holder->show();
    opener->openMenu();
    QWidget *menu = opener->menu();
    // As in selectMenuPage, the holder travels with the menu so that the caller can delete both.
    menu->setProperty("galleryOwner", QVariant::fromValue(static_cast<QObject *>(holder)));
    return menu;
}

// The compact flag chooses the form, the size and the connection state together. The floating
// panel is shown connected and the bottom sheet disconnected, so the two samples on morePage cover
// both states.
QWidget *morePanel(bool compact)
{
    auto *panel = new OperatorMorePanel(compact);
    panel->setWorkspace(QStringLiteral("Northwind Support"), QStringLiteral("quorvia.io"));
    panel->setOperatorName(QStringLiteral("Анна Смирнова"));
    panel->setConnected(!compact);
    panel->setOnWorkspace(nothing);
    panel->setOnProfile(nothing);
    panel->setOnClose(nothing);
    // The destinations are worked out from this view by the same function for both panels. An
    // owner with the team shown is used so that the list is a long one.
    more_navigation::ShellView view;
    view.role = QStringLiteral("owner");
    view.showTeam = true;
    panel->setDestinations(
        more_navigation::consoleDestinations(view, {nothing, nothing, nothing, [](const QString &) {}}));
    panel->setFixedSize(compact ? 404 : 288, compact ? 420 : 460);
    return panel;
}

QWidget *morePage()
{
    // The default page is too narrow here. The two panels and the gap take 288 + 24 + 404 = 716,
    // while 760 leaves only 712 inside the margins. At 820 there are 772.
    Board board(820);
    board.caption(QStringLiteral("OperatorMorePanel · floating (wide windows) and bottom sheet (compact)"));
    board.row({morePanel(false), morePanel(true)}, 24);
    return board.finish();
}

// The index must be between 0 and 3, as it is used without a check. Each call returns a fresh list
// with exactly one item selected.
QList<OperatorNavigationItem> navigationItems(int selected)
{
    QList<OperatorNavigationItem> items = {
        {QStringLiteral("Conversations"), OperatorIcons::conversations, nothing},
        {QStringLiteral("Events"), OperatorIcons::events, nothing},
        {QStringLiteral("Contacts"), OperatorIcons::contacts, nothing},
        {QStringLiteral("More"), OperatorIcons::more, nothing},
    };
    items[selected].selected = true;
    return items;
}

// The navigation rail of wide windows as the shell stacks the tiles.
class Rail : public QWidget
{
public:
    Rail()
    {
        setFixedWidth(84);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(8, 12, 8, 12);
        column->setSpacing(4);
        auto *logo = new QuorLogoTile(34);
        column->addWidget(logo, 0, Qt::AlignHCenter);
        column->addSpacing(12);
        // The list is const so that the loop reads the items without detaching it.
        const QList<OperatorNavigationItem> items = navigationItems(0);
        for (int i = 0; i < items.size(); ++i) {
            // The stretch goes in just before the last item, which pushes "More" to the bottom
            // while the other three stay under the logo. It shows only when the rail is taller
            // than its content, and navigationPage gives it 420 for that.
            if (i == items.size() - 1)
                column->addStretch(1);
            column->addWidget(new OperatorNavigationTile(items[i]));
        }
    }

protected:
    // The surface is filled first and the dividing line drawn over it. At a width of 84 the line
    // is the single column of pixels at x = 83.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QuorColors::surface());
        painter.fillRect(QRect(width() - 1, 0, 1, height()), QuorColors::line());
    }
};

QWidget *navigationPage()
{
    Board board;
    board.caption(
        QStringLiteral("OperatorNavigationTile in the rail (84 wide) · MobileOperatorNavigation at 390 and 320"));
    auto *rail = new Rail;
    rail->setFixedHeight(420);
    auto *bars = new QWidget;
    auto *column = new QVBoxLayout(bars);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // The bars select different items, "More" at 390 and "Events" at 320, and the rail selects
    // "Conversations", so three of the four items are seen selected on one page.
    auto *phone = new MobileOperatorNavigation(navigationItems(3));
    phone->setFixedWidth(390);
    auto *small = new MobileOperatorNavigation(navigationItems(1));
    small->setFixedWidth(320);
    column->addWidget(phone);
    column->addWidget(small);
    column->addStretch(1);
    board.row({rail, bars}, 32);
    return board.finish();
}

QWidget *compactPage()
{
    Board board(480);
    board.caption(QStringLiteral("OperatorFilterChip · 0, selected 12, 1000, disabled"));
    // The counts 0, 12 and 1000 show a chip with nothing to count, an ordinary number and a long
    // one.
    board.row({new OperatorFilterChip(QuorText("All"), false, nothing, 0),
               new OperatorFilterChip(QuorText("Mine"), true, nothing, 12),
               new OperatorFilterChip(QuorText("Queue"), false, nothing, 1000)},
              8);
    // An empty action makes the first chip the disabled one, although it has a count. The second
    // is selected with a count of 0.
    board.row({new OperatorFilterChip(QuorText("Resolved"), false, {}, 3),
               new OperatorFilterChip(QuorText("Archive folder"), true, nothing, 0)},
              8);

    board.caption(QStringLiteral("MobileScreenHeader · inbox (logo, subtitle, actions), page (back)"));
    auto *inbox = new MobileScreenHeader(QuorText("Inbox"));
    inbox->setLeading(new QuorLogoTile(24));
    auto *workspace = new QuorLabel(QuorText("Switch workspace"), 12, QFont::Medium, QuorColorRole::muted);
    inbox->setSubtitle(workspace);
    inbox->setOnTitleTap(nothing);
    QList<QWidget *> actions;
    for (QuorIcon icon : {QuorIcons::notifications, QuorIcons::search}) {
        auto *action = new QuorButton(QuorButtonKind::quiet);
        // An icon of 22 with a padding of 9 on each side comes to 40. The back button below uses
        // the same numbers so that the headers match.
        action->setLeadingIcon(icon, 22);
        action->setPadding(QMargins(9, 9, 9, 9));
        // The loop builds both actions, so the tooltip is chosen by comparing the icon. A third
        // icon added to the list would also be called "Events" unless this line is extended.
        action->setTooltip(icon == QuorIcons::search ? QuorText("Search") : QuorText("Events"));
        action->setOnPressed(nothing);
        actions.append(action);
    }
    inbox->setActions(actions);
    board.add(inbox);
    auto *page = new MobileScreenHeader(QuorText("Customer information"));
    auto *back = new QuorButton(QuorButtonKind::quiet);
    back->setLeadingIcon(QuorIcons::arrowBack, 22);
    back->setPadding(QMargins(9, 9, 9, 9));
    back->setTooltip(QuorText("Back"));
    back->setOnPressed(nothing);
    page->setLeading(back);
    board.add(page);

    board.caption(QStringLiteral("MobileInitialAvatar · name, é, combining mark, blank"));
    // These names test how the initial is picked: a plain name, one with leading spaces and a
    // lower-case é, an o followed by a separate combining mark that must stay with its letter, and
    // a name of spaces only, which has no letter to show.
    board.row({new MobileInitialAvatar(QStringLiteral("Anna Smirnova")),
               new MobileInitialAvatar(QStringLiteral("  émile zola ")),
               new MobileInitialAvatar(QStringLiteral("o\u0308rjan")), new MobileInitialAvatar(QStringLiteral("   "))});
    return board.finish();
}

// The signed-out screen's frame with a stand-in for the sign-in form and
// the failure message shown.
QWidget *languagePage()
{
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(32, 24, 32, 24);
    column->setSpacing(14);
    column->addWidget(new QuorWordmark);
    auto *title = new QuorLabel(QuorText("Welcome back"));
    title->setTextStyle(QuorType::title(24), QuorColorRole::ink);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    auto *lead = new QuorLabel(QuorText("Sign in to your workspace to continue."), 13, QFont::Normal,
                               QuorColorRole::muted);
    lead->setMaxLines(0);
    lead->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(lead);
    column->addWidget(new QuorField(QuorText("Email")));
    auto *signIn = button("Sign in", QuorButtonKind::primary);
    signIn->setExpand(true);
    column->addWidget(signIn);
    column->addStretch(1);

    // The form is complete before it is handed to the shell, which frames it. Only the shell is
    // returned, so it stands for the whole screen.
    auto *shell = new LanguageShell(form);
    shell->setFixedSize(440, 480);
    // The message is shown directly, without a failed save having taken place.
    shell->showMessage(QString::fromLatin1(language_shell::kSaveFailedKey));
    return shell;
}

// Follows the same steps as the other menu pages: show the holder, open the menu, then attach the
// holder to it for the caller to delete.
QWidget *languageMenuPage()
{
    auto *holder = new Sheet;
    holder->resize(200, 60);
    auto *picker = new LanguagePicker([](const QString &) {}, false, holder);
    holder->show();
    picker->openMenu();
    QWidget *menu = picker->menu();
    menu->setProperty("galleryOwner", QVariant::fromValue(static_cast<QObject *>(holder)));
    return menu;
}

} // namespace

// The signed-in console of an owner, without a service: the session is
// entered from a profile. The console owns the session it shows.
QWidget *consoleShell(QSize size, bool conversationOpen, bool moreOpen)
{
    auto *state = new InboxState;
    auto *shell = new ShellState(state);
    // The profile has the form of a service reply. Its language is the one the application already
    // runs in, so the session agrees with the texts on the other pages.
    const QJsonObject profile{
        {"user_id", 1},
        {"email", "dana@example.com"},
        {"name", "Dana Whitfield"},
        {"company", "Northwind Support"},
        {"role", "owner"},
        {"org_id", "org-1"},
        {"email_verified", true},
        {"platform_reviewer", false},
        {"language", i18n::appLanguage().value()},
    };
    try {
        // Waits for the coroutine while still processing events, so the session is entered before
        // the console is built. A failure is only logged and the page is built all the same, so a
        // wrong picture should send you to the log first.
        QCoro::waitFor(state->enter(profile));
    } catch (const std::exception &error) {
        qWarning("gallery: the session was not entered: %s", error.what());
    }
    auto *console = new ConsoleShell(state, shell);
    // Both objects were created without a parent because the console didn't exist yet. As its
    // children they are deleted only after the ConsoleShell destructor body has run, so it can
    // still use them there.
    state->setParent(console);
    shell->setParent(console);
    console->setFixedSize(size);
    if (conversationOpen) {
        // The selection is made on the shared ShellState and not on the console, which follows the
        // state it was given.
        shell->setSelected(QJsonObject{{"id", "c-1042"}, {"name", "Maria Lopez"}, {"channel_kind", "website"}});
    }
    if (moreOpen)
        console->openMoreNavigation();
    return console;
}

// The size, the open conversation and the open navigation are the only things that differ between
// the three shell pages. This one is wide, with a conversation selected.
QWidget *shellWidePage()
{
    return consoleShell(QSize(1280, 720), true, false);
}

QWidget *shellNarrowPage()
{
    // Only 800 wide and with nothing selected, to show the console's layout in a small window.
    return consoleShell(QSize(800, 700), false, false);
}

QWidget *shellMorePage()
{
    return consoleShell(QSize(1280, 720), false, true);
}

// Texts in other scripts and emoji, as customers write them: each must show
// its own glyphs (colour emoji, Chinese, Japanese, Arabic), never boxes.
QWidget *scriptsPage()
{
    const QString chinese = QStringLiteral("你好！我想查询一下我的订单 📦 什么时候发货？");
    const QString japanese = QStringLiteral("こんにちは、注文について質問があります 🎉🙏");
    const QString arabic = QStringLiteral("مرحبا! كيف يمكنني مساعدتك اليوم؟ 👋");
    const QString emoji = QStringLiteral("Thanks! 😀👍❤️🚀🇫🇷 ✅");
    // One time, ten minutes ago, is shared by all messages and rows, so the ages shown don't
    // depend on when the page is built.
    const QString at = QDateTime::currentDateTimeUtc().addSecs(-600).toString(Qt::ISODate);

    Board board;
    board.caption(QStringLiteral("ChatBubble"));
    auto *history = new ConversationHistory;
    ConversationHistory::Content content;
    content.conversationId = QStringLiteral("c-scripts");
    // Builds a message in the JSON form of the service, so the bubbles go through
    // thread_entries::read like real ones. It holds the time by reference and is used only within
    // this function.
    const auto message = [&at](int id, const char *author, const QString &name, const QString &text) {
        return QJsonObject{
            {"id", id}, {"author", author}, {"author_name", name}, {"content", text}, {"created_at", at}};
    };
    content.entries = thread_entries::read(QJsonArray{
        message(1, "visitor", QStringLiteral("王小明"), chinese),
        message(2, "visitor", QStringLiteral("王小明"), japanese),
        message(3, "operator", QStringLiteral("Dana Whitfield"), arabic),
        message(4, "visitor", QStringLiteral("王小明"), emoji),
    });
    history->setContent(content);
    // The width is that of the page's content: 760 less the two side margins of 24 gives 712.
    history->setFixedSize(kPageWidth - 48, 520);
    board.add(history);

    board.caption(QStringLiteral("ConversationTileDelegate"));
    auto *list = new ConversationListView;
    // The list is the model's parent because setModel does not take ownership. The delegate below
    // gets the same parent for the same reason.
    auto *model = new InboxListModel(list);
    const auto row = [&at](const char *id, const QString &name, const QString &preview, int unread) {
        return ConversationRow::fromJson(QJsonObject{{"id", id},
                                                     {"name", name},
                                                     {"preview", preview},
                                                     {"unread", unread},
                                                     {"updated_at", at},
                                                     {"status", "open"},
                                                     {"channel_kind", "website"},
                                                     {"channel", "Website"},
                                                     {"project", "Northwind"}});
    };
    // Two rows have unread messages and two have none, so the scripts are seen in both forms of
    // the tile.
    model->setRows({row("c-1", QStringLiteral("王小明"), chinese, 2),
                    row("c-2", QStringLiteral("佐藤 花子"), japanese, 0),
                    row("c-3", QStringLiteral("محمد علي"), arabic, 1), row("c-4", QStringLiteral("Zoë 🌻"), emoji, 0)},
                   true);
    list->setModel(model);
    list->setItemDelegate(new ConversationTileDelegate(list));
    list->setFixedWidth(360);
    // Makes the list just high enough to show all its rows without scrolling. The model and the
    // delegate must be set before this, because sizeHintForRow asks the delegate about row 0 and
    // returns -1 without a model. With rows of 70, four of them give 4 * 70 + 2 = 282.
    list->setFixedHeight(model->rowCount() * list->sizeHintForRow(0) + 2);
    board.add(list);

    // The composer of an open conversation, with a draft in three scripts.
    board.caption(QStringLiteral("ConversationComposer"));
    auto *state = new InboxState;
    auto *shell = new ShellState(state);
    // The session and the shell state are wired by hand, as this page has no ConsoleShell. This
    // comes before the session is entered and before the composer's state is looked up, so
    // whatever the wiring connects is in place for both.
    console_wiring::wireSession(*state);
    console_wiring::wireShell(*state, *shell);
    try {
        QCoro::waitFor(state->enter(QJsonObject{{"user_id", 1},
                                                {"email", "dana@example.com"},
                                                {"name", "Dana Whitfield"},
                                                {"org_id", "org-1"},
                                                {"email_verified", true},
                                                {"language", i18n::appLanguage().value()}}));
    } catch (const std::exception &error) {
        qWarning("gallery: the session was not entered: %s", error.what());
    }
    // The composer belongs to an open conversation, so one is selected before the composer is
    // created.
    shell->setSelected(QJsonObject{{"id", "c-1"}, {"name", QStringLiteral("王小明")}, {"channel_kind", "website"}});
    auto *composer = new ConversationComposer(ComposerState::of(*state));
    // The composer works on state it gets from the session, so both objects must live as long as
    // it does. As its children they are deleted with it, after its own destructor body has run.
    state->setParent(composer);
    shell->setParent(composer);
    // Japanese and Chinese are followed by Arabic in a single draft, so the field has to handle a
    // change of font and of writing direction within one text.
    composer->field()->setPlainText(japanese + QLatin1Char(' ') + chinese + QLatin1Char(' ') + arabic);
    composer->setFixedWidth(kPageWidth - 48);
    board.add(composer);
    return board.finish();
}

// The list of every page the gallery can show. To add one, write a function that returns a new
// widget and enter it here under a name. The billing pages bring their own list, which is appended
// at the end.
QList<Page> pages()
{
    QList<Page> list{
        {QStringLiteral("buttons"), buttonsPage},
        {QStringLiteral("forms"), formsPage},
        {QStringLiteral("cards"), cardsPage},
        {QStringLiteral("dialog"), dialogPage},
        {QStringLiteral("select-menu"), selectMenuPage},
        {QStringLiteral("action-menu"), actionMenuPage},
        {QStringLiteral("more-panel"), morePage},
        {QStringLiteral("navigation"), navigationPage},
        {QStringLiteral("compact"), compactPage},
        {QStringLiteral("language-shell"), languagePage},
        {QStringLiteral("language-menu"), languageMenuPage},
        {QStringLiteral("scripts"), scriptsPage},
        {QStringLiteral("shell-wide"), shellWidePage},
        {QStringLiteral("shell-narrow"), shellNarrowPage},
        {QStringLiteral("shell-more"), shellMorePage},
        {QStringLiteral("notification-centre"), notificationCentrePage},
        {QStringLiteral("remote-canvas"), remoteCanvasPage},
    };
    list += billingPages();
    return list;
}

} // namespace gallery
