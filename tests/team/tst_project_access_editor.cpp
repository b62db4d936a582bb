// Project access: the value read from and written to the service, its
// label, the project search, and the dialog's choices, cancel and save.
#include "foundation/i18n/i18n.h"
#include "support/test_env.h"
#include "team/state/project_access_editor.h"
#include "team/ui/project_access_editor.h"

#include "support/test_main.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QListView>
#include <QtTest>

#include <memory>

namespace {

// Tests address these by row, so the order matters: row 0 is p2, row 1 the archived Billing and
// row 2 p1. Two names contain "sup" in different case for the search test, and p10 beside p2 makes
// text order differ from number order.
QList<ProjectEntry> accessProjects()
{
    return {{"p2", "Support Desk", false}, {"p10", "Billing", true}, {"p1", "support", false}, {"p3", "Sales", false}};
}

// A save that succeeds at once. The co_return is what makes this function a coroutine; without it
// there would be no task to hand back.
QCoro::Task<> accessSaveNothing(ProjectAccess)
{
    co_return;
}

} // namespace

// The first tests check the ProjectAccess value and the search on their own, without a window. The
// later ones drive ProjectAccessDialog with a save function passed in, so no service is involved.
class ProjectAccessEditorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        i18n::appLanguage().set(QStringLiteral("en"));
    }

    // Absent scope reads as all, absent ids as none; another scope stays and
    // counts as not all; numbers read as text.
    void readsTheWireForm_data()
    {
        // The values of each row below have to be streamed in the order of these columns, and
        // QFETCH finds them again by name.
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("label");
        QTest::newRow("absent") << QJsonObject{} << "all" << QStringList{} << "All projects";
        QTest::newRow("selected, none") << QJsonObject{{"project_scope", "selected"}} << "selected" << QStringList{}
                                        << "No project access";
        QTest::newRow("one") << QJsonObject{{"project_scope", "selected"}, {"project_ids", QJsonArray{"p1"}}}
                             << "selected" << QStringList{"p1"} << "1 project";
        // The 7 is a JSON number and has to come out as the text "7" in its place between the
        // others, not be dropped, so the label still counts three.
        QTest::newRow("three, one a number")
            << QJsonObject{{"project_scope", "selected"}, {"project_ids", QJsonArray{"p1", 7, "p3"}}} << "selected"
            << QStringList{"p1", "7", "p3"} << "3 projects";
        // The unknown scope is handed on unchanged, and the label counts the two ids instead of
        // reading "All projects".
        QTest::newRow("unknown scope") << QJsonObject{{"project_scope", "team"},
                                                      {"project_ids", QJsonArray{"p1", "p2"}}}
                                       << "team" << QStringList{"p1", "p2"} << "2 projects";
    }
    // Runs once for each row of the table above.
    void readsTheWireForm()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, scope);
        QFETCH(QStringList, ids);
        QFETCH(QString, label);
        const ProjectAccess access = ProjectAccess::from(json);
        QCOMPARE(access.scope(), scope);
        QCOMPARE(access.ids(), ids);
        QCOMPARE(access.label(), label);
    }

    void savedValueIsSortedAndEmptyForAll()
    {
        const ProjectAccess some = ProjectAccess::chosen("selected", {"p2", "p10", "p1"});
        // The ids are sorted as text, not as numbers: p10 comes before p2 because "1" is less than
        // "2".
        QCOMPARE(some.toJson(),
                 (QJsonObject{{"project_scope", "selected"}, {"project_ids", QJsonArray{"p1", "p10", "p2"}}}));
        // The chosen p2 is dropped on writing, since a list of ids has no meaning next to the
        // scope "all".
        const ProjectAccess all = ProjectAccess::chosen("all", {"p2"});
        QCOMPARE(all.toJson(), (QJsonObject{{"project_scope", "all"}, {"project_ids", QJsonArray{}}}));
    }

    // "  SUP " is cut to its letters and compared without case, which leaves two of the four
    // projects in their given order. An empty search lets all four through.
    void searchIgnoresCaseAndBlanks()
    {
        QStringList names;
        for (const ProjectEntry &project : project_access::filter(accessProjects(), QStringLiteral("  SUP ")))
            names.append(project.name);
        QCOMPARE(names, (QStringList{"Support Desk", "support"}));
        QCOMPARE(project_access::filter(accessProjects(), QString()).size(), 4);
    }

    // Switching to all keeps the ticks; back to selected shows them again.
    // Archived projects say so; a search hides rows but not their ticks.
    void dialogKeepsTicksAcrossScopes()
    {
        // "gone" is not among the projects, so it has no row to be ticked in, but it has to
        // survive each step below.
        ProjectAccessDialog dialog(ProjectAccess("selected", {"p1", "gone"}), accessProjects(), QString(), false,
                                   &accessSaveNothing);
        dialog.show();
        QVERIFY(dialog.projectList()->isVisible());
        QCOMPARE(dialog.projectModel()->index(1).data().toString(), QStringLiteral("Billing · Archived"));
        // Row 2 is p1, the one project that is both selected and known.
        QCOMPARE(dialog.projectModel()->index(2).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
        QVERIFY(!dialog.warningLabel()->isVisible());
        dialog.setScope("all");
        QVERIFY(!dialog.projectList()->isVisible());
        QVERIFY(dialog.allOption()->isSelected());
        dialog.setScope("selected");
        QCOMPARE(dialog.selected(), (QStringList{"p1", "gone"}));
        // No name contains "zzz", so the label takes the place of the list while the selection
        // stays as it was.
        QTest::keyClicks(dialog.searchField()->lineEdit(), QStringLiteral("zzz"));
        QVERIFY(dialog.noProjectsLabel()->isVisible());
        QVERIFY(!dialog.projectList()->isVisible());
        QCOMPARE(dialog.selected(), (QStringList{"p1", "gone"}));
        // A row that does not exist is ignored, so both ids are still there.
        dialog.projectModel()->toggle(-1);
        QCOMPARE(dialog.selected().size(), 2);
    }

    // Cancel after changes ends without a result and without saving.
    void cancelDoesNotSave()
    {
        int saves = 0;
        // On the heap, because WA_DeleteOnClose makes Qt delete the dialog when it closes, which
        // must not happen to a local object. The guard turns null at that moment, and that is how
        // the test sees the end of the dialog.
        auto *dialog = new ProjectAccessDialog(ProjectAccess(), accessProjects(), QStringLiteral("Oscar"), true,
                                               [&saves](ProjectAccess) {
                                                   ++saves;
                                                   return accessSaveNothing({});
                                               });
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        const QPointer<ProjectAccessDialog> guard(dialog);
        dialog->show();
        dialog->setScope("selected");
        dialog->projectModel()->toggle(0);
        dialog->cancelButton()->press();
        // Waits for the deletion before reading the counter. The save function holds a reference
        // to saves, so the dialog also has to be gone before this function returns.
        QTRY_VERIFY(!guard);
        QCOMPARE(saves, 0);
    }

    // Saving with nothing ticked is allowed; the result reads "No project
    // access".
    void savesAnEmptySelection()
    {
        ProjectAccessDialog dialog(ProjectAccess("selected", {"p1"}), accessProjects(), QString(), false,
                                   &accessSaveNothing);
        dialog.show();
        QVERIFY(!dialog.releaseNote());
        // Unticks the only selected project, and the warning appears as soon as nothing is ticked.
        dialog.projectModel()->toggle(dialog.projectModel()->rowOf("p1"));
        QVERIFY(dialog.warningLabel()->isVisible());
        dialog.saveButton()->press();
        // Saving is asynchronous, so the result is empty until the save function has finished.
        QTRY_VERIFY(dialog.savedAccess().has_value());
        QCOMPARE(dialog.savedAccess()->label(), QStringLiteral("No project access"));
        // The list is empty here just as it is for the scope "all", so the label above is what
        // shows that the scope stayed "selected".
        QCOMPARE(dialog.savedAccess()->toJson().value("project_ids").toArray(), QJsonArray{});
    }
};

// The class has Q_OBJECT and lives in a .cpp, so its moc output is included below.
QUORVIA_TEST_MAIN(ProjectAccessEditorTest)
#include "tst_project_access_editor.moc"
