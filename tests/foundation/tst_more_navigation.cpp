/*
 * Checks the "More" navigation at two levels: consoleDestinations, which turns a role, a reviewer
 * flag and the page being shown into an ordered list of destinations, and OperatorMorePanel, which
 * turns such a list into entries, dividers and headings beside a workspace and a profile card.
 * Several tests feed the result of the first into the second, so order, actions and selection are
 * followed right through to the buttons. Runs records which callbacks fired and describe flattens
 * the panel to text, which lets whole sequences be compared at once. Only the keyboard test shows
 * a window; the others work on unshown panels.
 */
#include "support/theme_fixture.h"
#include "foundation/i18n/i18n.h"
#include "foundation/ui/more_navigation.h"
#include "foundation/platform/platform_brightness.h"
#include "foundation/store/preferences.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "support/test_env.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include "support/test_main.h"
#include <QtTest>

#include <QCoroTask>

using namespace std::chrono_literals;

using uifixture::FakeBrightness;
using uifixture::accessible;

namespace {

// Counts the runs of each named action.
struct Runs
{
    // All callbacks append to this one list, so it records the order of the runs as well as which
    // ones happened.
    QStringList log;
    // The returned callback keeps a pointer to this object and its own copy of the name. A Runs
    // must therefore outlive, and stay at the same address as long as, any panel or destination
    // that can still call it.
    QuorAction action(const QString &name)
    {
        return [this, name] { log.append(name); };
    }
    // Logs the section opened.
    std::function<void(const QString &)> sections()
    {
        // Logs the identifier the caller passes in, such as "service-mail", and not the label
        // "Service mail" that the entry shows.
        return [this](const QString &section) { log.append(section); };
    }
};

// The owner's entries under "Administration", in order.
const QStringList kOwnerAdministration{
    "Team", "Service mail", "Analytics", "Billing", "Workspace settings", "Knowledge base", "Manage in browser"};

// The list as text: "entry:Team chats", "divider", "heading:Administration".
QStringList describe(const OperatorMorePanel &panel)
{
    // Text is read from the label widgets, so the lines come out in the language currently shown.
    // Dividers are known by their object name. A widget of any other kind becomes "?", which makes
    // a comparison fail where skipping it would hide it.
    QStringList lines;
    for (QWidget *widget : panel.listWidgets()) {
        if (auto *entry = qobject_cast<OperatorNavigationEntry *>(widget))
            lines.append(QStringLiteral("entry:") + entry->textLabel()->text());
        else if (widget->objectName() == QLatin1String("moreDivider"))
            lines.append(QStringLiteral("divider"));
        else if (auto *heading = qobject_cast<QuorLabel *>(widget))
            lines.append(QStringLiteral("heading:") + heading->text());
        else
            lines.append(QStringLiteral("?"));
    }
    return lines;
}

// Only label and group matter to the grouping test, so the icon is fixed, the action does nothing
// and the entry is not selected.
MoreDestination destination(const QString &label, const QString &group)
{
    return {label, group, OperatorIcons::teamChats, [] {}, false};
}

} // namespace

// Pure list logic is tested with data tables, one row per case, while the panel's behaviour is
// tested in single functions that build their own panel. No panel is shared between tests.
class TestMoreNavigation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void destinationsFollowTheRole_data();
    void destinationsFollowTheRole();
    void destinationSelection_data();
    void destinationSelection();
    void listGroupsDestinationsUnderHeadings_data();
    void listGroupsDestinationsUnderHeadings();
    void initialsTakeTheFirstCharacterOfTheFirstWord_data();
    void initialsTakeTheFirstCharacterOfTheFirstWord();

    void panelShowsCardsAndStatus();
    void panelRetranslatesInPlace();
    void compactAndWideForms();
    void keyboardReachesAndActivatesEveryEntry();
    void panelIsAnnouncedAsMore();
    void emptyPanel();

private:
    // Keeps the temporary preferences location alive for the whole run, since the style is
    // installed once with a path inside it.
    QTemporaryDir dir_;
};

void TestMoreNavigation::initTestCase()
{
    testenv::isolateProfile();
    QVERIFY(dir_.isValid());
    uifixture::installStyle(dir_.filePath(QStringLiteral("preferences.sqlite")));
}

// Runs before every data row too. The appearance is not reset because no test here changes it,
// whereas two of them switch or rely on the language and keyboard mode.
void TestMoreNavigation::init()
{
    i18n::appLanguage().set(QStringLiteral("en"));
    QuorFocusHighlight::instance().setKeyboardMode(false);
}

// ---------------------------------------------------------------------------

void TestMoreNavigation::destinationsFollowTheRole_data()
{
    // The three list columns run in parallel: position i of labels, groups and runs describes the
    // same entry.
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("reviewer");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("runs"); // what pressing each entry in turn runs
    const QStringList everyone{QStringLiteral("Team chats")};
    const QString admin = QStringLiteral("Administration");
    // Eight runs for the owner's eight entries, the common one plus seven under Administration.
    // "team chats", "team" and "browser" come from dedicated actions; the other five are section
    // identifiers that all pass through one shared callback.
    const QStringList ownerRuns{"team chats", "team",     "service-mail", "analytics",
                                "billing",    "settings", "knowledge",    "browser"};
    // The role is matched exactly. "operator", "admin", an empty role and "Owner" with a capital
    // all give the single entry without a group; only the lower-case "owner" unlocks the
    // administration entries.
    QTest::newRow("operator") << "operator" << false << everyone << QStringList{QString()} << QStringList{"team chats"};
    QTest::newRow("admin") << "admin" << false << everyone << QStringList{QString()} << QStringList{"team chats"};
    QTest::newRow("no role") << "" << false << everyone << QStringList{QString()} << QStringList{"team chats"};
    QTest::newRow("Owner (case counts)") << "Owner" << false << everyone << QStringList{QString()}
                                         << QStringList{"team chats"};
    // The groups are one empty string followed by seven copies of the heading, one for each
    // administration entry.
    QTest::newRow("owner") << "owner" << false << everyone + kOwnerAdministration
                           << QStringList{QString()} + QStringList(kOwnerAdministration.size(), admin) << ownerRuns;
    // The reviewer flag works apart from the role: an operator gets the heading with just this one
    // entry below it.
    QTest::newRow("operator reviewing grants")
        << "operator" << true << QStringList{"Team chats", "Grant review"} << QStringList{QString(), admin}
        << QStringList{"team chats", "grant-review"};
    // Grant review goes in before the last entry. The owner's list has 8 labels, so the insert is
    // at index 7, ahead of "Manage in browser", and the result has 9. The runs are shifted the
    // same way, and the groups become one empty string plus 8 headings.
    QStringList ownerReviewing = everyone + kOwnerAdministration;
    ownerReviewing.insert(ownerReviewing.size() - 1, QStringLiteral("Grant review"));
    QStringList ownerReviewingRuns = ownerRuns;
    ownerReviewingRuns.insert(ownerReviewingRuns.size() - 1, QStringLiteral("grant-review"));
    QTest::newRow("owner reviewing grants")
        << "owner" << true << ownerReviewing << QStringList{QString()} + QStringList(ownerReviewing.size() - 1, admin)
        << ownerReviewingRuns;
}

void TestMoreNavigation::destinationsFollowTheRole()
{
    QFETCH(QString, role);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, groups);
    QFETCH(bool, reviewer);
    QFETCH(QStringList, runs);

    // Declared before the destinations and the panel because their callbacks point back to it.
    Runs ran;
    more_navigation::ShellView view;
    view.role = role;
    view.reviewer = reviewer;
    // The actions are passed by position: team chats, team, browser and then the one that opens a
    // section by its identifier.
    const QList<MoreDestination> destinations = more_navigation::consoleDestinations(
        view,
        {ran.action(QStringLiteral("team chats")), ran.action(QStringLiteral("team")),
         ran.action(QStringLiteral("browser")), ran.sections()});
    QStringList shownLabels;
    QStringList shownGroups;
    for (const MoreDestination &d : destinations) {
        shownLabels.append(d.label);
        shownGroups.append(d.group);
    }
    // Comparing whole lists checks count and order along with the text.
    QCOMPARE(shownLabels, labels);
    QCOMPARE(shownGroups, groups);

    // The panel shows exactly these, and each runs its own action.
    OperatorMorePanel panel;
    panel.setDestinations(destinations);
    QCOMPARE(panel.entries().size(), labels.size());
    // Entries are clicked from top to bottom and each adds one line to the log, so a swapped,
    // missing or doubled action shows up as a difference at its position.
    for (QuorButton *entry : panel.entries())
        entry->click();
    QCOMPARE(ran.log, runs);
}

void TestMoreNavigation::destinationSelection_data()
{
    // The three flags and the section name together describe what the console is showing, and at
    // most one entry may light up for it.
    QTest::addColumn<bool>("showTeamChats");
    QTest::addColumn<bool>("showTeam");
    QTest::addColumn<bool>("showAccount");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("selected"); // the one selected entry, "" for none
    QTest::newRow("inbox") << false << false << false << ""
                           << "";
    QTest::newRow("team chats") << true << false << false << ""
                                << "Team chats";
    QTest::newRow("team") << false << true << false << ""
                          << "Team";
    // Team is showing here as well, but the account flag takes precedence and nothing is selected;
    // the row above differs only in that flag.
    QTest::newRow("team under account settings") << false << true << true << ""
                                                 << "";
    QTest::newRow("service mail") << false << false << false << "service-mail"
                                  << "Service mail";
    QTest::newRow("analytics") << false << false << false << "analytics"
                               << "Analytics";
    QTest::newRow("billing") << false << false << false << "billing"
                             << "Billing";
    QTest::newRow("workspace settings") << false << false << false << "settings"
                                        << "Workspace settings";
    QTest::newRow("knowledge base") << false << false << false << "knowledge"
                                    << "Knowledge base";
    QTest::newRow("grant review") << false << false << false << "grant-review"
                                  << "Grant review";
    // A section with no entry in this list selects nothing, and does not fall back to some other
    // entry.
    QTest::newRow("events") << false << false << false << "events"
                            << "";
}

void TestMoreNavigation::destinationSelection()
{
    QFETCH(bool, showTeamChats);
    QFETCH(bool, showTeam);
    QFETCH(bool, showAccount);
    QFETCH(QString, section);
    QFETCH(QString, selected);

    // Filled by position, so the order of the fields matters. The owner role and the fixed true
    // make all nine destinations present, including Grant review, so that each row can find the
    // entry it expects.
    more_navigation::ShellView view{QStringLiteral("owner"), showTeamChats, showTeam, showAccount, true, section};
    // No actions are given because only the selected flags are read; nothing is pressed in this
    // test.
    const QList<MoreDestination> destinations = more_navigation::consoleDestinations(view, {});
    QStringList shown;
    for (const MoreDestination &d : destinations) {
        if (d.selected)
            shown.append(d.label);
    }
    // Every selected label is collected, so a second selected entry fails the comparison just as a
    // missing one does.
    QCOMPARE(shown, selected.isEmpty() ? QStringList() : QStringList{selected});

    OperatorMorePanel panel;
    panel.setDestinations(destinations);
    // Entries and destinations share an index because entries() leaves out headings and dividers.
    for (int i = 0; i < destinations.size(); ++i) {
        QCOMPARE(panel.entries()[i]->isSelected(), destinations[i].selected);
        // The accessible state is a bit field, so it is converted to bool to give QCOMPARE two
        // operands of the same type.
        QCOMPARE(bool(accessible(panel.entries()[i])->state().selected), destinations[i].selected);
    }
}

void TestMoreNavigation::listGroupsDestinationsUnderHeadings_data()
{
    QTest::addColumn<QList<QStringList>>("destinations"); // {label, group}
    QTest::addColumn<QStringList>("lines");
    const QString admin = QStringLiteral("Administration");
    // Going from no group to "Administration" starts a new block: a divider first, then the
    // heading. The second administration entry follows directly because its group is the same as
    // the one before.
    QTest::newRow("console of an owner") << QList<QStringList>{{"Team chats", ""},
                                                               {"Team", admin},
                                                               {"Manage in browser", admin}}
                                         << QStringList{"entry:Team chats", "divider", "heading:Administration",
                                                        "entry:Team", "entry:Manage in browser"};
    // A group at the very top gets its heading but no divider, as there is nothing above to
    // separate it from.
    QTest::newRow("first has a group") << QList<QStringList>{{"Team", admin}, {"Manage in browser", admin}}
                                       << QStringList{"heading:Administration", "entry:Team",
                                                      "entry:Manage in browser"};
    // Returning to an empty group gives a divider alone, since there is no name to put in a
    // heading.
    QTest::newRow("back to no group") << QList<QStringList>{{"Team", admin}, {"Team chats", ""}}
                                      << QStringList{"heading:Administration", "entry:Team", "divider",
                                                     "entry:Team chats"};
    // Each entry is compared with the one just before it and not with all groups seen so far.
    // Administration, Workspace, Administration therefore gives the same heading twice, and
    // entries are never moved to join their group.
    QTest::newRow("group returns") << QList<QStringList>{{"Team", admin}, {"Contacts", "Workspace"}, {"Events", admin}}
                                   << QStringList{"heading:Administration", "entry:Team",     "divider",
                                                  "heading:Workspace",      "entry:Contacts", "divider",
                                                  "heading:Administration", "entry:Events"};
    QTest::newRow("one without group") << QList<QStringList>{{"Team chats", ""}} << QStringList{"entry:Team chats"};
    QTest::newRow("none") << QList<QStringList>{} << QStringList{};
}

void TestMoreNavigation::listGroupsDestinationsUnderHeadings()
{
    QFETCH(QList<QStringList>, destinations);
    QFETCH(QStringList, lines);
    QList<MoreDestination> list;
    // Each inner list is read as label and then group without a length check, so every row must
    // supply both strings, with "" for no group.
    for (const QStringList &d : destinations)
        list.append(destination(d[0], d[1]));

    OperatorMorePanel panel;
    panel.setDestinations(list);
    QCOMPARE(describe(panel), lines);
}

void TestMoreNavigation::initialsTakeTheFirstCharacterOfTheFirstWord_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initial");
    // Only the first word counts, so this gives "A" and not "AM". Tabs are treated as blanks like
    // spaces.
    QTest::newRow("blanks around and between") << "  anna \t  maria  "
                                               << "A";
    QTest::newRow("accented") << "émile zola"
                              << "É";
    // The letter and its combining accent are two code units but one visible character. Both have
    // to be kept, and upper-casing changes the letter without merging the pair into a single "É".
    QTest::newRow("combining mark stays whole") << QStringLiteral("e\u0301clair") << QStringLiteral("E\u0301");
    // This emoji is two symbols held together by a zero-width joiner, five UTF-16 units in all.
    // Taking the first unit, or even the first code point, would break it apart.
    QTest::newRow("emoji sequence stays whole") << QStringLiteral("👩‍💻 Dev") << QStringLiteral("👩‍💻");
    // Upper-casing the Cyrillic letter gives the Cyrillic capital, which looks like the Latin "A"
    // of the first row but is not equal to it.
    QTest::newRow("cyrillic") << "анна"
                              << "А";
    QTest::newRow("newline first") << "\nbob"
                                   << "B";
    // With no word at all the result is an empty string, which the caller has to handle.
    QTest::newRow("blanks only") << " \t\n "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMoreNavigation::initialsTakeTheFirstCharacterOfTheFirstWord()
{
    QFETCH(QString, name);
    QFETCH(QString, initial);
    // The same rows check two users of the rule: initials returns an empty string for a blank
    // name, while the avatar puts "?" in its place.
    QCOMPARE(OperatorMorePanel::initials(name), initial);
    // The avatar shows the same initial, or "?" for a blank name.
    MobileInitialAvatar avatar(name);
    QCOMPARE(avatar.initial(), initial.isEmpty() ? QStringLiteral("?") : initial);
}

// ---------------------------------------------------------------------------

void TestMoreNavigation::panelShowsCardsAndStatus()
{
    Runs runs;
    OperatorMorePanel panel;
    panel.setWorkspace(QStringLiteral("Northwind <b>Support</b>"), QStringLiteral("quorvia.io"));
    panel.setOperatorName(QStringLiteral("Anna Smirnova"));
    panel.setOnWorkspace(runs.action(QStringLiteral("workspace")));
    panel.setOnProfile(runs.action(QStringLiteral("profile")));

    // Names are shown as they are, never as markup.
    QCOMPARE(panel.workspaceCard()->labelWidget()->text(), QStringLiteral("Northwind <b>Support</b>"));
    QCOMPARE(panel.workspaceCard()->subtitleWidget()->text(), QStringLiteral("quorvia.io"));
    QCOMPARE(panel.profileCard()->labelWidget()->text(), QStringLiteral("Anna Smirnova"));
    // setConnected has not been called yet, so this shows that a new panel starts as not
    // connected.
    QCOMPARE(panel.profileCard()->subtitleWidget()->text(), QStringLiteral("Profile · Reconnecting"));
    panel.setConnected(true);
    QCOMPARE(panel.profileCard()->subtitleWidget()->text(), QStringLiteral("Profile · Connected"));
    // Switching back proves that the text follows each change, and statusLine is expected to give
    // the same words as the profile card's subtitle.
    panel.setConnected(false);
    QCOMPARE(panel.statusLine(), QStringLiteral("Profile · Reconnecting"));

    // The cards are quiet buttons that never look selected.
    QCOMPARE(panel.workspaceCard()->kind(), QuorButtonKind::quiet);
    QVERIFY(!panel.workspaceCard()->isSelected());
    panel.workspaceCard()->click();
    panel.profileCard()->click();
    // One run from each card, in the order they were clicked.
    QCOMPARE(runs.log, (QStringList{QStringLiteral("workspace"), QStringLiteral("profile")}));

    // A card without an action does nothing.
    panel.setOnProfile({});
    // Clearing the action on a panel that already had one must disable the card, not just leave it
    // without effect.
    QVERIFY(!panel.profileCard()->isEnabled());
}

void TestMoreNavigation::panelRetranslatesInPlace()
{
    OperatorMorePanel panel;
    panel.setConnected(true);
    more_navigation::ShellView view;
    view.role = QStringLiteral("owner");
    panel.setDestinations(more_navigation::consoleDestinations(view, {[] {}, [] {}, [] {}, [](const QString &) {}}));
    // The pointers are saved before the language changes, so the comparisons below can tell
    // updated widgets from rebuilt ones.
    const QList<QuorButton *> entries = panel.entries();
    QuorButton *profile = panel.profileCard();

    i18n::appLanguage().set(QStringLiteral("ru"));
    // The same widgets, now in Russian.
    QCOMPARE(panel.entries(), entries);
    QCOMPARE(panel.profileCard(), profile);
    // Ten lines: the eight owner entries plus the divider and the heading, which has to be
    // translated in place as well.
    QCOMPARE(describe(panel),
             (QStringList{QStringLiteral("entry:Командные чаты"), QStringLiteral("divider"),
                          QStringLiteral("heading:Администрирование"), QStringLiteral("entry:Команда"),
                          QStringLiteral("entry:Служебная почта"), QStringLiteral("entry:Аналитика"),
                          QStringLiteral("entry:Оплата"), QStringLiteral("entry:Настройки рабочего пространства"),
                          QStringLiteral("entry:База знаний"), QStringLiteral("entry:Управлять в браузере")}));
    // The connected state set at the start has to survive the switch, so both halves of the line
    // are translated and neither falls back to its initial state.
    QCOMPARE(profile->subtitleWidget()->text(), QStringLiteral("Профиль · Подключено"));
    QCOMPARE(accessible(&panel)->text(QAccessible::Name), QStringLiteral("Ещё"));
    // Index 1 is Team because entries() holds buttons only, although Team is the fourth line in
    // the description above.
    QCOMPARE(accessible(entries[1])->text(QAccessible::Name), QStringLiteral("Команда"));
}

void TestMoreNavigation::compactAndWideForms()
{
    // Only the role is given, so the other fields keep their defaults and the list is the owner's
    // without Grant review. Both panels get the same list, which leaves the constructor flag as
    // the only difference between them.
    const QList<MoreDestination> destinations = more_navigation::consoleDestinations({QStringLiteral("owner")}, {});
    Runs runs;

    OperatorMorePanel wide(false);
    wide.setDestinations(destinations);
    // The wide form has no handle at all, so code that uses handle() has to allow for null.
    QVERIFY(wide.handle() == nullptr);
    auto *wideEntry = qobject_cast<OperatorNavigationEntry *>(wide.entries().first());
    // The cast gives null for another kind of button, so it is checked before the icon and font
    // are read through it.
    QVERIFY(wideEntry);
    QCOMPARE(wideEntry->iconSquare()->size(), QSize(28, 28));

    OperatorMorePanel compact(true);
    compact.setDestinations(destinations);
    compact.setOnClose(runs.action(QStringLiteral("close")));
    QVERIFY(compact.handle());
    QCOMPARE(compact.handle()->minimumSizeHint().height(), 22);
    auto *compactEntry = qobject_cast<OperatorNavigationEntry *>(compact.entries().first());
    // Icon squares grow from 28 pixels in the wide form to 34 in the compact one.
    QCOMPARE(compactEntry->iconSquare()->size(), QSize(34, 34));
    // Compared with the other form and not with a fixed size, so the check does not depend on the
    // base font.
    QVERIFY(compactEntry->textLabel()->textFont().pointSizeF() > wideEntry->textLabel()->textFont().pointSizeF());

    // The handle closes the sheet and says so.
    QCOMPARE(accessible(compact.handle())->text(QAccessible::Name), QStringLiteral("Close"));
    QCOMPARE(accessible(compact.handle())->role(), QAccessible::Button);
    // The handle is a button in its own right, so a plain click is enough to run the close action.
    compact.handle()->click();
    QCOMPARE(runs.log, QStringList{QStringLiteral("close")});
}

void TestMoreNavigation::keyboardReachesAndActivatesEveryEntry()
{
    Runs runs;
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    // The compact form is used because only it has a handle, which is the first Tab stop. The
    // window takes ownership once the panel is added to its column.
    auto *panel = new OperatorMorePanel(true);
    panel->setWorkspace(QStringLiteral("Northwind"), QStringLiteral("quorvia.io"));
    panel->setOperatorName(QStringLiteral("Anna"));
    panel->setOnClose(runs.action(QStringLiteral("close")));
    panel->setOnWorkspace(runs.action(QStringLiteral("workspace")));
    panel->setOnProfile(runs.action(QStringLiteral("profile")));
    more_navigation::ShellView view;
    view.role = QStringLiteral("owner");
    // Adds Grant review, giving nine entries and, with the handle and two cards, twelve Tab stops.
    view.reviewer = true;
    panel->setDestinations(more_navigation::consoleDestinations(
        view,
        {runs.action(QStringLiteral("team chats")), runs.action(QStringLiteral("team")),
         runs.action(QStringLiteral("browser")), runs.sections()}));
    column->addWidget(panel);
    window.resize(420, 600);
    window.show();
    // Tab moves focus only within an active window, so the test waits for the window to be on
    // screen before activating it.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);

    // Tab walks handle, workspace card, the entries and the profile card;
    // Enter and Space alternate to run each.
    QList<QWidget *> expected{panel->handle(), panel->workspaceCard()};
    for (QuorButton *entry : panel->entries())
        expected.append(entry);
    expected.append(panel->profileCard());
    // Focus is placed by hand only once. From here each stop has to be reached by Tab from the one
    // before.
    panel->handle()->setFocus(Qt::TabFocusReason);
    // Each step checks the focus, activates and then tabs on. Because Tab is sent to whichever
    // widget has focus after the activation, running an action must not move the focus away. Even
    // steps use Return and odd ones Space: the handle at 0 gets Return, the workspace card at 1
    // Space, the profile card at 11 Space.
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY2(QApplication::focusWidget() == expected[i],
                 qPrintable(QStringLiteral("step %1: %2").arg(i).arg(QApplication::focusWidget()->accessibleName())));
        QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Space : Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Twelve runs for twelve stops. The names come from the callbacks, so this also ties each
    // position in the Tab order to the action it should trigger.
    QCOMPARE(runs.log,
             (QStringList{"close", "workspace", "team chats", "team", "service-mail", "analytics", "billing",
                          "settings", "knowledge", "grant-review", "browser", "profile"}));
    // Every entry is announced by its label.
    QStringList names;
    for (QuorButton *entry : panel->entries())
        names.append(accessible(entry)->text(QAccessible::Name));
    QCOMPARE(names,
             (QStringList{"Team chats", "Team", "Service mail", "Analytics", "Billing", "Workspace settings",
                          "Knowledge base", "Grant review", "Manage in browser"}));
    // Keyboard navigation shows the ring.
    expected.last()->setFocus(Qt::TabFocusReason);
    // Shift is a key press that neither runs the card nor moves focus off it, so the ring can be
    // checked on the very widget that was given focus.
    QTest::keyClick(expected.last(), Qt::Key_Shift);
    QVERIFY(QuorFocusHighlight::instance().keyboardMode());
    QVERIFY(qobject_cast<QuorButton *>(expected.last())->focusHighlight());
}

void TestMoreNavigation::panelIsAnnouncedAsMore()
{
    OperatorMorePanel panel;
    panel.setWorkspace(QStringLiteral("Northwind"), QStringLiteral("quorvia.io"));
    panel.setOperatorName(QStringLiteral("Anna"));
    // An operator who is not a reviewer gets only Team chats, so that is the only action filled in
    // and the other three stay empty.
    panel.setDestinations(more_navigation::consoleDestinations({QStringLiteral("operator")}, {[] {}, {}, {}, {}}));
    QAccessibleInterface *iface = accessible(&panel);
    // The interface is checked for null before its name and role are read.
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("More"));
    QCOMPARE(iface->role(), QAccessible::Pane);
    // Cards and entries are buttons named by what they show.
    QCOMPARE(accessible(panel.workspaceCard())->role(), QAccessible::Button);
    // The card is named by its title alone; the address in its subtitle is not part of the name.
    QCOMPARE(accessible(panel.workspaceCard())->text(QAccessible::Name), QStringLiteral("Northwind"));
    QCOMPARE(accessible(panel.profileCard())->text(QAccessible::Name), QStringLiteral("Anna"));
    QCOMPARE(accessible(panel.entries().first())->text(QAccessible::Name), QStringLiteral("Team chats"));
    QCOMPARE(accessible(panel.entries().first())->role(), QAccessible::Button);
}

void TestMoreNavigation::emptyPanel()
{
    OperatorMorePanel panel;
    panel.setDestinations({});
    // With no destinations the list must have no leftovers either: describe would still report a
    // stray divider or heading even when there are no entries.
    QVERIFY(panel.entries().isEmpty());
    QVERIFY(describe(panel).isEmpty());
    // A null string is treated like a blank name and yields nothing.
    QCOMPARE(OperatorMorePanel::initials(QString()), QString());
    // The two cards stay.
    QVERIFY(panel.workspaceCard());
    // The cards belong to the panel and not to the destination list, and they exist even though no
    // workspace or operator name was ever set.
    QVERIFY(panel.profileCard());
}

// Supplies the program's entry point, so each of these test files builds into its own executable
// with one test class.
QUORVIA_TEST_MAIN(TestMoreNavigation)
#include "tst_more_navigation.moc"
