#pragma once

// The "Events" section: a column of event sources and the feed of one
// source with its event cards, or the source settings.
//
//     new ProjectEventsPage(state.api(), {.owner = state.role() == "owner",
//                                         .eventId = shell.eventTarget()});

#include "foundation/design/page_state.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "integrations/ui/event_card_delegate.h"

#include <QPointer>
#include <QWidget>

#include <QCoroTask>

#include <functional>
#include <optional>

class EventFeedModel;
class ProjectEventsState;
class QListView;
class QLineEdit;
class QProgressBar;
class QScrollArea;
class QStandardItemModel;
class QVBoxLayout;
class QuorSelect;
class QuorField;

class ProjectEventsPage : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    struct Options
    {
        bool owner = false;
        std::optional<QString> eventId;
        // Told whether a source's feed is open (the shell's compact layout).
        std::function<void(bool)> onSourceOpen;
        // The API base address the cards' media resolve their addresses
        // against; empty: the current region's API address.
        QString apiBase;
    };

    ProjectEventsPage(ApiCall api, Options options, QWidget *parent = nullptr);

    ProjectEventsState *state() const { return state_; }
    EventFeedModel *feedModel() const { return feed_; }
    QListView *feedList() const { return feedList_; }
    QListView *sourceList() const { return sourceList_; }
    EventPreviewCache *previews() const { return previews_; }
    bool wide() const;

    // Sends the read marks of the unread cards that overlap the feed's
    // viewport (after a build of the feed and on every scroll).
    void scheduleReads();
    // A read-mark pass is queued and has not run yet.
    bool readPassQueued() const { return readPassQueued_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void retranslate() override;

private:
    void render();
    void renderSources();
    void renderFeed();
    void renderSettings();
    void arrange();
    void reopenEditor();
    bool readsAllowed() const;
    void readVisible();
    void press(const QString &eventId, const EventCardButton &button);
    void pressMedia(const QString &eventId, const event_media_paint::Hit &hit);
    void previewChanged(const QString &attachmentId);

    QCoro::Task<> requestSourceAction(QString eventId, QString actionId);
    QCoro::Task<> transfer(QString eventId);
    QCoro::Task<> details(QString eventId);
    QCoro::Task<> filterDialog();
    QCoro::Task<> confirmKey(QString sourceId, QString operation);
    QCoro::Task<> renameSource(QString sourceId);
    QCoro::Task<> retention();
    QCoro::Task<> createSource();
    QCoro::Task<> openPolicy(QString sourceId);
    // A confirmation dialog; true when confirmed.
    QCoro::Task<bool> confirm(QString title, QString body, QuorButtonKind confirmKind, int maxWidth);

    ApiCall api_;
    ProjectEventsState *state_;
    Options options_;

    QWidget *errorRow_;
    QuorLabel *errorText_;
    QuorLabel *notice_;
    QProgressBar *progress_;
    QWidget *settingsHeader_;
    // Feed mode.
    QWidget *columns_;
    QWidget *sourceColumn_;
    QWidget *divider_;
    QuorSelect *projectSelect_;
    QLineEdit *sourceSearch_;
    QListView *sourceList_;
    QStandardItemModel *sources_;
    QuorPageState *sourcesState_;
    QWidget *feedColumn_;
    QuorLabel *selectSource_;
    QWidget *feedHeader_;
    QuorButton *back_;
    QuorLabel *feedTitle_;
    QuorLabel *feedSubtitle_;
    QuorButton *allEvents_;
    QList<QuorButton *> chips_;
    QuorButton *loadMore_;
    QListView *feedList_;
    EventFeedModel *feed_;
    EventCardDelegate *delegate_;
    EventPreviewCache *previews_;
    bool feedAtBottom_ = true;
    QuorLabel *noEvents_;
    QString feedListSource_;
    // Settings mode.
    QScrollArea *settings_;
    QuorField *newSourceName_ = nullptr;
    // Enables "Create source" only for a project and a name that is not blank.
    QuorAction updateCreate_;
    QString settingsShown_;
    bool readPassQueued_ = false;
};
