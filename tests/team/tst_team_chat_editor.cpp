// The team chat editor against the fake service: a personal chat, a group
// chat, editing a group's participants and the read-only participants of a
// personal chat; and "New chat" of the forward dialog.
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "support/theme_fixture.h"
#include "team/state/forward_to_team_state.h"
#include "team/state/team_chat_editor_state.h"
#include "team/ui/forward_to_team_dialog.h"
#include "team/ui/team_chat_editor.h"

#include "support/test_main.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// user_id names u1 as the operator, so Alex is in the reply but gets no row. The rows a new chat
// offers are Maya, Omar and Lena.
QJsonObject editorPeople()
{
    return QJsonObject{
        {"user_id", "u1"},
        {"people",
         QJsonArray{QJsonObject{{"id", "u1"}, {"name", "Alex"}}, QJsonObject{{"id", "u2"}, {"name", "Maya"}},
                    QJsonObject{{"id", "u3"}, {"name", "Omar"}}, QJsonObject{{"id", "u4"}, {"name", "Lena"}}}}};
}

// The texts of the rows in the order shown, read through the model, so rows scrolled out of sight
// count as well.
QStringList editorRows(const TeamChatEditor &dialog)
{
    QStringList names;
    for (int i = 0; i < dialog.peopleModel()->rowCount(); ++i)
        names.append(dialog.peopleModel()->index(i).data().toString());
    return names;
}

// Clicks the middle of a row with a real mouse event instead of calling the model, so rows that
// must not respond can be tested too. The row has to be in the list; if it is not, the check
// records a failure and returns from this helper without clicking.
void editorClick(TeamChatEditor &dialog, const QString &id)
{
    const int row = dialog.peopleModel()->rowOf(id);
    QVERIFY(row >= 0);
    QListView *list = dialog.peopleList();
    // The event goes to the viewport because that is the widget in which an item view gets its
    // mouse input, and visualRect() is in the viewport's coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(dialog.peopleModel()->index(row)).center());
}

} // namespace

// The tests open an editor through open(), click rows and buttons as an operator would, and
// compare the body the service received. init() gives the replies for a new chat, and a test that
// edits, reads or fails adds or replaces its own before opening.
class TeamChatEditorTest : public QObject
{
    Q_OBJECT

private:
    fake::Service service_;
    // api() hands out a binding to this bare pointer, so the session has to stay alive for as long
    // as a dialog may send requests.
    std::unique_ptr<ApiSession> session_;

    // Holds the preferences file of the installed style. It is a member and not a local because
    // the style stays in use after the test that installs it, and the directory is removed with
    // this object.
    QTemporaryDir styleDir_;

    ApiCall api() { return rest::bind(session_.get()); }

    // Without a chat the editor makes a new one; with a chat it edits or shows that one. It
    // returns after loading has ended either way: waiting for loaded() alone would run into the
    // timeout when the people cannot be fetched.
    std::unique_ptr<TeamChatEditor> open(std::optional<TeamChat> chat)
    {
        auto dialog = std::make_unique<TeamChatEditor>(api(), std::move(chat));
        dialog->show();
        // The lambda is there because QTRY_VERIFY returns without a value, which this function
        // cannot do.
        [&dialog] { QTRY_VERIFY(dialog->state()->loaded() || !dialog->state()->error().isEmpty()); }();
        return dialog;
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        i18n::appLanguage().set(QStringLiteral("en"));
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    // Runs before each test, so the requests of one test are not found by the next. The id "new-1"
    // is what a successful save reports, in this dialog and in the forward dialog.
    void init()
    {
        service_.reset();
        service_.route("GET", "/api/v1/team-chats/people", fake::Reply::json(200, editorPeople()));
        service_.route("POST", "/api/v1/team-chats", fake::Reply::json(201, QJsonObject{{"id", "new-1"}}));
    }

    // The colleagues are the design system's check rows in both
    // appearances: rows a finger high, a box whose border stands out from
    // the row, and a focus ring around the row the keyboard is on.
    void checkRowsLookFinished_data()
    {
        // The appearance travels through the table as an int and is cast back in the test.
        QTest::addColumn<int>("mode");
        QTest::newRow("light") << int(AppearanceMode::light);
        QTest::newRow("dark") << int(AppearanceMode::dark);
    }
    void checkRowsLookFinished()
    {
        QFETCH(int, mode);
        // The test runs once for light and once for dark, but the style is installed just the
        // first time. The static flag carries over between the two runs.
        static bool styled = false;
        if (!styled) {
            QVERIFY(styleDir_.isValid());
            uifixture::installStyle(styleDir_.filePath(QStringLiteral("preferences.sqlite")));
            styled = true;
        }
        uifixture::selectAppearance(AppearanceMode(mode));
        const auto dialog = open(std::nullopt);
        QListView *list = dialog->peopleList();
        // Three rows are the four people without the operator. The rows have to be there before
        // one can be measured.
        QTRY_VERIFY(list->isVisible() && dialog->peopleModel()->rowCount() == 3);
        const QModelIndex first = dialog->peopleModel()->index(0);
        const QRect item = list->visualRect(first);
        QVERIFY(item.height() >= QuorMetrics::kButtonMinHeight);
        // Keyboard mode, focus and the current row are all set before the picture is taken,
        // because the ring is measured from its pixels.
        QuorFocusHighlight::instance().setKeyboardMode(true);
        list->setFocus(Qt::TabFocusReason);
        list->setCurrentIndex(first);
        QTRY_VERIFY(list->hasFocus());
        // The check reads what was really painted, so a wrong colour in the drawing code fails
        // here even if the palette is right.
        const QImage shot = list->viewport()->grab().toImage();
        const QRect box = TeamChatEditor::boxArea(item);
        const QRect row = TeamChatEditor::rowArea(item);
        // Measuring at half height keeps clear of the corners of the box and the row.
        const int middle = box.center().y();
        const auto pixel = [&shot](int x, int y) { return shot.pixelColor(x, y); };
        // Compares the left edge of the box with the row three pixels further left.
        const qreal border = QuorColors::contrast(pixel(box.left(), middle), pixel(box.left() - 3, middle));
        QVERIFY2(border >= 3, qPrintable(QStringLiteral("box border %1:1").arg(border)));
        // Compares the left edge of the row's area, where the ring runs, with the outermost pixel
        // of the item beside it. On failure the measured ratio is printed.
        const qreal ring = QuorColors::contrast(pixel(row.left(), middle), pixel(item.left(), middle));
        QVERIFY2(ring >= 3, qPrintable(QStringLiteral("focus ring %1:1").arg(ring)));
    }

    // A personal chat has one colleague: a second click replaces the first,
    // clicking the chosen one empties the choice; the body names one member
    // and an empty name.
    void personalChat()
    {
        const auto dialog = open(std::nullopt);
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("New team chat"));
        QCOMPARE(editorRows(*dialog), (QStringList{"Maya", "Omar", "Lena"}));
        QVERIFY(!dialog->nameField()->isVisible());
        QVERIFY(dialog->actionButton());
        QCOMPARE(dialog->actionButton()->label().resolve(), QStringLiteral("Create chat"));
        // The button is there from the start but has no action until a colleague is chosen.
        QVERIFY(!dialog->actionButton()->hasAction());
        // The choice goes from u2 to u3, then to nothing when u3 is clicked again, and ends at u4,
        // the only id in the body. The action goes away again with the choice.
        editorClick(*dialog, "u2");
        editorClick(*dialog, "u3");
        QCOMPARE(dialog->state()->selected(), QStringList{"u3"});
        editorClick(*dialog, "u3");
        QVERIFY(dialog->state()->selected().isEmpty());
        QVERIFY(!dialog->actionButton()->hasAction());
        editorClick(*dialog, "u4");
        QTest::mouseClick(dialog->actionButton(), Qt::LeftButton);
        // The id comes from the service's reply, so this also waits for the save to finish.
        QTRY_COMPARE(dialog->savedChat(), std::optional<QString>("new-1"));
        const QJsonObject body = service_.requests("POST", "/api/v1/team-chats").first().json().toObject();
        QCOMPARE(body, (QJsonObject{{"kind", "direct"}, {"name", ""}, {"members", QJsonArray{"u4"}}}));
    }

    // A group keeps its choice when switching; the name typed before going
    // back to a personal chat is still sent.
    void groupChat()
    {
        const auto dialog = open(std::nullopt);
        QTest::mouseClick(dialog->groupButton(), Qt::LeftButton);
        QVERIFY(dialog->nameField()->isVisible());
        // Unlike a personal chat, a group offers its action before anyone is chosen.
        QVERIFY(dialog->actionButton()->hasAction());
        dialog->nameField()->lineEdit()->setFocus();
        // The blanks around the name are typed but not sent: the body has "Night shift".
        QTest::keyClicks(dialog->nameField()->lineEdit(), "  Night shift ");
        // Here the second click adds to the first, where a personal chat would replace it, and the
        // members go out in the order of the clicks.
        editorClick(*dialog, "u2");
        editorClick(*dialog, "u4");
        QCOMPARE(dialog->state()->selected(), (QStringList{"u2", "u4"}));
        QTest::mouseClick(dialog->actionButton(), Qt::LeftButton);
        QTRY_VERIFY(dialog->savedChat());
        const QJsonObject body = service_.requests("POST", "/api/v1/team-chats").first().json().toObject();
        QCOMPARE(body, (QJsonObject{{"kind", "group"}, {"name", "Night shift"}, {"members", QJsonArray{"u2", "u4"}}}));
    }

    // Editing a group one manages sends PATCH with the name and every member
    // not clicked away, the operator's own id included.
    void editingAGroup()
    {
        // The blank in the id "g 1" has to be escaped in the path. The members are routed under
        // both the escaped and the plain spelling, while the PATCH is routed and looked up under
        // the plain one.
        service_.route("GET", "/api/v1/team-chats/g%201/members",
                       fake::Reply::json(200,
                                         QJsonArray{QJsonObject{{"id", "u1"}, {"can_manage", true}},
                                                    QJsonObject{{"id", "u2"}, {"can_manage", false}},
                                                    QJsonObject{{"id", "u3"}, {"can_manage", false}}}));
        service_.route("PATCH", "/api/v1/team-chats/g 1/members", fake::Reply::json(200, QJsonObject{}));
        service_.route("GET", "/api/v1/team-chats/g 1/members",
                       fake::Reply::json(200,
                                         QJsonArray{QJsonObject{{"id", "u1"}, {"can_manage", true}},
                                                    QJsonObject{{"id", "u2"}, {"can_manage", false}},
                                                    QJsonObject{{"id", "u3"}, {"can_manage", false}}}));
        // Giving the editor an existing chat changes its title and its button from creating to
        // saving, and fills in the name.
        TeamChat chat = TeamChat::fromJson({{"id", "g 1"}, {"kind", "group"}, {"name", "Leads"}});
        const auto dialog = open(chat);
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Chat participants"));
        QCOMPARE(dialog->actionButton()->label().resolve(), QStringLiteral("Save"));
        QCOMPARE(dialog->nameField()->text(), QStringLiteral("Leads"));
        // The members start as u1, u2, u3. Clicking u3 removes it and clicking u4 adds it, so u1,
        // u2, u4 are sent, with u1 in the list though it was never clicked.
        editorClick(*dialog, "u3");
        editorClick(*dialog, "u4");
        QTest::mouseClick(dialog->actionButton(), Qt::LeftButton);
        QTRY_COMPARE(dialog->savedChat(), std::optional<QString>("g 1"));
        const QList<fake::Request> patches = service_.requests("PATCH", "/api/v1/team-chats/g 1/members");
        QCOMPARE(patches.size(), 1);
        // rawPath is the path as it was sent, so this is where the escaping of the blank is
        // checked.
        QCOMPARE(patches.first().rawPath, QStringLiteral("/api/v1/team-chats/g%201/members"));
        QCOMPARE(patches.first().json().toObject(),
                 (QJsonObject{{"name", "Leads"}, {"members", QJsonArray{"u1", "u2", "u4"}}}));
    }

    // A personal chat's participants, or a group nobody may manage: no
    // action, no name, rows that do not respond, only the participants.
    void readOnly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("manage");
        // The two rows separate the reasons: a direct chat is read-only even though its members
        // may manage, and a group is read-only because none of them may.
        QTest::newRow("direct") << "direct" << true;
        QTest::newRow("group nobody manages") << "group" << false;
    }
    void readOnly()
    {
        QFETCH(QString, kind);
        QFETCH(bool, manage);
        service_.route("GET", "/api/v1/team-chats/c1/members",
                       fake::Reply::json(200,
                                         QJsonArray{QJsonObject{{"id", "u1"}, {"can_manage", manage}},
                                                    QJsonObject{{"id", "u3"}, {"can_manage", manage}}}));
        const auto dialog = open(TeamChat::fromJson({{"id", "c1"}, {"kind", kind}, {"name", "Omar"}}));
        QVERIFY(dialog->state()->loaded());
        // There is no button at all, which differs from a new chat, where the button exists
        // without an action.
        QVERIFY(!dialog->actionButton());
        QVERIFY(!dialog->hasActionBar());
        QVERIFY(!dialog->nameField()->isVisible());
        // The participants are u1 and u3, but the operator's own row is left out, so only Omar is
        // listed. Maya and Lena, who could be added in an editable group, do not appear either.
        QCOMPARE(editorRows(*dialog), QStringList{"Omar"});
        // In an editable group this click would remove u3. Here the selection keeps both ids, the
        // operator's included.
        editorClick(*dialog, "u3");
        QCOMPARE(dialog->state()->selected(), (QStringList{"u1", "u3"}));
    }

    // People that do not arrive: "Could not load team", nothing to save.
    void peopleThatDoNotArrive()
    {
        // Takes the place of the reply from init(). The text shown is the editor's own, not the
        // "x" sent by the service.
        service_.route("GET", "/api/v1/team-chats/people", fake::Reply::json(500, QJsonObject{{"error", "x"}}));
        const auto dialog = open(std::nullopt);
        QCOMPARE(dialog->errorLabel()->text(), QStringLiteral("Could not load team"));
        QVERIFY(!dialog->state()->loaded());
        // Without people there is nobody to choose, so the editor offers no button, not even one
        // without an action.
        QVERIFY(!dialog->actionButton());
    }

    // A refused save shows the service's key translated and keeps the choice.
    void aRefusedSave()
    {
        // The key is also its English text, so the label can be compared with it directly. The
        // group is sent without a name to match the refusal.
        service_.route("POST", "/api/v1/team-chats",
                       fake::Reply::json(400, QJsonObject{{"error_key", "Enter a chat name"}}));
        const auto dialog = open(std::nullopt);
        QTest::mouseClick(dialog->groupButton(), Qt::LeftButton);
        editorClick(*dialog, "u2");
        QTest::mouseClick(dialog->actionButton(), Qt::LeftButton);
        QTRY_COMPARE(dialog->errorLabel()->text(), QStringLiteral("Enter a chat name"));
        // The choice and the open window let the operator correct the name and save again.
        QCOMPARE(dialog->state()->selected(), QStringList{"u2"});
        QVERIFY(dialog->isVisible());
    }

    // The forward dialog's "New chat" opens the editor; the created chat is
    // chosen once the list is loaded again.
    void forwardNewChat()
    {
        // The first list has no "new-1", so the dialog cannot choose that chat until it has loaded
        // the list again.
        service_.route("GET", "/api/v1/team-chats",
                       fake::Reply::json(200, QJsonArray{QJsonObject{{"id", "g1"}, {"kind", "group"}, {"name", "A"}}}));
        ForwardToTeamDialog dialog(api(), QJsonArray{QJsonObject{{"id", 1}, {"content", "x"}}}, "Ann", "");
        dialog.show();
        // The first load has to be over before the route changes, otherwise it could already
        // receive the longer list.
        QTRY_VERIFY(!dialog.state()->loading());
        // From here on the service answers as if the chat had been created, with the id that the
        // POST reply in init() gives.
        service_.route(
            "GET", "/api/v1/team-chats",
            fake::Reply::json(200,
                              QJsonArray{QJsonObject{{"id", "g1"}, {"kind", "group"}, {"name", "A"}},
                                         QJsonObject{{"id", "new-1"}, {"kind", "direct"}, {"name", "Maya"}}}));
        QVERIFY(dialog.newChatButton()->hasAction());
        QTest::mouseClick(dialog.newChatButton(), Qt::LeftButton);
        TeamChatEditor *editor = nullptr;
        // The editor opens as a child of the forward dialog, which owns it. Each retry searches
        // again until it is there.
        QTRY_VERIFY((editor = dialog.findChild<TeamChatEditor *>()) != nullptr);
        // Its people come from a request of their own, and editorClick() needs the row of u2 to
        // exist.
        QTRY_VERIFY(editor->state()->loaded());
        editorClick(*editor, "u2");
        QTest::mouseClick(editor->actionButton(), Qt::LeftButton);
        // Waits for the whole chain: the chat is saved, the editor hands back its id, the list is
        // loaded again and the new chat is found in it.
        QTRY_COMPARE(dialog.state()->chosen(), std::optional<QString>("new-1"));
        // One load at opening and one after the chat was created.
        QCOMPARE(service_.requests("GET", "/api/v1/team-chats").size(), 2);
    }
};

// As the test class with Q_OBJECT is defined in this .cpp, the moc file is included after it,
// where the class is already complete.
QUORVIA_TEST_MAIN(TeamChatEditorTest)
#include "tst_team_chat_editor.moc"
