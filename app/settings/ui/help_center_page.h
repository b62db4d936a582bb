#pragma once

#include "foundation/design/page_state.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/net/api_session.h"
#include "settings/state/help_center_page.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class HelpCenterDomainCard;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class QuorSpinner;

// Edits one project's public help center: its branding, its texts per
// language, topics, FAQ items and articles, as plain text. Edits stay in a
// draft on the service ("Save draft") until "Publish" makes that revision
// public; "Unpublish" takes the site down. The "Custom domain" tab holds the
// domain card. Leaving through the back button asks first when edits are
// unsaved.
class HelpCenterPage : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    enum class Tab { appearance, content, domain };

    // back: returns to whoever opened the page (after asking when dirty).
    HelpCenterPage(ApiCall api, QString projectId, QString projectName, std::function<void()> back,
                   QWidget *parent = nullptr);

    QCoro::Task<> load();
    // "Save draft"; with publish, "Publish": saves, then publishes the
    // revision the save returned.
    QCoro::Task<> save(bool publish = false);
    QCoro::Task<> unpublish();
    // The back button: asks "Unsaved changes" when dirty, then calls back.
    QCoro::Task<> back();

    bool isLoading() const { return load_.loading; }
    bool isBusy() const { return busy_; }
    bool isDirty() const { return dirty_; }
    bool isLive() const { return live_; }
    qint64 revision() const { return revision_; }
    qint64 publishedRevision() const { return publishedRevision_; }
    QString error() const { return error_; }
    QString notice() const { return notice_.resolve(); }
    // The public site: the region's site address + "/h/" + the public slug.
    QString publicAddress() const;
    const std::optional<HelpCenterDefinition> &definition() const { return definition_; }
    QString contentLanguage() const { return contentLanguage_; }
    Tab tab() const { return tab_; }
    void setTab(Tab tab);
    void setContentLanguage(const QString &language);
    // Where the ids of new topics and entries take their time from (tests).
    void setIdClock(help_center::IdMaker::Clock clock) { ids_ = help_center::IdMaker(std::move(clock)); }

    // Made when the "Custom domain" tab is first opened.
    HelpCenterDomainCard *domainCard() const { return domainCard_; }

protected:
    void retranslate() override;

private:
    // One text field bound to a text of the definition: a plain one, or a
    // per-language one showing the content language's entry.
    struct Binding
    {
        QPointer<QuorField> field;
        std::function<QString *()> plain;
        std::function<LocalizedText *()> localized;
    };

    void buildEditor();
    QWidget *buildHeader();
    QWidget *buildStatus();
    QWidget *buildAppearance();
    QWidget *buildContent();
    QuorField *field(const QString &label, Binding binding, const QString &hint = {}, int lines = 1);
    QuorField *plainField(const QString &label, QString HelpCenterDefinition::*member, const QString &objectName,
                          const QString &hint = {});
    QWidget *topicRow(const QString &topicId);
    QWidget *entryRow(const QString &entryId);
    QuorButton *removeButton(std::function<void()> remove);
    void addTopic();
    void addEntry(const QString &kind);
    void removeTopic(const QString &topicId, QWidget *row);
    void removeEntry(const QString &entryId, QWidget *row);
    QuorSelect::Options topicOptions() const;
    void refreshTopicSelects();
    void showTexts();
    void changed();
    void startSave(bool publish);
    void render();

    ApiCall api_;
    QString projectId_;
    QString projectName_;
    std::function<void()> back_;
    help_center::IdMaker ids_;

    // state
    std::optional<HelpCenterDefinition> definition_;
    qint64 revision_ = 0;
    qint64 publishedRevision_ = 0;
    bool live_ = false;
    QString publicSlug_;
    i18n::LoadStatus load_{true, {}, false};
    bool busy_ = false;
    bool dirty_ = false;
    QString error_;   // shown as it came, untranslated
    QuorText notice_; // "Saved", "Published", "Draft"
    QString contentLanguage_ = QStringLiteral("en");
    Tab tab_ = Tab::appearance;
    QList<Binding> bindings_;
    QTimer topicLabels_; // entry selects follow topic titles shortly after typing

    // widgets
    // Until the help center is loaded: loading, or why it is not.
    QuorPageState *loadState_;
    QScrollArea *scroll_;
    QWidget *editor_ = nullptr;
    QVBoxLayout *column_ = nullptr;
    QuorLabel *status_ = nullptr;
    QuorLabel *publishedVersion_ = nullptr;
    QuorButton *saveButton_ = nullptr;
    QuorButton *publishButton_ = nullptr;
    QuorButton *unpublishButton_ = nullptr;
    QWidget *publicBox_ = nullptr;
    QLabel *publicAddress_ = nullptr;
    QuorLabel *noticeLabel_ = nullptr;
    QuorLabel *errorLabel_ = nullptr;
    QuorButton *tabButtons_[3] = {};
    QWidget *appearance_ = nullptr;
    QWidget *content_ = nullptr;
    HelpCenterDomainCard *domainCard_ = nullptr;
    QuorSelect *fallbackLanguage_ = nullptr;
    QuorCheck *chat_ = nullptr;
    QuorSelect *contentLanguageSelect_ = nullptr;
    QWidget *contentFields_ = nullptr;
    QWidget *topicsSection_ = nullptr;
    QVBoxLayout *topics_ = nullptr;
    QuorButton *addTopic_ = nullptr;
    QWidget *entriesBox_ = nullptr;
    QVBoxLayout *entries_ = nullptr;
    QuorButton *addFaq_ = nullptr;
    QuorButton *addArticle_ = nullptr;
    QList<QPair<QPointer<QuorSelect>, QString>> entryTopicSelects_; // with their entry's id
    QList<QPointer<QWidget>> editing_;                              // disabled while busy
};
